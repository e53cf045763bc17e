#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Numbers stored lowest byte first, as file formats keep them, at any address: 16- and 32-bit ones, as
// LoadLittleEndian<std::uint32_t>(bytes). On a little-endian processor each load and store is a single move,
// so pixel loops may use them freely.

// The number with its bytes in the stored order, or back: swapped on a big-endian processor.
template <typename Number> Number InLittleEndianOrder(Number value) {
    static_assert(std::is_same_v<Number, std::uint16_t> || std::is_same_v<Number, std::uint32_t>);
    if constexpr (std::endian::native == std::endian::little)
        return value;
    else if constexpr (sizeof value == 2)
        return __builtin_bswap16(value);
    else
        return __builtin_bswap32(value);
}

template <typename Number> Number LoadLittleEndian(const std::uint8_t* bytes) {
    Number value;
    std::memcpy(&value, bytes, sizeof value);
    return InLittleEndianOrder(value);
}

template <typename Number> void StoreLittleEndian(std::uint8_t* bytes, std::type_identity_t<Number> value) {
    value = InLittleEndianOrder(value);
    std::memcpy(bytes, &value, sizeof value);
}

// Three bytes only, for values that take three, where a fourth may lie past the end of the data.
inline std::uint32_t LoadLittleEndian24(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | static_cast<std::uint32_t>(bytes[2]) << 16;
}

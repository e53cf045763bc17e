/*
 * Reads and writes whole files as raw bytes, without newline translation.
 */
#include "support/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    if (!std::filesystem::is_regular_file(path))
        return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered and can itself fail, so the state is read afterwards.
    file.close();
    return !file.fail();
}

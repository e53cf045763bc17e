#pragma once

#include <cstdint>
#include <initializer_list>

// The button of a press or a release.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The keys and buttons held at a mouse event; ssDouble marks the second press of a double click.
enum TShiftStateElement { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftStateElement> elements) {
        for (const auto element : elements)
            Include(element);
    }
    constexpr void Include(TShiftStateElement element) { bits_ |= static_cast<std::uint8_t>(1u << element); }
    constexpr bool Contains(TShiftStateElement element) const { return (bits_ >> element) & 1u; }
    friend constexpr bool operator==(TShiftState, TShiftState) = default;

private:
    std::uint8_t bits_ = 0;
};

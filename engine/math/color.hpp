#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Channels run from 0 to 1, and above for glows. Compares with a tolerance.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// "#rgb", "#rrggbb", "#rrggbbaa" or a plain name such as "red".
    static std::optional<Color> parse(std::string_view text);

    static const Color White;
    static const Color Black;
    static const Color Clear;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

bool operator==(Color a, Color b);
Color operator+(Color a, Color b);
Color operator*(Color a, Color b);
Color operator*(Color color, float factor);
/// Clamps t to 0..1.
Color lerp(Color from, Color to, float t);

// Neither is clamped above 1.
float linearToGamma(float value);
float gammaToLinear(float value);

}

/*
 * Reads colours from text, combines and compares them channel by channel, and converts single
 * channels between linear and gamma values. Names are tried before hex digits, and text that fits
 * neither gives nullopt.
 */
#include "engine/math/color.hpp"

#include "engine/math/scalar.hpp"

#include <charconv>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Color::White},
    {"black", Color::Black},
    {"clear", Color::Clear},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"gray", {0.5f, 0.5f, 0.5f}},
    {"red", {1, 0, 0}},
    {"green", {0, 1, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},
    {"cyan", {0, 1, 1}},
    {"magenta", {1, 0, 1}},
    {"orange", {1, 0.65f, 0}},
};

}

std::optional<Color> Color::parse(std::string_view text)
{
    for (const auto& [name, color] : NamedColors) {
        if (name == text)
            return color;
    }
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;

    const std::size_t digits = text.size() == 4 ? 1 : 2;
    // Alpha stays 1 unless the text has a fourth pair of digits.
    float channels[] = {0, 0, 0, 1};
    for (std::size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // Dividing by the largest value makes short and long forms agree: "8" gives 8/15, the same
        // as 136/255 for "88".
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool operator==(Color a, Color b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) < 1e-5f;
}

Color operator+(Color a, Color b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

Color operator*(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color operator*(Color color, float factor)
{
    // Alpha is scaled along with the rest.
    return color * Color{factor, factor, factor, factor};
}

Color lerp(Color from, Color to, float t)
{
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

float linearToGamma(float value)
{
    // The sRGB curve: a straight piece near black, then a power. Negative input gives 0, and 0.5
    // gives about 0.735.
    return value <= 0.0031308f ? std::max(value, 0.0f) * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

float gammaToLinear(float value)
{
    return value <= 0.04045f ? std::max(value, 0.0f) / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

}

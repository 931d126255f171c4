/*
 * Packs a moment into the bits of a DateTime and prints such bits as text. The low 62 bits count
 * ticks of 100 nanoseconds since the first day of year 1, and the top two hold the kind.
 */
#include "core/profile/stored_types.hpp"

#include "core/text.hpp"

#include <ctime>

namespace Tarsel::System {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::uint64_t TickBits = (1ull << 62) - 1;
constexpr std::uint64_t LocalKind = 2ull << 62;

}

DateTime DateTime::local(std::chrono::system_clock::time_point moment)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm zone{};
    localtime_r(&seconds, &zone);
    // The zone's offset goes into the count, so 12:00 UTC at an offset of 3600 seconds is stored
    // as 13:00 and format needs no zone.
    const Ticks ticks = std::chrono::floor<Ticks>(moment) + std::chrono::seconds(zone.tm_gmtoff) - FirstDay;
    return {static_cast<std::uint64_t>(ticks.count()) | LocalKind};
}

std::string DateTime::format(std::string_view pattern) const
{
    // The mask takes the kind off, which would otherwise count as ticks.
    const auto moment = FirstDay + std::chrono::floor<std::chrono::seconds>(Ticks(bits & TickBits));
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    const std::pair<std::string_view, long> parts[] = {{"yyyy", int(date.year())}, {"MM", unsigned(date.month())},
        {"dd", unsigned(date.day())}, {"HH", time.hours().count()}, {"mm", time.minutes().count()},
        {"ss", time.seconds().count()}};

    std::string text(pattern);
    // Values are padded to the length of their letters: March gives "03" for MM.
    for (const auto& [letters, value] : parts)
        text = replaced(text, letters, fmt::format("{:0{}}", value, letters.size()));
    return text;
}

}

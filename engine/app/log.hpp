#pragma once

#include <exception>
#include <fmt/core.h>
#include <string_view>

namespace engine {

class Entity;

enum class LogLevel { Info, Warning, Error };

/// Goes to the running engine's log, or to standard error without one.
void writeLog(LogLevel level, std::string_view message);

template <class... Values>
void logInfo(fmt::format_string<Values...> format, Values&&... values)
{
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void logWarning(fmt::format_string<Values...> format, Values&&... values)
{
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void logError(fmt::format_string<Values...> format, Values&&... values)
{
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
}

void reportFailure(const Entity* who, std::string_view callback, const std::exception& failure);

/// The boundary between the engine and what it calls: a failure is logged, and play goes on.
template <class Call>
void guarded(const Entity* who, std::string_view callback, Call&& call)
{
    try {
        call();
    } catch (const std::exception& failure) {
        reportFailure(who, callback, failure);
    }
}

}

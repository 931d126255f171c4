#pragma once

#include "engine/content/type.hpp"

#include <chrono>

namespace Tarsel::System {

/// A text or list that a file may give as absent. It then reads as empty, and is written back as absent unless
/// something was put into it.
template <class Plain>
struct Stored : Plain {
    using Plain::Plain;

    Stored() = default;
    Stored(Plain value)
        : Plain(std::move(value))
    {
    }

    bool readAsAbsent = false;

    bool isAbsent() const { return readAsAbsent && this->empty(); }
};

using StoredText = Stored<std::string>;
template <class T>
using StoredList = Stored<std::vector<T>>;

/// A date and time as the files hold it.
struct DateTime {
    std::uint64_t bits = 0; ///< tenths of a microsecond since the year 1 began; the top two say local or universal

    static DateTime local(std::chrono::system_clock::time_point moment);

    /// Fills in yyyy, MM, dd, HH, mm and ss.
    std::string format(std::string_view pattern) const;
    bool operator==(const DateTime&) const = default;
};

}

template <>
struct engine::Notation<Tarsel::System::StoredText> : engine::Notation<std::string> {
};

template <>
struct engine::Notation<Tarsel::System::DateTime> {
    static Tarsel::System::DateTime read(const Node& node) { node.fail("content cannot give a date"); }
    static std::string text(const Tarsel::System::DateTime& value) { return value.format("yyyy-MM-dd HH:mm:ss"); }
};

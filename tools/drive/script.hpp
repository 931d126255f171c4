#pragma once

#include "tools/drive/session.hpp"

#include <iosfwd>

namespace drive {

/// One command of a script, without its name.
struct Line {
    std::vector<std::string> words;
    std::filesystem::path folder; ///< of the script

    const std::string& operator[](std::size_t index) const { return words[index]; }
    /// A Failure when the word is no number.
    double number(std::size_t index) const;
    double number(std::size_t index, double whenMissing) const
    {
        return index < words.size() ? number(index) : whenMissing;
    }
};

/// A script can only give input and read state: no command sets a field, moves an object or calls a method.
struct Command {
    std::string_view name;
    std::string_view usage; ///< its words, as "PATH VALUE [SECONDS]": those in brackets may be left out
    void (*run)(Session& session, const Line& line);
};

/// Null for an unknown name.
const Command* findCommand(std::string_view name);

// These throw a Failure that names the line.
void runScript(Session& session, std::istream& script, const std::filesystem::path& name);
void runScript(Session& session, const std::filesystem::path& file);

}

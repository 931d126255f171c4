#pragma once

#include "engine/app/log.hpp"

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in the content. Its text begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that knows where it was written. Asking for what it is not throws a ContentError.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    static Node parse(const std::string& yaml, std::string file);
    /// A scalar that no file holds, such as a name that code asks for.
    static Node scalar(std::string text, std::string origin);

    bool isNull() const { return kind_ == Kind::Null; }
    bool isScalar() const { return kind_ == Kind::Scalar; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }
    bool isQuoted() const { return quoted_; }
    bool isNumber() const;

    const std::string& text() const;
    bool toBool() const;
    int toInt() const;
    float toFloat() const;

    // Null counts as an empty list and as an empty mapping.
    std::span<const Node> items() const;
    /// The values of a mapping in the order written, each with its key().
    std::span<const Node> entries() const;
    const std::string& key() const { return key_; }
    /// Null when this is no mapping or lacks the key.
    const Node* find(std::string_view key) const;
    /// The entry of that key, or this node when it has none: the best place to point a message at.
    const Node& nearest(std::string_view key) const;
    /// Throws for a key that is not one of these.
    void allowKeys(std::initializer_list<std::string_view> keys) const;

    /// "file:line"
    std::string where() const;
    [[noreturn]] void fail(std::string_view message) const;
    /// Logs the mistake as an error, where loading can go on.
    void report(std::string_view message) const;

private:
    friend class NodeBuilder;

    [[noreturn]] void failExpecting(std::string_view expected) const;

    Kind kind_ = Kind::Null;
    bool quoted_ = false;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string key_;
    std::string text_;
    std::vector<Node> children_;
};

/// Logs a ContentError from the step, so that the rest of a file is still read. False when there was one.
template <class Step>
bool reportingMistakes(Step&& step)
{
    try {
        step();
        return true;
    } catch (const ContentError& error) {
        writeLog(LogLevel::Error, error.what());
        return false;
    }
}

}

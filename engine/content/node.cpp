/*
 * Turns YAML text into a tree of nodes that remember their file and line, and answers typed
 * questions about them. The parser's events drive a builder that keeps a stack of the lists and
 * mappings still open; each finished node goes to the innermost one, or becomes the root when none
 * is open. Aliases are copied in whole, so later code sees a plain tree. A question that does not
 * fit the node throws with its place in front.
 */
#include "engine/content/node.hpp"

#include "engine/app/log.hpp"

#include <charconv>
#include <map>
#include <sstream>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace engine {

/// Turns the parser's events into nodes, with aliases and merges written out.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string file)
        : file_(std::make_shared<const std::string>(std::move(file)))
    {
        root = make(Node::Kind::Null, {});
    }

    Node root;

    Node make(Node::Kind kind, const YAML::Mark& mark) const
    {
        Node node;
        node.kind_ = kind;
        node.file_ = file_;
        // The parser counts lines from 0. Its null mark has line -1, which becomes 0 here, and
        // where() then leaves the line out.
        node.line_ = mark.line + 1;
        return node;
    }

private:
    static constexpr std::size_t Deepest = 100;
    // Counted over the whole file, because nested aliases multiply: a list of ten scalars, aliased
    // ten times in a second list, and so on, passes a million nodes after a few levels.
    static constexpr std::size_t MostAliasedNodes = 1'000'000;

    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // The key of a mapping that still waits for its value; empty when the next node will be a
        // key.
        std::optional<Node> key;
        // Entries brought by "<<", held back until the mapping ends and its own keys are all
        // known.
        std::vector<Node> merged;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(make(Node::Kind::Null, mark), anchor); }

    void OnScalar(
        const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor, const std::string& text) override
    {
        Node node = make(Node::Kind::Scalar, mark);
        node.text_ = text;
        // The parser gives the tag "!" to a scalar in quotes and "?" to a plain one.
        node.quoted_ = tag == "!";
        add(std::move(node), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        // add() records an anchor only once its node is complete, so an alias within its own
        // anchor is not found here.
        const auto original = anchors_.find(anchor);
        if (original == anchors_.end())
            make(Node::Kind::Null, mark).fail("an alias stands inside its own anchor");
        // Counted before the copy is made, from the depth where it will stand: under 60 open
        // levels, an alias to something 50 deep goes past the limit of 100 although neither part
        // does alone.
        countAliased(original->second, open_.size());
        add(original->second, YAML::NullAnchor);
    }

    void OnSequenceStart(
        const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, YAML::EmitterStyle::value) override
    {
        open(make(Node::Kind::List, mark), anchor);
    }

    void OnMapStart(
        const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, YAML::EmitterStyle::value) override
    {
        open(make(Node::Kind::Map, mark), anchor);
    }

    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

    void countAliased(const Node& node, std::size_t depth)
    {
        if (++aliasedNodes_ > MostAliasedNodes || depth > Deepest)
            node.fail("its aliases make this file too large");
        for (const Node& child : node.children_)
            countAliased(child, depth + 1);
    }

    void open(Node node, YAML::anchor_t anchor)
    {
        if (open_.size() == Deepest)
            node.fail("nested too deeply");
        open_.push_back({std::move(node), anchor, std::nullopt, {}});
    }

    void close()
    {
        Open closed = std::move(open_.back());
        open_.pop_back();
        // The mapping's own entries win wherever "<<" stands, and an earlier source wins over a
        // later one: {<<: {a: 1, b: 2}, b: 3} becomes b: 3, a: 1.
        for (Node& entry : closed.merged) {
            if (!closed.node.find(entry.key_))
                closed.node.children_.push_back(std::move(entry));
        }
        add(std::move(closed.node), closed.anchor);
    }

    void add(Node node, YAML::anchor_t anchor)
    {
        // The copy for later aliases is taken before the node is moved into its place, and before
        // it gets a key.
        if (anchor != YAML::NullAnchor)
            anchors_[anchor] = node;
        if (open_.empty())
            root = std::move(node);
        else if (open_.back().node.isList())
            open_.back().node.children_.push_back(std::move(node));
        else if (!open_.back().key)
            open_.back().key = std::move(node);
        else
            addEntry(open_.back(), *std::exchange(open_.back().key, std::nullopt), std::move(node));
    }

    static void addEntry(Open& map, const Node& key, Node value)
    {
        if (key.text() == "<<") {
            // The value may be one mapping or a list of them; a single one is treated as a list of
            // one.
            for (const Node& source : value.isList() ? value.items() : std::span<const Node>(&value, 1))
                map.merged.insert(map.merged.end(), source.entries().begin(), source.entries().end());
            return;
        }
        // Looks only at the mapping's own entries, so a key that a merge also brings is no
        // duplicate.
        if (map.node.find(key.text()))
            key.fail(fmt::format("\"{}\" is given twice", key.text()));
        value.key_ = key.text();
        // The entry takes the line of its key, so messages point there even when the value is an
        // alias written elsewhere.
        value.line_ = key.line_;
        map.node.children_.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchors_;
    std::size_t aliasedNodes_ = 0;
};

namespace {

template <class Number>
std::optional<Number> readNumber(std::string_view text)
{
    // from_chars accepts no leading plus sign. The whole text must be used up, so "12px" gives
    // nothing, as does a number out of range.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}

Node Node::parse(const std::string& yaml, std::string file)
{
    NodeBuilder builder(std::move(file));
    try {
        std::istringstream stream(yaml);
        // Only the first document of the text is read. A ContentError from the builder is no
        // YAML::Exception, so it passes the catch below with its own place and text.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.make(Kind::Null, error.mark).fail("bad YAML: " + error.msg);
    }
    return std::move(builder.root);
}

Node Node::scalar(std::string text, std::string origin)
{
    Node node;
    node.kind_ = Kind::Scalar;
    node.text_ = std::move(text);
    node.file_ = std::make_shared<const std::string>(std::move(origin));
    return node;
}

const std::string& Node::text() const
{
    if (!isScalar())
        failExpecting("a text");
    return text_;
}

bool Node::toBool() const
{
    // Other nodes than scalars have an empty text and so fail here too. Spellings such as "yes" or
    // "True" are refused.
    if (text_ != "true" && text_ != "false")
        failExpecting("true or false");
    return text_ == "true";
}

int Node::toInt() const
{
    const std::optional<int> number = readNumber<int>(text_);
    if (!number)
        failExpecting("a whole number");
    return *number;
}

float Node::toFloat() const
{
    if (!isNumber())
        failExpecting("a number");
    return *readNumber<float>(text_);
}

bool Node::isNumber() const
{
    const std::optional<float> number = readNumber<float>(text_);
    // from_chars also reads "inf" and "nan", which are no use as content.
    return number && std::isfinite(*number);
}

std::span<const Node> Node::items() const
{
    if (!isList() && !isNull())
        failExpecting("a list");
    return children_;
}

std::span<const Node> Node::entries() const
{
    if (!isMap() && !isNull())
        failExpecting("a mapping");
    return children_;
}

const Node* Node::find(std::string_view key) const
{
    const auto entry = std::ranges::find(children_, key, &Node::key_);
    // List items have no key, so without the test for a mapping an empty key would match the first
    // of them.
    return isMap() && entry != children_.end() ? &*entry : nullptr;
}

const Node& Node::nearest(std::string_view key) const
{
    const Node* entry = find(key);
    return entry ? *entry : *this;
}

void Node::allowKeys(std::initializer_list<std::string_view> keys) const
{
    for (const Node& entry : entries()) {
        if (std::ranges::find(keys, entry.key_) == keys.end())
            entry.fail(fmt::format("unknown key \"{}\"; expected one of {}", entry.key_, fmt::join(keys, ", ")));
    }
}

std::string Node::where() const
{
    const std::string_view file = file_ ? std::string_view(*file_) : "content";
    return line_ > 0 ? fmt::format("{}:{}", file, line_) : std::string(file);
}

void Node::fail(std::string_view message) const
{
    throw ContentError(fmt::format("{}: {}", where(), message));
}

void Node::report(std::string_view message) const
{
    logError("{}: {}", where(), message);
}

void Node::failExpecting(std::string_view expected) const
{
    const std::string found = isScalar() ? '"' + text_ + '"' : isList() ? "a list" : isMap() ? "a mapping" : "nothing";
    fail(fmt::format("expected {}, found {}", expected, found));
}

}

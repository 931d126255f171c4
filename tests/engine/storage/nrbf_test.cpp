/*
 * Checks the reader and writer of the .NET binary serialization format. Bytes builds streams
 * record by record, so that the reader meets records in chosen orders and with chosen faults,
 * independent of the writer. The last test sends a graph through the writer and back through the
 * reader instead.
 */
#include "engine/storage/nrbf_records.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine::nrbf;

namespace {

/// A stream written by hand, record by record.
class Bytes {
public:
    // The numbers are the root's id, a header id of -1, and the version, 1.0. The reader starts
    // its graph from the object with the root's id.
    Bytes& header(std::int32_t root) { return put(Record::Header).int32(root).int32(-1).int32(1).int32(0); }
    Bytes& end() { return put(Record::End); }

    template <class Code>
    Bytes& put(Code code)
    {
        // Keeps only the lowest byte of the code; int32() relies on this to cut its shifted value
        // down.
        bytes_ += static_cast<char>(code);
        return *this;
    }

    Bytes& int32(std::int32_t value)
    {
        // Lowest byte first, as the format wants: 0x7fffffff becomes ff ff ff 7f. The shift is
        // done unsigned, so negative values such as -1 give their plain bits.
        for (int i = 0; i < 4; ++i)
            put(static_cast<std::uint32_t>(value) >> 8 * i);
        return *this;
    }

    Bytes& text(std::string_view value)
    {
        // The format stores lengths in groups of seven bits. One byte is enough for texts under
        // 128 bytes, so longer ones can't be written with this.
        put(value.size());
        bytes_ += value;
        return *this;
    }

    /// A class of the given library whose members are all of type Int32.
    Bytes& classOfInts(
        std::int32_t id, std::string_view name, std::vector<std::string_view> members, std::int32_t library)
    {
        put(Record::ClassWithMembersAndTypes).int32(id).text(name).int32(std::ssize(members));
        for (const std::string_view member : members)
            text(member);
        // The format lists the kinds of all members first and then the details of each, so these
        // two loops can't become one. The values are left to the caller.
        for (std::size_t i = 0; i < members.size(); ++i)
            put(DeclaredType::Kind::Primitive);
        for (std::size_t i = 0; i < members.size(); ++i)
            put(Primitive::Int32);
        return int32(library);
    }

    // The view points into this object's bytes and holds only until more are put or the object
    // dies.
    operator std::string_view() const { return bytes_; }

private:
    std::string bytes_;
};

Primitive noLookUp(std::string_view, std::string_view)
{
    // The reader asks this for the type of members whose record declares none; None means that it
    // is not known.
    return Primitive::None;
}

TEST(Nrbf, ReadsForwardReferencesNullRunsSharedClassesAndUntypedMembers)
{
    Bytes bytes;
    bytes.header(1).put(Record::Library).int32(2).text("Lib");
    // An object array: a reference ahead, a run of three nulls, a typed primitive and a string.
    bytes.put(Record::ObjectArray).int32(1).int32(6);
    // Slot 0 refers to id 5, which comes only after the array, and the run fills slots 1 to 3.
    // With the primitive and the string below that makes the six slots announced.
    bytes.put(Record::Reference).int32(5).put(Record::ShortNullRun).put(3);
    bytes.put(Record::TypedPrimitive).put(Primitive::Int32).int32(42).put(Record::String).int32(3).text("hi");
    // This record names members a and b but not their types, so the look-up given to read() must
    // say Int32 before 7 and 8 can be read.
    bytes.put(Record::ClassWithMembers).int32(5).text("Pair").int32(2).text("a").text("b").int32(2).int32(7).int32(8);
    // Object 6 borrows its class from object 5 and brings only its values, 9 and 10. Both must
    // then point to the same class.
    bytes.put(Record::ClassWithId).int32(6).int32(5).int32(9).int32(10).end();

    const Graph graph = read(bytes,
        [](std::string_view type, std::string_view) { return type == "Pair" ? Primitive::Int32 : Primitive::None; });
    const Object& array = graph.get(graph.root, Object::Kind::Array);
    ASSERT_EQ(array.values.size(), 6u);
    EXPECT_EQ(array.values[0].object, 5);
    EXPECT_TRUE(array.values[1].isNull() && array.values[2].isNull() && array.values[3].isNull());
    EXPECT_EQ(array.values[4].bits, 42u);
    EXPECT_EQ(graph.get(array.values[5], Object::Kind::String).text, "hi");
    const Object& pair = graph.objects.at(5);
    EXPECT_EQ(pair.type->library, "Lib");
    EXPECT_EQ(pair.values[1].bits, 8u);
    EXPECT_EQ(graph.objects.at(6).type, pair.type);
    EXPECT_EQ(graph.objects.at(6).values[0].bits, 9u);
}

TEST(Nrbf, MalformedStreamsAreRefusedWithoutReadingPastTheirBytes)
{
    // Puts a valid start before each body, with root 1 and library 2, so that the body's own fault
    // is what gets refused. Returns a copy, because the bytes die with this call.
    const auto withRoot = [](const std::function<void(Bytes&)>& body) {
        Bytes bytes;
        bytes.header(1).put(Record::Library).int32(2).text("Lib");
        body(bytes);
        return std::string(std::string_view(bytes));
    };
    const std::pair<const char*, std::string> cases[] = {
        {"no header", std::string(1, '\x05')},
        {"version 2", std::string(Bytes().put(Record::Header).int32(1).int32(-1).int32(2).int32(0).end())},
        {"no end", withRoot([](Bytes& b) { b.classOfInts(1, "A", {"x"}, 2).int32(1); })},
        {"dangling reference", withRoot([](Bytes& b) {
             b.put(Record::ObjectArray).int32(1).int32(1).put(Record::Reference).int32(9).end();
         })},
        {"no root", withRoot([](Bytes& b) { b.classOfInts(3, "A", {"x"}, 2).int32(1).end(); })},
        {"unknown library", withRoot([](Bytes& b) { b.classOfInts(1, "A", {"x"}, 7).int32(1).end(); })},
        {"id twice", withRoot([](Bytes& b) {
             b.put(Record::ObjectArray).int32(1).int32(1).put(Record::String).int32(1).text("x").end();
         })},
        {"null run too long", withRoot([](Bytes& b) {
             // A run of three nulls for an array of two slots.
             b.put(Record::ObjectArray).int32(1).int32(2).put(Record::NullRun).int32(3).end();
         })},
        {"huge array", withRoot([](Bytes& b) { b.put(Record::ObjectArray).int32(1).int32(0x7fffffff).end(); })},
        {"huge primitive array", withRoot([](Bytes& b) {
             // At eight bytes each these elements would take about 16 GiB, while the stream has
             // nearly nothing left, so the count must be refused.
             b.put(Record::PrimitiveArray).int32(1).int32(0x7ffffff0).put(Primitive::Int64).end();
         })},
        {"negative count", withRoot([](Bytes& b) { b.put(Record::ObjectArray).int32(1).int32(-1).end(); })},
        {"huge class", withRoot([](Bytes& b) {
             b.put(Record::ClassWithMembersAndTypes).int32(1).text("A").int32(0x7fffffff).end();
         })},
        {"text beyond the end", withRoot([](Bytes& b) { b.put(Record::String).int32(1).put(0xff).put(0x7f).end(); })},
        {"unknown primitive",
            withRoot([](Bytes& b) { b.put(Record::PrimitiveArray).int32(1).int32(1).put(18).end(); })},
        {"two dimensions",
            withRoot([](Bytes& b) { b.put(Record::Array).int32(1).put(2).int32(2).int32(1).int32(1).end(); })},
        {"record out of place",
            withRoot([](Bytes& b) { b.put(Record::ObjectArray).int32(1).int32(1).put(Record::Header).end(); })},
        {"class from nothing", withRoot([](Bytes& b) { b.put(Record::ClassWithId).int32(1).int32(4).end(); })},
    };
    for (const auto& [name, stream] : cases)
        EXPECT_THROW(read(stream, noLookUp), FormatError) << name;

    // Nesting without end, one object inside the next.
    Bytes deep;
    deep.header(1);
    for (int id = 1; id < 200; ++id)
        deep.put(Record::ObjectArray).int32(id).int32(1);
    EXPECT_THROW(read(deep, noLookUp), FormatError);
}

TEST(Nrbf, WrittenGraphsReadBackAsTheyWere)
{
    Graph graph;
    const auto type = std::make_shared<Class>(Class{"Game.Thing", "Game, Version=1.0.0.0",
        {{"count", {DeclaredType::Kind::Primitive, Primitive::Int32}}, {"name", {DeclaredType::Kind::String}},
            {"next", {DeclaredType::Kind::Class, Primitive::None, "Game.Thing", "Game, Version=1.0.0.0"}}}});
    // Values stand in the order of the class's members: count is 2, name and next are null. This
    // object is added first because the root needs the value that refers to it.
    const Value second = graph.add({Object::Kind::Instance, type, {}, {}, {{Primitive::Int32, 2}, {}, {}}});
    const Value name = graph.add({Object::Kind::String, nullptr, {}, "first"});
    graph.root = graph.add({Object::Kind::Instance, type, {}, {}, {{Primitive::Int32, 1}, name, second}});

    // The class declares its members' types, so no look-up is needed. The call is qualified
    // because the new variable hides the function of the same name.
    const Graph read = engine::nrbf::read(write(graph), noLookUp);
    const Object& first = read.get(read.root, Object::Kind::Instance);
    EXPECT_EQ(first.type->name, "Game.Thing");
    EXPECT_EQ(first.type->library, "Game, Version=1.0.0.0");
    EXPECT_EQ(read.get(first.values[1], Object::Kind::String).text, "first");
    const Object& next = read.get(first.values[2], Object::Kind::Instance);
    EXPECT_EQ(next.values[0].bits, 2u);
    EXPECT_TRUE(next.values[1].isNull() && next.values[2].isNull());
}

}

/*
 * Turns a Graph into one string of binary records. The root is queued first, and write drains the
 * queue: writeObject puts an object's heading, then its values, and writeValue either writes a
 * value in place or queues the object it refers to. Objects and libraries draw their ids from the
 * one counter, lastId_, so no two share a number. A Writer serves for one call, which moves its
 * bytes out.
 */
#include "engine/storage/nrbf_records.hpp"

#include <deque>

namespace engine::nrbf {
namespace {

using TypeKind = DeclaredType::Kind;

/// Writes the root first and the others as they are first referred to. Texts and value types stand in place.
class Writer {
public:
    explicit Writer(const Graph& graph)
        : graph_(graph)
    {
    }

    std::string write()
    {
        constexpr std::int32_t NoHeaders = -1;

        put(Record::Header);
        // The root is the first to be queued, so its id is 1.
        for (const std::int32_t field : {queue(graph_.root.object), NoHeaders, 1, 0})
            int32(field);
        // Writing an object may add others behind it. The front stays in the queue until it is
        // written, and the loop ends once no new object has been referred to.
        for (; !queued_.empty(); queued_.pop_front())
            writeObject(graph_.objects.at(queued_.front()), streamIds_.at(queued_.front()));
        put(Record::End);
        return std::move(bytes_);
    }

private:
    template <class Code>
    void put(Code code)
    {
        // The cast keeps the low eight bits. number and text rely on this and pass wider values
        // unmasked.
        bytes_ += static_cast<char>(code);
    }

    void number(std::uint64_t value, int size)
    {
        // Lowest byte first: 300 in four bytes is 2C 01 00 00.
        for (int i = 0; i < size; ++i)
            put(value >> 8 * i);
    }

    void int32(std::int64_t value) { number(static_cast<std::uint64_t>(value), 4); }

    void text(std::string_view value)
    {
        // The length counts bytes, not characters, and goes out seven bits at a time, lowest
        // first, with the top bit set while more follow: 300 becomes AC 02.
        std::size_t length = value.size();
        for (; length >= 0x80; length >>= 7)
            put(length | 0x80);
        put(length);
        bytes_ += value;
    }

    std::int32_t queue(std::int32_t object)
    {
        // The id is settled at the first reference, before the object is written. Later references
        // reuse it without queueing again, so objects that refer to each other do not loop
        // forever.
        if (!streamIds_.contains(object)) {
            streamIds_[object] = ++lastId_;
            queued_.push_back(object);
        }
        return streamIds_[object];
    }

    void declareLibrary(const std::string& name)
    {
        // An empty name means that the type has no library. This must run before typeDetails or
        // beginInstance looks the id up with at(), which throws for an undeclared name.
        if (name.empty() || libraries_.contains(name))
            return;
        put(Record::Library);
        int32(libraries_[name] = ++lastId_);
        text(name);
    }

    void typeDetails(const DeclaredType& type)
    {
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray)
            put(type.primitive);
        if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class)
            text(type.className);
        if (type.kind == TypeKind::Class)
            int32(libraries_.at(type.library));
    }

    void beginInstance(const Class& type, std::int32_t id)
    {
        // The first instance of a class carries its description; later ones give their own id and
        // that of the first. Classes are told apart by name alone.
        if (const auto [model, fresh] = classes_.try_emplace(type.name, id); !fresh) {
            put(Record::ClassWithId);
            int32(id);
            return int32(model->second);
        }

        // Library records have to be out before the class record begins, since they cannot stand
        // in the middle of it.
        declareLibrary(type.library);
        for (const Class::Member& member : type.members)
            declareLibrary(member.type.library);
        put(type.library.empty() ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
        int32(id);
        text(type.name);
        int32(std::ssize(type.members));
        // Names, kinds and details are three separate runs, not one group per member.
        for (const Class::Member& member : type.members)
            text(member.name);
        for (const Class::Member& member : type.members)
            put(member.type.kind);
        for (const Class::Member& member : type.members)
            typeDetails(member.type);
        if (!type.library.empty())
            int32(libraries_.at(type.library));
    }

    void beginArray(const Object& array, std::int32_t id)
    {
        const DeclaredType& element = array.element;
        const Record record = element.kind == TypeKind::Primitive ? Record::PrimitiveArray
            : element.kind == TypeKind::String                    ? Record::StringArray
                                                                  : Record::Array;
        declareLibrary(element.library);
        put(record);
        int32(id);
        if (record == Record::Array) {
            constexpr int SingleDimension = 0, Rank = 1;
            put(SingleDimension);
            int32(Rank);
        }
        int32(std::ssize(array.values));
        if (record == Record::Array)
            put(element.kind);
        typeDetails(element);
    }

    void writeObject(const Object& object, std::int32_t id)
    {
        if (object.kind == Object::Kind::String) {
            put(Record::String);
            int32(id);
            return text(object.text);
        }
        if (object.kind == Object::Kind::Array)
            beginArray(object, id);
        else
            beginInstance(*object.type, id);
        for (const Value& value : object.values)
            writeValue(value);
    }

    void writeValue(const Value& value)
    {
        if (value.isNull())
            return put(Record::Null);
        if (value.primitive != Primitive::None)
            return number(value.bits, sizeOf(value.primitive));

        const Object& object = graph_.objects.at(value.object);
        // A text gets a new id at each use, so one that two members share is written twice.
        if (object.kind == Object::Kind::String)
            return writeObject(object, ++lastId_);
        // A negative id says that nothing refers to the object.
        if (object.type && object.type->isValueType)
            return writeObject(object, -++lastId_);
        put(Record::Reference);
        int32(queue(value.object));
    }

    const Graph& graph_;
    std::string bytes_;
    std::int32_t lastId_ = 0;
    std::map<std::int32_t, std::int32_t> streamIds_;
    std::deque<std::int32_t> queued_;
    std::map<std::string, std::int32_t> libraries_;
    std::map<std::string, std::int32_t> classes_; ///< the object that carries each one's description
};

}

Value Graph::add(Object object)
{
    // Ids count up from 1. This relies on objects staying in the graph, as emplace would leave an
    // existing entry in place.
    const auto id = static_cast<std::int32_t>(objects.size() + 1);
    objects.emplace(id, std::move(object));
    return {.object = id};
}

std::string write(const Graph& graph)
{
    return Writer(graph).write();
}

}

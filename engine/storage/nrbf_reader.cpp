/*
 * Turns the bytes of a stream into a Graph in one forward pass. Each read goes through take, which
 * checks the bytes left, and what could grow beyond its bytes is paid for from a budget.
 * readObject and readValues call each other for nested objects, while every object lands in one
 * flat map under its id. References may point forward, so they are gathered on the way and checked
 * once the end record is reached.
 */
#include "engine/storage/nrbf_records.hpp"

#include <utility>

namespace engine::nrbf {
namespace {

using TypeKind = DeclaredType::Kind;

void require(bool condition, const char* otherwise)
{
    if (!condition)
        throw FormatError(otherwise);
}

class Reader {
public:
    // Keeps a view of the bytes and a reference to the look-up, so both must outlive the reader. A
    // stream of 1000 bytes gets a budget of 65536 + 16000 = 81536.
    Reader(std::string_view bytes, const MemberLookUp& lookUp)
        : bytes_(bytes)
        , lookUp_(lookUp)
        , budget_(SpareNulls + 16 * bytes.size())
    {
    }

    // Can be used only once, as it consumes the bytes and moves the graph out.
    Graph read()
    {
        require(Record(number(1)) == Record::Header, "the stream has no header");
        graph_.root.object = int32();
        int32();
        // The two reads happen in this order, since && evaluates its left side first; if the first
        // fails, the exception ends the reading anyway.
        require(int32() == 1 && int32() == 0, "the stream's version is not 1.0");

        for (Record record = nextRecord(); record != Record::End; record = nextRecord())
            readObject(record, 0);

        // The root is an id like any other and must also name an object that was read.
        references_.push_back(graph_.root.object);
        for (const std::int32_t id : references_)
            require(graph_.objects.contains(id), "a reference points at no object");
        return std::move(graph_);
    }

private:
    static constexpr int Deepest = 64;
    /// Runs of nulls take no room in the stream, so the bytes left cannot bound them.
    static constexpr std::size_t SpareNulls = 1 << 16;

    std::string_view take(std::size_t count)
    {
        require(count <= bytes_.size(), "the stream ends too early");
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }

    std::uint64_t number(int size)
    {
        std::uint64_t value = 0;
        int shift = 0;
        // The lowest byte comes first: 0x34 0x12 gives 0x34 | 0x12 << 8 = 0x1234.
        for (const unsigned char byte : take(size))
            value |= std::uint64_t(byte) << std::exchange(shift, shift + 8);
        return value;
    }

    std::int32_t int32() { return static_cast<std::int32_t>(number(4)); }

    std::size_t count()
    {
        const std::int32_t value = int32();
        // Without this, a negative count would turn into a huge std::size_t.
        require(value >= 0, "a count is negative");
        return value;
    }

    std::string text()
    {
        std::uint64_t length = 0;
        // The length comes in groups of 7 bits, lowest first, and a set top bit means that another
        // byte follows. 0xAC 0x02 gives 44 + (2 << 7) = 300. The shift limit allows five bytes at
        // most.
        for (int shift = 0;; shift += 7) {
            require(shift < 35, "a text's length is malformed");
            const std::uint64_t byte = number(1);
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80)
                return std::string(take(length));
        }
    }

    /// For what takes more memory than it took bytes.
    void spend(std::size_t amount)
    {
        require(amount <= budget_, "the stream claims more than it can hold");
        budget_ -= amount;
    }

    Record nextRecord()
    {
        // Library records may come before any other record, even between the members of an object,
        // so they are taken in here and callers never see them.
        for (;;) {
            const auto record = Record(number(1));
            if (record != Record::Library)
                return record;
            const std::int32_t id = int32();
            libraries_[id] = text();
        }
    }

    std::string library()
    {
        const auto found = libraries_.find(int32());
        require(found != libraries_.end(), "a class belongs to an unknown library");
        // Each class copies the name though the stream only repeats a short id. A name of 160
        // characters costs 10.
        spend(found->second.size() / 16);
        return found->second;
    }

    Primitive primitiveType()
    {
        const auto primitive = Primitive(number(1));
        // Called only for its exception, so that an unsupported type is refused where it is
        // declared, even if no value of it follows.
        sizeOf(primitive);
        return primitive;
    }

    // Keeps the raw bits without extending the sign: an Int16 of -1 is held as 0xFFFF.
    Value primitive(Primitive type) { return {type, number(sizeOf(type))}; }

    TypeKind typeKind()
    {
        const auto kind = TypeKind(number(1));
        require(kind <= TypeKind::PrimitiveArray, "a member has an unknown kind of type");
        return kind;
    }

    // What follows a kind depends on it, and must be read in this order: a primitive type, or a
    // class name and then, for Class alone, a library id.
    DeclaredType declaredType(TypeKind kind)
    {
        DeclaredType type{kind};
        if (kind == TypeKind::Primitive || kind == TypeKind::PrimitiveArray)
            type.primitive = primitiveType();
        if (kind == TypeKind::SystemClass || kind == TypeKind::Class)
            type.className = text();
        if (kind == TypeKind::Class)
            type.library = library();
        return type;
    }

    std::shared_ptr<const Class> readClass(Record record)
    {
        const auto type = std::make_shared<Class>();
        type->name = text();
        // Members are added one by one and not reserved by the count, so a false count fails when
        // the bytes or the budget run out.
        for (std::size_t left = count(); left > 0; --left) {
            // A member with an empty name takes one byte in the stream but far more in memory.
            spend(8);
            type->members.push_back({text()});
        }

        if (record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes) {
            // The stream lists the kinds of all members first and only then the details of each,
            // hence two loops.
            for (Class::Member& member : type->members)
                member.type.kind = typeKind();
            for (Class::Member& member : type->members)
                member.type = declaredType(member.type.kind);
        } else {
            for (Class::Member& member : type->members) {
                // The look-up gets the class name again for each member, so a long name with many
                // members has to be paid for.
                spend(type->name.size() / 16);
                // A member the look-up does not know keeps the kind Object, and its value is then
                // read as a record.
                if (const Primitive known = lookUp_(type->name, member.name); known != Primitive::None)
                    member.type = {TypeKind::Primitive, known};
            }
        }
        // The library id stands after all that describes the members, so it cannot be read any
        // earlier.
        if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes)
            type->library = library();
        return type;
    }

    /// Gives the array's length.
    std::size_t readArrayShape(Record record, DeclaredType& element)
    {
        // The three short array records give only a length, and for primitives the element type
        // after it.
        if (record != Record::Array) {
            const std::size_t length = count();
            if (record == Record::PrimitiveArray)
                element = {TypeKind::Primitive, primitiveType()};
            else
                element.kind = record == Record::StringArray ? TypeKind::String : TypeKind::Object;
            return length;
        }

        const std::uint64_t shape = number(1);
        require(shape <= 5 && int32() == 1, "an array has more than one dimension");
        const std::size_t length = count();
        // Shapes 3 to 5 carry a lower bound after the length; it has to be read before the element
        // type.
        const bool hasLowerBound = shape >= 3;
        require(!hasLowerBound || int32() == 0, "an array does not begin at 0");
        element = declaredType(typeKind());
        return length;
    }

    Value readObject(Record record, int depth)
    {
        require(depth < Deepest, "objects are nested too deeply");
        const std::int32_t id = int32();
        // Entered before its contents are read, so that a nested object cannot take the same id.
        // The reference stays valid while nested objects are added, as a std::map does not move
        // its elements.
        const auto [place, fresh] = graph_.objects.try_emplace(id);
        // Id 0 is refused because a Value with object 0 means null.
        require(fresh && id != 0, "an object has no id of its own");
        Object& object = place->second;

        switch (record) {
        case Record::String:
            object.kind = Object::Kind::String;
            object.text = text();
            return {.object = id};
        case Record::Array:
        case Record::PrimitiveArray:
        case Record::ObjectArray:
        case Record::StringArray:
            object.kind = Object::Kind::Array;
            readValues(object, readArrayShape(record, object.element), depth);
            return {.object = id};
        case Record::ClassWithId:
            // The model may be an object still being read, such as a list node that holds the next
            // node, since its type is set before its values. Strings, arrays and the new object
            // itself have no type yet and fail the check below.
            if (const auto model = graph_.objects.find(int32()); model != graph_.objects.end())
                object.type = model->second.type;
            require(object.type != nullptr, "an object takes its class from one that has none");
            break;
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
            object.type = readClass(record);
            break;
        default:
            throw FormatError("a record stands where it does not belong");
        }
        readValues(object, object.type->members.size(), depth);
        return {.object = id};
    }

    void readValues(Object& object, std::size_t length, int depth)
    {
        // Paid in full before any value is read: an array that claims 1000000 nulls in a stream of
        // 100 bytes exceeds its budget of 67136.
        spend(length);
        std::vector<Value>& values = object.values;
        while (values.size() < length) {
            // Only instances have a type; for an array, each value takes the one element type.
            const DeclaredType& type = object.type ? object.type->members[values.size()].type : object.element;
            // Declared primitives stand as bare bytes with no record before them.
            if (type.kind == TypeKind::Primitive) {
                values.push_back(primitive(type.primitive));
                continue;
            }

            const Record record = nextRecord();
            if (record == Record::Null || record == Record::ShortNullRun || record == Record::NullRun) {
                const std::size_t nulls = record == Record::Null ? 1 : record == Record::NullRun ? count() : number(1);
                // With 2 of 5 values read, a run may cover 3 at most. The resize then adds default
                // values, which are null.
                require(nulls <= length - values.size(), "a run of nulls is too long");
                values.resize(values.size() + nulls);
            } else if (record == Record::TypedPrimitive) {
                values.push_back(primitive(primitiveType()));
            } else if (record == Record::Reference) {
                // Noted for the check at the end, since the object may come later in the stream.
                values.push_back({.object = references_.emplace_back(int32())});
            } else {
                // A nested object is stored in the graph and leaves only a reference here, so it
                // looks the same as one written elsewhere.
                values.push_back(readObject(record, depth + 1));
            }
        }
    }

    std::string_view bytes_;
    const MemberLookUp& lookUp_;
    std::size_t budget_;
    Graph graph_;
    std::map<std::int32_t, std::string> libraries_;
    std::vector<std::int32_t> references_;
};

}

int sizeOf(Primitive primitive)
{
    using enum Primitive;
    constexpr std::pair<Primitive, int> Sizes[] = {{Boolean, 1}, {Byte, 1}, {SByte, 1}, {Int16, 2}, {UInt16, 2},
        {Int32, 4}, {UInt32, 4}, {Single, 4}, {Int64, 8}, {UInt64, 8}, {Double, 8}, {TimeSpan, 8}, {DateTime, 8}};
    for (const auto& [type, size] : Sizes) {
        if (type == primitive)
            return size;
    }
    // None ends up here too, so it cannot pass as the type of a value.
    throw FormatError("a primitive has an unsupported type");
}

const Object& Graph::get(const Value& value, Object::Kind kind) const
{
    // Null and primitive values have object 0, an id the reader never admits, so for a graph that
    // was read they throw like a wrong kind.
    const auto found = objects.find(value.object);
    require(found != objects.end() && found->second.kind == kind, "a value is of the wrong kind");
    return found->second;
}

Graph read(std::string_view bytes, const MemberLookUp& lookUp)
{
    return Reader(bytes, lookUp).read();
}

}

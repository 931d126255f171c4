#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// Object graphs as [MS-NRBF] streams. Reading one only builds this data: it never makes or calls anything by name.
namespace engine::nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Primitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The declared type of a member or of an array's elements.
struct DeclaredType {
    enum class Kind : std::uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray
    };

    Kind kind = Kind::Object;
    Primitive primitive = Primitive::None;
    std::string className;
    std::string library;
};

struct Class {
    struct Member {
        std::string name;
        DeclaredType type;
    };

    std::string name;
    std::string library; ///< empty for a class of the class library
    std::vector<Member> members;
    bool isValueType = false; ///< its objects are written in their owner's place
};

/// Null, a primitive, or a reference to an object.
struct Value {
    Primitive primitive = Primitive::None;
    std::uint64_t bits = 0;
    std::int32_t object = 0;

    bool isNull() const { return primitive == Primitive::None && object == 0; }
};

struct Object {
    enum class Kind { Instance, String, Array };

    Kind kind = Kind::Instance;
    std::shared_ptr<const Class> type; ///< of an instance
    DeclaredType element; ///< of an array
    std::string text;
    std::vector<Value> values; ///< members or elements
};

struct Graph {
    Value root;
    std::map<std::int32_t, Object> objects;

    /// Gives it an id, and a reference to it.
    Value add(Object object);
    /// Throws unless the value refers to an object of that kind.
    const Object& get(const Value& value, Object::Kind kind) const;
};

/// For a stream that leaves out the types of a class's members: the primitive that a member is, if it is one.
using MemberLookUp = std::function<Primitive(std::string_view className, std::string_view member)>;

/// Reads up to the first end record. Time and memory stay in proportion to the bytes. Throws a FormatError.
Graph read(std::string_view bytes, const MemberLookUp& lookUp);
std::string write(const Graph& graph);

}

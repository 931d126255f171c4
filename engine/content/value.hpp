#pragma once

#include "engine/content/enumeration.hpp"
#include "engine/content/node.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/ref.hpp"

#include <array>
#include <deque>
#include <map>
#include <memory>

namespace engine {

template <class T>
const TypeInfo& typeOf();

/// Lets a type stand in content as one value. Specialize it with `static T read(const Node&)`, which throws a
/// ContentError, and `static std::string text(const T&)`.
template <class T>
struct Notation;

#define ENGINE_NOTATION(T)                                                                                             \
    template <>                                                                                                        \
    struct Notation<T> {                                                                                               \
        static T read(const Node& node);                                                                               \
        static std::string text(const T& value);                                                                       \
    }

ENGINE_NOTATION(bool);
ENGINE_NOTATION(int);
ENGINE_NOTATION(float);
ENGINE_NOTATION(double);
ENGINE_NOTATION(std::string);
ENGINE_NOTATION(Vec2); ///< [x, y], or one number for both
ENGINE_NOTATION(Vec3);
ENGINE_NOTATION(Vec4);
ENGINE_NOTATION(Quat); ///< Euler degrees
ENGINE_NOTATION(Color); ///< "#rrggbb", a name, [r, g, b] or [r, g, b, a]
ENGINE_NOTATION(Curve); ///< keys [time, value], joined by lines, or [time, value, slope in, slope out]
ENGINE_NOTATION(LayerMask);
ENGINE_NOTATION(Argument); ///< quote a text that looks like a number or a truth value

/// What loading, copying, storing and looking up need to know of a field's C++ type.
class ValueType {
public:
    enum class Kind {
        Plain, ///< has a Notation
        Enum, ///< stored as an int32_t
        List, ///< vector, deque or array
        Optional, ///< optional or shared_ptr: a list of at most one
        Map, ///< by text
        Record, ///< a struct with a describe function
        Reference,
    };

    const Kind kind;

    virtual void assign(void* to, const void* from) const = 0;

    virtual void read(void*, const Node&) const {}
    virtual std::string text(const void*) const { return {}; }
    /// The x, y or z of a vector, or a channel of a colour.
    virtual float* part(void*, char) const { return nullptr; }
    virtual const EnumInfo* enumeration() const { return nullptr; }

    virtual const ValueType* element() const { return nullptr; }
    virtual std::size_t size(const void*) const { return 0; }
    virtual void* at(void*, std::size_t) const { return nullptr; }
    /// Replaces the contents with that many fresh elements; false when it cannot hold that many.
    virtual bool reset(void*, std::size_t) const { return false; }
    virtual std::string key(const void*, std::size_t) const { return {}; }
    virtual void* insert(void*, const std::string&) const { return nullptr; }
    /// True for a shared_ptr, whose copies share one element.
    virtual bool isShared() const { return false; }

    /// Of a record, or of what a reference may point at.
    virtual const TypeInfo* described() const { return nullptr; }
    virtual Entity* target(const void*) const { return nullptr; }
    /// False, leaving it absent, for an entity of the wrong class.
    virtual bool setTarget(void*, Entity*) const { return false; }

protected:
    explicit ValueType(Kind valueKind)
        : kind(valueKind)
    {
    }

    ~ValueType() = default;
};

template <class T>
const ValueType& valueTypeOf();

/// A value found by name, with what is needed to look further into it.
struct Value {
    const ValueType* type = nullptr;
    void* address = nullptr;
    std::shared_ptr<void> storage; ///< keeps a computed value alive

    explicit operator bool() const { return address != nullptr; }

    /// Null unless the value is exactly a T.
    template <class T>
    T* as() const
    {
        return type == &valueTypeOf<T>() ? static_cast<T*>(address) : nullptr;
    }
};

template <class T>
Value valueOf(T& value)
{
    return {&valueTypeOf<T>(), &value, nullptr};
}

/// A value that keeps its own copy.
template <class T>
Value ownedValue(T value)
{
    auto storage = std::make_shared<T>(std::move(value));
    return {&valueTypeOf<T>(), storage.get(), storage};
}

namespace detail {
template <class T, ValueType::Kind K>
struct ValueTypeBase : ValueType {
    ValueTypeBase()
        : ValueType(K)
    {
    }

    static T& self(void* value) { return *static_cast<T*>(value); }
    static const T& self(const void* value) { return *static_cast<const T*>(value); }
    void assign(void* to, const void* from) const override { self(to) = self(from); }
};

float* vectorPart(float* first, std::size_t count, std::string_view names, char name);

template <class T>
struct PlainType : ValueTypeBase<T, ValueType::Kind::Plain> {
    void read(void* value, const Node& node) const override { this->self(value) = Notation<T>::read(node); }
    std::string text(const void* value) const override { return Notation<T>::text(this->self(value)); }

    float* part(void* value, char name) const override
    {
        if constexpr (std::is_same_v<T, Color>)
            return vectorPart(&this->self(value).r, 4, "rgba", name);
        else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>)
            return vectorPart(&this->self(value).x, T::length(), "xyzw", name);
        else
            return ValueType::part(value, name);
    }
};

int readEnum(const EnumInfo& info, const Node& node);

template <class T>
struct EnumType : ValueTypeBase<T, ValueType::Kind::Enum> {
    void read(void* value, const Node& node) const override
    {
        this->self(value) = static_cast<T>(readEnum(enumInfo<T>(), node));
    }

    std::string text(const void* value) const override { return enumName(this->self(value)); }
    const EnumInfo* enumeration() const override { return &enumInfo<T>(); }
};

template <class T>
struct ListType : ValueTypeBase<T, ValueType::Kind::List> {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "its elements have no address: use std::deque<bool>");

    const ValueType* element() const override { return &valueTypeOf<typename T::value_type>(); }
    std::size_t size(const void* value) const override { return this->self(value).size(); }
    void* at(void* value, std::size_t index) const override { return &this->self(value)[index]; }

    bool reset(void* value, std::size_t count) const override
    {
        T& list = this->self(value) = T{};
        if constexpr (requires { list.resize(count); })
            list.resize(count);
        return list.size() == count;
    }
};

template <class T, class Element>
struct OptionalType : ValueTypeBase<T, ValueType::Kind::Optional> {
    static constexpr bool Shared = std::is_same_v<T, std::shared_ptr<Element>>;

    const ValueType* element() const override { return &valueTypeOf<Element>(); }
    std::size_t size(const void* value) const override { return this->self(value) ? 1 : 0; }
    void* at(void* value, std::size_t) const override { return &*this->self(value); }
    bool isShared() const override { return Shared; }

    bool reset(void* value, std::size_t count) const override
    {
        if (count == 0)
            this->self(value).reset();
        else if constexpr (Shared)
            this->self(value) = std::make_shared<Element>();
        else
            this->self(value) = Element{};
        return count <= 1;
    }
};

template <class T>
struct MapType : ValueTypeBase<T, ValueType::Kind::Map> {
    const ValueType* element() const override { return &valueTypeOf<typename T::mapped_type>(); }
    std::size_t size(const void* value) const override { return this->self(value).size(); }
    void* insert(void* value, const std::string& key) const override { return &this->self(value)[key]; }

    void* at(void* value, std::size_t index) const override
    {
        return &std::next(this->self(value).begin(), index)->second;
    }

    std::string key(const void* value, std::size_t index) const override
    {
        return std::next(this->self(value).begin(), index)->first;
    }
};

template <class T>
struct RecordType : ValueTypeBase<T, ValueType::Kind::Record> {
    const TypeInfo* described() const override { return &typeOf<T>(); }
};

template <class T>
struct ReferenceType : ValueTypeBase<Ref<T>, ValueType::Kind::Reference> {
    const TypeInfo* described() const override { return &typeOf<T>(); }
    Entity* target(const void* value) const override { return this->self(value).get(); }

    bool setTarget(void* value, Entity* entity) const override
    {
        return bool(this->self(value) = dynamic_cast<T*>(entity)) || !entity;
    }
};

template <class T>
auto chooseValueType(T*)
{
    if constexpr (std::is_enum_v<T>)
        return EnumType<T>();
    else if constexpr (requires { &Notation<T>::read; })
        return PlainType<T>();
    else if constexpr (requires { typename T::mapped_type; })
        return MapType<T>();
    else if constexpr (requires(T list) { list[list.size()]; })
        return ListType<T>();
    else {
        static_assert(
            requires { &T::describe; }, "a field's type needs a describe function or a Notation");
        return RecordType<T>();
    }
}

template <class T>
ReferenceType<T> chooseValueType(Ref<T>*);
template <class T>
OptionalType<std::optional<T>, T> chooseValueType(std::optional<T>*);
template <class T>
OptionalType<std::shared_ptr<T>, T> chooseValueType(std::shared_ptr<T>*);
}

template <class T>
const ValueType& valueTypeOf()
{
    static const decltype(detail::chooseValueType(static_cast<T*>(nullptr))) type;
    return type;
}

}

#pragma once

#include "engine/content/asset.hpp"
#include "engine/content/value.hpp"
#include "engine/scene/component.hpp"

#include <functional>
#include <typeinfo>

namespace engine {

/// What a class has said of itself in its describe function. `self` is always the address of a whole object of it.
class TypeInfo {
public:
    enum class Family { Record, Entity, Object, Component, Asset };

    /// The component callbacks that are only made where they are overridden.
    struct Steps {
        bool physics = false;
        bool frame = false;
        bool late = false;
        bool overlay = false;
        bool pose = false;
    };

    /// Without namespaces or enclosing classes.
    const std::string& name() const { return name_; }
    Family family() const { return family_; }
    const Steps& steps() const { return steps_; }
    bool isA(const TypeInfo& other) const { return this == &other || (base_ && base_->isA(other)); }
    bool isAbstract() const { return !construct_; }
    /// Code makes it where it is needed, and content never places it.
    bool isMadeByCode() const { return madeByCode_; }

    /// A fresh entity of this class; null for a record or an abstract class.
    std::unique_ptr<Entity> create() const;

    /// The content fields, those of the base class first.
    void forEachField(void* self, const std::function<void(const std::string& name, Value value)>& visit) const;
    Value field(void* self, std::string_view name) const;
    /// A field, or something described as readable.
    Value member(void* self, std::string_view name) const;

    bool understands(std::string_view method, const Argument& argument = {}) const;
    bool call(void* self, std::string_view method, const Argument& argument) const;

    /// For an asset that reads its own kind of file.
    bool opensFiles() const { return bool(open_); }
    void open(Asset& asset, const Node& name) const { open_(asset, name); }

private:
    template <class T>
    friend class Type;

    struct Anything;
    using AnyMember = char Anything::*;

    struct Field {
        std::string name;
        const ValueType* type;
        AnyMember member;
        void* (*locate)(void* self, AnyMember member);
    };

    struct Readable {
        std::string name;
        std::function<Value(void* self)> read;
    };

    struct Method {
        std::string name;
        bool (*accepts)(const Argument&);
        std::function<void(void* self, const Argument&)> call;
    };

    TypeInfo(const std::type_info& type, Family family);

    const Method* findMethod(std::string_view name, const Argument& argument) const;

    void addField(std::string_view name, const ValueType& type, AnyMember member, void* (*locate)(void*, AnyMember));
    void addReadable(std::string_view name, std::function<Value(void*)> read);
    void addMethod(
        std::string_view name, bool (*accepts)(const Argument&), std::function<void(void*, const Argument&)> call);

    std::string name_;
    Family family_;
    Steps steps_;
    const TypeInfo* base_ = nullptr;
    void* (*toBase_)(void* self) = nullptr;
    Entity* (*construct_)() = nullptr;
    bool madeByCode_ = false;
    std::function<void(Asset&, const Node&)> open_;
    std::vector<Field> fields_;
    std::vector<Readable> readables_;
    std::vector<Method> methods_;
};

namespace detail {
/// An int also serves as a float or an enumeration's value, and a text as a member's name.
template <class P>
std::optional<P> fromArgument(const Argument& argument)
{
    if constexpr (std::is_enum_v<P> || std::is_same_v<P, float>) {
        if (const int* number = std::get_if<int>(&argument))
            return static_cast<P>(*number);
    }
    if constexpr (std::is_enum_v<P>) {
        const std::string* name = std::get_if<std::string>(&argument);
        return name ? enumFromName<P>(*name) : std::nullopt;
    } else {
        using Held = std::conditional_t<std::is_same_v<P, std::string_view>, std::string, P>;
        const Held* value = std::get_if<Held>(&argument);
        return value ? std::optional<P>(*value) : std::nullopt;
    }
}

template <class Base>
Base* describedClass(void (*)(Type<Base>&));
}

/// Handed to a class's `static void describe(Type<T>& type)`, which lists its fields and by-name methods once.
/// A class without a describe function of its own has that of its base.
template <class T>
class Type {
public:
    /// Takes over what the base class describes. Not needed for Component and Asset.
    template <class Base>
    void base()
    {
        info_.base_ = &typeOf<Base>();
        info_.toBase_ = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
    }

    /// Set by content, carried over to copies, and readable by name.
    template <class M, class Owner>
    void field(std::string_view name, M Owner::*member)
    {
        info_.addField(name, valueTypeOf<M>(), reinterpret_cast<TypeInfo::AnyMember>(static_cast<M T::*>(member)),
            [](void* self, TypeInfo::AnyMember erased) -> void* {
                return &(static_cast<T*>(self)->*reinterpret_cast<M T::*>(erased));
            });
    }

    /// Run-time state that a play script may read: a data member, a getter, or a function of the object.
    template <class Source>
    void readable(std::string_view name, Source source)
    {
        info_.addReadable(name, [source](void* self) {
            if constexpr (std::is_member_object_pointer_v<Source>)
                return valueOf(static_cast<T*>(self)->*source);
            else
                return ownedValue(std::invoke(source, *static_cast<T*>(self)));
        });
    }

    /// Callable by name. It takes nothing, or one bool, int, float, text or enumeration; a routine is started.
    template <class Result, class Owner, class... Parameter>
    void method(std::string_view name, Result (Owner::*function)(Parameter...))
    {
        static_assert(sizeof...(Parameter) <= 1);
        info_.addMethod(
            name,
            []([[maybe_unused]] const Argument& argument) {
                return (detail::fromArgument<std::decay_t<Parameter>>(argument).has_value() && ...);
            },
            [function](void* self, [[maybe_unused]] const Argument& argument) {
                T& object = *static_cast<T*>(self);
                if constexpr (std::is_same_v<Result, Routine>)
                    object.start((object.*function)(*detail::fromArgument<std::decay_t<Parameter>>(argument)...));
                else
                    (object.*function)(*detail::fromArgument<std::decay_t<Parameter>>(argument)...);
            });
    }

    /// For an asset that is not a YAML list of fields: `open` gets the name that content gave, such as a picture's
    /// path, and throws a ContentError when it cannot serve.
    void opensFiles(void (T::*open)(const Node& name))
    {
        info_.open_ = [open](Asset& asset, const Node& name) { (static_cast<T&>(asset).*open)(name); };
    }

    /// Code makes this class where it is needed, so content that never places it still uses it.
    void madeByCode() { info_.madeByCode_ = true; }

private:
    friend const TypeInfo& typeOf<T>();

    static constexpr TypeInfo::Family family()
    {
        using enum TypeInfo::Family;
        if (std::is_base_of_v<engine::Component, T>)
            return Component;
        if (std::is_base_of_v<engine::Asset, T>)
            return Asset;
        if (std::is_same_v<engine::Object, T>)
            return Object;
        return std::is_base_of_v<engine::Entity, T> ? Entity : Record;
    }

    static TypeInfo build()
    {
        Type type;
        if constexpr (std::is_base_of_v<Entity, T> && std::is_default_constructible_v<T>)
            type.info_.construct_ = []() -> Entity* { return new T(); };
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            type.template base<Component>();
            type.info_.steps_ = overriddenSteps();
        }
        if constexpr (requires { T::describe(type); })
            T::describe(type);
        else if constexpr (requires { detail::describedClass(&T::describe); })
            type.template base<std::remove_pointer_t<decltype(detail::describedClass(&T::describe))>>();
        return std::move(type.info_);
    }

    /// A callback that is not overridden is still a public member of Component itself.
    static constexpr TypeInfo::Steps overriddenSteps()
    {
        return {.physics = !requires(void(Component::*own)()){own = &T::onPhysicsStep;
    }
    , .frame = !requires(void(Component::*own)()) { own = &T::onFrame; }
    , .late = !requires(void(Component::*own)()) { own = &T::onLateFrame; }
    , .overlay = !requires(void(Component::*own)()) { own = &T::onOverlay; }
    , .pose = !requires(void(Component::*own)()) { own = &T::onPoseChanged; }
    ,
};
}

TypeInfo info_{typeid(T), family()};
}
;

template <class T>
const TypeInfo& typeOf()
{
    static const TypeInfo info = Type<T>::build();
    return info;
}

/// The address that an entity's TypeInfo takes as `self`.
inline void* selfOf(const Entity& entity)
{
    return const_cast<void*>(dynamic_cast<const void*>(&entity));
}
}

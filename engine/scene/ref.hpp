#pragma once

#include "engine/scene/argument.hpp"

#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>

namespace engine {

class Node;
class TypeInfo;
template <class T>
class Type;

namespace detail {
/// Outlives its entity for as long as a Ref points at it.
struct Anchor {
    std::uint32_t references = 0;
    bool alive = true;
};

void discard(Anchor* anchor);
[[noreturn]] void throwAbsent();
}

/// Whatever a Ref can point at: a scene object, a component or an asset. The engine owns them all.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    const TypeInfo& typeInfo() const { return *type_; }

    /// Calls a described method at once. False, and silent, when there is none that takes the argument.
    bool call(std::string_view method, const Argument& argument = {});

    /// Run by the content check on what was loaded from `source`, to report what play passes over in silence.
    virtual void check(const Node& /*source*/) const {}

protected:
    Entity();

    bool isReferenced() const { return anchor_->references > 0; }
    /// How many Refs point at it.
    std::uint32_t referenceCount() const { return anchor_->references; }

private:
    template <class T>
    friend class Ref;
    friend class TypeInfo;
    friend class Object;

    detail::Anchor* anchor_;
    const TypeInfo* type_ = nullptr;
};

/// The one way to keep a reference. It reads as absent once its target is destroyed, and using an absent one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target)
        : Ref(target, target ? static_cast<const Entity*>(target)->anchor_ : nullptr)
    {
    }

    template <class U>
    Ref(U& target) requires std::is_convertible_v<U*, T*> : Ref(&target)
    {
    }

    template <class U>
    Ref(const Ref<U>& other) requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
        : Ref(other.get(), other.anchor_)
    {
    }

    Ref(const Ref& other)
        : Ref(other.target_, other.anchor_)
    {
    }

    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr))
        , anchor_(std::exchange(other.anchor_, nullptr))
    {
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(target_, other.target_);
        std::swap(anchor_, other.anchor_);
        return *this;
    }

    ~Ref()
    {
        if (anchor_ && --anchor_->references == 0 && !anchor_->alive)
            detail::discard(anchor_);
    }

    T* get() const { return anchor_ && anchor_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        T* target = get();
        if (!target)
            detail::throwAbsent();
        return target;
    }

    /// The target as a derived class; absent when it is not one.
    template <class U>
    Ref<U> as() const
    {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, detail::Anchor* anchor)
        : target_(target)
        , anchor_(anchor)
    {
        if (anchor_)
            ++anchor_->references;
    }

    T* target_ = nullptr;
    detail::Anchor* anchor_ = nullptr;
};

}

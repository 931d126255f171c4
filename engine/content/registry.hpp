#pragma once

#include "engine/content/type.hpp"

#include <map>

namespace engine {

/// The component and asset classes that content may name.
class Registry {
public:
    template <class... T>
    void add()
    {
        (add(typeOf<T>()), ...);
    }

    void add(const TypeInfo& type);
    /// Null for an unknown name.
    const TypeInfo* find(std::string_view name) const;
    /// Throws a ContentError unless such a class can be made.
    const TypeInfo& require(std::string_view name, TypeInfo::Family family, const Node& source) const;
    const std::map<std::string, const TypeInfo*, std::less<>>& all() const { return types_; }

private:
    std::map<std::string, const TypeInfo*, std::less<>> types_;
};

/// A registry of the engine's own classes, to which a game adds its.
Registry engineTypes();

}

/*
 * Keeps pointers to class descriptions under their names, so a TypeInfo that is added has to
 * outlive the registry.
 */
#include "engine/content/registry.hpp"

namespace engine {

void Registry::add(const TypeInfo& type)
{
    // try_emplace leaves an existing entry alone, so adding the same TypeInfo again passes. Names
    // carry no namespace, so two classes that differ only in theirs collide here.
    if (types_.try_emplace(type.name(), &type).first->second != &type)
        throw std::logic_error("two classes are registered as " + type.name());
}

const TypeInfo* Registry::find(std::string_view name) const
{
    const auto entry = types_.find(name);
    return entry == types_.end() ? nullptr : entry->second;
}

const TypeInfo& Registry::require(std::string_view name, TypeInfo::Family family, const Node& source) const
{
    const TypeInfo* type = find(name);
    if (!type || type->family() != family || type->isAbstract()) {
        const char* kind = family == TypeInfo::Family::Component ? "component" : "asset";
        source.fail(fmt::format("unknown {0} \"{1}\"; expected the name of a registered {0} class", kind, name));
    }
    return *type;
}

}

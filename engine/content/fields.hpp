#pragma once

#include "engine/content/type.hpp"

namespace engine {

/// Reads YAML into described fields. Each mistake is logged, and the other fields are still read.
class FieldReader {
public:
    /// Sets a reference to the object or component that a node names, or throws a ContentError.
    using Link = std::function<void(Value reference, const Node& path)>;

    /// Without a link, references to the scene are mistakes: a shared asset belongs to no scene.
    explicit FieldReader(Link link = nullptr)
        : link_(std::move(link))
    {
    }

    void readFields(const TypeInfo& type, void* self, const Node& fields) const;
    void readAsset(Asset& asset, const Node& body) const;
    /// Throws a ContentError.
    void read(Value value, const Node& node) const;

private:
    void readList(Value list, const Node& node) const;
    void readReference(Value reference, const Node& node) const;

    Link link_;
};

/// Copies the described fields between two entities of one class.
void copyFields(const Entity& from, Entity& to);

/// Points each reference among an entity's fields at what the function gives for its present target.
void remapReferences(Entity& entity, const std::function<Entity*(Entity*)>& remap);

/// Visits the present target of each reference among an entity's fields, leaving out elements that a shared_ptr holds
/// and so may share with others: each reference that it visits is one of the entity's own.
void forEachReference(const Entity& entity, const std::function<void(Entity* target)>& visit);

}

/*
 * Fills described fields from YAML nodes, and walks the same descriptions to copy, remap or visit
 * what the fields hold. Reading recurses by the kind of each value, down to plain values and
 * references. Assets are loaded or created on the spot, while references to scene objects go
 * through the reader's link. Entries and list items are guarded one by one, so a mistake costs
 * only its own value.
 */
#include "engine/content/fields.hpp"

#include "engine/content/content.hpp"

namespace engine {
namespace {

Value elementAt(const Value& container, std::size_t index)
{
    return {container.type->element(), container.type->at(container.address, index), nullptr};
}

/// Visits each reference in the value, and in what it holds but does not share.
void forEachReferenceIn(const Value& value, const std::function<void(const Value& reference)>& visit)
{
    const ValueType& type = *value.type;
    if (type.kind == ValueType::Kind::Reference) {
        visit(value);
    } else if (type.kind == ValueType::Kind::Record) {
        type.described()->forEachField(
            value.address, [&](const std::string&, Value field) { forEachReferenceIn(field, visit); });
    } else if (!type.isShared()) {
        for (std::size_t i = 0; i < type.size(value.address); ++i)
            forEachReferenceIn(elementAt(value, i), visit);
    }
}

void forEachReferenceOf(const Entity& entity, const std::function<void(const Value& reference)>& visit)
{
    entity.typeInfo().forEachField(
        selfOf(entity), [&](const std::string&, Value field) { forEachReferenceIn(field, visit); });
}

[[noreturn]] void failUnknownField(const TypeInfo& type, void* self, const Node& entry)
{
    std::vector<std::string> names;
    type.forEachField(self, [&](const std::string& name, const Value&) { names.push_back(name); });
    entry.fail(fmt::format(
        "unknown field \"{}\" of {}; expected one of {}", entry.key(), type.name(), fmt::join(names, ", ")));
}

}

void FieldReader::readFields(const TypeInfo& type, void* self, const Node& fields) const
{
    for (const Node& entry : fields.entries()) {
        // "type" may stand in an asset's mapping without being a field, so it must not be reported
        // as unknown. In any other family the key is looked up like the rest.
        if (entry.key() == "type" && type.family() == TypeInfo::Family::Asset)
            continue;
        reportingMistakes([&] {
            const Value field = type.field(self, entry.key());
            if (!field)
                failUnknownField(type, self, entry);
            read(field, entry);
        });
    }
}

void FieldReader::readAsset(Asset& asset, const Node& body) const
{
    readFields(asset.typeInfo(), selfOf(asset), body);
    // Comes after the fields, so that the asset finds them filled. A field with a mistake was only
    // logged and may still hold its former value.
    asset.onLoaded(body);
    content().noteForCheck(asset, body);
}

void FieldReader::read(Value value, const Node& node) const
{
    const ValueType& type = *value.type;
    switch (type.kind) {
    case ValueType::Kind::Plain:
    case ValueType::Kind::Enum:
        return type.read(value.address, node);
    case ValueType::Kind::List:
        return readList(value, node);
    case ValueType::Kind::Optional:
        // An optional that already holds a value keeps it, so a mapping changes only the fields it
        // names: {a: 1, b: 2} read over with {b: 3} keeps a at 1. Null empties it.
        if (node.isNull() || type.size(value.address) == 0)
            type.reset(value.address, node.isNull() ? 0 : 1);
        if (!node.isNull())
            read(elementAt(value, 0), node);
        return;
    case ValueType::Kind::Map:
        // No reset comes first, so keys from an earlier read, such as a template's, stay beside
        // the new ones.
        for (const Node& entry : node.entries())
            reportingMistakes([&] { read({type.element(), type.insert(value.address, entry.key()), nullptr}, entry); });
        return;
    case ValueType::Kind::Record:
        return readFields(*type.described(), value.address, node);
    case ValueType::Kind::Reference:
        return readReference(value, node);
    }
}

void FieldReader::readList(Value list, const Node& node) const
{
    const std::span<const Node> items = node.items();
    // Sized once before any element is read, so that growth cannot move an element while it is
    // being filled. Null gives a length of 0.
    if (!list.type->reset(list.address, items.size()))
        node.fail(fmt::format("expected a list of {}", list.type->size(list.address)));
    for (std::size_t i = 0; i < items.size(); ++i)
        reportingMistakes([&] { read(elementAt(list, i), items[i]); });
}

void FieldReader::readReference(Value reference, const Node& node) const
{
    const TypeInfo& expected = *reference.type->described();
    // Cleared first, so that a failure below leaves the reference empty and not at its former
    // target.
    reference.type->setTarget(reference.address, nullptr);
    if (node.isNull())
        return;

    if (expected.family() != TypeInfo::Family::Asset) {
        if (!link_)
            node.fail("a shared asset cannot refer to a scene's objects");
        return link_(reference, node);
    }

    // A scalar names an asset to share; a mapping describes one made for this reference, whose
    // fields are read here.
    Asset& asset = node.isScalar() ? content().loadShared(expected, node) : content().createFor(expected, node);
    if (!node.isScalar())
        readAsset(asset, node);
    if (!reference.type->setTarget(reference.address, &asset))
        node.fail(fmt::format("expected a {}, found a {}", expected.name(), asset.typeInfo().name()));
}

void copyFields(const Entity& from, Entity& to)
{
    // Fields are paired by position: the addresses collected from one entity are used up in the
    // same order by the other. Different classes would pair unlike fields or run past the end.
    std::vector<const void*> sources;
    from.typeInfo().forEachField(
        selfOf(from), [&](const std::string&, Value field) { sources.push_back(field.address); });
    to.typeInfo().forEachField(selfOf(to), [source = sources.begin()](const std::string&, Value field) mutable {
        field.type->assign(field.address, *source++);
    });
}

void remapReferences(Entity& entity, const std::function<Entity*(Entity*)>& remap)
{
    forEachReferenceOf(entity, [&](const Value& reference) {
        reference.type->setTarget(reference.address, remap(reference.type->target(reference.address)));
    });
}

void forEachReference(const Entity& entity, const std::function<void(Entity* target)>& visit)
{
    forEachReferenceOf(entity, [&](const Value& reference) { visit(reference.type->target(reference.address)); });
}

}

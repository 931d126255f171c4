/*
 * Finds values in the running game by a written path, gives them as text and compares them with
 * what a script expects. lookUp gets an object or component from firstStep, then takes one
 * nextStep per part of the path, passing each result through present so that optionals and null
 * references vanish on the way. Two outcomes are kept apart throughout: an empty Value means
 * absent, while a Failure means that the path asks for something its type does not have. holds
 * works mostly on the result of textOf, so what a script compares is what would be printed.
 */
#include "tools/drive/paths.hpp"

#include "engine/app/application.hpp"
#include "engine/scene/scenes.hpp"
#include "tools/drive/session.hpp"

namespace drive {
namespace {

using engine::Value;
using Kind = engine::ValueType::Kind;

// Reads the text by the same engine rule as Line::number, so both agree on what counts as a
// number.
std::optional<float> numberIn(std::string_view text)
{
    const engine::Node node = engine::Node::scalar(std::string(text), {});
    return node.isNumber() ? std::optional(node.toFloat()) : std::nullopt;
}

// Null becomes an empty Value and not a reference to nothing, so that lookUp stops there.
Value referenceTo(engine::Entity* entity)
{
    return entity ? engine::ownedValue(engine::Ref<engine::Entity>(entity)) : Value();
}

// An index past the end is absent and not a Failure: with three elements, index 3 gives an empty
// Value. The container's storage goes along with the element, as the element's address lies within
// the container.
Value elementAt(const Value& container, std::size_t index)
{
    if (index >= container.type->size(container.address))
        return {};
    return {container.type->element(), container.type->at(container.address, index), container.storage};
}

/// Looks through optionals, and reads a reference to nothing as absent.
Value present(const Value& value)
{
    // An optional is read as a container of at most one element, so an empty one has no element 0
    // and comes out absent. The recursion unwraps an optional within an optional.
    if (value && value.type->kind == Kind::Optional)
        return present(elementAt(value, 0));
    return value && value.type->kind == Kind::Reference && !value.type->target(value.address) ? Value() : value;
}

engine::Component* componentNamed(const engine::Object& object, std::string_view type)
{
    for (const auto& component : object.components()) {
        if (component->typeInfo().name() == type)
            return component.get();
    }
    return nullptr;
}

// Active objects are searched in full before inactive ones are considered, so a live component
// wins over a disabled object's. Only when no object has a component of that class is the word
// taken as an object's name or path.
Value firstStep(std::string_view name)
{
    engine::Component* component = nullptr;
    for (const engine::Inactive inactive : {engine::Inactive::Skip, engine::Inactive::Include}) {
        if (engine::scenes().search(inactive, [&](auto& object) { return (component = componentNamed(object, name)); }))
            return referenceTo(component);
    }
    return referenceTo(findAnyObject(name).get());
}

Value member(const engine::TypeInfo& type, void* self, const Value& owner, std::string_view name)
{
    Value found = type.member(self, name);
    if (!found)
        throw Failure(fmt::format("{} has no member \"{}\"", type.name(), name));
    // A member found without storage of its own takes its owner's, so that a part of an owned
    // value stays tied to what holds it.
    if (!found.storage)
        found.storage = owner.storage;
    return found;
}

// The value must not be empty, nor a reference to nothing, since its type and target are used
// untested. lookUp sees to this with its loop condition and present.
Value nextStep(const Value& value, std::string_view name)
{
    const engine::ValueType& type = *value.type;
    if (type.kind == Kind::Record)
        return member(*type.described(), value.address, value, name);
    if (type.kind == Kind::Reference) {
        engine::Entity& entity = *type.target(value.address);
        const auto* object = dynamic_cast<engine::Object*>(&entity);
        // On an object, a capital first letter asks for a component and any other letter for a
        // member, as in `Door.Tarsel_Door` against `Player.position`. A component the object lacks
        // is absent, whereas an unknown member is a Failure.
        if (object && std::isupper(static_cast<unsigned char>(name.front())))
            return referenceTo(componentNamed(*object, name));
        return member(entity.typeInfo(), engine::selfOf(entity), value, name);
    }
    if (type.element() && name == "size")
        return engine::ownedValue(static_cast<int>(type.size(value.address)));
    if (type.kind == Kind::Map) {
        // When no key matches, the index ends up equal to the size, which elementAt reads as
        // absent.
        std::size_t index = 0;
        while (index < type.size(value.address) && type.key(value.address, index) != name)
            ++index;
        return elementAt(value, index);
    }
    // The cap keeps the conversion to an integer defined for huge numbers, which then simply lie
    // past the end. A negative index falls through to the Failure.
    if (const std::optional<float> index = numberIn(name); type.kind == Kind::List && index && *index >= 0)
        return elementAt(value, static_cast<std::size_t>(std::min(*index, 1e9f)));
    if (const float* part = name.size() == 1 ? type.part(value.address, name.front()) : nullptr)
        return engine::ownedValue(*part);
    throw Failure(fmt::format("{} has no member \"{}\"", textOf(value), name));
}

}

Value lookUp(std::string_view path)
{
    // Cuts off the next step and then skips the whole run of separators after it, so
    // `Objects[2].Count` gives "Objects", "2" and "Count", with "]." passed over at once. At the
    // end of the path nothing is left to find, and the minimum clears the path.
    const auto take = [&] {
        const std::string_view step = path.substr(0, path.find_first_of(".[]"));
        path.remove_prefix(std::min(path.find_first_not_of(".[]", step.size()), path.size()));
        return step;
    };
    Value value = firstStep(take());
    // Once the value is absent the rest of the path is not read, so a wrong member name behind it
    // raises no Failure.
    while (value && !path.empty())
        value = present(nextStep(value, take()));
    return value;
}

std::string textOf(const Value& wrapped)
{
    const Value value = present(wrapped);
    if (!value)
        return "absent";

    const engine::ValueType& type = *value.type;
    std::vector<std::string> parts;
    switch (type.kind) {
    // present has already turned null references into "absent", so there is an entity here.
    // References are written as a name and not followed, which ends the recursion even where
    // objects refer to each other.
    case Kind::Reference: {
        const engine::Entity* entity = type.target(value.address);
        if (const auto* component = dynamic_cast<const engine::Component*>(entity))
            return component->object().name();
        if (const auto* object = dynamic_cast<const engine::Object*>(entity))
            return object->name();
        return static_cast<const engine::Asset*>(entity)->assetName();
    }
    case Kind::Record:
        type.described()->forEachField(value.address,
            [&](const std::string& name, const Value& field) { parts.push_back(name + ": " + textOf(field)); });
        return fmt::format("{{{}}}", fmt::join(parts, ", "));
    case Kind::List:
    case Kind::Map:
        for (std::size_t i = 0; i < type.size(value.address); ++i)
            parts.push_back(
                (type.kind == Kind::Map ? type.key(value.address, i) + ": " : "") + textOf(elementAt(value, i)));
        return fmt::format("[{}]", fmt::join(parts, ", "));
    default:
        return type.text(value.address);
    }
}

engine::Ref<engine::Object> findAnyObject(std::string_view path)
{
    // A script that names one of several objects alike would act on whichever comes first.
    const std::size_t slash = path.find('/');
    std::size_t alike = 0;
    // Returning false keeps the search going through every active object. For "Hall/Door", each
    // active "Hall" that has an active child "Door" counts once, so two such halls make the path
    // ambiguous. Inactive namesakes are not counted.
    engine::scenes().search(engine::Inactive::Skip, [&](engine::Object& object) {
        if (object.name() == path.substr(0, slash)) {
            const engine::Ref<engine::Object> found =
                slash == path.npos ? engine::Ref<engine::Object>(object) : object.findChild(path.substr(slash + 1));
            alike += found && found->activeInHierarchy() ? 1 : 0;
        }
        return false;
    });
    if (alike > 1)
        throw Failure(fmt::format("\"{}\" names {} objects in play; name one of their parents too", path, alike));
    const engine::Ref<engine::Object> active = engine::findObject(path);
    return active ? active : engine::findObject(path, engine::Inactive::Include);
}

bool isRelation(std::string_view word)
{
    constexpr std::string_view Relations[] = {"=", "!=", "<", "<=", ">", ">=", "contains", "lacks"};
    return std::ranges::find(Relations, word) != std::end(Relations);
}

bool holds(const Value& value, std::string_view relation, std::string_view expected)
{
    // Both relations are false for an absent value, so "lacks" also demands that the value is
    // there. A list is matched by whole elements and everything else by a piece of its text: the
    // list [10, 20] does not contain "1", but the number 10 does.
    if (relation == "contains" || relation == "lacks") {
        if (!value)
            return false;
        bool found = value.type->kind != Kind::List && textOf(value).find(expected) != std::string::npos;
        for (std::size_t i = 0; value.type->kind == Kind::List && i < value.type->size(value.address); ++i)
            found |= holds(elementAt(value, i), "=", expected);
        return found == (relation == "contains");
    }

    // An absent value reads as "absent", so a script can test for it with "= absent". Comparing as
    // numbers too makes "5" equal "5.0", and 0.9995 equal 1.
    const std::string actual = textOf(value);
    const std::optional<float> a = numberIn(actual), b = numberIn(expected);
    const bool equal = actual == expected || (a && b && std::abs(*a - *b) <= 1e-3f);
    if (relation == "=")
        return equal;
    // An absent value differs from nothing: "!=" holds only for a value that is there.
    if (relation == "!=")
        return !equal && bool(value);
    if (!a || !b)
        return false;
    // Only the four ordering relations get here. The tolerance counts for "<=" and ">=" alone, so
    // 1.0005 <= 1 holds, while 1.0005 < 1 does not.
    return (relation.ends_with('=') && equal) || (relation.starts_with('<') ? *a < *b : *a > *b);
}

}

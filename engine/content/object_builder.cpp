/*
 * Builds objects from scene files, templates or living objects, in two stages. First the objects
 * and components are made, while each component's mapping is only noted together with the scope
 * that wrote it. finish() then reads the noted fields, when everything a reference may name
 * exists, and wakes the roots, which stay dormant until then; discard() releases them instead.
 * Notes point into the YAML nodes, so the documents and templates must outlive that step.
 */
#include "engine/content/object_builder.hpp"

#include "engine/content/content.hpp"
#include "engine/content/fields.hpp"
#include "engine/content/registry.hpp"
#include "engine/scene/scenes.hpp"

#include <charconv>

namespace engine {
namespace {

constexpr std::size_t MostObjects = 200'000;

/// "BoxCollider#2": a class, and which of the object's components of that class.
struct ComponentName {
    const TypeInfo* type;
    int number = 1;

    ComponentName(std::string_view text, const Node& source)
        : type(&content().types().require(text.substr(0, text.find('#')), TypeInfo::Family::Component, source))
    {
        // The number must reach the end of the text and be at least 1, so "BoxCollider#", "#0" and
        // "#2x" are refused.
        const char* end = text.data() + text.size();
        if (const std::size_t hash = text.find('#'); hash != text.npos) {
            const auto [stop, error] = std::from_chars(text.data() + hash + 1, end, number);
            if (stop != end || error != std::errc() || number < 1)
                source.fail(fmt::format("expected a number after the # in \"{}\"", text));
        }
    }

    Component* on(const Object& object) const
    {
        int seen = 0;
        for (const auto& component : object.components()) {
            // Compares the exact class, so a component of a derived class is not counted. Null
            // when the object has fewer than the number asked for.
            if (&component->typeInfo() == type && ++seen == number)
                return component.get();
        }
        return nullptr;
    }
};

std::string_view takeSegment(std::string_view& path)
{
    const std::string_view segment = path.substr(0, path.find('/'));
    // Drops the segment and its slash: "Car/Body/Wheel" gives "Car" and leaves "Body/Wheel". The
    // minimum covers the last segment, which has no slash after it.
    path.remove_prefix(std::min(path.size(), segment.size() + 1));
    return segment;
}

Object& theOnly(const std::vector<Object*>& matches, std::string_view name, const Node& source)
{
    if (matches.empty())
        source.fail(fmt::format("there is no object \"{}\"; expected the name or path of one", name));
    if (matches.size() > 1)
        source.fail(fmt::format("\"{}\" may mean \"{}\" or \"{}\"", name, matches[0]->path(), matches[1]->path()));
    return *matches.front();
}

Object& descend(Object& from, std::string_view path, const Node& source)
{
    const std::string_view name = takeSegment(path);
    // The end of the path, also after a trailing slash, means the object reached so far.
    if (name.empty())
        return from;
    if (const Ref<Object> next = name == "." ? from : name == ".." ? from.parent() : from.findChild(name))
        return descend(*next, path, source);

    // With no direct child of that name, a deeper one will do if it is the only one: "Wheel" from
    // Car finds Car/Body/Wheel. Returning false keeps the search going, so that a second match is
    // noticed.
    std::vector<Object*> matches;
    from.search(Inactive::Include, [&](Object& object) {
        if (&object != &from && object.name() == name)
            matches.push_back(&object);
        return false;
    });
    return descend(theOnly(matches, name, source), path, source);
}

}

SceneFiles SceneFiles::named(std::string_view scene)
{
    const Manifest::Files& scenes = content().manifest().scenes;
    const auto entry = scenes.find(scene);
    if (entry == scenes.end())
        throw ContentError(fmt::format("manifest.yaml: there is no scene \"{}\"", scene));
    return at(entry->second);
}

SceneFiles SceneFiles::at(const Node& path)
{
    SceneFiles files;
    files.read(path);
    return files;
}

void SceneFiles::read(const Node& path)
{
    const std::filesystem::path file = content().locate(path);
    if (std::ranges::find(paths, file) != paths.end())
        path.fail(fmt::format("\"{}\" is included twice", path.text()));
    // Recorded before its includes are read, so that files including each other in a circle are
    // caught at the second visit.
    paths.push_back(file);

    const std::shared_ptr<const Node> document = documents.emplace_back(content().document(path));
    document->allowKeys({"include", "objects"});
    if (const Node* includes = document->find("include")) {
        for (const Node& include : includes->items())
            read(include);
    }
}

ObjectBuilder::ObjectBuilder(std::optional<int> scene)
    : scene_(scene.value_or(scenes().current_.id))
{
}

void ObjectBuilder::addScene(const SceneFiles& files)
{
    for (const auto& document : files.documents) {
        if (const Node* objects = document->find("objects"))
            addObjects(*objects);
    }
}

void ObjectBuilder::addObjects(const Node& objects)
{
    reportingMistakes([&] { addNamed(objects, nullptr, scopes_.front()); });
}

Object& ObjectBuilder::addEmpty(std::string name, const Ref<Object>& parent)
{
    Object& root = addChild(parent ? *parent : *scenes().top_, std::move(name), scopes_.front());
    // Held back until finish(), because its components have no fields yet.
    root.dormant_ = true;
    root.scene_ = scene_;
    return *roots_.emplace_back(&root);
}

Object& ObjectBuilder::addInstance(Template& original, const Ref<Object>& parent)
{
    Object& root = addEmpty(original.assetName(), parent);
    reportingMistakes([&] {
        applyTemplate(root, original, original.body());
        // The template's own "name" replaces the asset name given above. After a mistake the root
        // still exists with what was applied.
        if (const Node* name = original.body().find("name"))
            root.name_ = name->text();
    });
    return root;
}

Object& ObjectBuilder::addCopy(Object& original, const Ref<Object>& parent)
{
    Object& root = addEmpty(original.name_, parent);
    std::unordered_map<Entity*, Entity*> copies;
    copyInto(root, original, copies);
    // A second pass, because a component may refer to an object that is copied after it. A
    // reference to something within the original moves to its twin; one to anything outside, or to
    // nothing, stays as it is.
    for (const Ref<Component>& component : root.getAllInChildren<Component>(Inactive::Include))
        remapReferences(*component, [&](Entity* target) { return copies.contains(target) ? copies[target] : target; });
    return root;
}

void ObjectBuilder::copyInto(Object& copy, Object& original, std::unordered_map<Entity*, Entity*>& copies)
{
    copies[&original] = &copy;
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    for (const auto& component : original.components_) {
        Component& twin = copy.attach(component->typeInfo());
        copyFields(*component, twin);
        copies[component.get()] = &twin;
    }
    for (const auto& child : original.children_) {
        // When the copy is placed inside the original, it is itself among these children. Copying
        // it too would never end.
        if (child.get() != roots_.back())
            copyInto(addChild(copy, child->name_, scopes_.front()), *child, copies);
    }
}

Object& ObjectBuilder::addChild(Object& parent, std::string name, const Scope& scope)
{
    Object& child = parent.adopt(std::unique_ptr<Object>(new Object));
    child.name_ = std::move(name);
    // Kept in the order of creation, which the ranges of the scopes rely on.
    built_.push_back({&child, &scope});
    return child;
}

void ObjectBuilder::addNamed(const Node& objects, Object* parent, const Scope& scope)
{
    for (const Node& body : objects.entries()) {
        // Stands outside the guard below, so that it ends the whole loop and not just this object.
        if (built_.size() >= MostObjects)
            body.fail("too many objects");
        reportingMistakes([&] {
            // A template may already have brought a child of this name. A second one would make
            // paths ambiguous.
            if (parent && parent->findChild(body.key()))
                body.fail(fmt::format("there already is a child \"{}\"; change it under \"overrides\"", body.key()));
            // An object stays in place when something in its body is wrong, as the pieces are
            // applied and reported one by one.
            apply(parent ? addChild(*parent, body.key(), scope) : addEmpty(body.key(), nullptr), body, scope, true);
        });
    }
}

void ObjectBuilder::applyTemplate(Object& object, Template& original, const Node& use)
{
    // Only templates still being applied count: using one twice side by side is fine, but reaching
    // it from within itself would recurse without end.
    if (std::ranges::find(templatesOpen_, &original) != templatesOpen_.end())
        use.fail(fmt::format("the template \"{}\" contains itself", original.assetName()));
    templatesOpen_.push_back(&original);
    // The root is already in built_, so the range begins just after it: if the root is at 4 and
    // the template makes three objects, the scope covers 5 up to 8, exclusive. References to
    // scopes are kept, so scopes_ must not move its elements as it grows.
    Scope& scope = scopes_.emplace_back(Scope{&object, built_.size()});
    // The guard lets the scope be closed and the template be taken off the stack after a mistake
    // too.
    reportingMistakes([&] { apply(object, original.body(), scope, true); });
    scope.end = built_.size();
    templatesOpen_.pop_back();
}

void ObjectBuilder::apply(Object& object, const Node& body, const Scope& scope, bool fresh)
{
    // The template goes first wherever its key is written, so that the body's own entries change
    // what it brought.
    if (const Node* use = body.find("template")) {
        if (!fresh)
            use->fail("an override cannot change an object's template");
        applyTemplate(object, static_cast<Template&>(content().loadShared(typeOf<Template>(), *use)), *use);
    }
    for (const Node& entry : body.entries())
        reportingMistakes([&] { applyEntry(object, entry, scope); });
}

void ObjectBuilder::applyEntry(Object& object, const Node& entry, const Scope& scope)
{
    const std::string& key = entry.key();
    // A capital letter marks a component; the object's own settings are in lower case.
    if (std::isupper(static_cast<unsigned char>(key[0]))) {
        applyComponent(object, entry, scope);
    } else if (key == "position") {
        object.localPosition_ = Notation<Vec3>::read(entry);
    } else if (key == "rotation") {
        object.localRotation_ = Notation<Quat>::read(entry);
    } else if (key == "scale") {
        object.localScale_ = Notation<Vec3>::read(entry);
    } else if (key == "active") {
        object.activeSelf_ = entry.toBool();
    } else if (key == "tag") {
        // An empty "tag:" takes away the tag that a template gave.
        object.tag_ = entry.isNull() ? "" : content().manifest().tag(entry);
    } else if (key == "layer") {
        object.layer_ = content().manifest().layer(entry);
    } else if (key == "children") {
        addNamed(entry, &object, scope);
    } else if (key == "overrides") {
        for (const Node& body : entry.entries()) {
            reportingMistakes([&] {
                Object& target = descend(object, body.key(), body);
                // A path with ".." can lead out of the object, so where it arrived is checked.
                if (!target.isUnder(object))
                    body.fail("an override reaches only the object's own children");
                // The scope is that of the override and not of the template it changes, so names
                // in its fields are looked up where it was written. Its fields are noted after the
                // template's, are read later and so win.
                apply(target, body, scope, false);
            });
        }
    } else if (key != "template" && (key != "name" || scope.root != &object)) {
        // "template" was handled by apply(), and "name" is accepted only at the top of a
        // template's body.
        entry.fail(fmt::format("unknown key \"{}\"; expected a component, or one of template, position, rotation, "
                               "scale, active, tag, layer, children, overrides",
            key));
    }
}

void ObjectBuilder::applyComponent(Object& object, const Node& entry, const Scope& scope)
{
    ComponentName name(entry.key(), entry);
    // A component that is already there, say from a template, is reused, and the entry only adds
    // to its fields.
    Component* component = name.on(object);
    if (!component) {
        // A new component must be the next of its class. With one BoxCollider present,
        // "BoxCollider#2" looks for number 1 and is attached, while "BoxCollider#3" looks for
        // number 2 and fails.
        if (--name.number > 0 && !name.on(object))
            entry.fail(fmt::format("\"{}\" leaves out a number", entry.key()));
        component = &object.attach(*name.type);
    }
    fields_.push_back({component, &entry, &scope});
}

void ObjectBuilder::readFields()
{
    // Takes the list away first, so that no entry is read twice. The order noted is kept, since
    // later entries for a component overwrite earlier ones.
    for (const Fields& fields : std::exchange(fields_, {})) {
        Component& component = *fields.component;
        const FieldReader reader(
            [&](Value reference, const Node& path) { link(reference, path, component.object(), *fields.scope); });
        reportingMistakes([&] { reader.readFields(component.typeInfo(), selfOf(component), *fields.node); });
        content().noteForCheck(component, *fields.node);
    }
}

void ObjectBuilder::link(Value reference, const Node& node, Object& self, const Scope& scope) const
{
    const std::string_view text = node.text();
    const std::size_t colon = text.find(':');
    std::string_view path = text.substr(0, colon);

    Object* start = &self;
    // In a template, "/Body/Wheel" starts at the template's root. "./Wheel" and "../Door" start at
    // the component's own object, and "Body/Wheel" first looks up Body in the scope.
    if (path.starts_with('/') && scope.root) {
        start = scope.root;
        path.remove_prefix(1);
    } else if (!path.starts_with('.')) {
        start = &findInScope(takeSegment(path), node, scope);
    }
    Object& object = descend(*start, path, node);

    const auto take = [&](Entity* entity) { return entity && reference.type->setTarget(reference.address, entity); };
    // "Door:BoxCollider#2" accepts just that component. A plain "Door" tries the object itself,
    // then takes its first component of a fitting class.
    const bool found = colon != text.npos
        ? take(ComponentName(text.substr(colon + 1), node).on(object))
        : take(&object) || std::ranges::any_of(object.components(), take, &std::unique_ptr<Component>::get);
    if (!found)
        node.fail(fmt::format("expected a {} at \"{}\"", reference.type->described()->name(), text));
}

Object& ObjectBuilder::findInScope(std::string_view name, const Node& source, const Scope& scope) const
{
    // The file's top level comes first, then what else it wrote itself, then what its templates brought.
    std::array<std::vector<Object*>, 3> ranks;
    // Objects of nested templates lie within the range too, but were written in another scope,
    // which puts them in the last rank. The end may lie beyond what is built, hence the minimum.
    for (std::size_t i = scope.begin; i < std::min(scope.end, built_.size()); ++i) {
        const auto [object, writtenIn] = built_[i];
        if (object->name_ == name)
            ranks[object->parent().get() == scope.root ? 0 : writtenIn == &scope ? 1 : 2].push_back(object);
    }
    // Only the best rank that has a match is judged, so a name is ambiguous only when two objects
    // share that rank.
    return theOnly(!ranks[0].empty() ? ranks[0] : !ranks[1].empty() ? ranks[1] : ranks[2], name, source);
}

std::vector<Ref<Object>> ObjectBuilder::finish()
{
    // Fields and references are filled while the roots are still dormant, and all roots are
    // released from that together before their activity is worked out.
    readFields();
    for (Object* root : roots_)
        root->dormant_ = false;
    Object::refreshActivity(roots_);
    return {roots_.begin(), roots_.end()};
}

void ObjectBuilder::discard()
{
    // built_ and fields_ keep their pointers to what is released here, so finish() must not
    // follow.
    for (Object* root : std::exchange(roots_, {}))
        root->parent_->release(*root);
}

}

/*
 * Loads assets from the content folder, shares them by path and frees them at collection. A
 * request from code goes through `tryLoad`, which reports mistakes and returns null, while
 * `resolve` lets them throw. Both use `loadShared` for a named asset: it looks in `shared_`, takes
 * the parsed file from `documents_` unless the type opens files itself, makes the object with
 * `create` and fills it. `assets_` owns the objects and `shared_` merely points at them, so an
 * entry must leave `shared_` before its asset is freed. `destroy` and `releaseUnused` set flags
 * that `collect` acts on.
 */
#include "engine/content/content.hpp"

#include "engine/content/content_check.hpp"
#include "engine/content/fields.hpp"
#include "engine/content/registry.hpp"
#include "engine/content/template.hpp"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::size_t placeInList(const std::vector<std::string>& names, const Node& name, std::string_view kind)
{
    const auto place = std::ranges::find(names, name.text());
    if (place == names.end())
        name.fail(fmt::format("unknown {} \"{}\"; expected one of {}", kind, name.text(), fmt::join(names, ", ")));
    return place - names.begin();
}

}

int Manifest::layer(const Node& name) const
{
    return static_cast<int>(placeInList(layers, name, "layer"));
}

const std::string& Manifest::tag(const Node& name) const
{
    return tags[placeInList(tags, name, "tag")];
}

void Asset::destroy()
{
    // Nothing is freed here, so pointers stay valid until `collect` runs; the second flag spares
    // it a search when no asset is doomed.
    doomed_ = true;
    content().anyDoomed_ = true;
}

Content::Content(fs::path folder, const Registry& types)
    : folder_(fs::weakly_canonical(fs::absolute(folder) / "."))
    , types_(types)
{
    // A trailing separator leaves an empty last element, which `holds` could not match against the
    // paths inside the folder.
    if (!folder_.has_filename())
        folder_ = folder_.parent_path();
}

Content::~Content() = default;

void Content::readManifest()
{
    reportingMistakes([&] {
        const Node root = readYaml(Node::scalar("manifest.yaml", folder_));
        for (const Node& entry : root.entries()) {
            Manifest::Files* files = entry.key() == "scenes" ? &manifest_.scenes
                : entry.key() == "resources"                 ? &manifest_.resources
                : entry.key() == "bundles"                   ? &manifest_.bundles
                                                             : nullptr;
            if (files) {
                for (const Node& file : entry.entries())
                    files->emplace(file.key(), file);
            } else if (entry.key() == "firstScene") {
                manifest_.firstScene = entry.text();
            } else if (entry.key() == "tags") {
                FieldReader().read(valueOf(manifest_.tags), entry);
            } else if (entry.key() == "layers") {
                if (entry.items().empty() || entry.items().size() > LayerCount)
                    entry.fail(fmt::format("expected 1 to {} layers", LayerCount));
                FieldReader().read(valueOf(manifest_.layers), entry);
            }
        }
        // Checked last, so that an unknown key is reported after the known ones have been taken
        // in.
        root.allowKeys({"firstScene", "scenes", "resources", "bundles", "layers", "tags"});
    });
}

fs::path Content::locate(const Node& path) const
{
    std::error_code error;
    const fs::path file = fs::weakly_canonical(folder_ / path.text(), error);
    // Links and ".." are resolved by now, so a path that climbs out is caught. An absolute path is
    // refused even if it points inside.
    if (!error && (!holds(file) || fs::path(path.text()).is_absolute()))
        path.fail(fmt::format("\"{}\" leaves the content folder", path.text()));
    if (error || !fs::exists(file, error))
        path.fail(fmt::format("there is no file \"{}\"", path.text()));
    return file;
}

bool Content::holds(const fs::path& file) const
{
    std::error_code error;
    const fs::path real = fs::weakly_canonical(file, error);
    // Compares element by element, not as text: "/data/content2" does not lie in "/data/content".
    return !error && std::mismatch(folder_.begin(), folder_.end(), real.begin(), real.end()).first == folder_.end();
}

std::string Content::readFile(const Node& path) const
{
    const fs::path file = locate(path);
    std::ifstream stream;
    // A folder passes `locate` too; here it leaves the stream closed and fails below.
    if (std::error_code error; fs::is_regular_file(file, error))
        stream.open(file, std::ios::binary);
    if (!stream.is_open())
        path.fail(fmt::format("cannot read \"{}\"", path.text()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Node Content::readYaml(const Node& path) const
{
    return Node::parse(readFile(path), path.text());
}

std::shared_ptr<const Node> Content::document(const Node& path)
{
    const auto known = documents_.find(path.text());
    if (known != documents_.end())
        return known->second;
    // The right side is evaluated first, so a parse that throws leaves no empty entry behind.
    return documents_[path.text()] = std::make_shared<const Node>(readYaml(path));
}

std::optional<std::string> Content::textResource(std::string_view name) const
{
    std::optional<std::string> text;
    if (const auto entry = manifest_.resources.find(name); entry != manifest_.resources.end())
        reportingMistakes([&] { text = readFile(entry->second); });
    return text;
}

Asset& Content::resolve(const TypeInfo& expected, const Node& node)
{
    if (node.isScalar())
        return loadShared(expected, node);
    Asset& asset = createFor(expected, node);
    FieldReader().readAsset(asset, node);
    return asset;
}

Ref<Asset> Content::tryLoad(const TypeInfo& type, const Node& path)
{
    Ref<Asset> loaded;
    reportingMistakes([&] {
        Asset& asset = loadShared(type, path);
        // The file's own "type" may name another class than the one asked for. A request for a
        // plain Asset accepts whatever is found.
        if (!asset.typeInfo().isA(type) && &type != &typeOf<Asset>())
            path.fail(
                fmt::format("expected a {} in \"{}\", found a {}", type.name(), path.text(), asset.typeInfo().name()));
        loaded = asset;
    });
    return loaded;
}

Ref<Asset> Content::loadFromBundle(const TypeInfo& type, std::string_view bundle, std::string_view name)
{
    const auto entry = manifest_.bundles.find(bundle);
    // A name with a slash would reach into other folders. Further down, the file is looked for
    // before loading, so that a missing one gives null without an error.
    if (entry == manifest_.bundles.end() || !entry->second.isScalar() || name.find('/') != name.npos)
        return nullptr;
    const std::string path = fmt::format("{}/{}.yaml", entry->second.text(), name);
    std::error_code error;
    return fs::exists(folder_ / path, error) ? tryLoad(type, Node::scalar(path, entry->second.where())) : nullptr;
}

Asset& Content::loadShared(const TypeInfo& expected, const Node& path)
{
    const std::string& text = path.text();
    const bool opened = &expected == &typeOf<Template>() || (expected.opensFiles() && text.find(".yaml") == text.npos);
    // The type's name is part of the key only for files that the type opens itself; other assets
    // have one key whoever asks. "./materials.yaml#wood" and "materials.yaml#wood" both give
    // ":materials.yaml#wood".
    const std::string key = (opened ? expected.name() : "") + ':' + fs::path(text).lexically_normal().string();
    // In a ring, the asset found here may still have fields waiting to be read.
    if (const auto known = shared_.find(key); known != shared_.end())
        return *known->second;

    // "materials.yaml#wood" splits into the file and the key "wood" under its "assets"; without a
    // hash the whole document is the body.
    const std::size_t hash = text.find('#');
    std::shared_ptr<const Node> file;
    const Node* body = nullptr;
    if (!opened) {
        file = document(Node::scalar(text.substr(0, hash), path.where()));
        body = hash == text.npos ? file.get() : file->nearest("assets").find(text.substr(hash + 1));
        if (!body)
            path.fail(fmt::format("there is no asset \"{}\"", text));
    }

    // Shared before it is read, so that assets may refer to each other in a ring.
    Asset& asset = opened ? create(expected) : createFor(expected, *body);
    asset.name_ = hash == text.npos ? fs::path(text).stem().string() : text.substr(hash + 1);
    shared_[key] = &asset;
    try {
        if (opened)
            expected.open(asset, path);
        else
            FieldReader().readAsset(asset, *body);
    } catch (...) {
        // Forgets the key so that the next request tries again. The object itself lives until
        // `collect`, since others in a ring may already point at it.
        shared_.erase(key);
        asset.destroy();
        throw;
    }
    return asset;
}

Asset& Content::createFor(const TypeInfo& expected, const Node& body)
{
    if (const Node* name = body.find("type"))
        return create(types_.require(name->text(), TypeInfo::Family::Asset, *name));
    if (expected.isAbstract() || &expected == &typeOf<Asset>())
        body.fail(fmt::format("expected a \"type\" that says what kind of {} this is", expected.name()));
    return create(expected);
}

Asset& Content::create(const TypeInfo& type)
{
    std::unique_ptr<Entity> made = type.create();
    if (!made)
        throw std::logic_error(type.name() + " cannot be made");
    // The cast is unchecked, so callers must pass an asset type.
    return *assets_.emplace_back(static_cast<Asset*>(made.release()));
}

Asset& Content::cloneAsset(const Asset& original)
{
    // The copy is owned like other assets but gets no entry in `shared_`, so no load by path
    // returns it.
    Asset& copy = create(original.typeInfo());
    copy.name_ = original.name_;
    copyFields(original, copy);
    copy.onCloned(original);
    return copy;
}

void Content::noteForCheck(Entity& entity, const Node& source)
{
    if (check_)
        check_->note(entity, source);
}

void Content::collect()
{
    if (std::exchange(anyDoomed_, false))
        freeAssets([](const Asset& asset) { return asset.doomed_; });
    if (std::exchange(releaseWanted_, false)) {
        const std::unordered_set<const Asset*> used = assetsInUse();
        freeAssets([&](const Asset& asset) { return !used.contains(&asset); });
        documents_.clear();
    }
}

std::unordered_set<const Asset*> Content::assetsInUse() const
{
    // References from the assets' own fields are counted, so that assets which only point at each other in a ring,
    // and at which nothing else points, are found unused.
    std::unordered_map<const Entity*, std::uint32_t> fromAssets;
    for (const auto& asset : assets_)
        forEachReference(*asset, [&](const Entity* target) { ++fromAssets[target]; });

    std::unordered_set<const Asset*> used;
    std::vector<const Asset*> unvisited;
    const auto use = [&](const Asset* asset) {
        if (asset && used.insert(asset).second)
            unvisited.push_back(asset);
    };
    for (const auto& asset : assets_) {
        const auto inner = fromAssets.find(asset.get());
        // More references than the assets account for means that something else holds it. Two
        // assets in a ring have 1 reference each, and 1 from assets, so neither counts; if a scene
        // object also holds one, its 2 exceed 1, and the walk below reaches the other. A Ref that
        // `forEachReference` does not visit counts as coming from elsewhere and keeps its target
        // alive.
        if (asset->referenceCount() > (inner == fromAssets.end() ? 0 : inner->second))
            use(asset.get());
    }
    while (!unvisited.empty()) {
        const Asset* asset = unvisited.back();
        unvisited.pop_back();
        forEachReference(*asset, [&](const Entity* target) { use(dynamic_cast<const Asset*>(target)); });
    }
    return used;
}

void Content::freeAssets(const std::function<bool(const Asset&)>& chosen)
{
    // Freeing one asset may leave those it pointed at unused.
    for (bool freed = true; freed;) {
        // `chosen` looks into the asset, so this must happen while the pointers are still valid.
        std::erase_if(shared_, [&](const auto& entry) { return chosen(*entry.second); });
        const auto going = std::ranges::stable_partition(assets_, [&](const auto& asset) { return !chosen(*asset); });
        // Moved out first, so that the destructors run at the end of the pass, when `assets_` is
        // whole again.
        const std::vector<std::unique_ptr<Asset>> gone(
            std::move_iterator(going.begin()), std::move_iterator(going.end()));
        assets_.erase(going.begin(), going.end());
        freed = !gone.empty();
    }
}

}

#pragma once

#include "engine/content/type.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <unordered_set>

namespace engine {

class ContentCheck;
class Registry;

/// The tables of names in "manifest.yaml".
struct Manifest {
    using Files = std::map<std::string, Node, std::less<>>;

    std::string firstScene;
    Files scenes;
    Files resources; ///< texts, templates and assets that code asks for by name
    Files bundles; ///< folders of assets
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;

    // These throw a ContentError for a name that is not listed.
    int layer(const Node& name) const;
    const std::string& tag(const Node& name) const;
};

/// The content folder and the assets read from it. Mistakes in the content are logged as errors with their file and
/// line, and what they concern is left absent.
class Content {
public:
    Content(std::filesystem::path folder, const Registry& types);
    ~Content();

    const std::filesystem::path& folder() const { return folder_; }
    const Manifest& manifest() const { return manifest_; }
    const Registry& types() const { return types_; }

    // These three take a path relative to the content folder, and throw a ContentError that points at the node when
    // the file is missing, unreadable or outside the folder.
    std::filesystem::path locate(const Node& path) const;
    /// Whether a file, named in full or from the working folder, lies inside the content folder once links are
    /// followed.
    bool holds(const std::filesystem::path& file) const;
    std::string readFile(const Node& path) const;
    Node readYaml(const Node& path) const;

    /// The shared asset in a file, or in a library: "materials.yaml#wood".
    template <class T>
    Ref<T> load(std::string_view path)
    {
        return tryLoad(typeOf<T>(), Node::scalar(std::string(path), "code")).template as<T>();
    }

    /// By its name in the manifest; absent, and silent, when the manifest lacks it.
    template <class T>
    Ref<T> resource(std::string_view name)
    {
        const auto entry = manifest_.resources.find(name);
        return entry == manifest_.resources.end() ? nullptr : tryLoad(typeOf<T>(), entry->second).template as<T>();
    }

    std::optional<std::string> textResource(std::string_view name) const;

    bool hasBundle(std::string_view bundle) const { return manifest_.bundles.contains(bundle); }

    /// The asset in "name.yaml" in the bundle's folder; absent, and silent, when there is no such bundle or file.
    template <class T>
    Ref<T> fromBundle(std::string_view bundle, std::string_view name)
    {
        return loadFromBundle(typeOf<T>(), bundle, name).template as<T>();
    }

    template <class T>
    Ref<T> create()
    {
        return static_cast<T&>(create(typeOf<T>()));
    }

    /// A private copy with the same class and described fields; the assets that those point at stay shared.
    template <class T>
    Ref<T> clone(const Ref<T>& original)
    {
        return original ? static_cast<T*>(&cloneAsset(*original)) : nullptr;
    }

    /// Frees, at the end of the frame, every asset that is not in use: that nothing points at but other unused assets.
    void releaseUnused() { releaseWanted_ = true; }
    std::size_t assetCount() const { return assets_.size(); }

    /// The asset that a node names or holds in place. Throws a ContentError.
    Asset& resolve(const TypeInfo& expected, const Node& node);

private:
    friend class Asset;
    friend class ContentCheck;
    friend class Engine;
    friend class FieldReader;
    friend class ObjectBuilder;
    friend struct SceneFiles;

    void readManifest();
    Ref<Asset> tryLoad(const TypeInfo& type, const Node& path);
    Ref<Asset> loadFromBundle(const TypeInfo& type, std::string_view bundle, std::string_view name);
    Asset& loadShared(const TypeInfo& expected, const Node& path);
    Asset& createFor(const TypeInfo& expected, const Node& body);
    void noteForCheck(Entity& entity, const Node& source);
    Asset& create(const TypeInfo& type);
    Asset& cloneAsset(const Asset& original);
    /// Parsed once, until unused assets are released.
    std::shared_ptr<const Node> document(const Node& path);
    void collect();
    /// Those that something other than the assets points at, and those that these point at, and so on.
    std::unordered_set<const Asset*> assetsInUse() const;
    void freeAssets(const std::function<bool(const Asset&)>& chosen);

    std::filesystem::path folder_;
    const Registry& types_;
    Manifest manifest_;
    std::vector<std::unique_ptr<Asset>> assets_;
    std::map<std::string, Asset*> shared_;
    std::map<std::string, std::shared_ptr<const Node>> documents_;
    bool releaseWanted_ = false;
    bool anyDoomed_ = false;
    ContentCheck* check_ = nullptr; ///< while one runs
};

Content& content();

}

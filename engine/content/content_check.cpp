/*
 * Goes through the content folder to bring its mistakes to light, and returns the component
 * classes that content does not use. While `run` is active, `Content` passes entities on to
 * `note`, which keeps them with their source until `checkNoted` calls their own checks. The
 * manifest comes first, then the remaining YAML files, told apart by their top-level keys.
 * Mistakes are reported piece by piece, so one bad file does not hide the next.
 */
#include "engine/content/content_check.hpp"

#include "engine/content/object_builder.hpp"
#include "engine/content/registry.hpp"

namespace engine {

std::vector<std::string> ContentCheck::run()
{
    content().check_ = this;
    // Fills `sceneFiles_`, which the scan below needs to leave out files already taken in as part
    // of a scene.
    checkManifest();

    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content().folder(), error)) {
        if (entry.path().extension() == ".yaml" && !sceneFiles_.contains(entry.path()))
            files.insert(entry.path().lexically_relative(content().folder()));
    }
    files.erase("manifest.yaml");
    for (const std::filesystem::path& file : files)
        reportingMistakes([&] { checkFile(file); });
    content().check_ = nullptr;

    // A base class that content never places itself is used through the classes built on it.
    const auto& types = content().types().all();
    const auto usedThroughAnother = [&](const TypeInfo& base) {
        return std::ranges::any_of(usedTypes_, [&](const std::string& used) {
            const auto type = types.find(used);
            return type != types.end() && type->second->isA(base);
        });
    };
    std::vector<std::string> unused;
    for (const auto& [name, type] : types) {
        if (type->family() == TypeInfo::Family::Component && !type->isAbstract() && !type->isMadeByCode()
            && !usedTypes_.contains(name) && !usedThroughAnother(*type))
            unused.push_back(name);
    }
    return unused;
}

void ContentCheck::note(Entity& entity, const Node& source)
{
    // Where fields are laid over a template's, the last word counts.
    std::erase_if(noted_, [&](const auto& noted) { return noted.first == entity; });
    noted_.emplace_back(entity, source);
    usedTypes_.insert(entity.typeInfo().name());
}

void ContentCheck::checkManifest()
{
    const Manifest& manifest = content().manifest();
    if (!manifest.firstScene.empty())
        reportingMistakes([&] { SceneFiles::named(manifest.firstScene); });
    for (const Node& path : manifest.scenes | std::views::values)
        reportingMistakes([&] { checkScene(path); });
    for (const Manifest::Files* files : {&manifest.resources, &manifest.bundles}) {
        for (const Node& path : *files | std::views::values) {
            reportingMistakes([&] {
                // Without a hash the entry may be a text, a template or a folder, so it is merely
                // located; with one it names an asset in a library, which can be loaded.
                if (path.text().find('#') == std::string::npos)
                    content().locate(path);
                else
                    content().loadShared(typeOf<Asset>(), path);
            });
        }
    }
}

void ContentCheck::checkScene(const Node& path)
{
    const SceneFiles files = SceneFiles::at(path);
    sceneFiles_.insert(files.paths.begin(), files.paths.end());
    ObjectBuilder builder;
    builder.addScene(files);
    inspect(builder);
}

void ContentCheck::checkFile(const std::string& file)
{
    const Node path = Node::scalar(file, file);
    const std::shared_ptr<const Node> root = content().document(path);
    if (root->find("objects") || root->find("include")) {
        checkScene(path);
    } else if (const Node* library = root->find("assets")) {
        root->allowKeys({"assets"});
        // Goes through `tryLoad`, which reports for itself, so the remaining entries are still
        // loaded after a bad one.
        for (const Node& entry : library->entries())
            content().tryLoad(typeOf<Asset>(), Node::scalar(file + '#' + entry.key(), entry.where()));
    } else if (root->find("type")) {
        content().loadShared(typeOf<Asset>(), path);
    } else {
        // What has none of these keys is taken for a template and built once as an instance.
        ObjectBuilder builder;
        builder.addInstance(static_cast<Template&>(content().loadShared(typeOf<Template>(), path)), nullptr);
        inspect(builder);
    }
    checkNoted();
}

void ContentCheck::inspect(ObjectBuilder& builder)
{
    // Checks run after the fields are read and before the objects are discarded, since
    // `checkNoted` skips entities that are gone.
    builder.readFields();
    checkNoted();
    builder.discard();
}

void ContentCheck::checkNoted()
{
    // The list is emptied first, so notes made during a check wait for the next call instead of
    // changing the list being walked.
    for (const auto& [entity, source] : std::exchange(noted_, {})) {
        if (const Entity* checked = entity.get())
            guarded(checked, "check", [&, &node = source] { reportingMistakes([&] { checked->check(node); }); });
    }
}

}

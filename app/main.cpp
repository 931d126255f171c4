#include "app/components.hpp"
#include "core/system/system_manager.hpp"
#include "engine/app/desktop.hpp"
#include "engine/content/content.hpp"
#include "engine/scene/scenes.hpp"

#include <CLI/CLI.hpp>

namespace {

struct Options {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    std::string scene;
    std::string newGame;
    bool windowed = false;
};

std::filesystem::path contentFolder(const Options& options)
{
    const std::filesystem::path folder =
        options.contentFolder.empty() ? engine::installedContentFolder() : options.contentFolder;
    if (!std::filesystem::is_regular_file(folder / "manifest.yaml"))
        throw std::runtime_error(
            fmt::format("there is no game content in \"{}\"; name its folder with --content", folder.string()));
    return std::filesystem::absolute(folder);
}

int play(const Options& options)
{
    engine::Environment environment = engine::desktopEnvironment();
    environment.contentFolder = contentFolder(options);
    environment.dataFolder = options.dataFolder.empty() ? engine::userDataFolder("tarsel") : options.dataFolder;
    environment.newGameScene = options.newGame;
    std::filesystem::create_directories(environment.dataFolder);

    const engine::Registry types = Tarsel::registeredTypes();
    engine::Engine game(environment, types);
    engine::openDesktop({.windowed = options.windowed});
    const std::string first = !options.scene.empty() ? options.scene
        : !options.newGame.empty()                   ? std::string(Tarsel::System::StartupScene)
                                                     : engine::content().manifest().firstScene;
    if (!engine::content().manifest().scenes.contains(first))
        throw std::runtime_error(fmt::format("there is no scene \"{}\" in the content's manifest", first));
    engine::scenes().load(first);
    engine::runInRealTime(game);
    return 0;
}

}

int main(int argc, char** argv)
{
    Options options;
    CLI::App program("Tarsel: a horror adventure in a house, a forest and a temple.", "tarsel");
    program.add_option("--content", options.contentFolder, "The content folder, if not the one installed beside it")
        ->check(CLI::ExistingDirectory);
    program.add_option("--data-dir", options.dataFolder, "Where settings and saves are kept");
    program.add_flag("--windowed", options.windowed, "Keep a window, whatever the settings say");
    program.add_option("--scene", options.scene, "The first scene");
    program.add_option("--new-game", options.newGame, "Begin a new game in this scene, past the menus");
    program.set_version_flag("--version", "tarsel " TARSEL_VERSION);
    CLI11_PARSE(program, argc, argv);

    try {
        return play(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tarsel: {}\n", failure.what());
        return 1;
    }
}

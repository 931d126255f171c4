/*
 * Turns the command line into drive::Options, then hands over to drive::checkContent or
 * drive::play and returns what that gives as the exit code. The checks attached to the options run
 * while the line is parsed, so a refused value ends the program before either is reached. Both get
 * the same options and the same registered types.
 */
#include "app/components.hpp"
#include "tools/drive/program.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv)
{
    drive::Options options;
    std::string contentFolder = TARSEL_SOURCE_DIR "/content", dataFolder, script;
    bool check = false;

    CLI::App program("Plays Tarsel from a script, on a fixed clock and as fast as it goes.", "tarsel-drive");
    program.add_option("--content", contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    program.add_option("--data-dir", dataFolder, "Where settings and saves are kept; a fresh folder unless given");
    program.add_option("--data-from", options.dataFrom, "Start the data folder with a copy of this folder's files")
        ->check(CLI::ExistingDirectory);
    program.add_option("--scene", options.scene, "The first scene");
    program.add_option("--new-game", options.newGame, "Begin a new game in this scene, past the menus");
    program.add_option("--seed", options.seed, "The seed of the game's random numbers");
    program.add_option("--fps", options.framesPerSecond, "Frames a second")->check(CLI::Range(1, 1000));
    program.add_flag("--render", options.render, "Draw, off-screen");
    std::string size;
    program.add_option("--size", size, "With --render, the screen's size in pixels, whatever the settings ask")
        ->check(CLI::Validator(
            [](const std::string& text) {
                int width = 0, height = 0;
                char by = 0;
                // An empty string tells the parser that the text is good, and anything else is the
                // message it shows. The %c takes any character, so "1280*720" also fills three
                // fields and only the test for 'x' turns it down.
                return std::sscanf(text.c_str(), "%d%c%d", &width, &by, &height) == 3 && by == 'x' && width > 0
                        && height > 0
                    ? std::string()
                    : "not a size such as 1280x720";
            },
            "WIDTHxHEIGHT"));
    program.add_flag("--unwritable-data", options.unwritableData, "Nothing can be written in the data folder");
    program.add_flag("--stats", options.stats, "End with what the run cost");
    program.add_flag("--check-content", check, "Load every content file and print each mistake");
    program.add_option("SCRIPT", script, "The script, or - for standard input");
    CLI11_PARSE(program, argc, argv);
    // The script cannot be marked as required, because --check-content runs without one, so its
    // absence is reported here in the parser's own form.
    if (!check && script.empty())
        return program.exit(CLI::RequiredError("SCRIPT"));

    // The validator has matched this text with the same format, so the scan's result goes
    // untested. Without --size both numbers stay 0, which leaves the size to the settings.
    if (!size.empty()) {
        char by = 0;
        std::sscanf(size.c_str(), "%d%c%d", &options.width, &by, &options.height);
    }
    options.contentFolder = contentFolder;
    options.dataFolder = dataFolder;
    return check ? drive::checkContent(options, Tarsel::registeredTypes())
                 : drive::play(options, Tarsel::registeredTypes(), script);
}

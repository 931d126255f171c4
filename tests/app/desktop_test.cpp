// The real game on a virtual X display, played by the display's own key and pointer events: from the splash screens
// through the brightness step and the main menu, past two skipped cinematics, out of bed in the house, into the pause
// menu and back to the main menu. What the game shows is read from the display's frame buffer.

#include "engine/app/temporary_folder.hpp"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int Width = 1280;
constexpr int Height = 720;

/// A child process, ended (politely, then not) when it goes out of scope.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::vector<std::string>& settings = {},
        const std::filesystem::path& output = {})
    {
        std::vector<std::string> environment = settings;
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& entry : environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        const std::string sink = output.empty() ? "/dev/null" : output.string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, sink.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) {
            pid_ = -1;
            throw std::runtime_error(fmt::format("cannot start {}: {}", arguments[0], std::strerror(failed)));
        }
    }

    ~Process()
    {
        if (!running())
            return;
        kill(pid_, SIGTERM);
        if (!finish(5s)) {
            kill(pid_, SIGKILL);
            finish(5s);
        }
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool running()
    {
        if (pid_ > 0 && !status_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = status;
        }
        return pid_ > 0 && !status_;
    }

    /// Waits for the process to end; false when it is still running at the deadline.
    bool finish(Clock::duration within)
    {
        const Clock::time_point deadline = Clock::now() + within;
        while (running() && Clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        return !running();
    }

    void signal(int number) { kill(pid_, number); }

    /// The exit code, or 128 plus the signal that ended it.
    int code() const
    {
        if (!status_)
            return -1;
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct Colour {
    int red;
    int green;
    int blue;

    friend std::ostream& operator<<(std::ostream& out, const Colour& c)
    {
        return out << fmt::format("({}, {}, {})", c.red, c.green, c.blue);
    }
};

/// A point of the screen and the colour that it shows at a given moment of the game.
struct Mark {
    int x;
    int y;
    Colour colour;
};

/// An X server of its own, drawing into a file that the test reads.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int channel[2];
        if (pipe(channel) != 0)
            throw std::runtime_error("no pipe");
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(channel[1]), "-screen", "0",
                            fmt::format("{}x{}x24", Width, Height), "-fbdir", folder_.path().string(), "-nolisten",
                            "tcp", "-noreset"},
            std::vector<std::string>{}, folder_.path() / "server.log");
        close(channel[1]);
        // The server writes the number of the display it took once it is ready.
        std::string number;
        char c = 0;
        while (read(channel[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(channel[0]);
        if (number.empty())
            throw std::runtime_error("the virtual display did not start");
        name_ = ":" + number;
    }

    const std::string& name() const { return name_; }

    /// The colour at a point of the screen now.
    Colour at(int x, int y) const
    {
        std::ifstream file(folder_.path() / "Xvfb_screen0", std::ios::binary);
        std::array<unsigned char, 100> header{};
        file.read(reinterpret_cast<char*>(header.data()), header.size());
        const auto field = [&](int index) {
            const unsigned char* p = header.data() + index * 4;
            return static_cast<std::uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
        };
        const std::uint32_t headerSize = field(0);
        const std::uint32_t bytesPerLine = field(12);
        const std::uint32_t colours = field(19);
        file.seekg(headerSize + colours * 12 + y * bytesPerLine + x * 4);
        std::array<unsigned char, 4> pixel{};
        file.read(reinterpret_cast<char*>(pixel.data()), pixel.size());
        return {pixel[2], pixel[1], pixel[0]};
    }

    bool shows(const Mark& mark) const
    {
        const Colour seen = at(mark.x, mark.y);
        constexpr int Tolerance = 6;
        return std::abs(seen.red - mark.colour.red) <= Tolerance
            && std::abs(seen.green - mark.colour.green) <= Tolerance
            && std::abs(seen.blue - mark.colour.blue) <= Tolerance;
    }

    bool showsAll(std::initializer_list<Mark> marks) const
    {
        return std::ranges::all_of(marks, [&](const Mark& mark) { return shows(mark); });
    }

    std::string describe(std::initializer_list<Mark> marks) const
    {
        std::ostringstream out;
        for (const Mark& mark : marks)
            out << fmt::format("({}, {}) ", mark.x, mark.y) << at(mark.x, mark.y) << " for " << mark.colour << "; ";
        return out.str();
    }

private:
    engine::TemporaryFolder folder_;
    std::optional<Process> server_;
    std::string name_;
};

class DesktopTest : public testing::Test {
protected:
    /// Runs xdotool, which sends its events through the server's test extension as a device would.
    void device(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        Process tool(command, {"DISPLAY=" + display.name()});
        ASSERT_TRUE(tool.finish(10s)) << "xdotool hangs";
        ASSERT_EQ(tool.code(), 0) << "xdotool " << arguments[0] << " failed";
    }

    void tap(const std::string& key, std::chrono::milliseconds held = 100ms)
    {
        device({"keydown", key});
        std::this_thread::sleep_for(held);
        device({"keyup", key});
    }

    /// Moves the pointer onto the point, from beside it so that the game sees it move, and clicks there.
    void clickAt(int x, int y)
    {
        device({"mousemove", std::to_string(x - 30), std::to_string(y - 10)});
        std::this_thread::sleep_for(100ms);
        device({"mousemove", std::to_string(x), std::to_string(y)});
        std::this_thread::sleep_for(150ms);
        device({"click", "1"});
    }

    /// Waits until the condition holds, for at most the given time; false also when the game has ended.
    bool waitUntil(const std::function<bool()>& condition, Clock::duration within)
    {
        const Clock::time_point deadline = Clock::now() + within;
        while (Clock::now() < deadline) {
            if (!game->running())
                return false;
            if (condition())
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    bool waitFor(std::initializer_list<Mark> marks, Clock::duration within)
    {
        return waitUntil([&] { return display.showsAll(marks); }, within);
    }

    /// The prompt's skip offer: a dark button at the bottom right with its light label, over whatever the shot shows.
    bool skipOffered() const
    {
        const auto dark = [](const Colour& c) { return c.red < 60 && c.green < 60 && c.blue < 60; };
        if (!dark(display.at(1056, 640)) || !dark(display.at(1236, 678)))
            return false;
        int light = 0;
        for (int y = 648; y < 670; ++y) {
            for (int x = 1118; x < 1166; ++x) {
                const Colour c = display.at(x, y);
                light += c.red > 170 && c.green > 170 && c.blue > 170;
            }
        }
        return light > 20;
    }

    /// The loading screen: black but for its spinner at the bottom right.
    bool loading() const
    {
        return std::ranges::all_of(
            std::array{std::pair{640, 100}, std::pair{100, 600}, std::pair{640, 360}}, [&](const auto& point) {
                const Colour c = display.at(point.first, point.second);
                return c.red + c.green + c.blue <= 6;
            });
    }

    std::string gameOutput() const
    {
        std::ifstream file(folder.path() / "game.log");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    VirtualDisplay display;
    engine::TemporaryFolder folder;
    std::optional<Process> game;
};

// The colours of the front end and of the pause menu at 1280x720.
constexpr Colour Panel{21, 23, 29};
constexpr Colour Button{28, 31, 38};
constexpr Colour Backdrop{12, 13, 17};
constexpr Colour Gold{160, 120, 48};

const std::initializer_list<Mark> BrightnessScreen{{400, 444, Gold}, {300, 170, Panel}, {640, 100, Backdrop}};
const std::initializer_list<Mark> MainMenu{{470, 290, Button}, {470, 404, Button}, {700, 200, Backdrop}};
const std::initializer_list<Mark> PauseMenu{{440, 230, Panel}, {633, 260, Gold}, {470, 470, Button}};

TEST_F(DesktopTest, RealKeysAndPointerPlayFromTheFrontEndIntoTheHouseAndItsPauseMenu)
{
    game.emplace(std::vector<std::string>{TARSEL_PROGRAM, "--data-dir", (folder.path() / "data").string()},
        // The software driver draws on two threads: enough here, and kinder to the tests beside it.
        std::vector<std::string>{"DISPLAY=" + display.name(), "LP_NUM_THREADS=2"}, folder.path() / "game.log");

    // The first run asks for the brightness once the splash and the notice are over; keys move to its button.
    ASSERT_TRUE(waitFor(BrightnessScreen, 40s)) << display.describe(BrightnessScreen) << gameOutput();
    ASSERT_FALSE(display.showsAll(MainMenu));
    tap("Right", 300ms);
    std::this_thread::sleep_for(200ms);
    tap("Return");
    ASSERT_TRUE(waitFor(MainMenu, 10s)) << display.describe(MainMenu) << gameOutput();

    // The pointer starts a new game; the beach's and the car's cinematics are skipped by their offers, which free the
    // pointer that the cinematics had captured.
    clickAt(300, 276);
    // A click that a slow machine takes while the pointer is still captured is lost; a click during a cinematic also
    // offers the skip again.
    for (const char* shot : {"the beach", "the car"}) {
        ASSERT_TRUE(waitUntil([&] { return skipOffered(); }, 30s)) << "no skip offer on " << shot << gameOutput();
        bool skipped = false;
        for (int attempt = 0; attempt < 3 && !skipped; ++attempt) {
            if (!waitUntil([&] { return skipOffered(); }, 5s))
                clickAt(640, 360);
            std::this_thread::sleep_for(500ms);
            clickAt(1146, 658);
            skipped = waitUntil([&] { return loading(); }, 6s);
        }
        ASSERT_TRUE(skipped) << "the skip on " << shot << " did nothing";
    }

    // In the house the player lies in bed until the cinematic ends; a step gets him up, and only then, in play, does
    // the pause key open the pause menu. The key is pressed only while no menu shows, and the menu counts once it
    // stays: a slow machine fades it slowly.
    ASSERT_FALSE(display.showsAll(PauseMenu));
    const auto paused = [&] {
        if (!waitFor(PauseMenu, 3s))
            return false;
        std::this_thread::sleep_for(600ms);
        return display.showsAll(PauseMenu);
    };
    const Clock::time_point deadline = Clock::now() + 60s;
    bool inPauseMenu = false;
    while (!inPauseMenu && Clock::now() < deadline && game->running()) {
        tap("w", 300ms);
        tap("Escape");
        inPauseMenu = paused();
    }
    ASSERT_TRUE(inPauseMenu) << display.describe(PauseMenu) << gameOutput();

    // The pointer, free again in the menu, quits to the main menu; the way back reads the files again and loads the
    // menu, which a busy machine makes slow.
    clickAt(640, 459);
    ASSERT_TRUE(waitFor(MainMenu, 60s)) << display.describe(MainMenu) << gameOutput();

    // Asked to end as a desktop does, the game ends well, having logged no error.
    game->signal(SIGTERM);
    ASSERT_TRUE(game->finish(10s));
    EXPECT_EQ(game->code(), 0) << gameOutput();
    EXPECT_EQ(gameOutput().find("Error:"), std::string::npos) << gameOutput();
}

}

// The real game on a virtual X display: from the splash screens through the brightness step and the main menu, past two
// skipped cinematics, out of bed in the house and to the flashlight on the nightstand, played by the display's own key
// and pointer events, by a virtual gamepad and by fingers on a touch screen. Closing the window as a desktop does ends
// the game, whether it has the focus or not. What the game shows is read from the display's frame buffer.

#include "engine/app/temporary_folder.hpp"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Last: its macros would change the words of the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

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

    pid_t id() const { return pid_; }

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
        client_ = XOpenDisplay(name_.c_str());
        if (!client_)
            throw std::runtime_error("the virtual display cannot be reached");
    }

    ~VirtualDisplay()
    {
        if (client_)
            XCloseDisplay(client_);
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }

    /// The top-level window of a process, or 0 while it has none.
    Window windowOf(pid_t process) const
    {
        const Atom owner = XInternAtom(client_, "_NET_WM_PID", False);
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(client_, DefaultRootWindow(client_), &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long left = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(
                    client_, children[i], owner, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left, &value)
                    == Success
                && value) {
                if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == process)
                    found = children[i];
                XFree(value);
            }
        }
        if (children)
            XFree(children);
        return found;
    }

    /// Gives a window the keyboard, as a desktop does with the window that the user picks.
    void focus(Window window) const
    {
        XSetInputFocus(client_, window, RevertToPointerRoot, CurrentTime);
        XSync(client_, False);
    }

    Window focused() const
    {
        Window window = 0;
        int revert = 0;
        XGetInputFocus(client_, &window, &revert);
        return window;
    }

    /// A small window of another program, shown and given the focus.
    Window openOther()
    {
        const Window window = XCreateSimpleWindow(client_, DefaultRootWindow(client_), 10, 10, 200, 100, 0, 0, 0);
        XSelectInput(client_, window, StructureNotifyMask);
        XMapRaised(client_, window);
        for (XEvent event; XWindowEvent(client_, window, StructureNotifyMask, &event), event.type != MapNotify;) {}
        focus(window);
        return window;
    }

    /// Asks a window to close through the window manager's protocol, as a desktop's close button does.
    void askToClose(Window window) const
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(client_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(client_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(client_, window, False, NoEventMask, &event);
        XSync(client_, False);
    }

    /// The colour at a point of the screen now.
    Colour at(int x, int y) const { return rows(y, 1).at(x, 0); }

    /// A band of whole rows of the screen as it is now.
    struct Rows {
        std::vector<unsigned char> bytes;
        std::uint32_t bytesPerLine = 0;

        Colour at(int x, int row) const
        {
            const unsigned char* pixel = bytes.data() + row * bytesPerLine + x * 4;
            return {pixel[2], pixel[1], pixel[0]};
        }
    };

    Rows rows(int first, int count) const
    {
        std::ifstream file(folder_.path() / "Xvfb_screen0", std::ios::binary);
        std::array<unsigned char, 100> header{};
        file.read(reinterpret_cast<char*>(header.data()), header.size());
        const auto field = [&](int index) {
            const unsigned char* p = header.data() + index * 4;
            return static_cast<std::uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
        };
        const std::uint32_t headerSize = field(0);
        const std::uint32_t colours = field(19);
        Rows band{std::vector<unsigned char>(static_cast<std::size_t>(field(12)) * count), field(12)};
        file.seekg(headerSize + colours * 12 + first * band.bytesPerLine);
        file.read(reinterpret_cast<char*>(band.bytes.data()), static_cast<std::streamsize>(band.bytes.size()));
        return band;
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
    Display* client_ = nullptr;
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
    /// The loading screen's spinner turns over the same place.
    bool skipOffered() const
    {
        if (loading())
            return false;
        const auto dark = [](const Colour& c) { return c.red < 60 && c.green < 60 && c.blue < 60; };
        if (!dark(display.at(1056, 640)) || !dark(display.at(1236, 678)))
            return false;
        constexpr int LabelTop = 648;
        constexpr int LabelHeight = 22;
        const VirtualDisplay::Rows label = display.rows(LabelTop, LabelHeight);
        int light = 0;
        for (int y = 0; y < LabelHeight; ++y) {
            for (int x = 1118; x < 1166; ++x) {
                const Colour c = label.at(x, y);
                light += c.red > 170 && c.green > 170 && c.blue > 170;
            }
        }
        return light > 20;
    }

    /// A loading screen, black or with a tip: dark at its corners, and its spinner turning at the bottom right.
    bool loading() const
    {
        constexpr Mark Spinner{1220, 660, {200, 200, 180}};
        const auto dark = [](const Colour& c) { return c.red + c.green + c.blue <= 60; };
        return display.shows(Spinner)
            && std::ranges::all_of(std::array{std::pair{20, 20}, std::pair{1260, 20}, std::pair{100, 600}},
                [&](const auto& point) { return dark(display.at(point.first, point.second)); });
    }

    /// Starts the game with its own data folder; with virtual devices, these come in through a named pipe.
    void start(bool virtualDevices = false)
    {
        std::vector<std::string> settings{"DISPLAY=" + display.name(), "LP_NUM_THREADS=2"};
        if (virtualDevices) {
            const std::filesystem::path channel = folder.path() / "devices";
            ASSERT_EQ(mkfifo(channel.c_str(), 0600), 0);
            settings.push_back("LD_PRELOAD=" + std::string(TARSEL_VIRTUAL_DEVICES));
            settings.push_back("TARSEL_VIRTUAL_DEVICES=" + channel.string());
            // A game built with the address sanitizer wants its runtime first, before any preloaded library.
            const char* sanitizer = std::getenv("ASAN_OPTIONS");
            settings.push_back(fmt::format("ASAN_OPTIONS={}{}verify_asan_link_order=0", sanitizer ? sanitizer : "",
                sanitizer && *sanitizer ? ":" : ""));
        }
        // The software driver draws on two threads: enough here, and kinder to the tests beside it.
        game.emplace(std::vector<std::string>{TARSEL_PROGRAM, "--data-dir", (folder.path() / "data").string()},
            settings, folder.path() / "game.log");
    }

    /// Sends a line to the virtual devices, once the game listens.
    void command(const std::string& line)
    {
        if (channel_ < 0) {
            const Clock::time_point deadline = Clock::now() + 30s;
            while ((channel_ = open((folder.path() / "devices").c_str(), O_WRONLY | O_NONBLOCK)) < 0
                && Clock::now() < deadline && game->running())
                std::this_thread::sleep_for(50ms);
            ASSERT_GE(channel_, 0) << "the game does not listen to the virtual devices" << gameOutput();
        }
        const std::string text = line + "\n";
        ASSERT_EQ(write(channel_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    /// A finger put on the screen at a point of it, then lifted.
    void touch(int x, int y, int finger = 1)
    {
        const std::string at =
            fmt::format("{} {} {}", finger, static_cast<float>(x) / Width, static_cast<float>(y) / Height);
        command("finger down " + at);
        std::this_thread::sleep_for(150ms);
        command("finger up " + at);
    }

    void padButton(int button, std::chrono::milliseconds held = 150ms)
    {
        command(fmt::format("button {} 1", button));
        std::this_thread::sleep_for(held);
        command(fmt::format("button {} 0", button));
    }

    /// The game's window, once it has one.
    Window gameWindow()
    {
        Window window = 0;
        waitUntil([&] { return (window = display.windowOf(game->id())) != 0; }, 20s);
        return window;
    }

    /// Closes the window as a desktop does; the game must end well, having logged no error.
    void closeWindow(Window window)
    {
        display.askToClose(window);
        ASSERT_TRUE(game->finish(20s)) << "the game goes on after its window was closed" << gameOutput();
        EXPECT_EQ(game->code(), 0) << gameOutput();
        EXPECT_EQ(gameOutput().find("Error:"), std::string::npos) << gameOutput();
    }

    void TearDown() override
    {
        if (channel_ >= 0)
            close(channel_);
    }

    std::string gameOutput() const
    {
        std::ifstream file(folder.path() / "game.log");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    VirtualDisplay display;
    engine::TemporaryFolder folder;
    std::optional<Process> game;

private:
    int channel_ = -1;
};

// The colours of the front end, of the pause menu and of the item screen at 1280x720.
constexpr Colour Panel{21, 23, 29};
constexpr Colour Button{28, 31, 38};
constexpr Colour Backdrop{12, 13, 17};
constexpr Colour Gold{160, 120, 48};
constexpr Colour ItemPanel{19, 21, 27};
constexpr Colour White{255, 255, 255};

const std::initializer_list<Mark> BrightnessScreen{{400, 444, Gold}, {300, 170, Panel}, {640, 100, Backdrop}};
const std::initializer_list<Mark> MainMenu{{470, 290, Button}, {470, 404, Button}, {700, 200, Backdrop}};
const std::initializer_list<Mark> PauseMenu{{440, 230, Panel}, {633, 260, Gold}, {470, 470, Button}};
// The flashlight's white lens beside its panel, with the panel's OK button.
const std::initializer_list<Mark> FlashlightTaken{
    {478, 237, White}, {900, 400, ItemPanel}, {700, 300, ItemPanel}, {1040, 590, Button}};

// Where the pointer or a finger finds things.
constexpr std::pair NewGameButton{300, 276};
constexpr std::pair SkipButton{1146, 658};
constexpr std::pair ItemScreenOk{1040, 590};
// The centre of the touch controls' stick at the bottom left, and their interact button at the bottom right, touched
// above the place where the item screen's OK button comes.
constexpr std::pair TouchStick{260, 460};
constexpr std::pair TouchInteract{1140, 540};

// The virtual gamepad's buttons and axes, in the library's order.
constexpr int PadSouth = 0;
constexpr int PadWest = 2;
constexpr int PadDown = 12;
constexpr int PadRight = 14;
constexpr int PadLeftX = 0;
constexpr int PadLeftY = 1;

struct Stick {
    float x = 0;
    float y = 0;
};

/// How one kind of device plays the stretch from the first screen to the flashlight.
struct Player {
    std::function<void()> confirmBrightness;
    std::function<void()> startNewGame;
    std::function<void()> offerSkip;
    std::function<void()> skip;
    // Pushes the stick, or its keys, toward a side of the view (x to the right, y away from the camera, at most 1
    // long), or lets go at zero.
    std::function<void(Stick)> walk;
    std::function<void()> interact;
    std::function<void()> acceptItem;
};

class DesktopDeviceTest : public DesktopTest {
protected:
    Player keyboardAndMouse()
    {
        return {.confirmBrightness =
                    [this] {
                        tap("Right", 300ms);
                        std::this_thread::sleep_for(200ms);
                        tap("Return");
                    },
            .startNewGame = [this] { clickAt(NewGameButton.first, NewGameButton.second); },
            .offerSkip = [this] { clickAt(640, 360); },
            .skip = [this] { clickAt(SkipButton.first, SkipButton.second); },
            // The keys give eight directions.
            .walk =
                [this](Stick stick) {
                    constexpr float Pushed = 0.38f;
                    device({stick.x < -Pushed ? "keydown" : "keyup", "a"});
                    device({stick.x > Pushed ? "keydown" : "keyup", "d"});
                    device({stick.y < -Pushed ? "keydown" : "keyup", "s"});
                    device({stick.y > Pushed ? "keydown" : "keyup", "w"});
                },
            .interact = [this] { tap("e"); },
            .acceptItem = [this] { clickAt(ItemScreenOk.first, ItemScreenOk.second); }};
    }

    Player gamepad()
    {
        return {.confirmBrightness =
                    [this] {
                        padButton(PadRight, 300ms);
                        std::this_thread::sleep_for(200ms);
                        padButton(PadSouth);
                    },
            // A first move of the stick or the pad selects the menu's first entry.
            .startNewGame =
                [this] {
                    padButton(PadDown);
                    std::this_thread::sleep_for(300ms);
                    padButton(PadSouth);
                },
            // The offer comes by itself a moment into a cinematic.
            .offerSkip = [] {},
            .skip = [this] { padButton(PadSouth); },
            .walk =
                [this](Stick stick) {
                    command(fmt::format("axis {} {}", PadLeftX, static_cast<int>(stick.x * 32767)));
                    // The library's stick counts down as positive.
                    command(fmt::format("axis {} {}", PadLeftY, static_cast<int>(-stick.y * 32767)));
                },
            .interact = [this] { padButton(PadWest); },
            .acceptItem = [this] { padButton(PadSouth); }};
    }

    Player fingers()
    {
        return {.confirmBrightness = [this] { touch(640, 542); },
            .startNewGame = [this] { touch(NewGameButton.first, NewGameButton.second); },
            .offerSkip = [this] { touch(640, 360); },
            .skip = [this] { touch(SkipButton.first, SkipButton.second); },
            // The finger lands on the stick's middle and slides out, toward the side, to near its rim.
            .walk =
                [this, held = Stick{}](Stick stick) mutable {
                    constexpr float Reach = 80;
                    const auto at = [](float share, float x, float y) {
                        return fmt::format("{} {}", (static_cast<float>(TouchStick.first) + share * x) / Width,
                            (static_cast<float>(TouchStick.second) - share * y) / Height);
                    };
                    if (stick.x == 0 && stick.y == 0) {
                        command("finger up 7 " + at(Reach, held.x, held.y));
                        return;
                    }
                    held = stick;
                    command("finger down 7 " + at(0, 0, 0));
                    for (int step = 1; step <= 4; ++step) {
                        std::this_thread::sleep_for(50ms);
                        command("finger move 7 " + at(Reach * static_cast<float>(step) / 4, stick.x, stick.y));
                    }
                },
            .interact = [this] { touch(TouchInteract.first, TouchInteract.second, 8); },
            .acceptItem = [this] { touch(ItemScreenOk.first, ItemScreenOk.second); }};
    }

    /// From the first screen of a first run to the house, where the player lies in bed.
    void playIntoTheHouse(const Player& player)
    {
        // The first run asks for the brightness once the splash and the notice are over.
        ASSERT_TRUE(waitFor(BrightnessScreen, 40s)) << display.describe(BrightnessScreen) << gameOutput();
        ASSERT_FALSE(display.showsAll(MainMenu));
        player.confirmBrightness();
        ASSERT_TRUE(waitFor(MainMenu, 10s)) << display.describe(MainMenu) << gameOutput();

        // A new game; the beach's and the car's cinematics are skipped by their offers.
        bool loadingBeach = false;
        for (int attempt = 0; attempt < 3 && !loadingBeach; ++attempt) {
            if (attempt == 0 || display.showsAll(MainMenu))
                player.startNewGame();
            loadingBeach = waitUntil([&] { return loading(); }, 10s);
        }
        ASSERT_TRUE(loadingBeach) << "no new game began" << gameOutput();
        for (const char* shot : {"the beach", "the car"}) {
            // Each shot's scene loads behind the loading screen, whose spinner turns where the skip offer comes, and
            // which also follows a skip: the offer is looked for only once the shot shows.
            ASSERT_TRUE(waitUntil([&] { return !loading(); }, 60s)) << "no end to the loading of " << shot;
            const Clock::time_point shown = Clock::now();
            // A shot offers its skip at the player's input, and by itself a moment into it. An offer taken while a
            // slow machine still holds the pointer captured is lost, and an offer hides by itself after a while: so
            // the offer is asked for again until a skip begins the next scene's loading. That comes at once, and
            // before the shot could have ended by itself: the car's ends 5.2 seconds after it shows, and later on a
            // slow machine.
            constexpr Clock::duration AskWithin = 3500ms;
            constexpr Clock::duration SkipWithin = 4800ms;
            bool skipped = false;
            while (!skipped && Clock::now() - shown < AskWithin && game->running()) {
                if (!skipOffered()) {
                    player.offerSkip();
                    if (!waitUntil([&] { return skipOffered(); }, 1s))
                        continue;
                }
                // Past the offer's fade-in.
                std::this_thread::sleep_for(400ms);
                player.skip();
                skipped = waitUntil([&] { return loading(); }, 1s);
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - shown).count();
            ASSERT_TRUE(skipped && Clock::now() - shown < SkipWithin)
                << "no skip of " << shot << " within " << seconds << " s of its showing; the game is "
                << (game->running() ? "running" : "gone") << "\n"
                << gameOutput();
        }
    }

    /// The way to the flashlight on the nightstand: toward its bright yellow body where the view shows it, and else
    /// toward the nightstand from the bedside, back and to the left. The camera looks over his right shoulder, so
    /// that a flashlight low in the view lies between him and the camera.
    Stick towardTheFlashlight() const
    {
        constexpr int PlayerColumn = 750;
        constexpr float Aside = 300; ///< pixels from his column at which he walks straight to the side
        constexpr int Horizon = 420;
        constexpr float Ahead = 0.8f;
        constexpr int Step = 4;
        const VirtualDisplay::Rows screen = display.rows(0, Height);
        float x = 0;
        float y = 0;
        int seen = 0;
        for (int row = 0; row < Height; row += Step) {
            for (int column = 0; column < Width; column += Step) {
                const Colour c = screen.at(column, row);
                if (c.red > 220 && c.green > 220 && c.blue > 50 && c.blue < 140) {
                    x += static_cast<float>(column);
                    y += static_cast<float>(row);
                    ++seen;
                }
            }
        }
        constexpr int EnoughToSee = 4;
        if (seen < EnoughToSee)
            return {-0.7071f, -0.7071f};
        const float right = std::clamp((x / static_cast<float>(seen) - PlayerColumn) / Aside, -1.0f, 1.0f);
        const float away = y / static_cast<float>(seen) > Horizon ? -Ahead : Ahead;
        const float length = std::hypot(right, away);
        return {right / length, away / length};
    }

    /// Out of bed and to the flashlight's item screen, and past it back into play.
    void takeTheFlashlight(const Player& player)
    {
        // In the house the player lies in bed until the waking ends; the first step gets him up. He walks on toward
        // the nightstand and reaches for the flashlight until it is his: the item screen counts once it stays.
        ASSERT_FALSE(display.showsAll(FlashlightTaken));
        // Short steps, each followed by a reach, keep him within the flashlight's reach on a slow machine too. Each
        // step goes toward the flashlight where the view shows it: how he stands up and how the camera follows him
        // differ from run to run, and a walk that is always the same passes it by now and then.
        const Clock::time_point deadline = Clock::now() + 60s;
        bool taken = false;
        while (!taken && Clock::now() < deadline && game->running()) {
            player.walk(towardTheFlashlight());
            std::this_thread::sleep_for(250ms);
            player.walk({});
            player.interact();
            taken = waitFor(FlashlightTaken, 700ms);
        }
        ASSERT_TRUE(taken) << display.describe(FlashlightTaken) << gameOutput();
        std::this_thread::sleep_for(600ms);
        ASSERT_TRUE(display.showsAll(FlashlightTaken)) << display.describe(FlashlightTaken);

        // Its OK button gives the player back his house.
        bool back = false;
        for (int attempt = 0; attempt < 3 && !back; ++attempt) {
            player.acceptItem();
            back = waitUntil([&] { return !display.showsAll(FlashlightTaken); }, 3s);
        }
        ASSERT_TRUE(back) << "the item screen stays" << gameOutput();
    }
};

TEST_F(DesktopDeviceTest, RealKeysAndPointerPlayToTheFlashlightAndBackToTheMainMenu)
{
    start();
    const Player player = keyboardAndMouse();
    playIntoTheHouse(player);
    takeTheFlashlight(player);

    // In play, the pause key opens the pause menu. The key is pressed only while no menu shows, and the menu counts
    // once it stays: a slow machine fades it slowly.
    const auto paused = [&] {
        if (!waitFor(PauseMenu, 3s))
            return false;
        std::this_thread::sleep_for(600ms);
        return display.showsAll(PauseMenu);
    };
    const Clock::time_point deadline = Clock::now() + 30s;
    bool inPauseMenu = false;
    while (!inPauseMenu && Clock::now() < deadline && game->running()) {
        tap("Escape");
        inPauseMenu = paused();
    }
    ASSERT_TRUE(inPauseMenu) << display.describe(PauseMenu) << gameOutput();

    // The pointer, free again in the menu, quits to the main menu; the way back reads the files again and loads the
    // menu, which a busy machine makes slow.
    clickAt(640, 459);
    ASSERT_TRUE(waitFor(MainMenu, 60s)) << display.describe(MainMenu) << gameOutput();

    // The focused window closed by the desktop ends the game.
    const Window window = gameWindow();
    ASSERT_NE(window, 0u);
    display.focus(window);
    ASSERT_EQ(display.focused(), window);
    closeWindow(window);
}

TEST_F(DesktopDeviceTest, VirtualGamepadPlaysToTheFlashlight)
{
    start(true);
    // A gamepad's events reach only a game that has the focus, as a desktop gives it to a new window.
    const Window window = gameWindow();
    ASSERT_NE(window, 0u);
    display.focus(window);
    const Player player = gamepad();
    playIntoTheHouse(player);
    takeTheFlashlight(player);

    // Closed while another program's window has the focus, the game ends as well.
    const Window other = display.openOther();
    ASSERT_EQ(display.focused(), other);
    closeWindow(window);
}

TEST_F(DesktopDeviceTest, FingersOnATouchScreenPlayToTheFlashlight)
{
    start(true);
    const Window window = gameWindow();
    ASSERT_NE(window, 0u);
    display.focus(window);
    const Player player = fingers();
    playIntoTheHouse(player);
    takeTheFlashlight(player);
    closeWindow(window);
}

}

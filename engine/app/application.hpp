#pragma once

#include "engine/app/log.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;

/// Everything that the engine takes from the world outside.
struct Environment {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    std::string deviceLanguage = "en"; ///< ISO 639-1
    int memoryMegabytes = 8192;
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
    std::function<void(LogLevel, std::string_view)> log; ///< standard error when empty
    /// A developer's start: the game begins a new game in this scene instead of showing its menu.
    std::string newGameScene;
};

/// What the game asks of the process and the device that it runs on.
class Application {
public:
    explicit Application(Environment environment);

    const Environment& environment() const { return environment_; }
    const std::filesystem::path& dataFolder() const { return environment_.dataFolder; }
    const std::string& deviceLanguage() const { return environment_.deviceLanguage; }
    int memoryMegabytes() const { return environment_.memoryMegabytes; }
    std::chrono::system_clock::time_point now() const { return environment_.now(); }
    bool isEditor() const { return false; }

    // Wishes, which a window follows.
    int targetFrameRate = 0; ///< 0 for no cap
    bool keepScreenAwake = false;
    bool cursorVisible = true;
    bool cursorLocked = false;

    // Components hear of these three at the start of the next frame.
    void setFocused(bool focused);
    void setPaused(bool paused);
    void requestQuit();
    bool focused() const { return focused_; }

    /// Within onQuitRequested: keeps the application running.
    void refuseQuit() { quitRefused_ = true; }
    /// Ends the process after this frame, asking no one.
    void exit() { exited_ = true; }
    /// Whoever runs the frames stops once this is true.
    bool hasExited() const { return exited_; }

private:
    friend class Engine;

    void deliverNotifications();

    Environment environment_;
    std::vector<std::function<void()>> notifications_;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRefused_ = false;
    bool exited_ = false;
};

Application& application();

}

#pragma once

#include "engine/content/type.hpp"
#include "tests/support/engine_test.hpp"

#include <map>

namespace test {

/// What the traced components said, in order.
std::vector<std::string>& traceLines();

inline void trace(std::string line)
{
    traceLines().push_back(std::move(line));
}

inline std::vector<std::string> takeTrace()
{
    return std::exchange(traceLines(), {});
}

/// Tells each callback as "name callback", and runs what a test hooked to it.
struct Traced : engine::Component {
    std::string name;
    bool physics = false; ///< physics steps are told too
    std::map<std::string, std::function<void(Traced&)>, std::less<>> hooks;

    static void describe(engine::Type<Traced>& type)
    {
        type.field("name", &Traced::name);
        type.field("physics", &Traced::physics);
    }

    void on(std::string callback, std::function<void(Traced&)> hook) { hooks[std::move(callback)] = std::move(hook); }

    void onCreate() override { tell("create"); }
    void onEnable() override { tell("enable"); }
    void onFirstFrame() override
    {
        started = true;
        tell("first");
    }
    void onPhysicsStep() override { step("physics", physics); }
    void onFrame() override { step("frame"); }
    void onLateFrame() override { step("late"); }
    void onDisable() override { tell("disable"); }
    void onDestroy() override { tell("destroy"); }

    bool started = false;

private:
    void tell(std::string_view callback, bool told = true)
    {
        if (told)
            trace(fmt::format("{} {}", name, callback));
        if (const auto hook = hooks.find(callback); hook != hooks.end())
            hook->second(*this);
    }

    void step(std::string_view callback, bool told = true)
    {
        if (!started)
            trace(fmt::format("{} stepped before its first frame", name));
        tell(callback, told);
    }
};

/// Boots with the traced components registered, and starts each test with an empty trace.
class SceneTest : public EngineTest {
protected:
    SceneTest()
    {
        types.add<Traced>();
        takeTrace();
    }
};

}

#include "tools/drive/steer_commands.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "tools/drive/input_commands.hpp"
#include "tools/drive/paths.hpp"

#include <functional>

namespace drive {
namespace {

using engine::input;
using engine::Vec3;

constexpr double DefaultPatience = 30; ///< seconds
constexpr float WalkingPush = 0.45f; ///< of the moving axes: below the push that runs
constexpr float Arrived = 0.5f; ///< metres, on the ground's plane
constexpr float AimedDegrees = 2;
constexpr float MostTurnPush = 20; ///< of the camera axes, as of a mouse that moves that far each step
constexpr std::string_view FlashlightBeam = "FlashlightBeam"; ///< the light that the player's beam leaves from

engine::Ref<engine::Object> target(const Line& line)
{
    engine::Ref<engine::Object> object = findAnyObject(line[0]);
    if (!object)
        throw Failure(fmt::format("there is no object \"{}\"", line[0]));
    return object;
}

engine::Ref<engine::Object> player()
{
    const std::vector<engine::Ref<engine::Object>> players = engine::findObjectsWithTag("Player");
    if (players.empty())
        throw Failure("there is no object tagged Player");
    return players.front();
}

engine::Ref<engine::Camera> view()
{
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera)
        throw Failure("there is no camera");
    return camera;
}

/// The words after "until" on a walking line: the player stops there once that holds, as when the game takes him over
/// in a volume, though the object is not reached.
std::function<bool()> stopCondition(const Line& line)
{
    const auto until = std::ranges::find(line.words, "until");
    if (until == line.words.end())
        return [] { return false; };
    const std::vector<std::string> words(until + 1, line.words.end());
    const bool related = words.size() == 3 && isRelation(words[1]);
    if (words.size() != (related ? 3u : 2u))
        throw Failure("expected: walk OBJECT [SECONDS] [until PATH [RELATION] VALUE]");
    return [words, related] { return holds(lookUp(words[0]), related ? words[1] : "=", words[related ? 2 : 1]); };
}

double patience(const Line& line)
{
    return line.words.size() > 1 && line[1] != "until" ? line.number(1) : DefaultPatience;
}

/// Feeds the actions each frame with what `steer` gives, until it gives nothing or the patience runs out.
template <class Steer>
void steer(Session& session, const Line& line, const char* horizontal, const char* vertical, Steer steerer)
{
    const bool done = session.runUntil(
        [&] {
            const std::optional<engine::Vec2> push = steerer();
            input().feedAction(horizontal, push ? push->x : 0);
            input().feedAction(vertical, push ? push->y : 0);
            return !push;
        },
        patience(line));
    input().feedAction(horizontal, 0);
    input().feedAction(vertical, 0);
    deliverInput(session);
    if (!done)
        throw Failure(fmt::format("{} was not reached", line[0]));
}

/// The turn of the camera axes that brings the pointer's forward onto the goal, or nothing once it is there.
std::optional<engine::Vec2> turnToward(const engine::Object& pointer, const engine::Object& goal)
{
    const Vec3 way = goal.position() - pointer.position();
    const float yaw = engine::signedAngle(engine::flattened(pointer.forward()), engine::flattened(way), engine::Up);
    const float pitch = engine::toDegrees(std::atan2(way.y, engine::length(engine::flattened(way))))
        - engine::toDegrees(std::asin(std::clamp(pointer.forward().y, -1.0f, 1.0f)));
    if (std::abs(yaw) < AimedDegrees && std::abs(pitch) < AimedDegrees)
        return std::nullopt;
    // Hard while far, easing in so as not to swing past.
    const auto push = [](float degrees) {
        return std::abs(degrees) < AimedDegrees / 2 ? 0.0f : std::clamp(degrees / 2, -MostTurnPush, MostTurnPush);
    };
    return engine::Vec2(push(yaw), push(pitch));
}

}

void walk(Session& session, const Line& line)
{
    const engine::Ref<engine::Object> goal = target(line);
    const std::function<bool()> stop = stopCondition(line);
    steer(session, line, "Move Horizontal", "Move Vertical", [&]() -> std::optional<engine::Vec2> {
        if (stop())
            return std::nullopt;
        const engine::Ref<engine::Object> body = player();
        const Vec3 way = engine::flattened(goal->position() - body->position());
        if (engine::length(way) < Arrived)
            return std::nullopt;
        const engine::Object& camera = view()->object();
        const Vec3 forward = engine::normalized(engine::flattened(camera.forward()));
        const Vec3 right = engine::normalized(engine::flattened(camera.right()));
        const Vec3 direction = engine::normalized(way);
        return engine::Vec2(engine::dot(direction, right), engine::dot(direction, forward)) * WalkingPush;
    });
}

void aim(Session& session, const Line& line)
{
    const engine::Ref<engine::Object> goal = target(line);
    steer(session, line, "Camera Horizontal", "Camera Vertical", [&] { return turnToward(view()->object(), *goal); });
}

void beam(Session& session, const Line& line)
{
    const engine::Ref<engine::Object> goal = target(line);
    steer(session, line, "Camera Horizontal", "Camera Vertical", [&] {
        const engine::Ref<engine::Object> light = findAnyObject(FlashlightBeam);
        if (!light)
            throw Failure("the player has no flashlight beam");
        return turnToward(*light, *goal);
    });
}

}

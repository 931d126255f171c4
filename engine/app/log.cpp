/*
 * Sends messages to the running engine's log or to standard error, and turns a caught exception
 * into an error that names the entity and the callback.
 */
#include "engine/app/log.hpp"

#include "engine/app/engine.hpp"
#include "engine/content/type.hpp"

namespace engine {

void writeLog(LogLevel level, std::string_view message)
{
    if (Engine::exists() && application().environment().log)
        application().environment().log(level, message);
    else
        fmt::print(stderr, "{}: {}\n", enumName(level), message);
}

void reportFailure(const Entity* who, std::string_view callback, const std::exception& failure)
{
    std::string culprit = who ? who->typeInfo().name() : "The engine";
    // The cast gives null for a missing entity or one that is no component.
    if (const auto* component = dynamic_cast<const Component*>(who))
        culprit += fmt::format(" on \"{}\"", component->object().path());
    logError("{} failed in {}: {}", culprit, callback, failure.what());
}

}

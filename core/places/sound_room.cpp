/*
 * Starts and stops a room's emitters together, using each emitter's object name as its sound
 * event. _isActive makes repeated calls harmless.
 */
#include "core/places/sound_room.hpp"

#include "core/common.hpp"
#include "core/text.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/sound_emitter.hpp"

namespace Tarsel::System {

void Tarsel_SoundRoom::describe(engine::Type<Tarsel_SoundRoom>& type)
{
    type.readable("_isActive", &Tarsel_SoundRoom::_isActive);
}

void Tarsel_SoundRoom::onCreate()
{
    // Gathered once, so emitters added under the object later do not take part.
    childObjectSound = object().getAllInChildren<engine::SoundEmitter>();
}

void Tarsel_SoundRoom::Activate()
{
    if (std::exchange(_isActive, true))
        return;
    for (const auto& emitter : childObjectSound) {
        if (emitter)
            emitter->postSound(emitter->object().name());
    }
}

void Tarsel_SoundRoom::Deactivate()
{
    // Outside play the flag stays set as well, so a later Activate does not start the sounds a
    // second time.
    if (!_isActive || !isPlaying())
        return;
    _isActive = false;
    for (const auto& emitter : childObjectSound) {
        if (!emitter)
            continue;
        const std::string& event = emitter->object().name();
        // A name such as "play_rain" is stopped by the event "stop_rain"; a name without the
        // prefix has no such partner, so all sound on its object is stopped.
        if (event.find("play_") != event.npos)
            emitter->postSound(replaced(event, "play_", "stop_"));
        else
            engine::audio().stopAllOn(emitter->object());
    }
}

}

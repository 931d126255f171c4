/*
 * Turns enabling and disabling into audio calls: an emitter posts its event and later silences its
 * object, while a listener switches hearing at its object on and off.
 */
#include "engine/audio/sound_emitter.hpp"

#include "engine/audio/audio.hpp"
#include "engine/content/type.hpp"

namespace engine {

void SoundEmitter::describe(Type<SoundEmitter>& type)
{
    type.field("Event", &SoundEmitter::Event);
}

void SoundEmitter::onEnable()
{
    if (!Event.empty())
        postSound(Event);
}

void SoundEmitter::onDisable()
{
    if (!Event.empty())
        audio().stopAllOn(object());
}

void SoundListener::onEnable()
{
    audio().setListening(object(), true);
}

void SoundListener::onDisable()
{
    audio().setListening(object(), false);
}

}

#include "engine/content/registry.hpp"
#include "engine/content/template.hpp"

// Physics and navigation

// Animation and timelines
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_graph.hpp"
#include "engine/animation/ik.hpp"

// Drawing

// Widgets

// Input and sound
#include "engine/audio/sound_bank.hpp"
#include "engine/audio/sound_emitter.hpp"
#include "engine/input/input_bindings.hpp"

namespace engine {

Registry engineTypes()
{
    Registry types;
    types.add<Template>();

    // Physics and navigation

    // Animation and timelines
    types.add<AnimationClip, Animator, AnimatorGraph, BodyIk, LookAtIk>();

    // Drawing

    // Widgets

    // Input and sound
    types.add<InputBindings, Sound, SoundBank, SoundEmitter, SoundListener>();

    return types;
}

}

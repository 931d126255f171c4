#include "engine/content/registry.hpp"
#include "engine/content/template.hpp"

// Physics and navigation
#include "engine/physics/joint.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_settings.hpp"

// Animation and timelines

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
    types.add<BoxCollider, SphereCollider, CapsuleCollider, RigidBody, Joint, PhysicsSettings>();

    // Animation and timelines

    // Drawing

    // Widgets

    // Input and sound
    types.add<InputBindings, Sound, SoundBank, SoundEmitter, SoundListener>();

    return types;
}

}

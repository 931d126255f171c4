/*
 * Collects the engine's own types, from colliders to widgets and sounds, into one registry. The
 * single function fills a local Registry through its add template and hands it back by value, so
 * it reads and changes no shared state. The result is the kind of object that the Engine
 * constructor takes as its types. Includes and registrations are grouped under the same headings,
 * so a new type takes an include and an entry in the matching group.
 */
#include "engine/content/registry.hpp"
#include "engine/content/template.hpp"

// Physics and navigation
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_settings.hpp"

// Animation and timelines
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_graph.hpp"
#include "engine/animation/ik.hpp"
#include "engine/timeline/camera_rig.hpp"
#include "engine/timeline/director.hpp"
#include "engine/timeline/lip_sync.hpp"
#include "engine/timeline/tracks.hpp"

// Drawing
#include "engine/render/atmosphere.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/terrain.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/render/volumetric_light.hpp"

// Widgets
#include "engine/ui/calls.hpp"
#include "engine/ui/touch_controls.hpp"
#include "engine/ui/ui.hpp"

// Input and sound
#include "engine/audio/sound_bank.hpp"
#include "engine/audio/sound_emitter.hpp"
#include "engine/input/input_bindings.hpp"

namespace engine {

Registry engineTypes()
{
    Registry types;
    // The template takes one type, as here, or several at once, as below.
    types.add<Template>();

    // Physics and navigation
    types.add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody, Joint, PhysicsSettings>();
    types.add<NavSurface, NavAgent>();

    // Animation and timelines
    types.add<AnimationClip, Animator, AnimatorGraph, BodyIk, GroundAligner, LookAtIk>();
    types.add<Director, Timeline, ActivationTrack, AnimationTrack, CameraTrack>();
    types.add<CameraRig, VirtualCamera, CameraNoise>();
    types.add<LipSync, LipSyncData>();

    // Drawing
    types.add<Mesh, Texture, Material, ProceduralMaterial, PostProfile>();
    types.add<Camera, Light, Atmosphere, MeshRenderer, TextMesh, ParticleEmitter, Terrain, VolumetricLight>();
    types.add<PostProcessing, BlurEffect, Model, ModelInstance>();

    // Widgets
    types.add<ui::Canvas, ui::CanvasScaler, ui::Raycaster, ui::CanvasGroup, ui::Rect, ui::ListLayout, ui::Clip>();
    // The widgets live in the nested ui namespace and so need its prefix.
    types.add<ui::Text, ui::Font, ui::Image, ui::Button, ui::Toggle, ui::ToggleGroup, ui::Slider, ui::InputLine>();
    types.add<ui::ScrollView, ui::ScrollBar, ui::EventSystem, ui::EventRelay>();
    types.add<ui::TouchButton, ui::TouchStick, ui::TouchLook, ui::TouchOnly>();

    // Input and sound
    types.add<InputBindings, Sound, SoundBank, SoundEmitter, SoundListener>();

    // SoundEvent also describes its fields but is not added above: it is a plain struct held
    // inside a SoundBank. Each call builds a new registry, which then belongs to the caller.
    return types;
}

}

/*
 * Runs two barriers that hold something until glyph power unlocks them: a plant that grows and
 * goes, and a chain that shakes, bursts and dissolves. Both follow the same path: Init sets the
 * starting look, Loop animates the glow while the player's location matches, and UnlockElement
 * frees or plays what is due and starts a routine that ends by destroying the object. The plant
 * writes to a shared material, while the chain works on copies it makes in Init, so Init has to
 * run before the chain's Loop can show anything.
 */
#include "world/mistic/barriers/plants.hpp"

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/renderer.hpp"
#include "world/doors/door.hpp"
#include "world/pickables/pickable_object.hpp"

namespace Tarsel::Mistic::Tarsel {
namespace {

constexpr float GrownRemoval = 0.5f; ///< seconds
constexpr float DarkenDelay = 0.1f;

}

void Tarsel_MisticPlantOfLife::describe(engine::Type<Tarsel_MisticPlantOfLife>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("PlantAnimator", &Tarsel_MisticPlantOfLife::PlantAnimator);
    type.field("VaseMaterial", &Tarsel_MisticPlantOfLife::VaseMaterial);
    type.field("PickableObj", &Tarsel_MisticPlantOfLife::PickableObj);
    type.field("Door", &Tarsel_MisticPlantOfLife::Door);
    type.field("Duration", &Tarsel_MisticPlantOfLife::Duration);
    type.field("EmissionColor", &Tarsel_MisticPlantOfLife::EmissionColor);
    type.field("ChainNodeMaterial", &Tarsel_MisticPlantOfLife::ChainNodeMaterial);
    type.field("ChainMiddleMaterial", &Tarsel_MisticPlantOfLife::ChainMiddleMaterial);
    type.field("IntensityOvertime", &Tarsel_MisticPlantOfLife::IntensityOvertime);
}

void Tarsel_MisticPlantOfLife::Init()
{
    running = true;
    time = 0;
    // Found grown, it shows grown for as long as it stays.
    if (IsUnlocked)
        grow();
}

void Tarsel_MisticPlantOfLife::grow()
{
    if (PlantAnimator)
        PlantAnimator->setTrigger("Grow");
}

void Tarsel_MisticPlantOfLife::Loop()
{
    if (!running || !doesPlayerLocationMatch())
        return;
    // A plant with no glyph, or with nothing to hold, is no puzzle. It grows at once and is
    // removed half a second later, and clearing running keeps the trigger and the removal from
    // being repeated each frame.
    if (GlyphId < 0 || !PickableObj) {
        grow();
        remove(GrownRemoval);
        running = false;
        return;
    }
    if (!VaseMaterial)
        return;
    if (IsReceivingPower)
        setEmissionColor(*VaseMaterial, EmissionColor, Duration);
    else
        emissionPulse(*VaseMaterial, time, Duration, EmissionColor, IntensityOvertime, startInt);
}

void Tarsel_MisticPlantOfLife::UnlockElement()
{
    // The door is checked before the base class is called, so a refused attempt leaves no unlock,
    // sound or growth behind and can be repeated once the door is open.
    if (Door && Door->IsLocked())
        return;
    Tarsel_MisticObject::UnlockElement();
    postSound("play_sx_env_puzzle_plant_dropbook");
    grow();
    // Loop writes the vase's emission each frame, so it has to stop here or it would light the
    // vase again after fade() darkens it.
    running = false;
    start(fade());
}

engine::Routine Tarsel_MisticPlantOfLife::fade()
{
    co_await engine::seconds(DarkenDelay);
    // The material is shared and outlasts this object, so its glow is set to zero before the
    // object goes. Otherwise it would keep the last brightness that Loop gave it.
    if (VaseMaterial)
        setEmissionColor(*VaseMaterial, EmissionColor, 0);
    object().destroy();
}

}

namespace Tarsel::Mistic {
namespace {

constexpr float PoweredIntensity = 0.2f;
constexpr float BurstImpulse = 110;

}

void Tarsel_MisticChain::describe(engine::Type<Tarsel_MisticChain>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("ChainEndNodes", &Tarsel_MisticChain::ChainEndNodes);
    type.field("ShakeAnimator", &Tarsel_MisticChain::ShakeAnimator);
    type.field("Duration", &Tarsel_MisticChain::Duration);
    type.field("EmissionColor", &Tarsel_MisticChain::EmissionColor);
    type.field("ChainNodeMaterial", &Tarsel_MisticChain::ChainNodeMaterial);
    type.field("ChainMiddleMaterial", &Tarsel_MisticChain::ChainMiddleMaterial);
    type.field("IntensityOvertime", &Tarsel_MisticChain::IntensityOvertime);
    type.field("LoopVFX", &Tarsel_MisticChain::LoopVFX);
    type.field("UnlockVFX", &Tarsel_MisticChain::UnlockVFX);
    type.field("Particle", &Tarsel_MisticChain::Particle);
    type.field("LockedDoor", &Tarsel_MisticChain::LockedDoor);
    type.field("Pickable", &Tarsel_MisticChain::Pickable);
    type.field("m_ReceivingEffect", &Tarsel_MisticChain::m_ReceivingEffect);
    type.field("DelayBeforeUnlock", &Tarsel_MisticChain::DelayBeforeUnlock);
    type.field("SpeedUnlock", &Tarsel_MisticChain::SpeedUnlock);
}

void Tarsel_MisticChain::Init()
{
    time = 0;
    // Each chain dissolves and glows through its own copies. Writing to the originals would change
    // every other chain that uses the same materials.
    _chainNodeMaterial = engine::content().clone(ChainNodeMaterial);
    _chainMiddleMaterial = engine::content().clone(ChainMiddleMaterial);
    if (_chainNodeMaterial) {
        enableEmission(*_chainNodeMaterial);
        _chainNodeMaterial->setFloat("_DissolveAmount", 0);
    }
    if (_chainMiddleMaterial) {
        enableEmission(*_chainMiddleMaterial);
        setEmissionColor(*_chainMiddleMaterial, 0, startIntensity, Duration, IntensityOvertime, EmissionColor);
    }
    // Inactive children are included, so a link that is switched on later already wears this
    // chain's copy.
    _chainElements = object().getAllInChildren<engine::Renderer>(engine::Inactive::Include);
    for (const engine::Ref<engine::Renderer>& renderer : _chainElements) {
        const std::string& name = renderer->object().name();
        // The match is case-sensitive and the middle name is tested first, so a name that holds
        // both texts gets the middle material. A renderer that matches neither keeps the material
        // it came with.
        if (name.find("tarsel_chain_middle") != std::string::npos)
            renderer->setSharedMaterial(_chainMiddleMaterial);
        else if (name.find("Node") != std::string::npos)
            renderer->setSharedMaterial(_chainNodeMaterial);
    }
    // The held object follows the chain's state: locked while the chain stands, free when the
    // chain is found already unlocked.
    if (Pickable)
        Pickable->IsLocked = !IsUnlocked;
}

void Tarsel_MisticChain::Loop()
{
    // This comes before the location test, so a chain whose door is open goes away wherever the
    // player is.
    if (LockedDoor && !LockedDoor->IsLocked()) {
        // Its door was opened some other way: the chain has nothing left to hold, and lets go of its object.
        engine::writeLog(
            engine::LogLevel::Info, "Mistic: " + std::to_string(GlyphId) + engine::enumName(Type) + " door not locked");
        if (Pickable)
            Pickable->IsLocked = false;
        object().destroy();
        return;
    }
    if (!_chainNodeMaterial || !_chainMiddleMaterial || !doesPlayerLocationMatch())
        return;
    // The animator's own Shake flag serves as the memory of the last state, so with an animator
    // the loop effect is switched only on the frame where power begins or ends.
    const bool shaking = ShakeAnimator && ShakeAnimator->getBool("Shake");
    if (IsReceivingPower) {
        if (!shaking) {
            setActive(LoopVFX, true);
            if (ShakeAnimator)
                ShakeAnimator->setBool("Shake", true);
        }
        // A steady value replaces the curve while power flows. The return below also leaves time
        // where it was, so the pulse resumes from that point when power stops.
        _chainNodeMaterial->setFloat("_Intensity", PoweredIntensity);
        setEmissionColor(*_chainMiddleMaterial, EmissionColor, Duration);
        return;
    }
    if (shaking) {
        setActive(LoopVFX, false);
        ShakeAnimator->setBool("Shake", false);
    }
    if (time < Duration)
        time += engine::deltaTime();
    // The pulse starts over once it passes the end, and the excess is dropped: with a Duration of
    // 1, a time of 0.99 plus a frame of 0.02 gives 1.01, which becomes 0. Duration must be above
    // zero, because the curve position is time divided by it.
    if (time > Duration)
        time = 0;
    _chainNodeMaterial->setFloat("_Intensity", IntensityOvertime.evaluate(time / Duration));
    setEmissionColor(*_chainMiddleMaterial, time, startIntensity, Duration, IntensityOvertime, EmissionColor);
}

void Tarsel_MisticChain::StartReceivingPower()
{
    // Repeated calls during one charge do not start the sound again. The separate flag records
    // that it is playing, and StopReceivingPower relies on that flag.
    if (!IsReceivingPower && !isConsumingSFXActive) {
        isConsumingSFXActive = true;
        postSound("play_sx_int_chains_amulet");
    }
    setActive(m_ReceivingEffect, true);
    IsReceivingPower = true;
}

void Tarsel_MisticChain::StopReceivingPower()
{
    // Lowering the amulet clears the power before this call: the loop ends by its own mark alone.
    if (isConsumingSFXActive) {
        isConsumingSFXActive = false;
        postSound("stop_sx_int_chains_amulet");
    }
    setActive(m_ReceivingEffect, false);
    IsReceivingPower = false;
}

void Tarsel_MisticChain::UnlockElement()
{
    if (IsUnlocked)
        return;
    Tarsel_MisticObject::UnlockElement();
    setActive(LoopVFX, false);
    setActive(UnlockVFX, true);
    // The shaking part is destroyed first, then the end nodes are thrown along the chain's forward
    // direction. A chain without an animator skips the push as well.
    if (ShakeAnimator) {
        ShakeAnimator->object().destroy();
        for (const engine::Ref<engine::RigidBody>& node : ChainEndNodes) {
            if (node)
                node->addImpulse(_curTransform->forward() * BurstImpulse);
        }
    }
    // The routine only handles the look and the final removal. The door and the object are freed
    // right below, without waiting for the delay or the dissolve.
    start(dissolve());
    if (LockedDoor)
        LockedDoor->UnlockDoor();
    if (Pickable)
        Pickable->IsLocked = false;
    postSound("play_sx_int_chains_break");
    postSound("play_mx_house_sti_breakchains");
}

engine::Routine Tarsel_MisticChain::dissolve()
{
    destroy(m_ReceivingEffect);
    co_await engine::seconds(DelayBeforeUnlock);
    float amount = 0;
    float fade = 0;
    engine::Color particleColor = engine::Color::White;
    if (Particle) {
        particleColor = Particle->startColor;
        fade = particleColor.a;
    }
    // Progress is counted in frames, not seconds: a step of 0.01 takes about 100 frames, so a
    // higher frame rate ends it sooner. SpeedUnlock must be above zero or the loop never finishes.
    // The particle's alpha falls by the same step from its own start, so an alpha of 0.5 is gone
    // about halfway and is then held at zero.
    while (amount < 1) {
        amount += SpeedUnlock;
        fade -= SpeedUnlock;
        if (Particle)
            Particle->startColor = {particleColor.r, particleColor.g, particleColor.b, std::max(fade, 0.0f)};
        if (_chainNodeMaterial)
            _chainNodeMaterial->setFloat("_DissolveAmount", amount);
        co_await engine::endOfFrame();
    }
    postSound("stop_mx_house_sti_breakchains");
    co_await engine::endOfFrame();
    object().destroy();
}

}

/*
 * Runs three barriers that release something when their element is unlocked. The plant holds a
 * portal shut and dissolves before it is destroyed, the goop opens a door once it and its partner
 * parts are unlocked, and the ice breaks off a pickable. Plant and ice handle an element already
 * unlocked in Init and a fresh one in UnlockElement. Both paths must free the held object, or it
 * would stay locked.
 */
#include "world/mistic/barriers/death_plant.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/material.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "world/doors/door.hpp"
#include "world/pickables/pickable_object.hpp"

namespace Tarsel::Mistic {
namespace {

constexpr float DissolveStep = 0.01f; ///< a frame
constexpr float PoweredIntensity = 0.2f;
constexpr float GoopRemovalWait = 0.4f;
constexpr float GoopRemovalDelay = 0.1f;

void free(const engine::Ref<Interaction::Tarsel_PickableObject>& pickable)
{
    if (pickable)
        pickable->IsLocked = false;
}

}

void Tarsel_MisticDeathPlant::describe(engine::Type<Tarsel_MisticDeathPlant>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("PlantMaterial", &Tarsel_MisticDeathPlant::PlantMaterial);
    type.field("ScenePortal", &Tarsel_MisticDeathPlant::ScenePortal);
    type.field("Pickable", &Tarsel_MisticDeathPlant::Pickable);
    type.field("Duration", &Tarsel_MisticDeathPlant::Duration);
    type.field("EmissionColor", &Tarsel_MisticDeathPlant::EmissionColor);
    type.field("IntensityOvertime", &Tarsel_MisticDeathPlant::IntensityOvertime);
    type.method("FinishThebesFight", &Tarsel_MisticDeathPlant::FinishThebesFight);
}

bool Tarsel_MisticDeathPlant::isForestGate() const
{
    // Glyph 0 counts as the gate only in the backyard scene; elsewhere it is an ordinary plant.
    return GlyphId == 0 && currentScene() == Scenes::E_Backyard;
}

void Tarsel_MisticDeathPlant::Init()
{
    if (IsUnlocked) {
        running = false;
        // Its removal comes before the end of the dissolve: what it held must not stay held for good.
        free(Pickable);
        die();
        return;
    }
    running = true;
    // dissolve continues from the material's current amount, so a live plant has to start at 0.
    if (PlantMaterial)
        PlantMaterial->setFloat("_DissolveAmount", 0);
    postSound("play_sx_env_barrier_vines");
    if (isForestGate())
        postSound("play_sx_env_forest_gate");
    if (PlantMaterial)
        PlantMaterial->setFloat("_Intensity", 0);
}

void Tarsel_MisticDeathPlant::Loop()
{
    if (!running || !doesPlayerLocationMatch())
        return;
    if (GlyphId < 0)
        return die();
    // Repeated while the plant is locked, so a portal opened elsewhere is shut again. The
    // IsUnlocked test keeps a dissolving plant from closing it.
    if (ScenePortal && !IsUnlocked)
        ScenePortal->CanLoadScene = false;
    if (PlantMaterial)
        PlantMaterial->setFloat("_Intensity", IsReceivingPower ? PoweredIntensity : 0.0f);
}

void Tarsel_MisticDeathPlant::FinishThebesFight()
{
    // An unlocked plant must not shut the portal that die has opened.
    if (!IsUnlocked && ScenePortal)
        ScenePortal->CanLoadScene = false;
}

void Tarsel_MisticDeathPlant::UnlockElement()
{
    const bool gate = isForestGate();
    Tarsel_MisticObject::UnlockElement();
    die();
    postSound("stop_sx_env_barrier_vines");
    if (gate) {
        postSound("stop_sx_env_forest_gate");
        postSound("play_sx_int_forest_gate_unlock");
    }
}

void Tarsel_MisticDeathPlant::die()
{
    // Done before the dying test, so a repeated call still opens the portal but starts no second
    // dissolve.
    if (ScenePortal)
        ScenePortal->CanLoadScene = true;
    if (dying)
        return;
    dying = true;
    start(dissolve());
}

engine::Routine Tarsel_MisticDeathPlant::dissolve()
{
    co_await engine::endOfFrame();
    // Without a material the amount counts as complete: the loop, which uses the material
    // unchecked, is skipped and removal follows.
    float amount = PlantMaterial ? PlantMaterial->getFloat("_DissolveAmount") : 1.0f;
    while (amount < 1) {
        // Steps by frame, not by time: from 0 to 1 takes about 100 frames, and the cap keeps the
        // last step from passing 1.
        amount = std::min(amount + DissolveStep, 1.0f);
        PlantMaterial->setFloat("_DissolveAmount", amount);
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    // Freed before the plant's own object is destroyed, as nothing after that would do it.
    free(Pickable);
    object().destroy();
}

void Tarsel_MisticGoop::describe(engine::Type<Tarsel_MisticGoop>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("GoopPartA", &Tarsel_MisticGoop::GoopPartA);
    type.field("GoopPartB", &Tarsel_MisticGoop::GoopPartB);
    type.field("LockedDoor", &Tarsel_MisticGoop::LockedDoor);
}

void Tarsel_MisticGoop::UnlockElement()
{
    Tarsel_MisticObject::UnlockElement();
    count(true);
}

void Tarsel_MisticGoop::count(bool live)
{
    const auto unlocked = [](const engine::Ref<Tarsel_MisticGoop>& part) { return !part || part->IsUnlocked; };
    // A missing part counts as unlocked, so a goop with just GoopPartA reaches 3 once both of them
    // are unlocked.
    const int n = (IsUnlocked ? 1 : 0) + (unlocked(GoopPartA) ? 1 : 0) + (unlocked(GoopPartB) ? 1 : 0);
    // A door found already unlocked also counts, which clears goop left in front of it.
    const bool opens = LockedDoor && (n == 3 || !LockedDoor->IsLocked());
    if (opens)
        LockedDoor->UnlockDoor();
    // A goop unlocked live goes at once, even if its partners still hold the door; otherwise it
    // stays until the door opens.
    if (opens || live)
        start(removal());
}

engine::Routine Tarsel_MisticGoop::removal()
{
    co_await engine::seconds(GoopRemovalWait);
    object().destroy(GoopRemovalDelay);
}

void Tarsel_MisticIce::describe(engine::Type<Tarsel_MisticIce>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("Ice", &Tarsel_MisticIce::Ice);
    type.field("IceExplosion", &Tarsel_MisticIce::IceExplosion);
    type.field("Object", &Tarsel_MisticIce::Object);
}

void Tarsel_MisticIce::Init()
{
    // Already broken: the pickable is freed and the ice removed without the breaking sound.
    if (IsUnlocked) {
        free(Object);
        destroy(Ice);
        return;
    }
    setActive(Ice, true);
    setActive(IceExplosion, false);
    if (Ice)
        engine::audio().post("play_sx_env_ice_loop", Ice);
}

void Tarsel_MisticIce::UnlockElement()
{
    Tarsel_MisticObject::UnlockElement();
    // The sounds are posted on the ice itself, so they must come before it is destroyed; the loop
    // is stopped on the object it was started on.
    if (Ice) {
        engine::audio().post("stop_sx_env_ice_loop", Ice);
        engine::audio().post("play_sx_env_ice_break", Ice);
    }
    free(Object);
    destroy(Ice);
    remove();
}

}

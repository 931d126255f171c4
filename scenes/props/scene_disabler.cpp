/*
 * Sets scene state in two ways: a trigger volume flips lights and objects when the player enters,
 * and a delayed check after the first frame shows paintings and amulet objects according to the
 * profile. The trigger switches its lights at once but hands its objects to routines that spread
 * the work over frames. The painting check uses what onFirstFrame stored about the amulet, so that
 * step has to come first.
 */
#include "scenes/props/scene_disabler.hpp"

#include "core/common.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/volumetric_light.hpp"
#include "world/pickables/pickable_object.hpp"

namespace Tarsel::Scene {
namespace {

void switchLight(const engine::Ref<engine::Light>& light, bool on)
{
    if (!light)
        return;
    light->setEnabled(on);
    if (const auto glow = light->get<engine::VolumetricLight>())
        glow->setEnabled(on);
}

}

void Tarsel_SceneDisabler::describe(engine::Type<Tarsel_SceneDisabler>& type)
{
    type.field("LightsOn", &Tarsel_SceneDisabler::LightsOn);
    type.field("LightsOff", &Tarsel_SceneDisabler::LightsOff);
    type.field("SceneObjectsOn", &Tarsel_SceneDisabler::SceneObjectsOn);
    type.field("SceneObjectsOff", &Tarsel_SceneDisabler::SceneObjectsOff);
}

void Tarsel_SceneDisabler::onTriggerEnter(engine::Collider& other)
{
    if (!isPlayer(other))
        return;
    for (const auto& light : LightsOn)
        switchLight(light, true);
    for (const auto& light : LightsOff)
        switchLight(light, false);
    // Neither routine waits for the other, so one object may go on and another off in the same
    // frame.
    start(switchObjects(SceneObjectsOn, true));
    start(switchObjects(SceneObjectsOff, false));
}

// The list is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait. Of five objects with two already as wanted, three
// are switched and three frame ends are awaited.
engine::Routine Tarsel_SceneDisabler::switchObjects(std::vector<engine::Ref<engine::Object>> objects, bool active)
{
    for (const engine::Ref<engine::Object>& object : objects) {
        // Those already as wanted cost no wait.
        if (!object || object->activeSelf() == active)
            continue;
        object->setActive(active);
        co_await engine::endOfFrame();
    }
}

void Tarsel_SceneThebesPainting::describe(engine::Type<Tarsel_SceneThebesPainting>& type)
{
    type.field("Paintings", &Tarsel_SceneThebesPainting::Paintings);
    type.field("PaintingMessages", &Tarsel_SceneThebesPainting::PaintingMessages);
    type.field("Amulet", &Tarsel_SceneThebesPainting::Amulet);
    type.method("startD", &Tarsel_SceneThebesPainting::startD);
}

void Tarsel_SceneThebesPainting::onFirstFrame()
{
    if (const auto& pickable = Amulet) {
        // With no Amulet set, amuletId_ keeps -1 and startD leaves the amulet's objects alone.
        amuletId_ = static_cast<int>(pickable->Id);
        amuletObjects_ = pickable->ObjectsToActivate;
    }
    callLater("startD", checkDelay);
}

void Tarsel_SceneThebesPainting::startD()
{
    const System::Tarsel_Profile* profile = liveProfile();
    // Without a live profile this is false, so the paintings go off and the messages come on.
    const bool show = profiles().CollectedObject(ObjectId::FlowerPainting4) && profile && !profile->ThebesDefeated;
    setActive(Paintings, show);
    setActive(PaintingMessages, !show);
    if (amuletId_ >= 0)
        setActive(amuletObjects_, profiles().CollectedObject(amuletId_));
}

}

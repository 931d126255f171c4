/*
 * Holds a portal and a statue puzzle shut behind a dark seal, then releases them together with a
 * door and an object. Init either closes them or, when the seal was already unlocked, frees
 * everything and removes the seal at once. UnlockElement reaches the same end through a routine
 * that first dissolves the shared material.
 */
#include "world/mistic/barriers/smoke.hpp"

#include "core/common.hpp"
#include "engine/render/material.hpp"
#include "puzzles/framework/puzzle_activator.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "world/doors/door.hpp"
#include "world/mistic/glyph_unlocker.hpp"
#include "world/pickables/pickable_object.hpp"

namespace Tarsel::Mistic {
namespace {

constexpr float DissolveStep = 0.01f; ///< a frame

}

void Tarsel_MisticSmoke::describe(engine::Type<Tarsel_MisticSmoke>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("Door", &Tarsel_MisticSmoke::Door);
    type.field("Portal", &Tarsel_MisticSmoke::Portal);
    type.field("Glyph", &Tarsel_MisticSmoke::Glyph);
    type.field("DarkMaterial", &Tarsel_MisticSmoke::DarkMaterial);
    type.field("StatuePuzzle", &Tarsel_MisticSmoke::StatuePuzzle);
    type.field("Object", &Tarsel_MisticSmoke::Object);
}

void Tarsel_MisticSmoke::Init()
{
    postSound("play_sx_env_slime");
    if (IsUnlocked) {
        checkStatuePuzle();
        freeEverything();
        object().destroy();
        return;
    }
    // Only the statue and the portal are shut here. The door and the object keep whatever lock
    // they already have.
    if (StatuePuzzle)
        StatuePuzzle->setEnabled(false);
    if (Portal)
        Portal->CanLoadScene = false;
    // A finished dissolve leaves this shared material at 1, so a standing seal has to set it back
    // to 0 to be seen whole.
    if (DarkMaterial)
        DarkMaterial->setFloat("_DissolveAmount", 0);
}

void Tarsel_MisticSmoke::UnlockElement()
{
    Tarsel_MisticObject::UnlockElement();
    postSound("play_sx_env_slime_dissolve");
    start(dissolve());
}

engine::Routine Tarsel_MisticSmoke::dissolve()
{
    co_await engine::endOfFrame();
    // Without a material the amount starts at 1, which skips the loop that uses the pointer.
    // Otherwise it goes on from the current value: from 0.4 it takes about 60 frames.
    float amount = DarkMaterial ? DarkMaterial->getFloat("_DissolveAmount") : 1.0f;
    while (amount < 1) {
        amount = std::min(amount + DissolveStep, 1.0f);
        DarkMaterial->setFloat("_DissolveAmount", amount);
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    // The statue behind the seal can be reached now, in this visit as in the next.
    checkStatuePuzle();
    freeEverything();
    object().destroy();
}

void Tarsel_MisticSmoke::freeEverything()
{
    if (Object)
        Object->IsLocked = false;
    if (Door)
        Door->UnlockDoor();
    if (Portal)
        Portal->CanLoadScene = true;
}

void Tarsel_MisticSmoke::checkStatuePuzle()
{
    if (StatuePuzzle)
        StatuePuzzle->setEnabled(!profiles().IsPuzzleSolved(PuzzleId::StatueOfTheSun));
}

}

/*
 * Puts a bear together from three parts on a stand and, when the last is up, fades it out while a
 * card fades in. setupPuzzle lays out the stand from the profile, AddObject then shows one part
 * per call, and the call that completes the bear starts the finish routine. Progress is read from
 * which scene objects are active, with no counter to keep in step. Two materials carry the fade,
 * so the solved and unsolved set-ups write opposite amounts to them.
 */
#include "puzzles/assembly/dissolve_teddy.hpp"

#include "core/common.hpp"

#include "engine/render/material.hpp"
#include "puzzles/items/puzzle_steps.hpp"
#include "world/common/world_common.hpp"
#include "world/information/object_information.hpp"

namespace Tarsel::Puzzles {

using Interaction::ObjectId;

namespace {

constexpr ObjectId Parts[] = {ObjectId::TeddyHead, ObjectId::TeddyBody, ObjectId::TeddyLegs};

// A part counts as placed once it has been collected and is no longer carried.
bool placed(ObjectId id)
{
    return profiles().CollectedObject(id) && !profiles().IsObjectAtInventory(id);
}

// An unassigned part counts as not shown, so it holds back the parts that rest on it and the
// finish.
bool shown(const engine::Ref<engine::Object>& part)
{
    return part && part->activeSelf();
}

}

void Tarsel_Puzzle_DissolveTeddy::describe(engine::Type<Tarsel_Puzzle_DissolveTeddy>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("TeddyHead", &Tarsel_Puzzle_DissolveTeddy::TeddyHead);
    type.field("TeddyBody", &Tarsel_Puzzle_DissolveTeddy::TeddyBody);
    type.field("TeddyLegs", &Tarsel_Puzzle_DissolveTeddy::TeddyLegs);
    type.field("XmasCard", &Tarsel_Puzzle_DissolveTeddy::XmasCard);
    type.field("TeddyMaterial", &Tarsel_Puzzle_DissolveTeddy::TeddyMaterial);
    type.field("CardMaterial", &Tarsel_Puzzle_DissolveTeddy::CardMaterial);
    type.field("CameraPos", &Tarsel_Puzzle_DissolveTeddy::CameraPos);
    type.field("ObjInfo", &Tarsel_Puzzle_DissolveTeddy::ObjInfo);
}

void Tarsel_Puzzle_DissolveTeddy::setDissolve(float teddy, float card)
{
    if (TeddyMaterial)
        TeddyMaterial->setFloat("_DissolveAmount", teddy);
    if (CardMaterial)
        CardMaterial->setFloat("_DissolveAmount", card);
}

void Tarsel_Puzzle_DissolveTeddy::setupPuzzle()
{
    const engine::Ref<engine::Object> note = ObjInfo ? engine::Ref<engine::Object>(ObjInfo->object()) : nullptr;
    if (Solved) {
        // The card stands whole where the bear was.
        setDissolve(1, 0);
        for (const auto* part : {&TeddyHead, &TeddyBody, &TeddyLegs})
            setActive(*part, false);
        setActive(XmasCard, true);
        setActive(note, true);
        return;
    }
    setDissolve(0, 1);
    setActive(XmasCard, false);
    setActive(note, false);
    // Parts put on the stand before a save are on it again.
    setActive(TeddyHead, placed(ObjectId::TeddyHead));
    setActive(TeddyBody, placed(ObjectId::TeddyBody));
    setActive(TeddyLegs, placed(ObjectId::TeddyLegs));
}

void Tarsel_Puzzle_DissolveTeddy::beforeStartPuzzle()
{
    // A part found at some time opens the inventory, even if it is already on the stand: legs
    // placed and nothing carried still lead there. The close-up is for a player who has found
    // none.
    const bool found = std::ranges::any_of(
        Parts, [](ObjectId id) { return profiles().CollectedObject(id) || profiles().IsObjectAtInventory(id); });
    if (found)
        return openInventory();
    showCloseUp(CameraPos, "...", 3, 1.5f, 1);
}

bool Tarsel_Puzzle_DissolveTeddy::AddObject(ObjectId id)
{
    if (Solved)
        return false;
    // A part needs those below it and must not be up yet. The head offered with only the legs
    // standing returns false and changes nothing.
    switch (id) {
    case ObjectId::TeddyLegs:
        if (shown(TeddyLegs))
            return false;
        setActive(TeddyLegs, true);
        break;
    case ObjectId::TeddyBody:
        if (!shown(TeddyLegs) || shown(TeddyBody))
            return false;
        setActive(TeddyBody, true);
        break;
    case ObjectId::TeddyHead:
        if (!shown(TeddyLegs) || !shown(TeddyBody) || shown(TeddyHead))
            return false;
        setActive(TeddyHead, true);
        break;
    default:
        return false;
    }
    if (shown(TeddyLegs) && shown(TeddyBody) && shown(TeddyHead))
        start(finish());
    return true;
}

engine::Routine Tarsel_Puzzle_DissolveTeddy::finish()
{
    solvePuzzle();
    setActive(XmasCard, true);
    Interaction::postOnCamera("play_mx_house_bear_puzzle_complete");
    postSound("play_sx_env_item_transmute");
    co_await engine::seconds(0.5f);
    showSolveView(CameraPos, 3, 0.5f);
    co_await engine::seconds(1);
    co_await engine::nextFrame();
    // About a hundred frames: the bear fades out as the card fades in.
    float teddy = 0;
    float card = 1;
    do {
        // The clamp lands the bear's amount on exactly 1, which ends the loop whatever rounding
        // the repeated 0.01 steps pick up. The step goes by frames, so at 60 a second the fade
        // lasts about 1.7 seconds.
        teddy = std::min(teddy + dissolveStep, 1.0f);
        card = std::max(card - dissolveStep, 0.0f);
        setDissolve(teddy, card);
        co_await engine::nextFrame();
    } while (teddy < 1);
    co_await engine::nextFrame();
    co_await engine::seconds(1);
    Tarsel_Puzzle::beforeLeavePuzzle();
    endSolveView();
    if (ObjInfo)
        ObjInfo->object().setActive(true);
    remove(removalDelay);
}

}

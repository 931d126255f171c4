/*
 * Decides what the arch shows and when its portal can be used. At setup an unsolved arch closes
 * the portal, hides the heart and picks a material for the carvings, while a solved one goes
 * straight to opening the portal. Interaction brings up the inventory or a close-up; the item then
 * arrives through AddObject, where the puzzle is solved.
 */
#include "puzzles/items/arch.hpp"

#include "core/common.hpp"

#include "engine/render/renderer.hpp"
#include "puzzles/items/puzzle_steps.hpp"
#include "scenes/portals/scene_portal.hpp"

namespace Tarsel::Puzzles {

using Interaction::ObjectId;

void ArchPart::describe(engine::Type<ArchPart>& type)
{
    type.field("Glyph", &ArchPart::Glyph);
    type.field("RenderOBj", &ArchPart::RenderOBj);
}

void Tarsel_PuzzleArch::describe(engine::Type<Tarsel_PuzzleArch>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("ArchParts", &Tarsel_PuzzleArch::ArchParts);
    type.field("GlyphOn", &Tarsel_PuzzleArch::GlyphOn);
    type.field("GlyphOff", &Tarsel_PuzzleArch::GlyphOff);
    type.field("Heart", &Tarsel_PuzzleArch::Heart);
    type.field("CameraPos", &Tarsel_PuzzleArch::CameraPos);
    type.field("Portal", &Tarsel_PuzzleArch::Portal);
}

void Tarsel_PuzzleArch::setupPuzzle()
{
    // A solved arch returns before the heart is hidden and before the carvings get a material, so
    // both keep the state they have in the scene.
    if (Solved)
        return openPortal();
    if (Portal) {
        Portal->object().setActive(false);
        Portal->CanLoadScene = false;
        Portal->setEnabled(false);
    }
    setActive(Heart, false);
    // Lit once a visit: a glyph gained meanwhile shows at the next.
    for (const ArchPart& part : ArchParts) {
        if (!part.RenderOBj) {
            engine::logWarning("WARNING :: Arch Glyph render object is null :: {}", engine::enumName(part.Glyph));
            continue;
        }
        part.RenderOBj->setSharedMaterial(profiles().HasGlyph(part.Glyph) ? GlyphOn : GlyphOff);
    }
}

void Tarsel_PuzzleArch::openPortal()
{
    if (!Portal)
        return;
    Portal->object().setActive(true);
    Portal->CanLoadScene = true;
}

void Tarsel_PuzzleArch::beforeStartPuzzle()
{
    if (profiles().IsObjectAtInventory(ObjectId::SwanHeart))
        return openInventory();
    showCloseUp(CameraPos, "...", 3, 2, 2, true);
}

void Tarsel_PuzzleArch::onUpdatePuzzle()
{
    Tarsel_Puzzle::onUpdatePuzzle();
}

bool Tarsel_PuzzleArch::AddObject(ObjectId id)
{
    // A refused item returns false before anything has changed. Solved turns away a second heart.
    if (id != ObjectId::SwanHeart || Solved || !checkPlayerPuzzleObject<Tarsel_PuzzleArch>())
        return false;
    setActive(Heart, true);
    openPortal();
    finish();
    // The sound is posted on the portal itself, so an arch without one is solved without it.
    if (Portal)
        Portal->postSound("play_sx_env_end_portal");
    return true;
}

void Tarsel_PuzzleArch::finish()
{
    solvePuzzle();
    Tarsel_Puzzle::beforeLeavePuzzle();
    CanInteract = false;
    showTipOnce("UnTip", texts().Game_Tips.UnTip);
}

}

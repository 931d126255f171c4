#pragma once

#include "engine/engine.hpp"

namespace engine {
class Template;
}
#include "world/object_id.hpp"

class AISpawnEvent;

namespace Tarsel::Interaction {
class Tarsel_Door;
class Tarsel_ObjectInformation;
class Tarsel_PickableObject;
class Tarsel_WallPaintingFrame;
}

namespace Tarsel::Mistic {
class Tarsel_Glyph_Unlocker;
}

namespace Tarsel::Puzzles {
class Tarsel_Puzzle;
}

namespace Tarsel::Player {

class Tarsel_PlayerControl;

/// The player's interactions. World objects and puzzle triggers put themselves in its action slots while the player
/// stands in their volumes and raise the matching flag; input then calls the matching operation on "Interact".
class Tarsel_PlayerActions : public engine::Component {
public:
    engine::Ref<Tarsel_PlayerControl> Player;

    static void describe(engine::Type<Tarsel_PlayerActions>& type);

    /// With control, and while none of dead, pushing, hurt, opening, picking, interacting or choosing a glyph.
    bool CanInteract() const;

    /// False while healing, without a health string, or at full health.
    bool Heal();
    bool HasFullHealth() const;
    /// With the three orb halves: a slot more, and healed to fill it.
    void AddNewHealthSlot();

    void ShowSelectionGlyph();
    void HideSelectionGlyph();
    /// Starts the pick clip, or the amulet's sequence; the clip's event finishes it.
    void PickObject();
    /// The pick clip has reached the object: it is taken, recorded and shown.
    void FinishPickingItem();
    /// An open door swings, a key door opens the inventory, any other rattles.
    void OpenDoor();
    void ShowObjectInformation();
    /// Starts the player's current puzzle, when he has one.
    void StartPuzzle();
    /// The painting slot in reach answers "Interact", unless the prompt or the message viewer is up.
    void InteractToWallPainting();
    /// Hangs painting "1" to "4" in the slot in reach.
    void PutPaintingOnTheWall(const std::string& id);
    /// Collects the object and shows its model and name.
    void ReceiveReward(engine::Ref<engine::Template> model, ObjectId id);
    /// Only the collection, without showing it.
    void ReceiveRewardNoRender(ObjectId id);
    /// The take clip at the shrine in reach; its stages carry the player and reach for the glyph.
    void UnlockGlyph();
    /// Ends the taking of a glyph at its shrine.
    void FinishUnlockGlyph();
    /// A creature's scream: the reaction comes a second later.
    void TB_ScreamReact();

    // The action slots. Each holds what the player is in reach of, or nothing.
    void SetDoorToOpen(engine::Ref<Interaction::Tarsel_Door> obj) { doorToOpen = std::move(obj); }
    const engine::Ref<Interaction::Tarsel_Door>& GetDoorToOpen() const { return doorToOpen; }
    /// Ignored while an object is being picked; none also lowers CanPickup.
    void SetPickableObject(engine::Ref<Interaction::Tarsel_PickableObject> obj);
    const engine::Ref<Interaction::Tarsel_PickableObject>& GetPickableObject() const { return objectToPickup; }
    void SetUnlockGlyph(engine::Ref<Mistic::Tarsel_Glyph_Unlocker> obj) { glyphToUnlock = std::move(obj); }
    const engine::Ref<Mistic::Tarsel_Glyph_Unlocker>& GlyphToUnlock() const { return glyphToUnlock; }
    void SetWallPaintingInteractionObject(engine::Ref<Interaction::Tarsel_WallPaintingFrame> obj)
    {
        wallPaintInteraction = std::move(obj);
    }
    const engine::Ref<Interaction::Tarsel_WallPaintingFrame>& GetPaintingFrameInteraction() const
    {
        return wallPaintInteraction;
    }
    void SetPuzzle(engine::Ref<Puzzles::Tarsel_Puzzle> puzzle) { puzzleObj = std::move(puzzle); }
    const engine::Ref<Puzzles::Tarsel_Puzzle>& GetPuzzleObj() const { return puzzleObj; }
    void SetObjectInformation(engine::Ref<Interaction::Tarsel_ObjectInformation> obj)
    {
        objInformation = std::move(obj);
    }
    const engine::Ref<Interaction::Tarsel_ObjectInformation>& GetObjectInformation() const { return objInformation; }

    engine::Ref<Mistic::Tarsel_Glyph_Unlocker> glyphToUnlock; ///< the shrine's volume writes it directly
    engine::Ref<AISpawnEvent> AiSpawnEvent; ///< the live creatures, which stop turning while the wheel is up

private:
    void onFirstFrame() override;

    engine::Routine healing(float target);
    void screamReactAnimation();
    void ReleaseBodyDoor();
    /// Each listed creature's turning, stopped or resumed.
    void turnCreatures(bool turning);
    void objectInfoDisplay(Interaction::Tarsel_PickableObject& pickable);

    engine::Ref<Interaction::Tarsel_Door> doorToOpen;
    engine::Ref<Interaction::Tarsel_PickableObject> objectToPickup;
    engine::Ref<Interaction::Tarsel_WallPaintingFrame> wallPaintInteraction;
    engine::Ref<Puzzles::Tarsel_Puzzle> puzzleObj;
    engine::Ref<Interaction::Tarsel_ObjectInformation> objInformation;
};

}

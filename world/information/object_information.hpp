/*
 * Declares a trigger volume whose kind selects a remark and whose camera reference decides how it
 * is shown. Without a camera position the remark appears during play; with one, the view is held
 * until ExitInfoCamera. The public fields are set up through describe, which also registers the
 * methods that are called by name. The private flags separate two lifetimes: playedSFX lasts as
 * long as the component, isShowing only as long as one close-up's routine.
 */
#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Interaction {

/// A spot to look at. Faced from its volume, "Interact" shows the player's remark on it, sometimes from a close-up
/// that lasts until the back button; a few spots also say a line once a visit, and one can record a scare event.
class Tarsel_ObjectInformation : public engine::Component {
public:
    /// Each remark is the text of the same name in the interactions of the language record.
    enum class InformationType {
        // The range test in ShowInformation runs from 0, this entry, to the last one. Names matter
        // as much as order, since they are used to find the text.
        LockedDoor,
        LockedDoorBySymbol,
        NeedKeyToOpen,
        PillsMessage,
        InputJack,
        NothingUseful,
        NothingUsefulDeux,
        TheLifePuppet,
        OldPics,
        JustAChair,
        OldBooks,
        DressingTable,
        CannotPickYet,
        StillCharging,
        NeedBattery,
        NoBatteries,
        NoPagesInFile,
        HouseToBackyardQuestion,
        HouseToSubterrainQuestion,
        BackyardToHouseQuestion,
        BackyardToForestQuestion,
        BackyardToSubterrainQuestion,
        ForestToBackyardQuestion,
        ForestToSubterrainQuestion,
        SubterrainToForestQuestion,
        SubterrainToHouseQuestion,
        NoHealthStrings,
        Generators,
        OutsideWindows,
        Plants,
        MoonchildStatues,
        MoonchildStatuesDefeat,
        MoonchildStatuesRubble,
        MoonchildChains,
        GrandmaMirror,
        GrandmaGuyPainting,
        GrandmaChair,
        GrandmaBed,
        PuzzleJewelbox,
        GuestSwanLamp,
        FlowerPaintings,
        MissingPaintingFrame,
        TakePaintingFrameQuestion,
        GuestBed,
        TheChains,
        MorvellPaintingFrame,
        TheCricketPainting,
        BathTheMirror,
        // Also has a voice line, as do FrontTheCar, GrannyDeath and XmasBlackboard.
        BathTheToilette,
        BathTheShower,
        GrandmaPaintingFrame,
        OldPaintingFrames,
        LowCorCoats,
        LockedAndWillNeverOpen,
        LowCorPaintingSea,
        OldTelephone,
        ArtRoomCentre,
        ArtRoomBoxes,
        DiningCabinet,
        DiningSwordPlace,
        DiningProj,
        LivingBookshelfLeftDoor,
        LivingBookshelfFrontDoor,
        LivingBookshelfLeftPuzzle,
        LivingBookshelfEnd,
        LivingJournalDesk,
        LivingSofas,
        OldTv,
        OldOven,
        KitchenSink,
        KitchenTable,
        KitchenBin,
        KitchenBlight,
        BasementBathtub,
        BasementSwanbox,
        BasementWashingMachine,
        BackShackDoor,
        BackPlantsandTreeLeft,
        BackTableandChairs,
        BackPlantsBlocking,
        BackGreenhouseEntrance,
        BackGreenhouseChainsFailure,
        BackCinderblocks,
        BackTheWell,
        FrontDoor,
        FrontTheCar,
        FrontRubbletotheLeft,
        PuzzlePlant,
        GeneratorComputer,
        PileofBoxesbyComputer,
        ForestBCStatue,
        ForestLadyStatue,
        ForestRaiderStatue,
        ForestMoonchildStatue,
        ForestTellurianStatue,
        // Shows nothing once the profile has SubterrainForestGateIsOpen set.
        ForestBackTempleEntrance,
        TempleMainDoor,
        TempleBothContraptionShortcutDoors,
        TempleSacrificialPit,
        TempleSwordAltar,
        TempleDoorMainHallRight,
        TempleDoorMainHallLeft,
        TempleTellurianPillarBefore,
        TempleTellurianPillarAfter,
        TempleLadyPillarAfter,
        TempleElevator,
        TempleLadyStatue,
        TempleBeds,
        TempleVines,
        TempleTools,
        TempleRandomStuffintheFirstRoom,
        TempleBurningCrimsonDoor,
        TempleBurningCrimsonPillar,
        TempleBlockingChains,
        TempleSarcophagus,
        TemplePitandInscriptions,
        TempleMoonchildPillar,
        TapestryLady,
        TapestryRaider,
        TapestryUniverse,
        TapestryCrimson,
        TapestryCult,
        TapestryRitual,
        TapestryMoonchild,
        TapestrySilent,
        TapestrySleepingGod,
        TapestryBattle,
        TapestrySphinx,
        TempleChurchAltar,
        TempleSwordDoor,
        TempleBenches,
        TemplePuzzleDoorsInside,
        // Its voice line, played on the first successful look, also unlocks an achievement.
        GrannyDeath,
        // Once the XmasDissolveTeddyBear puzzle is solved the remark is withheld, though the voice
        // line can still play.
        XmasBlackboard,
        DissolvedTeddyXmasCard,
        XmasTreeCorridor,
        XmasKitchenGifts,
        XmasTreeDining,
        XmasTreeLiving,
        XmasGiftsLiving,
        XmasChest,
        XmasHangedBlueFairy,
        XmasWholeTeddy,
        // The one kind whose text field is spelled differently; remarkOf translates it.
        MomAndDad,
        TellurianStatue,
        MoonchildStatuesMainDoor,
        GoldenPots,
        // Must stay last, or the range test in ShowInformation must change with it.
        BookShelvesTemple,
    };

    // ScareEventId is read only when this is set. The event is recorded after the remark has been
    // started, so a look that shows nothing does not record it.
    bool ActivateScareEvent = false;
    int ScareEventId = 0;
    engine::Ref<engine::Object> CameraPosition; ///< of the close-up, if any
    // The spot's own text must still exist: an empty one stops the showing before the dots are
    // chosen.
    bool EmptyText = false; ///< "..." in place of the remark
    // Both lens values are handed to the camera only for a close-up; a plain remark ignores them.
    float DOF_Distance = 0;
    float DOF_Aperture = 0;
    InformationType Information = InformationType::LockedDoor;

    static void describe(engine::Type<Tarsel_ObjectInformation>& type);

    // Returns without effect during a close-up's remark, for an open forest gate or for a kind out
    // of range. A missing text still allows the voice line.
    void ShowInformation();
    /// The close-up's back button.
    void ExitInfoCamera();

private:
    void onFirstFrame() override;
    // Rechecks facing and game state while the player is inside, so the offer follows the player's
    // turning.
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;

    // The text is taken by value because the routine outlives the caller's local string; a
    // reference would dangle after the first wait.
    engine::Routine showAfterCloseUp(std::string text, float seconds);
    // Started through callLater by its registered name, so it needs its entry in describe although
    // it is private.
    void offerBackButton();

    // The component's own object, set on the first frame; facing is measured against its position.
    engine::Ref<engine::Object> infoTransform;
    // Set with the first line and not reset, so a second look is silent but still shows its text.
    bool playedSFX = false; ///< this visit's voice line
    // Cleared by showAfterCloseUp rather than by the back button, so the spot may refuse a new
    // look for a moment after play resumes.
    bool isShowing = false; ///< a close-up's remark is on its way
};

}

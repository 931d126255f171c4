/*
 * Defines what a saved game consists of: ProfileData holds the slots, each slot is a
 * Tarsel_Profile, and a profile holds lists of objects, glyphs and doors. Each record names its
 * stored members in a fields() template, which works with whatever offers a matching field(name,
 * member); describe() passes it the engine's type. A new member therefore needs a line in fields()
 * besides its declaration, or it is missing from the description. Tarsel_ProfileManager fills and
 * queries the profile, and the defaults here are only partly those of a new game, which
 * ClearProfile sets.
 */
#pragma once

#include "core/identifiers.hpp"
#include "core/profile/stored_types.hpp"
#include "puzzles/puzzle_id.hpp"
#include "scenes/event_id.hpp"

namespace Tarsel::System {

// The state of one kind of object. It counts as held when Collected and AtInventory are both set
// and Count is above 0.
struct Tarsel_ProfileObject {
    // An ObjectId as a number.
    int Id = 0;
    bool Collected = false; ///< it was picked up at some time
    // Goes back to false when the last one is used, while Collected stays true.
    bool AtInventory = false;
    // Adds up for the stacking kinds; picking up another kind sets it to 1.
    int Count = 0;

    // A literal, so renaming the class or its namespace does not change it.
    static constexpr std::string_view StoredName = "Tarsel.System.Tarsel_ProfileObject";

    static void fields(auto& list)
    {
        list.field("Id", &Tarsel_ProfileObject::Id);
        list.field("Collected", &Tarsel_ProfileObject::Collected);
        list.field("AtInventory", &Tarsel_ProfileObject::AtInventory);
        list.field("Count", &Tarsel_ProfileObject::Count);
    }

    static void describe(engine::Type<Tarsel_ProfileObject>& type);
    bool operator==(const Tarsel_ProfileObject&) const = default;
};

// Whether the player has one glyph. ClearProfile makes an entry for each value of Glyphs, held or
// not.
struct Tarsel_ProfileGlyphs {
    int Id = 0;
    bool Unlocked = false;

    static constexpr std::string_view StoredName = "Tarsel.System.Tarsel_ProfileGlyphs";

    static void fields(auto& list)
    {
        list.field("Id", &Tarsel_ProfileGlyphs::Id);
        list.field("Unlocked", &Tarsel_ProfileGlyphs::Unlocked);
    }

    static void describe(engine::Type<Tarsel_ProfileGlyphs>& type);
    bool operator==(const Tarsel_ProfileGlyphs&) const = default;
};

// The state of one door. The lock and the open state are set independently: unlocking does not
// open, and closing does not lock.
struct Tarsel_ProfileDoor {
    int Id = 0;
    // False here, but a new game locks each door outside a short list.
    bool IsLocked = false;
    bool IsOpen = false;

    static constexpr std::string_view StoredName = "Tarsel.System.Tarsel_ProfileDoor";

    static void fields(auto& list)
    {
        list.field("Id", &Tarsel_ProfileDoor::Id);
        list.field("IsLocked", &Tarsel_ProfileDoor::IsLocked);
        list.field("IsOpen", &Tarsel_ProfileDoor::IsOpen);
    }

    static void describe(engine::Type<Tarsel_ProfileDoor>& type);
    bool operator==(const Tarsel_ProfileDoor&) const = default;
};

/// One game's progress: a save slot, or the game being played.
struct Tarsel_Profile {
    // Belongs to the slot, as Name does: CloneProfileData keeps the destination's own values of
    // both.
    int Version = 2;
    StoredText Name;
    int Progression = 0; ///< the step that the hints have reached
    System::Language Language = System::Language::EN;
    Scenes LastScene = Scenes::D_House;
    Location LastLocation = Location::None;
    float PlayedTime = 0;
    DateTime LastTimeSaved;
    int TotalDeath = 0;
    int TotalEnds = 0;
    int TotalSaves = 0; ///< 0 in an empty slot
    int HealthSlots = 4; ///< of 50 points each
    // Matches the four slots of 50 points: 4 * 50 = 200.
    float CurrentHealth = 200;
    // Refreshed from the player's flashlight before a save; a new game starts it at 0.25.
    float FlahsLightCurrentEnergy = 0;
    // Refreshed from the player's amulet before a save.
    float AmuletCurrentInsanity = 0;
    // An entry is added at each collecting without a test for duplicates, and the list's length
    // decides the two reading achievements.
    StoredList<int> CollectedPages;
    StoredList<Tarsel_ProfileObject> Objects; ///< by object id
    StoredList<int> Orbs;
    StoredList<int> HStrings;
    // Both are stored as plain numbers, so a shot and a cut-scene of the same number are one and
    // the same here.
    StoredList<int> CutScenes; ///< the shots and cut-scenes that were seen
    StoredList<EventId> EventsExcuted;
    StoredList<StoredText> MisticElementsLocked; ///< despite the name, those that were unlocked
    // Keys of tips already shown, such as "CombatTip0".
    StoredList<StoredText> GuidesAndTips;
    StoredList<int> SceneEvents; ///< the scares that were set off
    bool SkippedCutscene = false;
    // A value of Glyphs as a number.
    int SelectedGlyph = 2;
    StoredList<Tarsel_ProfileGlyphs> Glyphs; ///< by glyph
    StoredList<Tarsel_ProfileDoor> GameDoors; ///< by door id
    bool HouseBasementSubDoorIsOpen = false;
    bool SubterrainForestGateIsOpen = false;
    StoredList<PuzzleId> SolvedPuzzles;
    StoredList<int> HiddenImages;
    // The LivingDolls puzzle gives its glyph once this is 4 or more.
    int PointingDollState = 0;
    bool GeneratorOneHasFuel = false;
    bool GeneratorTwoHasFuel = false;
    // Without a value until positions are first stored, which is different from a stored empty
    // vector.
    std::optional<std::vector<int>> ShelfBooksPosition;
    bool WallFrame1OnTheWall = false;
    StoredText WallFrame1OnTheWallId;
    bool WallFrame2OnTheWall = false;
    StoredText WallFrame2OnTheWallId;
    bool WallFrame3OnTheWall = false;
    StoredText WallFrame3OnTheWallId;
    bool WallFrame4OnTheWall = false;
    StoredText WallFrame4OnTheWallId;
    // Kept free of duplicates by SaveMusicPlayed, which tests before it adds.
    StoredList<StoredText> MusicPlayed;
    float BFInstantiatorMinutesPassed = 0;
    int TotalBlueFairyDefeated = 0;
    int TotalThebesDefeated = 0;
    int TotalMoonchildDefeated = 0;
    bool MoonchildStarted = false;
    // True from the start, unlike the flags around it, so a default profile is not one in which it
    // was defeated.
    bool MoonchildAlive = true;
    bool ThebesDefeated = false;
    int BlueFairyTale = 0;
    StoredText BlueFairyTaleLastId;
    int BlueFairyRespawns = 0;

    static constexpr std::string_view StoredName = "Tarsel.System.Tarsel_Profile";

    /// In the order in which the file has them.
    static void fields(auto& list)
    {
        // The strings are the names in the file, odd spellings included. Changing one here parts
        // it from the files already written, even if the member is renamed to match.
        list.field("Version", &Tarsel_Profile::Version);
        list.field("Name", &Tarsel_Profile::Name);
        list.field("Progression", &Tarsel_Profile::Progression);
        list.field("Language", &Tarsel_Profile::Language);
        list.field("LastScene", &Tarsel_Profile::LastScene);
        list.field("LastLocation", &Tarsel_Profile::LastLocation);
        list.field("PlayedTime", &Tarsel_Profile::PlayedTime);
        list.field("LastTimeSaved", &Tarsel_Profile::LastTimeSaved);
        list.field("TotalDeath", &Tarsel_Profile::TotalDeath);
        list.field("TotalEnds", &Tarsel_Profile::TotalEnds);
        list.field("TotalSaves", &Tarsel_Profile::TotalSaves);
        list.field("HealthSlots", &Tarsel_Profile::HealthSlots);
        list.field("CurrentHealth", &Tarsel_Profile::CurrentHealth);
        list.field("FlahsLightCurrentEnergy", &Tarsel_Profile::FlahsLightCurrentEnergy);
        list.field("AmuletCurrentInsanity", &Tarsel_Profile::AmuletCurrentInsanity);
        list.field("CollectedPages", &Tarsel_Profile::CollectedPages);
        list.field("Objects", &Tarsel_Profile::Objects);
        list.field("Orbs", &Tarsel_Profile::Orbs);
        list.field("HStrings", &Tarsel_Profile::HStrings);
        list.field("CutScenes", &Tarsel_Profile::CutScenes);
        list.field("EventsExcuted", &Tarsel_Profile::EventsExcuted);
        list.field("MisticElementsLocked", &Tarsel_Profile::MisticElementsLocked);
        list.field("GuidesAndTips", &Tarsel_Profile::GuidesAndTips);
        list.field("SceneEvents", &Tarsel_Profile::SceneEvents);
        list.field("SkippedCutscene", &Tarsel_Profile::SkippedCutscene);
        list.field("SelectedGlyph", &Tarsel_Profile::SelectedGlyph);
        list.field("Glyphs", &Tarsel_Profile::Glyphs);
        list.field("GameDoors", &Tarsel_Profile::GameDoors);
        list.field("HouseBasementSubDoorIsOpen", &Tarsel_Profile::HouseBasementSubDoorIsOpen);
        list.field("SubterrainForestGateIsOpen", &Tarsel_Profile::SubterrainForestGateIsOpen);
        list.field("SolvedPuzzles", &Tarsel_Profile::SolvedPuzzles);
        list.field("HiddenImages", &Tarsel_Profile::HiddenImages);
        list.field("PointingDollState", &Tarsel_Profile::PointingDollState);
        list.field("GeneratorOneHasFuel", &Tarsel_Profile::GeneratorOneHasFuel);
        list.field("GeneratorTwoHasFuel", &Tarsel_Profile::GeneratorTwoHasFuel);
        list.field("ShelfBooksPosition", &Tarsel_Profile::ShelfBooksPosition);
        list.field("WallFrame1OnTheWall", &Tarsel_Profile::WallFrame1OnTheWall);
        list.field("WallFrame1OnTheWallId", &Tarsel_Profile::WallFrame1OnTheWallId);
        list.field("WallFrame2OnTheWall", &Tarsel_Profile::WallFrame2OnTheWall);
        list.field("WallFrame2OnTheWallId", &Tarsel_Profile::WallFrame2OnTheWallId);
        list.field("WallFrame3OnTheWall", &Tarsel_Profile::WallFrame3OnTheWall);
        list.field("WallFrame3OnTheWallId", &Tarsel_Profile::WallFrame3OnTheWallId);
        list.field("WallFrame4OnTheWall", &Tarsel_Profile::WallFrame4OnTheWall);
        list.field("WallFrame4OnTheWallId", &Tarsel_Profile::WallFrame4OnTheWallId);
        list.field("MusicPlayed", &Tarsel_Profile::MusicPlayed);
        list.field("BFInstantiatorMinutesPassed", &Tarsel_Profile::BFInstantiatorMinutesPassed);
        list.field("TotalBlueFairyDefeated", &Tarsel_Profile::TotalBlueFairyDefeated);
        list.field("TotalThebesDefeated", &Tarsel_Profile::TotalThebesDefeated);
        list.field("TotalMoonchildDefeated", &Tarsel_Profile::TotalMoonchildDefeated);
        list.field("MoonchildStarted", &Tarsel_Profile::MoonchildStarted);
        list.field("MoonchildAlive", &Tarsel_Profile::MoonchildAlive);
        list.field("ThebesDefeated", &Tarsel_Profile::ThebesDefeated);
        list.field("BlueFairyTale", &Tarsel_Profile::BlueFairyTale);
        list.field("BlueFairyTaleLastId", &Tarsel_Profile::BlueFairyTaleLastId);
        list.field("BlueFairyRespawns", &Tarsel_Profile::BlueFairyRespawns);
    }

    static void describe(engine::Type<Tarsel_Profile>& type);
    // Compares each member, Version, Name and the play time included, so two slots with equal
    // progress can still differ.
    bool operator==(const Tarsel_Profile&) const = default;
};

/// The profile file's record.
struct ProfileData {
    // The least number of slots, not a limit: fillSlots keeps any beyond it.
    static constexpr int SlotCount = 5;

    // Starts as five null pointers; fillSlots turns them into profiles.
    std::vector<std::shared_ptr<Tarsel_Profile>> Data =
        decltype(Data)(SlotCount); ///< none is absent once read from a file

    static constexpr std::string_view StoredName = "Tarsel.System.ProfileData";

    static void fields(auto& list) { list.field("Data", &ProfileData::Data); }

    static void describe(engine::Type<ProfileData>& type);

    /// Makes the absent and the missing slots empty profiles.
    void fillSlots()
    {
        // Grows but does not shrink: 3 slots become 5, and 7 stay 7.
        Data.resize(std::max<std::size_t>(Data.size(), SlotCount));
        for (std::shared_ptr<Tarsel_Profile>& slot : Data) {
            // Each gap gets a profile of its own, and slots already present keep theirs, so
            // pointers held elsewhere stay good.
            if (!slot)
                slot = std::make_shared<Tarsel_Profile>();
        }
    }
};

}

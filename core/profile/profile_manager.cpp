/*
 * Answers and records everything about the game being played through one shared CurrentProfile.
 * Most methods are thin: entry() finds an object, glyph or door by id, append() adds to a list of
 * things done, and holds() asks whether something is in one. All three cope with having no
 * profile: changes are dropped and questions answered with no. ClearProfile must have made the
 * per-id entries, or a loaded profile must bring them, before objects, glyphs and doors can
 * change. SaveProfileInGame gathers the live player values first and then hands the slot to the
 * system manager.
 */
#include "core/profile/profile_manager.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/system/achievements.hpp"
#include "core/system/system_manager.hpp"
#include "interface/progression/progression_tip.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"

namespace Tarsel::System {
namespace {

using P = Tarsel_Profile;

// The kinds whose count grows with each pickup; any other kind is held once.
constexpr ObjectId Stacking[] = {ObjectId::Sword, ObjectId::OrbHalf1, ObjectId::OrbHalf2, ObjectId::OrbHalf3,
    ObjectId::HealthString, ObjectId::GasGallon};
// Both limits are compared with the same list, CollectedPages.
constexpr std::size_t AllNotes = 40;
constexpr std::size_t AllTexts = 76;

}

void Tarsel_ProfileManager::describe(engine::Type<Tarsel_ProfileManager>& type)
{
    type.madeByCode(); // by the system manager, on "_ProfileManager"
    type.readable("ProfileSaveData", &Tarsel_ProfileManager::ProfileSaveData);
    type.readable("CurrentSaveSlot", &Tarsel_ProfileManager::CurrentSaveSlot);
    type.readable("CurrentProfile", &Tarsel_ProfileManager::CurrentProfile);
    type.readable("CurrentProfileCfg", &Tarsel_ProfileManager::CurrentProfileCfg);

    // The profile's lists by name, for play scripts.
    const auto where = []<class Id>(bool (Tarsel_ProfileManager::*test)(Id) const) {
        // The member pointer is captured by value, because the returned function is called after
        // where() has ended.
        return [test](const Tarsel_ProfileManager& manager) {
            // Builds the list by putting every value of the enum to the test, so it follows the
            // enum's order and not the profile's.
            std::vector<Id> ids = engine::enumValues<Id>();
            std::erase_if(ids, [&](Id id) { return !(manager.*test)(id); });
            return ids;
        };
    };
    type.readable("Inventory", where(&Tarsel_ProfileManager::IsObjectAtInventory));
    type.readable("HeldGlyphs", where(&Tarsel_ProfileManager::HasGlyph));
    type.readable("LockedDoors", where(&Tarsel_ProfileManager::CheckLockedDoor));
}

void Tarsel_ProfileManager::onCreate()
{
    // A second manager destroys its own object, so the first one and its profile stay in use.
    becomePersistentInstance(*this, Duplicate::DestroysItsObject);
}

// Null means that there is no profile or no such entry, and callers have to test for it. Although
// the method is const, the entry can be changed: the constness covers the pointer to the profile,
// not the profile.
template <class Entry, class Id>
Entry* Tarsel_ProfileManager::entry(StoredList<Entry> Tarsel_Profile::*list, Id id) const
{
    return CurrentProfile ? entryAt((*CurrentProfile).*list, id) : nullptr;
}

// Adds without looking for duplicates; a caller that wants single entries asks holds() first, as
// SaveMusicPlayed does.
template <class T, class Value>
void Tarsel_ProfileManager::append(StoredList<T> Tarsel_Profile::*list, Value value)
{
    if (CurrentProfile)
        ((*CurrentProfile).*list).emplace_back(value);
}

template <class T, class Value>
bool Tarsel_ProfileManager::holds(StoredList<T> Tarsel_Profile::*list, Value value) const
{
    return CurrentProfile && contains((*CurrentProfile).*list, value);
}

bool Tarsel_ProfileManager::holdsAny(std::initializer_list<ObjectId> ids) const
{
    return std::ranges::any_of(ids, [this](ObjectId id) { return IsObjectAtInventory(id); });
}

void Tarsel_ProfileManager::CollectObject(ObjectId id, int count)
{
    Tarsel_ProfileObject* object = entry(&P::Objects, id);
    if (!object)
        return;
    object->Collected = true;
    object->AtInventory = true;
    // A Sword held twice and collected with a count of 3 makes 5, while Book1 ends at 1 whatever
    // the count.
    object->Count = contains(Stacking, id) ? saturatedSum(object->Count, count) : 1;
    // Called last, so that whoever reacts to the pickup finds the profile already updated.
    OnObjectPickup(id);
}

bool Tarsel_ProfileManager::CollectedObject(ObjectId id) const
{
    const Tarsel_ProfileObject* object = entry(&P::Objects, id);
    return object && object->Collected;
}

bool Tarsel_ProfileManager::IsObjectAtInventory(ObjectId id) const
{
    const Tarsel_ProfileObject* object = entry(&P::Objects, id);
    // Collected alone is not enough, since it stays set after the object has been used up.
    return object && object->Collected && object->AtInventory && object->Count > 0;
}

bool Tarsel_ProfileManager::HasAtLeastOneBookAtInventory() const
{
    return holdsAny({ObjectId::Book1, ObjectId::Book2, ObjectId::Book3, ObjectId::Book4});
}

bool Tarsel_ProfileManager::HasAtLeastOneTotem() const
{
    using enum ObjectId;
    return holdsAny({BurningCrimsonTotem, TellurianTotem, GoldenWombTotem, MoonchildTotem});
}

bool Tarsel_ProfileManager::HasAtLeastOneSwanPartAtInventory() const
{
    return holdsAny({ObjectId::SwanAmuletPart1, ObjectId::SwanAmuletPart2});
}

bool Tarsel_ProfileManager::UseObject(ObjectId id)
{
    // This test also guarantees that the entry below exists and that its count is at least 1, so
    // the count cannot go negative.
    if (!IsObjectAtInventory(id))
        return false;
    Tarsel_ProfileObject& object = *entry(&P::Objects, id);
    // Going from 2 to 1 keeps the object in the inventory; going from 1 to 0 takes it out.
    object.AtInventory = --object.Count > 0;
    return true;
}

int Tarsel_ProfileManager::GetObjectCount(ObjectId id) const
{
    const Tarsel_ProfileObject* object = entry(&P::Objects, id);
    // Health strings are counted even if the object was not marked as collected.
    return object && (object->Collected || id == ObjectId::HealthString) ? object->Count : 0;
}

bool Tarsel_ProfileManager::HasAllOrbParts() const
{
    return GetObjectCount(ObjectId::OrbHalf1) > 0 && GetObjectCount(ObjectId::OrbHalf2) > 0
        && GetObjectCount(ObjectId::OrbHalf3) > 0;
}

void Tarsel_ProfileManager::SetObjectInventory(ObjectId id, bool inInventory)
{
    Tarsel_ProfileObject* object = entry(&P::Objects, id);
    if (!object)
        return;
    // Putting in an object that is already there keeps its count, so a stack of 3 stays 3. One
    // that was out comes back as 1, and taking out sets 0. Collected is not touched, so an object
    // never collected still does not count as held.
    if (!inInventory || !object->AtInventory)
        object->Count = inInventory ? 1 : 0;
    object->AtInventory = inInventory;
}

void Tarsel_ProfileManager::CollectPage(int id)
{
    // Added before the count is taken, so the page that completes a set unlocks its achievement at
    // once. With 39 entries, the next one reaches 40.
    append(&P::CollectedPages, id);
    const std::size_t pages = CurrentProfile ? CurrentProfile->CollectedPages.size() : 0;
    if (pages >= AllNotes)
        unlockAchievement(Achievement::COLLECT_ALL_NOTES);
    if (pages >= AllTexts)
        unlockAchievement(Achievement::COLLECT_ALL_TEXT);
}

bool Tarsel_ProfileManager::HasGlyph(Glyphs id) const
{
    const Tarsel_ProfileGlyphs* glyph = entry(&P::Glyphs, id);
    return glyph && glyph->Unlocked;
}

bool Tarsel_ProfileManager::HasAllGlyphs() const
{
    using enum Glyphs;
    // Seven glyphs make the set; Darkness, which CheckPuzzles can also give, is not required.
    return std::ranges::all_of(
        std::array{Light, Life, Death, Gate, Blood, Sun, Moon}, [this](Glyphs id) { return HasGlyph(id); });
}

// Gives the glyphs of all solved puzzles. It can be called repeatedly, because unlocking a glyph
// that is already held changes nothing.
void Tarsel_ProfileManager::CheckPuzzles()
{
    constexpr int DollsDone = 4;
    constexpr std::pair<PuzzleId, Glyphs> Rewards[] = {{PuzzleId::ShelfBooks, Glyphs::Moon},
        {PuzzleId::PaintingsOnTheWall, Glyphs::Life}, {PuzzleId::LivingDolls, Glyphs::Blood},
        {PuzzleId::ProjectorDisks, Glyphs::Light}, {PuzzleId::DarknessAndLight, Glyphs::Darkness}};

    for (const auto& [puzzle, glyph] : Rewards) {
        // The puzzle test is false without a profile, so CurrentProfile is not null when the doll
        // state is read. Dolls solved at state 3 give nothing until a call finds the state at 4.
        if (IsPuzzleSolved(puzzle)
            && (puzzle != PuzzleId::LivingDolls || CurrentProfile->PointingDollState >= DollsDone))
            UnlockGlyph(glyph);
    }
}

bool Tarsel_ProfileManager::CheckLockedDoor(DoorId id) const
{
    const Tarsel_ProfileDoor* door = entry(&P::GameDoors, id);
    return door && door->IsLocked;
}

void Tarsel_ProfileManager::SaveMusicPlayed(std::string_view music)
{
    if (!HasMusicPlayed(music))
        append(&P::MusicPlayed, music);
}

void Tarsel_ProfileManager::SetShelfBooksPosition(std::vector<int> pos)
{
    if (CurrentProfile)
        CurrentProfile->ShelfBooksPosition = std::move(pos);
}

std::optional<std::vector<int>> Tarsel_ProfileManager::GetShelfBooksPosition() const
{
    // Returns a copy, so changing it does not alter the profile. An empty result means no profile
    // or no positions stored yet.
    return CurrentProfile ? CurrentProfile->ShelfBooksPosition : std::nullopt;
}

void Tarsel_ProfileManager::UnlockGlyph(Glyphs id)
{
    if (Tarsel_ProfileGlyphs* glyph = entry(&P::Glyphs, id))
        glyph->Unlocked = true;
}

void Tarsel_ProfileManager::LockGlyph(Glyphs id)
{
    if (Tarsel_ProfileGlyphs* glyph = entry(&P::Glyphs, id))
        glyph->Unlocked = false;
}

void Tarsel_ProfileManager::UnlockDoor(DoorId id)
{
    // Leaves IsOpen alone; opening is a separate call to SetDoorOpen.
    if (Tarsel_ProfileDoor* door = entry(&P::GameDoors, id))
        door->IsLocked = false;
}

void Tarsel_ProfileManager::LockDoor(DoorId id)
{
    if (Tarsel_ProfileDoor* door = entry(&P::GameDoors, id))
        door->IsLocked = true;
}

void Tarsel_ProfileManager::SetDoorOpen(DoorId id, bool isOpen)
{
    if (Tarsel_ProfileDoor* door = entry(&P::GameDoors, id))
        door->IsOpen = isOpen;
}

bool Tarsel_ProfileManager::CollectedPage(int id) const
{
    return holds(&P::CollectedPages, id);
}

void Tarsel_ProfileManager::CollectOrb(int id)
{
    append(&P::Orbs, id);
}

bool Tarsel_ProfileManager::CollectedOrb(int id) const
{
    return holds(&P::Orbs, id);
}

void Tarsel_ProfileManager::CollectHString(int id)
{
    append(&P::HStrings, id);
}

bool Tarsel_ProfileManager::CollectedHString(int id) const
{
    return holds(&P::HStrings, id);
}

void Tarsel_ProfileManager::SolvePuzzle(PuzzleId id)
{
    append(&P::SolvedPuzzles, id);
}

bool Tarsel_ProfileManager::IsPuzzleSolved(PuzzleId id) const
{
    return holds(&P::SolvedPuzzles, id);
}

void Tarsel_ProfileManager::ExecuteEvent(EventId id)
{
    append(&P::EventsExcuted, id);
}

bool Tarsel_ProfileManager::IsEventExcuted(EventId id) const
{
    return holds(&P::EventsExcuted, id);
}

void Tarsel_ProfileManager::VisualizeShot(Shots id)
{
    // Goes into the list that CollectCutscene also fills, so VisualizedShot finds a cut-scene
    // stored under the same number.
    append(&P::CutScenes, static_cast<int>(id));
}

bool Tarsel_ProfileManager::VisualizedShot(Shots id) const
{
    return holds(&P::CutScenes, static_cast<int>(id));
}

void Tarsel_ProfileManager::CollectCutscene(int id)
{
    append(&P::CutScenes, id);
}

void Tarsel_ProfileManager::VisualizeHiddenImage(int id)
{
    append(&P::HiddenImages, id);
}

bool Tarsel_ProfileManager::VisualizedHiddenImage(int id) const
{
    return holds(&P::HiddenImages, id);
}

void Tarsel_ProfileManager::VisualizeGuide(std::string_view id)
{
    append(&P::GuidesAndTips, id);
}

bool Tarsel_ProfileManager::VisualizedGuide(std::string_view id) const
{
    return holds(&P::GuidesAndTips, id);
}

void Tarsel_ProfileManager::UnlockMisticElement(std::string_view id)
{
    append(&P::MisticElementsLocked, id);
}

// Reads the other way round from its name: true means that UnlockMisticElement was called for this
// id.
bool Tarsel_ProfileManager::MistcElementLocked(std::string_view id) const
{
    return holds(&P::MisticElementsLocked, id);
}

void Tarsel_ProfileManager::ActivateEvent(int id)
{
    append(&P::SceneEvents, id);
}

bool Tarsel_ProfileManager::HasMusicPlayed(std::string_view music) const
{
    return holds(&P::MusicPlayed, music);
}

}

namespace Tarsel::System {
namespace {

// All other doors start locked.
constexpr DoorId UnlockedAtStart[] = {
    DoorId::HouseGrandma, DoorId::HouseBathroom, DoorId::HouseLivingRoom, DoorId::OutsideKitchenDoor};
constexpr Glyphs HeldAtStart[] = {Glyphs::Death, Glyphs::Gate};
constexpr int StartHealthStrings = 3;
constexpr float StartFlashlightEnergy = 0.25f;

}

// Begins a new game: replaces the profile, resets the hints and creates one entry for each object,
// glyph and door. The entries matter most, as the methods that change one do nothing if it is
// missing.
void Tarsel_ProfileManager::ClearProfile()
{
    // A new object and not a reset of the old one, so whoever still shares the old profile, such
    // as a save slot, keeps its contents.
    CurrentProfile = std::make_shared<Tarsel_Profile>();
    if (const auto& hints = Tarsel_ProgressionTip::Instance)
        hints->Clear();
    Tarsel_Profile& profile = *CurrentProfile;
    profile.Progression = 0;
    profile.LastScene = Scenes::D_House;
    profile.LastLocation = Location::House_GrandmaRoom;
    profile.CurrentHealth = 200;
    profile.AmuletCurrentInsanity = 0;
    profile.HealthSlots = 4;
    profile.TotalSaves = profile.TotalDeath = profile.TotalEnds = 0;
    profile.SelectedGlyph = static_cast<int>(Glyphs::Death);

    // The lists of a new profile are empty, so this adds exactly one entry per enum value.
    for (const Glyphs glyph : engine::enumValues<Glyphs>())
        profile.Glyphs.push_back({static_cast<int>(glyph), contains(HeldAtStart, glyph)});
    for (const ObjectId id : engine::enumValues<ObjectId>()) {
        // The reference is good until the next entry is added, since growth can move the list; it
        // is used within this pass alone.
        Tarsel_ProfileObject& object = profile.Objects.emplace_back(Tarsel_ProfileObject{static_cast<int>(id)});
        // The two things a new game starts with: one backpack and three health strings.
        if (id == ObjectId::Backpack || id == ObjectId::HealthString) {
            object.Collected = object.AtInventory = true;
            object.Count = id == ObjectId::Backpack ? 1 : StartHealthStrings;
        }
    }
    // The values are id, locked and open: a door on the start list gets false and false, any other
    // true and false.
    for (const DoorId door : engine::enumValues<DoorId>())
        profile.GameDoors.push_back({static_cast<int>(door), !contains(UnlockedAtStart, door), false});

    profile.ShelfBooksPosition.reset();
    profile.FlahsLightCurrentEnergy = StartFlashlightEnergy;
    profile.MoonchildAlive = true;
    profile.PlayedTime = 0;
}

// Copies the progress of one profile into another and leaves the destination its own Version and
// Name. Nothing happens if either is null.
void Tarsel_ProfileManager::CloneProfileData(const Tarsel_Profile* s, Tarsel_Profile* d)
{
    if (!s || !d)
        return;
    // Saved aside because the assignment below overwrites the whole destination.
    const int version = d->Version;
    StoredText name = d->Name;
    // Every member is a value: lists, entries and texts are copied, never shared. An absent list comes out empty.
    *d = *s;
    d->Version = version;
    d->Name = std::move(name);
    const auto present = [&]<class M>(const char*, M Tarsel_Profile::*member) {
        // Picks out the lists at compile time: a member must have both the absent mark and
        // front(). Other members pass through unchanged.
        if constexpr (requires(M list) {
                          list.readAsAbsent;
                          list.front();
                      })
            (d->*member).readAsAbsent = false;
    };
    // fields() calls list.field(name, member), and a local struct cannot have a member template,
    // so a reference to the generic lambda stands in for that method.
    struct {
        decltype(present)& field;
    } list{present};
    Tarsel_Profile::fields(list);
}

void Tarsel_ProfileManager::SaveProfileInGame(int slot)
{
    // A save that is still running makes a further request return without effect.
    if (IsSavingProfile)
        return;
    // Must come before the hand-over, so that the slot gets the current amulet, battery and scene.
    collectSavingData();
    // Set before the manager is called, so the guard already holds during that call. Without a
    // manager there is nothing to wait for, and it is cleared at once.
    IsSavingProfile = true;
    if (const auto& manager = Tarsel_SystemManager::Instance)
        manager->SaveProfile(slot);
    else
        IsSavingProfile = false;
}

void Tarsel_ProfileManager::collectSavingData()
{
    if (!CurrentProfile)
        return;
    // Without a player in the scene, the amulet and the battery keep what the profile last held.
    if (const auto& player = Player::Tarsel_PlayerControl::Instance) {
        // The two devices are tested separately, so a player with only one of them still updates
        // that one.
        if (player->PAmulet)
            CurrentProfile->AmuletCurrentInsanity = player->PAmulet->CurrentInsanity;
        if (player->PFlashLight)
            CurrentProfile->FlahsLightCurrentEnergy = player->PFlashLight->CurrentEnergy;
    }
    // Recorded with or without a player in the scene.
    CurrentProfile->LastScene = currentScene();
}

}

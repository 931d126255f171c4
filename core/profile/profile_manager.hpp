#pragma once

#include "core/profile/profile.hpp"
#include "core/profile/profile_cfg.hpp"
#include "engine/engine.hpp"
#include "scenes/shot_id.hpp"
#include "world/object_id.hpp"

namespace Tarsel::System {

/// The game's progress in memory. Without a live profile, or for an id that has no entry in it, a question answers
/// false and an update does nothing.
class Tarsel_ProfileManager : public engine::Component {
public:
    static inline engine::Ref<Tarsel_ProfileManager> Instance;
    static inline bool IsSavingProfile = false; ///< only within SaveProfileInGame

    ProfileData ProfileSaveData;
    int CurrentSaveSlot = 0; ///< last saved to or loaded from
    std::shared_ptr<Tarsel_Profile> CurrentProfile;
    std::shared_ptr<Tarsel_ProfileCfg> CurrentProfileCfg;
    engine::Event<ObjectId> OnObjectPickup;

    static void describe(engine::Type<Tarsel_ProfileManager>& type);

    /// Only swords, orb halves, health strings and gas stack; of anything else there is then one.
    void CollectObject(ObjectId id, int count);
    bool CollectedObject(ObjectId id) const;
    bool CollectedObject(int id) const { return CollectedObject(static_cast<ObjectId>(id)); }
    bool HasKey(ObjectId id) const { return CollectedObject(id); }
    bool IsObjectAtInventory(ObjectId id) const;
    bool HasAtLeastOneBookAtInventory() const;
    bool HasAtLeastOneTotem() const;
    bool HasAtLeastOneSwanPartAtInventory() const;
    /// Takes one out of the inventory; false when there is none.
    bool UseObject(ObjectId id);
    int GetObjectCount(ObjectId id) const;
    bool HasAllOrbParts() const;
    void SetObjectInventory(ObjectId id, bool inInventory);
    void CollectPage(int id);
    bool CollectedPage(int id) const;
    void CollectOrb(int id);
    bool CollectedOrb(int id) const;
    void CollectHString(int id);
    bool CollectedHString(int id) const;

    bool HasGlyph(Glyphs id) const;
    /// Darkness and Rebirth are not needed.
    bool HasAllGlyphs() const;
    void UnlockGlyph(Glyphs id);
    void LockGlyph(Glyphs id);
    /// Unlocks the glyphs that solved puzzles give.
    void CheckPuzzles();

    void UnlockDoor(DoorId id);
    void LockDoor(DoorId id);
    bool CheckLockedDoor(DoorId id) const;
    void SetDoorOpen(DoorId id, bool isOpen);

    void SolvePuzzle(PuzzleId id);
    bool IsPuzzleSolved(PuzzleId id) const;
    void ExecuteEvent(EventId id);
    bool IsEventExcuted(EventId id) const;
    void VisualizeShot(Shots id);
    bool VisualizedShot(Shots id) const;
    void CollectCutscene(int id);
    void VisualizeHiddenImage(int id);
    bool VisualizedHiddenImage(int id) const;
    void VisualizeGuide(std::string_view id);
    bool VisualizedGuide(std::string_view id) const;
    void UnlockMisticElement(std::string_view id);
    /// Despite the name: whether it was unlocked.
    bool MistcElementLocked(std::string_view id) const;
    void ActivateEvent(int id);
    void SaveMusicPlayed(std::string_view music);
    bool HasMusicPlayed(std::string_view music) const;
    void SetShelfBooksPosition(std::vector<int> pos);
    std::optional<std::vector<int>> GetShelfBooksPosition() const;

    /// Makes the live profile that of a new game.
    void ClearProfile();
    /// Copies all but Version and Name. Nothing happens when either is null.
    static void CloneProfileData(const Tarsel_Profile* s, Tarsel_Profile* d);
    void SaveProfileInGame(int slot);

private:
    void onCreate() override;
    void collectSavingData();

    template <class Entry, class Id>
    Entry* entry(StoredList<Entry> Tarsel_Profile::*list, Id id) const;
    template <class T, class Value>
    void append(StoredList<T> Tarsel_Profile::*list, Value value);
    template <class T, class Value>
    bool holds(StoredList<T> Tarsel_Profile::*list, Value value) const;
    bool holdsAny(std::initializer_list<ObjectId> ids) const;
};

}

/*
 * Takes a pickable from lying in the scene to its record in the profile, and switches other
 * objects on once something is collected. Shortly after the first frame a pickable checks the
 * profile and removes itself if it was taken before. Otherwise the trigger events offer it to the
 * player's actions while the player faces it, and FinishPickableEvent later records it and plays
 * the tips and sounds. Both components wait for the profile before reading it, and both undo what
 * they registered elsewhere when destroyed.
 */
#include "world/pickables/pickable_object.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/texture.hpp"
#include "interface/hints/helper_message.hpp"
#include "player/actions/player_actions.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "puzzles/puzzle_id.hpp"
#include "scenes/cutscene/cut_scene.hpp"
#include "world/common/world_common.hpp"
#include "world/volumes/sonik_audio_trigger.hpp"

namespace Tarsel::Interaction {
namespace {

constexpr float FacingDegrees = 85;
constexpr float RestoreDelay = 0.1f; ///< seconds after the first frame, for the profile to be in place
constexpr float GuideSeconds = 15;
constexpr float MusicDelay = 4; ///< seconds after the art-room key
constexpr int TwoOfThem = 2; ///< a sword or a gallon found is two

struct Stinger {
    ObjectId first;
    ObjectId last;
    std::string_view event;
};

// Each row covers an inclusive range of ids; a single object has the same id at both ends. The
// ranges do not overlap, so a pick-up matches one row at most, and an id outside them all plays
// nothing.
constexpr std::array Stingers{
    Stinger{ObjectId::Book4, ObjectId::Book4, "play_mx_house_tome_collect_01"},
    Stinger{ObjectId::Book2, ObjectId::Book2, "play_mx_house_tome_collect_02"},
    Stinger{ObjectId::Book3, ObjectId::Book3, "play_mx_house_tome_collect_03"},
    Stinger{ObjectId::Book1, ObjectId::Book1, "play_mx_house_tome_collect_final_01"},
    Stinger{ObjectId::Crank, ObjectId::Crank, "play_mx_subterrain_crank_collect"},
    Stinger{ObjectId::LightDisc1, ObjectId::LightDisc3, "play_mx_house_artifact_ring_collect"},
    Stinger{ObjectId::TeddyHead, ObjectId::TeddyLegs, "play_mx_house_bear_piece_collect"},
};

// Compares by the order of ObjectId, so the members of a range must stay next to each other there.
// OrbHalf1 to HealthString, for instance, takes in the three orb halves and the health string.
bool between(ObjectId id, ObjectId first, ObjectId last)
{
    return id >= first && id <= last;
}

/// Every sword shares one record, so a sword left lying stays while the blades in hand are fewer than the sword
/// places still empty: a player who took one of a pair and left can still fill all three.
bool swordsStillWanted(const System::Tarsel_ProfileManager& profile)
{
    // With three places empty and no sword, 0 is below 3 and the swords stay. After one pair, 2 is
    // below 3, so another pair stays. After two pairs, 4 is not, and any left lying are removed on
    // the next check.
    int emptyPlaces = 0;
    for (const PuzzleId place : {PuzzleId::MoonchildSarcophagus, PuzzleId::StatueOfTheSun, PuzzleId::DarknessAndLight})
        emptyPlaces += profile.IsPuzzleSolved(place) ? 0 : 1;
    const int inHand = profile.IsObjectAtInventory(ObjectId::Sword) ? profile.GetObjectCount(ObjectId::Sword) : 0;
    return inHand < emptyPlaces;
}

}

void Tarsel_PickableObject::describe(engine::Type<Tarsel_PickableObject>& type)
{
    type.field("IsLocked", &Tarsel_PickableObject::IsLocked);
    type.field("Type", &Tarsel_PickableObject::Type);
    type.field("PickPosition", &Tarsel_PickableObject::PickPosition);
    type.field("Texture", &Tarsel_PickableObject::Texture);
    type.field("UI3dPrefab", &Tarsel_PickableObject::UI3dPrefab);
    type.field("Id", &Tarsel_PickableObject::Id);
    type.field("PageId", &Tarsel_PickableObject::PageId);
    type.field("ShowPickupMessage", &Tarsel_PickableObject::ShowPickupMessage);
    type.field("OrbId", &Tarsel_PickableObject::OrbId);
    type.field("HealthStringId", &Tarsel_PickableObject::HealthStringId);
    type.field("ActivateAfterCollect", &Tarsel_PickableObject::ActivateAfterCollect);
    type.field("ObjectsToActivate", &Tarsel_PickableObject::ObjectsToActivate);
    type.field("CutSceneObject", &Tarsel_PickableObject::CutSceneObject);
    type.field("AudioSourceForMusic", &Tarsel_PickableObject::AudioSourceForMusic);
    type.method("FinishPickableEvent", &Tarsel_PickableObject::FinishPickableEvent);
}

void Tarsel_PickableObject::onFirstFrame()
{
    // The check runs as a routine because it has to wait; the sounds below start without waiting
    // for its result.
    start(CheckPickedObjects());
    if (isAmulet()) {
        postSound("play_sx_env_aura");
        postSound("play_mx_house_sti_amulet_spawn");
        postSound("play_mx_universal_sti_drone_nontonal_a");
    }
}

engine::Routine Tarsel_PickableObject::CheckPickedObjects()
{
    co_await engine::seconds(RestoreDelay);
    if (!liveProfile())
        co_return;
    const System::Tarsel_ProfileManager& profile = profiles();
    bool collected = false;
    // Pages have records of their own, so Id plays no part for them.
    if (Type == ObjectType::PageFile) {
        // For everything else Id must be recorded first. A sword then goes by the count of swords,
        // an orb half or health string by its own entry, and the rest by Id alone. An orb half
        // whose OrbId is not recorded stays, even when the same Id was collected elsewhere; with
        // neither OrbId nor HealthStringId set it stays too.
        collected = profile.CollectedPage(PageId);
    } else if (profile.CollectedObject(Id)) {
        // Orb halves and health strings lie in several places: each goes by its own record.
        collected = Id == ObjectId::Sword ? !swordsStillWanted(profile)
                                          : !between(Id, ObjectId::OrbHalf1, ObjectId::HealthString)
                || (HealthStringId >= 0 && profile.CollectedHString(HealthStringId))
                || (OrbId >= 0 && profile.CollectedOrb(OrbId));
    }
    if (collected)
        object().destroy();
}

// Runs on entry and again for as long as the player stays inside, so turning away withdraws the
// offer and turning back renews it.
void Tarsel_PickableObject::interact(engine::Collider& other)
{
    if (!isPlayer(other))
        return;
    // Must be set before the facing test, which reads the player from cpc. It is kept after the
    // player leaves, and onDestroy uses it to find the slot.
    cpc = other.object().getInParent<Player::Tarsel_PlayerControl>();
    if (!cpc || !cpc->PActions)
        return;
    // A lock is read each time, so a pickable unlocked while the player stands in front of it is
    // offered without a new entry.
    const bool offered = isPlayerFacingPickableObject() && !IsLocked;
    // The slot and the flag are set together, so that CanPickup is up only when the slot was given
    // an object.
    cpc->PActions->SetPickableObject(offered ? engine::Ref<Tarsel_PickableObject>(*this) : nullptr);
    cpc->PStates.CanPickup = offered;
}

bool Tarsel_PickableObject::isPlayerFacingPickableObject() const
{
    // Without a known player or its transform the answer is no, and nothing is offered.
    return cpc && cpc->PComponents.PTransform
        && isFacing(*cpc->PComponents.PTransform, object().position(), FacingDegrees);
}

void Tarsel_PickableObject::onTriggerExit(engine::Collider& other)
{
    if (!isPlayer(other) || !cpc)
        return;
    // Leaving the volume withdraws the offer whatever way the player faces, as no further stay
    // event would do it.
    cpc->PStates.CanPickup = false;
    if (cpc->PActions)
        cpc->PActions->SetPickableObject(nullptr);
}

void Tarsel_PickableObject::onDestroy()
{
    // A pickable that goes while it holds the player's slot must not leave the flag up for nothing.
    if (cpc && cpc->PActions && cpc->PActions->GetPickableObject().get() == this) {
        cpc->PStates.CanPickup = false;
        cpc->PActions->SetPickableObject(nullptr);
    }
}

// Records first, then plays achievements, sounds and tips. Without a profile nothing happens at
// all.
void Tarsel_PickableObject::FinishPickableEvent()
{
    if (!System::Tarsel_ProfileManager::Instance)
        return;
    System::Tarsel_ProfileManager& profile = profiles();
    if (Type == ObjectType::PageFile) {
        profile.CollectPage(PageId);
        // A page ends here: it brings no tips, stingers or activations.
        return;
    }
    if (Id == ObjectId::GasGallon) {
        profile.CollectObject(Id, TwoOfThem);
    } else if (Id == ObjectId::Sword) {
        profile.CollectObject(Id, TwoOfThem);
        reportProgression(Progression::GET_SWORD, 1);
    } else {
        profile.CollectObject(Id, 1);
    }
    // The shared Id was counted above; this also marks the single piece, which is what
    // CheckPickedObjects looks at on later visits. An id of -1 marks nothing.
    if (between(Id, ObjectId::OrbHalf1, ObjectId::HealthString)) {
        if (HealthStringId >= 0)
            profile.CollectHString(HealthStringId);
        if (OrbId >= 0)
            profile.CollectOrb(OrbId);
    }
    if (Id == ObjectId::Sword)
        unlockAchievement(Achievement::SWORD_ROOM);
    if (Id == ObjectId::HealthString)
        unlockAchievement(Achievement::PUPPET_STRINGS);

    // Ends two of the sounds begun in onFirstFrame. The amulet leaves ActivateAfterCollect
    // untouched; it has ObjectsToActivate for the start of its pick-up.
    if (isAmulet()) {
        postSound("stop_mx_house_sti_amulet_spawn");
        postSound("stop_mx_universal_sti_drone_nontonal_a");
    } else {
        setActive(ActivateAfterCollect, true);
    }
    if (!isAmulet() && Id != ObjectId::Flashlight)
        showGuides();
    if (Id == ObjectId::ArtRoomKey && AudioSourceForMusic)
        AudioSourceForMusic->ExternalPlay(MusicDelay);
    postStinger();
}

// Shows each tip once per profile, under its key. Not called for pages, the amulet or the
// flashlight.
void Tarsel_PickableObject::showGuides()
{
    System::Tarsel_ProfileManager& profile = profiles();
    const auto& hints = IGUI::Tarsel_HelperMessage::Instance;
    // Takes the tip as a callable, so that it is built only when it has not been seen. The key is
    // recorded even if no helper is there to show it.
    const auto once = [&](std::string_view key, const auto& show) {
        if (profile.VisualizedGuide(key))
            return;
        if (hints)
            show(*hints);
        profile.VisualizeGuide(key);
    };
    // A health string brings the healing tip in place of the backpack one, so the backpack tip is
    // left for the next object of another kind.
    if (Id != ObjectId::HealthString)
        once("BackpackTutorial", [](IGUI::Tarsel_HelperMessage& h) { h.ShowInventory(GuideSeconds); });
    if (Id == ObjectId::HealthString)
        once("HealTip", [](IGUI::Tarsel_HelperMessage& h) { h.ShowTipText(texts().Game_Tips.HealTip, GuideSeconds); });
    if (Id == ObjectId::SwanHeart) {
        // The progression and the music change stand outside the once helper and run at every
        // pick-up of the heart; only the tip is limited to one showing.
        reportProgression(Progression::GET_SWAN_HEART, 1);
        postOnCamera("stop_mx_attic_amb");
        postOnCamera("play_mx_attic_sti_collect_swanheart");
        once("SorryTipDeux",
            [](IGUI::Tarsel_HelperMessage& h) { h.ShowTipText(texts().Game_Tips.SorryTipDeux, GuideSeconds); });
    }
}

void Tarsel_PickableObject::postStinger() const
{
    for (const Stinger& stinger : Stingers) {
        if (between(Id, stinger.first, stinger.last))
            postOnCamera(stinger.event);
    }
}

void PickupActivation::describe(engine::Type<PickupActivation>& type)
{
    type.field("_ObjectActivationId", &PickupActivation::_ObjectActivationId);
}

void PickupActivation::onFirstFrame()
{
    start(waitProfile());
}

// Settles one of two cases after the wait: an object already collected switches this one on at
// once, and one not yet collected makes it listen for the pick-up.
engine::Routine PickupActivation::waitProfile()
{
    co_await engine::seconds(RestoreDelay);
    if (_ObjectActivationId == ObjectId::None || !liveProfile())
        co_return;
    if (!profiles().CollectedObject(_ObjectActivationId)) {
        // Remembers that there is a connection to undo, so detach does nothing for a component
        // that never listened.
        attached_ = true;
        profiles().OnObjectPickup.connect(*this, [this](ObjectId id) { OnObjectPickup(id); });
    } else if (!object().activeInHierarchy()) {
        object().setActive(true);
    }
}

void PickupActivation::OnObjectPickup(ObjectId id)
{
    // The signal comes for other objects too, so the id is checked. If this object is already
    // active the connection simply stays until onDestroy.
    if (id != _ObjectActivationId || object().activeInHierarchy())
        return;
    object().setActive(true);
    // One pick-up is enough, so it stops listening after switching on.
    detach();
}

void PickupActivation::onDestroy()
{
    detach();
}

void PickupActivation::detach()
{
    // May run twice, after the pick-up and again on destruction; the flag makes the second call
    // harmless. The profile manager is checked because it may be gone before this component.
    if (attached_ && System::Tarsel_ProfileManager::Instance)
        System::Tarsel_ProfileManager::Instance->OnObjectPickup.disconnect(*this);
    attached_ = false;
}

}

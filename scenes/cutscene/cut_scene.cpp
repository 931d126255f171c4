/*
 * Drives the player's camera through a scripted look. StartCutScene takes the camera and moves on
 * to the first entry, physics steps aim and sway it, frames slide it toward a second point, and
 * FinishCutScene returns the game to play and records the id. The current index and the started
 * and finished flags tie these together, so nothing moves before StartCutScene has run. A scene
 * already in the live profile removes itself soon after loading.
 */
#include "scenes/cutscene/cut_scene.hpp"

#include "core/common.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::Scene::CutScene {
namespace {

/// Smooth noise from 0 to 1.
float perlin(float x, float y)
{
    return 0.5f + 0.5f * engine::noise(engine::Vec2(x, y));
}

engine::Quat blend(engine::Quat from, engine::Quat to, float t)
{
    // A quaternion and its negative stand for the same rotation, so flipping the sign on a
    // negative dot product makes the blend take the shorter way round.
    if (glm::dot(from, to) < 0)
        to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}

void CameraPositionItem::describe(engine::Type<CameraPositionItem>& type)
{
    type.field("CameraPosition", &CameraPositionItem::CameraPosition);
    type.field("StartWithPreviousCameraPosition", &CameraPositionItem::StartWithPreviousCameraPosition);
    type.field("LookAt", &CameraPositionItem::LookAt);
    type.field("UseHandHeld", &CameraPositionItem::UseHandHeld);
    type.field("SwaySpeed", &CameraPositionItem::SwaySpeed);
    type.field("SwayAmount", &CameraPositionItem::SwayAmount);
    type.field("MoveCamera", &CameraPositionItem::MoveCamera);
    type.field("PointB", &CameraPositionItem::PointB);
    type.field("MoveSpeed", &CameraPositionItem::MoveSpeed);
    type.field("MoveDelay", &CameraPositionItem::MoveDelay);
    type.field("TargetDOF", &CameraPositionItem::TargetDOF);
}

void Tarsel_CutScene::describe(engine::Type<Tarsel_CutScene>& type)
{
    type.field("PlayerStartPosition", &Tarsel_CutScene::PlayerStartPosition);
    type.field("SaveCutsceneAfterFinished", &Tarsel_CutScene::SaveCutsceneAfterFinished);
    type.field("CameraPositions", &Tarsel_CutScene::CameraPositions);
    type.field("StartAudio", &Tarsel_CutScene::StartAudio);
    type.field("StopStartAudioAfterCutScene", &Tarsel_CutScene::StopStartAudioAfterCutScene);
    type.field("EndAudio", &Tarsel_CutScene::EndAudio);
    type.field("CutSceneId", &Tarsel_CutScene::CutSceneId);
    type.field("HandHeldCamera_SwaySpeed", &Tarsel_CutScene::HandHeldCamera_SwaySpeed);
    type.field("HandHeldCamera_BaseSwayAmount", &Tarsel_CutScene::HandHeldCamera_BaseSwayAmount);
    type.field("HandHeldCamera_TrackingSwayAmount", &Tarsel_CutScene::HandHeldCamera_TrackingSwayAmount);
    type.field("HandHeldCamera_TrackingBias", &Tarsel_CutScene::HandHeldCamera_TrackingBias);
    type.readable("IsRunning", &Tarsel_CutScene::IsRunning);
    type.readable("CurrentIndex", &Tarsel_CutScene::CurrentIndex);
    type.readable("IsFinished", &Tarsel_CutScene::IsFinished);
    type.method("NextCameraPosition", &Tarsel_CutScene::NextCameraPosition);
    type.method("FinishCutScene", &Tarsel_CutScene::FinishCutScene);
}

void Tarsel_CutScene::onFirstFrame()
{
    // onPhysicsStep overwrites these two public fields with an entry's own sway, so the
    // cut-scene's values are kept aside for entries that give none.
    swaySpeed_Original = HandHeldCamera_SwaySpeed;
    swayAmount_Original = HandHeldCamera_BaseSwayAmount;
    start(checkVisited());
}

engine::Routine Tarsel_CutScene::checkVisited()
{
    co_await engine::seconds(visitedCheckDelay);
    const System::Tarsel_Profile* profile = liveProfile();
    // Ids below -1 mark a cut-scene that is never looked up.
    if (CutSceneId >= -1 && profile && contains(profile->CutScenes, CutSceneId)) {
        finished = true;
        CutSceneId = -2;
        object().destroy();
    }
}

void Tarsel_CutScene::StartCutScene(
    const engine::Ref<engine::Object>& cameraT, const engine::Ref<Player::Tarsel_PlayerControl>& player)
{
    setGameState(GameState::Cutscene);
    finished = false;
    playerControl = player;
    IsRunning = true;
    started = true;
    // NextCameraPosition steps on by one before it reads, so -1 leads to entry 0. The camera must
    // be set before that call, or the entry could not place it.
    currentCameraIndex = -1;
    cameraTransform = cameraT;
    NextCameraPosition();
}

void Tarsel_CutScene::NextCameraPosition()
{
    const int next = currentCameraIndex + 1;
    const CameraPositionItem* entry = entryAt(CameraPositions, next);
    if (entry && entry->CameraPosition && cameraTransform && !entry->StartWithPreviousCameraPosition) {
        cameraTransform->setRotation(entry->CameraPosition->rotation());
        cameraTransform->setPosition(entry->CameraPosition->position());
    }
    // The index moves on even where the camera was not placed, so an entry that keeps the previous
    // position still supplies its aim, sway and slide, provided its CameraPosition is set.
    currentCameraIndex = next;
}

void Tarsel_CutScene::FinishCutScene()
{
    setGameState(GameState::Playing);
    IsRunning = false;
    if (SaveCutsceneAfterFinished && liveProfile())
        profiles().CollectCutscene(CutSceneId);
    finished = true;
    remove(removeDelay);
}

// Null unless the index has an entry, that entry has a CameraPosition and a camera was given, so
// callers use cameraTransform without testing it again.
CameraPositionItem* Tarsel_CutScene::currentEntry()
{
    CameraPositionItem* entry = entryAt(CameraPositions, currentCameraIndex);
    return entry && entry->CameraPosition && cameraTransform ? entry : nullptr;
}

void Tarsel_CutScene::onPhysicsStep()
{
    CameraPositionItem* entry = started && !finished ? currentEntry() : nullptr;
    if (!entry)
        return;
    // Aiming sets the whole rotation, so it comes before the sway, which it would otherwise wipe
    // out.
    if (entry->LookAt)
        cameraTransform->lookAt(entry->LookAt->position());
    if (entry->UseHandHeld) {
        HandHeldCamera_SwaySpeed = entry->SwaySpeed > 0 ? entry->SwaySpeed : swaySpeed_Original;
        HandHeldCamera_BaseSwayAmount = entry->SwayAmount > 0 ? entry->SwayAmount : swayAmount_Original;
        sway();
    }
}

// Samples one noise row at two places 100 apart, so that the two angles drift separately. With the
// default amounts, a player and p1 at 1, x is 0.5 * 0.5 - 0.005 * 0.5 = 0.2475 degrees; y adds the
// tracking term instead, so p2 at 1 gives 0.2525.
void Tarsel_CutScene::sway()
{
    const float t = static_cast<float>(engine::clock().time()) * HandHeldCamera_SwaySpeed;
    const float p1 = perlin(0, t);
    const float p2 = perlin(0, t + 100);
    const float tracking = (playerControl ? 0.01f : 0.0f) * HandHeldCamera_TrackingSwayAmount;
    const float x = (p1 - 0.5f) * HandHeldCamera_BaseSwayAmount - tracking * (p1 - 0.5f + HandHeldCamera_TrackingBias);
    const float y = (p2 - 0.5f) * HandHeldCamera_BaseSwayAmount + tracking * (p2 - 0.5f + HandHeldCamera_TrackingBias);
    cameraTransform->rotate({x, y, 0}, engine::Space::Local);
}

void Tarsel_CutScene::onFrame()
{
    CameraPositionItem* entry = started ? currentEntry() : nullptr;
    if (!entry || !entry->MoveCamera || !entry->PointB)
        return;
    if (entry->MoveDelay > 0 && entry->moveCurrentDelay < entry->MoveDelay) {
        entry->moveCurrentDelay += engine::deltaTime();
        return;
    }
    const engine::Quat target = entry->PointB->rotation();
    const engine::Vec3 goal = entry->PointB->position();
    // The slide stops once either the rotation or the position has arrived.
    if (engine::nearlyEqual(cameraTransform->rotation(), target)
        || engine::nearlyEqual(cameraTransform->position(), goal))
        return;
    // A share of the remaining way, so the slide slows as it nears the goal: speed 2 and a 0.02
    // second frame cover 4 percent. The clamp keeps a long frame, say 0.6 seconds giving 1.2, from
    // overshooting.
    const float factor = std::clamp(engine::deltaTime() * entry->MoveSpeed, 0.0f, 1.0f);
    cameraTransform->setRotation(blend(cameraTransform->rotation(), target, factor));
    cameraTransform->setPosition(glm::mix(cameraTransform->position(), goal, factor));
}

}

/*
 * Decides whether a creature sees the player, in two ways. The presence sensors wait for a trigger
 * volume to report the player, then test the line between the two heads at intervals and keep the
 * result in their own members; a group member asks its partners before it looks itself. The vision
 * sensor sweeps a fan of rays and writes its result to two variables of the creature, from which
 * its getters read. Init has to come before Start in each of them, because Start already works
 * through _baseAI.
 */
#include "creatures/framework/sensor.hpp"

#include "creatures/framework/host.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/scenery.hpp"
#include "player/control/player_control.hpp"

namespace XUAI::Scheme::Base::Sensor {

namespace {

/// Until then the creature only looks about it.
constexpr float PresenceWakeUp = 3; ///< seconds
// Stands in for the distance while the player is out of sight, so that a caller comparing ranges
// takes the player for far away; zero would read as touching.
constexpr float OutOfSightDistance = 100;
constexpr engine::Color Red{1, 0, 0, 1};
constexpr engine::Color Cyan{0, 1, 1, 1};

bool isZero(engine::Vec3 v)
{
    return v == engine::Vec3(0);
}

}

void XUAI_Sensor::describe(engine::Type<XUAI_Sensor>& type)
{
    type.field("Active", &XUAI_Sensor::Active);
    type.field("DebugActive", &XUAI_Sensor::DebugActive);
    type.readable("TargetInSight", &XUAI_Sensor::IsTargetInSight);
}

void XUAI_Sensor::Init(XUAI& ai)
{
    _baseAI = ai;
}

void XUAI_SensorPresence::describe(engine::Type<XUAI_SensorPresence>& type)
{
    type.base<XUAI_Sensor>();
    type.field("HeadTransformName", &XUAI_SensorPresence::HeadTransformName);
    type.field("ChestTransformName", &XUAI_SensorPresence::ChestTransformName);
    type.field("PelvisTransformName", &XUAI_SensorPresence::PelvisTransformName);
    type.field("TargetTag", &XUAI_SensorPresence::TargetTag);
    type.field("ObstacleLayers", &XUAI_SensorPresence::ObstacleLayers);
    type.field("DetectionFrequency", &XUAI_SensorPresence::DetectionFrequency);
    type.field("DetectionFactor", &XUAI_SensorPresence::DetectionFactor);
    type.readable("isInFieldOfView", &XUAI_SensorPresence::isInFieldOfView);
}

// The sensor starts inactive and is switched on by activateLater once the wake-up time has passed.
// The bones come back in the order of the names asked for. Without a head the sensor still runs,
// but lineIsClear then fails each time, so it sees nothing by itself.
void XUAI_SensorPresence::Start()
{
    Active = false;
    frequencyTimer = static_cast<float>(DetectionFrequency);
    const auto bones = _baseAI->FindChildTransforms({HeadTransformName, ChestTransformName, PelvisTransformName});
    _head = bones[0];
    _chest = bones[1];
    _pelvis = bones[2];
    if (!_head)
        engine::logWarning("{} has no head named \"{}\" to look from", _baseAI->object().name(), HeadTransformName);
    _baseAI->start(activateLater());
}

engine::Routine XUAI_SensorPresence::activateLater()
{
    co_await engine::seconds(PresenceWakeUp);
    Active = true;
}

// Active is not asked here, so a player who walks in during the wake-up wait is still noted and
// can be seen once the sensor wakes. The zeroed timer makes the next look test the line at once
// instead of waiting out the period.
void XUAI_SensorPresence::OnTriggerEnter(engine::Collider& other)
{
    if (other.hasTag(TargetTag)) {
        isInFieldOfView = true;
        frequencyTimer = 0;
    }
}

void XUAI_SensorPresence::OnTriggerExit(engine::Collider& other)
{
    if (other.hasTag(TargetTag)) {
        isInFieldOfView = false;
        currTargetPos = engine::Vec3(0);
    }
}

float XUAI_SensorPresence::GetTargetDistance()
{
    const auto& player = _baseAI->Player;
    if (!isTargetInSight || !player || !player->PComponents.PTransform)
        return OutOfSightDistance;
    return glm::distance(_baseAI->object().position(), player->PComponents.PTransform->position());
}

void XUAI_SensorPresence::Update()
{
    look();
}

// The timer moves only while the sensor is active and the player is in the volume. At zero the
// line is tested and the timer reloaded; until it runs out again the last verdict stands, and a
// player in sight is followed without a new test. With a factor of 0.1, Fast reloads 0 and tests
// at each call, Normal waits 0.1 seconds and Slow 0.2. A player who steps behind a wall can thus
// stay in sight for up to about one period.
void XUAI_SensorPresence::look()
{
    if (!Active || !isInFieldOfView) {
        isTargetInSight = false;
        currTargetPos = engine::Vec3(0);
        return;
    }
    if (frequencyTimer <= 0) {
        isTargetInSight = lineIsClear();
        if (isTargetInSight)
            followTarget();
        else
            currTargetPos = engine::Vec3(0);
    } else if (isTargetInSight) {
        followTarget();
    } else {
        currTargetPos = engine::Vec3(0);
    }
    if (frequencyTimer > 0)
        frequencyTimer -= engine::deltaTime();
    else
        frequencyTimer = static_cast<float>(DetectionFrequency) * DetectionFactor;
}

// A hit means that something stands between the heads, so ObstacleLayers must hold what blocks the
// view and not the player: the player's own collider would count as a wall.
bool XUAI_SensorPresence::lineIsClear()
{
    const auto& player = _baseAI->Player;
    if (!_head || !player || !player->PComponents.Head)
        return false;
    return !engine::physics().castLine(_head->position(), player->PComponents.Head->position(), ObstacleLayers);
}

// The old position trails the current one by one call. Followed through A, B and C and then lost,
// the player leaves B as the old position, since look() zeroes the current one.
void XUAI_SensorPresence::followTarget()
{
    const auto& player = _baseAI->Player;
    if (!player || !player->PComponents.PTransform)
        return;
    // Zero marks a player out of sight and is not copied, or the first call after a loss would
    // wipe out the remembered place.
    if (!isZero(currTargetPos))
        oldTargetPos = currTargetPos;
    currTargetPos = player->PComponents.PTransform->position();
}

void XUAI_SensorPresenceGroup::describe(engine::Type<XUAI_SensorPresenceGroup>& type)
{
    type.base<XUAI_SensorPresence>();
    type.field("Others", &XUAI_SensorPresenceGroup::Others);
    type.readable("MyTargetInsight", &XUAI_SensorPresenceGroup::MyTargetInsight);
}

// An inactive member reports nothing, even while its partners see the player. Otherwise a
// partner's sight settles the matter and look() is skipped, which leaves this member's timer and
// currTargetPos as they were.
void XUAI_SensorPresenceGroup::Update()
{
    if (!Active) {
        isTargetInSight = false;
        isMyTargetInSight = false;
        currTargetPos = engine::Vec3(0);
        return;
    }
    for (const auto& other : Others) {
        if (other && other->IsTargetInSight()) {
            isTargetInSight = true;
            isMyTargetInSight = false;
            return;
        }
    }
    look();
    // Reached only when no partner sees the player, so what look() found is this member's own
    // sight.
    isMyTargetInSight = isTargetInSight;
}

void XUAI_SensorPresenceGroup::Stop()
{
    Active = false;
    isTargetInSight = false;
    isMyTargetInSight = false;
    currTargetPos = engine::Vec3(0);
}

void XUAI_SensorPresenceGroup::OnTriggerExit(engine::Collider& other)
{
    if (other.hasTag(TargetTag)) {
        isInFieldOfView = false;
        isTargetInSight = false;
        currTargetPos = engine::Vec3(0);
    }
}

// While a partner sees the player, Update does not refresh currTargetPos, so the place is read
// from the player directly.
engine::Vec3 XUAI_SensorPresenceGroup::GetTargetPosition()
{
    const auto& player = _baseAI->Player;
    for (const auto& other : Others) {
        if (other && other->IsTargetInSight() && player && player->PComponents.PTransform) {
            isTargetInSight = true;
            return player->PComponents.PTransform->position();
        }
    }
    return currTargetPos;
}

void XUAI_SensorVision::describe(engine::Type<XUAI_SensorVision>& type)
{
    type.base<XUAI_Sensor>();
    type.field("UpdateFrequency", &XUAI_SensorVision::UpdateFrequency);
    type.field("Quality", &XUAI_SensorVision::Quality);
    type.field("FovAngle", &XUAI_SensorVision::FovAngle);
    type.field("FovMaxDistance", &XUAI_SensorVision::FovMaxDistance);
    type.field("ValidLayers", &XUAI_SensorVision::ValidLayers);
    type.field("VisionOriginTransformName", &XUAI_SensorVision::VisionOriginTransformName);
    type.field("EnemyTag", &XUAI_SensorVision::EnemyTag);
    type.field("InSightVariableId", &XUAI_SensorVision::InSightVariableId);
    type.field("EnemyTagIndex", &XUAI_SensorVision::EnemyTagIndex);
    type.field("TargetPosVariableId", &XUAI_SensorVision::TargetPosVariableId);
}

void XUAI_SensorVision::Start()
{
    Active = true;
    _hits.clear();
    // Cleared first because the callback answers with whether VisionTransform is set: one left
    // from an earlier start would make it answer true before a name had matched.
    VisionTransform = nullptr;
    _baseAI->object().search(engine::Inactive::Skip, [&](engine::Object& object) {
        if (object.name() == VisionOriginTransformName)
            VisionTransform = object;
        return bool(VisionTransform);
    });
    if (!VisionTransform)
        engine::logError("{} has no {} Transform child", _baseAI->object().name(), VisionOriginTransformName);
}

engine::Vec3 XUAI_SensorVision::GetTargetPosition()
{
    return _baseAI && TargetPosVariableId >= 0 ? _baseAI->GetVector3Variable(TargetPosVariableId) : engine::Vec3(0);
}

engine::Vec3 XUAI_SensorVision::GetLastTargetPosition()
{
    return _baseAI && TargetPosVariableId >= 0 ? _lastEnemyPosition : engine::Vec3(0);
}

bool XUAI_SensorVision::IsTargetInSight()
{
    return _baseAI && _baseAI->GetBoolVariable(InSightVariableId);
}

// Without an eye or either variable there is nothing to sweep from or report to. Otherwise it
// waits out the countdown, lays out the fan if its settings changed, casts it and reports; between
// sweeps the variables keep the last result.
void XUAI_SensorVision::Update()
{
    if (!VisionTransform || InSightVariableId < 0 || TargetPosVariableId < 0)
        return;
    switch (Quality) {
    case RayQuality::Low:
        _visionQuality = 0.2f;
        break;
    case RayQuality::Normal:
        _visionQuality = 0.5f;
        break;
    case RayQuality::High:
        _visionQuality = 1;
        break;
    case RayQuality::Ultra:
        _visionQuality = 2;
        break;
    }
    // Reloaded at zero and counted down below, so the first sweep waits too. Slow with steps of
    // 0.03 seconds goes 0.07, 0.04, 0.01, -0.02 and sweeps on the fourth update; Normal stays at 0
    // and sweeps on each.
    if (_updateFreq <= 0) {
        switch (UpdateFrequency) {
        case Frequency::Normal:
            _updateFreq = 0;
            break;
        case Frequency::Slow:
            _updateFreq = 0.1f;
            break;
        case Frequency::VerySlow:
            _updateFreq = 0.2f;
            break;
        }
    }
    if (_updateFreq > 0) {
        _updateFreq -= engine::deltaTime();
        if (_updateFreq > 0)
            return;
    }
    if (DebugActive)
        _hits.clear();
    if (static_cast<float>(FovAngle) != _lastFov || Quality != _lastQuality) {
        _lastFov = static_cast<float>(FovAngle);
        _lastQuality = Quality;
        _firstFovAngle = -_lastFov / 2;
        // The loop below includes this index, so one more ray is cast: 90 degrees at 0.5 rays a
        // degree gives 45, hence 46 rays two degrees apart from -45 to 45. The fraction is cut
        // off: 45 degrees gives 22, and the fan runs from -22.5 to 21.5.
        _totalRays = static_cast<int>(_lastFov * _visionQuality);
    }

    const engine::Object& origin = *VisionTransform;
    const engine::Vec3 start = origin.position();
    bool seen = false;
    _raysCast = 0;
    for (int ray = 0; ray <= _totalRays; ++ray, ++_raysCast) {
        _curAngle = _firstFovAngle + static_cast<float>(ray) / _visionQuality;
        // Turning about the eye's own up axis makes the fan tilt with the eye.
        const engine::Vec3 direction = glm::angleAxis(engine::toRadians(_curAngle), origin.up()) * origin.forward();
        const auto hit = engine::physics().castRay(start, direction, FovMaxDistance, ValidLayers);
        // Starts out as a miss that ends at full range; a hit then moves the end point nearer.
        RayHit record{start + direction * FovMaxDistance, false};
        _hitDistance = FovMaxDistance;
        if (hit) {
            record.point = hit->point;
            _hitDistance = hit->distance;
            if (hit->collider->hasTag(EnemyTag)) {
                _lastEnemyPosition = _baseAI->GetVector3Variable(TargetPosVariableId);
                _baseAI->UpdateVariable(TargetPosVariableId, hit->collider->object().position());
                record.target = seen = true;
            }
        }
        if (DebugActive)
            _hits.push_back(record);
    }
    // Written after each sweep, false included, so that losing the player is reported too; one ray
    // on an enemy is enough for true.
    _baseAI->UpdateVariable(InSightVariableId, seen);

    if (DebugActive) {
        for (const RayHit& hit : _hits) {
            if (glm::distance(start, hit.point) <= FovMaxDistance)
                engine::scenery().drawLine(start, hit.point, hit.target ? Red : Cyan);
        }
    }
}

}

/*
 * Wakes three floors of moonchildren and runs the music of their crypt. The initializer starts the
 * floors once, when the player enters its volume or when the profile says that he already has, and
 * links the sensors within each floor. The music component is reached through Instance:
 * moonchildren report sightings and losses to it, and their count decides when the aggression
 * music ends, while its own routine watches the first moonchild to end the entry music. Either
 * component dismisses itself if its early check of the profile finds the moonchildren dead.
 */
#include "creatures/moonchild/moonchild_group.hpp"

#include "core/common.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/patrol.hpp"
#include "creatures/framework/sensor.hpp"
#include "engine/physics/physics.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::AI {

namespace {

using XUAI::Scheme::Base::Sensor::XUAI_SensorPresenceGroup;

constexpr float DecisionDelay = 2; ///< seconds after the start
constexpr float DismissDelay = 0.1f; ///< seconds

bool moonchildrenAlive()
{
    const System::Tarsel_Profile* profile = liveProfile();
    // No profile counts as alive, so the floors can start without one.
    return !profile || profile->MoonchildAlive;
}

}

void Tarsel_MoonchildInitializer::describe(engine::Type<Tarsel_MoonchildInitializer>& type)
{
    type.field("FirstFloor", &Tarsel_MoonchildInitializer::FirstFloor);
    type.field("SecondFloor", &Tarsel_MoonchildInitializer::SecondFloor);
    type.field("ThirdFloor", &Tarsel_MoonchildInitializer::ThirdFloor);
    type.field("PMFirstFloor", &Tarsel_MoonchildInitializer::PMFirstFloor);
    type.field("PMSecondFloor", &Tarsel_MoonchildInitializer::PMSecondFloor);
    type.field("PMThirdFloor", &Tarsel_MoonchildInitializer::PMThirdFloor);
    type.readable("executed", &Tarsel_MoonchildInitializer::executed);
    type.method("delayedStart", &Tarsel_MoonchildInitializer::delayedStart);
}

void Tarsel_MoonchildInitializer::onFirstFrame()
{
    if (moonchildrenAlive())
        loadBank(Banks::npc_moonchild);
    // The method is named by the string that describe() registers, so the two must stay alike.
    callLater("delayedStart", DecisionDelay);
}

void Tarsel_MoonchildInitializer::delayedStart()
{
    if (!moonchildrenAlive()) {
        // Set so that an entry during the short wait before the destruction starts nothing.
        executed = true;
        object().destroy(DismissDelay);
        return;
    }
    const System::Tarsel_Profile* profile = liveProfile();
    // A player who entered before the save need not cross the volume again. If he crossed it
    // within these two seconds, startFloors() finds executed set and returns.
    if (profile && profile->MoonchildStarted)
        startFloors();
}

void Tarsel_MoonchildInitializer::onTriggerEnter(engine::Collider& other)
{
    if (executed || !isPlayer(other) || !moonchildrenAlive())
        return;
    startFloors();
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->MoonchildStarted = true;
}

void Tarsel_MoonchildInitializer::startFloors()
{
    if (executed || !moonchildrenAlive())
        return;
    // Set before the routines start, because both the trigger and the delayed call lead here. The
    // three routines then run side by side, each on its own floor.
    executed = true;
    start(ActivateAll(FirstFloor, PMFirstFloor));
    start(ActivateAll(SecondFloor, PMSecondFloor));
    start(ActivateAll(ThirdFloor, PMThirdFloor));
}

// The list and the route are taken by value, since the routine runs on over many frames after
// startFloors() has returned. A floor of 3 waits for 2 + 3 + 1 ends of frame for each member, 18
// in total.
engine::Routine Tarsel_MoonchildInitializer::ActivateAll(
    std::vector<engine::Ref<engine::Object>> floor, engine::Ref<XUAI::XUAI_PatrolManager> pm)
{
    const int count = static_cast<int>(floor.size());
    for (int i = 0; i < count; ++i) {
        setPatrollManager(floor[i], pm);
        setActive(floor[i], true);
        // The member's own first frame makes its sensor.
        co_await engine::endOfFrame();
        co_await engine::endOfFrame();
        const auto own = getSensor(floor[i]);
        if (own)
            own->Others.assign(count > 0 ? count - 1 : 0, nullptr);
        // With 3 members and i = 1, m = 0 fills place 0, m = 1 is skipped and m = 2 fills place 1.
        // The place moves on even when a partner has no sensor, so Others can keep a null there.
        int next = 0;
        for (int m = 0; m < count; ++m) {
            // The partner is switched on and given a frame before its sensor is asked for, since
            // its own turn in the outer loop may still be to come.
            setActive(floor[m], true);
            co_await engine::endOfFrame();
            if (m == i)
                continue;
            const auto partner = getSensor(floor[m]);
            if (own && partner && next < std::ssize(own->Others))
                own->Others[next] = partner;
            ++next;
        }
        co_await engine::endOfFrame();
    }
}

engine::Ref<XUAI::XUAI> Tarsel_MoonchildInitializer::setPatrollManager(
    const engine::Ref<engine::Object>& member, const engine::Ref<XUAI::XUAI_PatrolManager>& pm)
{
    const engine::Ref<XUAI::XUAI> host = member ? member->get<XUAI::XUAI>() : nullptr;
    if (host)
        host->PatrolManager = pm;
    else
        engine::logWarning("{} lists a moonchild that is not a creature", object().name());
    return host;
}

engine::Ref<XUAI_SensorPresenceGroup> Tarsel_MoonchildInitializer::getSensor(const engine::Ref<engine::Object>& member)
{
    const engine::Ref<XUAI::XUAI> host = member ? member->get<XUAI::XUAI>() : nullptr;
    // Null when the member, its host or its sensor is missing, or the sensor is of another kind;
    // ActivateAll() then leaves out just the links that need it.
    return host && host->Sensor ? host->Sensor.as<XUAI_SensorPresenceGroup>() : nullptr;
}

void Tarsel_MoonchildAudio::describe(engine::Type<Tarsel_MoonchildAudio>& type)
{
    type.field("FirstMoonchild", &Tarsel_MoonchildAudio::FirstMoonchild);
    type.readable("TotalInsight", &Tarsel_MoonchildAudio::TotalInsight);
    type.readable("m_playedMxSubAmbCrypt", &Tarsel_MoonchildAudio::m_playedMxSubAmbCrypt);
    type.readable("m_playedMxAggro", &Tarsel_MoonchildAudio::m_playedMxAggro);
    type.readable("m_fmc_targetInsight", &Tarsel_MoonchildAudio::m_fmc_targetInsight);
}

void Tarsel_MoonchildAudio::onCreate()
{
    // Returning here keeps a dismissed component from becoming Instance and from starting its
    // routine.
    if (!moonchildrenAlive()) {
        object().destroy(DismissDelay);
        return;
    }
    Instance = *this;
    TotalInsight = 0;
    start(watch());
}

void Tarsel_MoonchildAudio::onDestroy()
{
    // Another component may have taken Instance over by now, and clearing it then would cut that
    // one off from the reports.
    if (Instance.get() == this)
        Instance = nullptr;
}

void Tarsel_MoonchildAudio::onTriggerEnter(engine::Collider& other)
{
    if (!isPlayer(other) || !moonchildrenAlive() || m_playedMxSubAmbCrypt)
        return;
    m_playedMxSubAmbCrypt = true;
    postOnCamera("play_mx_subterrain_amb_crypt_enter");
}

void Tarsel_MoonchildAudio::TargetInSight()
{
    PlayMxAudio();
    // Two sightings make 2 but start the music once; the first loss leaves 1 and it plays on, the
    // second makes 0 and stops it.
    ++TotalInsight;
}

void Tarsel_MoonchildAudio::LostTarget()
{
    --TotalInsight;
    // Die() reports a loss whether or not a sighting was counted. Held at zero, the count cannot
    // go to -1, from where two later sightings would make only 1 and the first loss would stop the
    // music too early.
    if (TotalInsight <= 0) {
        TotalInsight = 0;
        StopMxAudio();
    }
}

void Tarsel_MoonchildAudio::PlayMxAudio()
{
    if (m_playedMxAggro)
        return;
    m_playedMxAggro = true;
    postOnCamera("play_mx_subterrain_amb_moonchild");
}

void Tarsel_MoonchildAudio::StopMxAudio()
{
    if (!m_playedMxAggro)
        return;
    m_playedMxAggro = false;
    postOnCamera("stop_mx_subterrain_amb_moonchild");
}

void Tarsel_MoonchildAudio::StopCryptAudio()
{
    // The flag makes repeated calls harmless, which watch() relies on when it calls this at the
    // end of every frame.
    if (!m_playedMxSubAmbCrypt)
        return;
    m_playedMxSubAmbCrypt = false;
    postOnCamera("stop_mx_subterrain_amb_crypt_enter");
}

engine::Routine Tarsel_MoonchildAudio::watch()
{
    for (;;) {
        co_await engine::endOfFrame();
        if (!moonchildrenAlive()) {
            StopCryptAudio();
            StopMxAudio();
            co_return;
        }
        if (!FirstMoonchild) {
            StopCryptAudio();
            continue;
        }
        const auto sensor = FirstMoonchild->Sensor ? FirstMoonchild->Sensor.as<XUAI_SensorPresenceGroup>() : nullptr;
        const bool seeing = sensor && sensor->MyTargetInsight();
        // The flag latches the first sight. For unseen, seen, seen, unseen it is set on the second
        // pass, and the fourth stops the entry music and lets the moonchild go; later passes then
        // end at the test for a missing one. A missing sensor counts as unseen.
        if (!m_fmc_targetInsight) {
            m_fmc_targetInsight = seeing;
        } else if (!seeing) {
            StopCryptAudio();
            FirstMoonchild = nullptr;
        }
    }
}

void Tarsel_MoonchildAudio::postOnCamera(std::string_view event) const
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    // Without a player or his camera, the event is posted from this component instead of being
    // dropped.
    if (player && player->PComponents.Camera)
        player->PComponents.Camera->postSound(event);
    else
        postSound(event);
}

}

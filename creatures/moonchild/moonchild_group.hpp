#pragma once

#include "engine/engine.hpp"

namespace XUAI {
class XUAI;
class XUAI_PatrolManager;
}

namespace XUAI::Scheme::Base::Sensor {
class XUAI_SensorPresenceGroup;
}

namespace Tarsel::AI {

/// At the crypt's entrance: the three floors of moonchildren stand switched off until the player first enters its
/// volume, or until a save in which he did is loaded. Then each member is switched on with its floor's route, and
/// learns the sensors of the rest of its floor, so that what one sees the floor sees.
class Tarsel_MoonchildInitializer : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> FirstFloor;
    std::vector<engine::Ref<engine::Object>> SecondFloor;
    std::vector<engine::Ref<engine::Object>> ThirdFloor;
    engine::Ref<XUAI::XUAI_PatrolManager> PMFirstFloor;
    engine::Ref<XUAI::XUAI_PatrolManager> PMSecondFloor;
    engine::Ref<XUAI::XUAI_PatrolManager> PMThirdFloor;
    bool executed = false; ///< the floors were started, or the initializer dismissed

    static void describe(engine::Type<Tarsel_MoonchildInitializer>& type);

    void delayedStart();

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    /// Once, and only while the moonchildren live.
    void startFloors();
    engine::Routine ActivateAll(
        std::vector<engine::Ref<engine::Object>> floor, engine::Ref<XUAI::XUAI_PatrolManager> pm);
    engine::Ref<XUAI::XUAI> setPatrollManager(
        const engine::Ref<engine::Object>& member, const engine::Ref<XUAI::XUAI_PatrolManager>& pm);
    engine::Ref<XUAI::Scheme::Base::Sensor::XUAI_SensorPresenceGroup> getSensor(
        const engine::Ref<engine::Object>& member);
};

/// The crypt's music: its entry music from the player's first step in until the first moonchild has seen and lost
/// him, and an aggression music while any moonchild sees him.
class Tarsel_MoonchildAudio : public engine::Component {
public:
    static inline engine::Ref<Tarsel_MoonchildAudio> Instance;

    engine::Ref<XUAI::XUAI> FirstMoonchild;
    int TotalInsight = 0; ///< sightings in force
    bool m_playedMxSubAmbCrypt = false;
    bool m_playedMxAggro = false;
    bool m_fmc_targetInsight = false; ///< the first moonchild has been seen to see the player

    static void describe(engine::Type<Tarsel_MoonchildAudio>& type);

    void TargetInSight();
    void LostTarget();
    void PlayMxAudio();
    void StopMxAudio();
    void StopCryptAudio();

private:
    void onCreate() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Routine watch();
    void postOnCamera(std::string_view event) const;
};

}

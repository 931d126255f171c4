#pragma once

#include "core/identifiers.hpp"
#include "creatures/blue_fairy/blue_fairy_brain.hpp"

namespace XUAI {
class XUAI;
class XUAI_PatrolManager;
}

namespace Tarsel::AI {

/// Brings the blue fairy into the house, one at a time: the first once the glyph of Light is owned, later ones on a
/// clock that counts only while the player plays with the amulet and the projector's disks solved, and never in the
/// room where he stands. The clock and the counts are kept in the live profile.
class Tarsel_BlueFairyInstantiator : public engine::Component {
public:
    enum class RespawnState { Waiting, Trying, InGame };
    using Respawns = XUAI::Scheme::Base::Brain::XUAI_BrainBlueFairy::Respawns;

    struct DollRespawPoint {
        Location HouseLocation = Location::None;
        Respawns Mode = Respawns::Normal;
        engine::Ref<engine::Object> Position; ///< place and facing of the creature

        static void describe(engine::Type<DollRespawPoint>& type);
    };

    static inline engine::Ref<Tarsel_BlueFairyInstantiator> Instance;
    static constexpr float Tick = 30; ///< seconds of the clock

    RespawnState CurrentState = RespawnState::Waiting;
    std::vector<float> TimeOuts; ///< waiting times to draw from, in ticks
    float SelectedTimeOut = 3; ///< ticks
    engine::Ref<XUAI::XUAI> BlueFairyAI; ///< the live creature
    engine::Ref<XUAI::Scheme::Base::Brain::XUAI_BrainBlueFairy> BlueFairyBrain;
    engine::Ref<engine::Template> BlueFairyPrefab;
    engine::Ref<XUAI::XUAI_PatrolManager> PatrolManager; ///< handed to every creature
    std::vector<DollRespawPoint> RespawnPoints;
    DollRespawPoint FirstRespawnPoint;
    int tryOut = 4; ///< draws left in an attempt
    bool started = false;
    bool playedSFX = false;

    static void describe(engine::Type<Tarsel_BlueFairyInstantiator>& type);

    void FirstRespawn();
    /// From the dying creature's reward.
    void BlueFairyKilled();
    void RespawnNormal() { customRespawn(Respawns::Normal); }
    void RespawnNursing() { customRespawn(Respawns::NursingBaby); }
    void RespawnBangingHead() { customRespawn(Respawns::BangingHead); }
    void RespawnAmbush() { customRespawn(Respawns::Ambush); }
    void RespawnInPieces() { customRespawn(Respawns::InPieces); }
    void customRespawn(Respawns mode);
    void KillBF();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    void respawn(engine::Ref<engine::Object> point, Respawns mode);
    void tryRespawn();
    void drawTimeOut();
    engine::Routine clock();
    engine::Routine takeBrain(engine::Ref<XUAI::XUAI> ai, Respawns mode);
    void someoneThereSFX();
    void playNiloSFX();
};

}

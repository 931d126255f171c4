#pragma once

#include "creatures/common/patrol_walk.hpp"
#include "creatures/framework/brain.hpp"

namespace Tarsel::AI {

/// The forest's hound, which nothing kills: glyph hits only make it laugh, once. It walks its route, hunts the player
/// whom it sees or who raises the amulet, and bursts into flames that kill him if he is near. Inside a dream
/// catcher the player is safe from it. It is gone once the player owns the glyphs from Light to Moon.
class XUAI_BrainBurningCrimson : public XUAI::Scheme::Base::Brain::XUAI_Brain {
public:
    float PatrolStopPointDelay = 10; ///< seconds at each waypoint
    float AttackRadius = 3; ///< within it the hound attacks, and its fire kills
    float NextAttackDelay = 4; ///< seconds it stands for one attack
    std::string AttackSFXName; ///< the child that is the fire
    int PatrollingStateId = 0;
    int ChasingStateId = 0;
    int AttackingStateId = 0;

    static constexpr float FireHarm = 100000;
    static constexpr int FireReaction = 7;
    static constexpr float CloseMusicDistance = 22; ///< metres, along the ground

    static void describe(engine::Type<XUAI_BrainBurningCrimson>& type);

    void Init(XUAI::XUAI& ai) override;
    void Start() override;
    void Update() override;
    void Stop() override;
    void ReceiveDamage(Common::Tarsel_Damage damageObj) override;
    void OnAnimatorEventReceived(std::string_view eventId) override;

    const engine::Ref<engine::Object>& fire() const { return attackVfxGO; }

protected:
    void onStateChanged(int oldState, int newState) override;

private:
    engine::Routine delayedStart();
    engine::Routine burn();

    void checkSight();
    void track();
    void chasing();
    void attacking();
    void checkMusic();
    bool playerSafe() const;
    bool playerUsesAmulet() const;
    bool seesPlayer() const;
    engine::Vec3 playerPosition() const;
    bool chasingOrAttacking() const { return CurrentState == ChasingStateId || CurrentState == AttackingStateId; }

    PatrolWalk patrol;
    float _moveDistanceFromTarget = 0;
    float _attackTimer = 0;
    bool attacked = false;
    bool firstDamage = true;
    engine::Ref<engine::Object> attackVfxGO;
    bool m_playedCloseMusic = false;
    bool m_checkMusic = true;
    bool chasingShown = false; ///< the animator's "Chasing" as last written
};

}

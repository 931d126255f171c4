#pragma once

#include "creatures/framework/brain.hpp"
#include "creatures/framework/patrol.hpp"

namespace engine {
class BodyIk;
class Collider;
class GroundAligner;
class Renderer;
}

namespace Tarsel::Player {
class Tarsel_PlayerDamage;
}

namespace XUAI::Scheme::Base::Brain {

/// One attack of a boss's table.
struct ThebesAttacks {
    float Radius = 0; ///< the attack may start at or within this distance
    float Damage = 0;
    int Animation = 0; ///< given to the animator's "AttackId"
    float CoolDown = 0; ///< seconds in the attacking state

    static void describe(engine::Type<ThebesAttacks>& type);
};

/// What the two bosses share. A boss may act unless its first layer is in a state tagged "Damage", "Scream", "Attack"
/// or "Death" (or it has no animator).
bool bossMayAct(const XUAI& host);
/// Whether the first layer is in a state tagged "Damage".
bool bossIsHurting(const XUAI& host);
/// A falling boss's body: kinematic, still and out of gravity's reach.
void bossHoldBody(const XUAI& host);
/// A landing's harm at `target`: twice the attack's damage at the boss's feet, down to nothing at ten metres.
float bossAreaDamage(const XUAI& host, const ThebesAttacks* drawn, engine::Vec3 target);

class XUAI_BrainThebes;

}

namespace XUAI {

/// An arm's hit volume on the King of Thebes: while an attack switches it on, the player's touch is one hit a second.
class XUAI_TBArmTrigger : public ArmHitVolume {
public:
    engine::Ref<Scheme::Base::Brain::XUAI_BrainThebes> Brain; ///< set by the brain
    int Side = -1; ///< 0 or less the left arm's punch, above 0 the right arm's bash

    static void describe(engine::Type<XUAI_TBArmTrigger>& type);

private:
    void onTriggerEnter(engine::Collider& other) override;
};

}

namespace XUAI::Scheme::Base::Brain {

/// The backyard's boss. It waits hidden until its shrine wakes it, then walks at the player, screams once he is near,
/// and swings, bashes and (at half health) leaps at him. Glyph hits lower its health; at 60 it nurses its left hand,
/// at 0 it dies in its shot, and the shot's "Dissolve" ends it and records the defeat.
class XUAI_BrainThebes : public XUAI_Brain {
public:
    float ScreamDistance = 15;
    std::vector<ThebesAttacks> Attacks; ///< the punch, the bash and the half-health leap
    int HealthVariable = -1; ///< a Float variable
    int PatrollingStateId = 0; ///< for the author: the boss never patrols
    int ChasingStateId = 0;
    int AttackingStateId = 0;
    engine::Ref<::XUAI::XUAI_TBArmTrigger> LeftArm;
    engine::Ref<::XUAI::XUAI_TBArmTrigger> RightArm;
    float halfHp = 150;
    static constexpr float InjuredHealth = 60;

    static void describe(engine::Type<XUAI_BrainThebes>& type);

    void Init(XUAI& ai) override;
    void Start() override;
    void Update() override;
    void Stop() override { Active = false; }
    void OnEnableGO() override;
    void Die() override;
    void ReceiveDamage(Tarsel::Common::Tarsel_Damage damageObj) override;
    void OnAnimatorEventReceived(std::string_view eventId) override;

    void AttackHitLeftArm(engine::Collider& other);
    void AttackHitRightArm(engine::Collider& other);
    float calculateAreaDamage(engine::Vec3 target) const;
    bool canPerformAction() const;

    float health() const;
    int selectedAttack() const { return _selectedAttack; }
    int screams() const { return screamCount; }
    float handWeight() const;

protected:
    void onStateChanged(int oldState, int newState) override;

private:
    engine::Routine delayedStart();
    engine::Routine dissolve();
    void chasing();
    void attacking();
    void scream();
    void injured();
    void armsOff();
    void stopMovementAndSensor();
    void holdBody();
    void sendToPlayer(void (Tarsel::Player::Tarsel_PlayerDamage::*entry)(Tarsel::Common::Tarsel_Damage), float damage);
    const ThebesAttacks* attack(int index) const;
    bool distanceKnown() const;

    std::vector<engine::Ref<engine::Renderer>> dissolver;
    engine::Ref<engine::BodyIk> fullbody;
    engine::Ref<engine::GroundAligner> grounder;
    float _moveDistanceFromTarget = 0;
    int _selectedAttack = 0;
    float _attackTimer = 0;
    bool _screamed = false;
    bool attacked = false;
    bool attackSelected = false;
    int screamCount = 0;
    bool injuredShown_ = false;
    bool dissolving_ = false; ///< a second "Dissolve" starts nothing
};

}

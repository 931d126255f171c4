#pragma once

#include "creatures/common/patrol_walk.hpp"
#include "creatures/framework/brain.hpp"
#include "engine/animation/name_id.hpp"
#include "world/object_id.hpp"

namespace engine {
class Renderer;
class Template;
}

namespace Tarsel::AI {

/// A crypt creature: it fades in, walks its floor's route, chases the player whom its floor sees, spits at him from
/// close by or jumps at him from closer still, and searches where he was last seen. Glyph hits take its health; at
/// none it dies and dissolves, and may leave a reward.
class XUAI_Moonchild : public XUAI::Scheme::Base::Brain::XUAI_Brain {
public:
    float PatrolStopPointDelay = 10; ///< seconds at each waypoint
    float AttackRadius = 3;
    float NextAttackDelay = 4; ///< seconds an attack lasts
    float ProjectileForce = 50; ///< the spit's speed
    std::string LauchPosition; ///< the child from which the spit leaves
    engine::Vec3 ShootAdjustment{-10, 0, 0}; ///< degrees laid on the aim; a negative x lifts it
    std::string ProjectileName; ///< the child that is this creature's spit
    float JumpAttackRadius = 2; ///< within it the attack is a jump
    float SearchAreaRadius = 8; ///< half the side of the square searched
    float SearchingTimeout = 15; ///< seconds
    engine::Ref<engine::Template> Reward_UI3D;
    Interaction::ObjectId Reward_ID = Interaction::ObjectId::None;
    int HealthVariable = -1; ///< a Float variable of the scheme
    int PatrollingStateId = 0;
    int ChasingStateId = 0;
    int SearchingStateId = 0;
    int AttackingStateId = 0;

    static constexpr int RewardChances = 101; ///< draws from 0 to 100
    static constexpr int RewardBelowOrAt = 35;

    static void describe(engine::Type<XUAI_Moonchild>& type);

    void Init(XUAI::XUAI& ai) override;
    void Start() override;
    void Update() override;
    void Stop() override { Active = false; }
    void Die() override;
    void ReceiveDamage(Common::Tarsel_Damage damageObj) override;
    void OnAnimatorEventReceived(std::string_view eventId) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Whether a reward draw gives the reward.
    static bool rewards(int draw) { return draw <= RewardBelowOrAt; }
    const engine::Ref<engine::Object>& projectile() const { return _projectileGO; }

protected:
    void onStateChanged(int oldState, int newState) override;

private:
    engine::Routine delayedStart();
    engine::Routine appear();
    engine::Routine GiveRewardAndDissolve(bool give);
    void writeDissolve(float amount);

    void checkSight();
    void patrolling();
    void chasing();
    void attacking();
    void searching();
    void exitPatrolPoint();
    void launchProjectile();
    bool canPerformAction() const;
    bool animatorInTransition() const;
    bool stateTagged(engine::NameId tag) const;
    void trigger(std::string_view name) const;
    bool ownSight() const;
    bool chasingOrAttacking() const { return CurrentState == ChasingStateId || CurrentState == AttackingStateId; }

    PatrolWalk patrol;
    float _moveDistanceFromTarget = 0;
    float _attackTimer = 0;
    bool attacked = false;
    engine::Vec3 _searchAreaCenter;
    float _searchAreaRadius = 0;
    float _searchTimer = 0;
    std::vector<engine::Ref<engine::Renderer>> dissolver;
    engine::Ref<engine::Object> _projectileGO;
    engine::Ref<engine::Object> _launchTR;
    bool m_mineWasInSight = false;
    bool chasingShown = false; ///< the animator's "Chasing" as last written
};

}

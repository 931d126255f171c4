#pragma once

#include "core/sound/voice_over.hpp"
#include "creatures/framework/brain.hpp"
#include "engine/animation/name_id.hpp"
#include "world/object_id.hpp"

namespace engine {
class Animator;
class Renderer;
class Template;
}

namespace XUAI::Scheme::Base::Brain {

/// How a blue fairy answers one glyph.
struct Damages {
    enum class GlyphsIds { Light, Life, Death, Gate, Blood, Sun, Moon, Darkness };

    GlyphsIds Id = GlyphsIds::Light;
    float Duration = 2; ///< seconds of the damage effect
    int Animation = 0; ///< the animator's "DamageId" of the hit
    int StunAnimation = 0; ///< its "StunId" of the stun that follows

    static void describe(engine::Type<Damages>& type);
};

/// The doll of the house. Each life it shows itself in one of six poses at its respawn point, wakes when it sees the
/// player, patrols, chases, slaps, hugs and drops from the ceiling, is stunned and hurt by glyphs, and dies into a
/// reward. The spawner brings it back later. In the nursing pose it tells a tale while the player stays away.
class XUAI_BrainBlueFairy : public XUAI_Brain {
public:
    enum class Respawns { BangingHead, NursingBaby, LookingAtVoid, Normal, Ambush, InPieces };
    enum class Attacks { LongSlap, LongAndShortSlap, MortalHug, CeilingAmbush };
    enum class Cooldowns { Normal, CombingHair, ScratchingArms };
    using GlyphsIds = Damages::GlyphsIds;

    /// The capsule that the body keeps after death.
    struct BFCollider {
        engine::Vec3 Center;
        float Radius = 0;
        float Height = 0;

        static void describe(engine::Type<BFCollider>& type);
    };

    Respawns RespawnMode = Respawns::Normal; ///< the pose of this life; the spawner writes it
    std::string LefmArm = "sk_BF_L_UpperArm"; ///< the limbs that the in-pieces pose lacks
    std::string RightLeg = "sk_BF_R_Thigh";
    float SearchAreaRadius = 8; ///< metres: half the side of the square searched
    float SearchingTimeout = 15; ///< seconds before a search gives up
    float AmbushAttackRadius = 5; ///< metres
    float HugAttackRadius = 2; ///< metres: the hug takes hold only closer
    float AnticipationRadius = 8; ///< metres
    float AttackRadius = 2; ///< metres
    float NextAttackDelay = 2; ///< seconds of cool-down, less 1.5
    std::vector<Attacks> RandomAttacks;
    std::vector<Cooldowns> RandomCooldown;
    float PatrolStopPointDelay = 10; ///< seconds at each patrol point
    std::vector<Damages> Damage; ///< one for each glyph that can reach it
    BFCollider DeathCollider;
    engine::Ref<engine::Template> Reward_UI3D;
    Tarsel::ObjectId Reward_ID = Tarsel::ObjectId{};
    int HealthVariable = -1; ///< a Float variable
    int PatrollingStateId = 0;
    int ChasingStateId = 0;
    int AttackingStateId = 0;
    int CooldownStateId = 0;
    int SearchingStateId = 0;
    int StunStateId = 0;

    static void describe(engine::Type<XUAI_BrainBlueFairy>& type);

    void Init(XUAI& ai) override;
    void Start() override;
    void Update() override;
    void Stop() override { Active = false; }
    void Die() override;
    void StopVoiceOver() override;
    void ReceiveDamage(Tarsel::Common::Tarsel_Damage damageObj) override;
    void OnAnimatorIK(int layer) override;
    void OnAnimatorEventReceived(std::string_view eventId) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Animator off, body still; no caller in the game.
    void BecomeHagdoll();

    /// Health points that a slap takes after this many lives, before the attack's own factor.
    static float slapMultiplier(int respawns);
    /// The attack of a chase, from the pool and the lives so far.
    int getRandomAttack();
    int getRandomCooldown();
    const Damages* getDamage(int glyph) const;

    int lastAttack() const { return lastAttackSelected; }
    float lookingWeight() const { return lookWeight; }

protected:
    void onStateChanged(int oldState, int newState) override;

private:
    // Combat
    void checkIfInSight();
    void patrolState();
    void chasingState();
    void attackingState();
    void cooldownState();
    void searchingState();
    void checkDamageEffectDuration();
    void exitPatrolPoint();
    void SetPatrolPoint();
    void playRandomPatrolVO();
    void slapArmAttack(int id, float damage);
    void hugPlayer();
    void hugDamage(int hugStage);
    void leaveAmbush();
    void resetTimers();
    void lostTargetGoSearch();
    engine::Routine StartChasingDelayed(float secs, std::string exitParam);
    engine::Routine StartAttackDelayed(float secs);
    engine::Routine LeaveAmbushDelayed();
    engine::Routine applyStunDelayed(bool wait);
    engine::Routine adjustPostition(engine::Ref<engine::Object> pos);
    engine::Routine finishHug();

    // Life
    void respawnState();
    void startTale();
    engine::Routine DelayedRespawn();
    engine::Routine playTaleSequence(Tarsel::VoiceOver::Tarsel_VoiceOver::Lines lines);
    engine::Routine GiveRewardAndDissolve();
    void ragDollActivation(engine::Object& source, bool kinematic);

    /// A routine that finds the creature dead changes nothing any more.
    void changeStateWhileAlive(int id);
    bool alive() const { return !inFinalState(); }
    bool isIn(int state) const { return CurrentState == state; }
    bool sees() const;
    engine::Animator* animator() const;
    bool inTransition() const;
    bool currentStateHasTag(engine::NameId tag) const;
    void setBody(bool kinematic) const;
    void setAnticipation(bool on) const;
    void postOnCreature(std::string_view event) const;
    void postOnCamera(std::string_view event) const;

    static constexpr engine::NameId cooldownHashTag = engine::nameId("Cooldown");
    static constexpr engine::NameId patrolActionHashTag = engine::nameId("PatrolAction");
    static constexpr engine::NameId damageEffectHashTag = engine::nameId("DamageEffect");
    static constexpr engine::NameId armAttackHashTag = engine::nameId("ArmAttack");

    engine::Ref<engine::Collider> _aiCollider;
    engine::Vec3 _searchAreaCenter;
    int waypointIndex = -1; ///< below 0: start again from the nearest point
    float lookWeight = 0;
    float _moveDistanceFromTarget = 0;
    float _searchAreaRadius = 0;
    float _searchTimer = 0;
    float _attackTimer = 0;
    float _patrolPointTimer = 0;
    float _patrolDestinationTimer = 0;
    bool reachedPatrolPoint = false;
    bool selectedAttack = false;
    bool updateRespawnState = true;
    bool tookDamageWhileAmbush = false;
    std::vector<engine::Ref<engine::Object>> hideInPiecesRespawn;
    float damageEffectTimer = 0;
    bool runStun = false;
    bool acceptArmTriggerEvent = false;
    int lastAttackSelected = 0;
    std::optional<Damages> selectedDamage;
    float adjustPosTimer = 0;
    std::vector<engine::Ref<engine::Renderer>> dissolver;
    bool taleInterrupted = false;
    bool house_amb_bf_drone_played = false;
    bool universal_amb_shepardstone_played = false;
    bool m_playedEncounter = false;
    bool m_lostTargetStartedSearch = false;
    bool m_startedPatrol = false;
    bool m_playedRandomPatrolVo = false;
    int lastRandomVo = -1;
    bool m_isInStun = false;
    bool reportedLives = false; ///< a count of lives below 0 was logged
};

}

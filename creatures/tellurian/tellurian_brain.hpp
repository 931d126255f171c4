#pragma once

#include "creatures/thebes/thebes_brain.hpp"

class Tarsel_GlyphAura;

namespace XUAI::Scheme::Base::Brain {
class XUAI_BrainTellurian;
}

namespace XUAI {

/// An arm's hit volume on the Tellurian: it joins the brain a second after it starts, and while an attack swings it,
/// the player's touch is one hit a second.
class XUAI_TEArmTrigger : public ArmHitVolume {
public:
    engine::Ref<XUAI> AI;
    engine::Ref<Scheme::Base::Brain::XUAI_BrainTellurian> Brain; ///< bound a second after the start

    static void describe(engine::Type<XUAI_TEArmTrigger>& type);

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void dStart();
};

/// The Tellurian's beam volume: a second after it starts it moves under its `Parent`; the player in it during an
/// attack is struck by the beam.
class XUAI_TEShootTrigger : public engine::Component {
public:
    engine::Ref<XUAI> AI;
    engine::Ref<engine::Object> Parent; ///< where the volume is placed
    engine::Ref<Scheme::Base::Brain::XUAI_BrainTellurian> Brain;

    static void describe(engine::Type<XUAI_TEShootTrigger>& type);

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void dStart();
};

}

namespace XUAI::Scheme::Base::Brain {

/// The final battle's boss. It walks at the player and strikes with its arms near him, jumps at him from afar and
/// burns him with a charged beam; glyphs do not hurt it. While the player charges the amulet inside the spell
/// circle it cowers, still; after the first, third and seventh time it screams before it moves on. Its death shot
/// calls `Die`.
class XUAI_BrainTellurian : public XUAI_Brain {
public:
    std::vector<ThebesAttacks> Attacks; ///< the arms, the jump and the beam
    int PatrollingStateId = 0; ///< for the author: the boss never patrols
    int ChasingStateId = 0;
    int AttackingStateId = 0;
    std::string ChargingVFXName; ///< the child shown while the beam charges
    std::string BeamVFXName; ///< the beam's child
    engine::Ref<Tarsel_GlyphAura> GlyphAura; ///< the spell circle, which writes itself here
    std::vector<engine::Ref<::XUAI::XUAI_TEArmTrigger>> armsCollider;

    static constexpr float FirstAttackTimeOut = 8; ///< seconds an arms attack waits for the player to come near
    static constexpr float BeamDamage = 50000;
    static constexpr int BeamDamageId = 7;

    static void describe(engine::Type<XUAI_BrainTellurian>& type);

    void Init(XUAI& ai) override;
    void Start() override;
    void Update() override;
    void Stop() override { Active = false; }
    void Die() override;
    void ReceiveDamage(Tarsel::Common::Tarsel_Damage /*damageObj*/) override {}
    void OnAnimatorEventReceived(std::string_view eventId) override;

    void RegisterArmCollider(::XUAI::XUAI_TEArmTrigger& arm);
    void AttackHitLeftArm(engine::Collider& other);
    float calculateAreaDamage(engine::Vec3 target) const;
    bool canPerformAction() const;

    int selectedAttack() const { return _selectedAttack; }
    int cowerings() const { return m_insideAuraCount; }
    bool screaming() const { return m_isScreaming; }

protected:
    void onStateChanged(int oldState, int newState) override;

private:
    engine::Routine delayedStart();
    engine::Routine screamEnd();
    engine::Routine jumpDamage(engine::Vec3 target);
    void Scream();
    void chasing();
    void attacking();
    void arms(bool on);
    void turning(bool on);
    void holdBody();
    void stopMovementAndSensor();
    const ThebesAttacks* attack(int index) const;
    float radius(int index) const;

    engine::Ref<engine::Collider> _aiCollider;
    engine::Ref<engine::Object> _beamVFX;
    engine::Ref<engine::Object> _chargingVFX;
    float _moveDistanceFromTarget = 0;
    int _selectedAttack = 0;
    float _attackTimer = 0;
    bool attacked = false;
    bool attackSelected = false;
    float _firstAttackTimeOut = FirstAttackTimeOut;
    bool wasInsideAura = false;
    int m_insideAuraCount = 0;
    bool m_isScreaming = false;
};

}

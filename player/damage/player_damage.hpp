#pragma once

#include "player/common/damage.hpp"

namespace engine {
class Material;
class Template;
}

namespace Tarsel::Player {

class Tarsel_PlayerControl;

/// How the player is hurt and dies: one entry for each kind of attack, each with its own guard, reaction, shake and
/// sounds, and a drain of the live profile's health that speeds up as it goes.
class Tarsel_PlayerDamage : public engine::Component {
public:
    static constexpr float slotHp = 50; ///< health points of a slot
    engine::Ref<Tarsel_PlayerControl> Player;
    engine::Ref<engine::Object> BF_F_HugPosition; ///< where the hug holds the player from the front
    engine::Ref<engine::Object> BF_B_HugPosition; ///< and from behind
    engine::Ref<engine::Template> NiloDissolveTemplate; ///< the dissolving double

    static void describe(engine::Type<Tarsel_PlayerDamage>& type);

    using Damage = Common::Tarsel_Damage;
    void ReceiveDamage(Damage damage);
    /// In any state, without a reaction.
    void ReceiveDamage(float amount);
    void BF_HugStart(bool front);
    void BF_ReceiveDamage(Damage damage);
    void BC_Damage(Damage damage);
    void TE_MagicDamage(Damage damage);
    void TB_Damage(Damage damage);
    void TB_PunchDamage(Damage damage);
    void TB_LeapDamage(Damage damage);
    void TB_BashDamage(Damage damage);
    void MC_Damage(Damage damage);
    void TE_Jump_Damage(Damage damage);
    void TE_Arms_Damage(Damage damage);
    /// Once: the state Dying, and the game-over menu seven seconds later.
    void Die();
    /// Not in Action, Cutscene, Dying, Puzzle, Question or GameOverMenu.
    bool canReceiveDamage() const;

private:
    void onFirstFrame() override;
    void onFrame() override;

    void decreaseHP(float damage, bool checkDeath, std::string callback = {});
    engine::Routine decreaseHealth(float damage, bool checkDeath, std::string callback);
    void TB_CheckDeath();
    void gameOver();
    void bcDissolvePlayer();
    void damageSVFX();
    void startDamageAnimation();
    void setDirection(const Damage& damage, bool fromRecord);
    void rumble();
    void hitFromCreature(const Damage& damage, std::string_view hitSound);
    void burnOrSpell(const Damage& damage, std::string_view hitSound);
    void closeScreensWithControl();
};

/// The double that stands in for a player who burns away: its materials dissolve over 200 frames, then it goes.
class Tarsel_PlayerDissolve : public engine::Component {
public:
    std::vector<engine::Ref<engine::Material>> Materials;

    static void describe(engine::Type<Tarsel_PlayerDissolve>& type);

private:
    void onCreate() override;
    void onFirstFrame() override;
    engine::Routine dissolve();
};

/// At the end of the death clip, swaps the player for a rag-doll in the same pose.
class Tarsel_PlayerRagDoll : public engine::Component {
public:
    engine::Ref<engine::Template> RagdollTemplate;

    static void describe(engine::Type<Tarsel_PlayerRagDoll>& type);

    void DeathAnimationEnded();

private:
    engine::Ref<engine::Object> ragdoll_;
};

/// Copies the local poses of the source's children, deepest first, onto the target's children of the same names.
void copyPose(const engine::Object& source, engine::Object& target, std::string_view skipped = {});

}

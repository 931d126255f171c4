/*
 * Turns hits into lost health, a hurt reaction and, at zero health, the player's death. An entry
 * that takes a damage record first asks canReceiveDamage, then sets the animator's reaction, plays
 * sound and rumble, and starts a drain that runs over several frames. IsRecivingDamage ties the
 * parts together: the entries raise it, onFrame lowers it once the reaction has passed, and the
 * creatures' entries refuse hits while it is up. The several ways to die all meet in Die, which
 * acts once. The rest replaces the dead figure, with a dissolving double or a ragdoll in the same
 * pose.
 */
#include "player/damage/player_damage.hpp"

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/ik.hpp"
#include "engine/math/random.hpp"
#include "engine/render/material.hpp"
#include "interface/glyphs/symbols.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/menus/game_over_menu.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/input/player_input.hpp"

namespace Tarsel::Player {
namespace {

constexpr float DrainStep = 0.2f; ///< the first bite of a drain; each next one bites this much more
constexpr float GameOverDelay = 7; ///< seconds
constexpr float DissolveDelay = 2;
constexpr float HealHintShare = 0.25f; ///< of full health
constexpr float HintSeconds = 15;
// The tag onFrame looks for in the animator's next state to tell that a hurt reaction is coming.
constexpr engine::NameId DamageTag = engine::nameId("Damage");

// Values of the animator's "DamageId". The hugs must stay next to each other, 5 to 7, as onFrame
// tests them as a range.
enum Reactions { FrontHit = 0, FrontHitTwo = 1, BackHit = 2, BackHitTwo = 3, HugFront = 5, HugBack = 6, HugLast = 7 };

constexpr std::array<std::string_view, 5> PainVoices{"play_vx_nilo_wild_pain", "play_vx_nilo_wild_short_pains",
    "play_vx_nilo_wild_grunt", "play_vx_nilo_wild_scream", "play_vx_nilo_wild_small_exertion"};

}

void Tarsel_PlayerDamage::describe(engine::Type<Tarsel_PlayerDamage>& type)
{
    type.field("BF_F_HugPosition", &Tarsel_PlayerDamage::BF_F_HugPosition);
    type.field("BF_B_HugPosition", &Tarsel_PlayerDamage::BF_B_HugPosition);
    type.field("NiloDissolveTemplate", &Tarsel_PlayerDamage::NiloDissolveTemplate);
    type.method("Die", &Tarsel_PlayerDamage::Die);
    // gameOver, bcDissolvePlayer and TB_CheckDeath are also called by these names from callLater
    // and decreaseHealth, so a rename has to change both places.
    type.method("gameOver", &Tarsel_PlayerDamage::gameOver);
    type.method("bcDissolvePlayer", &Tarsel_PlayerDamage::bcDissolvePlayer);
    type.method("TB_CheckDeath", &Tarsel_PlayerDamage::TB_CheckDeath);
    type.method("BF_HugStart", &Tarsel_PlayerDamage::BF_HugStart);
}

void Tarsel_PlayerDamage::onFirstFrame()
{
    // Taken at the first frame, from the scene's hub. The entries test it for null, so a hit
    // before that does nothing.
    Player = Tarsel_PlayerControl::Instance;
}

bool Tarsel_PlayerDamage::canReceiveDamage() const
{
    switch (gameState()) {
    case GameState::Action:
    case GameState::Cutscene:
    case GameState::Dying:
    case GameState::Puzzle:
    case GameState::Question:
    case GameState::GameOverMenu:
        return false;
    // States not listed let damage through, among them Playing, Glyphs and Inventory. A new state
    // that should shield the player has to be added above.
    default:
        return true;
    }
}

void Tarsel_PlayerDamage::rumble()
{
    if (Player && Player->PComponents.PInput)
        Player->PComponents.PInput->VibrateForSeconds(1, 1, 0.3f);
}

void Tarsel_PlayerDamage::damageSVFX()
{
    if (!Player)
        return;
    Player->PStates.IsRecivingDamage = true;
    Player->postSound("play_sx_player_takedamage");
    if (currentScene() != Scenes::D_House)
        Player->postSound("play_sx_player_generic_dealdamage");
}

// Sets the trigger but not "DamageId": the caller chooses the reaction first, or the last one used
// plays again.
void Tarsel_PlayerDamage::startDamageAnimation()
{
    if (!Player)
        return;
    Player->PStates.IsRecivingDamage = true;
    if (const auto& animator = Player->PComponents.Animator)
        animator->setTrigger("Damage");
    const auto voice = engine::random().range(0, static_cast<int>(PainVoices.size()));
    Player->postSound(PainVoices[static_cast<std::size_t>(voice)]);
}

/// From behind, a record's front hits become back hits; the creatures' entries always take the one back hit.
void Tarsel_PlayerDamage::setDirection(const Damage& damage, bool fromRecord)
{
    const auto& animator = Player ? Player->PComponents.Animator : nullptr;
    if (!animator || !damage.Origin)
        return;
    // Compares where the two face, not where they stand. Facing the same way gives 1, a hit from
    // behind; face to face gives -1, a hit from the front. At exactly 0 the id in the animator
    // stays as it was.
    const float d = engine::dot(Player->object().forward(), damage.Origin->forward());
    if (d > 0) {
        int id = BackHit;
        // From a record, 0 becomes 2 and 1 becomes 3, while another id such as 5 passes unchanged.
        if (fromRecord)
            id = damage.DamageId == FrontHit ? BackHit : damage.DamageId == FrontHitTwo ? BackHitTwo : damage.DamageId;
        animator->setInt("DamageId", id);
    } else if (d < 0) {
        animator->setInt("DamageId", damage.DamageId);
    }
}

void Tarsel_PlayerDamage::ReceiveDamage(Damage damage)
{
    if (!Player || !canReceiveDamage())
        return;
    rumble();
    // With the death check on, the drain itself calls Die when it reaches zero.
    decreaseHP(damage.Damage, true);
    damageSVFX();
    setDirection(damage, true);
    Player->PStates.IsRecivingDamage = true;
    if (const auto& animator = Player->PComponents.Animator)
        animator->setTrigger("Damage");
}

void Tarsel_PlayerDamage::BF_ReceiveDamage(Damage damage)
{
    // ReceiveDamage makes the same test, but without it here the hit sound would play for a hit
    // that was refused.
    if (!Player || !canReceiveDamage())
        return;
    ReceiveDamage(damage);
    Player->postSound("play_sx_player_takedamage_bluefairy");
}

// Takes a bare amount with no test of the game state, no rumble and no animation; only the drain,
// the sounds and the flag follow.
void Tarsel_PlayerDamage::ReceiveDamage(float amount)
{
    if (!Player)
        return;
    decreaseHP(amount, true);
    damageSVFX();
}

// Starts the hug's reaction and costs no health. Its id of 5 or 6 makes onFrame put the backpack
// away.
void Tarsel_PlayerDamage::BF_HugStart(bool front)
{
    if (!Player)
        return;
    Player->PStates.IsRecivingDamage = true;
    if (const auto& animator = Player->PComponents.Animator) {
        animator->setInt("DamageId", front ? HugFront : HugBack);
        animator->setTrigger("Damage");
    }
}

// Player is used unchecked here, so callers test it, together with canReceiveDamage and
// IsRecivingDamage.
void Tarsel_PlayerDamage::hitFromCreature(const Damage& damage, std::string_view hitSound)
{
    setDirection(damage, false);
    Player->PStates.IsRecivingDamage = true;
    if (const auto& animator = Player->PComponents.Animator)
        animator->setTrigger("Damage");
    rumble();
    startDamageAnimation();
    // The drain's own death check is off; TB_CheckDeath runs when it has ended and chooses the
    // death clip as well.
    decreaseHP(damage.Damage, false, "TB_CheckDeath");
    if (const auto& camera = Player->PComponents.Camera)
        camera->ShakeCamera(2, 1.8f);
    damageSVFX();
    Player->postSound(hitSound);
}

void Tarsel_PlayerDamage::burnOrSpell(const Damage& damage, std::string_view hitSound)
{
    const PlayerStates& states = Player->PStates;
    // A dream catcher shields from burns and spells only; the other entries do not look at it.
    if (!canReceiveDamage() || states.IsRecivingDamage || states.IsInsideDreamCatcher || states.CHE_MaximumLife)
        return;
    rumble();
    // The record's id is used as it is, with no turn for a hit from behind.
    if (const auto& animator = Player->PComponents.Animator)
        animator->setInt("DamageId", damage.DamageId);
    startDamageAnimation();
    decreaseHP(damage.Damage, false);
    if (const auto& camera = Player->PComponents.Camera)
        camera->ShakeCamera(2.5f, 3);
    damageSVFX();
    // This hit kills whatever health is left: after two seconds bcDissolvePlayer hides the body
    // and calls Die. That is why the drain above has neither a death check nor a callback.
    callLater("bcDissolvePlayer", DissolveDelay);
    Player->postSound(hitSound);
}

void Tarsel_PlayerDamage::BC_Damage(Damage damage)
{
    if (Player)
        burnOrSpell(damage, "play_sx_npc_enemy_burningcrimson_attack_hit");
}

void Tarsel_PlayerDamage::TE_MagicDamage(Damage damage)
{
    if (Player)
        burnOrSpell(damage, "play_sx_npc_enemy_tellurian_attack_magicspell_hit");
}

// The steps of hitFromCreature without a closing hit sound of the creature's own.
void Tarsel_PlayerDamage::TB_Damage(Damage damage)
{
    if (!Player || !canReceiveDamage() || Player->PStates.IsRecivingDamage)
        return;
    setDirection(damage, false);
    Player->PStates.IsRecivingDamage = true;
    if (const auto& animator = Player->PComponents.Animator)
        animator->setTrigger("Damage");
    rumble();
    startDamageAnimation();
    decreaseHP(damage.Damage, false, "TB_CheckDeath");
    if (const auto& camera = Player->PComponents.Camera)
        camera->ShakeCamera(2, 1.8f);
    damageSVFX();
}

void Tarsel_PlayerDamage::TB_PunchDamage(Damage damage)
{
    if (Player && canReceiveDamage() && !Player->PStates.IsRecivingDamage)
        hitFromCreature(damage, "play_sx_npc_enemy_king_attack_punch_hit");
}

void Tarsel_PlayerDamage::TB_LeapDamage(Damage damage)
{
    if (Player && canReceiveDamage() && !Player->PStates.IsRecivingDamage)
        hitFromCreature(damage, "play_sx_npc_enemy_king_attack_leap_hit");
}

void Tarsel_PlayerDamage::TB_BashDamage(Damage damage)
{
    if (Player && canReceiveDamage() && !Player->PStates.IsRecivingDamage)
        hitFromCreature(damage, "play_sx_npc_enemy_king_attack_bash_hit");
}

void Tarsel_PlayerDamage::MC_Damage(Damage damage)
{
    if (Player && canReceiveDamage() && !Player->PStates.IsRecivingDamage)
        hitFromCreature(damage, "play_sx_player_takedamage_moonchild");
}

void Tarsel_PlayerDamage::TE_Jump_Damage(Damage damage)
{
    // With CHE_MaximumLife set, the whole reaction is skipped here. The TB and MC entries still
    // play theirs, and only decreaseHP holds the health back.
    if (Player && canReceiveDamage() && !Player->PStates.IsRecivingDamage && !Player->PStates.CHE_MaximumLife)
        hitFromCreature(damage, "play_sx_npc_enemy_tellurian_attack_jump_hit");
}

void Tarsel_PlayerDamage::TE_Arms_Damage(Damage damage)
{
    if (Player && canReceiveDamage() && !Player->PStates.IsRecivingDamage && !Player->PStates.CHE_MaximumLife)
        hitFromCreature(damage, "play_sx_npc_enemy_tellurian_attack_arms_hit");
}

void Tarsel_PlayerDamage::decreaseHP(float damage, bool checkDeath, std::string callback)
{
    // No drain means no callback either, so TB_CheckDeath does not run after such a hit.
    if (Player && Player->PStates.CHE_MaximumLife)
        return;
    start(decreaseHealth(damage, checkDeath, std::move(callback)));
}

engine::Routine Tarsel_PlayerDamage::decreaseHealth(float damage, bool checkDeath, std::string callback)
{
    if (!Player || !liveProfile())
        co_return;
    PlayerStates& states = Player->PStates;
    states.IsSubtractingHealth = true;
    // The floor for this drain, fixed before the first bite.
    const float goal = liveProfile()->CurrentHealth - damage;
    // The bites grow, so that a big hit drains fast.
    for (float taken = 0; damage > taken;) {
        // Fetched again at each round, since the profile may have gone during the wait for the
        // frame's end.
        System::Tarsel_Profile* profile = liveProfile();
        if (!profile)
            break;
        taken += DrainStep;
        profile->CurrentHealth -= taken;
        if (profile->CurrentHealth <= 0) {
            profile->CurrentHealth = 0;
            break;
        }
        if (profile->CurrentHealth < goal) {
            // The last bite would go too far, so health stops at the goal. A hit of 10 from 100
            // bites 0.2, 0.4, 0.6 and so on: nine bites take 9, the tenth would make it 11, and
            // health is set to 90.
            profile->CurrentHealth = goal;
            break;
        }
        co_await engine::endOfFrame();
    }
    // Lowered before the profile is tested, so the flag does not stay up when the profile is gone.
    states.IsSubtractingHealth = false;
    System::Tarsel_Profile* profile = liveProfile();
    if (!profile)
        co_return;

    const auto& hints = IGUI::Tarsel_HelperMessage::Instance;
    if (checkDeath && profile->CurrentHealth <= 0) {
        profile->CurrentHealth = 0;
        Die();
        if (const auto& animator = Player->PComponents.Animator)
            animator->setTrigger("Die");
        Player->postSound("play_vx_nilo_wild_death");
    } else if (profile->HealthSlots > 0 && profile->CurrentHealth / (profile->HealthSlots * slotHp) <= HealHintShare
        && !profiles().VisualizedGuide("HealTip0")) {
        // Shown once per guide record, at a quarter of full health or less: with slots worth 100
        // in all, from 25 down. The test for slots above zero keeps the division valid.
        if (hints)
            hints->ShowHeal(HintSeconds);
        profiles().VisualizeGuide("HealTip0");
    }
    // Comes after the drain, so the called method sees the final health.
    if (!callback.empty())
        call(callback);
    // The first drain to get this far also explains healing, however much health is left; the
    // guide record keeps it from coming back.
    if (!profiles().VisualizedGuide("UseHealth")) {
        if (hints)
            hints->ShowHeal(HintSeconds);
        profiles().VisualizeGuide("UseHealth");
    }
}

// Called by name at the end of a creature's drain; with health left it does nothing.
void Tarsel_PlayerDamage::TB_CheckDeath()
{
    const System::Tarsel_Profile* profile = liveProfile();
    if (!profile || profile->CurrentHealth > 0 || !Player)
        return;
    Die();
    if (const auto& animator = Player->PComponents.Animator) {
        animator->setInt("DeathId", 0);
        animator->setTrigger("Die");
    }
}

void Tarsel_PlayerDamage::onFrame()
{
    if (!Player || !System::Tarsel_ProfileManager::Instance || Player->PStates.IsDead)
        return;
    const auto& animator = Player->PComponents.Animator;
    if (!animator)
        return;
    // The glyph wheel and the inventory close when the player is hurt: also while they are up.
    const GameState state = gameState();
    if (state != GameState::Playing && state != GameState::Glyphs && state != GameState::Inventory)
        return;
    PlayerStates& states = Player->PStates;
    // While the next state on layer 0 carries the tag, the flag is held up and the screens are
    // kept closed. The first frame without it falls to the branch below, which runs once because
    // it lowers the flag.
    if (animator->nextState(0).tag == DamageTag) {
        states.IsRecivingDamage = true;
        // A hug hides the backpack; it comes back when the reaction has passed and the player
        // lives.
        const int reaction = animator->getInt("DamageId");
        if (reaction >= HugFront && reaction <= HugLast)
            Player->PBackPack.EnableBackPack(false);
        closeScreensWithControl();
        states.IsSelectingGlyph = false;
    } else if (states.IsRecivingDamage) {
        states.IsRecivingDamage = false;
        // Catches a player whose health ran out in a drain that made no death check.
        if (const System::Tarsel_Profile* profile = liveProfile(); profile && profile->CurrentHealth <= 0)
            Die();
        else
            Player->PBackPack.EnableBackPack(true);
    }
}

// Hides a screen only while it has control.
void Tarsel_PlayerDamage::closeScreensWithControl()
{
    if (const auto& wheel = IGUI::Tarsel_Symbols::Instance; wheel && wheel->CanControll)
        wheel->HideSymbols();
    if (const auto& inventory = IGUI::Tarsel_Inventory::Instance; inventory && inventory->CanControll)
        inventory->HideInventory();
}

void Tarsel_PlayerDamage::Die()
{
    // A drain, its callback, onFrame and the dissolve can each get here for one death. Only the
    // first goes on, so the death is counted once and the game-over menu is scheduled once.
    if (!Player || Player->PStates.IsDying)
        return;
    closeScreensWithControl();
    // Set after the screens have closed, so it replaces any state they set. From here
    // canReceiveDamage refuses hits and onFrame returns early.
    setGameState(GameState::Dying);
    PlayerStates& states = Player->PStates;
    states.IsDying = states.IsDead = true;
    states.IsUsingFlashLight = states.IsUsingAmulet = false;
    Tarsel::setEnabled(engine::Ref<engine::Component>(Player->PComponents.LookAt), false);
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->TotalDeath = saturatedSum(profile->TotalDeath, 1);
    callLater("gameOver", GameOverDelay);
}

void Tarsel_PlayerDamage::gameOver()
{
    if (const auto& menu = Menu::Tarsel_GameOverMenu::Instance)
        menu->ShowMenu();
}

void Tarsel_PlayerDamage::bcDissolvePlayer()
{
    if (!Player)
        return;
    // The real body vanishes in the same call that places the double, so one seems to be the
    // other. Should no double be made, the player still dies.
    Player->RenderPlayerOnOff(false);
    const engine::Object& body = Player->object();
    if (const auto double_ = engine::instantiate(NiloDissolveTemplate, body.position(), body.rotation()))
        copyPose(body, *double_, "AimTransform");
    Die();
}

// Walks both trees together, pairing children by name. The two roots are left alone, so the caller
// places the target itself. A child with no partner is passed over with everything below it.
void copyPose(const engine::Object& source, engine::Object& target, std::string_view skipped)
{
    for (const engine::Ref<engine::Object>& child : source.children()) {
        // The text may stand anywhere in the name, and a match leaves out that child's whole
        // branch.
        if (!skipped.empty() && child->name().find(skipped) != std::string::npos)
            continue;
        const engine::Ref<engine::Object> match = target.findChild(child->name());
        if (!match)
            continue;
        copyPose(*child, *match, skipped);
        // Local poses do not depend on the parent's, so setting them after the children is
        // harmless.
        match->setLocalPosition(child->localPosition());
        match->setLocalRotation(child->localRotation());
    }
}

void Tarsel_PlayerDissolve::describe(engine::Type<Tarsel_PlayerDissolve>& type)
{
    type.field("Materials", &Tarsel_PlayerDissolve::Materials);
}

// dissolve() leaves the amount at 1, so a material used again by a later double has to be put back
// to 0 before it shows.
void Tarsel_PlayerDissolve::onCreate()
{
    for (const engine::Ref<engine::Material>& material : Materials) {
        if (material)
            material->setFloat("_DissolveAmount", 0);
    }
}

void Tarsel_PlayerDissolve::onFirstFrame()
{
    start(dissolve());
}

engine::Routine Tarsel_PlayerDissolve::dissolve()
{
    constexpr float FrameStep = 0.005f; ///< of the amount: 200 frames
    co_await engine::nextFrame();
    for (float amount = 0; amount < 1;) {
        // Capped so that the last step lands on exactly 1, which also ends the loop. The step is
        // per frame, not per second: about 3.3 seconds at 60 frames a second, longer at a lower
        // rate.
        amount = std::min(1.0f, amount + FrameStep);
        for (const engine::Ref<engine::Material>& material : Materials) {
            if (material)
                material->setFloat("_DissolveAmount", amount);
        }
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    // Destroys the double itself, after the frames at full dissolve have passed.
    object().destroy();
}

void Tarsel_PlayerRagDoll::describe(engine::Type<Tarsel_PlayerRagDoll>& type)
{
    type.field("RagdollTemplate", &Tarsel_PlayerRagDoll::RagdollTemplate);
    type.method("DeathAnimationEnded", &Tarsel_PlayerRagDoll::DeathAnimationEnded);
}

// Swaps the animated figure for a ragdoll in the same pose. It is registered by name so that
// content can call it when the death clip ends.
void Tarsel_PlayerRagDoll::DeathAnimationEnded()
{
    // The local pose, taken as a world one, as the figure stands at the scene's root.
    const engine::Object& body = object();
    ragdoll_ = engine::instantiate(RagdollTemplate, body.localPosition(), body.localRotation());
    // Without a ragdoll the figure stays active, so the body does not disappear.
    if (!ragdoll_)
        return;
    const engine::Ref<engine::Object> own = object().findDescendant("Nilo");
    const engine::Ref<engine::Object> copy = ragdoll_->findDescendant("Nilo");
    if (own && copy) {
        // copyPose starts at the children, so the "Nilo" node needs its own world pose first; the
        // local poses below it then fall into the right place.
        copy->setPose(own->position(), own->rotation());
        copyPose(*own, *copy);
    }
    // Comes last, after the pose has been read, and only switches the figure off; the object
    // remains.
    object().setActive(false);
}

}

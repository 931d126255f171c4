/*
 * Plays the two bosses from their shipped templates and checks health, hit reactions, damage by
 * distance and how each fight ends. Thebes loses health to glyph hits and has his defeat recorded
 * in the profile, which then keeps him out of the scene. The Tellurian reacts to the player's
 * state flags, so its test sets them by hand and calls Update itself. The last test joins the
 * Tellurian, the spell circle and the moon: a strike on the moon spends a glyph and hides the
 * circle until the next step is due.
 */
#include "core/profile/profile.hpp"
#include "creatures/tellurian/tellurian_brain.hpp"
#include "creatures/thebes/thebes_brain.hpp"
#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "player/camera/player_camera.hpp"
#include "tests/creatures/creature_test.hpp"
#include "world/mistic/battle/glyph_aura.hpp"
#include "world/mistic/battle/mistic_moon.hpp"

using namespace Tarsel;
using Tarsel::ObjectId;
using XUAI::Scheme::Base::Brain::XUAI_BrainTellurian;
using XUAI::Scheme::Base::Brain::XUAI_BrainThebes;

namespace {

class Bosses : public test::CreatureTest {
protected:
    Bosses()
    {
        copyShipped("workshop/figure");
        copyShipped("creatures/thebes");
        copyShipped("creatures/tellurian");
        copyShipped("scenes/h_final_battle/battle_materials.yaml");
    }

    // Looks the brain up by name on every call, so the creature must be in the scene; the
    // reference must not be kept once the boss has been removed.
    XUAI_BrainThebes& thebes() { return *creature("Thebes")->Brain.as<XUAI_BrainThebes>(); }
    XUAI_BrainTellurian& tellurian() { return *creature("Tellurian")->Brain.as<XUAI_BrainTellurian>(); }
    Common::Tarsel_Damage glyphHit(float amount) { return {player, static_cast<int>(Glyphs::Death), amount, 0}; }
};

TEST_F(Bosses, TheKingHidesUntilWokenLosesHealthToGlyphsAndIsGoneForGoodOnceDissolved)
{
    startPlaying();
    const auto king = add("Thebes: {template: creatures/thebes/thebes.yaml, position: [0, 0, 30]}");
    play(0.7f);
    EXPECT_FALSE(king->activeSelf()) << "hidden until its shrine wakes it";
    EXPECT_TRUE(thebes().LeftArm && thebes().RightArm);
    EXPECT_EQ(thebes().health(), 200);

    // Does here what the shrine does in the game; before this the king is inactive.
    king->setActive(true);
    thebes().ReceiveDamage(glyphHit(60));
    EXPECT_EQ(thebes().health(), 140);
    play(0.3f);
    thebes().ReceiveDamage(glyphHit(60));
    EXPECT_EQ(thebes().health(), 140) << "a hit during the hit reaction is ignored";
    heard();

    // The drawn punch does 10: twice that at his feet, and nothing from ten metres on.
    for (const auto& [distance, expected] : {std::pair{0.0f, 20.0f}, {4.0f, 12.0f}, {10.0f, 0.0f}, {14.0f, 0.0f}})
        EXPECT_NEAR(thebes().calculateAreaDamage(king->position() + engine::Vec3(distance, 0, 0)), expected, 0.01f)
            << distance;

    // Lets the hit reaction run out, or the next hit would be ignored like the one before. Then
    // 140 - 90 leaves 50, low enough for the injured pose.
    play(1);
    thebes().ReceiveDamage(glyphHit(90));
    EXPECT_EQ(thebes().health(), 50);
    play(0.5f);
    EXPECT_TRUE(creature("Thebes")->AIAnimator()->getBool("Injured"));
    ASSERT_TRUE(playUntil([&] { return thebes().handWeight() >= 1; }, 3)) << "the wounded hand blends in over a second";

    play(1);
    thebes().ReceiveDamage(glyphHit(500));
    EXPECT_TRUE(thebes().inFinalState());
    play(0.1f);
    EXPECT_EQ(thebes().handWeight(), 0) << "dead, the hand lets go";
    thebes().ReceiveDamage(glyphHit(500));
    EXPECT_FALSE(liveProfile()->ThebesDefeated) << "only the dissolve records it";
    // Sent twice, so that a repeated event is covered as well; the king must still dissolve and
    // disappear as after one.
    creature("Thebes")->brainAnimatorEvent("Dissolve");
    creature("Thebes")->brainAnimatorEvent("Dissolve");
    EXPECT_TRUE(liveProfile()->ThebesDefeated) << "recorded as the dissolve begins";
    // Two seconds of dissolving, five of waiting and half a second to spare.
    play(7.5f);
    EXPECT_FALSE(find("Thebes")) << "gone five seconds after the two of the dissolve";

    // The profile still holds the defeat, so the same template under the same name now removes
    // itself.
    add("Thebes: {template: creatures/thebes/thebes.yaml, position: [0, 0, 30]}");
    play(0.7f);
    EXPECT_FALSE(find("Thebes")) << "a defeated king is removed as the scene starts";
}

TEST_F(Bosses, TheTellurianCowersScreamsAfterTheFirstAndThirdHurtsByDistanceAndDiesOnce)
{
    startPlaying();
    add("Tellurian: {template: creatures/tellurian/tellurian.yaml, position: [0, 0, 30]}");
    play(1.5f);
    EXPECT_EQ(tellurian().armsCollider.size(), 2u) << "both arms joined the brain a second after they started";
    // The amulet sets the charging flag every frame, so each step is taken here between frames.
    auto& states = hub().PStates;
    std::vector<bool> screamed;
    for (int cowering = 1; cowering <= 4; ++cowering) {
        // Cowering needs both flags. Update is called directly after each change, so the brain
        // sees the values set here before a frame can overwrite the charging flag.
        states.IsInsideGlyphAura = states.IsAmuletCharging = true;
        tellurian().Update();
        EXPECT_EQ(tellurian().cowerings(), cowering);
        EXPECT_TRUE(creature("Tellurian")->AIAnimator()->getBool("IsProtecting"));
        states.IsAmuletCharging = false;
        tellurian().Update();
        EXPECT_FALSE(creature("Tellurian")->AIAnimator()->getBool("IsProtecting"));
        screamed.push_back(tellurian().screaming());
        // Three seconds let a scream end before the next round, so that each entry in screamed
        // belongs to its own cowering.
        play(3);
    }
    EXPECT_EQ(screamed, (std::vector<bool>{true, false, true, false})) << "after the first and third only";
    states.IsInsideGlyphAura = false;
    states.IsAmuletCharging = true;
    tellurian().Update();
    EXPECT_EQ(tellurian().cowerings(), 4) << "charging outside the circle is no cause";

    // The drawn attack's damage, twice over at its feet, runs out at ten metres.
    const float full = tellurian().calculateAreaDamage(find("Tellurian")->position());
    EXPECT_EQ(full, tellurian().Attacks[tellurian().selectedAttack()].Damage * 2);
    EXPECT_EQ(tellurian().calculateAreaDamage(find("Tellurian")->position() + engine::Vec3(0, 0, 10)), 0);
    tellurian().Die();
    EXPECT_TRUE(tellurian().inFinalState());
}

TEST_F(Bosses, TheAmuletsAimIsNeverPulledOntoTheTellurianThatGlyphsCannotHurt)
{
    // Else, standing anywhere near the way to the moon, it takes the ray off the moon.
    startPlaying();
    profiles().CollectObject(ObjectId::Flashlight, 1);
    profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
    // Placed 2.5 m to the side at 8 m ahead, about 17 degrees off the line of view. The cosine of
    // 0.94 checked below allows about 20, so the boss is near enough for the aim to be drawn to
    // it.
    add("Tellurian: {template: creatures/tellurian/tellurian.yaml, position: [-2.5, 0, 8]}");
    const auto& camera = hub().PComponents.Camera;
    engine::input().feedPress("Amulet");
    play(1);
    ASSERT_TRUE(hub().PStates.IsUsingAmulet);
    ASSERT_GT(engine::dot(camera->object().forward(),
                  engine::normalized(find("Tellurian")->position() - camera->object().position())),
        0.94f)
        << "well within the aim's reach";
    const engine::Vec3 centre = find<engine::Collider>("Tellurian")->bounds().center();
    EXPECT_GT(engine::distance(camera->AimTarget->position(), centre), 1);
}

TEST_F(Bosses, EachStrikeOnTheMoonSpendsTheCirclesGlyphAndCallsTheNextStepAfterTenSecondsOfPlay)
{
    startPlaying();
    profiles().UnlockGlyph(Glyphs::Death);
    profiles().UnlockGlyph(Glyphs::Light);
    // Glyphs and Positions are matched by index: the first step is Death at One, the second Light
    // at Two. There is no third, which the end of the test relies on.
    add(R"(Tellurian: {template: creatures/tellurian/tellurian.yaml, position: [0, 0, 30]}
Circle: {Tarsel_AuraTrigger: {}, children: {Rune: {}}}
Places: {children: {One: {position: [0, 0, 4]}, Two: {position: [5, 0, 4]}}}
Spell circle:
  Tarsel_GlyphAura:
    AuraRoot: Circle
    AuraTransform: Circle/Rune
    GlyphMaterial: scenes/h_final_battle/battle_materials.yaml#rune
    Tellurian: Tellurian
    Glyphs: [{Glyph: Death}, {Glyph: Light}]
    Positions: [{Position: Places/One}, {Position: Places/Two}]
Moon:
  Tarsel_MisticMoon: {Aura: Spell circle, MoonBeam: ./Beam, MoonLight: ./Glow}
  children: {Beam: {active: false}, Glow: {Light: {}}}
)");
    const auto aura = find<Tarsel_GlyphAura>("Spell circle");
    const auto moon = find<Mistic::Tarsel_MisticMoon>("Moon");
    play(1.2f);
    EXPECT_EQ(tellurian().GlyphAura, aura);
    EXPECT_FALSE(find("Circle")->activeSelf());
    states().CurrentState = GameState::PauseMenu;
    // Twelve seconds are more than the delay of ten, so the circle would appear here if paused
    // time counted.
    play(12);
    EXPECT_FALSE(find("Circle")->activeSelf()) << "the delay counts only play";
    states().CurrentState = GameState::Playing;
    play(10.1f);
    ASSERT_TRUE(find("Circle")->activeSelf());
    EXPECT_EQ(find("Circle")->position(), engine::Vec3(0, 0, 4));
    EXPECT_EQ(moon->Type, Glyphs::Death);
    EXPECT_EQ(find<engine::Light>("Moon/Glow")->intensity, 10);

    // Set by hand as if the player stood in the circle. The strike has to clear it, because the
    // circle disappears around the player.
    hub().PStates.IsInsideGlyphAura = true;
    moon->UnlockElement();
    EXPECT_FALSE(profiles().HasGlyph(Glyphs::Death)) << "the strike spent it";
    EXPECT_FALSE(find("Circle")->activeSelf());
    EXPECT_FALSE(hub().PStates.IsInsideGlyphAura);
    EXPECT_TRUE(find("Moon/Beam")->activeSelf());
    moon->UnlockElement();
    EXPECT_EQ(moon->auraIntensity, 1) << "a second strike during the first does nothing";
    // The moon is ready again at 9.2 seconds, before the circle returns at ten; one more second
    // passes that mark and brings up the second step.
    play(9.2f);
    EXPECT_FALSE(find("Moon/Beam")->activeSelf());
    EXPECT_FALSE(moon->IsUnlocked) << "re-armed";
    play(1);
    EXPECT_TRUE(find("Circle")->activeSelf());
    EXPECT_EQ(find("Circle")->position(), engine::Vec3(5, 0, 4));
    EXPECT_EQ(moon->Type, Glyphs::Light);

    // Uses up Light, the last glyph in the list. Eleven seconds are past the usual delay, so a
    // further step would have shown the circle by now.
    moon->UnlockElement();
    play(11);
    EXPECT_FALSE(find("Circle")->activeSelf()) << "past the last step the circle stays hidden";
}

}

#include "core/profile/profile_manager.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/hints/hint_triggers.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;

namespace {

class HintTriggers : public test::CoreTest {
protected:
    HintTriggers()
    {
        startGame();
        profiles().ClearProfile();
        add(R"(
Hints:
  Tarsel_HelperMessage: {_MSG_UsoZoom: ./Zoom}
  children: {Zoom: {children: {Action: {Text: {}}, Key: {}, Text: {Text: {}}}}}
)");
        add("Body: {tag: Player, position: [0, 0, -20], RigidBody: {IsKinematic: true}, SphereCollider: {}}");
        add(R"(
Amulet: {position: [0, 0, 0], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_MessageTrigger: {Type: TipAmulet}}
)");
        add(R"(
ZoomSpot: {position: [0, 0, 10], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_MessageTrigger: {Type: UseZoom}}
)");
        setGameState(GameState::Playing);
        frames();
    }

    void visit(float z)
    {
        find("Body")->setPosition({0, 0, z});
        play(0.1f);
        find("Body")->setPosition({0, 0, -20});
        play(0.1f);
    }
};

TEST_F(HintTriggers, ATipForTheAmuletWaitsForItAndTheZoomHintIsUsedUpWithoutTheFlashlight)
{
    visit(0);
    EXPECT_TRUE(find("Amulet")) << "armed until the amulet is held";
    EXPECT_FALSE(profiles().VisualizedGuide("TipAmulet"));
    profiles().CollectObject(Interaction::ObjectId::OldGodsAmulet, 1);
    visit(0);
    EXPECT_FALSE(find("Amulet"));
    EXPECT_TRUE(profiles().VisualizedGuide("TipAmulet"));

    ASSERT_FALSE(profiles().CollectedObject(Interaction::ObjectId::Flashlight));
    EXPECT_FALSE(find("Hints/Zoom")->activeSelf());
    visit(10);
    EXPECT_FALSE(find("ZoomSpot"));
    EXPECT_FALSE(find("Hints/Zoom")->activeSelf()) << "nothing shown without the flashlight";
    EXPECT_TRUE(profiles().VisualizedGuide("UseZoom"));
}

}

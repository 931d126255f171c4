/*
 * Drives a cut scene written as a short YAML text through a running test game. Every test begins
 * play before it adds the scene; all but the first then let 0.2 s pass, start the cut scene by
 * hand with the test's camera and finish it by hand. What it did is read from the camera's
 * position and aim, the game state and the recorded cut scene numbers.
 */
#include "scenes/cutscene/cut_scene.hpp"
#include "tests/scenes/scene_test.hpp"

using namespace Tarsel;
using Scene::CutScene::Tarsel_CutScene;
using testing::ElementsAre;

namespace {

class CutScene : public test::SceneTest {
protected:
    // Splices entry into the single camera position and more behind the closed list, so more must
    // bring its own leading comma, as in ", SaveCutsceneAfterFinished: false".
    engine::Ref<Tarsel_CutScene> cutScene(const std::string& entry, const std::string& more = "")
    {
        // The camera begins at (0, 5, 0), away from First at (0, 1, -4), so finding it at First
        // proves that the cut scene moved it.
        add(R"(Camera: {position: [0, 5, 0]})");
        return add(R"(
Amulet:
  children:
    First: {position: [0, 1, -4]}
    Target: {position: [0, 1, 0]}
    End: {position: [4, 1, -4], rotation: [0, 90, 0]}
  Tarsel_CutScene: {CutSceneId: 3, CameraPositions: [{CameraPosition: ./First, )"
            + entry + "}]" + more + "}")
            ->get<Tarsel_CutScene>();
    }

    engine::Object& camera() { return *find("Camera"); }
};

TEST_F(CutScene, ASeenCutSceneIsGoneATenthOfASecondAfterTheStart)
{
    startPlaying();
    profiles().CollectCutscene(3);
    cutScene("");
    play(0.05f);
    EXPECT_TRUE(find("Amulet"));
    play(0.1f);
    EXPECT_FALSE(find("Amulet"));
}

TEST_F(CutScene, ItAimsTheCameraFromItsFirstPositionSwaysItALittleAndRecordsItselfWhenFinished)
{
    startPlaying();
    const auto shown = cutScene("LookAt: ./Target, UseHandHeld: true");
    play(0.2f);
    shown->StartCutScene(find("Camera"), nullptr);
    EXPECT_EQ(states().CurrentState, GameState::Cutscene);
    EXPECT_TRUE(engine::nearlyEqual(camera().position(), engine::Vec3(0, 1, -4)));
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        frames();
        const engine::Vec3 aim = glm::normalize(engine::Vec3(0, 1, 0) - camera().position());
        // Rounding can take the dot product of two unit vectors just past 1, where acos gives NaN,
        // so it is clamped first.
        largest = std::max(largest, glm::degrees(std::acos(std::clamp(glm::dot(aim, camera().forward()), -1.f, 1.f))));
    }
    EXPECT_GT(largest, 0.01f) << "it sways";
    EXPECT_LT(largest, 0.5f) << "by half a degree at most, with the defaults";
    shown->FinishCutScene();
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_THAT(cutScenes(), ElementsAre(3));
    play(0.6f);
    EXPECT_FALSE(find("Amulet")->get<Tarsel_CutScene>());
    EXPECT_TRUE(find("Amulet")) << "only the component goes";
}

TEST_F(CutScene, TheSlideWaitsItsDelayThenBlendsTowardItsEndAndStops)
{
    startPlaying();
    const auto shown = cutScene("MoveCamera: true, PointB: ./End, MoveDelay: 2, MoveSpeed: 2");
    play(0.2f);
    shown->StartCutScene(find("Camera"), nullptr);
    // 1.9 s is still inside the MoveDelay of 2; the next 0.3 s ends at 2.2, early in the slide
    // from x 0 to x 4.
    play(1.9f);
    EXPECT_TRUE(engine::nearlyEqual(camera().position(), engine::Vec3(0, 1, -4)));
    play(0.3f);
    EXPECT_GT(camera().position().x, 0.1f);
    play(10);
    EXPECT_NEAR(camera().position().x, 4, 0.01f);
    shown->FinishCutScene();
    const engine::Vec3 end = camera().position();
    play(0.2f);
    EXPECT_EQ(camera().position(), end) << "arrived, it moves no more";
}

TEST_F(CutScene, NotSavingPlaysItAgainAndAnIndexPastTheEndLeavesTheCamera)
{
    startPlaying();
    const auto shown = cutScene("", ", SaveCutsceneAfterFinished: false");
    play(0.2f);
    shown->StartCutScene(find("Camera"), nullptr);
    const engine::Vec3 was = camera().position();
    // The list holds one position, so the next index, 1, is already past its end.
    shown->NextCameraPosition();
    play(0.1f);
    EXPECT_EQ(camera().position(), was);
    shown->FinishCutScene();
    EXPECT_THAT(cutScenes(), ElementsAre());
}

}

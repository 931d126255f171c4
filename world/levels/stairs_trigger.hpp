#pragma once

#include "engine/engine.hpp"

namespace Tarsel::SceneShots {
class Tarsel_SceneShot;
}

namespace Tarsel::Interaction {

/// A spot at a staircase. Facing it, "Interact" or the interface's accept plays the shot that takes the player up
/// or down, after a question where it asks one.
class Tarsel_StairsTrigger : public engine::Component {
public:
    enum class Location { InsideCollider, OutsideCollider };
    enum class Question { Up, Down };

    engine::Ref<SceneShots::Tarsel_SceneShot> Cutscene;
    Location location = Location::OutsideCollider;
    bool AskQuestion = false;
    Question QuestionDir = Question::Up;

    static void describe(engine::Type<Tarsel_StairsTrigger>& type);

    void AnswerQuestion(bool a);

private:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void playShot();
};

}

#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace Tarsel::System {

/// What the game is doing, and where. Anyone may set these; there are no rules of transition.
class Tarsel_SystemStates : public engine::Component {
public:
    using GameState = System::GameState;
    using Scenes = System::Scenes;
    using Location = System::Location;

    static inline engine::Ref<Tarsel_SystemStates> Instance;

    GameState CurrentState = GameState::Start;
    Scenes CurrentScene = Scenes::None; ///< being played or being loaded
    Scenes LastScene = Scenes::None;
    Location CurrentLocation = Location::None;

    static void describe(engine::Type<Tarsel_SystemStates>& type);

    void SetState(GameState st) { CurrentState = st; }
    void SetPlayingState() { CurrentState = GameState::Playing; }
    void SetActionState() { CurrentState = GameState::Action; }
    void SetCutsceneState() { CurrentState = GameState::Cutscene; }
    /// Also frees the cursor.
    void SetMainMenuState();
    /// Also records it in the live profile.
    void SetLocation(Location l);

    void UseMouseCursor() {}
    void HideMouseCursor() {}

private:
    void onCreate() override;
    void onFirstFrame() override;
};

}

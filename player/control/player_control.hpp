#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Player {

/// The player's hub in a scene, through which the rest of the game reaches the player. Each scene has its own.
class Tarsel_PlayerControl : public engine::Component {
public:
    static inline engine::Ref<Tarsel_PlayerControl> Instance;

private:
    void onCreate() override;
};

}

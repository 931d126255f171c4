#pragma once

#include "engine/engine.hpp"

namespace engine {
class Camera;
}

namespace Tarsel {

/// Switches the global shader keyword "DISTORT_OFF" on while its object's camera draws, and off after.
class Test : public engine::Component {
private:
    void onEnable() override;
    void onDisable() override;

    engine::Ref<engine::Camera> camera_;
};

}

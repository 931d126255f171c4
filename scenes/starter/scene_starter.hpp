#pragma once

#include "engine/engine.hpp"

namespace engine {
class Camera;
}

namespace Tarsel::Scene {

/// Starts a playable scene once it is loaded. Each such scene has one.
class Tarsel_SceneStarter : public engine::Component {
public:
    static inline engine::Ref<Tarsel_SceneStarter> Instance;

    engine::Ref<engine::Camera> SceneCamera; ///< whose post-processing takes the brightness of the settings

    static void describe(engine::Type<Tarsel_SceneStarter>& type);

private:
    void onCreate() override;
};

}

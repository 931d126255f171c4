#pragma once

#include "engine/content/type.hpp"

namespace engine {

/// A scene's ambient light and fog. Of several, the one enabled last holds.
class Atmosphere : public Component {
public:
    static constexpr Color DefaultAmbient{0.35f, 0.35f, 0.35f};

    Color ambient = DefaultAmbient;
    Color fogColor = Color::Black;
    float fogDensity = 0; ///< at a distance of 1 / density, half of a surface's colour is left

    static void describe(Type<Atmosphere>& type);

    /// Absent in a scene without one. It is found even while the scene's components are still being created.
    static Ref<Atmosphere> current();

private:
    void onEnable() override;
    void onDisable() override;
};

}

#pragma once

#include "engine/content/type.hpp"

namespace engine {

/// Directional and spot lights shine along their object's forward.
class Light : public Component {
public:
    enum class Kind { Directional, Point, Spot };
    enum class Shadows { None, Hard, Soft };

    Kind kind = Kind::Point;
    Color color = Color::White;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30; ///< degrees, the whole cone
    Shadows shadows = Shadows::None; ///< only the one or two most important lights get to cast them
    LayerMask layers = LayerMask::all();

    static void describe(Type<Light>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

}

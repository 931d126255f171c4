#pragma once

#include "engine/content/type.hpp"
#include "engine/input/controls.hpp"

#include <variant>

namespace engine {

/// Written as "Key.W", "Mouse.Left" or "Pad.LeftStickX"; after a minus sign, it pushes its action the other way.
struct Binding {
    std::variant<Key, MouseControl, PadControl> control;
    float sign = 1;
};

ENGINE_NOTATION(Binding);

/// Which controls work which action.
class InputBindings : public Asset {
public:
    std::map<std::string, std::vector<Binding>> Actions;
    float DeadZone = 0.2f; ///< share of a stick's or a trigger's travel that counts as rest
    float MouseSpeed = 1; ///< axis value for one pixel in one physics step

    static void describe(Type<InputBindings>& type);
    void onLoaded(const Node& source) override;
};

}

#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace Tarsel::System {

class Tarsel_SoundRoom;

/// A volume that marks where the player is, and starts its room's ambience while he is inside.
class Tarsel_Localizator : public engine::Component {
public:
    bool DebugActive = true; ///< not used by the game
    Location ObjectLocation = Location::None; ///< None marks no place
    engine::Ref<Tarsel_SoundRoom> SoundRoom;

    static void describe(engine::Type<Tarsel_Localizator>& type);

private:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    bool _entered = false;
};

}

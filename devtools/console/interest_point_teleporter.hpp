#pragma once

#include "engine/engine.hpp"

namespace Tarsel {

/// Places of a scene that the console's "TELEPORT NEXT INTEREST POINT" jumps the player to, one after the other.
class CheatInterestPointTeleporter : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> m_ListPointOfInterest; ///< places and facings to jump to

    static void describe(engine::Type<CheatInterestPointTeleporter>& type);

    /// Moves the player to the point after the last one, so the first jump goes to the second point.
    void TeleportNextPointOfInterest(const engine::Ref<engine::Object>& player);
    int CurrentIndex() const { return m_CurrentIndex; }

private:
    int m_CurrentIndex = 0;
};

}

/*
 * Steps an index round a list of scene objects and gives the player the pose of the object it
 * lands on.
 */
#include "devtools/console/interest_point_teleporter.hpp"

namespace Tarsel {

void CheatInterestPointTeleporter::describe(engine::Type<CheatInterestPointTeleporter>& type)
{
    type.field("m_ListPointOfInterest", &CheatInterestPointTeleporter::m_ListPointOfInterest);
    type.readable("m_CurrentIndex", &CheatInterestPointTeleporter::m_CurrentIndex);
}

void CheatInterestPointTeleporter::TeleportNextPointOfInterest(const engine::Ref<engine::Object>& player)
{
    if (m_ListPointOfInterest.empty())
        return;
    m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_ListPointOfInterest.size());
    const engine::Ref<engine::Object>& point = m_ListPointOfInterest[m_CurrentIndex];
    // The index has already moved on, so an empty entry uses up a call without a jump.
    if (player && point)
        player->matchPose(*point);
}

}

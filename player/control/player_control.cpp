#include "player/control/player_control.hpp"

namespace Tarsel::Player {

void Tarsel_PlayerControl::onCreate()
{
    Instance = *this;
}

}

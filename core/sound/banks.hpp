/*
 * Gives each sound bank a number and a name, and both matter: the bank loader takes the number as
 * a place in its list and builds the engine's bank name from the enumerator, so order and spelling
 * carry meaning.
 */
#pragma once

namespace Tarsel::System {

/// The sound engine knows each as "soundbank_" followed by the member's name.
enum class Banks {
    UI,
    universal,
    mainmenu,
    music,
    player,
    house,
    backyard,
    npc_mannequin,
    vx_cutscene_01,
    vx_cutscene_02,
    vx_cutscene_03,
    vx_cutscene_04,
    vx_cutscene_05,
    vx_cutscene_06,
    vx_cutscene_07,
    vx_cutscene_08,
    vx_cutscene_09,
    vx_ingame_01,
    vx_ingame_02,
    vx_ingame_03,
    vx_ingame_04,
    vx_ingame_05,
    vx_ingame_06,
    vx_ingame_07,
    vx_ingame_08,
    vx_ingame_09,
    vx_ingame_10,
    forest,
    subterrain,
    npc_thebes,
    npc_tellurian,
    npc_moonchild,
    npc_burningcrimson,
    npc_bluefairy,
    finalbattle,
    thestrand,
    rainhammersglass,
    epilogue,
};

}

namespace Tarsel {

using System::Banks;

}

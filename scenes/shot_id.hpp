#pragma once

namespace Tarsel::SceneShots {

/// The profile holds these values, in one list with the ids of the camera-path cut-scenes.
enum class Shots {
    CUTSCENE_1a_The_strand,
    CUTSCENE_1b_RainHammersGlass,
    CUTSCENE_1c_Granny_s_room,
    CUTSCENE_OldGodsAmulet,
    CUTSCENE_2a_Xmas_Dinning_Room,
    CUTSCENE_2b_Xmas_the_lower_corridor,
    CUTSCENE_TellurianStart,
    CUTSCENE_Xmas_GoUp,
    CUTSCENE_Xmas_GoDown,
};

}

namespace Tarsel {

using SceneShots::Shots;

}

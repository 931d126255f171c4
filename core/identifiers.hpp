#pragma once

namespace Tarsel::System {

// The save files hold the values of all but GameState: never renumber them.

enum class GameState {
    Start,
    MainMenu,
    PauseMenu,
    GameOverMenu,
    Loading,
    Credits,
    Playing,
    Cutscene,
    Puzzle,
    ShowItem,
    Inventory,
    Dying,
    Console,
    Action,
    Question,
    Glyphs,
};

/// Each scene is loaded under its member's name.
enum class Scenes {
    None,
    A_Menu,
    B_TheStrand,
    C_RainHammersGlass,
    D_House,
    E_Backyard,
    F_Forest,
    G_Subterrain,
    D_House_Xmas,
    H_FinalBattle,
    I_FinalCutscene,
    O_Credits,
    Empty,
};

enum class Location {
    None,
    House_Attic,
    House_GrandmaRoom,
    House_UpperCorridor,
    House_Bathroom,
    House_GuestRoom,
    House_LivingRoom,
    House_MainStairs,
    House_MainCorridor,
    House_DiningRoom,
    House_ArtRoom,
    House_Kitchen,
    House_Basement,
    External_FrontHouse,
    External_Backyard,
    External_BackyardToForest,
    External_Forest,
    Subterrain,
};

enum class Glyphs {
    Light,
    Life,
    Death,
    Gate,
    Blood,
    Sun,
    Moon,
    Darkness,
    Rebirth,
};

enum class DoorId {
    HouseAttic,
    HouseGrandma,
    HouseBathroom,
    HouseGuest,
    HouseKitchen,
    HouseBasement,
    HouseLivingRoom,
    HouseBasementSub,
    HouseArtRoom,
    HouseDinningRoom,
    OutsideMainDoor,
    OutsideKitchenDoor,
    OutsideGreenHouseDoor,
    OutsideShackDoor,
    OutsideGardenGate,
    OutsideForestGate,
    SubterrainTempleLeverDoor,
    Subterrain2andFloorLeverDoor,
};

/// A member's name is the name of its language record.
enum class Language {
    EN,
    BR,
    SE,
    ES,
    FR,
    PL,
    RU,
    JP,
    KO,
    ZHSI,
};

}

namespace Tarsel {

using System::DoorId;
using System::GameState;
using System::Glyphs;
using System::Language;
using System::Location;
using System::Scenes;

}

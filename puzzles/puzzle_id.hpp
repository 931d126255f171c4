/*
 * Numbers the puzzles for the profile. The entries carry no explicit values, so each is one more
 * than the entry above it: None is 0, JewelryBox 1, PaintingsOnTheWall 2. Adding, removing or
 * moving an entry anywhere but at the end shifts the values after it, and a stored number would
 * then mean another puzzle.
 */
#pragma once

namespace Tarsel::Puzzles {

/// The profile holds these values: never renumber them.
enum class PuzzleId {
    None,
    JewelryBox,
    PaintingsOnTheWall,
    LivingDolls,
    ProjectorDisks,
    ShelfBooks,
    StatueOfTheSun,
    DarknessAndLight,
    LightCodeBoxOne,
    LightCodeBoxTwo,
    BloodWell,
    TempleEntrance,
    ChristmasCode,
    ComputerInTheWoods,
    TheOldClock,
    ToiletSeat,
    BloodBathtub,
    SwanBox,
    Thelephone_1217,
    TellurianPillar,
    MoonchildPillar,
    BurningCrinsomPillar,
    GoldenWombPillar,
    GeneratorOne,
    GeneratorTwo,
    MagneticDoorMain,
    MagneticDoorGoldenWomb,
    MagneticDoorBurningCrimson,
    JewelryBoxXmasCode,
    XmasDissolveTeddyBear,
    ArchGlyphs,
    MagneticDoorMoonchild,
    MoonchildSarcophagus,
    Thelephone_032107,
    SliderBox_A,
    SliderBox_B,
    SliderBox_C,
    SphynxStaches_Trovador,
    SphynxStaches_Head,
    SphynxStaches_LeftArm,
    SphynxStaches_RightArm,
    SphynxStaches_Coder,
    SphynxStaches_Dreamer,
    SphynxStaches_First,
};

}

namespace Tarsel {

using Puzzles::PuzzleId;

}

#pragma once

namespace Tarsel::Interaction {

/// What the player can collect. The value is the index into the profile's objects and their names: never renumber.
enum class ObjectId {
    OldGodsAmulet,
    Backpack,
    Flashlight,
    BatteryCharger,
    Battery,
    Book1,
    Book2,
    Book3,
    Book4,
    LightDisc1,
    LightDisc2,
    LightDisc3,
    FlowerPainting1,
    FlowerPainting2,
    FlowerPainting3,
    FlowerPainting4,
    SwanAmuletPart1,
    SwanAmuletPart2,
    Sword,
    ToyClaw,
    OrbHalf1,
    OrbHalf2,
    OrbHalf3,
    HealthString,
    Diningroomkey,
    Entrancekey,
    Shackkey,
    Carkey,
    ArtRoomKey,
    BasementKey,
    Greenhousekey,
    KitchenKey,
    GasGallon,
    CompletedOrb,
    BurningCrimsonTotem,
    GoldenWombTotem,
    TellurianTotem,
    MoonchildTotem,
    Crank,
    TeddyHead,
    TeddyBody,
    TeddyLegs,
    SwanHeart,
    None,
};

struct Tarsel_Object {
    using Id = ObjectId;
};

}

namespace Tarsel {

using Interaction::ObjectId;

}

/*
 * Takes a charger through Idle, Charging and Charged and back to Idle. Plugging it in moves the
 * charger and a battery from the inventory to the socket, the charging time has to run out, and
 * taking the batteries then fills the flashlight and returns the charger alone.
 */
#include "player/flashlight/player_flashlight.hpp"
#include "tests/world/world_test.hpp"
#include "world/fixtures/charger.hpp"

using namespace Tarsel;
using namespace Tarsel::Interaction;
using Status = Tarsel_Charger::Status;
using testing::Contains;

namespace {

class Chargers : public test::WorldTest {
protected:
    void SetUp() override
    {
        // The trigger box is 3 deep around z = 1, so it spans -0.5 to 2.5 and holds a player at
        // the origin.
        house(R"(
  Socket:
    position: [0, 0, 1]
    BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
    Tarsel_Charger: {Charger: ./Plug, Battery: ./Cell, ChargingTime: 10}
    children:
      Plug: {MeshRenderer: {}}
      Cell: {}
)");
        visit();
        profiles().CollectObject(ObjectId::BatteryCharger, 1);
        profiles().CollectObject(ObjectId::Battery, 1);
        play(0.05f);
    }

    // Instance is dereferenced unchecked, so this may be called only after visit().
    Tarsel_Charger& charger() { return *Tarsel_Charger::Instance; }
};

TEST_F(Chargers, APluggedChargerFillsTheFlashlightAfterItsChargingTime)
{
    EXPECT_TRUE(flags().CanInteractWithCharger);
    EXPECT_FALSE(find("Socket/Plug")->activeSelf());
    player().PFlashLight = player().object().add<Player::Tarsel_PlayerFlashlight>();
    // Starts low so that the refill to MaximumEnergy can be seen.
    player().PFlashLight->CurrentEnergy = 0.1f;

    charger().PutCharger(true);
    frames();
    EXPECT_EQ(charger().CurrentStatus, Status::Charging);
    EXPECT_TRUE(find("Socket/Plug")->activeSelf());
    EXPECT_TRUE(find("Socket/Cell")->activeSelf());
    EXPECT_FALSE(profiles().IsObjectAtInventory(ObjectId::BatteryCharger));
    EXPECT_FALSE(profiles().IsObjectAtInventory(ObjectId::Battery));
    // Taking too early changes nothing, and the identical call works after the 10 s of
    // ChargingTime.
    charger().TakeBatteries();
    EXPECT_EQ(charger().CurrentStatus, Status::Charging) << "still charging";

    play(10);
    EXPECT_EQ(charger().CurrentStatus, Status::Charged);
    EXPECT_THAT(heard(), Contains("play_sx_int_battery_charge_complete on Socket"));
    charger().TakeBatteries();
    frames();
    EXPECT_EQ(charger().CurrentStatus, Status::Idle);
    EXPECT_EQ(player().PFlashLight->CurrentEnergy, player().PFlashLight->MaximumEnergy);
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::BatteryCharger));
    EXPECT_FALSE(profiles().IsObjectAtInventory(ObjectId::Battery)) << "the battery stays out";
    EXPECT_FALSE(find("Socket/Plug")->activeSelf());
}

TEST_F(Chargers, APluggedChargerIsNotPluggedAgain)
{
    charger().PutCharger(false);
    play(10.1f);
    // Were this second call to start a new charge, the status would read Charging instead of
    // Charged.
    charger().PutCharger(false);
    EXPECT_EQ(charger().CurrentStatus, Status::Charged);
}

}

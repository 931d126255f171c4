/*
 * Hands the house fixture a fixed set of language texts, so that world objects have words for
 * their tips, instructions and questions in every test.
 */
#include "tests/world/world_test.hpp"

namespace test {

WorldTest::WorldTest()
    : HouseTest(R"(  <Game_Options><Press>Press</Press></Game_Options>
  <Game_Instructions><Inventory>to open the inventory.</Inventory></Game_Instructions>
  <Game_Tips><HealTip>Heal with strings</HealTip><SorryTipDeux>Sorry again</SorryTipDeux></Game_Tips>
  <Game_Interactions>
    <LockedDoor>It is locked.</LockedDoor>
    <PullLever>Pull the lever?</PullLever>
    <wild_hello_01>Hello there.</wild_hello_01>
  </Game_Interactions>
)")
{
}

}

#pragma once

#include "tests/support/game/house_test.hpp"

namespace test {

/// The house of the world objects' tests, with the texts they show.
class WorldTest : public HouseTest {
protected:
    WorldTest();
};

}

/*
 * Tests what happens when an inventory item is used: the item is offered to the puzzle or painting
 * slot where the player stands, and is consumed if taken or answered with a negative sound if
 * refused. A small probe puzzle stands in for a real one, so the tests control what is accepted
 * and can see what is handed back. Each test calls the item's use handler directly and then
 * compares sounds, counts and inventory.
 */
#include "interface/inventory/inventory_item.hpp"
#include "puzzles/framework/puzzle_activator.hpp"
#include "tests/puzzles/puzzle_test.hpp"
#include "world/fixtures/painting_frame.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using IGUI::Tarsel_InventoryItem;
using testing::Contains;
using testing::Not;

namespace {

/// Takes one sword and any disc, and remembers the discs given back.
class Tarsel_ItemProbe : public Tarsel_Puzzle {
public:
    bool holdsSword = false;
    std::vector<ObjectId> givenBack;

    static void describe(engine::Type<Tarsel_ItemProbe>& type) { type.base<Tarsel_Puzzle>(); }

    // The disc is accepted each time and leaves no trace in the probe, while a sword is accepted
    // once and refused from then on.
    bool AddObject(ObjectId id) override
    {
        if (id == ObjectId::LightDisc1)
            return true;
        if (id != ObjectId::Sword || holdsSword)
            return false;
        holdsSword = true;
        return true;
    }
    void RemoveObject(ObjectId id) override { givenBack.push_back(id); }
};

class ItemUse : public test::PuzzleTest {
protected:
    // The probe type is registered before the scene text that names it. The anvil's offer box and
    // the painting slot lie ten units apart, so the player is at one or the other.
    ItemUse()
    {
        types.add<Tarsel_ItemProbe>();
        house(R"(
  Anvil:
    position: [0, 0, 4]
    Tarsel_ItemProbe: {Id: StatueOfTheSun}
  Offer:
    position: [0, 0, 1.5]
    BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
    Tarsel_Puzzle_Activator: {Puzzle: Anvil}
  Slot:
    position: [10, 1, 2]
    BoxCollider: {Size: [2, 2, 2], IsTrigger: true}
    Tarsel_WallPaintingFrame: {Frames: [{Id: "1"}, {Id: "2"}]}
  SwordItem: {Tarsel_InventoryItem: {ObjId: Sword}}
  DiscItem: {Tarsel_InventoryItem: {ObjId: LightDisc1}}
  KeyItem: {Tarsel_InventoryItem: {ObjId: Carkey}}
  PaintingItem: {Tarsel_InventoryItem: {ObjId: FlowerPainting2}}
)");
    }

    void use(std::string_view item) { find<Tarsel_InventoryItem>(item)->_onUse(); }
    Tarsel_ItemProbe& anvil() { return *find<Tarsel_ItemProbe>("Anvil"); }
    // heard() hands over the sounds posted since its last call, so asking this also discards the
    // others; a second call without a new use gives false.
    bool refused() { return testing::Value(heard(), Contains("play_sx_ui_negative on Player")); }
};

TEST_F(ItemUse, APuzzleTakesWhatItWantsOnceItIsSetUp)
{
    visit();
    profiles().CollectObject(ObjectId::Sword, 2);
    // Two frames are enough for the puzzle to be offered but not for its set-up to finish. An item
    // used in between must be refused and not consumed.
    frames(2);
    ASSERT_EQ(offered(), &anvil());
    use("SwordItem");
    EXPECT_TRUE(refused()) << "not set up yet";
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::Sword), 2);

    play(1);
    use("SwordItem");
    EXPECT_THAT(heard(), Contains("play_sx_ui_click on Player"));
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::Sword), 1);
    use("SwordItem");
    EXPECT_TRUE(refused()) << "it holds one already";
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::Sword), 1);

    profiles().CollectObject(ObjectId::Carkey, 1);
    use("KeyItem");
    EXPECT_TRUE(refused()) << "not a door key, and not wanted";
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Carkey));
}

TEST_F(ItemUse, ADiscTakenButNotConsumedIsGivenBack)
{
    visitAndSettle();
    profiles().CollectObject(ObjectId::LightDisc1, 1);
    // The disc is collected but taken out of the inventory, so the probe accepts it and the
    // consuming then fails. The item must answer that with RemoveObject, or the puzzle would keep
    // a disc that was never paid for.
    profiles().SetObjectInventory(ObjectId::LightDisc1, false);
    use("DiscItem");
    EXPECT_EQ(anvil().givenBack, std::vector{ObjectId::LightDisc1});
}

TEST_F(ItemUse, APaintingHangsAtAnEmptySlotAndIsRefusedAtAFullOne)
{
    visitAndSettle();
    profiles().CollectObject(ObjectId::FlowerPainting2, 1);
    profiles().CollectObject(ObjectId::Sword, 1);
    stand({10, 0, 1});
    frames(2);
    ASSERT_TRUE(flags().CanIntercatWithPaintWall);
    EXPECT_EQ(offered(), nullptr);
    use("SwordItem");
    // The sword is neither refused nor consumed here: no negative sound is posted, and it stays in
    // the inventory.
    EXPECT_FALSE(refused()) << "any object closes the screen at an empty slot";
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Sword));
    use("PaintingItem");
    const auto& slot = *find<Interaction::Tarsel_WallPaintingFrame>("Slot");
    EXPECT_EQ(slot.IdOnTheWall, "2");
    EXPECT_FALSE(profiles().IsObjectAtInventory(ObjectId::FlowerPainting2));
    // The painting is put back by hand so that the second use fails because the slot is full, not
    // because the item is absent.
    profiles().SetObjectInventory(ObjectId::FlowerPainting2, true);
    use("PaintingItem");
    EXPECT_TRUE(refused());
    EXPECT_EQ(slot.IdOnTheWall, "2");
}

}

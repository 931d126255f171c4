/*
 * Checks the rules of the live game record through its manager: starting contents, stacking and
 * use of objects, glyphs earned from puzzles, lists of things seen, and copying into a slot. The
 * fixture adds nothing but the manager, so there is no live game until a test calls
 * ClearProfile(). After that, updates go through the manager or straight into CurrentProfile, and
 * the questions asked of the manager must reflect both.
 */
#include "tests/support/game/core_test.hpp"

using namespace Tarsel::System;
using Tarsel::ObjectId;
using Tarsel::PuzzleId;

namespace {

class ProfileManager : public test::CoreTest {
protected:
    ProfileManager()
    {
        // Built in the constructor from a single component, without starting the game;
        // CurrentProfile is therefore still empty when a test begins.
        add("Profiles: {Tarsel_ProfileManager: {}}");
        manager = Tarsel_ProfileManager::Instance.get();
    }

    Tarsel_ProfileManager* manager = nullptr;
};

TEST_F(ProfileManager, ANewGameHasItsStartingKitDoorsAndGlyphs)
{
    manager->ClearProfile();
    const Tarsel_Profile& game = *manager->CurrentProfile;
    EXPECT_EQ(manager->GetObjectCount(ObjectId::Backpack), 1);
    EXPECT_EQ(manager->GetObjectCount(ObjectId::HealthString), 3);
    EXPECT_EQ(game.Objects.size(), 44u);
    EXPECT_FALSE(manager->IsObjectAtInventory(ObjectId::None));
    // Runs over all enum values, so a glyph added later is expected to start locked unless it is
    // listed here. The doors below work the same way.
    for (const Glyphs glyph : engine::enumValues<Glyphs>())
        EXPECT_EQ(manager->HasGlyph(glyph), glyph == Glyphs::Death || glyph == Glyphs::Gate) << engine::enumName(glyph);
    for (const DoorId door : engine::enumValues<DoorId>()) {
        const bool open = door == DoorId::HouseGrandma || door == DoorId::HouseBathroom
            || door == DoorId::HouseLivingRoom || door == DoorId::OutsideKitchenDoor;
        // CheckLockedDoor() answers true for a locked door, hence the negation: the four doors
        // named above start open and the rest locked.
        EXPECT_EQ(manager->CheckLockedDoor(door), !open) << engine::enumName(door);
    }
    EXPECT_EQ(game.SelectedGlyph, 2);
    EXPECT_EQ(game.FlahsLightCurrentEnergy, 0.25f);
    EXPECT_EQ(game.CurrentHealth, 200);
    EXPECT_EQ(game.HealthSlots, 4);
    EXPECT_EQ(game.LastLocation, Location::House_GrandmaRoom);
    EXPECT_TRUE(game.MoonchildAlive);
    EXPECT_FALSE(game.ShelfBooksPosition);
    EXPECT_EQ(game.Version, 2);
}

TEST_F(ProfileManager, ObjectsStackOnlyWhereTheyMayAndAreUsedOneByOne)
{
    manager->ClearProfile();
    std::vector<ObjectId> picked;
    manager->OnObjectPickup.connect([&](ObjectId id) { picked.push_back(id); });
    manager->CollectObject(ObjectId::HealthString, 2);
    manager->CollectObject(ObjectId::Book1, 1);
    manager->CollectObject(ObjectId::Book1, 1);
    EXPECT_EQ(manager->GetObjectCount(ObjectId::HealthString), 5);
    EXPECT_EQ(manager->GetObjectCount(ObjectId::Book1), 1);
    // The signal fires once per call, not per item: two strings give one entry. It also fires for
    // the second Book1, although the count stays at 1.
    EXPECT_EQ(picked, (std::vector{ObjectId::HealthString, ObjectId::Book1, ObjectId::Book1}));
    EXPECT_TRUE(manager->HasAtLeastOneBookAtInventory());

    // Using takes the one copy, so the second use fails. That the book was once collected is
    // remembered apart from the count and stays true.
    EXPECT_TRUE(manager->UseObject(ObjectId::Book1));
    EXPECT_FALSE(manager->UseObject(ObjectId::Book1));
    EXPECT_FALSE(manager->IsObjectAtInventory(ObjectId::Book1));
    EXPECT_TRUE(manager->CollectedObject(ObjectId::Book1));
    EXPECT_EQ(manager->GetObjectCount(ObjectId::Book1), 0);

    manager->CollectObject(ObjectId::BasementKey, 1);
    // Putting a key in the inventory that is already there must not make it two. Taking it out
    // empties the count, but HasKey() still answers yes.
    manager->SetObjectInventory(ObjectId::BasementKey, true);
    EXPECT_EQ(manager->GetObjectCount(ObjectId::BasementKey), 1);
    manager->SetObjectInventory(ObjectId::BasementKey, false);
    EXPECT_EQ(manager->GetObjectCount(ObjectId::BasementKey), 0);
    EXPECT_TRUE(manager->HasKey(ObjectId::BasementKey));
}

TEST_F(ProfileManager, GlyphsComeFromSolvedPuzzlesAndDarknessIsNotNeededForAll)
{
    manager->ClearProfile();
    manager->SolvePuzzle(PuzzleId::LivingDolls);
    // Solving LivingDolls is not enough for Blood: at state 3 the glyph stays locked, and state 4
    // is tried below together with the remaining puzzles.
    manager->CurrentProfile->PointingDollState = 3;
    manager->CheckPuzzles();
    EXPECT_FALSE(manager->HasGlyph(Glyphs::Blood));
    manager->CurrentProfile->PointingDollState = 4;
    for (const PuzzleId puzzle : {PuzzleId::ShelfBooks, PuzzleId::PaintingsOnTheWall, PuzzleId::ProjectorDisks})
        manager->SolvePuzzle(puzzle);
    manager->CheckPuzzles();
    EXPECT_FALSE(manager->HasAllGlyphs());
    // Sun is the last glyph missing for HasAllGlyphs(), which becomes true even though Darkness is
    // still locked.
    manager->UnlockGlyph(Glyphs::Sun);
    EXPECT_TRUE(manager->HasAllGlyphs());
    EXPECT_FALSE(manager->HasGlyph(Glyphs::Darkness));
}

TEST_F(ProfileManager, ListsKeepRepeatsExceptTheMusic)
{
    manager->ClearProfile();
    manager->VisualizeGuide("HealTip0");
    manager->VisualizeGuide("HealTip0");
    manager->SaveMusicPlayed("play_mx_theme");
    manager->SaveMusicPlayed("play_mx_theme");
    // Two showings of the same guide give two entries, while the same piece of music is kept once.
    // Code that wants a tip only once has to ask VisualizedGuide() first.
    EXPECT_EQ(manager->CurrentProfile->GuidesAndTips.size(), 2u);
    EXPECT_EQ(manager->CurrentProfile->MusicPlayed.size(), 1u);
    EXPECT_TRUE(manager->VisualizedGuide("HealTip0"));
    EXPECT_TRUE(manager->HasMusicPlayed("play_mx_theme"));
}

TEST_F(ProfileManager, WithoutALiveGameEveryQuestionIsNoAndEveryUpdateNothing)
{
    // ClearProfile() is left out on purpose of the test, so all of these calls meet an empty
    // CurrentProfile and must return without effect.
    manager->CollectObject(ObjectId::Sword, 1);
    manager->CollectPage(3);
    manager->UnlockGlyph(Glyphs::Light);
    manager->SolvePuzzle(PuzzleId::ShelfBooks);
    manager->SetShelfBooksPosition({1, 2});
    manager->CheckPuzzles();
    EXPECT_FALSE(manager->CollectedObject(ObjectId::Sword));
    EXPECT_FALSE(manager->CollectedPage(3));
    EXPECT_FALSE(manager->HasGlyph(Glyphs::Light));
    EXPECT_FALSE(manager->IsPuzzleSolved(PuzzleId::ShelfBooks));
    // False here means that there is no game to ask, not that the door is open: in a new game the
    // attic is locked.
    EXPECT_FALSE(manager->CheckLockedDoor(DoorId::HouseAttic));
    EXPECT_FALSE(manager->GetShelfBooksPosition());
    EXPECT_EQ(manager->GetObjectCount(ObjectId::HealthString), 0);
    EXPECT_FALSE(manager->HasAllGlyphs());
}

TEST_F(ProfileManager, ACloneSharesNothingAndKeepsTheDestinationsNameAndVersion)
{
    manager->ClearProfile();
    Tarsel_Profile& live = *manager->CurrentProfile;
    live.Name = "live";
    live.Version = 7;
    // Marks the source list as absent, to show below that this mark is not carried over by the
    // copy.
    live.CollectedPages.readAsAbsent = true;
    manager->SetShelfBooksPosition({3, 1, 2});
    Tarsel_Profile slot;
    slot.Name = "slot";
    Tarsel_ProfileManager::CloneProfileData(&live, &slot);
    // The changes are made after cloning. If the copy shared its lists or glyphs with the live
    // game, they would show up in the slot.
    manager->CollectPage(9);
    manager->UnlockGlyph(Glyphs::Light);
    live.ShelfBooksPosition->push_back(4);

    EXPECT_EQ(slot.Name, "slot");
    EXPECT_EQ(slot.Version, 2);
    EXPECT_TRUE(slot.CollectedPages.empty());
    EXPECT_FALSE(slot.CollectedPages.isAbsent()) << "an absent list is copied as an empty one";
    EXPECT_FALSE(slot.Glyphs[0].Unlocked);
    EXPECT_EQ(slot.ShelfBooksPosition, (std::vector{3, 1, 2}));
    // A null destination is accepted: the check is simply that the call returns.
    Tarsel_ProfileManager::CloneProfileData(&live, nullptr);
}

}

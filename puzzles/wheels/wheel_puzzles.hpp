#pragma once

#include "puzzles/framework/puzzle.hpp"
#include "world/object_id.hpp"

namespace engine {
class Template;
class Texture;
}

namespace Tarsel::Puzzles {

class Tarsel_PuzzleRouletteItem;

/// A row of letter wheels in a close-up: the word they spell, read in order, is tested against the answers after
/// every turn, and a match solves the puzzle. Each entry starts the wheels at their first option.
class Tarsel_WheelPuzzle : public Tarsel_Puzzle {
public:
    engine::Ref<engine::Object> PuzzleUI; ///< the close-up's interface, shown while it runs
    engine::Ref<engine::Object> CameraPosition;
    engine::Ref<engine::Object> CameraPositionMobile;
    std::vector<std::string> Answers{"ABCDE", "BCDAE"};
    std::vector<engine::Ref<Tarsel_PuzzleRouletteItem>> Items; ///< in reading order
    std::vector<std::string> Options{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"};
    engine::Color ActiveItemColor = engine::Color::White;
    engine::Color InactiveItemColor{0.5f, 0.5f, 0.5f, 1};

    static void describe(engine::Type<Tarsel_WheelPuzzle>& type);

    /// Called by the wheels after every change of their value.
    void ValidateAnswer();
    /// Pointer: makes that wheel the current one and turns it.
    void OnArrowUpClicked(int itemIndex);
    void OnArrowDownClicked(int itemIndex);

    /// The wheel that the gamepad turns, or null.
    Tarsel_PuzzleRouletteItem* currentWheel() const;

protected:
    void beforeStartPuzzle() override;
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

    Tarsel_PuzzleRouletteItem* wheelAt(int index) const;
    void turnWheel(Tarsel_PuzzleRouletteItem& wheel, bool up);

    virtual void claimWheel(Tarsel_PuzzleRouletteItem& wheel) = 0;
    virtual engine::Ref<engine::Object> closeUpPlace() const = 0;
    /// Whether choosing a wheel by pointer turns the previous one plain.
    virtual bool pointerLeavesPlain() const = 0;
    virtual void onCloseUp() {}
    virtual void giveReward() = 0;

private:
    void selectByPointer(int itemIndex);
    void moveWheel(int step);
    void clearChange();
    void clearItemChange();

    int _itemIndex = 0;
    bool isChangingItem = false;
    bool isChangingOption = false;
};

/// A combination box, such as the jewellery box: the reward is an object for the inventory.
class Tarsel_Puzzle_Roulette : public Tarsel_WheelPuzzle {
public:
    ObjectId RewardId = ObjectId::None;
    engine::Ref<engine::Template> Reward_UI3D; ///< the object's model in the item view

    static void describe(engine::Type<Tarsel_Puzzle_Roulette>& type);

    /// Turns a wheel without making it the current one.
    void UI_ChangeOptionUP(int aIndex);
    void UI_ChangeOptionDown(int aIndex);

protected:
    void claimWheel(Tarsel_PuzzleRouletteItem& wheel) override;
    engine::Ref<engine::Object> closeUpPlace() const override;
    bool pointerLeavesPlain() const override { return true; }
    void onCloseUp() override;
    void giveReward() override;
};

/// One of the sphinx's seven stashes: the reward is a page, with a tip the first time.
class Tarsel_Puzzle_SphynxStaches : public Tarsel_WheelPuzzle {
public:
    std::string PageId;
    engine::Ref<engine::Texture> Image; ///< the page's picture

    static void describe(engine::Type<Tarsel_Puzzle_SphynxStaches>& type);

protected:
    void claimWheel(Tarsel_PuzzleRouletteItem& wheel) override;
    engine::Ref<engine::Object> closeUpPlace() const override { return CameraPositionMobile; }
    bool pointerLeavesPlain() const override { return false; }
    void giveReward() override;
};

}

#pragma once

#include "puzzles/framework/puzzle.hpp"
#include "world/object_id.hpp"

#include <optional>

namespace engine {
class Template;
}

namespace engine::ui {
class Rect;
}

namespace Tarsel::Puzzles {

/// Sliding tiles on a panel before a box: the tiles are shuffled at every scene load by moves of the empty square,
/// and a square chosen in the empty square's row or column slides every tile between them one step. All tiles home
/// solve it, and the box gives its reward.
class Tarsel_PuzzleSlider : public Tarsel_Puzzle {
public:
    struct SquareIndexes {
        int i = 0; ///< row
        int j = 0; ///< column
        bool operator==(const SquareIndexes&) const = default;
    };

    engine::Ref<engine::Object> PuzzleUI; ///< the panel of tiles, shown while it runs
    engine::Ref<engine::Object> CameraPosition;
    engine::Ref<engine::Object> CameraPositionMobile; ///< where the running puzzle is seen from
    engine::Ref<engine::ui::Rect> SelectionItem; ///< hidden
    std::vector<engine::Ref<engine::ui::Rect>> OptionItems; ///< in solved order, row by row; the last is the empty one
    int SizeOfPuzzle = 3; ///< tiles a row, for the buttons' numbers
    ObjectId RewardId = ObjectId::None;
    engine::Ref<engine::Template> Reward_UI3D; ///< without it, no reward

    static void describe(engine::Type<Tarsel_PuzzleSlider>& type);

    /// A square's button, numbered row by row from 0: the tiles toward it slide.
    void SelectId(int id);
    void FinishPuzzle();

    SquareIndexes blankSquare() const { return blankSqr; }
    /// The tile at a grid square, or null.
    engine::ui::Rect* tileAt(int i, int j) const;

protected:
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

private:
    bool inGrid(SquareIndexes square) const;
    bool changePos(SquareIndexes from, SquareIndexes to);
    void UpdatePosition();
    void CheckOrder();
    void clearChanging();
    void waitToShowPlayer();
    void giveReward();

    SquareIndexes blankSqr;
    std::vector<std::vector<engine::Ref<engine::ui::Rect>>> Squares; ///< [row][column]
    int squareSide = 0;
    std::optional<SquareIndexes> selected;
    int shuffleTimes = 200;
    bool isChangingItem = false; ///< the accept key waits a moment after a move
    bool finished = false;
};

}

#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class Image;
class Text;
}

namespace Tarsel::Puzzles {

class Tarsel_Puzzle_Roulette;
class Tarsel_Puzzle_SphynxStaches;
class Tarsel_Puzzle_TempleEntrance;
class Tarsel_WheelPuzzle;

/// One letter wheel: it shows one of its owner's options and turns up or down through them, and has its owner test
/// the word after every change. A wheel of the temple's name lock only turns through the temple's options.
class Tarsel_PuzzleRouletteItem : public engine::Component {
public:
    engine::Ref<Tarsel_Puzzle_Roulette> Roulette; ///< set by the roulette's setup
    engine::Ref<Tarsel_Puzzle_TempleEntrance> Temple;
    engine::Ref<Tarsel_Puzzle_SphynxStaches> Sphynx; ///< set by the stash's setup
    std::string SelectedOption;
    engine::Ref<engine::ui::Text> TextField; ///< its colour marks the wheel that the gamepad turns
    engine::Ref<engine::ui::Image> UpImage;
    engine::Ref<engine::ui::Image> DownImage;

    static void describe(engine::Type<Tarsel_PuzzleRouletteItem>& type);

    void SetupItem();
    /// Back to the first option.
    void ResetOption();
    void PressUp();
    void PressDown();
    void SelectIt(engine::Color color);
    void UnSelectIt(engine::Color color);

    int optionIndex() const { return selectedOptionIndex; }

private:
    /// The stash before the roulette: the owner that tests the word.
    Tarsel_WheelPuzzle* owner() const;
    /// The stash's, the temple's or the roulette's, in that order; null without an owner.
    const std::vector<std::string>* options() const;
    bool ownerSolved() const;
    void setOptionValue();
    void turn(int step);
    void showArrows(bool shown);

    int selectedOptionIndex = 0;
};

}

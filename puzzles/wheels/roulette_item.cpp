#include "puzzles/wheels/roulette_item.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "puzzles/wheels/wheel_puzzles.hpp"

namespace Tarsel::Puzzles {

void Tarsel_PuzzleRouletteItem::describe(engine::Type<Tarsel_PuzzleRouletteItem>& type)
{
    type.field("Roulette", &Tarsel_PuzzleRouletteItem::Roulette);
    type.field("Sphynx", &Tarsel_PuzzleRouletteItem::Sphynx);
    type.field("SelectedOption", &Tarsel_PuzzleRouletteItem::SelectedOption);
    type.field("TextField", &Tarsel_PuzzleRouletteItem::TextField);
    type.field("UpImage", &Tarsel_PuzzleRouletteItem::UpImage);
    type.field("DownImage", &Tarsel_PuzzleRouletteItem::DownImage);
    type.readable("selectedOptionIndex", &Tarsel_PuzzleRouletteItem::selectedOptionIndex);
}

Tarsel_WheelPuzzle* Tarsel_PuzzleRouletteItem::owner() const
{
    if (Sphynx)
        return Sphynx.get();
    return Roulette ? Roulette.get() : nullptr;
}

void Tarsel_PuzzleRouletteItem::setOptionValue()
{
    Tarsel_WheelPuzzle* puzzle = owner();
    const std::vector<std::string>* options = puzzle ? &puzzle->Options : nullptr;
    const bool inRange = options && selectedOptionIndex >= 0 && selectedOptionIndex < std::ssize(*options);
    SelectedOption = inRange ? (*options)[static_cast<std::size_t>(selectedOptionIndex)] : std::string();
    if (TextField)
        TextField->setText(SelectedOption);
    if (puzzle)
        puzzle->ValidateAnswer();
}

void Tarsel_PuzzleRouletteItem::SetupItem()
{
    SelectedOption.clear();
    setOptionValue();
}

void Tarsel_PuzzleRouletteItem::ResetOption()
{
    selectedOptionIndex = 0;
    SelectedOption.clear();
    setOptionValue();
}

void Tarsel_PuzzleRouletteItem::turn(int step)
{
    Tarsel_WheelPuzzle* puzzle = owner();
    if (!puzzle || puzzle->Solved)
        return;
    const int count = static_cast<int>(puzzle->Options.size());
    if (count > 0)
        selectedOptionIndex = ((selectedOptionIndex + step) % count + count) % count;
    postSound("play_sx_int_item_jewelrybox_dial_click");
    setOptionValue();
}

void Tarsel_PuzzleRouletteItem::PressUp()
{
    turn(1);
}

void Tarsel_PuzzleRouletteItem::PressDown()
{
    turn(-1);
}

void Tarsel_PuzzleRouletteItem::showArrows(bool shown)
{
    if (UpImage)
        UpImage->setEnabled(shown);
    if (DownImage)
        DownImage->setEnabled(shown);
}

void Tarsel_PuzzleRouletteItem::SelectIt(engine::Color color)
{
    if (TextField)
        TextField->setColor(color);
    showArrows(true);
}

void Tarsel_PuzzleRouletteItem::UnSelectIt(engine::Color color)
{
    if (TextField)
        TextField->setColor(color);
    showArrows(false);
}

}

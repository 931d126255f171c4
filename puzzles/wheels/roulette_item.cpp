/*
 * Runs one wheel as an index into its owner's list of options. A turn moves the index,
 * setOptionValue makes it the chosen option and the shown text, and the owner's ValidateAnswer
 * then reads the options of its wheels. The link to the owner must be set before SetupItem,
 * because the list is looked up through it.
 */
#include "puzzles/wheels/roulette_item.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "puzzles/assembly/temple_entrance.hpp"
#include "puzzles/wheels/wheel_puzzles.hpp"

namespace Tarsel::Puzzles {

void Tarsel_PuzzleRouletteItem::describe(engine::Type<Tarsel_PuzzleRouletteItem>& type)
{
    type.field("Roulette", &Tarsel_PuzzleRouletteItem::Roulette);
    type.field("Temple", &Tarsel_PuzzleRouletteItem::Temple);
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

const std::vector<std::string>* Tarsel_PuzzleRouletteItem::options() const
{
    if (Sphynx)
        return &Sphynx->Options;
    if (Temple)
        return &Temple->Options;
    return Roulette ? &Roulette->Options : nullptr;
}

// Asks the owners in the same order as options(), so the list and the solved state come from the
// same puzzle. A wheel without an owner counts as unsolved.
bool Tarsel_PuzzleRouletteItem::ownerSolved() const
{
    if (Sphynx)
        return Sphynx->Solved;
    if (Temple)
        return Temple->Solved;
    return Roulette && Roulette->Solved;
}

void Tarsel_PuzzleRouletteItem::setOptionValue()
{
    const std::vector<std::string>* list = options();
    // An index outside the list, or a missing list, leaves the option empty instead of reading
    // past the end. SelectedOption must be set before ValidateAnswer runs, as the word is built
    // from it.
    const bool inRange = list && selectedOptionIndex >= 0 && selectedOptionIndex < std::ssize(*list);
    SelectedOption = inRange ? (*list)[static_cast<std::size_t>(selectedOptionIndex)] : std::string();
    if (TextField)
        TextField->setText(SelectedOption);
    // The temple's lock tests nothing.
    if (Tarsel_WheelPuzzle* puzzle = owner())
        puzzle->ValidateAnswer();
}

// Keeps the index as it stands, where ResetOption goes back to 0.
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
    const std::vector<std::string>* list = options();
    if (!list || ownerSolved())
        return;
    const int count = static_cast<int>(list->size());
    // Wraps at both ends. With 5 options, a step of -1 from 0 gives -1 % 5 = -1, then 4; a step of
    // 1 from 4 gives 0. The added count is needed because the remainder of a negative number is
    // not positive in C++.
    if (count > 0)
        selectedOptionIndex = ((selectedOptionIndex + step) % count + count) % count;
    // A stash outranks the temple here as it does in options().
    const bool templeLock = !Sphynx && Temple;
    postSound(templeLock ? "play_sx_ui_shadowpuzzle_select" : "play_sx_int_item_jewelrybox_dial_click");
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

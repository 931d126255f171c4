#pragma once

#include "puzzles/framework/puzzle.hpp"
#include "world/object_id.hpp"

namespace engine::ui {
class Image;
}

namespace Tarsel::Mistic {
class Tarsel_Glyph_Unlocker;
}

namespace Tarsel::Puzzles {

/// One slot of the shelf and the book that stands in it.
struct BookItem {
    ObjectId Id = ObjectId::None;
    int Index = 0; ///< the slot it stands in, kept equal to its place in the list
    int OIndex = 0; ///< its own number: the slot it has in the scene's layout
    bool IsValidBook = false; ///< one of the four books that the player finds
    bool IsInserted = false; ///< such a book stands on the shelf
    engine::Ref<engine::Object> BookGO;

    static void describe(engine::Type<BookItem>& type);
};

/// The living bookshelf. The four books found about the house go back on it from the inventory; then the player
/// swaps books two at a time until the second, third, fourth and first stand side by side, which presents its glyph.
/// The arrangement is kept in the live profile whenever the player leaves it.
class Tarsel_Puzzle_ShelfBooks : public Tarsel_Puzzle {
public:
    enum class BooksStatus { Idle, AddingBook, MovingBook };

    std::vector<BookItem> Books; ///< one a slot, in slot order
    BooksStatus BookSt = BooksStatus::Idle;
    engine::Ref<engine::Object> ArrowsUI;
    std::vector<engine::Ref<engine::ui::Image>> Arrows; ///< the slot markers
    std::vector<engine::Ref<engine::ui::Image>> Buttons; ///< the gamepad's cursor on a slot
    engine::Ref<Mistic::Tarsel_Glyph_Unlocker> Glyph;
    engine::Ref<engine::Object> CameraPosition;
    bool allBooksInserted = false;

    static void describe(engine::Type<Tarsel_Puzzle_ShelfBooks>& type);

    bool AddObject(ObjectId id) override;
    /// A slot's button: chooses its book, swaps it with the one chosen, or un-chooses it.
    void SelectBook(int index);

    /// The slot of the book chosen to move, or -1.
    int chosen() const { return currIndex1; }
    bool bookChosen() const { return arrow1IsActive; }
    /// The slot where the gamepad would put it.
    int destination() const { return currIndex2; }

protected:
    void beforeStartPuzzle() override;
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

private:
    BookItem* book(int slot);
    BookItem* validBook(ObjectId id);
    bool inserted(const BookItem& item) const;
    bool testAllBooksInserted();
    bool storedArrangementFits(const std::vector<int>& stored) const;
    void swapBook(int ori, int dest);
    void setMarker(int slot, bool arrow, bool button);
    void showAllArrows();
    void hideAllMarkers();
    void moveMarker(int& marker, int to, bool& coolDown, std::string_view clearMethod);
    void gamepad();
    void ValidateBookOrder();
    void storeArrangement();
    void clearArrowMoving();
    void clearArrowMoving2();
    engine::Routine insertBook(ObjectId id);
    engine::Routine presentShrine();

    int numBooks = 12;
    int lastElement = 11;
    int beforeLastElement = 10;
    int currIndex1 = 0; ///< the chosen book's slot; -1 for none
    int currIndex2 = 0; ///< the destination's slot
    bool arrow1IsActive = false;
    bool arrow2IsActive = false;
    bool isArrowMoving = false;
    bool isArrowMoving2 = false;
    bool hasPlayedSound = false;
};

}

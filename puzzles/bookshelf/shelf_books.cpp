/*
 * Lets the player set books into a shelf and then swap them until four of them stand in the right
 * order. The position in Books is the slot, and swapBook moves a book's entry and its object
 * together, so the two agree. AddObject starts insertBook, which holds BookSt at AddingBook and so
 * keeps out swaps, leaving and further books until the slide is over. Once the books are in,
 * SelectBook and gamepad both end in swapBook and ValidateBookOrder. Leaving stores the order as
 * OIndex values, from which setupPuzzle rebuilds the shelf.
 */
#include "puzzles/bookshelf/shelf_books.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "puzzles/common/close_up_camera.hpp"
#include "world/common/world_common.hpp"
#include "world/mistic/glyph_unlocker.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr int MaxBooks = 12; ///< the profile keeps twelve slots
constexpr float DofDistance = 1;
constexpr float DofAperture = 10;
constexpr float RemarkSeconds = 4;
constexpr float MarkerCoolDown = 0.2f; ///< seconds
constexpr float FirstMarkerThreshold = 0.1f;
constexpr float StartAfterTaking = 0.27f; ///< seconds: longer than the inventory's closing fade
constexpr float SlideAfterStart = 0.8f; ///< seconds
constexpr float SlideBack = 0.2f; ///< how far out along its x a book starts its slide
constexpr float SlidePause = 0.5f; ///< seconds out before it slides in
constexpr float SlideStep = 0.005f; ///< a frame
constexpr float LeaveAfterSlide = 1; ///< seconds, while books are missing
constexpr float GlyphAfterSolve = 0.9f; ///< seconds
constexpr float RemovalAfterGlyph = 0.2f; ///< seconds
constexpr float RemovalWhenSolved = 1; ///< seconds after the set-up
constexpr float PlayerShownAfterLeave = 0.2f; ///< seconds

/// The order that solves it, in neighbouring slots from left to right.
constexpr std::array SolvedRun{ObjectId::Book2, ObjectId::Book3, ObjectId::Book4, ObjectId::Book1};

// Relies on the four books being consecutive in ObjectId; another id put between them would pass
// as a book.
bool isBook(ObjectId id)
{
    return id >= ObjectId::Book1 && id <= ObjectId::Book4;
}

}

void BookItem::describe(engine::Type<BookItem>& type)
{
    type.field("Id", &BookItem::Id);
    type.field("Index", &BookItem::Index);
    type.field("OIndex", &BookItem::OIndex);
    type.field("IsValidBook", &BookItem::IsValidBook);
    type.field("IsInserted", &BookItem::IsInserted);
    type.field("BookGO", &BookItem::BookGO);
}

void Tarsel_Puzzle_ShelfBooks::describe(engine::Type<Tarsel_Puzzle_ShelfBooks>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("Books", &Tarsel_Puzzle_ShelfBooks::Books);
    type.field("BookSt", &Tarsel_Puzzle_ShelfBooks::BookSt);
    type.field("ArrowsUI", &Tarsel_Puzzle_ShelfBooks::ArrowsUI);
    type.field("Arrows", &Tarsel_Puzzle_ShelfBooks::Arrows);
    type.field("Buttons", &Tarsel_Puzzle_ShelfBooks::Buttons);
    type.field("Glyph", &Tarsel_Puzzle_ShelfBooks::Glyph);
    type.field("CameraPosition", &Tarsel_Puzzle_ShelfBooks::CameraPosition);
    type.field("allBooksInserted", &Tarsel_Puzzle_ShelfBooks::allBooksInserted);
    type.method("SelectBook", &Tarsel_Puzzle_ShelfBooks::SelectBook);
    type.method("clearArrowMoving", &Tarsel_Puzzle_ShelfBooks::clearArrowMoving);
    type.method("clearArrowMoving2", &Tarsel_Puzzle_ShelfBooks::clearArrowMoving2);
    type.readable("currIndex1", &Tarsel_Puzzle_ShelfBooks::currIndex1);
    type.readable("currIndex2", &Tarsel_Puzzle_ShelfBooks::currIndex2);
    type.readable("arrow1IsActive", &Tarsel_Puzzle_ShelfBooks::arrow1IsActive);
}

// The pointer names a slot, not a book: after swapBook it refers to whichever book has moved in.
// Slots from numBooks up give null, even if Books is longer.
BookItem* Tarsel_Puzzle_ShelfBooks::book(int slot)
{
    return slot < numBooks ? entryAt(Books, slot) : nullptr;
}

BookItem* Tarsel_Puzzle_ShelfBooks::validBook(ObjectId id)
{
    for (BookItem& item : Books) {
        if (item.IsValidBook && item.Id == id)
            return &item;
    }
    return nullptr;
}

bool Tarsel_Puzzle_ShelfBooks::inserted(const BookItem& item) const
{
    return profiles().CollectedObject(item.Id) && !profiles().IsObjectAtInventory(item.Id);
}

// Asks the profile, not IsInserted, so a book counts from the moment it leaves the inventory,
// before it has slid in. Entries not marked valid are ignored. The result is also kept in
// allBooksInserted, which onUpdatePuzzle reads instead of asking the profile again.
bool Tarsel_Puzzle_ShelfBooks::testAllBooksInserted()
{
    bool all = true;
    for (const BookItem& item : Books) {
        if (item.IsValidBook && !inserted(item))
            all = false;
    }
    allBooksInserted = all;
    return all;
}

void Tarsel_Puzzle_ShelfBooks::setMarker(int slot, bool arrow, bool button)
{
    if (const auto* image = entryAt(Arrows, slot); image && *image)
        (*image)->setEnabled(arrow);
    if (const auto* image = entryAt(Buttons, slot); image && *image)
        (*image)->setEnabled(button);
}

void Tarsel_Puzzle_ShelfBooks::showAllArrows()
{
    for (int slot = 0; slot < numBooks; ++slot)
        setMarker(slot, true, false);
}

void Tarsel_Puzzle_ShelfBooks::hideAllMarkers()
{
    for (int slot = 0; slot < numBooks; ++slot)
        setMarker(slot, false, false);
}

void Tarsel_Puzzle_ShelfBooks::swapBook(int ori, int dest)
{
    BookItem* leaving = book(ori);
    BookItem* other = book(dest);
    if (!leaving || !other || ori == dest)
        return;
    if (leaving->BookGO && other->BookGO) {
        const engine::Vec3 place = leaving->BookGO->localPosition();
        leaving->BookGO->setLocalPosition(other->BookGO->localPosition());
        other->BookGO->setLocalPosition(place);
    }
    // Index is written before the entries change places, because it travels with them. swapBook(1,
    // 3) gives the book from slot 1 the Index 3 and then puts it in entry 3. OIndex is left alone
    // and goes on telling the books apart.
    leaving->Index = dest;
    other->Index = ori;
    std::swap(*leaving, *other);
}

bool Tarsel_Puzzle_ShelfBooks::storedArrangementFits(const std::vector<int>& stored) const
{
    // Only the shelf's own books, each once: anything else would put books off their slots or lose some.
    if (std::ssize(stored) != numBooks)
        return false;
    std::vector<int> own;
    for (int slot = 0; slot < numBooks; ++slot)
        own.push_back(Books[static_cast<std::size_t>(slot)].OIndex);
    // Sorted copies are compared, so order plays no part. For OIndex 0 to 3, a stored 2, 0, 1, 3
    // fits and 2, 2, 1, 3 does not; adjacent_find also turns down a shelf whose own OIndex values
    // repeat.
    std::vector<int> sorted = stored;
    std::ranges::sort(own);
    std::ranges::sort(sorted);
    return own == sorted && std::ranges::adjacent_find(own) == own.end();
}

void Tarsel_Puzzle_ShelfBooks::setupPuzzle()
{
    numBooks = std::min(static_cast<int>(Books.size()), MaxBooks);
    lastElement = numBooks - 1;
    beforeLastElement = numBooks - 2;
    hideAllMarkers();
    setActive(ArrowsUI, false);

    for (BookItem& item : Books) {
        if (!item.IsValidBook)
            continue;
        item.IsInserted = inserted(item);
        setActive(item.BookGO, item.IsInserted);
    }

    const std::optional<std::vector<int>> stored = profiles().GetShelfBooksPosition();
    if (stored && !stored->empty() && storedArrangementFits(*stored)) {
        // Works from left to right, swapping in the book each slot asks for. OIndex 0, 1, 2 with a
        // stored 2, 0, 1 goes to 2, 1, 0 and then to 2, 0, 1. Since the stored values are
        // distinct, a slot once filled is not disturbed by later ones.
        for (int slot = 0; slot < numBooks; ++slot) {
            for (int holder = 0; holder < numBooks; ++holder) {
                if (Books[static_cast<std::size_t>(holder)].OIndex == (*stored)[static_cast<std::size_t>(slot)]) {
                    swapBook(slot, holder);
                    break;
                }
            }
        }
    } else {
        for (int slot = 0; slot < numBooks; ++slot) {
            // Without a fitting record, Index says where a book begins, and values off the shelf
            // are passed over. swapBook rewrites both, so a pair with 1 and 0 is exchanged at slot
            // 0 and not swapped back at slot 1.
            const int wanted = Books[static_cast<std::size_t>(slot)].Index;
            if (wanted != slot && wanted >= 0 && wanted < numBooks)
                swapBook(slot, wanted);
        }
    }

    if (Solved)
        remove(RemovalWhenSolved);
}

bool Tarsel_Puzzle_ShelfBooks::AddObject(ObjectId id)
{
    // A book that no slot of this shelf waits for would leave it adding for ever; one at a time.
    if (!isBook(id) || !validBook(id) || BookSt == BooksStatus::AddingBook
        || !checkPlayerPuzzleObject<Tarsel_Puzzle_ShelfBooks>())
        return false;
    BookSt = BooksStatus::AddingBook;
    start(insertBook(id));
    return true;
}

void Tarsel_Puzzle_ShelfBooks::beforeStartPuzzle()
{
    // While a book is being added the status is not Idle, so insertBook gets past this even if the
    // player carries another book.
    if (BookSt == BooksStatus::Idle && profiles().HasAtLeastOneBookAtInventory()) {
        if (const auto& inventory = IGUI::Tarsel_Inventory::Instance; inventory && !inventory->IsVisible)
            inventory->ShowInventory();
        return;
    }
    if (testAllBooksInserted()) {
        showAllArrows();
        Tarsel_Puzzle::beforeStartPuzzle();
        return;
    }
    const bool noneInserted =
        std::ranges::none_of(Books, [](const BookItem& item) { return item.IsValidBook && item.IsInserted; });
    if (noneInserted)
        Interaction::remark(texts().Game_Interactions.LivingBookshelfLeftPuzzle, RemarkSeconds);
    setGameState(GameState::Question);
    cameraGlideTo(CameraPosition, DofDistance, DofAperture);
    renderPlayer(false);
    if (!playedSFX) {
        playedSFX = true;
        Interaction::postOnPlayer("play_vx_nilo_wild_ponder");
    }
    // During an insertion no button is offered here, since insertBook leaves the view by itself
    // when books are still missing.
    if (BookSt != BooksStatus::AddingBook) {
        if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
            prompt->ShowSkipOnly(object(), "beforeLeavePuzzle", false, false);
    }
}

engine::Routine Tarsel_Puzzle_ShelfBooks::insertBook(ObjectId id)
{
    co_await engine::seconds(StartAfterTaking);
    StartPuzzle();
    co_await engine::seconds(SlideAfterStart);

    if (BookItem* item = validBook(id)) {
        // The object is held by its own reference, because item points into Books and the waits
        // below let other code run.
        const engine::Ref<engine::Object> go = item->BookGO;
        item->IsInserted = true;
        if (go) {
            go->setActive(true);
            if (!hasPlayedSound) {
                hasPlayedSound = true;
                engine::audio().post("play_sx_env_puzzle_bookshelf_book_place", go);
            }
            const engine::Vec3 goal = go->localPosition();
            go->setLocalPosition(goal - engine::Vec3(SlideBack, 0, 0));
            co_await engine::seconds(SlidePause);
            while (go && go->localPosition().x < goal.x) {
                go->setLocalPosition(go->localPosition() + engine::Vec3(SlideStep, 0, 0));
                co_await engine::nextFrame();
            }
            // The slide covers 0.2 in steps of 0.005, about 40 frames, and its last step can end
            // slightly past the goal, so the book is set on its exact place.
            if (go)
                go->setLocalPosition(goal);
        }
    }

    hasPlayedSound = false;
    if (testAllBooksInserted()) {
        showAllArrows();
        setPuzzleState();
        BookSt = BooksStatus::Idle;
        // A back press while the book slid in was refused, and took the button with it.
        if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance;
            prompt && Status == PuzzleStatus::Running && !prompt->IsShowingSkip())
            prompt->ShowSkipOnly(object(), "beforeLeavePuzzle", false, false);
    } else {
        // BookSt stays AddingBook through this wait, so another book is refused until it ends. It
        // must be Idle before beforeLeavePuzzle, which otherwise returns at once.
        co_await engine::seconds(LeaveAfterSlide);
        BookSt = BooksStatus::Idle;
        beforeLeavePuzzle();
    }
}

void Tarsel_Puzzle_ShelfBooks::onStartPuzzle()
{
    // A MovingBook left over from an earlier visit is cleared, while AddingBook is kept because
    // insertBook is still running.
    if (BookSt != BooksStatus::AddingBook)
        BookSt = BooksStatus::Idle;
    renderPlayer(false);
    testAllBooksInserted();
    setActive(ArrowsUI, true);
    setPuzzleState();
    cameraJumpTo(CameraPosition, DofDistance, DofAperture);
    Tarsel_Puzzle::onStartPuzzle();
}

// A first call picks a book, a call for another slot swaps the two, and a call for the picked slot
// drops the pick. After a drop or a swap currIndex1 goes back to -1, so the same slot can be
// picked anew.
void Tarsel_Puzzle_ShelfBooks::SelectBook(int index)
{
    // While a book slides in, a swap would move it off its slot.
    if (BookSt == BooksStatus::AddingBook || Solved || index < 0 || index >= numBooks)
        return;
    if (index == currIndex1) {
        arrow1IsActive = false;
        setMarker(index, false, false);
        showAllArrows();
        currIndex1 = -1;
        postSound("play_sx_ui_shadowpuzzle_select");
    } else if (arrow1IsActive) {
        setMarker(currIndex1, false, false);
        arrow1IsActive = false;
        arrow2IsActive = false;
        swapBook(currIndex1, index);
        if (BookItem* moved = book(currIndex1); moved && moved->BookGO)
            engine::audio().post("play_sx_ui_puzzle_bookshelf_book_switch_confirm", moved->BookGO);
        showAllArrows();
        currIndex1 = -1;
        ValidateBookOrder();
    } else {
        arrow1IsActive = true;
        isArrowMoving = true;
        currIndex1 = index;
        hideAllMarkers();
        setMarker(index, true, false);
        callLater("clearArrowMoving", MarkerCoolDown);
        postSound("play_sx_ui_shadowpuzzle_select");
    }
}

// marker and coolDown are references to members, and clearMethod has to name the method that
// clears that same flag, or the marker would stay locked after one move.
void Tarsel_Puzzle_ShelfBooks::moveMarker(int& marker, int to, bool& coolDown, std::string_view clearMethod)
{
    setMarker(marker, false, false);
    marker = to;
    setMarker(to, true, true);
    coolDown = true;
    callLater(clearMethod, MarkerCoolDown);
    postSound("play_sx_ui_shadowpuzzle_select");
}

void Tarsel_Puzzle_ShelfBooks::clearArrowMoving()
{
    isArrowMoving = false;
}

void Tarsel_Puzzle_ShelfBooks::clearArrowMoving2()
{
    isArrowMoving2 = false;
}

void Tarsel_Puzzle_ShelfBooks::onUpdatePuzzle()
{
    Tarsel_Puzzle::onUpdatePuzzle();
    if (Status == PuzzleStatus::Running && BookSt != BooksStatus::AddingBook && allBooksInserted && !Solved)
        gamepad();
}

void Tarsel_Puzzle_ShelfBooks::gamepad()
{
    const engine::Input& input = engine::input();
    // Pushed left, the axis is below zero and the markers go toward higher slots.
    const float horizontal = input.axis("UI-HORIZONTAL");

    if (!isArrowMoving && !arrow2IsActive) {
        if (horizontal < -FirstMarkerThreshold && currIndex1 < lastElement) {
            // With nothing marked yet, -1 is raised to 0, so the first push to the left lands on
            // slot 1.
            currIndex1 = std::max(currIndex1, 0);
            moveMarker(currIndex1, currIndex1 + 1, isArrowMoving, "clearArrowMoving");
        } else if (horizontal > FirstMarkerThreshold && currIndex1 > 0) {
            moveMarker(currIndex1, currIndex1 - 1, isArrowMoving, "clearArrowMoving");
        }
    }

    if (input.pressed("UI-ACCEPT") && arrow1IsActive && !arrow2IsActive) {
        BookSt = BooksStatus::MovingBook;
        setMarker(currIndex1, true, false);
        // The second marker starts one slot above the first, or one below when the first is at the
        // end. With 12 books, 4 gives 5 and 11 gives 10.
        currIndex2 = currIndex1 == lastElement ? beforeLastElement : currIndex1 == 0 ? 1 : currIndex1 + 1;
        setMarker(currIndex2, true, true);
        arrow2IsActive = true;
        // Without this return the same press would reach the last block and swap at once.
        return;
    }

    if (!isArrowMoving2 && arrow2IsActive) {
        currIndex1 = std::max(currIndex1, 0);
        if (horizontal < 0 && currIndex2 < lastElement) {
            // The second marker steps over the first: with the first at 4, it goes from 3 to 5.
            // With 12 books, the first at 11 and the second at 10, that step would give 12, which
            // is off the shelf, so it stays.
            if (currIndex2 == beforeLastElement && currIndex1 == lastElement)
                return;
            const int next = currIndex2 + 1 == currIndex1 ? currIndex2 + 2 : currIndex2 + 1;
            moveMarker(currIndex2, next, isArrowMoving2, "clearArrowMoving2");
        } else if (horizontal > 0 && currIndex2 > 0) {
            if (currIndex2 == 1 && currIndex1 == 0)
                return;
            const int next = currIndex2 - 1 == currIndex1 ? currIndex2 - 2 : currIndex2 - 1;
            moveMarker(currIndex2, next, isArrowMoving2, "clearArrowMoving2");
        }
    }

    if (input.pressed("UI-ACCEPT") && arrow2IsActive) {
        currIndex1 = std::max(currIndex1, 0);
        setMarker(currIndex1, false, false);
        setMarker(currIndex2, false, false);
        arrow2IsActive = false;
        swapBook(currIndex1, currIndex2);
        if (BookItem* moved = book(currIndex1); moved && moved->BookGO)
            engine::audio().post("play_sx_ui_puzzle_bookshelf_book_switch_confirm", moved->BookGO);
        // The marker follows the moved book, and arrow1IsActive stays set, so the next accept
        // carries on with it.
        currIndex1 = currIndex2;
        setMarker(currIndex1, true, true);
        ValidateBookOrder();
    }
}

void Tarsel_Puzzle_ShelfBooks::ValidateBookOrder()
{
    BookSt = BooksStatus::Idle;
    bool solved = false;
    // A run of four can start no later than numBooks - 4: with 12 books slots 0 to 8 are tried,
    // and with fewer than four the loop does not run and nothing is solved. The run may stand
    // anywhere on the shelf, but another book inside it breaks it.
    for (int slot = 0; slot < numBooks - 3 && !solved; ++slot) {
        solved = true;
        for (int k = 0; k < std::ssize(SolvedRun); ++k) {
            const BookItem* item = book(slot + k);
            if (!item || !item->IsValidBook || item->Id != SolvedRun[static_cast<std::size_t>(k)])
                solved = false;
        }
    }
    if (!solved)
        return;
    solvePuzzle();
    Solved = true;
    hideAllMarkers();
    postSound("play_mx_generic_sti_solve_puzzle");
    beforeLeavePuzzle();
    start(presentShrine());
}

engine::Routine Tarsel_Puzzle_ShelfBooks::presentShrine()
{
    co_await engine::seconds(GlyphAfterSolve);
    Tarsel_Puzzle::presentGlyph(Glyph);
    releasePlayer();
    remove(RemovalAfterGlyph);
}

// OIndex stays with a book through swaps, so listing it by slot describes the order on its own.
// Entries beyond numBooks are left out, which keeps the list at the length storedArrangementFits
// expects.
void Tarsel_Puzzle_ShelfBooks::storeArrangement()
{
    std::vector<int> arrangement;
    for (int slot = 0; slot < numBooks; ++slot)
        arrangement.push_back(Books[static_cast<std::size_t>(slot)].OIndex);
    profiles().SetShelfBooksPosition(std::move(arrangement));
}

void Tarsel_Puzzle_ShelfBooks::beforeLeavePuzzle()
{
    // Refused while a book slides in, so insertBook can finish; it sets Idle before it calls this
    // itself.
    if (BookSt == BooksStatus::AddingBook)
        return;
    arrow1IsActive = false;
    arrow2IsActive = false;
    hideAllMarkers();
    setActive(ArrowsUI, false);
    storeArrangement();
    LeavePuzzle();
    showPlayerLater(PlayerShownAfterLeave);
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
        prompt->HideQuestion();
}

}

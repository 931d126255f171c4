/*
 * Shows three kinds of message on one canvas: a found item, a readable page and a collected glyph.
 * Each Show method fills the texts, marks the message visible and starts FadeObject, which hands
 * control to the player when the fade-in ends. onFrame then reads the keys, turns pages and calls
 * HideMessage, which starts the fade-out. FadeObject also finishes a message: it sends the glyph's
 * callback, switches off the canvas, restores the game state and may start a usage hint.
 * showingPage decides which key closes the message, while inTransition and CanControll hold back
 * the closing keys during a fade.
 */
#include "interface/message/message.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/unicode.hpp"
#include "interface/common/messages.hpp"
#include "interface/common/screen_fade.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/inventory/inventory.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::IGUI {
namespace {

using Interaction::ObjectId;

constexpr float FadeIn = 0.3f;
constexpr float FadeOut = 0.2f;
constexpr float PageTurnLock = 0.25f; ///< seconds between two turns of a held button
constexpr float GlyphFrame = 0.03f; ///< seconds a frame of the glyph's animation
constexpr float OrbCheckDelay = 1.4f;
// Counted from the end of the fade-out, not from the press that closes the message.
constexpr float UsageDelay = 1.5f;
constexpr float UsageShown = 15;
constexpr float ThoughtShown = 3;
// Divides a page's text into pieces; SplitByLenght cuts it out, so the reader does not see it.
constexpr std::string_view PageBreak = "[P]";
constexpr std::string_view MatchPage = "17";
// Ids of pages that share a single sigh: whichever is closed first uses it up.
constexpr std::array<std::string_view, 3> SighPages{"12", "13", "16"};

void postOnPlayer(std::string_view event)
{
    if (const auto& player = Player::Tarsel_PlayerControl::Instance)
        player->postSound(event);
}

void setText(const engine::Ref<engine::ui::Text>& text, std::string_view value)
{
    if (text)
        text->setText(value);
}

bool inventoryOpen()
{
    return Tarsel_Inventory::Instance && Tarsel_Inventory::Instance->IsVisible;
}

}

void Tarsel_Message::describe(engine::Type<Tarsel_Message>& type)
{
    type.field("OkText", &Tarsel_Message::OkText);
    type.field("GlyphOkText", &Tarsel_Message::GlyphOkText);
    type.field("BackText", &Tarsel_Message::BackText);
    type.field("messageCanvas", &Tarsel_Message::messageCanvas);
    type.field("Message", &Tarsel_Message::Message);
    type.field("ItemsDescription", &Tarsel_Message::ItemsDescription);
    type.field("MessageImage", &Tarsel_Message::MessageImage);
    type.field("GlyphBG", &Tarsel_Message::GlyphBG);
    type.field("GlyphImage", &Tarsel_Message::GlyphImage);
    type.field("GlyphName", &Tarsel_Message::GlyphName);
    type.field("GlyphDescription", &Tarsel_Message::GlyphDescription);
    type.field("pageMessageCanvas", &Tarsel_Message::pageMessageCanvas);
    type.field("PageMessage", &Tarsel_Message::PageMessage);
    type.field("PageMessageTitle", &Tarsel_Message::PageMessageTitle);
    type.field("PageMessageImage", &Tarsel_Message::PageMessageImage);
    type.field("PageNext", &Tarsel_Message::PageNext);
    type.field("PagePrev", &Tarsel_Message::PagePrev);
    type.field("PageNextButton", &Tarsel_Message::PageNextButton);
    type.field("PagePrevButton", &Tarsel_Message::PagePrevButton);
    type.field("PageCounter", &Tarsel_Message::PageCounter);
    type.readable("IsVisible", &Tarsel_Message::IsVisible);
    type.readable("CanControll", &Tarsel_Message::CanControll);
    type.readable("showingPage", &Tarsel_Message::showingPage);
    type.readable("textPageCurrentIndex", &Tarsel_Message::textPageCurrentIndex);
    type.method("HideMessage", &Tarsel_Message::HideMessage);
    type.method("HideMessageFromClick", &Tarsel_Message::HideMessageFromClick);
    type.method("NextContent", &Tarsel_Message::NextContent);
    type.method("PrevContent", &Tarsel_Message::PrevContent);
}

void Tarsel_Message::onCreate()
{
    // The first message object keeps the place; a later one does not replace it.
    if (!Instance)
        Instance = *this;
}

void Tarsel_Message::onFirstFrame()
{
    enableCanvas(object(), false);
    // This is the group on the object itself, whose alpha the fades change. messageCanvas and
    // pageMessageCanvas are separate layouts that showGroup switches on and off at once.
    messageCanvasGroup = get<engine::ui::CanvasGroup>();
    showGroup(messageCanvas, false);
    showGroup(pageMessageCanvas, false);
    refreshLabels();
}

// Runs before every message as well as on the first frame, so the labels follow the current texts.
// Without a system manager they are left alone.
void Tarsel_Message::refreshLabels()
{
    if (!System::Tarsel_SystemManager::Instance)
        return;
    const auto& options = texts().Game_Options;
    setText(OkText, engine::toUpper(options._okay));
    setText(GlyphOkText, engine::toUpper(options._okay));
    setText(BackText, engine::toUpper(options.Back));
    setText(PageNext, options.Forward);
    setText(PagePrev, options.Backward);
}

void Tarsel_Message::showGroup(const engine::Ref<engine::ui::CanvasGroup>& group, bool shown)
{
    if (!group)
        return;
    group->setAlpha(shown ? 1 : 0);
    group->setResponsive(shown);
}

// Runs before item and page messages and again at the end of a fade-out, so no glyph card is left
// over for the next message.
void Tarsel_Message::clearGlyphCard()
{
    setText(GlyphName, "");
    setText(GlyphDescription, "");
    if (GlyphImage)
        GlyphImage->setEnabled(false);
    setActive(GlyphBG, false);
}

void Tarsel_Message::ShowMessage(const std::string& message, const std::string& description,
    const engine::Ref<engine::Texture>& picture, bool showUsage, Interaction::ObjectId type)
{
    refreshLabels();
    clearGlyphCard();
    // Kept until the fade-out, when FadeObject reads both to decide on the usage hint.
    _showUsageAfterMSg = showUsage;
    _usageType = type;
    enableCanvas(object(), true);
    IsVisible = true;
    showingPage = false;
    showGroup(pageMessageCanvas, false);
    showGroup(messageCanvas, true);
    setText(Message, message);
    setText(ItemsDescription, description);
    if (MessageImage) {
        // Without a picture the image is switched off rather than shown empty.
        MessageImage->setEnabled(bool(picture));
        MessageImage->setSprite(picture);
    }
    if (messageCanvasGroup)
        start(FadeObject(0, 1, FadeIn, false, true));
    setGameState(GameState::ShowItem);
}

void Tarsel_Message::ShowPageContent(const std::string& pageId, const engine::Ref<engine::Texture>& picture,
    const std::optional<std::string>& title, const std::optional<std::string>& text)
{
    refreshLabels();
    clearGlyphCard();
    enableCanvas(object(), true);
    // The old pieces have to go first, since an empty textPageSplit is what marks a single page
    // for ShowCurrentPageCounter and turnPage.
    textPageSplit.clear();
    textPageCurrentIndex = 0;
    IsVisible = true;
    std::string body;
    // The given title and text are used only when both are there; with just one of them the page
    // is looked up by its id.
    if (title && text) {
        setText(PageMessageTitle, *title);
        body = *text;
    } else {
        body = findTextMessage(pageId);
    }
    // Remembered for pageReaction, which runs when the message is closed.
    lastPageOpened = pageId;
    showingPage = true;
    showGroup(pageMessageCanvas, true);
    showGroup(messageCanvas, false);
    // A divided text is not written here: ShowCurrentPageCounter puts up piece 0 further down.
    if (body.find(PageBreak) != std::string::npos)
        textPageSplit = SplitByLenght(body);
    else
        setText(PageMessage, body);
    if (PageMessageImage)
        PageMessageImage->setSprite(picture);
    if (messageCanvasGroup) {
        // Already at its end, the fade completes at once: a page shows without fading in.
        messageCanvasGroup->setAlpha(1);
        messageCanvasGroup->setResponsive(true);
        start(FadeObject(0, 1, FadeIn, false, true));
    }
    ShowCurrentPageCounter();
    setGameState(GameState::ShowItem);
}

// Writes the title as well as returning the text. The failure title is set first and overwritten
// on a match, so a missing system manager and an unknown id both show it. The first page with the
// id wins.
std::string Tarsel_Message::findTextMessage(const std::string& id)
{
    setText(PageMessageTitle, "NOT FOUND");
    if (System::Tarsel_SystemManager::Instance) {
        for (const System::Tarsel_Text& page : texts().IPages.Pages) {
            if (page.Id == id) {
                setText(PageMessageTitle, page.Title);
                return page.Text;
            }
        }
    }
    return "MSG_NOT_FOUND";
}

// Cuts at each PageBreak, whatever the length. For "A[P]B" the marker is found at 1, "A" is
// stored, from becomes 4, and the rest, "B", is added after the loop. A text that ends in the
// marker gets an empty last piece, and there is at least one piece in any case.
std::vector<std::string> Tarsel_Message::SplitByLenght(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(PageBreak, from)) != std::string::npos; from = at + PageBreak.size())
        pieces.push_back(text.substr(from, at - from));
    pieces.push_back(text.substr(from));
    return pieces;
}

// The index counts from 0 and the display from 1: with three pieces and index 0 it writes "1 / 3",
// disables the previous button and enables the next. It also writes the piece itself, so a change
// of textPageCurrentIndex shows only after this call.
void Tarsel_Message::ShowCurrentPageCounter()
{
    const auto setButtons = [&](bool previous, bool next) {
        if (PagePrevButton)
            PagePrevButton->setInteractable(previous);
        if (PageNextButton)
            PageNextButton->setInteractable(next);
    };
    if (textPageSplit.empty()) {
        setText(PageCounter, "1 / 1");
        return setButtons(false, false);
    }
    const int count = static_cast<int>(textPageSplit.size());
    setText(PageCounter, fmt::format("{} / {}", textPageCurrentIndex + 1, count));
    setText(PageMessage, textPageSplit[textPageCurrentIndex]);
    setButtons(textPageCurrentIndex != 0, textPageCurrentIndex + 1 != count);
}

// Serves held keys and buttons alike. With three pieces last is 2, so a turn forward from 2 wants
// 3 and is refused without a sound.
void Tarsel_Message::turnPage(bool next)
{
    if (!textPageSplit.empty()) {
        const int last = static_cast<int>(textPageSplit.size()) - 1;
        const int wanted = textPageCurrentIndex + (next ? 1 : -1);
        if (wanted >= 0 && wanted <= last) {
            textPageCurrentIndex = wanted;
            postSound("play_sx_ui_pageturn");
        }
    }
    ShowCurrentPageCounter();
}

void Tarsel_Message::NextContent()
{
    turnPage(true);
}

void Tarsel_Message::PrevContent()
{
    turnPage(false);
}

void Tarsel_Message::ShowGlyphCollected(Glyphs id, const std::string& glyph, const std::string& description,
    const engine::Ref<engine::Texture>& picture, const engine::Ref<engine::Component>& obj, const std::string& callback)
{
    refreshLabels();
    showingPage = false;
    setText(Message, "");
    setText(ItemsDescription, "");
    if (MessageImage)
        MessageImage->setEnabled(false);
    showGroup(messageCanvas, false);
    showGroup(pageMessageCanvas, false);
    setText(GlyphDescription, description);
    setText(GlyphName, glyph);
    if (GlyphImage) {
        GlyphImage->setEnabled(true);
        GlyphImage->setSprite(picture);
    }
    setActive(GlyphBG, true);
    enableCanvas(object(), true);
    // Has to be true before animateGlyphSprite starts, as its loop runs only while this is set.
    animatingSprite = true;
    IsVisible = true;
    spriteIndex = 0;
    m_glyphSprites.clear();
    const std::string folder = fmt::format("Glyphs/{}", engine::enumName(id));
    // Frames are numbered from 0, and loading stops at the first number without a texture, so a
    // gap ends the animation: with 0, 1 and 3 present, two frames are kept.
    for (int frame = 0;; ++frame) {
        engine::Ref<engine::Texture> sprite =
            engine::content().resource<engine::Texture>(fmt::format("{}/{}", folder, frame));
        if (!sprite)
            break;
        m_glyphSprites.push_back(std::move(sprite));
    }
    start(animateGlyphSprite());
    if (messageCanvasGroup)
        start(FadeObject(0, 1, FadeIn, false, true));
    setGameState(GameState::ShowItem);
    // Stored only as a pair and held until the fade-out, when FadeObject sends the callback.
    if (obj && !callback.empty()) {
        glyphCallbackObj = obj;
        glyphCallbackMethod = callback;
    }
}

engine::Routine Tarsel_Message::animateGlyphSprite()
{
    while (animatingSprite) {
        if (const auto* sprite = entryAt(m_glyphSprites, spriteIndex); sprite && GlyphImage)
            GlyphImage->setSprite(*sprite);
        co_await engine::seconds(GlyphFrame);
        if (++spriteIndex >= std::ssize(m_glyphSprites))
            spriteIndex = 0;
    }
    m_glyphSprites.clear();
}

void Tarsel_Message::onFrame()
{
    // FadeObject sets CanControll when the fade-in ends, so keys pressed earlier are ignored.
    if (!Player::Tarsel_PlayerControl::Instance || !CanControll)
        return;
    // The player's death closes the message without a key.
    if (playerIsDead() && !inTransition)
        return HideMessage();
    const engine::Input& input = engine::input();
    // Items and glyphs close on accept, pages on cancel.
    if (!showingPage && input.pressed("UI-ACCEPT") && !inTransition) {
        CanControll = false;
        return HideMessage();
    }
    if (showingPage && input.pressed("UI-CANCEL") && !inTransition) {
        CanControll = false;
        return HideMessage();
    }
    if (!showingPage || isChangingPage)
        return;
    const bool next = input.held("UI-NEXT") || input.held("UI-NEXT-SECONDARY");
    const bool previous = input.held("UI-PREV") || input.held("UI-PREV-SECONDARY");
    if (next || previous) {
        // Raised until waitToChangePage lowers it, so a held key turns at most four pages a second
        // instead of one a frame. If both directions are held, next wins.
        isChangingPage = true;
        turnPage(next);
        start(waitToChangePage());
    }
}

engine::Routine Tarsel_Message::waitToChangePage()
{
    co_await engine::seconds(PageTurnLock);
    isChangingPage = false;
}

// Closes items and glyphs; while a page is shown the call does nothing.
void Tarsel_Message::HideMessageFromClick()
{
    if (!showingPage)
        HideMessage();
}

void Tarsel_Message::HideMessage()
{
    CanControll = false;
    // A running fade is left to finish, as a second one would work on the same alpha. That fade
    // sets CanControll again at its end.
    if (inTransition)
        return;
    if (!showingPage) {
        start(waitAndCheckCompletedOrb());
        postSound("play_sx_ui_confirm_item_pickup");
    }
    pageReaction();
    if (messageCanvasGroup)
        start(FadeObject(1, 0, FadeOut, true, false));
}

// Answers the page last opened, each reaction once, guarded by its flag. Closing page 12 brings
// the sigh and sets sighSfx, so closing page 13 later brings none.
void Tarsel_Message::pageReaction()
{
    if (!lostMatchSfx && lastPageOpened == MatchPage) {
        lostMatchSfx = true;
        lastPageOpened.clear();
        postOnPlayer("play_vx_0000042496");
        showThought(texts().Game_Interactions.vx_nilo_0000042496, ThoughtShown);
    }
    if (!sighSfx && contains(SighPages, lastPageOpened)) {
        sighSfx = true;
        lastPageOpened.clear();
        postOnPlayer("play_vx_nilo_wild_sigh");
    }
}

// Runs beside the fade-out and outlasts it by over a second, so the slot is looked at after the
// message has gone.
engine::Routine Tarsel_Message::waitAndCheckCompletedOrb()
{
    co_await engine::seconds(OrbCheckDelay);
    // The player's actions add a health slot when all three orb halves are held.
    if (const auto& player = Player::Tarsel_PlayerControl::Instance; player && player->PActions)
        player->PActions->AddNewHealthSlot();
}

// Fades the object's own group and settles what depends on the message being open or closed. It is
// used in two forms: 0 to 1 with controlAfter to open, 1 to 0 with disableAfter to close.
engine::Routine Tarsel_Message::FadeObject(float start, float end, float length, bool disableAfter, bool controlAfter)
{
    inTransition = true;
    // Dereferenced without a test, so callers must check messageCanvasGroup before they start this
    // routine.
    wakeGroup(*messageCanvasGroup);
    if (inventoryOpen())
        Tarsel_Inventory::Instance->HidePage();
    if (messageCanvasGroup->alpha() != end)
        co_await fadeAlpha(messageCanvasGroup, start, end, length);
    // The group may have gone during the fade, so it is tested again before use.
    if (!messageCanvasGroup)
        co_return;
    messageCanvasGroup->setAlpha(end);
    if (end > 0) {
        setGameState(GameState::ShowItem);
    } else {
        clearGlyphCard();
        animatingSprite = false;
        // Receiver and method name are emptied as they are taken, so the callback goes out once.
        if (const engine::Ref<engine::Component> receiver = std::exchange(glyphCallbackObj, nullptr);
            receiver && !glyphCallbackMethod.empty())
            receiver->object().send(std::exchange(glyphCallbackMethod, {}));
        glyphCallbackMethod.clear();
    }
    if (disableAfter) {
        messageCanvasGroup->setResponsive(false);
        clearGlyphCard();
    }
    inTransition = false;
    CanControll = controlAfter;
    // An opening fade is finished here; what follows takes the message down.
    if (!Player::Tarsel_PlayerControl::Instance || controlAfter)
        co_return;
    IsVisible = false;
    enableCanvas(object(), false);
    if (inventoryOpen()) {
        // Back into the inventory: no usage hint follows.
        _showUsageAfterMSg = false;
        setGameState(GameState::Inventory);
        Tarsel_Inventory::Instance->SelectLastItemDelayed();
        co_return;
    }
    if (const auto& states = System::Tarsel_SystemStates::Instance)
        states->SetPlayingState();
    // The exchange withdraws the request, so the hint comes once. The call needs this-> because
    // the float parameter start hides the member function of that name.
    if (std::exchange(_showUsageAfterMSg, false))
        this->start(showUsage(_usageType));
}

// type is passed by value, so another message during the wait does not change which hint appears.
// Kinds without a case get none.
engine::Routine Tarsel_Message::showUsage(Interaction::ObjectId type)
{
    co_await engine::seconds(UsageDelay);
    switch (type) {
    case ObjectId::Flashlight:
        showHint("ShowFlashLight", UsageShown);
        break;
    case ObjectId::Backpack:
        if (const auto& hints = Tarsel_HelperMessage::Instance)
            hints->ShowInventory(UsageShown);
        break;
    case ObjectId::OldGodsAmulet:
        showHint("ShowAmulet", UsageShown);
        showHint("ShowSymbols", UsageShown);
        break;
    default:
        break;
    }
}

// Registers the values that set the item up with field, and its running state, _playerRotateIt and
// _rotationY, with readable.
void Tarsel_UI3DItem::describe(engine::Type<Tarsel_UI3DItem>& type)
{
    type.field("TargetPosition", &Tarsel_UI3DItem::TargetPosition);
    type.field("Rotator", &Tarsel_UI3DItem::Rotator);
    type.field("RotationSpeed", &Tarsel_UI3DItem::RotationSpeed);
    type.field("CompletedOrb", &Tarsel_UI3DItem::CompletedOrb);
    type.readable("_playerRotateIt", &Tarsel_UI3DItem::_playerRotateIt);
    type.readable("_rotationY", &Tarsel_UI3DItem::_rotationY);
}

}

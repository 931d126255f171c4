/*
 * Runs the glyph wheel, its slots, and the hidden writing that shows while the amulet is in use.
 * Opening the wheel turns its canvas on, puts the game in the Glyphs state and fades in; only then
 * does each frame read input, move the marker and accept a choice. The pointer and the stick both
 * work by setting selectedGlyph. A choice goes through the slot to the player's amulet, which
 * knows the glyphs that are owned and selected. Closing fades out and returns the game to play, or
 * happens in one step when the player is dead or hurt.
 */
#include "interface/glyphs/symbols.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "interface/common/screen_fade.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"

namespace Tarsel::IGUI {
namespace {

constexpr float FadeIn = 0.3f;
constexpr float FadeOut = 0.4f;
constexpr float SlotDegrees = 45;
constexpr float RadiansToDegrees = 57.29578f;
constexpr int SlotCount = 8;
constexpr float TextDelay = 0.2f; ///< seconds after a hidden message's first frame

// Null without a player or without an amulet, so callers test it. They fetch it anew for each use
// and do not store it.
Player::Tarsel_PlayerAmulet* amulet()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    return player && player->PAmulet ? player->PAmulet.get() : nullptr;
}

void postOnAmulet(std::string_view event)
{
    // No sound is posted when there is no amulet object to post it on.
    if (Player::Tarsel_PlayerAmulet* owner = amulet(); owner && owner->AmuletGO)
        engine::audio().post(event, owner->AmuletGO);
}

/// What the Moon glyph shows of the temple's writing in place of its text.
const std::array<std::string_view, 14> TempleWriting{
    "526018159083016613186091390996030824628194821993518190937865",
    "797543231948757491186252760189555979711471049",
    "746507529170342366712768426",
    "846563212233079244026859",
    "952890786666176031372159010928159013962459571177",
    "774121547280385280841485253888539336338750047439575513137",
    "353799075116372651676122202972997528820018263304348",
    "395486205798682828807290222791805888718033401878017",
    "598983478878384837261675136134125242731672326865635",
    "515058770658948113114402426462889751402614014193141705864920831240234483478245040008838737167868433532650",
    "201462016849340722470455853043520561748338014126906044319829657249208682889093",
    "100251678008374071881817414333776174093192544992070741374847771834170471",
    "874633191284529841537760207764265651505561304451669156404",
    "104234685356068831067924708227654444634786122138783757628331258153",
};

}

void Tarsel_Symbols::describe(engine::Type<Tarsel_Symbols>& type)
{
    type.field("SelectedObject", &Tarsel_Symbols::SelectedObject);
    type.field("NormalColor", &Tarsel_Symbols::NormalColor);
    type.field("SelectedColor", &Tarsel_Symbols::SelectedColor);
    type.field("GlyphTitle", &Tarsel_Symbols::GlyphTitle);
    type.field("GlyphText", &Tarsel_Symbols::GlyphText);
    type.field("Symbols", &Tarsel_Symbols::Symbols);
    type.readable("CanControll", &Tarsel_Symbols::CanControll);
    type.readable("selectedGlyph", &Tarsel_Symbols::selectedGlyph);
    type.method("ShowSymbols", &Tarsel_Symbols::ShowSymbols);
    type.method("HideSymbols", &Tarsel_Symbols::HideSymbols);
    type.method("HoverGlyph", &Tarsel_Symbols::HoverGlyph);
    type.method("UnHoverGlyph", &Tarsel_Symbols::UnHoverGlyph);
    type.method("SelectSymbol", &Tarsel_Symbols::SelectSymbol);
}

void Tarsel_Symbols::onCreate()
{
    // The first wheel keeps the place; a later one does not replace it while it exists.
    if (!Instance)
        Instance = *this;
}

void Tarsel_Symbols::onFirstFrame()
{
    SymbolCanvasGroup = get<engine::ui::CanvasGroup>();
    enableCanvas(object(), false);
}

// Slot i takes the angles above 45 * i up to and including 45 * i + 45, counted from the right
// toward up. (1, 1) is 45 degrees and slot 0, (0, 1) is 90 and slot 1, (-1, 0) is 180 and slot 3.
// A centred stick has no slot, nor has an angle of exactly 0.
std::optional<int> Tarsel_Symbols::slotAt(float x, float y)
{
    // In 32-bit floats: in double an exact diagonal falls into the slot after it.
    float angle = 0;
    if (x != 0) {
        angle = std::atan2(y, x) * RadiansToDegrees;
        if (angle < 0)
            angle += 360;
        // Set exactly, because a product rounded to just over 180 would land in slot 4 instead of
        // 3.
        if (y == 0)
            angle = x > 0 ? 0.0f : 180.0f;
    } else if (y != 0) {
        angle = y > 0 ? 90.0f : 270.0f;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < SlotCount; ++i) {
        if (SlotDegrees * i < angle && angle <= SlotDegrees * i + SlotDegrees)
            return i;
    }
    return std::nullopt;
}

void Tarsel_Symbols::ShowSymbols()
{
    // Back to the centre, so that the first controlled frame sees the marker out of place, moves
    // it and colours the slots afresh.
    if (SelectedObject)
        SelectedObject->setLocalPosition({0, 0, 0});
    enableCanvas(object(), true);
    if (SymbolCanvasGroup)
        start(FadeObject(0, 1, FadeIn, false, true));
    if (const auto& states = System::Tarsel_SystemStates::Instance) {
        // The state changes at once, while control of the wheel waits for the end of the fade.
        states->SetState(GameState::Glyphs);
        states->UseMouseCursor();
    }
}

// Brings every slot in line with the amulet. The slot of the glyph in use becomes both the
// highlight and oldSelectedGlyph, the one to return to when nothing is pointed at. Without a match
// both keep their last values.
void Tarsel_Symbols::refreshSlots()
{
    const Player::Tarsel_PlayerAmulet* owner = amulet();
    for (int i = 0; i < std::ssize(Symbols); ++i) {
        const engine::Ref<Tarsel_SymbolItem>& slot = Symbols[i];
        if (!slot)
            continue;
        slot->ShowItem();
        slot->Selected = false;
        if (owner && owner->GetSelectedGlyphId() == slot->Type) {
            slot->Selected = true;
            selectedGlyph = oldSelectedGlyph = i;
            HoverGlyph(i);
        }
    }
}

// Serves both directions: controlAfter is true for opening and false for closing. Both callers
// test the canvas group first, since it is used here without a check.
engine::Routine Tarsel_Symbols::FadeObject(float start, float end, float length, bool disableAfter, bool controlAfter)
{
    // Done before the first visible step, so the wheel fades in with its slots and title already
    // right.
    if (controlAfter)
        refreshSlots();
    // While this is set, onFrame ignores the press that closes the wheel.
    inTransition = true;
    wakeGroup(*SymbolCanvasGroup);
    co_await fadeAlpha(SymbolCanvasGroup, start, end, length);
    if (disableAfter && SymbolCanvasGroup)
        SymbolCanvasGroup->setResponsive(false);
    inTransition = false;
    CanControll = controlAfter;
    if (controlAfter) {
        // The amulet's raised pose may have claimed the game for itself meanwhile; the wheel holds it while up.
        setGameState(GameState::Glyphs);
        co_return;
    }
    // Closing only: the canvas goes off after alpha has reached its end, and then the game and the
    // player are released from the selection.
    enableCanvas(object(), false);
    setGameState(GameState::Playing);
    if (const auto& player = Player::Tarsel_PlayerControl::Instance)
        player->StopGlyphSelection();
}

void Tarsel_Symbols::onFrame()
{
    if (!CanControll)
        return;
    const engine::Input& input = engine::input();
    // The press ends the frame's work even if it cannot close the wheel, so closing and choosing
    // never happen in the same frame.
    if (input.pressed("Symbol") || input.pressed("UI-CANCEL")) {
        if (!inTransition) {
            CanControll = false;
            HideSymbols();
        }
        return;
    }
    // Read for a joystick only. With a mouse the resting axes would read as a centred stick and
    // undo the pointer's highlight on every frame.
    if (inputState() == InputState::Joystick) {
        _x = input.axis("UI-HORIZONTAL");
        _y = input.axis("UI-VERTICAL");
        symbolControllerSelection();
    }
    // Before the choice, so the marker already stands on the slot that a press in this frame
    // selects.
    symbolPositionning();
    if (input.pressed("UI-ACCEPT") || input.pressed("Interact"))
        SelectSymbol();
}

void Tarsel_Symbols::symbolControllerSelection()
{
    const std::optional<int> slot = slotAt(_x, _y);
    // A released stick falls back to the glyph in use. The title is rewritten only if the
    // highlight had moved.
    if (_x == 0 && _y == 0) {
        if (selectedGlyph != oldSelectedGlyph)
            HoverGlyph(oldSelectedGlyph);
        selectedGlyph = oldSelectedGlyph;
        return;
    }
    // The stick is pushed but lies in no slot, so the highlight stays where it was.
    if (!slot)
        return;
    selectedGlyph = *slot;
    // Against the slot that the stick highlighted last, so that a pointer's highlight is not undone.
    if (*slot != lastGlyphIndex) {
        lastGlyphIndex = *slot;
        HoverGlyph(*slot);
    }
}

engine::Ref<Tarsel_SymbolItem> Tarsel_Symbols::getSymbolItem() const
{
    const auto* slot = entryAt(Symbols, selectedGlyph);
    return slot ? *slot : nullptr;
}

void Tarsel_Symbols::symbolPositionning()
{
    if (!SelectedObject)
        return;
    const engine::Ref<Tarsel_SymbolItem> slot = getSymbolItem();
    const engine::Vec3 target = slot ? engine::Vec3(engine::Vec2(slot->object().localPosition()), 0) : engine::Vec3(0);
    // The marker's own position is the memory of the last highlight. Everything below runs only
    // when the target has changed, so the hover sound plays once a move and not once a frame.
    if (SelectedObject->localPosition() == target)
        return;
    SelectedObject->setLocalPosition(target);
    // All slots go back to normal first, which leaves one highlighted at most.
    for (const engine::Ref<Tarsel_SymbolItem>& item : Symbols) {
        if (item)
            item->NormalItem(NormalColor);
    }
    if (slot) {
        slot->HoverItem(SelectedColor);
    } else {
        if (GlyphTitle)
            GlyphTitle->setText("...");
        if (GlyphText)
            GlyphText->setText("");
    }
    postOnAmulet("play_sx_ui_glyphwheel_hover");
}

void Tarsel_Symbols::HoverGlyph(int index)
{
    // Set before the lookup, because getSymbolItem reads it. An index without a slot still becomes
    // the selection, and symbolPositionning then centres the marker and blanks the title.
    selectedGlyph = index;
    const engine::Ref<Tarsel_SymbolItem> slot = getSymbolItem();
    if (!slot)
        return;
    std::string title = "...";
    std::string text;
    // A glyph that the profile lacks shows "..." and no text, which keeps its name hidden. One
    // that it has but that has no text record shows NOT_FOUND.
    if (profiles().HasGlyph(slot->Type)) {
        const auto& names = texts().Glyph_Names.Glyphs;
        const System::Tarsel_Text* name = System::Tarsel_SystemManager::Instance ? entryAt(names, slot->Type) : nullptr;
        title = name ? name->Title : "NOT_FOUND";
        text = name ? name->Text : "NOT_FOUND";
    }
    if (GlyphTitle)
        GlyphTitle->setText(title);
    if (GlyphText)
        GlyphText->setText(text);
}

void Tarsel_Symbols::UnHoverGlyph()
{
    HoverGlyph(oldSelectedGlyph);
}

void Tarsel_Symbols::SelectSymbol()
{
    const engine::Ref<Tarsel_SymbolItem> slot = getSymbolItem();
    if (!slot)
        return;
    postOnAmulet("play_sx_ui_glyphwheel_close");
    // The slot itself checks that its glyph is owned before it changes anything.
    slot->SelectItem();
}

void Tarsel_Symbols::HideSymbols()
{
    CanControll = false;
    // A living, unhurt player gets the fade, and the game resumes at its end; otherwise the wheel
    // goes without waiting.
    if (!playerIsDeadOrHurt()) {
        if (SymbolCanvasGroup)
            start(FadeObject(1, 0, FadeOut, true, false));
        return;
    }
    closeAtOnce();
}

void Tarsel_Symbols::closeAtOnce()
{
    // A player who is only hurt gets control and the playing state back. For a dead one the game's
    // state is left alone and just the wheel is removed.
    if (!playerIsDead()) {
        if (const auto& player = Player::Tarsel_PlayerControl::Instance)
            player->StopGlyphSelection();
        if (const auto& states = System::Tarsel_SystemStates::Instance)
            states->SetPlayingState();
    }
    // Leaves the group as the closing fade would: unresponsive, at alpha 0, with the canvas off.
    if (SymbolCanvasGroup) {
        SymbolCanvasGroup->setResponsive(false);
        SymbolCanvasGroup->setAlpha(0);
    }
    enableCanvas(object(), false);
}

void Tarsel_SymbolItem::describe(engine::Type<Tarsel_SymbolItem>& type)
{
    type.field("Type", &Tarsel_SymbolItem::Type);
    type.readable("Selected", &Tarsel_SymbolItem::Selected);
    type.readable("active", &Tarsel_SymbolItem::active);
}

// The place of a glyph in the wheel's Symbols list. It equals the glyph's own value except for
// Rebirth, which sits in slot 7, and Darkness, which has no slot.
std::optional<int> Tarsel_SymbolItem::slotOf(Glyphs glyph)
{
    if (glyph == Glyphs::Darkness)
        return std::nullopt;
    return glyph == Glyphs::Rebirth ? 7 : static_cast<int>(glyph);
}

void Tarsel_SymbolItem::onFirstFrame()
{
    img = get<engine::ui::Image>();
}

void Tarsel_SymbolItem::ShowItem()
{
    // The wheel may refresh a slot whose first frame has not run yet, so the image is looked up
    // here too.
    if (!img)
        img = get<engine::ui::Image>();
    const Player::Tarsel_PlayerAmulet* owner = amulet();
    Selected = false;
    active = owner && owner->HasGlyph(Type);
    Selected = owner && owner->IsGlyphSelected(Type);
    if (img)
        img->setEnabled(active);
}

void Tarsel_SymbolItem::SelectItem()
{
    // active dates from the last ShowItem, so ownership is judged as it was when the wheel opened.
    if (Player::Tarsel_PlayerAmulet* owner = amulet(); owner && active)
        owner->ChangeGlyph(Type);
}

void Tarsel_SymbolItem::HoverItem(engine::Color color)
{
    if (img)
        img->setColor(color);
}

void Tarsel_SymbolItem::NormalItem(engine::Color color)
{
    if (img)
        img->setColor(color);
}

void Tarsel_SymbolItem::onPointerEnter(const engine::ui::PointerEvent&)
{
    // Changes the selection and the title at once; the marker follows on the wheel's next
    // controlled frame.
    if (const std::optional<int> slot = slotOf(Type); slot && Tarsel_Symbols::Instance)
        Tarsel_Symbols::Instance->HoverGlyph(*slot);
}

void Tarsel_SymbolItem::onPointerClick(const engine::ui::PointerEvent&)
{
    // Chooses the wheel's current highlight, which is this slot because the pointer entered it
    // first.
    if (active && Tarsel_Symbols::Instance)
        Tarsel_Symbols::Instance->SelectSymbol();
}

void Tarsel_HiddenMessage::describe(engine::Type<Tarsel_HiddenMessage>& type)
{
    type.field("PlayerSpotLight", &Tarsel_HiddenMessage::PlayerSpotLight);
    type.field("MessageId", &Tarsel_HiddenMessage::MessageId);
    type.field("SearchId", &Tarsel_HiddenMessage::SearchId);
    type.readable("IsVisible", &Tarsel_HiddenMessage::IsVisible);
    type.method("SetText", &Tarsel_HiddenMessage::SetText);
}

void Tarsel_HiddenMessage::onFirstFrame()
{
    // Found by the name given in describe, so the two strings must stay the same.
    callLater("SetText", TextDelay);
}

void Tarsel_HiddenMessage::SetText()
{
    // MessageId is either the key of a text record or the very text to show.
    if (SearchId) {
        findTextMessage(MessageId);
    } else {
        normalMessage = MessageId;
        if (const auto text = get<engine::TextMesh>())
            text->text = MessageId;
    }
    setAlternativeMessage();
}

void Tarsel_HiddenMessage::findTextMessage(const std::string& id)
{
    // Without the record the scene's own text stays.
    if (!System::Tarsel_SystemManager::Instance)
        return;
    // Stays when no record matches. With duplicate ids the first record wins.
    normalMessage = "MSG_NOT_FOUND";
    for (const System::Tarsel_Text& message : texts().Game_HiddenMessages.Messages) {
        if (message.Id == id) {
            normalMessage = message.Text;
            break;
        }
    }
    if (const auto text = get<engine::TextMesh>())
        text->text = normalMessage;
}

// TEMPLE0 to TEMPLE13 pick the entry with that number. Any other id leaves the alternative empty,
// which onFrame takes as having none.
void Tarsel_HiddenMessage::setAlternativeMessage()
{
    for (int i = 0; i < std::ssize(TempleWriting); ++i) {
        if (MessageId == fmt::format("TEMPLE{}", i))
            alternativeMessage = TempleWriting[i];
    }
}

void Tarsel_HiddenMessage::onFrame()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    // A light set in the scene is kept; otherwise the player's flashlight is adopted as soon as it
    // exists. Until there is a light, the frame ends before visibility is touched.
    if (!PlayerSpotLight && player && player->PFlashLight && player->PFlashLight->FLight)
        PlayerSpotLight = player->PFlashLight->FLight;
    const auto text = get<engine::TextMesh>();
    if (!text || !PlayerSpotLight)
        return;
    // Shown only while the amulet is in use, or at all times when there is no player.
    IsVisible = !player || player->PStates.IsUsingAmulet;
    text->setEnabled(IsVisible);
    if (!IsVisible)
        return;
    const bool moon = player && !alternativeMessage.empty() && player->PAmulet
        && player->PAmulet->GetSelectedGlyphId() == Glyphs::Moon;
    // Written on every visible frame, so the text changes over as soon as the Moon glyph is
    // selected or dropped.
    text->text = moon ? alternativeMessage : normalMessage;
    // The material gets the light's cone, range, place and direction anew each visible frame,
    // since the light moves with its owner.
    if (const engine::Ref<engine::Material> material = text->sharedMaterial()) {
        const engine::Object& light = PlayerSpotLight->object();
        material->setFloat("Spot Angle", PlayerSpotLight->spotAngle);
        material->setFloat("Range", PlayerSpotLight->range);
        material->setVector("_LightPos", light.position());
        material->setVector("_LightDir", light.forward());
    }
}

}

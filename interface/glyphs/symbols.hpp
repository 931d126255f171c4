#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"
#include "engine/ui/events.hpp"

namespace engine {
class Light;
}

namespace engine::ui {
class CanvasGroup;
class Image;
class Rect;
class Text;
}

namespace Tarsel::IGUI {

class Tarsel_SymbolItem;

/// The wheel on which the player picks the amulet's glyph: eight slots around the centre of the screen. The game is
/// in Glyphs while it is up.
class Tarsel_Symbols : public engine::Component {
public:
    static inline engine::Ref<Tarsel_Symbols> Instance;

    bool CanControll = false;
    engine::Ref<engine::Object> SelectedObject; ///< the ring moved onto the highlighted slot
    engine::Color NormalColor = engine::Color::White;
    engine::Color SelectedColor = engine::Color::White;
    engine::Ref<engine::ui::Text> GlyphTitle;
    engine::Ref<engine::ui::Text> GlyphText;
    std::vector<engine::Ref<Tarsel_SymbolItem>> Symbols; ///< in slot order

    static void describe(engine::Type<Tarsel_Symbols>& type);

    /// Slot i covers the directions from 45 i degrees, not included, to 45 i + 45, counted from straight right with up
    /// positive; none for straight right or a stick at rest.
    static std::optional<int> slotAt(float x, float y);

    void ShowSymbols();
    void HideSymbols();
    void HoverGlyph(int index);
    void UnHoverGlyph();
    void SelectSymbol();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void symbolControllerSelection();
    void symbolPositionning();
    engine::Ref<Tarsel_SymbolItem> getSymbolItem() const;
    void refreshSlots();
    void closeAtOnce();
    engine::Routine FadeObject(float start, float end, float length, bool disableAfter, bool controlAfter);

    engine::Ref<engine::ui::CanvasGroup> SymbolCanvasGroup;
    bool inTransition = false;
    float _x = 0;
    float _y = 0;
    int selectedGlyph = 2;
    int oldSelectedGlyph = 2;
    int lastGlyphIndex = 0;
};

/// One slot of the glyph wheel.
class Tarsel_SymbolItem : public engine::Component, public engine::ui::Listener {
public:
    Glyphs Type = Glyphs::Light;
    bool Selected = false; ///< the amulet's glyph
    bool active = false; ///< owned

    static void describe(engine::Type<Tarsel_SymbolItem>& type);

    /// The slot of a glyph on the wheel; none for Darkness.
    static std::optional<int> slotOf(Glyphs glyph);

    void ShowItem();
    void SelectItem();
    void HoverItem(engine::Color color);
    void NormalItem(engine::Color color);

private:
    void onFirstFrame() override;
    void onPointerEnter(const engine::ui::PointerEvent&) override;
    void onPointerClick(const engine::ui::PointerEvent&) override;

    engine::Ref<engine::ui::Image> img;
};

/// Writing in the scene that shows only while the player channels the amulet, and only in the flashlight's cone;
/// with the Moon glyph some show another text.
class Tarsel_HiddenMessage : public engine::Component {
public:
    engine::Ref<engine::Light> PlayerSpotLight;
    std::string MessageId;
    bool SearchId = true; ///< look the id up in the language record; else it is the text itself
    bool IsVisible = false;

    static void describe(engine::Type<Tarsel_HiddenMessage>& type);

    void SetText();

private:
    void onFirstFrame() override;
    void onFrame() override;

    void findTextMessage(const std::string& id);
    void setAlternativeMessage();

    std::string alternativeMessage;
    std::string normalMessage;
};

}

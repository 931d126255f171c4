#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"
#include "world/object_id.hpp"

namespace engine {
class Camera;
class Texture;
}

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}

namespace Tarsel::IGUI {

/// The modal reader: an item's message, a diary page split into sub-pages, or the card of a gained glyph. The game
/// is in ShowItem while it is up.
class Tarsel_Message : public engine::Component {
public:
    static inline engine::Ref<Tarsel_Message> Instance;

    bool CanControll = false;
    bool IsVisible = false;
    engine::Ref<engine::ui::Text> OkText;
    engine::Ref<engine::ui::Text> GlyphOkText;
    engine::Ref<engine::ui::Text> BackText;
    engine::Ref<engine::ui::CanvasGroup> messageCanvas; ///< the item message
    engine::Ref<engine::ui::Text> Message;
    engine::Ref<engine::ui::Text> ItemsDescription;
    engine::Ref<engine::ui::Image> MessageImage;
    engine::Ref<engine::Object> GlyphBG;
    engine::Ref<engine::ui::Image> GlyphImage;
    engine::Ref<engine::ui::Text> GlyphName;
    engine::Ref<engine::ui::Text> GlyphDescription;
    engine::Ref<engine::ui::CanvasGroup> pageMessageCanvas; ///< the page reader
    engine::Ref<engine::ui::Text> PageMessage;
    engine::Ref<engine::ui::Text> PageMessageTitle;
    engine::Ref<engine::ui::Image> PageMessageImage;
    engine::Ref<engine::ui::Text> PageNext;
    engine::Ref<engine::ui::Text> PagePrev;
    engine::Ref<engine::ui::Button> PageNextButton;
    engine::Ref<engine::ui::Button> PagePrevButton;
    engine::Ref<engine::ui::Text> PageCounter;

    static void describe(engine::Type<Tarsel_Message>& type);

    /// With showUsage, the usage hint of that kind of object follows the closing. The picture is hidden without one.
    void ShowMessage(const std::string& message, const std::string& description,
        const engine::Ref<engine::Texture>& picture, bool showUsage, Interaction::ObjectId type);
    /// Without a title and a text, both are looked up by the page's id. A text is split into pages at "[P]".
    void ShowPageContent(const std::string& pageId, const engine::Ref<engine::Texture>& picture,
        const std::optional<std::string>& title, const std::optional<std::string>& text);
    /// When both obj and callback are given, the callback is called on obj by name once the card has closed.
    void ShowGlyphCollected(Glyphs id, const std::string& glyph, const std::string& description,
        const engine::Ref<engine::Texture>& picture, const engine::Ref<engine::Component>& obj,
        const std::string& callback);

    void HideMessage();
    /// Closes the item message and the glyph card, not a page.
    void HideMessageFromClick();
    void NextContent();
    void PrevContent();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    std::string findTextMessage(const std::string& id);
    static std::vector<std::string> SplitByLenght(const std::string& text);
    void ShowCurrentPageCounter();
    /// Read when shown, so that a change of language is followed.
    void refreshLabels();
    void clearGlyphCard();
    void showGroup(const engine::Ref<engine::ui::CanvasGroup>& group, bool shown);
    void turnPage(bool next);
    void pageReaction();
    engine::Routine FadeObject(float start, float end, float length, bool disableAfter, bool controlAfter);
    engine::Routine waitToChangePage();
    engine::Routine animateGlyphSprite();
    engine::Routine waitAndCheckCompletedOrb();
    engine::Routine showUsage(Interaction::ObjectId type);

    engine::Ref<engine::ui::CanvasGroup> messageCanvasGroup; ///< the viewer's own; every fade moves it
    bool inTransition = false;
    bool showingPage = false;
    std::vector<std::string> textPageSplit;
    int textPageCurrentIndex = 0;
    bool isChangingPage = false;
    Interaction::ObjectId _usageType{};
    bool _showUsageAfterMSg = false;
    std::vector<engine::Ref<engine::Texture>> m_glyphSprites;
    engine::Ref<engine::Component> glyphCallbackObj;
    std::string glyphCallbackMethod;
    int spriteIndex = 0;
    bool animatingSprite = false;
    std::string lastPageOpened;
    bool lostMatchSfx = false;
    bool sighSfx = false;
};

/// Shows a copy of an object's model through a camera of its own, turning by itself or by the player.
class Tarsel_UI3DItem : public engine::Component {
public:
    static inline engine::Ref<Tarsel_UI3DItem> Instance;

    engine::Ref<engine::Object> TargetPosition; ///< the stage behind the item; the first child when left out
    engine::Ref<engine::Object> Rotator; ///< turns, with the copy under it
    float RotationSpeed = 110; ///< degrees a second for a full turn of the horizontal axis
    engine::Ref<engine::Template> CompletedOrb;

    static void describe(engine::Type<Tarsel_UI3DItem>& type);

    /// A copy of the template replaces the one shown before.
    void RenderCollectedObject(const engine::Ref<engine::Template>& g, bool startRotating);
    void RenderCompletedOrb();

private:
    void onCreate() override;
    void onFrame() override;

    static float clampAngle(float angle, float min, float max);
    void soundRotation(bool turning);

    engine::Ref<engine::Camera> _ui3DCamera;
    engine::Ref<engine::Object> _collectedObj;
    float minimum = -360;
    float maximum = 360;
    float _rotationY = 0;
    bool _playerRotateIt = false;
    bool _rotationChanged = false;
};

}

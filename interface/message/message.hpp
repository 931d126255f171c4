#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"
#include "world/object_id.hpp"

namespace engine {
class Texture;
}

namespace Tarsel::IGUI {

/// The modal reader: an item's message, a diary page split into sub-pages, or the card of a gained glyph. The game
/// is in ShowItem while it is up.
class Tarsel_Message : public engine::Component {
public:
    static inline engine::Ref<Tarsel_Message> Instance;

    bool IsVisible = false;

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
};

/// Shows a copy of an object's model through a camera of its own, turning by itself or by the player.
class Tarsel_UI3DItem : public engine::Component {
public:
    static inline engine::Ref<Tarsel_UI3DItem> Instance;

    static void describe(engine::Type<Tarsel_UI3DItem>& type);

    /// A copy of the template replaces the one shown before.
    void RenderCollectedObject(const engine::Ref<engine::Template>& g, bool startRotating);
    void RenderCompletedOrb();
};

}

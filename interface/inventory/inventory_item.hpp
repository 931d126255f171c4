#pragma once

#include "engine/engine.hpp"
#include "world/object_id.hpp"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}

namespace Tarsel::IGUI {

/// One entry of the inventory: an object, or a diary page when PageId is 0 or more. It shows only while the live
/// profile holds it, and applies the rules of using an item on what the player stands at.
class Tarsel_InventoryItem : public engine::Component {
public:
    Interaction::ObjectId ObjId{};
    int PageId = -1;
    engine::Ref<engine::Template> UI3DTemplate;
    bool IsStoneTablet = false; ///< read without the paper sound
    engine::Ref<engine::ui::Text> Counter;

    static void describe(engine::Type<Tarsel_InventoryItem>& type);

    bool isPage() const { return PageId >= 0; }
    /// Refreshes the widget; whether the live profile holds the item.
    bool CheckIfHasItem();
    void _onSelect(bool isPlaySound);
    void _onDeselect();
    void _onInspect();
    void _onUse();
    void OnToggleChange(bool isActive);
    /// One unit of the object is consumed and the screen closes; false when there was none.
    bool useObject();
    void getPageTitle();

private:
    void onEnable() override;

    void setUp();
    void useOnWorld();
    void refuse();
    void closeWithClick();

    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Ref<engine::ui::Image> _btnImg;
    engine::Ref<engine::ui::Image> _img;
    std::string _pageTitle;
    std::string _pageText;
    engine::Color NormalBtnColor;
    engine::Color NormalImageColor;
    engine::Color SelectedBtnColor;
    engine::Color SelectedImageColor;
    bool m_colorParsed = false;
    bool listening_ = false;
};

}

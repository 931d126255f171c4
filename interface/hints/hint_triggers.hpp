#pragma once

#include "engine/engine.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {
class Image;
}

/// A volume that shows a tip of the language record's tips, named by its tag, once per save.
class Tarsel_TipTrigger : public engine::Component {
public:
    static constexpr float TipShown = 15;

    std::string TipTag; ///< a field of the tips group, and the key kept among the guides seen
    bool executed = false;

    static void describe(engine::Type<Tarsel_TipTrigger>& type);

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void lazyStart();
};

namespace Tarsel::IGUI {

/// A volume that shows a usage panel or a built-in tip once per save.
class Tarsel_MessageTrigger : public engine::Component {
public:
    enum class MessageType {
        UseMovement,
        UseFlashLigth,
        UseAmulet,
        UseSymbol,
        UseInventory,
        UseInteract,
        TipAmulet,
        TipBatteries,
        TipExploration,
        UseZoom,
        UseRun
    };

    MessageType Type = MessageType::UseMovement;

    static void describe(engine::Type<Tarsel_MessageTrigger>& type);

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void CheckSeenMsg();
};

/// Swaps a key picture by the kind of input device in use, or hides it for one kind.
class Tarsel_KeyIcon : public engine::Component {
public:
    enum class Action { HideIfJoy, HideIfKeyboard, ChangeImage };

    Action SetAction = Action::ChangeImage;
    engine::Ref<engine::Texture> JoystikButton;
    engine::Ref<engine::Texture> KeyboardMouseButton;
    engine::Ref<engine::Texture> TouchButton;
    bool HideOnMobile = false;

    static void describe(engine::Type<Tarsel_KeyIcon>& type);

    void ChangeImage(const engine::Ref<engine::Texture>& sprite);

private:
    void onFirstFrame() override;
    void onFrame() override;

    int _lastState = 0; ///< the input device kind, keyboard and mouse at first
    engine::Ref<engine::ui::Image> _image;
};

}

#pragma once

#include "engine/ui/selectable.hpp"

namespace engine::ui {

class Toggle;

/// Of the toggles under its object, at most one is on.
class ToggleGroup : public Component {
public:
    static void describe(Type<ToggleGroup>& type);

    /// Whether a click may switch off the one that is on.
    bool allowsNone() const { return allowsNone_; }
    /// The first live toggle that is on; absent when there is none.
    Ref<Toggle> current() const;
    /// Live or not.
    std::vector<Ref<Toggle>> toggles() const;

private:
    bool allowsNone_ = false;
};

class Toggle : public Selectable {
public:
    Event<bool> changed;

    static void describe(Type<Toggle>& type);
    void check(const Node& source) const override;

    bool isOn() const { return on_; }
    /// When the value differs: switches the rest of its group off, then tells its listeners.
    void setOn(bool on);
    /// The nearest above it.
    Ref<ToggleGroup> group() const;

private:
    void onEnable() override;
    void onPointerClick(const PointerEvent&) override { onSubmit(); }
    void onSubmit() override;
    void onSelect() override;

    bool on_ = false;
    bool onWhenSelected_ = false;
    Ref<Graphic> mark_; ///< enabled while it is on
    Calls onChange_;
};

}

#pragma once

#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

/// One line of typed text. Editing begins when it is selected, clicked or submitted, and ends with Return, Escape or
/// the loss of the selection.
class InputLine : public Selectable {
public:
    Event<const std::string&> editEnded; ///< in the frame of the key that ends it

    static void describe(Type<InputLine>& type);
    void check(const Node& source) const override;

    const std::string& text() const { return text_; }
    /// Puts the caret at the end.
    void setText(std::string_view text);
    bool isEditing() const { return editing_; }
    /// Selects it, too.
    void beginEdit();

    /// Takes this frame's keys and typed text.
    void readKeys();

private:
    void onEnable() override;
    void onDisable() override;
    void onSelect() override { beginEdit(); }
    void onSubmit() override { beginEdit(); }
    void onPointerClick(const PointerEvent&) override { beginEdit(); }
    void onDeselect() override { endEdit(); }
    void endEdit();
    /// As endEdit, telling no one.
    void stopEditing();
    void showText();
    /// Also shifts a long line to keep the caret in view.
    void placeCaret();

    std::string text_;
    Ref<Text> label_; ///< with a Rect
    Ref<Graphic> placeholder_; ///< enabled while the line is empty
    Ref<Graphic> caret_; ///< with a Rect, on a child of the label
    Calls onEndEdit_;
    std::size_t caretAt_ = 0; ///< in bytes
    bool editing_ = false;
};

}

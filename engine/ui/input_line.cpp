/*
 * Edits one line of UTF-8 text. `beginEdit` turns typing on, `readKeys` applies the keys at the
 * caret, and `endEdit` turns typing off and hands out the finished line. The caret is a byte
 * offset that moves by whole characters. `showText` brings label, placeholder and caret in step
 * with this state after a change.
 */
#include "engine/ui/input_line.hpp"

#include "engine/content/type.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/unicode.hpp"

namespace engine::ui {

namespace {

// Steps back over UTF-8 continuation bytes to the lead byte: after a two-byte character at the
// start, 2 becomes 0. At 0 it stays.
std::size_t characterBefore(std::string_view text, std::size_t at)
{
    while (at > 0 && (text[--at] & 0xc0) == 0x80) {}
    return at;
}

std::size_t characterAfter(std::string_view text, std::size_t at)
{
    std::string_view rest = text.substr(at);
    if (!rest.empty())
        takeCharacter(rest);
    return text.size() - rest.size();
}

}

void InputLine::describe(Type<InputLine>& type)
{
    type.base<Selectable>();
    type.field("Text", &InputLine::text_);
    type.field("Label", &InputLine::label_);
    type.field("Placeholder", &InputLine::placeholder_);
    type.field("Caret", &InputLine::caret_);
    type.field("OnEndEdit", &InputLine::onEndEdit_);
    type.readable("Editing", &InputLine::editing_);
}

void InputLine::check(const Node& source) const
{
    onEndEdit_.check(callTarget(), source.nearest("OnEndEdit"), text_);
}

void InputLine::setText(std::string_view text)
{
    // The caret goes to the end, as its old offset might lie beyond a shorter text.
    text_ = text;
    caretAt_ = text_.size();
    showText();
}

void InputLine::beginEdit()
{
    if (editing_ || !isUsable())
        return;
    editing_ = true;
    select();
    // Passes the flag and not true: if a listener ended the edit while being told of the
    // selection, typing stays off.
    input().setTyping(editing_);
    caretAt_ = text_.size();
    showText();
}

void InputLine::endEdit()
{
    if (!editing_)
        return;
    // Stops first, so that a handler may begin a new edit. The copy keeps the line as entered even
    // if a handler sets another text.
    stopEditing();
    const std::string line = text_;
    onEndEdit_.make(callTarget(), line);
    editEnded(line);
}

void InputLine::stopEditing()
{
    if (std::exchange(editing_, false)) {
        input().setTyping(false);
        showText();
    }
}

void InputLine::readKeys()
{
    const Input& keys = input();
    const std::pair before(text_.size(), caretAt_);
    text_.insert(caretAt_, keys.typedText());
    caretAt_ += keys.typedText().size();

    // Taken after the insertion, so a Backspace in the same frame removes what was just typed.
    const std::size_t oldCaret = caretAt_;
    if (keys.keyTyped(Key::Backspace)) {
        caretAt_ = characterBefore(text_, caretAt_);
        text_.erase(caretAt_, oldCaret - caretAt_);
    }
    if (keys.keyTyped(Key::Delete))
        text_.erase(caretAt_, characterAfter(text_, caretAt_) - caretAt_);
    if (keys.keyTyped(Key::LeftArrow))
        caretAt_ = characterBefore(text_, caretAt_);
    if (keys.keyTyped(Key::RightArrow))
        caretAt_ = characterAfter(text_, caretAt_);
    if (keys.keyPressed(Key::Home))
        caretAt_ = 0;
    if (keys.keyPressed(Key::End))
        caretAt_ = text_.size();
    if (before != std::pair(text_.size(), caretAt_))
        showText();

    // Comes last, so that letters typed in the same frame still belong to the line. Escape keeps
    // the text, just as Return does.
    if (keys.keyPressed(Key::Return) || keys.keyPressed(Key::KeypadEnter) || keys.keyPressed(Key::Escape)
        || !isUsable())
        endEdit();
}

void InputLine::onEnable()
{
    showText();
}

void InputLine::onDisable()
{
    Selectable::onDisable();
    // Disabling ends the edit without calling OnEndEdit.
    stopEditing();
}

void InputLine::showText()
{
    // Shown as typed, even where the label follows tags.
    if (label_)
        label_->setText(label_->style().tags ? literalText(text_) : text_);
    if (placeholder_)
        placeholder_->setEnabled(text_.empty());
    if (caret_)
        caret_->setEnabled(editing_);
    placeCaret();
}

void InputLine::placeCaret()
{
    const Ref<Rect> line = label_ ? label_->get<Rect>() : nullptr;
    if (!line)
        return;
    TextStyle style = label_->style();
    // The raw text is measured, so a "<" in it must count as a letter.
    style.tags = false;
    const float pen = editing_ ? measureText(std::string_view(text_).substr(0, caretAt_), style).x : 0;
    // Shifts the text left by what the caret exceeds the width: at 130 in a width of 100 by -30,
    // at 60 not at all.
    line->setAnchoredPosition({std::min(line->width() - pen, 0.0f), 0});
    if (const Ref<Rect> caret = caret_ ? caret_->get<Rect>() : nullptr)
        caret->setAnchoredPosition({pen, 0});
}

}

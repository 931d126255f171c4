/*
 * Lays text out into glyph quads and draws them, reusing earlier work while it still holds. One
 * cache keeps the height for the last width asked, the other what the quads were built for.
 * changed() drops both, and heightAt() and paint() refill them when next needed.
 */
#include "engine/ui/text.hpp"

#include "engine/ui/brush.hpp"

namespace engine::ui {

void Text::describe(Type<Text>& type)
{
    type.base<Graphic>();
    type.field("Text", &Text::text_);
    type.field("Font", &Text::font_);
    type.field("Size", &Text::size_);
    type.field("Align", &Text::align_);
    type.field("Padding", &Text::padding_);
    type.field("LineSpacing", &Text::lineSpacing_);
    type.field("Bold", &Text::bold_);
    type.field("Wrap", &Text::wrap_);
    type.field("Tags", &Text::tags_);
    type.field("ShrinkToFit", &Text::shrinkToFit_);
    type.field("Shadow", &Text::shadow_);
}

void Text::setText(std::string_view text)
{
    if (text_ != text) {
        text_ = text;
        changed();
    }
}

void Text::append(std::string_view text)
{
    text_ += text;
    changed();
}

void Text::setFontSize(float size)
{
    if (std::exchange(size_, size) != size)
        changed();
}

void Text::setAlign(Align align)
{
    align_ = align;
    // Alignment moves the quads but is taken to leave the height alone, so the measure is kept and
    // no layout is requested.
    setting_.reset();
}

TextStyle Text::style() const
{
    return {font_, size_, align_, lineSpacing_, bold_, wrap_, tags_};
}

void Text::changed()
{
    setting_.reset();
    // A layout is requested only if a height was measured since the last change, so several
    // appends in a row request one.
    if (std::exchange(measured_, std::nullopt))
        Layout::invalidate(object());
}

float Text::heightAt(float width)
{
    // With a padding of 10 on every side, a width of 200 is measured at 180 and the height grows
    // by 20.
    if (!measured_ || measured_->x != width)
        measured_ = {width, measureText(text_, style(), width - padding_.x - padding_.z).y + padding_.y + padding_.w};
    return measured_->y;
}

void Text::paint(Brush& brush, const Box& given)
{
    if (text_.empty())
        return;
    const Box box = given.shrunk(padding_);
    // The atlas generation is part of the key because emptying the atlas leaves old quads pointing
    // at other glyphs.
    if (setting_ != Setting{box, brush.pixelsPerUnit(), glyphAtlas().generation}) {
        TextStyle fitting = style();
        const auto overflows = [&] {
            return glm::any(glm::greaterThan(measureText(text_, fitting, box.size().x), box.size() + 0.5f));
        };
        // Size 24 shrinks by 1.5 at a time and stops at 12 after at most eight steps, even if the
        // text still overflows. size_ itself is untouched.
        while (shrinkToFit_ && fitting.size > size_ / 2 && overflows())
            fitting.size -= size_ / 16;
        layOutText(text_, fitting, box, brush.pixelsPerUnit(), quads_);
        setting_ = {box, brush.pixelsPerUnit(), glyphAtlas().generation};
    }
    // Written first, so that the letters cover it.
    if (shadow_)
        brush.writeShadow(quads_, color().a, std::max(size_ / 16, 1.0f));
    brush.write(quads_, color());
}

}

#pragma once

#include "engine/ui/font.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

/// Wrapped UTF-8 text with colour tags. Pointers pass through it unless the content says otherwise.
class Text : public Graphic {
public:
    Text()
        : Graphic(false)
    {
    }

    static void describe(Type<Text>& type);

    const std::string& text() const { return text_; }
    /// Costs nothing when the text stays the same.
    void setText(std::string_view text);
    void append(std::string_view text);
    float fontSize() const { return size_; }
    void setFontSize(float size);
    void setAlign(Align align);
    TextStyle style() const;

    float heightAt(float width);
    void paint(Brush& brush, const Box& box) override;

private:
    void changed();

    std::string text_;
    Ref<Font> font_;
    float size_ = 24;
    Align align_ = Align::Center;
    Vec4 padding_; ///< left, top, right, bottom
    float lineSpacing_ = 1;
    bool bold_ = false;
    bool wrap_ = true;
    bool tags_ = true;
    bool shrinkToFit_ = false; ///< down to half its size
    bool shadow_ = false;

    std::optional<Vec2> measured_; ///< the width asked for and the height found

    /// What the quads were made for.
    struct Setting {
        Box box;
        float pixelsPerUnit;
        int atlasGeneration;

        bool operator==(const Setting&) const = default;
    };

    std::optional<Setting> setting_;
    std::vector<GlyphQuad> quads_;
};

}

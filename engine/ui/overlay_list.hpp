#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/ui/overlay.hpp"

namespace engine::ui {

/// This frame's immediate-mode labels and pictures, kept until a picture of the screen is wanted.
class OverlayList : public Service {
public:
    OverlayList();

    void addLabel(const Box& box, std::string_view text, float size, Color color, Align align);
    void addPicture(const Box& box, const Ref<Texture>& picture, Color color);
    void paint(DrawList& list);

private:
    struct Item {
        Box box;
        Color color;
        Ref<Texture> picture;
        std::optional<TextStyle> style; ///< of a label
        std::size_t textStart = 0;
        std::size_t textLength = 0;
    };

    std::vector<Item> items_;
    std::string texts_;
    std::vector<GlyphQuad> quads_;
};

}

#pragma once

#include "engine/render/figure.hpp"
#include "engine/render/upload.hpp"

#include <cstdint>

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture for a material or a sprite for a widget. Content names a PNG or JPEG file, or paints one with
/// `{Size, Background, Figures}`; code makes one with `content().create<Texture>()` and `reset`.
class Texture : public Asset {
public:
    bool smooth = true; ///< blends neighbouring pixels

    static void describe(Type<Texture>& type);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    /// Row by row from the top.
    std::span<const Pixel> pixels() const;

    void reset(int width, int height, Pixel fill = {});
    /// Overwrites a block whose top left corner is at (x, y). Throws std::out_of_range unless it fits.
    void write(int x, int y, int blockWidth, std::span<const Pixel> block);
    /// Takes the picture in the bytes of a PNG or JPEG file; false when they hold none.
    bool decode(std::string_view file);

private:
    friend class Gpu;

    void open(const Node& name);
    void onLoaded(const Node& source) override;
    void onCloned(const Asset& original) override;
    void paint() const;

    Vec2 paintedSize_{64};
    Color background_ = Color::Clear;
    std::vector<Figure> figures_;
    int width_ = 0;
    int height_ = 0;
    mutable std::vector<Pixel> pixels_; ///< painted when first asked for
    mutable std::unique_ptr<Upload> upload_;
};

}

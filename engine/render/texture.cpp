/*
 * Keeps a picture's pixels in memory and decides when they are computed. They come from one of
 * three sources: a decoded file, a fill and block writes made by code, or figures painted over a
 * background. Painting waits until someone asks for the pixels, so empty pixels with a positive
 * size mean "not painted yet". Reset, write and decode change the pixels directly, so each marks
 * an existing driver copy as stale.
 */
#include "engine/render/texture.hpp"

#include "engine/content/content.hpp"

#include <stb_image.h>

namespace engine {

namespace {

/// Past this a picture is taken for damaged: it would not fit a graphics driver anyway.
constexpr int LargestSide = 8192;

std::uint8_t byteOf(float channel)
{
    return static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255));
}

Pixel pixelOf(Color color)
{
    return {byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(color.a)};
}

/// The colour laid over the pixel with that much cover.
Pixel over(Pixel below, Color color, float cover)
{
    const float alpha = clamp01(color.a * cover);
    const float belowAlpha = static_cast<float>(below.a) / 255;
    // Half-covering opaque red over a clear pixel gives alpha 0.5, belowAlpha 0 and outAlpha 0.5.
    // Red is then 0.5 / 0.5 = 1, stored as 255: the colour stays full and only the alpha is
    // halved.
    const float outAlpha = alpha + belowAlpha * (1 - alpha);
    // Two fully transparent layers would make the blend below divide by zero.
    if (outAlpha <= 0)
        return {};
    const auto blend = [&](std::uint8_t under, float channel) {
        return byteOf((channel * alpha + static_cast<float>(under) / 255 * belowAlpha * (1 - alpha)) / outAlpha);
    };
    return {blend(below.r, color.r), blend(below.g, color.g), blend(below.b, color.b), byteOf(outAlpha)};
}

}

void Texture::describe(Type<Texture>& type)
{
    type.opensFiles(&Texture::open);
    type.field("Smooth", &Texture::smooth);
    type.field("Size", &Texture::paintedSize_);
    type.field("Background", &Texture::background_);
    type.field("Figures", &Texture::figures_);
    type.readable("Width", &Texture::width);
    type.readable("Height", &Texture::height);
}

std::span<const Pixel> Texture::pixels() const
{
    if (pixels_.empty() && width_ > 0 && height_ > 0)
        paint();
    return pixels_;
}

void Texture::reset(int width, int height, Pixel fill)
{
    // Checked before any member changes, so a refused size leaves the old picture whole.
    if (width < 0 || height < 0 || width > LargestSide || height > LargestSide)
        throw std::out_of_range(fmt::format("a picture cannot be {} by {}", width, height));
    figures_.clear();
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
    if (upload_)
        upload_->stale = true;
}

void Texture::write(int x, int y, int blockWidth, std::span<const Pixel> block)
{
    const int blockHeight = blockWidth > 0 ? static_cast<int>(block.size()) / blockWidth : 0;
    // The width is tested first because the remainder after it would otherwise divide by zero. A
    // block of 12 pixels with a width of 4 has 3 rows; 13 pixels are refused.
    if (blockWidth <= 0 || block.size() % blockWidth != 0 || x < 0 || y < 0 || x + blockWidth > width_
        || y + blockHeight > height_)
        throw std::out_of_range(fmt::format(
            "a block {} wide at ({}, {}) does not fit a picture of {} by {}", blockWidth, x, y, width_, height_));
    // Called for its effect: a picture still unpainted has no pixels to copy into, and its figures
    // must lie under the block.
    pixels();
    for (int row = 0; row < blockHeight; ++row)
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(row) * blockWidth, blockWidth,
            pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x);
    if (upload_)
        upload_->stale = true;
}

bool Texture::decode(std::string_view file)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // Four channels are asked for whatever the file holds, so that the bytes line up with the r,
    // g, b, a of Pixel. The pointer frees them on every way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
            &height, &channels, 4),
        stbi_image_free);
    // Failing here leaves the previous picture and its figures as they were.
    if (!decoded || width <= 0 || height <= 0 || width > LargestSide || height > LargestSide)
        return false;
    const auto* first = reinterpret_cast<const Pixel*>(decoded.get());
    figures_.clear();
    width_ = width;
    height_ = height;
    pixels_.assign(first, first + static_cast<std::size_t>(width) * height);
    if (upload_)
        upload_->stale = true;
    return true;
}

void Texture::open(const Node& name)
{
    const std::string bytes = content().readFile(name);
    if (!decode(bytes))
        name.fail(fmt::format("cannot read the picture \"{}\": {}", name.text(),
            stbi_failure_reason() ? stbi_failure_reason() : "it is no PNG or JPEG file"));
}

void Texture::onLoaded(const Node& source)
{
    const glm::ivec2 size = glm::round(paintedSize_);
    if (size.x <= 0 || size.y <= 0 || size.x > LargestSide || size.y > LargestSide)
        source.nearest("Size").fail(fmt::format("expected a size of 1 to {} pixels", LargestSide));
    width_ = size.x;
    height_ = size.y;
    pixels_.clear();
}

// An original that is not painted yet hands over empty pixels, so the clone stays unpainted too.
// The clone holds no driver copy until one is made for it.
void Texture::onCloned(const Asset& original)
{
    const auto& texture = static_cast<const Texture&>(original);
    width_ = texture.width_;
    height_ = texture.height_;
    pixels_ = texture.pixels_;
    upload_.reset();
}

// Lays the figures on in order, each blended with what the earlier ones left, so reordering them
// changes the picture. Coverage is asked for per pixel and figure: 64 by 64 with 3 figures takes
// 12288 calls.
void Texture::paint() const
{
    pixels_.assign(static_cast<std::size_t>(width_) * height_, pixelOf(background_));
    const Vec2 size(width_, height_);
    for (const Figure& figure : figures_) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (const float cover = figure.coverage({x, y}, size); cover > 0) {
                    Pixel& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
                    pixel = over(pixel, figure.color, cover);
                }
            }
        }
    }
}

}

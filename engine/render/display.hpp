#pragma once

#include "engine/app/engine.hpp"
#include "engine/math/vector.hpp"

namespace engine {

struct Resolution {
    int width = 1280;
    int height = 720;
    int refreshRate = 60;

    bool operator==(const Resolution&) const = default;
};

enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// The screen and the quality of its picture. It is plain data, which a window follows when there is one.
class Display : public Service {
public:
    static constexpr int QualityLevels = 6;

    bool verticalSync = true;
    bool shadows = true;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 50;

    /// In pixels.
    int width() const { return current_.width; }
    int height() const { return current_.height; }
    Vec2 size() const { return {current_.width, current_.height}; }
    const Resolution& resolution() const { return current_; }
    /// What the device offers, smallest first.
    const std::vector<Resolution>& resolutions() const { return offered_; }
    bool fullScreen() const { return fullScreen_; }
    /// A window may settle on another size, when the device lacks this one.
    void setResolution(Resolution resolution, bool fullScreen);

    /// From 0 up. Higher levels allow more lights on a surface, a second light with shadows and wider soft shadows.
    int qualityLevel() const { return qualityLevel_; }
    /// Takes the nearest level there is.
    void setQualityLevel(int level);

private:
    friend class Window;

    Resolution current_;
    std::vector<Resolution> offered_{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
    bool fullScreen_ = false;
    bool modeChanged_ = false;
    int qualityLevel_ = 2;
};

Display& display();

}

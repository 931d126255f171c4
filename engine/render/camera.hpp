#pragma once

#include "engine/content/type.hpp"
#include "engine/scene/event.hpp"

namespace engine {

/// Looks along its object's forward and fills the screen. Enabled cameras draw by rising `order`.
class Camera : public Component {
public:
    enum class Clear {
        Background,
        DepthOnly, ///< draws over the earlier cameras' picture, and without fog
    };

    float fieldOfView = 60; ///< degrees, vertical
    bool orthographic = false;
    float orthographicSize = 5; ///< half the height of the view
    float nearClip = 0.1f;
    float farClip = 300;
    LayerMask layers = LayerMask::all();
    Clear clear = Clear::Background;
    Color background = Color::Black;
    int order = 0;

    // Raised only for frames that are really drawn.
    Event<> beforeDrawing;
    Event<> afterDrawing;

    static void describe(Type<Camera>& type);

    /// The first enabled camera tagged "MainCamera", or else the first that clears the background.
    static Ref<Camera> main();

    /// The screen's width over its height.
    float aspect() const;
    // The viewport runs from (0, 0) at the bottom left to (1, 1); z is the distance in front of the camera.
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 worldToViewport(Vec3 point) const;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

private:
    void onEnable() override;
    void onDisable() override;
    Vec2 halfViewAt(float depth) const;
};

}

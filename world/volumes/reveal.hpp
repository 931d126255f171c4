#pragma once

#include "engine/engine.hpp"

namespace engine {
class Light;
class Material;
class Renderer;
}

namespace Tarsel::Interaction {

/// Writing that is drawn only while the player channels the amulet, lit by his spot light.
class RevealText : public engine::Component {
public:
    engine::Ref<engine::Light> PlayerSpotLight;
    bool IsVisible = false;

    static void describe(engine::Type<RevealText>& type);

private:
    void onFirstFrame() override;
    void onFrame() override;

    engine::Ref<engine::Object> lightTransform;
    engine::Ref<engine::Renderer> rend;
};

/// A picture that fades in while it is switched visible and the amulet is in use, and out when not. Its first full
/// showing is recorded in the profile under an id that its place in the scene gives, the same in every run.
class Tarsel_HiddenImage : public engine::Component {
public:
    bool IsVisible = false;

    static void describe(engine::Type<Tarsel_HiddenImage>& type);

    void Show() { IsVisible = true; }
    void Hide() { IsVisible = false; }

private:
    void onFirstFrame() override;
    void onFrame() override;

    int _id = 0;
    bool alreadyVisualized = false;
    engine::Ref<engine::Material> _material;
};

}

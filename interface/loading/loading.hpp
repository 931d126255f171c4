#pragma once

#include "engine/engine.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}

namespace Tarsel::Menu {

/// Covers the screen while scenes change and the game starts, and spins an icon while it saves.
class Tarsel_Loading : public engine::Component {
public:
    static inline engine::Ref<Tarsel_Loading> Instance;

    engine::Ref<engine::ui::Text> PercentageText;
    engine::Ref<engine::ui::Text> LoadingTipText;
    engine::Ref<engine::ui::CanvasGroup> Group;
    engine::Ref<engine::ui::Image> LoadingImage;
    std::vector<engine::Ref<engine::Texture>> LoadingImages;
    engine::Ref<engine::Object> TipsGroup;
    engine::Ref<engine::Object> BlackGroup;
    engine::Ref<engine::Object> InGameBlackScreenGroup;
    engine::Ref<engine::Object> LoadingIcon;

    static void describe(engine::Type<Tarsel_Loading>& type);

    /// For a game scene: a tip over a picture. The game is then Loading.
    void ShowLoadingTips();
    void ShowBlackLoading();
    /// Over the running game.
    void ShowLoadingIconOnly();
    /// At once.
    void HideLoadingIcon();
    void HideLoading(float t);
    /// Shown from 90 on.
    void SetProgress(int progress);
    void ShowInGameBlackScreen();
    void HideInGameBlackScreen();

private:
    void onCreate() override;
    void onFrame() override;

    void showGroup();
    engine::Routine FadeObject(
        float start, float end, float length, engine::Ref<engine::ui::CanvasGroup> obj, bool DestroyAfter);

    bool loadingIconVisible = false;
};

}

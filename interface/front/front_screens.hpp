#pragma once

#include "engine/engine.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {
class CanvasGroup;
class Text;
}

namespace Tarsel::Menu {

/// The legal notice: fades in and out once, then loads the first scene of the game.
class Tarsel_CompanyLogo : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> Cvg;
    engine::Ref<engine::ui::Text> Message;

    static void describe(engine::Type<Tarsel_CompanyLogo>& type);

private:
    void onFirstFrame() override;
    engine::Routine show();

    std::string br;
    std::string en;
};

/// Full-screen pictures shown one after the other, then a named scene.
class Tarsel_Sponsors : public engine::Component {
public:
    std::vector<engine::Ref<engine::Texture>> Sponsors;
    float StayTime = 2; ///< seconds a picture stays fully shown
    std::string LevelAfterSponsors = "Menu";

    static void describe(engine::Type<Tarsel_Sponsors>& type);

private:
    void onFrame() override;
    void onOverlay() override;
    engine::Routine stay();
    engine::Routine gap();

    float imageAlpha = 0;
    bool reachEnd = false;
    int currentSponsor = 0;
    bool shouldFadeIn = true;
    bool shouldFadeOut = false;
    bool requestedLevel = false;
};

/// Spins its rectangle about its own axis.
class Tarsel_RotatingLogo : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_RotatingLogo>& type);

private:
    void onFrame() override;
};

}

/// The credits scene's screen: fades in, plays its music, and after a while any accept or cancel press goes back to
/// the main menu.
class Tarsel_Credits : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_Credits>& type);

    void Quit();

private:
    void onFirstFrame() override;
    void onFrame() override;
    engine::Routine fadeIn();
    engine::Routine fadeOut();

    engine::Ref<engine::ui::CanvasGroup> Canv;
    bool canQuit = false;
};

/// Black bands that fade in while the game is in a cut-scene.
class Tarsel_BlackBorders : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_BlackBorders>& type);

private:
    void onFirstFrame() override;
    void onFrame() override;
    engine::Routine FadeObject(float start, float end);

    engine::Ref<engine::ui::CanvasGroup> canvas;
};

/// For placing the menu's background panel by hand: keys move, turn and scale it.
class Tarsel_MenuVideo : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_MenuVideo>& type);

private:
    void onCreate() override;
    void onFrame() override;

    engine::Vec2 origPos;
};

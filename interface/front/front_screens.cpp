/*
 * Runs the screens around play: the legal notice, the sponsor pictures, the credits, the cut-scene
 * bands and the menu's logo and background panel. Components advance from their frame hooks and
 * hand whatever must wait to a routine, with flags passing control between the two. The notice and
 * the sponsors end by loading a scene, the credits by asking the system manager for the main menu.
 * The credits and the bands share one fade, which sets the group's alpha until it is done.
 */
#include "interface/front/front_screens.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/overlay.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/text.hpp"
#include "interface/common/screen_fade.hpp"

namespace Tarsel::Menu {
namespace {

constexpr float NoticeDelay = 1; ///< seconds before the notice fades in
constexpr float SponsorFadeIn = 0.65f; ///< share of the rest a second
constexpr float SponsorFadeOut = 1.5f;
constexpr float SponsorShown = 0.99f;
constexpr float SponsorGone = 0.02f;
constexpr float SponsorGap = 0.2f; ///< seconds between two pictures
constexpr float LogoTurn = 130; ///< degrees a second

constexpr std::string_view NoticeEnglish =
    "Tarsel and everything in it are the work of its authors, who hold all rights to it.\n"
    "The engine, the tools and the sound system it was made with belong to their own authors.\n\n"
    "This story is fiction. Its people, places and events are invented, and any likeness to real persons or events "
    "is by chance.";
constexpr std::string_view NoticePortuguese =
    "Tarsel e tudo o que ele contém são obra de seus autores, que detêm todos os direitos sobre ele.\n"
    "O motor, as ferramentas e o sistema de som com que foi feito pertencem aos seus próprios autores.\n\n"
    "Esta história é ficção. Suas pessoas, lugares e acontecimentos são inventados, e qualquer semelhança com "
    "pessoas ou fatos reais é coincidência.";

}

void Tarsel_CompanyLogo::describe(engine::Type<Tarsel_CompanyLogo>& type)
{
    type.field("Cvg", &Tarsel_CompanyLogo::Cvg);
    type.field("Message", &Tarsel_CompanyLogo::Message);
}

void Tarsel_CompanyLogo::onFirstFrame()
{
    br = NoticePortuguese;
    en = NoticeEnglish;
    if (Cvg)
        Cvg->setAlpha(0);
    // Set while the group is at alpha 0, so the change of text is not seen. Any language but "pt"
    // gets English.
    if (Message)
        Message->setText(engine::application().deviceLanguage() == "pt" ? br : en);
    start(show());
}

engine::Routine Tarsel_CompanyLogo::show()
{
    co_await engine::seconds(NoticeDelay);
    // In, and out again at once.
    while (Cvg && Cvg->alpha() < 1) {
        // Alpha moves by the frame's seconds, so each way takes about a second whatever the frame
        // rate.
        Cvg->setAlpha(Cvg->alpha() + engine::deltaTime());
        co_await engine::nextFrame();
    }
    while (Cvg && Cvg->alpha() > 0) {
        Cvg->setAlpha(Cvg->alpha() - engine::deltaTime());
        co_await engine::nextFrame();
    }
    // Reached without a canvas group too: both loops are then skipped and the scene loads right
    // after the delay.
    engine::scenes().load(System::StartupScene);
}

void Tarsel_Sponsors::describe(engine::Type<Tarsel_Sponsors>& type)
{
    type.field("Sponsors", &Tarsel_Sponsors::Sponsors);
    type.field("StayTime", &Tarsel_Sponsors::StayTime);
    type.field("LevelAfterSponsors", &Tarsel_Sponsors::LevelAfterSponsors);
    type.readable("currentSponsor", &Tarsel_Sponsors::currentSponsor);
    type.readable("reachEnd", &Tarsel_Sponsors::reachEnd);
}

// A cycle in four steps: fade in, stay(), fade out, gap(), which then starts the next picture or
// sets reachEnd. Each fade clears its own flag before it starts the routine, so a picture gets one
// stay and one gap.
void Tarsel_Sponsors::onOverlay()
{
    if (Sponsors.empty() || reachEnd)
        return;
    const float dt = engine::deltaTime();
    if (shouldFadeIn) {
        // Takes a share of what is left, so alpha nears 1 without a fixed end, which is why
        // SponsorShown lies below 1. From 0 to 0.99 takes about 7 seconds. The cap at 1 keeps a
        // long frame from overshooting.
        imageAlpha += (1 - imageAlpha) * std::min(dt * SponsorFadeIn, 1.0f);
        if (imageAlpha > SponsorShown) {
            shouldFadeIn = false;
            start(stay());
        }
    }
    if (const auto* picture = entryAt(Sponsors, currentSponsor))
        engine::ui::drawPicture(engine::ui::wholeScreen(), *picture, {1, 1, 1, imageAlpha}, 1);
    if (shouldFadeOut) {
        // The same curve toward 0, about 2.6 seconds from 0.99 to 0.02. Alpha is not reset
        // afterwards, so the next picture fades in from this small rest.
        imageAlpha *= 1 - std::min(dt * SponsorFadeOut, 1.0f);
        if (imageAlpha <= SponsorGone) {
            shouldFadeOut = false;
            start(gap());
        }
    }
}

engine::Routine Tarsel_Sponsors::stay()
{
    co_await engine::seconds(StayTime);
    shouldFadeOut = true;
}

engine::Routine Tarsel_Sponsors::gap()
{
    co_await engine::seconds(SponsorGap);
    // With three pictures, indexes 0 and 1 move on; at 2 the test 3 < 3 fails and the show ends.
    if (currentSponsor + 1 < std::ssize(Sponsors)) {
        shouldFadeIn = true;
        ++currentSponsor;
    } else {
        reachEnd = true;
    }
}

void Tarsel_Sponsors::onFrame()
{
    // An empty list goes straight to the next scene, and an empty scene name loads nothing.
    // requestedLevel keeps the load from being asked for again on later frames.
    if ((Sponsors.empty() || reachEnd) && !requestedLevel && !LevelAfterSponsors.empty()) {
        reachEnd = true;
        requestedLevel = true;
        engine::scenes().load(LevelAfterSponsors);
    }
}

void Tarsel_RotatingLogo::describe(engine::Type<Tarsel_RotatingLogo>& /*type*/) {}

void Tarsel_RotatingLogo::onFrame()
{
    // Scaled by the frame's time, so a full turn takes about 2.8 seconds at any frame rate.
    object().rotate({0, 0, LogoTurn * engine::deltaTime()});
}

}

namespace {

constexpr float CreditsFadeWait = 0.5f; ///< seconds before every fade of the credits
constexpr float CreditsFade = 1;
constexpr float CreditsLock = 4; ///< seconds after the fade-in before a press leaves
constexpr float CreditsLeaveDelay = 0.1f;
constexpr float BordersFade = 0.5f;
constexpr float VideoTurn = 0.25f; ///< degrees a press
constexpr float VideoScaleStep = 0.01f;
constexpr float VideoSmallest = 0.5f;
constexpr float VideoLargest = 1.5f;

}

void Tarsel_Credits::describe(engine::Type<Tarsel_Credits>& type)
{
    type.method("Quit", &Tarsel_Credits::Quit);
    type.readable("canQuit", &Tarsel_Credits::canQuit);
}

void Tarsel_Credits::onFirstFrame()
{
    Canv = get<engine::ui::CanvasGroup>();
    start(fadeIn());
}

engine::Routine Tarsel_Credits::fadeIn()
{
    co_await engine::seconds(CreditsFadeWait);
    if (!Canv)
        co_return;
    Tarsel::IGUI::wakeGroup(*Canv);
    co_await Tarsel::IGUI::fadeAlpha(Canv, 0, 1, CreditsFade);
    postSound("play_mx_menu_credits");
    co_await engine::seconds(CreditsLock);
    // Accept and cancel do nothing until here, about 5.5 seconds after the first frame: 0.5 of
    // waiting, 1 of fading and 4 of lock.
    canQuit = true;
}

void Tarsel_Credits::onFrame()
{
    const engine::Input& input = engine::input();
    if (input.pressed("UI-CANCEL") || input.pressed("UI-ACCEPT"))
        Quit();
}

void Tarsel_Credits::Quit()
{
    if (!canQuit)
        return;
    // Cleared before the fade starts, so further presses cannot stop the music twice or run a
    // second fade-out.
    canQuit = false;
    postSound("stop_mx_menu_credits");
    start(fadeOut());
}

// The menu is asked for about 1.6 seconds after the press: 0.5 of waiting, 1 of fading, 0.1 at the
// end. Without a group only the waits remain.
engine::Routine Tarsel_Credits::fadeOut()
{
    co_await engine::seconds(CreditsFadeWait);
    if (Canv) {
        Tarsel::IGUI::wakeGroup(*Canv);
        co_await Tarsel::IGUI::fadeAlpha(Canv, 1, 0, CreditsFade);
        // Tested again because the group may have gone during the fade.
        if (Canv)
            Canv->setResponsive(false);
    }
    co_await engine::seconds(CreditsLeaveDelay);
    if (const auto& manager = Tarsel::System::Tarsel_SystemManager::Instance)
        manager->LoadMainMenu();
}

void Tarsel_BlackBorders::describe(engine::Type<Tarsel_BlackBorders>& /*type*/) {}

void Tarsel_BlackBorders::onFirstFrame()
{
    canvas = get<engine::ui::CanvasGroup>();
}

void Tarsel_BlackBorders::onFrame()
{
    if (!canvas)
        return;
    // Without the states object the game counts as outside a cut-scene, so the bands go away. A
    // cut-scene that ends while they are at 0.6 does not turn them round: they reach 1 first and
    // then fade out.
    const bool inCutscene =
        Tarsel::System::Tarsel_SystemStates::Instance && Tarsel::gameState() == Tarsel::GameState::Cutscene;
    // A running fade has left its start value, so none starts over another.
    if (inCutscene && canvas->alpha() == 0)
        start(FadeObject(0, 1));
    else if (!inCutscene && canvas->alpha() >= 1)
        start(FadeObject(1, 0));
}

engine::Routine Tarsel_BlackBorders::FadeObject(float start, float end)
{
    object().setActive(true);
    co_await Tarsel::IGUI::fadeAlpha(canvas, start, end, BordersFade);
    // The bands take input and block rays once shown, and do neither once gone.
    if (canvas)
        canvas->setResponsive(end != 0);
}

void Tarsel_MenuVideo::describe(engine::Type<Tarsel_MenuVideo>& /*type*/) {}

void Tarsel_MenuVideo::onCreate()
{
    // The place that S returns the panel to; without a rectangle there is nothing to move, and
    // onFrame stops as well.
    if (const auto rt = get<engine::ui::Rect>())
        origPos = rt->anchoredPosition();
}

void Tarsel_MenuVideo::onFrame()
{
    const auto rt = get<engine::ui::Rect>();
    if (!rt)
        return;
    const engine::Input& input = engine::input();
    using engine::Key;
    // Paired with keys by index: W moves up, X down, A left and D right, one unit a press. A
    // change to one array needs the same change in the other.
    const engine::Vec2 moves[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    const Key keys[] = {Key::W, Key::X, Key::A, Key::D};
    for (int i = 0; i < 4; ++i) {
        if (input.keyPressed(keys[i]))
            rt->setAnchoredPosition(rt->anchoredPosition() + moves[i]);
    }
    if (input.keyPressed(Key::S)) {
        // Only the position was remembered from the start. Rotation and scale go back to none and
        // 1, whatever the scene had set.
        rt->setAnchoredPosition(origPos);
        object().setLocalRotation(engine::Quat(1, 0, 0, 0));
        object().setLocalScale({1, 1, 1});
    }
    if (input.pressed("Symbol"))
        object().rotate({0, 0, VideoTurn});
    if (input.pressed("Interact"))
        object().rotate({0, 0, -VideoTurn});
    // Read after the reset, so S and Z in one frame step down from 1. The limits are tested before
    // the step: a scale of 0.5 may still go to 0.49, and there it stops. x stands for both axes,
    // which keeps the panel's proportions.
    const float s = object().localScale().x;
    if (input.keyPressed(Key::Z) && s >= VideoSmallest)
        object().setLocalScale({s - VideoScaleStep, s - VideoScaleStep, 1});
    if (input.keyPressed(Key::C) && s <= VideoLargest)
        object().setLocalScale({s + VideoScaleStep, s + VideoScaleStep, 1});
}

/*
 * Runs the loading screen in three forms, tips with a picture, plain black and the turning icon
 * alone, plus a separate black screen for use in the game. The three forms share one group and
 * differ in which child groups they switch on, so a later show call replaces the look of an
 * earlier one. Show and hide calls set loadingIconVisible, and the per-frame step turns that flag
 * into the icon's state and rotation. HideLoading fades the group out in a coroutine that
 * deactivates it at the end, while HideLoadingIcon does so at once.
 */
#include "interface/loading/loading.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "engine/math/random.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace Tarsel::Menu {
namespace {

// At 0.02 s a frame the icon turns by 2.8 degrees, and a full turn takes about 2.6 s.
constexpr float IconTurn = 140; ///< degrees a second
constexpr float TipsFadeIn = 0.1f;
constexpr int FirstShownProgress = 90;

// Null for an empty list. Otherwise the pointer leads into the list itself, so it holds only as
// long as the list is not changed; callers use it at once.
template <class List>
auto* pickAtRandom(List& list)
{
    return list.empty() ? nullptr : &list[engine::random().range(0, static_cast<int>(list.size()))];
}

}

void Tarsel_Loading::describe(engine::Type<Tarsel_Loading>& type)
{
    type.field("PercentageText", &Tarsel_Loading::PercentageText);
    type.field("LoadingTipText", &Tarsel_Loading::LoadingTipText);
    type.field("Group", &Tarsel_Loading::Group);
    type.field("LoadingImage", &Tarsel_Loading::LoadingImage);
    type.field("LoadingImages", &Tarsel_Loading::LoadingImages);
    type.field("TipsGroup", &Tarsel_Loading::TipsGroup);
    type.field("BlackGroup", &Tarsel_Loading::BlackGroup);
    type.field("InGameBlackScreenGroup", &Tarsel_Loading::InGameBlackScreenGroup);
    type.field("LoadingIcon", &Tarsel_Loading::LoadingIcon);
    type.readable("loadingIconVisible", &Tarsel_Loading::loadingIconVisible);
    type.method("ShowInGameBlackScreen", &Tarsel_Loading::ShowInGameBlackScreen);
    type.method("HideInGameBlackScreen", &Tarsel_Loading::HideInGameBlackScreen);
}

void Tarsel_Loading::onCreate()
{
    // The newest loading screen takes over.
    if (Instance && Instance.get() != this)
        Instance->object().destroy();
    Instance = *this;
    // The child groups start hidden, and each show call switches on what it needs.
    setActive(TipsGroup, false);
    setActive(BlackGroup, false);
    setActive(InGameBlackScreenGroup, false);
}

// The icon follows the flag on every frame, so show and hide calls have to set loadingIconVisible;
// switching the icon alone would last only until the next frame.
void Tarsel_Loading::onFrame()
{
    if (!LoadingIcon)
        return;
    if (!loadingIconVisible) {
        if (LoadingIcon->activeSelf())
            LoadingIcon->setActive(false);
        return;
    }
    LoadingIcon->setActive(true);
    LoadingIcon->rotate({0, 0, IconTurn * engine::deltaTime()});
}

// The group has to be active before its alpha can show anything. The in-game black screen is
// removed too, so that it does not stay up along with the loading screen.
void Tarsel_Loading::showGroup()
{
    if (Group)
        Group->object().setActive(true);
    setActive(InGameBlackScreenGroup, false);
}

// Of the show calls, only this one sets the Loading state and starts the ambient sound, which
// HideLoading stops.
void Tarsel_Loading::ShowLoadingTips()
{
    if (PercentageText)
        PercentageText->setText("");
    loadingIconVisible = true;
    setGameState(GameState::Loading);
    showGroup();
    setActive(TipsGroup, true);
    setActive(BlackGroup, false);
    if (System::Tarsel_SystemManager::Instance && LoadingTipText) {
        if (const std::string* tip = pickAtRandom(texts().Game_Tips.LoadingTips))
            LoadingTipText->setText(*tip);
    }
    // Drawn independently of the tip. With an empty list the previous picture stays.
    if (const engine::Ref<engine::Texture>* picture = pickAtRandom(LoadingImages); picture && LoadingImage)
        LoadingImage->setSprite(*picture);
    if (Group)
        start(FadeObject(0, 1, TipsFadeIn, Group, false));
    postSound("play_sx_amb_loading_screen");
}

// Covers the screen at once: the group becomes opaque and takes input without a fade.
void Tarsel_Loading::ShowBlackLoading()
{
    loadingIconVisible = true;
    showGroup();
    setActive(TipsGroup, false);
    setActive(BlackGroup, true);
    if (Group) {
        Group->setAlpha(1);
        Group->setInteractable(true);
        Group->setBlocksRays(true);
    }
    if (PercentageText)
        PercentageText->setText("");
}

void Tarsel_Loading::ShowLoadingIconOnly()
{
    // Only the icon: the last load's percentage, still in its text, is not shown over the game.
    if (PercentageText)
        PercentageText->setText("");
    showGroup();
    setActive(TipsGroup, false);
    setActive(BlackGroup, false);
    if (Group)
        Group->setAlpha(1);
    // Switched on directly, so that the icon does not wait for the next onFrame.
    setActive(LoadingIcon, true);
    loadingIconVisible = true;
}

void Tarsel_Loading::HideLoadingIcon()
{
    loadingIconVisible = false;
    if (Group) {
        Group->setAlpha(0);
        Group->object().setActive(false);
    }
}

void Tarsel_Loading::HideLoading(float t)
{
    loadingIconVisible = false;
    setActive(TipsGroup, false);
    setActive(BlackGroup, false);
    // FadeObject activates an inactive object, so without this test hiding a screen that is
    // already off would bring it up at full alpha first.
    if (Group && Group->object().activeInHierarchy())
        start(FadeObject(1, 0, t, Group, true));
    postSound("stop_sx_amb_loading_screen");
}

void Tarsel_Loading::SetProgress(int progress)
{
    // 89 leaves the text empty and 90 shows "90%". The value is not limited at the top.
    if (PercentageText)
        PercentageText->setText(progress < FirstShownProgress ? "" : fmt::format("{}%", progress));
}

void Tarsel_Loading::ShowInGameBlackScreen()
{
    setActive(TipsGroup, false);
    setActive(BlackGroup, false);
    setActive(InGameBlackScreenGroup, true);
}

void Tarsel_Loading::HideInGameBlackScreen()
{
    setActive(InGameBlackScreenGroup, false);
}

// obj is taken by value, so the coroutine keeps its own reference across the waits. DestroyAfter
// does not destroy the object but makes it unresponsive and inactive.
engine::Routine Tarsel_Loading::FadeObject(
    float start, float end, float length, engine::Ref<engine::ui::CanvasGroup> obj, bool DestroyAfter)
{
    if (!obj->object().activeInHierarchy() || !obj->interactable()) {
        obj->object().setActive(true);
        obj->setInteractable(true);
        obj->setBlocksRays(true);
    }
    obj->setAlpha(start);
    for (float done = 0;;) {
        co_await engine::endOfFrame();
        // The object may be destroyed during the wait, and the fade then ends without touching it.
        if (!obj)
            co_return;
        // done is the share of the fade that has passed: with a length of 0.1 and frames of 0.02 s
        // it grows by 0.2 each time. A fade from 1 to 0 has alpha 0.75 at a share of 0.25. Past 1
        // the exact end value is set, so the alpha never overshoots.
        done += engine::deltaTime() / length;
        if (done <= 1) {
            obj->setAlpha(start + (end - start) * done);
            continue;
        }
        obj->setAlpha(end);
        if (DestroyAfter) {
            obj->setInteractable(false);
            obj->setBlocksRays(false);
            obj->object().setActive(false);
        }
        co_return;
    }
}

}

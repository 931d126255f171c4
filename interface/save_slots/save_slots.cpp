/*
 * Runs the slot picker as a small state machine: None is closed, Main is choosing a slot, Question
 * is confirming an overwrite. ShowSaveSlots() stores the caller and its two method names, fills
 * the entries and enters Main; SelectSlot() then loads or saves according to m_isSave. Loading,
 * saving and cancelling each call close() first and then schedule one of the stored names on the
 * caller. m_canCancel and m_canAnswer hold back key presses for 0.2 s after a change of state, so
 * that one press does not act twice.
 */
#include "interface/save_slots/save_slots.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/profile/profile_manager.hpp"
#include "core/system/system_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "interface/common/screen_fade.hpp"

namespace Tarsel::Menu {

using IGUI::clearFocus;
using IGUI::enableCanvas;

void Tarsel_MenuContinueOption::describe(engine::Type<Tarsel_MenuContinueOption>& type)
{
    type.field("ScenePicture", &Tarsel_MenuContinueOption::ScenePicture);
    type.field("SceneName", &Tarsel_MenuContinueOption::SceneName);
    type.field("SceneNameBar", &Tarsel_MenuContinueOption::SceneNameBar);
    type.readable("Index", &Tarsel_MenuContinueOption::Index);
}

void Tarsel_MenuContinueOption::onFirstFrame()
{
    btn = get<engine::ui::Button>();
}

void Tarsel_MenuContinueOption::SetData(int index, const engine::Ref<engine::Texture>& scene, const std::string& name)
{
    if (index < 0) {
        if (SceneName)
            SceneName->setText("");
        if (ScenePicture)
            ScenePicture->object().setActive(false);
        if (SceneNameBar)
            SceneNameBar->object().setActive(false);
        return;
    }
    Index = index;
    if (SceneName)
        SceneName->setText(name);
    if (ScenePicture) {
        ScenePicture->setSprite(scene);
        ScenePicture->object().setActive(true);
    }
    if (SceneNameBar)
        SceneNameBar->object().setActive(true);
    paint(false);
}

// Bar and name take opposite colours of the button's scheme, so the name stands out from the bar
// in both states: selected gives a highlighted bar with a normal name, unselected the reverse.
void Tarsel_MenuContinueOption::paint(bool selected)
{
    // SetData() can call this before onFirstFrame() has filled btn, so the button is looked up
    // directly in that case.
    const engine::ui::Button* button = btn ? btn.get() : get<engine::ui::Button>().get();
    if (!button)
        return;
    const engine::ui::ColorScheme& colors = button->colors();
    if (SceneNameBar)
        SceneNameBar->setColor(selected ? colors.highlighted : colors.normal);
    if (SceneName)
        SceneName->setColor(selected ? colors.normal : colors.highlighted);
}

void Tarsel_MenuContinueOption::hover()
{
    // An empty entry sounds on hover too; only the recolouring depends on a shown save.
    postSound("play_sx_ui_hover");
    if (Index >= 0)
        paint(true);
}

void Tarsel_MenuContinueOption::leave()
{
    if (Index >= 0)
        paint(false);
}

void Tarsel_SaveSlots::describe(engine::Type<Tarsel_SaveSlots>& type)
{
    type.field("ContinuePanel", &Tarsel_SaveSlots::ContinuePanel);
    type.field("QuestionPanel", &Tarsel_SaveSlots::QuestionPanel);
    type.field("ContinueSlots", &Tarsel_SaveSlots::ContinueSlots);
    type.field("YesText", &Tarsel_SaveSlots::YesText);
    type.field("NoText", &Tarsel_SaveSlots::NoText);
    type.field("QuestionText", &Tarsel_SaveSlots::QuestionText);
    type.field("ScreenSprites", &Tarsel_SaveSlots::ScreenSprites);
    type.readable("IsShowing", &Tarsel_SaveSlots::IsShowing);
    type.method("SelectSlot", &Tarsel_SaveSlots::SelectSlot);
    type.method("SlotA", &Tarsel_SaveSlots::SlotA);
    type.method("SlotB", &Tarsel_SaveSlots::SlotB);
    type.method("SlotC", &Tarsel_SaveSlots::SlotC);
    type.method("SlotD", &Tarsel_SaveSlots::SlotD);
    type.method("SlotE", &Tarsel_SaveSlots::SlotE);
    type.method("AnswerYes", &Tarsel_SaveSlots::AnswerYes);
    type.method("AnswerNo", &Tarsel_SaveSlots::AnswerNo);
    type.method("Cancel", &Tarsel_SaveSlots::Cancel);
    type.method("PlayForwardSound", &Tarsel_SaveSlots::PlayForwardSound);
    type.method("PlayBackSound", &Tarsel_SaveSlots::PlayBackSound);
    type.method("releaseAnswer", &Tarsel_SaveSlots::releaseAnswer);
    type.method("releaseCancel", &Tarsel_SaveSlots::releaseCancel);
}

void Tarsel_SaveSlots::onCreate()
{
    if (!becomePersistentInstance(*this))
        return;
    enableCanvas(object(), false);
}

void Tarsel_SaveSlots::ShowSaveSlots(
    bool useSave, const engine::Ref<engine::Component>& target, const std::string& succesM, const std::string& canceltM)
{
    clearFocus();
    setActive(ContinuePanel, true);
    m_target = target;
    m_cancelMethod = canceltM;
    m_successMethod = succesM;
    const auto& options = texts().Game_Options;
    if (QuestionText)
        QuestionText->setText(useSave ? options.OverwriteSave : options.LastCheckPoint);
    if (YesText)
        YesText->setText(options.Yes);
    if (NoText)
        NoText->setText(options.No);
    m_isSave = useSave;
    readSlotsData();
    setGameState(GameState::MainMenu);
    setActive(QuestionPanel, false);
    enableCanvas(object(), true);
    // The press that opened the picker may still be down, so cancel stays locked until
    // releaseCancel() runs.
    m_canCancel = false;
    State = SaveSlotState::Main;
    callLater("releaseCancel", ReleaseDelay);
}

// Fills an entry for each slot that holds at least one save, up to the shorter of the two lists.
// Other entries are skipped and keep what they showed. The text is the save time, day first for BR
// and month first otherwise or without settings: 5 March reads 05/03 or 03/05.
void Tarsel_SaveSlots::readSlotsData()
{
    const auto& slots = profiles().ProfileSaveData.Data;
    const System::Tarsel_ProfileCfg* settings = liveSettings();
    const bool dayFirst = settings && settings->SubtitleLanguage == System::Language::BR;
    for (std::size_t i = 0; i < slots.size() && i < ContinueSlots.size(); ++i) {
        const System::Tarsel_Profile* slot = slots[i].get();
        if (!slot || slot->TotalSaves < 1 || !ContinueSlots[i])
            continue;
        int picture = -1;
        switch (slot->LastScene) {
        case Scenes::D_House:
            picture = 0;
            break;
        case Scenes::F_Forest:
            picture = 1;
            break;
        case Scenes::G_Subterrain:
            picture = 2;
            break;
        default:
            break;
        }
        // A scene outside the three cases leaves -1 and gets an empty texture, and so does an
        // index past the list: with two sprites, picture 2 fails the size test.
        const engine::Ref<engine::Texture> sprite = picture >= 0 && picture < int(ScreenSprites.size())
            ? ScreenSprites[std::size_t(picture)]
            : engine::Ref<engine::Texture>{};
        ContinueSlots[i]->SetData(
            int(i), sprite, slot->LastTimeSaved.format(dayFirst ? "dd/MM/yyyy HH:mm:ss" : "MM/dd/yyyy HH:mm:ss"));
    }
}

void Tarsel_SaveSlots::SelectSlot(int slot)
{
    if (m_isSave)
        saveSlotData(slot);
    else
        loadSlotData(slot);
}

// A slot that is out of range or has no save leaves the picker open and the live profile
// untouched. The checks therefore come before ClearProfile(), and the stored data is cloned only
// after the live profile has been cleared.
void Tarsel_SaveSlots::loadSlotData(int slot)
{
    if (State == SaveSlotState::None)
        return;
    m_selectedSlot = slot;
    auto& manager = profiles();
    const auto& slots = manager.ProfileSaveData.Data;
    if (slot < 0 || slot >= int(slots.size()) || !slots[std::size_t(slot)] || slots[std::size_t(slot)]->TotalSaves < 1)
        return;
    manager.ClearProfile();
    manager.CurrentSaveSlot = slot;
    System::Tarsel_ProfileManager::CloneProfileData(slots[std::size_t(slot)].get(), liveProfile());
    PlayForwardSound();
    close();
    if (m_target)
        m_target->callLater(m_successMethod, 0);
}

// Only Main accepts a choice, so m_selectedSlot cannot change under an open question. An empty
// slot is written at once; one with a save goes through questionSave() first.
void Tarsel_SaveSlots::saveSlotData(int slot)
{
    if (State != SaveSlotState::Main)
        return;
    const auto& slots = profiles().ProfileSaveData.Data;
    if (slot < 0 || slot >= int(slots.size()))
        return;
    m_selectedSlot = slot;
    const System::Tarsel_Profile* stored = slots[std::size_t(slot)].get();
    if (stored && stored->TotalSaves >= 1)
        questionSave();
    else
        successSaveGame();
}

void Tarsel_SaveSlots::questionSave()
{
    clearFocus();
    m_canCancel = false;
    // Keeps the press that chose the slot from also confirming the overwrite in onFrame().
    m_canAnswer = false;
    State = SaveSlotState::Question;
    setActive(QuestionPanel, true);
    callLater("releaseAnswer", ReleaseDelay);
}

void Tarsel_SaveSlots::successSaveGame()
{
    if (State == SaveSlotState::None)
        return;
    PlayForwardSound();
    close();
    // The caller hears of success only once the file is written; a failed write is a cancel.
    const auto& manager = System::Tarsel_SystemManager::Instance;
    // Without a system manager this is false as well, so the caller gets its cancel method.
    // m_selectedSlot has been range-checked by saveSlotData().
    const bool saved = manager && manager->SaveProfile(m_selectedSlot);
    if (m_target)
        m_target->callLater(saved ? m_successMethod : m_cancelMethod, 0);
}

void Tarsel_SaveSlots::AnswerYes()
{
    if (State != SaveSlotState::Question)
        return;
    m_canCancel = false;
    successSaveGame();
}

void Tarsel_SaveSlots::AnswerNo()
{
    if (State != SaveSlotState::Question)
        return;
    State = SaveSlotState::Main;
    m_canAnswer = false;
    // Back in Main the same key closes the picker, so the cancel that said no is kept from
    // counting again for 0.2 s.
    m_canCancel = false;
    setActive(QuestionPanel, false);
    PlayBackSound();
    callLater("releaseCancel", ReleaseDelay);
}

void Tarsel_SaveSlots::Cancel()
{
    if (State != SaveSlotState::Main)
        return;
    m_canAnswer = false;
    close();
    if (m_target)
        m_target->callLater(m_cancelMethod, 0);
    postSound("play_sx_ui_negative");
    PlayBackSound();
}

// Setting None makes the handlers and onFrame() ignore further input. The target and the method
// names are kept, because the callers of close() still use them afterwards.
void Tarsel_SaveSlots::close()
{
    State = SaveSlotState::None;
    enableCanvas(object(), false);
    setActive(ContinuePanel, false);
    setActive(QuestionPanel, false);
    clearFocus();
}

void Tarsel_SaveSlots::onFrame()
{
    const engine::Input& input = engine::input();
    switch (State) {
    case SaveSlotState::None:
        return;
    case SaveSlotState::Question:
        if (!m_canAnswer)
            return;
        if (input.pressed("UI-ACCEPT")) {
            m_canCancel = false;
            successSaveGame();
        } else if (input.pressed("UI-CANCEL")) {
            AnswerNo();
        }
        return;
    case SaveSlotState::Main:
        // If cancel is not taken, a direction press with nothing selected puts the focus on the
        // first entry. Opening the picker and asking the question both clear the focus, so keys or
        // a pad need this way back in.
        if (input.pressed("UI-CANCEL") && m_canCancel)
            Cancel();
        else if (!engine::ui::selected() && (input.axis("UI-VERTICAL") != 0 || input.axis("UI-HORIZONTAL") != 0)
            && !ContinueSlots.empty() && ContinueSlots.front())
            engine::ui::select(ContinueSlots.front()->object());
        return;
    }
}

}

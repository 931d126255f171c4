#pragma once

#include "engine/engine.hpp"
#include "engine/ui/events.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {
class Button;
class Image;
class Text;
}

namespace Tarsel::Menu {

/// One slot of the picker: the picture of the scene it was saved in and the date and time of that save.
class Tarsel_MenuContinueOption : public engine::Component, public engine::ui::Listener {
public:
    engine::Ref<engine::ui::Button> btn;
    int Index = -1; ///< the slot shown; -1 while no save is shown
    engine::Ref<engine::ui::Image> ScenePicture;
    engine::Ref<engine::ui::Text> SceneName;
    engine::Ref<engine::ui::Image> SceneNameBar;

    static void describe(engine::Type<Tarsel_MenuContinueOption>& type);

    /// A negative index empties the entry and hides its picture and bar.
    void SetData(int index, const engine::Ref<engine::Texture>& scene, const std::string& name);

private:
    void onFirstFrame() override;
    void onPointerEnter(const engine::ui::PointerEvent&) override { hover(); }
    void onPointerExit(const engine::ui::PointerEvent&) override { leave(); }
    void onPointerDown(const engine::ui::PointerEvent&) override { postSound("play_sx_ui_click"); }
    void onSelect() override { hover(); }
    void onDeselect() override { leave(); }
    void onSubmit() override { postSound("play_sx_ui_click"); }

    void hover();
    void leave();
    void paint(bool selected);
};

/// The five-slot picker, through which the game writes a slot and through which a saved game is chosen. Its caller
/// passes itself and the names of its success and cancel methods, which the picker calls later by name.
class Tarsel_SaveSlots : public engine::Component {
public:
    enum class SaveSlotState { None, Main, Question };

    static constexpr float ReleaseDelay = 0.2f; ///< seconds a carried-over press is ignored

    SaveSlotState State = SaveSlotState::None;
    engine::Ref<engine::Object> ContinuePanel;
    engine::Ref<engine::Object> QuestionPanel;
    static inline engine::Ref<Tarsel_SaveSlots> Instance;
    std::vector<engine::Ref<Tarsel_MenuContinueOption>> ContinueSlots;
    engine::Ref<engine::ui::Text> YesText;
    engine::Ref<engine::ui::Text> NoText;
    engine::Ref<engine::ui::Text> QuestionText;
    std::vector<engine::Ref<engine::Texture>> ScreenSprites; ///< the house, the forest, the subterrain

    static void describe(engine::Type<Tarsel_SaveSlots>& type);

    void ShowSaveSlots(bool useSave, const engine::Ref<engine::Component>& target, const std::string& succesM,
        const std::string& canceltM);
    bool IsShowing() const { return State != SaveSlotState::None; }

    /// The player's choice of slot, 0 to 4: saved into in save mode, loaded in load mode.
    void SelectSlot(int slot);
    void SlotA() { SelectSlot(0); }
    void SlotB() { SelectSlot(1); }
    void SlotC() { SelectSlot(2); }
    void SlotD() { SelectSlot(3); }
    void SlotE() { SelectSlot(4); }
    void AnswerYes();
    void AnswerNo();
    void Cancel();
    void PlayForwardSound() { postSound("play_sx_ui_click"); }
    void PlayBackSound() { postSound("play_sx_ui_back"); }

private:
    void onCreate() override;
    void onFrame() override;

    void readSlotsData();
    void loadSlotData(int slot);
    void saveSlotData(int slot);
    void questionSave();
    void successSaveGame();
    void releaseAnswer() { m_canAnswer = true; }
    void releaseCancel() { m_canCancel = true; }
    void close();

    engine::Ref<engine::Component> m_target;
    std::string m_cancelMethod;
    std::string m_successMethod;
    bool m_canAnswer = false;
    bool m_canCancel = false;
    bool m_isSave = false;
    int m_selectedSlot = 0;
};

}

#pragma once

#include "engine/engine.hpp"

/// Hints for a stuck player: each step of the story shows its hint once after a quarter of an hour of play in it,
/// and moves on when its goal is reached. A save reminder and an interact hint ride on the same tick.
class Tarsel_ProgressionTip : public engine::Component {
public:
    struct ProgressionData {
        std::string Tip; ///< the step's method, such as "ProgressionI"
        bool Displayed = false; ///< the hint was shown, or the step is done
        float Timer = 0; ///< seconds of play counted in the step

        static void describe(engine::Type<ProgressionData>& type);
    };

    static inline engine::Ref<Tarsel_ProgressionTip> Instance;

    std::vector<ProgressionData> Progression; ///< one a step, in step order

    static void describe(engine::Type<Tarsel_ProgressionTip>& type);

    /// Every step's hint may show again, and its time starts from nothing.
    void Clear();

    void ProgressionI();
    void ProgressionII();
    void ProgressionIII();
    void ProgressionIV();
    void ProgressionV();
    void ProgressionVI();
    void ProgressionVII();
    void ProgressionVIII();
    void ProgressionIX();
    void ProgressionX();
    void ProgressionXI();
    void ProgressionXII();
    void ProgressionXIII();
    void ProgressionXIV();
    void ProgressionXV();
    void ProgressionXVI();

private:
    void onCreate() override;
    void onFirstFrame() override;

    void delayedStart();
    void releaseInteractMessage() { m_interact_displayed = false; }
    engine::Routine loop();
    void rememberToSave();
    void rememberToInteract();
    /// The step in progress is done when its goal is reached, and hints at it when it is not; neither when neither.
    void step(int index, bool hint, bool done, const std::string& text);

    float m_increment = 20.01f; ///< seconds added a tick
    float m_interval = 900; ///< counted seconds before a step's method runs
    int m_saveInterval = 15; ///< minutes after the last save
    int m_interactInterval = 900;
    int m_temp_prog = 0;
    bool m_save_displayed = false;
    bool m_interact_displayed = false;
    int m_last_progress_index = 0;
    float m_interact_timer = 0;
};

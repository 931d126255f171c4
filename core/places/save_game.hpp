#pragma once

#include "engine/engine.hpp"

namespace engine {
class Light;
class Renderer;
}

namespace Tarsel::System {

/// Where the player saves: facing it in its volume, "Interact" asks whether to save, and yes opens the slot picker.
/// Its light and glow go out for a while after a save.
class Tarsel_SaveGame : public engine::Component {
public:
    enum class SaveStatus { Idle, Waiting };

    engine::Ref<engine::Light> SaveLight;
    std::vector<engine::Ref<engine::Renderer>> Materials; ///< the glowing parts
    SaveStatus SaveSt = SaveStatus::Idle;
    float _saveAgainTimeOut = 15; ///< seconds with the light off after a save
    engine::Color _emissionColor = engine::Color::Clear; ///< of the glow when lit

    static void describe(engine::Type<Tarsel_SaveGame>& type);

    void AnswerQ(bool v);
    void SaveDataNow();
    void CancelSaving();

private:
    void onFirstFrame() override;
    void onTriggerStay(engine::Collider& other) override;

    bool isPlayerFacing() const;
    void turnLightsOn();
    void turnLightsOff();
    engine::Routine waitToSaveAgain();
    engine::Routine waitToIdle();
    engine::Routine waitHideLoading();

    float _originalLightIntensity = 0;
};

}

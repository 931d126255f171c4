#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Menu {

/// The five-slot picker. In save mode the chosen slot takes the live profile, and the caller is told by name
/// whether that worked.
class Tarsel_SaveSlots : public engine::Component {
public:
    static inline engine::Ref<Tarsel_SaveSlots> Instance;

    static void describe(engine::Type<Tarsel_SaveSlots>& type);

    void ShowSaveSlots(bool saveMode, const engine::Ref<engine::Component>& caller, const std::string& success,
        const std::string& cancel);
    bool IsShowing() const { return showing_; }

    /// The player's choice of slot, 0 to 4.
    void SelectSlot(int slot);
    void Cancel();

private:
    void onCreate() override;
    void close(const std::string& method);

    bool showing_ = false;
    bool saveMode_ = false;
    engine::Ref<engine::Component> caller_;
    std::string success_;
    std::string cancel_;
};

}

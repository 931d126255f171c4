#pragma once

#include "core/sound/banks.hpp"
#include "engine/engine.hpp"

namespace Tarsel::System {

struct SoundBankItem {
    Banks Bank = Banks::UI;
    bool Loaded = false;

    static void describe(engine::Type<SoundBankItem>& type);
};

/// Loads and unloads sound banks, never twice.
class Tarsel_SonqBankLoader : public engine::Component {
public:
    using Banks = System::Banks;

    static inline engine::Ref<Tarsel_SonqBankLoader> Instance;

    std::vector<SoundBankItem> Group; ///< by bank

    static void describe(engine::Type<Tarsel_SonqBankLoader>& type);

    void Load(Banks id);
    /// Also stops the ambience of an area's bank.
    void Unload(Banks id);
    bool IsBankLoaded(Banks id) const;
    /// All but those of the interface, the menu, the music, the player and the universal one.
    void UnloadAllScenes();
    void UnloadAll();
    void LoadUIBank() { Load(Banks::UI); }
    void LoadPlayerBank() { Load(Banks::player); }
    void LoadHouseBank() { Load(Banks::house); }
    void proccessBank(int index, bool load);

private:
    void onCreate() override;
    void onFirstFrame() override;

    void setSoundBanks();
    void loadBank(const std::string& name);
    void unloadBank(const std::string& name);
    void loadDevSoundBanks();
};

}

/*
 * Keeps a list of sound banks with a loaded flag for each, and asks the audio engine to load or
 * unload one only when its flag changes. Every request goes through proccessBank, which takes a
 * place in the list. Load and Unload use the enum's number as that place, so Group must stay in
 * enum order. setSoundBanks builds it that way on creation, unless the list is already filled. In
 * dev mode the first frame also schedules the banks for the current scene.
 */
#include "core/sound/sonq_bank_loader.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/system/system_manager.hpp"
#include "engine/audio/audio.hpp"

namespace Tarsel::System {
namespace {

constexpr Banks KeptAcrossScenes[] = {Banks::UI, Banks::universal, Banks::mainmenu, Banks::music, Banks::player};

// A bank may have more than one row: unloading backyard posts two stop events.
constexpr std::pair<Banks, std::string_view> AmbienceStops[] = {
    {Banks::subterrain, "stop_sx_amb_subterrain_main"},
    {Banks::forest, "stop_sx_amb_forest_main"},
    {Banks::backyard, "stop_sx_amb_outisde"},
    {Banks::backyard, "stop_sx_amb_backyard_main"},
};

struct DevStart {
    Scenes scene;
    Banks bank;
    bool plays;
};

constexpr DevStart DevStarts[] = {
    {Scenes::D_House, Banks::house, false},
    {Scenes::E_Backyard, Banks::backyard, true},
    {Scenes::F_Forest, Banks::forest, true},
    {Scenes::G_Subterrain, Banks::subterrain, true},
    {Scenes::D_House_Xmas, Banks::house, true},
    {Scenes::H_FinalBattle, Banks::finalbattle, false},
};

}

void SoundBankItem::describe(engine::Type<SoundBankItem>& type)
{
    type.field("Bank", &SoundBankItem::Bank);
    type.field("Loaded", &SoundBankItem::Loaded);
}

void Tarsel_SonqBankLoader::describe(engine::Type<Tarsel_SonqBankLoader>& type)
{
    type.field("Group", &Tarsel_SonqBankLoader::Group);
    type.method("loadDevSoundBanks", &Tarsel_SonqBankLoader::loadDevSoundBanks);
}

void Tarsel_SonqBankLoader::onCreate()
{
    if (becomePersistentInstance(*this))
        setSoundBanks();
}

void Tarsel_SonqBankLoader::onFirstFrame()
{
    if (isDevMode())
        callLater("loadDevSoundBanks", 0.1f);
}

void Tarsel_SonqBankLoader::setSoundBanks()
{
    // A list that is already filled stays as it is, loaded flags included.
    if (!Group.empty())
        return;
    for (const Banks bank : engine::enumValues<Banks>())
        Group.push_back({bank});
}

void Tarsel_SonqBankLoader::Load(Banks id)
{
    proccessBank(static_cast<int>(id), true);
}

void Tarsel_SonqBankLoader::Unload(Banks id)
{
    // The stops go out before the bank is unloaded, and whether or not it was loaded.
    for (const auto& [bank, event] : AmbienceStops) {
        if (bank == id)
            postSound(event);
    }
    proccessBank(static_cast<int>(id), false);
}

bool Tarsel_SonqBankLoader::IsBankLoaded(Banks id) const
{
    // Looks the bank up by value, not by place; one that is missing from the list counts as not
    // loaded.
    const auto item = std::ranges::find(Group, id, &SoundBankItem::Bank);
    return item != Group.end() && item->Loaded;
}

void Tarsel_SonqBankLoader::UnloadAllScenes()
{
    for (int index = 0; index < std::ssize(Group); ++index) {
        if (!contains(KeptAcrossScenes, Group[index].Bank))
            proccessBank(index, false);
    }
}

void Tarsel_SonqBankLoader::UnloadAll()
{
    for (int index = 0; index < std::ssize(Group); ++index)
        proccessBank(index, false);
}

void Tarsel_SonqBankLoader::proccessBank(int index, bool load)
{
    SoundBankItem* item = entryAt(Group, index);
    // The exchange sets the flag and yields the old one, so loading a loaded bank (true over true)
    // returns before the engine is asked. A place without an entry ends here too.
    if (!item || std::exchange(item->Loaded, load) == load)
        return;
    if (load)
        loadBank(engine::enumName(item->Bank));
    else
        unloadBank(engine::enumName(item->Bank));
}

void Tarsel_SonqBankLoader::loadBank(const std::string& name)
{
    engine::audio().loadBank("soundbank_" + name);
}

void Tarsel_SonqBankLoader::unloadBank(const std::string& name)
{
    engine::audio().unloadBank("soundbank_" + name);
}

void Tarsel_SonqBankLoader::loadDevSoundBanks()
{
    for (const Banks bank : {Banks::UI, Banks::player, Banks::universal})
        Load(bank);
    const auto start = std::ranges::find(DevStarts, currentScene(), &DevStart::scene);
    if (start == std::end(DevStarts))
        return;
    Load(start->bank);
    if (start->plays)
        setGameState(GameState::Playing);
}

}

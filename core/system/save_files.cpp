/*
 * Finds, reads, creates and writes the settings file and the profile file in the data folder.
 * ReadSettingsData starts the chain: settings come first, and loading them also sets the text
 * language; ReadProfileData follows. Both try the files present, own name first, and create one
 * only when none can be used, then read it back. The paths that worked are kept in settingsFile_
 * and profileFile_, and later saves go there. A settings file that cannot be read is deleted,
 * while such a profile is renamed.
 */
#include "core/common.hpp"
#include "core/profile/save_format.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/render/display.hpp"
#include "engine/storage/files.hpp"

namespace Tarsel::System {
namespace {

namespace fs = std::filesystem;

/// What an unreadable profile file is renamed to: no longer a profile, but kept for whoever wants the saves back.
constexpr std::string_view SetAsideEnding = ".unreadable";

/// Where a file can be neither read nor made. Inside the editor the start-up just stops.
void quitApplication()
{
    if (!engine::application().isEditor())
        engine::application().exit();
}

}

std::string Tarsel_SystemManager::FileName() const
{
    std::string name(_FileName);
    // This names the file that is tried first and the one that is created; files of other names
    // can still be found by their extension.
    return engine::application().isEditor() ? name + "_editor" : name;
}

void Tarsel_SystemManager::checkDirectory()
{
    std::error_code ignored;
    fs::create_directories(engine::application().dataFolder(), ignored);
}

fs::path Tarsel_SystemManager::ownFile(std::string_view extension) const
{
    return engine::application().dataFolder() / (FileName() + std::string(extension));
}

std::vector<fs::path> Tarsel_SystemManager::filesEndingIn(std::string_view extension) const
{
    std::vector<fs::path> others;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(engine::application().dataFolder(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(extension) && entry.is_regular_file(error) && entry.path() != ownFile(extension))
            others.push_back(entry.path());
    }
    // The order of a directory listing is unspecified, so the others are sorted before the own
    // file goes in front. If the own name is m, then a, m and z come out as m, a, z.
    std::ranges::sort(others);
    if (fs::is_regular_file(ownFile(extension), error))
        others.insert(others.begin(), ownFile(extension));
    return others;
}

fs::path Tarsel_SystemManager::GetFileFullPath() const
{
    if (!settingsFile_.empty())
        return settingsFile_;
    const std::vector<fs::path> found = filesEndingIn(SettingsExtension);
    return found.empty() ? ownFile(SettingsExtension) : found.front();
}

void Tarsel_SystemManager::ReadSettingsData()
{
    checkDirectory();
    std::shared_ptr<Tarsel_ProfileCfg> settings = obtainSettings();
    if (!settings)
        return quitApplication();
    profiles().CurrentProfileCfg = std::move(settings);
    ReadProfileData();
}

std::shared_ptr<Tarsel_ProfileCfg> Tarsel_SystemManager::obtainSettings()
{
    // The first file that loads wins. One that fails must be gone before CreateSettings runs,
    // since that refuses to overwrite, so a failed deletion ends the search.
    for (const fs::path& file : filesEndingIn(SettingsExtension)) {
        if (auto settings = loadSettings(file)) {
            settingsFile_ = file;
            return settings;
        }
        std::error_code error;
        if (!fs::remove(file, error)) {
            engine::logError("ERROR :: Faild to delete Settings: {}", error.message());
            return nullptr;
        }
    }

    if (!CreateSettings())
        return nullptr;
    settingsFile_ = ownFile(SettingsExtension);
    // The new file is read back in place of the values in memory, so success here means that the
    // file on disk can be decoded.
    std::shared_ptr<Tarsel_ProfileCfg> settings = loadSettings(settingsFile_);
    if (settings)
        applyVolumes(*settings);
    return settings;
}

std::shared_ptr<Tarsel_ProfileCfg> Tarsel_SystemManager::loadSettings(const fs::path& fileName)
{
    std::shared_ptr<Tarsel_ProfileCfg> settings;
    try {
        settings = std::make_shared<Tarsel_ProfileCfg>(decodeSettings(engine::readWholeFile(fileName)));
    } catch (const std::exception& error) {
        engine::logError("ERROR :: Faild to load profile cfg: {}", error.what());
        return nullptr;
    }
    // Loading does more than return a record: its subtitle language becomes the current one and
    // the texts are loaded.
    SetTextLanguage(settings->SubtitleLanguage);
    CurrentVoiceLanguage = Language::EN;
    return settings;
}

bool Tarsel_SystemManager::CreateSettings()
{
    Tarsel_ProfileCfg settings;
    settings.SubtitleLanguage = CurrentTextLanguage;
    settings.VoiceLanguage = CurrentVoiceLanguage;
    const engine::Resolution& screen = engine::display().resolution();
    settings.ResolutionWidth = screen.width;
    settings.ResolutionHeight = screen.height;
    settings.ResolutionRefreshRate = screen.refreshRate;
    settings.QualitySetting = 0;
    // Exactly "en" starts with subtitles off; with other languages the record's default stays.
    if (engine::application().deviceLanguage() == "en")
        settings.ShowSubtitle = false;
    try {
        // With Refuse an existing file counts as a failure, so defaults do not overwrite settings.
        engine::writeWholeFile(ownFile(SettingsExtension), encode(settings), engine::Existing::Refuse);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Tarsel_SystemManager::SaveSettings()
{
    const std::shared_ptr<Tarsel_ProfileCfg>& settings = profiles().CurrentProfileCfg;
    if (!settings)
        return;
    // Set before encoding, so the file carries the mark too; it stays set in memory if the write
    // fails.
    settings->Changed = true;
    try {
        engine::writeWholeFile(GetFileFullPath(), encode(*settings), engine::Existing::Replace);
    } catch (const std::exception& error) {
        engine::logError("ERROR :: Faild to save profilecfg: {}", error.what());
    }
}

void Tarsel_SystemManager::ReadProfileData()
{
    checkDirectory();
    for (const fs::path& file : filesEndingIn(PorfileExtension)) {
        // Once a file is adopted, later ones are not looked at. One that fails is renamed, which
        // also frees the own name for CreateProfile.
        if (adoptProfile(file))
            return finishSetup();
        try {
            const fs::path aside = engine::setAside(file, SetAsideEnding);
            engine::logError("ERROR :: Faild to load profile, its saves are kept in {}", aside.filename().string());
        } catch (const std::exception& error) {
            engine::logError("ERROR :: Faild to load profile, and cannot set it aside: {}", error.what());
            return quitApplication();
        }
    }

    if (!CreateProfile() || !adoptProfile(ownFile(PorfileExtension)))
        return quitApplication();
    // A newly made profile finishes the set-up only when the system states exist and neither the
    // game over menu nor the pause menu is up; a file adopted in the loop above does so without
    // this test.
    const GameState state = gameState();
    if (Tarsel_SystemStates::Instance && state != GameState::GameOverMenu && state != GameState::PauseMenu)
        finishSetup();
}

bool Tarsel_SystemManager::adoptProfile(const fs::path& file)
{
    std::optional<ProfileData> read = loadProfile(file);
    if (!read)
        return false;
    profiles().ProfileSaveData = std::move(*read);
    // Kept so that SaveProfile writes back to the file that was read, even one under another name.
    profileFile_ = file;
    return true;
}

std::optional<ProfileData> Tarsel_SystemManager::loadProfile(const fs::path& fileName)
{
    try {
        return decodeProfiles(engine::readWholeFile(fileName));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Tarsel_SystemManager::CreateProfile()
{
    ProfileData profiles;
    profiles.fillSlots();
    try {
        engine::writeWholeFile(ownFile(PorfileExtension), encode(profiles), engine::Existing::Refuse);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tarsel_SystemManager::SaveProfile(int slot)
{
    Tarsel_ProfileManager& manager = profiles();
    const std::shared_ptr<Tarsel_Profile> live = manager.CurrentProfile;
    bool saved = false;
    // A file may hold more slots than the five that the game offers: those are kept, but never written to.
    if (live && slot >= 0 && slot < ProfileData::SlotCount && slot < std::ssize(manager.ProfileSaveData.Data)) {
        // The new state is written first and taken on only once it is on disk.
        Tarsel_Profile stamped = *live;
        stamped.LastTimeSaved = DateTime::local(engine::application().now());
        stamped.TotalSaves = saturatedSum(stamped.TotalSaves, 1);
        ProfileData written = manager.ProfileSaveData;
        std::shared_ptr<Tarsel_Profile>& entry = written.Data[slot];
        // The copied list shares its slot pointers with the original, so the slot gets a new
        // object before anything is put into it. Without this the list in memory would change even
        // when the write fails. An empty slot starts from a default profile.
        entry = std::make_shared<Tarsel_Profile>(entry ? *entry : Tarsel_Profile());
        Tarsel_ProfileManager::CloneProfileData(&stamped, entry.get());
        try {
            const fs::path file = profileFile_.empty() ? ownFile(PorfileExtension) : profileFile_;
            engine::writeWholeFile(file, encode(written), engine::Existing::Replace);
            // Reached only after the write succeeded: if it throws, the live profile, the slots
            // and CurrentSaveSlot stay as they were.
            live->LastTimeSaved = stamped.LastTimeSaved;
            live->TotalSaves = stamped.TotalSaves;
            manager.ProfileSaveData = std::move(written);
            manager.CurrentSaveSlot = slot;
            saved = true;
        } catch (const std::exception& error) {
            engine::logError("Faild to save profile: {}", error.what());
        }
    } else {
        engine::logError("Faild to save profile: {}", live ? "there is no such slot" : "no game is being played");
    }
    // Cleared on success and failure alike, so a rejected slot does not leave the game marked as
    // saving.
    Tarsel_ProfileManager::IsSavingProfile = false;
    return saved;
}

}

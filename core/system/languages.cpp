/*
 * Chooses the text language and loads its record into LanguageDefinition. detectLanguage and
 * ApplyLanguageMainMenu both go through SetTextLanguage, which turns the enum value into a file
 * name for LoadLanguageFile. A file on disk goes before the built-in resource, and an empty record
 * is the last resort. After each load the voice over manager must drop its subtitle index, whose
 * places belong to the old record.
 */
#include "core/common.hpp"
#include "core/sound/voice_over_manager.hpp"
#include "core/system/system_manager.hpp"
#include "engine/storage/files.hpp"
#include "interface/options/game_options.hpp"

namespace Tarsel::System {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, Language> DeviceLanguages[] = {
    {"en", Language::EN}, {"pt", Language::BR}, {"es", Language::ES}, {"sv", Language::SE}};

/// The record's file beside the process, if there is one.
std::optional<fs::path> languageFile(std::string_view code)
{
    const fs::path here = fs::current_path();
    const std::string name = std::string(code) + ".xml";
    const fs::path candidates[] = {fs::path("Data/Lang") / name, fs::path("Lang") / name, here / "Data/Lang" / name};
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    for (const fs::path& candidate : candidates) {
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    const fs::path last = here / "Lang" / name;
    return fs::is_regular_file(last, error) ? std::optional(last) : std::nullopt;
}

std::optional<Tarsel_LanguageDefinition> parsed(const std::optional<std::string>& xml)
{
    // An absent text and one that does not parse both come back empty, so the caller has one case
    // to test.
    try {
        return xml ? std::optional(Tarsel_LanguageDefinition::fromXml(*xml)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}

void Tarsel_SystemManager::detectLanguage()
{
    // The code must match exactly: "pt" gives BR, and a code outside the table, such as "de",
    // gives EN.
    const auto found = std::ranges::find(
        DeviceLanguages, engine::application().deviceLanguage(), &std::pair<std::string_view, Language>::first);
    SetTextLanguage(found == std::end(DeviceLanguages) ? Language::EN : found->second);
}

void Tarsel_SystemManager::SetTextLanguage(Language lg)
{
    CurrentTextLanguage = lg;
    // The enumerator's name is the stem of the file, so BR looks for BR.xml.
    LoadLanguageFile(engine::enumName(lg));
}

void Tarsel_SystemManager::LoadLanguageFile(const std::string& filename)
{
    // A file that cannot be read or parsed gives way to the resource; a well-formed one with another root does not.
    std::optional<Tarsel_LanguageDefinition> record;
    if (const std::optional<fs::path> file = languageFile(filename)) {
        try {
            record = parsed(engine::readWholeFile(*file));
        } catch (const std::exception&) {
        }
    }
    if (!record)
        record = parsed(engine::content().textResource(filename));
    LanguageDefinition = record ? std::move(*record) : Tarsel_LanguageDefinition();

    if (const auto& voices = VoiceOver::Tarsel_VoiceOverManager::Instance)
        voices->forgetSubtitles();
}

void Tarsel_SystemManager::SetVoiceLanguage(Language /*flg*/)
{
    // Voices stay English whatever is asked for.
    CurrentVoiceLanguage = Language::EN;
}

void Tarsel_SystemManager::ApplyLanguageMainMenu()
{
    // Setting the current language again loads its record anew, so the record is in place before
    // the option texts are renamed.
    SetTextLanguage(CurrentTextLanguage);
    CurrentVoiceLanguage = Language::EN;
    renameOptionTexts();
}

void Tarsel_SystemManager::renameOptionTexts()
{
    if (const auto& options = Menu::Tarsel_GameOptions::Instance)
        options->RenameTextsByLanguage();
}

}

/*
 * Posts voice events to the audio engine and puts the matching subtitle on screen. PlayVoiceOver
 * is the centre: it fills the subtitle index if needed, tells a former caller to stop, posts the
 * event and passes a key to showSubtitleOf, which hands the text to the helper message or leaves
 * it in tempSub for onOverlay. The methods for whole sequences load a bank and start playSequence,
 * which steps through the timing table read on the first frame. The index holds places in the
 * language's list, so it must be cleared when that list is replaced.
 */
#include "core/sound/voice_over_manager.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/language/xml_record.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "core/system/system_manager.hpp"
#include "core/text.hpp"
#include "engine/audio/audio.hpp"
#include "engine/ui/overlay.hpp"
#include "interface/hints/helper_message.hpp"

namespace Tarsel::VoiceOver {
namespace {

using System::Tarsel_SystemManager;

constexpr std::string_view TimingResource = "VOT";
constexpr float OwnLineLength = 1; ///< seconds that the manager's own sequences show each subtitle
constexpr int ScreenHeightsPerLetter = 50;
constexpr engine::Color SubtitleYellow{1, 0.92f, 0.016f, 1};

// A missing resource, XML that does not parse and a root of another name all end in the same way:
// the reason is logged and the result is empty, so the manager runs on without timings.
std::optional<Tarsel_VoiceOver> readTimingTable()
{
    try {
        const std::optional<std::string> xml = engine::content().textResource(TimingResource);
        if (!xml)
            throw std::runtime_error("there is no such resource");
        const engine::XmlElement root = engine::XmlElement::parse(*xml);
        if (root.name != "Tarsel_VoiceOver")
            throw std::runtime_error("its root is " + root.name);
        Tarsel_VoiceOver table;
        System::readXmlRecord(engine::valueOf(table), root);
        return table;
    } catch (const std::exception& error) {
        engine::logError("Failed to load VoiceOvers VOT.xml {}", error.what());
        return std::nullopt;
    }
}

}

void Tarsel_VoiceOverManager::describe(engine::Type<Tarsel_VoiceOverManager>& type)
{
    type.method("PlayCutScene1TheStrandDay", &Tarsel_VoiceOverManager::PlayCutScene1TheStrandDay);
    type.method("PlayRadioSpeaksToNilo", &Tarsel_VoiceOverManager::PlayRadioSpeaksToNilo);
    type.method("PlayThePhoneCall", &Tarsel_VoiceOverManager::PlayThePhoneCall);
    type.method("PlayOediphusTale", &Tarsel_VoiceOverManager::PlayOediphusTale);
    type.method("PlayPinocchiosTale", &Tarsel_VoiceOverManager::PlayPinocchiosTale);
    type.method("ClearCallback", &Tarsel_VoiceOverManager::ClearCallback);
    type.method("EditorSetup", &Tarsel_VoiceOverManager::EditorSetup);
    type.readable("tempSub", &Tarsel_VoiceOverManager::tempSub);
}

void Tarsel_VoiceOverManager::onCreate()
{
    becomePersistentInstance(*this);
}

void Tarsel_VoiceOverManager::onFirstFrame()
{
    voiceOverData = readTimingTable();
}

const std::vector<System::Tarsel_Text>& Tarsel_VoiceOverManager::subtitles() const
{
    const auto& manager = Tarsel_SystemManager::Instance;
    return (manager ? manager->LanguageDefinition : language).VoiceOvers.Subtitles;
}

void Tarsel_VoiceOverManager::SetupSubtitles()
{
    subtitleData.clear();
    const std::vector<System::Tarsel_Text>& lines = subtitles();
    // try_emplace keeps the first entry of a repeated id: for the ids a, b, a the index holds a at
    // 0 and b at 1.
    for (int i = 0; i < std::ssize(lines); ++i)
        subtitleData.try_emplace(lines[i].Id, i);
}

void Tarsel_VoiceOverManager::PlayVoiceOver(const std::string& id, const engine::Ref<engine::Component>& callback,
    const engine::Ref<engine::Object>& target, float length)
{
    // An empty index means that it was not built yet or was forgotten. A language without
    // subtitles leaves it empty, and the next line tries again.
    if (subtitleData.empty())
        SetupSubtitles();
    // The same caller may play line after line without being stopped. A null callback counts as
    // different, so the manager's own sequences also stop an earlier caller.
    if (currentCallbackObj && !(currentCallbackObj == callback)) {
        engine::logInfo("Different callback, calling stop! {}", engine::clock().time());
        currentCallbackObj->callLater("StopVoiceOver", 0);
    }
    currentCallbackObj = callback;

    // An id with "ro" in it names its event without the separator, and its subtitle without "ro_".
    const bool second = id.find("ro") != id.npos;
    // For example, "ro_12" posts "play_vxro_12" and looks up "12", while "12" posts "play_vx_12".
    // Without a target the event is posted on the manager's own object.
    engine::audio().post(
        (second ? "play_vx" : "play_vx_") + id, target ? target : engine::Ref<engine::Object>(object()));
    const std::string key = second ? replaced(id, "ro_", "") : id;

    const System::Tarsel_ProfileCfg* settings = liveSettings();
    // The voice has been posted by now, so this return drops the subtitle alone. Where there are
    // no settings, subtitles count as switched on.
    if (subtitleData.empty() || (System::Tarsel_ProfileManager::Instance && settings && !settings->ShowSubtitle))
        return;
    showSubtitleOf(key, length);
}

void Tarsel_VoiceOverManager::showSubtitleOf(const std::string& key, float length)
{
    const auto place = subtitleData.find(key);
    // A failed lookup also becomes the subtitle text, so the missing key shows on screen as well
    // as in the log.
    if (place == subtitleData.end()) {
        tempSub = "Error loading subtitle: " + key;
        engine::logError("{}", tempSub);
    } else if (const System::Tarsel_Text* line = entryAt(subtitles(), place->second)) {
        tempSub = line->Text;
    } else {
        tempSub = fmt::format("Error loading subtitle: {} the language has no line {}", key, place->second);
        engine::logError("{}", tempSub);
    }

    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance) {
        hints->ShowSubtitle(tempSub, length);
        // The helper message has the text now; only what stays in tempSub is drawn by onOverlay.
        tempSub.clear();
    }
}

void Tarsel_VoiceOverManager::onOverlay()
{
    if (IGUI::Tarsel_HelperMessage::Instance || tempSub.empty())
        return;
    const engine::ui::Box screen = engine::ui::wholeScreen();
    // The division drops the fraction: a height of 1080 gives 21, not 21.6.
    const float size = static_cast<float>(static_cast<int>(screen.size().y) / ScreenHeightsPerLetter);
    engine::ui::drawLabel(screen, tempSub, size, SubtitleYellow, engine::ui::Align::Center);
}

engine::Routine Tarsel_VoiceOverManager::playSequence(Banks bank, Tarsel_VoiceOver::Lines Tarsel_VoiceOver::*sequence)
{
    // The lines are copied because the routine lives on across its waits and must not depend on
    // the table meanwhile. Without a table there are no lines, and the bank is unloaded at once.
    const Tarsel_VoiceOver::Lines lines = voiceOverData ? *voiceOverData.*sequence : Tarsel_VoiceOver::Lines();
    for (const Tarsel_VoiceOver::VoiceOver& line : lines) {
        co_await engine::seconds(line.Delay);
        PlayVoiceOver(line.Id, nullptr, nullptr, OwnLineLength);
        co_await engine::seconds(line.Length);
    }
    clearSubtitle();
    unloadBank(bank);
}

void Tarsel_VoiceOverManager::PlayCutScene1TheStrandDay()
{
    // The bank is requested before the sequence starts, and playSequence unloads it after the last
    // line, so both calls must name the same bank.
    loadBank(Banks::vx_cutscene_01);
    start(playSequence(Banks::vx_cutscene_01, &Tarsel_VoiceOver::CUTSCENE_1a_The_strand));
}

void Tarsel_VoiceOverManager::PlayRadioSpeaksToNilo()
{
    loadBank(Banks::vx_ingame_01);
    start(playSequence(Banks::vx_ingame_01, &Tarsel_VoiceOver::INGAME_1_The_radio_speaks_to_Nilo));
}

void Tarsel_VoiceOverManager::PlayThePhoneCall()
{
    loadBank(Banks::vx_ingame_03);
    start(playSequence(Banks::vx_ingame_03, &Tarsel_VoiceOver::INGAME_3_The_phone_call));
}

void Tarsel_VoiceOverManager::PlayOediphusTale()
{
    loadBank(Banks::vx_ingame_05);
    start(playSequence(Banks::vx_ingame_05, &Tarsel_VoiceOver::INGAME_5_Vessa_tells_of_Oediphus));
}

void Tarsel_VoiceOverManager::PlayPinocchiosTale()
{
    loadBank(Banks::vx_ingame_06);
    start(playSequence(Banks::vx_ingame_06, &Tarsel_VoiceOver::INGAME_6_Vessa_tells_of_Pinocchio));
}

std::optional<System::Tarsel_LanguageDefinition> Tarsel_VoiceOverManager::LoadLanguageFile()
{
    try {
        const std::optional<std::string> xml = engine::content().textResource("EN");
        if (!xml)
            throw std::runtime_error("there is no such resource");
        engine::logInfo("Loading internal EN.xml");
        return System::Tarsel_LanguageDefinition::fromXml(*xml);
    } catch (const std::exception& error) {
        engine::logError("Erro ao carregar o idioma EN.xml {}", error.what());
        return std::nullopt;
    }
}

void Tarsel_VoiceOverManager::EditorSetup()
{
    // A failed load keeps the record held before; the index is rebuilt either way.
    if (std::optional<System::Tarsel_LanguageDefinition> record = LoadLanguageFile())
        language = std::move(*record);
    SetupSubtitles();
}

void Tarsel_VoiceOverManager::setupProfileManager()
{
    engine::createObject("_ProfileManager")->add<System::Tarsel_ProfileManager>();
    engine::logInfo("Criando perfil falso pra teste");
}

const Tarsel_VoiceOver::Lines& voiceLines(Tarsel_VoiceOver::Lines Tarsel_VoiceOver::*sequence)
{
    // Static, so that the reference returned when there is no manager or table stays valid after
    // the call.
    static const Tarsel_VoiceOver::Lines none;
    const auto& manager = Tarsel_VoiceOverManager::Instance;
    const Tarsel_VoiceOver* table = manager ? manager->GetVoiceOverData() : nullptr;
    return table ? table->*sequence : none;
}

}

#pragma once

#include "core/language/language_definition.hpp"
#include "core/sound/banks.hpp"
#include "core/sound/voice_over.hpp"
#include "engine/engine.hpp"

namespace Tarsel::VoiceOver {

/// Plays one voice line at a time, with its subtitle. A caller whose line is followed by another's is sent
/// "StopVoiceOver", unless it has cleared the callback.
class Tarsel_VoiceOverManager : public engine::Component {
public:
    static inline engine::Ref<Tarsel_VoiceOverManager> Instance;

    static void describe(engine::Type<Tarsel_VoiceOverManager>& type);

    /// The callback and the target may be absent. The subtitle shows for `length` seconds.
    void PlayVoiceOver(const std::string& id, const engine::Ref<engine::Component>& callback,
        const engine::Ref<engine::Object>& target, float length);
    void ClearCallback() { currentCallbackObj = nullptr; }
    /// Null when the timing table could not be read.
    const Tarsel_VoiceOver* GetVoiceOverData() const { return voiceOverData ? &*voiceOverData : nullptr; }
    void SetupSubtitles();
    /// For when the language record is replaced.
    void forgetSubtitles() { subtitleData.clear(); }

    void PlayCutScene1TheStrandDay();
    void PlayRadioSpeaksToNilo();
    void PlayThePhoneCall();
    void PlayOediphusTale();
    void PlayPinocchiosTale();

    void EditorSetup();
    std::optional<System::Tarsel_LanguageDefinition> LoadLanguageFile();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onOverlay() override;

    const std::vector<System::Tarsel_Text>& subtitles() const;
    void showSubtitleOf(const std::string& key, float length);
    void clearSubtitle() { tempSub.clear(); }
    engine::Routine playSequence(Banks bank, Tarsel_VoiceOver::Lines Tarsel_VoiceOver::*sequence);
    void setupProfileManager();

    std::optional<Tarsel_VoiceOver> voiceOverData;
    std::map<std::string, int> subtitleData; ///< each id's first place among the subtitles
    engine::Ref<engine::Component> currentCallbackObj;
    System::Tarsel_LanguageDefinition language; ///< serves when there is no system manager
    std::string tempSub;
};

/// One sequence of the timing table; no lines without the manager or the table.
const Tarsel_VoiceOver::Lines& voiceLines(Tarsel_VoiceOver::Lines Tarsel_VoiceOver::*sequence);

}

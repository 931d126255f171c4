/*
 * Files a bank's events under each of their names and answers lookups by name. The index is built
 * on loading in two passes: the written events first, then a "stop_" twin for each "play_" name
 * that has none. Lookups read only this index, so they find nothing until the bank has loaded.
 */
#include "engine/audio/sound_bank.hpp"

namespace engine {

void SoundEvent::describe(Type<SoundEvent>& type)
{
    type.field("Names", &SoundEvent::Names);
    type.field("Action", &SoundEvent::Action);
    type.field("Everywhere", &SoundEvent::Everywhere);
    type.field("Targets", &SoundEvent::Targets);
    type.field("OwnBank", &SoundEvent::OwnBank);
    type.field("Sound", &SoundEvent::Sound);
    type.field("Switch", &SoundEvent::Switch);
    type.field("Cases", &SoundEvent::Cases);
    type.field("Loop", &SoundEvent::Loop);
    type.field("Bus", &SoundEvent::Bus);
    type.field("Volume", &SoundEvent::Volume);
    type.field("Range", &SoundEvent::Range);
    type.field("Interface", &SoundEvent::Interface);
}

bool SoundEvent::targets(std::string_view event) const
{
    // A target of "play_*" reaches "play_step"; a lone * leaves an empty prefix and reaches every
    // event.
    return Targets.empty() || std::ranges::any_of(Targets, [event](std::string_view target) {
        return target.ends_with('*') ? event.starts_with(target.substr(0, target.size() - 1)) : event == target;
    });
}

void SoundBank::describe(Type<SoundBank>& type)
{
    type.field("Events", &SoundBank::Events);
}

void SoundBank::onLoaded(const Node& source)
{
    for (std::size_t i = 0; i < Events.size(); ++i) {
        SoundEvent event = Events[i];
        const Node& written = source.nearest("Events").items()[i];
        if (event.Names.empty())
            written.report("expected the Names of one or more events");
        if (event.Action == SoundEvent::Verb::Play && !written.find("Sound") && event.Cases.empty())
            written.report("expected a Sound or Cases to play");
        if (event.Switch.empty() != event.Cases.empty())
            written.report("expected a Switch and its Cases together");
        for (const std::string& name : Events[i].Names) {
            // Only the copy is narrowed to one name; Events[i] keeps the full list, which this
            // loop is walking.
            event.Names = {name};
            byName_[name].push_back(event);
        }
    }

    constexpr std::string_view Play = "play_";
    for (const SoundEvent& event : Events) {
        for (const std::string& name : event.Names) {
            if (event.Action != SoundEvent::Verb::Play || !name.starts_with(Play))
                continue;
            const std::string twin = "stop_" + name.substr(Play.size());
            // Nothing happens when the name is already filed, so a stop that the bank wrote wins
            // wherever it stands in the list. Several "play_step" events share one "stop_step",
            // which targets "play_step" and takes Everywhere from the first of them.
            byName_.try_emplace(twin, 1, SoundEvent{{twin}, SoundEvent::Verb::Stop, event.Everywhere, {name}});
        }
    }
}

std::span<const SoundEvent> SoundBank::find(std::string_view event) const
{
    const auto found = byName_.find(event);
    return found == byName_.end() ? std::span<const SoundEvent>() : found->second;
}

}

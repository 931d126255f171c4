#pragma once

namespace Tarsel::Scene {

/// The scripted scene events. The profile holds these values: never renumber them.
enum class EventId {
    None,
    RadioSpeaksToNilo,
    ThePhoneCallStart,
    ThePhoneCallEnd,
    VessaTalksOfKingOfThebes,
    MessagesFromVessa,
    VessaReplies,
    VessaRepliesPartB,
};

}

namespace Tarsel {

using Scene::EventId;

}

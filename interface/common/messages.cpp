#include "interface/common/messages.hpp"

#include "interface/hints/helper_message.hpp"

namespace Tarsel::IGUI {

void killAllHints()
{
    const auto& hints = Tarsel_HelperMessage::Instance;
    if (!hints)
        return;
    // By name: the hint screen is free to answer those that it has.
    for (const char* method : {"KillAllMessages", "KillSubtitle", "KillTip"})
        hints->object().send(method);
}

}

namespace Tarsel::IGUI {

void showHint(const char* method, float seconds)
{
    if (const auto& hints = Tarsel_HelperMessage::Instance)
        hints->object().send(method, seconds);
}

void showThought(const std::string& text, float seconds)
{
    if (const auto& hints = Tarsel_HelperMessage::Instance)
        hints->ShowSubtitle(text, seconds);
}

}

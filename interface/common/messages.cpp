/*
 * Passes requests on to the hint screen through its shared Instance; while there is none, each
 * call does nothing.
 */
#include "interface/common/messages.hpp"

#include "interface/hints/helper_message.hpp"

namespace Tarsel::IGUI {

void killAllHints()
{
    const auto& hints = Tarsel_HelperMessage::Instance;
    if (!hints)
        return;
    hints->KillAllMessages();
    hints->KillSubtitle();
    // The tip, where the hint screen has a method for it.
    hints->object().send("KillTip");
}

}

namespace Tarsel::IGUI {

void showHint(const char* method, float seconds)
{
    // The panel's method is found by name at run time, so the compiler cannot catch a misspelt
    // one.
    if (const auto& hints = Tarsel_HelperMessage::Instance)
        hints->object().send(method, seconds);
}

void showThought(const std::string& text, float seconds)
{
    if (const auto& hints = Tarsel_HelperMessage::Instance)
        hints->ShowSubtitle(text, seconds);
}

}

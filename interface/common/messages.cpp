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

#include "interface/message/message.hpp"

namespace Tarsel::IGUI {

void Tarsel_Message::describe(engine::Type<Tarsel_Message>& type)
{
    type.readable("IsVisible", &Tarsel_Message::IsVisible);
}

void Tarsel_Message::onCreate()
{
    if (!Instance)
        Instance = *this;
}

}

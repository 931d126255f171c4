/*
 * Describes what all graphics share, and tells the screens whenever one is enabled or disabled.
 */
#include "engine/ui/graphic.hpp"

#include "engine/content/type.hpp"
#include "engine/ui/screens.hpp"

namespace engine::ui {

void Graphic::describe(Type<Graphic>& type)
{
    type.field("Color", &Graphic::color_);
    type.field("BlocksRays", &Graphic::blocksRays_);
    // The tint does not count here, only the graphic's own alpha and the object's opacity.
    type.readable("Shown",
        [](Graphic& graphic) { return graphic.isLive() && graphic.color_.a > 0 && opacity(graphic.object()) > 0; });
}

void Graphic::onEnable()
{
    service<Screens>().noteChange();
}

void Graphic::onDisable()
{
    service<Screens>().noteChange();
}

}

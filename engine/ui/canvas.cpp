/*
 * Ties canvases, scalers, raycasters and groups to the shared screens and layout, and answers how
 * visible an object is. Enabling or disabling one of the first three registers or removes a
 * canvas, invalidates a layout or notes a change. Opacity is worked out on demand, by climbing
 * from the object to its canvas and multiplying the alphas of the groups on the way.
 */
#include "engine/ui/canvas.hpp"

#include "engine/content/type.hpp"
#include "engine/ui/event_router.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/screens.hpp"

namespace engine::ui {

void Canvas::describe(Type<Canvas>& type)
{
    type.field("Order", &Canvas::order_);
    type.readable("Shown", [](Canvas& canvas) { return opacity(canvas.object()) > 0; });
}

void Canvas::setOrder(int order)
{
    order_ = order;
    // The canvas leaves Screens and joins again so that it can be placed by its new order; one
    // that is not live brings the order along at its next onEnable().
    if (isLive()) {
        onDisable();
        onEnable();
    }
}

void Canvas::onCreate()
{
    serial_ = service<Screens>().nextSerial();
    service<EventRouter>();
    Layout::refresh(*this);
}

void Canvas::onEnable()
{
    service<Screens>().add(*this);
}

void Canvas::onDisable()
{
    service<Screens>().remove(*this);
}

void CanvasScaler::describe(Type<CanvasScaler>& type)
{
    type.field("Reference", &CanvasScaler::reference_);
}

float CanvasScaler::scaleFor(Vec2 screenSize) const
{
    // 1920 by 1080 over 1280 by 720 gives 1.5. 2560 by 1080 gives 2 and 1.5, and the smaller keeps
    // the whole reference in view. The floor of 1 prevents division by zero.
    const Vec2 ratios = glm::max(screenSize, 1.0f) / glm::max(reference_, 1.0f);
    return std::min(ratios.x, ratios.y);
}

void CanvasScaler::onEnable()
{
    Layout::invalidate(object());
}

void CanvasScaler::onDisable()
{
    Layout::invalidate(object());
}

void Raycaster::onEnable()
{
    service<Screens>().noteChange();
}

void Raycaster::onDisable()
{
    service<Screens>().noteChange();
}

void CanvasGroup::describe(Type<CanvasGroup>& type)
{
    type.field("Alpha", &CanvasGroup::alpha_);
    type.field("Interactable", &CanvasGroup::interactable_);
    type.field("BlocksRays", &CanvasGroup::blocksRays_);
}

void CanvasGroup::setBlocksRays(bool blocks)
{
    // Setting the same value again is not noted as a change.
    if (std::exchange(blocksRays_, blocks) != blocks)
        service<Screens>().noteChange();
}

void CanvasGroup::setResponsive(bool responsive)
{
    setInteractable(responsive);
    setBlocksRays(responsive);
}

Ref<Canvas> canvasOf(const Object& object)
{
    return object.getInParent<Canvas>(Inactive::Include);
}

bool isShown(const Object& object)
{
    if (!object.activeInHierarchy())
        return false;
    const Ref<Canvas> canvas = canvasOf(object);
    return canvas && canvas->isLive();
}

GroupEffect groupEffect(const Object& object)
{
    const Ref<Object> parent = object.parent();
    // The climb ends at the object that carries the canvas, whose own group still counts, so
    // groups above a nested canvas have no effect on it. Two groups of alpha 0.5 give 0.25.
    GroupEffect effect = parent && !object.get<Canvas>() ? groupEffect(*parent) : GroupEffect();
    effect.include(object);
    return effect;
}

void GroupEffect::include(const Object& object)
{
    if (const Ref<CanvasGroup> group = object.get<CanvasGroup>(); group && group->enabled()) {
        alpha *= group->alpha();
        interactable = interactable && group->interactable();
        blocksRays = blocksRays && group->blocksRays();
    }
}

float opacity(const Object& object)
{
    return isShown(object) ? groupEffect(object).alpha : 0;
}

}

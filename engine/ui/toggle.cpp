/*
 * Switches toggles on and off and keeps their groups exclusive. Neither side stores the other:
 * group and toggles find each other through the object tree at each call. Clicks, submits and
 * selection all end in setOn(), which does the switching and the telling.
 */
#include "engine/ui/toggle.hpp"

#include "engine/content/type.hpp"

namespace engine::ui {

void ToggleGroup::describe(Type<ToggleGroup>& type)
{
    type.field("AllowsNone", &ToggleGroup::allowsNone_);
    type.readable(
        "Current", [](ToggleGroup& group) { return group.current() ? group.current()->object().name() : "none"; });
}

Ref<Toggle> ToggleGroup::current() const
{
    for (const Ref<Toggle>& toggle : toggles()) {
        if (toggle->isLive() && toggle->isOn())
            return toggle;
    }
    return nullptr;
}

std::vector<Ref<Toggle>> ToggleGroup::toggles() const
{
    std::vector<Ref<Toggle>> toggles = object().getAllInChildren<Toggle>(Inactive::Include);
    // Toggles of a group nested below are found too, but their nearest group is that one, so they
    // are dropped here.
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->group().get() != this; });
    return toggles;
}

void Toggle::describe(Type<Toggle>& type)
{
    type.base<Selectable>();
    type.field("IsOn", &Toggle::on_);
    type.field("OnWhenSelected", &Toggle::onWhenSelected_);
    type.field("Mark", &Toggle::mark_);
    type.field("OnChange", &Toggle::onChange_);
    type.method("SetOn", &Toggle::setOn);
}

void Toggle::check(const Node& source) const
{
    onChange_.check(callTarget(), source.nearest("OnChange"), on_);
}

Ref<ToggleGroup> Toggle::group() const
{
    return object().getInParent<ToggleGroup>(Inactive::Include);
}

void Toggle::setOn(bool on)
{
    // Storing first matters: while the others are switched off, their listeners already see this
    // one as on. Those calls pass false and so do not walk the group again.
    if (std::exchange(on_, on) == on)
        return;
    if (mark_)
        mark_->setEnabled(on);
    if (on && group()) {
        for (const Ref<Toggle>& other : group()->toggles()) {
            if (other.get() != this)
                other->setOn(false);
        }
    }
    onChange_.make(callTarget(), on);
    changed(on);
}

void Toggle::onEnable()
{
    // Shows the state that came from the content, without telling listeners.
    if (mark_)
        mark_->setEnabled(on_);
}

void Toggle::onSubmit()
{
    // When it must stay on, a click on a toggle that is on asks for true again, which setOn()
    // ignores.
    const bool staysOn = onWhenSelected_ || (group() && !group()->allowsNone());
    if (isUsable())
        setOn(staysOn || !on_);
}

void Toggle::onSelect()
{
    if (onWhenSelected_ && isUsable())
        setOn(true);
}

}

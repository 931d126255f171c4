/*
 * Runs the anchor's lifetime: entity and Refs share it, and whichever goes last frees it.
 */
#include "engine/scene/ref.hpp"

#include "engine/content/type.hpp"

namespace engine {

void detail::discard(Anchor* anchor)
{
    delete anchor;
}

void detail::throwAbsent()
{
    throw std::logic_error("used an absent reference");
}

Entity::Entity()
    : anchor_(new detail::Anchor)
{
}

Entity::~Entity()
{
    anchor_->alive = false;
    if (anchor_->references == 0)
        delete anchor_;
}

bool Entity::call(std::string_view method, const Argument& argument)
{
    // Starts true, so a method that throws is not reported as missing.
    bool found = true;
    guarded(this, method, [&] { found = type_->call(selfOf(*this), method, argument); });
    return found;
}

}

#pragma once

#include "engine/scene/component.hpp"

namespace Tarsel {

/// What goes when a manager finds that there already is one.
enum class Duplicate { RemovesItself, DestroysItsObject };

/// Makes a component the one instance of its class, on an object that outlives scene changes. False for a duplicate.
template <class T>
bool becomePersistentInstance(T& self, Duplicate duplicate = Duplicate::RemovesItself)
{
    if (!T::Instance) {
        T::Instance = self;
        self.object().keepAcrossScenes();
        return true;
    }
    if (duplicate == Duplicate::RemovesItself)
        self.remove();
    else
        self.object().destroy();
    return false;
}

}

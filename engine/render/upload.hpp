#pragma once

#include <memory>

namespace engine {

/// The graphics driver's copy of a mesh or a texture, made when that is first drawn.
struct Upload {
    virtual ~Upload() = default;

    bool stale = true;
};

}

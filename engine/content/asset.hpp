#pragma once

#include "engine/scene/ref.hpp"

#include <string>

namespace engine {

/// Data that belongs to no scene object: a material, an animator's graph, a creature's brain. Content names an asset
/// by its file, which all who name it share, or writes one in place. It lives until it is destroyed, or until unused
/// assets are released while no Ref points at it.
class Asset : public Entity {
public:
    /// The file's name without folder and ending, or the key within a library; empty for one written in place.
    const std::string& assetName() const { return name_; }

    /// At the end of the frame.
    void destroy();

    /// After the fields were read from `source`: the place to derive data, and to throw a ContentError.
    virtual void onLoaded(const Node& /*source*/) {}
    /// On a clone, after the described fields were copied: the place to copy or derive the rest.
    virtual void onCloned(const Asset& /*original*/) {}

private:
    friend class Content;

    std::string name_;
    bool doomed_ = false;
};

}

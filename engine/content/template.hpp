#pragma once

#include "engine/content/asset.hpp"
#include "engine/content/node.hpp"

namespace engine {

/// A file that describes one object with its components and children, for instantiate.
class Template : public Asset {
public:
    static void describe(Type<Template>& type);

    const Node& body() const { return body_; }

private:
    void open(const Node& name);

    Node body_;
};

}

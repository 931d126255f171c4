#pragma once

#include "engine/animation/animator.hpp"
#include "tests/support/engine_test.hpp"

#include <fstream>

namespace test {

/// A test with the workshop's jointed figure, its graph and clips in its content folder.
class FigureTest : public EngineTest {
protected:
    FigureTest()
    {
        for (const char* file : {"figure.yaml", "figure_animator.yaml", "clips.yaml"}) {
            std::ifstream shipped(sourceFolder() / "content/workshop/figure" / file, std::ios::binary);
            write(std::string("workshop/figure/") + file, std::string(std::istreambuf_iterator<char>(shipped), {}));
        }
    }

    /// A figure at the origin; `more` is laid over the template, as `Animator: {Graph: graph.yaml}`.
    engine::Ref<engine::Object> figure(const std::string& more = "", const std::string& name = "Figure")
    {
        return add(name + ": {template: workshop/figure/figure.yaml" + (more.empty() ? "" : ", " + more) + "}");
    }

    engine::Ref<engine::Object> bone(std::string_view name) { return find(name); }

    /// Degrees of the bone's local rotation from its rest.
    float bent(std::string_view name) { return engine::angle(engine::Quat(), bone(name)->localRotation()); }
};

}

#pragma once

#include "engine/app/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/roster.hpp"

namespace engine {

class Atmosphere;
class Camera;
class Light;
class Renderer;
class VolumetricLight;

/// All that there is to draw.
class Scenery : public Service {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    struct LooseMesh {
        Ref<Mesh> mesh;
        Mat4 matrix;
        Ref<Material> material;
        Color tint;
        int layer;
    };

    /// What was asked for in one frame.
    struct Sketch {
        std::vector<Line> lines;
        std::vector<LooseMesh> meshes;
    };

    Scenery();

    Roster<Camera> cameras;
    Roster<Renderer> renderers;
    Roster<Light> lights;
    Roster<VolumetricLight> beams;
    Roster<Atmosphere> atmospheres;

    // These two show in every camera for one frame.
    void drawLine(Vec3 from, Vec3 to, Color color = Color::White);
    void drawMesh(Ref<Mesh> mesh, const Mat4& matrix, Ref<Material> material, Color tint = Color::White, int layer = 0);
    /// That of the latest frame to reach its drawing, with or without a window.
    const Sketch& sketch() const { return shown_; }

    /// A global keyword counts as on in every material.
    void setGlobalKeyword(std::string_view keyword, bool on);
    bool hasGlobalKeyword(std::string_view keyword) const;

private:
    Sketch pending_;
    Sketch shown_;
    std::vector<std::string> keywords_;
};

Scenery& scenery();

}

#pragma once

#include "engine/engine.hpp"

#include <map>

namespace engine {
class Material;
class Mesh;
}

namespace Tarsel {

/// Shapes drawn for one frame in every camera, to show a point or a volume while developing.
class DebugDraw {
public:
    /// Builds cubes and spheres out of subdivided faces.
    class MeshCreator {
    public:
        /// With its corners at plus and minus 1, each face split into four triangles per subdivision.
        engine::Ref<engine::Mesh> CreateCube(int subdivisions);
        /// The cube with every vertex pushed out to the unit sphere.
        engine::Ref<engine::Mesh> CreateSphere(int subdivisions);
        /// Per vertex: the direction of growing u along the surface, its fourth part -1 where v runs against the
        /// normal's cross product. The engine's meshes keep no tangents, so they are given back.
        static std::vector<engine::Vec4> RecalculateTangents(const engine::Mesh& mesh);

    private:
        int addVertex(engine::Vec3 position, engine::Vec2 uv);
        int middlePoint(int a, int b);
        void addFace(const std::array<engine::Vec3, 4>& corners, const std::array<engine::Vec2, 4>& uvs,
            const std::array<int, 6>& order);
        engine::Ref<engine::Mesh> build() const;

        std::vector<engine::Vec3> positions;
        std::vector<engine::Vec2> uvs;
        std::vector<int> triangles;
        int index = 0; ///< of the next vertex
        std::map<std::int64_t, int> middlePointIndexCache;
    };

    /// Unrotated; the sphere drawn has half the radius given.
    static void DrawSphere(engine::Vec3 position, float radius, engine::Color color);
    /// The size is the half edge of the cube drawn.
    static void DrawCube(engine::Vec3 position, engine::Quat rotation, float size, engine::Color color);

private:
    static void draw(engine::Ref<engine::Mesh>& mesh, const engine::Mat4& matrix, engine::Color color);
    static void setUp();

    static inline engine::Ref<engine::Material> material;
    static MeshCreator creator;
    static inline engine::Ref<engine::Mesh> solidSphere;
    static inline engine::Ref<engine::Mesh> solidCube;
};

}

#pragma once

#include "engine/render/draw_queue.hpp"
#include "engine/render/window.hpp"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace engine {

class Camera;
class Light;

/// Draws the cameras' pictures and the draw list with OpenGL ES 3.0, into a picture of its own that a window shows.
/// It needs a current context for all it does.
class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The whole picture, at the display's size.
    void paint();
    /// Copies the picture to the window's own.
    void show(int width, int height) const;
    Screenshot read() const;

private:
    struct Program {
        std::uint32_t id = 0;
        std::unordered_map<std::string, int> places;
        std::uint64_t stamp = 0; ///< of the picture whose shared values it holds

        int at(const std::string& name);
    };

    struct Target {
        std::uint32_t framebuffer = 0;
        std::uint32_t color = 0;
        glm::ivec2 size{0};
    };

    struct ShadowMap {
        std::uint32_t framebuffer = 0;
        std::uint32_t depth = 0;
        int size = 0;
        Mat4 matrix{1}; ///< from the world to the map, as 0 to 1
        bool soft = false;
        // A point light's map is a cube of six faces around it.
        std::uint32_t cube = 0;
        std::array<std::uint32_t, 6> faces{};
        int cubeSize = 0;
        bool point = false;
        Vec3 place;
        float reach = 1;
    };

    struct Lighting {
        std::vector<const Light*> lights;
        std::vector<const Light*> shadowed; ///< their maps, in order
        Color ambient;
        Color fogColor;
        float fogDensity = 0;
    };

    static Program compile(const char* vertex, std::initializer_list<const char*> fragment);
    void makeTargets(glm::ivec2 size);
    void releaseTargets();

    void drawCamera(Camera& camera);
    void gather(DrawQueue& queue) const;
    Lighting light(bool withFog) const;
    void drawShadows(const Camera& camera);
    /// False when nothing casts a shadow in the light.
    bool drawShadowMap(ShadowMap& map, const Light& light, const Camera& camera);
    bool drawShadowCube(ShadowMap& map, const Light& light);
    void drawCasters(const std::vector<const DrawQueue::Draw*>& casters, const Mat4& viewProjection);
    void drawSurfaces(const std::vector<const DrawQueue::Draw*>& draws, const Mat4& viewProjection, Vec3 eye,
        const Lighting& lighting);
    void drawSurface(const DrawQueue::Draw& draw, const Lighting& lighting);
    /// In use, and holding the picture's shared values.
    Program& surfaceProgram(std::uint32_t features);
    Program& finishProgram(std::uint32_t features);
    void drawLines(const Mat4& viewProjection);
    void postProcess(const Camera& camera);
    void blur(int iterations);
    void paintList();

    /// What all surfaces of one camera's picture share.
    struct Picture {
        Mat4 viewProjection{1};
        Vec3 eye{0};
        Color ambient;
        Color fogColor;
        float fogDensity = 0;
        std::array<Mat4, 2> matrices{};
        std::array<Vec4, 2> infos{};
        std::array<Vec4, 2> places{};
    };

    /// By their features, each made when first needed.
    std::map<std::uint32_t, Program> surfaces_;
    std::map<std::uint32_t, Program> finishes_;
    Program depth_;
    Program line_;
    Program flat_;
    Program blur_;
    Picture picture_;
    std::uint64_t pictureStamp_ = 0;
    const Program* inUse_ = nullptr;
    std::vector<std::pair<float, const Light*>> ranked_;

    std::array<Target, 2> full_; ///< the picture, and the other one that post-processing draws into
    std::array<Target, 2> blurred_; ///< smaller, for blurring
    std::uint32_t depth_texture_ = 0;
    int current_ = 0;
    std::array<ShadowMap, 2> shadows_;
    std::vector<const Light*> shadowed_; ///< those with a map this picture, in the order of the maps

    std::uint32_t white_ = 0;
    std::uint32_t dot_ = 0;
    std::uint32_t screenArray_ = 0;
    std::uint32_t streamArray_ = 0;
    std::uint32_t streamBuffer_ = 0;
    std::uint32_t flatArray_ = 0;
    std::uint32_t flatBuffer_ = 0;
};

}

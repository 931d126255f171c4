#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// Sends out sprites that face the camera, move with its object and fade away. Without a material they are soft
/// glowing dots. A particle's place follows from its number and age, so nothing is simulated.
class ParticleEmitter : public Renderer {
public:
    bool playOnEnable = true;
    bool looping = true;
    float duration = 1; ///< seconds of emitting, unless it loops
    float rate = 20; ///< particles a second
    int burst = 0; ///< particles at the start
    float lifetime = 1; ///< seconds
    Color startColor = Color::White;
    float startSize = 0.1f;
    float endSize = 0.1f;
    Vec3 area; ///< the box in which they begin
    Vec3 velocity{0, 1, 0}; ///< in the object's space
    float scatter = 0.3f; ///< the most speed that is added in a random direction
    float gravity = 0; ///< metres a second squared

    static void describe(Type<ParticleEmitter>& type);

    /// Starts afresh, unless it is still emitting.
    void play();
    /// Ends the emitting; the particles under way live on.
    void stop();
    bool isEmitting() const;
    /// Emitting, or with particles under way.
    bool isPlaying() const;

    void submit(DrawQueue& queue) override;

private:
    void onEnable() override;
    void onDisable() override;
    double elapsed() const;
    void addParticle(std::int64_t number, float age, const DrawQueue& queue);

    std::optional<double> startTime_;
    double emitFor_ = 0; ///< seconds
    std::vector<Vertex> vertices_;
    std::vector<int> triangles_;
    Mesh mesh_;
};

}

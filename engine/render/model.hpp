#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// A glTF 2.0 file (.gltf or .glb) as a whole: its tree of nodes, their meshes, the skins that bend those meshes and
/// the animations that move the nodes. A ModelInstance puts it in a scene.
class Model : public Asset {
public:
    struct Place {
        std::string name;
        int parent = -1; ///< a node before this one
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        int mesh = -1;
        int skin = -1;
    };

    /// Which joints move a vertex, and by how much.
    struct Influence {
        glm::ivec4 joints{0};
        Vec4 weights{0};
    };

    struct Piece {
        Ref<Mesh> mesh;
        std::vector<Influence> influences; ///< one for each vertex, or none
    };

    struct Skin {
        std::vector<int> joints; ///< nodes
        std::vector<Mat4> inverseBinds;
    };

    static void describe(Type<Model>& type);

    const std::vector<Place>& places() const { return places_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    const std::vector<Skin>& skins() const { return skins_; }
    /// Their channels name the nodes by their paths below the model's object.
    const std::vector<Ref<AnimationClip>>& clips() const { return clips_; }
    Ref<AnimationClip> clip(std::string_view name) const;

private:
    friend struct ModelFiller;

    void open(const Node& name);

    std::vector<Place> places_;
    std::vector<Piece> pieces_;
    std::vector<Skin> skins_;
    std::vector<Ref<AnimationClip>> clips_;
    std::vector<std::string> clipNames_;
};

/// Builds a model's nodes as children of its object when it is created, draws their meshes, and plays one of the
/// model's animations on them.
class ModelInstance : public Component {
public:
    Ref<Model> model;
    Ref<Material> material; ///< of all its meshes
    std::string clip; ///< the animation to play; none when empty
    float speed = 1;
    bool looping = true;

    static void describe(Type<ModelInstance>& type);

    /// The object of a node, absent for one out of range.
    Ref<Object> place(int node) const;
    bool buildsChildren() const override { return true; }

private:
    void onCreate() override;
    void onFrame() override;

    std::vector<Ref<Object>> places_;
    double time_ = 0;
};

/// Draws a mesh bent by the poses of its bones: each vertex follows its joints as they moved from where they were
/// bound.
class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    std::vector<Ref<Object>> bones;
    std::vector<Mat4> inverseBinds; ///< one for each bone
    std::vector<Model::Influence> influences; ///< one for each vertex

    static void describe(Type<SkinnedMeshRenderer>& type);

    void submit(DrawQueue& queue) override;
    /// The mesh as it is bent now.
    const Mesh& posed();

protected:
    Ref<Material> fileMaterial() const override { return mesh ? mesh->fileMaterial(0) : nullptr; }

private:
    Mesh posed_;
    std::uint64_t posedFrame_ = 0;
    std::vector<Vertex> vertices_;
};

}

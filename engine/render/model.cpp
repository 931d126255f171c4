/*
 * Turns a loaded model into live scene objects, plays its clips on them and bends skinned meshes
 * after them. A ModelInstance makes one object for each place when it is created, then hangs
 * renderers on those that have a mesh; each frame it samples the chosen clip and writes local
 * poses. A SkinnedMeshRenderer reads the bones' matrices when it is submitted, so it draws
 * whatever pose they hold by then. Joints and parents are positions in the model's list of places,
 * which the instance's objects follow one for one.
 */
#include "engine/render/model.hpp"

#include "engine/app/engine.hpp"
#include "engine/content/content.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model_file.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {

void Model::describe(Type<Model>& type)
{
    type.opensFiles(&Model::open);
    AnimationClip::findInModel = [](const std::string& file, const std::string& clip, const Node& where) {
        const auto& model =
            static_cast<const Model&>(content().resolve(typeOf<Model>(), Node::scalar(file, where.where())));
        Ref<AnimationClip> found = model.clip(clip);
        if (!found)
            where.fail(fmt::format("the model \"{}\" has no animation \"{}\"", file, clip));
        return found;
    };
}

Ref<AnimationClip> Model::clip(std::string_view name) const
{
    // The two lists run side by side, so a name's position picks its clip. Of two clips with the
    // same name, only the first can be found.
    const auto found = std::ranges::find(clipNames_, name);
    return found == clipNames_.end() ? nullptr : clips_[found - clipNames_.begin()];
}

void Model::open(const Node& name)
{
    ModelFiller::fill(*this, name);
}

void ModelInstance::describe(Type<ModelInstance>& type)
{
    type.field("Model", &ModelInstance::model);
    type.field("Clip", &ModelInstance::clip);
    type.field("Speed", &ModelInstance::speed);
    type.field("Looping", &ModelInstance::looping);
    type.field("Material", &ModelInstance::material);
}

Ref<Object> ModelInstance::place(int node) const
{
    // The number is a position in the model's places, not the file's own node number. Before
    // creation, or without a model, the list is empty and any number gives null.
    return node >= 0 && node < static_cast<int>(places_.size()) ? places_[node] : nullptr;
}

void ModelInstance::onCreate()
{
    if (!model)
        return;
    const std::vector<Model::Place>& places = model->places();
    for (const Model::Place& place : places) {
        // A parent stands before its children in the list, so its object is already in places_
        // when a child needs it.
        const Ref<Object> made =
            createObject(place.name, place.parent >= 0 ? places_[place.parent] : Ref<Object>(object()));
        made->setLocalPosition(place.position);
        made->setLocalRotation(place.rotation);
        made->setLocalScale(place.scale);
        made->setLayer(object().layer());
        places_.push_back(made);
    }
    // A second pass, because a skin's joints may come later in the list than the node that wears
    // it, and all their objects must exist before they become bones.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Model::Place& place = places[i];
        if (place.mesh < 0 || place.mesh >= static_cast<int>(model->pieces().size()))
            continue;
        const Model::Piece& piece = model->pieces()[place.mesh];
        if (place.skin >= 0 && !piece.influences.empty()) {
            const Model::Skin& skin = model->skins()[place.skin];
            places_[i]->add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) {
                renderer.mesh = piece.mesh;
                for (const int joint : skin.joints)
                    renderer.bones.push_back(places_[joint]);
                renderer.inverseBinds = skin.inverseBinds;
                renderer.influences = piece.influences;
                renderer.setSharedMaterial(material);
            });
        } else {
            places_[i]->add<MeshRenderer>([&](MeshRenderer& renderer) {
                renderer.mesh = piece.mesh;
                renderer.setSharedMaterial(material);
            });
        }
    }
}

void ModelInstance::onFrame()
{
    const Ref<AnimationClip> playing = model && !clip.empty() ? model->clip(clip) : nullptr;
    if (!playing)
        return;
    // The time runs on past the clip's end and is only folded for sampling: at 5 seconds into a
    // clip of 2, looping samples at 1, and otherwise the clip holds at 2.
    time_ += deltaTime() * speed;
    // Keeps the divisor of fmod above zero, which would give NaN for a clip of no length.
    const float length = std::max(playing->length(), 0.01f);
    const auto at = static_cast<float>(looping ? std::fmod(time_, double{length}) : std::min(time_, double{length}));
    for (const AnimationClip::Channel& channel : playing->channels()) {
        const Ref<Object> bone = object().findChild(channel.bone);
        if (!bone)
            continue;
        const Vec4 value = channel.sample(at);
        switch (channel.property) {
        case AnimationClip::Property::Position:
            bone->setLocalPosition(Vec3(value));
            break;
        case AnimationClip::Property::Rotation:
            // Keys hold x, y, z, w, while Quat takes w first. A sampled value need not have unit
            // length, so it is normalized.
            bone->setLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
            break;
        case AnimationClip::Property::Scale:
            bone->setLocalScale(Vec3(value));
            break;
        }
    }
}

void SkinnedMeshRenderer::describe(Type<SkinnedMeshRenderer>& type)
{
    type.base<Renderer>();
    type.field("Mesh", &SkinnedMeshRenderer::mesh);
    type.field("Bones", &SkinnedMeshRenderer::bones);
}

const Mesh& SkinnedMeshRenderer::posed()
{
    const std::vector<Vertex>& rest = mesh->vertices();
    std::vector<Mat4> moves(bones.size(), Mat4(1));
    // Into the space of this renderer's object, which draws the result.
    const Mat4 toLocal = glm::inverse(object().matrix());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Read from the right: the inverse bind takes a vertex into its joint's space, the bone's
        // matrix takes it to the world, and toLocal brings it back, because submit draws with the
        // object's matrix.
        if (bones[i])
            moves[i] = toLocal * bones[i]->matrix() * (i < inverseBinds.size() ? inverseBinds[i] : Mat4(1));
    }
    // Starts from the rest pose each time, as the moves are measured from the binding and would
    // pile up on an already bent mesh.
    vertices_.assign(rest.begin(), rest.end());
    for (std::size_t v = 0; v < vertices_.size() && v < influences.size(); ++v) {
        const Model::Influence& influence = influences[v];
        Mat4 blend(0);
        float total = 0;
        for (int j = 0; j < 4; ++j) {
            const int joint = influence.joints[j];
            const float weight = influence.weights[j];
            if (weight > 0 && joint >= 0 && joint < static_cast<int>(moves.size())) {
                blend += moves[joint] * weight;
                total += weight;
            }
        }
        if (total <= 0)
            continue;
        // Makes up for weights that do not add to one or were passed over: 0.6 and 0.3 are divided
        // by 0.9.
        blend /= total;
        vertices_[v].position = Vec3(blend * Vec4(rest[v].position, 1));
        vertices_[v].normal = normalized(glm::mat3(blend) * rest[v].normal);
    }
    std::vector<int> starts;
    for (int part = 0; part < mesh->partCount(); ++part)
        starts.push_back(static_cast<int>(mesh->part(part).data() - mesh->triangles().data()));
    posed_.set(vertices_, mesh->triangles(), starts);
    if (posed_.fileMaterials() != mesh->fileMaterials())
        posed_.setFileMaterials(mesh->fileMaterials());
    return posed_;
}

void SkinnedMeshRenderer::submit(DrawQueue& queue)
{
    if (!mesh || !queue.seesLayer(object().layer()))
        return;
    // Bent once a frame, for the camera's picture and every light's.
    const std::uint64_t frame = engine::clock().frame();
    // posedFrame_ starts at 0, so the test for no vertices makes sure of a first pose even on
    // frame 0.
    if (posedFrame_ != frame || posed_.vertices().empty())
        posed();
    posedFrame_ = frame;
    queue.add(posed_, object().matrix(), *this);
}

}

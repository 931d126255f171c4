#pragma once

#include "world/mistic/mistic_object.hpp"

namespace engine {
class Animator;
class Mesh;
class MeshRenderer;
class Renderer;
}

namespace Tarsel::Scene {
class Tarsel_ScenePortal;
}

namespace Tarsel::Interaction {
class Tarsel_ObjectInformation;
class Tarsel_PickableObject;
}

namespace Tarsel::Mistic {

/// A pool of blood whose surface crawls, faster while powered. Unlocked, it drains and frees what lies in it.
class Tarsel_MisticBlood : public Tarsel_MisticObject {
public:
    engine::Ref<engine::Animator> BloodAnimator; ///< "Melt"
    engine::Ref<engine::MeshRenderer> MeshFilterObjA; ///< the two surfaces that crawl together
    engine::Ref<engine::MeshRenderer> MeshFilterObjB;
    float MeltScale = 0.1f; ///< of the crawl
    float MeltSpeed = 1; ///< of the noise; one more while powered
    bool ReNormals = false;
    bool UpdateVertices = true;
    bool UpdateEmission = true; ///< also: only the component goes at the end, not the pool
    float Duration = 1;
    engine::Color EmissionColor = engine::Color::White;
    engine::Ref<engine::Material> EmissionMaterial;
    engine::Curve IntensityOvertime;
    bool CollectItem = true;
    engine::Ref<Interaction::Tarsel_PickableObject> PickableObj;
    engine::Ref<Scene::Tarsel_ScenePortal> Portal;
    engine::Ref<Interaction::Tarsel_ObjectInformation> Information;
    engine::Ref<engine::Renderer> meshRendererToDisable;

    static void describe(engine::Type<Tarsel_MisticBlood>& type);

    void Init() override;
    void Loop() override;
    void StartReceivingPower() override;
    void StopReceivingPower() override;
    void UnlockElement() override;

private:
    void crawl();
    void release();
    engine::Routine drain();

    bool running = true;
    float startInt = 1;
    float time = 0;
    std::vector<engine::Vec3> baseVertices;
    std::vector<engine::Vec3> moved; ///< where the vertices crawl to this frame, kept to spare an allocation a frame
    engine::Ref<engine::Mesh> nMeshA;
    engine::Ref<engine::Mesh> nMeshB;
};

}

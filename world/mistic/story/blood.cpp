/*
 * Moves the vertices of a blood surface with noise, pulses its glow, and frees the item and the
 * portal it guards once it is unlocked. Init fetches the meshes and the rest positions that crawl
 * works from in Loop. An unlock during play goes through UnlockElement, which starts the melt and
 * the sounds, and then drain, which frees the guarded things three seconds later. A pool already
 * unlocked when Init runs goes through release instead, with no wait.
 */
#include "world/mistic/story/blood.hpp"

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "world/information/object_information.hpp"
#include "world/pickables/pickable_object.hpp"

namespace Tarsel::Mistic {
namespace {

constexpr float PhaseA = 0.1365143f; ///< keep the three axes' noise apart
constexpr float PhaseB = 1.21688f;
constexpr float PhaseC = 2.5564f;
constexpr float DrainSeconds = 3;
constexpr float RemovalDelay = 0.1f;
constexpr float GrownRemoval = 0.5f;

}

void Tarsel_MisticBlood::describe(engine::Type<Tarsel_MisticBlood>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("BloodAnimator", &Tarsel_MisticBlood::BloodAnimator);
    type.field("MeshFilterObjA", &Tarsel_MisticBlood::MeshFilterObjA);
    type.field("MeshFilterObjB", &Tarsel_MisticBlood::MeshFilterObjB);
    type.field("MeltScale", &Tarsel_MisticBlood::MeltScale);
    type.field("MeltSpeed", &Tarsel_MisticBlood::MeltSpeed);
    type.field("ReNormals", &Tarsel_MisticBlood::ReNormals);
    type.field("UpdateVertices", &Tarsel_MisticBlood::UpdateVertices);
    type.field("UpdateEmission", &Tarsel_MisticBlood::UpdateEmission);
    type.field("Duration", &Tarsel_MisticBlood::Duration);
    type.field("EmissionColor", &Tarsel_MisticBlood::EmissionColor);
    type.field("EmissionMaterial", &Tarsel_MisticBlood::EmissionMaterial);
    type.field("IntensityOvertime", &Tarsel_MisticBlood::IntensityOvertime);
    type.field("CollectItem", &Tarsel_MisticBlood::CollectItem);
    type.field("PickableObj", &Tarsel_MisticBlood::PickableObj);
    type.field("Portal", &Tarsel_MisticBlood::Portal);
    type.field("Information", &Tarsel_MisticBlood::Information);
    type.field("meshRendererToDisable", &Tarsel_MisticBlood::meshRendererToDisable);
}

void Tarsel_MisticBlood::Init()
{
    postSound("play_sx_env_blood");
    running = true;
    time = 0;
    if (UpdateVertices) {
        nMeshA = MeshFilterObjA ? MeshFilterObjA->ownMesh() : nullptr;
        nMeshB = MeshFilterObjB ? MeshFilterObjB->ownMesh() : nullptr;
        // Taken once, before the first crawl; a later Init keeps them, since by then the mesh
        // holds moved positions.
        if (nMeshA && baseVertices.empty())
            baseVertices = nMeshA->positions();
    }
    if (IsUnlocked)
        release();
}

void Tarsel_MisticBlood::release()
{
    if (CollectItem && PickableObj)
        PickableObj->IsLocked = false;
    if (Portal)
        Portal->CanLoadScene = true;
    if (Information)
        Information->object().destroy();
}

void Tarsel_MisticBlood::Loop()
{
    if (!running || !doesPlayerLocationMatch())
        return;
    if (UpdateVertices)
        crawl();
    // A pool with a negative GlyphId, or one whose item is missing, melts by itself without
    // UnlockElement, so no key is recorded. running goes false so that the trigger and the removal
    // are not repeated during the 0.5 s that remain.
    if (GlyphId < 0 || (CollectItem && !PickableObj)) {
        if (CollectItem && PickableObj)
            PickableObj->IsLocked = false;
        if (BloodAnimator)
            BloodAnimator->setTrigger("Melt");
        remove(GrownRemoval);
        running = false;
        return;
    }
    if (!UpdateEmission || !EmissionMaterial)
        return;
    // While powered, the glow holds the curve's middle value instead of pulsing.
    if (IsReceivingPower)
        setEmissionColor(*EmissionMaterial, EmissionColor, IntensityOvertime.evaluate(0.5f));
    else
        emissionPulse(*EmissionMaterial, time, Duration, EmissionColor, IntensityOvertime, startInt);
}

// Each frame starts from baseVertices and not from the last result, so the offsets do not add up
// and the surface stays around its rest shape. The rest positions come from surface A alone, and B
// is given the same result.
void Tarsel_MisticBlood::crawl()
{
    if (!nMeshA || baseVertices.empty())
        return;
    // At 10 s on the clock with a MeltSpeed of 1, t is 10, or 20 while powered.
    const float speed = MeltSpeed + (IsReceivingPower ? 1.0f : 0.0f);
    const auto t = static_cast<float>(engine::clock().time()) * speed;
    const float a = t + PhaseA;
    const float b = t + PhaseB;
    const float c = t + PhaseC;
    moved.resize(baseVertices.size());
    for (std::size_t i = 0; i < baseVertices.size(); ++i) {
        const engine::Vec3 v = baseVertices[i];
        const float x = v.x + MeltScale * engine::noise(engine::Vec3{a + v.x, a + v.y, a + v.z});
        // y is computed from the x just moved, and z from the moved x and y, so the order of these
        // three lines shapes the result.
        const float y = v.y + MeltScale * engine::noise(engine::Vec3{b + x, b + v.y, b + v.z});
        const float z = v.z + MeltScale * engine::noise(engine::Vec3{c + x, c + y, c + v.z});
        moved[i] = {x, y, z};
    }
    for (const engine::Ref<engine::Mesh>& mesh : {nMeshA, nMeshB}) {
        // A surface with another count of vertices cannot take these.
        if (!mesh || mesh->vertices().size() != moved.size())
            continue;
        mesh->setPositions(moved);
        if (ReNormals)
            mesh->recalculateNormals();
    }
}

// The sound is posted only on the change to powered, so repeated calls while the power lasts do
// not start it again.
void Tarsel_MisticBlood::StartReceivingPower()
{
    if (!IsReceivingPower)
        postSound("play_sx_env_blood_boiling");
    IsReceivingPower = true;
}

void Tarsel_MisticBlood::StopReceivingPower()
{
    if (IsReceivingPower)
        postSound("stop_sx_env_blood_boiling");
    IsReceivingPower = false;
}

// The base call records the key and sets IsUnlocked, which ends Loop, so crawl and the pulse stop
// while the melt plays. It leaves GlyphId as it was, and the choice of sounds below depends on
// that.
void Tarsel_MisticBlood::UnlockElement()
{
    Tarsel_MisticObject::UnlockElement();
    postSound("stop_sx_env_blood_boiling");
    postSound("stop_sx_env_blood");
    if (Type == Glyphs::Blood) {
        // Element 4 gets both the tub drain and the puzzle sting, element 1 the tub drain alone,
        // and numbers other than 0, 1 and 4 get neither.
        if (GlyphId == 0)
            postSound("play_sx_env_blood_drain_toilet");
        if (GlyphId == 1 || GlyphId == 4)
            postSound("play_sx_env_blood_drain_tub");
        if (GlyphId == 4)
            postSound("play_mx_generic_sti_solve_puzzle");
    }
    if (BloodAnimator)
        BloodAnimator->setTrigger("Melt");
    if (meshRendererToDisable)
        meshRendererToDisable->setEnabled(false);
    start(drain());
}

// The key is recorded before this wait, so if the player leaves during the 3 s, a pool that checks
// the profile at its next start frees the item and the portal through release.
engine::Routine Tarsel_MisticBlood::drain()
{
    co_await engine::seconds(DrainSeconds);
    running = false;
    if (CollectItem && PickableObj)
        PickableObj->IsLocked = false;
    if (Portal)
        Portal->CanLoadScene = true;
    // Loop no longer writes the colour, so without this the glow would stay at its last value on a
    // pool that is left standing.
    if (UpdateEmission && EmissionMaterial)
        setEmissionColor(*EmissionMaterial, EmissionColor, 0);
    if (Information)
        Information->object().destroy();
    if (UpdateEmission)
        remove(RemovalDelay);
    else
        object().destroy(RemovalDelay);
}

}

/*
 * Shows a level section while the player is inside a trigger volume, in one of two ways picked
 * once at creation. With m_Preloaded set, the section is instantiated up front and entering or
 * leaving only switches its renderers. Without it, entering instantiates the section and leaving
 * destroys it.
 */
#include "scenes/streaming/section_loader_collider.hpp"

#include "core/common.hpp"
#include "core/mobile/mobile_memory_helper.hpp"
#include "engine/content/content.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"

void SectionLoaderCollider::describe(engine::Type<SectionLoaderCollider>& type)
{
    type.field("m_ResourceToLoad", &SectionLoaderCollider::m_ResourceToLoad);
    type.readable("m_Instance", &SectionLoaderCollider::m_Instance);
    type.readable("m_InCollision", &SectionLoaderCollider::m_InCollision);
    type.readable("m_Preloaded", &SectionLoaderCollider::m_Preloaded);
    type.method("DelayDisableVisual", &SectionLoaderCollider::DelayDisableVisual);
}

void SectionLoaderCollider::onCreate()
{
    if (MobileMemoryHelper::IsLowMemoryDevice())
        return;
    m_Preloaded = true;
    LoadAsset();
    callLater("DelayDisableVisual", hideDelay);
}

// Follows m_InCollision instead of simply hiding: a player who enters within the 0.2 seconds after
// the preload keeps the section visible.
void SectionLoaderCollider::DelayDisableVisual()
{
    SetRendererEnable(m_InCollision);
}

void SectionLoaderCollider::LoadAsset()
{
    m_Instance = engine::instantiate(engine::content().resource<engine::Template>(m_ResourceToLoad));
    if (!m_Instance)
        engine::logWarning("SectionLoaderCollider :: no section \"{}\"", m_ResourceToLoad);
}

void SectionLoaderCollider::UnloadAsset()
{
    Tarsel::destroy(m_Instance);
    engine::content().releaseUnused();
    // An empty m_Instance is what lets the next entry load the section again.
    m_Instance = nullptr;
}

void SectionLoaderCollider::SetRendererEnable(bool aIsEnable)
{
    // No instance exists after a failed load, and showing or hiding then does nothing.
    if (!m_Instance)
        return;
    // Only renderers are switched; the section's objects stay in the level while hidden.
    for (const engine::Ref<engine::Renderer>& renderer : m_Instance->getAllInChildren<engine::Renderer>())
        renderer->setEnabled(aIsEnable);
}

void SectionLoaderCollider::onTriggerEnter(engine::Collider& other)
{
    if (!Tarsel::isPlayer(other))
        return;
    if (m_Preloaded)
        SetRendererEnable(true);
    else if (!m_Instance)
        LoadAsset();
    m_InCollision = true;
}

void SectionLoaderCollider::onTriggerExit(engine::Collider& other)
{
    if (!Tarsel::isPlayer(other))
        return;
    if (m_Preloaded)
        SetRendererEnable(false);
    else if (m_Instance)
        UnloadAsset();
    m_InCollision = false;
}

#pragma once

#include "engine/engine.hpp"

/// A section of the level that appears while the player is in this volume. With memory enough it is made at once and
/// only shown and hidden; on a low-memory device it exists only while he is inside.
class SectionLoaderCollider : public engine::Component {
public:
    std::string m_ResourceToLoad; ///< the section's template, by resource name

    static constexpr float hideDelay = 0.2f; ///< seconds after a preload

    static void describe(engine::Type<SectionLoaderCollider>& type);

    void LoadAsset();
    void UnloadAsset();
    void SetRendererEnable(bool aIsEnable);

private:
    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void DelayDisableVisual();

    engine::Ref<engine::Object> m_Instance;
    bool m_InCollision = false;
    bool m_Preloaded = false;
};

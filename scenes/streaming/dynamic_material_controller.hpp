#pragma once

#include "engine/engine.hpp"

namespace engine {
class Material;
class Renderer;
}

/// One renderer whose real materials, kept in a bundle, go on only near the player.
struct DynamicMaterial {
    std::vector<std::string> _materialNames; ///< by slot; an empty name leaves its slot empty
    engine::Ref<engine::Renderer> _renderer;
    bool _isActive = false; ///< the real materials are on

    static void describe(engine::Type<DynamicMaterial>& type);

    void ActivateObject() { _isActive = true; }
    void SetDefaultMaterial(const engine::Ref<engine::Material>& material);
};

/// Swaps its renderers between a cheap default material and their own, kept in a bundle, by distance to the player.
class DynamicMaterialController : public engine::Component {
public:
    std::string _assetBundleName;
    engine::Ref<engine::Object> _player;
    float _loadingRange = 1; ///< world units
    engine::Ref<engine::Material> _defaultMaterial;
    engine::Ref<engine::Material> _debugMat; ///< for the content's readers
    std::vector<DynamicMaterial> _DynamicMaterialList;

    static void describe(engine::Type<DynamicMaterialController>& type);

    void onFirstFrame() override;
    void onDestroy() override;
    void LoadMaterial(DynamicMaterial& entry);

private:
    void onFrame() override;

    engine::Routine PreheatAssetBundle();

    std::optional<std::string> _assetBundle; ///< the loaded bundle's name
};

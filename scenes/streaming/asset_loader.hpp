#pragma once

#include "engine/content/content.hpp"

#include <functional>

/// Loads one asset from a bundle, and keeps nothing of it.
template <class T>
class AssetLoader {
public:
    std::function<void(const engine::Ref<T>&, bool)> OnAssetLoaded; ///< for callers that want the asset

    AssetLoader(const std::string& bundle, const std::string& assetName)
    {
        if (bundle.empty() || !engine::content().hasBundle(bundle)) {
            engine::logWarning("AssetLoader :: AssetLoader >>  AssetBundle!");
            return;
        }
        (void)engine::content().fromBundle<T>(bundle, assetName);
    }

    static AssetLoader Load(const std::string& bundle, const std::string& assetName) { return {bundle, assetName}; }
};

/*
 * Gives renderers their bundled materials near the player and a default material farther away.
 * After a frame's wait the controller looks for its bundle and stores the name; until that is set,
 * onFrame does nothing. From then on onFrame compares each renderer's distance with the range and
 * swaps when _isActive disagrees with it.
 */
#include "scenes/streaming/dynamic_material_controller.hpp"

#include "engine/content/content.hpp"
#include "engine/render/renderer.hpp"

void DynamicMaterial::describe(engine::Type<DynamicMaterial>& type)
{
    type.field("_materialNames", &DynamicMaterial::_materialNames);
    type.field("_renderer", &DynamicMaterial::_renderer);
    type.field("_isActive", &DynamicMaterial::_isActive);
}

void DynamicMaterial::SetDefaultMaterial(const engine::Ref<engine::Material>& material)
{
    _isActive = false;
    if (!_renderer)
        return;
    // Every slot gets the same material, whatever the number of names.
    for (int slot = 0; slot < _renderer->slotCount(); ++slot)
        _renderer->setSharedMaterial(material, slot);
}

void DynamicMaterialController::describe(engine::Type<DynamicMaterialController>& type)
{
    type.field("_assetBundleName", &DynamicMaterialController::_assetBundleName);
    type.field("_player", &DynamicMaterialController::_player);
    type.field("_loadingRange", &DynamicMaterialController::_loadingRange);
    type.field("_defaultMaterial", &DynamicMaterialController::_defaultMaterial);
    type.field("_debugMat", &DynamicMaterialController::_debugMat);
    type.field("_DynamicMaterialList", &DynamicMaterialController::_DynamicMaterialList);
    type.readable("_assetBundle", [](const DynamicMaterialController& self) { return self._assetBundle.has_value(); });
}

void DynamicMaterialController::onFirstFrame()
{
    start(PreheatAssetBundle());
}

engine::Routine DynamicMaterialController::PreheatAssetBundle()
{
    // A bundle is a folder that the manifest names; it is ready by the next frame.
    co_await engine::nextFrame();
    if (!engine::content().hasBundle(_assetBundleName)) {
        engine::logInfo("Failed to load AssetBundle!");
        co_return;
    }
    // This opens onFrame. If the bundle isn't found the name stays unset, and the renderers keep
    // the materials they have.
    _assetBundle = _assetBundleName;
}

void DynamicMaterialController::onFrame()
{
    if (!_player || !_assetBundle)
        return;
    for (DynamicMaterial& entry : _DynamicMaterialList) {
        if (!entry._renderer)
            continue;
        const float distance = glm::distance(_player->position(), entry._renderer->object().position());
        // The flag limits the work to crossings of the range. With a range of 10, a distance of 10
        // already counts as outside and 9.9 as inside.
        if (entry._isActive && distance >= _loadingRange)
            entry.SetDefaultMaterial(_defaultMaterial);
        else if (!entry._isActive && distance < _loadingRange)
            LoadMaterial(entry);
    }
}

void DynamicMaterialController::LoadMaterial(DynamicMaterial& entry)
{
    // Marked before the load, so that onFrame doesn't ask for the same entry again in the next
    // frame.
    entry._isActive = true;
    if (!entry._renderer || !_assetBundle)
        return;
    const int slots = entry._renderer->slotCount();
    // Names past the renderer's slots have nowhere to go.
    for (int slot = 0; slot < slots; ++slot) {
        // A slot beyond the list counts as unnamed: with three slots and two names, slot 2 is set
        // to null.
        const bool named = slot < std::ssize(entry._materialNames) && !entry._materialNames[slot].empty();
        entry._renderer->setSharedMaterial(
            named ? engine::content().fromBundle<engine::Material>(*_assetBundle, entry._materialNames[slot]) : nullptr,
            slot);
    }
}

void DynamicMaterialController::onDestroy()
{
    // The materials already taken stay with their renderers.
    _assetBundle.reset();
}

#pragma once

#include "engine/engine.hpp"

/// Spreads the instantiation of a scene's heavier parts over the time after the scene has loaded.
class DelaySceneContentLoader : public engine::Component {
public:
    std::vector<std::string> m_ListToLoad; ///< templates, in loading order
    float m_DelayBetweenLoading = 0.2f; ///< seconds, before the first and after each

    static void describe(engine::Type<DelaySceneContentLoader>& type);

    /// Run by the scene loader, and by nothing else.
    engine::Routine DelayLoading();
};

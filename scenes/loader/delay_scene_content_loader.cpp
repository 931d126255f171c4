/*
 * Instantiates the listed templates one after another with a pause around each. With the default
 * 0.2 seconds, three paths take four pauses, so at least 0.8 seconds.
 */
#include "scenes/loader/delay_scene_content_loader.hpp"

#include "engine/content/template.hpp"

void DelaySceneContentLoader::describe(engine::Type<DelaySceneContentLoader>& type)
{
    type.field("m_ListToLoad", &DelaySceneContentLoader::m_ListToLoad);
    type.field("m_DelayBetweenLoading", &DelaySceneContentLoader::m_DelayBetweenLoading);
}

engine::Routine DelaySceneContentLoader::DelayLoading()
{
    engine::logInfo("VEK :: DelaySceneContentLoader :: START");
    co_await engine::seconds(m_DelayBetweenLoading);
    // The loop walks a copy, since a change to m_ListToLoad while the routine is suspended would
    // invalidate its iterators.
    for (const std::string& path : std::vector(m_ListToLoad)) {
        engine::logInfo("VEK :: DelaySceneContentLoader :: Load :: {}", path);
        if (const auto original = engine::content().resource<engine::Template>(path))
            engine::instantiate(original);
        else
            engine::logWarning("VEK :: DelaySceneContentLoader :: no template is named {}", path);
        // The local reference to the template ended with the if statement, so it no longer keeps
        // the template in use.
        engine::content().releaseUnused();
        co_await engine::seconds(m_DelayBetweenLoading);
    }
}

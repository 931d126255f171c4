#include "scenes/starter/scene_starter.hpp"

#include "engine/render/camera.hpp"

namespace Tarsel::Scene {

void Tarsel_SceneStarter::describe(engine::Type<Tarsel_SceneStarter>& type)
{
    type.field("SceneCamera", &Tarsel_SceneStarter::SceneCamera);
}

void Tarsel_SceneStarter::onCreate()
{
    Instance = *this;
}

}

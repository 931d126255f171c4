/*
 * Ties two handlers to the camera's drawing while the component is enabled; without a camera it
 * connects nothing.
 */
#include "devtools/debug/test.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/scenery.hpp"

namespace Tarsel {
namespace {

constexpr std::string_view Keyword = "DISTORT_OFF";

}

void Test::onEnable()
{
    if (!(camera_ = get<engine::Camera>()))
        return;
    // The keyword is global, so left on it would reach other cameras' drawing too.
    camera_->beforeDrawing.connect(*this, [] { engine::scenery().setGlobalKeyword(Keyword, true); });
    camera_->afterDrawing.connect(*this, [] { engine::scenery().setGlobalKeyword(Keyword, false); });
}

void Test::onDisable()
{
    if (camera_) {
        camera_->beforeDrawing.disconnect(*this);
        camera_->afterDrawing.disconnect(*this);
    }
}

}

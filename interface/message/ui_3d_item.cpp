/*
 * Puts a copy of an item's model on a small stage and lets it be looked at while the message
 * viewer is open. RenderCollectedObject places the copy under Rotator; after that onFrame follows
 * Tarsel_Message's IsVisible, switching the camera on when there is a copy to show, and switching
 * it off and destroying the copy when the viewer closes. Rotator spins by itself until the player
 * touches an axis, then follows the horizontal one.
 */
#include "core/common.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "interface/message/message.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::IGUI {
namespace {

constexpr float Spin = 40; ///< degrees a second while the player has not taken over
constexpr float TurnDeadZone = 0.1f;

void setLayerOfAll(engine::Object& object, int layer)
{
    object.setLayer(layer);
    for (const engine::Ref<engine::Object>& child : object.children())
        setLayerOfAll(*child, layer);
}

}

void Tarsel_UI3DItem::onCreate()
{
    // The newest instance wins: the one before it is removed.
    if (Instance && Instance.get() != this)
        Instance->remove();
    Instance = *this;
    if ((_ui3DCamera = get<engine::Camera>())) {
        _ui3DCamera->clear = engine::Camera::Clear::DepthOnly;
        _ui3DCamera->orthographicSize = 1;
        _ui3DCamera->setEnabled(false);
    }
    if (!TargetPosition && !object().children().empty())
        TargetPosition = object().children().front();
}

void Tarsel_UI3DItem::RenderCollectedObject(const engine::Ref<engine::Template>& g, bool startRotating)
{
    _rotationY = 0;
    _playerRotateIt = false;
    if (!Rotator)
        return;
    // Clears the turn left by the previous item, so that each one starts from the same side.
    Rotator->setLocalPosition({0, 0, 0});
    Rotator->setLocalRotation(engine::Quat(1, 0, 0, 0));
    // The copy shown before would otherwise stay in every later view.
    destroy(_collectedObj);
    _collectedObj = engine::instantiate(g, Rotator);
    if (_collectedObj) {
        // The whole copy, parts included, so that the view's camera draws all of it.
        setLayerOfAll(*_collectedObj, Rotator->layer());
        _collectedObj->setLocalPosition({0, 0, 0});
        _collectedObj->setLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    // Without startRotating the idle spin is skipped, and the item rests until the player turns
    // it.
    _playerRotateIt = !startRotating;
}

void Tarsel_UI3DItem::RenderCompletedOrb()
{
    RenderCollectedObject(CompletedOrb, true);
}

void Tarsel_UI3DItem::onFrame()
{
    if (const auto& viewer = Tarsel_Message::Instance; viewer && _ui3DCamera) {
        // A message that brought no model leaves the camera off.
        if (viewer->IsVisible && !_ui3DCamera->enabled() && _collectedObj) {
            setActive(TargetPosition, true);
            _ui3DCamera->setEnabled(true);
        } else if (!viewer->IsVisible && _ui3DCamera->enabled()) {
            setActive(TargetPosition, false);
            _ui3DCamera->setEnabled(false);
            destroy(_collectedObj);
        }
    }
    if (!Rotator)
        return;
    const engine::Input& input = engine::input();
    const bool viewing = _ui3DCamera && _ui3DCamera->enabled();
    if (!_playerRotateIt) {
        Rotator->rotate({0, Spin * engine::deltaTime(), 0});
        // Either axis ends the idle spin, at any value but zero; the dead zone applies only to the
        // turning below.
        if (!viewing || (input.axis("UI-HORIZONTAL") == 0 && input.axis("UI-VERTICAL") == 0))
            return soundRotation(false);
        _playerRotateIt = true;
    }
    const float axis = input.axis("UI-HORIZONTAL");
    if (!_collectedObj || !viewing || std::abs(axis) <= TurnDeadZone)
        return soundRotation(false);
    soundRotation(true);
    _rotationY = clampAngle(_rotationY + axis * RotationSpeed * engine::deltaTime(), minimum, maximum);
    Rotator->setLocalEuler({0, _rotationY, 0});
}

void Tarsel_UI3DItem::soundRotation(bool turning)
{
    // Posts only on a change, not once a frame.
    if (_rotationChanged == turning)
        return;
    _rotationChanged = turning;
    if (const auto& player = Player::Tarsel_PlayerControl::Instance)
        player->postSound(turning ? "play_sx_ui_item_rotate" : "stop_sx_ui_item_rotate");
}

float Tarsel_UI3DItem::clampAngle(float angle, float min, float max)
{
    // Wrapping before the clamp lets a turn go on past a full circle: 361 becomes 1.
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return std::clamp(angle, min, max);
}

}

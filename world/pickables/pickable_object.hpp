#pragma once

#include "engine/engine.hpp"
#include "world/object_id.hpp"

namespace engine {
class Template;
class Texture;
}

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::Scene::CutScene {
class Tarsel_CutScene;
}

namespace Tarsel::Interaction {

class Tarsel_SonikAudioTrigger;

/// An object or a diary page lying in a scene. Faced from within its volume it is offered to the player, whose pick
/// animation ends in FinishPickableEvent; one found collected at the start of a scene takes itself away.
class Tarsel_PickableObject : public engine::Component {
public:
    enum class ObjectType { Object, PageFile };
    /// The object's height, which chooses the pick animation.
    enum class Position { Up, Middle, Down, UpClose, MiddleClose };

    bool IsLocked = false; ///< held by a mystic object: never offered
    ObjectType Type = ObjectType::Object;
    Position PickPosition = Position::Up;
    engine::Ref<engine::Texture> Texture; ///< a page's picture
    engine::Ref<engine::Template> UI3dPrefab; ///< shown in the 3D item view after the pick-up
    ObjectId Id = ObjectId::OldGodsAmulet; ///< unused by a page
    int PageId = 0;
    bool ShowPickupMessage = false;
    int OrbId = -1; ///< this orb piece's own entry in the profile; -1 for none
    int HealthStringId = -1; ///< this health string's own entry in the profile; -1 for none
    engine::Ref<engine::Object> ActivateAfterCollect;
    std::vector<engine::Ref<engine::Object>> ObjectsToActivate; ///< when the amulet's pick-up begins
    engine::Ref<Scene::CutScene::Tarsel_CutScene> CutSceneObject; ///< of the amulet's pick-up
    engine::Ref<Tarsel_SonikAudioTrigger> AudioSourceForMusic; ///< started after the art-room key

    static void describe(engine::Type<Tarsel_PickableObject>& type);

    /// The pick-up's end, from the player: records it and plays its one-time tips and stingers.
    void FinishPickableEvent();

    bool isAmulet() const { return Id == ObjectId::OldGodsAmulet && Type == ObjectType::Object; }

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override { interact(other); }
    void onTriggerStay(engine::Collider& other) override { interact(other); }
    void onTriggerExit(engine::Collider& other) override;
    void onDestroy() override;

    void interact(engine::Collider& other);
    bool isPlayerFacingPickableObject() const;
    void showGuides();
    void postStinger() const;
    engine::Routine CheckPickedObjects();

    engine::Ref<Player::Tarsel_PlayerControl> cpc;
};

/// Switches its own object on once a chosen object is collected, from whatever source, and on later visits.
class PickupActivation : public engine::Component {
public:
    ObjectId _ObjectActivationId = ObjectId::None;

    static void describe(engine::Type<PickupActivation>& type);

    void OnObjectPickup(ObjectId id);

private:
    void onFirstFrame() override;
    void onDestroy() override;

    engine::Routine waitProfile();
    void detach();

    bool attached_ = false;
};

}

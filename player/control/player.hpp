#pragma once

#include "player/control/player_states.hpp"

#include "engine/engine.hpp"

namespace engine {
class Animator;
class BodyIk;
class CapsuleCollider;
class GroundAligner;
class LookAtIk;
class Renderer;
class RigidBody;
}

namespace Tarsel::System {
class Tarsel_ProfileManager;
}

namespace Tarsel::Player {

class Tarsel_PlayerActions;
class Tarsel_PlayerAmulet;
class Tarsel_PlayerCamera;
class Tarsel_PlayerDamage;
class Tarsel_PlayerFlashlight;
class Tarsel_PlayerInput;
class Tarsel_PlayerPhysics;

/// What the hub holds of the player: its sibling components, its records and the flags that everyone shares.
class Tarsel_Player : public engine::Component {
public:
    /// Eye darting: settings from the scene, and the gaze in force.
    struct PlayerEyes {
        engine::Ref<engine::Object> LeftEye;
        engine::Ref<engine::Object> RightEye;
        bool Enabled = true;
        float MaxAngleHor = 0; ///< degrees
        float MaxAngleVer = 0; ///< degrees
        float RandomTime = 0; ///< the longest that an off-centre gaze is held, in seconds
        float CenterTime = 0; ///< the longest that a centred gaze is held, in seconds
        engine::Quat LeftCenterRotation;
        engine::Quat RightCenterRotation;
        float CurTime = 0;
        float randX = 0;
        float randZ = 0;
        int intTurn = 0;
        float time = 0;
        engine::Vec3 tempLeft;
        engine::Vec3 tempRight;
        engine::Quat CurLeftRotation;
        engine::Quat CurRightRotation;

        static void describe(engine::Type<PlayerEyes>& type);
    };

    struct PlayerBackPack {
        engine::Ref<engine::Object> BackackGO;

        /// Never shows a backpack that the profile has not collected.
        void EnableBackPack(bool en);

        static void describe(engine::Type<PlayerBackPack>& type);
    };

    /// The engine's parts of the player, its bones and its IK tuning. Those marked (hub) are found at the first frame.
    struct PlayerComponents {
        engine::Ref<engine::Object> PlayerGO; ///< (hub) the player's sounds are posted on it
        engine::Ref<engine::CapsuleCollider> Collider; ///< (hub)
        engine::Ref<engine::Animator> Animator; ///< (hub)
        engine::Ref<engine::Object> PTransform; ///< (hub)
        engine::Ref<engine::RigidBody> RigidBody; ///< (hub)
        engine::Ref<engine::GroundAligner> Grounder; ///< (hub)
        engine::Ref<engine::Object> Head; ///< (hub) creatures aim at these three
        engine::Ref<engine::Object> Spine; ///< (hub) the chest
        engine::Ref<engine::Object> Pelvis; ///< (hub)
        engine::Ref<Tarsel_PlayerInput> PInput; ///< (hub)
        engine::Ref<Tarsel_PlayerCamera> Camera; ///< (hub)
        engine::Ref<engine::LookAtIk> LookAt; ///< (hub)
        engine::Ref<engine::BodyIk> FBBIK; ///< (hub)
        engine::Vec3 RightHandAmuletAdj; ///< degrees, while aiming the amulet
        engine::Vec3 RightHandFlashAdj; ///< degrees, while aiming the flashlight
        engine::Vec3 LeftHandAdjustment; ///< degrees
        engine::Vec3 RightHandAmuletNew;
        engine::Ref<engine::Object> LeftHandIkTarget; ///< where the left hand goes while the amulet is used
        engine::Vec3 SpineAdjustment; ///< degrees
        engine::Vec3 SpineVertRot;
        engine::Ref<engine::Object> AmuletDirection; ///< turned toward the camera's aim every frame

        static void describe(engine::Type<PlayerComponents>& type);
    };

    engine::Ref<Tarsel_PlayerActions> PActions;
    engine::Ref<Tarsel_PlayerPhysics> PPhysics;
    engine::Ref<Tarsel_PlayerAmulet> PAmulet;
    engine::Ref<Tarsel_PlayerFlashlight> PFlashLight;
    engine::Ref<Tarsel_PlayerDamage> PDamage;
    engine::Ref<System::Tarsel_ProfileManager> Profile; ///< from the delayed start on
    PlayerEyes PEyes;
    PlayerBackPack PBackPack;
    PlayerComponents PComponents;
    PlayerStates PStates;
    std::vector<engine::Ref<engine::Renderer>> PlayerMeshRenderer; ///< all of the body, taken at creation

    static void describe(engine::Type<Tarsel_Player>& type);
};

}

#pragma once

#include "engine/animation/humanoid.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Animator;

/// Bends the bones of the animator on its object, or above it, after the clips have posed them.
class IkSolver : public Component {
protected:
    /// Feet come first and hands last, since each pass moves what the later ones hang from.
    enum class Pass { Ground, Look, Hands };

    explicit IkSolver(Pass pass)
        : pass_(pass)
    {
    }

    /// While it is live.
    const Ref<Animator>& animator() const { return animator_; }

private:
    friend class AnimationSystem;

    void onEnable() override;
    void onDisable() override;
    void check(const Node& source) const override;
    virtual void solve(const Humanoid& figure) = 0;

    Pass pass_;
    Ref<Animator> animator_;
};

/// Turns body, head and eyes toward a target.
class LookAtIk : public IkSolver {
public:
    Ref<Object> Target;
    float Weight = 1; ///< scales the three below
    float BodyWeight = 0.3f;
    float HeadWeight = 0.7f;
    float EyesWeight = 1;

    LookAtIk();
    static void describe(Type<LookAtIk>& type);

private:
    void solve(const Humanoid& figure) override;
};

/// Brings the hands to their targets.
class BodyIk : public IkSolver {
public:
    struct Effector {
        Ref<Object> Target;
        float PositionWeight = 0;
        float RotationWeight = 0;

        static void describe(Type<Effector>& type);
    };

    Effector LeftHand;
    Effector RightHand;

    BodyIk();
    static void describe(Type<BodyIk>& type);

private:
    void solve(const Humanoid& figure) override;
};

/// Sets the feet on steps and slopes, and lowers the hips so that the lower foot reaches.
class GroundAligner : public IkSolver {
public:
    LayerMask Layers = LayerMask::all(); ///< what counts as ground
    float Weight = 1;
    float MaxStep = 0.4f; ///< ground further above or below the figure than this is ignored
    float Speed = 12; ///< how quickly a foot settles, per second

    GroundAligner();
    static void describe(Type<GroundAligner>& type);

private:
    struct Footing {
        float height = 0; ///< above the figure's origin
        Vec3 normal = Up;
    };

    void solve(const Humanoid& figure) override;
    Footing probe(Vec3 foot) const;

    std::array<Footing, 2> footings_;
};

}

#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Interaction {

/// Rustles when the player walks into the bush.
class Tarsel_BushTrigger : public engine::Component {
public:
    std::string AudioEvent = "play_sx_env_bush_rustle";

    static void describe(engine::Type<Tarsel_BushTrigger>& type);

private:
    void onTriggerEnter(engine::Collider& other) override;
};

/// Tells the player's footsteps that he walks in grass or in a puddle.
class Tarsel_FootstepArea : public engine::Component {
public:
    enum class AreaType { Grass, Puddle };

    AreaType Type = AreaType::Grass;

    static void describe(engine::Type<Tarsel_FootstepArea>& type);

private:
    void onTriggerEnter(engine::Collider& other) override { mark(other, true); }
    void onTriggerExit(engine::Collider& other) override { mark(other, false); }

    void mark(engine::Collider& other, bool inside);
};

/// Hurts a player inside by 10, at most every three seconds.
class Tarsel_TriggerDamage : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_TriggerDamage>& type);

private:
    void onTriggerEnter(engine::Collider& other) override { hit(other); }
    void onTriggerStay(engine::Collider& other) override { hit(other); }

    void hit(engine::Collider& other);
    void rearm();

    bool hitted = false; ///< a hit waits for its re-arm
    bool hasPlayedVoSFX = false;
};

/// A generator that starts its running sound and, a second later, its smoke.
class Tarsel_GeneratorOn : public engine::Component {
public:
    bool PlayOnStart = true;
    engine::Ref<engine::Object> Smoke;

    static void describe(engine::Type<Tarsel_GeneratorOn>& type);

    void PlayStartSfx();
    void PlaySfx();

private:
    void onEnable() override;
    void onDestroy() override;

    void showSmoke();

    bool played = false;
};

}

#pragma once

#include "engine/engine.hpp"

namespace Tarsel::AI {

/// On a creature's foot: a step on a floor that the player could walk on sounds, at most every half second.
class Tarsel_AIFootsteps : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_AIFootsteps>& type);

    void FootStrike(std::string_view tag);

private:
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Object> m_go;
    float lastPlayed = 0; ///< seconds before the next step may sound
};

}

#pragma once

#include "engine/engine.hpp"

namespace Tarsel {

/// The smoothed frame time and the frame rate, in yellow along the top of the screen.
class FPSDisplay : public engine::Component {
public:
    static void describe(engine::Type<FPSDisplay>& type);

    /// What the label says now.
    std::string Label() const;

private:
    void onFrame() override;
    void onOverlay() override;

    float deltaTime = 0; ///< seconds, smoothed
};

}

#pragma once

#include "creatures/framework/xuai_brain.hpp"

namespace Tarsel::SceneShots {
class Tarsel_SceneShot;
}

namespace XUAI {

/// The host of a creature: it carries the creature's brain, and the shot that its death plays.
class XUAI : public engine::Component {
public:
    engine::Ref<Scheme::Base::Brain::XUAI_Brain> Brain; ///< absent until the host has started
    engine::Ref<Tarsel::SceneShots::Tarsel_SceneShot> Shot;

    static void describe(engine::Type<XUAI>& type) { type.field("Shot", &XUAI::Shot); }
};

}

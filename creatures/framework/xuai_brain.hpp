#pragma once

#include "engine/engine.hpp"

namespace XUAI::Scheme::Base::Brain {

/// A creature's mind: the state machine that each creature kind fills in. The base reacts to nothing.
class XUAI_Brain : public engine::Asset {
public:
    virtual void OnAnimatorEventReceived(const std::string& /*id*/) {}
    virtual void Die() {}
};

}

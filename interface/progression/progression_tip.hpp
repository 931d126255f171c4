#pragma once

#include "engine/engine.hpp"

/// Hints for a stuck player: each step of the story shows its hint once after a quarter of an hour of play in it.
class Tarsel_ProgressionTip : public engine::Component {
public:
    static inline engine::Ref<Tarsel_ProgressionTip> Instance;

    static void describe(engine::Type<Tarsel_ProgressionTip>& type);

    /// Every step's hint may show again, and its time starts from nothing.
    void Clear();
};

#pragma once

#include "world/mistic/mistic_object.hpp"

namespace XUAI {
class XUAI;
}

namespace Tarsel::Mistic {

/// What a glyph target on a creature shares: it answers to Death while the creature lives, and goes dark with it.
class Tarsel_MisticCreatureTarget : public Tarsel_MisticObject {
public:
    void Init() override;
    void Loop() override;

protected:
    virtual const engine::Ref<XUAI::XUAI>& host() const = 0;
    bool creatureIsDead() const;
    void hit(int glyphId, float damage) const;

private:
    engine::Ref<engine::Collider> _col;
};

/// The blue fairy's glyph target: every drain of Death on it is a hit of 50.
class Tarsel_MisitcBlueFairy : public Tarsel_MisticCreatureTarget {
public:
    engine::Ref<XUAI::XUAI> BlueFairyAI;

    static void describe(engine::Type<Tarsel_MisitcBlueFairy>& type);

    void UnlockElement() override;

private:
    const engine::Ref<XUAI::XUAI>& host() const override { return BlueFairyAI; }
};

/// The fire hound's glyph target: a drain only tells it that it was hit, for it cannot be hurt.
class Tarsel_MisticBurningCrimson : public Tarsel_MisticCreatureTarget {
public:
    engine::Ref<XUAI::XUAI> BurningCrimsonAI;

    static void describe(engine::Type<Tarsel_MisticBurningCrimson>& type);

    void UnlockElement() override;

private:
    const engine::Ref<XUAI::XUAI>& host() const override { return BurningCrimsonAI; }
};

}

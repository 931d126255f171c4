#pragma once

#include "creatures/framework/brain.hpp"

namespace XUAI::Scheme::Base::Brain {

/// A brain made only of the author's indices: it chases the player in sight, attacks within reach, searches about
/// the place where the player was last seen, and gives up after a while. The scheme's actions do the rest.
class XUAI_BrainHunter : public XUAI_Brain {
public:
    int ChasingStateId = 0;
    int SearchingStateId = 0;
    int AttackingStateId = 0;
    int PatrolingStateId = 0; ///< for the author: the hunter never enters it
    int SearchFailStateId = 0;
    int AttackDistanceVariableId = -1; ///< a Float variable; negative switches the brain off
    int SearchTimeOutVariableId = -1; ///< a Float variable, in seconds
    int SearchRadiusVariableId = -1; ///< a Float variable: half the side of the square searched
    int NextAttackDelayVariableId = -1; ///< a Float variable: seconds an attack lasts

    static void describe(engine::Type<XUAI_BrainHunter>& type);

    void Init(XUAI& ai) override;
    void Start() override;
    void Update() override;
    void Stop() override { Active = false; }

    engine::Vec3 searchCentre() const { return _searchAreaCenter; }

private:
    void checkIfInSight();
    void resetTimers();
    void lostTargetGoSearch();
    bool chasingOrAttacking() const { return CurrentState == ChasingStateId || CurrentState == AttackingStateId; }

    float _distanceFromTarget = 0;
    float _searchTimer = 0;
    float _attackTimer = 0;
    float _searchAreaRadius = 0;
    engine::Vec3 _searchAreaCenter;
};

}

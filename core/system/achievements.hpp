/*
 * Declares the achievements component and the two free functions through which game code reports
 * to it. The enums are nested in the component and given short names in Tarsel, so callers need
 * not name the class. Reports carry enum values only; nothing here links them to the entries in
 * Achievements.
 */
#pragma once

#include "engine/engine.hpp"

namespace Tarsel::System {

/// The one place to which the game reports achievements. No platform service stands behind it, so the hooks do nothing.
class Tarsel_Achievements : public engine::Component {
public:
    enum class Achievement {
        IT_STARTS,
        NEVER_LOSE_CONTROL,
        COLLECT_ALL_NOTES,
        COLLECT_ALL_TEXT,
        SOLVE_STASHES,
        DEFEAT_BLUE_FAIRY,
        DEFEAT_KING_OF_THEBES,
        MOONCHILD_DEATH,
        PUPPET_STRINGS,
        ORB_SHARDS,
        SON_OF_MOON,
        TEMPLE_PUZZLE,
        PLAYER_DEATH,
        ALL_GLYPHS,
        SWORD_ROOM,
        OUTSIDE_GARDEN,
        NO_SKIPPING,
        THE_SHACK,
        GAME_COMPLETED,
    };

    enum class Progression {
        JEWELLRY_BOX_PUZZLE,
        PROJECTOR_PUZZLE,
        PAINTINGS_PUZZLE,
        LIVING_PUPPETS_PUZZLE,
        SHELF_BOOK_PUZZLE,
        KING_OF_THEBES,
        TEMPLE_ENTRANCE_PUZZLE,
        PILLAR_TELLURIAN,
        PILLAR_GOLDEN_WOMB,
        PILLAR_BURNING_CRIMSON,
        PILLAR_MOONCHILD,
        GET_SWORD,
        VIKING_STATUE,
        GET_SWAN_HEART,
        DEFEAT_TELLURIAN,
    };

    enum class AchievementSystem { STEAM, PSN, XBOX, none };

    struct AchItem {
        int UID = 0;
        std::string ApiName;
        bool Achieved = false;
        std::string Title;
        std::string Description;

        static void describe(engine::Type<AchItem>& type);
    };

    static inline engine::Ref<Tarsel_Achievements> Instance;

    // Offered by describe, so content may replace the value; no hook reads it.
    AchievementSystem CurrentSystem = AchievementSystem::STEAM;
    // Content can supply the entries. Their Achieved flags keep the value they were given, since
    // no hook sets them.
    std::vector<AchItem> Achievements;

    static void describe(engine::Type<Tarsel_Achievements>& type);

    void UnlockAchievement(Achievement /*type*/) {}
    void SetProgression(Progression /*type*/, int /*progress*/) {}
    void ResetAllStats() {}

private:
    void onCreate() override;
};

}

namespace Tarsel {

using Achievement = System::Tarsel_Achievements::Achievement;
using Progression = System::Tarsel_Achievements::Progression;

// These reach the hooks where there are any.
void unlockAchievement(Achievement achievement);
// The progress number is passed on as given, with no range applied.
void reportProgression(Progression step, int progress);

}

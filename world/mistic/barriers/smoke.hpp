#pragma once

#include "world/mistic/mistic_object.hpp"

namespace Tarsel::Scene {
class Tarsel_ScenePortal;
}

namespace Tarsel::Interaction {
class Tarsel_Door;
class Tarsel_PickableObject;
}

namespace Tarsel::Puzzles {
class Tarsel_Puzzle_Activator;
}

namespace Tarsel::Mistic {

class Tarsel_Glyph_Unlocker;

/// A dark seal that guards a door, a portal, an object and the statue puzzle's volume until glyph power dissolves it.
class Tarsel_MisticSmoke : public Tarsel_MisticObject {
public:
    engine::Ref<Interaction::Tarsel_Door> Door;
    engine::Ref<Scene::Tarsel_ScenePortal> Portal;
    engine::Ref<Tarsel_Glyph_Unlocker> Glyph; ///< no rule reads it
    engine::Ref<engine::Material> DarkMaterial; ///< shared: every object on it dissolves together
    engine::Ref<Puzzles::Tarsel_Puzzle_Activator> StatuePuzzle; ///< off while the seal holds
    engine::Ref<Interaction::Tarsel_PickableObject> Object; ///< not under the seal, which goes

    static void describe(engine::Type<Tarsel_MisticSmoke>& type);

    void Init() override;
    void UnlockElement() override;

private:
    void freeEverything();
    /// The statue's volume is on exactly while its puzzle is unsolved.
    void checkStatuePuzle();
    engine::Routine dissolve();
};

}

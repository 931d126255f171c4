#pragma once

#include "core/identifiers.hpp"
#include "puzzles/framework/puzzle.hpp"

namespace engine {
class Material;
class Renderer;
}

namespace Tarsel::Scene {
class Tarsel_ScenePortal;
}

namespace Tarsel::Puzzles {

/// One carving of the arch.
struct ArchPart {
    Glyphs Glyph = Glyphs::Light;
    engine::Ref<engine::Renderer> RenderOBj;

    static void describe(engine::Type<ArchPart>& type);
};

/// The arch of glyphs in the temple. Its carvings light for the glyphs owned at the scene's start; the swan heart set
/// into it opens the portal behind it.
class Tarsel_PuzzleArch : public Tarsel_Puzzle {
public:
    std::vector<ArchPart> ArchParts;
    engine::Ref<engine::Material> GlyphOn;
    engine::Ref<engine::Material> GlyphOff;
    engine::Ref<engine::Object> Heart;
    engine::Ref<engine::Object> CameraPos;
    engine::Ref<Scene::Tarsel_ScenePortal> Portal;

    static void describe(engine::Type<Tarsel_PuzzleArch>& type);

    bool AddObject(Interaction::ObjectId id) override;

protected:
    void beforeStartPuzzle() override;
    void onUpdatePuzzle() override;
    void setupPuzzle() override;

private:
    void openPortal();
    void finish();
};

}

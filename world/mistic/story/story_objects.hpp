#pragma once

#include "world/mistic/mistic_object.hpp"
#include "world/object_id.hpp"

namespace engine {
class Light;
class Renderer;
class Template;
class TextMesh;
}

namespace Tarsel::Scene {
class Tarsel_ScenePortal;
}

/// The volume of a dream catcher's safety.
class Tarsel_SafeDreamCatcherZone : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_SafeDreamCatcherZone>&) {}

private:
    void onTriggerEnter(engine::Collider& other) override { mark(other, true); }
    void onTriggerExit(engine::Collider& other) override { mark(other, false); }

    void mark(engine::Collider& other, bool inside);
};

namespace Tarsel::Mistic {

/// One of two paired chests. The one unlocked second opens its lid and gives the player what lies in it.
class Tarsel_MisticChest : public Tarsel_MisticObject {
public:
    enum class State { Idle, CanOpen };

    engine::Ref<Tarsel_MisticChest> Other; ///< gone, it counts as unlocked
    engine::Ref<engine::Object> ChestLid;
    engine::Ref<engine::Object> Heart; ///< what lies in it, removed when taken
    engine::Ref<engine::Template> Ui3D;
    engine::Ref<engine::Object> OpenLidTransform;
    engine::Ref<engine::Object> CameraPosition; ///< while the lid opens
    float LidOpeningSpeed = 30; ///< degrees a second
    engine::Ref<engine::Material> Emissive;
    engine::Color ActiveColor = engine::Color::White;
    engine::Color InactiveColor = engine::Color::Black;
    std::vector<engine::Ref<Scene::Tarsel_ScenePortal>> Portals; ///< closed until the object is taken
    std::vector<engine::Ref<engine::Object>> DestroyAfter;
    std::vector<engine::Ref<engine::Object>> EnableAfter;
    ObjectId Id = ObjectId::SwanHeart;
    State state = State::Idle;

    static void describe(engine::Type<Tarsel_MisticChest>& type);

    void Init() override;
    void Loop() override;
    void UnlockElement() override;

private:
    void glow(engine::Color color, float intensity);
    void openLid();
    void openPortals(bool open);
    engine::Routine handOver();

    float emss = 2;
};

/// Writing that shows in the flashlight's cone while the amulet is raised; unlocked, it reads plain under the Moon.
class Tarsel_MisticCode : public Tarsel_MisticObject {
public:
    std::string EncodedTag; ///< the hidden message of the coded text
    std::string DecodedTag;
    engine::Ref<engine::Light> PlayerSpotLight; ///< the flashlight's, found when not set
    bool IsVisible = false;

    static void describe(engine::Type<Tarsel_MisticCode>& type);

    void Init() override;
    void LateLoop() override;

private:
    void SetText();
    std::string findTextMessage(const std::string& id);

    engine::Ref<engine::TextMesh> text;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Object> lightTransform;
    std::string hidden_code;
    std::string hidden_message;
};

/// A dream catcher whose zone keeps the player safe from the hound. Glyph power lights it for a while; it then rests
/// dark, and starts again. It is never recorded.
class Tarsel_MisticDreamCatcher : public Tarsel_MisticObject {
public:
    engine::Ref<engine::Object> Effect1; ///< its idle look
    engine::Ref<engine::Object> Effect2;
    engine::Ref<engine::Object> Effect3;
    engine::Ref<engine::Collider> DreamCatcherColl; ///< what the ray hits
    engine::Ref<Tarsel_SafeDreamCatcherZone> SafeZone;
    float EffectDuration = 20; ///< seconds
    float EffectDelay = 10; ///< seconds

    static void describe(engine::Type<Tarsel_MisticDreamCatcher>& type);

    void Init() override;
    void UnlockElement() override;

private:
    engine::Routine effect();
    engine::Routine restart();

    bool activated = false;
};

}

#pragma once

// What most of the game's components ask of the core. None of it fails when a manager is absent.

#include "core/identifiers.hpp"
#include "core/language/language_definition.hpp"
#include "core/profile/profile_manager.hpp"
#include "core/sound/banks.hpp"
#include "engine/engine.hpp"

namespace Tarsel {

/// Start, without the state store.
GameState gameState();
void setGameState(GameState state);
inline bool isPlaying()
{
    return gameState() == GameState::Playing;
}

/// None, without the state store.
Scenes currentScene();
Scenes lastScene();

/// The profile manager. Without one, a stand-in that has no live profile: it answers false and records nothing.
System::Tarsel_ProfileManager& profiles();
/// Null until a game is started or loaded. Do not keep it across a wait: the next game replaces it.
System::Tarsel_Profile* liveProfile();
/// Null until the start-up has read them.
System::Tarsel_ProfileCfg* liveSettings();

/// The loaded language record. Read it when a text is shown, since a change of language replaces it.
const System::Tarsel_LanguageDefinition& texts();

void loadBank(Banks bank);
void unloadBank(Banks bank);

/// Whether a collider, or any other component, is on the object tagged "Player".
inline bool isPlayer(const engine::Component& other)
{
    return other.hasTag("Player");
}

/// Whether the angle between the viewer's forward and its way to the point, height included, is below the limit.
bool isFacing(const engine::Object& viewer, engine::Vec3 point, float degrees);

/// A list's entry at an index or an enumeration's value; null when it has none there.
template <class List, class Index>
auto* entryAt(List& list, Index index)
{
    const auto at = static_cast<std::ptrdiff_t>(index);
    return at >= 0 && at < std::ssize(list) ? &list[at] : nullptr;
}

template <class List, class T>
bool contains(const List& list, const T& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// For counters that a file may have left anywhere: the sum stops at the ends of the range.
inline int saturatedSum(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t(a) + b, Limits::min(), Limits::max()));
}

// These pass over what is absent.

inline void setActive(const engine::Ref<engine::Object>& object, bool active)
{
    if (object)
        object->setActive(active);
}

inline void setActive(std::span<const engine::Ref<engine::Object>> objects, bool active)
{
    for (const engine::Ref<engine::Object>& object : objects)
        setActive(object, active);
}

inline void setEnabled(const engine::Ref<engine::Component>& component, bool enabled)
{
    if (component)
        component->setEnabled(enabled);
}

inline void destroy(const engine::Ref<engine::Object>& object, float delay = 0)
{
    if (object)
        object->destroy(delay);
}

}

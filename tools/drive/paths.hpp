#pragma once

#include "engine/content/type.hpp"

namespace drive {

/// The value at a path such as `Tarsel_SystemStates.CurrentState`, `Hall/Door.Tarsel_Door.IsLocked`,
/// `Player.position.y` or `Tarsel_ProfileManager.CurrentProfile.Objects[2].Count`. It begins with a component's class
/// or an object's name or path; lists also have a `size`. Empty while anything on the way is absent; a member that
/// does not exist is a Failure.
engine::Value lookUp(std::string_view path);

/// "absent" for an empty value.
std::string textOf(const engine::Value& value);

/// By name or path, an active one before an inactive one.
engine::Ref<engine::Object> findAnyObject(std::string_view path);

/// The relation is one of =, !=, <, <=, >, >=, contains and lacks. Numbers are equal within a thousandth.
bool holds(const engine::Value& value, std::string_view relation, std::string_view expected);
bool isRelation(std::string_view word);

}

/*
 * Stores a material's named colours, floats and vectors in separate maps, with "_Color" led to the
 * plain field instead. Reading an unset name gives a fallback and adds nothing. The procedural
 * material builds on this: its selector is an ordinary float property, whose rounded value picks
 * the texture.
 */
#include "engine/render/material.hpp"

#include "engine/render/scenery.hpp"

namespace engine {

namespace {

/// The property that stands for the `color` field.
constexpr std::string_view ColorProperty = "_Color";
/// What every surface is drawn with, whether set or not.
constexpr std::array<std::string_view, 4> DrawnProperties{
    ColorProperty, "_EmissionColor", "_Intensity", "_DissolveAmount"};
/// What a revealed surface is drawn with besides.
constexpr std::array<std::string_view, 4> ConeProperties{"_LightPos", "_LightDir", "Spot Angle", "Range"};

// Looks up by string_view without building a string, which the maps' std::less<> allows.
template <class Map, class Value>
Value valueIn(const Map& map, std::string_view name, Value otherwise)
{
    const auto found = map.find(name);
    return found == map.end() ? otherwise : found->second;
}

template <class Map, class Value>
void setIn(Map& map, std::string_view name, Value value)
{
    if (const auto found = map.find(name); found != map.end())
        found->second = value;
    else
        map.emplace(std::string(name), value);
}

}

void Material::describe(Type<Material>& type)
{
    type.field("Color", &Material::color);
    type.field("Texture", &Material::texture);
    type.field("Tiling", &Material::tiling);
    type.field("Blend", &Material::blend);
    type.field("Lit", &Material::lit);
    type.field("TwoSided", &Material::twoSided);
    type.field("Revealed", &Material::revealed);
    type.field("Colors", &Material::colors_);
    type.field("Floats", &Material::floats_);
    type.field("Vectors", &Material::vectors_);
    type.field("Keywords", &Material::keywords_);
}

// True does not mean that a value was set: "_Intensity" is always a property, yet getFloat gives
// its fallback until one is stored.
bool Material::hasProperty(std::string_view name) const
{
    return std::ranges::find(DrawnProperties, name) != DrawnProperties.end()
        || (revealed && std::ranges::find(ConeProperties, name) != ConeProperties.end()) || colors_.contains(name)
        || floats_.contains(name) || vectors_.contains(name);
}

Color Material::getColor(std::string_view name) const
{
    // Unset colours read as Clear, so "_EmissionColor" is Clear until it is given.
    return name == ColorProperty ? color : valueIn(colors_, name, Color::Clear);
}

float Material::getFloat(std::string_view name, float otherwise) const
{
    return valueIn(floats_, name, otherwise);
}

Vec4 Material::getVector(std::string_view name) const
{
    return valueIn(vectors_, name, Vec4(0));
}

void Material::setColor(std::string_view name, Color value)
{
    if (name == ColorProperty)
        color = value;
    else
        setIn(colors_, name, value);
}

void Material::setFloat(std::string_view name, float value)
{
    setIn(floats_, name, value);
}

void Material::setVector(std::string_view name, Vec4 value)
{
    setIn(vectors_, name, value);
}

// A keyword counts when either this material or the whole scenery has it. The check for an engine
// comes first, since a material may be asked while none exists.
bool Material::hasKeyword(std::string_view keyword) const
{
    return std::ranges::find(keywords_, keyword) != keywords_.end()
        || (Engine::exists() && scenery().hasGlobalKeyword(keyword));
}

// Changes this material's own list only, so after switching a keyword off hasKeyword still says
// true if it is on globally. Switching on twice adds it once.
void Material::setKeyword(std::string_view keyword, bool on)
{
    const auto found = std::ranges::find(keywords_, keyword);
    if (on && found == keywords_.end())
        keywords_.emplace_back(keyword);
    else if (!on && found != keywords_.end())
        keywords_.erase(found);
}

void ProceduralMaterial::describe(Type<ProceduralMaterial>& type)
{
    type.base<Material>();
    type.field("Selector", &ProceduralMaterial::selector_);
    type.field("Variants", &ProceduralMaterial::variants_);
    type.method("RebuildTextures", &ProceduralMaterial::rebuildTextures);
}

// Setting the selector's float does not change the texture by itself; this must be called
// afterwards.
void ProceduralMaterial::rebuildTextures()
{
    const float selection = getFloat(selector_);
    // Rounds to the nearest, halves away from zero: 1.4 picks variant 1, 1.5 picks 2, and -0.4
    // still picks 0, while -0.5 becomes -1 and is ignored.
    const auto index = static_cast<long>(std::lround(selection));
    if (index >= 0 && index < static_cast<long>(variants_.size()))
        texture = variants_[index];
}

void ProceduralMaterial::onLoaded(const Node&)
{
    // Without this test an unset selector would read as 0 and replace the written texture with the
    // first variant.
    if (hasProperty(selector_))
        rebuildTextures();
}

}

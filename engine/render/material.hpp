#pragma once

#include "engine/render/texture.hpp"

namespace engine {

/// How a surface looks. Any named property can be set and read back; these are the ones that show:
///
/// - "_Color" is `color`.
/// - "_EmissionColor" glows while the keyword "_EMISSION" is on, and "_Intensity" makes the surface's own colour glow.
/// - "_DissolveAmount" eats the surface away, from none at 0 to all at 1.
/// - "_LightPos", "_LightDir", "Spot Angle" and "Range" give the cone in which a `revealed` surface is seen.
class Material : public Asset {
public:
    enum class Blend { Opaque, Alpha, Additive };

    Color color = Color::White;
    Ref<Texture> texture; ///< multiplies the colour and the glow
    Vec2 tiling{1};
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool twoSided = false;
    bool revealed = false;

    static void describe(Type<Material>& type);

    /// True for a property that shows (those above; the cone's only on a `revealed` material), and for any other
    /// colour, float or vector that the content gave or that was set since.
    bool hasProperty(std::string_view name) const;
    Color getColor(std::string_view name) const;
    float getFloat(std::string_view name, float otherwise = 0) const;
    Vec4 getVector(std::string_view name) const;
    void setColor(std::string_view name, Color value);
    void setFloat(std::string_view name, float value);
    void setVector(std::string_view name, Vec4 value);
    void setVector(std::string_view name, Vec3 value) { setVector(name, Vec4(value, 0)); }

    bool hasKeyword(std::string_view keyword) const;
    void setKeyword(std::string_view keyword, bool on);

private:
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    Named<Color> colors_;
    Named<float> floats_;
    Named<Vec4> vectors_;
    std::vector<std::string> keywords_;
};

/// A material whose texture is chosen from its `Variants` by the float property that `Selector` names.
class ProceduralMaterial : public Material {
public:
    static void describe(Type<ProceduralMaterial>& type);

    /// Follows the selector's present value. One that names no variant leaves the texture as it is.
    void rebuildTextures();

private:
    void onLoaded(const Node& source) override;

    std::string selector_ = "Input Selection";
    std::vector<Ref<Texture>> variants_;
};

}

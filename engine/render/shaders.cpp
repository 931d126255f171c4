/*
 * Keeps the painter's GLSL sources as constant strings, which meet through the names of their in
 * and out variables and the numbers of their attributes. A surface goes to world space in its
 * vertex source; its fragment source then cuts holes, gathers light and shadow, and adds glow and
 * fog, in that order. Depth, lines and flat pictures have small sources of their own, while the
 * passes over a whole picture read the vUv that ScreenVertex makes.
 */
#include "engine/render/shaders.hpp"

namespace engine::shaders {

// Stands apart because GLSL allows nothing but blanks and comments before the version, so
// definitions cannot be put in front of a source that already carries it. The line break at its
// end is needed: a #define must begin a line of its own.
const char* const Version = "#version 300 es\n";

// Works out the world position once, for the lighting, both shadow lookups and the screen. The
// shadow places are passed on undivided: lightLeft divides by w for each pixel and compares with 0
// to 1, so uShadowMatrix must end in that range and not in clip space's -1 to 1. Normals have a
// matrix of their own, since an uneven scale would tilt them off the surface; their length does
// not matter, as the fragment source normalises them.
const char* const SurfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uTiling;
uniform mat4 uShadowMatrix[2];
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow0;
out vec4 vShadow1;
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTiling;
    vColor = aColor;
    vShadow0 = uShadowMatrix[0] * world;
    vShadow1 = uShadowMatrix[1] * world;
    gl_Position = uViewProjection * world;
}
)";

// The features that a surface lacks are left out of its program: a software driver runs both sides of every branch,
// so a feature behind a switch would cost every pixel. MAP0 and MAP1 name the kind of each shadow map that the
// surface reads: 0 none, 1 flat, 2 soft flat, 3 cube, 4 soft cube. LIGHTS counts the lights, DIRECTIONAL those of
// them that come first and have only a direction: a loop of a fixed length is unrolled.
const char* const SurfaceFragment = R"(
#ifndef MAP0
#define MAP0 0
#endif
#ifndef MAP1
#define MAP1 0
#endif
#ifndef LIGHTS
#define LIGHTS 0
#endif
#ifndef DIRECTIONAL
#define DIRECTIONAL 0 // the first lights, whose direction is all they have
#endif
precision highp float;
precision highp sampler2DShadow;
precision highp samplerCubeShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow0;
in vec4 vShadow1;
out vec4 fragColor;

uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uEmission;
uniform float uGlow;
uniform float uDissolve;
uniform vec3 uRevealPos;
uniform vec3 uRevealDir;
uniform float uRevealCos;
uniform float uRevealRange;
uniform bool uAdditive;

uniform vec4 uLightPos[8];
uniform vec4 uLightDir[8];   // w: the shadow map, or -1
uniform vec4 uLightColor[8];
uniform vec4 uLightCone[8];  // range, cosine of the outer edge, cosine of the inner edge (below -1 for a point light)
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec4 uFog;           // colour, and density in a
uniform sampler2DShadow uShadowMap0;
uniform sampler2DShadow uShadowMap1;
uniform samplerCubeShadow uShadowCube0;
uniform samplerCubeShadow uShadowCube1;
uniform vec4 uShadowInfo[2]; // the texel size in y
uniform vec4 uShadowPlace[2]; // a point light's place, and its range in w

#ifdef DISSOLVE
float hash(vec3 p)
{
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Value noise, from 0 up to but not including 1.
float noise(vec3 p)
{
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float n = mix(mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x), mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
                  mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x), mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
    return min(n, 0.999);
}
#endif

// How much light a shadow map lets through to this place. `info` holds the size of a texel.
float lightLeft(sampler2DShadow map, vec4 place, vec4 info, bool soft)
{
    vec3 at = place.xyz / place.w;
    if (at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0)
        return 1.0;
    if (!soft)
        return texture(map, at);
    // Each tap already blends four texels.
    float reach = info.y * 0.9;
    return 0.25 * (texture(map, at + vec3(-reach, -reach, 0.0)) + texture(map, at + vec3(reach, -reach, 0.0)) +
                   texture(map, at + vec3(-reach, reach, 0.0)) + texture(map, at + vec3(reach, reach, 0.0)));
}

// The same for a point light's cube, whose faces keep the depth along the axis that they look down.
float lightLeftAround(samplerCubeShadow cube, vec4 place, vec4 info, bool soft)
{
    vec3 away = vWorld - place.xyz;
    vec3 size = abs(away);
    float along = max(size.x, max(size.y, size.z));
    if (along >= place.w)
        return 1.0;
    float near = 0.05;
    float far = place.w;
    float depth = 0.5 * ((far + near) / (far - near) - 2.0 * far * near / ((far - near) * along)) + 0.5;
    if (!soft)
        return texture(cube, vec4(away, depth));
    float reach = along * info.y * 1.8;
    return 0.25 * (texture(cube, vec4(away + vec3(reach, reach, reach), depth)) +
                   texture(cube, vec4(away + vec3(-reach, -reach, reach), depth)) +
                   texture(cube, vec4(away + vec3(reach, -reach, -reach), depth)) +
                   texture(cube, vec4(away + vec3(-reach, reach, -reach), depth)));
}

#ifdef LIT
vec3 lightOf(int i, vec3 toLight, float strength, vec3 normal, vec3 toEye, vec2 shadow)
{
    float facing = max(dot(normal, toLight), 0.0);
    if (strength * facing <= 0.0)
        return vec3(0.0);
    float map = uLightDir[i].w;
    strength *= map < -0.5 ? 1.0 : map < 0.5 ? shadow.x : shadow.y;
    float shine = max(dot(normal, normalize(toLight + toEye)), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine; // to the 32nd power
    return uLightColor[i].rgb * strength * (facing + shine * 0.25);
}
#endif

void main()
{
#ifdef DISSOLVE
    float grain = noise(vWorld * 6.0);
    if (grain < uDissolve)
        discard;
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#else
    vec4 texel = vec4(1.0);
#endif
    vec4 albedo = uColor * vColor * texel;
    float revealed = 1.0;
#ifdef REVEAL
    vec3 toward = vWorld - uRevealPos;
    float away = length(toward);
    float cosine = dot(toward / max(away, 1e-4), normalize(uRevealDir));
    revealed = smoothstep(uRevealCos, uRevealCos + 0.01, cosine) * (1.0 - smoothstep(uRevealRange * 0.95, uRevealRange, away));
    if (revealed <= 0.0)
        discard;
#endif

#if defined(LIT) || defined(BEAM)
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 toEye = normalize(uEye - vWorld);
#endif
    vec3 color = albedo.rgb;
#ifdef LIT
    vec3 light = uAmbient;
    // Each map is read once, whichever lights use it.
    vec2 shadow = vec2(1.0);
#if MAP0 == 1 || MAP0 == 2
    shadow.x = lightLeft(uShadowMap0, vShadow0, uShadowInfo[0], MAP0 == 2);
#elif MAP0 == 3 || MAP0 == 4
    shadow.x = lightLeftAround(uShadowCube0, uShadowPlace[0], uShadowInfo[0], MAP0 == 4);
#endif
#if MAP1 == 1 || MAP1 == 2
    shadow.y = lightLeft(uShadowMap1, vShadow1, uShadowInfo[1], MAP1 == 2);
#elif MAP1 == 3 || MAP1 == 4
    shadow.y = lightLeftAround(uShadowCube1, uShadowPlace[1], uShadowInfo[1], MAP1 == 4);
#endif
    for (int i = 0; i < DIRECTIONAL; ++i)
        light += lightOf(i, -uLightDir[i].xyz, 1.0, normal, toEye, shadow);
    for (int i = DIRECTIONAL; i < LIGHTS; ++i) {
        vec3 offset = uLightPos[i].xyz - vWorld;
        float reach = length(offset);
        vec3 toLight = offset / max(reach, 1e-4);
        float share = clamp(reach / uLightCone[i].x, 0.0, 1.0);
        float strength = (1.0 - share * share) * (1.0 - share * share) / (1.0 + 4.0 * share * share);
        strength *= smoothstep(uLightCone[i].y, uLightCone[i].z, dot(-toLight, uLightDir[i].xyz));
        light += lightOf(i, toLight, strength, normal, toEye, shadow);
    }
    color *= light;
#endif
    color += uEmission * texel.rgb + albedo.rgb * uGlow;
    float alpha = albedo.a * revealed;
#ifdef DISSOLVE
    float edge = 1.0 - smoothstep(0.0, 0.06, grain - uDissolve);
    color += vec3(1.0, 0.45, 0.1) * edge * 2.0;
#endif
#ifdef BEAM
    alpha *= pow(abs(dot(normal, toEye)), 1.5);
#endif

#ifdef FOG
    float fog = exp2(-uFog.a * distance(uEye, vWorld));
    color = uAdditive ? color * fog : mix(uFog.rgb, color, fog);
#endif
    fragColor = vec4(color, alpha);
}
)";

// Reads just the position, so a mesh laid out for SurfaceVertex fits here too. The matrices are
// multiplied together first, whereas SurfaceVertex goes by way of the world position: rounding may
// differ, so depths from the two should not be compared for exact equality.
const char* const DepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main()
{
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Empty because depth is written without any output from the shader, yet an OpenGL ES program does
// not link without a fragment stage. Nothing is discarded here, so the holes that DISSOLVE and
// REVEAL cut do not show in a depth drawn with it.
const char* const DepthFragment = R"(#version 300 es
precision mediump float;
void main()
{
}
)";

// Takes positions that are already in world space, hence no uModel. The colour keeps attribute 3,
// the same as for surfaces, and attributes 1 and 2 go unused.
const char* const LineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main()
{
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// No light or fog touches a line, and ends of different colours blend along it, alpha included.
const char* const LineFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main()
{
    fragColor = vColor;
}
)";

// Positions are in the units of uScreen, counted from the top left with y downwards, so y is
// turned over on the way to clip space. On a screen of 800 by 600, (0, 0) becomes (-1, 1) and
// (400, 150) becomes (0, 0.5). The colour sits at attribute 2, not 3 as in the surface layout.
const char* const FlatVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Always multiplies by a texel, alpha included, so a quad of plain colour needs a white texture
// bound to show that colour unchanged.
const char* const FlatFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main()
{
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// Needs no vertex buffer: the corners come from the vertex number. Numbers 0 to 3 give (0, 0), (1,
// 0), (0, 1) and (1, 1), which cover the screen when drawn as a strip of four; number 2, for
// instance, lands at (-1, 1), the top left.
const char* const ScreenVertex = R"(#version 300 es
out vec2 vUv;
void main()
{
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Blurs along one direction, uStep, so a round blur takes two passes, one across and one down.
// Five reads do the work of nine: an offset of 1.3846 texels falls between the first and second
// neighbour, and linear filtering blends them about 0.62 to 0.38. That calls for a linear sampler
// and a uStep of one texel. The weights add up to 1, so brightness is kept.
const char* const BlurFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uStep;
out vec4 fragColor;
void main()
{
    vec4 sum = texture(uPicture, vUv) * 0.2270270;
    sum += (texture(uPicture, vUv + uStep * 1.3846154) + texture(uPicture, vUv - uStep * 1.3846154)) * 0.3162162;
    sum += (texture(uPicture, vUv + uStep * 3.2307692) + texture(uPicture, vUv - uStep * 3.2307692)) * 0.0702703;
    fragColor = sum;
}
)";

// With DEPTH, turns the stored depth back into a distance: for a uClip of 0.1 and 100, a stored 0
// gives 20 / 200 = 0.1 and a stored 1 gives 20 / 0.2 = 100. The blur follows the gap to uFocus as
// a share of the distance: focus 5, distance 10 and aperture 4 give 0.5. DEPTH has no effect
// without BLUR, and uBlurShare is the least blur anywhere. ABERRATION takes red from further out
// and blue from nearer the centre; the clamp matters because texelFetch outside the picture has no
// defined result.
const char* const FinishFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uPicture;
uniform sampler2D uBlurred;
uniform sampler2D uDepth;
uniform float uGain;
uniform float uAberration;
uniform float uBlurShare;     // 1 blurs all of the picture
uniform float uFocus;
uniform float uAperture;
uniform vec2 uClip;           // near and far
out vec4 fragColor;
void main()
{
    // The picture and its depth are as large as this pass: their pixels are read unfiltered, which a software
    // driver would do in full.
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 color = texelFetch(uPicture, pixel, 0).rgb;
#ifdef ABERRATION
    ivec2 last = textureSize(uPicture, 0) - 1;
    ivec2 shift = ivec2((vUv - 0.5) * uAberration * 0.04 * vec2(last + 1));
    color.r = texelFetch(uPicture, clamp(pixel + shift, ivec2(0), last), 0).r;
    color.b = texelFetch(uPicture, clamp(pixel - shift, ivec2(0), last), 0).b;
#endif
#ifdef BLUR
    float blur = uBlurShare;
#ifdef DEPTH
    float depth = texelFetch(uDepth, pixel, 0).r * 2.0 - 1.0;
    float distance = 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - depth * (uClip.y - uClip.x));
    float spread = abs(distance - uFocus) / max(distance, 1e-3) * 4.0 / uAperture;
    blur = max(blur, clamp(spread, 0.0, 1.0));
#endif
    color = mix(color, texture(uBlurred, vUv).rgb, blur);
#endif
    fragColor = vec4(color * uGain, 1.0);
}
)";

}

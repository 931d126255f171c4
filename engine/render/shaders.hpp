#pragma once

namespace engine::shaders {

// GLSL ES 3.00 sources of the painter's programs. SurfaceFragment and FinishFragment follow the Version line and the
// definitions of the features that a program has: LIT, TEXTURED, DISSOLVE, REVEAL, BEAM, FOG, MAP0 and MAP1 for a
// surface, ABERRATION, BLUR and DEPTH for the finish. Only the surfaces that dissolve or are revealed cut holes:
// without them a driver may test depth before shading.
extern const char* const Version;
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
extern const char* const DepthVertex;
extern const char* const DepthFragment;
extern const char* const LineVertex;
extern const char* const LineFragment;
extern const char* const FlatVertex;
extern const char* const FlatFragment;
extern const char* const ScreenVertex;
extern const char* const BlurFragment;
extern const char* const FinishFragment;

/// Lights that one surface takes at most.
constexpr int MostLights = 8;

}

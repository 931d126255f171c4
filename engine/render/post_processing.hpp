#pragma once

#include "engine/content/type.hpp"

namespace engine {

/// The effects laid over a camera's picture. Cameras that name one file share it.
class PostProfile : public Asset {
public:
    float exposure = 0; ///< stops: each doubles the light
    bool depthOfField = false;
    float focusDistance = 5;
    float aperture = 5.6f; ///< the f-number: a smaller one blurs more
    bool chromaticAberration = false;
    float aberrationIntensity = 0; ///< 0 to 1
    int blurIterations = 0;

    static void describe(Type<PostProfile>& type);
};

/// While enabled, gives the camera on its object a profile.
class PostProcessing : public Component {
public:
    Ref<PostProfile> profile;
    float brightness = 1; ///< multiplies the picture

    static void describe(Type<PostProcessing>& type);
};

/// While enabled, blurs the picture of the camera on its object, whatever its profile says.
class BlurEffect : public Component {
public:
    int iterations = 3; ///< 0 to 10

    static void describe(Type<BlurEffect>& type);
};

}

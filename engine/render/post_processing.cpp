/*
 * Binds the names of the post-processing settings to the members that hold them, one static method
 * for each type. The names are separate strings, so renaming a member leaves its name here
 * unchanged, and a new member needs its own line.
 */
#include "engine/render/post_processing.hpp"

namespace engine {

void PostProfile::describe(Type<PostProfile>& type)
{
    type.field("Exposure", &PostProfile::exposure);
    type.field("DepthOfField", &PostProfile::depthOfField);
    type.field("FocusDistance", &PostProfile::focusDistance);
    type.field("Aperture", &PostProfile::aperture);
    type.field("ChromaticAberration", &PostProfile::chromaticAberration);
    type.field("AberrationIntensity", &PostProfile::aberrationIntensity);
    type.field("BlurIterations", &PostProfile::blurIterations);
}

void PostProcessing::describe(Type<PostProcessing>& type)
{
    type.field("Profile", &PostProcessing::profile);
    type.field("Brightness", &PostProcessing::brightness);
}

void BlurEffect::describe(Type<BlurEffect>& type)
{
    type.field("Iterations", &BlurEffect::iterations);
}

}

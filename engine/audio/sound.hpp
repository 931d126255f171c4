#pragma once

#include "engine/content/type.hpp"

#include <filesystem>

namespace engine {

struct Samples {
    std::vector<float> values; ///< the channels in turn
    int channels = 1;
    int rate = 0;
};

/// A WAV or Ogg file, or without one a generated tone. The samples are only made when it is to be heard.
class Sound : public Asset {
public:
    enum class Shape { Sine, Triangle, Square, Saw, Noise };

    std::string File;
    Shape Wave = Shape::Sine;
    std::vector<float> Notes{440}; ///< hertz, one after the other; 0 is a rest. Noise is dulled above the note.
    float Seconds = 0.3f; ///< for all the notes together
    float Slide = 1; ///< what each note's pitch is multiplied by at its end
    float Attack = 0.005f; ///< seconds for each note to swell
    float Decay = 0; ///< how often each note halves in loudness
    float Tremolo = 0; ///< wavers a second

    static void describe(Type<Sound>& type);
    void onLoaded(const Node& source) override;
    void check(const Node& source) const override;

    /// A file that proves damaged is logged as an error, and gives no samples.
    Samples samples() const;

private:
    Samples decode() const;
    Samples generate() const;

    std::filesystem::path path_;
};

}

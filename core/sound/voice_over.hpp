/*
 * Holds the timing of spoken sequences as plain lists, one member per sequence, each an ordered
 * run of lines. Code elsewhere chooses a sequence with a pointer to a member of type Lines, so a
 * new sequence must have that type as well.
 */
#pragma once

#include "engine/content/type.hpp"

namespace Tarsel::VoiceOver {

/// The timing of every spoken sequence, read from the resource "VOT".
struct Tarsel_VoiceOver {
    struct VoiceOver {
        std::string Id; ///< names the line's sound event and its subtitle
        // playSequence counts this from the end of the line before: if the first line has a Length
        // of 3 and the second a Delay of 0.5, the second starts 3.5 seconds after the first.
        float Delay = 0; ///< seconds before the line
        float Length = 0; ///< seconds

        static void describe(engine::Type<VoiceOver>& type);
    };

    using Lines = std::vector<VoiceOver>;

    Lines CUTSCENE_1a_The_strand;
    Lines CUTSCENE_1b_The_car;
    Lines CUTSCENE_1c_Granny_s_room;
    Lines CUTSCENE_2a_Xmas_the_kitchen;
    Lines CUTSCENE_2b_Xmas_the_lower_corridor;
    Lines CUTSCENE_3_Ending_I;
    Lines CUTSCENE_4_Ending_II;
    Lines CUTSCENE_5_Ending_III;
    Lines CUTSCENE_6_Ending_IV;
    Lines CUTSCENE_7_Ending_V;
    Lines CUTSCENE_8_Ending_VI;
    Lines CUTSCENE_9_Ramko_saves_Nilo;
    Lines INGAME_1_The_radio_speaks_to_Nilo;
    Lines INGAME_2_The_messages_from_Vessa;
    Lines INGAME_3_The_phone_call;
    Lines INGAME_4_Vessa_replies;
    Lines INGAME_4_Vessa_replies_b;
    Lines INGAME_5_Vessa_tells_of_Oediphus;
    Lines INGAME_6_Vessa_tells_of_Pinocchio;
    Lines INGAME_7_The_Blue_Fairy_talks_again;
    Lines INGAME_8_The_King_of_Thebes_babbles;
    Lines INGAME_9_Ordessa_screams_of_anger;
    Lines INGAME_10_Ramko_s_dialogue;
    Lines INGAME_11_Vessa_talks_King_of_Thebes;

    static void describe(engine::Type<Tarsel_VoiceOver>& type);
};

}

/*
 * Names the fields of the timing table for the type system, so that generic code can fill the
 * table without knowing its members. The outer describe offers the sequences, the inner one the
 * three values of a single line. The voice over manager hands a table to the XML record reader on
 * this basis, and later picks a sequence by member pointer, not by these strings.
 */
#include "core/sound/voice_over.hpp"

namespace Tarsel::VoiceOver {

void Tarsel_VoiceOver::VoiceOver::describe(engine::Type<VoiceOver>& type)
{
    // The strings are the names under which outside data reaches the members, so a name changed
    // here must change in the data too.
    type.field("Id", &VoiceOver::Id);
    type.field("Delay", &VoiceOver::Delay);
    type.field("Length", &VoiceOver::Length);
}

void Tarsel_VoiceOver::describe(engine::Type<Tarsel_VoiceOver>& type)
{
    // A sequence added to the struct needs its own line here; without it, code that works from the
    // description does not know the member and leaves it empty.
    type.field("CUTSCENE_1a_The_strand", &Tarsel_VoiceOver::CUTSCENE_1a_The_strand);
    type.field("CUTSCENE_1b_The_car", &Tarsel_VoiceOver::CUTSCENE_1b_The_car);
    type.field("CUTSCENE_1c_Granny_s_room", &Tarsel_VoiceOver::CUTSCENE_1c_Granny_s_room);
    type.field("CUTSCENE_2a_Xmas_the_kitchen", &Tarsel_VoiceOver::CUTSCENE_2a_Xmas_the_kitchen);
    type.field("CUTSCENE_2b_Xmas_the_lower_corridor", &Tarsel_VoiceOver::CUTSCENE_2b_Xmas_the_lower_corridor);
    type.field("CUTSCENE_3_Ending_I", &Tarsel_VoiceOver::CUTSCENE_3_Ending_I);
    type.field("CUTSCENE_4_Ending_II", &Tarsel_VoiceOver::CUTSCENE_4_Ending_II);
    type.field("CUTSCENE_5_Ending_III", &Tarsel_VoiceOver::CUTSCENE_5_Ending_III);
    type.field("CUTSCENE_6_Ending_IV", &Tarsel_VoiceOver::CUTSCENE_6_Ending_IV);
    type.field("CUTSCENE_7_Ending_V", &Tarsel_VoiceOver::CUTSCENE_7_Ending_V);
    type.field("CUTSCENE_8_Ending_VI", &Tarsel_VoiceOver::CUTSCENE_8_Ending_VI);
    type.field("CUTSCENE_9_Ramko_saves_Nilo", &Tarsel_VoiceOver::CUTSCENE_9_Ramko_saves_Nilo);
    type.field("INGAME_1_The_radio_speaks_to_Nilo", &Tarsel_VoiceOver::INGAME_1_The_radio_speaks_to_Nilo);
    type.field("INGAME_2_The_messages_from_Vessa", &Tarsel_VoiceOver::INGAME_2_The_messages_from_Vessa);
    type.field("INGAME_3_The_phone_call", &Tarsel_VoiceOver::INGAME_3_The_phone_call);
    type.field("INGAME_4_Vessa_replies", &Tarsel_VoiceOver::INGAME_4_Vessa_replies);
    type.field("INGAME_4_Vessa_replies_b", &Tarsel_VoiceOver::INGAME_4_Vessa_replies_b);
    type.field("INGAME_5_Vessa_tells_of_Oediphus", &Tarsel_VoiceOver::INGAME_5_Vessa_tells_of_Oediphus);
    type.field("INGAME_6_Vessa_tells_of_Pinocchio", &Tarsel_VoiceOver::INGAME_6_Vessa_tells_of_Pinocchio);
    type.field("INGAME_7_The_Blue_Fairy_talks_again", &Tarsel_VoiceOver::INGAME_7_The_Blue_Fairy_talks_again);
    type.field("INGAME_8_The_King_of_Thebes_babbles", &Tarsel_VoiceOver::INGAME_8_The_King_of_Thebes_babbles);
    type.field("INGAME_9_Ordessa_screams_of_anger", &Tarsel_VoiceOver::INGAME_9_Ordessa_screams_of_anger);
    type.field("INGAME_10_Ramko_s_dialogue", &Tarsel_VoiceOver::INGAME_10_Ramko_s_dialogue);
    type.field("INGAME_11_Vessa_talks_King_of_Thebes", &Tarsel_VoiceOver::INGAME_11_Vessa_talks_King_of_Thebes);
}

}

/*
 * Gives each stored record its engine description by handing the type to the record's own fields()
 * list, so that names and order are written down once and shared with other users of that list,
 * such as CloneProfileData.
 */
#include "core/profile/profile.hpp"

#include "core/profile/profile_cfg.hpp"

namespace Tarsel::System {

void Tarsel_ProfileCfg::describe(engine::Type<Tarsel_ProfileCfg>& type)
{
    fields(type);
}

void Tarsel_ProfileObject::describe(engine::Type<Tarsel_ProfileObject>& type)
{
    fields(type);
}

void Tarsel_ProfileGlyphs::describe(engine::Type<Tarsel_ProfileGlyphs>& type)
{
    fields(type);
}

void Tarsel_ProfileDoor::describe(engine::Type<Tarsel_ProfileDoor>& type)
{
    fields(type);
}

void Tarsel_Profile::describe(engine::Type<Tarsel_Profile>& type)
{
    fields(type);
}

void ProfileData::describe(engine::Type<ProfileData>& type)
{
    fields(type);
}

}

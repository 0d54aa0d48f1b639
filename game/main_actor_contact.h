// What contact handlers ask of the acting record, and the resident call that they make after setting +0x2B.
#pragma once

#include "game/contact.h"

/// Bit 0 of the acting record's byte +0x145 (typed MainActor, the only declaration that reaches it).
inline bool byte_145_bit_0(Ptr<MainActor> acting) { return acting->byte_145() & 1; }
inline bool contacts_stopped(Ptr<MainActor> acting) { return acting->half_17E() & MainStatus::stops_contacts; }
inline bool has_flag_0x02_or_0x04(Ptr<MainActor> acting) {
    return acting->flags() & (ActorFlag::flag_0x02 | ActorFlag::flag_0x04);
}

/// resident_80022D08 (acting, object, 1, a3) after +0x2B is set from contact_angle; `object` may be 0.
inline Call angle_then_resident_80022D08(Ptr<MainActor> acting, Ptr<Actor> object, s32 in_a3) {
    note_contact_direction(acting);
    return resident_80022D08(acting, object, 1, in_a3);
}

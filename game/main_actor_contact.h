// What contact handlers ask of the main actor, and how they hurt it.
#pragma once

#include "game/contact.h"

/// What object_gate_byte holds once a contact has begun a scene.
inline constexpr int contact_scene = 2;

/// Values of contact_code that a hit of the contact search or the support reaction leaves: it holds on to the record,
/// or to an upright cylinder.
enum ContactCode : u8 { held_on = 1, cylinder_held = 3 };

inline bool is_rising(Ptr<MainActor> player) { return player->jump_phase() & 1; }
inline bool is_intangible(Ptr<MainActor> player) { return player->status() & MainStatus::stops_contacts; }
inline bool is_invulnerable(Ptr<MainActor> player) {
    return player->flags() & (ActorFlag::dealt_with | ActorFlag::immovable);
}

/// On which face the main actor meets the object; negative while the two are apart.
inline Call classify_contact(Ptr<Actor> player, Ptr<Actor> object, s32 mode) {
    return resident_8001F40C(player, object, mode);
}
/// What usually follows classify_contact, handed its answer.
inline Call resolve_contact(Ptr<Actor> player, Ptr<Actor> object, s32 contact_class, s32 force) {
    return resident_8001FF7C(player, object, contact_class, force);
}

/// Nonzero: the two touch.
inline Call bump_against(Ptr<Actor> player, Ptr<Actor> object) { return resident_8001F830(player, object); }
/// (object, code, a, b): hands the meeting over to the object, which reacts by the code. No answer is read.
inline constexpr Routine hand_over_object = resident_8001FDB4;

/// The resident contact test of a first record against a second, with a reference record of the second's: zero when
/// it declines, nonzero when it accepts. What it tests is the resident program's; callers read only that answer.
inline Call test_contact_with_reference(Ptr<Actor> first, Ptr<Actor> second, Ptr<Part> reference) {
    return resident_80024BD8(first, second, reference);
}

/// Reports the main actor's contact, from the direction noted earlier; `culprit` may be 0. Zero: nothing came of it.
inline Call report_contact(Ptr<Actor> player, Ptr<Actor> culprit, s32 manner) {
    return resident_80022D08(player, culprit, 1, manner);
}
/// report_contact with its arguments, the 1 among them, already placed.
inline Call report_contact() { return resident_80022D08(); }
/// The contact comes from contact_angle; `culprit` may be 0.
inline Call report_contact_at_angle(Ptr<MainActor> player, Ptr<Actor> culprit, s32 manner) {
    note_contact_direction(player);
    return report_contact(player, culprit, manner);
}

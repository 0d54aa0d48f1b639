// Stage E's doors. One behaviour routine sets a door up by its variant from tables in overlay data and then runs the
// variant's step every frame: a leaf that swings on its hinge, a door that rises into the ceiling, or a passage that
// hands the main actor on to another area. What the doors' routines share: the record, the cells and the steps.
#pragma once

#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/kind_table_object.h"
#include "game/stage_objects.h"

namespace stage_e_doors {

using namespace stage_objects;
using kind_table_objects::play_refusal_sound;

/// Of the fields that all doors share, direction_flag says which way the leaf swings: 0 back, 1 forward, else not at
/// all.
struct Door : kind_table_objects::KindTableObject {
    FIELD(s16, countdown, 0x40)
    FIELD(s16, delay, 0x42)
    FIELD(u16, destination, 0x7A)  // exit_destination of the way through it
    FIELD(s16, entrance, 0x7C)     // the area_section of a main actor that comes in through it
    FIELD(s16, rest_y, 0x8A)       // where a rising door stops
};

/// The flag gate of several steps: the door is touched, the main actor touches something and may be taken over. Its
/// first test ends the caller's block, the other two are blocks of four: RUN(first, first + 0x10, ...), then
/// `passed()`.
inline Answer main_actor_at_door(Ref<Door> self) {
    SECTION(0x00) {
        IF (self->contact(), AND(0x00, 4, main_actor->contact()), AND(0x10, 4, !main_actor->busy())) return done(true);
        return done(false);
    }
}

// The leaf swings 16 a frame and stops at a quarter of a turn from where it is shut, either way.
inline constexpr s32 swing_step = 16, swing_limit = 768;
inline constexpr s32 leaf_open = 1024;  // a leaf that stands open beyond the limit, for a main actor coming in
inline constexpr s32 countdown_start = 15;

inline constexpr u16 rumble_pace = 0xF;  // the rumble sounds on passes whose low bits these are clear
inline bool rumble_is_due() { return (run_pass_count & rumble_pace) == 0; }
inline Call play_rumble() { return play_sound(13, -29, 0); }

/// The exit that a passage writes when its door has let the main actor through.
inline constexpr u16 passage_destination = 0x1000;
inline constexpr u8 plain_transition = 1;

/// The main actor's state while a door holds it: it waits to be taken through.
inline constexpr u8 at_door_main_state = 4, at_door_state = 36;

/// Labels that the doors' steps give themselves through resident_800735F4.
enum Label : s32 {
    zone_door_label = 72,
    open_door_label = 74,
    plain_door_label = 82,
    small_door_label = 103,
    covered_door_label = 106,
};

/// The zone door: it takes a main actor in that stands in its zone and is free, and waits for it to leave again.
enum ZoneDoor : u8 { zone_waiting, zone_entering, zone_passing, zone_left };

/// The modes of the door that rises, and of the covered door.
enum RisingMode : u8 { rising_shut, rising_moves, rising_done };
enum CoverMode : u8 { cover_on, cover_opening, cover_returning };
/// While the cover is on: it begins to come off at stage_e_cover_progress 1, and the door opens from 2.
enum Cover : u8 { cover_waiting, cover_lifting };
/// Values of stage_e_cover_progress; from cover_lifted on the leaf swings.
inline constexpr u8 cover_starts = 1, cover_off = 2, cover_lifted = 3;
inline constexpr s32 cover_effect = 522, cover_effect_bias = -32;

/// The rising door rises once both paired launchers are done: bits 2 and 3 of launch_bits.
inline bool rising_door_released() { return (launch_bits >> 2 & 3) == 3; }

/// A risen door leaves a piece of itself below, which an actor of its own plays.
inline constexpr Routine risen_piece_behaviour{0x8012B324};
inline constexpr s16 risen_piece_y = -6080;
inline constexpr s32 risen_piece_offset_x = 150;
inline void place_risen_piece(Ptr<Door> piece, Ptr<Door> door) {
    piece->behaviour() = risen_piece_behaviour;
    piece->variant() = 0;
    piece->y() = risen_piece_y;
    piece->x() = u16(door->x()) - risen_piece_offset_x;
    piece->z() = door->z();
}

}  // namespace stage_e_doors

// Behaviour set F: an object with a linked record and a glow cycle. It wakes when the reference position
// comes near, looks around, patrols or runs along the span of its kind, decides by range and facing, extends and
// collapses its link, and can be pushed or thrown off. What the set's routines share: the records, the tables, and
// the procedures that its bodies carry inline (the ring test, the walk step, the edge check and the turn-around).
#pragma once

#include "game/game.h"
#include "game/main_actor.h"
#include "game/mode.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"

namespace stage_e::set_f {

struct SetFObject;

/// The linked record: placed at the object, with the object's vertical offset +0x72 added to its y; its value is what
/// the extend worker raises to 512 and moves back toward 160.
struct LinkedRecord : Record {
    FIELD(u8, lifecycle_byte, 0x04)
    FIELD(Ptr<SetFObject>, object, 0x10)
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x2E)
    FIELD(s16, z, 0x30)
    FIELD(s32, fixed_value, 0x34)  // the linked value in 16.16 fixed point: (value << 16) + 256
    FIELD(s16, value, 0x36)
};

/// The second record M, whose address the object keeps at +0xC0: the set hands it to resident_80051B04, and the glow
/// step writes its three glow components +0x38 to +0x3C.
struct SecondRecord : Record {
    FIELD(s16, half_0A, 0x0A)            // -1024 at set-up
    FIELD(s16, glow_component_3A, 0x3A)  // the second of the glow components: g, which the push sequence reads
};

struct SetFObject : Actor {
    FIELD(u8, set_up_kind_index, 0x03)  // the kind index, read by the set-up
    FIELD(u8, glow_phase, 0x03)         // after the set-up
    FIELD(u8, second_sub_state, 0x07)
    FIELD(u16, glow_counter, 0x0E)
    FIELD(Ptr<LinkedRecord>, link, 0x10)
    FIELD(u8, hold_counter, 0x2B)           // lifecycle 1: calls left without a behaviour entry
    FIELD(u8, flight_direction, 0x2B)       // lifecycle 2: the angle is the value << 4
    FIELD(u16, wait_counter, 0x40)          // of the wait entry, in frames
    FIELD(u16, look_passes, 0x40)           // the look-around passes that remain
    FIELD(u16, patrol_timer, 0x40)          // of the patrol worker
    FIELD(u16, frame_counter, 0x40)         // of the extend worker's steps
    FIELD(u16, flight_frame_counter, 0x40)  // of the thrown-off flight, 80 at launch
    FIELD(u16, after_turn, 0x42)            // frames of walking after a turn, without the edge check
    FIELD(u8, byte_47, 0x47)                // the set-up copies facing_flag here
    FIELD(s16, lookahead_factor, 0x4A)
    FIELD(s16, flight_vertical_speed, 0x4A)  // in the flight: negative while it rises
    FIELD(s16, fall_speed, 0x50)
    FIELD(u8, link_mark, 0x5E)
    FIELD(s16, base_heading, 0x60)
    FIELD(s16, turn_target, 0x64)
    FIELD(s16, look_heading_64, 0x64)  // with +0x66 and +0x68, the three look-around target headings
    FIELD(s16, look_heading_66, 0x66)
    FIELD(s16, look_heading_68, 0x68)
    FIELD(s16, link_value, 0x6A)
    FIELD(s16, link_vertical_offset, 0x72)
    FIELD(s16, kind_index, 0x74)
    FIELD(s16, extent_80, 0x80)  // with +0x82 and the glow extents, the fixed extents of the set-up
    FIELD(s16, extent_82, 0x82)
    FIELD(s16, glow_extent_84, 0x84)  // the two glow extents
    FIELD(s16, glow_extent_86, 0x86)
    FIELD(u8, facing_flag, 0xBE)                   // nonzero: it faces against its base heading
    FIELD(u8, no_link, 0xBF)                       // nonzero: no link is made or released; also the speed tables' index
    FIELD(Ptr<SecondRecord>, second_record, 0xC0)  // M
};

/// Values of the lifecycle byte +4.
struct Lifecycle {
    enum : u8 { set_up, active, pushed_or_thrown, hand_off };
};

/// Glow phases of the glow step.
enum Glow : u8 { idle, growing, holding, shrinking };

/// Behaviour states of lifecycle 1, as the dispatcher's table words lead.
enum State : u8 { choosing, waiting, looking_around, patrolling, deciding, running, extending, waking, states };

inline constexpr Table<u8> wait_lengths{0x80137230}, next_states{0x8013722C}, patrol_lengths{0x80137234};
inline constexpr Table<u16> walk_speeds{0x80137238}, run_speeds{0x8013723C};

// The set's routines that its bodies call. The set's workers call the range clamp the span clamp, and the phase step
// the glow step, and the ahead actor's spawner the companion spawner.
inline constexpr Routine range_clamp{0x80120804}, phase_step{0x801208B4}, spawn_ahead_actor{0x80113CB4};
inline constexpr Routine wake_worker{0x80120C34}, next_state_chooser{0x80120DA0}, look_around_worker{0x80120F00},
    patrol_worker{0x801210A4}, decision_worker{0x801213F4}, run_worker{0x80121678}, extend_worker{0x80121BAC},
    collapse_worker{0x80121F54}, flight_worker{0x8012212C};

inline constexpr s32 value_12 = 12, value_45 = 45, value_47 = 47;  // a1 of resident_80051B70 and resident_80051B04; a2
inline constexpr s32 sound_147 = 147;
inline constexpr s32 link_id = 515;
inline constexpr s16 link_value_base =
    160;  // the linked value at set-up, and the value that the second value step moves it toward
inline constexpr s16 link_value_top = 512, link_step = 16;
inline constexpr s16 turn_step = 256;
inline constexpr u16 frames_after_turn = 15;
inline constexpr s32 below_height_limit = -500;
inline constexpr u8 z_limit_value = 16;  // the +0x2A value with which z is held at the z limit
inline constexpr s16 z_limit = 14040;

// ---- the proximity ring test ----

/// Bits of main_actor's +0x17E that block the proximity tests.
inline constexpr u16 proximity_blocking_bits = 0x8200;
inline constexpr u32 ring_reach = 2000, inner_ring = 1000;
inline constexpr u32 height_window = 1100, height_window_start = 800;  // the difference lies within -800..300

enum Ring : u8 { out_of_reach, outer_ring, inner_ring_reached };

inline bool main_actor_blocks_proximity() { return (main_actor->half_17E() & proximity_blocking_bits) != 0; }

/// The squared distance to ref_position, in a0, with the raw height difference left in `difference`.
inline void ring_distance_squared(Ptr<SetFObject> object, Int difference) {
    const u16 reference_x = ref_position->x();
    const s32 dx = s16(reference_x - u16(object->x()));
    const u16 reference_z = ref_position->z();
    const s32 dz = s16(reference_z - u16(object->z()));
    const u16 reference_y = ref_position->y();
    difference = s32(reference_y) - s32(u16(object->y()));
    const s32 dy = s16(difference);
    a1 = mul(dx, dx);
    a0 = mul(dz, dz);
    v1 = mul(dy, dy);
    a0 = a0 + a1;
    a0 = a0 + v1;
}

// The ring from the root in v0, in three blocks; the ring is left in v1.

/// The distance into a0; true when it is past the outer ring, with v1 = out_of_reach for either way out.
inline bool beyond_ring_reach() {
    a0 = v0 & 0xFFFF;
    v1 = out_of_reach;
    return u32(a0) > ring_reach;
}

inline bool outside_height_window(s32 difference) {
    return u32((difference + height_window_start) & 0xFFFF) > height_window;
}

inline void pick_ring() { v1 = u32(a0) <= inner_ring ? inner_ring_reached : outer_ring; }

// ---- the direction to the main actor ----

/// The arguments of the atan2 that gives the heading from the object toward the main actor.
inline void aim_at_main_actor(Ptr<SetFObject> object) {
    const u16 main_z = main_actor->z();
    const s32 dz = s16(main_z - u16(object->z()));
    const u16 main_x = main_actor->x();
    a1 = s16(main_x - u16(object->x()));
    a0 = -dz;
}

// ---- the turn-around ----

/// The turn target: (+0x60 + 2048) & 0xFFF with the facing flag 0, else +0x60 unmasked.
inline s32 turn_around_target(Ptr<SetFObject> object) {
    if (object->facing_flag() == 0) return (u16(object->base_heading()) + half_turn) & 0xFFF;
    return u16(object->base_heading());
}

inline void start_turn_around(Ptr<SetFObject> object) {
    object->half_58() = 0;
    object->turn_target() = turn_around_target(object);
    object->second_sub_state() = object->second_sub_state() + 1;
}

/// The speed of the table entry: as it stands with the facing flag 0, else negated.
inline void load_speed(Ptr<SetFObject> object, Table<u16> speeds) {
    const u8 index = object->no_link();
    const u8 facing = object->facing_flag();
    const u16 speed = speeds[index];
    object->speed() = facing == 0 ? speed : -speed;
}

// ---- the edge check's look-ahead ----

inline void lookahead_arguments(Ptr<SetFObject> object) {
    const s16 speed = object->speed();
    a1 = (s32(speed) >> 8) + 32;
    a3 = mul(object->lookahead_factor(), speed);
    a2 = s32(a3) >> 16;
}

/// After a look-ahead call that answered 0: y minus the height in the scratchpad (the s16 at 0x1F8001A4) is below
/// -500.
inline bool below_height_limit_test(Ptr<SetFObject> object) {
    return s32(object->y()) - s32(scratchpad_height) < below_height_limit;
}

/// Releases the linked record and forgets it.
inline void release_linked_record(Ptr<SetFObject> object, Ptr<LinkedRecord> link) {
    link->lifecycle_byte() = Life::release;
    object->link() = 0;
    object->link_mark() = 0;
}

/// The linked record's place: the object's x, y + the vertical offset +0x72, z.
inline void place_link(Ptr<LinkedRecord> link, Ptr<SetFObject> object) {
    link->x() = object->x();
    const u16 y = object->y();
    link->y() = y + u16(object->link_vertical_offset());
    link->z() = object->z();
}

/// The linked value, the offset (`base` - value) / 2 rounded toward zero, and the record's value with the
/// fraction 0x100.
inline void set_link_value(Ptr<SetFObject> object, Ptr<LinkedRecord> link, s32 value, s32 base) {
    const s32 n = s16(value);
    const s32 gap = base - n;
    object->link_vertical_offset() = (gap + s32(u32(gap) >> 31)) >> 1;
    object->link_value() = value;
    link->fixed_value() = (n << 16) + 256;
}

}  // namespace stage_e::set_f

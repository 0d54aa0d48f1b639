// The area's doors. One driver runs all fourteen; each is known by the number of the room that it leads to.
#pragma once

#include "game/game.h"

namespace doors {

struct Door : Actor {
    FIELD(u8, room, 0x03)  // indexes every per-door table
    FIELD(u8, hinge_side, 0x46)
    FIELD(s16, swing, 0x50)  // how far the leaf stands open
    FIELD(s16, shut_heading, 0x5A)
    FIELD(u8, phase, 0x5E)
    FIELD(u8, side, 0x5F)        // 0 or 1: the way through; it flips while the main actor is inside
    FIELD(s16, trigger_x, 0x60)  // from the door to where the main actor touches it
    FIELD(s16, trigger_y, 0x62)
    FIELD(s16, trigger_z, 0x64)
    FIELD(s16, second_of_pair, 0x66)
    FIELD(s16, leading, 0x68)  // of a pair, this is the door that the main actor is passing
    FIELD(s16, home_x, 0x88)
    FIELD(s16, home_z, 0x8C)
    FIELD(u8, has_leaf, 0xBF)  // else it is a bare opening, and silent
};

/// Values of door_handshake. A door asks; the resident program changes the scene and answers.
struct Handshake {
    enum : u8 { none, riding_in, inside, riding_out, outside, walking_in };
};

// Values of Door::phase.
enum CornerPhase { corner_blocked, corner_open };
enum BridgePhase { bridge_raised, bridge_lowered };

inline constexpr int door_count = 14, model_bank = 12, fully_open = 1024, gate_parts = 2;
inline constexpr int wall_burst_stage = 5;  // of travel_stage
inline constexpr int door_gate = 2;         // in object_gate_byte: a door holds the stage
inline constexpr int inside_reach = 800;    // added to the contact cylinder while the main actor is in the room
inline constexpr int gate_opened = 0x80;    // in opening_switch_bits
inline constexpr int drawbridge_released = 0x80, drawbridge_down = 0x40;  // in timed_object_flags

// ---- the resident program's door services ----

inline Call start_walking_in(Ptr<Door> door) { return resident_800732C0(door); }
inline Call start_walking_out(Ptr<Door> door) { return resident_80073300(door); }
/// Nonzero once it stands open.
inline Call swing_open(Ptr<Door> door) { return resident_80072E60(door); }
inline Call start_shutting(Ptr<Door> door) { return resident_80072EFC(door); }
/// Nonzero once it has shut.
inline Call swing_shut(Ptr<Door> door) { return resident_80072F14(door); }
/// One frame of the whole way in and out again. Nonzero at its end.
inline Call run_plain_door(Ptr<Door> door) { return resident_80073328(door); }
inline Call label_door(Ptr<Door> door, s32 label) { return resident_800735F4(door, label); }
inline Call show_door(Ptr<Door> door) { return resident_80077EBC(door); }
inline Call halt_main_actor() { return resident_80054198(main_actor); }
inline Call play_door_sound() { return play_sound(23, 0, 15); }
inline Call play_refusal_sound(s32 volume) { return play_sound(25, 0, volume); }

// ---- small steps ----

inline bool main_actor_in_zone(Ptr<Door> door) { return main_actor->zone() == door->zone(); }
inline bool main_actor_stands() { return main_actor->state() == 0; }
inline bool main_actor_is_shrunk() { return main_actor->condition() & MainCondition::shrunk; }
inline bool leads_to_current_room(Ptr<Door> door) { return room_number == door->room(); }
inline void publish_side(Ptr<Door> door) { door_side = (1 - door->side()) << 4; }
inline void hold_stage() { object_gate_byte = door_gate; }
inline void flip_side(Ptr<Door> door) { door->side() = 1 - door->side(); }

inline void announce_entry(Ptr<Door> door, u8 handshake) {
    door_handshake = handshake;
    publish_side(door);
    room_number = door->room();
}

inline void extend_reach(Ptr<Door> door, s32 by) {
    door->top() += by;
    door->height() += by;
}

/// Takes the door out of the contact walks for the length of a passage, and moves on a step.
inline void begin_passage(Ptr<Door> door) {
    door->flags() = ActorFlag::dealt_with;
    ++door->sub_state();
}

inline void end_passage(Ptr<Door> door) {
    door->flags() = ActorFlag::active;
    ++door->sub_state();
}

/// The last passage of all, after which the steps start afresh.
inline void end_visit(Ptr<Door> door) {
    door->flags() = ActorFlag::active;
    door->sub_state() = 0;
    flip_side(door);
    extend_reach(door, -inside_reach);
}

// ---- sections ----

/// Moves the door along z while its room is shown. RUN(first, first + 0x24, ...); the last block is the caller's too.
inline Answer place_in_depth(Ref<Door> self, s32 shift, u32 last_count) {
    constexpr Int z{v0};

    SECTION(0) {
        IF (in_room, AND(0x00, 5, leads_to_current_room(self))) {
            BLOCK(0x14, 3);
            z = self->home_z() + shift;
        } else {
            BLOCK(0x20, 1);
            z = self->home_z();
        }
        JOIN(0x24, last_count);
        self->z() = z;
        return done();
    }
}

/// The states of a door that opens by itself once the main actor stands in its zone.
struct ZoneDoor {
    enum : u8 { awaiting_entry, opening, visiting, awaiting_departure };
};

/// ZoneDoor::visiting. RUN(first, first + 0x10, ...).
inline Answer run_visit(Ref<Door> self) {
    constexpr Int over{v0};

    SECTION(0) {
        JOIN(0x00, 2);
        CALL(run_plain_door(self), 0x08, 2);
        if (over) {
            BLOCK(0x10, 5);
            ++self->state();
        }
        return done();
    }
}

/// In set_up.cpp, run.cpp and sliding_gate.cpp.
Answer set_up(Ref<Door> self);
Answer run(Ref<Door> self);
Answer build_gate(Ref<Door> self, u32 last_count);

}  // namespace doors

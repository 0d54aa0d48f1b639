// The area's doors. One driver runs all fourteen; each is known by the number of the room that it leads to.
#pragma once

#include "game/door.h"

namespace doors {

// Values of Door::phase.
enum CornerPhase { corner_blocked, corner_open };
enum BridgePhase { bridge_raised, bridge_lowered };

inline constexpr int door_count = 14, model_bank = 12, fully_open = 1024, gate_parts = 2;
inline constexpr int wall_burst_stage = 5;  // of travel_stage
inline constexpr int door_gate = 2;         // in object_gate_byte: a door holds the stage
inline constexpr int inside_reach = 800;    // added to the contact cylinder while the main actor is in the room
inline constexpr int gate_opened = 0x80;    // in opening_switch_bits
inline constexpr int drawbridge_released = 0x80, drawbridge_down = 0x40;  // in timed_object_flags
/// The upper half of the case tables' address. A dispatcher readies it in v0, and an index past its table returns with
/// it.
inline constexpr Address case_tables_page = 0x80110000;

// ---- small steps ----

inline bool main_actor_in_zone(Ptr<Door> door) { return main_actor->zone() == door->zone(); }
inline bool main_actor_stands() { return main_actor->state() == 0; }
inline bool main_actor_is_shrunk() { return main_actor->condition() & MainCondition::bit_04; }
inline bool leads_to_current_room(Ptr<Door> door) { return entry_byte == door->kind_byte(); }
/// Tells the stage the side that the main actor will come out on, from the side as it was read.
inline void publish_side_as_read(u8 side) { sequence_parameter = (1 - side) << 4; }
inline void publish_side(Ptr<Door> door) { publish_side_as_read(door->side()); }
inline void hold_stage() { object_gate_byte = door_gate; }
inline void flip_side(Ptr<Door> door) { door->side() = 1 - door->side(); }

/// Shows the door's room; answers the gate byte, which is read before the room is stored, in its test's delay slot.
inline u8 show_room_and_read_gate(Ptr<Door> door) {
    const u8 room = door->kind_byte(), gate = object_gate_byte;
    entry_byte = room;
    return gate;
}

/// The side is read before the handshake is stored.
inline void publish_entry(Ptr<Door> door, u8 handshake) {
    const u8 side = door->side();
    handshake_byte = handshake;
    publish_side_as_read(side);
}
inline void announce_entry(Ptr<Door> door, u8 handshake) {
    publish_entry(door, handshake);
    entry_byte = door->kind_byte();
}
/// The same, answering the gate byte as show_room_and_read_gate does.
inline u8 announce_entry_and_read_gate(Ptr<Door> door, u8 handshake) {
    publish_entry(door, handshake);
    return show_room_and_read_gate(door);
}

/// Tells the stage that a rider goes out; answers the gate byte, which is read first.
inline u8 announce_exit_and_read_gate() {
    const u8 gate = object_gate_byte;
    handshake_byte = Handshake::second_claim;
    return gate;
}

/// Both reaches are read before either is stored.
inline void extend_reach(Ptr<Door> door, s32 by) {
    const u16 top = door->top(), height = door->height();
    door->top() = top + by;
    door->height() = height + by;
}

/// The same where the sums wait in registers for a later block, which stores them with store_reach.
inline void read_reach(Ptr<Door> door, s32 by, Int top, Int height) {
    top = u16(door->top()) + by;
    height = u16(door->height()) + by;
}
inline void store_reach(Ptr<Door> door, Int top, Int height) {
    door->top() = top;
    door->height() = height;
}

/// Takes the door out of the contact walks for the length of a passage, and moves on a step.
/// The step is read before the door's flags are stored.
inline void begin_passage(Ptr<Door> door) {
    const u8 step = door->sub_state();
    door->flags() = ActorFlag::dealt_with;
    door->sub_state() = step + 1;
}

inline void end_passage(Ptr<Door> door) {
    const u8 step = door->sub_state();
    door->flags() = ActorFlag::active;
    door->sub_state() = step + 1;
}

/// end_passage, then flip_side, with the side read before the step is stored.
inline void end_passage_on_other_side(Ptr<Door> door) {
    const u8 step = door->sub_state();
    door->flags() = ActorFlag::active;
    const u8 side = door->side();
    door->sub_state() = step + 1;
    door->side() = 1 - side;
}

/// The last passage of all, after which the steps start afresh, from the side as it was read.
inline void end_visit(Ptr<Door> door, u8 side) {
    door->flags() = ActorFlag::active;
    door->sub_state() = 0;
    door->side() = 1 - side;
    extend_reach(door, -inside_reach);
}
inline void end_visit(Ptr<Door> door) { end_visit(door, door->side()); }

// ---- sections ----

/// Moves the door along z while its room is shown. RUN(first, first + 0x24, ...); the last block is the caller's too.
inline Answer place_in_depth(Ref<Door> self, s32 shift, u32 last_count) {
    constexpr Int z{v0};

    SECTION(0) {
        IF (entry_flag, AND(0x00, 5, leads_to_current_room(self))) {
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
        CALL(resident_80073328(self), 0x08, 2);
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

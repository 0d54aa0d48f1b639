// The kind-table objects: fourteen kinds that one driver sets up and runs, each known by its kind byte.
#pragma once

#include "game/kind_table_object.h"

namespace kind_table_objects {

// Values of KindTableObject::phase.
enum ActivationPhase { awaiting_activation, activated };
enum PartRaisingPhase { raising_phase, trigger_phase };

inline constexpr int kind_count = 14, set_up_argument = 12, value_1024 = 1024;
/// An object_stack_count of this or more lets the set-up apply the part values.
inline constexpr int needed_stack_count = 2;
inline constexpr int shake_start_value = 5;  // of progress_800BFA3A: the shake starts once it is 5 or more
inline constexpr int gate_value = 2;         // what a claim writes into object_gate_byte
inline constexpr int extent_b_shift = 800;   // added to the extent-B pair at the first flip, taken off at the second
inline constexpr int opening_flag = 0x80;    // in progress_800BFA32
inline constexpr int raising_start_bit = 0x80, raising_end_bit = 0x40;  // in progress_800BFA44
/// The upper half of the case tables' address. A dispatcher readies it in v0, and an index past its table returns with
/// it.
inline constexpr Address case_tables_page = 0x80110000;

// ---- small steps ----

inline bool main_actor_state_0() { return main_actor->state() == 0; }
inline bool kind_is_selected(Ptr<KindTableObject> object) { return selected_kind == object->kind_byte(); }
/// Writes (1 - the sequence parameter) << 4 into 0x800BF81F, from the parameter as it was read.
inline void publish_sequence_parameter_as_read(u8 parameter) { published_sequence_parameter = (1 - parameter) << 4; }
/// The same from the object, with the 1 taken from sequence state 1 as it stands in its register: the parameter passes
/// through v0 and the result stays there, with the flag byte's page in v1, for the step that follows.
inline void publish_sequence_parameter(Ptr<KindTableObject> object, Int state_1) {
    v0 = object->sequence_parameter();
    v1 = progress_page;
    v0 = (state_1 - v0) << 4;
    published_sequence_parameter = v0;
}
inline void set_object_gate() { object_gate_byte = gate_value; }
inline void flip_sequence_parameter(Ptr<KindTableObject> object) {
    object->sequence_parameter() = 1 - object->sequence_parameter();
}

/// Selects the object's kind, which waits in v0; answers the gate byte, which is read before the kind is stored, in its
/// test's delay slot.
inline u8 select_kind_and_read_gate(Ptr<KindTableObject> object) {
    v0 = object->kind_byte();
    const u8 gate = object_gate_byte;
    selected_kind = v0;
    return gate;
}

/// The sequence parameter is read before the handshake is stored.
inline void publish_claim(Ptr<KindTableObject> object, u8 handshake) {
    const u8 parameter = object->sequence_parameter();
    handshake_byte = handshake;
    publish_sequence_parameter_as_read(parameter);
}
inline void announce_claim(Ptr<KindTableObject> object, u8 handshake) {
    publish_claim(object, handshake);
    selected_kind = object->kind_byte();
}
/// The same, answering the gate byte as select_kind_and_read_gate does.
inline u8 announce_claim_and_read_gate(Ptr<KindTableObject> object, u8 handshake) {
    publish_claim(object, handshake);
    return select_kind_and_read_gate(object);
}

/// Announces the second claim; answers the gate byte, which is read first.
inline u8 announce_second_claim_and_read_gate() {
    const u8 gate = object_gate_byte;
    v0 = Handshake::second_claim;  // stays
    handshake_byte = v0;
    return gate;
}

/// Both halves of the extent-B pair are read before either is stored.
inline void move_extent_b(Ptr<KindTableObject> object, s32 by) {
    const u16 half = object->half_extent_b(), whole = object->extent_b();
    object->half_extent_b() = half + by;
    object->extent_b() = whole + by;
}

/// The same where the sums wait in registers for a later block, which stores them with store_extent_b.
inline void read_extent_b(Ptr<KindTableObject> object, s32 by, Int half, Int whole) {
    half = u16(object->half_extent_b()) + by;
    whole = u16(object->extent_b()) + by;
}
inline void store_extent_b(Ptr<KindTableObject> object, Int half, Int whole) {
    object->half_extent_b() = half;
    object->extent_b() = whole;
}

/// The claim's activity byte 2, and the next step.
/// The step is read before the activity byte is stored; the next step stays in v0 for the claim's call.
inline void begin_half(Ptr<KindTableObject> object) {
    v0 = object->handshake_step();
    object->activity() = ActorFlag::flag_0x02;
    v0 = v0 + 1;
    object->handshake_step() = v0;
}

inline void end_half(Ptr<KindTableObject> object) {
    const u8 step = object->handshake_step();
    object->activity() = ActorFlag::bit_0x01;
    object->handshake_step() = step + 1;
}

/// end_half, then flip_sequence_parameter, with the sequence parameter read before the step is stored.
inline void end_half_with_flip(Ptr<KindTableObject> object) {
    const u8 step = object->handshake_step();
    object->activity() = ActorFlag::bit_0x01;
    const u8 parameter = object->sequence_parameter();
    object->handshake_step() = step + 1;
    object->sequence_parameter() = 1 - parameter;
}

/// The second flip, after which the steps start afresh, from the sequence parameter as it was read.
inline void second_flip(Ptr<KindTableObject> object, u8 parameter) {
    object->activity() = ActorFlag::bit_0x01;
    object->handshake_step() = 0;
    object->sequence_parameter() = 1 - parameter;
    move_extent_b(object, -extent_b_shift);
}
inline void second_flip(Ptr<KindTableObject> object) { second_flip(object, object->sequence_parameter()); }
/// second_flip from the sequence parameter that the caller has read into a0, leaving the lowered extent-B pair in v1
/// and a0.
inline void second_flip_from_a0(Ptr<KindTableObject> object) {
    object->activity() = ActorFlag::bit_0x01;
    object->handshake_step() = 0;
    v1 = 1 - a0;
    object->sequence_parameter() = v1;
    read_extent_b(object, -extent_b_shift, v1, a0);
    store_extent_b(object, v1, a0);
}
/// Whether the main actor stands in the object's zone; the main actor's zone is read first and stays in v1.
inline bool main_actor_in_zone_kept(Ptr<KindTableObject> object) {
    v1 = main_actor->zone();
    return u32(v1) == object->zone();
}
/// The same with the object's zone left in v0.
inline bool main_actor_in_zone_both_kept(Ptr<KindTableObject> object) {
    v1 = main_actor->zone();
    v0 = object->zone();
    return u32(v1) == u32(v0);
}

/// Counts the countdown down by one; answers whether it has reached -1. The new count, as a half, and the -1 that it
/// is held against stay in v0 and v1.
inline bool count_down_to_minus_one(Ptr<KindTableObject> object) {
    v0 = object->countdown_42() - 1;
    object->countdown_42() = v0;
    v0 = s16(u32(v0)), v1 = -1;
    return v0 == -1;
}
/// The same with a value readied in a register in the test's delay slot.
template <class V>
bool count_down_readying(Ptr<KindTableObject> object, Int held, const V& value) {
    const bool over = count_down_to_minus_one(object);
    held = value;
    return over;
}

// ---- sections ----

/// Places the object's z at its home z, shifted while its kind is selected. RUN(first, first + 0x24, ...); the last
/// block is the caller's too. The selection flag is read into `flag`, then the selected kind into v1 and the object's
/// into v0.
inline Answer place_z(Ref<KindTableObject> self, s32 shift, u32 last_count, Int flag) {
    constexpr Int z{v0}, selected{v1}, kind{v0};

    SECTION(0) {
        flag = kind_selection_flag;
        IF (flag, AND(0x00, 5, (selected = selected_kind, kind = self->kind_byte(), selected == kind))) {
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

/// The states of an object that acts once the main actor stands in its zone.
struct ZoneStates {
    enum : u8 { awaiting_entry, publishing, stepping, awaiting_zone_exit };
};

/// ZoneStates::stepping; `state` is the byte +0x05 under its caller's name (the zone sequence's state, the run case's
/// sequence state). RUN(first, first + 0x10, ...).
inline Answer run_resident_step(Ref<KindTableObject> self, Cell<u8> state) {
    constexpr Int over{v0};

    SECTION(0) {
        JOIN(0x00, 2);
        CALL(resident_80073328(self), 0x08, 2);
        if (over) {
            BLOCK(0x10, 5);
            v0 = state + 1;  // stays
            state = v0;
        }
        return done();
    }
}

/// In set_up.cpp, run.cpp and opening_sequence.cpp.
Answer set_up(Ref<KindTableObject> self);
Answer run(Ref<KindTableObject> self);
Answer add_part_and_spawn_child(Ref<KindTableObject> self, u32 last_count);

}  // namespace kind_table_objects

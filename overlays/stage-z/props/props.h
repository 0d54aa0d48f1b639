// The prop class: stage set pieces whose variant picks a set-up case and a run case of one behaviour routine.
//
// Some variants bind a model from the overlay's model table, some are built of part records, some fall, bounce or
// follow a part of their parent, one is a gate that rises. The larger variants have routines of their own.
#pragma once

#include "game/game.h"
#include "game/stage-z/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_z_props {

using namespace actor_presets;

/// Values of Prop::lifecycle_byte. A dormant prop is left alone; an ending one is handed to resident_8007A624 on every
/// step.
struct PropLife {
    enum : u8 { set_up = Life::set_up, running = Life::running, dormant = Life::dormant, ending = Life::ending };
};

struct Prop : table_set_up_actor::TableSetUpActor {
    FIELD(u8, second_sub_state, 0x06)        // the step of a variant routine's sequence
    FIELD(s16, step_counter, 0x40)           // the drop: the step counter of sub-state 1
    FIELD(s16, x_speed, 0x48)                // the launch and landing step
    FIELD(s16, velocity_x, 0x48)             // the launch set-up and the bouncing props
    FIELD(s16, y_speed, 0x4A)                // the launch and landing step
    FIELD(s16, velocity_y, 0x4A)             // the launch set-up and the bouncing props
    FIELD(s16, velocity_z, 0x4C)             // the same
    FIELD(s16, fall_speed, 0x50)             // the drop
    FIELD(s16, vertical_acceleration, 0x50)  // set-up case 0x80130228, the launch set-up and the bouncing props
    FIELD(s16, y_acceleration, 0x50)         // the launch and landing step: per frame
    FIELD(u8, sub_type, 0x5E)           // given by the creator, or claimed at set-up: 0 for its variant's first record
    FIELD(s16, part_index, 0x60)        // the staged sequence: the index of the part being worked on
    FIELD(u8, part_index_low, 0x60)     // where a step loads only the low byte of the same
    FIELD(s16, pulse_counter, 0x60)     // the gated pulse: its pulse counter
    FIELD(u8, pulse_counter_low, 0x60)  // the same, where a step loads only its low byte
    // In the variant of the staged sequence the scale halves are the shake's amplitude, phase and mask instead.
    FIELD(s16, shake_amplitude, 0x7A)
    FIELD(u16, shake_phase, 0x7C)
    FIELD(s16, shake_mask, 0x7E)  // nonzero lets the shake step run; tested against the scratchpad counter
};

/// A step along a record's part words, for a register that walks them: `link->part()` is the part of its index.
struct PartLink : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0xC0)
};

/// An entry of the part table: six halves, h0 to h5, copied to the part's +0x00, +0x02, +0x04, +0x08, +0x0A, +0x0C.
struct PropPartEntry : Record {
    static constexpr u32 size = 12;
    FIELD(s16, h0, 0)
    FIELD(s16, h1, 2)
    FIELD(s16, h2, 4)
    FIELD(s16, h3, 6)
    FIELD(s16, h4, 8)
    FIELD(s16, h5, 10)
};

/// `link` is the owner's, and is read again for each store.
inline void copy_part_entry(Cell<Ptr<Part>> link, Ptr<PropPartEntry> entry) {
    link->half_00() = entry->h0();
    link->half_02() = entry->h1();
    link->half_04() = entry->h2();
    link->half_08() = entry->h3();
    link->half_0A() = entry->h4();
    link->half_0C() = entry->h5();
}

inline constexpr Routine prop_behaviour{0x801300F4};
inline constexpr u32 variant_count = 18;

inline constexpr Table<u32> prop_setup_table{0x80109EE8}, prop_run_table{0x80109F30};

// ---- progress that the props follow ----
// sequence_progress_byte, the sequence progress byte, a counter that several props test and advance in turn;
// claim_bits, the sub-type claim bits, one for each of the model props that a first record claims (the first gets
// sub-type 0, later ones 1); progress_800BF8CE, which decides whether the set-up of case 0x801301D4 gives sub-state 2
// or y -11100; and progress_800BF9C4, whose upper nibble plus 2 says how many of the thirteen-part prop's parts 4 to 7,
// from part 7 down, take their second value from prop_part_vectors_4_7.

/// Of progress_800BF9BE: 0x04 lets the gate rise, and the gate sets 0x08 once it has risen.
inline constexpr u8 gate_may_rise = 0x04, gate_has_risen = 0x08;
/// Bit 0x20 of progress_800BFE56: while it is set, the props that test it end at set-up.
inline constexpr u16 bit_0x20 = 0x20;

inline bool progress_800BFE56_bit_0x20_set() { return progress_800BFE56 & bit_0x20; }

// ---- the variants' own routines ----

inline constexpr Routine build_five_parts{0x8012ECA0}, run_five_parts{0x8012EDC8}, run_drop{0x8012EF0C},
    set_up_launch{0x8012F0F4}, bounce_sub_type_0{0x8012F280}, bounce_sub_types_1_and_2{0x8012F404},
    build_thirteen_parts{0x8012F548}, shake_prop{0x8012F7C0}, run_staged_sequence{0x8012F8E8},
    run_gated_pulse{0x8012FCE4}, launch_and_land{0x8012FF54};

/// Makes a fresh record a prop of the variant. Its flag byte +0x28 is read before the first store and written last,
/// with bit 0x80 set.
inline s32 make_prop(Ptr<Prop> prop, u8 variant, Ptr<Actor> parent) {
    const u8 flags = prop->byte_28();
    prop->behaviour() = prop_behaviour;
    prop->variant() = variant;
    prop->parent() = parent;
    return prop->byte_28() = flags | 0x80;
}

/// The same with a sub-type, stored after the variant.
inline s32 make_prop(Ptr<Prop> prop, u8 variant, u8 sub_type, Ptr<Actor> parent) {
    const u8 flags = prop->byte_28();
    prop->behaviour() = prop_behaviour;
    prop->variant() = variant;
    prop->sub_type() = sub_type;
    prop->parent() = parent;
    return prop->byte_28() = flags | 0x80;
}

/// Stores the resource_ptr_table word at 0x800ECF80 as the data pointer +0x3C and binds the model: the model step of
/// every model prop's set-up.
inline Call bind_model(Ptr<Prop> prop, s32 model) {
    prop->resource() = resource_800ECF80;
    return resident_80077B38(prop, stage_z_model_table, model);
}

inline constexpr s32 model_13 = 13, model_13_scale = 6144;

/// The stores of the model 13 prop after its model is bound, up to the last three that it shares.
inline s32 scale_model(Ptr<Prop> prop) {
    prop->flags_0D() = 1;
    prop->byte_0B() = table_set_up_actor::set_up_17;
    prop->half_5C() = 0;
    set_factors_7A(prop, model_13_scale);
    return model_13_scale;
}

/// The model tail: the last stores of the model props that claim no sub-type.
inline void write_model_tail(Ptr<Prop> prop) {
    prop->half_5A() = 0;
    prop->byte_47() = 0;
    prop->part_count() = 0;
}

// Models that the other props bind; all but model 18 claim a sub-type.
inline constexpr s32 model_18 = 18, model_11 = 11;
inline constexpr s32 claiming_model_3 = 3, claiming_model_5 = 5, claiming_model_4 = 4;
inline constexpr s16 model_11_half_5A = -1024;

/// Up to the last three stores that it shares with model 13.
inline void set_up_model_18(Ptr<Prop> prop) {
    prop->flags_0D() = 0;
    prop->half_5C() = 0;
    prop->byte_0B() = table_set_up_actor::set_up_16;
}

inline void set_up_model_11(Ptr<Prop> prop) {
    prop->byte_0B() = table_set_up_actor::set_up_16;
    prop->half_5A() = model_11_half_5A;
    prop->flags_0D() = 0;
    prop->half_5C() = 0;
    prop->byte_47() = 1;
    prop->part_count() = 0;
}

inline void set_up_claiming_model(Ptr<Prop> prop) {
    prop->byte_0B() = table_set_up_actor::set_up_16;
    prop->flags_0D() = 0;
    prop->half_5C() = 0;
    prop->half_5A() = 0;
    prop->byte_47() = 0;
    prop->part_count() = 0;
}

// ---- the set-ups through resident_80051B70 with set_up_argument and an id ----

inline constexpr s32 set_up_argument = 12;
inline constexpr s32 set_up_id_20 = 20, set_up_id_39 = 39, set_up_id_40 = 40, set_up_id_41 = 41, set_up_id_44 = 44;
inline constexpr s16 set_up_heading = -375;  // the heading +0x56; the thirteen-part prop's set-up gives it too
/// Once progress byte 0x800BF8CD reads 255 the set-up of case 0x801302C0 spawns a record of this variant and sub-type
/// with the record for its parent: the case's child, the companion of the routine that repeats it.
inline constexpr u8 spawned_variant = 5, spawned_sub_type = 1;
inline constexpr u8 sub_state_2 = 2, sub_state_3 = 3;  // sub-states
inline constexpr s16 start_y_11100 = -11100;

inline s32 end_at_set_up(Ptr<Prop> prop) { return prop->lifecycle_byte() = PropLife::ending; }

/// From this value of sequence_progress_byte on, run case 0x80130714 and the routines that repeat it make the prop
/// dormant.
inline constexpr u8 dormant_from_progress = 21;

// ---- the rising gate ----

/// While bit 0x04 of progress_800BF9BE is set 8 comes off the gate's y each step, with a resident_80074590 call on the
/// steps whose scratch_1F80017C has its low two bits clear, until it is below -12045; the next step sets it to -12032
/// and sets bit 0x08. The sub-state is read in the caller's block, and the last block, which raises the sub-state, has
/// `last_count` instructions.
inline Answer raise_gate(Ref<Prop> self, u32 last_count) {
    constexpr s16 rise_limit = -12045, arrival_y = -12032;
    constexpr int step = 8, value_143 = 143;
    constexpr Int sub_state{v1};

    SECTION(0) {
        sub_state = self->sub_state_05();
        if (sub_state != 0) {
            BLOCK(0x00, 2);
            if (sub_state == 1) goto arrived;
            BLOCK(0x08, 2);
            return done();
        }
        BLOCK(0x10, 6);
        if (!(progress_800BF9BE & gate_may_rise)) return done();
        BLOCK(0x28, 9);
        if ((self->y() -= step) < rise_limit) goto next_state;
        BLOCK(0x4C, 5);
        if (scratch_1F80017C & 3) return done();
        BLOCK(0x60, 3);
        CALL(resident_80074590(value_143, 0, 0), 0x6C, 2);
        return done();

    arrived:
        BLOCK(0x74, 7);
        self->y() = arrival_y;
        progress_800BF9BE |= gate_has_risen;
    next_state:
        JOIN(0x90, last_count);
        ++self->sub_state_05();
        return done();
    }
}

/// The fixed point at which the gated pulse and the shake step place the prop, each axis plus what its own
/// resident_80070698 call with offset_argument returns.
inline constexpr s32 offset_argument = 8, fixed_point_x = 12416, fixed_point_y = -12096, fixed_point_z = 17792;

/// +0x01 = 1, which every run step that shows the object leaves.
inline s32 set_shown_flag(Ptr<Prop> prop) { return prop->shown_flag() = 1; }

}  // namespace stage_z_props

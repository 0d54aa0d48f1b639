// The pulling actor, drawn from five part records: it waits for a trigger near ref_position, aims at the main actor
// or at a target record from the primary_object_ptr list, pulls it in, holds it, and ends targets.
// This is its record and the steps that its routines have in common.
#pragma once

#include "game/chain_record.h"
#include "game/game.h"
#include "game/maths.h"

namespace stage_b::pulling_actor {

/// The effect record that its state 1 makes and places at its front.
struct EffectRecord : EffectActor {
    FIELD(s16, half_48, 0x48)     // part record 3's +0x08
    FIELD(s16, heading_4A, 0x4A)  // the actor's heading
    FIELD(s16, angle_4C, 0x4C)    // part record 3's angle, folded and scaled
    FIELD(u16, counter, 0x4E)
    FIELD(u32, motion_half, 0x58)
};

/// What the actor's motion record carries.
struct MotionRecord : Record {
    FIELD(u16, effect_half, 0x02)
    FIELD(s16, layout_word, 0x04)  // bits 0-3 the layout code, bits 4-15 a signed 12-bit value
};

/// A target record from the primary_object_ptr list. A nonzero `event` of its own drops it.
struct Target : ChainRecord {
    FIELD(u32, word_00, 0x00)  // bytes +0 to +3 at once, for a mask test on bytes +0 and +2
};

struct PullingActor : Actor {
    FIELD(u8, transform_asked, 0x01)       // nonzero asks for transform_parts
    FIELD(u8, instance_byte, 0x03)         // bits 0-6 the instance number; bit 7 the finished mark
    FIELD(u8, transform_pass_bound, 0x09)  // the bound of the part transform service's first pass, beside part_count
    FIELD(Ptr<Target>, target, 0x10)       // or, after the finished mark, the record linked to the actor
    FIELD(Ptr<EffectRecord>, effect_record, 0x14)
    FIELD(Ptr<MotionRecord>, motion_record, 0x38)
    FIELD(u8, flag_byte_5E, 0x5E)            // bit 1 (blocks_target_test) set from the passing target test on
    TABLE(s16, slot, 0x60)                   // the next seven, for the routines that take an index
    NESTED(ShortVector, front_offset, 0x60)  // added to part record 3's position, it gives the front point
    FIELD(s16, motion_value, 0x66)
    FIELD(s16, layout_code, 0x68)
    FIELD(s16, motion_answer, 0x6A)  // the motion step's answer; the state routines act when it is 1
    FIELD(s16, offset_index, 0x6C)   // the index last given to set_front_offset; no_index = none
    FIELD(s16, height_limit, 0x6E)
    FIELD(s16, hold_asked, 0x72)
    FIELD(s16, target_sub_state, 0x74)     // TargetSubState
    FIELD(s16, flag_half, 0x7E)            // FlagHalf
    NESTED(Matrix, transform_block, 0x98)  // its own, the parent block of the parts whose parent index is -1
    FIELD(u8, target_ended, 0xBF)
    FIELD(Ptr<Part>, part_3, 0xCC)
};

/// Its main state at +4.
struct MainState {
    enum : u8 { set_up, active, ending, end };
};

struct State {
    enum : u8 { waiting, pulling_main_actor, acting_on_target };
};

/// The sub-states of State::waiting.
struct TriggerWait {
    enum : u8 { waiting, sub_state_1, sub_state_2, sub_state_3 };
};

/// Bit 1 blocks the target test; 2 also makes the main actor the record that the hold service holds.
struct FlagHalf {
    enum : s16 { none, flag_1, holds_main_actor };
};

/// The target test's own state.
struct TargetSubState {
    enum : s16 { rejected = -1, pick_and_judge, wait_for_height, wait_for_distance };
};

/// What the aiming and the pull step go for: a1 = 0, or any other a1.
enum AimedAt { the_main_actor, the_target };

struct Motion {
    enum : u8 {
        motion_0 = 0,
        motion_1 = 1,
        motion_2 = 2,
        motion_3 = 3,
        motion_4 = 4,
        motion_10 = 10,
        motion_16 = 16,
        motion_17 = 17,
        motion_18 = 18,
        motion_19 = 19,
    };
};

inline constexpr u8 finished_mark = 0x80;  // in the instance byte, whose other bits are the instance number
inline constexpr int blocks_target_test = 2;
inline constexpr int no_index = 255;  // no offset index and no layout equals it
inline constexpr int offset_index_2 = 2;
inline constexpr int set_up_front_height = 60;
inline constexpr int value_slot = 3;  // motion_value, with layout_code after it
inline constexpr Address motions = 0x80145A00,
                         layout_tables = 0x801416BC;  // those of layout codes 0, 1 and 2, back to back
inline constexpr int data_block_words = 33;  // in resource_ptr_table: the data-block words of layout codes 0, 1, 2

namespace routine {
inline constexpr Routine set_up{0x801282A8}, wait_state{0x80128414}, main_actor_state{0x801285BC},
    target_state{0x801288E0}, trigger_test{0x80128BEC}, take_aim{0x80128D84}, target_test{0x80128EEC}, pull{0x80129168},
    hold{0x8012948C}, transform_parts{0x80129628}, switch_layout{0x80129744}, set_front_offset{0x80129904},
    pick_target{0x80129998}, place_effect_record{0x801299E8}, let_go_of_effect{0x80129A88}, begin_motion{0x80129B54},
    advance_motion{0x80129C44}, run_ending_block{0x80129D0C};
/// (actor, the byte for the new record's +3: 0 from the set-up, 1 from state 2's last sub-state)
inline constexpr Routine spawn_stack{0x80119F24};
}  // namespace routine

inline Call start_motion(Ptr<PullingActor> self, s32 motion, s32 parameter) {
    return routine::begin_motion(self, motion, parameter, value_slot);
}

inline bool motion_answer_is_1(Ptr<PullingActor> self) { return self->motion_answer() == 1; }

/// Sums of unsigned halves: only their low halves mean anything.
struct Point {
    s32 x, y, z;
};

inline Point front_of(Ptr<PullingActor> self, Ptr<Part> part_3) {
    const Ptr<ShortVector> offset = self->front_offset();
    return {u16(offset->x()) + u16(part_3->x()), u16(offset->y()) + u16(part_3->y()),
            u16(offset->z()) + u16(part_3->z())};
}

inline Point front_of(Ptr<PullingActor> self) { return front_of(self, self->part_3()); }

inline Call place_effect(Ptr<PullingActor> self, Point at) {
    return routine::place_effect_record(self, s16(at.x), s16(at.y), s16(at.z));
}

/// These two turn the radius in the front offset's x by the heading; the sine comes first.
inline void turn_front_z(Ptr<PullingActor> self, s32 sine) {
    self->front_offset()->z() = fixed_mul(0 - u32(sine), self->front_offset()->x());
}
inline void turn_front_x(Ptr<PullingActor> self, s32 cosine) {
    self->front_offset()->x() = fixed_mul(cosine, self->front_offset()->x());
}

/// The lower of an instance's two bits in instance_counters, if its number is below 4.
constexpr u32 counter_unit(u32 number) { return 1u << (2 * number & 31); }

}  // namespace stage_b::pulling_actor

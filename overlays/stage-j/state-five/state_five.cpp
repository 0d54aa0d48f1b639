// State 5 of stage J's state machine actor: it turns to a fixed point of the stage, waits for its motion word, calls
// resident_80074590 and resident_80031220 with another record's point, waits for its motion signal, then waits facing
// the reference point, with the contact test against the main actor.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/state_actor.h"
#include "game/stage-j/routines.h"
#include "game/state_driver.h"

namespace stage_j::state_five {
namespace {

/// The record whose halves at +0x2C, +0x30 and +0x34 give the point that resident_80031220 is passed.
struct PointRecord : Record {
    FIELD(u16, half_2C, 0x2C)
    FIELD(u16, half_30, 0x30)
    FIELD(u16, half_34, 0x34)
};

struct StateFiveActor : state_machine::StateMachineActor {
    FIELD(Ptr<PointRecord>, point_record, 0xDC)
};

enum SubState : u8 {
    turning_to_fixed_point,
    awaiting_motion_word,
    awaiting_signal,
    facing_reference,
    waiting_for_contact
};
constexpr Table<u32> sub_state_table{0x8010914C};
constexpr u32 sub_state_count = 5;

constexpr s32 fixed_point_x = 4800, fixed_point_z = 4450, turn_step = 128, whole_turn_mask = 0xFFF;
constexpr u16 awaited_motion_word = 10;
constexpr s16 facing_frames = 6, wait_frames = 70;
constexpr s16 repeat_pattern = 2;
/// The states that it hands over to in `state` (+5), by number.
constexpr u8 state_0 = 0, state_1 = 1;
using state_driver::contact_a2, state_driver::contact_a1;
constexpr int turned_a1 = 12, signalled_a1 = 0, resident_80041768_a2 = 6;  // resident_80041768's a1 and a2
constexpr int call_a0 = 134, call_a1 = 0, call_a2 = 0, point_call_a0 = 2822, point_call_a2 = 0;

/// a0: the state machine actor.
Answer state_5_routine() {
    constexpr Frame frame{40, 24, s1, ra, s0};
    constexpr Ref<StateFiveActor> self{s1};
    constexpr Int target{s0}, progress_byte{v0}, sub_state{v1}, heading{v0};
    constexpr LocalRecord<ShortVector> call_point{16};
    constexpr Ref<PointRecord> q{v0};

    STORES(0x8010EAA8, 0x8010EAB0, 0x8010EAB8, 0x8010EB20, 0x8010EB48, 0x8010EB80, 0x8010EB94, 0x8010EBA8, 0x8010EBC0,
           0x8010EBF0, 0x8010EBFC, 0x8010EC0C, 0x8010EC24, 0x8010EC30, 0x8010EC54, 0x8010EC64, 0x8010EC68, 0x8010EC70,
           0x8010EC80, 0x8010ECA0, 0x8010ECA4, 0x8010ECA8, 0x8010ECD8);
    ROUTINE(0x8010EA9C, 8) {
        progress_byte = progress_800BF809;
        frame.open();
        self = a0;
        if (progress_byte != 0) goto finish;
        BLOCK(0x8010EABC, 5);
        sub_state = self->sub_state();
        if (u32(sub_state) >= sub_state_count) goto finish;
        BLOCK(0x8010EAD0, 7);
        JUMP(sub_state_table[sub_state])

        // Turn to the fixed point, at most a step a frame, until the heading meets it exactly.
        CASE(0x8010EAEC, 2) {
            CALL(proximity_test(self), 0x8010EAF4, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x8010EAFC, 4);
            CALL(resident_800782B0(self + 0x2C, fixed_point_x, fixed_point_z), 0x8010EB0C, 5);
            target = v0 & whole_turn_mask;
            CALL(resident_angle_approach(target, self->heading(), turn_step), 0x8010EB20, 5);
            self->heading() = v0;
            if (s16(v0) != target) goto finish;
            BLOCK(0x8010EB34, 6);
            ++self->sub_state();
            CALL(resident_80041768(self, turned_a1, resident_80041768_a2), 0x8010EB4C, 2);
            goto finish;
        }

        // Once the motion word is 10: the resident_80074590 call, and resident_80031220 with the point of the record at
        // +0xDC.
        CASE(0x8010EB54, 6) {
            if (self->motion_ptr()->motion_word() != awaited_motion_word) goto finish;
            BLOCK(0x8010EB6C, 6);
            ++self->sub_state();
            CALL(resident_80074590(call_a0, call_a1, call_a2), 0x8010EB84, 16);
            q = self->point_record();
            call_point->x() = q->half_2C();
            q = self->point_record();
            call_point->y() = q->half_30();
            q = self->point_record();
            call_point->z() = q->half_34();
            CALL(resident_80031220(point_call_a0, call_point, point_call_a2), 0x8010EBC4, 2);
            goto finish;
        }

        // Once motion_signal is 1, face the reference point for six frames.
        CASE(0x8010EBCC, 4) {
            if (self->motion_signal() != 1) goto finish;
            BLOCK(0x8010EBDC, 6);
            ++self->sub_state();
            CALL(resident_80041768(self, signalled_a1, resident_80041768_a2), 0x8010EBF4, 3);
            self->state_timer() = facing_frames;
            goto finish;
        }

        // Six frames facing ref_position.
        CASE(0x8010EC00, 7) {
            if (--self->state_timer() != 0) goto face;
            BLOCK(0x8010EC1C, 6);
            self->state_timer() = wait_frames;
            ++self->sub_state();
            goto turn;
        }

        // Wait for the main actor; at the end, back to state 0 unless next_pattern asks for state 5 again.
        CASE(0x8010EC34, 2) {
            CALL(proximity_test(self), 0x8010EC3C, 2);
            if (v0 == 0) goto count_down;
        contact:
            BLOCK(0x8010EC44, 5);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010EC58, 2);
            CALL(choose_state(self), 0x8010EC60, 5);
            // State 1, sub-state 1, over what the chooser picked for these two; its other choices stay.
            self->state() = state_1;
            self->sub_state() = 1;
            self->byte_07() = 0;
            goto finish;
        count_down:
            BLOCK(0x8010EC74, 7);
            if (--self->state_timer() != 0) goto face;
            BLOCK(0x8010EC90, 4);
            if (self->next_pattern() == repeat_pattern) goto restart;
            BLOCK(0x8010ECA0, 1);
            self->state() = state_0;
        restart:
            JOIN(0x8010ECA4, 2);
            self->sub_state() = turning_to_fixed_point;
            self->next_pattern() = 0;
        turn:
            JOIN(0x8010ECAC, 1);
        }
        END_JUMP

        // The timer tests carry the turn's first instruction in their delay slots and land one further on.
    face:
        JOIN(0x8010ECB0, 5);
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010ECC4, 5);
        heading = s16(v0);
        CALL(resident_angle_approach(heading, self->heading(), turn_step), 0x8010ECD8, 1);
        self->heading() = v0;
    finish:
        JOIN(0x8010ECDC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::state_five

BODY(stage_j, func_8010EA9C, stage_j::state_five::state_5_routine());

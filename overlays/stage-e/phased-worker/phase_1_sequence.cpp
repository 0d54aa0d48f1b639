// Phase 1 of the phased worker: resident_8003116C at eight points offset from the actor, a count of 31 runs, then the
// linked record moves with the first speed and then with both, and the phase ends. Each run first calls func_80124164.
#include "overlays/stage-e/phased-worker/phased_worker.h"

namespace stage_e::phased_worker {
namespace {

// The value held in sequence_state indexes phase_1_states directly, so the order here, the table's
// entries and phase_1_state_count have to change together.
enum Phase1State : u8 { counter_reset, points, count_31, first_speed_move, both_speeds_move, sequence_end };
constexpr u32 phase_1_state_count = 6;
constexpr Table<u32> phase_1_states{0x80109BD0};

/// The offsets of the eight points from the actor's position, by the point's number.
struct PointOffset : Record {
    // Two halfwords make 4 bytes an entry, so point 7, the last, lies at 0x801375A4 + 28 =
    // 0x801375C0.
    static constexpr u32 size = 4;
    FIELD(u16, dx, 0x00)
    FIELD(u16, dy, 0x02)
};
constexpr Array<PointOffset> point_offsets{0x801375A4};
constexpr s16 point_count = 8;
constexpr s32 point_z_less = 100;  // taken from the actor's z for each point
constexpr s32 call_8003116C_a0 = 14, call_8003116C_a2 = -10;

/// A point of 16.16 words whose fraction halves are left as the stack held them.
struct FixedPoint : Record {
    // The upper half of a little-endian word lies at its +2, so a 5 stored here makes the word 5 *
    // 65536 plus whatever the lower half holds, which is less than one whole unit.
    FIELD(s16, x, 0x02)
    FIELD(s16, y, 0x06)
    FIELD(s16, z, 0x0A)
};

constexpr s16 state_2_runs = 30, state_4_runs = 60;  // each counted down to -1
constexpr s16 first_start_speed = -96, first_speed_cap = -8, speed_step = 4;
constexpr s16 second_start_speed = -64;
constexpr s16 state_3_limit = -576;                         // state 3 ends once the linked record's +4 is below it
constexpr s32 state_3_step_08 = 16, state_4_step_08 = 160;  // added to the linked record's +8 on each run
constexpr s32 call_800310F4_a0 = 519, call_800310F4_a1 = -10, call_80074590_a0 = 153;

constexpr Routine set_halfword_190{0x80124164};

/// One run of phase 1.
Answer phase_1_sequence() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<PhasedActor> self{s0};
    constexpr Ref<SetGLinkedRecord> linked_record{a0};  // the record linked at +0xC0
    constexpr Var<s16> speed{v0};
    constexpr LocalRecord<FixedPoint> point{0x10};
    constexpr Int state{v1};

    ROUTINE(0x80124250, 5) {
        frame.open();
        self = a0;
        CALL(set_halfword_190(a0), 0x80124264, 5);
        state = self->sequence_state();
        // func_80124164 has already run when a state of 6 or more is turned away here, before it
        // could index past the table.
        if (u32(state) >= phase_1_state_count) goto leave;
        BLOCK(0x80124278, 7);
        JUMP(phase_1_states[state])
        CASE(0x80124294, 10) {
            state = self->sequence_state();
            // The counter serves three states in turn: the point's number in state 1, then the
            // runs left in states 2 and 4. The state before each of them has to load its start
            // value.
            self->counter() = 0;
            self->sequence_state() = state + 1;
            // State 0 runs on into this entry and state 1 jumps straight to it, so the first point
            // can be handled in the same run as the reset. While either of the two low bits tested
            // here is set, the counter stays as it is and the same point waits for a later run.
            ENTRY(0x801242A4, 6);
            if (scratch_1F80017C & 3) goto leave;
            BLOCK(0x801242BC, 22);
            {
                const Ptr<PointOffset> offset = point_offsets[self->counter()];
                // The sums wrap at 16 bits, so an offset can also lower a coordinate: a dx of
                // 0xFFF0 takes 16 off x.
                point->x() = u16(self->x()) + offset->dx();
                point->y() = u16(self->y()) + offset->dy();
                point->z() = u16(self->z()) - point_z_less;
            }
            CALL(resident_8003116C(call_8003116C_a0, point.get().address, call_8003116C_a2), 0x80124314, 9);
            {
                // After point 7 the counter becomes 8, which fails the test below and leads on to
                // state 2.
                const s16 next_point = s16(self->counter() + 1);
                self->counter() = next_point;
                if (next_point < point_count) goto leave;
            }
            BLOCK(0x80124338, 3);
            // Read again because a run that began in state 0 still holds 0 in state, while the
            // byte is already 1; next_state then writes 2.
            state = self->sequence_state();
            self->counter() = state_2_runs;
            goto next_state;
        }
        CASE(0x80124344, 8) {
            {
                // The count drops before it is tested, so 30 becomes 0 on the thirtieth run and -1
                // on the thirty-first, which alone goes on to set up state 3.
                const s16 left = s16(self->counter() - 1);
                self->counter() = left;
                if (left != -1) goto leave;
            }
            BLOCK(0x80124364, 7);
            state = self->sequence_state();
            self->first_speed() = first_start_speed;
            self->sequence_state() = state + 1;
            CALL(resident_800310F4(call_800310F4_a0, call_800310F4_a1), 0x80124380, 4);
            CALL(resident_80074590(call_80074590_a0, 0, 0), 0x80124390, 2);
            goto leave;
        }
        CASE(0x80124398, 21) {
            linked_record = self->linked();
            linked_record->half_08() = u16(linked_record->half_08() + state_3_step_08);
            linked_record = self->linked();
            // This adds the speed from before the step below, so the first move is -96. As a u16
            // that is 65440, and the wrapped sum equals taking 96 away.
            linked_record->half_04() = u16(linked_record->half_04() + u16(self->first_speed()));
            speed = u16(self->first_speed() + speed_step);
            self->first_speed() = speed;
            // The speed climbs from -96 by 4 a run and then holds at -8: the next value, -4, is
            // not below -7 and is replaced. Because it stays negative, half_04 keeps falling
            // towards state_3_limit; a cap of 0 could leave this state without an end.
            if (speed < first_speed_cap + 1) goto speed_kept;
            BLOCK(0x801243EC, 1);
            self->first_speed() = first_speed_cap;
        speed_kept:
            JOIN(0x801243F0, 7);
            linked_record = self->linked();
            // Starting from 0, half_04 would be -516 after six runs and -588 after the seventh,
            // which ends the state with first_speed at -68. State 4 goes on using that speed
            // unchanged.
            if (linked_record->half_04() >= state_3_limit) goto leave;
            BLOCK(0x8012440C, 4);
            self->counter() = state_4_runs;
            state = self->sequence_state();
            self->second_speed() = second_start_speed;
        next_state:
            JOIN(0x8012441C, 3);
            self->sequence_state() = state + 1;
            goto leave;
        }
        CASE(0x80124428, 29) {
            linked_record = self->linked();
            linked_record->half_08() = u16(linked_record->half_08() + state_4_step_08);
            linked_record = self->linked();
            linked_record->half_02() = u16(linked_record->half_02() + u16(self->second_speed()));
            linked_record = self->linked();
            linked_record->half_04() = u16(linked_record->half_04() + u16(self->first_speed()));
            {
                const s16 left = s16(self->counter() - 1);
                self->counter() = left;
                // This speed has no cap: the moves run from -64 through 0 on the seventeenth run
                // to 176 on the sixty-first, so half_02 first falls and then rises, by 3416 in
                // sum. The last run moves the record too, since the count is tested after the
                // moves.
                self->second_speed() = u16(self->second_speed() + speed_step);
                if (left != -1) goto leave;
            }
            BLOCK(0x8012449C, 7);
            state = self->sequence_state();
            linked_record = self->linked();
            self->byte_08() = 0;
            self->sequence_state() = state + 1;
            linked_record->word_40() = 0;
            goto leave;
        }
        CASE(0x801244B8, 2) {
            CALL(resident_80042310(), 0x801244C0, 5);
            self->phase() = phase_2;
            self->byte_BF() = 0;
            // Phase 2 keeps its sub-state in this same byte, +0x05. Left at 5, it would match none
            // of the sub-states there and phase 2 would never begin its wait.
            self->sequence_state() = 0;
            self->sub_state_6() = 0;
        }
        ALSO(0x801242A4);
        END_JUMP
    leave:
        JOIN(0x801244D4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::phased_worker

BODY(stage_e, func_80124250, phased_worker::phase_1_sequence());

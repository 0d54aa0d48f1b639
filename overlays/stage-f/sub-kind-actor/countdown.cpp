// The countdown variant: it waits a while, is handed to resident_8004BD64 with the two records that main_actor links at
// +0xD0 and +0xDC, its y less 32 a frame, until its parent's signal byte is set, then adds 10 to its y a frame until a
// second countdown runs out, with a resident_80074590 call, and at the end clears the parent's signal byte, calls
// resident_8003116C at a fixed point and resident_80074590 again, and ends.
#include "overlays/stage-f/sub-kind-actor/sub_kind_steps.h"

namespace stage_f_sub_kind {
namespace {

constexpr Table<u32> sequence_table{0x80109594};
constexpr u32 step_count = 5;

// Both countdowns are lowered before they are tested against -1, so a wait takes one run more than
// its number: 12 becomes 11 on the first run, 0 on the twelfth and -1 on the thirteenth, and 16
// gives seventeen runs.
constexpr s16 block_1_countdown = 12, block_3_countdown = 16;
constexpr s32 y_decrease = 32, y_increase = 10;
constexpr int step_4_80074590_a0 = 2, step_4_80074590_a1 = 14, end_80074590_a0 = 56, end_80074590_a1 = 5;
constexpr int end_8003116C_a0 = 2050, end_8003116C_a2 = -50;
constexpr s16 end_x = 8750, end_y = -2560, end_z = 10110;

// The sequence byte in the actor picks the step and keeps it between runs. A finished step raises
// the byte by one; the last step sets the main state to end_state instead.
Answer run_countdown() {
    constexpr Frame frame{48, 40, s0, ra};
    constexpr Ref<SubKindActor> self{s0};
    constexpr Ref<MainActor> main{a1};
    constexpr Ref<SubKindActor> parent{v1};
    // Shares v1 with parent, so the value is gone once a case loads the parent or a constant
    // there; the cases read the byte from the actor again.
    constexpr Int sequence{v1};
    constexpr LocalRecord<Position> fixed_point{24};

    STORES(0x80116A10, 0x80116A1C, 0x80116A58, 0x80116A60, 0x80116A70, 0x80116AA4, 0x80116AB4, 0x80116ACC, 0x80116AD8,
           0x80116AE8, 0x80116B10, 0x80116B24, 0x80116B3C, 0x80116B44, 0x80116B48, 0x80116B50, 0x80116B5C, 0x80116B74);
    ROUTINE(0x80116A0C, 10) {
        frame.open();
        self = a0;
        v0 = main_actor_page;
        sequence = self->sequence_byte();
        main = main_actor;
        // The unsigned test keeps the table index within 0 to 4; a larger byte runs no step and
        // only sets call_flag.
        v0 = u32(sequence) < step_count;
        if (v0 == 0) goto flag;
        BLOCK(0x80116A34, 7);
        JUMP(sequence_table[sequence], v0)
        CASE(0x80116A50, 13) {
            v0 = self->sequence_byte();
            self->countdown() = block_1_countdown;
            self->sequence_byte() = v0 + 1;
            // The arming case runs on into this entry, so the first decrement falls in the same
            // run that stores 12.
            ENTRY(0x80116A64, 8);
            self->countdown() = v0 = u16(self->countdown()) - 1;
            v1 = -1;
            // While the wait lasts, this jumps past the flag block and call_flag keeps its earlier
            // value.
            if (s16(v0) != -1) goto finish;
            BLOCK(0x80116A84, 3);
            v0 = self->sequence_byte() + 1;
            goto next_step;
        }
        ALSO(0x80116A64);
        CASE(0x80116A90, 6) {
            CALL(resident_8004BD64(self, 0, main->record_DC(), main->record_D0(), 0), 0x80116AA8, 8);
            {
                const u16 decreased = u16(self->y()) - y_decrease;
                parent = self->parent();
                self->y() = decreased;
            }
            // Read after y is stored, so the run that finds the signal set has still moved y by
            // 32. It must also come before v1 is overwritten, as v1 holds the parent.
            v0 = parent->signal();
            v1 = block_3_countdown;
            if (v0 == 0) goto flag;
            BLOCK(0x80116AC8, 3);
            v0 = self->sequence_byte();
            self->countdown() = block_3_countdown;
            v0 = v0 + 1;
        next_step:
            JOIN(0x80116AD4, 2);
            self->sequence_byte() = v0;
            goto flag;
        }
        CASE(0x80116ADC, 8) {
            self->countdown() = v0 = u16(self->countdown()) - 1;
            v1 = -1;
            a0 = step_4_80074590_a0;
            if (s16(v0) == -1) {
                BLOCK(0x80116AFC, 6);
                self->sequence_byte() = v0 = self->sequence_byte() + 1;
                CALL(resident_80074590(step_4_80074590_a0, step_4_80074590_a1, 0), 0x80116B14);
            }
            BLOCK(0x80116B14, 5);
            // Reached on the expiring run too, so the seventeen runs add 170 to y in all.
            self->y() = v0 = u16(self->y()) + y_increase;
            goto flag;
        }
        CASE(0x80116B28, 14) {
            parent = self->parent();
            self->main_state() = Life::end_state;
            parent->signal() = 0;
            // The point lives in this routine's stack frame, and its three coordinates must be
            // stored before its address is passed on.
            fixed_point->x() = end_x;
            fixed_point->y() = end_y;
            fixed_point->z() = end_z;
            CALL(resident_8003116C(end_8003116C_a0, word(fixed_point), end_8003116C_a2), 0x80116B60, 4);
            CALL(resident_80074590(end_80074590_a0, end_80074590_a1, 0), 0x80116B70);
        }
        END_JUMP
    flag:
        BLOCK(0x80116B70, 2);
        self->call_flag() = v0 = 1;
    finish:
        JOIN(0x80116B78, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_sub_kind

BODY(stage_f, func_80116A0C, stage_f_sub_kind::run_countdown());

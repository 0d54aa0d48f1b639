// A five-step sequence on the two scratchpad points P and Q: it places them, counts a delay, waits on Q's y, lets P's
// y grow while it calls resident_8006E3B0, and settles once the byte 0x800BF9DD reads 15.
#include "overlays/stage-d/code-byte-controller/controller_record.h"

namespace stage_d::code_byte_controller {
namespace {

// Moves two shared scratchpad points, P and Q, through a fixed sequence, doing the work of one
// step per call. The record's step index picks the case through a jump table; it is read once, so
// an increment takes effect on the next call. The first step loads the delay count and places both
// points; after it this routine writes P alone, while two later steps test Q's y. The last step
// does not advance, so it repeats its writes on every call.
struct Sequencer : Record {
    FIELD(u8, step_index, 0x04)
    FIELD(u32, word_58, 0x58)
    FIELD(u8, byte_64, 0x64)
    FIELD(u8, byte_67, 0x67)
    FIELD(u16, delay_counter_68, 0x68)
};

enum Step : u8 { set_up, delay, wait_on_q_y, drift, settle, steps };

constexpr Table<u32> sequence_steps{0x8010905C};
constexpr u8 release_value = 15;
constexpr int delay_calls = 40, y_step = 16, y_limit = -200;

Call call_8006E3B0(Ptr<Sequencer> self) { return resident_8006E3B0(self, word(self) + 0x38); }

Answer run_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Sequencer> self{s0};
    constexpr Var<u8> step{v1};  // read once for the bound and the table

    ROUTINE(0x8010D89C, 9) {
        frame.open();
        self = a0;
        step = self->step_index();
        if (step > settle) goto finish;
        // An index of 5 or more would read past the five table entries, so it returns with nothing
        // changed.
        BLOCK(0x8010D8C0, 7);
        JUMP(sequence_steps[u32(step)])
        CASE(0x8010D8DC, 21) {
            self->delay_counter_68() = delay_calls;
            ++self->step_index();
            point_q->x() = 0x34FD;
            point_q->y() = s16(0xF2AE);
            point_q->z() = 0x1332;
            point_p->x() = 0x3207;
            point_p->y() = s16(0xED0D);
            point_p->z() = 0x1290;
            CALL(resident_8006D02C(self), 0x8010D930, 2);
        }
        CASE(0x8010D938, 7) {
            // The call that stored 40 does not count itself: the 39 calls after it only decrement,
            // and the fortieth reaches 0 and moves on.
            if (--self->delay_counter_68() != 0) goto finish;
            BLOCK(0x8010D954, 11);
            ++self->step_index();
            point_p->x() = 0x3BDC;
            point_p->y() = s16(0xF909);
            point_p->z() = 0x1283;
        }
        CASE(0x8010D980, 3) {
            CALL(call_8006E3B0(self), 0x8010D98C, 7);
            // The first step put Q's y at -3410 (0xF2AE), already below -820, so this passes on
            // the first call unless Q has been raised from outside this routine.
            if (point_q->y() < -820) {
                BLOCK(0x8010D9A8, 11);
                ++self->step_index();
                point_p->x() = 0x34FB;
                point_p->z() = 0x1608;
                point_p->y() = s16(0xFB50);
            }
        }
        CASE(0x8010D9D4, 5) {
            if (progress_800BF9DD == release_value) {
                BLOCK(0x8010D9E8, 5);
                ++self->step_index();
            }
            JOIN(0x8010D9FC, 6);
            // Not tied to the progress byte: P's y can still grow on the very call that leaves
            // this step.
            if (point_q->y() < -890) {
                BLOCK(0x8010DA14, 9);
                a0 = u16(point_p->y()) + y_step;
                point_p->y() = a0;
                // The sum comes from an unsigned read, so the cast restores its sign before the
                // test. From -1200, 62 additions give -208; the next gives -192, which is cut to
                // -200.
                if (s16(a0) >= y_limit + 1) {
                    BLOCK(0x8010DA38, 2);
                    point_p->y() = y_limit;
                }
            }
            JOIN(0x8010DA40, 2);
            CALL(call_8006E3B0(self), 0x8010DA48, 2);
        }
        CASE(0x8010DA50, 4) {
            self->word_58() = 0;
            self->byte_67() = 0;
            self->byte_64() = 6;
        }
        END_JUMP
    finish:
        JOIN(0x8010DA60, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::code_byte_controller

BODY(stage_d, func_8010D89C, stage_d::code_byte_controller::run_sequence());

// An effect that steps through a table of fourteen pairs of a model data address and a word for its level word +0x50,
// one pair a call, and then ends.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

// Copies the whole table into its stack frame on every call, before it looks at the state, and
// then uses at most one entry of the copy. The first call sets the record up and already takes
// entry 0, so calls 1 to 14 use entries 0 to 13. The fifteenth only marks the end, and the
// sixteenth calls resident_8007A624.
struct SteppedEffect : EffectActor {
    FIELD(u8, step_counter, 0x07)
    FIELD(u16, rotation_fourth_half, 0x4E)  // the fourth halfword of rotation
    FIELD(u32, word_34, 0x34)
    FIELD(u32, word_38, 0x38)
    FIELD(u32, model, 0x3C)
    FIELD(u32, level_word, 0x50)
};

/// Values of SteppedEffect's +4: start, run, and two values of the end.
struct SteppedLife {
    enum : u8 { start, run, end_2, end_3 };
};

struct StepEntry : Record {
    static constexpr u32 size = 8;
    FIELD(u32, model, 0)
    FIELD(u32, level_word, 4)
};

constexpr Address step_table = 0x8010A11C;
constexpr s32 step_count = 14;
// Fourteen entries of 8 bytes fill frame offsets 16 to 127, right up to the saved registers at
// 128, so a longer table needs a larger frame.
constexpr LocalArray<StepEntry> table_copy{16};

constexpr Ref<SteppedEffect> self{s0};
constexpr Ref<StepEntry> entry{v1};
constexpr Int state{v1}, random{v0}, n{v0}, answer_8002B278{v0};

Answer stepped_table_effect() {
    constexpr Frame frame{144, 128, s0, s1, ra};

    ROUTINE(0x80139F44, 9) {
        frame.open();
        self = a0;
        RUN(0x80139F68, 0x80139F68,
            section::copy_word_rounds(table_copy.get(), step_table, step_count * StepEntry::size));
        BLOCK(0x80139F94, 4);
        state = self->main_state();
        s1 = SteppedLife::run;
        RUN(0x80139FA4, 0x80139FC8, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(SteppedLife::start) {
            BLOCK(0x80139FD0, 2);
            CALL(resident_rand(), 0x80139FD8, 4);
            self->rotation_fourth_half() = random;
            self->main_state() = SteppedLife::run;
            // One below 0 in a byte: the shared step below adds one and gets index 0.
            self->step_counter() = 255;
        }
        WHEN(SteppedLife::run) {
        }
        WHEN(SteppedLife::end_2, SteppedLife::end_3) goto hand_over;
        else {
            v0 = 0;
            goto done;
        }

        JOIN(0x80139FE8, 8);
        n = u8(self->step_counter() + 1);
        self->step_counter() = n;
        // Tested before the table is read, so the index stays within 0 to 13.
        if (n >= step_count) {
            BLOCK(0x8013A008, 3);
            v0 = SteppedLife::end_2;
            self->main_state() = SteppedLife::end_2;
            goto done;
        }
        BLOCK(0x8013A014, 12);
        self->word_34() = self->word_38();
        // n is in v0, which the next call may overwrite, so the entry is fetched and its two words
        // stored before that call.
        entry = table_copy[n];
        self->model() = entry->model();
        self->level_word() = entry->level_word();
        CALL(resident_8002B278(self), 0x8013A044, 2);
        // resident_80031780 is called only when the answer is 0; either way the counter has
        // already moved on.
        if (answer_8002B278 != 0) goto done;
        BLOCK(0x8013A04C, 2);
        CALL(resident_80031780(self), 0x8013A054, 2);
        goto done;

    hand_over:
        BLOCK(0x8013A05C, 2);
        CALL(resident_8007A624(self), 0x8013A064);
    done:
        BLOCK(0x8013A064, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80139F44, stepped_table_effect());

// The main-actor sequence step: a four-step script on the main actor's data. Three resident calls, a wait until
// resident_8006CDCC answers 1, a count of 31 calls, one more resident call, and from then on an answer of 1 whenever
// main_actor byte +0x1EE holds 3.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-d/driven-kinds/driven_kinds.h"

namespace stage_d::driven_kinds {
namespace {

using namespace ::stage_objects;

enum ScriptStep : u8 { step_0, step_1, step_2, step_3 };

constexpr Address sequence_source_block = 0x801494F0;
constexpr s32 step_0_a2 = 64;
// The count ends at -1 rather than 0, which makes 31 calls out of 30.
constexpr s16 countdown_start = 30;

// Runs at most one step per call and keeps its place in the record's script_step, so the caller
// repeats the call with the same record until it answers 1. The step isn't reset here; starting
// the script over needs script_step back at step_0.
Answer main_actor_sequence_step() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<Actor> self{s1};
    constexpr Int step{v1};

    ROUTINE(0x80122DF0, 7) {
        frame.open();
        self = a0;
        step = self->script_step();
        RUN(0x80122E0C, 0x80122E34, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x80122E44, 2);
            CALL(resident_8006E1C0(a0_7), 0x80122E4C, 3);
            CALL(resident_8006CBA8(main_actor->position()), 0x80122E58, 6);
            CALL(resident_8006CC1C(record_800E8008, sequence_source_block, step_0_a2), 0x80122E70, 3);
            ++self->script_step();
            goto answer_0;
        }
        WHEN(step_1) {
            BLOCK(0x80122E7C, 3);
            CALL(resident_8006CDCC(record_800E8008), 0x80122E88, 4);
            // Any answer other than 1, not just 0, keeps the script waiting in this step.
            if (v0 != 1) goto answer_0;
            BLOCK(0x80122E98, 4);
            // Loaded together with the step change, so the first decrement comes on the next call.
            self->countdown() = countdown_start;
            ++self->script_step();
            goto answer_0;
        }
        WHEN(step_2) {
            BLOCK(0x80122EA8, 8);
            if (--self->countdown() != -1) goto answer_0;
            BLOCK(0x80122EC8, 5);
            ++self->script_step();
            CALL(resident_8006E1E4(), 0x80122EDC, 2);
            goto answer_0;
        }
        WHEN(step_3) {
            BLOCK(0x80122EE4, 5);
            // The whole byte is compared, so a value of 7, with both bits set and one more,
            // doesn't pass. The step doesn't advance, and later calls test the byte again.
            if (record_800E8008->byte_66() != Byte66::bits_0_and_1) goto answer_0;
            BLOCK(0x80122EF8, 2);
            v0 = 1;
            goto finish;
        }
        else {
            BLOCK(0x80122E3C, 2);
            goto answer_0;
        }
    answer_0:
        BLOCK(0x80122F44, 1);
        v0 = 0;
    finish:
        JOIN(0x80122F48, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::driven_kinds

BODY(stage_d, func_80122DF0, stage_d::driven_kinds::main_actor_sequence_step());

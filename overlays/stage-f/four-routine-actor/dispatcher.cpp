// The four-routine actor's dispatcher: it sets the actor up once progress byte 0x800BF8D9 reads 0xFF, chooses the
// routine index from progress bytes, and then runs the routine of that index on every call.
#include "game/compare_tree.h"
#include "game/stage-f/sub_kind_actor.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/four-routine-actor/four_routine_actor.h"

namespace stage_f_four_routine {
namespace {

using section::pass_short_tree_of_four;

struct State {
    // The values are stored in dispatcher_state and the set-up reaches running by adding 1, so
    // set_up and running must stay neighbours. idle has no branch below: a call in that state does
    // nothing.
    enum : u8 { set_up, running, idle, resident_step_only };
};

constexpr Cell<u32> set_up_word = resource_ptr_table[21], word_3C_source = resource_ptr_table[14];
constexpr s32 set_up_16 = 16, set_up_21 = 21, set_up_15 = 15, set_up_34 = 34;
constexpr s16 set_up_radius = 144, set_up_84 = 192, set_up_82 = 288, set_up_86 = 288;

// Called repeatedly, this is a state machine over dispatcher_state. Set-up is tried on each call
// until its conditions hold, and the first routine runs on the call after it succeeds. From then
// on the routines steer the order themselves by rewriting routine_index and phase, while the
// dispatcher supplies trigger_code for one call at a time.
Answer four_routine_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FourRoutineActor> self{s0};
    // state, progress and routine share v1, so each is valid only until the next is loaded. That
    // is why the set-up rereads dispatcher_state when it advances it.
    constexpr Int state{v1}, progress{v1}, routine{v1}, chosen{v0};

    ROUTINE(0x80129900, 8) {
        frame.open();
        self = a0;
        state = self->dispatcher_state();
        RUN(0x80129920, 0x80129948, pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(State::set_up) {
            BLOCK(0x80129950, 5);
            // Leaving here keeps the state at set_up, so the test is repeated on the next call.
            if (progress_800BF8D9 != progress_255) goto finish;
            BLOCK(0x80129964, 12);
            CALL(resident_800519E0(self, set_up_16, set_up_word, stage_f::set_up_table_80131AC8), 0x80129994, 2);
            // A nonzero answer also leaves the state alone, and the whole set-up, this call
            // included, is tried again next time. The stores below happen only after a 0.
            if (v0 != 0) goto finish;
            BLOCK(0x8012999C, 8);
            // The number counts from 1, so 1 selects word 0 and 3 selects word 2. It must be at
            // least 1 when the set-up runs.
            CALL(resident_80051B04(self->link_word()[self->link_word_number() - 1], set_up_21, set_up_15), 0x801299BC,
                 8);
            self->resource() = word_3C_source;
            CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x801299DC, 19);
            self->byte_0B() = 64;
            self->kind_active_byte() = set_up_kind;
            self->record_radius() = set_up_radius;
            self->half_84() = set_up_84;
            self->half_82() = set_up_82;
            self->half_86() = set_up_86;
            self->half_58() = 0;
            self->half_54() = 0;
            self->set_up_code() = set_up_34;
            CALL(resident_80041718(self, set_up_34, 0), 0x80129A28, 5);
            // progress_800BF8DC at 0 gives routine 0, at 0xFF routine 3; otherwise progress_800BF8DB at 0xFF gives
            // routine 2, else routine 1.
            chosen = RoutineIndex::routine_0;
            progress = progress_800BF8DC;
            if (progress == 0) goto store_routine;
            BLOCK(0x80129A3C, 3);
            // Each candidate is loaded before its test, and the branch stores the one loaded last.
            // With progress_800BF8DC at 5 and progress_800BF8DB at 0xFF, 0 and 3 are passed over
            // and 2 is stored.
            chosen = RoutineIndex::routine_3;
            if (progress == progress_255) goto store_routine;
            BLOCK(0x80129A48, 4);
            chosen = RoutineIndex::routine_2;
            if (progress_800BF8DB == progress_255) goto store_routine;
            BLOCK(0x80129A58, 1);
            chosen = RoutineIndex::routine_1;
        store_routine:
            JOIN(0x80129A5C, 6);
            // The progress bytes are consulted for this choice only once. Later changes of routine
            // come from the routines themselves.
            self->routine_index() = chosen;
            // A code left from before the set-up must not count as a trigger on the first run.
            self->trigger_code() = 0;
            self->dispatcher_state() = self->dispatcher_state() + 1;
            goto finish;
        }
        WHEN(State::running) {
            BLOCK(0x80129A74, 4);
            // The index is read anew on every call, so when a routine writes a new index its
            // successor starts on the next call, not in this one.
            routine = self->routine_index();
            if (routine == RoutineIndex::routine_1) goto routine_1_call;
            BLOCK(0x80129A84, 2);
            // The index is narrowed in two halves. A value above 3 runs no routine but still
            // passes through the common ending.
            if (routine >= 2) goto later;
            BLOCK(0x80129A8C, 2);
            if (routine == RoutineIndex::routine_0) goto routine_0_call;
            BLOCK(0x80129A94, 2);
            goto after_routine;

        later:
            BLOCK(0x80129A9C, 2);
            if (routine == RoutineIndex::routine_2) goto routine_2_call;
            BLOCK(0x80129AA4, 2);
            if (routine == RoutineIndex::routine_3) goto routine_3_call;
            BLOCK(0x80129AAC, 2);
            goto after_routine;

        routine_0_call:
            BLOCK(0x80129AB4, 3);
            CALL(routine_0(self), 0x80129AC0, 2);
            goto after_routine;

        routine_1_call:
            BLOCK(0x80129AC8, 2);
            CALL(routine_1(self), 0x80129AD0, 2);
            goto after_routine;

        routine_2_call:
            BLOCK(0x80129AD8, 2);
            CALL(routine_2(self), 0x80129AE0, 2);
            goto after_routine;

        routine_3_call:
            BLOCK(0x80129AE8, 2);
            CALL(routine_3(self), 0x80129AF0);
        after_routine:
            BLOCK(0x80129AF0, 4);
            // The routines set byte_01 to 1 on each call of their sequence phase, and this test
            // follows them, so the call below is made in the same pass.
            if (self->byte_01() == 0) goto clear_trigger_code;
            BLOCK(0x80129B00, 2);
            CALL(resident_800518FC(self), 0x80129B08);
        clear_trigger_code:
            BLOCK(0x80129B08, 2);
            // A trigger lasts for one pass. It is cleared only after the routine could read it,
            // and one that arrives while the routine is not ready to accept it is dropped, not
            // kept for later.
            self->trigger_code() = 0;
            goto finish;
        }
        WHEN(State::resident_step_only) {
            // No branch of this function stores this state, so it is entered only when
            // dispatcher_state is written from elsewhere.
            BLOCK(0x80129B10, 2);
            CALL(resident_8007A624(self), 0x80129B18);
        }
    finish:
        BLOCK(0x80129B18, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_four_routine

BODY(stage_f, func_80129900, stage_f_four_routine::four_routine_actor());

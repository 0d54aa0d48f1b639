// The large multi-state actor's behaviour routine: it sets the actor up, in variant A or B, and from then on runs the
// routine whose index the actor holds, once per frame.
#include "game/compare_tree.h"
#include "overlays/stage-f/large-multi-state-actor/large_multi_state_actor.h"

namespace stage_f_large_multi_state_actor {
namespace {

// Holds code addresses of the case blocks in behave, not of routine_0 to routine_5 themselves; the
// index must be below routine_count before an entry is read.
constexpr Table<u32> routine_table{0x80109A0C};
constexpr Routine routine_0{0x80123774}, routine_1{0x8012397C}, routine_2{0x80124F44}, routine_3{0x80125184},
    routine_4{0x80125400}, routine_5{0x80125604};
constexpr u8 routine_count = 6;

constexpr s32 set_up_a1 = 15;
constexpr Cell<u32> set_up_a2_word = resource_ptr_table[24];
constexpr Address variant_a_block{0x801317F8}, variant_b_block{0x80131870};

// the halves +0x80, +0x82, +0x84 and +0x86, by variant
constexpr s16 variant_a_values[4] = {192, 384, 256, 396}, variant_b_values[4] = {128, 256, 192, 320};
constexpr u8 set_up_flags_0B = 0x80;

// One call per frame. The lifecycle byte picks set-up, the running routine or state_3, and a value
// that matches none of them goes straight to finish with nothing done.
Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LargeMultiStateActor> self{s0};
    // Both names stand for register v1, so reading the routine index overwrites the lifecycle
    // value; that is harmless because the run path no longer needs it.
    constexpr Int lifecycle{v1}, n{v1};

    ROUTINE(0x801258E4, 8) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        v0 = 1;
        if (lifecycle == Life::running) goto run;
        RUN(0x80125904, 0x80125930, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            BLOCK(0x80125938, 5);
            if ((progress_800BFE56 & variant_b) != 0) goto variant_b_set_up;
            BLOCK(0x8012594C, 6);
            CALL(resident_800519E0(self, set_up_a1, set_up_a2_word, variant_a_block), 0x80125964, 2);
            // A nonzero answer leaves before any field below is written and before the lifecycle
            // byte is raised here, so set-up is tried again on a later call.
            if (v0 != 0) goto finish;
            BLOCK(0x8012596C, 7);
            // The ground probe behind search_ground_height offsets its point in y by half_86 less
            // half_84, so these values also fix that offset: 396 - 256 = 140 for variant A, 320 -
            // 192 = 128 for variant B.
            self->record_radius() = variant_a_values[0];
            self->half_82() = variant_a_values[1];
            self->half_84() = variant_a_values[2];
            self->half_86() = variant_a_values[3];
            goto set_up_common;

        variant_b_set_up:
            BLOCK(0x80125988, 6);
            CALL(resident_800519E0(self, set_up_a1, set_up_a2_word, variant_b_block), 0x801259A0, 2);
            if (v0 != 0) goto finish;
            BLOCK(0x801259A8, 6);
            self->record_radius() = variant_b_values[0];
            self->half_82() = variant_b_values[1];
            self->half_84() = variant_b_values[2];
            self->half_86() = variant_b_values[3];
        set_up_common:
            JOIN(0x801259C0, 10);
            self->resource() = set_up_word;
            CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x801259E8, 14);
            self->flags_0B() = set_up_flags_0B;
            self->kind_active_byte() = kind_active_value_9;
            self->half_58() = 0;
            self->half_54() = 0;
            // The starting index comes from reached_routine, and the run path still checks its
            // range before using it.
            self->routine() = reached_routine;
            // Raised last, once the fields are filled; this call then ends, so the chosen routine
            // first runs on a later one.
            self->lifecycle_byte() = self->lifecycle_byte() + 1;
            goto finish;
        }
        WHEN(Life::state_3) {  // resident_8007A624 only
            BLOCK(0x80125AC8, 2);
            CALL(resident_8007A624(self), 0x80125AD0);
        }
        goto finish;

    run:
        BLOCK(0x80125A20, 4);
        n = self->routine();
        // Indices 0 to 5 pass. From 6 up no routine is called, but the closing steps at
        // routine_done still run.
        if (n >= routine_count) goto routine_done;
        BLOCK(0x80125A30, 8);
        // The index was read before the call, so a routine that hands over by changing it takes
        // effect on the next frame.
        JUMP(routine_table[n])
        CASE(0x80125A50, 2) {
            CALL(routine_0(self), 0x80125A58, 2);
            goto routine_done;
        }
        CASE(0x80125A60, 2) {
            CALL(routine_1(self), 0x80125A68, 2);
            goto routine_done;
        }
        CASE(0x80125A70, 2) {
            CALL(routine_2(self), 0x80125A78, 2);
            goto routine_done;
        }
        CASE(0x80125A80, 2) {
            CALL(routine_3(self), 0x80125A88, 2);
            goto routine_done;
        }
        CASE(0x80125A90, 2) {
            CALL(routine_4(self), 0x80125A98, 2);
            goto routine_done;
        }
        CASE(0x80125AA0, 2) {
            CALL(routine_5(self), 0x80125AA8);
        }
        END_JUMP

    routine_done:
        BLOCK(0x80125AA8, 4);
        // The reaction of routines 3 and 4 sets this byte to 1 while it runs its sequence frame,
        // which brings the call below into play.
        if (self->byte_01() == 0) goto clear_flag_byte;
        BLOCK(0x80125AB8, 2);
        CALL(resident_800518FC(self), 0x80125AC0);
    clear_flag_byte:
        BLOCK(0x80125AC0, 2);
        // Cleared only after the routine has run, so a value such as trigger is visible to one
        // frame's routine and must be answered then.
        self->flag_byte() = 0;
    finish:
        BLOCK(0x80125AD0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_large_multi_state_actor

BODY(stage_f, func_801258E4, stage_f_large_multi_state_actor::behave());

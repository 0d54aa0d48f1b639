// The progress-staged actor's behaviour routine: a set-up that picks the starting stage from the progress bytes, and
// a run frame that makes four resident calls around its state routine; with the two short state routines.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "overlays/stage-f/progress-staged-actor/progress_staged_actor.h"

namespace stage_f::progress_staged {
namespace {

constexpr int resident_800519E0_a1 = 15, resident_80041718_a1 = 23;
constexpr u16 bit_80_half_80 = 192, bit_80_half_82 = 384, bit_80_y_less = 25, set_up_heading = 3200;
constexpr u8 bit_80_0B = 64;
// One of these two addresses becomes the fourth argument of resident_800519E0 during set-up; bit
// 0x80 of progress_800BFE56 decides which.
constexpr Address bit_clear_block = 0x80131618, bit_80_block = 0x80131690;
constexpr Cell<u32> set_up_word = resource_ptr_table[22];

// The state routines are called by address. 0x8012A894 and 0x8012A8F0 are the two bodies at the
// end of this file, and 0x8012A520 is advance_stage in stage_advance.cpp, so an address here has
// to agree with the ROUTINE and BODY entries of its target.
constexpr Routine wait_series{0x8012A308}, wait_for_trigger{0x8012A7A4}, install_stage_record{0x8012A894},
    advance_stage{0x8012A520}, wait_for_status{0x8012A8F0};

/// The stage that the progress bytes call for; the choices of stages 0, 2 and 4 may set the flag at +0x62. Its top runs
/// in the caller's block of 8.
Answer choose_stage(Ref<StagedActor> self) {
    constexpr Int p1{a0};

    SECTION(0x8012A13C) {
        // Both fields are written ahead of the tests, so each way out leaves them defined. 0xFFFF
        // tells pass_on_pending_value that there is nothing to hand on, and a zero flag makes
        // take_flag_62 answer 2.
        self->pending_value() = none_pending;
        self->flag_62() = 0;
        p1 = progress_800BF935;
        // A value of 255 narrows the choice to stages 4 to 7, any other value to stages 0 to 3.
        // With 255 here, progress_800BFB2A at 0, progress_800BF936 at 3 and progress_800BFA2F at
        // 5, the tests below end at stage 6.
        if (p1 != progress_255) goto p1_not_255;

        BLOCK(0x8012A13C, 4);
        if (progress_800BFB2A == 0) goto p2_clear;
        BLOCK(0x8012A14C, 7);
        self->stage() = Stage::stage_4;
        // The stage is stored before this test, so both ways out share it: a count of 9 gives
        // stage 4 with the flag clear, a count of 10 gives stage 4 with the flag set.
        if (progress_800BFB2A < 10) return done();
        BLOCK(0x8012A168, 3);
        self->flag_62() = 1;
        return done();
    p2_clear:
        BLOCK(0x8012A174, 4);
        v0 = Stage::stage_7;
        if (progress_800BF936 != progress_255) goto p3_not_255;
        BLOCK(0x8012A184, 3);
        self->stage() = v0;
        // Starting at stage 7 from set-up leaves no frames to count before the child series,
        // whereas advance_stage loads 60 when it moves the actor to this stage.
        self->countdown() = 0;
        return done();
    p3_not_255:
        BLOCK(0x8012A190, 4);
        v0 = 5;
        if (progress_800BFA2F == 0) goto store_stage_5_or_6;
        BLOCK(0x8012A1A0, 1);
        v0 = 6;
    store_stage_5_or_6:
        JOIN(0x8012A1A4, 3);
        self->stage() = v0;
        return done();

    p1_not_255:
        BLOCK(0x8012A1B0, 3);
        // Bit 0x02 is the one that set_stage_3 and the stage table in advance_stage set, so a
        // restart resumes past stage 0. With the bit set, progress_800BFB2A at 0 and
        // progress_800BFA2A at 12, the choice is stage 3; with progress_800BFA2A at 0 it is stage
        // 1.
        if (p1 & 0x02) goto p1_bit_02;
        BLOCK(0x8012A1BC, 5);
        self->stage() = 0;
        v0 = 1;
        if (progress_800BFB2A == 0) return done();
        BLOCK(0x8012A1D0, 2);
        self->flag_62() = v0;
        return done();
    p1_bit_02:
        BLOCK(0x8012A1D8, 4);
        v0 = 2;
        if (progress_800BFB2A == 0) goto p1_bit_02_p2_clear;
        BLOCK(0x8012A1E8, 4);
        self->stage() = v0;
        self->flag_62() = 1;
        return done();
    p1_bit_02_p2_clear:
        BLOCK(0x8012A1F8, 4);
        v0 = 1;
        if (progress_800BFA2A == 0) goto store_stage_1_or_3;
        BLOCK(0x8012A208, 1);
        v0 = 3;
    store_stage_1_or_3:
        JOIN(0x8012A20C, 1);
        self->stage() = v0;
        return done();
    }
}

/// The behaviour routine, once a frame.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StagedActor> self{s1};
    constexpr Int main_state{s0}, state{v1};

    ROUTINE(0x8012A018, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        v0 = 1;
        // Running is tested ahead of the tree and skips it. A main state that is neither running,
        // set_up nor state_3 goes straight to leave, with no call made for the actor.
        if (main_state == Life::running) goto run;
        v0 = s32(main_state) < 2;
        RUN(0x8012A03C, 0x8012A068, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8012A070, 2);
            CALL(give_starting_values(self), 0x8012A078, 6);
            // The changes below come after give_starting_values because they replace or adjust
            // what the actor holds by then; y is lowered by 25 from its current value, not set.
            // With the bit clear, this routine leaves those four fields alone.
            if (!(progress_800BFE56 & progress_800BFE56_bit_80)) goto bit_80_clear;
            BLOCK(0x8012A090, 13);
            self->byte_0B() = bit_80_0B;
            self->half_80() = bit_80_half_80;
            self->half_82() = bit_80_half_82;
            self->y() = u16(self->y()) - bit_80_y_less;
            a3 = bit_80_block;
            goto call_800519E0;
        bit_80_clear:
            BLOCK(0x8012A0C4, 2);
            a3 = bit_clear_block;
        call_800519E0:
            JOIN(0x8012A0CC, 7);
            CALL(resident_800519E0(self, resident_800519E0_a1, set_up_word, a3), 0x8012A0E8, 2);
            // A nonzero answer leaves before main_state is raised, so the whole set-up branch runs
            // again on the next call. The heading, the state table and the starting stage are
            // therefore set after this test.
            if (v0 != 0) goto leave;
            BLOCK(0x8012A0F0, 7);
            self->heading() = set_up_heading;
            CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3CD0), 0x8012A10C, 4);
            CALL(resident_80041718(self, resident_80041718_a1, 0), 0x8012A11C, 8);
            RUN(0x8012A13C, 0x8012A20C, choose_stage(self));
            JOIN(0x8012A210, 5);
            // Raised last, once the stage is chosen: this takes the actor from set_up to running,
            // and the next call enters the run branch.
            self->main_state() = self->main_state() + 1;
            goto leave;
        }
        WHEN(Life::state_3) {
            // In this main state the actor gets this one call and nothing else: no state routine
            // runs and the trigger byte is not cleared. advance_stage brings the actor here from
            // one of its stage continuations.
            goto call_8007A624;
        }
        goto leave;

    run:
        BLOCK(0x8012A224, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8012A234, 2);
        CALL(resident_80041098(self), 0x8012A23C, 2);
        CALL(resident_8004190C(self), 0x8012A244, 4);
        // Read after the three resident calls, so a state they change counts in this same frame. A
        // state set by the routine chosen below waits for the next frame, since one state routine
        // runs per call. The usual round is waiting, state_1, advancing and back to waiting.
        state = self->state();
        v0 = 1;
        if (state == state_1) goto stage_record;
        v0 = s32(state) < 2;
        RUN(0x8012A254, 0x8012A27C, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(waiting) {
            BLOCK(0x8012A284, 4);
            // The stage matters to the dispatch in the waiting state alone: stage 7 has its own
            // wait, which runs the child series, and the other stages share wait_for_trigger.
            if (self->stage() != Stage::stage_7) goto other_stage;
            BLOCK(0x8012A294, 2);
            CALL(wait_series(self), 0x8012A29C, 2);
            goto call_800518FC;
        other_stage:
            BLOCK(0x8012A2A4, 2);
            CALL(wait_for_trigger(self), 0x8012A2AC, 2);
            goto call_800518FC;
        }
        WHEN(advancing) {
            goto advance;
        }
        WHEN(state_3) {
            goto status_wait;
        }
        goto call_800518FC;
    stage_record:
        BLOCK(0x8012A2B4, 2);
        CALL(install_stage_record(self), 0x8012A2BC, 2);
        goto call_800518FC;
    advance:
        BLOCK(0x8012A2C4, 2);
        CALL(advance_stage(self), 0x8012A2CC, 2);
        goto call_800518FC;
    status_wait:
        BLOCK(0x8012A2D4, 2);
        CALL(wait_for_status(self), 0x8012A2DC);
    call_800518FC:
        BLOCK(0x8012A2DC, 2);
        CALL(resident_800518FC(self), 0x8012A2E4, 2);
        // Cleared at the end of each run frame, after the state routine has had its chance to read
        // it. A trigger that arrives while the actor is in state 1, 2 or 3 is thus not kept for a
        // later wait.
        self->trigger_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8012A2EC, 2);
        CALL(resident_8007A624(self), 0x8012A2F4);
    leave:
        BLOCK(0x8012A2F4, 5);
        return frame.ret();
    }
}

/// State 1: once the installed record's status reads 255, installs the current stage's own record.
Answer install_stage_record_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StagedActor> self{s0};

    ROUTINE(0x8012A894, 8) {
        frame.open();
        self = a0;
        // Polled once a frame: until the status reads 255 nothing is written, the state stays 1
        // and the dispatcher comes back here.
        if (self->record_status() != status_255) goto leave;
        BLOCK(0x8012A8B4, 7);
        // The stage indexes the table without a range test, so it has to be below Stage::count
        // here.
        a1 = stage_records[self->stage()];
        // The call takes its arguments from the registers, so a0 must still hold the actor: self
        // is a copy, and a0 must not be reused above this line.
        CALL(resident_80040D68(), 0x8012A8D0, 4);  // a0 as the routine received it, a1 as just set
        self->byte_70() = after_install;
        self->state() = advancing;
    leave:
        JOIN(0x8012A8E0, 4);
        return frame.ret();
    }
}

/// State 3: once the installed record's status reads 255, the actor goes back to state 0.
Answer wait_for_status_body() {
    constexpr Ref<StagedActor> self{a0};

    ROUTINE(0x8012A8F0, 4) {
        // Until the status is 255 the state is left as it is, so the same test is made again next
        // frame.
        if (self->record_status() != status_255) goto leave;
        BLOCK(0x8012A900, 1);
        self->state() = waiting;
    leave:
        JOIN(0x8012A904, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_f::progress_staged

BODY(stage_f, func_8012A018, stage_f::progress_staged::behave());
BODY(stage_f, func_8012A894, stage_f::progress_staged::install_stage_record_body());
BODY(stage_f, func_8012A8F0, stage_f::progress_staged::wait_for_status_body());

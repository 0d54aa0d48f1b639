// The follower's behaviour routine, and its mode 0: it waits for progress_800BF816 and progress_800BF817 and for
// progress_800BFA2C, starts table 0x80134D00, steers toward the reference point until its x is below 3301 and then
// until the sequence byte 0x800BF80F is 1, and is placed at x 4000, z 6700 and starts table 0x80134D28 before mode 1
// takes over.
#include "game/resources.h"
#include "game/stage-f/support.h"
#include "game/stage_objects.h"
#include "overlays/stage-f/follower-actor/follower_actor.h"

namespace stage_f_follower {
namespace {

// Each call of follower() does one frame of work: main_state selects set-up, the running branch or
// resident_8007A624, and while running the mode byte selects mode_0 or mode_1. Set-up chooses the
// first mode and raises main_state last, so no mode runs on a half-filled record. Mode 0 is a
// chain of states held in mode_state, a field that mode 1 also uses for its own states. The chain
// keeps in step with the rest of the stage through progress_800BFA2C: it waits for 2, writes 4,
// then waits for 5, and at its end gives the actor to mode 1.
struct Mode0State {
    enum : u8 { state_0, state_1, state_2, state_3, state_4, state_5 };
};

// Six jump targets in the order of Mode0State, 0x18 bytes in all, so the table ends where
// mode_1_states begins at 0x80109A3C. A further state would need room here and a wider bound in
// the test before the jump.
constexpr Table<u32> mode_0_states{0x80109A24};
constexpr Cell<u32> set_up_word = resource_ptr_table[29], word_3C_source = resource_ptr_table[30];
constexpr Address table_80131BC0 = 0x80131BC0, state_table = 0x80140DC8;
constexpr Address table_80134D00 = 0x80134D00, table_80134D28 = 0x80134D28;
constexpr s32 set_up_a1 = 10;

constexpr u8 progress_817_value = 6, mode_1_value = 3;
/// Values of progress_800BFA2C: 2 starts table 0x80134D00, 4 is written when x is below 3301, 5 starts table
/// 0x80134D28.
constexpr u8 table_4D00_value = 2, steered_value = 4, table_4D28_value = 5;
constexpr s16 steer_end_x = 3301, placed_x = 4000, placed_z = 6700;
// These are masks, not counts: a test passes when the masked bits are all 0, so 0x7F lets one
// value in 128 through and 0x1F one in 32.
constexpr u16 state_0_pace = 0x7F, state_4_pace = 0x1F;

// follower() calls both modes by address: 0x80126270 is mode_0_body below, and 0x801264C8 is
// mode_1 in post_mode.cpp.
constexpr Routine mode_0{0x80126270}, mode_1{0x801264C8};
/// (actor): hands a position on its stack and three scratchpad bytes from the actor to the resident program.
constexpr Routine hand_off_stack_position{0x801150DC};

/// One frame of mode 0.
Answer mode_0_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Follower> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x80126270, 6) {
        frame.open();
        self = a0;
        CALL(resident_8004190C(self), 0x80126288, 5);
        state = self->mode_state();
        // mode_state indexes the jump table directly, so a value of 6 or more must not get past
        // this test; such a frame makes only the resident_8004190C call.
        if (u32(state) >= 6) goto finish;
        BLOCK(0x8012629C, 7);
        JUMP(mode_0_states[state])
        CASE(0x801262B8, 5) {
            if (progress_800BF816 == 0) goto finish;
            BLOCK(0x801262CC, 4);
            if (progress_800BF817 != progress_817_value) goto finish;
            BLOCK(0x801262DC, 3);
            CALL(resident_8007703C(self), 0x801262E8, 6);
            // With scratch_1F80017C at 0x180 the low seven bits are 0 and the random test follows;
            // at 0x181 it is skipped. An odd random number makes the extra call, and on every path
            // the frame still goes on to test progress_800BFA2C.
            if ((scratch_1F80017C & state_0_pace) != 0) goto progress_test;
            BLOCK(0x80126300, 2);
            CALL(resident_rand(), 0x80126308, 3);
            if ((v0 & 1) == 0) goto progress_test;
            BLOCK(0x80126314, 3);
            CALL(resident_80074590(id_131, 0, 0), 0x80126320);
        progress_test:
            BLOCK(0x80126320, 5);
            if (progress_800BFA2C != table_4D00_value) goto finish;
            BLOCK(0x80126334, 3);
            CALL(resident_80040D68(self, table_80134D00), 0x80126340, 3);
            // The next state waits for 255 in this same field, so a newly started sequence must
            // begin with another value there.
            self->sequence_status() = sequence_status_2;
            self->mode_state() = self->mode_state() + 1;
            goto finish;
        }
        CASE(0x8012634C, 2) {
            CALL(resident_8007703C(self), 0x80126354, 2);
            CALL(resident_80041098(self), 0x8012635C, 4);
            if (self->sequence_status() != status_255) goto finish;
            BLOCK(0x8012636C, 3);
            self->byte_07() = 0;
            self->mode_state() = self->mode_state() + 1;
            goto finish;
        }
        CASE(0x80126378, 2) {
            CALL(resident_8007703C(self), 0x80126380, 3);
            CALL(steer_toward_ref(self, 0), 0x8012638C, 5);
            // The steering has already run this frame, and its answer is ignored: only x decides.
            // At 3301 the state stays, at 3300 it ends.
            if (self->x() >= steer_end_x) goto finish;
            BLOCK(0x801263A0, 5);
            progress_800BFA2C = steered_value;
            self->mode_state() = self->mode_state() + 1;
            goto finish;
        }
        CASE(0x801263B4, 2) {
            CALL(resident_8007703C(self), 0x801263BC, 3);
            CALL(steer_toward_ref(self, 0), 0x801263C8, 5);
            if (sequence_byte != 1) goto finish;
            BLOCK(0x801263DC, 3);
            self->mode_state() = self->mode_state() + 1;
            goto finish;
        }
        CASE(0x801263E8, 5) {
            // State 2 left 4 in this byte and mode 0 never writes 5, so the change has to come
            // from outside the mode. Until then the follower is no longer steered and only makes
            // the paced call pair.
            if (progress_800BFA2C != table_4D28_value) goto paced_call_pair;
            BLOCK(0x801263FC, 8);
            self->x() = placed_x;
            self->z() = placed_z;
            CALL(resident_80040D68(self, table_80134D28), 0x8012641C, 3);
            self->sequence_status() = sequence_status_2;
            self->mode_state() = self->mode_state() + 1;
            goto finish;

        paced_call_pair:
            BLOCK(0x80126428, 6);
            if ((scratch_1F80017C & state_4_pace) != 0) goto finish;
            BLOCK(0x80126440, 6);
            // The same gate as in guarded_call_pair: a nonzero halfword drops the pair for this
            // frame, and +0x68 is then left as it was.
            if (self->gate_record()->gate_half() != 0) goto finish;
            BLOCK(0x80126458, 5);
            CALL(resident_80074590(id_130, 0, 0), 0x8012646C, 5);
            CALL(resident_800521F4(0, 0, 241, 2), 0x80126480, 3);
            self->half_68() = half_68_value;
            goto finish;
        }
        CASE(0x8012648C, 2) {
            CALL(resident_8007703C(self), 0x80126494, 2);
            CALL(resident_80041098(self), 0x8012649C, 4);
            if (self->sequence_status() != status_255) goto finish;
            BLOCK(0x801264AC, 3);
            // Both writes are needed, because the modes share mode_state: left at 5, it would
            // start mode 1 in its returning state instead of placing.
            self->mode() = Mode::mode_1;
            self->mode_state() = Mode0State::state_0;
        }
        END_JUMP

    finish:
        JOIN(0x801264B8, 4);
        return frame.ret();
    }
}

/// The behaviour routine: sets the follower up, then runs the mode that it is in.
Answer follower() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Follower> self{s0};
    constexpr Int state{v1}, test{v0}, mode{v1};

    ROUTINE(0x80126BD8, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        test = state < 2;
        if (state == Life::running) goto running;
        BLOCK(0x80126BF8, 2);
        if (test == 0) goto later_states;
        BLOCK(0x80126C00, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80126C08, 2);
        goto finish;

    later_states:
        BLOCK(0x80126C10, 3);
        if (state == Life::idle) goto finish;
        BLOCK(0x80126C1C, 2);
        if (state == Life::state_3) goto call_8007A624;
        BLOCK(0x80126C24, 2);
        goto finish;

    set_up:
        BLOCK(0x80126C2C, 9);
        CALL(resident_800519E0(self, set_up_a1, set_up_word, table_80131BC0), 0x80126C50, 2);
        // A nonzero answer leaves main_state as it is, so the whole set-up is tried again on the
        // next call.
        if (v0 != 0) goto finish;
        BLOCK(0x80126C58, 7);
        self->resource() = word_3C_source;
        CALL(resident_object_set_state_table(self, state_table, resident_800A3D18), 0x80126C74, 5);
        self->set_up_code() = 0;
        CALL(resident_80041768(self, code_0, 0), 0x80126C88, 24);
        self->kind_active_byte() = kind_active_3;
        // With these sizes probe_ahead would look 288 ahead of the actor, at a y offset of 400 -
        // 384 = 16.
        self->record_radius() = 288;
        self->half_82() = 576;
        self->half_84() = 384;
        self->half_86() = 400;
        self->byte_0B() = 0;
        self->mode() = progress_800BF9D7 == mode_1_value ? Mode::mode_1 : Mode::mode_0;
        self->half_68() = half_68_value;
        self->main_state() = self->main_state() + 1;
        goto finish;

    running:
        BLOCK(0x80126CE8, 4);
        mode = self->mode();
        if (mode == Mode::mode_0) goto mode_0_call;
        BLOCK(0x80126CF8, 2);
        if (mode == Mode::mode_1) goto mode_1_call;
        BLOCK(0x80126D00, 2);
        goto tail;

    mode_0_call:
        BLOCK(0x80126D08, 3);
        CALL(mode_0(self), 0x80126D14, 2);
        goto tail;

    mode_1_call:
        BLOCK(0x80126D1C, 2);
        CALL(mode_1(self), 0x80126D24);
    tail:
        BLOCK(0x80126D24, 4);
        // Reached after either mode, and also when the mode byte is neither 0 nor 1. A zero
        // byte_01 skips both calls but not the mode's own work, so the follower still moves
        // through its states.
        if (self->byte_01() == 0) goto finish;
        BLOCK(0x80126D34, 2);
        CALL(resident_800518FC(self), 0x80126D3C, 2);
        CALL(hand_off_stack_position(self), 0x80126D44, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x80126D4C, 2);
        CALL(resident_8007A624(self), 0x80126D54);
    finish:
        BLOCK(0x80126D54, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_follower

BODY(stage_f, func_80126270, stage_f_follower::mode_0_body());
BODY(stage_f, func_80126BD8, stage_f_follower::follower());

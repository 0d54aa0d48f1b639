// The behaviour routine of stage A's three-part object.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/row_streams.h"
#include "overlays/stage-a/three-part-object/three_part_object.h"

using namespace object_steps;
using namespace three_part;

namespace {

// The waiting sub-states run in this order. The first run passes from setting_up straight into
// checking, and check_activation then releases the object, starts a sequence or raises the
// sub-state from 1 to 2, so the parts are not built a second time while the object waits.
enum WaitingState { setting_up, checking, awaiting_progress, awaiting_nearness };

constexpr Address part_seeds = 0x801457A8, six_value_set = 0x801457C8;

constexpr Routine check_activation{0x80124DEC}, swing_sequence{0x80124F48}, pull_sequence{0x80125190},
    main_actor_state_sequence{0x801253A8}, step_colour_stream{0x8012579C};

// Register s1 holds the object for the whole file: drive_three_part_object loads it once its frame
// is open, and wait and run take no parameter, so they rely on it.
constexpr Ref<ThreePartObject> self{s1};

// check_activation needs these first: it looks for listed_id 24 in the id list, compares half_7A,
// 12, with progress_800BF871, and has build_parts copy half_7C, 1024, into part 0.
void set_fields() {
    self->byte_BF() = 0xB0;
    self->listed_id() = 24;
    self->half_7C() = 1024;
    self->half_7A() = 12;
    self->half_78() = 27;
    self->rotation_x() = 0;  // the first and last of the rotation halves
    self->rotation_z() = 0;
}

Call call_80078240() {
    const s32 dx = ref_position->x() - self->x(), dy = ref_position->y() - self->y(),
              dz = ref_position->z() - self->z();
    return resident_80078240(dx, dy, dz);
}

bool sequence_may_start() {
    constexpr int state_6 = 6;  // of the main actor's byte +0
    return !scratch_1F80027A && main_actor->state_byte() != state_6 && !progress_800BF80D;
}

Answer wait() {
    constexpr int limit_1000 = 1000;
    constexpr Int result{v0};
    constexpr Var<u8> sub_state{v0};

    SECTION(0x80125914) {
        BLOCK(0x80125914, 10);
        SELECT(self->waiting_sub_state())
        WHEN(setting_up) {
            BLOCK(0x8012595C, 2);
            CALL(step_colour_stream(stage_set_up::reset_streams), 0x80125964, 15);
            sub_state = self->waiting_sub_state();  // before the fields
            set_fields();
            self->waiting_sub_state() = sub_state + 1;
            goto check;
        }
        WHEN(checking) {
        check:
            JOIN(0x801259A0, 4);
            CALL(check_activation(self, part_seeds), 0x801259B0, 2);
        }
        WHEN(awaiting_progress) {
            BLOCK(0x801259B8, 10);
            // The main-actor state sequence sets object_gate_byte when it takes the gate and
            // clears it on release.
            if (progress_800BF8F5 == progress_255 && !object_gate_byte) self->waiting_sub_state() = awaiting_nearness;
        }
        WHEN(awaiting_nearness) {
            BLOCK(0x801259E0, 13);
            CALL(call_80078240(), 0x80125A14, 3);
            // A result of 1000 passes and 1001 does not. Neither this test nor a refusal by
            // sequence_may_start changes the sub-state, so both are tried again on the next run.
            if (result > limit_1000) return done();
            BLOCK(0x80125A20, 16);
            if (sequence_may_start()) start_sequence(self, swing);
        }
        return done();
    }
}

Answer run() {
    constexpr Int result{v0};

    SECTION(0x80125A60) {
        BLOCK(0x80125A60, 2);
        CALL(resident_8007778C(self), 0x80125A68, 2);
        if (result) {
            BLOCK(0x80125A70, 2);
            // The stream advances only on runs where resident_8007778C answers nonzero, so a
            // pair's duration counts those runs; the sequence below goes on regardless.
            CALL(step_colour_stream(stage_set_up::step_streams), 0x80125A78, 2);
            CALL(resident_80051844(self), 0x80125A80);
        }
        BLOCK(0x80125A80, 8);
        SELECT(self->sequence())
        WHEN(swing) {
            BLOCK(0x80125ABC, 2);
            CALL(swing_sequence(self), 0x80125AC4, 2);
        }
        WHEN(pull) {
            BLOCK(0x80125ACC, 2);
            CALL(pull_sequence(self), 0x80125AD4, 2);
        }
        WHEN(main_actor_state) {
            BLOCK(0x80125ADC, 3);
            CALL(main_actor_state_sequence(self, six_value_set), 0x80125AE8, 2);
        }
        // Cleared after the sequence, which can still read what was set before this run.
        self->trigger_byte_29() = 0;
        return done();
    }
}

Answer drive_three_part_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s0};

    ROUTINE(0x801258BC, 10) {
        frame.open();
        self = a0, s2 = 1;
        // Read once, so a handler's change of main state acts from the next run: an object
        // released in wait reaches resident_8007A624 one run later.
        main_state = self->main_state();
        RUN(0x801258E4, 0x8012590C, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(ThreePartState::waiting) RUN(0x80125914, 0x80125A20, wait());
        WHEN(Life::running) RUN(0x80125A60, 0x80125AE8, run());
        WHEN(ThreePartState::released) {
            BLOCK(0x80125AF0, 2);
            CALL(resident_8007A624(self), 0x80125AF8);
        }
        BLOCK(0x80125AF8, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801258BC, drive_three_part_object());

// The range-triggered phase actor: its set-up routine starts it active, finished or waiting for ref_position to come
// within range; once active it runs one of its three phase routines, chosen by its phase byte, every frame. The set-up
// and phase routines are the same routines as stage A's.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "game/three_part_object.h"

namespace {

using namespace stage_objects;

enum SetUpState { first_frame, running_set_up, waiting_for_range };
enum Phase { phase_0, phase_1, phase_2 };

constexpr int trigger_range = 1000, value_6 = 6;  // the main actor's first byte may not be 6
constexpr Address table_80141590 = 0x80141590, table_801415B0 = 0x801415B0;

constexpr Routine step_colour_stream{0x80123B90};         // stage B: "the timed row-upload routine"
constexpr Routine check_activation{0x801231E0};           // stage B: "the set-up routine"
constexpr Routine swing_sequence{0x8012333C};             // stage B: "the phase-0 routine"
constexpr Routine pull_sequence{0x80123584};              // stage B: "the phase-1 routine"
constexpr Routine main_actor_state_sequence{0x8012379C};  // stage B: "the phase-2 routine"

constexpr Ref<ThreePartObject> self{s1};  // the actor, in the layout that its set-up and phase routines share

void set_constant_fields() {
    self->byte_BF() = 208;
    self->listed_id() = 26;
    self->half_7C() = 1024;
    self->half_7A() = 4;
    self->half_78() = 41;
}

/// The differences are taken along x, y and z in turn.
Call call_80078240() {
    constexpr Int reference_y{a3};
    const s32 reference_x = ref_position->x(), own_x = self->x();
    reference_y = ref_position->y();
    const s32 own_y = self->y();
    const s32 reference_z = ref_position->z(), own_z = self->z();
    return resident_80078240(reference_x - own_x, reference_y - own_y, reference_z - own_z);
}

Answer set_up() {
    constexpr Int sub_state{v1}, range{v0};

    SECTION(0x80123D0C) {
        BLOCK(0x80123D0C, 4);
        sub_state = self->sub_state_05();
        RUN(0x80123D1C, 0x80123D40, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(first_frame, running_set_up) {
            if (sub_state == first_frame) {
                BLOCK(0x80123D48, 2);
                CALL(step_colour_stream(false), 0x80123D50, 13);
                set_constant_fields();
                ++self->sub_state_05();
            }
            JOIN(0x80123D84, 4);
            CALL(check_activation(self, table_80141590), 0x80123D94, 2);
        }
        WHEN(waiting_for_range) {
            BLOCK(0x80123D9C, 12);
            CALL(call_80078240(), 0x80123DCC, 3);
            IF (range <= trigger_range, AND(0x80123DD8, 4, !scratch_1F80027A),
                AND(0x80123DE8, 4, main_actor->state_byte() != value_6), AND(0x80123DF8, 4, !progress_800BF80D)) {
                BLOCK(0x80123E08, 4);
                self->main_state() = Life::active;
                self->sub_state_05() = 0;
                self->phase_5E() = phase_0;
            }
        }
        return done();
    }
}

Answer run() {
    constexpr Int test_answer{v0}, phase{v1};

    SECTION(0x80123E18) {
        BLOCK(0x80123E18, 2);
        CALL(resident_8007778C(self), 0x80123E20, 2);
        if (test_answer) {
            BLOCK(0x80123E28, 2);
            CALL(step_colour_stream(true), 0x80123E30, 2);
            CALL(resident_80051844(self), 0x80123E38);
        }
        BLOCK(0x80123E38, 4);
        phase = self->phase_5E();
        RUN(0x80123E48, 0x80123E6C, section::pass_tree_of_three(phase));
        SELECT(phase)
        WHEN(phase_0) {
            BLOCK(0x80123E74, 2);
            CALL(swing_sequence(self), 0x80123E7C, 2);
        }
        WHEN(phase_1) {
            BLOCK(0x80123E84, 2);
            CALL(pull_sequence(self), 0x80123E8C, 2);
        }
        WHEN(phase_2) {
            BLOCK(0x80123E94, 3);
            CALL(main_actor_state_sequence(self, table_801415B0), 0x80123EA0, 2);
        }
        self->contact() = 0;
        return done();
    }
}

Answer drive_phase_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s0};

    ROUTINE(0x80123CB0, 10) {
        frame.open();
        self = a0, s2 = 1;
        main_state = self->main_state();
        RUN(0x80123CD8, 0x80123D04, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80123D0C, 0x80123E08, set_up());
        WHEN(Life::active) RUN(0x80123E18, 0x80123EA0, run());
        WHEN(Life::finished) {
            BLOCK(0x80123EA8, 2);
            CALL(resident_8007A624(self), 0x80123EB0);
        }
        BLOCK(0x80123EB0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80123CB0, drive_phase_actor());

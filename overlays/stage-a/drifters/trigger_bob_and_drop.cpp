// The drifting object's trigger test, its bob and its drop spawn.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/drifters/drifting_object.h"

namespace {

using namespace drifting_objects;

constexpr int bob_step = 64, bob_shift = 7, drop_spawn_entry = 9;
constexpr Routine side_range_test{0x8012FB64};

/// Takes a side. The test for side 1 is a body of its own, which is handed the scratchpad's address.
Answer side_range_test_body() {
    constexpr Int side{a0}, b{a0}, single_value{v1}, base{v0}, answer{v0};

    ROUTINE(0x8012FB64, 3) {
        side = u8(side);
        base = scratchpad;
        if (side == side_0) {
            BLOCK(0x8012FB70, 5);
            if ((answer = scratch_1F800207 >= side_0_range_start)) goto finish;
            BLOCK(0x8012FB84, 2);
            return ret();
        }
        BLOCK(0x8012FB8C, 5);
        b = at<u8>(word(base) + (scratch_1F800207.address - scratchpad));
        single_value = side_1_single_value;
        answer = false;
        IF (b >= side_1_range_start, OR(0x8012FBA0, 2, b == single_value)) {
            BLOCK(0x8012FBA8, 1);
            answer = true;
        }
    finish:
        JOIN(0x8012FBAC, 2);
        return ret();
    }
}

Answer trigger_test() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<DriftingObject> self{s0};
    constexpr Int in_range{v0};

    ROUTINE(0x8012FB28, 7) {
        frame.open();
        self = a0;
        CALL(side_range_test(self->side()), 0x8012FB44, 2);
        if (in_range) {
            BLOCK(0x8012FB4C, 2);
            CALL(resident_8007778C(self), 0x8012FB54);
        }
        BLOCK(0x8012FB54, 4);
        return frame.ret();
    }
}

/// Takes a drifting object and the two values that func_8011B344 gets last. Answers whether its swing crosses the
/// rest height.
Answer bob() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<DriftingObject> self{s1};
    constexpr Ref<EffectActor> spawned{v0};
    constexpr Var<s16> value_p{a1}, value_q{a2};
    constexpr Int phase{s0}, sine{v0}, at_rest_height{v0};

    ROUTINE(0x8012FBB4, 12) {
        frame.open();
        self = a0;
        phase = self->bob_phase() & angle_mask;
        if (self->run_gate()) {
            IF (AT(0x8012FBE4, 2, phase == 0), OR(0x8012FBEC, 2, phase == half_turn)) {
                BLOCK(0x8012FBF4, 7);
                CALL(spawn_2327_record(self->position(), -10, value_p, value_q), 0x8012FC10, 3);
                if (spawned) {
                    BLOCK(0x8012FC1C, 3);
                    spawned->half_2E() = self->rest_height();
                }
            }
        }
        JOIN(0x8012FC28, 5);
        self->bob_phase() += bob_step;
        CALL(resident_sin(phase), 0x8012FC3C, 5);
        self->y() = self->rest_height() + (sine >> bob_shift);
        at_rest_height = false;
        IF (phase == 0, OR(0x8012FC50, 3, phase == half_turn)) {
            BLOCK(0x8012FC5C, 1);
            at_rest_height = true;
        }
        JOIN(0x8012FC60, 5);
        return frame.ret();
    }
}

/// Takes a drifting object and the value n, and has a record spawned at its x and z on its drop level.
Answer drop_spawn() {
    constexpr Frame frame{32, 24, ra};
    constexpr LocalRecord<ShortVector> vector{16};
    constexpr Ref<DriftingObject> self{a0};
    constexpr Int value_n{a1}, run_gate_value{v0};

    ROUTINE(0x8012FC74, 7) {
        frame.open();
        if ((run_gate_value = self->run_gate())) {
            BLOCK(0x8012FC90, 10);
            vector->x() = self->x();
            vector->z() = self->z();
            vector->y() = self->drop_level();
            CALL(spawn_effect_record(drop_spawn_entry, vector, value_n), 0x8012FCB8, 4);
            CALL(resident_80074590(7, 7, -40), 0x8012FCC8);
        }
        BLOCK(0x8012FCC8, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012FB28, trigger_test());
BODY(stage_a, func_8012FB64, side_range_test_body());
BODY(stage_a, func_8012FBB4, bob());
BODY(stage_a, func_8012FC74, drop_spawn());

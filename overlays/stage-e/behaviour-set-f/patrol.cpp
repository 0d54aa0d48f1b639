// The patrol of set F: for a random time the object walks along its line; at an edge it turns around and walks 15
// frames without the edge check; when the timer runs out it hands the object to behaviour state 4, the decision.
#include "game/stage_objects.h"
#include "overlays/stage-e/behaviour-set-f/set_f.h"

namespace stage_e::set_f {
namespace {

constexpr Table<u32> patrol_steps{0x80109AF0};
constexpr u32 patrol_step_count = 5;
// These two steps are entered by direct assignment: 3 when the timer runs out, 4 after a turn.
// Adding 1 to sub_state leads only from 0 to 1 and from 1 to 2.
constexpr u8 ending_step = 3, walking_after_turn = 4;

void start_patrol(Ptr<SetFObject> object) {
    // Takes the random number straight from v0, so it must directly follow resident_rand. The mask
    // picks entry 0 to 3; an entry of 5 would give 160 walking calls. The timer is decremented
    // before it is tested, so a length of 0 would wrap to 65535.
    object->patrol_timer() = u16(32 * patrol_lengths[v0 & 3]);
    load_speed(object, walk_speeds);
}

Answer patrol_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetFObject> object{s0};
    constexpr Int second_sub_state{s1};
    constexpr Var<u8> step_index{v1};

    ROUTINE(0x801210A4, 9) {
        frame.open();
        object = a0;
        step_index = object->sub_state();
        // Even an out-of-range sub-state goes to glow, not to the bare exit, so phase_step runs
        // once on every call.
        if (u32(step_index) >= patrol_step_count) goto glow;
        BLOCK(0x801210C8, 8);
        JUMP(patrol_steps[step_index], v0)
        ALSO(0x801210E8);
        ALSO(0x80121154);
        ALSO(0x80121268);
        ALSO(0x80121364);
        ALSO(0x80121378);
        END_JUMP_WITH_WORD

        // The timer and the speed, from the tables.
        BLOCK(0x801210E8, 2);
        CALL(resident_rand(), 0x801210F0, 21);
        start_patrol(object);
        CALL(resident_8004130C(object, 0), 0x80121144, 4);
        {
            const u8 sub_state = object->sub_state();
            // The turn in step 2 starts only from 0, so the field is cleared before walking
            // begins.
            object->second_sub_state() = 0;
            object->sub_state() = sub_state + 1;
        }
        goto glow;

        // Walk, with the edge check.
        BLOCK(0x80121154, 3);
        CALL(resident_80041A1C(object, 2), 0x80121160, 4);
        CALL(resident_8004954C(object, object->extent_80(), -90), 0x80121170, 2);
        CALL(resident_80041AC0(object), 0x80121178, 7);
        object->y() = u16(object->y()) + 8;
        CALL(resident_80041938(object, 0, 0), 0x80121194, 2);
        CALL(range_clamp(object), 0x8012119C, 2);
        // A nonzero answer from range_clamp already counts as an edge and skips the remaining
        // tests.
        if (v0 != 0) goto edge;
        BLOCK(0x801211A4, 13);
        lookahead_arguments(object);
        CALL(resident_80049280(object, a1, a2, a3), 0x801211D8, 2);
        // A zero answer adds the height test, which can report an edge. A nonzero one skips it,
        // but the z limit is still tested.
        if (v0 != 0) goto z_limit_test;
        BLOCK(0x801211E0, 6);
        if (below_height_limit_test(object)) goto edge;
    z_limit_test:
        BLOCK(0x801211F8, 4);
        if (object->byte_2A() != z_limit_value) goto no_edge;
        BLOCK(0x80121208, 4);
        // Standing exactly on the limit is no edge; beyond it, z is put back on the limit and the
        // object turns.
        if (object->z() <= z_limit) goto no_edge;
        BLOCK(0x80121218, 3);
        object->z() = z_limit;
    edge:
        JOIN(0x80121224, 4);
        // The timer is not decremented on this call or during the turn, so the patrol resumes with
        // what was left: 40 stays 40.
        object->sub_state() = object->sub_state() + 1;
        goto glow;
    no_edge:
        BLOCK(0x80121234, 7);
        {
            const u16 left = u16(object->patrol_timer() - 1);
            object->patrol_timer() = left;
            if (left != 0) goto glow;
        }
        BLOCK(0x80121250, 6);
        object->sub_state() = ending_step;
        goto glow;

        // Turn round.
        BLOCK(0x80121268, 3);
        second_sub_state = object->second_sub_state();
        if (second_sub_state == 0) goto start_turn;
        BLOCK(0x80121274, 3);
        if (second_sub_state == 1) goto turn;
        BLOCK(0x80121280, 2);
        goto glow;
    start_turn:
        BLOCK(0x80121288, 17);
        start_turn_around(object);
        goto glow;
    turn:
        BLOCK(0x801212CC, 4);
        CALL(resident_angle_approach(object->turn_target(), object->heading(), turn_step), 0x801212DC, 6);
        object->heading() = v0;
        if (s16(v0) != object->turn_target()) goto glow;
        BLOCK(0x801212F4, 22);
        // second_sub_state is 1 here, so the flag swaps between 0 and 1; the speed is loaded again
        // after the swap.
        object->facing_flag() = u8(second_sub_state - object->facing_flag());
        load_speed(object, walk_speeds);
        CALL(resident_8004130C(object, 0), 0x8012134C, 6);
        object->after_turn() = frames_after_turn;
        // Walking on with the edge check straight after the turn could count the same edge again,
        // so step 4 comes first.
        object->sub_state() = walking_after_turn;
        object->second_sub_state() = 0;
        goto glow;

        // The end of the patrol.
        BLOCK(0x80121364, 5);
        object->state() = deciding;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
        goto glow;

        // Walk after a turn, without the edge check.
        BLOCK(0x80121378, 3);
        CALL(resident_80041A1C(object, 2), 0x80121384, 4);
        CALL(resident_8004954C(object, object->extent_80(), -90), 0x80121394, 2);
        CALL(resident_80041AC0(object), 0x8012139C, 7);
        object->y() = u16(object->y()) + 8;
        CALL(resident_80041938(object, 0, 0), 0x801213B8, 5);
        {
            // Counts after_turn, not patrol_timer, so these 15 calls do not shorten the patrol.
            const u16 left = u16(object->after_turn() - 1);
            object->after_turn() = left;
            if (left != 0) goto glow;
        }
        BLOCK(0x801213CC, 2);
        // Back to step 1 and not 0, which would draw a new timer.
        object->sub_state() = 1;
    glow:
        JOIN(0x801213D4, 3);
        CALL(phase_step(object), 0x801213E0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_801210A4, stage_e::set_f::patrol_worker_body());

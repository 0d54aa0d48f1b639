// The decision of set F: by the ring that the reference position lies in, the object goes to the chooser, runs,
// extends its link or patrols; before it patrols it turns round when resident_turn_direction, toward the main actor,
// does not answer its facing flag.
#include "overlays/stage-e/behaviour-set-f/set_f.h"

namespace stage_e::set_f {
namespace {

// Sub-state 0 picks the next state or asks for a turn; sub-state 1 carries the turn out over
// several calls and then goes to patrolling. Every path ends in phase_step, so the glow keeps
// running whatever is decided.
Answer decision_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetFObject> object{s1};
    constexpr Int difference{s0}, facing{s0}, second_sub_state{s0};
    constexpr Var<u8> sub_state_6{v1}, chosen{v0};

    ROUTINE(0x801213F4, 9) {
        frame.open();
        object = a0;
        sub_state_6 = object->sub_state();
        if (sub_state_6 == 0) goto decide_now;
        BLOCK(0x80121418, 2);
        if (sub_state_6 == 1) goto turn_round;
        BLOCK(0x80121420, 2);
        goto glow;

    decide_now:
        BLOCK(0x80121428, 5);
        // The ring travels in v1 to ring_tested. This default must be set before the first test,
        // whose early exit relies on it.
        v1 = out_of_reach;
        if (main_actor_blocks_proximity()) goto ring_tested;
        BLOCK(0x8012143C, 31);
        ring_distance_squared(object, difference);
        CALL(resident_isqrt(a0), 0x801214B8, 4);
        if (beyond_ring_reach()) goto ring_tested;
        BLOCK(0x801214C8, 4);
        if (outside_height_window(difference)) goto ring_tested;
        BLOCK(0x801214D8, 3);
        pick_ring();
    ring_tested:
        JOIN(0x801214E4, 3);
        // Each candidate state is put in `chosen` before its test, so that a jump to write_state
        // carries it along.
        chosen = running;
        if (v1 == outer_ring) goto write_state;
        BLOCK(0x801214F0, 3);
        chosen = choosing;
        if (v1 == out_of_reach) goto write_state;
        BLOCK(0x801214FC, 5);
        CALL(resident_rand(), 0x80121510, 3);
        // An odd random number leads to the facing test. An even one extends the link, or runs
        // when no_link is set, as it is after a collapse.
        if ((v0 & 1) != 0) goto facing_test;
        BLOCK(0x8012151C, 4);
        chosen = extending;
        if (object->no_link() == 0) goto write_state;
        BLOCK(0x8012152C, 2);
        chosen = running;
        goto write_state;
    facing_test:
        BLOCK(0x80121534, 14);
        {
            const u16 main_z = main_actor->z();
            const u16 own_z = object->z();
            const u16 main_x = main_actor->x();
            facing = object->facing_flag();
            // The difference is cut to 16 bits before its sign is taken. The z difference is also
            // negated: with the main actor at z 100 and the object at 300 it is -200, and a0
            // becomes 200.
            a1 = s16(main_x - u16(object->x()));
            a0 = -s32(s16(main_z - own_z));
        }
        CALL(resident_atan2(a0, a1), 0x8012156C, 5);
        CALL(resident_turn_direction(s16(v0), object->base_heading(), 0), 0x80121580, 2);
        if (v0 == facing) {
            chosen = patrolling;
            goto write_state;
        }
        BLOCK(0x80121588, 4);
        // The state is left as it is, so the dispatcher comes back to this worker and the turn
        // starts on the next call.
        object->sub_state() = object->sub_state() + 1;
        goto glow;
    write_state:
        BLOCK(0x80121598, 7);
        object->state() = chosen;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
        goto glow;

    turn_round:
        BLOCK(0x801215B4, 3);
        second_sub_state = object->second_sub_state();
        if (second_sub_state == 0) goto start_turn;
        BLOCK(0x801215C0, 3);
        // v1 still holds the sub-state, which is 1 on this path, so this tests for 1. A call or
        // another use of v1 placed before this line would break the test.
        if (second_sub_state == v1) goto turn;
        BLOCK(0x801215CC, 2);
        goto glow;
    start_turn:
        BLOCK(0x801215D4, 13);
        start_turn_around(object);
        goto glow;
    turn:
        BLOCK(0x80121608, 4);
        CALL(resident_angle_approach(object->turn_target(), object->heading(), turn_step), 0x80121618, 6);
        object->heading() = v0;
        // The turn ends on exact equality with the target, compared as signed 16-bit values; until
        // then each call takes one more step.
        if (s16(v0) != object->turn_target()) goto glow;
        BLOCK(0x80121630, 10);
        // The second sub-state is 1 here, so this is 1 minus the flag: 0 becomes 1 and 1 becomes
        // 0.
        object->facing_flag() = u8(second_sub_state - object->facing_flag());
        object->state() = patrolling;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
    glow:
        JOIN(0x80121658, 3);
        CALL(phase_step(object), 0x80121664, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_801213F4, stage_e::set_f::decision_worker_body());

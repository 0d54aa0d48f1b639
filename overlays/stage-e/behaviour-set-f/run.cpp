// The run of set F: after the facing test toward the main actor the object runs along its line at the run speed; at
// an edge it turns around and runs 15 frames without the edge check; else the ring test sends it back to aiming
// (outer ring), to behaviour state 4 (inner ring) or to behaviour state 0 (out of reach).
#include "game/stage_objects.h"
#include "overlays/stage-e/behaviour-set-f/set_f.h"

namespace stage_e::set_f {
namespace {

constexpr Table<u32> run_steps{0x80109B08};
constexpr u32 run_step_count = 5;
// Step 3 is entered by a failed facing test and leads back to step 0; step 4 is entered after an
// edge turn and leads out of this state.
constexpr u8 turn_before_aiming = 3, timed_run = 4;

// Steps 0 and 1 alternate while the main actor stays in the outer ring: one call aims without
// moving, the next runs and tests the ring. A run call leaves step 1 whichever way its tests come
// out, so the facing is checked again before each further run call.
Answer run_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetFObject> object{s1};
    // All three names are s0, used in separate steps. facing and difference must survive calls
    // made before they are read, which s0 does under the MIPS convention.
    constexpr Int facing{s0}, difference{s0}, second_sub_state{s0};
    constexpr Var<u8> step_index{v1};

    ROUTINE(0x80121678, 9) {
        frame.open();
        object = a0;
        step_index = object->sub_state();
        if (u32(step_index) >= run_step_count) goto glow;
        BLOCK(0x8012169C, 8);
        JUMP(run_steps[step_index], v0)
        ALSO(0x801216BC);
        ALSO(0x80121764);
        ALSO(0x80121944);
        ALSO(0x80121A3C);
        ALSO(0x80121B28);
        END_JUMP_WITH_WORD

        // Aim: the facing test; passed, the run speed; failed, the turn-around first.
        BLOCK(0x801216BC, 15);
        {
            const u16 main_z = main_actor->z();
            const u16 own_z = object->z();
            const u16 main_x = main_actor->x();
            facing = object->facing_flag();
            a1 = s16(main_x - u16(object->x()));
            // The z difference is cut to signed 16 bits, then widened before the negation, so even
            // -32768 negates without overflow.
            a0 = -s32(s16(main_z - own_z));
        }
        CALL(resident_atan2(a0, a1), 0x801216F8, 5);
        CALL(resident_turn_direction(s16(v0), object->base_heading(), 0), 0x8012170C, 2);
        if (v0 == facing) goto aimed;
        BLOCK(0x80121714, 4);
        // The second sub-state is cleared with it, because step 3 starts its turn only from 0.
        object->sub_state() = turn_before_aiming;
        object->second_sub_state() = 0;
        goto glow;
    aimed:
        BLOCK(0x80121724, 13);
        load_speed(object, run_speeds);
        CALL(resident_8004130C(object, 0), 0x80121758, 3);
        {
            const u8 sub_state = object->sub_state();
            // Prepares step 2 in case the run meets an edge, since that turn also starts from 0.
            object->second_sub_state() = 0;
            object->sub_state() = sub_state + 1;
        }
        goto glow;

        // Run with the edge check; without an edge, the ring test.
        BLOCK(0x80121764, 3);
        CALL(resident_80041A1C(object, 2), 0x80121770, 2);
        CALL(resident_80041AC0(object), 0x80121778, 7);
        object->y() = u16(object->y()) + 8;
        CALL(resident_80041938(object, 0, 0), 0x80121794, 2);
        CALL(range_clamp(object), 0x8012179C, 2);
        // The tests run from here in order, and the first edge found skips the rest, including the
        // ring test.
        if (v0 != 0) goto edge;
        BLOCK(0x801217A4, 10);
        lookahead_arguments(object);
        CALL(resident_80049280(object, a1, a2, a3), 0x801217CC, 2);
        // Nonzero skips only the height test; the z limit applies either way.
        if (v0 != 0) goto z_limit_test;
        BLOCK(0x801217D4, 6);
        if (below_height_limit_test(object)) goto edge;
    z_limit_test:
        BLOCK(0x801217EC, 4);
        if (object->byte_2A() != z_limit_value) goto no_edge;
        BLOCK(0x801217FC, 4);
        if (object->z() <= z_limit) goto no_edge;
        BLOCK(0x8012180C, 3);
        // The object is put back on the limit before it turns; a z equal to the limit does not
        // count as an edge.
        object->z() = z_limit;
    edge:
        JOIN(0x80121818, 4);
        object->sub_state() = object->sub_state() + 1;
        goto glow;
    no_edge:
        BLOCK(0x80121828, 5);
        // v1 carries the ring answer to ring_tested. It is set before the tests so that an early
        // jump, as when main_actor_blocks_proximity holds, arrives there with out_of_reach.
        v1 = out_of_reach;
        if (main_actor_blocks_proximity()) goto ring_tested;
        BLOCK(0x8012183C, 36);
        // Leaves the squared distance in a0 for the square root. difference stays in s0 across
        // that call and is needed afterwards for the height window.
        ring_distance_squared(object, difference);
        CALL(resident_isqrt(a0), 0x801218CC, 4);
        // This test and pick_ring take no arguments and work from what the registers hold, so code
        // put between them and the square root must not disturb those registers.
        if (beyond_ring_reach()) goto ring_tested;
        BLOCK(0x801218DC, 4);
        if (outside_height_window(difference)) goto ring_tested;
        BLOCK(0x801218EC, 3);
        pick_ring();
    ring_tested:
        JOIN(0x801218F8, 3);
        // The outer ring keeps the behaviour state and only restarts at step 0; the second
        // sub-state is already 0 from the aiming step. Both other answers change the state and
        // clear both sub-states.
        if (v1 == outer_ring) goto aim_again;
        BLOCK(0x80121904, 3);
        if (v1 == out_of_reach) goto out_of_reach_state;
        BLOCK(0x80121910, 5);
        object->state() = deciding;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
        goto glow;
    aim_again:
        BLOCK(0x80121924, 3);
        object->sub_state() = 0;
        goto glow;
    out_of_reach_state:
        BLOCK(0x80121930, 5);
        object->state() = choosing;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
        goto glow;

        // The turn-around before the timed run.
        BLOCK(0x80121944, 3);
        second_sub_state = object->second_sub_state();
        // 0 starts the turn and 1 continues it; the step from 0 to 1 rests on start_turn_around,
        // as this routine writes only 0.
        if (second_sub_state == 0) goto start_edge_turn;
        BLOCK(0x80121950, 3);
        if (second_sub_state == 1) goto edge_turn;
        BLOCK(0x8012195C, 2);
        goto glow;
    start_edge_turn:
        BLOCK(0x80121964, 17);
        start_turn_around(object);
        goto glow;
    edge_turn:
        BLOCK(0x801219A8, 4);
        CALL(resident_angle_approach(object->turn_target(), object->heading(), turn_step), 0x801219B8, 6);
        object->heading() = v0;
        if (s16(v0) != object->turn_target()) goto glow;
        BLOCK(0x801219D0, 22);
        // With second_sub_state at 1, flag 0 becomes 1 and flag 1 becomes 0.
        object->facing_flag() = u8(second_sub_state - object->facing_flag());
        load_speed(object, run_speeds);
        CALL(resident_8004130C(object, 0), 0x80121A28, 5);
        object->after_turn() = frames_after_turn;
        // Skips step 3, the other turn-around, whose end would lead back to aiming instead of
        // running away from the edge.
        object->sub_state() = timed_run;
        object->second_sub_state() = 0;
        goto glow;

        // The turn-around before aiming again.
        BLOCK(0x80121A3C, 3);
        second_sub_state = object->second_sub_state();
        if (second_sub_state == 0) goto start_facing_turn;
        BLOCK(0x80121A48, 3);
        if (second_sub_state == 1) goto facing_turn;
        BLOCK(0x80121A54, 2);
        goto glow;
    start_facing_turn:
        BLOCK(0x80121A5C, 17);
        start_turn_around(object);
        goto glow;
    facing_turn:
        BLOCK(0x80121AA0, 4);
        CALL(resident_angle_approach(object->turn_target(), object->heading(), turn_step), 0x80121AB0, 6);
        object->heading() = v0;
        // The heading must equal the target exactly; until then each call makes one approach and
        // ends at glow.
        if (s16(v0) != object->turn_target()) goto glow;
        BLOCK(0x80121AC8, 22);
        object->facing_flag() = u8(second_sub_state - object->facing_flag());
        load_speed(object, run_speeds);
        CALL(resident_8004130C(object, 0), 0x80121B20, 2);
        // The main actor may have moved during the turn, so the facing test is repeated from step
        // 0 and can ask for another turn.
        object->sub_state() = 0;
        object->second_sub_state() = 0;
        goto glow;

        // The timed run, without the edge check; then behaviour state 2.
        BLOCK(0x80121B28, 3);
        CALL(resident_80041A1C(object, 2), 0x80121B34, 4);
        CALL(resident_8004954C(object, object->extent_80(), -90), 0x80121B44, 2);
        CALL(resident_80041AC0(object), 0x80121B4C, 7);
        object->y() = u16(object->y()) + 8;
        CALL(resident_80041938(object, 0, 0), 0x80121B68, 5);
        {
            // 15 falls to 0 on the 15th call, after that call's movement has been done.
            const u16 left = u16(object->after_turn() - 1);
            object->after_turn() = left;
            if (left != 0) goto glow;
        }
        BLOCK(0x80121B7C, 4);
        // Unlike the patrol, which returns to its checked walk, the run gives up its state here,
        // so an edge ends the chase.
        object->state() = looking_around;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
    glow:
        // Each path through the steps ends here, so the glow advances by one phase step a call,
        // also while aiming or turning.
        JOIN(0x80121B8C, 3);
        CALL(phase_step(object), 0x80121B98, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_80121678, stage_e::set_f::run_worker_body());

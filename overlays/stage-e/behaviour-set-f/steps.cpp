// The procedures that set F's workers carry inline, as routines of their own: the edge check after the span clamp,
// the walk step's resident call, the turn-around, the facing test, the ring test, the speed after a turn, and the wait.
#include "overlays/stage-e/behaviour-set-f/set_f.h"

namespace stage_e::set_f {
namespace {

/// v0 = 1 for an edge: the look-ahead call answered 0 and y minus the s16 at scratchpad 0x1F8001A4 is below -500, or
/// +0x2A is 16 and z is above 14040.
Answer check_edge() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetFObject> object{s0};

    ROUTINE(0x80122CAC, 14) {
        frame.open();
        object = a0;
        lookahead_arguments(object);
        CALL(resident_80049280(object, a1, a2, a3), 0x80122CE4, 2);
        if (v0 != 0) goto z_limit_test;
        BLOCK(0x80122CEC, 6);
        if (!below_height_limit_test(object)) goto z_limit_test;
        BLOCK(0x80122D04, 2);
        v0 = 1;
        goto finish;
    z_limit_test:
        BLOCK(0x80122D0C, 4);
        v0 = 0;
        if (object->byte_2A() != z_limit_value) goto finish;
        BLOCK(0x80122D1C, 4);
        if (object->z() <= z_limit) goto finish;
        BLOCK(0x80122D2C, 3);
        object->z() = z_limit;
        v0 = 1;
    finish:
        JOIN(0x80122D38, 5);
        return frame.ret();
    }
}

/// The resident_8004954C call of the walk step: v0 = 1 where it answered nonzero.
Answer walk_step_call() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SetFObject> object{a0};

    ROUTINE(0x80122D4C, 5) {
        frame.open();
        CALL(resident_8004954C(object, object->extent_80(), -90, a3), 0x80122D60, 4);
        v0 = u32(v0) != 0;
        return frame.ret();
    }
}

/// One call of the turn-around; v0 = 1 in the call that ends it. The phase stays 1 after that.
Answer turn_around() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetFObject> object{s0};
    constexpr Int phase{s1};

    ROUTINE(0x80122D70, 9) {
        frame.open();
        object = a0;
        phase = object->second_sub_state();
        if (phase == 0) goto start;
        BLOCK(0x80122D94, 2);
        if (phase == 1) goto turn;
        BLOCK(0x80122D9C, 2);
        v0 = 0;
        goto finish;
    start:
        BLOCK(0x80122DA4, 17);
        start_turn_around(object);
        v0 = 0;
        goto finish;
    turn:
        BLOCK(0x80122DE8, 4);
        CALL(resident_angle_approach(object->turn_target(), object->heading(), turn_step), 0x80122DF8, 6);
        object->heading() = v0;
        {
            const bool reached = s16(v0) == object->turn_target();
            v0 = 0;
            if (!reached) goto finish;
        }
        BLOCK(0x80122E10, 5);
        object->facing_flag() = u8(phase - object->facing_flag());
        v0 = 1;
    finish:
        JOIN(0x80122E24, 6);
        return frame.ret();
    }
}

/// The first half of the facing test: resident_turn_direction on the heading toward the main actor and the object's
/// base heading; its answer.
Answer facing_test() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetFObject> object{s0};

    ROUTINE(0x80122E3C, 18) {
        frame.open();
        object = a0;
        aim_at_main_actor(object);
        CALL(resident_atan2(a0, a1), 0x80122E84, 5);
        CALL(resident_turn_direction(s16(v0), object->base_heading(), 0), 0x80122E98, 4);
        return frame.ret();
    }
}

/// v0 = the ring that the reference position lies in.
Answer test_ring() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetFObject> object{a0};
    constexpr Int difference{s0};

    ROUTINE(0x80122EA8, 8) {
        frame.open();
        v0 = out_of_reach;
        if (main_actor_blocks_proximity()) goto finish;
        BLOCK(0x80122EC8, 29);
        ring_distance_squared(object, difference);
        CALL(resident_isqrt(a0), 0x80122F3C, 4);
        a0 = v0 & 0xFFFF;
        v0 = out_of_reach;
        if (u32(a0) > ring_reach) goto finish;
        BLOCK(0x80122F4C, 4);
        if (u32((difference + height_window_start) & 0xFFFF) > height_window) goto finish;
        BLOCK(0x80122F5C, 3);
        v0 = u32(a0) <= inner_ring ? inner_ring_reached : outer_ring;
    finish:
        JOIN(0x80122F68, 6);
        return frame.ret();
    }
}

/// (object, speed): the speed, negated when the facing flag is nonzero, then resident_8004130C.
Answer set_speed() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SetFObject> object{a0};

    ROUTINE(0x80122F80, 5) {
        frame.open();
        if (object->facing_flag() == 0) goto store;
        BLOCK(0x80122F94, 1);
        a1 = -s32(a1);
    store:
        JOIN(0x80122F98, 5);
        object->speed() = a1;
        CALL(resident_8004130C(object, 0), 0x80122FAC, 4);
        return frame.ret();
    }
}

/// The wait: a companion, a random wait, then the object looks around and the companion ends.
Answer wait_entry() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetFObject> object{s0};
    constexpr Var<u8> sub_state_6{v1};
    constexpr Ref<Actor> companion{v1};

    ROUTINE(0x80122FBC, 8) {
        frame.open();
        object = a0;
        sub_state_6 = object->sub_state();
        if (sub_state_6 == 0) goto start;
        BLOCK(0x80122FDC, 2);
        if (sub_state_6 == 1) goto count;
        BLOCK(0x80122FE4, 2);
        goto glow;
    start:
        BLOCK(0x80122FEC, 2);
        CALL(spawn_ahead_actor(object), 0x80122FF4, 2);
        CALL(resident_rand(), 0x80122FFC, 9);
        object->wait_counter() = u16(wait_lengths[v0 & 3] << 6);
        object->sub_state() = object->sub_state() + 1;
        goto glow;
    count:
        BLOCK(0x80123020, 5);
        {
            const u16 left = u16(object->wait_counter() - 1);
            object->wait_counter() = left;
            if (left != 0) goto glow;
        }
        BLOCK(0x80123034, 7);
        companion = object->companion();
        object->state() = looking_around;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
        if (companion == 0) goto glow;
        BLOCK(0x80123050, 4);
        companion->lifecycle_byte() = Life::ended;
    glow:
        JOIN(0x80123060, 2);
        CALL(phase_step(object), 0x80123068, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_80122CAC, stage_e::set_f::check_edge());
BODY(stage_e, func_80122D4C, stage_e::set_f::walk_step_call());
BODY(stage_e, func_80122D70, stage_e::set_f::turn_around());
BODY(stage_e, func_80122E3C, stage_e::set_f::facing_test());
BODY(stage_e, func_80122EA8, stage_e::set_f::test_ring());
BODY(stage_e, func_80122F80, stage_e::set_f::set_speed());
BODY(stage_e, func_80122FBC, stage_e::set_f::wait_entry());

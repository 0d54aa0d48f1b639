// The swing and pull sequences: the three-part object swings parts 1 and 2 in opposite directions, and then pulls in
// the main actor once the object's flag byte +0x29 is set.
#include "game/maths.h"
#include "game/transform.h"
#include "overlays/stage-a/three-part-object/three_part_object.h"

using namespace object_steps;
using namespace three_part;

namespace {

/// Leaves the turn direction from the object towards the main actor in v0. RUN(first, first, ...); goes on at first +
/// 0x14.
Answer find_turn_direction(Ptr<ThreePartObject> self) {
    constexpr Var<s16> angle{v0};

    SECTION(0) {
        {
            // The y term first, each object half before the main actor's.
            const u16 z = self->z();
            a0 = -s16(z - main_actor->z());
            const u16 x = self->x();
            a1 = s16(x - main_actor->x());
        }
        CALL(resident_atan2(a0, a1), 0x00, 5);
        return leave_to_callee(resident_turn_direction(angle, self->reference_angle(), 0), 0x14);
    }
}

/// Answers whether part 1's swing angle has reached 2048 or -2048.
bool swing_parts(Ptr<ThreePartObject> self) {
    constexpr int swing_step = 64, limit_2048 = 2048;
    const int turn = self->turn_direction() ? swing_step : -swing_step;
    side_part(self->part_1())->swing_angle() += turn;
    side_part(self->part_2())->swing_angle() -= turn;
    const s32 swing_angle = side_part(self->part_1())->swing_angle();
    return turn > 0 ? swing_angle >= limit_2048 : swing_angle <= -limit_2048;
}

Answer swing_sequence(Table<u32> state_table) {
    constexpr int state_count = 5, call_23 = 23, wait_time = 30;
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ThreePartObject> self{s0};
    constexpr Int state{v1}, direction{v0};

    ROUTINE(0x80124F48, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state >= state_count) goto finish;
        BLOCK(0x80124F6C, 7);
        JUMP(state_table[state])
        CASE(0x80124F88, 8) {  // taking the gate
            object_gate_byte = object_gate_2;
            progress_800BF841 = true;
            CALL(resident_8006E1C0(a0_8), 0x80124FA8, 2);
            CALL(resident_8006CBA8(self->position()), 0x80124FB0, 6);
            scratch_1F8000D0->y() = self->y();
            ++self->state();
        }
        CASE(0x80124FC8, 6) {  // waiting for byte 0x800E806E, the main actor's +0x1EE
            if ((record_800E8008->byte_66() & Byte66::bits_0_and_1) != Byte66::bits_0_and_1) goto finish;
            BLOCK(0x80124FE0, 16);
            ++self->state();
            RUN(0x80125020, 0x80125020, find_turn_direction(self));
            BLOCK(0x80125034, 5);
            self->turn_direction() = direction;
            CALL(resident_80074590(call_23, -18, 30), 0x80125048, 2);
        }
        CASE(0x80125050, 26) {  // swinging
            if (swing_parts(self)) ++self->state();
        }
        CASE(0x80125110, 6) {  // starting the timer
            self->timer() = wait_time;
            ++self->state();
        }
        CASE(0x80125128, 7) {  // waiting 30 runs
            if (--self->timer() != 0) goto finish;
            BLOCK(0x80125144, 4);
            object_gate_byte = 0;
            progress_800BF841 = false;
            CALL(resident_8006E1E4(), 0x80125154, 11);
            completion_bits |= bit_of(self);
            self->sequence() = pull;
            self->kind_active_byte() = 1;
            self->state() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x80125180, 4);
        return frame.ret();
    }
}

void approach_y(Ptr<Actor> actor, s32 target) {
    constexpr int y_step = 20;
    const s32 y = actor->y();
    if (target < y) {
        if ((actor->y() = y - y_step) < target) actor->y() = target;
    } else if (target > y) {
        if ((actor->y() = y + y_step) > target) actor->y() = target;
    }
}

/// The main actor as the pull reads it: its own factors for x and z (0x800E7EC8 and 0x800E7ECC).
struct PulledMainActor : MainActor {
    FIELD(s16, factor_x, 0x48)
    FIELD(s16, factor_z, 0x4C)
};

/// Moves the main actor on every run, its y toward the object's, while its +0xB8 to +0xBC are lowered; then writes
/// three values that other code reads.
Answer pull_sequence() {
    enum Step { awaiting_flag, pulling, writing_values, stopped };
    constexpr int pull_speed = 2048, lowering_step = 128, lowest_B8 = 256, byte_236_value = 7;
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PulledMainActor> main_actor_record{s0};
    constexpr Ref<ThreePartObject> self{s1};
    constexpr Var<u8> direction{v0};
    constexpr Int z_step{a3}, value_1{a0};

    ROUTINE(0x80125190, 14) {
        frame.open();
        self = a0, main_actor_record = main_actor;
        value_1 = 1;  // set on entry, and what the state-2 step stores
        SELECT(self->state())
        WHEN(awaiting_flag) {
            BLOCK(0x801251E4, 4);
            if (!self->trigger_byte_29()) goto finish;
            BLOCK(0x801251F4, 14);
            self->state() = pulling;
            RUN(0x8012522C, 0x8012522C, find_turn_direction(self));
            BLOCK(0x80125240, 8);
            self->turn_direction() = direction;
            self->speed() = direction == 0 ? pull_speed : -pull_speed;
        }
        WHEN(pulling) {
            BLOCK(0x80125264, 36);
            approach_y(main_actor_record, self->y());
            {
                // The object's speed before the main actor's factor, for each product.
                const s32 speed = self->speed();
                const s32 factor = main_actor_record->factor_x();
                main_actor_record->fine_x() += mul(speed, factor);
            }
            {
                const s32 speed = self->speed();
                const s32 factor = main_actor_record->factor_z();
                z_step = mul(speed, factor);
            }
            main_actor_record->fine_z() += z_step;
            CALL(resident_8004766C(main_actor_record), 0x8012531C, 2);
            CALL(resident_80048750(main_actor_record), 0x80125324, 18);
            main_actor_record->half_B8() -= lowering_step;
            main_actor_record->half_BA() -= lowering_step;
            main_actor_record->half_BC() -= lowering_step;
            if (u16(main_actor_record->half_B8()) <= lowest_B8) ++self->state();
        }
        WHEN(writing_values) {
            BLOCK(0x8012536C, 10);
            self->state() = stopped;
            scratch_1F800236 = byte_236_value;
            progress_800BF839 = value_1;
            progress_800BF83A = self->byte_BF() << 4;
        }
    finish:
        JOIN(0x80125394, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80124F48, swing_sequence({0x80109DC0}));
BODY(stage_b, func_8012333C, swing_sequence({0x80109F44}));
BODY(stage_e, func_8012CE5C, swing_sequence({0x80109DD4}));  // stage E: "the opening sequence"
BODY(stage_q, func_8010AB54, swing_sequence({0x80109018}));

BODY(stage_a, func_80125190, pull_sequence());
BODY(stage_b, func_80123584, pull_sequence());
BODY(stage_e, func_8012D0A4, pull_sequence());
BODY(stage_q, func_8010AD9C, pull_sequence());

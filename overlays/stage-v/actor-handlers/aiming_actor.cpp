// An actor that turns its linked record toward the main actor's angle at +0x58 in each frame in which resident_8007778C
// answers nonzero and its flag +0x29 is set: the record takes an aim vector from the sine and the cosine of that angle,
// and two aim angles from resident_atan2 of the vector's parts against the actor's +0x60.
#include "overlays/stage-v/actor-handlers/linked_record.h"
#include "overlays/stage-v/actor-handlers/set_up.h"

namespace stage_v::aiming_actor {
namespace {

using namespace actor_handlers;

/// The aim goes into the linked record: the aim vector into its +0x00 and +0x02, the two aim angles into its +0x08 and
/// +0x0A.
struct AimingActor : Actor {
    FIELD(s16, atan2_x, 0x60)                      // the x argument of both resident_atan2 calls
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)  // filled in by outside code
};

constexpr s32 set_up_id = 2;
constexpr SetUpValues set_up_values{30, 60, 50, 100};
constexpr s16 set_up_atan2_x = 166;
/// Bit of the main actor's +0x147 that negates its angle.
constexpr u8 negate_bit = 1;

/// a0: the actor. No result: v0 keeps what the last call or test left.
Answer run_aiming_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<AimingActor> self{s0};
    constexpr Ref<LinkedRecord> linked{v1};
    constexpr Int state{v1}, scratch{v0}, b{a0}, kept_b{s1};

    ROUTINE(0x80115048, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        {
            const bool active = state == Life::active;
            scratch = s32(state) < 2;
            if (active) goto active;
        }
        RUN(0x8011506C, 0x80115098, section::split_tree_of_four_in_registers(state, scratch));
        SELECT(verdict())
        WHEN(Life::set_up) {
            // a0 still holds the actor from the entry.
            BLOCK(0x801150A0, 3);
            CALL(resident_80051B70(a0.as<Actor>(), call_80051B70_a1, set_up_id), 0x801150AC, 2);
            {
                const bool nonzero = v0 != 0;
                v0 = set_up_values.half_80;
                if (nonzero) goto finish;
            }
            BLOCK(0x801150B4, 22);
            write_set_up_values(self, set_up_values);
            self->atan2_x() = set_up_atan2_x;
            self->flag_29() = 0;
            self->heading() = half_turn;
            self->linked_record()->second_aim_angle() = half_turn;
            {
                const u8 next = self->main_state() + 1;
                self->kind_active_byte() = 1;
                self->main_state() = next;
            }
            goto finish;
        }
        WHEN(Life::state_3) goto call_8007A624;
        else goto finish;

    active:
        BLOCK(0x8011510C, 2);
        CALL(resident_8007778C(self), 0x80115114, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8011511C, 4);
        if (self->flag_29() == 0) goto tail;
        BLOCK(0x8011512C, 9);
        b = main_actor->aim_angle();
        if ((main_actor->byte_147() & negate_bit) == 0) goto aim;
        BLOCK(0x80115150, 3);
        b = s16(-b);
    aim:
        JOIN(0x8011515C, 2);
        kept_b = b;
        CALL(resident_sin(b), 0x80115164, 13);
        self->linked_record()->aim_x() = s32(0u - (u32(v0) << 3)) >> 12;
        CALL(resident_cos(kept_b), 0x80115198, 9);
        // Each step reads the linked record's address afresh.
        self->linked_record()->aim_y() = s32(v0) >> 9;
        linked = self->linked_record();
        a0 = linked->aim_y();
        a1 = self->atan2_x();
        CALL(resident_atan2(a0, a1), 0x801151BC, 7);
        self->linked_record()->first_aim_angle() = v0;
        linked = self->linked_record();
        a0 = linked->aim_x();
        a1 = self->atan2_x();
        CALL(resident_atan2(a0, a1), 0x801151D8, 9);
        linked = self->linked_record();
        linked->second_aim_angle() = 0u - u32(v0);
        linked->second_aim_angle() = u16(linked->second_aim_angle()) - half_turn;

    tail:
        JOIN(0x801151FC, 2);
        CALL(resident_800517F8(self), 0x80115204, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x8011520C, 2);
        CALL(resident_8007A624(self), 0x80115214);
    finish:
        BLOCK(0x80115214, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_v::aiming_actor

BODY(stage_v, func_80115048, stage_v::aiming_actor::run_aiming_actor());

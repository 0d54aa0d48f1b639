// The drop-and-lift step: a second record, the one that scratch_1F800214 holds, falls under a growing speed, has a
// new record made for it by func_80117344, waits, is lifted back to a fixed height, and in the hand-over phase, once
// the half +4 of the main actor's linked record reads 2, has its fixed position passed to resident_80070F00.
#include "game/scratchpad.h"
#include "game/stage-f/sub_kind_actor.h"

namespace stage_f_drop_and_lift {
namespace {

// The controlling record that the step routine is handed; the phase is its step byte.
struct ControllingRecord : Actor {
    FIELD(Ptr<Actor>, linked_actor, 0x14)  // spawned from the dropped record
    FIELD(u16, call_counter, 0x40)
    FIELD(u16, vertical_speed, 0x4A)  // of the dropped record, applied times 256
};

constexpr Table<u32> phases{0x80109920};

constexpr s16 fall_end_y = -2000, lifted_limit = -2849, lifted_y = -2850, fixed_x = 8620, fixed_y = -2800,
              fixed_z = 14610;
constexpr u16 fall_step = 384, lift_speed = u16(-2176), waited_calls = 60, linked_half_4_value = 2;
constexpr s32 main_actor_a1_at_fall_end = 2, main_actor_a1_after_lift = 32958, main_actor_a2 = 4, dropped_a1 = 10,
              dropped_a2 = 4;

Answer drop_and_lift() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<ControllingRecord> self{s1};
    constexpr Ref<Actor> dropped{s0};
    constexpr Ref<RecordAt38> linked_record{v0};
    constexpr Int phase{v1}, speed{v0}, count{v0};
    constexpr LocalRecord<Position> position_buffer{16};

    ROUTINE(0x801214AC, 12) {
        frame.open();
        self = a0;
        dropped = scratch_1F800214;
        phase = self->step_byte();
        if (u32(phase) >= 5) goto not_done;
        BLOCK(0x801214DC, 6);
        JUMP(phases[phase])
        CASE(0x801214F4, 14) {
            // The fall.
            speed = u16(self->vertical_speed() + fall_step);
            self->vertical_speed() = speed;
            dropped->fine_y() = dropped->fine_y() + (s32(s16(speed)) << 8);
            if (dropped->y() < fall_end_y) goto not_done;
            BLOCK(0x8012152C, 3);
            // stage F's drop-and-lift step: "spawns a linked actor"
            CALL(stage_f_sub_kind::spawn_variant_follower(dropped, 0), 0x80121538, 9);
            self->linked_actor() = v0;
            self->call_counter() = 0;
            self->vertical_speed() = lift_speed;
            CALL(resident_800440E4(main_actor, main_actor_a1_at_fall_end, main_actor_a2), 0x8012155C, 4);
            CALL(resident_80041768(dropped, dropped_a1, dropped_a2), 0x8012156C, 2);
            goto advance;
        }
        CASE(0x80121574, 9) {
            count = u16(self->call_counter() + 1);
            self->call_counter() = count;
            if (s16(count) < s16(waited_calls)) goto not_done;
            BLOCK(0x80121598, 2);
            goto advance;
        }
        CASE(0x801215A0, 10) {
            // The lift.
            dropped->fine_y() = dropped->fine_y() + (s32(s16(self->vertical_speed())) << 8);
            if (dropped->y() >= lifted_limit) goto not_done;
            BLOCK(0x801215C8, 6);
            dropped->y() = lifted_y;
            CALL(resident_800440E4(main_actor, main_actor_a1_after_lift, main_actor_a2), 0x801215E0, 2);
            goto advance;
        }
        CASE(0x801215E8, 7) {
            linked_record = main_actor->record_38();
            if (linked_record->half_04() != linked_half_4_value) goto not_done;
            BLOCK(0x80121604, 3);
            CALL(resident_80074810(3, 0), 0x80121610, 11);
            position_buffer->x() = fixed_x;
            position_buffer->y() = fixed_y;
            position_buffer->z() = fixed_z;
            CALL(resident_80070F00(scratch_1F800214, 1, position_buffer), 0x8012163C, 2);
            CALL(resident_800708B4(1), 0x80121644);
            goto advance;
        }
        CASE(0x80121658, 3) {
            CALL(resident_8007101C(dropped, 2), 0x80121664, 2);
            if (v0 == 0) goto not_done;
            BLOCK(0x8012166C, 2);
            dropped->byte_03() = 0;
            v0 = 1;
            goto finish;
        }
        END_JUMP

    advance:
        BLOCK(0x80121644, 5);
        self->step_byte() = self->step_byte() + 1;
    not_done:
        BLOCK(0x80121674, 1);
        v0 = 0;
    finish:
        JOIN(0x80121678, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_drop_and_lift

BODY(stage_f, func_801214AC, stage_f_drop_and_lift::drop_and_lift());

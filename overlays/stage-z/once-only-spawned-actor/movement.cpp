// How the once-only spawned actor moves: it follows its parent with a bob, or it hops.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/once-only-spawned-actor/spawned_actor.h"

namespace stage_z::once_only_actor {
namespace {

// Advances the actor by one frame, either carried by its parent with a bob or hopping on the spot.
// Both routines keep their step in sub_state_05 and expect it to be 0 on entry to a new movement.
// The bob recomputes the position from the parent and then adds an offset, while the hop
// integrates speed and gravity into fine_y. Following can hand the actor back to waiting or on to
// dropping through sub_mode; the hop repeats without an exit of its own.
enum Follow : u8 { starting_bob, bobbing, finishing_swing };
enum Hop : u8 { starting_hop, rising, falling };

// The bob speed and the hop gravity share offset 0x50, so each movement's starting step must write
// its own value before it is used.
struct MovingActor : SpawnedActor {
    FIELD(s16, bob_speed, 0x50)    // 1/256 unit a frame
    FIELD(s16, hop_gravity, 0x50)  // while it hops
    FIELD(s16, bob_acceleration, 0x52)
    FIELD(s16, bob_offset, 0x6C)  // in 1/256 unit, added to y every frame
};

// One swing lasts nine steps: the speed runs 8192, 6144 and so on down to -8192, and the offset
// peaks at 20480, which is 80 units, then returns to exactly 0.
constexpr int bob_start_speed = 0x2000, bob_acceleration_start = -0x800, bob_speed_limit = -0x2000;
constexpr int strong_jump_speed = -5120, strong_jump_gravity = 384, weak_jump_speed = -3072, weak_jump_gravity = 512;
constexpr int landing_effect = 8, landing_effect_value = -10;

/// One bob step; true when the new bob speed is below the limit.
bool bob_step(Ptr<MovingActor> self) {
    // All three are read before the writes because the offset moves by the old speed. On the ninth
    // step the speed goes from -8192 to -10240, which is below the limit, just as the offset
    // reaches 0.
    const s16 s = self->bob_speed(), a = self->bob_acceleration(), o = self->bob_offset();
    self->bob_speed() = s + a;
    self->bob_offset() = o + s;
    return s16(s + a) < bob_speed_limit;
}

Answer follow_with_bob_body() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<MovingActor> self{s2};
    constexpr Ref<Springy> parent{a1};
    constexpr Ref<Part> parent_linked_record{a2};
    constexpr Int sub_state{v1};
    constexpr Address position_update = 0x80126C6C;

    ROUTINE(0x80126B34, 11) {
        v0 = progress_800BF9CC;
        frame.open();
        self = a0, parent_linked_record = parent->linked_record();
        // Checked before anything moves, so the drop starts from the position of the previous
        // frame.
        if (v0 & companion_drop_bit) {
            BLOCK(0x80126B60, 7);
            self->sub_mode() = dropping;
            self->sub_state_05() = 0;
            self->byte_06() = 0;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            goto epilogue;
        }
        BLOCK(0x80126B7C, 4);
        a0 = 1;
        if ((sub_state = self->sub_state_05()) == bobbing) {
            BLOCK(0x80126BD4, 4);
            if (!parent->byte_5F()) {
                BLOCK(0x80126C28, 2);
                // No bob step is taken in this frame; the offset stays and the swing is completed
                // from the next frame on, which avoids a jump in height.
                self->sub_state_05() = finishing_swing;
                return continue_at(position_update);
            }
            BLOCK(0x80126BE4, 12);
            if (bob_step(self)) {
                BLOCK(0x80126C14, 5);
                // Only speed and acceleration restart. The offset is already back at 0, so the
                // swings join without drift.
                self->bob_speed() = bob_start_speed;
                self->bob_acceleration() = bob_acceleration_start;
            }
            return continue_at(position_update);
        }
        RUN(0x80126B8C, 0x80126BAC, section::pass_short_tree_of_three(sub_state));
        if (sub_state == starting_bob) {
            BLOCK(0x80126BB4, 8);
            self->bob_speed() = bob_start_speed;
            self->sub_state_05() = bobbing;
            self->half_40() = 0;
            self->bob_acceleration() = bob_acceleration_start;
            self->bob_offset() = 0;
        } else if (sub_state == finishing_swing) {
            BLOCK(0x80126C30, 12);
            // Following ends only when the swing is complete, so the actor is left at its rest
            // height on the parent.
            if (bob_step(self)) {
                BLOCK(0x80126C60, 3);
                self->sub_mode() = waiting;
                self->sub_state_05() = 0;
                self->byte_06() = 0;
            }
        }
        BLOCK(position_update, 2);
        s1 = scratchpad, s0 = scratch_1F8000C0;
        JOIN(0x80126C74, 4);
        // Fills the scratch position from the parent's linked record and the local offset; the
        // three copies below depend on it.
        CALL(resident_80051D90(parent_linked_record, self->parent_offset(), scratch_1F8000C0), 0x80126C84, 14);
        self->x() = u16(scratch_1F8000C0->x());
        self->y() = u16(scratch_1F8000C0->y());
        self->z() = u16(scratch_1F8000C0->z());
        // Must follow the write of y, which would otherwise overwrite the bob. The offset is a
        // total and not a change, and does not add up over frames because y is rewritten each
        // time. The shift takes 1/256 unit to the 1/65536 of fine_y.
        self->fine_y() += self->bob_offset() << 8;
    epilogue:
        JOIN(0x80126CBC, 6);
        return frame.ret();
    }
}

Answer hop_body() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<MovingActor> self{s0};
    constexpr Int sub_state{v1}, result{v0}, old_speed{v1}, v{a2}, y_word{a3};
    constexpr LocalRecord<Position> effect_at{16};

    ROUTINE(0x80126CD4, 8) {
        frame.open();
        self = a0, a0 = 1;
        if ((sub_state = self->sub_state_05()) == rising) {
            BLOCK(0x80126D74, 11);
            y_word = self->fine_y();
            old_speed = self->vertical_speed();
            v = u16(old_speed) + u16(self->hop_gravity());
            self->vertical_speed() = v;
            // Moves by the old speed, in the same fixed-point scale as the bob.
            self->fine_y() = y_word + (old_speed << 8);
            // The cast matters: -3072 + 512 is 62976 in unsigned halfwords and must count as
            // -2560. A weak jump reaches exactly 0 after six frames and turns to falling on the
            // seventh; a strong one turns on the fourteenth.
            if (s16(v) > 0) {
                BLOCK(0x80126DA0, 5);
                ++self->sub_state_05();
            }
            goto epilogue;
        }
        RUN(0x80126CF4, 0x80126D18, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(starting_hop) {
            BLOCK(0x80126D20, 2);
            // Stored before the call, since a0 need not keep its 1 across it. This frame sets up
            // the jump without moving.
            self->sub_state_05() = a0;
            CALL(resident_rand(), 0x80126D28, 10);
            // True for multiples of three, so about one jump in three is strong: 9 gives a strong
            // one, 10 a weak one. Strong rises about 143 units, weak 42.
            if (result == divide_by<3>(result) * 3) {
                BLOCK(0x80126D50, 5);
                self->vertical_speed() = strong_jump_speed;
                self->hop_gravity() = strong_jump_gravity;
            } else {
                BLOCK(0x80126D64, 4);
                self->vertical_speed() = weak_jump_speed;
                self->hop_gravity() = weak_jump_gravity;
            }
        }
        WHEN(falling) {
            BLOCK(0x80126DB4, 10);
            y_word = self->fine_y();
            old_speed = self->vertical_speed();
            a1 = old_speed << 8;
            a2 = u16(self->hop_gravity());
            result = u16(old_speed) + a2;
            self->fine_y() = y_word + a1;
            self->vertical_speed() = result;
            CALL(resident_8004766C(self, a1, a2), 0x80126DDC, 8);
            CALL(resident_80049250(self, 0, s16(stage_objects::half_86_less_84(self))), 0x80126DFC, 2);
            // Still in the air: the step stays at falling and gravity keeps adding to the speed.
            if (!v0) goto epilogue;
            BLOCK(0x80126E04, 13);
            effect_at->x() = u16(self->x());
            {
                const u16 y = self->y();
                // Puts the effect at the same distance below the actor that the ground test used,
                // and not at the actor's own y.
                effect_at->y() = y + u16(stage_objects::half_86_less_84(self));
            }
            effect_at->z() = u16(self->z());
            CALL(resident_8003116C(landing_effect, word(effect_at), landing_effect_value), 0x80126E38, 1);
            // The next frame draws a new jump. The leftover speed needs no clearing because the
            // starting step overwrites it.
            self->sub_state_05() = starting_hop;
        }
    epilogue:
        JOIN(0x80126E3C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::once_only_actor

// These two addresses are the ones behind follow_with_bob and hop, through which the handler calls
// the bodies above.
BODY(stage_z, func_80126B34, stage_z::once_only_actor::follow_with_bob_body());
BODY(stage_z, func_80126CD4, stage_z::once_only_actor::hop_body());

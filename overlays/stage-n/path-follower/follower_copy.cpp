// The follower's departing copy: made by the path follower's behaviour with its position and transform and the main
// actor as its parent, it travels in a straight line along an axis of its transform, faster every frame, until two
// shared flag bytes both read 2.
#include "overlays/stage-n/path-follower/follower_copy.h"

#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"
#include "game/stage_objects.h"

namespace stage_n::path_follower {
namespace {

constexpr s32 call_80074590_a0 = 140, call_80074590_a2 = 20;
constexpr u8 end_value = 2;  // in both object_gate_byte and progress_800BF80D, it ends the copy

/// With a unit column the copy's speed is 30 units a frame; along the third column it heads along the negative column
/// unless its +0x6E, which neither the spawner nor the set-up writes in it, reads negative. The two branches round
/// apart.
s32 column_speed(s32 element) { return (element * 15) >> 11; }
s32 negative_column_speed(s32 element) { return -(element * 30) >> 12; }

/// The growth of about a 32nd a frame, which leaves a small positive speed as it is.
s32 grown(s16 speed) { return speed + (speed >> 5); }

/// a0: the follower copy, once a frame.
Answer follower_copy_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<FollowerCopy> self{s0};
    constexpr Int one{s1}, path_block{s2}, state{v1}, axis{v1}, gate{v0};

    ROUTINE(0x8010E590, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1, path_block = word(self) + path_block_offset;
        if (state == Life::running) goto run_step;
        RUN(0x8010E5B8, 0x8010E5E8, section::pass_long_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8010E5F0, 3);
            CALL(resident_80074590(call_80074590_a0, 0, call_80074590_a2), 0x8010E5FC, 6);
            zone_code_word = zone_code_word | zone_code_mask;
            CALL(set_up_path_actor(self), 0x8010E614, 5);
            axis = self->variant();
            self->main_state() = Life::running;
            self->move_gate() = 0;
            self->byte_06() = 0;
            if (axis == Axis::third_column) goto along_third_column;
            BLOCK(0x8010E628, 2);
            if (axis == Axis::second_column) goto along_second_column;
            BLOCK(0x8010E630, 2);
            goto velocity_set;

        along_third_column:
            BLOCK(0x8010E638, 4);
            if (self->half_6E() >= 0) goto negative_column;
            BLOCK(0x8010E648, 12);
            self->velocity_x() = column_speed(self->transform()->element(0, 2));
            self->velocity_y() = column_speed(self->transform()->element(1, 2));
            self->velocity_z() = column_speed(self->transform()->element(2, 2));
            goto velocity_set;
        negative_column:
            BLOCK(0x8010E678, 22);
            self->velocity_x() = negative_column_speed(self->transform()->element(0, 2));
            self->velocity_y() = negative_column_speed(self->transform()->element(1, 2));
            self->velocity_z() = negative_column_speed(self->transform()->element(2, 2));
            goto velocity_set;

        along_second_column:
            BLOCK(0x8010E6D0, 11);
            self->velocity_x() = column_speed(self->transform()->element(0, 1));
            self->velocity_y() = column_speed(self->transform()->element(1, 1));
            self->velocity_z() = column_speed(self->transform()->element(2, 1));

        velocity_set:
            BLOCK(0x8010E6FC, 4);
            main_actor->parent() = self;
            goto run_step;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8010E800, 2);
            CALL(resident_8007A624(self), 0x8010E808);
            goto done;
        }
        else goto done;

    run_step:
        BLOCK(0x8010E70C, 3);
        gate = self->move_gate();
        if (gate != 0) goto gate_nonzero;
        BLOCK(0x8010E718, 4);
        self->move_gate() = one;
        goto move;
    gate_nonzero:
        BLOCK(0x8010E728, 2);
        if (gate == one) goto move_from_head;
        BLOCK(0x8010E730, 2);
        goto end_test;

    move_from_head:
        // The move's first instruction: the raising of the gate runs it in its jump's delay slot.
        BLOCK(0x8010E738, 1);
    move:
        BLOCK(0x8010E73C, 36);
        {
            const s16 vx = grown(self->velocity_x());
            self->velocity_x() = vx;
            const s16 vy = grown(self->velocity_y());
            self->velocity_y() = vy;
            const s16 vz = grown(self->velocity_z());
            self->velocity_z() = vz;
            const s16 x = self->x() + vx;
            self->x() = x;
            const s16 z = self->z() + vz;
            self->z() = z;
            const s16 y = self->y() + vy;
            self->y() = y;
            self->byte_01() = 1;
            self->transform()->translation()->x() = x;
            self->transform()->translation()->y() = y;
            self->transform()->translation()->z() = z;
            a1 = s32(y), a2 = s32(z);
        }
        CALL(resident_80077EBC(self), 0x8010E7CC, 2);
        CALL(resident_80051300(self), 0x8010E7D4, 1);

    end_test:
        BLOCK(0x8010E7D8, 4);
        if (object_gate_byte != end_value) goto done;
        BLOCK(0x8010E7E8, 4);
        if (progress_800BF80D != end_value) goto done;
        BLOCK(0x8010E7F8, 2);
        self->main_state() = Life::state_3;
    done:
        BLOCK(0x8010E808, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_follower

BODY(stage_n, func_8010E590, stage_n::path_follower::follower_copy_behaviour());

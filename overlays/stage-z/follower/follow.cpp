// A member of the follower list moves after its leader: the record linked to the main actor at its word +0xC4 for the
// first member, the record at word +0xC0 of the one that joined before it for the others. The follower's follow phase
// ends in a leap while byte 0x800BF839 or 0x800BF80D is nonzero, or, for the last to have joined, in its hand-over to
// the hopper's life-state dispatcher.
#include "game/maths.h"
#include "overlays/stage-z/follower/follower.h"

namespace stage_z::follower {
namespace {

/// Bits of progress_800BF850 besides the follower list's member bits: the delivery signal, which the hand-over needs
/// and clears, and the bit that the hand-over sets.
constexpr u32 hand_over_needed = 0x10, handed_over = 0x20;
constexpr u8 leap_active_byte = 3;
constexpr u8 hopper_life_state_1 = 1, hopper_phase_2 = 2;  // where a handed-over follower starts in the hopper

/// Each axis snaps within `near`, steps a fraction of the distance, at least `least_step`, up to `far_beyond`, and
/// beyond it is placed `far_distance` from the target.
struct Axis {
    int near, shift, least_step;
};
constexpr Axis axis_x_z{32, 2, 20}, axis_y{16, 3, 12};
constexpr int far_beyond = 200, far_distance = 192;
constexpr int first_offset_y = -120, later_offset_y = -50;

/// Moves one half of the position toward its target, and answers whether it has arrived in `arrived`.
/// Begins with the caller's test of the sign of `distance`; RUN(first, first + 0x88, ...).
Answer approach(Cell<s16> position, Int target, Int distance, Int arrived, Axis axis, bool counted) {
    constexpr Int a{v0}, step{a0}, abs_q{v0}, placed{v0};
    constexpr Ref<Follower> self{s2};

    SECTION(0) {
        a = distance;
        if (s32(distance) < 0) {
            BLOCK(0x00, 1);
            a = -distance;
        }
        JOIN(0x04, 4);
        if (a <= axis.near) {
            BLOCK(0x7C, 3);
            position = target;
            arrived = 1;
            goto tally;
        }
        JOIN(0x14, 3);
        if (a > far_beyond) {
            BLOCK(0x20, 2);
            placed = target + far_distance;
            if (s32(distance) > 0) {
                BLOCK(0x28, 1);
                placed = target - far_distance;
            }
            JOIN(0x2C, 3);
            position = placed;
            CALL(resident_80076D68(self), 0x38, 2);
            arrived = 0;
            goto tally;
        }
        BLOCK(0x40, 3);
        abs_q = step = (distance << 16) >> (16 + axis.shift);
        if (s32(step) < 0) {
            BLOCK(0x4C, 1);
            abs_q = -step;
        }
        JOIN(0x50, 3);
        if (s32(abs_q) < axis.least_step) {
            BLOCK(0x5C, 2);
            step = -axis.least_step;
            if (s32(distance) > 0) {
                BLOCK(0x64, 1);
                step = axis.least_step;
            }
        }
        JOIN(0x68, 5);
        position = position + step;
        arrived = 0;
    tally:
        BLOCK(0x88, 1);
        if (counted) s0 = s0 + arrived;
        return done();
    }
}

/// Answers on how many axes it has arrived.
Answer track_leader_body() {
    constexpr Frame frame{40, 16, s2, ra, s4, s3, s1, s0};
    constexpr Ref<Follower> self{s2};
    constexpr Ref<Part> leader{s3};
    constexpr Int offset{s0}, scratch{s4}, target{s1}, arrived_axes{s0}, distance{v1}, arrived{v0}, offset_y{v0},
        target_y{a0};

    ROUTINE(0x8011E000, 16) {
        frame.open();
        self = a0;
        tracking_offset_vector->z() = 0;
        tracking_offset_vector->x() = 0;
        if (self->list_place() == 0) {
            BLOCK(0x8011E040, 3);
            leader = main_actor->linked_record_C0(1);
            offset_y = first_offset_y;
        } else {
            BLOCK(0x8011E04C, 4);
            leader = self->list_link()->linked_record_C0(0);
            offset_y = later_offset_y;
        }
        JOIN(0x8011E05C, 6);
        tracking_offset_vector->y() = offset_y;
        CALL(resident_80051B34(main_actor->linked_record_C0(1)->matrix(), self->transform()), 0x8011E074, 8);
        offset = tracking_offset_vector.address;
        scratch = scratchpad;
        target = tracking_target_point.address;
        CALL(resident_80051D90(leader, offset, target), 0x8011E094, 25);
        tracking_target_point->x() = (leader->world_x() + tracking_target_point->x()) >> 1;
        target_y = tracking_target_point->y() =
            (leader->world_y() + tracking_target_point->y() + tracking_offset_vector->y()) >> 1;
        tracking_target_point->z() = (leader->world_z() + tracking_target_point->z()) >> 1;
        if (s16(target_y) < self->y()) {
            BLOCK(0x8011E0F8, 1);
            self->y() = target_y;
        }
        JOIN(0x8011E0FC, 8);
        target = u16(tracking_target_point->x());
        distance = s16(u16(target) - u16(self->x()));
        RUN(0x8011E11C, 0x8011E1A4, approach(self->x(), target, distance, arrived_axes, axis_x_z, false));
        BLOCK(0x8011E1A8, 9);
        target = u16(tracking_target_point->y());
        distance = s16(u16(target) - u16(self->y()));
        RUN(0x8011E1CC, 0x8011E254, approach(self->y(), target, distance, arrived, axis_y, true));
        BLOCK(0x8011E258, 10);
        target = u16(tracking_target_point->z());
        distance = s16(u16(target) - u16(self->z()));
        RUN(0x8011E280, 0x8011E308, approach(self->z(), target, distance, arrived, axis_x_z, true));
        JOIN(0x8011E30C, 8);
        t1 = divide_by<3>(arrived_axes);
        JOIN(0x8011E32C, 2);
        a1 = 3;
        if (t1 != 0) {
            BLOCK(0x8011E334, 1);
            a1 = 0;
        }
        JOIN(0x8011E338, 2);
        CALL(resident_80041768(self, a1, 4), 0x8011E340, 4);
        CALL(resident_80084470(self->transform(), self->block_88(), self->translation()), 0x8011E350, 14);
        {
            const s16 x = self->x(), y = self->y(), z = self->z();
            self->translation_x() += x;
            self->translation_y() += y;
            self->translation_z() += z;
        }
        CALL(resident_80051128(self), 0x8011E388, 9);
        v0 = arrived_axes;
        return frame.ret();
    }
}

Answer follow_phase_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Follower> self{s0};
    constexpr Int main_byte_01{v0}, progress{v1}, word_850{a1}, n{a0}, bit{v1}, one{a2};

    ROUTINE(0x8011E3AC, 10) {
        main_byte_01 = main_actor->byte_01();
        frame.open();
        self = a0;
        if ((self->byte_01() = main_byte_01) != 0) {
            BLOCK(0x8011E3D4, 2);
            CALL(resident_80077E7C(self), 0x8011E3DC);
        }
        BLOCK(0x8011E3DC, 2);
        CALL(::track_leader(self), 0x8011E3E4, 6);
        progress = progress_flags;
        if (progress_800BF839 == 0) {
            BLOCK(0x8011E3FC, 4);
            if (progress_800BF80D == 0) goto keep_following;
        }
        BLOCK(0x8011E40C, 8);
        self->kind_active_byte() = leap_active_byte;
        self->phase() = leaping;
        self->byte_05() = 0;
        self->byte_2A() = scratch_1F800207;
        goto leave;
    keep_following:
        BLOCK(0x8011E42C, 5);
        word_850 = progress_800BF850;
        n = 0;
        if (!(word_850 & hand_over_needed)) goto leave;
        BLOCK(0x8011E440, 3);
        bit = 0;
        one = 1;
        do {
            JOIN(0x8011E44C, 3);
            if (word_850 & (one << (bit & 31))) {
                BLOCK(0x8011E458, 1);
                n = n + 1;
            }
            JOIN(0x8011E45C, 4);
        } while ((bit = bit + 1) < 3);
        BLOCK(0x8011E46C, 4);
        if (n - 1 != self->list_place()) goto leave;
        BLOCK(0x8011E47C, 14);
        progress_800BF850 = (progress_800BF850 & ~hand_over_needed) | handed_over;
        self->behaviour() = hopper_life_state_dispatcher;
        self->main_state() = hopper_life_state_1;
        self->byte_05() = 0;
        self->phase() = hopper_phase_2;
    leave:
        JOIN(0x8011E4B4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::follower

BODY(stage_z, func_8011E000, stage_z::follower::track_leader_body());
BODY(stage_z, func_8011E3AC, stage_z::follower::follow_phase_body());

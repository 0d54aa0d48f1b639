// Two move steps of the main actor, one call a frame, that answer 1 on a call that finds the move complete: a
// straight walk to a point of the overlay's target table, with a cue on the way, and a jump to a fixed landing point
// on a ballistic arc, which applies variant 47 to the main actor's linked records at the top of the arc and spawns
// two kind objects of kind 6 there.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/mode.h"
#include "game/services.h"
#include "game/stage-k/routines.h"

namespace stage_k::move_steps {
namespace {

/// The move step record handed in a0: the move's plan and its progress.
struct MoveStepRecord : Record {
    FIELD(s16, progress, 0x44)        // of the way still to go, in 4096ths: 4096 at the start, 0 on the target
    FIELD(s16, offset_x, 0x48)        // from the start to the target
    FIELD(s16, offset_y, 0x4A)        // the walk's
    FIELD(s16, vertical_speed, 0x4A)  // the jump's, in 1/256 units
    FIELD(s16, offset_z, 0x4C)
    FIELD(s16, progress_step, 0x64)  // the frame count, then the step of progress a frame
    FIELD(u16, cue_flags, 0x68)
    FIELD(s16, cue_flags_signed, 0x68)  // the same word, read signed
    FIELD(u8, cue_id, 0x6A)
    FIELD(s16, cue_word, 0x6A)  // the id in its low byte, the cue's argument in its high byte
    FIELD(s16, target_index, 0x72)
    FIELD(u8, phase, 0x78)
};

/// An entry of the walk's target table.
struct MoveTarget : Record {
    FIELD(u16, x, 0x00)
    FIELD(u16, y, 0x02)
    FIELD(u16, z, 0x04)
};
constexpr Address move_target_table = 0x801163EC;  // in overlay data
constexpr s32 move_target_size = 6;

/// The main actor's linked records, one entry at a time.
struct LinkedRecordEntry : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Record>, linked, 0xC0)
};

enum : u8 { setting_up, moving };                          // the walk's phases
enum : u8 { jump_set_up, rising, falling, falling_fast };  // the jump's

/// Bits of MoveStepRecord::cue_flags. With a periodic bit set, the cue comes on the calls on which the tick has none of
/// the word's bits; else with the one-shot bit, once each time the byte +4 of the record at the main actor's +0x38
/// turns nonzero.
constexpr u16 periodic_bits = 0x3F, one_shot_bit = 0x80, one_shot_latch = 0x40;

/// What both set-ups store to the main actor's +0x05.
constexpr u8 state_33 = 33;
constexpr s32 full_progress = 4096, rounding = 4095;
/// The arguments a1, a2 of resident_80054DAC.
constexpr s32 walk_a1 = 12, walk_a2 = 4;

constexpr s32 landing_x = 7924, landing_z = 13946, floor_y = -978;
constexpr s32 start_speed = -11264, gravity = 384, fast_fall_speed = 3584;  // in 1/256 units
constexpr s32 set_up_a1 = 102, set_up_a2 = 2, top_a1 = 103, falling_a1 = 25, arc_a2 = 4;
constexpr s32 top_variant = 47;

/// Lowers the progress by the step; true while it stays above 0 (the caller clamps it at 0).
bool still_going(Ref<MoveStepRecord> self) {
    const u16 left = u16(self->progress());
    const u16 step = u16(self->progress_step());
    self->progress() = s16(left - step);
    return s16(left - step) > 0;
}

/// The part of an axis's offset still to go, before it is rounded toward zero.
s32 part_to_go(Ref<MoveStepRecord> self, auto offset) {
    const s16 left = self->progress();
    const s16 way = offset;
    return mul(left, way);
}

s16 short_of(s32 target, s32 part_left) { return s16(target - (part_left >> 12)); }

/// a0: the move record. One frame of the walk to the entry of the target table that the record names.
Answer walk() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MoveStepRecord> self{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Ref<MoveTarget> target{a1};
    constexpr Int phase{v1}, dividend{v0}, divisor{v1}, part_left{v0}, cue{v1}, id{a0}, argument{a2};

    STORES(0x8010EC34, 0x8010EC40, 0x8010EC4C, 0x8010EC8C, 0x8010EC90, 0x8010ECA4, 0x8010ECB8, 0x8010ECE8, 0x8010ED20,
           0x8010ED30, 0x8010ED70, 0x8010ED7C, 0x8010ED94, 0x8010EDA8, 0x8010EDBC, 0x8010EDCC, 0x8010EDFC, 0x8010EE2C,
           0x8010EE5C, 0x8010EEE8, 0x8010EF0C);
    ROUTINE(0x8010EC30, 17) {
        frame.open();
        self = a0;
        main = main_actor;
        target = move_target_table + move_target_size * s32(self->target_index());
        phase = self->phase();
        if (phase == setting_up) goto set_up;
        BLOCK(0x8010EC74, 3);
        v0 = 0;
        if (phase == moving) goto move;
        BLOCK(0x8010EC80, 2);
        v0 = 0;
        goto leave;

    set_up:
        BLOCK(0x8010EC88, 28);
        main->state() = state_33;
        main->sub_state() = 0;
        {
            const u16 to_x = target->x();
            const u16 from_x = u16(main->x());
            self->offset_x() = s16(to_x - from_x);
        }
        {
            const u16 to_y = target->y();
            const u16 from_y = u16(main->y());
            self->offset_y() = s16(to_y - from_y);
        }
        {
            // The height is carried along but takes no part in the distance.
            const u16 to_z = target->z();
            const u16 from_z = u16(main->z());
            const s16 dz = s16(to_z - from_z);
            self->offset_z() = dz;
            const s32 dz_squared = mul(dz, dz);
            const s16 dx = self->offset_x();
            a0 = dz_squared + mul(dx, dx);
        }
        CALL(resident_isqrt(a0), 0x8010ECF8, 14);
        {
            const s32 count = divide_by<28>(s16(v0));
            self->progress_step() = s16(count);
            if (s16(count) != 0) goto counted;
        }
        BLOCK(0x8010ED30, 1);
        self->progress_step() = 1;
    counted:
        JOIN(0x8010ED34, 5);
        dividend = full_progress;
        divisor = self->progress_step();
        RUN(0x8010ED48, 0x8010ED60, checked_divide(dividend, divisor));
        JOIN(0x8010ED64, 7);
        self->progress() = full_progress;
        self->progress_step() = s16(quotient());
        a0 = -s32(self->offset_z());
        a1 = self->offset_x();
        CALL(resident_atan2(a0, a1), 0x8010ED80, 6);
        main->heading() = s16(v0 & angle_mask);
        CALL(resident_80054DAC(main, walk_a1, walk_a2), 0x8010ED98, 5);
        self->phase() = u8(self->phase() + 1);
        goto answer_zero;

    move:
        BLOCK(0x8010EDAC, 8);
        if (still_going(self)) goto advanced;
        BLOCK(0x8010EDCC, 1);
        self->progress() = 0;
    advanced:
        JOIN(0x8010EDD0, 7);
        part_left = part_to_go(self, self->offset_x());
        if (part_left >= 0) goto x_rounded;
        BLOCK(0x8010EDEC, 1);
        part_left = part_left + rounding;
    x_rounded:
        JOIN(0x8010EDF0, 11);
        main->x() = short_of(target->x(), part_left);
        part_left = part_to_go(self, self->offset_y());
        if (part_left >= 0) goto y_rounded;
        BLOCK(0x8010EE1C, 1);
        part_left = part_left + rounding;
    y_rounded:
        JOIN(0x8010EE20, 11);
        main->y() = short_of(target->y(), part_left);
        part_left = part_to_go(self, self->offset_z());
        if (part_left >= 0) goto z_rounded;
        BLOCK(0x8010EE4C, 1);
        part_left = part_left + rounding;
    z_rounded:
        JOIN(0x8010EE50, 8);
        main->z() = short_of(target->z(), part_left);
        v0 = 1;
        // The completing call gives no cue.
        if (self->progress() == 0) goto leave;

        BLOCK(0x8010EE70, 4);
        if (self->cue_flags_signed() == 0) goto answer_zero;
        BLOCK(0x8010EE80, 7);
        cue = self->cue_flags();
        id = self->cue_id();
        argument = s8(u32(self->cue_word() & 0xFF00) >> 8);
        if ((cue & periodic_bits) == 0) goto one_shot;
        BLOCK(0x8010EE9C, 5);
        if ((frame_tick & cue) != 0) goto answer_zero;
        BLOCK(0x8010EEB0, 2);
        goto give_cue;

    one_shot:
        BLOCK(0x8010EEB8, 3);
        if ((cue & one_shot_bit) == 0) goto answer_zero;
        BLOCK(0x8010EEC4, 6);
        if (main->record_38()->byte_04() == 0) goto latch_cleared;
        BLOCK(0x8010EEDC, 2);
        if ((cue & one_shot_latch) != 0) goto answer_zero;
        BLOCK(0x8010EEE4, 4);
        self->cue_flags() = u16(cue | one_shot_latch);
    give_cue:
        JOIN(0x8010EEF4, 3);
        CALL(resident_80074590(id, 0, argument), 0x8010EF00, 2);
        v0 = 0;
        goto leave;

    latch_cleared:
        BLOCK(0x8010EF08, 2);
        self->cue_flags() = u16(cue & ~one_shot_latch);
    answer_zero:
        JOIN(0x8010EF10, 1);
        v0 = 0;
    leave:
        JOIN(0x8010EF14, 5);
        return frame.ret();
    }
}

/// a0: the move record. One frame of the jump to the landing point.
Answer jump() {
    constexpr Frame frame{40, 16, s2, s3, ra, s1, s0};
    constexpr Ref<MoveStepRecord> self{s2};
    constexpr Ref<MainActor> main{s3};
    constexpr Int one{s0}, index{s0}, phase{v1}, dividend{v0}, divisor{v1}, speed{v0}, part_left{v0};
    constexpr Cursor<LinkedRecordEntry> link{s1};

    STORES(0x8010EF2C, 0x8010EF38, 0x8010EF3C, 0x8010EF40, 0x8010EF44, 0x8010EF8C, 0x8010EF98, 0x8010EFA0, 0x8010EFA8,
           0x8010EFB8, 0x8010EFDC, 0x8010F010, 0x8010F020, 0x8010F060, 0x8010F06C, 0x8010F084, 0x8010F098, 0x8010F11C,
           0x8010F14C, 0x8010F160, 0x8010F170, 0x8010F1A0, 0x8010F1D0, 0x8010F1E4, 0x8010F1F4, 0x8010F20C);
    ROUTINE(0x8010EF28, 12) {
        frame.open();
        self = a0;
        one = 1;  // the least frame count
        main = main_actor;
        phase = self->phase();
        if (phase == rising) goto rise;
        RUN(0x8010EF58, 0x8010EF84, section::pass_wide_tree_of_four(phase));
        if (phase == jump_set_up) goto set_up;
        if (phase == falling) goto fall;
        if (phase == falling_fast) goto advance;
        v0 = 0;
        goto leave;

    set_up:
        BLOCK(0x8010EF8C, 24);
        main->stage_state() = 0;
        main->state() = state_33;
        main->sub_state() = 0;
        self->offset_x() = s16(landing_x - u16(main->x()));
        self->offset_z() = s16(landing_z - u16(main->z()));
        self->vertical_speed() = start_speed;
        {
            const s16 dz = self->offset_z();
            const s32 dz_squared = mul(dz, dz);
            const s16 dx = self->offset_x();
            a0 = dz_squared + mul(dx, dx);
        }
        CALL(resident_isqrt(a0), 0x8010EFEC, 13);
        {
            const s32 count = divide_by<24>(s16(v0));
            self->progress_step() = s16(count);
            if (s16(count) != 0) goto counted;
        }
        BLOCK(0x8010F020, 1);
        self->progress_step() = one;
    counted:
        JOIN(0x8010F024, 5);
        dividend = full_progress;
        divisor = self->progress_step();
        RUN(0x8010F038, 0x8010F050, checked_divide(dividend, divisor));
        JOIN(0x8010F054, 7);
        self->progress() = full_progress;
        self->progress_step() = s16(quotient());
        a0 = -s32(self->offset_z());
        a1 = self->offset_x();
        CALL(resident_atan2(a0, a1), 0x8010F070, 6);
        main->heading() = s16(v0 & angle_mask);
        CALL(resident_80054DAC(main, set_up_a1, set_up_a2), 0x8010F088, 5);
        self->phase() = u8(self->phase() + 1);
        goto answer_zero;

    rise:
        BLOCK(0x8010F09C, 4);
        if (self->vertical_speed() < 0) goto advance;

        // The top of the arc: the linked records take variant 47, and two kind objects of kind 6 with the record as
        // parent are spawned.
        BLOCK(0x8010F0AC, 4);
        index = 0;
        if (s32(main->linked_record_count()) <= 0) goto linked_done;
        BLOCK(0x8010F0BC, 1);
        link = main;
    next_linked:
        JOIN(0x8010F0C0, 5);
        a0 = link->linked();
        ++link;
        CALL(resident_80051B04(a0.as<Record>(), top_variant, index), 0x8010F0D4, 5);
        index = index + 1;
        if (s32(index) < s32(main->linked_record_count())) goto next_linked;
    linked_done:
        BLOCK(0x8010F0E8, 4);
        CALL(resident_80054DAC(main, top_a1, arc_a2), 0x8010F0F8, 3);
        CALL(spawn_answering(self, 0), 0x8010F104, 3);
        CALL(spawn_answering(self, 1), 0x8010F110, 4);
        self->phase() = u8(self->phase() + 1);

    fall:
        JOIN(0x8010F120, 3);
        speed = self->vertical_speed();
        JOIN(0x8010F12C, 2);
        if (s32(speed) < fast_fall_speed) goto advance;
        BLOCK(0x8010F134, 3);
        CALL(resident_80054DAC(main, falling_a1, arc_a2), 0x8010F140, 4);
        self->phase() = u8(self->phase() + 1);

    advance:
        JOIN(0x8010F150, 8);
        if (still_going(self)) goto advanced;
        BLOCK(0x8010F170, 1);
        self->progress() = 0;
    advanced:
        JOIN(0x8010F174, 7);
        part_left = part_to_go(self, self->offset_x());
        if (part_left >= 0) goto x_rounded;
        BLOCK(0x8010F190, 1);
        part_left = part_left + rounding;
    x_rounded:
        JOIN(0x8010F194, 11);
        main->x() = short_of(landing_x, part_left);
        part_left = part_to_go(self, self->offset_z());
        if (part_left >= 0) goto z_rounded;
        BLOCK(0x8010F1C0, 1);
        part_left = part_left + rounding;
    z_rounded:
        JOIN(0x8010F1C4, 18);
        main->z() = short_of(landing_z, part_left);
        {
            const u32 fine_y = u32(main->fine_y());
            const s16 vertical_speed = self->vertical_speed();
            main->fine_y() = s32(fine_y + u32(s32(vertical_speed) << 8));
        }
        {
            const u16 vertical_speed = u16(self->vertical_speed());
            self->vertical_speed() = s16(vertical_speed + gravity);
        }
        if (main->y() < floor_y) goto y_kept;
        // Only the integer half is held at the floor height: the fraction keeps its value.
        BLOCK(0x8010F20C, 1);
        main->y() = floor_y;
    y_kept:
        JOIN(0x8010F210, 4);
        if (self->progress() != 0) goto answer_zero;
        BLOCK(0x8010F220, 4);
        v0 = 1;
        if (main->y() == floor_y) goto leave;
    answer_zero:
        BLOCK(0x8010F230, 1);
        v0 = 0;
    leave:
        JOIN(0x8010F234, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::move_steps

BODY(stage_k, func_8010EC30, stage_k::move_steps::walk());
BODY(stage_k, func_8010EF28, stage_k::move_steps::jump());

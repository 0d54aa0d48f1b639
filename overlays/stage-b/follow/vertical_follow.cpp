// The vertical follow chain, which moves the follow record's vertical coordinate toward a window at a fixed distance
// from the main actor's, and the per-call service that the follow step runs on the record.
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

namespace {

constexpr s32 unit = 1 << 16;

// ---- the vertical follow chain ----

/// The window constants A and B: B places the near edge, the main actor's +0x30 + B, and A + B the far one. The record
/// is stopped while its coordinate lies more than `constant_b` and at most `constant_b + constant_a` beyond the main
/// actor's.
struct Window {
    s32 constant_b, constant_a;
};
constexpr Window window_for_sign_clear{460 * unit, 140 * unit}, window_for_sign_set{580 * unit, 20 * unit};

constexpr s32 stop_distance = 8 * unit, near_acceleration = 16 * unit, near_speed_cap = 80 * unit;
constexpr s32 far_speed_floor = -22 * unit, far_acceleration = -11 * unit / 8;
constexpr s32 dead_band = -256 * unit, dead_band_speed_floor = -96 * unit;

/// Moves the record's vertical coordinate toward its window. Answers 1 while it is within.
/// The routine is cut into three bodies and has two more entries, so every view below is part of its interface.
Answer vertical_follow() {
    constexpr Ref<StageBFollowRecord> follow{a0};
    constexpr Ref<MainActor> main{a3};
    constexpr Int main_y{t0}, gap{a1}, constant_a{a2}, constant_b{v1}, far_side{v0}, speed{v1};
    constexpr Int far_floor{a2}, dead_band_floor{v1};       // as the far side reads them
    constexpr Address add_v0_and_v1_as_speed = 0x80111E0C;  // within the near side's block that adds to the speed

    STORES(0x80111DB0, 0x80111DF4, 0x80111E14, 0x80111E1C, 0x80111E60, 0x80111EA4, 0x80111EBC);
    ROUTINE(0x80111D60, 8) {
        main = main_actor;
        main_y = main->fine_y();
        gap = main_y - follow->target()->fine_y();
        if (!(main->flag_word() & MainStatus::bit_8000)) {
            BLOCK(0x80111D80, 3);
            constant_a = window_for_sign_clear.constant_a, constant_b = window_for_sign_clear.constant_b;
        } else {
            BLOCK(0x80111D8C, 2);
            constant_a = window_for_sign_set.constant_a, constant_b = window_for_sign_set.constant_b;
        }
        JOIN(0x80111D94, 3);
        far_side = false;
        if ((gap += constant_b) < 0) {
            BLOCK(0x80111DA0, 3);
            far_side = true;
            if ((gap += constant_a) >= 0) {
                BLOCK(0x80111DAC, 2);
                follow->vertical_speed() = 0;
                return ret(true);
            }
        }

        BLOCK(0x80111DB4, 3);
        if (!u8(far_side)) {
            BLOCK(0x80111DC0, 3);
            if (gap <= stop_distance) {
                BLOCK(0x80111E18, 2);
                return ret(follow->target()->fine_y() = main_y + constant_b);
            }
            BLOCK(0x80111DCC, 5);
            if ((speed = follow->vertical_speed()) > gap) {
                BLOCK(0x80111DE0, 4);
                v0 = near_speed_cap;
                if (gap < near_speed_cap) goto speed_from_gap;
                BLOCK(0x80111DF0, 2);
                follow->vertical_speed() = v0;
                goto move;
            }
            BLOCK(0x80111DF8, 2);
            if (speed < 0) {
                BLOCK(0x80111E00, 1);
                follow->vertical_speed() = 0;
            }
            JOIN(0x80111E04, 5);
            v0 = follow->vertical_speed(), v1 = near_acceleration;
            follow->vertical_speed() = v0 = v0 + v1;
            goto move;
        }
        v0 = stop_distance;

        BLOCK(0x80111E20, 4);
        if (!main->byte_145()) {
            BLOCK(0x80111E30, 4);
            far_floor = far_speed_floor;
            if (gap >= far_floor) goto speed_from_gap;
            BLOCK(0x80111E40, 5);
            if ((speed = follow->vertical_speed()) < gap) {
                BLOCK(0x80111E54, 2);
                if (gap > far_floor) goto speed_from_gap;
                BLOCK(0x80111E5C, 2);
                follow->vertical_speed() = far_floor;
                goto move;
            }
            BLOCK(0x80111E64, 2);
            if (speed > 0) {
                BLOCK(0x80111E6C, 1);
                follow->vertical_speed() = 0;
            }
            JOIN(0x80111E70, 4);
            v0 = follow->vertical_speed(), v1 = far_acceleration;
            return jump_to(add_v0_and_v1_as_speed);
        }

        // With +0x145 nonzero the record is left alone inside the dead band.
        BLOCK(0x80111E80, 3);
        v0 = -dead_band;
        if (gap >= dead_band) goto finish;
        BLOCK(0x80111E8C, 5);
        dead_band_floor = dead_band_speed_floor;
        if ((gap -= dead_band) > dead_band_floor) {
        speed_from_gap:
            BLOCK(0x80111EA0, 2);
            follow->vertical_speed() = gap;
        } else {
            BLOCK(0x80111EA8, 1);
            follow->vertical_speed() = dead_band_floor;
        }
    move:
        JOIN(0x80111EAC, 5);
        v0 = follow->target()->fine_y();
        speed = follow->vertical_speed();
        follow->target()->fine_y() = v0 = v0 + speed;
    finish:
        JOIN(0x80111EC0, 2);
        return ret();
    }
}

// ---- the per-call service ----

constexpr u8 height_snapped = 2;  // in StageBFollowRecord::flags_66
constexpr int highest_limit = -6450, floor_base = -8000, floor_z = 12500, near_enough = 10;

constexpr Ref<StageBFollowRecord> follow{s1};
constexpr Ref<MainActor> main{s2};

/// The height step: moves the scratch y one eighth of the way toward the height target, the limit at 0x1F8000E2 or
/// the floor F where the limit is less, and snaps it onto the target within 10 units. F is -(8000 + (z - 12500) / 2)
/// for a main actor z past 12500, else -8000.
Answer height_step() {
    constexpr Int floor_offset{a2}, onto_limit{a1}, difference{v0}, z{v1};
    constexpr Var<s16> limit{v1};
    constexpr Var<u16> limit_bits{a0};

    SECTION(0x80111F50) {
        BLOCK(0x80111F50, 5);
        floor_offset = 0;
        if ((z = main->z()) > floor_z) {
            BLOCK(0x80111F64, 2);
            floor_offset = u32(z - floor_z) / 2;
        }
        JOIN(0x80111F6C, 11);
        // The limit is read twice, signed for the test and unsigned for the difference.
        limit = height_limit;
        limit_bits = height_limit;
        if (limit < floor_base - s16(floor_offset)) {
            BLOCK(0x80111F98, 5);
            onto_limit = false;
            difference = scratch_position_record->y() - (floor_base - floor_offset);
        } else {
            BLOCK(0x80111FAC, 3);
            onto_limit = true;
            difference = scratch_position_record->y() - limit_bits;
        }
        JOIN(0x80111FB8, 5);
        if (!is_between(s16(difference), -near_enough, near_enough)) {
            BLOCK(0x80111FCC, 8);
            scratch_position_record->fine_y() -= s16(difference) * (unit / 8);
            return done();
        }
        BLOCK(0x80111FEC, 2);
        if (!onto_limit) {
            BLOCK(0x80111FF4, 5);
            scratch_position_record->y() = floor_base - floor_offset;
        } else {
            BLOCK(0x80112008, 4);
            scratch_position_record->y() = height_limit;
        }
        JOIN(0x80112018, 4);
        follow->flags_66() |= height_snapped;
        return done();
    }
}

/// Hands the record to five resident routines and, unless +0x76 or the main actor's +0x17A holds it off, runs the
/// height step.
Answer per_call_service() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    constexpr Ref<Position> target{s0};

    STORES(0x80111ECC, 0x80111ED8, 0x80111EE0, 0x80111EE8, 0x80111F2C, 0x80111FE8, 0x80112004, 0x80112014, 0x80112024,
           0x8011204C);
    ROUTINE(0x80111EC8, 9) {
        frame.open();
        follow = a0;
        main = main_actor;
        CALL(resident_8006D2AC(follow), 0x80111EEC, 4);
        target = follow->target();
        CALL(resident_8006D960(follow, target), 0x80111EFC, 2);
        CALL(resident_8006D654(follow), 0x80111F04, 3);
        CALL(resident_8006DA54(follow, target), 0x80111F10, 7);
        if (height_limit > highest_limit) {
            BLOCK(0x80111F2C, 1);
            height_limit = highest_limit;
        }
        JOIN(0x80111F30, 4);
        IF (!follow->holds_height_step(), AND(0x80111F40, 4, !main->holds_height_step()))
            RUN(0x80111F50, 0x80112018, height_step());
        JOIN(0x80112028, 2);
        CALL(resident_8006D02C(follow), 0x80112030, 14);
        // The two words and the new word at 0x1F800114 are left in v1, a1 and v0, and the scratch position record's
        // address in a0, as the game does.
        a0 = scratch_position_record;
        v1 = follow->word_28();
        a1 = follow->word_34();
        v0 = scratch_position_word_44;
        v1 = v1 + a1;
        v0 = v0 - v1;
        scratch_position_word_44 = v0;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80111D60, vertical_follow());
BODY(stage_b, func_80111EC8, per_call_service());

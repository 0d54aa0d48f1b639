// The vertical follow chain, which moves the follow record's vertical coordinate toward a window at a fixed distance
// from the main actor's.
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

namespace {

constexpr s32 unit = 1 << 16;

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

}  // namespace

BODY(stage_b, func_80111D60, vertical_follow());

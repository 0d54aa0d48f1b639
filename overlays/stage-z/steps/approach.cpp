// A step of a 16-bit value in memory toward a target: it snaps when close, closes a fraction of the way, and jumps to
// 192 short of the target when far. The difference wraps, so the value goes the short way round.
#include "game/game.h"

namespace stage_z::steps {
namespace {

constexpr int slow_near = 16, fast_near = 32, far = 200, jump_short = 192;

/// (passed on, target, value's address, fast): 1 when it sets the value to the target, else 0.
Answer approach() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int target{a1}, value_address{a2}, fast{a3}, near_limit{t0}, difference{t1}, magnitude{v0},
        half_limit{t2}, placed{v1}, step{a0}, step_magnitude{v0};

    ROUTINE(0x8011EDCC, 4) {
        frame.open();
        near_limit = slow_near + 8;
        if (fast) {
            BLOCK(0x8011EDDC, 1);
            near_limit = fast_near + 8;
        }
        JOIN(0x8011EDE0, 9);
        difference = s16(u16(target) - at<u16>(u32(value_address)));
        magnitude = difference;
        if (s32(difference) < 0) {
            BLOCK(0x8011EE04, 1);
            magnitude = -difference;
        }
        JOIN(0x8011EE08, 4);
        if (magnitude + 8 <= near_limit) {
            BLOCK(0x8011EE18, 5);
            at<u16>(u32(value_address)) = target;
            v0 = 1;
            goto leave;
        }
        BLOCK(0x8011EE2C, 2);
        // Halved as a signed number; the limits are never negative.
        JOIN(0x8011EE34, 1);
        JOIN(0x8011EE38, 2);
        half_limit = near_limit / 2;
        if (magnitude > far) {
            BLOCK(0x8011EE40, 2);
            placed = target + jump_short;
            if (s32(difference) > 0) {
                BLOCK(0x8011EE48, 2);
                placed = target - jump_short;
            }
            BLOCK(0x8011EE9C, 3);
            at<u16>(u32(value_address)) = placed;
            CALL(resident_80076D68(), 0x8011EEA8, 1);
            v0 = 0;
            goto leave;
        }
        BLOCK(0x8011EE50, 1);
        step = s32(difference) >> 3;
        JOIN(0x8011EE54, 4);
        if (fast) {
            BLOCK(0x8011EE64, 1);
            step = s32(difference) >> 2;
        }
        JOIN(0x8011EE68, 5);
        step_magnitude = step;
        if (s32(step_magnitude) < 0) step_magnitude = -step_magnitude;
        if (s32(step_magnitude) < s32(half_limit)) {
            BLOCK(0x8011EE7C, 2);
            step = -half_limit;
            if (s32(difference) > 0) {
                BLOCK(0x8011EE84, 1);
                step = half_limit;
            }
        }
        JOIN(0x8011EE88, 5);
        at<u16>(u32(value_address)) = at<u16>(u32(value_address)) + step;
        v0 = 0;
    leave:
        BLOCK(0x8011EEAC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::steps

BODY(stage_z, func_8011EDCC, stage_z::steps::approach());

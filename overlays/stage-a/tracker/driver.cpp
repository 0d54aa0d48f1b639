// The tracker driver: it hands over to the entry-position handler or to the area handler that the progress byte
// 0x800BF871 selects, and keeps the scratch point's y at -4400 or lower.
#include "overlays/stage-a/tracker/tracker.h"

namespace stage_a_tracker {
namespace {

enum Byte74 { unclamped = 0, clamped = 2 };

constexpr int driver_half_26 = -400, clamp_y = -4400;
// The progress byte 0x800BF871 from which the mid and the high area handler run.
constexpr int mid_area_first = 9, high_area_first = 16;

constexpr Routine entry_position_handler{0x80113AD8}, low_area_handler{0x80113DDC}, mid_area_handler{0x80114118},
    high_area_handler{0x801144D4};

Answer tracker_driver() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TrackerRecord> tracker{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Int handler_selector{v1};  // the progress byte after area_number

    ROUTINE(0x80114A70, 13) {
        frame.open();
        tracker = a0, main = main_actor, s2 = progress_flags;
        if (entry_flag) {
            BLOCK(0x80114AA4, 2);
            CALL(entry_position_handler(tracker, main), 0x80114AAC, 2);
            if (v0) goto finish;
        }
        BLOCK(0x80114AB4, 9);
        tracker->half_26() = driver_half_26;
        tracker->half_56() = 0;
        if ((handler_selector = progress_800BF871) < mid_area_first) {
            BLOCK(0x80114AD8, 2);
            CALL(low_area_handler(tracker, main), 0x80114AE0);
        } else IF (AT(0x80114B10, 3, handler_selector < high_area_first)) {
            BLOCK(0x80114B1C, 2);
            CALL(mid_area_handler(tracker, main), 0x80114B24, 2);
        } else {
            BLOCK(0x80114B2C, 3);
            CALL(high_area_handler(tracker, main), 0x80114B38, 4);
            IF (entry_flag, OR(0x80114B48, 6, scratch_point->y() < clamp_y)) goto unclamp;
            goto clamp;
        }
        BLOCK(0x80114AE0, 4);
        if (entry_flag) goto unclamp;
        BLOCK(0x80114AF0, 6);
        if (scratch_point->y() < clamp_y) {
            BLOCK(0x80114B08, 2);
            tracker->byte_74() = unclamped;
            goto finish;
        }
    clamp:
        BLOCK(0x80114B60, 5);
        tracker->byte_74() = clamped;
        scratch_point->y() = clamp_y;
        tracker->half_4A() = clamp_y;
        goto finish;
    unclamp:
        BLOCK(0x80114B74, 1);
        tracker->byte_74() = unclamped;
    finish:
        JOIN(0x80114B78, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_tracker

BODY(stage_a, func_80114A70, stage_a_tracker::tracker_driver());

// Two small routines beside the frame driver: the hand-on of the path markers that a run touched, and the pose
// change as a routine of its own, which the frame driver writes out in place instead.
#include "game/services.h"
#include "overlays/stage-n/frame-driver/running_actor.h"

namespace stage_n::frame_driver {
namespace {

/// Bits 0 to 6 of the touched markers are counted; the merge takes all eight.
constexpr u32 counted_markers = 7;
constexpr s32 call_8004D4F4_a0 = 54;

/// Any actor record, as the pose change sees it: +0x46 holds the pose id last handed on.
struct PosedActor : Actor {
    FIELD(u8, pose, 0x46)
};

/// Reports how many markers the run touched and merges them into the markers that are no longer placed. A run that
/// touched none, by the count, merges nothing.
Answer hand_on_touched_markers() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<RunningActor> self{s0};
    constexpr Int bits{a2}, index{v1}, count{a1};

    ROUTINE(0x80109BC8, 7) {
        frame.open();
        self = a0;
        bits = self->touched_markers();
        count = 0;
        index = 0;
        do {
            JOIN(0x80109BE4, 4);
            v0 = (u32(bits) >> (u32(index) & 31)) & 1;
            index = index + 1;
            if (v0 == 0) goto counted;
            BLOCK(0x80109BF4, 1);
            count = count + 1;
        counted:
            JOIN(0x80109BF8, 3);
        } while (index < s32(counted_markers));
        BLOCK(0x80109C04, 2);
        if (count == 0) goto finish;
        BLOCK(0x80109C0C, 4);
        CALL(resident_8004D4F4(call_8004D4F4_a0, count), 0x80109C1C, 6);
        v0 = self->touched_markers();  // read again after the call
        touched_marker_bits = u8(touched_marker_bits | u32(v0));
    finish:
        JOIN(0x80109C34, 5);
        return frame.ret();
    }
}

/// Records a new pose and hands it to the resident pose routines, to resident_80077CFC when the low half of `extra`
/// is nonzero. Answers 1, or 0 when the pose was already recorded.
Answer change_pose() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<PosedActor> self{s0};
    constexpr Int pose{s1}, extra{s2};

    ROUTINE(0x80109C48, 12) {
        frame.open();
        self = a0;
        pose = a1;
        extra = a2;
        v0 = 0;
        if (s32(self->pose()) == pose) goto finish;
        BLOCK(0x80109C78, 5);
        self->pose() = pose;
        CALL(resident_80054790(self, pose), 0x80109C8C, 4);
        if (s16(extra) != 0) goto call_80077CFC;
        BLOCK(0x80109C9C, 4);
        CALL(resident_80077C40(self, pose_table, pose, 0), 0x80109CAC, 2);
        v0 = 1;
        goto finish;
    call_80077CFC:
        BLOCK(0x80109CB4, 4);
        CALL(resident_80077CFC(self, pose_table, pose, s16(extra)), 0x80109CC4, 1);
        v0 = 1;
    finish:
        JOIN(0x80109CC8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::frame_driver

BODY(stage_n, func_80109BC8, stage_n::frame_driver::hand_on_touched_markers());
BODY(stage_n, func_80109C48, stage_n::frame_driver::change_pose());

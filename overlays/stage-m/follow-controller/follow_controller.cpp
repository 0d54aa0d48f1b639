// The follow controller of stage M: while no follow mode is set it keeps the follow setting that the main actor's
// zone picks, close or wide; once a mode is set it follows the main actor, easing the follow record behind it in
// mode 1; when the mode ends it settles for a few calls and chooses again.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/stage-h/objects.h"
#include "game/stage-m/routines.h"

namespace stage_m::follow_controller {
namespace {

struct FollowController : Actor {
    FIELD(u8, follow_state, 0x03)
    FIELD(s16, setting_mark, 0x26)  // -256 with the close setting, -800 with the wide one
    FIELD(u8, follow_flags, 0x64)   // bit 0x80 while it follows
    FIELD(u16, settle_count, 0x68)
};

enum FollowState : u8 { start, choosing, following, settling };
/// Values of follow_mode_byte: 1 eases the follow record; any other nonzero value only hands the controller on.
enum FollowMode : u8 { not_following, eased };

constexpr u8 following_bit = 0x80;
constexpr u16 settle_time = 12;
/// The main actor's zones from 14 to 20 take the close setting.
constexpr u32 first_close_zone = 14, close_zones = 7;
/// The follow settings: the progress byte, the follow record's distance and the controller's mark.
constexpr u8 close_setting = 0, wide_setting = 2;
constexpr s16 close_distance = -1300, wide_distance = -1950, close_mark = -256, wide_mark = -800;
/// The resident follow routine reads the controller's block from this offset on.
constexpr u32 follow_block = 0x38;

bool close_zone() { return u32(main_actor->zone() - first_close_zone) < close_zones; }

/// a0: the controller. No result.
Answer run_follow_controller() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FollowController> self{s0};
    constexpr Int state{a0}, one{a1}, mode{v0}, mark{v0}, count{v0};

    ROUTINE(0x8010C0A4, 8) {
        frame.open();
        self = a0;
        state = self->follow_state();
        one = 1;
        if (state == choosing) goto choose;
        RUN(0x8010C0C4, 0x8010C0E8, section::pass_byte_tree_of_four(state));
        SELECT(state)
        WHEN(start) {
            BLOCK(0x8010C0F0, 14);
            progress_800BF821 = wide_setting;
            self->heading() = 0;
            camera_distance = wide_distance;
            self->setting_mark() = wide_mark;
            self->follow_state() = self->follow_state() + 1;
            goto finish;
        }
        WHEN(following) goto follow;
        WHEN(settling) goto settle;
        else goto finish;

    choose:
        BLOCK(0x8010C128, 5);
        if (follow_mode_byte != not_following) goto start_following;
        BLOCK(0x8010C13C, 6);
        if (!close_zone()) goto choose_wide;
        BLOCK(0x8010C154, 8);
        progress_800BF821 = close_setting;
        camera_distance = close_distance;
        mark = close_mark;
        goto set_mark;
    choose_wide:
        BLOCK(0x8010C174, 9);
        progress_800BF821 = wide_setting;
        camera_distance = wide_distance;
        mark = wide_mark;
        goto set_mark;

    start_following:
        BLOCK(0x8010C198, 10);
        self->follow_flags() = self->follow_flags() | following_bit;
        self->follow_state() = self->follow_state() + 1;
        goto ease;

    follow:
        BLOCK(0x8010C1C0, 5);
        mode = follow_mode_byte;
        if (mode != not_following) goto still_following;
        BLOCK(0x8010C1D4, 10);
        self->heading() = 0;
        self->follow_flags() = self->follow_flags() & u8(~following_bit);
        self->follow_state() = self->follow_state() + 1;
        if (!close_zone()) goto end_wide;
        BLOCK(0x8010C1FC, 4);
        progress_800BF821 = close_setting;
        camera_distance = close_distance;
        goto ended;
    end_wide:
        BLOCK(0x8010C20C, 3);
        progress_800BF821 = wide_setting;
        camera_distance = wide_distance;
    ended:
        JOIN(0x8010C218, 2);
        // The wide mark with either setting; the settling calls put the close one back.
        self->setting_mark() = wide_mark;
        CALL(resident_8006EA00(), 0x8010C220, 3);  // a0 and a1 still hold 2 and 1
        self->settle_count() = settle_time;
        goto finish;
    still_following:
        BLOCK(0x8010C22C, 2);
        if (mode != eased) goto hand_on;
        BLOCK(0x8010C234, 3);
    ease:
        JOIN(0x8010C240, 2);
        CALL(ease_behind_target(self, main_actor, 0), 0x8010C248);
    hand_on:
        BLOCK(0x8010C248, 3);
        // a2 is whatever the code before left in it.
        CALL(resident_8006E3F4(self, word(self) + follow_block), 0x8010C254);
    finish:
        BLOCK(0x8010C254, 4);
        return frame.ret();

    settle:
        BLOCK(0x8010C264, 7);
        count = u16(self->settle_count()) - 1;
        self->settle_count() = count;
        if (u16(count) != 0) goto settled;
        BLOCK(0x8010C280, 4);
        if (progress_800BF841 == 0) goto choose_again;
        BLOCK(0x8010C290, 2);
        objects_held = 0;
        progress_800BF841 = 0;
    choose_again:
        JOIN(0x8010C298, 1);
        self->follow_state() = one;
    settled:
        JOIN(0x8010C29C, 6);
        if (!close_zone()) goto settle_wide;
        BLOCK(0x8010C2B4, 7);
        progress_800BF821 = close_setting;
        camera_distance = close_distance;
        mark = close_mark;
        goto set_mark;
    settle_wide:
        BLOCK(0x8010C2D0, 7);
        progress_800BF821 = wide_setting;
        camera_distance = wide_distance;
        mark = wide_mark;
    set_mark:
        JOIN(0x8010C2EC, 5);
        self->setting_mark() = mark;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::follow_controller

BODY(stage_m, func_8010C0A4, stage_m::follow_controller::run_follow_controller());

// The follow controller of stage M: while the follow mode byte is 0 it keeps the follow setting that the main actor's
// byte +0x2A picks, close or wide; once the mode byte is set it follows the main actor, moving the follow record toward
// its point behind it while the byte is 1; when the byte returns to 0 it counts down 12 calls and chooses again.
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
    FIELD(s16, setting_half, 0x26)  // -256 with the close setting, -800 with the wide one
    FIELD(u8, flag_byte_64, 0x64)   // bit 0x80 while it follows
    FIELD(u16, settle_countdown, 0x68)
};

enum FollowState : u8 { start, choosing, following, settling };
/// Values of follow_mode_byte: 1 follows; any other nonzero value holds, and only hands the controller on.
enum FollowMode : u8 { not_following, follows };

constexpr u8 following_bit = 0x80;
constexpr u16 settle_time = 12;
/// The main actor's bytes +0x2A from 14 to 20 take the close setting.
constexpr u32 first_close_byte = 14, close_bytes = 7;
/// The follow settings: the progress byte, the follow record's distance half and the controller's +0x26.
constexpr u8 close_setting = 0, wide_setting = 2;
constexpr s16 close_distance = -1300, wide_distance = -1950, close_half = -256, wide_half = -800;
/// resident_8006E3F4 is handed the address of the controller's block that starts at this offset.
constexpr u32 block_38 = 0x38;

bool close_setting_chosen() { return u32(main_actor->byte_2A() - first_close_byte) < close_bytes; }

/// a0: the controller. No result.
Answer run_follow_controller() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FollowController> self{s0};
    constexpr Int state{a0}, one{a1}, mode{v0}, half{v0}, count{v0};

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
            follow_distance_half = wide_distance;
            self->setting_half() = wide_half;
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
        if (!close_setting_chosen()) goto choose_wide;
        BLOCK(0x8010C154, 8);
        progress_800BF821 = close_setting;
        follow_distance_half = close_distance;
        half = close_half;
        goto set_half;
    choose_wide:
        BLOCK(0x8010C174, 9);
        progress_800BF821 = wide_setting;
        follow_distance_half = wide_distance;
        half = wide_half;
        goto set_half;

    start_following:
        BLOCK(0x8010C198, 10);
        self->flag_byte_64() = self->flag_byte_64() | following_bit;
        self->follow_state() = self->follow_state() + 1;
        goto follow_step;

    follow:
        BLOCK(0x8010C1C0, 5);
        mode = follow_mode_byte;
        if (mode != not_following) goto still_following;
        BLOCK(0x8010C1D4, 10);
        self->heading() = 0;
        self->flag_byte_64() = self->flag_byte_64() & u8(~following_bit);
        self->follow_state() = self->follow_state() + 1;
        if (!close_setting_chosen()) goto end_wide;
        BLOCK(0x8010C1FC, 4);
        progress_800BF821 = close_setting;
        follow_distance_half = close_distance;
        goto ended;
    end_wide:
        BLOCK(0x8010C20C, 3);
        progress_800BF821 = wide_setting;
        follow_distance_half = wide_distance;
    ended:
        JOIN(0x8010C218, 2);
        // The wide half with either setting; the settling calls put the close one back.
        self->setting_half() = wide_half;
        CALL(resident_8006EA00(), 0x8010C220, 3);  // a0 and a1 still hold 2 and 1
        self->settle_countdown() = settle_time;
        goto finish;
    still_following:
        BLOCK(0x8010C22C, 2);
        if (mode != follows) goto hand_on;
        BLOCK(0x8010C234, 3);
    follow_step:
        JOIN(0x8010C240, 2);
        CALL(move_follow_point(self, main_actor, 0), 0x8010C248);
    hand_on:
        BLOCK(0x8010C248, 3);
        // a2 is whatever the code before left in it.
        CALL(resident_8006E3F4(self, word(self) + block_38), 0x8010C254);
    finish:
        BLOCK(0x8010C254, 4);
        return frame.ret();

    settle:
        BLOCK(0x8010C264, 7);
        count = u16(self->settle_countdown()) - 1;
        self->settle_countdown() = count;
        if (u16(count) != 0) goto apply_setting;
        BLOCK(0x8010C280, 4);
        if (progress_800BF841 == 0) goto choose_again;
        BLOCK(0x8010C290, 2);
        progress_800BF809 = 0;
        progress_800BF841 = 0;
    choose_again:
        JOIN(0x8010C298, 1);
        self->follow_state() = one;
    apply_setting:
        JOIN(0x8010C29C, 6);
        if (!close_setting_chosen()) goto settle_wide;
        BLOCK(0x8010C2B4, 7);
        progress_800BF821 = close_setting;
        follow_distance_half = close_distance;
        half = close_half;
        goto set_half;
    settle_wide:
        BLOCK(0x8010C2D0, 7);
        progress_800BF821 = wide_setting;
        follow_distance_half = wide_distance;
        half = wide_half;
    set_half:
        JOIN(0x8010C2EC, 5);
        self->setting_half() = half;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::follow_controller

BODY(stage_m, func_8010C0A4, stage_m::follow_controller::run_follow_controller());

// A record that copies the reference position every frame, lowering a word of its own by 10, until the progress byte
// 0x800BFA55 passes 3; it then moves to a state in which only the resident per-actor step runs.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_k::follower {
namespace {

struct Follower : Actor {
    // Three position halves in a row from +0x2C, not the integer halves of the 16.16 position words.
    FIELD(u16, position_half_x, 0x2C)
    FIELD(u16, position_half_y, 0x2E)
    FIELD(u16, position_half_z, 0x30)
    /// Lowered on every frame that it follows; nothing here reads it otherwise.
    FIELD(s32, word_50, 0x50)
};

/// Values of the state byte +4: state 2 behaves as state 3, and both are resident step only.
enum State : u8 { set_up, follow, resident_step_only_2, resident_step_only };

constexpr s32 word_50_step = 10;
constexpr u8 last_following_value = 3;

/// a0: the record.
Answer follow_reference() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Follower> self{a0};
    constexpr Int state{v1}, x{a1}, y{a2}, z{a3}, word_50{v0};

    ROUTINE(0x8010CF6C, 7) {
        frame.open();
        state = self->main_state();
        if (state == follow) goto follow;
        RUN(0x8010CF88, 0x8010CFAC, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(set_up) goto set_up;
        WHEN(resident_step_only_2, resident_step_only) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8010CFB4, 2);
        self->word_50() = 0;
        self->main_state() = follow;
    follow:
        JOIN(0x8010CFBC, 18);
        x = ref_position->x();
        y = ref_position->y();
        z = ref_position->z();
        word_50 = self->word_50();
        self->word_50() = word_50 - word_50_step;
        self->position_half_x() = x;
        self->position_half_y() = y;
        self->position_half_z() = z;
        if (progress_800BFA55 > last_following_value) goto to_state_3;
        BLOCK(0x8010D004, 2);
        self->byte_01() = 1;
        goto leave;
    to_state_3:
        BLOCK(0x8010D00C, 3);
        self->main_state() = resident_step_only;
        goto leave;

    call_8007A624:
        BLOCK(0x8010D018, 2);
        CALL(resident_8007A624(self), 0x8010D020);
    leave:
        BLOCK(0x8010D020, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::follower

BODY(stage_k, func_8010CF6C, stage_k::follower::follow_reference());

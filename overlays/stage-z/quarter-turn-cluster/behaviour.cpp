// The cluster's behaviour: it sets the cluster up, counts down over ten frames while its level word and its word +0x5C
// rise and its selection moves along the sequence, and then hands it to resident_8007A624 every frame.
#include "overlays/stage-z/quarter-turn-cluster/cluster.h"

namespace cluster {
namespace {

constexpr u32 set_up_word = 0x0A000001;  // counting, with a countdown of 10
constexpr Address model_table = 0x80140328, start_selection = 0x80140340;
constexpr u32 start_level_word = 0x00100410, level_word_step = 0x00070607;  // 7, 6 and 7 a frame
constexpr s32 word_5C_step = 409;

/// Values of the state byte +4: the set-up, ten counting frames, then running, which only hands the record to
/// resident_8007A624.
enum ClusterState : u8 { setting_up, counting, running };

constexpr Ref<Cluster> self{a1};
constexpr Int state{v1}, count{v1}, result{v0};

void set_up() {
    self->state_word() = set_up_word;
    self->models() = model_table;
    self->rotation_fourth_half() = 0;
    self->level_word() = start_level_word;
    self->word_5C() = 0;
    self->next_selection() = start_selection;
}

Answer run_countdown() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8013A460, 7) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state != counting) {
            BLOCK(0x8013A47C, 2);
            result = state < running;
            if (state < running) {
                BLOCK(0x8013A484, 4);
                goto set_up;
            }
            BLOCK(0x8013A494, 3);
            result = state < 4;
            if (state >= 4) goto done;
            BLOCK(0x8013A4A0, 2);
            goto hand_over;

        set_up:
            BLOCK(0x8013A4A8, 13);
            set_up();
        }
        JOIN(0x8013A4DC, 7);
        count = u8(self->countdown() - 1);
        {
            const u32 next = self->next_selection();
            self->countdown() = count;
            self->selection() = next;
        }
        if (count == 0) {
            BLOCK(0x8013A4F8, 3);
            result = running;
            self->main_state() = running;
            goto done;
        }
        BLOCK(0x8013A504, 11);
        self->frame_flag() = 1;
        result = self->level_word() + level_word_step;
        self->level_word() = result;
        self->word_5C() += word_5C_step;
        goto done;

    hand_over:
        BLOCK(0x8013A530, 2);
        CALL(resident_8007A624(self), 0x8013A538);
    done:
        BLOCK(0x8013A538, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace cluster

BODY(stage_z, func_8013A460, cluster::run_countdown());

// The record that runs stage K's object sets: it creates object set 0 on its set-up run, then the set that its
// byte +3 names whenever the resident update reports a request, and makes a one-shot resident call while a progress
// word is set.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/stage-k/routines.h"
#include "game/stage_set_up.h"

namespace stage_k::object_sets {
namespace {

using stage_set_up::ObjectSetController;

constexpr s32 argument_1FFF = 0x1FFF;
constexpr s32 set_0 = 0;

/// The one-shot call waits for resident_800BED80 to hold this.
constexpr s16 awaited_value = 11;
/// The one-shot call's arguments.
constexpr s32 one_shot_a0 = 11, one_shot_a1 = 127, one_shot_a2 = 540;

constexpr Ref<ObjectSetController> self{s0};

Answer run_object_sets() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1}, set_requested{v0}, base{s0};

    ROUTINE(0x8010A958, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8010A978, 0x8010A9A4, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8010A9AC, 3);
            self->main_state() = Life::running;
            CALL(spawn_table(self, set_0), 0x8010A9B8, 2);
            CALL(resident_800752B4(0), 0x8010A9C0, 2);
            CALL(resident_80075D24(argument_1FFF), 0x8010A9C8, 3);
            progress_800BF850 = 0;
        }
        WHEN(Life::running) {
            BLOCK(0x8010A9D4, 2);
            CALL(resident_80026AD0(self), 0x8010A9DC, 2);
            if (set_requested) {
                BLOCK(0x8010A9E4, 3);
                CALL(spawn_table(self, self->object_set()), 0x8010A9F0);
            }
            BLOCK(0x8010A9F0, 2);
            CALL(resident_80026A68(self), 0x8010A9F8, 5);
            base = progress_flags;  // from the one-shot test on, s0 holds the base of progress_flags
            if (resident_800BED80 == awaited_value) {
                BLOCK(0x8010AA0C, 5);
                if (progress_800BF850 != 0) {
                    BLOCK(0x8010AA20, 3);
                    CALL(resident_8008DE74(one_shot_a0, one_shot_a1, one_shot_a2), 0x8010AA2C, 2);
                    progress_800BF850 = 0;
                }
            }
        }
        WHEN(Life::state_3) {
            BLOCK(0x8010AA34, 2);
            CALL(resident_8007ADD0(self), 0x8010AA3C);
        }
        BLOCK(0x8010AA3C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::object_sets

BODY(stage_k, func_8010A958, stage_k::object_sets::run_object_sets());

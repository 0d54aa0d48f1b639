// The stage controller of stage I: on its first run it spawns the list that the progress byte 0x800BF871 chooses,
// and afterwards it calls resident_80040C00 each frame unless the progress byte 0x800BF8F9 is 0xFF.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/stage_objects.h"
#include "overlays/stage-i/stage-controller/spawn_list.h"

namespace stage_i::stage_controller {
namespace {

/// From this value of progress_800BF871 on the controller spawns list 1.
constexpr u8 byte_871_value = 4;
enum List { list_0, list_1 };

constexpr s32 run_call_a0 = 0x45, set_up_call_a0 = 0x1FFF;
/// The value of progress_800BF8F9 at which the run call is not made.
constexpr u8 no_run_call = 0xFF;

Answer stage_controller() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int main_state{v0}, list{a1};

    ROUTINE(0x80110C80, 6) {
        frame.open();
        main_state = self->main_state();
        a1 = 1;
        if (main_state == Life::running) goto running;
        RUN(0x80110C98, 0x80110CC0, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80110CC8, 6);
            self->main_state() = Life::running;
            if (progress_800BF871 >= byte_871_value) goto spawn;
            BLOCK(0x80110CE0, 1);
            list = list_0;
        spawn:
            JOIN(0x80110CE4, 2);
            CALL(spawn_list(self, list), 0x80110CEC, 2);
            CALL(resident_800752B4(0), 0x80110CF4, 2);
            CALL(resident_80075D24(set_up_call_a0), 0x80110CFC, 2);
            goto finish;
        }
        WHEN(Life::per_actor_step) {
            BLOCK(0x80110D28, 2);
            CALL(resident_8007ADD0(self), 0x80110D30);
            goto finish;
        }
        else goto finish;

    running:
        BLOCK(0x80110D04, 5);
        if (progress_800BF8F9 == no_run_call) goto finish;
        BLOCK(0x80110D18, 2);
        CALL(resident_80040C00(run_call_a0), 0x80110D20, 2);

    finish:
        BLOCK(0x80110D30, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::stage_controller

BODY(stage_i, func_80110C80, stage_i::stage_controller::stage_controller());

// The controlling record that fills the stage with records from spawn lists: its first run spawns spawn list 0 and
// makes two resident set-up calls; while it runs, it spawns the list that its byte +3 names whenever resident_80026AD0
// says it is due, and in state 3 it hands itself to resident_8007ADD0.
#include "game/compare_tree.h"
#include "game/stage_set_up.h"

namespace stage_o::spawn_controller {
namespace {

using namespace stage_set_up;

/// The controlling record, as this stage names the record that game/'s StageController declares.
using ControllingRecord = StageController;

/// Values of the main state +4; other code sets idle and end.
struct ControllerState {
    enum : u8 { set_up, run, idle, end };
};

/// (parent, spawn-list index): spawns one record for each entry of a spawn list; list 0 stores none of them in the
/// parent.
constexpr Routine spawn_table{0x8010D5F4};

constexpr s32 resident_800752B4_argument = 0, resident_80075D24_argument = 0x1FFF;

/// a0: the controlling record. No result: v0 keeps what the last call or the state test left.
Answer run_spawn_controller() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ControllingRecord> self{s0};
    constexpr Int state{v1}, running{a0}, below_idle{v0}, list_is_due{v0};

    ROUTINE(0x8010D76C, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        running = ControllerState::run;
        below_idle = s32(state) < ControllerState::idle;
        if (state == running) goto run;
        RUN(0x8010D78C, 0x8010D7B8, section::pass_split_tree_of_four(state));
        // Past the set-up, the tree leaves 3 in v0 on its way.
        if (state >= ControllerState::idle) v0 = 3;
        SELECT(state)
        WHEN(ControllerState::set_up) {
            BLOCK(0x8010D7C0, 4);
            self->main_state() = running;  // before the set-up calls, so that they run once
            CALL(spawn_table(self, list_0), 0x8010D7D0, 2);
            CALL(resident_800752B4(resident_800752B4_argument), 0x8010D7D8, 2);
            CALL(resident_80075D24(resident_80075D24_argument), 0x8010D7E0, 2);
            goto finish;
        }
        WHEN(ControllerState::end) {
            BLOCK(0x8010D814, 2);
            CALL(resident_8007ADD0(self), 0x8010D81C);
            goto finish;
        }
        else goto finish;

    run:
        BLOCK(0x8010D7E8, 2);
        CALL(resident_80026AD0(self), 0x8010D7F0, 2);
        if (list_is_due) {
            BLOCK(0x8010D7F8, 3);
            CALL(spawn_table(self, self->spawn_list_index()), 0x8010D804);
        }
        BLOCK(0x8010D804, 2);
        CALL(resident_80026A68(self), 0x8010D80C, 2);

    finish:
        BLOCK(0x8010D81C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::spawn_controller

BODY(stage_o, func_8010D76C, stage_o::spawn_controller::run_spawn_controller());

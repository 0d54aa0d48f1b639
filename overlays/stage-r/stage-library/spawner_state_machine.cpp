// The spawner state machine: it spawns spawn list 0, then spawns the list that its byte +3 names whenever
// resident_80026AD0 answers nonzero, calls resident_80026A68 on every run, and in state 3 hands itself to
// resident_8007ADD0.
#include "game/compare_tree.h"
#include "game/stage_set_up.h"

namespace stage_r::stage_library {
namespace {

using namespace stage_set_up;

constexpr s32 value_1FFF = 0x1FFF;

/// The spawner (owner, list number): spawns one list; list 0 lists none of its actors in the owner.
constexpr Routine spawn_table{0x8010A174};

/// a0: the record. v0 is left at 3 in the states that call nothing.
Answer spawner_state_machine() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SpawnListOwner> self{s0};
    constexpr Int state{v1}, answer{v0};

    STORES(0x8010A2F0, 0x8010A2F8, 0x8010A340);
    ROUTINE(0x8010A2EC, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        a0 = 1, v0 = state < 2;
        RUN(0x8010A30C, 0x8010A338, section::pass_split_tree_of_four(state));
        if (state >= Life::state_2) v0 = 3;
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8010A340, 4);
            self->main_state() = Life::running;
            CALL(spawn_table(self, list_0), 0x8010A350, 2);
            CALL(resident_800752B4(0), 0x8010A358, 2);
            CALL(resident_80075D24(value_1FFF), 0x8010A360, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x8010A368, 2);
            CALL(resident_80026AD0(self), 0x8010A370, 2);
            if (answer) {
                BLOCK(0x8010A378, 3);
                CALL(spawn_table(self, self->list_number()), 0x8010A384);
            }
            BLOCK(0x8010A384, 2);
            CALL(resident_80026A68(self), 0x8010A38C, 2);
        }
        WHEN(Life::finish_3) {
            BLOCK(0x8010A394, 2);
            CALL(resident_8007ADD0(self), 0x8010A39C);
        }
        BLOCK(0x8010A39C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::stage_library

BODY(stage_r, func_8010A2EC, stage_r::stage_library::spawner_state_machine());

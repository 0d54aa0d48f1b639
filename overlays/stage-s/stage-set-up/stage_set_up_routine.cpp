// The stage set-up routine, a state routine on one record: it spawns the stage's first actor list, then a further list
// whenever the resident test resident_80026AD0 answers nonzero, and calls resident_80040C00 while the stage's progress
// byte is not 0xFF. Stages S, T and U carry the same routine, each with its own spawner beside it, its own a0s for
// resident_8004D8D8 and resident_80040C00 and its own progress byte.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "game/stage_set_up.h"

namespace stage_s::stage_set_up {
namespace {

using namespace ::stage_set_up;

constexpr s32 resident_80075D24_value = 0x1FFF;
/// (parent, list number): spawns one list; list 0 lists none of its actors in the parent. Stages S, T and U hold it at
/// the same distance from their set-up routines.
constexpr Routine spawn_table{0x8010B9E0};  // stage S: "the spawner"; stages T and U: "the spawn-group routine"

/// What one stage's set-up routine is given: the a0 that resident_8004D8D8 is handed at the set-up, the a0 of
/// resident_80040C00, and the progress byte that holds that call back while it is progress_255.
struct StageSetUpConstants {
    s32 resident_8004D8D8_a0;
    s32 resident_80040C00_a0;
    Cell<u8> progress_byte;
};

/// a0: the record. v0 is left at 3 in the states that call nothing.
Answer stage_set_up_routine(StageSetUpConstants stage) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StageController> self{s0};
    constexpr Int state{v1}, answer{v0}, progress{v1};

    STORES(0x8010BB5C, 0x8010BB64, 0x8010BBAC);
    ROUTINE(0x8010BB58, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        a0 = Life::running, v0 = state < 2;
        RUN(0x8010BB78, 0x8010BBA4, section::pass_split_tree_of_four(state));
        if (state >= Life::state_2) v0 = 3;
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8010BBAC, 4);
            self->main_state() = Life::running;
            CALL(moved(spawn_table)(self, list_0), 0x8010BBBC, 3);
            CALL(resident_8004D8D8(stage.resident_8004D8D8_a0, 0), 0x8010BBC8, 2);
            CALL(resident_800752B4(0), 0x8010BBD0, 2);
            CALL(resident_80075D24(resident_80075D24_value), 0x8010BBD8, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x8010BBE0, 2);
            CALL(resident_80026AD0(self), 0x8010BBE8, 2);
            if (answer) {
                BLOCK(0x8010BBF0, 3);
                CALL(moved(spawn_table)(self, self->list_number()), 0x8010BBFC, 1);
            }
            JOIN(0x8010BC00, 4);
            if ((progress = stage.progress_byte) != progress_255) {
                BLOCK(0x8010BC10, 2);
                CALL(resident_80040C00(stage.resident_80040C00_a0), 0x8010BC18);
            }
            BLOCK(0x8010BC18, 2);
            CALL(resident_80026A68(self), 0x8010BC20, 2);
        }
        WHEN(Life::state_3) {
            BLOCK(0x8010BC28, 2);
            CALL(resident_8007ADD0(self), 0x8010BC30);
        }
        BLOCK(0x8010BC30, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::stage_set_up

BODY(stage_s, func_8010BB58,
     stage_s::stage_set_up::stage_set_up_routine(
         {.resident_8004D8D8_a0 = 13, .resident_80040C00_a0 = 98, .progress_byte = progress_800BF916}));
BODY(stage_t, func_8010B2F4,
     stage_s::stage_set_up::stage_set_up_routine(
         {.resident_8004D8D8_a0 = 15, .resident_80040C00_a0 = 100, .progress_byte = progress_800BF918}));
BODY(stage_u, func_8010AE70,
     stage_s::stage_set_up::stage_set_up_routine(
         {.resident_8004D8D8_a0 = 14, .resident_80040C00_a0 = 99, .progress_byte = progress_800BF917}));

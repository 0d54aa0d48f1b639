// The record that fills stage J with its actors: it spawns spawn set 0, resets the colour rows and clears the bytes of
// the one-time effect; then each running frame it spawns the set numbered at +3 when the resident program gives the go
// for a respawn, makes the one-time effect and advances the colour rows.
#include "game/compare_tree.h"
#include "game/row_streams.h"
#include "game/stage_set_up.h"

namespace stage_j::spawn_sets {
namespace {

using namespace stage_set_up;

constexpr s32 argument_1FFF = 0x1FFF;
/// The set-up spawns the first spawn set, set 0.
constexpr int first_spawn_set = 0;

/// (owner, set number): stage H's spawn table walk, which stage J calls the spawning of one spawn set; set 0 lists
/// none of its actors in the owner.
constexpr Routine spawn_table{0x8010B834};
/// (0 or non-zero): stage H's routine, which stage J calls the colour-row animation: 0 resets the colour rows,
/// any other value advances them.
constexpr Routine animate_palettes{0x8010B9AC};
/// (): clears the four bytes 0x80127974-0x80127977; (): starts the one-time effect while the first of them is 0.
constexpr Routine arm_once_call{0x80113708}, make_once_call{0x80113724};

/// a0: the controller.
Answer run_spawn_controller() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SpawnController> spawn_controller{s0};
    constexpr Int main_state{v1}, respawn_is_due{v0};

    STORES(0x8010BAD8, 0x8010BAE0, 0x8010BB28);
    ROUTINE(0x8010BAD4, 8) {
        frame.open();
        spawn_controller = a0;
        main_state = spawn_controller->main_state();
        RUN(0x8010BAF4, 0x8010BB20, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8010BB28, 4);
            spawn_controller->main_state() = Life::running;
            CALL(spawn_table(spawn_controller, first_spawn_set), 0x8010BB38, 2);
            CALL(animate_palettes(colour_rows_reset), 0x8010BB40, 2);
            CALL(arm_once_call(), 0x8010BB48, 2);
            CALL(resident_800752B4(0), 0x8010BB50, 2);
            CALL(resident_80075D24(argument_1FFF), 0x8010BB58, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x8010BB60, 2);
            CALL(resident_80026AD0(spawn_controller), 0x8010BB68, 2);
            if (respawn_is_due) {
                BLOCK(0x8010BB70, 3);
                CALL(spawn_table(spawn_controller, spawn_controller->spawn_set_number()), 0x8010BB7C);
            }
            BLOCK(0x8010BB7C, 2);
            CALL(resident_80026A68(spawn_controller), 0x8010BB84, 2);
            CALL(make_once_call(), 0x8010BB8C, 2);
            CALL(animate_palettes(colour_rows_advance), 0x8010BB94, 2);
        }
        WHEN(Life::state_3) {
            BLOCK(0x8010BB9C, 2);
            CALL(resident_8007ADD0(spawn_controller), 0x8010BBA4);
        }
        BLOCK(0x8010BBA4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::spawn_sets

BODY(stage_j, func_8010BAD4, stage_j::spawn_sets::run_spawn_controller());

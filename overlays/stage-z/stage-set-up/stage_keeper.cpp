// The stage keeper: spawns the stage's lists, spawns an entry byte's list again when asked, and keeps an eye on two
// scenes.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_set_up.h"

namespace {

using namespace stage_set_up;

// Dispatches on the main state of the record in a0: one set-up call, then a running arm repeated
// on each call, then a release through resident_8007ADD0. Set-up spawns the base list and, for one
// entry byte, a second list whose number it stores in the record, where the running arm finds it.
// The running arm also limits the main actor's z for another entry byte and moves staged_progress
// on one step.
constexpr u8 styled_list_out = 3;  // in `state`

// The two entry bytes exclude each other, so one entry never gets both the extra list and the z
// limit. Both also need entry_flag to be nonzero.
constexpr int styled_entry_list = 3, styled_entry_byte = 2, far_entry_byte = 0;
constexpr int far_entry_z_limit = 12950;
constexpr int scene_waiting = 3, scene_leaving = 4;
constexpr int opening_sound_bank = 8, all_voices = 0x1FFF;

constexpr Routine spawn_list{0x80111B48};

constexpr Ref<StageController> self{s0};

Answer keep_stage() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1};

    ROUTINE(0x80112020, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x80112040, 0x8011206C, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x80112074, 3);
            // Moving the state on here makes this arm run once; the checks of the running arm wait
            // for the next call.
            self->main_state() = Life::running;
            CALL(spawn_list(self, base_list), 0x80112080, 3);
            CALL(resident_8004D8D8(opening_sound_bank, 0), 0x8011208C, 2);
            CALL(build_blended_copies(), 0x80112094, 2);
            CALL(grey_listed_rectangles(), 0x8011209C, 2);
            CALL(resident_800752B4(0), 0x801120A4, 5);
            if (entry_flag != 0) {
                BLOCK(0x801120B8, 5);
                if (entry_byte == styled_entry_byte) {
                    BLOCK(0x801120CC, 4);
                    // Stored for later calls as well as this one: the running arm passes the
                    // record's number to spawn_list without checking it.
                    self->list_number() = styled_entry_list;
                    CALL(spawn_list(self, styled_entry_list), 0x801120DC, 2);
                    self->state() = styled_list_out;
                }
            }
            JOIN(0x801120E4, 2);
            CALL(resident_80075D24(all_voices), 0x801120EC, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x801120F4, 2);
            CALL(resident_80026AD0(self), 0x801120FC, 2);
            // The answer is tested straight from v0, so no other call may come between.
            if (v0 != 0) {
                BLOCK(0x80112104, 3);
                CALL(spawn_list(self, self->list_number()), 0x80112110);
            }
            BLOCK(0x80112110, 6);
            if (entry_flag != 0) {
                BLOCK(0x80112128, 4);
                if (entry_byte == far_entry_byte) {
                    BLOCK(0x80112138, 6);
                    // Checked on each running call, so a z of 13000 is brought back to 12950 in
                    // the call that finds it, while lower values stay free.
                    if (main_actor->z() > far_entry_z_limit) {
                        BLOCK(0x80112150, 1);
                        main_actor->z() = far_entry_z_limit;
                    }
                }
            }
            JOIN(0x80112154, 6);
            // Needs both the value 3 and a nonzero boundary_request; a request that comes at
            // another value changes nothing here. After the store the value is 4, so the step does
            // not repeat.
            if (staged_progress == scene_waiting) {
                BLOCK(0x8011216C, 4);
                if (boundary_request != 0) {
                    BLOCK(0x8011217C, 1);
                    staged_progress = scene_leaving;
                }
            }
            JOIN(0x80112180, 3);
            // Reached on each running call, whichever of the checks above applied.
            CALL(resident_80026A68(self), 0x8011218C, 2);
        }
        WHEN(Life::released) {
            BLOCK(0x80112194, 2);
            CALL(resident_8007ADD0(self), 0x8011219C);
        }
        BLOCK(0x8011219C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80112020, keep_stage());

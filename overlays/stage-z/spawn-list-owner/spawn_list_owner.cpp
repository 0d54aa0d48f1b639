// The spawn-list owner object: spawns list 0 and, under a progress condition, list 3, which it remembers; then
// spawns its remembered list again whenever resident_80026AD0 reports so, keeps the main actor's z within a limit and
// advances a progress byte from 3 to 4.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_set_up.h"

namespace {

using namespace stage_set_up;

// Runs as a state machine on the record passed in a0: set_up works once and moves to running,
// which repeats on later calls until the state is changed elsewhere. The list number in the record
// links the two, since set_up may store 3 there and running hands whatever is stored to
// spawn_list. Each such call starts the owner's list of records again.
constexpr u8 list_3_spawned = 3;  // in byte +5

constexpr int list_3 = 3, value_2 = 2, value_0 = 0;
constexpr int z_limit = 12950;
constexpr int progress_3 = 3, progress_4 = 4;
constexpr int resident_8004D8D8_a0 = 8, value_0x1FFF = 0x1FFF;

constexpr Routine spawn_list{0x80111B48};

constexpr Ref<SpawnListOwner> self{s0};  // the owner record

Answer run_owner() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1};

    ROUTINE(0x80112020, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80112040, 0x8011206C, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80112074, 3);
            // Stored before the calls, and the running arm is not entered in this call, so its
            // checks begin with the next one.
            self->main_state() = Life::running;
            CALL(spawn_list(self, list_0), 0x80112080, 3);
            CALL(resident_8004D8D8(resident_8004D8D8_a0, 0), 0x8011208C, 2);
            CALL(build_blended_copies(), 0x80112094, 2);
            CALL(grey_listed_rectangles(), 0x8011209C, 2);
            CALL(resident_800752B4(0), 0x801120A4, 5);
            if (progress_800BF816 != 0) {
                BLOCK(0x801120B8, 5);
                if (progress_800BF817 == value_2) {
                    BLOCK(0x801120CC, 4);
                    // Kept in the record for the running arm to pass on. When either progress test
                    // fails, the number is left as it was.
                    self->list_number() = list_3;
                    CALL(spawn_list(self, list_3), 0x801120DC, 2);
                    self->byte_05() = list_3_spawned;
                }
            }
            JOIN(0x801120E4, 2);
            CALL(resident_80075D24(value_0x1FFF), 0x801120EC, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x801120F4, 2);
            CALL(resident_80026AD0(self), 0x801120FC, 2);
            if (v0 != 0) {
                BLOCK(0x80112104, 3);
                CALL(spawn_list(self, self->list_number()), 0x80112110);
            }
            BLOCK(0x80112110, 6);
            if (progress_800BF816 != 0) {
                BLOCK(0x80112128, 4);
                if (progress_800BF817 == value_0) {
                    BLOCK(0x80112138, 6);
                    // Applies only while progress_800BF817 is 0, so never under the value that
                    // brings in list 3. It cuts one way: 13000 becomes 12950, and 12950 or less is
                    // untouched.
                    if (main_actor->z() > z_limit) {
                        BLOCK(0x80112150, 1);
                        main_actor->z() = z_limit;
                    }
                }
            }
            JOIN(0x80112154, 6);
            // Once the byte is 4 this test fails, so the step is taken once unless something puts
            // 3 back. Both values lie in the range 1 to 5 that one condition of spawn_list
            // accepts.
            if (progress_800BF9C5 == progress_3) {
                BLOCK(0x8011216C, 4);
                if (progress_800BF839 != 0) {
                    BLOCK(0x8011217C, 1);
                    progress_800BF9C5 = progress_4;
                }
            }
            JOIN(0x80112180, 3);
            CALL(resident_80026A68(self), 0x8011218C, 2);
        }
        // A state without an arm here does nothing and goes to the return.
        WHEN(Life::state_3) {
            BLOCK(0x80112194, 2);
            CALL(resident_8007ADD0(self), 0x8011219C);
        }
        BLOCK(0x8011219C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80112020, run_owner());

// The area set-up driver: on its owner record's first run it creates the records of spawn list 0 (and of list 3 when
// two progress bytes say so); later it creates its current list again whenever resident_80026AD0 answers nonzero.
#include "game/compare_tree.h"
#include "game/row_streams.h"
#include "game/stage_set_up.h"

namespace {

using namespace stage_set_up;

/// With the byte 0x800BF816 set and the byte 0x800BF817 at 2, the set-up also spawns list 3, and writes 3 to its +0x05.
constexpr int list_3 = 3, list_3_byte_817 = 2, list_3_byte_05 = 3;

// check_main_actor_triggers (stage D): "the per-frame routine"
constexpr Routine spawn_list{0x80115CB0}, check_main_actor_triggers{0x80116094};
/// (): stage A's circle point table builder: it fills stage D's table of circle points at 0x8014C780.
constexpr Routine build_circle_point_table{0x8013EDD0};
/// a0 = reset_streams or step_streams: stage H's palette animation, which the set-up resets and the running state
/// steps.
constexpr Routine animate_palettes{0x80115B88};

constexpr Ref<SpawnListOwner> owner{s0};

Answer area_set_up_driver() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1};

    ROUTINE(0x801167AC, 8) {
        frame.open();
        owner = a0;
        state = owner->main_state();
        a2 = 1;
        v0 = state < 2;
        RUN(0x801167CC, 0x801167F8, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80116800, 3);
            CALL(spawn_list(owner, list_0, owner->main_state() = u8(a2)), 0x8011680C, 6);
            IF (progress_800BF816, AND(0x80116824, 4, progress_800BF817 == list_3_byte_817)) {
                BLOCK(0x80116834, 4);
                v0 = list_3;  // the list index is stored from v0, as the state is from a2
                CALL(spawn_list(owner, owner->spawn_list_index() = u8(v0)), 0x80116844, 2);
                owner->state() = list_3_byte_05;
            }
            JOIN(0x8011684C, 3);
            CALL(resident_8004D8D8(0, 0), 0x80116858, 2);
            CALL(animate_palettes(reset_streams), 0x80116860, 2);
            CALL(build_circle_point_table(), 0x80116868, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x80116870, 2);
            CALL(resident_80026AD0(owner), 0x80116878, 2);
            if (v0 != 0) {
                BLOCK(0x80116880, 3);
                CALL(spawn_list(owner, owner->spawn_list_index()), 0x8011688C);
            }
            BLOCK(0x8011688C, 2);
            CALL(check_main_actor_triggers(owner), 0x80116894, 2);
            CALL(resident_80026A68(owner), 0x8011689C, 2);
            CALL(animate_palettes(step_streams), 0x801168A4, 2);
        }
        WHEN(Life::ending) {
            BLOCK(0x801168AC, 2);
            CALL(resident_8007ADD0(owner), 0x801168B4);
        }
        BLOCK(0x801168B4, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_801167AC, area_set_up_driver());

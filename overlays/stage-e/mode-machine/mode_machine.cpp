// The per-frame mode machine: main_actor handed to resident_8002288C, then the contact passes from the entry point that
// its mode state picks, the walk that hands the third list's records to their contact tests, and last the closing
// phase.
#include "game/object_walk.h"

namespace stage_e_mode_machine {
namespace {

constexpr Table<u32> mode_table{0x80109670};
constexpr int last_table_state = 7;
constexpr Address second_list_gate = 1;  // the second list's pass runs while the gate word is 0 or 1

constexpr Routine main_actor_against_first_list{0x8010F40C}, main_actor_against_second_list{0x8010F690},
    chain_against_first_list{0x8010F87C}, chain_against_second_list{0x8010FD5C},
    first_list_against_second_list{0x8010F240}, closing_phase{0x8010C928};

Answer run_frame() {
    constexpr Frame frame{32, 16, s0, s1, ra, s2};
    constexpr Ref<MainActor> main{s1};
    constexpr Entry entry{s0};
    constexpr Int state{v1};

    ROUTINE(0x801100A8, 9) {
        frame.open();
        s0 = main_actor_page, main = main_actor;
        CALL(resident_8002288C(main_actor), 0x801100CC, 5);
        // States 8 and above continue at the first entry point without reading the mode table.
        if (u32(state = main_actor->mode_state()) > last_table_state) goto at_0x801100FC;
        BLOCK(0x801100E0, 7);
        JUMP(mode_table[state])
        CASE(0x801100FC, 2) {
            CALL(resident_80022760(main_actor), 0x80110104, 2);
            CALL(main_actor_against_first_list(main_actor), 0x8011010C);
            goto second_list;
        }
        ALSO(0x8011010C);
        ALSO(0x80110128);
        END_JUMP
    second_list:
        BLOCK(0x8011010C, 5);
        if (main_actor->walk_gate() <= second_list_gate) {
            BLOCK(0x80110120, 2);
            CALL(main_actor_against_second_list(main_actor), 0x80110128);
        }
        BLOCK(0x80110128, 2);
        CALL(resident_80022554(), 0x80110130, 2);
        CALL(chain_against_first_list(), 0x80110138, 2);
        CALL(chain_against_second_list(), 0x80110140, 9);
        s2 = scratchpad;
        RUN(0x80110164, 0x801101DC, walk_third_list(entry));
        BLOCK(0x801101EC, 2);
        CALL(first_list_against_second_list(), 0x801101F4, 2);
        CALL(closing_phase(main_actor), 0x801101FC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_mode_machine

BODY(stage_e, func_801100A8, stage_e_mode_machine::run_frame());

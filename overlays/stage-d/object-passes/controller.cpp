// The per-frame behaviour controller: the main actor's resident step and its state, then the object passes in a
// fixed order, and last the area step.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

constexpr Table<u32> state_table{0x80109620};
constexpr int last_listed_state = 7;
constexpr int skipped = 0x02;  // in a list-2 object's flags
constexpr int type_1 = 1, type_4 = 4, type_7 = 7;
constexpr int admitted_byte_3 = 1;    // the value of +3 that admits a type-1 object
constexpr u32 second_pass_limit = 1;  // the second main actor pass runs while main_actor's +0x158 is 0 or 1

constexpr Routine main_actor_over_first_list{0x801130C4}, main_actor_over_second_list{0x8011334C},
    chain_against_list_0{0x80113700}, chain_against_list_1{0x801138E8}, list_2_object_against_lists_1_and_0{0x80112A60},
    list_0_against_list_1{0x80112C0C}, pairs_within_list_0{0x80112F14}, check_frame_end{0x8010E904};  // the area step

Answer run_object_passes() {
    constexpr Frame frame{32, 16, s0, s1, ra, s2};
    constexpr Ref<MainActor> actor{s1};
    constexpr Entry entry{s0};
    constexpr Ref<Actor> listed{a0};
    constexpr Int state{v1}, type{v1};

    ROUTINE(0x80113C5C, 9) {
        frame.open();
        s0 = main_actor_page, actor = main_actor;
        CALL(resident_8002288C(main_actor), 0x80113C80, 5);
        // The states above the table begin at its first case, block and all.
        if (u32(state = main_actor->passes_state()) > last_listed_state) goto at_0x80113CB0;
        BLOCK(0x80113C94, 7);
        JUMP(state_table[state])
        CASE(0x80113CB0, 2) {
            CALL(resident_80022760(main_actor), 0x80113CB8, 2);
            CALL(main_actor_over_first_list(main_actor), 0x80113CC0);
            goto second_pass;
        }
        ALSO(0x80113CC0);
        ALSO(0x80113CDC);
        END_JUMP
    second_pass:
        BLOCK(0x80113CC0, 5);
        if (main_actor->word_158() <= second_pass_limit) {
            BLOCK(0x80113CD4, 2);
            CALL(main_actor_over_second_list(main_actor), 0x80113CDC);
        }
        BLOCK(0x80113CDC, 2);
        CALL(resident_80022554(), 0x80113CE4, 2);
        CALL(chain_against_list_0(), 0x80113CEC, 2);
        CALL(chain_against_list_1(), 0x80113CF4, 9);
        s2 = scratchpad;
        if (!begin_list_a(entry, lists_2, outer_pass_cursor)) goto pairs;
        do {
            BLOCK(0x80113D18, 9);
            take_next(entry, listed, outer_pass_cursor);
            if (listed->flags() & skipped) goto next;
            BLOCK(0x80113D3C, 4);
            if ((type = listed->type_02()) == type_1) goto type_1_byte_3;
            BLOCK(0x80113D4C, 2);
            if (type >= 2) goto other_types;
            BLOCK(0x80113D54, 2);
            if (type == 0) goto run_pass;
            BLOCK(0x80113D5C, 2);  // the tree's way for what lies below 0, which a byte never does
            goto next;
        other_types:
            BLOCK(0x80113D64, 2);
            if (type == type_4) goto run_pass;
            BLOCK(0x80113D6C, 2);
            if (type == type_7) goto run_pass;
            BLOCK(0x80113D74, 2);
            goto next;
        type_1_byte_3:
            BLOCK(0x80113D7C, 4);
            if (listed->byte_03() != admitted_byte_3) goto next;
        run_pass:
            BLOCK(0x80113D8C, 2);
            CALL(list_2_object_against_lists_1_and_0(listed), 0x80113D94);
        next:
            BLOCK(0x80113D94, 1);
            v1 = scratchpad;
            JOIN(0x80113D98, 4);
        } while (outer_pass_cursor != 0);
    pairs:
        BLOCK(0x80113DA8, 2);
        CALL(list_0_against_list_1(), 0x80113DB0, 2);
        CALL(pairs_within_list_0(), 0x80113DB8, 2);
        CALL(check_frame_end(main_actor), 0x80113DC0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_80113C5C, stage_d_passes::run_object_passes());

// The turning handlers, the handler that switches the first record to main state 3, and the kind-8 object pass.
#include "game/contact_steps.h"
#include "game/stage-b/turned_record.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

// Answers of resident_80023A04 that modes 1 and 4 tell apart: 0 turns, 2 sets the contact flag.
enum TestAnswer { turn_answer = 0, contact_answer = 2 };

constexpr Ref<TurnedRecord> first{s0};  // the record that turns
constexpr Ref<Actor> second{s1};
/// The second record as the pair's caller handed it, still in a1.
constexpr Ref<Actor> handed_second{a1};

/// As store_turn_direction, where the game keeps the code in v0.
void keep_turn_code(Ptr<Actor> first) {
    v0 = v0 + 2;
    first->turn_code() = v0;
}

Answer turn_mode_1() {
    ROUTINE(0x801117C0, 6) {
        open_first(first);
        CALL(resident_80023A04(first, handed_second, 1), 0x801117D8, 3);
        v1 = contact;
        if (v1 < 0) goto finish;
        BLOCK(0x801117E4, 2);
        if (v1 == turn_answer) {
            BLOCK(0x801117EC, 5);
            CALL(measure_turn(first->current_heading()), 0x80111800, 3);
            keep_turn_code(first);
        } else {
            BLOCK(0x8011180C, 2);
            v0 = 1;
            if (v1 == contact_answer) {
                BLOCK(0x80111814, 1);
                first->contact_flag_29() = true;
            }
        }
    finish:
        JOIN(0x80111818, 4);
        return first_only_frame.ret();
    }
}

/// Answers whether it turned.
Answer turn_mode_3() {
    constexpr Int turned{v0};

    ROUTINE(0x80111828, 6) {
        open_first(first);
        CALL(resident_80023A04(first, handed_second, 3), 0x80111840, 2);
        if (contact >= 0) {
            BLOCK(0x80111848, 4);
            CALL(measure_turn(first->current_heading()), 0x80111858, 4);
            store_turn_direction(first->turn_code(), v0);
            turned = true;
        } else {
            BLOCK(0x80111868, 1);
            turned = false;
        }
        JOIN(0x8011186C, 4);
        return first_only_frame.ret();
    }
}

/// Code 4 turns on answer 0 and sets the contact flag on answer 2 within the summed reach less 40; any other code
/// takes its turn code from +0xBE.
Answer turn_mode_4() {
    constexpr int code_4 = 4, value_40 = 40;
    constexpr Int turn_code{v0};

    ROUTINE(0x8011187C, 8) {
        open_pair(first, second);
        CALL(resident_80023A04(first, handed_second, 4), 0x8011189C, 3);
        a0 = contact;
        v0 = code_4;  // readied by the game for the code test
        if (a0 < 0) goto finish;
        BLOCK(0x801118A8, 4);
        if (first->code_03() == code_4) {
            BLOCK(0x801118B8, 2);
            v0 = contact_answer;
            if (a0 == turn_answer) {
                BLOCK(0x801118C0, 5);
                CALL(measure_turn(first->current_heading()), 0x801118D4, 2);
                turn_code = v0 + 2;
                goto turn;
            }
            BLOCK(0x801118DC, 2);
            if (a0 != contact_answer) goto finish;
            BLOCK(0x801118E4, 9);
            v0 = 1;
            if (at<s32>(contact_distance.address) < reach_sum(first, second) - value_40) {
                BLOCK(0x80111908, 2);
                first->contact_flag_29() = true;
                goto finish;
            }
        }
        BLOCK(0x80111910, 3);
        turn_code = first->resting_turn_code() + 2;
    turn:
        JOIN(0x8011191C, 1);
        first->turn_code() = turn_code;
    finish:
        JOIN(0x80111920, 5);
        return pair_frame.ret();
    }
}

/// A contact puts the first record into main state 3, unless main_actor's +0x78 is set and its parent is that record.
Answer switch_first_to_main_state_3() {
    constexpr Ref<Actor> first{s0};
    constexpr int main_state_3 = 3;

    ROUTINE(0x80111A04, 5) {
        open_first(first);
        CALL(resident_800240FC(first, handed_second), 0x80111A18, 2);
        {
            const bool met = contact;
            v0 = main_actor_page;  // readied for the main actor's fields
            if (!met) goto finish;
        }
        BLOCK(0x80111A20, 5);
        v1 = main_actor;
        if (main_actor->byte_78()) {
            BLOCK(0x80111A34, 4);
            v0 = main_actor->parent();
            if (v0 == first) goto finish;
        }
        BLOCK(0x80111A44, 5);
        v0 = ActorFlag::flag_0x02;
        if (first->main_state() < main_state_3) {
            BLOCK(0x80111A58, 3);
            first->kind_active_byte() = v0;
            v0 = main_state_3;
            first->main_state() = v0;
        }
    finish:
        JOIN(0x80111A64, 4);
        return first_only_frame.ret();
    }
}

/// Runs resident_8002423C on the first record and every active entry of kind 8 in list A of the first descriptor.
Answer kind_8_pass() {
    constexpr Frame frame{40, 16, s3, s0, ra, s2, s1};
    constexpr Cursor<ObjectListEntry> entry{s0};
    constexpr Ref<Actor> first{s3}, listed{a1};
    constexpr int kind_8 = 8;

    ROUTINE(0x80111710, 15) {
        frame.open();
        first = a0;
        entry = object_list_desc[0]->list_a();
        if ((object_pass_cursor = object_list_desc[0]->count_a()) == 0) goto finish;
        BLOCK(0x8011174C, 2);
        s1 = scratchpad, s2 = kind_8;
        do {
            JOIN(0x80111754, 9);
            {
                const u8 left = object_pass_cursor;  // the count is read before the entry
                listed = entry->actor();
                object_pass_cursor = left - 1;
            }
            ++entry;
            if (listed->flags() & ActorFlag::active) {
                BLOCK(0x80111778, 4);
                v1 = scratchpad;
                if (listed->kind() != kind_8) goto next;
                BLOCK(0x80111788, 2);
                CALL(resident_8002423C(first, listed), 0x80111790);
            }
            BLOCK(0x80111790, 1);
            v1 = scratchpad;
        next:
            JOIN(0x80111794, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x801117A4, 7);
        return frame.ret(0);
    }
}

}  // namespace
}  // namespace stage_b_pairs

BODY(stage_b, func_80111710, stage_b_pairs::kind_8_pass());
BODY(stage_b, func_801117C0, stage_b_pairs::turn_mode_1());
BODY(stage_b, func_80111828, stage_b_pairs::turn_mode_3());
BODY(stage_b, func_8011187C, stage_b_pairs::turn_mode_4());
BODY(stage_b, func_80111A04, stage_b_pairs::switch_first_to_main_state_3());

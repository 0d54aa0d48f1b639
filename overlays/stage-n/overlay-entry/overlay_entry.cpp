// The entry routine that the game flow controller's enter step calls for area 3: the three-entry choice runs once a
// pass until it reports a choice, and choices 2 and 3 are recorded in progress bytes before the sub-state is reset.
#include "game/mode.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-n/routines.h"
#include "game/stage_objects.h"

namespace stage_n::overlay_entry {
namespace {

enum SubState : u16 { preparing, choosing };
enum Choice { no_choice_yet, choice_1, choice_2, choice_3 };

/// What choice 3 writes to 0x800BF80F, 0x800BF839, 0x800BF83A and 0x800BF9FB.
constexpr u8 choice_3_byte_80F = 2, choice_3_byte_839 = 3, choice_3_byte_9FB = 3;
constexpr u16 choice_3_half_83A = 0x0104;

/// The menu routine, whose body stage I holds; here it is the three-entry choice routine.
constexpr Routine menu{0x80111484};

/// The overlay's entry: the game flow controller's enter step calls it on every pass; it resets the overlay sub-state
/// once a choice is made.
Answer entry_routine() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ModeRecord> modes{a0};
    constexpr Int sub_state{v1}, one{v0}, choice{v0};

    ROUTINE(0x8011185C, 9) {
        frame.open(1);
        s0 = scratchpad;
        modes = mode_record_ptr;
        frame.save_from(1);
        sub_state = modes->overlay_sub_state();
        one = 1;
        if (sub_state == one) goto choosing_step;
        BLOCK(0x80111880, 2);
        if (sub_state == preparing) goto prepare;
        BLOCK(0x80111888, 2);
        goto finish;

    prepare:
        BLOCK(0x80111890, 6);
        modes->overlay_sub_state() = choosing;
        pause_state = 1;
        prompt_cursor = 0;
        goto finish;

    choosing_step:
        BLOCK(0x801118A8, 2);
        CALL(menu(), 0x801118B0, 3);
        if (choice == no_choice_yet) goto finish;
        BLOCK(0x801118BC, 2);
        if (choice == choice_2) {
            BLOCK(0x801118C4, 9);
            stage_objects::menu_result_2_writes(end_signal_800BF80F, end_signal_800BF839, run_request);
            goto close;
        }
        BLOCK(0x801118E8, 2);
        if (choice == choice_3) {
            BLOCK(0x801118F0, 15);
            end_signal_800BF80F = choice_3_byte_80F;
            run_request = 0;
            end_signal_800BF839 = choice_3_byte_839;
            end_signal_800BF83A = choice_3_half_83A;
            result_byte = choice_3_byte_9FB;
            object_gate_byte = object_gate_2;
            // The sub-state is counted on here and reset with the others below.
            modes = mode_record_ptr;
            {
                const u16 now = modes->overlay_sub_state();
                modes->overlay_sub_state() = now + 1;
            }
        }
        JOIN(0x8011192C, 1);
    close:
        JOIN(0x80111930, 7);
        modes = mode_record_ptr;
        modes->byte_6B() = 0;
        pause_state = 0;
        modes = mode_record_ptr;
        modes->overlay_sub_state() = preparing;

    finish:
        JOIN(0x8011194C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::overlay_entry

BODY(stage_n, func_8011185C, stage_n::overlay_entry::entry_routine());

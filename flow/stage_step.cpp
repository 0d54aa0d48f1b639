// The stage step: once per pass it watches for a pause, runs the stage menus, or enters the loaded overlay.
#include "flow/flow.h"
#include "game/stage_objects.h"

namespace flow {
namespace {

// Acts on the stage state in the mode record: it opens a pause, runs the menus and carries out
// their choices, or hands the pass to an area's entry routine. `check_requests` moves the state on
// from play, the menus store the next state or leave the stage, and the default area handler keeps
// its own progress in the overlay sub-state. Both menus use the same `menu_cursor`. A pass reads
// the pause state before it reaches this step, so a value stored here governs the frame list and
// the gated call from the next pass on.
constexpr Table<Address> state_table{0x801062EC};
constexpr u32 state_count = 12;

constexpr int skips_8001CF78 = 0x04;  // in flags_800BE0E4
constexpr int kept_bit = 0x02;        // in state_6_request_allowed; the tail clears the others
constexpr int entry_gate = 0x80;      // in progress_800BF9C3: areas 5 and 20 enter their own entry routine
constexpr int blocking_value_1 = 1, blocking_value_3 = 3;  // values of progress_800BF818 that stop the request
constexpr u32 colour_808080 = gpu::grey(0x80);

enum TwoEntryMenuEntry { reset_entry, resume_entry };
enum ThreeEntryMenuEntry { first_entry, second_entry, third_entry };
enum DefaultHandlerSubState { first_wait, second_wait, starting, polling };

constexpr Routine three_entry_menu{0x801084F8}, default_area_handler{0x80108624};
// Of the overlay that is loaded when they are called.
constexpr Routine area_3_entry{0x8011185C}, area_5_entry{0x8010A704}, area_20_entry{0x80110938},
    overlay_a_entry{0x80121040};

// These names stand for registers that the functions of this file share. The MIPS calling
// convention lets a call overwrite all four, so `modes` and `buttons` are loaded after a call, not
// before it, when they are needed there.
constexpr Ref<ModeRecord> modes{v1};
constexpr Int buttons{a1}, cursor{v0}, code{a0};

// True when at least one of the three bytes is nonzero. All three are loaded before the single
// test, so no read depends on the value of another.
bool state_6_request_blocked() {
    const s8 byte_80D = progress_800BF80D;
    const u8 gate = object_gate_byte, byte_839 = progress_800BF839;
    return byte_80D || gate || byte_839;
}

/// Watches for the pause and for the buttons of the state-6 request. Fails on the exits that take the direct return,
/// without the stage step tail.
Answer check_requests() {
    constexpr Int byte_818{v1};

    SECTION(0x8010816C) {
        s1 = 0x800C0000, s0 = progress_flags;
        // Each of these conditions holds back the pause as well as the state-6 request. The byte
        // 0x1F80019B works the other way round from 0x800BF80F: it must be nonzero for the checks
        // to go on.
        IF (progress_800BF80F, OR(0x8010816C, 4, stage_step_held),
            OR(0x8010817C, 4, progress_800BF89C != stage_step_goes_on), OR(0x8010818C, 4, !scratch_1F80019B))
            return done(false);

        // The first condition also loads `buttons`, which the state-6 test below still needs.
        // Start or the request byte is enough by itself, and a pause wins over a state-6 request
        // made in the same pass.
        IF (AT(0x8010819C, 5, (buttons = pad_buttons) & Pad::start), OR(0x801081B0, 5, pause_request_byte)) {
            BLOCK(0x801081C4, 5);
            if (!(flags_800BE0E4 & skips_8001CF78)) {
                BLOCK(0x801081D8, 2);
                CALL(resident_8001CF78(0), 0x801081E0, 1);
            }
            JOIN(0x801081E4, 9);
            mode_record_ptr->stage_state() = StageState::pause_request;
            // `count_pass` has already read the pause state for this pass, so the frame list is
            // first left out in the next one.
            pause_state = frame_list_stopped;
            menu_cursor = 0;
            progress_800BF84A = 0;
            CALL(resident_80074BF8(0), 0x80108208, 2);
            return done();
        }

        BLOCK(0x80108210, 6);
        // Without a press the function passes, so the tail still runs and clears the permission
        // bits that are not kept.
        if (!(state_6_request_buttons & buttons)) return done();
        // A press refused here takes the direct return, and `state_6_request_allowed` keeps its
        // bits for the next pass. A `byte_818` of 2 lets the request through, while 1 and 3 stop
        // it.
        IF (AT(0x80108228, 4, !state_6_request_allowed), OR(0x80108238, 4, main_actor->main_state() != Life::state_1),
            OR(0x80108248, 7, state_6_request_blocked()),
            OR(0x80108264, 4, (byte_818 = progress_800BF818) == blocking_value_1),
            OR(0x80108274, 2, byte_818 == blocking_value_3))
            return done(false);
        BLOCK(0x8010827C, 8);
        mode_record_ptr->stage_state() = StageState::state_6_request;
        pause_state = frame_list_stopped;
        // Zero is `first_wait`, the sub-state from which the default area handler starts.
        mode_record_ptr->overlay_sub_state() = 0;
        return done();
    }
}

/// The two-entry menu: entry 0 goes to the reset mode, entry 1 resumes the stage. Passes when entry 0 is confirmed.
Answer run_two_entry_menu() {
    SECTION(0x801082E8) {
        s0 = 0x800C0000, s1 = progress_flags;
        CALL(resident_8007EF60(menu_cursor), 0x801082E8, 6);
        buttons = pad_buttons;
        // Cross is tested before the directions, so a press of both confirms the entry under the
        // cursor and does not move it.
        if (buttons & Pad::cross) {
            BLOCK(0x80108300, 4);
            cursor = menu_cursor;
            PASS(0x80108310, 2, cursor != reset_entry);
            PASS(0x80108318, 2, cursor > resume_entry);
            // A cursor beyond entry 1 confirms nothing, and no menu code call is made for it.
            if (cursor > resume_entry) return done(false);
            if (cursor == reset_entry) {
                BLOCK(0x80108320, 2);
                CALL(resident_80074BC4(), 0x80108328, 5);
                // The caller goes on at `leave_stage`, which writes through `modes`, so the
                // pointer must be in place when this function passes.
                modes = mode_record_ptr;
                modes->mode() = Mode::reset;
                return done(true);
            }
            BLOCK(0x8010833C, 9);
            store_resume(mode_record_ptr);
            CALL(resident_80050970(), 0x80108360, 2);
            // The code goes into a0, an argument register, so it is set after the call and not
            // before it.
            code = confirmation_code;
        } else {
            BLOCK(0x80108368, 2);
            if (buttons & Pad::up) {
                BLOCK(0x80108370, 4);
                // The cursor doesn't wrap: up takes 1 to 0, down takes 0 to 1, and a press against
                // either end returns without a menu code call.
                if ((cursor = menu_cursor) == 0) return done(false);
                BLOCK(0x80108380, 2);
                menu_cursor = cursor - 1;
            } else {
                IF (AT(0x80108388, 2, !(buttons & Pad::down)), OR(0x80108390, 4, menu_cursor != reset_entry))
                    return done(false);
                BLOCK(0x801083A0, 1);
                menu_cursor = resume_entry;
            }
            JOIN(0x801083A4, 1);
            code = cursor_move_code;
        }
        JOIN(0x801083A8, 3);
        CALL(menu_code_call(code), 0x801083B4, 2);
        return done(false);
    }
}

/// Three areas have an entry routine of their own in their overlay; two of them only while its gate bit is set.
Answer enter_area() {
    constexpr Int area{v1};

    SECTION(0x801083D4) {
        // The address stays in a0 until the entry routine is called. The default handler relies on
        // this, as it passes the same register on to `resident_800346BC`.
        a0 = area_number.address;
        area = area_number;
        if (area == 3) {
            BLOCK(0x801083D4, 2);
            CALL(area_3_entry(a0), 0x801083DC, 2);
            return done();
        }
        // With 0x80 in progress_800BF9C3 area 5 enters its own routine. With 0x7F the gate bit is
        // clear, and the area goes on through the tests below to the default handler.
        IF (AT(0x801083E4, 2, area == 5), AND(0x801083EC, 5, progress_800BF9C3 & entry_gate)) {
            BLOCK(0x80108400, 2);
            CALL(area_5_entry(a0), 0x80108408, 2);
            return done();
        }
        PASS(0x80108410, 2, area != 5);
        IF (area == 20, AND(0x80108418, 5, progress_800BF9C3 & entry_gate)) {
            BLOCK(0x8010842C, 2);
            CALL(area_20_entry(a0), 0x80108434, 2);
            return done();
        }
        BLOCK(0x8010843C, 2);
        CALL(default_area_handler(a0), 0x80108444, 2);
        return done();
    }
}

Answer stage_step() {
    constexpr Frame frame{32, 16, ra, s1, s0};
    constexpr Var<u32> state{v0};
    constexpr Int operation{a0};

    ROUTINE(0x8010810C, 11) {
        modes = mode_record_ptr;
        frame.open();
        state = modes->stage_state();
        // The state is unsigned, so this one comparison keeps every value outside 0 to 11 away
        // from the table. Such a value still runs the tail.
        if (state >= state_count) goto end_pass;
        BLOCK(0x80108138, 7);
        JUMP(state_table[state])
        CASE(0x80108154, 6) {
            RUN(0x8010816C, 0x8010827C, check_requests());
            // A failed check skips the tail, so neither 0x1F800232 nor the permission bits change
            // in this pass.
            if (!passed()) goto finish;
        }
        CASE(0x8010829C, 5) {
            CALL(resident_8007E9C8(colour_808080, 0, 4), 0x801082B0, 2);
            CALL(three_entry_menu(), 0x801082B8, 2);
        }
        CASE(0x801082C0, 2) CALL(resident_8007B45C(), 0x801082C8, 2);
        CASE(0x801082D0, 2) {
            operation = 0;
            // Shares the call in a later case, which differs only in the operation: 0 from here, 1
            // from there.
            goto call_8007BF20;
        }
        CASE(0x801082D8, 4) {
            RUN(0x801082E8, 0x801083B4, run_two_entry_menu());
            // Only the confirmed reset entry comes here. It has stored the mode already, and the
            // shared lines at `leave_stage` clear the two levels below it.
            if (passed()) goto leave_stage;
        }
        CASE(0x801083BC, 6) RUN(0x801083D4, 0x80108444, enter_area());
        CASE(0x8010844C, 2) {
            CALL(resident_80074BC4(), 0x80108454, 8);
            // The top mode is stored twice, in `first_top_mode` and in the record. Together with
            // the start mode and the cleared lower levels this leaves the stage altogether.
            first_top_mode = TopMode::set_up_b;
            modes = mode_record_ptr;
            modes->top_mode() = TopMode::set_up_b;
            modes->mode() = Mode::start;
        leave_stage:
            JOIN(0x80108474, 3);
            modes->sub_mode() = 0;
            modes->step() = 0;
        }
        CASE(0x80108480, 1) {
            operation = 1;
        call_8007BF20:
            JOIN(0x80108484, 2);
            CALL(resident_8007BF20(operation, 1), 0x8010848C, 2);
        }
        CASE(0x80108494, 2) CALL(overlay_a_entry(), 0x8010849C, 2);
        CASE(0x801084A4, 9) {
            store_resume(mode_record_ptr);
            CALL(resident_80050970(), 0x801084C8);
        }
        END_JUMP
    end_pass:
        BLOCK(0x801084C8, 1);
        JOIN(0x801084CC, 1);
        JOIN(0x801084D0, 5);
        scratch_1F800232 = 0;
        // 0x03 becomes 0x02 and 0x01 becomes 0, so a permission given in another bit has to be
        // stored again after each tail, while bit 0x02 lasts.
        state_6_request_allowed &= kept_bit;
    finish:
        JOIN(0x801084E4, 5);
        return frame.ret();
    }
}

/// Stores the stage state of the chosen entry, 3 plus the cursor, and then the cursor 0, or 1 for the third entry.
Answer choose_from_three_entry_menu() {
    constexpr Int chosen{v0};

    SECTION(0x8010859C) {
        BLOCK(0x8010859C, 12);
        // Cursor 0, 1 or 2 gives state 3, 4 or 5. The choice is then worked out again from the
        // stored state, so the cursor can be overwritten below.
        mode_record_ptr->stage_state() = menu_cursor + word(StageState::first_menu_choice);
        modes = mode_record_ptr;
        chosen = word(modes->stage_state()) - word(StageState::first_menu_choice);
        modes->overlay_sub_state() = 0;
        if (chosen == first_entry) {
            BLOCK(0x801085CC, 2);
            menu_cursor = 0;
        } else {
            BLOCK(0x801085D4, 2);
            if (chosen == second_entry) {
                BLOCK(0x801085DC, 2);
                menu_cursor = 0;
            } else {
                BLOCK(0x801085E4, 1);
                // 1 is `resume_entry` in the two-entry menu, which reads the same cursor.
                menu_cursor = 1;
            }
            JOIN(0x801085E8, 4);
            // Made for the second and third entries only.
            CALL(resident_8005082C(0, 0, 0), 0x801085F8);
        }
        BLOCK(0x801085F8, 4);
        // `gated_call_and_step` makes its gated call only below this value, so from the next pass
        // that call is left out along with the frame list. The stage step itself goes on running.
        pause_state = both_stopped;
        return done();
    }
}

Answer run_three_entry_menu() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x801084F8, 4) {
        frame.open();
        CALL(resident_8007EAE4(), 0x80108508, 6);
        buttons = pad_buttons;
        // Set in advance for the two cursor moves. The confirmation replaces it, and the other
        // exits skip the call that uses it.
        code = cursor_move_code;
        // The first matching button decides, in the order up, down, start or circle, cross. Unlike
        // in the two-entry menu, a direction wins over cross here.
        if (buttons & Pad::up) {
            BLOCK(0x80108520, 5);
            if ((cursor = menu_cursor) == first_entry) goto finish;
            BLOCK(0x80108534, 3);
            menu_cursor = cursor - 1;
        } else IF (AT(0x80108540, 2, buttons & Pad::down)) {
            BLOCK(0x80108548, 5);
            // The cursor stops at 2, and a press at that end makes no menu code call.
            if ((cursor = menu_cursor) >= third_entry) goto finish;
            BLOCK(0x8010855C, 3);
            menu_cursor = cursor + 1;
        } else IF (AT(0x80108568, 3, buttons & (Pad::start | Pad::circle))) {
            // Leaves the menu through state 2 with the cursor unchanged and without a menu code
            // call.
            BLOCK(0x80108574, 5);
            mode_record_ptr->stage_state() = StageState::state_2;
            CALL(resident_80074BF8(1), 0x80108588, 2);
            goto finish;
        } else {
            BLOCK(0x80108590, 3);
            if (!(buttons & Pad::cross)) goto finish;
            RUN(0x8010859C, 0x801085F8, choose_from_three_entry_menu());
            code = confirmation_code;
        }
        JOIN(0x80108608, 3);
        CALL(menu_code_call(code), 0x80108614);
    finish:
        BLOCK(0x80108614, 4);
        return frame.ret();
    }
}

/// The default area handler, for an area that no overlay entry routine serves: waits two passes, starts two resident
/// routines, then polls a third until it reports that it is done.
Answer run_default_area_handler() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int area_address{a0}, sub_state{s0}, finished{v0};

    ROUTINE(0x80108624, 10) {
        frame.open();
        s1 = scratchpad;
        modes = mode_record_ptr;
        sub_state = modes->overlay_sub_state();
        PASS(0x8010864C, 2, sub_state != starting);
        PASS(0x80108654, 2, sub_state < starting);
        PASS(0x80108664, 2, sub_state > starting);
        PASS(0x8010866C, 2, sub_state > polling);
        // From sub-state 0 the first two passes only count, 0 to 1 and 1 to 2. The third starts
        // the routines and the fourth polls for the first time. A value above 3 does nothing.
        if (sub_state < starting) {
            BLOCK(0x8010865C, 2);
            modes->overlay_sub_state() = sub_state + 1;
        } else if (sub_state == starting) {
            BLOCK(0x80108674, 4);
            // Stored before the calls, while `modes` still holds the record, so each start is made
            // once and the next pass polls.
            modes->overlay_sub_state() = polling;
            CALL(resident_80050894(0), 0x80108684, 3);
            pause_state = both_stopped;
            CALL(resident_8007AC6C(), 0x80108690, 2);
        } else if (sub_state == polling) {
            BLOCK(0x80108698, 2);
            CALL(resident_800346BC(area_address), 0x801086A0, 2);
            if (finished) {
                BLOCK(0x801086A8, 9);
                // The poll may have overwritten v1, so the record is fetched again. The sub-state
                // goes back to 0 so that the next use begins with the waits.
                modes = mode_record_ptr;
                modes->overlay_sub_state() = 0;
                store_resume(modes);
                CALL(resident_80050970(), 0x801086CC);
            }
        }
        BLOCK(0x801086CC, 5);
        return frame.ret();
    }
}

// Does the same work as the resume case of the stage step, as a routine with a frame of its own.
Answer resume_stage() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80108F24, 11) {
        frame.open();
        store_resume(mode_record_ptr);
        CALL(resident_80050970(), 0x80108F50, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace flow

BODY(flow, func_8010810C, stage_step());
BODY(flow, func_801084F8, run_three_entry_menu());
BODY(flow, func_80108624, run_default_area_handler());
BODY(flow, func_80108F24, resume_stage());

// The menu mode: a splash, then three cursor menus, whose entries lead on to the stage mode, to the reset
// mode through a hand-over step, or to one of two operations that a resident routine runs and reports on.
#include "flow/flow.h"
#include "game/compare_tree.h"

namespace flow {
namespace {

// The order matters twice: the value indexes `step_table`, and most moves are plain increments or
// decrements. `++` takes `second_set_up` (2) to `menu_a` (3), `menu_a` to `menu_b` and `menu_c` to
// `handing_over`, and `go_back` relies on the same neighbours in reverse. A value inserted in
// between would redirect those moves.
enum MenuSubMode {
    setting_up,
    splash,
    second_set_up,
    menu_a,
    menu_b,
    menu_c,
    handing_over,
    operation_a,
    operation_b,
    sub_mode_count
};
// Shared by menus A and C, which both have two entries.
enum TwoEntryMenu { first_entry, second_entry };
enum MenuBEntry { stage_entry, operation_a_entry, menu_c_entry };
/// What the resident routine leaves for an operation: 1 or 2 for back, 7 (operation A) or 9 (operation B) for done.
enum OperationStatus { first_back_status = 1, last_back_status = 2, operation_a_done = 7, operation_b_done = 9 };

// The countdown is lowered before it is tested, so pass n sees 330 - n: a button first counts on
// pass 61, when 269 is left, and without one the splash ends on pass 330.
constexpr int splash_passes = 330, splash_skippable_below = 270;

/// Menu C's move down, which menu A shares.
constexpr Address down_from_first_entry = 0x80106900;

constexpr Table<Address> step_table{0x8010622C};

// These names stand for registers, so what a helper assigns stays there for its caller.
// `read_cursor` and the menus hand `modes` and `cursor` on this way, and a call made in between
// may overwrite them.
constexpr Ref<ModeRecord> modes{v1};
constexpr Int cursor{v0}, buttons{a0}, status{a1};

Call splash_call() { return resident_8007E8DC(160, 112, 0, 378); }
Call poll_operation_a() { return resident_8007BF20(0, 1); }
Call poll_operation_b() { return resident_8007BF20(129, 1); }

// Status 0 is neither back nor done, so an operation that still has it is simply polled again on
// the next pass.
bool leads_back() { return status >= first_back_status && status <= last_back_status; }
void read_cursor() { modes = mode_record_ptr, cursor = modes->cursor(); }

// Runs after a choice in menu A or B. The next menu thus opens on its first entry, and an
// operation starts from status 0 instead of a result left by an earlier one. The record pointer is
// loaded again because the calls before this may have changed `modes`.
void confirmation_tail_stores() {
    modes = mode_record_ptr;
    modes->operation_status() = 0;
    modes->cursor() = 0;
    modes->overlay_sub_state() = 0;
}

// Correct only from menus B and C, whose predecessors in the enum are the menus that they go back
// to. The cursor lands on the first entry there.
void go_back() {
    modes = mode_record_ptr;
    modes->cursor() = 0;
    modes->operation_status() = 0;
    --modes->sub_mode();
}

// Expects `modes` to be loaded already. It leaves the operation status alone;
// `confirmation_tail_stores` clears that before an operation can start again.
void return_to(MenuSubMode sub_mode, int entry) {
    modes->sub_mode() = sub_mode;
    modes->cursor() = entry;
}

// The increment takes the second set-up to menu A, so the set-up runs once and later passes go
// straight to the menu. Menu A opens with its second entry selected.
void open_menu_a() {
    modes = mode_record_ptr;
    modes->cursor() = second_entry;
    modes->operation_status() = 0;
    ++modes->sub_mode();
    modes->overlay_sub_state() = 0;
}

Answer show_splash() {
    constexpr Var<s16> time_left{v0};

    SECTION(0x8010653C) {
        time_left = --mode_record_ptr->splash_countdown();
        // Time running out ends the splash by itself; `pad_buttons` is looked at only once the
        // skippable stretch has begun.
        IF (time_left == 0, OR(0x8010653C, 2, time_left < splash_skippable_below), AND(0x80106544, 4, pad_buttons)) {
            BLOCK(0x80106554, 4);
            next_sub_mode();
        }
        JOIN(0x80106564, 1);
        JOIN(0x80106568, 4);
        // Made on the pass that ends the splash too, since both branches meet before it.
        CALL(splash_call(), 0x80106578, 2);
        return done();
    }
}

// Each of the three menus passes when the cursor is to move, and leaves its new place in `cursor`.
// In the first two, a direction counts even in the pass that makes a choice.

Answer run_menu_a() {
    // Handles the choice first and the direction second, without returning in between. With cross
    // and down held on the second entry, the choice opens menu B and sets the cursor to 0, then
    // down moves it to 1, so menu B starts on its second entry.
    SECTION(0x801065D0) {
        CALL(resident_8007ED5C(mode_record_ptr->cursor()), 0x801065D0, 6);
        if (pad_buttons & Pad::cross) {
            BLOCK(0x801065E8, 6);
            read_cursor();
            // The two comparisons only sort the cursor into first, second or neither. A cursor
            // above 1 chooses nothing, but the tail's stores and the confirmation call still
            // follow.
            PASS(0x80106600, 2, cursor != first_entry);
            PASS(0x80106608, 2, cursor > second_entry);
            if (cursor == first_entry) {
                BLOCK(0x80106610, 2);
                CALL(resident_80078824(), 0x80106618, 6);
                mode_record_ptr->sub_mode() = operation_b;
                progress_800BF84A = 0;
            } else if (cursor == second_entry) {
                BLOCK(0x80106630, 4);
                ++modes->sub_mode();
            }
            JOIN(0x80106640, 2);
            JOIN(0x80106648, 8);
            confirmation_tail_stores();
            CALL(menu_code_call(confirmation_code), 0x80106668, 1);
        }
        JOIN(0x8010666C, 5);
        // Read again here because the calls above may have overwritten a0.
        buttons = pad_buttons;
        if (buttons & Pad::up) {
            BLOCK(0x80106680, 6);
            read_cursor();
            // The cursor stops at the first entry and doesn't wrap round.
            if (cursor == 0) return done(false);
            BLOCK(0x80106698, 2);
            --cursor;
            return done(true);
        }
        BLOCK(0x801066A0, 3);
        if (!(buttons & Pad::down)) return done(false);
        BLOCK(0x801066AC, 3);
        // Goes on in `run_menu_c`'s last block, which reads the cursor afresh, so nothing but the
        // press of down has to be carried over.
        return continue_at(down_from_first_entry);
    }
}

// Stores the sub-mode that the chosen entry leads to; all the entries then share the confirmation
// tail. The tail comes last because it loads `modes` again after the calls.
Answer choose_from_menu_b() {
    SECTION(0x801066E8) {
        BLOCK(0x801066E8, 6);
        read_cursor();
        RUN(0x80106700, 0x80106720, section::pass_short_tree_of_three(cursor));
        SELECT(cursor)
        WHEN(stage_entry) {
            BLOCK(0x80106728, 5);
            modes->top_mode() = TopMode::mode_switch;
            modes->mode() = Mode::stage;
            modes->sub_mode() = set_up_block;
            CALL(resident_8001CF2C(), 0x8010673C, 2);
        }
        WHEN(operation_a_entry) {
            BLOCK(0x80106744, 5);
            modes->sub_mode() = operation_a;
            progress_800BF84A = 0;
            CALL(resident_8001CF2C(), 0x80106758, 2);
        }
        WHEN(menu_c_entry) {
            BLOCK(0x80106760, 4);
            // Menu C directly follows menu B in the enum.
            ++modes->sub_mode();
        }
        JOIN(0x80106770, 1);
        JOIN(0x80106774, 8);
        confirmation_tail_stores();
        return done();
    }
}

// Cross wins over circle when both are held. After either, the code call is made and the
// directions are still looked at.
Answer run_menu_b() {
    constexpr Int code{a0};

    SECTION(0x801066D0) {
        CALL(resident_8007EE74(mode_record_ptr->cursor()), 0x801066D0, 6);
        buttons = pad_buttons;
        if (buttons & Pad::cross) {
            RUN(0x801066E8, 0x80106774, choose_from_menu_b());
            code = confirmation_code;
        } else {
            BLOCK(0x80106794, 3);
            if (!(buttons & Pad::circle)) goto move_cursor;
            BLOCK(0x801067A0, 8);
            go_back();
            code = back_code;
        }
        JOIN(0x801067C0, 2);
        CALL(menu_code_call(code), 0x801067C8);
    move_cursor:
        BLOCK(0x801067C8, 6);
        // `buttons` shares a0 with `code`, so after a choice it no longer holds the pad and has to
        // be read again.
        buttons = pad_buttons;
        if (buttons & Pad::up) {
            BLOCK(0x801067E0, 6);
            read_cursor();
            if (cursor == 0) return done(false);
            BLOCK(0x801067F8, 2);
            --cursor;
            return done(true);
        }
        BLOCK(0x80106800, 3);
        if (!(buttons & Pad::down)) return done(false);
        BLOCK(0x8010680C, 7);
        read_cursor();
        // Stops at the last entry, 2, so the cursor doesn't wrap round.
        if (cursor >= menu_c_entry) return done(false);
        BLOCK(0x80106828, 2);
        ++cursor;
        return done(true);
    }
}

// Unlike menus A and B, this one returns right after cross, so a direction held in the same pass
// is ignored.
Answer run_menu_c() {
    SECTION(0x80106848) {
        CALL(resident_8007EF60(mode_record_ptr->cursor()), 0x80106848, 6);
        buttons = pad_buttons;
        if (buttons & Pad::cross) {
            BLOCK(0x80106860, 6);
            read_cursor();
            PASS(0x80106878, 2, cursor != first_entry);
            PASS(0x80106880, 2, cursor > second_entry);
            if (cursor == first_entry) {
                BLOCK(0x80106888, 5);
                // Leads to the hand-over step, which enters the reset mode on the next pass.
                ++modes->sub_mode();
                CALL(resident_8001CF2C(), 0x8010689C, 2);
            } else if (cursor == second_entry) {
                BLOCK(0x801068A4, 8);
                go_back();
                CALL(menu_code_call(back_code), 0x801068C4, 2);
            }
            return done(false);
        }
        BLOCK(0x801068CC, 2);
        if (buttons & Pad::up) {
            BLOCK(0x801068D4, 6);
            read_cursor();
            if (cursor == 0) return done(false);
            BLOCK(0x801068EC, 2);
            --cursor;
            return done(true);
        }
        BLOCK(0x801068F4, 2);
        if (!(buttons & Pad::down)) return done(false);
        BLOCK(0x801068FC, 1);
        JOIN(0x80106900, 5);
        read_cursor();
        // Passes only for a move from 0 to 1. From 1 the register becomes 2, the test fails, and
        // the caller leaves the stored cursor at 1.
        return done(++cursor == second_entry);
    }
}

// Polls first and then reads the status that the poll leaves. Done enters the stage mode, back
// returns to the entry of menu B that started the operation, and otherwise the sub-mode stays for
// another poll.
Answer run_operation_a() {
    SECTION(0x80106958) {
        CALL(poll_operation_a(), 0x80106958, 7);
        modes = mode_record_ptr;
        status = modes->operation_status();
        if (status == operation_a_done) {
            BLOCK(0x80106974, 2);
            CALL(resident_8007B3F4(modes), 0x8010697C, 8);
            first_top_mode = TopMode::set_up_b;
            mode_record_ptr->enter(Mode::stage);
            return done();
        }
        BLOCK(0x8010699C, 4);
        if (leads_back()) {
            BLOCK(0x801069AC, 2);
            return_to(menu_b, operation_a_entry);
        }
        return done();
    }
}

// Both ends lead to a menu: done to menu B's stage entry with the status cleared, back to menu A
// with the second entry selected, although the first one started the operation.
Answer run_operation_b() {
    SECTION(0x801069C0) {
        CALL(poll_operation_b(), 0x801069C0, 7);
        modes = mode_record_ptr;
        status = modes->operation_status();
        if (status == operation_b_done) {
            BLOCK(0x801069DC, 7);
            modes->operation_status() = 0;
            modes = mode_record_ptr;
            return_to(menu_b, stage_entry);
            modes->overlay_sub_state() = 0;
            return done();
        }
        BLOCK(0x801069F8, 4);
        if (leads_back()) {
            BLOCK(0x80106A08, 1);
            JOIN(0x80106A0C, 2);
            return_to(menu_a, second_entry);
        }
        return done();
    }
}

// One pass of the menu mode. The sub-mode's block does its work, and the menus share one tail that
// stores a moved cursor.
Answer menu_mode() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_mode{v0};

    ROUTINE(0x80106478, 4) {
        frame.open();
        CALL(resident_80075A80(), 0x80106488, 8);
        sub_mode = mode_record_ptr->sub_mode();
        // Compared unsigned, so a negative sub-mode also skips the table, which has no entry for
        // it.
        if (u32(sub_mode) >= sub_mode_count) goto finish;
        BLOCK(0x801064A8, 7);
        JUMP(step_table[sub_mode])
        CASE(0x801064C4, 2) {
            CALL(resident_8001CF2C(), 0x801064CC, 2);
            CALL(resident_80075CEC(0x47FF), 0x801064D4, 10);
            modes = mode_record_ptr;
            modes->splash_countdown() = splash_passes;
            ++modes->sub_mode();
            CALL(resident_800750D8(44, 0, modes), 0x801064FC, 2);
            CALL(resident_8004D8B0(), 0x80106504, 3);
            scratch_1F800206 = 0;
        }
        CASE(0x80106510, 11) RUN(0x8010653C, 0x80106578, show_splash());
        CASE(0x80106580, 2) {
            CALL(resident_8001CF2C(), 0x80106588, 2);
            CALL(resident_800750A4(4), 0x80106590, 16);
            open_menu_a();
            // The second set-up runs on into menu A, which is therefore already handled in the
            // pass that opens it. Later passes enter here through the table.
            ENTRY(0x801065B8, 6);
            RUN(0x801065D0, 0x801066AC, run_menu_a());
            if (passed()) goto move_cursor;
        }
        ALSO(0x801065B8);
        CASE(0x801066B8, 6) {
            RUN(0x801066D0, 0x80106828, run_menu_b());
            if (passed()) goto move_cursor;
        }
        CASE(0x80106830, 6) {
            RUN(0x80106848, 0x80106900, run_menu_c());
            if (!passed()) goto finish;
        move_cursor:
            BLOCK(0x80106914, 1);
            // Relies on the menu having left `modes` and `cursor` in their registers; a call
            // before this store could lose them.
            modes->cursor() = cursor;
            JOIN(0x80106918, 4);
            CALL(menu_code_call(cursor_move_code), 0x80106928, 2);
        }
        CASE(0x80106930, 7) mode_record_ptr->enter(Mode::reset);
        CASE(0x8010694C, 3) RUN(0x80106958, 0x801069AC, run_operation_a());
        CASE(0x801069B4, 3) RUN(0x801069C0, 0x80106A0C, run_operation_b());
        END_JUMP
    finish:
        JOIN(0x80106A14, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace flow

// The address in the name is the one where `ROUTINE` starts the body.
BODY(flow, func_80106478, menu_mode());

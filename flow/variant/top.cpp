// This build's top routine and the cases that it moves between.
#include "flow/flow.h"
#include "flow/variant/variant_record.h"
#include "game/packets.h"
#include "game/stage_objects.h"

namespace flow_variant {
namespace {

/// What the polled resident operations report.
enum OperationStatus { status_1 = 1, status_2 = 2, status_7 = 7 };
// Must match both the number of VariantMode values and the entries of case_table, as it is the
// bound checked before the table is read.
constexpr u32 case_count = 8;
constexpr int rectangle_width = 320, rectangle_height = 512;
constexpr int picture_value = 3;  // the value of +0x50 at which the second operation case draws the menu picture
constexpr int number_2 = 2;

constexpr Table<Address> case_table{0x8010622C};

constexpr Routine first_menu{0x8010696C}, second_menu{0x80106AC4}, timed_run{0x80106C24}, sequence_routine{0x80106F80};

// The called routine's answer, in v0. The next call may overwrite it, so each case tests it
// straight after its call.
constexpr Int result{v0};

// Runs once, before the loop. Later returns to the start mode do not pass through here, so
// run_area_index keeps its value from one timed run to the next and the areas take turns.
void clear_at_start() {
    flags_800BE0E4 = 0;
    pad_buttons = 0;
    resident_800ECF54 = 0;
    resident_800ECF56 = 0;
    scratch_1F80019A = false;
    skip_request = false;
    variant_record->top_mode() = VariantMode::start;
    mode_record_ptr->run_area_index() = 0;
}

// Leaves the step alone; a caller that wants the next menu to begin afresh has to clear it.
void set_mode_and_selection(Ptr<VariantRecord> record, VariantMode mode, MenuItem selection) {
    record->top_mode() = mode;
    record->selection() = selection;
}

// Step 0 is the timed run's set-up step, so a value left by the menu would skip the preparation of
// the area and the countdown.
void start_timed_run(Ptr<VariantRecord> record) {
    record->top_mode() = VariantMode::timed_run;
    record->step() = 0;
    record->half_4C() = 0;
}

Answer run_start_case(Var<u32> mode) {
    constexpr Ref<VariantRecord> record{a2};

    SECTION(0x801063EC) {
        variant_record->selection() = item_0;
        record = variant_record;
        // Gives 0 + 1, the sequence mode. It is stored before the calls because mode and record
        // are in registers that a call may overwrite.
        record->top_mode() = mode + 1;
        record->step() = 0;
        CALL(resident_80045080(0x80108F9C, 2), 0x801063EC, 6);
        CALL(resident_80044BD4(resident_80044F58, number_2, 0, 0), 0x80106404, 2);
        CALL(resident_8007982C(), 0x8010640C, 2);
        CALL(resident_80075240(), 0x80106414, 2);
        return done();
    }
}

/// Any button sets the sequence routine's skip request.
Answer run_sequence_case() {
    constexpr Ref<VariantRecord> record{v1};

    SECTION(0x80106424) {
        CALL(sequence_routine(0), 0x80106424, 2);
        // A nonzero answer ends the sequence: the step is cleared for the first menu, and the
        // buttons are not looked at in that pass.
        if (result != 0) {
            BLOCK(0x8010642C, 7);
            record = variant_record;
            record->step() = 0;
            ++record->top_mode();
            return done();
        }
        BLOCK(0x80106448, 4);
        // Tested after the sequence routine has run, so a press is first seen by its call in the
        // next pass.
        if (pad_buttons != 0) {
            BLOCK(0x80106458, 3);
            skip_request = true;
        }
        return done();
    }
}

Answer follow_first_menu() {
    constexpr Ref<VariantRecord> record{a0};
    constexpr Ref<ModeRecord> modes{a0};  // the same record, as the other builds see it

    SECTION(0x8010648C) {
        BLOCK(0x8010648C, 2);
        // The timeout has been taken out by the caller, so undecided and backed_out end here and
        // the same menu runs again in the next pass.
        if (result != confirmed) return done();
        BLOCK(0x80106494, 6);
        record = variant_record;
        // The first item opens the second menu with that menu's first item selected; the other
        // item starts the first operation.
        if (record->selection() == item_0) {
            BLOCK(0x801064AC, 4);
            set_mode_and_selection(record, VariantMode::second_menu, item_2);
        } else {
            BLOCK(0x801064BC, 8);
            record->selection() = item_0;
            record->top_mode() = VariantMode::first_operation;
            record->half_50() = 0;
            // poll_first_operation reads this same cell, and could otherwise act on a status left
            // by an earlier operation.
            modes->operation_status() = 0;
            progress_800BF84A = 0;
            CALL(resident_8001CF2C(record), 0x801064DC);
        }
        BLOCK(0x801064DC, 3);
        variant_record->step() = 0;
        return done();
    }
}

/// The step stays as it is, so the menu that comes next goes on with this one's countdown.
Answer follow_second_menu() {
    constexpr Ref<VariantRecord> record{v1};
    constexpr Ref<ModeRecord> modes{v1};  // the same record, as the other builds see it

    SECTION(0x801064F8) {
        BLOCK(0x801064F8, 2);
        if (result == confirmed) {
            BLOCK(0x80106500, 6);
            record = variant_record;
            // item_2 goes to the hand-over and item_3 to the second operation. In both cases the
            // selection is put back to item_0.
            if (record->selection() == item_2) {
                BLOCK(0x80106518, 6);
                set_mode_and_selection(record, VariantMode::hand_over, item_0);
                first_top_mode = TopMode::set_up_a;
            } else {
                BLOCK(0x80106530, 11);
                record->selection() = item_0;
                record->top_mode() = VariantMode::second_operation;
                // Cleared for poll_second_operation, as is half_50, whose value decides whether
                // the menu is drawn during the operation.
                modes->operation_status() = 0;
                record->half_50() = 0;
                menu_cursor = 0;
                CALL(resident_800750D8(12, 1), 0x8010655C, 2);
            }
            return done();
        }
        BLOCK(0x80106564, 2);
        // An undecided menu changes nothing and is called again in the next pass.
        if (result == backed_out) {
            BLOCK(0x8010656C, 5);
            set_mode_and_selection(variant_record, VariantMode::first_menu, item_0);
        }
        return done();
    }
}

/// Answers whether the status is one that the case acts on.
Answer poll_first_operation() {
    constexpr Ref<VariantRecord> record{a0};
    constexpr Ref<ModeRecord> modes{a0};  // the same record, as the other builds see it
    constexpr Int status{v1};

    SECTION(0x8010658C) {
        CALL(resident_8007BF20(0, 0), 0x8010658C, 6);
        record = variant_record;
        status = modes->operation_status();
        // These two blocks belong to the chain of tests for 1, 2 and 7 in that order: status 2
        // goes through the first only, status 7 through both.
        PASS(0x801065B0, 2, status != status_1);
        PASS(0x801065C4, 2, status != status_1 && status != status_2);
        SELECT(status)
        WHEN(status_1) {
            // Selects item_1, the item that started the operation, while status 2 goes back to the
            // menu's first item.
            BLOCK(0x801065A4, 3);
            set_mode_and_selection(record, VariantMode::first_menu, item_1);
        }
        WHEN(status_2) {
            BLOCK(0x801065B8, 3);
            set_mode_and_selection(record, VariantMode::first_menu, item_0);
        }
        WHEN(status_7) {
            BLOCK(0x801065CC, 4);
            record->top_mode() = VariantMode::hand_over;
            first_top_mode = TopMode::set_up_b;
        }
        else return done(false);
        // True makes the caller go to end_operation; false leaves the mode as it is, so the
        // operation is polled again in the next pass.
        return done(true);
    }
}

/// Answers whether the status is one that the case acts on.
Answer poll_second_operation() {
    constexpr Ref<VariantRecord> record{a0};
    constexpr Ref<ModeRecord> modes{a0};  // the same record, as the other builds see it
    constexpr Int status{v1}, selection{v0};

    SECTION(0x801065F4) {
        CALL(resident_8007B45C(), 0x801065F4, 6);
        // Drawn before the status is read, so the menu also appears in the pass in which the
        // operation ends.
        if (variant_record->half_50() == picture_value) {
            BLOCK(0x8010660C, 3);
            CALL(draw_menu_items(second_menu_items, 1), 0x80106618, 2);
            CALL(draw_menu_picture(1), 0x80106620);
        }
        BLOCK(0x80106620, 6);
        record = variant_record;
        status = modes->operation_status();
        // Status 1 selects item_3, the item that led here, and status 2 selects item_2. With
        // another status the mode stays.
        if (status == status_1) {
            BLOCK(0x80106638, 2);
            selection = item_3;
        } else {
            BLOCK(0x80106640, 2);
            if (status != status_2) return done(false);
            selection = item_2;
        }
        BLOCK(0x80106648, 2);
        set_mode_and_selection(record, VariantMode::second_menu, MenuItem(selection.get()));
        return done(true);
    }
}

/// Never returns.
Answer top_routine() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};
    constexpr LocalRecord<VramRect> rectangle{16};
    constexpr Var<u32> mode{v1};

    ROUTINE(0x801062E4, 17) {
        frame.open();
        set_vram_rect(rectangle, 0, 0, rectangle_width, rectangle_height);
        CALL(resident_800810F0(rectangle, 0, 0, 0), 0x80106328, 24);
        clear_at_start();
        CALL(resident_8005082C(0, 0, 0), 0x80106388);
        for (;;) {
            BLOCK(0x80106388, 7);
            // Read anew in each pass, so a mode that a case stores takes effect in the next one.
            mode = variant_record->top_mode();
            // The compare is unsigned. A mode of 8 or more skips the table but still counts the
            // pass and makes the closing call.
            if (mode >= case_count) goto end_pass;
            BLOCK(0x801063A4, 7);
            JUMP(case_table[mode])
            CASE(0x801063C0, 11) {
                RUN(0x801063EC, 0x80106414, run_start_case(mode));
                CALL(resident_8001CF00(1), 0x8010641C);  // returns into the sequence case
            }
            CASE(0x8010641C, 2) {
                RUN(0x80106424, 0x80106458, run_sequence_case());
                goto end_pass;
            }
            CASE(0x80106464, 2) {
                CALL(first_menu(), 0x8010646C, 2);
                if (result == timed_out) {
                timeout:
                    // Both menus come here on a timeout; the second jumps in from its own case.
                    BLOCK(0x80106474, 6);
                    start_timed_run(variant_record);
                } else {
                    RUN(0x8010648C, 0x801064DC, follow_first_menu());
                }
            }
            CASE(0x801064E8, 2) {
                CALL(second_menu(), 0x801064F0, 2);
                if (result == timed_out) goto timeout;
                RUN(0x801064F8, 0x8010656C, follow_second_menu());
            }
            CASE(0x80106580, 3) {
                RUN(0x8010658C, 0x801065CC, poll_first_operation());
                if (passed()) goto end_operation;
            }
            CASE(0x801065DC, 2) {
                // Nothing here changes the mode, so the call is repeated if it returns.
                // first_top_mode was set in the pass that chose the hand-over, by the second menu
                // or by status 7 of the first operation.
                CALL(resident_80052078(2), 0x801065E4, 2);
                goto end_pass;
            }
            CASE(0x801065EC, 2) {
                RUN(0x801065F4, 0x80106648, poll_second_operation());
                // Shares its ending with the first operation, so a finished operation of either
                // kind makes the resident_8001CF2C call once.
                if (passed()) {
                end_operation:
                    JOIN(0x80106650, 2);
                    CALL(resident_8001CF2C(), 0x80106658);
                }
            }
            CASE(0x80106668, 2) {
                // One call is one step of the run; the mode stays until the run's closing step
                // sets it back to start.
                CALL(timed_run(), 0x80106670, 1);
                goto end_pass;
            }
            END_JUMP
            BLOCK(0x80106658, 2);
            // Reached from the menu and operation cases, timeouts included. The sequence,
            // hand-over and timed-run cases jump past it to end_pass.
            CALL(resident_80075A80(), 0x80106660, 2);
        end_pass:
            JOIN(0x80106674, 5);
            ++top_pass_count;
            CALL(resident_80051F80(1), 0x80106688, 2);
        }
    }
}

}  // namespace
}  // namespace flow_variant

BODY(flow_variant, func_801062E4, top_routine());

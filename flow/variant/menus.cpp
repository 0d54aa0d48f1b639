// This build's two menu screens. Each has two items side by side, and times out when its countdown runs out.
#include "flow/flow.h"
#include "flow/variant/variant_record.h"

namespace flow_variant {
namespace {

enum MenuStep { arming, running };
// Either button is enough, since the tests only ask for a nonzero AND.
constexpr int confirm_buttons = Pad::cross | Pad::start;
constexpr int countdown_passes = 450;  // in passes

constexpr Frame frame{32, 16, s0, s1, ra};
// a0 doesn't survive a call, so code that follows one must reload record or go through
// variant_record.
constexpr Ref<VariantRecord> record{a0};
// result is the return register v0. Once it is set, no call may come before the return.
constexpr Int buttons{v1}, result{v0};

/// Draws the menu and counts down. Answers whether the pad is to be read; if not, the result is set.
Answer show_menu(ItemSet items, MenuItem first_item) {
    constexpr Int step{v1}, shade_choice{a1};

    SECTION(0x80106994) {
        s1 = scratchpad;
        record = variant_record;
        step = record->step();
        PASS(0x80106994, 2, step != arming);
        if (step == arming) {
            BLOCK(0x801069A4, 3);
            record->step() = running;
            // The arming pass goes on to draw and count as well, so it ends at 449, and the
            // time-out comes on the 450th pass after arming.
            record->countdown() = countdown_passes;
        } else if (step != running) {
            // A step that is neither arming nor running draws nothing, leaves the countdown alone
            // and answers undecided.
            BLOCK(0x8010699C, 2);
            result = undecided;
            return done(false);
        }
        JOIN(0x801069B0, 2);
        CALL(draw_menu_picture(0), 0x801069B8, 7);
        // Any selection other than first_item shows the second item as selected. Nothing here sets
        // a selection on opening, so it must already hold one of this menu's items.
        if (variant_record->selection() == first_item) {
            BLOCK(0x801069D4, 2);
            shade_choice = 0;
        } else {
            BLOCK(0x801069DC, 1);
            shade_choice = 1;
        }
        JOIN(0x801069E0, 2);
        CALL(draw_menu_items(items, shade_choice), 0x801069E8, 9);
        // Reloaded because the drawing calls may have overwritten a0. Both menus rely on it when
        // they read the selection after this returns.
        record = variant_record;
        // The pass that reaches 0 answers before the pad is read, so a button pressed in that pass
        // is ignored.
        if (--record->countdown() != 0) return done(true);
        BLOCK(0x80106A0C, 2);
        result = timed_out;
        return done(false);
    }
}

/// Answers a MenuResult. A key 0x20 or 0x80 starts the countdown afresh, even if the selection is there already.
Answer first_menu() {
    ROUTINE(0x8010696C, 10) {
        frame.open();
        RUN(0x80106994, 0x80106A0C, show_menu(first_menu_items, item_0));
        // The result is already in v0 here, either undecided or timed_out, and falling through
        // would overwrite it.
        if (!passed()) goto finish;
        BLOCK(0x80106A14, 5);
        buttons = pad_buttons;
        // The first match wins: right, then left, then the confirm buttons. Right held together
        // with cross only moves the selection.
        if (buttons & Pad::right) {
            BLOCK(0x80106A28, 4);
            // Only the call is conditional. The store and the re-arming below happen even if
            // item_1 was selected already.
            if (record->selection() != item_1) {
                BLOCK(0x80106A38, 3);
                CALL(flow::menu_code_call(flow::cursor_move_code), 0x80106A44);
            }
            BLOCK(0x80106A44, 3);
            variant_record->selection() = item_1;
            goto rearm;
        } else IF (AT(0x80106A50, 3, buttons & Pad::left)) {
            BLOCK(0x80106A5C, 4);
            if (record->selection() != item_0) {
                BLOCK(0x80106A6C, 3);
                CALL(flow::menu_code_call(flow::cursor_move_code), 0x80106A78);
            }
            BLOCK(0x80106A78, 3);
            variant_record->selection() = item_0;
        rearm:
            JOIN(0x80106A84, 3);
            // Makes show_menu() reload the countdown on the next pass. Both directions share this
            // tail.
            variant_record->step() = arming;
        } else IF (AT(0x80106A90, 2, buttons & confirm_buttons)) {
            BLOCK(0x80106A98, 3);
            CALL(flow::menu_code_call(flow::confirmation_code), 0x80106AA4, 2);
            result = confirmed;
            goto finish;
        }
        BLOCK(0x80106AAC, 1);
        // A move also ends up here, so the menu stays open after it.
        result = undecided;
    finish:
        JOIN(0x80106AB0, 5);
        return frame.ret();
    }
}

/// Like the first, and it can be backed out of.
Answer second_menu() {
    // new_selection is in s0 so that it survives the cursor call and can be stored afterwards;
    // selection is needed only for the comparison before it.
    constexpr Int new_selection{s0}, selection{v0};

    ROUTINE(0x80106AC4, 10) {
        frame.open();
        RUN(0x80106AEC, 0x80106B64, show_menu(second_menu_items, item_2));
        if (!passed()) goto finish;
        BLOCK(0x80106B6C, 5);
        buttons = pad_buttons;
        if (buttons & Pad::right) {
            BLOCK(0x80106B80, 3);
            new_selection = item_3;
            selection = record->selection();
            goto move;
        }
        BLOCK(0x80106B8C, 3);
        if (buttons & Pad::left) {
            new_selection = item_2;
            BLOCK(0x80106B98, 1);
            selection = record->selection();
        // Reached from both directions with new_selection and the old selection loaded. Equal
        // values skip the call but are still stored and re-arm the countdown.
        move:
            JOIN(0x80106B9C, 3);
            if (selection != new_selection) {
                BLOCK(0x80106BA8, 3);
                CALL(flow::menu_code_call(flow::cursor_move_code), 0x80106BB4);
            }
            BLOCK(0x80106BB4, 6);
            variant_record->selection() = new_selection;
            variant_record->step() = arming;
        } else IF (AT(0x80106BCC, 3, buttons & confirm_buttons)) {
            BLOCK(0x80106BD8, 3);
            CALL(flow::menu_code_call(flow::confirmation_code), 0x80106BE4, 2);
            result = confirmed;
            goto finish;
        } else IF (AT(0x80106BEC, 3, buttons & Pad::circle)) {
            // Tested last, so circle pressed together with a confirm button counts as a
            // confirmation.
            BLOCK(0x80106BF8, 3);
            CALL(flow::menu_code_call(flow::back_code), 0x80106C04, 2);
            result = backed_out;
            goto finish;
        }
        BLOCK(0x80106C0C, 1);
        result = undecided;
    finish:
        JOIN(0x80106C10, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace flow_variant

BODY(flow_variant, func_8010696C, first_menu());
BODY(flow_variant, func_80106AC4, second_menu());

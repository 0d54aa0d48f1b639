// The driver of the first handler group: set-up, the handler that the selector +0x5E names, and the call of
// resident_8007A624 in state 3.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

// Variants 0 and 1 choose the resources and the handler. finish_set_up then overwrites the field
// with 2, so the original variant can't be read from it later; from then on the selector carries
// the choice.
enum Variant { variant_0, variant_1, set_up_ended };

constexpr int set_up_word = 18, resource_word = 20, variant_0_argument = 11, variant_1_argument = 12, value_18 = 18,
              value_11 = 11;
constexpr int kind_value = 9, start_heading = 2350;

constexpr Routine run_handler_0{0x801310D8}, run_handler_1{0x80131BC4}, run_handler_2{0x801320B4};

constexpr Ref<FirstGroupObject> record{s0};

// Both variants make this same call and differ only in the argument, 11 or 12.
Call call_800519E0(int argument) {
    return resident_800519E0(record, argument, resource_ptr_table[set_up_word], table_8014168C);
}

/// Fails while resident_800519E0 answers nonzero.
Answer set_up_resources() {
    // refused and further_extent share v0, so the extent may be loaded only after the answer of
    // the call has been tested.
    constexpr Int variant{v1}, refused{v0}, further_extent{v0};

    SECTION(0x8013227C) {
        BLOCK(0x8013227C, 4);
        variant = record->variant();
        PASS(0x8013228C, 2, variant != variant_0);
        SELECT(variant)
        WHEN(variant_0) {
            BLOCK(0x8013229C, 6);
            CALL(call_800519E0(variant_0_argument), 0x801322B4, 2);
            // Nothing has been written to the record here so far, and the driver skips
            // finish_set_up, so the lifecycle byte stays as it is and the next driver call tries
            // the same step again.
            if (refused) return done(false);
            BLOCK(0x801322BC, 6);
            // The fourth extent differs per variant too, but it waits in v0 for the shared store
            // after the branches: 940 here, 900 for variant 1.
            record->reach() = 170, record->twice_reach() = 340, record->extents(2) = 340, further_extent = 940;
        }
        WHEN(variant_1) {
            BLOCK(0x801322D4, 5);
            CALL(call_800519E0(variant_1_argument), 0x801322E8, 2);
            if (refused) return done(false);
            BLOCK(0x801322F0, 8);
            // Takes the entry just before link_index, so an index of 3 picks entry 2. The index
            // has to be at least 1 by now.
            CALL(resident_80051B04(record->link_word(record->link_index() - 1), value_18, value_11), 0x80132310, 6);
            record->reach() = 150, record->twice_reach() = 300, record->extents(2) = 300, further_extent = 900;
        }
        else {
            BLOCK(0x80132294, 2);
            // Another variant passes without the resource call and keeps the extents it has.
            return done(true);
        }
        JOIN(0x80132328, 3);
        record->extents(3) = further_extent;
        return done(true);
    }
}

// Runs only in the call in which set_up_resources passed. It fills in the starting values, picks
// the handler and leaves the set-up state.
Answer finish_set_up() {
    constexpr Int variant{v1};

    SECTION(0x80132334) {
        JOIN(0x80132334, 7);
        record->resource() = resource_ptr_table[resource_word];
        CALL(resident_object_set_state_table(record, state_table_80148E68, resident_800A3D18), 0x80132350, 5);
        record->byte_7B() = 0;
        CALL(resident_80041718(record, 0, 0), 0x80132364, 11);
        // Has to be read before the variant field is overwritten with set_up_ended below, since
        // the choice of handler depends on it.
        variant = record->variant();
        record->kind_byte_00() = kind_value;
        record->heading() = start_heading;
        record->flag_byte() = 0;
        record->flag_29() = 0;
        record->half_58() = 0;
        record->half_54() = 0;
        if (variant == variant_1) {
            BLOCK(0x80132390, 5);
            // Only variant 1 looks at this progress value: 255 gives handler 2, and another value
            // gives handler 1. Variants other than 1 get handler 0 regardless.
            if (progress_800BF8E2 == progress_255) {
                BLOCK(0x801323A4, 2);
                record->selector() = handler_2;
            } else {
                BLOCK(0x801323AC, 2);
                record->selector() = handler_1;
            }
        } else {
            BLOCK(0x801323B4, 1);
            record->selector() = handler_0;
        }
        JOIN(0x801323B8, 6);
        record->variant() = set_up_ended;
        // The driver read the lifecycle byte before this, so the chosen handler does not run in
        // this call; the new state counts from the next one.
        ++record->lifecycle_byte();
        return done();
    }
}

Answer run_selected_handler() {
    constexpr Int selected{v1};

    SECTION(0x801323D0) {
        BLOCK(0x801323D0, 4);
        // The selector is read once, before the handler runs, so a change made by the handler
        // takes effect in the next call. A selector that names none of the three skips the
        // handlers but still goes through the steps after them.
        selected = record->selector();
        RUN(0x801323E0, 0x80132400, section::pass_short_tree_of_three(selected));
        SELECT(selected)
        WHEN(handler_0) {
            BLOCK(0x80132408, 2);
            CALL(run_handler_0(record), 0x80132410, 2);
        }
        WHEN(handler_1) {
            BLOCK(0x80132418, 2);
            CALL(run_handler_1(record), 0x80132420, 2);
        }
        WHEN(handler_2) {
            BLOCK(0x80132428, 2);
            CALL(run_handler_2(record), 0x80132430);
        }
        BLOCK(0x80132430, 4);
        // Tested after the handler, so a flag that the handler sets or clears already counts in
        // this call.
        if (record->enable_flag()) {
            BLOCK(0x80132440, 2);
            CALL(resident_800518FC(record), 0x80132448);
        }
        BLOCK(0x80132448, 2);
        // Cleared last, so a value set earlier in the call is still there for the handler and for
        // resident_800518FC, but does not last into the next call.
        record->flag_byte() = 0;
        return done();
    }
}

Answer first_group_driver() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1};

    STORES(0x8013222C, 0x80132234, 0x801322BC, 0x801322C4, 0x801322C8, 0x80132314, 0x8013231C, 0x80132320, 0x80132328,
           0x8013234C, 0x80132360, 0x8013236C, 0x80132374, 0x8013237C, 0x80132380, 0x80132384, 0x8013238C, 0x801323A8,
           0x801323B0, 0x801323B4, 0x801323C0, 0x801323CC, 0x8013244C);
    ROUTINE(0x80132228, 8) {
        frame.open();
        record = a0;
        // One state is handled per call. A lifecycle byte that matches none of the three cases
        // leads straight to the return.
        life = record->lifecycle_byte();
        RUN(0x80132248, 0x80132274, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            RUN(0x8013227C, 0x80132328, set_up_resources());
            if (passed()) RUN(0x80132334, 0x801323B8, finish_set_up());
        }
        WHEN(Life::running) RUN(0x801323D0, 0x80132448, run_selected_handler());
        WHEN(Life::state_3) {
            BLOCK(0x80132450, 2);
            CALL(resident_8007A624(record), 0x80132458);
        }
        BLOCK(0x80132458, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80132228, first_group_driver());

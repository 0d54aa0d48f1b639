// The breakable sliding block's behaviour routine: set-up, standing and sliding, breaking, and its end.
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

// Runs one behaviour step for a block, chosen by its main state. Set-up leads to the active state
// or the delayed end, and breaking and the delayed end both finish in closing. The state is read
// once at the top, so a state written during a run takes effect on the next one. The active and
// breaking states make the same zone test before they push the record onto the contact stack, and
// both end by clearing the slide and landing flags, whether or not the test passed.
constexpr Table<u32> main_state_cases{0x80109D6C}, breaking_cases{0x80109D84};
constexpr u32 breaking_case_count = 9;
constexpr Routine set_up_breakable_block{0x8012A0C8}, hit_response{0x8012AA64}, spawn_kind_3_or_5{0x801327F8};
constexpr int value_36 = 36, a2_minus_20 = -20, value_131 = 131;
constexpr int growth_step = 256, growth_end = 5120;

constexpr Ref<BlockRecord> record{s0};
constexpr Int g{v1};
constexpr Ref<Actor> companion{v0};  // read once for the test and the two writes of its cue

Answer breakable_block() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1}, sub_state{v1}, step{v1}, grown{v0};

    ROUTINE(0x8012ABFC, 9) {
        frame.open();
        record = a0;
        main_state = record->main_state();
        // The compare keeps a state of 5 or more from indexing past the cases; such a record is
        // left untouched.
        if (word(main_state) >= BlockMainState::count) goto exit;
        BLOCK(0x8012AC20, 7);
        JUMP(main_state_cases[main_state])
        CASE(0x8012AC3C, 2) {
            CALL(set_up_breakable_block(record), 0x8012AC44, 2);
        }
        CASE(0x8012AC4C, 4) {
            if (record->byte_BF()) {
                BLOCK(0x8012AC5C, 5);
                if (zone_selector < 4) goto zone_test;
            }
            BLOCK(0x8012AC70, 2);
            CALL(resident_8007778C(record), 0x8012AC78, 1);
        zone_test:
            JOIN(0x8012AC7C, 5);
            g = zone_selector;
            // The subtraction and the unsigned compare take selectors 1 to 3 in one test; 0 wraps
            // to a huge value and goes to the exact compare with 4 and above. Selector 2 accepts a
            // record of zone 3 but not of zone 4, while selector 5 accepts zone 5 alone.
            if (word(g - 1) < 3) {
                BLOCK(0x8012AC90, 2);
                goto selector_1_to_3;
            }
            BLOCK(0x8012AC98, 5);
            if (record->zone() != g) goto cleared;
            BLOCK(0x8012ACAC, 2);
            goto push;
        selector_1_to_3:
            BLOCK(0x8012ACB4, 5);
            if (record->zone() >= 4) goto cleared;
        push:
            BLOCK(0x8012ACC8, 2);
            CALL(contact_stack_push(record), 0x8012ACD0, 1);  // stage Z: onto "the record stack"
            JOIN(0x8012ACD4, 2);
            // The kind bit and a nonzero scratch_1F80027A each skip just the slide: the block is
            // already on the stack and still gets the resident call below. A failed zone test
            // skips all of these.
            if (record->kind_byte() & KindByte::no_slide) goto no_slide;
            BLOCK(0x8012ACDC, 5);
            if (scratch_1F80027A == 0) {
                BLOCK(0x8012AD00, 2);
                CALL(slide(record), 0x8012AD08);
                goto resident_call;
            }
        no_slide:
            JOIN(0x8012ACF0, 4);
        resident_call:
            BLOCK(0x8012AD08, 2);
            CALL(resident_800517F8(record), 0x8012AD10);
        cleared:
            BLOCK(0x8012AD10, 2);
            // Cleared after the slide has run, on the passing and the failing path alike; the jump
            // then shares the landing clear at the end of the breaking state.
            record->slide_flags() = 0;
            goto clear_landing;
        }
        CASE(0x8012AD18, 2) {
            CALL(resident_8007778C(record), 0x8012AD20, 2);
            CALL(resident_800518FC(record), 0x8012AD28, 5);
            sub_state = record->sub_state_05();
            // A sub-state of 9 or more has no case, but the zone test and the push below still run
            // for it.
            if (word(sub_state) < breaking_case_count) {
                BLOCK(0x8012AD3C, 7);
                JUMP(breaking_cases[sub_state])
                CASE(0x8012AD58, 2) {
                    CALL(hit_response(record), 0x8012AD60, 2);
                }
                CASE(0x8012AD68, 4) {
                    step = record->step_06();
                    // Step 0 makes the spawn calls and the two resident calls once, then raises
                    // step_06 so that later runs only grow. On this run the growth is copied but
                    // not raised.
                    if (step == 0) {
                        BLOCK(0x8012AD88, 3);
                        CALL(spawn_kind_3_or_5(record, 0), 0x8012AD94, 3);
                        CALL(spawn_kind_3_or_5(record, 1), 0x8012ADA0, 3);
                        CALL(spawn_kind_3_or_5(record, 2), 0x8012ADAC, 4);
                        CALL(resident_8003116C(value_36, word(record) + 0x2C, a2_minus_20), 0x8012ADBC, 4);
                        CALL(resident_80074590(value_131, 0, 0), 0x8012ADCC, 5);
                        ++record->step_06();
                        goto copy_growth;
                    }
                    JOIN(0x8012AD78, 2);
                    if (step != 1) {
                        BLOCK(0x8012AD80, 2);
                        goto copy_growth;
                    }
                    BLOCK(0x8012ADE0, 8);
                    // Each run adds 256 until the sum reaches 5120: 4608 becomes 4864 and goes on,
                    // while 4864 becomes 5120 and closes the block in that same run. The sum is
                    // stored before the test, so the copies below get the last value too.
                    grown = record->growth() + growth_step;
                    record->growth() = grown;
                    if (u16(grown) >= growth_end) {
                        BLOCK(0x8012AE00, 4);
                        companion = record->companion_record();
                        if (companion) {
                            BLOCK(0x8012AE10, 2);
                            // byte_05 is cleared together with the state change, so the companion
                            // enters its state 2 with that byte at 0. The null test covers blocks
                            // of kind 0 and those whose companion could not be spawned.
                            companion->byte_05() = 0;
                            companion->main_state() = Life::state_2;
                        }
                        JOIN(0x8012AE18, 2);
                        record->main_state() = BlockMainState::closing;
                    }
                copy_growth:
                    JOIN(0x8012AE20, 4);
                    record->growth_BC() = record->growth();
                    JOIN(0x8012AE30, 1);
                    record->growth_BA() = record->growth();
                }
                END_JUMP
            }
            JOIN(0x8012AE34, 5);
            g = zone_selector;
            // The same zone rule as in the active state, but a breaking block is only pushed: it
            // neither slides nor gets resident_800517F8 here.
            if (word(g - 1) < 3) {
                BLOCK(0x8012AE48, 2);
                goto selector_1_to_3_breaking;
            }
            BLOCK(0x8012AE50, 5);
            if (record->zone() != g) goto cleared_breaking;
            BLOCK(0x8012AE64, 2);
            goto push_breaking;
        selector_1_to_3_breaking:
            BLOCK(0x8012AE6C, 5);
            if (record->zone() >= 4) goto cleared_breaking;
        push_breaking:
            BLOCK(0x8012AE80, 2);
            CALL(contact_stack_push(record), 0x8012AE88);
        cleared_breaking:
            BLOCK(0x8012AE88, 1);
            record->slide_flags() = 0;
        clear_landing:
            JOIN(0x8012AE8C, 2);
            record->landing() = 0;
        }
        CASE(0x8012AE94, 2) {
            // This case writes no state itself, so the call is repeated on each run for as long as
            // the record stays in closing.
            CALL(resident_8007A624(record), 0x8012AE9C, 2);
        }
        CASE(0x8012AEA4, 4) {
            sub_state = record->sub_state_05();
            // The first run only sets the sub-state to 1, and the second moves the companion to
            // state 2 and the block to closing, so the closing call comes on the third. Any other
            // sub-state waits here unchanged.
            if (sub_state == 0) {
                BLOCK(0x8012AEDC, 2);
                record->sub_state_05() = 1;
                goto exit;
            }
            JOIN(0x8012AEB4, 2);
            if (sub_state != 1) {
                BLOCK(0x8012AEBC, 2);
                goto exit;
            }
            BLOCK(0x8012AEC4, 2);
            companion = record->companion_record();
            if (companion) {
                BLOCK(0x8012AECC, 4);
                companion->byte_05() = 0;
                companion->main_state() = Life::state_2;
            }
            BLOCK(0x8012AEE4, 2);
            record->main_state() = BlockMainState::closing;
        }
        END_JUMP_WITH_WORD
    exit:
        JOIN(0x8012AEEC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012ABFC, breakable_block());

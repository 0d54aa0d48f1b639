// The per-frame routine of the code-match objects: the set-up that readies the turn back and the variant's own
// fields, the run that picks by variant which machine runs, and lifecycle 3, which hands it to resident_8007A624.
#include "game/compare_tree.h"
#include "overlays/stage-g/code-match-objects/code_match.h"

namespace stage_g::code_match {
namespace {

// Handles one object for one frame, switching on its lifecycle byte; values without a case go
// straight to the exit. Set-up fills the fields that the flag-sequence machine relies on and
// raises the lifecycle byte. In the running case the variant selects a step, which runs one of the
// two machines or neither, and all paths then meet in a shared tail. That tail looks at the
// outcome the machine left and at progress byte 0x800BF816.
constexpr Table<u8> variant_setup_ids{0x80129BF4};
// Each table holds one word per variant and the two are adjacent: 0x801095CC + 14 * 4 =
// 0x80109604. The variant therefore has to be checked against variant_count before indexing,
// because variant 14 in the first table would fetch the first word of the second.
constexpr Table<u32> variant_setup_cases{0x801095CC}, variant_run_cases{0x80109604};
constexpr u32 variant_count = 14;
constexpr s32 call_80051B70_a1 = 12;

/// Where a standard run step goes on.
enum RunStep : u8 { by_phase, to_state_1, timed_release_machine };

constexpr Ref<CodeMatchObject> object{s0};
// by_phase_step still reads this register after standard_run_step has returned, so nothing between
// the two may write v1. On the other two answers v1 holds the progress byte instead, and the code
// they lead to does not read it as the state.
constexpr Int state{v1};

/// The standard run step after its first block, which reads the state: in state 0 the object moves to state 1 once
/// progress byte 0x800BF8BE reads 0xFF, and runs the timed-release machine otherwise. RUN(first, first + 0x14, ...)
Answer standard_run_step() {
    SECTION(0) {
        state = object->state();
        v0 = 1;
        // Any nonzero state is left to by_phase_step: 1 runs the flag-sequence machine there,
        // while 2, for example, runs nothing. The progress byte is not looked at on this path, so
        // it cannot move an object back to state 0.
        if (state != timed_release_phase) return done(by_phase);
        BLOCK(0x00, 5);
        v1 = progress_800BF8BE;
        v0 = progress_255;
        {
            const bool reads_255 = v1 == progress_255;
            v0 = 1;
            if (reads_255) return done(to_state_1);
        }
        BLOCK(0x14, 2);
        return done(timed_release_machine);
    }
}

/// The set-up case bodies that turn the offset down, leaving the variant's index for the caller to store.
void turns_by_falling() {
    // The 1 is more than the direction: a body that loads nothing else into v0 stores it as
    // expected_index. That is why the body for index 0 has to store its 0 directly instead of
    // joining the shared store.
    v0 = 1;
    object->turn_direction() = offset_falls;
}

/// The set-up case bodies that clear +0xBF, so that the object makes no resident_80074590 calls, and leave
/// the word +0x40 of the record that +0xC0 links cleared.
void clear_calls_80074590() {
    // The linked record is addressed through v0, so a caller must load its index into v0 after
    // this returns. The turn direction is not written here, so these variants keep the one the
    // object already has.
    constexpr Ref<Part> linked_C0{v0};
    linked_C0 = object->link_word(0);
    object->calls_80074590() = 0;
    linked_C0->word_40() = 0;
}

Answer sub_state_machine_driver() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int life{v1}, one{s1};

    STORES(0x80117190, 0x80117198, 0x8011719C, 0x8011720C, 0x80117218, 0x8011721C, 0x80117220, 0x80117228, 0x80117234,
           0x80117240, 0x80117268, 0x80117270, 0x8011727C, 0x80117284, 0x80117294, 0x801172A4, 0x801172B4, 0x801172C4,
           0x801172D4, 0x801172E4, 0x801172F4, 0x80117304, 0x80117308, 0x80117318, 0x8011731C, 0x8011732C, 0x80117330,
           0x80117338, 0x80117540, 0x801175A8, 0x801175B0);
    ROUTINE(0x8011718C, 9) {
        frame.open();
        object = a0;
        life = object->lifecycle_byte();
        // Kept in s1 so that it survives the first set-up call; it becomes the default for
        // calls_80074590.
        one = 1;
        v0 = life < 2;
        RUN(0x801171B0, 0x801171DC, section::pass_tree_of_four(life));
        if (life > 1) v0 = 3;  // what the tree leaves past the test for 2
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x801171E4, 7);
            // A nonzero answer leaves before any field is written. The lifecycle byte is then not
            // raised by this routine, so set-up is tried again on a later call.
            CALL(resident_80051B70(object, call_80051B70_a1, variant_setup_ids[object->variant()]), 0x80117200, 2);
            {
                const bool answered_nonzero = v0 != 0;
                v0 = turned_back;
                if (answered_nonzero) goto leave;
            }
            BLOCK(0x80117208, 15);
            v1 = object->flag_byte_28();
            // The outcome cannot start at 0, because 0 means accepted and would let the running
            // tail make its resident_800517F8 call before any code was taken.
            object->outcome() = turned_back;
            v0 = object->lifecycle_byte();
            a0 = object->variant();
            object->heading_offset() = 0;
            object->link() = 0;
            // This default must be stored before the jump, since three of the case bodies below
            // clear it again.
            object->calls_80074590() = one;
            object->flag_byte_28() = v1 | 0x80;
            v1 = u16(object->heading());
            object->lifecycle_byte() = v0 + 1;
            // With the offset at 0 and the present heading saved as the base, the relation heading
            // = base - offset, which the turn back uses, holds from the start.
            object->base_heading() = v1;
            // A variant of 14 or more keeps its old turn direction and expected index, but still
            // gets the common fields above and the closing call.
            if (u32(a0) >= variant_count) goto set_up_done;
            BLOCK(0x80117244, 8);
            // Variant 3, for example, has its word at 0x801095CC + 12 = 0x801095D8.
            v1 = variant_setup_cases.address + (a0 << 2);
            JUMP_OUT(variant_setup_cases[a0], v0)
            END_JUMP

            BLOCK(0x80117264, 4);
            turns_by_falling();
            object->expected_index() = 0;
            goto set_up_done;
            // Joins the store with v0 still 1 from the helper, giving index 1. The bodies after it
            // overwrite v0 first: 2, then 4 four times, 6 twice and 5.
            BLOCK(0x80117274, 3);
            turns_by_falling();
            goto store_index;
            BLOCK(0x80117280, 4);
            turns_by_falling();
            v0 = 2;
            goto store_index;
            BLOCK(0x80117290, 4);
            turns_by_falling();
            v0 = 4;
            goto store_index;
            BLOCK(0x801172A0, 4);
            turns_by_falling();
            v0 = 4;
            goto store_index;
            BLOCK(0x801172B0, 4);
            turns_by_falling();
            v0 = 4;
            goto store_index;
            BLOCK(0x801172C0, 4);
            turns_by_falling();
            v0 = 4;
            goto store_index;
            BLOCK(0x801172D0, 4);
            turns_by_falling();
            v0 = 6;
            goto store_index;
            BLOCK(0x801172E0, 4);
            turns_by_falling();
            v0 = 6;
            goto store_index;
            BLOCK(0x801172F0, 4);
            turns_by_falling();
            v0 = 5;
            goto store_index;
            BLOCK(0x80117300, 5);
            clear_calls_80074590();
            v0 = 3;
            goto store_index;
            BLOCK(0x80117314, 5);
            clear_calls_80074590();
            v0 = 7;
            goto store_index;
            BLOCK(0x80117328, 4);
            clear_calls_80074590();
            // Index 8 belongs to low bits 14 of the main actor's half. It lies past the eight-word
            // case tables, so the flag-sequence machine gives it code 0.
            v0 = 8;
        store_index:
            JOIN(0x80117338, 1);
            object->expected_index() = v0;
        set_up_done:
            JOIN(0x8011733C, 2);
            CALL(resident_800517F8(object), 0x80117344, 2);
            goto leave;
        }
        WHEN(Life::running) {
            BLOCK(0x8011734C, 5);
            v1 = object->variant();
            v0 = 0x80110000;
            // An out-of-range variant runs no machine but still goes through the tail.
            if (u32(v1) >= variant_count) goto run_tail;
            BLOCK(0x80117360, 7);
            v0 = variant_run_cases[v1];
            v1 = variant_run_cases.address + (v1 << 2);
            JUMP(v0)
            CASE(0x8011737C, 4) {
                // This case writes out the same decision that the others get from
                // standard_run_step, and holds the by_phase_step label that they jump to.
                state = object->state();
                v0 = progress_page;
                if (state == timed_release_phase) goto byte_8BE_test;
                BLOCK(0x8011738C, 1);
                v0 = 1;
            by_phase_step:
                JOIN(0x80117390, 2);
                if (state == flag_sequence_phase) goto flag_sequence_step;
                BLOCK(0x80117398, 2);
                goto run_tail;
            byte_8BE_test:
                BLOCK(0x801173A0, 4);
                v1 = progress_800BF8BE;
                v0 = progress_255;
                {
                    const bool reads_255 = v1 == progress_255;
                    v0 = 1;
                    if (reads_255) goto set_state_1;
                }
                BLOCK(0x801173B0, 2);
                goto timed_release_step;
            }
            CASE(0x801173B8, 4) {
                RUN(0x801173C8, 0x801173DC, standard_run_step());
                goto stepped;
            }
            CASE(0x801173E4, 4) {
                RUN(0x801173F4, 0x80117408, standard_run_step());
                goto stepped;
            }
            CASE(0x80117410, 4) {
                RUN(0x80117420, 0x80117434, standard_run_step());
                goto stepped;
            }
            CASE(0x8011743C, 4) {
                RUN(0x8011744C, 0x80117460, standard_run_step());
                goto stepped;
            }
            CASE(0x80117468, 4) {
                RUN(0x80117478, 0x8011748C, standard_run_step());
                goto stepped;
            }
            CASE(0x80117494, 4) {
                RUN(0x801174A4, 0x801174B8, standard_run_step());
                goto stepped;
            }
            CASE(0x801174C0, 4) {
                RUN(0x801174D0, 0x801174E4, standard_run_step());
                goto stepped;
            }
            CASE(0x801174EC, 4) {
                RUN(0x801174FC, 0x80117510, standard_run_step());
            stepped:
                // verdict() is what the last RUN handed to done(), so it has to be read before
                // another section runs. The first eight standard steps all meet here.
                if (verdict() == by_phase) goto by_phase_step;
                if (verdict() == to_state_1) goto set_state_1;
                goto timed_release_step;
            }
            CASE(0x80117518, 4) {
                // The last copy runs on into the store of state 1 instead of jumping to it.
                state = object->state();
                v0 = 1;
                if (state != timed_release_phase) goto by_phase_step;
                BLOCK(0x80117528, 5);
                v1 = progress_800BF8BE;
                v0 = progress_255;
                {
                    const bool not_255 = v1 != progress_255;
                    v0 = 1;
                    if (not_255) goto timed_release_step;
                }
            }
            // These words lead into code further down and have no body of their own: 0x80117544
            // runs the flag-sequence machine whatever the state, 0x80117554 runs the timed-release
            // machine in state 0 only, and 0x8011756C goes to the tail alone.
            ALSO(0x80117544);
            ALSO(0x80117554);
            ALSO(0x8011756C);
            END_JUMP
        set_state_1:
            BLOCK(0x8011753C, 2);
            // No machine runs on the frame of the change. Only the state is written, so the
            // flag-sequence machine starts on the next frame from the sub-state that is already
            // there.
            object->state() = flag_sequence_phase;
            goto run_tail;
        flag_sequence_step:
            BLOCK(0x80117544, 2);
            CALL(flag_sequence(object), 0x8011754C, 2);
            goto run_tail;
            BLOCK(0x80117554, 4);
            // Entered through the jump table, as the line above jumps away. It does not test
            // progress byte 0x800BF8BE, so a variant that enters here is not moved to state 1 by
            // this routine.
            v0 = object->state();
            if (v0 != timed_release_phase) goto run_tail;
        timed_release_step:
            BLOCK(0x80117564, 2);
            CALL(timed_release(object), 0x8011756C);
        run_tail:
            BLOCK(0x8011756C, 2);
            CALL(resident_8007778C(object), 0x80117574, 2);
            {
                // The answer is in v0, which the next line overwrites, so the comparison has to be
                // made first.
                const bool answered_0 = v0 == 0;
                v0 = progress_page;
                if (answered_0) goto byte_816_test;
            }
            BLOCK(0x8011757C, 4);
            {
                // resident_800517F8 runs only when the call above answered nonzero and the last
                // code was accepted; a rejected or turned-back object skips it.
                const bool not_accepted = object->outcome() != accepted;
                v0 = progress_page;
                if (not_accepted) goto byte_816_test;
            }
            BLOCK(0x8011758C, 2);
            CALL(resident_800517F8(object), 0x80117594, 1);
            v0 = progress_page;
        byte_816_test:
            JOIN(0x80117598, 4);
            v0 = progress_800BF816;
            if (v0 == 0) goto clear_flag_29;
            BLOCK(0x801175A8, 1);
            object->byte_01() = 0;
        clear_flag_29:
            JOIN(0x801175AC, 2);
            // Cleared on every running frame, whichever branches were taken above.
            object->flag_29() = 0;
            goto leave;
        }
        WHEN(Life::final) {
            BLOCK(0x801175B4, 2);
            CALL(resident_8007A624(object), 0x801175BC);
        }
    leave:
        BLOCK(0x801175BC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::code_match

BODY(stage_g, func_8011718C, stage_g::code_match::sub_state_machine_driver());

// Stage sub-mode 80106B98: its step blocks prepare an area, run it, leave it for mode 2, change the area, poll, wait
// for the result, fade and run the overlay's sequence routine.
#include "flow/stage_pass.h"
#include "game/stage_objects.h"

namespace flow {
namespace {

// Holds the block addresses that sub_mode_80106B98() jumps to, so what a step does depends on the
// entry it selects. An entry may point into the middle of a CASE, as 0x80106D00 and 0x80106E08 do.
constexpr Table<Address> step_table{0x8010626C};
constexpr u32 step_count = 12;

// Compared with the whole halfword at 0x800BF870. That is little-endian, so with 1 in 0x800BF871
// it would read 0x0115, or 277, and not match.
constexpr int sequence_halfword = 21;  // area_number 21 with the byte 0x800BF871 at 0

/// Of the overlay that is loaded when it is called.
constexpr Routine overlay_sequence{0x8010957C};

// Both names stand for v1, so loading one destroys the other. Each method below is finished with
// half before it loads q.
constexpr Int half{v1}, q{v1};

// Handed back through done() and read with verdict() by the dispatching routine, which has a goto
// for each of the last two. With settled neither goto is taken and the pass ends.
enum Outcome { settled, to_next_step, to_area_change };

// The tests run in order of priority: a pending result wait wins over area_8, which wins over the
// sequence halfword. Only the sequence case returns early and so skips resident_80074F24(); the
// others, and an area that matches nothing, all reach it.
Answer prepare() {
    SECTION(0x80106BE4) {
        RUN(0x80106BE4, 0x80106C0C, prepare_area());
        CALL(finish_preparing(), 0x80106C14, 11);
        store_after_preparation(mode_record_ptr);
        if (progress_800BF89C == to_result_wait) {
            BLOCK(0x80106C40, 4);
            mode_record_ptr->step() = result_wait;
        } else IF (AT(0x80106C50, 4, area_number == area_8)) {
            BLOCK(0x80106C80, 2);
            CALL(routine_80114B90(), 0x80106C88);
        } else IF (AT(0x80106C60, 4, progress_800BF870 == sequence_halfword)) {
            BLOCK(0x80106C70, 4);
            mode_record_ptr->step() = sequence;
            return done();
        }
        BLOCK(0x80106C88, 1);
        JOIN(0x80106C8C, 3);
        CALL(resident_80074F24(area_number), 0x80106C98, 2);
        return done();
    }
}

/// Runs a pass and sees what has come of it. When the main actor's half_16E is nonzero, the halfword branch goes back
/// to the preparation step.
Answer run_and_check() {
    SECTION(0x80106D08) {
        CALL(eleven_call_sequence(), 0x80106D08, 6);
        if (halfword_branch_selected()) {
            BLOCK(0x80106D20, 4);
            if (progress_800BF80F_set()) return done(settled);
            BLOCK(0x80106D30, 2);
            CALL(resident_80074BC4(), 0x80106D38, 5);
            // A zero half_16E sends the caller to its advance label, which moves the step on. A
            // nonzero one is copied before the step goes back to preparation.
            if ((half = main_actor->half_16E()) == 0) return done(to_next_step);
            BLOCK(0x80106D4C, 8);
            copy_half_16E(half);
            mode_record_ptr->step() = preparation;
            return done(settled);
        }
        // q is loaded inside the condition and is still needed by the special_value test and,
        // through the same byte, by change_area(). Both early exits here leave the step alone, so
        // the check can be repeated on a later pass.
        IF (AT(0x80106D6C, 4, (q = progress_800BF839) == q_0), OR(0x80106D7C, 4, progress_800BF80F_set()))
            return done(settled);
        BLOCK(0x80106D8C, 2);
        // This value leaves the stage mode altogether, so it must be caught before the area change
        // that the remaining values lead to.
        if (q == special_value) {
            BLOCK(0x80106D94, 7);
            mode_record_ptr->enter(Mode::sequence);
            return done(settled);
        }
        BLOCK(0x80106DB0, 5);
        if (adds_80050894_call()) {
            BLOCK(0x80106DC4, 2);
            CALL(resident_80050894(0), 0x80106DCC);
        }
        BLOCK(0x80106DCC, 4);
        return done(to_area_change);
    }
}

// Only the record is changed here. mode_switch() reads the mode once per call, so the menu handler
// can't run before the next pass.
Answer leave_for_mode_2() {
    SECTION(0x80106E10) {
        CALL(resident_80074BC4(), 0x80106E10, 5);
        if (area_number == area_8) {
            BLOCK(0x80106E24, 2);
            CALL(routine_80114B90(0), 0x80106E2C, 1);
        }
        JOIN(0x80106E30, 9);
        mode_record_ptr->enter(Mode::menu);
        CALL(resident_8005082C(0, 0, 0), 0x80106E54, 2);
        return done();
    }
}

// Unpacks the area from the high byte and the value for 0x800BF871 from the low byte. For example,
// 0x2542 gives area 0x25 & 0x1F = 5 and 0x42 & 0x3F = 2.
void take_destination() {
    area_number = progress_800BF83A >> 8 & 0x1F;
    progress_800BF871 = at<u8>(progress_800BF83A.address) & 0x3F;
}

// Unlike the other mode changes here, the sub-mode comes from scratch_1F800236 and not from a
// fixed value, so whoever requests this change must have set that byte first.
void enter_mode_5() {
    const Ptr<ModeRecord> modes = mode_record_ptr;
    modes->top_mode() = TopMode::mode_switch;
    const u8 new_sub_mode = scratch_1F800236;
    modes->mode() = Mode::mode_5;
    modes->step() = 0;
    modes->sub_mode() = new_sub_mode;
}

// Takes the destination first, then picks the exit by q: q_3 and q_7 enter the stage mode again,
// anything else goes to mode 5. area_number must already be the new one when the stage mode is
// entered.
Answer change_area() {
    SECTION(0x80106E70) {
        if ((half = main_actor->half_16E()) != 0) {
            BLOCK(0x80106E70, 4);
            copy_half_16E(half);
        }
        JOIN(0x80106E80, 2);
        CALL(resident_80074BC4(), 0x80106E88, 15);
        take_destination();
        q = progress_800BF839;
        if (q == q_7) {
            BLOCK(0x80106EC4, 2);
            CALL(routine_80114B90(), 0x80106ECC, 4);
            progress_800BF839 = q_3;
            // Without this reload q would still be q_7, and the test below would choose mode 5.
            q = progress_800BF839;
        }
        JOIN(0x80106EDC, 2);
        if (q == q_3) {
            BLOCK(0x80106F0C, 2);
            CALL(resident_8005245C(), 0x80106F14, 9);
            enter_stage_mode(mode_record_ptr, area_block);
        } else {
            BLOCK(0x80106EE4, 10);
            enter_mode_5();
        }
        return done();
    }
}

/// The result block's stores, before the tail of the 1/2/6 exit that it shares with the run block.
void store_result() {
    // If nothing rewrites these values before change_area() runs, q_3 and a destination of 0 lead
    // to area 0 in the stage mode.
    progress_800BF89C = stage_step_goes_on;
    scratch_1F800236 = 0;
    progress_800BF839 = q_3;
    progress_800BF83A = 0;
}

Answer wait_for_result() {
    SECTION(0x80106FCC) {
        CALL(eleven_call_sequence(), 0x80106FCC, 5);
        IF (progress_800BF89C == to_result_wait, AND(0x80106FE0, 5, pad_buttons & Pad::start)) {
            BLOCK(0x80106FF4, 11);
            next_step();
            progress_800BF809 = true;
            // fade() has no first-pass set-up of its own and counts down from whatever is here, so
            // the counter must be loaded together with the step change.
            mode_record_ptr->fade_counter() = fade_passes;
        }
        return done();
    }
}

/// Stores one less than the fade counter that it read, which it keeps across the call.
Answer fade() {
    constexpr Int passes_left{s0};

    SECTION(0x80107028) {
        CALL(eleven_call_sequence(), 0x80107028, 12);
        passes_left = mode_record_ptr->fade_counter();
        CALL(resident_8007E9C8(rising_grey(passes_left), 0, 0), 0x80107058, 12);
        // Stores from the copy in s0, so a change made to the counter during the call is lost. A
        // counter of 1 becomes 0 and ends the fade in this pass; the counter must not be 0 on
        // entry, since the test is for exactly 0.
        mode_record_ptr->fade_counter() = passes_left - 1;
        if (mode_record_ptr->fade_counter() == 0) {
            BLOCK(0x80107088, 2);
            mode_record_ptr->step() = poll;
            CALL(resident_8001CF2C(), 0x80107090, 2);
        }
        return done();
    }
}

Answer sub_mode_80106B98() {
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Ref<ModeRecord> modes{v0};
    constexpr Var<u32> step{v1};
    constexpr Int ready{v0};

    ROUTINE(0x80106B98, 10) {
        modes = mode_record_ptr;
        frame.open();
        step = modes->step();
        // Keeps the table read in range: steps 0 to 11 are dispatched, and 12 or above does
        // nothing in this pass.
        if (step >= step_count) goto finish;
        BLOCK(0x80106BC0, 7);
        JUMP(step_table[step])
        CASE(0x80106BDC, 2) RUN(0x80106BE4, 0x80106C98, prepare());
        CASE(0x80106CA0, 5) {
            if (area_number == area_7) {
                BLOCK(0x80106CB4, 2);
                CALL(overlay_set_up_routine(), 0x80106CBC, 2);
                CALL(resident_800508A8(), 0x80106CC4, 1);
            }
            JOIN(0x80106CC8, 4);
            mode_record_ptr->step() = area_7_run;
            CALL(eleven_call_sequence(), 0x80106CD8, 2);
        }
        // A step whose entry is this address makes the two calls and then runs the area in the
        // same pass. One that enters at 0x80106D00 skips the calls and the step store.
        CASE(0x80106CE0, 2) {
            CALL(resident_8006C7C4(), 0x80106CE8, 2);
            CALL(resident_800508A8(), 0x80106CF0, 6);
            mode_record_ptr->step() = area_7_run;
            ENTRY(0x80106D00, 2);  // a step of the table, but no block of its own
            RUN(0x80106D08, 0x80106DCC, run_and_check());
            if (verdict() == to_next_step) goto advance;
            if (verdict() == to_area_change) goto area_change_exit;
        }
        ALSO(0x80106D00);
        // Entered here, the step advances and the move to the menu mode follows at once. Entered
        // at 0x80106E08, only the move is made.
        CASE(0x80106DDC, 4) {
            CALL(resident_80058304(main_actor, 12), 0x80106DEC, 9);
            next_step();
            ENTRY(0x80106E08, 2);  // likewise
            RUN(0x80106E10, 0x80106E54, leave_for_mode_2());
        }
        ALSO(0x80106E08);
        CASE(0x80106E5C, 5) RUN(0x80106E70, 0x80106F14, change_area());
        CASE(0x80106F38, 2) {
            CALL(resident_80045580(1), 0x80106F40, 2);
            // ready is v0, the result of the call just made. Zero leaves the step as it is, so the
            // poll is repeated.
            if (!ready) goto finish;
        advance:
            BLOCK(0x80106F48, 8);
            next_step();
        }
        CASE(0x80106F68, 5) {
            if (!scratch_1F80019B) goto finish;
            BLOCK(0x80106F7C, 12);
            store_result();
        // run_and_check() jumps in below store_result(), which keeps its progress_800BF839 and
        // progress_800BF83A intact for change_area(). Moving the stores under this label would
        // wipe out the chosen destination.
        area_change_exit:
            JOIN(0x80106FAC, 6);
            request_area_change();
        }
        CASE(0x80106FC4, 2) RUN(0x80106FCC, 0x80106FF4, wait_for_result());
        CASE(0x80107020, 2) RUN(0x80107028, 0x80107090, fade());
        CASE(0x80107098, 3) CALL(overlay_sequence(record_800E8008), 0x801070A4);
        END_JUMP
    finish:
        BLOCK(0x801070A4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace flow

BODY(flow, func_80106B98, sub_mode_80106B98());

// The stage sub-modes 801070B4, 80107230, 8010766C and 80107790. Each hands over to sub-mode 80106B98 through the mode
// levels that it stores when it leaves.
#include "flow/stage_pass.h"
#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace flow {
namespace {

// Runs the stage in four variants that differ in their preparation, their frame list and their way
// out. The step in the mode record tells preparation from running, and the checks for leaving
// follow the pass, whose calls may change the bytes they read. Leaving only stores mode levels,
// which the stage mode acts on at its next run. Sub-modes 801070B4 and 8010766C call a sequence of
// flow/stage_mode.cpp for their pass, while the other two count and run theirs inline.
constexpr Int half{v1}, q{v1};

// Also leaves the byte in `q` for the caller, which compares it again after this test. `q` and
// `half` are the same register, so only one of them is valid at a time.
bool progress_branch_stops() { return (q = progress_800BF839) == q_0; }

// ---- sub-mode 801070B4 ----

/// The halfword branch: unless 0x800BF80F is set, sub-mode 80106B98 follows, from its preparation step when the main
/// actor's half_16E is nonzero, else from its step 2.
Answer halfword_branch_801070B4() {
    constexpr Ref<ModeRecord> modes{a0};

    SECTION(0x80107138) {
        BLOCK(0x80107138, 4);
        if (progress_800BF80F_set()) return done();
        BLOCK(0x80107148, 2);
        CALL(resident_80074BC4(), 0x80107150, 9);
        // Fetched after the call, since a0 doesn't survive one. The mode level is not stored, as
        // the stage mode is already running.
        modes = mode_record_ptr;
        modes->sub_mode() = calls_80106B98;
        if ((half = main_actor->half_16E()) != 0) {
            BLOCK(0x80107174, 6);
            copy_half_16E(half);
            // With a nonzero half the copy is made first, and sub-mode 80106B98 then begins with
            // its preparation.
            modes->step() = preparation;
        } else {
            BLOCK(0x8010718C, 2);
            modes->step() = run_80106CE0;
        }
        return done();
    }
}

Answer progress_branch_801070B4() {
    SECTION(0x80107194) {
        // q = 0 means that nothing asks to leave, and a nonzero 0x800BF80F puts the exit off. In
        // both cases the sub-mode runs another pass next time.
        IF (AT(0x80107194, 4, progress_branch_stops()), OR(0x801071A4, 4, progress_800BF80F_set())) return done();
        BLOCK(0x801071B4, 2);
        // q = 8 goes on in sub-mode 80106B98 without an area change. Other nonzero values, such as
        // 1 or 2, take the exit that requests one.
        if (q == special_value) {
            BLOCK(0x801071BC, 8);
            mode_record_ptr->enter(Mode::stage, calls_80106B98, run_80106D00);
        } else {
            RUN(0x801071DC, 0x801071FC, make_1_2_6_exit());
        }
        return done();
    }
}

Answer sub_mode_801070B4() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ModeRecord> modes{a0};
    constexpr Int step{v1};
    constexpr int step_2 = 2;

    ROUTINE(0x801070B4, 8) {
        modes = mode_record_ptr;
        frame.open();
        step = modes->step();
        a1 = running_step;
        RUN(0x801070D4, 0x801070F8, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(preparation) {
            // The step is stored before the calls, while a0 still holds the record. Control then
            // goes on to the pass below, so the preparation and the first pass share one run.
            BLOCK(0x80107100, 2);
            modes->step() = running_step;
            CALL(resident_8006C77C(), 0x80107108, 4);
            CALL(resident_8005082C(0, 0, 0), 0x80107118);
        }
        WHEN(step_2) {
            // Only switches to the running step: no pass is run and no check is made this time.
            BLOCK(0x8010721C, 1);
            modes->step() = running_step;
            goto finish;
        }
        else if (step != running_step) goto finish;

        BLOCK(0x80107118, 2);
        CALL(nine_call_sequence(), 0x80107120, 6);
        // The two branches exclude each other: while 0x800BF80D is 3, the value of 0x800BF839
        // plays no part in leaving.
        if (halfword_branch_selected())
            RUN(0x80107138, 0x8010718C, halfword_branch_801070B4());
        else
            RUN(0x80107194, 0x801071FC, progress_branch_801070B4());
    finish:
        JOIN(0x80107220, 4);
        return frame.ret();
    }
}

// ---- sub-mode 80107230 ----

constexpr Table<Address> steps_80107230{0x8010629C};
constexpr u32 step_count_80107230 = 6;

/// Any q but 1 goes to sub-mode 80106B98 without a change of area.
Answer progress_branch_80107230() {
    constexpr Ref<ModeRecord> modes{v1};
    constexpr Int handed_step{v0};

    SECTION(0x801073B4) {
        IF (progress_branch_stops(), OR(0x801073B4, 4, progress_800BF80F_set())) return done();
        BLOCK(0x801073C4, 2);
        s0 = 1;
        // Must be decided before `modes` is loaded, because both use v1 and the load overwrites
        // `q`.
        if (q == q_1) {
            BLOCK(0x801073CC, 6);
            if (adds_80050894_call()) {
                BLOCK(0x801073E4, 2);
                CALL(resident_80050894(0), 0x801073EC);
            }
            BLOCK(0x801073EC, 6);
            modes = mode_record_ptr;
            modes->sub_mode() = calls_80106B98;
            // Both branches only pick the step, and the join below stores it together with the
            // mode. With q = 1 that is the area change, with 2 or 8 it is the step `run_80106D00`.
            handed_step = area_change;
        } else {
            BLOCK(0x80107404, 4);
            modes = mode_record_ptr;
            modes->sub_mode() = calls_80106B98;
            handed_step = run_80106D00;
        }
        JOIN(0x80107414, 3);
        modes->mode() = Mode::stage;
        modes->step() = handed_step;
        return done();
    }
}

Answer sub_mode_80107230() {
    constexpr Frame frame{32, 16, ra, s1, s0};
    constexpr Ref<ModeRecord> modes{v0};
    constexpr Var<u32> step{v1};
    constexpr Int pause{a0}, pause_after_set_up{v1}, passes{a0};

    ROUTINE(0x80107230, 11) {
        modes = mode_record_ptr;
        frame.open();
        step = modes->step();
        // As the step is unsigned, one comparison keeps values outside 0 to 5 away from the table.
        // They return without a pass.
        if (step >= step_count_80107230) goto finish;
        BLOCK(0x8010725C, 7);
        // Set before the jump, for whichever case follows. Both are saved registers, so they keep
        // their values across the calls.
        s0 = scratchpad, s1 = area_number.address;
        JUMP(steps_80107230[step])
        CASE(0x80107278, 8) {
            modes = mode_record_ptr;
            step = modes->step();
            modes->stage_state() = StageState::state_0;
            // The step moves on before the preparation, while the record is still at hand, so the
            // next run starts at the following step. No pass is run in this one.
            modes->step() = step + 1;
            RUN(0x80107298, 0x801072C0, prepare_area());
            CALL(finish_preparing(), 0x801072C8, 4);
            CALL(resident_80074F24(area_number), 0x801072D8, 2);
        }
        CASE(0x801072E0, 12) {
            count_pass(run_pass_count, pause);
            RUN(0x80107310, 0x80107394, run_eleven_calls(pause));
            CALL(finish_pass(), 0x8010739C, 6);
            // This sub-mode has no halfword branch: after its pass it goes to the progress branch
            // whatever 0x800BF80D holds.
            RUN(0x801073B4, 0x80107414, progress_branch_80107230());
        }
        CASE(0x80107420, 2) {
            CALL(resident_8006C77C(), 0x80107428, 19);
            // Later runs enter at the address below and skip the call above, so that call is made
            // once before the first nine-call pass.
            next_step();
            ENTRY(0x80107444, 12);  // a step of the table, but no block of its own
            count_pass(run_pass_count, pause);
            RUN(0x80107474, 0x801074E8, run_nine_calls(pause));
            CALL(finish_pass(), 0x801074F0, 6);
            // Here every nonzero q leads to the area-change exit, once 0x800BF80F is clear. The
            // test for q = 1 in the progress branch does not apply.
            IF (progress_branch_stops(), OR(0x80107508, 4, progress_800BF80F_set())) goto finish;
            RUN(0x80107518, 0x80107538, make_1_2_6_exit());
        }
        ALSO(0x80107444);
        CASE(0x80107558, 2) {
            CALL(resident_8006C7C4(), 0x80107560, 5);
            // The pass begins at the next run, not in this one.
            mode_record_ptr->step() = running_step;
        }
        CASE(0x80107574, 6) {
            // Area 7 needs its overlay set up before the first pass. For other areas the call is
            // skipped and the pass follows directly.
            if (area_number == area_7) {
                BLOCK(0x8010758C, 2);
                CALL(overlay_set_up_routine(), 0x80107594, 1);
            }
            JOIN(0x80107598, 13);
            // The count occupies a0 here, so the pause state goes into v1 and not into a0 as in
            // the other passes. The section gets the register as a parameter and works with
            // either.
            passes = run_pass_count;
            mode_record_ptr->step() = running_step;
            count_pass(passes, pause_after_set_up);
            RUN(0x801075CC, 0x80107650, run_eleven_calls(pause_after_set_up));
            // No check follows this first pass, so the sub-mode can't leave before its next run.
            CALL(finish_pass(), 0x80107658);
        }
        END_JUMP
    finish:
        BLOCK(0x80107658, 5);
        return frame.ret();
    }
}

// ---- sub-modes 8010766C and 80107790, whose halfword branch sends them back to their step 0, the preparation ----

bool q_is_3() { return progress_800BF839 == q_3; }

/// Runs the seven-call sequence. It prepares without `resident_80072A78`, and leaves through the area change.
Answer sub_mode_8010766C() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ModeRecord> modes{v1};

    ROUTINE(0x8010766C, 9) {
        frame.open(1);
        // s0 comes first in the frame's list and has to be saved before this assignment. The
        // remaining register is saved after the record is loaded.
        s0 = scratchpad;
        modes = mode_record_ptr;
        frame.save_from(1);
        if (modes->step() == preparation) {
            BLOCK(0x80107690, 3);
            // Stored before the calls, because `modes` doesn't survive them. Sub-mode 80107790
            // stores the same levels afterwards, through a freshly read pointer.
            store_after_preparation(modes);
            CALL(resident_8007B18C(), 0x8010769C, 2);
            CALL(resident_800796DC(), 0x801076A4, 2);
            CALL(resident_800263E8(), 0x801076AC, 2);
            CALL(resident_80075240(), 0x801076B4, 2);
            CALL(resident_800783DC(), 0x801076BC, 2);
            CALL(finish_preparing(), 0x801076C4, 4);
            CALL(resident_80074F24(area_number), 0x801076D4, 2);
            goto finish;
        }
        BLOCK(0x801076DC, 2);
        CALL(seven_call_sequence(), 0x801076E4, 6);
        if (halfword_branch_selected()) {
            BLOCK(0x801076FC, 4);
            if (progress_800BF80F_set()) goto finish;
            BLOCK(0x8010770C, 4);
            // A zero half skips only the copy. The step goes back to the preparation either way.
            if ((half = main_actor->half_16E()) != 0) {
                BLOCK(0x8010771C, 4);
                copy_half_16E(half);
            }
            JOIN(0x8010772C, 3);
            // The sub-mode itself is kept, so its next run prepares the area again and the one
            // after that runs a pass.
            mode_record_ptr->step() = preparation;
        } else IF (AT(0x80107738, 4, q_is_3()), AND(0x80107748, 4, !progress_800BF80F_set())) {
            BLOCK(0x80107758, 10);
            // q goes from 3 to 2 before the request, and other values of q leave nothing stored.
            // The 2 at 0x1F800236 lies below the limit of 5 that `adds_80050894_call` tests.
            progress_800BF839 = q_2;
            scratch_1F800236 = 2;
            request_area_change();
        }
    finish:
        JOIN(0x80107780, 4);
        return frame.ret();
    }
}

Answer prepare_80107790() {
    constexpr int area_5 = 5, value_871_at_area_5 = 3;

    SECTION(0x801077BC) {
        BLOCK(0x801077BC, 5);
        s0 = 0x800C0000;
        if (area_number == area_5) {
            BLOCK(0x801077D0, 2);
            // Set before the preparation calls, so that they run with the new value in area 5. In
            // other areas the byte keeps its value.
            progress_800BF871 = value_871_at_area_5;
        }
        JOIN(0x801077D8, 2);
        RUN(0x801077E0, 0x80107808, prepare_area());
        CALL(finish_preparing(), 0x80107810, 7);
        // The step becomes the running one only after all the preparation calls, and the pointer
        // is read again because they may have overwritten its register.
        store_after_preparation(mode_record_ptr);
        CALL(resident_80075024(area_number), 0x8010782C, 2);
        return done();
    }
}

Answer sub_mode_80107790() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<ModeRecord> modes{v1};
    constexpr Int pause{v1};

    ROUTINE(0x80107790, 11) {
        frame.open(1);
        s2 = scratchpad;
        modes = mode_record_ptr;
        frame.save_from(1);
        // As in sub-mode 8010766C, every step other than the preparation runs a pass.
        if (modes->step() == preparation) {
            RUN(0x801077BC, 0x8010782C, prepare_80107790());
            goto finish;
        }
        BLOCK(0x80107834, 11);
        s0 = area_number.address, s1 = scratchpad;
        // The pause state goes into v1, which held `modes`, so the record is read again through
        // `mode_record_ptr` for the stores after the pass.
        count_pass(run_pass_count, pause);
        RUN(0x80107860, 0x801078E4, run_eleven_calls(pause));
        CALL(finish_pass(), 0x801078EC, 6);
        if (halfword_branch_selected()) {
            BLOCK(0x80107904, 4);
            if (progress_800BF80F_set()) goto finish;
            BLOCK(0x80107914, 4);
            if ((half = main_actor->half_16E()) != 0) {
                BLOCK(0x80107924, 3);
                copy_half_16E(half);
            }
            JOIN(0x80107930, 3);
            // Takes effect at the next run, which repeats the preparation, including the store for
            // area 5.
            mode_record_ptr->step() = preparation;
        } else IF (AT(0x8010793C, 4, q_is_3()), AND(0x8010794C, 4, !progress_800BF80F_set())) {
            BLOCK(0x8010795C, 5);
            // Leaves q at 3, where sub-mode 8010766C lowers it to 2, and makes the extra call when
            // 0x1F800236 holds 5 or more.
            if (adds_80050894_call()) {
                BLOCK(0x80107970, 2);
                CALL(resident_80050894(0), 0x80107978);
            }
            BLOCK(0x80107978, 7);
            request_area_change();
        }
    finish:
        JOIN(0x80107994, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace flow

BODY(flow, func_801070B4, sub_mode_801070B4());
BODY(flow, func_80107230, sub_mode_80107230());
BODY(flow, func_8010766C, sub_mode_8010766C());
BODY(flow, func_80107790, sub_mode_80107790());

// The tracker's three area handlers, one for each range of the progress byte 0x800BF871. Each runs the case block that
// the main actor's +0x2A picks: a setting case, which writes +0x72 and +0x8C, or a follow case, which fills the
// position vector from the main actor's, makes the follow call, and hands the target vector with the scratch point to
// resident_8006CEC4.
#include "overlays/stage-a/tracker/tracker.h"

namespace stage_a_tracker {
namespace {

// A first run does not end after its preset: it goes on to pick and run a case. A state other than
// these two returns at once and changes nothing.
enum HandlerState { first_run, running };

// The value -700 goes into the tracker's half +0x26 in one case of the low area handler; a case of
// the high area handler sets that half back to 0.
constexpr int target_call_a2 = 224, y_offset = 600, case_half_26 = -700;

/// The case blocks of an area handler, for `count` values of the main actor's +0x2A from `base` on.
struct CaseTable {
    Table<Address> table;
    // The index is the selector less base and must lie below count. With base 4 and count 38,
    // selectors 4 to 41 have an entry, at indexes 0 to 37.
    u32 base, count;
};

// The accepted selectors are 1 to 37 for the low table, 4 to 41 for the middle one and 1 to 44 for
// the high one. A table must hold count entries, since the jump makes no further check.
constexpr CaseTable low_area_case_table{{0x801095BC}, 1, 37}, mid_area_case_table{{0x80109654}, 4, 38},
    high_area_case_table{{0x801096EC}, 1, 44};

constexpr Ref<TrackerRecord> tracker{s0};
constexpr Ref<MainActor> main{s1};
// These five names are one register, v1, so setting one destroys the others. The handler state has
// to be tested before the selector or the case index is loaded, and a case that reads x or y no
// longer has its index.
constexpr Int state{v1}, selector{v1}, case_index{v1}, x{v1}, y{v1};

// Must run first in each handler: it saves the two arguments in s0 and s1, where the helpers
// expect them, and leaves the state in v1 for the test that follows.
void open_routine() {
    tracker_frame.open();
    tracker = a0, main = a1;
    state = tracker->handler_state();
}

/// Clears +0x72 and the follow case bit, and answers whether the main actor's +0x2A less the base has a case.
bool find_case(const CaseTable& cases) {
    // Both are cleared before the range test, so a selector without a case, or a case whose guard
    // fails, leaves +0x72 at 0 and the follow bit off for this run.
    tracker->byte_72() = 0;
    tracker->flag_byte() &= ~follow_case_bit;
    // The comparison is unsigned, so one test covers both ends. Selector 0 with base 1 gives -1,
    // which reads as 4294967295 and is not below 37.
    return word(case_index = main->case_selector() - cases.base) < cases.count;
}

// Puts 64 into the byte that find_case has just cleared, so it has to come after it. A setting
// case leaves the follow bit off and does not go on to the target call.
void setting_case(s32 value) {
    constexpr int byte_72_setting = 64;
    tracker->byte_72() = byte_72_setting;
    tracker->setting_case_value() = value;
}

// find_case clears this bit on each run that gets that far, so every follow case has to set it
// again.
void set_follow_case_bit() { tracker->flag_byte() |= follow_case_bit; }
Call follow_position() { return follow_call(tracker, tracker->position()); }

/// A follow case's copy: the main actor's x, y and z into the position vector, and the follow call.
Call copy_and_follow() {
    set_follow_case_bit();
    copy_point(tracker->position(), main->position());
    return follow_position();
}

/// As copy_and_follow, after set_follow_case_bit and with a position x that the caller has set.
Call copy_y_z_and_follow() {
    // x is left alone because the callers limit it first; copying the whole point here would undo
    // that limit.
    tracker->position()->y() = main->y();
    tracker->position()->z() = main->z();
    return follow_position();
}

/// Blocks 2, `count`: RUN(first, first + 8, ...).
Answer make_target_call(int count) {
    // Byte +0x66 is written when the target call answers nonzero and is otherwise left as it was.
    // The target vector must be filled before this runs.
    SECTION(0) {
        CALL(target_call(target_call_a2), 0x00, 2);
        if (v0) {
            BLOCK(0x08, count);
            tracker->byte_66() = byte_66_value;
        }
        return done();
    }
}

// ---- the handler of low_area_case_table ----

/// On its first run a handler may preset the scratch point from a fixed position chosen by the main actor's +0x2A.
/// Likewise in the other handlers.
Answer preset_low_area() {
    SECTION(0x80113E14) {
        BLOCK(0x80113E14, 6);
        // Set whatever the selector is, so the preset is tried once. A selector other than 1, 5 or
        // 37 leaves the scratch point untouched, and a later change of selector does not bring the
        // preset back.
        tracker->handler_state() = running;
        if ((selector = main->case_selector()) == 1) {
            BLOCK(0x80113E2C, 7);
            place(scratch_point, 5759, main->y() - y_offset, 8729);
        } else IF (AT(0x80113E48, 2, selector == 5)) {
            BLOCK(0x80113E50, 6);
            place(scratch_point, 12031, main->y() - y_offset, 2844);
        } else {
            BLOCK(0x80113E78, 2);
            if (selector != 37) return done();
            BLOCK(0x80113E80, 7);
            // The same point as the target of the case below for x under 7764. Here y is fixed,
            // whereas the other two presets take it 600 less than the main actor's.
            place(scratch_point, 6335, -5842, 9533);
            return done();
        }
        JOIN(0x80113E68, 4);
        return done();
    }
}

Answer low_area_handler() {
    ROUTINE(0x80113DDC, 9) {
        open_routine();
        if (state == first_run) {
            RUN(0x80113E14, 0x80113E80, preset_low_area());
        } else IF (AT(0x80113E00, 3, state != running)) {
            BLOCK(0x80113E0C, 2);
            goto finish;
        }
        JOIN(0x80113E9C, 10);
        // The first run arrives here too. v1 now takes the case index, which is why the state was
        // tested above.
        if (!find_case(low_area_case_table)) goto finish;
        BLOCK(0x80113EC4, 7);
        JUMP(low_area_case_table.table[case_index])
        CASE(0x80113EE0, 5) {
            // A guard that fails skips the follow call and the target call alike, and the target
            // vector keeps its earlier contents.
            if (main->x() >= 7209) goto finish;
            BLOCK(0x80113EF4, 14);
            CALL(copy_and_follow(), 0x80113F2C, 12);
            place(target_vector, 5759, main->y() - y_offset, 8729);
            goto target_step;
        }
        CASE(0x80113F5C, 5) {
            if (main->x() < 12801) goto finish;
            BLOCK(0x80113F70, 14);
            CALL(copy_and_follow(), 0x80113FA8, 11);
            // The target's y is the main actor's own, without the 600 that the preset for selector
            // 5 subtracts.
            place(target_vector, 12031, main->y(), 2844);
            goto target_step;
        }
        CASE(0x80113FD4, 5) setting_case(1746);
        CASE(0x80113FE8, 5) setting_case(1408);
        CASE(0x80113FFC, 5) {
            // The case splits by x: below 7764 one target, from 7764 to 8129 another, from 8130 to
            // 8800 nothing, and from 8801 up only the half +0x26 is written. An x of 8000
            // therefore takes the second target.
            if ((x = main->x()) < 7764) {
                BLOCK(0x80114010, 14);
                CALL(copy_and_follow(), 0x80114048, 10);
                place(target_vector, 6335, -5842, 9533);
                goto target_step;
            }
            BLOCK(0x80114070, 3);
            if (x < 8130) {
                BLOCK(0x8011407C, 13);
                CALL(copy_and_follow(), 0x801140B0, 9);
                place(target_vector, 6803, -5785, 8578);
                JOIN(0x801140D4, 1);
                goto target_step;
            }
            BLOCK(0x801140F0, 3);
            if (x < 8801) goto finish;
            BLOCK(0x801140FC, 2);
            // No follow or target call goes with this; the case ends here.
            tracker->half_26() = case_half_26;
        }
        ALSO(0x801140FC);
        ALSO(0x80114104);
        END_JUMP_WITH_WORD
        goto finish;

    target_step:
        JOIN(0x801140D8, 2);
        // The follow cases that pass their guards meet here, each with its target vector filled.
        // Setting cases go to finish instead.
        RUN(0x801140E0, 0x801140E8, make_target_call(2));
    finish:
        JOIN(0x80114104, 5);
        return tracker_frame.ret();
    }
}

// ---- the handler of mid_area_case_table ----

Answer preset_mid_area() {
    SECTION(0x80114150) {
        BLOCK(0x80114150, 7);
        tracker->handler_state() = running;
        // The test takes in selectors below the table's base as well: 3 would preset the point and
        // then find no case, while 4 and 5 do both.
        if ((selector = main->case_selector()) < 6) {
            BLOCK(0x8011416C, 9);
            place(scratch_point, 14432, main->y() - y_offset, 2485);
        } else IF (AT(0x80114190, 3, selector == 15)) {
            BLOCK(0x8011419C, 7);
            place(scratch_point, 17167, -9692, 2405);
        }
        return done();
    }
}

/// By the main actor's y: below -8300 one follow row, from -6400 to below -4600 another. Passes if one applies.
Answer run_case_801142B4() {
    // The answer tells the handler whether to make the target call. Every false return comes
    // before the follow bit is set, so a run that does not apply leaves no half-made follow.
    constexpr int most_x = 17810, target_y_offset = 720;

    SECTION(0x801142C8) {
        if ((y = main->y()) < -8300) {
            BLOCK(0x801142C8, 5);
            if (main->x() < 17001) return done(false);
            BLOCK(0x801142DC, 12);
            set_follow_case_bit();
            // The position's x is the main actor's up to 17810 and stays there beyond it: 17500 is
            // kept, 18000 becomes 17810. The main actor itself is not moved.
            if ((tracker->position()->x() = main->x()) > most_x) {
                BLOCK(0x8011430C, 1);
                tracker->position()->x() = most_x;
            }
            JOIN(0x80114310, 7);
            CALL(copy_y_z_and_follow(), 0x8011432C, 12);
            // Here y follows the main actor, 720 less than its own, and is read after the follow
            // call. The row further down uses a fixed target.
            place(target_vector, 17167, main->y() - target_y_offset, 2405);
            return done();
        }
        // Any one of these tests ends the case. A y of -7000 lies between the two rows and gives
        // nothing; a y of -5000 needs an x of 17229 or more to go on.
        IF (AT(0x8011435C, 2, y < -6400), OR(0x80114364, 2, y >= -4600), OR(0x8011436C, 5, main->x() < 17229))
            return done(false);
        BLOCK(0x80114380, 14);
        CALL(copy_and_follow(), 0x801143B8, 10);
        place(target_vector, 16895, -5852, 2364);
        return done();
    }
}

Answer mid_area_handler() {
    constexpr int least_x = 13634;

    ROUTINE(0x80114118, 9) {
        open_routine();
        if (state == first_run) {
            RUN(0x80114150, 0x8011419C, preset_mid_area());
        } else IF (AT(0x8011413C, 3, state != running)) {
            BLOCK(0x80114148, 2);
            goto finish;
        }
        JOIN(0x801141B8, 10);
        if (!find_case(mid_area_case_table)) goto finish;
        BLOCK(0x801141E0, 7);
        JUMP(mid_area_case_table.table[case_index])
        CASE(0x801141FC, 12) {
            set_follow_case_bit();
            // A lower limit: an x of 13000 becomes 13634 in the position vector, while larger
            // values pass unchanged. y and z are copied afterwards without limits.
            if ((tracker->position()->x() = main->x()) < least_x) {
                BLOCK(0x8011422C, 2);
                tracker->position()->x() = least_x;
            }
            JOIN(0x80114234, 7);
            CALL(copy_y_z_and_follow(), 0x80114250, 10);
            place(target_vector, 14432, -4572, 2485);
            goto target_step;
        }
        CASE(0x80114278, 5) setting_case(1024);
        CASE(0x8011428C, 5) setting_case(1152);
        CASE(0x801142A0, 5) setting_case(1344);
        CASE(0x801142B4, 5) {
            RUN(0x801142C8, 0x801143B8, run_case_801142B4());
            // A false answer falls through to finish, so the target call is not made with a target
            // vector that this run did not fill.
            if (passed()) goto target_step;
        }
        CASE(0x801143E0, 5) {
            if (main->x() >= 14200) goto finish;
            BLOCK(0x801143F4, 14);
            CALL(copy_and_follow(), 0x8011442C, 10);
            place(target_vector, 14002, -9692, 2421);
            goto target_step;
        }
        CASE(0x80114454, 12) {
            set_follow_case_bit();
            // The whole position is fixed, so the main actor's own place plays no part in this
            // case, which also has no guard.
            place(tracker->position(), 13952, -8972, 4357);
            CALL(follow_position(), 0x80114484, 9);
            place(target_vector, 13072, -9636, 3745);
            JOIN(0x801144A8, 1);
            goto target_step;
        }
        ALSO(0x801144C0);
        END_JUMP_WITH_WORD
        goto finish;

    target_step:
        JOIN(0x801144AC, 2);
        RUN(0x801144B4, 0x801144BC, make_target_call(1));
    finish:
        JOIN(0x801144C0, 5);
        return tracker_frame.ret();
    }
}

// ---- the handler of high_area_case_table (progress byte 0x800BF871 from 16 up) ----

Answer preset_high_area() {
    SECTION(0x8011450C) {
        BLOCK(0x8011450C, 6);
        tracker->handler_state() = running;
        // Selectors 1, 37, 38 and 39 have a preset. The points for 1, 37 and 38 are the same as
        // targets used in the cases below.
        if ((selector = main->case_selector()) == 1) {
            BLOCK(0x80114524, 7);
            place(scratch_point, 4828, -6083, 10794);
        } else IF (AT(0x80114540, 3, selector == 37)) {
            BLOCK(0x8011454C, 7);
            place(scratch_point, 5587, -6481, 10746);
        } else IF (AT(0x80114568, 3, selector == 38)) {
            BLOCK(0x80114574, 7);
            place(scratch_point, 7280, -6808, 9690);
        } else {
            BLOCK(0x80114590, 3);
            if (selector != 39) return done();
            BLOCK(0x8011459C, 6);
            place(scratch_point, 5875, -9077, 10630);
        }
        JOIN(0x801145B4, 1);
        return done();
    }
}

/// Fills the position vector: from x 6482 up with 6481, -5572 and 11202; below that x and z are 5900 and 12263 when x
/// is below 5900, else the main actor's, and y is the main actor's when below -5571, else -5572.
Answer run_case_801145FC() {
    constexpr int least_x = 5900, z_at_least_x = 12263, most_x = 6481, z_at_most_x = 11202, y_cap = -5572;

    SECTION(0x80114620) {
        set_follow_case_bit();
        // The test is strict, so an x of exactly 6481 takes the other branch and copies the main
        // actor's x and z.
        if ((x = main->x()) > most_x) {
            BLOCK(0x80114620, 6);
            place(tracker->position(), most_x, y_cap, z_at_most_x);
        } else {
            BLOCK(0x80114638, 3);
            // For an x of 5800 and a y of -5000 the position becomes 5900, -5572, 12263: x is
            // raised to its limit, z goes with it, and y is held at the cap by the test below.
            if (x < least_x) {
                BLOCK(0x80114644, 3);
                tracker->position()->x() = least_x;
                tracker->position()->z() = z_at_least_x;
            } else {
                BLOCK(0x80114650, 2);
                tracker->position()->x() = x;
                tracker->position()->z() = main->z();
            }
            JOIN(0x80114658, 7);
            // Equal values give the same result on either side; a y of -6000 is kept and one of
            // -5000 becomes -5572.
            if ((y = main->y()) <= y_cap) {
                BLOCK(0x80114674, 3);
                tracker->position()->y() = y;
            } else {
                BLOCK(0x80114680, 1);
                tracker->position()->y() = y_cap;
            }
        }
        JOIN(0x80114684, 3);
        CALL(follow_position(), 0x80114690, 10);
        place(target_vector, 4828, -6083, 10794);
        return done();
    }
}

/// Its guard: the entry flag is 0. After the target call, when progress byte 0x800BF873 is not 0 and the main actor's
/// x is 12519 or more, its x becomes 12518 and its z 6220.
Answer run_case_801146B8() {
    constexpr int most_x = 12518, z_at_most_x = 6220;

    SECTION(0x801146CC) {
        // Comes before the follow bit is set, so with the flag nonzero the case does nothing, the
        // limit on the main actor's x included.
        if (entry_flag) return done();
        BLOCK(0x801146CC, 14);
        CALL(copy_and_follow(), 0x80114704, 11);
        place(target_vector, 10565, -9287, 5215);
        // The call is made inside the case because the limit on x has to come after it. The
        // handler therefore must not send this case to target_step, or the call would be made
        // twice.
        RUN(0x80114730, 0x80114738, make_target_call(1));
        JOIN(0x8011473C, 5);
        IF (progress_800BF873, AND(0x80114750, 5, main->x() > most_x)) {
            BLOCK(0x80114764, 4);
            // Unlike the other limits, which change the tracker's position vector, this one writes
            // to the main actor. At 12518 the test above no longer passes, so x and z are left
            // alone until x grows again.
            main->x() = most_x;
            main->z() = z_at_most_x;
        }
        return done();
    }
}

Answer run_case_80114888() {
    constexpr int least_z = 11248;

    SECTION(0x801148AC) {
        set_follow_case_bit();
        // Below 11248 all three coordinates are fixed, not just z: a main actor at z 11000 gives
        // 7007, -5452, 11248. From 11248 up its whole position is copied.
        if (main->z() < least_z) {
            BLOCK(0x801148AC, 6);
            place(tracker->position(), 7007, -5452, least_z);
        } else {
            BLOCK(0x801148C4, 7);
            copy_point(tracker->position(), main->position());
        }
        JOIN(0x801148E0, 5);
        CALL(follow_position(), 0x801148F4, 10);
        place(target_vector, 7280, -6808, 9690);
        return done();
    }
}

/// The target vector's y is chosen after the follow call: -9077 when the position vector's y is below -6799, else the
/// main actor's y less 300.
Answer run_case_8011491C() {
    constexpr int least_z = 12647, below_y = -6799, target_y = -9077, y_offset_8011491C = 300;

    SECTION(0x80114940) {
        set_follow_case_bit();
        // Below 12647 x and z are fixed but y still comes from the main actor, so the choice of
        // target y further down depends on it in both branches.
        if (main->z() < least_z) {
            BLOCK(0x80114940, 6);
            tracker->position()->x() = 6110;
            tracker->position()->z() = least_z;
            tracker->position()->y() = main->y();
        } else {
            BLOCK(0x80114958, 9);
            copy_point(tracker->position(), main->position());
        }
        JOIN(0x8011497C, 3);
        CALL(follow_position(), 0x80114988, 9);
        target_vector->x() = 5875;
        // The test reads the position vector after the follow call, but the offset is taken from
        // the main actor. If both hold -6000, the target's y is -6300; at -7000 it is -9077.
        if (tracker->position()->y() >= below_y) {
            BLOCK(0x801149AC, 3);
            y = main->y() - y_offset_8011491C;
        } else {
            BLOCK(0x801149B8, 1);
            y = target_y;
        }
        JOIN(0x801149BC, 6);
        target_vector->y() = y;
        target_vector->z() = 10630;
        return done();
    }
}

Answer high_area_handler() {
    ROUTINE(0x801144D4, 9) {
        open_routine();
        if (state == first_run) {
            // As in the other handlers, the preset is followed by the case for the same selector
            // in the same run.
            RUN(0x8011450C, 0x801145B4, preset_high_area());
        } else IF (AT(0x801144F8, 3, state != running)) {
            BLOCK(0x80114504, 2);
            goto finish;
        }
        JOIN(0x801145B8, 10);
        if (!find_case(high_area_case_table)) goto finish;
        BLOCK(0x801145E0, 7);
        JUMP(high_area_case_table.table[case_index])
        CASE(0x801145FC, 9) {
            RUN(0x80114620, 0x80114690, run_case_801145FC());
            goto target_step;
        }
        // There is no jump to target_step here, because the case makes its own target call.
        CASE(0x801146B8, 5) RUN(0x801146CC, 0x80114764, run_case_801146B8());
        CASE(0x80114774, 5) setting_case(1326);
        CASE(0x80114788, 5) setting_case(896);
        CASE(0x8011479C, 6) {
            setting_case(2112);
            // Beyond the usual setting, this clears the half that the low area handler may have
            // set to -700.
            tracker->half_26() = 0;
        }
        CASE(0x801147B4, 5) {
            if (main->x() < 13738) goto finish;
            BLOCK(0x801147C8, 14);
            CALL(copy_and_follow(), 0x80114800, 10);
            place(target_vector, 13477, -6840, 2326);
            goto target_step;
        }
        CASE(0x80114828, 14) {
            CALL(copy_and_follow(), 0x80114860, 10);
            place(target_vector, 5587, -6481, 10746);
            goto target_step;
        }
        CASE(0x80114888, 9) {
            RUN(0x801148AC, 0x801148F4, run_case_80114888());
            goto target_step;
        }
        CASE(0x8011491C, 9) {
            RUN(0x80114940, 0x801149BC, run_case_8011491C());
            goto target_step;
        }
        CASE(0x801149D4, 5) {
            // A value of 255 in this progress byte turns the case off; find_case has by then
            // cleared the follow bit.
            if (progress_800BF8E3 == progress_255) goto finish;
            BLOCK(0x801149E8, 14);
            CALL(copy_and_follow(), 0x80114A20, 9);
            place(target_vector, 13716, -9692, 6994);
            JOIN(0x80114A44, 1);
            goto target_step;
        }
        ALSO(0x80114A5C);
        END_JUMP_WITH_WORD
        goto finish;

    target_step:
        JOIN(0x80114A48, 2);
        // The single target call for the cases that jump here. All of them have filled the target
        // vector first, either in place or in a run_case function.
        RUN(0x80114A50, 0x80114A58, make_target_call(1));
    finish:
        JOIN(0x80114A5C, 5);
        return tracker_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_tracker

BODY(stage_a, func_80113DDC, stage_a_tracker::low_area_handler());
BODY(stage_a, func_80114118, stage_a_tracker::mid_area_handler());
BODY(stage_a, func_801144D4, stage_a_tracker::high_area_handler());

// The main actor's two set-ups by the progress step 0x800BF817, and the actor set-up by progress flags and the area
// bit.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/transform.h"

namespace {

/// Values of step_number.
enum Step { step_0, step_1, step_2 };
// The numbers do not follow the step order: step 0 hands over 26, step 1 hands over 28 and step 2
// hands over 24. first_path reuses the one for step 1.
enum A1ByStep { a1_step_2 = 24, a1_step_0 = 26, a1_step_1 = 28 };  // handed to resident_80044BD4
enum MainActorState { state_33 = 33, state_36 = 36 };
constexpr int main_state_4 = 4, value_16B = 8, value_19C = 3, object_state_2 = 2;
constexpr int x_4736 = 4736, step_2_sub_state = 5;

// Shared by set_up_by_step_80111C08 and set_up_by_progress_flags, which both keep a record in s2.
// set_up_by_step_80111A74 has no use for s2 and opens a frame of its own without it.
constexpr Frame full_frame{32, 16, s2, ra, s1, s0};
constexpr Cell<s32> scratch_position_word_10{0x1F8000E0};  // scratch_position_record's word +0x10
constexpr Int step{v1};

// Leaves z to the caller, which stores it as a separate step: 10137 in set_up_by_step_80111A74 and
// 10110 in step_0_set_up.
void place(Ptr<Actor> main_actor_record, s32 value_2A, s32 x, s32 y) {
    main_actor_record->byte_2A() = value_2A;
    main_actor_record->x() = x;
    main_actor_record->y() = y;
}

// Serves the branch for steps other than 0 to 2. Steps 1 and 2 write the same three stores out by
// hand, because their read of the base heading falls between them.
void set_state_36(Ptr<MainActor> main_actor_record, s32 sub_state) {
    main_actor_record->byte_16B() = value_16B;
    main_actor_record->state() = state_36;
    main_actor_record->sub_state() = sub_state;
}

// Branches on step_number after setting the shared flags. Step 0 places the actor at fixed
// coordinates; steps 1 and 2 put it in state 36 with sub-state 0 or 5 and copy its base heading to
// the scratchpad. These three then hand over the routine at 0x801127AC. Another step also gets
// state 36 and the heading copy, but no hand-over. Each way ends with the call on area_number.
Answer set_up_by_step_80111A74() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<MainActor> main_actor_record{s1};
    constexpr Int handed_a1{a1};
    constexpr Routine handed_over_routine{0x801127AC};
    // Lives in v1, the register that also holds step. Loading the heading therefore destroys the
    // step number, so a branch must finish testing step before it reads this.
    constexpr Var<u16> base_heading{v1};

    STORES(0x80111A7C, 0x80111A88, 0x80111A90, 0x80111AA0, 0x80111AA8, 0x80111AEC, 0x80111AF4, 0x80111AFC, 0x80111B04,
           0x80111B08, 0x80111B10, 0x80111B28, 0x80111B38, 0x80111B54, 0x80111B64, 0x80111B70, 0x80111B88, 0x80111B90,
           0x80111BA0, 0x80111BA8, 0x80111BB0, 0x80111BC0, 0x80111BCC, 0x80111BD4, 0x80111BDC, 0x80111BE0);
    ROUTINE(0x80111A74, 8) {
        frame.open();
        main_actor_record = main_actor;
        CALL(resident_80054198(main_actor_record), 0x80111A94, 10);
        s0 = progress_flags;
        // With step_number at 1, this flag is what sends set_up_by_progress_flags down first_path.
        // set_up_by_step_80111C08 writes false to the same byte.
        progress_800BF816 = true;
        scratch_1F800184 = 0;
        step = step_number;
        RUN(0x80111ABC, 0x80111ADC, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x80111AE4, 12);
            place(main_actor_record, 43, x_4736, -7600);
            main_actor_record->byte_16B() = 0;
            main_actor_record->byte_146() = 0;
            main_actor_record->z() = 10137;
            CALL(resident_80056D44(main_actor_record, 0), 0x80111B14, 10);
            // Set after resident_80056D44 and not before it, since a1 is an argument register and
            // that call itself takes 0 in it. No other call may come between here and the
            // hand-over.
            handed_a1 = a1_step_0;
            progress_800BF841 = false;
            scratch_1F80019C = value_19C;
        }
        WHEN(step_1, step_2) {
            // Each way reads +0x140 at its own place among the stores of state 36.
            if (step == step_1) {
                BLOCK(0x80111B3C, 14);
                handed_a1 = a1_step_1;
                main_actor_record->byte_16B() = value_16B;
                base_heading = main_actor_record->base_heading();
                main_actor_record->state() = state_36;
                main_actor_record->sub_state() = 0;
            } else {
                BLOCK(0x80111B74, 13);
                handed_a1 = a1_step_2;
                main_actor_record->byte_16B() = value_16B;
                main_actor_record->state() = state_36;
                base_heading = main_actor_record->base_heading();
                main_actor_record->sub_state() = step_2_sub_state;
            }
            JOIN(0x80111BA8, 3);
            scratch_1F80019C = value_19C;
            scratch_1F800210 = base_heading;
        }
        else {
            BLOCK(0x80111BC4, 8);
            base_heading = main_actor_record->base_heading();
            set_state_36(main_actor_record, 0);
            scratch_1F800210 = base_heading;
            // Goes past the hand-over, so on this way scratch_1F80019C is neither raised to 3 nor
            // cleared.
            goto finish;
        }
        s0 = scratchpad;
        JOIN(0x80111BB4, 2);
        CALL(resident_80044BD4(handed_over_routine, handed_a1, 0, 3), 0x80111BBC, 2);
        // The steps that hand the routine over store 3 here beforehand, so the 3 stands while
        // resident_80044BD4 runs and is gone afterwards. The clear has to stay below the call.
        scratch_1F80019C = 0;
    finish:
        JOIN(0x80111BE4, 4);
        CALL(resident_80074F24(area_number), 0x80111BF4, 5);
        return frame.ret();
    }
}

/// Step 0: places the main actor, copies its y into the follow record's vertical coordinate and clears the record's
/// vertical speed.
Answer step_0_set_up(Ref<MainActor> main_actor_record, Ref<StageBFollowRecord> follow) {
    constexpr int value_4 = 4, object_state_26 = 26;

    SECTION(0x80111C58) {
        BLOCK(0x80111C58, 7);
        // Kept in s0, which a call preserves, because the 1 is needed twice: for byte_07 now and
        // for side after resident_80053D90 has returned.
        s0 = 1;
        v0 = 3;  // the sub-state, left for the call
        progress_800BF841 = false;
        main_actor_record->sub_state() = v0;
        main_actor_record->byte_07() = s0;
        CALL(resident_80053D90(main_actor_record), 0x80111C74, 14);
        place(main_actor_record, 10, x_4736, -8408);
        main_actor_record->z() = 10110;
        v0 = value_4;  // left for the two calls that follow
        main_actor_record->half_6A() = 0;
        main_actor_record->contact_code() = v0;
        main_actor_record->side() = s0;
        CALL(resident_80055284(main_actor_record), 0x80111CAC, 4);
        CALL(resident_object_change_state(main_actor_record, object_state_26, 0), 0x80111CBC, 10);
        s0 = scratch_position_record;
        // The y is read back from the actor instead of being taken as the constant -8408, so a
        // change made by the calls since place() carries over. The copy and the speed clear come
        // before the three follow calls, which then start from the new position.
        follow->target()->y() = main_actor_record->y();
        v0 = follow->target()->fine_y();  // read before the speed is cleared, and left for the call
        follow->vertical_speed() = 0;
        scratch_position_word_10 = v0;
        CALL(resident_8006D950(follow, follow->target()), 0x80111CE4, 2);
        CALL(resident_8006E0F0(follow), 0x80111CEC, 2);
        CALL(resident_8006E918(follow), 0x80111CF4, 3);
        v0 = -9800;  // left for the last call
        // Stored after the three calls on the follow record, so that -9800 is the y left behind
        // whatever those calls write.
        scratch_position_record->y() = v0;
        return done();
    }
}

// The counterpart of set_up_by_step_80111A74 that clears progress_800BF816 and hands over no
// routine. Step 0 runs step_0_set_up and step 2 just sets sub-state 5. Step 1 stores an actor y
// and a scratchpad z, then falls into the clears of sub-state and byte_07, which are all that a
// step above 2 gets.
Answer set_up_by_step_80111C08() {
    constexpr Ref<MainActor> main_actor_record{s1};
    constexpr Ref<StageBFollowRecord> follow{s2};

    STORES(0x80111C18, 0x80111C24, 0x80111C28, 0x80111C2C, 0x80111C30, 0x80111C34, 0x80111C38, 0x80111C4C, 0x80111C54,
           0x80111C64, 0x80111C68, 0x80111C70, 0x80111C7C, 0x80111C84, 0x80111C8C, 0x80111C94, 0x80111C9C, 0x80111CA0,
           0x80111CA8, 0x80111CCC, 0x80111CD8, 0x80111CE0, 0x80111CFC, 0x80111D14, 0x80111D20, 0x80111D30, 0x80111D34,
           0x80111D38, 0x80111D44);
    ROUTINE(0x80111C08, 20) {
        full_frame.open();
        a1 = progress_flags;  // the progress bytes' base, which the first and the last call find
        main_actor_record = main_actor, follow = follow_record;
        progress_800BF816 = false;
        follow->flag_byte() = 0;
        scratch_1F800184 = 0;
        step = step_number;
        // Stored for every step ahead of the tests, so the branches below have only the sub-state
        // to choose: 3 for step 0, 5 for step 2 and 0 otherwise.
        main_actor_record->state() = state_36;
        main_actor_record->byte_16B() = 0;
        if (step == step_0) {
            RUN(0x80111C58, 0x80111CF4, step_0_set_up(main_actor_record, follow));
            // Must skip the two clears below, which would undo the sub-state 3 and the byte_07 of
            // 1 that step_0_set_up has just stored.
            goto finish;
        }
        BLOCK(0x80111D00, 3);
        if (step == step_1) {
            BLOCK(0x80111D0C, 6);
            v1 = 11032;
            scratch_position_record->z() = v1;
            v0 = -11276;
            main_actor_record->y() = v0;
        } else {
            BLOCK(0x80111D24, 2);
            v0 = step_2_sub_state;  // set before the test
            if (step == step_2) {
                BLOCK(0x80111D2C, 2);
                main_actor_record->sub_state() = v0;
                // Also skips the clear of byte_07, which step 2 leaves as it found it.
                goto finish;
            }
        }
        BLOCK(0x80111D34, 2);
        main_actor_record->sub_state() = 0;
        main_actor_record->byte_07() = 0;
    finish:
        JOIN(0x80111D3C, 2);
        CALL(resident_80054198(main_actor_record), 0x80111D44, 7);
        // The byte was already cleared near the top. Storing 0 again after the last call makes it
        // the final value, whatever the calls in between wrote there.
        main_actor_record->byte_16B() = 0;
        return full_frame.ret();
    }
}

// ---- the set-up by progress flags and the area bit ----

constexpr Ref<MainActor> self{s2};  // the actor record in a0, in the main actor's layout

void clear_input_or_turn_and_half_58() {
    self->input_or_turn() = 0;
    self->half_58() = 0;
}

void set_state_33() {
    self->main_state() = main_state_4;
    self->state() = state_33;
    self->sub_state() = 0;
}

// The addresses here are offsets from the first one given to RUN, which lets both paths share the
// pair of calls. Started at 0x80112888, the second call, at offset 0x08, stands at 0x80112890;
// started at 0x80112908, it stands at 0x80112910.
Answer call_80054198_and_80055284() {
    SECTION(0) {
        CALL(resident_80054198(self), 0x00, 2);
        CALL(resident_80055284(self), 0x08, 4);
        return done();
    }
}

// Runs when progress_800BF816 is set and the step is 1. It turns the actor to a fixed heading,
// puts it in main state 4 and state 33, and then makes the same hand-over as step 1 of
// set_up_by_step_80111A74, with 28, 0 and 3.
Answer first_path() {
    constexpr int value_3072 = 3072, mode_level_3 = 3;
    constexpr Routine handed_over_routine{0x80115EB0};  // the same code as the set-ups' one, at an address of its own

    SECTION(0x80112838) {
        BLOCK(0x80112838, 20);
        a1 = 2;  // the value for 0x800BF818, still in a1 when the object state is changed
        s1 = value_19C;
        object_gate_byte = 2;
        scratch_1F800184 = 0;
        self->byte_16B() = value_16B;
        // The scratchpad copy and the actor's base heading get the same 3072, which keeps the two
        // equal, as the step set-up does by copying one into the other.
        scratch_1F800210 = value_3072;
        {
            const Ptr<ModeRecord> mode = mode_record_ptr;  // read before +0x140 is stored
            self->base_heading() = value_3072;
            clear_input_or_turn_and_half_58();
            mode->mode_level_4C() = mode_level_3;
            mode->mode_level_4E() = step_1;
        }
        progress_800BF818 = 2;
        RUN(0x80112888, 0x80112890, call_80054198_and_80055284());
        CALL(resident_object_change_state(self, object_state_2, 0), 0x801128A0, 8);
        s0 = scratchpad;
        // Comes after resident_object_change_state, so that state 33 and sub-state 0 replace
        // whatever that call leaves in these fields.
        set_state_33();
        scratch_1F80019C = value_19C;
        CALL(resident_8001CF2C(), 0x801128C0, 6);
        CALL(resident_80044BD4(handed_over_routine, a1_step_1, 0, 3), 0x801128D8, 4);
        scratch_1F80019C = 0;
        CALL(resident_80074F24(area_number), 0x801128E8, 2);
        return done();
    }
}

/// With 0x800BF871 at 0, 7 or 8 it writes main state 4, with 7 or 8 also state 33.
Answer second_path() {
    constexpr Int value{v0};

    SECTION(0x801128F0) {
        BLOCK(0x801128F0, 2);
        CALL(resident_80055D5C(self), 0x801128F8, 4);
        clear_input_or_turn_and_half_58();
        RUN(0x80112908, 0x80112910, call_80054198_and_80055284());
        CALL(resident_object_change_state(self, object_state_2, 0), 0x80112920, 5);
        // The byte is loaded once and kept in v0 for the tests against 7 and 8. A value such as 5
        // matches none of them, so object_gate_byte and the actor's states stay as the calls above
        // left them.
        if ((value = progress_800BF871) == 0) {
            BLOCK(0x80112934, 6);
            object_gate_byte = 2;
            self->main_state() = main_state_4;
        } else IF (AT(0x8011294C, 4, value == 7 || value == 8)) {
            BLOCK(0x8011295C, 7);
            object_gate_byte = 2;
            set_state_33();
        }
        return done();
    }
}

Answer set_up_by_progress_flags() {
    STORES(0x801127F0, 0x801127F8, 0x801127FC, 0x80112804, 0x8011280C, 0x80112840, 0x80112848, 0x80112854, 0x8011285C,
           0x8011286C, 0x80112870, 0x80112874, 0x80112878, 0x8011287C, 0x80112884, 0x801128A4, 0x801128B0, 0x801128B4,
           0x801128BC, 0x801128E4, 0x801128FC, 0x80112904, 0x8011293C, 0x80112948, 0x80112960, 0x80112968, 0x80112970,
           0x80112974, 0x801129A4);
    ROUTINE(0x801127EC, 7) {
        full_frame.open();
        // The argument moves to s2 before the first call, since a0 does not survive calls. The
        // helpers and both paths take no actor parameter and read this register, so they work only
        // after this line has run.
        self = a0;
        CALL(resident_8006F0E4(self), 0x80112808, 8);
        self->byte_01() = true;
        a2 = progress_flags;  // the base that the store into 0x800BF818 goes through
        IF (progress_800BF816, AND(0x80112828, 4, (a3 = step_number) == step_1)) {
            RUN(0x80112838, 0x801128E8, first_path());
        } else {
            RUN(0x801128F0, 0x8011295C, second_path());
        }
        JOIN(0x80112978, 2);
        CALL(resident_8003315C(self), 0x80112980, 9);
        v0 = area_bits;
        v1 = area_number;  // left in v1 at the return
        // The shift binds tighter than the final &, so this tests a single bit of the word. The
        // mask keeps the shift within 0 to 31: area 35 gives 35 & 31 = 3 and tests bit 3, the same
        // bit as area 3. When the bit is set the field is left alone, not written false.
        if (!(v0 >> (v1 & 31) & 1)) {
            BLOCK(0x801129A4, 1);
            self->area_bit_clear() = true;
        }
        JOIN(0x801129A8, 6);
        return full_frame.ret(1);
    }
}

}  // namespace

BODY(stage_b, func_80111A74, set_up_by_step_80111A74());
BODY(stage_b, func_80111C08, set_up_by_step_80111C08());
BODY(stage_b, func_801127EC, set_up_by_progress_flags());

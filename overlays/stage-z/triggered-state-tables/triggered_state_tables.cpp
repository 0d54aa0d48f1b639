// Objects that wait for a trigger, then play a state table through and hand themselves on.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"

namespace stage_z::triggered_state_tables {
namespace {

// The values 0, 1 and 2 follow the order in which an object passes through them. Routines that
// increment the byte when the table ends leave it at 3, which no case matches, so on later runs
// they do nothing until the byte is changed elsewhere.
enum SubState : u8 { waiting_for_trigger, set_up_due, table_running };

/// The value of the flag byte +0x2B that is the trigger of six of these objects.
constexpr u8 trigger_value = 3;

// Both go into the state byte, not the sub-state byte: 9 from the two routines that wait on
// progress_800BF80F, 7 from play_table_or_take_state_7.
constexpr u8 state_9 = 9, state_7 = 7;
constexpr u8 highest_count = 9;

// These two name registers, s1 and s0, so play_when_triggered reads them without taking them as
// parameters; its callers must load both first. sub_state is the value read on entry: storing a
// new value in the object's byte does not change it for the rest of the run.
constexpr Ref<Actor> self{s1};
constexpr Int sub_state{s0};

/// Its sub-states up to the end of the table: answers true on the run in which the table has just ended. It starts in
/// the entry block, with its test for a sub-state of 1.
Answer play_when_triggered(Address table) {
    // Three routines share this section, so its addresses are offsets from the start of the
    // calling routine: 0x24 is 0x801225F0 for the routine at 0x801225CC and 0x801226C8 for the one
    // at 0x801226A4.
    SECTION(0x24) {
        if (sub_state == set_up_due) {
            BLOCK(0x74, 8);
            // Only the byte in the object moves on to 2 here; sub_state keeps the 1 that the
            // status store below relies on.
            self->sub_state() = table_running;
            CALL(resident_object_set_state_table(self, table_80140F7C, table), 0x94, 2);
            // The sub-state that led here, which is 1.
            self->state_table_status() = sub_state;
            // The run that sets the table does not step it: resident_80041098 is first called for
            // it on the next run, in the table_running case.
            return done(false);
        }
        RUN(0x24, 0x44, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(waiting_for_trigger) {
            BLOCK(0x4C, 4);
            // Any other value leaves the sub-state at 0, so the same test is made again on the
            // next run.
            if (self->flag_byte() != trigger_value) return done(false);
            BLOCK(0x5C, 4);
            // a0 still holds the 1 that the caller loaded after copying the object pointer out of
            // it, so this stores set_up_due. A caller that left the pointer in a0 would store that
            // pointer's low byte instead.
            self->sub_state() = a0;
            CALL(resident_80042354(1, 1), 0x6C, 2);
            return done(false);
        }
        WHEN(table_running) {
            BLOCK(0x9C, 2);
            CALL(resident_80041098(self), 0xA4, 4);
            // The status is read after the call, so the run whose call finishes the table is the
            // one that answers true. The sub-state is still 2 at that point; the caller has to
            // change it, or the next run would come here again.
            return done(self->state_table_status() == SequenceStatus::finished);
        }
        else return done(false);
    }
}

/// Triggered, it plays its table, and moves on to the sub-state after it.
Answer play_once(Address table) {
    constexpr Frame frame{32, 16, s1, ra, s0};

    STORES(0x801225D0, 0x801225D8, 0x801225DC, 0x80122628, 0x8012265C, 0x80122664, 0x8012268C);
    ROUTINE(0x801225CC, 9) {
        frame.open();
        // The order matters: the pointer must leave a0 before a0 becomes 1, the value that
        // play_when_triggered later stores as the next sub-state.
        self = a0, sub_state = self->sub_state(), a0 = 1;
        RUN(0x801225F0, 0x80122670, play_when_triggered(table));
        // passed() is the answer of the RUN just above, true only on the run in which the table
        // ended.
        if (passed()) {
            BLOCK(0x80122680, 4);
            // This works on the byte in memory, which is 2 by now, and makes it 3. The object
            // therefore does not react to a second trigger.
            ++self->sub_state();
        }
        JOIN(0x80122690, 5);
        return frame.ret();
    }
}

/// Triggered, it plays its table, then moves on to the sub-state after it and calls resident_80042310.
Answer play_table_once() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    STORES(0x801226A8, 0x801226B0, 0x801226B4, 0x80122700, 0x80122734, 0x8012273C, 0x80122768);
    ROUTINE(0x801226A4, 9) {
        frame.open();
        self = a0, sub_state = self->sub_state(), a0 = 1;
        RUN(0x801226C8, 0x80122748, play_when_triggered(0x8013E8B0));
        if (passed()) {
            BLOCK(0x80122758, 5);
            ++self->sub_state();
            // The sub-state is already 3 here, so the next run cannot pass again and the call is
            // made once for each time the table plays.
            CALL(resident_80042310(), 0x8012276C);
        }
        BLOCK(0x8012276C, 5);
        return frame.ret();
    }
}

/// Triggered, it plays its table, and waits for the trigger again.
Answer play_table_on_every_trigger() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    STORES(0x80122A58, 0x80122A60, 0x80122A64, 0x80122AB0, 0x80122AE4, 0x80122AEC, 0x80122B0C);
    ROUTINE(0x80122A54, 9) {
        frame.open();
        self = a0, sub_state = self->sub_state(), a0 = 1;
        RUN(0x80122A78, 0x80122AF8, play_when_triggered(0x8013ED98));
        if (passed()) {
            BLOCK(0x80122B08, 2);
            // Storing 0 instead of incrementing makes the object reusable. The flag byte is not
            // cleared in this routine, so if it still reads 3 on the next run the table is set up
            // again straight away.
            self->sub_state() = waiting_for_trigger;
            CALL(resident_80042310(), 0x80122B10);
        }
        BLOCK(0x80122B10, 5);
        return frame.ret();
    }
}

/// Triggered, it sets byte 0x800BFA11 and plays its table, at whose end it sets its main state to 3.
Answer play_table_and_set_main_state_3() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    // One register supplies the 1 for the sub-state, for progress_800BFA11 and for the third
    // argument of two of the calls.
    constexpr Int one{a2};
    constexpr Address epilogue_at = 0x801224D0;

    STORES(0x80122400, 0x80122408, 0x8012240C, 0x80122460, 0x80122468, 0x80122490, 0x80122498, 0x801224C4, 0x801224CC);
    ROUTINE(0x801223FC, 9) {
        frame.open();
        self = a0, sub_state = self->sub_state(), one = 1;
        if (sub_state == set_up_due) {
            BLOCK(0x80122474, 8);
            self->sub_state() = table_running;
            CALL(resident_object_set_state_table(self, table_80140F7C, 0x8013E798), 0x80122494, 2);
            // sub_state is 1 in this branch, so the status gets 1, as in play_when_triggered.
            self->state_table_status() = sub_state;
            goto epilogue;
        }
        RUN(0x80122420, 0x80122440, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(waiting_for_trigger) {
            BLOCK(0x80122448, 4);
            if (self->flag_byte() != trigger_value) goto epilogue;
            BLOCK(0x80122458, 5);
            self->sub_state() = one;
            // The progress byte is set on the run that sees the trigger, two stages before the
            // table ends, so it already reads 1 while the table plays.
            progress_800BFA11 = one;
            CALL(resident_80042354(1, 3, one), 0x8012246C, 2);
        }
        WHEN(table_running) {
            BLOCK(0x8012249C, 2);
            CALL(resident_80041098(self, a1, one), 0x801224A4, 4);
            if (self->state_table_status() != SequenceStatus::finished) goto epilogue;
            BLOCK(0x801224B4, 5);
            ++self->sub_state();
            CALL(resident_80042310(), 0x801224C8, 2);
            // The other routines here change at most the state or sub-state byte; this one ends by
            // changing the main state, after the sub-state has become 3 and resident_80042310 has
            // been called.
            self->main_state() = Life::state_3;
        }
    epilogue:
        BLOCK(epilogue_at, 5);
        return frame.ret();
    }
}

/// Triggered, it plays one of two tables, and then waits for the trigger again; a table that ends while 0x800BF92E is
/// 0xFF also sets state 7.
Answer play_table_or_take_state_7() {
    constexpr Frame frame{24, 16, s0, ra};
    // These hide the outer names: the object is in s0 here and the sub-state in v1, a register
    // that a call may overwrite.
    constexpr Ref<Actor> self{s0};
    constexpr Int sub_state{v1};

    STORES(0x80122784, 0x8012278C, 0x801227D8, 0x801227F4, 0x80122840, 0x8012286C, 0x80122874);
    ROUTINE(0x80122780, 8) {
        frame.open();
        self = a0, sub_state = self->sub_state(), a0 = 1;
        if (sub_state == set_up_due) {
            BLOCK(0x801227F0, 7);
            self->sub_state() = table_running;
            // The table is picked on the set-up run, not on the run that saw the trigger, so a
            // change of progress_800BFB02 between the two still counts. Nonzero takes 0x8013EC00,
            // zero takes 0x8013EBD0.
            if (progress_800BFB02) {
                BLOCK(0x8012280C, 5);
                a2 = 0x8013EC00;
            } else {
                BLOCK(0x80122820, 4);
                a2 = 0x8013EBD0;
            }
            JOIN(0x80122830, 2);
            CALL(resident_object_set_state_table(self, table_80140F7C, a2), 0x80122838, 3);
            // The literal is needed because sub_state lives in v1 and cannot be relied on after
            // the call.
            self->state_table_status() = 1;
            goto epilogue;
        }
        RUN(0x801227A0, 0x801227C0, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(waiting_for_trigger) {
            BLOCK(0x801227C8, 4);
            if (self->flag_byte() != trigger_value) goto epilogue;
            BLOCK(0x801227D8, 4);
            self->sub_state() = a0;
            CALL(resident_80042354(1, 1), 0x801227E8, 2);
        }
        WHEN(table_running) {
            BLOCK(0x80122844, 2);
            CALL(resident_80041098(self), 0x8012284C, 4);
            if (self->state_table_status() != SequenceStatus::finished) goto epilogue;
            BLOCK(0x8012285C, 4);
            // The byte is tested only once the table has finished. With any value but 0xFF the
            // state stays as it is, and the reset below lets the trigger start the object again.
            if (progress_800BF92E == progress_255) {
                BLOCK(0x8012286C, 1);
                self->state() = state_7;
            }
            JOIN(0x80122870, 2);
            // Both paths reset the sub-state, so state 7 is also entered with a sub-state of 0.
            self->sub_state() = waiting_for_trigger;
            CALL(resident_80042310(), 0x80122878);
        }
    epilogue:
        BLOCK(0x80122878, 4);
        return frame.ret();
    }
}

/// Once byte 0x800BF80F is clear it counts progress_counter up, at most to 9, clears progress_800BF9C3, plays its
/// table and hands itself on.
Answer count_and_play_table() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int one{v1}, count{v0};

    STORES(0x80122964, 0x8012296C, 0x80122970, 0x801229C8, 0x801229E8, 0x801229F0, 0x80122A10, 0x80122A18, 0x80122A34,
           0x80122A3C);
    ROUTINE(0x80122960, 9) {
        frame.open();
        self = a0, sub_state = self->sub_state(), one = 1;
        if (sub_state == set_up_due) {
            BLOCK(0x801229F4, 8);
            self->sub_state() = table_running;
            CALL(resident_object_set_state_table(self, table_80140F7C, 0x8013ED18), 0x80122A14, 2);
            self->state_table_status() = sub_state;
            goto epilogue;
        }
        RUN(0x80122984, 0x801229A8, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(waiting_for_trigger) {
            BLOCK(0x801229B0, 4);
            // No flag byte is needed here: the object starts by itself on the first run that finds
            // this byte zero.
            if (progress_800BF80F) goto epilogue;
            BLOCK(0x801229C0, 3);
            self->sub_state() = one;
            CALL(resident_80042354(1, 1), 0x801229CC, 7);
            // The test comes before the addition, so a count of 8 becomes 9 and a count of 9 is
            // left alone. The sub-state is already 1, so the count rises at most once per play.
            if ((count = progress_counter) < highest_count) {
                BLOCK(0x801229E8, 1);
                progress_counter = count + 1;
            }
            JOIN(0x801229EC, 2);
            // Reached whether or not the counter rose, so the byte is cleared even when the count
            // is already at its limit.
            progress_800BF9C3 = 0;
        }
        WHEN(table_running) {
            BLOCK(0x80122A1C, 2);
            CALL(resident_80041098(self), 0x80122A24, 4);
            if (self->state_table_status() != SequenceStatus::finished) goto epilogue;
            BLOCK(0x80122A34, 3);
            self->state() = state_9;
            // The sub-state goes back to 0 together with the change of state, so state 9 does not
            // inherit the 2 of the running table.
            self->sub_state() = waiting_for_trigger;
            CALL(resident_80042310(), 0x80122A40);
        }
    epilogue:
        BLOCK(0x80122A40, 5);
        return frame.ret();
    }
}

/// Once byte 0x800BF80F is clear it plays its table and hands itself on.
Answer play_table_and_hand_on(Address table) {
    // It takes the same steps as count_and_play_table without the counter; the table is a
    // parameter because two routines use this body.
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int one{v1};

    STORES(0x80122B28, 0x80122B30, 0x80122B34, 0x80122B8C, 0x80122B98, 0x80122BB8, 0x80122BC0, 0x80122BDC, 0x80122BE4);
    ROUTINE(0x80122B24, 9) {
        frame.open();
        self = a0, sub_state = self->sub_state(), one = 1;
        if (sub_state == set_up_due) {
            BLOCK(0x80122B9C, 8);
            self->sub_state() = table_running;
            CALL(resident_object_set_state_table(self, table_80140F7C, table), 0x80122BBC, 2);
            self->state_table_status() = sub_state;
            goto epilogue;
        }
        RUN(0x80122B48, 0x80122B6C, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(waiting_for_trigger) {
            BLOCK(0x80122B74, 4);
            if (progress_800BF80F) goto epilogue;
            BLOCK(0x80122B84, 3);
            // Stored before the calls, so the next run goes to the set-up branch and does not test
            // progress_800BF80F again.
            self->sub_state() = one;
            CALL(resident_80042354(1, 1), 0x80122B90, 3);
            progress_800BF9C3 = 0;
        }
        WHEN(table_running) {
            BLOCK(0x80122BC4, 2);
            CALL(resident_80041098(self), 0x80122BCC, 4);
            if (self->state_table_status() != SequenceStatus::finished) goto epilogue;
            BLOCK(0x80122BDC, 3);
            // From here on the state byte is 9; the waiting sub-state is what that state starts
            // with.
            self->state() = state_9;
            self->sub_state() = waiting_for_trigger;
            CALL(resident_80042310(), 0x80122BE8);
        }
    epilogue:
        BLOCK(0x80122BE8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::triggered_state_tables

BODY(stage_z, func_801223FC, stage_z::triggered_state_tables::play_table_and_set_main_state_3());
BODY(stage_z, func_801225CC, stage_z::triggered_state_tables::play_once(0x8013E820));
BODY(stage_z, func_801226A4, stage_z::triggered_state_tables::play_table_once());
BODY(stage_z, func_80122780, stage_z::triggered_state_tables::play_table_or_take_state_7());
BODY(stage_z, func_80122888, stage_z::triggered_state_tables::play_once(0x8013E868));
BODY(stage_z, func_80122960, stage_z::triggered_state_tables::count_and_play_table());
BODY(stage_z, func_80122A54, stage_z::triggered_state_tables::play_table_on_every_trigger());
BODY(stage_z, func_80122B24, stage_z::triggered_state_tables::play_table_and_hand_on(0x8013EDD0));
BODY(stage_z, func_80122BFC, stage_z::triggered_state_tables::play_table_and_hand_on(0x8013EE10));

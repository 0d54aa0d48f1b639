// The sixteen-state record routine: its states hand the record to the resident object-state routines with fixed state
// codes, run a vertical motion until a resident routine reports its end, place the record beside its parent, spawn two
// companion records, and end in main state 23. Where a state does not move on by itself, +6 is written elsewhere.
#include "overlays/stage-b/large-record-motions/motions.h"

namespace stage_b_motions {
namespace {

// Values of the sub-state +6 that the code needs by name. state_count is the bound of the jump: a
// value of 16 or more is turned away before the table is read.
enum HandlerState { state_3 = 3, state_11 = 11, state_count = 16 };
enum StateCode { code_2 = 2, code_18 = 18, code_22 = 22, code_113 = 113 };
// The value 3 is stored over the whole byte, so it also drops the bit 8 that state 1 sets; only
// state 1 uses an OR that keeps the other bits.
constexpr int kind_active_3 = ActorFlag::bit_0x01 | ActorFlag::flag_0x02,
              kind_active_bit_3 = 8;  // in its kind/active byte

constexpr Table<u32> state_table{0x80109C7C};
constexpr Routine spawn_nine_kind_actor{0x8011B4F0};
constexpr Routine spawn_variant_4_catcher{0x8012C724};  // stage B: its 0 means "no companion was created"

// The handlers take no record argument: they all work through s2, which holds the record only
// after sixteen_state_routine has copied a0 there. s2 is saved by that routine's frame and so
// survives the resident calls.
constexpr Ref<MainActor> self{s2};

/// Blocks 2, `count`: RUN(first, first + 8, ...).
Answer calls_of_states_0_3_7(int count) {
    // `count` is the length of the last block in instructions. States 0 and 3 pass 3 because they
    // still jump to the shared tail (0x80113A50 to 0x80113A5C for state 0); state 7 passes 2
    // because it runs straight into it.
    SECTION(0) {
        self->byte_146() = 0;
        CALL(resident_80054198(self), 0x00, 2);
        CALL(resident_80053D90(self), 0x08, count);
        return done();
    }
}

// ---- states 4 to 6: the vertical motion ----

/// The state as read before the step that raises it.
constexpr Int step_before{v1};

// Starts the motion with a negative speed that vertical_step then raises by 768 a run. It does not
// raise the sub-state itself: it leaves the old value, 4, in step_before, and the routine stores 5
// at `next`.
Answer state_4() {
    SECTION(0x80113AF0) {
        self->vertical_speed_50() = -16384;
        // While this progress bit is set, the nine-kind actor is not spawned; the rest of the
        // state runs either way.
        if (!progress_800BFE56_bit_0x10()) {
            BLOCK(0x80113AF0, 2);
            CALL(spawn_nine_kind_actor(self), 0x80113AF8, 1);
        }
        JOIN(0x80113AFC, 3);
        CALL(resident_object_change_state(self, code_2, 4), 0x80113B08, 5);
        self->byte_147() = 0;
        self->speed() = 2560;
        CALL(resident_800551C4(self), 0x80113B1C, 4);
        step_before = self->sub_state();  // read before +0x145 is set
        self->byte_145() = 1;
        return done();
    }
}

/// Leaves the new vertical speed in v0. Blocks 3, 3, 2, `count`: RUN(first, first + 0x20, ...).
Answer vertical_step(int count) {
    constexpr int speed_step = 768, step_58 = 256;

    SECTION(0) {
        CALL(resident_800541F4(self, 1), 0x00, 3);
        CALL(resident_80056B48(self, 1), 0x0C, 3);
        CALL(resident_80054650(self, 0), 0x18, 2);
        CALL(resident_80055D5C(self), 0x20, count);
        {  // both are read before either is stored
            const u16 half_58 = self->half_58();
            // The speed is cut to 16 bits here, and state_6 caps it at 14336 on each run, which
            // keeps the sum well inside that range.
            const s16 speed = self->vertical_speed_50() + speed_step;
            self->vertical_speed_50() = speed;
            self->half_58() = half_58 + step_58;
            v0 = speed;
        }
        return done();
    }
}

// Takes the speed from the field, not from v0, so a cap has to be stored before this is called. A
// speed of 512 adds 512 * 256 = 131072 to fine_y.
void add_speed_to_y() { self->fine_y() += self->vertical_speed_50() * 256; }

Answer state_5() {
    constexpr Int speed{v0};

    SECTION(0x80113B38) {
        RUN(0x80113B38, 0x80113B58, vertical_step(8));
        // The test is strict, so a speed of exactly 0 stays in this state. By these steps alone,
        // -16384 reaches -256 after 21 runs and 512 on the 22nd, which moves the record on to
        // state 6.
        if (speed > 0) {
            BLOCK(0x80113B78, 7);
            self->kind_active_byte() = kind_active_3;
            self->byte_145() = 2;
            ++self->sub_state();
        }
        JOIN(0x80113B94, 6);
        add_speed_to_y();
        return done();
    }
}

/// Answers whether resident_8005444C has reported the motion's end.
Answer state_6() {
    constexpr int speed_cap = 14336;
    constexpr Int speed{v0};

    SECTION(0x80113BB8) {
        RUN(0x80113BB8, 0x80113BD8, vertical_step(10));
        // Coming from state 5 with 512, 18 runs give 14336, which passes unchanged; the 19th gives
        // 15104 and is cut back. The new speed still counts in this run's y, since the add comes
        // after the cap.
        if (speed > speed_cap) {
            BLOCK(0x80113C00, 2);
            self->vertical_speed_50() = speed_cap;
        }
        JOIN(0x80113C08, 7);
        add_speed_to_y();
        CALL(resident_8005444C(self), 0x80113C24, 2);
        return done(v0 != 0);
    }
}

// ---- state 10: beside the parent, then at a fixed place ----

constexpr int place_x = 4350, place_y = -11626, place_z = 15683;

/// Without a companion record from spawn_variant_4_catcher, the record goes back to main state 0.
Answer state_10_sub_state_2() {
    // The mode given to follow_record, and only when the companion was created.
    constexpr int follow_mode = 20;

    SECTION(0x80113DE4) {
        BLOCK(0x80113DE4, 8);
        self->x() = place_x;
        self->y() = place_y;
        self->byte_01() = true;
        self->z() = place_z;
        CALL(resident_80053D90(self), 0x80113E04, 3);
        self->byte_147() = 1;
        CALL(resident_80054198(self), 0x80113E10, 2);
        CALL(resident_80055284(self), 0x80113E18, 4);
        CALL(resident_object_change_state(self, code_2, 0), 0x80113E28, 2);
        CALL(spawn_variant_4_catcher(self), 0x80113E30, 2);
        // v0 still holds the spawner's answer and must be tested before anything else uses the
        // register. The two branches differ in where the record goes next: main state 0 with +6
        // and +7 cleared, or state 11 of this routine on its next run.
        if (!v0) {
            BLOCK(0x80113E38, 8);
            self->kind_active_byte() = kind_active_3;
            self->half_172() = 30;
            set_state(self, main_state_0);
        } else {
            BLOCK(0x80113E58, 8);
            self->kind_active_byte() = kind_active_bit_3;
            self->sub_state() = state_11;
            self->half_172() = 0;
            follow_record->mode_byte() = follow_mode;
        }
        return done();
    }
}

// Chooses one of three steps by +7, which state 9 clears beforehand. Steps 0 and 1 do not store
// +7, so the record repeats them until it is written elsewhere, and a value above 2 matches no
// step.
Answer state_10() {
    enum SubSubState { sub_state_0, sub_state_1, sub_state_2 };
    constexpr Int sub_sub_state{v1}, heading{v0};
    constexpr Ref<ParentRecord> parent{s1};

    SECTION(0x80113D08) {
        sub_sub_state = self->byte_07();  // the sub-sub-state of state 10
        s0 = 1;
        RUN(0x80113D08, 0x80113D2C, section::pass_tree_of_three(sub_sub_state));
        SELECT(sub_sub_state)
        WHEN(sub_state_0) {
            BLOCK(0x80113D34, 2);
            CALL(resident_80076D68(self), 0x80113D3C, 7);
            heading = self->heading();  // read before the parent
            parent = self->parent_record();
            // The heading must still be in v0 at this point, so no call may come between its read
            // and this line. With heading 0 and a radius of 100 the angle is a half turn, the
            // cosine is -1, and the record lands at the parent's x - 100 with the same z.
            RUN(0x80113D58, 0x80113D80, place_round_parent(self, parent, 14, nullptr, &heading));
            place_at_parent_height(self, parent);
        }
        WHEN(sub_state_1) {
            BLOCK(0x80113DB8, 9);
            // Moves y by 64 a run and stops it at place_y: -11650 would become -11586 and is set
            // to -11626. A y already past the target is put on it in a single run.
            if ((self->y() += 64) >= place_y) {
                BLOCK(0x80113DDC, 2);
                self->y() = place_y;
            }
        }
        WHEN(sub_state_2) RUN(0x80113DE4, 0x80113E58, state_10_sub_state_2());
        return done();
    }
}

// Runs once, since it raises the sub-state to 12 itself; state_12 then does the waiting.
Answer state_11_step() {
    SECTION(0x80113E84) {
        CALL(resident_80055E28(self, 1), 0x80113E84, 2);
        CALL(resident_80055D5C(self), 0x80113E8C, 3);
        CALL(resident_80055F48(self, 0), 0x80113E98, 6);
        self->byte_146() = 0;
        ++self->sub_state();
        CALL(resident_80053D90(self), 0x80113EB0, 5);
        self->half_58() = 0;
        CALL(resident_object_change_state(self, code_22, 3), 0x80113EC4, 2);
        return done();
    }
}

/// Moves to main state 23 once resident_80076D68 answers 1, with +0x4A lowered when resident_80055844 answers nonzero.
/// Answers whether it has.
Answer state_12() {
    constexpr int main_state_23 = 23, call_15 = 15, call_37 = 37;
    constexpr Int answer_80076D68{v0}, reduction{v1};

    SECTION(0x80113ED8) {
        CALL(resident_80055E28(self, 1), 0x80113ED8, 2);
        CALL(resident_80055D5C(self), 0x80113EE0, 2);
        CALL(resident_80076D68(self), 0x80113EE8, 4);
        // Only the answer 1 ends the wait; any other value, nonzero ones included, leaves the
        // state as it is for the next run.
        if (answer_80076D68 != 1) return done(false);
        BLOCK(0x80113EF8, 6);
        // Main state 23 is entered at sub-state 1, not at the default 0.
        set_state(self, main_state_23, 1);
        self->byte_145() = 1;
        self->vertical_speed_50() = 0;
        CALL(resident_80055844(), 0x80113F10, 2);
        // On a zero answer +0x4A keeps its value; otherwise it loses 2048 if byte +0x165 is set
        // and 1024 if not.
        if (v0) {
            BLOCK(0x80113F18, 4);
            if (self->byte_165()) {
                BLOCK(0x80113F28, 3);
                reduction = 2048;
            } else {
                BLOCK(0x80113F34, 3);
                reduction = 1024;
            }
            JOIN(0x80113F40, 2);
            self->half_4A() -= reduction;  // the vertical speed here is +0x50
        }
        JOIN(0x80113F48, 3);
        CALL(resident_80074590(call_15, 0, 0), 0x80113F54, 4);
        CALL(resident_80074590(call_37, 0, 0), 0x80113F64, 4);
        CALL(resident_object_change_state(self, code_18, 4), 0x80113F74, 4);
        return done(true);
    }
}

// Runs one state per call, chosen by +6. State 0 leads to 1; 3 to 6 follow one another, and 6 goes
// on to 7 and 8 or back to 3; 9 runs into 10, and 10 leads to 11 and 12 or out to main state 0.
// States 1, 2 and 8 store no new sub-state. Several states share a tail through the labels, with
// their values waiting in v1 or a1.
Answer sixteen_state_routine() {
    constexpr Frame full_frame{32, 16, s2, ra, s1, s0};  // the shared frame, saved in another order
    constexpr Int sub_state{v1}, object_state{a1};
    constexpr Address cases_page = 0x80110000;

    STORES(0x801139F8, 0x80113A00, 0x80113A04, 0x80113A08, 0x80113A44, 0x80113A74, 0x80113A80, 0x80113A98, 0x80113AA4,
           0x80113AB8, 0x80113AD4, 0x80113B10, 0x80113B18, 0x80113B28, 0x80113B68, 0x80113B74, 0x80113B7C, 0x80113B88,
           0x80113B90, 0x80113BA8, 0x80113BE8, 0x80113BFC, 0x80113C00, 0x80113C20, 0x80113C2C, 0x80113C6C, 0x80113C80,
           0x80113C84, 0x80113C94, 0x80113CB8, 0x80113CE4, 0x80113CEC, 0x80113CF4, 0x80113D7C, 0x80113D9C, 0x80113DB4,
           0x80113DC4, 0x80113DDC, 0x80113DE8, 0x80113DF0, 0x80113DF8, 0x80113E00, 0x80113E0C, 0x80113E3C, 0x80113E44,
           0x80113E48, 0x80113E4C, 0x80113E54, 0x80113E58, 0x80113E64, 0x80113E6C, 0x80113E74, 0x80113EA0, 0x80113EAC,
           0x80113EC0, 0x80113EF8, 0x80113EFC, 0x80113F00, 0x80113F04, 0x80113F0C, 0x80113F40);
    ROUTINE(0x801139F4, 11) {
        full_frame.open();
        self = a0;
        sub_state = self->sub_state();
        v0 = cases_page;  // readied for the table; a state past it returns with this
        if (sub_state >= state_count) goto finish;
        BLOCK(0x80113A20, 7);
        // Each slot is four bytes: state 12 reads its target from 0x80109C7C + 48 = 0x80109CAC.
        sub_state = state_table.address + sub_state * 4;  // the jump leaves the state's slot in v1
        JUMP((Cell<u32>{u32(sub_state)}), v0)
        CASE(0x80113A3C, 3) {  // state 0
            RUN(0x80113A48, 0x80113A50, calls_of_states_0_3_7(3));
            // Set after the calls because a1 is an argument register that a call may overwrite;
            // the shared tail passes it on as the object state.
            object_state = code_113;
            goto next_with_object_state;
        }
        CASE(0x80113A5C, 3) {  // state 1
            CALL(resident_80022C0C(self, 1), 0x80113A68, 7);
            {  // the kind/active byte is read before +0x172 is cleared
                const u8 kind_active = self->kind_active_byte();
                self->half_172() = 0;
                self->kind_active_byte() = kind_active | kind_active_bit_3;
            }
            CALL(resident_80056D44(self, 0), 0x80113A84, 2);
        }
        CASE(0x80113A8C, 7) {  // state 2
            self->kind_active_byte() = kind_active_3;
            self->half_172() = 20;
            CALL(resident_80056D44(self, 0), 0x80113AA8, 2);
        }
        CASE(0x80113AB0, 3) {  // state 3
            RUN(0x80113ABC, 0x80113AC4, calls_of_states_0_3_7(3));
            object_state = code_18;
            goto next_with_object_state;
        }
        CASE(0x80113AD0, 8) {
            RUN(0x80113AF0, 0x80113B1C, state_4());
            goto next;
        }
        CASE(0x80113B2C, 3) RUN(0x80113B38, 0x80113B94, state_5());
        CASE(0x80113BAC, 3) {
            RUN(0x80113BB8, 0x80113C24, state_6());
            if (!passed()) goto finish;
            BLOCK(0x80113C2C, 7);
            self->kind_active_byte() = kind_active_3;
            // Either progress value sends the record back to state 3, so the whole motion of
            // states 4 to 6 is played again. Only when both are zero does it go on to state 7.
            IF (progress_800BFE55, OR(0x80113C48, 4, progress_800BFAD5)) {
                BLOCK(0x80113C84, 2);
                self->sub_state() = state_3;
                goto finish;
            }
            BLOCK(0x80113C58, 6);
            // Scales the heading from 4096 to 256 parts a turn, so that it fits the byte: a
            // quarter turn, 1024, becomes 64.
            self->byte_2B() = u8(s32(self->base_heading()) >> 4);
            CALL(resident_80022C0C(self, 1), 0x80113C70, 1);
            step_before = self->sub_state();
        next:
            JOIN(0x80113C74, 4);
            // Reached with 4 from state 4 and with 6 from state 6. Both read the value after their
            // last call, as v1 need not survive one.
            self->sub_state() = step_before + 1;
        }
        CASE(0x80113C8C, 3) {  // state 7
            RUN(0x80113C98, 0x80113CA0, calls_of_states_0_3_7(2));
            object_state = code_2;
        next_with_object_state:
            JOIN(0x80113CA8, 5);
            ++self->sub_state();
            CALL(resident_object_change_state(self, object_state, 4), 0x80113CBC, 2);
        }
        CASE(0x80113CC4, 2) CALL(resident_80076D68(self), 0x80113CCC, 2);
        CASE(0x80113CD4, 5) {
            self->byte_146() = 0;
            CALL(resident_object_change_state(self, code_41, 4), 0x80113CE8, 8);
            self->byte_07() = 0;
            // Control does not leave here: state 10 runs in this same call, with +7 just cleared,
            // so the record is already placed beside its parent on this run.
            ++self->sub_state();
            ENTRY(0x80113CF8, 4);
            RUN(0x80113D08, 0x80113E58, state_10());
        }
        ALSO(0x80113CF8);
        CASE(0x80113E78, 3) {
            RUN(0x80113E84, 0x80113EC4, state_11_step());
            goto call_800551C4;
        }
        CASE(0x80113ECC, 3) {
            RUN(0x80113ED8, 0x80113F74, state_12());
            // This call belongs to the run in which state_12 has switched to main state 23;
            // resident_800551C4 follows on the waiting runs too.
            if (passed()) CALL(resident_800538E0(self, self->position(), 0), 0x80113F84);
        call_800551C4:
            BLOCK(0x80113F84, 2);
            CALL(resident_800551C4(self), 0x80113F8C);
        }
        // This address is the return block itself, so a slot that holds it makes its state do
        // nothing.
        ALSO(0x80113F8C);
        END_JUMP_WITH_WORD
    finish:
        BLOCK(0x80113F8C, 6);
        return full_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_motions

BODY(stage_b, func_801139F4, stage_b_motions::sixteen_state_routine());

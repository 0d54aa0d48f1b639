// The spin actor's behaviour routine.
#include "game/compare_tree.h"
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

/// A spin_class_table entry.
struct ClassEntry : Record {
    // Entries lie two bytes apart although one byte is declared: variant 3 reads the byte at
    // 0x80141E1C + 6.
    static constexpr u32 size = 2;
    FIELD(u8, class_byte, 0)
};

// state2_count is the bound for spin_state2_table, and launching is the state main_state_2 stores
// before its first launch call.
constexpr int state2_count = 12, launching = 2;
constexpr Array<ClassEntry> spin_class_table{0x80141E1C};
constexpr Table<u32> spin_state2_table{0x8010A25C};

constexpr Routine wake{0x80133E7C}, roam{0x80133FF4}, attack{0x80134350}, recoil{0x80134998}, launch_state{0x80134CB4};

/// The record as the frame sees it.
struct SpinActorFrame : SpinActor {
    FIELD(s16, state_timer, 0x42)  // the timer of the state routines
};

// behave loads s0 once, and the sections below rely on it staying the actor across their calls.
constexpr Ref<SpinActorFrame> self{s0};
// The tail switch travels in v0, where calls also leave their answers, so a section has to load it
// after its last call and behave has to test it before making another.
constexpr Int state{v1}, tail_switch_value{v0};

/// It is not tried again: if resident_800519E0 answers nonzero, the actor runs half set up.
Answer set_up() {
    constexpr int value_7 = 7, slot_800ECFBC = 25, slot_800ECFC0 = 26, first_cleared = 2, last_cleared = 8;
    constexpr s16 value_FC00 = -0x400;
    constexpr Address block_80143E40 = 0x80143E40;
    constexpr Var<s16> index{a0};

    SECTION(0x80133ADC) {
        BLOCK(0x80133ADC, 14);
        // Moves the main state on before the call that can fail, which is why a failed set-up is
        // not repeated.
        self->main_state() = Life::active;
        {
            const u8 variant = self->variant();
            self->contact() = 0;
            self->state_5F() = 0;
            self->hold_counter() = 0;
            self->state_5E() = false;
            self->air_state() = on_ground;
            self->class_byte() = spin_class_table[variant]->class_byte();
        }
        index = first_cleared;
        do {
            JOIN(0x80133B14, 10);
            self->halves_from_60(index) = 0;
        } while (++index <= last_cleared);
        // Runs for index 2 to 8, so seven halves are cleared; the test comes after the store.
        BLOCK(0x80133B3C, 3);
        CALL(copy_shape(self, shape_0), 0x80133B48, 8);
        // Overwrites s1, where behave keeps the main state. That holds up because behave does not
        // read it again once set_up has been chosen.
        s1 = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_7, resource_ptr_table[slot_800ECFBC], block_80143E40), 0x80133B68, 2);
        // A nonzero answer skips all the rest: the part selection, resource, part set, turn phase
        // and facing copy keep what the record held.
        if (v0) {
            v0 = -1;
            return done();
        }
        BLOCK(0x80133B70, 10);
        self->part_select() = -1;
        self->byte_0B() = 0;
        self->resource() = resource_ptr_table[slot_800ECFC0];
        // With the progress bit set the actor starts out roaming with a fresh timer. The other
        // branch stores no state, so the record's own value stands, and it adds flag 0x04 to the
        // active byte.
        if (progress_800BFE56_bit_0x10()) {
            BLOCK(0x80133B98, 4);
            self->kind_active_byte() = kind_active_0x11;
            CALL(set_parts(self, part_set_1), 0x80133BA8, 4);
            self->state_timer() = 0;
            self->state() = roam_state;
        } else {
            BLOCK(0x80133BB8, 4);
            self->kind_active_byte() = kind_active_0x11 | ActorFlag::flag_0x04;
            CALL(set_parts(self, part_set_0), 0x80133BC8);
        }
        BLOCK(0x80133BC8, 9);
        self->part(0)->half_0A() = value_FC00;
        self->half_54() = 0;
        CALL(resident_80041194(self, 0, 1, 0), 0x80133BEC, 3);
        CALL(resident_8004130C(self, 1), 0x80133BF8, 5);
        self->turn_phase() = idle;
        self->facing_copy() = self->facing_flag();
        return done();
    }
}

/// Passes when the tail is to run, which calls resident_800518FC if `tail_switch_value` is nonzero.
Answer run() {
    constexpr Int hold{v0};

    SECTION(0x80133C0C) {
        BLOCK(0x80133C0C, 4);
        if (self->state() != wake_state) {
            BLOCK(0x80133C1C, 2);
            CALL(zone_group_test(self), 0x80133C24);
        }
        BLOCK(0x80133C24, 4);
        hold = self->hold_counter();
        // A hold of 3 makes three calls skip the state routine, and the fourth runs it. Held calls
        // still clear the contact byte, limit z and reach the tail. As this precedes the gate
        // test, the hold runs down even while the gate is closed.
        if (hold) {
            BLOCK(0x80133C34, 2);
            self->hold_counter() = hold - 1;
            goto finish;
        }
        // Either byte being nonzero stops the state routine and the tail as well, and leaves the
        // contact byte uncleared for a later run.
        IF (AT(0x80133C3C, 5, progress_800BF809), OR(0x80133C50, 4, object_gate_byte)) return done(false);
        BLOCK(0x80133C60, 2);
        CALL(resident_80076D68(self), 0x80133C68, 4);
        self->answer_76D68() = v0;
        state = self->state();
        RUN(0x80133C78, 0x80133C9C, section::pass_wide_tree_of_three(state));
        SELECT(state)
        WHEN(wake_state) {
            BLOCK(0x80133CA4, 2);
            CALL(wake(self), 0x80133CAC, 2);
        }
        WHEN(roam_state) {
            BLOCK(0x80133CB4, 2);
            CALL(roam(self), 0x80133CBC, 2);
        }
        WHEN(spin_attack_state) {
            BLOCK(0x80133CC4, 2);
            CALL(attack(self), 0x80133CCC);
        }
    finish:
        BLOCK(0x80133CCC, 5);
        // Cleared after the state routine, not before it, because the motion and ground steps read
        // the contact byte during that routine.
        self->contact() = 0;
        self->state_5F() = 0;
        if (self->z() < lowest_z) {
            BLOCK(0x80133CE0, 2);
            self->z() = lowest_z;
        }
        JOIN(0x80133CE8, 3);
        tail_switch_value = self->tail_switch();
        return done(true);
    }
}

Answer recoil_state() {
    SECTION(0x80133D40) {
        // A closed gate leaves just this section: unlike in run(), main_state_2 still clears the
        // contact byte and lets the tail run.
        IF (progress_800BF809, OR(0x80133D40, 4, object_gate_byte)) return done();
        BLOCK(0x80133D50, 2);
        CALL(resident_80076D68(self), 0x80133D58, 3);
        // Has to be stored before recoil runs, since end_recoil waits for this answer to be 1.
        self->answer_76D68() = v0;
        CALL(recoil(self), 0x80133D64, 5);
        if (self->z() < lowest_z) {
            BLOCK(0x80133D78, 2);
            self->z() = lowest_z;
        }
        return done();
    }
}

/// Table case 0x80133D80: while the sub-state is 0, clears bit 0x40, sets part set 7, calls resident_80026100 and
/// resident_80074590 and counts the sub-state up; on every call it turns the heading half round, with spin_angle at
/// 2048.
Answer turn_about() {
    SECTION(0x80133D88) {
        CALL(resident_80076D68(self), 0x80133D88, 4);
        self->answer_76D68() = v0;
        if (self->sub_state() == 0) {
            BLOCK(0x80133D98, 6);
            self->flags_1B() &= ~bit_0x40;
            CALL(set_parts(self, part_set_7), 0x80133DB0, 2);
            CALL(resident_80026100(8), 0x80133DB8, 4);
            CALL(resident_80074590(code_147, 0, 0), 0x80133DC8, 4);
            ++self->sub_state();
        }
        JOIN(0x80133DD8, 7);
        self->spin_angle() = half_turn;
        // Heading 3000 becomes 5048, which the mask brings back to 952. The heading is added to on
        // each call while the spin angle is simply stored, so a second call turns the heading
        // back.
        self->heading() = (self->heading() + half_turn) & angle_mask;
        return done();
    }
}

/// Passes like run().
Answer main_state_2() {
    SECTION(0x80133CF4) {
        BLOCK(0x80133CF4, 2);
        CALL(resident_8007778C(self), 0x80133CFC, 5);
        state = self->state();
        // States of 12 and more skip the jump, which would read past the table, but still go
        // through the common end below.
        if (state < state2_count) {
            BLOCK(0x80133D10, 7);
            JUMP(spin_state2_table[state])
            CASE(0x80133D2C, 5) RUN(0x80133D40, 0x80133D78, recoil_state());
            CASE(0x80133D80, 2) RUN(0x80133D88, 0x80133DD8, turn_about());
            CASE(0x80133DF4, 4) {
                CALL(resident_80080750(self, 0, 1), 0x80133E04, 2);
                if (v0) {
                    BLOCK(0x80133E0C, 2);
                    // Leaves without the tail and without clearing the contact byte; behave takes
                    // the ended case on its next call.
                    self->main_state() = Life::ended;
                    return done(false);
                }
                BLOCK(0x80133E14, 4);
                // The launch starts in this same call. Its call below is also a jump target of its
                // own, so a table entry can reach it without asking resident_80080750 again.
                self->state() = launching;
                ENTRY(0x80133E1C, 2);
                CALL(launch_state(self), 0x80133E24);
            }
            ALSO(0x80133E1C);
            ALSO(0x80133E24);
            END_JUMP
        }
        BLOCK(0x80133E24, 2);
        tail_switch_value = self->tail_switch();
        self->contact() = 0;
        return done(true);
    }
}

// Reads the main state once and keeps it in s1 to choose the section. run() and main_state_2
// report whether the common tail may follow, so a section that has ended the actor or found the
// gate closed can skip it. A main state changed by a section takes effect on the next call.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{s1}, flags_1B{v1};

    ROUTINE(0x80133A88, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80133AAC, 0x80133AD4, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80133ADC, 0x80133BF8, set_up());
        WHEN(Life::active, MainState::table_driven) {
            if (main_state == Life::active) {
                RUN(0x80133C0C, 0x80133CE8, run());
            } else {
                RUN(0x80133CF4, 0x80133E24, main_state_2());
            }
            if (!passed()) goto finish;
            JOIN(0x80133E2C, 2);
            if (tail_switch_value) {
                BLOCK(0x80133E34, 2);
                CALL(resident_800518FC(self), 0x80133E3C, 2);
            }
        }
        WHEN(Life::ended) {
            BLOCK(0x80133E44, 5);
            flags_1B = self->flags_1B();
            // With the bit raised, as set_up_recoil may leave it, ending takes two calls: this one
            // lowers it, and the next finds it clear and goes to resident_8007A624.
            if (flags_1B & bit_0x40) {  // skips one call
                BLOCK(0x80133E58, 2);
                self->flags_1B() = flags_1B & ~bit_0x40;
            } else {
                BLOCK(0x80133E60, 2);
                CALL(resident_8007A624(self), 0x80133E68);
            }
        }
    finish:
        BLOCK(0x80133E68, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::spin_actor

BODY(stage_b, func_80133A88, spin_actor::behave());

// The outer handlers of placed actors 3 and 4. Of each, only variant 0 is placed at set-up and runs its inner routine.
#include "overlays/stage-b/placed-actors/placed_actor_3.h"
#include "overlays/stage-b/placed-event-actors/placed_event_actor.h"

namespace stage_b::placed {
namespace {

using placed_event_actors::kind_active_9;
constexpr int value_15 = 15, marker_16 = 16;
constexpr int resource_4 = 4, resource_14 = 14, resource_15 = 15;

constexpr Routine inner_routine_3{0x801365DC}, inner_routine_4{0x80136ADC};

// Both handlers open this frame. s1 is saved as well because set_up_with_table loads the address
// of the resource table into it.
constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Ref<PlacedActor> self{s0};      // either kind's record
constexpr Ref<PlacedActor3> actor_3{s0};  // the same record, where it is placed actor 3's
constexpr Int main_state{v1};

bool is_other_variant() { return self->variant() != 0; }

// Whole units go into the upper half of each 16.16 value and the fraction becomes 0: 4500 is
// stored as 294912000, and -6844 as -448528384. Each coordinate has to fit in 16 signed bits, or
// the product overflows.
void place(s32 x, s32 y, s32 z) {
    self->fine_x() = x * 0x10000;
    self->fine_y() = y * 0x10000;
    self->fine_z() = z * 0x10000;
}

/// Fails while resident_800519E0 answers nonzero.
Answer set_up_with_table(Address data_table, int extent_86) {
    SECTION(0x80136914) {
        s1 = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_15, resource_ptr_table[resource_15], data_table), 0x80136914, 2);
        // Leaves before the resource, the state table and the fields below are written. The false
        // answer keeps both handlers from raising main_state, so the set-up is tried again on the
        // next call.
        if (v0) return done(false);
        BLOCK(0x8013691C, 7);
        self->resource() = resource_ptr_table[resource_14];
        CALL(resident_object_set_state_table(self, table_80144404, resident_800A3D18), 0x80136938, 18);
        self->kind_active_byte() = kind_active_9;
        self->extents(0) = 100;
        self->extents(1) = 200;
        self->extents(2) = 144;
        self->byte_0B() = 0;
        // The one extent that differs between the two kinds: 272 for placed actor 3 and 340 for
        // placed actor 4.
        self->extents(3) = extent_86;
        self->flag_byte() = 0;
        self->byte_29() = 0;
        self->half_58() = 0;
        // A default for every variant. place_actor_3 replaces it with half_turn, so it has to run
        // after this routine.
        self->heading() = 0;
        self->half_54() = 0;
        return done(true);
    }
}

// Shared by both kinds, which differ in the routine passed in. A variant other than 0 skips that
// routine but still gets the byte_01 test and the clearing of its flag byte.
Answer run_inner_routine(Routine inner) {
    SECTION(0x80136A60) {
        BLOCK(0x80136A60, 4);
        if (!is_other_variant()) {
            BLOCK(0x80136A70, 2);
            CALL(inner(self), 0x80136A78);
        }
        BLOCK(0x80136A78, 4);
        if (self->byte_01()) {
            BLOCK(0x80136A88, 2);
            CALL(resident_800518FC(self), 0x80136A90);
        }
        BLOCK(0x80136A90, 2);
        // Cleared after the inner routine, which can thus still read what was put there since the
        // previous call.
        self->flag_byte() = 0;
        return done();
    }
}

// ---- placed actor 3 ----

void set_up_companion(Ptr<Part> companion) {
    constexpr int value_7 = 7;

    // The companion arrives in v0, which the next call overwrites, so its address is kept in the
    // record. This function must itself make no call: place_actor_3 passes v0 on as the companion
    // straight afterwards.
    actor_3->companion_record() = companion;
    companion->half_06() = value_7;
    companion->half_00() = 0;
    companion->half_02() = 0;
    companion->half_04() = 0;
    companion->half_38() = fixed_one;
    companion->half_3A() = fixed_one;
    companion->half_3C() = fixed_one;
}

/// Gives placed actor 3 its companion record and its place. Fails while object_stack_count is 0.
Answer place_actor_3() {
    constexpr int value_19 = 19, motion_193 = 193, motion_195 = 195;
    constexpr Ref<Part> companion{v0};
    // `placed` shares v0 with `companion`, so it can be set only after the last use of the
    // companion. `motion` is the second argument register, filled just before the call that takes
    // it.
    constexpr Int motion{a1}, placed{v0};

    SECTION(0x80136980) {
        BLOCK(0x80136980, 6);
        actor_3->value_47() = false;
        // Tested before resident_8007AAE8 is called, because its answer is written through at once
        // as the companion record.
        if (object_stack_count == 0) {
            BLOCK(0x80136998, 2);
            placed = false;
        } else {
            BLOCK(0x801369A0, 2);
            actor_3->marker_09() = marker_16;
            CALL(resident_8007AAE8(), 0x801369A8, 14);
            set_up_companion(companion);
            CALL(resident_80051B04(companion, set_up_argument_1, value_19), 0x801369E0, 10);
            actor_3->word_7C() = state_table_80017FE8;
            self->resource() = resource_ptr_table[resource_4];
            if (sequence_stage != stage_0) {
                BLOCK(0x80136A08, 2);
                motion = motion_195;
            } else {
                BLOCK(0x80136A10, 1);
                motion = motion_193;
            }
            JOIN(0x80136A14, 2);
            CALL(resident_80041718(self, motion, 0), 0x80136A1C, 10);
            place(4500, -6844, 9439);
            self->byte_7B() = 0;
            self->heading() = half_turn;
            placed = true;
        }
        JOIN(0x80136A44, 2);
        return done(placed);
    }
}

Answer placed_actor_3() {
    constexpr Address data_table = 0x8013FBDC;

    ROUTINE(0x801368A0, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801368C4, 0x801368F0, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801368F8, 7);
            RUN(0x80136914, 0x80136938, set_up_with_table(data_table, 272));
            if (!passed()) goto finish;
            if (!is_other_variant()) {
                RUN(0x80136980, 0x80136A44, place_actor_3());
                // A failure here also repeats set_up_with_table on the next call, since main_state
                // still holds Life::set_up. Both must therefore bear being run more than once.
                if (!passed()) goto finish;
            }
            BLOCK(0x80136A4C, 5);
            // Variants other than 0 get here directly after set_up_with_table, without a companion
            // or a place.
            ++self->main_state();
        }
        WHEN(Life::active) RUN(0x80136A60, 0x80136A90, run_inner_routine(inner_routine_3));
        WHEN(Life::end_state) {
            BLOCK(0x80136A98, 4);
            // Just as in place_actor_3, the marker is written for variant 0 alone, and here before
            // the call that ends the record.
            if (!is_other_variant()) {
                BLOCK(0x80136AA8, 1);
                actor_3->marker_09() = marker_16;
            }
            JOIN(0x80136AAC, 2);
            CALL(resident_8007A624(self), 0x80136AB4);
        }
    finish:
        BLOCK(0x80136AB4, 5);
        return frame.ret();
    }
}

// ---- placed actor 4 ----

Answer set_up_actor_4() {
    constexpr Address table_bit_clear = 0x8013FC54, table_bit_set = 0x8013FCCC;
    // a3 is the fourth argument register, where resident_800519E0 takes its table, so no call may
    // come between this choice and that one.
    constexpr Int data_table{a3};

    SECTION(0x80136D10) {
        BLOCK(0x80136D10, 8);
        // The mask keeps the shift within the 32 bits of the word: area number 5 tests bit 5, and
        // 37 tests bit 5 too.
        if ((area_bits >> (area_number & 31)) & 1) {
            BLOCK(0x80136D30, 3);
            data_table = table_bit_set;
        } else {
            BLOCK(0x80136D3C, 1);
            data_table = table_bit_clear;
        }
        JOIN(0x80136D40, 6);
        RUN(0x80136D58, 0x80136D7C, set_up_with_table(data_table, 340));
        if (!passed()) return done();
        if (!is_other_variant()) {
            BLOCK(0x80136DC4, 11);
            // Has to be written before the motion is started below, because byte_7B is the motion
            // id there: variant 0 starts motion 2, and another variant starts whatever its byte
            // holds.
            self->byte_7B() = 2;
            place(2527, -11332, 11994);
            self->byte_2A() = 25;
            self->heading() = 0;
        }
        JOIN(0x80136DF0, 4);
        CALL(resident_80041718(self, self->byte_7B(), 0), 0x80136E00, 5);
        ++self->main_state();
        return done();
    }
}

Answer placed_actor_4() {
    ROUTINE(0x80136CB8, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80136CDC, 0x80136D08, section::choose_tree<section::tree_of_four>(main_state, Life::active));
        SELECT(verdict())
        WHEN(Life::set_up) RUN(0x80136D10, 0x80136E00, set_up_actor_4());
        WHEN(Life::active) RUN(0x80136E14, 0x80136E44, run_inner_routine(inner_routine_4));
        WHEN(Life::end_state) {
            BLOCK(0x80136E4C, 2);
            CALL(resident_8007A624(self), 0x80136E54);
        }
        BLOCK(0x80136E54, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_801368A0, placed::placed_actor_3());
BODY(stage_b, func_80136CB8, placed::placed_actor_4());

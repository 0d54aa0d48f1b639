// The sub-kind actor's behaviour routine, and most of its blocks once more as routines of their own. Its sub-kind
// byte picks the set-up, run and finish blocks through three tables of the overlay's data; the blocks and the routines
// are named by the handler's block addresses, since which sub-kind takes which block lies in those tables.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/stage-a/routines.h"
#include "game/stage_objects.h"
#include "game/table_set_up_actor.h"
#include "overlays/stage-a/sub-kind-actor/sub_kind_actor.h"

namespace stage_a_sub_kind {
namespace {

// Sub-kinds 0 to 4 have entries in the three tables; set_up(), run() and finish() each check this
// bound before they index one.
constexpr int sub_kinds = 5, byte_2A_value = 26, scratch_value_26 = 26;
constexpr int number_158 = 158, number_39 = 39, value_161 = 161, value_163 = 163, value_165 = 165;
constexpr int value_43 = 43, value_137 = 137;
constexpr int n_16 = 16, n_1 = 1, n_7 = 7, n_3 = 3;

constexpr Table<Address> subkind_setup_table{0x80109820}, subkind_run_table{0x80109838},
    subkind_finish_table{0x80109850};
constexpr Routine fly_arc{0x80115BE0};

constexpr Int sub_kind{v1};

// Each routine here starts with this, because the shared steps take the actor from `self` and not
// as an argument.
void open_routine() {
    sub_kind_frame.open();
    self = a0;
}

// ---- setting up ----

/// Passes when resident_80051B70 answers 0. Blocks 2, 11, 2, `count`: RUN(first, first + 0x3C, ...).
Answer prepare_as_block_80115D98(int count) {
    constexpr int argument_23 = 23, argument_5 = 5, lowered_by = 100;
    constexpr Cell<u32> resource_word_24 = resource_ptr_table[24];

    SECTION(0) {
        CALL(resident_80051B70(self, argument_23, argument_5), 0x00, 2);
        // A nonzero answer ends the step before anything is written to the actor. The callers then
        // leave out resident_8004B354 too.
        if (v0) return done(false);
        BLOCK(0x08, 11);
        self->resource() = resource_word_24;
        // This lowers the value already there, so running the step twice would take off 200, not
        // 100.
        self->linked_record_C0(0)->half_00() -= lowered_by;
        if (!self->byte_05()) {
            BLOCK(0x34, 2);
            self->kind_active_byte() = 1;
        }
        // The last block's length is a parameter because the step stands in two places: 9 inside
        // the handler and 10 in the routine of its own.
        JOIN(0x3C, count);
        set_halves_80_to_86(self, 100, 200, 20, 50);
        return done();
    }
}

/// The first half that four of the set-up blocks share: its writes, then resident_80077B38 with 0x801486EC and `n`.
Call shared_first_half(s32 n) {
    // The actor's fields are written before the call is made, and the prepare function of the
    // block comes after it. Only `n` differs between the four users: 16, 1, 7 or 3.
    constexpr Cell<u32> resource_word_10 = resource_ptr_table[10];

    self->byte_0B() = table_set_up_actor::set_up_16;
    self->byte_47() = 0;
    self->half_5A() = 0;
    self->half_5C() = 0;
    self->byte_0D() = 0;
    self->resource() = resource_word_10;
    return resident_80077B38(self, table_801486EC, n);
}

// The only one of the four prepare functions that leaves half_68 alone.
void prepare_as_block_80115E08() {
    self->kind_active_byte() = 1;
    set_halves_80_to_86(self, 20, 40, 20, 40);
}

void prepare_as_block_80115E68() {
    constexpr Var<u16> y{a2};

    self->half_68() = value_161;
    self->kind_active_byte() = 1;
    set_halves_80_to_86(self, 40, 80, 40, 80);
    // Keeps the starting height. move_height_by_sine() works from this copy, so it has to be taken
    // before the first run.
    y = self->y();
    self->base_height() = y;
}

void prepare_as_block_80115EE4() {
    self->half_68() = value_165;
    self->kind_active_byte() = 1;
    set_halves_80_to_86(self, 40, 80, 10, 20);
}

// Unlike the other three, this one sets byte_2A and does not touch the kind-active byte.
void prepare_as_block_80115F54() {
    self->half_68() = value_163;
    self->byte_2A() = byte_2A_value;
    set_halves_80_to_86(self, 100, 200, 40, 80);
}

Answer set_up() {
    constexpr Int a1_value{a1};

    SECTION(0x80115D64) {
        BLOCK(0x80115D64, 5);
        // Written before the early returns below, so the actor counts as running even when its
        // sub-kind is out of range or its preparation does not pass.
        self->main_state() = Life::running;
        if ((sub_kind = self->sub_kind()) >= sub_kinds) return done();
        BLOCK(0x80115D78, 8);
        JUMP_OUT(subkind_setup_table[sub_kind])
        CASE(0x80115D98, 4) {
            RUN(0x80115DA8, 0x80115DE4, prepare_as_block_80115D98(9));
            if (!passed()) return done();
            // The cases only choose the second argument here, and the call after the jump uses it:
            // 1 for this case, 0 for the others that get there. The block at 0x80115E68 makes its
            // own call and returns.
            a1_value = a1_1;
        }
        CASE(0x80115E08, 14) {
            CALL(shared_first_half(n_16), 0x80115E40, 10);
            prepare_as_block_80115E08();
            a1_value = a1_0;
        }
        CASE(0x80115E68, 14) {
            CALL(shared_first_half(n_1), 0x80115EA0, 15);
            prepare_as_block_80115E68();
            CALL(resident_8004B354(self, a1_0), 0x80115EDC, 2);
            return done();
        }
        CASE(0x80115EE4, 14) {
            CALL(shared_first_half(n_7), 0x80115F1C, 14);
            prepare_as_block_80115EE4();
            a1_value = a1_0;
        }
        CASE(0x80115F54, 14) {
            CALL(shared_first_half(n_3), 0x80115F8C, 13);
            prepare_as_block_80115F54();
            a1_value = a1_0;
        }
        END_JUMP
        JOIN(0x80115FC0, 2);
        CALL(resident_8004B354(self, a1_value), 0x80115FC8, 2);
        return done();
    }
}

// ---- running ----

/// Blocks 6, 7, `count`: RUN(first, first + 0x34, ...).
Answer move_height_by_sine(int count) {
    constexpr int angle_step = 64;

    SECTION(0) {
        CALL(resident_8007778C(self), 0x00, 6);
        CALL(resident_sin(self->run_angle() = (self->run_angle() + angle_step) & angle_mask), 0x18, 7);
        // The height is worked out anew from base_height each time, so the swing cannot drift. A
        // sine answer of 4096 adds 16 and one of 2048 adds 8. The stepped angle is stored, already
        // masked, before the sine is taken.
        self->y() = self->base_height() + (v0 >> 8);
        CALL(resident_8004B374(self, a1_0), 0x34, count);
        return done();
    }
}

Answer run() {
    constexpr Int kind_active_value{v0};

    SECTION(0x80115FD0) {
        BLOCK(0x80115FD0, 5);
        if ((sub_kind = self->sub_kind()) >= sub_kinds) return done();
        BLOCK(0x80115FE4, 7);
        // Two of the five cases finish their own work and return. The other three come to the
        // shared resident_8004B374 call below, unless resident_8007778C answers 0 in the block at
        // 0x80116010.
        JUMP(subkind_run_table[sub_kind])
        CASE(0x80116000, 2) {
            CALL(fly_arc(self), 0x80116008, 2);
            return done();
        }
        CASE(0x80116010, 2) {
            CALL(resident_8007778C(self), 0x80116018, 2);
            if (!v0) return done();
            BLOCK(0x80116020, 2);
        }
        CASE(0x80116028, 2) {
            RUN(0x80116030, 0x80116064, move_height_by_sine(2));
            return done();
        }
        CASE(0x8011606C, 2) CALL(resident_8007778C(self), 0x80116074, 2);
        CASE(0x8011607C, 2) {
            CALL(resident_8007778C(self), 0x80116084, 5);
            // Chosen anew on each run: a scratch byte of 26 gives 1 and any other value gives 2,
            // so the actor's byte is never left at 0 here.
            kind_active_value = scratch_1F800207 == scratch_value_26 ? 1 : 2;
            PASS(0x80116098, 1, kind_active_value == 1);
            JOIN(0x8011609C, 2);
            self->kind_active_byte() = kind_active_value;
        }
        END_JUMP_WITH_WORD
        JOIN(0x801160A4, 2);
        CALL(resident_8004B374(self, a1_0), 0x801160AC, 2);
        return done();
    }
}

// ---- finishing ----

// A negative answer of resident_80040B48 skips a finish block's calls; +4 = 3 is still written.

/// Blocks 2, `count`: RUN(first, first + 8, ...).
Answer finish_work_of_801160E4(int count) {
    constexpr int value_2 = 2;

    SECTION(0) {
        CALL(resident_8004D4C4(number_158, 1), 0x00, 2);
        CALL(resident_8004B0D8(self), 0x08, count);
        // In spawn_list.cpp the gate case at 0x80114EB4 spawns only while this byte is 1, so
        // writing 2 keeps the entries of that case from spawning again.
        progress_800BFA33 = value_2;
        return done();
    }
}

/// Blocks 2, 3, 2, `count`: RUN(first, first + 0x1C, ...).
Answer finish_work_of_80116108(int count) {
    SECTION(0) {
        CALL(resident_80040B48(value_43), 0x00, 2);
        // Zero counts as success here; only a negative answer skips the two calls.
        if (v0 >= 0) {
            BLOCK(0x08, 3);
            CALL(resident_8004D4C4(number_39, 1), 0x14, 2);
            CALL(resident_8004B0D8(self), 0x1C, count);
        }
        return done();
    }
}

// The gate case at 0x80114FC8 in spawn_list.cpp skips its entry once this bit is set. The write is
// an OR because bit 0x20 of the same byte gates another case and must survive.
void set_bit_0x40_of_800BFA3F() { progress_800BFA3F |= 0x40; }
// Read by the gate case at 0x801151A0 in spawn_list.cpp, which skips its entry once the bit is
// set. Bit 0x40 of this byte belongs to phase_block_sub_states.cpp, so the other bits have to be
// kept.
void set_bit_0x80_of_800BF93D() { progress_800BF93D |= 0x80; }

// Runs the sub-kind's finish block, which in most cases records the outcome in a progress byte,
// and then moves the actor to its final state.
Answer finish() {
    SECTION(0x801160B4) {
        BLOCK(0x801160B4, 5);
        if ((sub_kind = self->sub_kind()) >= sub_kinds) return done();
        BLOCK(0x801160C8, 7);
        JUMP(subkind_finish_table[sub_kind])
        CASE(0x801160E4, 3) RUN(0x801160F0, 0x801160F8, finish_work_of_801160E4(4));
        CASE(0x80116108, 2) {
            RUN(0x80116110, 0x8011612C, finish_work_of_80116108(2));
            goto to_state_3;
        }
        CASE(0x80116134, 2) {
            CALL(resident_8004A3D4(self), 0x8011613C, 7);
            set_bit_0x40_of_800BFA3F();
        }
        CASE(0x80116158, 2) {
            CALL(resident_80040B48(value_137), 0x80116160, 2);
            // On a negative answer the progress bit stays clear, yet the state still moves on, so
            // the attempt is not repeated.
            if (v0 < 0) goto to_state_3;
            BLOCK(0x80116168, 2);
            CALL(resident_8004A3D4(self), 0x80116170, 7);
            set_bit_0x80_of_800BF93D();
        }
        CASE(0x8011618C, 2) {
            CALL(resident_8004A3D4(self), 0x80116194, 3);
            // The gate case at 0x801151D8 in spawn_list.cpp spawns only while this byte is zero,
            // so its entries stay away from now on.
            progress_800BFA54 = true;
        }
        END_JUMP_WITH_WORD
        JOIN(0x801161A0, 1);
    to_state_3:
        JOIN(0x801161A4, 2);
        self->main_state() = Life::final;
        return done();
    }
}

Answer sub_kind_behaviour() {
    constexpr Int main_state{v1};

    ROUTINE(0x80115D10, 8) {
        open_routine();
        // The state is read once, so a change made by a block takes effect on the next call:
        // set-up and the first run, or finish and the final call, do not share one.
        main_state = self->main_state();
        RUN(0x80115D30, 0x80115D5C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80115D64, 0x80115FC8, set_up());
        WHEN(Life::running) RUN(0x80115FD0, 0x801160AC, run());
        WHEN(Life::finish) RUN(0x801160B4, 0x801161A4, finish());
        WHEN(Life::final) {
            BLOCK(0x801161AC, 2);
            CALL(resident_8007A624(self), 0x801161B4);
        }
        BLOCK(0x801161B4, 4);
        return sub_kind_frame.ret();
    }
}

// ---- the steps alone ----

Answer set_up_as_block_80115D98() {
    ROUTINE(0x801161C4, 7) {
        open_routine();
        RUN(0x801161E0, 0x8011621C, prepare_as_block_80115D98(10));
        // When the preparation does not pass, only this call is left out; the frame is closed on
        // both ways.
        if (passed()) CALL(resident_8004B354(self, a1_1), 0x80116244);
        BLOCK(0x80116244, 4);
        return sub_kind_frame.ret();
    }
}

Answer set_up_as_block_80115E08() {
    ROUTINE(0x80116330, 17) {
        open_routine();
        CALL(shared_first_half(n_16), 0x80116374, 11);
        prepare_as_block_80115E08();
        CALL(resident_8004B354(self, a1_0), 0x801163A0, 4);
        return sub_kind_frame.ret();
    }
}

// One body for two routines that differ in `n` and in the prepare function. `prepare` runs between
// the two calls, so its writes are in place when resident_8004B354 gets the actor.
Answer set_up_by_shared_first_half(s32 n, void (*prepare)()) {
    ROUTINE(0x80116430, 17) {
        open_routine();
        CALL(shared_first_half(n), 0x80116474, 15);
        prepare();
        CALL(resident_8004B354(self, a1_0), 0x801164B0, 4);
        return sub_kind_frame.ret();
    }
}

Answer run_as_block_80116010() {
    ROUTINE(0x801163B0, 5) {
        open_routine();
        CALL(resident_8007778C(self), 0x801163C4, 2);
        // An answer of 0 leaves out the second call, as in the handler's block.
        if (v0) {
            BLOCK(0x801163CC, 2);
            CALL(resident_8004B374(self, a1_0), 0x801163D4);
        }
        BLOCK(0x801163D4, 4);
        return sub_kind_frame.ret();
    }
}

Answer run_as_block_80116028() {
    ROUTINE(0x801164C0, 5) {
        open_routine();
        RUN(0x801164D4, 0x80116508, move_height_by_sine(4));
        return sub_kind_frame.ret();
    }
}

// The answer of resident_8007778C is not looked at, so the second call is made each time;
// run_as_block_80116010() differs in just that.
Answer run_as_block_8011606C() {
    ROUTINE(0x801165EC, 5) {
        open_routine();
        CALL(resident_8007778C(self), 0x80116600, 3);
        CALL(resident_8004B374(self, a1_0), 0x8011660C, 4);
        return sub_kind_frame.ret();
    }
}

// The common end of the three finish routines. The final state is written whether or not the
// finish work made its calls, as in finish().
Answer set_final_state_and_return() {
    self->main_state() = Life::final;
    return sub_kind_frame.ret();
}

Answer finish_as_block_801160E4() {
    ROUTINE(0x80116254, 7) {
        open_routine();
        RUN(0x80116270, 0x80116278, finish_work_of_801160E4(9));
        return set_final_state_and_return();
    }
}

Answer finish_as_block_80116108() {
    ROUTINE(0x801163E4, 6) {
        open_routine();
        RUN(0x801163FC, 0x80116418, finish_work_of_80116108(1));
        JOIN(0x8011641C, 5);
        return set_final_state_and_return();
    }
}

Answer finish_as_block_80116134() {
    ROUTINE(0x80116518, 5) {
        open_routine();
        CALL(resident_8004A3D4(self), 0x8011652C, 12);
        set_bit_0x40_of_800BFA3F();
        return set_final_state_and_return();
    }
}

}  // namespace
}  // namespace stage_a_sub_kind

using namespace stage_a_sub_kind;

// This is the only body that picks its work by main state and sub-kind. Those below carry out one
// fixed step, so whoever calls them has already made that choice.
BODY(stage_a, func_80115D10, sub_kind_behaviour());
BODY(stage_a, func_801161C4, set_up_as_block_80115D98());
BODY(stage_a, func_80116254, finish_as_block_801160E4());
BODY(stage_a, func_80116330, set_up_as_block_80115E08());
BODY(stage_a, func_801163B0, run_as_block_80116010());
BODY(stage_a, func_801163E4, finish_as_block_80116108());
BODY(stage_a, func_80116430, set_up_by_shared_first_half(n_1, prepare_as_block_80115E68));
BODY(stage_a, func_801164C0, run_as_block_80116028());
BODY(stage_a, func_80116518, finish_as_block_80116134());
BODY(stage_a, func_8011655C, set_up_by_shared_first_half(n_7, prepare_as_block_80115EE4));
BODY(stage_a, func_801165EC, run_as_block_8011606C());

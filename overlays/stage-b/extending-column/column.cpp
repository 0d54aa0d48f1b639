// The extending column's life: its set-up in the normal or the extended form, which may bind the main actor to part 0,
// and its behaviours, which a table chooses by +5.
#include "overlays/stage-b/extending-column/column.h"

#include "game/compare_tree.h"

namespace stage_b_column {
namespace {

// Each call carries out one stage of the actor's life, chosen by main_state: set it up with two
// parts, run one behaviour, or pass it to resident_8007A624. Set-up must come first, because the
// behaviours work through part_0 and part_1. Behaviours hand over to one another by writing
// behaviour_index, mostly after a test of main_actor's y or state. The binding is shared between
// the two actors: set-up puts main_actor in bound_state, and wait_for_main_actor holds until that
// state has changed.
enum ActorType { type_98 = 98, type_99 };
/// Which behaviour each index selects is the table's content; these are the values that the routine writes.
enum Behaviour { behaviour_0, behaviour_1, behaviour_2, behaviour_3, behaviour_4, behaviour_5, behaviour_count };

// least_stack_count equals column_parts, the number of parts that build asks for, so the two have
// to change together.
constexpr int column_parts = 2, least_stack_count = 2, byte_871_at_7 = 7, byte_871_at_8 = 8, bound_state = 4;
// The tests are strict and y falls towards them: -9700 does not yet release, -9701 does, and the
// exit needs -11201 or less.
constexpr int exit_height = -11200, release_height = -9700, wait_frames = 5;
constexpr u16 code_1031 = 0x0407;  // for 0x800BF83A
constexpr u16 value_16 = 16;       // for scratch_1F800190

constexpr Array<PartPlacement> part_set_up_table{0x80141454};
constexpr Table<u32> behaviour_table{0x80109F2C};
constexpr Routine opening_sequence{0x801227D0};

constexpr Ref<ExtendingColumn> self{s2};

// ---- setting up ----

/// Answers whether the type test and the object stack's count let it be set up.
Answer test_type_and_stack() {
    constexpr Int type{v1};

    SECTION(0x801229D8) {
        BLOCK(0x801229D8, 4);
        type = self->actor_type();
        if (type == type_98) {
            // Type 98 passes only while progress_800BF871 is 7, and type 99 only while it is not,
            // so the two are never accepted at the same value. Other types skip this test.
            IF (AT(0x801229E8, 5, progress_800BF871 != byte_871_at_7)) {
                BLOCK(0x801229FC, 2);
                return done(false);
            }
        } else IF (AT(0x80122A04, 2, type == type_99), AND(0x80122A0C, 5, progress_800BF871 == byte_871_at_7)) {
            goto give_up;
        }
        BLOCK(0x80122A20, 7);
        self->part_count() = column_parts;
        // With one object on the stack the set-up is refused, with two it goes on. part_count has
        // been written in both cases.
        if (object_stack_count >= least_stack_count) return done(true);
        BLOCK(0x80122A3C, 1);
    give_up:
        JOIN(0x80122A40, 2);
        return done(false);
    }
}

Answer build() {
    constexpr Ref<Actor> slots{s0};  // the column, moved on so that part(0) is the slot to fill
    constexpr Cursor<PartPlacement> entry{s1};
    constexpr Ref<Part> fresh{v0};
    constexpr Int built{s3};

    SECTION(0x80122A48) {
        BLOCK(0x80122A48, 19);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        set_xyz_halves(self->scale());
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->contact() = 0;
        stage_b_assets::clear_rotation(self);
        // Moves the life on to running, but extending_column has already read main_state, so the
        // first behaviour runs on the next call.
        ++self->main_state();
        self->part_count_copy() = self->part_count();
        BLOCK(0x80122A94, 4);
        // slots advances by 4 bytes, the distance between part_0 at +0xC0 and part_1 at +0xC4.
        // After the first pass it no longer points at the start of the actor, so only part(0) may
        // be used through it.
        slots = self, entry = part_set_up_table, built = 0;
        do {
            JOIN(0x80122AA4, 2);
            CALL(resident_8007AAE8(), 0x80122AAC, 39);
            // fresh is the result register v0, so the new part is stored before anything else can
            // reuse it.
            slots->part(0) = fresh;
            place_part(fresh, entry);
            set_xyz_halves(fresh->scale());
            slots += 4, ++entry;
        } while (++built < self->part_count());
        return done();
    }
}

/// The binding: the main actor in state 4, with part 0 as its parent.
void bind_main_actor() {
    main_actor->state() = bound_state;
    main_actor->sub_state() = 0;
    main_actor->step() = 0;
    // Needs the parts from build; both the parent link and the y offset below come from part 0.
    main_actor->parent() = self->part_0();
    main_actor->byte_14A() = main_actor->byte_147() | 2;
    // Reads the column's size, so the sizes must be set before binding. With the extended size of
    // 48 this is main_actor's half_80 plus 36.
    main_actor->half_152() = self->size_value_80() + main_actor->half_80() - 12;
    // Keeps the main actor's y relative to part 0 as it is at the moment of binding.
    main_actor->half_156() = main_actor->y() - self->part_0()->half_30();
    main_actor->word_158() = self;
    main_actor->byte_15C() = 0;
    main_actor->byte_164() = 1;
    self->contact() = 1;
}

Answer set_up_extended() {
    constexpr Int type{v1};

    SECTION(0x80122B98) {
        BLOCK(0x80122B98, 3);
        CALL(resident_80051B04(self->part_0(), set_up_argument, extended_part_0_id), 0x80122BA4, 4);
        CALL(resident_80051B04(self->part_1(), set_up_argument, extended_part_1_id), 0x80122BB4, 14);
        // The largest scale the field holds. place_part_1_on_top turns it into -(32767 * 508) >>
        // 12, an offset of -4064.
        self->part_0()->scale_y() = INT16_MAX;
        set_size_values(self, extended_size_80, extended_size_80, extended_size_84, extended_size_84);
        // The default for an extended column that binds nobody; the branches below overwrite it.
        self->behaviour_index() = behaviour_1;
        self->byte_02() = extended_byte_02;
        CALL(resident_80051844(self), 0x80122BEC, 4);
        type = self->actor_type();
        // No progress test is needed for type 98, since test_type_and_stack let it through only at
        // 7. Type 99 binds at 8 and otherwise keeps behaviour_1.
        if (type == type_98) {
            BLOCK(0x80122BFC, 27);
            bind_main_actor();
            self->behaviour_index() = behaviour_4;
        } else IF (AT(0x80122C68, 2, type == type_99), AND(0x80122C70, 4, progress_800BF871 == byte_871_at_8)) {
            BLOCK(0x80122C80, 27);
            bind_main_actor();
            self->behaviour_index() = behaviour_5;
            self->behaviour_step() = 0;
        }
        return done();
    }
}

Answer set_up() {
    SECTION(0x801229D8) {
        RUN(0x801229D8, 0x80122A40, test_type_and_stack());
        if (!passed()) {
            // Nothing has been built yet, so the next call goes straight to the ended branch.
            self->main_state() = Life::ended;
            return done();
        }
        RUN(0x80122A48, 0x80122AAC, build());
        BLOCK(0x80122B48, 7);
        // Tested after build because both forms work on finished parts. The normal form leaves
        // behaviour_index as it stands.
        if (progress_800BF9B4 & extended) {
            RUN(0x80122B98, 0x80122C80, set_up_extended());
        } else {
            BLOCK(0x80122B64, 3);
            CALL(resident_80051B04(self->part_0(), set_up_argument, normal_part_0_id), 0x80122B70, 10);
            self->part_1()->word_40() = 0;
            set_size_values(self, 80, 80, 200, 200);
        }
        JOIN(0x80122CEC, 1);
        self->opening_trigger_byte() = false;
        JOIN(0x80122CF0, 2);
        self->byte_5F() = 0;
        return done();
    }
}

// ---- running ----

/// Waits while main actor +5 is 4, then counts five frames down.
Answer wait_for_main_actor() {
    enum Step { step_0, step_1 };
    constexpr u16 value_32 = 32, value_64 = 64;
    constexpr Int step{v1};

    SECTION(0x80122E24) {
        step = self->behaviour_step();
        PASS(0x80122E24, 2, step != step_0);
        PASS(0x80122E2C, 2, step > step_1);
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x80122E34, 7);
            scratch_1F800190 = value_64;
            // The countdown is not started while the main actor is still bound, so the five frames
            // count from its release.
            if (main_actor->state() == bound_state) return done();
            BLOCK(0x80122E50, 5);
            self->countdown() = wait_frames;
            self->behaviour_step() = step_1;
        }
        WHEN(step_1) {
            BLOCK(0x80122E64, 8);
            scratch_1F800190 = value_32;
            // The decrement comes before the test, so 5 goes 4, 3, 2, 1, 0 and the wait ends on
            // the fifth run of this step.
            if (--self->countdown() != 0) return done();
            BLOCK(0x80122E84, 3);
            object_gate_byte = 0;
            self->behaviour_index() = behaviour_1;
            // Reset so that a later entry into this behaviour starts by waiting for the main actor
            // again.
            self->behaviour_step() = step_0;
        }
        return done();
    }
}

Answer run() {
    constexpr Int behaviour_index{v1};

    SECTION(0x80122CF8) {
        BLOCK(0x80122CF8, 8);
        // The cast keeps the y difference to 16 signed bits.
        CALL(resident_800778E4(self, s16(scratch_1F8000DC->y() - self->y())), 0x80122D18, 5);
        behaviour_index = self->behaviour_index();
        // Indices from 6 up have no table entry; they skip the jump and still get the common end.
        if (behaviour_index >= behaviour_count) goto common_end;
        BLOCK(0x80122D2C, 7);
        JUMP(behaviour_table[behaviour_index])
        CASE(0x80122D48, 2) {
            CALL(opening_sequence(self), 0x80122D50, 2);
            goto common_end;
        }
        CASE(0x80122D58, 4) {
            // contact is set to 1 by bind_main_actor and cleared by build. Without it, or for
            // another type, the index stays and only part 1 is placed.
            IF (self->actor_type() == type_99, AND(0x80122D68, 4, self->contact())) {
                BLOCK(0x80122D78, 5);
                ++self->behaviour_index();
            }
        }
        CASE(0x80122D8C, 7) {
            scratch_1F800190 = value_16;
            // progress_800BF839 must still be zero, so nothing is requested while it holds another
            // value. Either way this case skips the placing of part 1.
            IF (!progress_800BF839, AND(0x80122DA8, 5, main_actor->y() < exit_height)) {
                BLOCK(0x80122DBC, 9);
                progress_839_writes(code_1031, 3);
                CALL(resident_8005082C(0, 0, 0), 0x80122DE0, 2);
            }
            goto common_end;
        }
        CASE(0x80122DE8, 6) {
            scratch_1F800190 = value_16;
            if (main_actor->y() < release_height) {
                BLOCK(0x80122E00, 5);
                // The gate byte is cleared on the same run that leaves this behaviour, as
                // wait_for_main_actor also does when its countdown ends.
                object_gate_byte = 0;
                self->behaviour_index() = behaviour_3;
            }
        }
        CASE(0x80122E14, 4) RUN(0x80122E24, 0x80122E84, wait_for_main_actor());
        // A table entry may lead straight to the common end, which makes that index a behaviour
        // with no work of its own.
        ALSO(0x80122EBC);
        END_JUMP
        JOIN(0x80122E90, 11);
        // Reached by the cases that do not jump to common_end. It derives part 1's offset from
        // part 0's present scale, so it follows the behaviour's work: a scale of 4096 gives -508.
        place_part_1_on_top(self);
    common_end:
        JOIN(0x80122EBC, 4);
        if (self->byte_01()) {
            BLOCK(0x80122ECC, 2);
            CALL(resident_80051844(self), 0x80122ED4);
        }
        BLOCK(0x80122ED4, 2);
        self->byte_5F() = 0;
        return done();
    }
}

Answer extending_column() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Int life{v1};

    ROUTINE(0x8012296C, 15) {
        frame.open();
        self = a0, s4 = main_actor;
        // Read once, so a main_state written during this call takes effect on the next one.
        life = self->main_state();
        RUN(0x801229A8, 0x801229D0, section::pass_short_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x801229D8, 0x80122CF0, set_up());
        WHEN(Life::running) RUN(0x80122CF8, 0x80122ED4, run());
        WHEN(Life::ended) {
            BLOCK(0x80122EDC, 2);
            CALL(resident_8007A624(self), 0x80122EE4);
        }
        BLOCK(0x80122EE4, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_column

BODY(stage_b, func_8012296C, stage_b_column::extending_column());

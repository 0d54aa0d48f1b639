// The typed actor's driver, and its two finishing routines with their start and periodic effects.
#include "overlays/stage-b/typed-actor/typed_actor.h"

#include "game/compare_tree.h"

namespace stage_b_typed_actor {
namespace {

/// Entries of the per-type table that select a set of size values.
enum SizeSelector { selector_0 = 0, selector_1 = 1, selector_31 = 31 };

constexpr int value_5 = 5;  // the +5 value that selects func_8011FBD4
constexpr int call_135 = 135, effect_1286 = 1286, effect_1284 = 1284, type_6_effect_value = -100;
constexpr int start_effect_spacing = 200, periodic_effect_y_offset = 200, scale_step = 256;

// Indexed by the actor's type and used twice at set-up: as an argument of resident_80051B70 and as
// the selector of the size values.
constexpr Table<s16> per_type_table{0x801413FC};
constexpr Routine finish{0x8011FA5C}, finish_for_5{0x8011FBD4};
constexpr Routine follow_up_routine{0x8011F700};

constexpr Ref<Actor> self{s0};

// ---- finishing ----

constexpr Frame finishing_frame{40, 32, s0, ra};
// This lives at offset 16 of the open finishing_frame, so it can be used only between that frame's
// open and ret.
constexpr LocalRecord<Position> effect_vector{16};

// Only z is written here. The caller must have put x and y into effect_vector first.
Call emit_start_effect(s32 offset) {
    effect_vector->z() = self->z() + offset;
    return resident_8003116C(effect_1286, word(effect_vector), type_6_effect_value);
}

/// m, the running counter (the scratchpad half at 0x1F80017C), read once for the test and the place of the periodic
/// effect.
constexpr Int m{v0};

// emit_periodic_effect takes its place from m and not from the counter, so this has to run before
// it, with nothing in between that changes v0.
u32 read_m() {
    m = running_counter;
    return m;
}

/// The periodic effect, at four places along z in turn.
Call emit_periodic_effect(s32 spacing) {
    // The effect starts when m is a multiple of 4, so m of 0, 4, 8 and 12 gives places 0, 1, 2 and
    // 3, and 16 starts again at 0.
    const s32 place = u32(m) / 4 % 4;
    effect_vector->x() = self->x();
    effect_vector->y() = self->y() - periodic_effect_y_offset;
    // The four places lie evenly about the actor's z. A spacing of 128 gives offsets of -192, -64,
    // 64 and 192; a spacing of 192 gives -288, -96, 96 and 288.
    effect_vector->z() = self->z() + place * spacing - 3 * spacing / 2;
    return resident_8003116C(effect_1284, word(effect_vector), type_6_effect_value);
}

/// The resident_80074590 call and the effects. Answers whether it is to count the scale down; the last call, for the
/// periodic effect, returns straight into that.
Answer finishing_effects(s32 periodic_effect_spread, u32 last_count) {
    // Kept in the record's finishing_step, so that the work of the first run is done once although
    // the routine is called on every finishing run.
    enum Step { first_run, running };
    constexpr Int step{v1};

    // Both finishing routines run this section. The addresses written here are those of the first
    // routine, and the second gives its own range in RUN.
    SECTION(0x8011FA7C) {
        step = self->finishing_step();
        PASS(0x8011FA7C, 2, step != first_run);
        PASS(0x8011FA84, 2, step > running);
        if (step > running) return done(false);
        if (step == first_run) {
            BLOCK(0x8011FA8C, 3);
            // The step moves on before the follow-up is called, so the next run passes over this
            // whole block.
            self->finishing_step() = running;
            CALL(follow_up_routine(self), 0x8011FA98, 4);
            CALL(resident_80074590(call_135, 0, 0), 0x8011FAA8, 4);
            if (self->type_03() == type_6) {
                BLOCK(0x8011FAB8, 10);
                // x and y are set once for all three start effects, as emit_start_effect changes z
                // alone.
                effect_vector->x() = self->x();
                effect_vector->y() = self->y();
                CALL(emit_start_effect(0), 0x8011FAE0, 7);
                CALL(emit_start_effect(-start_effect_spacing), 0x8011FAFC, 7);
                // The third effect uses the call that the other types share below. With the actor
                // at z 1000, the effects are at 1000, 800 and 1200.
                effect_vector->z() = self->z() + start_effect_spacing;
                a1 = effect_vector, a2 = type_6_effect_value;
            } else {
                BLOCK(0x8011FB18, 2);
                a1 = self->position(), a2 = -80;
            }
            JOIN(0x8011FB20, 2);
            CALL(resident_8003116C(effect_1286, a1, a2), 0x8011FB28);
        }
        // The counter is read for type 6 alone, because the second test is skipped when the first
        // fails.
        IF (AT(0x8011FB28, 4, self->type_03() == type_6), AND(0x8011FB38, 5, read_m() % 4 == 0)) {
            BLOCK(0x8011FB4C, last_count);
            // The return address is the end of this block: 14 instructions of 4 bytes after
            // 0x8011FB4C is 0x8011FB84, where finish_body begins its scale countdown. last_count
            // must therefore match the routine that runs the section.
            return leave_to_callee(emit_periodic_effect(periodic_effect_spread), 0x8011FB4C + 4 * last_count);
        }
        return done(true);
    }
}

/// RUN(first, first + 0x34, ...)
Answer count_scale_down() {
    SECTION(0) {
        BLOCK(0x00, 13);
        self->linked_record_C0(0)->scale_y() -= scale_step;
        // The countdown ends at 256 and not at 0. A scale of 5120 loses 256 a run and reaches 256
        // on the 19th, which sends the actor to its final state.
        if (u16(self->linked_record_C0(0)->scale_y()) <= scale_step) {
            BLOCK(0x34, 1);
            self->main_state() = final_state;
        }
        return done();
    }
}

// One finishing run: effects, then the scale countdown if the verdict allows it, then
// resident_80051844 in either case. The driver calls it again until count_scale_down changes
// main_state.
Answer finish_body() {
    ROUTINE(0x8011FA5C, 8) {
        finishing_frame.open();
        self = a0;
        RUN(0x8011FA7C, 0x8011FB4C, finishing_effects(128, 14));
        if (passed()) RUN(0x8011FB84, 0x8011FBB8, count_scale_down());
        JOIN(0x8011FBBC, 2);
        CALL(resident_80051844(self), 0x8011FBC4, 4);
        return finishing_frame.ret();
    }
}

// The same sequence as finish_body, with the periodic effects 192 apart along z in place of 128.
// Both use the same finishing_step and scale.
Answer finish_for_5_body() {
    ROUTINE(0x8011FBD4, 8) {
        finishing_frame.open();
        self = a0;
        RUN(0x8011FBF4, 0x8011FCC4, finishing_effects(192, 16));
        if (passed()) RUN(0x8011FD04, 0x8011FD38, count_scale_down());
        JOIN(0x8011FD3C, 2);
        CALL(resident_80051844(self), 0x8011FD44, 4);
        return finishing_frame.ret();
    }
}

// ---- setting up ----

/// The area gate and the type gates: answers whether the set-up goes on. Type 7 allocates its companion when
/// 0x800BF8CB is 1.
Answer pass_gates() {
    constexpr Int type{v1}, type_7_byte{s1};
    constexpr Ref<Actor> companion{v0};

    SECTION(0x8011FDAC) {
        BLOCK(0x8011FDAC, 8);
        if (area_bit_set()) {
            BLOCK(0x8011FDCC, 2);
            // The follow-up happens here in place of a normal finish. main_state is still the
            // set-up state, which count_type_8 relies on to leave out its fallback.
            CALL(follow_up_routine(self), 0x8011FDD4, 2);
            return done(false);
        }
        BLOCK(0x8011FDDC, 4);
        type = self->type_03();
        if (type == type_6) {
            BLOCK(0x8011FDEC, 5);
            // The bit is set by follow_up_routine when a type-6 actor finishes, so such an actor
            // is set up only until then.
            if (!(progress_800BF9B4 & type_6_bit)) return done(true);
            BLOCK(0x8011FE00, 2);
            return done(false);
        }
        BLOCK(0x8011FE08, 2);
        if (type == type_7) {
            BLOCK(0x8011FE10, 4);
            type_7_byte = progress_800BF8CB;
            // The companion is an extra: any other value, or a failed allocation, still lets the
            // actor's own set-up go on.
            if (type_7_byte != 1) return done(true);
            BLOCK(0x8011FE20, 5);
            CALL(allocate_child(), 0x8011FE34, 3);
            if (!companion) return done(true);
            BLOCK(0x8011FE40, 4);
            start_child(companion, self, child_kind_1);
            JOIN(0x8011FE50, 9);
            copy_position(companion, self);
            return done(true);
        }
        // The byte is taken as signed, so 1 to 127 refuses type 0, while 0 and values from 0x80 up
        // let it through.
        IF (AT(0x8011FE74, 2, type == type_0), AND(0x8011FE7C, 4, s8(progress_800BF929) > 0)) {
            BLOCK(0x8011FE8C, 2);
            return done(false);
        }
        return done(true);
    }
}

/// The size values by the per-type table's entry; any other entry keeps the values that the record came with.
Answer write_size_values() {
    constexpr Int entry{v1}, size_84_86{v0};

    SECTION(0x8011FEF0) {
        entry = per_type_table[self->type_03()];
        if (entry == selector_0) {
            BLOCK(0x8011FEF0, 5);
            self->size_value_80() = 110, self->size_value_82() = 220, size_84_86 = 300;
        } else IF (AT(0x8011FF04, 3, entry == selector_1)) {
            BLOCK(0x8011FF10, 5);
            self->size_value_80() = 140, self->size_value_82() = 280, size_84_86 = 426;
        } else IF (AT(0x8011FF24, 3, entry == selector_31)) {
            BLOCK(0x8011FF30, 4);
            self->size_value_80() = 310, self->size_value_82() = 620, size_84_86 = 468;
        } else {
            // This must leave before the shared stores below, since size_84_86 has been given no
            // value on this path.
            return done();
        }
        // Both fields get one value, so they start out equal: entry 1 writes 140, 280 and then 426
        // twice.
        JOIN(0x8011FF40, 2);
        self->size_value_84() = size_84_86;
        self->size_value_86() = size_84_86;
        return done();
    }
}

Answer set_up() {
    constexpr Int not_set_up{v0};
    constexpr int type_6_bit_0D = 0x04, type_6_byte_3F = 240;

    SECTION(0x8011FDAC) {
        RUN(0x8011FDAC, 0x8011FE8C, pass_gates());
        if (!passed()) {
            // A refused actor is never active; on its next run the driver takes the final state
            // and calls resident_8007A624.
            self->main_state() = final_state;
            return done();
        }
        BLOCK(0x8011FE94, 1);
        JOIN(0x8011FE98, 8);
        s1 = per_type_table;
        CALL(resident_80051B70(self, set_up_argument, per_type_table[self->type_03()]), 0x8011FEB8, 2);
        // A non-zero answer leaves main_state as it was, so the next run tries the set-up again
        // from the gates on.
        if (not_set_up) return done();
        BLOCK(0x8011FEC0, 12);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->contact() = 0;
        ++self->main_state();
        RUN(0x8011FEF0, 0x8011FF40, write_size_values());
        JOIN(0x8011FF48, 4);
        if (self->type_03() == type_6) {
            BLOCK(0x8011FF58, 2);
            CALL(resident_8004766C(self), 0x8011FF60, 2);
            CALL(resident_80048750(self), 0x8011FF68, 10);
            // The heading is taken from the scratchpad after both calls above, so keep it behind
            // them.
            self->heading() = scratch_1F8001A0;
            self->byte_0D() |= type_6_bit_0D;
            self->linked_record_C0(0)->byte_3F() = type_6_byte_3F;
        } else {
            BLOCK(0x8011FF90, 7);
            self->byte_2A() = 0;
            CALL(resident_80041194(self, stage_objects::half_86_less_84(self), 1, 0), 0x8011FFAC, 2);
        }
        return done();
    }
}

// ---- the active state ----

/// Answers whether ref_position and the half at 0x1F8000F2 lie in range window A or B.
Answer test_range_windows() {
    SECTION(0x8011FFC4) {
        // Window A needs all three tests, while window B below does not look at x. The angle half
        // at exactly 1024 fits neither: z 7000 with x 6000 and a half of 500 is in A, and z 13000
        // with 2000 is in B.
        IF (AT(0x8011FFC4, 6, is_between(u16(ref_position->z()), 6701, 8999)),
            AND(0x8011FFDC, 5, ref_position->x() > 5500), AND(0x8011FFF0, 6, scratch_1F8000F2 < 1024))
            return done(true);
        BLOCK(0x80120008, 1);
        JOIN(0x8012000C, 6);
        IF (is_between(u16(ref_position->z()), 12001, 14999), AND(0x80120024, 5, scratch_1F8000F2 > 1024))
            return done(true);
        return done(false);
    }
}

// Both sizes grow by the same amount, so the difference between them stays as it was.
void grow_sizes_84_86(s32 extra) {
    self->size_value_86() += extra;
    self->size_value_84() += extra;
}

/// Counts its growth step up to 2 over two runs, and then grows by what the step counter reads (4 or 3).
Answer type_8_growth() {
    // growth_step and count share v1, so the step is tested and stored before the counter is
    // loaded over it.
    constexpr Int growth_step{v1}, count{v1}, scale{v0};
    constexpr int growing_step = 2;

    SECTION(0x80120070) {
        BLOCK(0x80120070, 4);
        growth_step = self->growth_step();
        // From 0 the step goes to 1 and then to 2. The third run grows the actor and leaves 3,
        // after which neither test holds and nothing grows again.
        if (growth_step != growing_step) {
            IF (AT(0x80120080, 2, growth_step < growing_step), AND(0x80120088, 2, growth_step >= 0)) {
                BLOCK(0x80120090, 2);
                self->growth_step() = growth_step + 1;
            }
            return done();
        }
        BLOCK(0x80120098, 7);
        self->growth_step() = growing_step + 1;
        count = step_counter;
        if (count == 4) {
            BLOCK(0x801200B4, 9);
            // A size of 300 becomes 500 here, or 420 in the branch for a count of 3. Any other
            // count keeps the sizes and sets just the scale.
            grow_sizes_84_86(200), scale = 6144;
        } else IF (AT(0x801200D8, 2, count == 3)) {
            BLOCK(0x801200E0, 9);
            grow_sizes_84_86(120), scale = 5120;
        } else {
            BLOCK(0x80120104, 2);
            scale = fixed_one;
        }
        JOIN(0x8012010C, 1);
        // This is the scale that count_scale_down later lowers, so a larger one makes finishing
        // longer: 6144 takes 23 runs where 5120 takes 19.
        self->linked_record_C0(0)->scale_y() = scale;
        return done();
    }
}

// One active run: a range call, chosen for type 6 by the windows, and then the closing call if
// byte_01 is set.
Answer active_state() {
    SECTION(0x8011FFB4) {
        BLOCK(0x8011FFB4, 4);
        if (self->type_03() == type_6) {
            RUN(0x8011FFC4, 0x80120024, test_range_windows());
            if (passed()) {
                BLOCK(0x80120038, 2);
                CALL(resident_8007703C(self), 0x80120040, 2);
                goto range_call_made;
            }
        }
        BLOCK(0x80120048, 2);
        CALL(resident_8007778C(self), 0x80120050);
    range_call_made:
        BLOCK(0x80120050, 4);
        // With byte_01 at 0 the run ends here, so a type-8 actor does not advance its growth step
        // either.
        if (!self->byte_01()) return done();
        BLOCK(0x80120060, 4);
        if (self->type_03() == type_8) {
            RUN(0x80120070, 0x8012010C, type_8_growth());
            JOIN(0x80120110, 2);
            CALL(resident_80051844(self), 0x80120118, 2);
        } else {
            BLOCK(0x80120120, 2);
            CALL(resident_800517F8(self), 0x80120128, 2);
        }
        return done();
    }
}

// The state machine of the actor, with one state handled per run. main_state is read once, so a
// state written by a handler takes effect on the next run.
Answer typed_actor() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int main_state{v1};

    ROUTINE(0x8011FD54, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8011FD78, 0x8011FDA4, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(set_up_state) RUN(0x8011FDAC, 0x8011FFAC, set_up());
        WHEN(active) RUN(0x8011FFB4, 0x80120128, active_state());
        WHEN(finishing) {
            BLOCK(0x80120130, 3);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            CALL(resident_8007778C(self), 0x8012013C, 4);
            // The choice is made anew on each finishing run from the byte at +5.
            if (self->state() == value_5) {
                BLOCK(0x8012014C, 2);
                CALL(finish_for_5(self), 0x80120154, 2);
            } else {
                BLOCK(0x8012015C, 2);
                CALL(finish(self), 0x80120164, 2);
            }
        }
        WHEN(final_state) {
            BLOCK(0x8012016C, 2);
            CALL(resident_8007A624(self), 0x80120174);
        }
        BLOCK(0x80120174, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_typed_actor

BODY(stage_b, func_8011FA5C, stage_b_typed_actor::finish_body());
BODY(stage_b, func_8011FBD4, stage_b_typed_actor::finish_for_5_body());
BODY(stage_b, func_8011FD54, stage_b_typed_actor::typed_actor());

// The pass-through object's driver: set-up, the touch, the carry of the main actor along x, the release, and toward +x
// the five-step load sequence.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/pass-through-object/pass_through_object.h"

using namespace pass_through_object;

namespace {

/// An entry of the resident load table: the start and the end of a region, in bytes.
struct LoadRegion : Record {
    static constexpr u32 size = 8;
    FIELD(u32, start, 0)
    FIELD(u32, end, 4)
};

enum State { rising, waiting_for_touch, carrying_toward, carrying_clear, releasing, release_wait, load_sequence };

constexpr int toward_minus_x = 1;  // in the contact byte
constexpr int carry_speed = 12, clearance = 50, cue_count = 7, release_time = 20;
constexpr int minus_x_cue = 137, plus_x_cue = 138, minus_x_value = 7, plus_x_value = 6;  // for resident_80058304
constexpr int scratch_value_6 = 6, load_step_count = 5, last_resource_slot = 47, start_shift = 11;
constexpr int skips_sequence = 0x2210, load_entry_bits = 0x0F;  // in the main actor's +0x17E

constexpr Table<u32> case_table{0x80109D34}, sub_case_table{0x80109D54};
constexpr Address tables_page = 0x80110000;            // readied for either table; an index past it returns with this
constexpr Array<LoadRegion> load_regions{load_table};  // by the load entry bits of the main actor's +0x17E

constexpr Routine rising_sequence{0x80121208};

constexpr Ref<PassThroughObject> self{s0};

Answer set_up() {
    constexpr Ref<Part> first_part{v1};

    SECTION(0x80121560) {
        BLOCK(0x80121560, 12);
        self->half_width() = half_width;
        self->size_value_82() = size_value_640;
        self->size_value_84() = size_value_416;
        self->size_value_86() = size_value_416;
        self->main_state() = Life::running;
        if (!object_progress) {
            BLOCK(0x80121590, 7);
            // The values pass through v0; the call finds the kind/active byte's there, and the other way the height.
            v0 = low_y;
            self->y() = v0;
            v0 = while_low;
            self->kind_active_byte() = v0;
            CALL(resident_80051B70(self, argument_12, low_argument), 0x801215AC, 2);
        } else {
            BLOCK(0x801215B4, 6);
            v0 = raised_y;
            self->kind_active_byte() = once_raised;
            self->y() = v0;
            CALL(resident_80051B70(self, argument_12, raised_argument), 0x801215CC, 2);
            self->state() = waiting_for_touch;
        }
        JOIN(0x801215D4, 9);
        // The first part stays in v1, and the call finds the 60 stored in it in v0.
        v0 = self->flags_0D();
        first_part = self->part(0);
        v0 = v0 | 4;
        self->flags_0D() = v0;
        v0 = 60;
        first_part->byte_3F() = v0;
        self->contact() = 0;
        self->flag_46() = false;
        CALL(resident_800517F8(self), 0x801215F8, 2);
        return done();
    }
}

Answer take_touch() {
    constexpr Int direction{v0};

    SECTION(0x8012167C) {
        BLOCK(0x8012167C, 14);
        {
            const u8 state = self->state();
            const Ptr<Part> part = self->part(0);
            self->state() = state + 1;
            part->byte_3F() = 246;
        }
        v1 = progress_page;  // the progress byte's page, which the call finds
        object_progress = touched;
        direction = self->contact() & toward_minus_x;
        self->cue_counter() = 0;
        PASS(0x801216B4, 3, direction);
        PASS(0x801216C0, 1, !direction);
        main_actor->carry_direction() = direction;
        JOIN(0x801216C4, 2);
        CALL(resident_800551C4(main_actor), 0x801216CC, 2);
        return done();
    }
}

/// Runs the cue counter, and calls resident_80074590 with the cue on the pass on which it reaches 7.
/// RUN(first, first + 0x18, ...), before a block at first + 0x24.
/// The counter is read twice before the test, signed for it and plain for the count.
Answer cue_when_due(int cue) {
    constexpr Int counter{v0}, counted{v1};

    SECTION(0) {
        counter = self->cue_counter();
        counted = u16(self->cue_counter());
        {
            const bool waiting = s16(counter) < cue_count;
            counter = counted + 1;  // in the branch's delay slot, on both ways
            if (!waiting) return done();
        }
        BLOCK(0x00, 6);
        self->cue_counter() = counter;
        counter = s16(counter) < cue_count;  // the test stays in v0, and the call finds it
        if (!counter) {
            BLOCK(0x18, 3);
            return leave_to_callee(resident_80074590(cue, 0, 0), 0x24);
        }
        return done();
    }
}

/// Carries the main actor toward the object's x, and past it moves on. Answers true where, toward +x, bit 0x04 of
/// main_actor +0x174 skips the load sequence.
Answer carry_toward() {
    SECTION(0x801216E8) {
        if (self->contact() & toward_minus_x) {
            BLOCK(0x801216E8, 5);
            RUN(0x801216FC, 0x80121714, cue_when_due(minus_x_cue));
            BLOCK(0x80121720, 10);
            // The test stays in v0 and the object's x in v1; the call's value is readied in a1.
            v0 = u16(main_actor->x()) - carry_speed;
            main_actor->x() = v0;
            v0 = s16(u32(v0)), v1 = self->x();
            v0 = s32(v0) < s32(v1), a1 = minus_x_value;
            if (!v0) return done(false);
            BLOCK(0x80121748, 6);
            v0 = self->state() + 1;  // the call finds it
            self->state() = v0;
            CALL(resident_80058304(main_actor, minus_x_value), 0x80121760, 2);
            return done(false);
        }
        BLOCK(0x80121768, 5);
        RUN(0x8012177C, 0x80121794, cue_when_due(plus_x_cue));
        BLOCK(0x801217A0, 10);
        // The main actor's new x stays in v0 and the test in v1.
        v0 = u16(main_actor->x()) + carry_speed;
        main_actor->x() = v0;
        v0 = s16(u32(v0)), v1 = self->x();
        v1 = s32(v1) < s32(v0);
        if (!v1) return done(false);
        BLOCK(0x801217C8, 5);
        v0 = main_actor->byte_174() & MainByte174::bit_04, a0 = main_actor;
        if (v0) return done(true);
        BLOCK(0x801217DC, 5);
        v0 = load_sequence;  // the call finds it
        self->state() = v0;
        self->sub_state() = 0;
        CALL(resident_80058304(main_actor, plus_x_value), 0x801217F0, 2);
        return done(false);
    }
}

/// Moves the main actor by `step` and answers whether it is clear of the object on that side. The main actor's x and
/// half-width are read before its x is stored, the object's x and half-width after.
/// The half-widths stay in a1 and a0, the new x in v1 and the bound in v0, and the test in the one that the side's
/// compare writes.
bool carried_clear(s32 step) {
    v1 = u16(main_actor->x());
    a1 = main_actor->half_width();
    v1 = v1 + step;
    main_actor->x() = v1;
    v1 = s16(u32(v1));
    v0 = self->x();
    a0 = self->half_width();
    if (step < 0) {
        v0 = v0 - a0 - a1 - clearance;
        v1 = s32(v1) < s32(v0);
        return v1 != 0;
    }
    v0 = v0 + a0 + a1 + clearance;
    v0 = s32(v0) < s32(v1);
    return v0 != 0;
}

/// Answers whether the main actor is clear of the object.
Answer carry_clear() {
    SECTION(0x8012180C) {
        if (self->contact() & toward_minus_x) {
            BLOCK(0x8012180C, 14);
            if (!carried_clear(-carry_speed)) return done(false);
            BLOCK(0x80121844, 2);
        } else {
            BLOCK(0x8012184C, 14);
            if (!carried_clear(carry_speed)) return done(false);
            BLOCK(0x80121884, 2);
        }
        return done(true);
    }
}

Answer end_release_wait() {
    SECTION(0x801218D4) {
        IF (AT(0x801218D4, 4, self->flag_46())) {
            BLOCK(0x801218E4, 1);
            object_gate_byte = 0;
        }
        JOIN(0x801218E8, 11);
        {
            object_progress = raised;
            const Ptr<Part> part = self->part(0);
            self->state() = waiting_for_touch;
            self->flag_46() = false;
            self->contact() = 0;
            part->byte_3F() = part_byte_30;
            v0 = part_byte_30, v1 = part;  // the last value stored and the part it went to
        }
        return done();
    }
}

/// The sequence's step 0. Answers false where bits 0x2210 of the main actor's +0x17E skip the sequence.
Answer first_load_step() {
    SECTION(0x8012198C) {
        // The main actor's byte +0x6E stays in v0 and the page, readied in the delay slot, in v1; the call finds both.
        v0 = main_actor->flag_6E();
        v1 = progress_page;  // and again after the call
        if (v0) {
            BLOCK(0x8012198C, 2);
            CALL(resident_8004BEC4(), 0x80121994, 1);
            v1 = progress_page;
        }
        JOIN(0x80121998, 5);
        s2 = area_number.address;
        progress_800BFE55 = false;
        if (main_actor->half_17E() & skips_sequence) {
            BLOCK(0x801219D8, 3);
            v0 = carrying_clear;
            self->state() = v0;
            return done(false);
        }
        BLOCK(0x801219AC, 4);
        v1 = progress_page, v0 = true;  // the call finds the page and the 1 stored from it
        progress_800BF841 = v0;
        CALL(resident_8001CF2C(), 0x801219BC, 5);
        main_actor->byte_01() = false;
        main_actor->byte_6F() = 0;
        progress_800BF88F = 0;
        CALL(resident_80067EF4(main_actor), 0x801219D0, 2);
        return done(true);
    }
}

/// The load call, whose nonzero answer advances the step. It finds the region's start in v1 and the address of its end
/// in v0.
Call load_region() {
    v1 = load_regions.address;
    v0 = u16(main_actor->half_17E()) & load_entry_bits;
    a1 = v0 * LoadRegion::size + v1;        // the region's start word
    v0 = (v0 * LoadRegion::size | 4) + v1;  // and its end word
    v1 = at<u32>(u32(a1));
    a2 = at<u32>(u32(v0));
    a0 = resource_ptr_table[last_resource_slot];
    return resident_80044CD4(a0, u32(v1) >> start_shift, a2 - v1);
}

/// Whether object_gate_byte is 1. The flags' page is readied in v0 behind the test, and both calls find it there.
bool is_gate_byte_one_then_ready_page() {
    const bool is_one = object_gate_byte == s2;
    v0 = progress_page;
    return is_one;
}

Answer last_load_step() {
    SECTION(0x80121A78) {
        BLOCK(0x80121A78, 4);
        s2 = 1;
        if (!is_gate_byte_one_then_ready_page()) {
            BLOCK(0x80121A88, 3);
            CALL(resident_80074F24(area_number), 0x80121A94);
        }
        BLOCK(0x80121A94, 2);
        CALL(resident_80057FD4(main_actor), 0x80121A9C, 7);
        main_actor->byte_01() = true;
        progress_800BF841 = false;
        v0 = carrying_clear;
        self->state() = v0;
        self->sub_state() = 0;
        return done();
    }
}

Answer run_load_sequence() {
    constexpr Int step{v1}, answer_80044CD4{v0};

    SECTION(0x80121928) {
        RUN(0x80121928, 0x80121940, cue_when_due(plus_x_cue));
        BLOCK(0x8012194C, 5);
        step = self->sub_state();
        v0 = tables_page;
        if (step >= load_step_count) return done();
        BLOCK(0x80121960, 7);
        v1 = sub_case_table[step].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8012197C, 4) {
            RUN(0x8012198C, 0x801219D8, first_load_step());
            if (!passed()) return done();
        }
        CASE(0x801219E4, 5) {
            v0 = resident_801FE0E0;
            if (v0) {
                BLOCK(0x801219F8, 2);
                CALL(resident_8001CF2C(), 0x80121A00, 2);
                return done();
            }
        }
        CASE(0x80121A08, 16) {
            CALL(load_region(), 0x80121A48, 2);
            if (!answer_80044CD4) return done();
        }
        ALSO(0x80121A50);
        CASE(0x80121A64, 5) {
            v0 = scratch_1F80019B;
            if (v0) {
                v0 = scratchpad;  // readied in the delay slot
                RUN(0x80121A78, 0x80121A9C, last_load_step());
            } else {
                v0 = scratchpad;
            }
            return done();
        }
        END_JUMP_WITH_WORD
        BLOCK(0x80121A50, 5);
        v0 = self->sub_state() + 1;  // stays
        self->sub_state() = v0;
        return done();
    }
}

Answer run() {
    constexpr Int state{v1};

    SECTION(0x80121600) {
        BLOCK(0x80121600, 5);
        // The byte 0x1F800207 and the 6 it is compared with stay in v1 and v0, and the calls find them.
        v1 = scratch_1F800207, v0 = scratch_value_6;
        if (v1 == v0) {
            BLOCK(0x80121614, 2);
            CALL(resident_8007703C(self), 0x8012161C, 2);
        } else {
            BLOCK(0x80121624, 2);
            CALL(resident_8007778C(self), 0x8012162C);
        }
        BLOCK(0x8012162C, 5);
        state = self->state();
        v0 = tables_page;
        if (state > load_sequence) return done();
        BLOCK(0x80121640, 7);
        v1 = case_table[state].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8012165C, 2) CALL(rising_sequence(self), 0x80121664, 2);
        CASE(0x8012166C, 4) {
            v0 = self->contact();
            if (v0) RUN(0x8012167C, 0x801216CC, take_touch());
        }
        CASE(0x801216D4, 5) {
            RUN(0x801216E8, 0x801217F0, carry_toward());
            if (passed()) goto advance;
        }
        CASE(0x801217F8, 5) {
            RUN(0x8012180C, 0x80121884, carry_clear());
            if (passed()) goto advance;
        }
        CASE(0x8012188C, 6) {
            v0 = release_time;  // the call finds it
            self->release_timer() = v0;
            CALL(resident_object_change_state(main_actor, 2, 6), 0x801218A4);
        advance:
            BLOCK(0x801218A4, 5);
            v0 = self->state() + 1;  // stays
            self->state() = v0;
        }
        CASE(0x801218B8, 7) {
            // Only the low half of the count is tested, shifted up in v0.
            v0 = u16(self->release_timer()) - 1;
            self->release_timer() = v0;
            v0 = u32(v0) << 16;
            if (!v0) RUN(0x801218D4, 0x801218E8, end_release_wait());
        }
        CASE(0x80121914, 5) RUN(0x80121928, 0x80121A9C, run_load_sequence());
        END_JUMP_WITH_WORD
        return done();
    }
}

Answer driver() {
    constexpr Frame frame{32, 16, s0, s1, ra, s2};
    constexpr Int main_state{v1};

    STORES(0x80121500, 0x8012150C, 0x80121510, 0x80121514, 0x80121560, 0x80121568, 0x80121570, 0x80121574, 0x8012157C,
           0x8012159C, 0x801215A8, 0x801215C0, 0x801215C8, 0x801215CC, 0x801215E0, 0x801215E8, 0x801215EC, 0x801215F4,
           0x80121688, 0x80121690, 0x8012169C, 0x801216B0, 0x801216BC, 0x801216C0, 0x801216FC, 0x8012172C, 0x8012175C,
           0x8012177C, 0x801217AC, 0x801217E4, 0x801217EC, 0x80121818, 0x80121858, 0x801218A0, 0x801218B4, 0x801218C4,
           0x801218E4, 0x801218F0, 0x801218FC, 0x80121904, 0x80121908, 0x80121910, 0x80121928, 0x801219A8, 0x801219B8,
           0x801219C0, 0x801219C4, 0x801219CC, 0x801219E0, 0x80121A60, 0x80121AA0, 0x80121AA4, 0x80121AAC, 0x80121AB4);
    ROUTINE(0x801214FC, 11) {
        frame.open();
        self = a0, s1 = main_actor, s2 = 1;
        main_state = self->main_state();
        RUN(0x80121528, 0x80121558, section::pass_long_tree_of_four(main_state));
        if (main_state > Life::running) v0 = Life::common_step;  // from the tree's delay slot
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80121560, 0x801215F8, set_up());
        WHEN(Life::running) RUN(0x80121600, 0x80121A9C, run());
        WHEN(Life::common_step) {
            BLOCK(0x80121AB8, 2);
            CALL(resident_8007A624(self), 0x80121AC0);
        }
        BLOCK(0x80121AC0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801214FC, driver());

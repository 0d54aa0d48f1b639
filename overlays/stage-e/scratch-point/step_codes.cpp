// One step of work on a record R and the scratch point: while byte 0x800BF816 is set the placement by the variant byte
// may place the point and end the run; while byte 0x800BF871 is 0x0F or more the target selection takes over; else a
// step code, by R's step index and the main actor's selector byte, sets halfwords of R, moves the step index and holds
// the point's x or z at a bound. The closing step holds the point's y within a band last.
#include "overlays/stage-e/scratch-point/scratch_point.h"

namespace stage_e::scratch_point_routines {
namespace {

constexpr Table<u32> step_code_table{0x8010907C};
// Three halfwords stand together for each variant, so variant 1 starts at entry 3.
constexpr Table<u16> placement_table{0x80134BFC};  // x, y and z for each variant
constexpr u8 target_selection_from = 0x0F, steps = 5;
/// Values of variant_number, the placement variant.
enum Variant : u8 { variant_0, variant_1, variant_4 = 4, variant_5 };

// The names give the halfword's bit pattern: -0x200 is stored as 0xFE00 and -0x578 as 0xFA88.
constexpr s16 half_26_0xFE00 = -0x200, half_26_0xFA88 = -0x578, half_26_0x100 = 0x100, half_52_0x400 = 0x400;
constexpr u8 held_at_upper_end = 2, held_at_lower_end = 8;  // in +0x74
/// The band's upper end, by the bit of value 2 in the u16 0x800BFE56, its lower end, and the lowest y inside it.
constexpr s16 upper_end_bit_set = -0x1388, upper_end_bit_clear = -0x15E0, lower_end = -0x29D8, lowest_inside = -0x29D7;

/// The step index, moved by one; stored at the common tail.
constexpr Int next_step{v0}, selector{a1}, band_upper_end{v1};
constexpr Int step_index{v1};    // read once for the bound and the table
constexpr Var<s16> point_y{v0};  // read once for both ends of the band

/// Places the scratch point by the placement variant. Answers 1 for the variants 0, 1, 4 and 5.
Answer place_by_variant() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<StepRecord> self{s0};
    constexpr LocalRecord<Position> vector{0x10};
    constexpr Var<u8> variant{v1};

    ROUTINE(0x8010AE30, 10) {
        frame.open();
        s1 = progress_flags;
        self = a0;
        variant = variant_number;
        // The tests split the range at 4: below it 0 and 1 use the table, above it just 5 is
        // served. Variants 2, 3 and those from 6 up answer 0, which lets run_step go on with its
        // ordinary work.
        if (variant == variant_4) goto place_variant_4;
        BLOCK(0x8010AE58, 3);
        if (variant > variant_4) goto above_variant_4;
        BLOCK(0x8010AE64, 3);
        if (variant <= variant_1) goto from_table;
        BLOCK(0x8010AE70, 2);
        v0 = 0;
        goto finish;
    above_variant_4:
        BLOCK(0x8010AE78, 2);
        if (variant == variant_5) goto place_variant_5;
        BLOCK(0x8010AE80, 2);
        v0 = 0;
        goto finish;
    from_table:
        BLOCK(0x8010AE88, 3);
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010AE94, 18);
        {
            // The variant is read again from variant_number because v1 is not kept across the call
            // above. Variant 1 takes entries 3, 4 and 5 as x, y and z.
            const u32 entry = 3 * u32(variant_number);
            vector->x() = placement_table[entry];
            // The table holds unsigned halves, but the coordinate is signed: an entry of 0xEB55
            // would be y -0x14AB.
            vector->y() = placement_table[entry + 1];
            vector->z() = placement_table[entry + 2];
        }
        CALL(resident_8006CEC4(scratch_point, vector, 0), 0x8010AEDC, 4);
        // This replaces the whole byte, so bit 0 is set here without any bound having been met.
        // Variants 4 and 5 write the point directly and do not store to this byte here.
        self->byte_66() = placed;
        v0 = 1;
        goto finish;
    place_variant_4:
        BLOCK(0x8010AEEC, 4);
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010AEFC, 10);
        scratch_point->x() = 0x2995;
        scratch_point->y() = -0x14AB;
        scratch_point->z() = 0x3D03;
        v0 = 1;
        goto finish;
    place_variant_5:
        BLOCK(0x8010AF24, 4);
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010AF34, 9);
        scratch_point->x() = 0x1B64;
        scratch_point->y() = -0x17AE;
        scratch_point->z() = 0x1F76;
        v0 = 1;
    finish:
        JOIN(0x8010AF58, 5);
        return frame.ret();
    }
}

// Picks one of three ways to work on the point. A placement that answers 1 and the target
// selection both skip the closing step; the step codes, whichever branch they take, end in it.
Answer run_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StepRecord> self{s0};
    constexpr Ref<MainActor> main{s1};

    ROUTINE(0x8010B604, 10) {
        frame.open();
        self = a0;
        main = main_actor;
        if (!progress_800BF816) goto past_placement;
        BLOCK(0x8010B62C, 2);
        CALL(Routine{0x8010AE30}(self), 0x8010B634, 2);
        // An answer of 1 ends the run before +0x72 is cleared and before the band is applied, so
        // the placed y stands as it was written. An answer of 0 carries on although the progress
        // byte is set.
        if (v0) goto finish;
    past_placement:
        BLOCK(0x8010B63C, 7);
        // Cleared on each run that gets this far, so a bit set by the selector 0x0A branch lasts
        // no longer than until the next such run.
        self->byte_72() = 0;
        if (progress_800BF871 < target_selection_from) goto step_codes;
        BLOCK(0x8010B658, 2);
        // This is select_target, called by address; self becomes its R and main its Q.
        CALL(Routine{0x8010AF6C}(self, main), 0x8010B660, 2);
        goto finish;
    step_codes:
        BLOCK(0x8010B668, 5);
        step_index = self->step_index();
        // An index of 5 or more runs no step code, but the y band is still applied.
        if (u32(step_index) >= steps) goto closing;
        BLOCK(0x8010B67C, 7);
        JUMP(step_code_table[u32(step_index)])
        CASE(0x8010B698, 11) {
            // This case runs on into the next entry point. With a selector of 3 or more the index
            // therefore rises by two in one run, from n to n + 2; otherwise it rises by one.
            ++self->step_index();
            ENTRY(0x8010B6A8, 7);
            self->half_26() = half_26_0xFE00;
            if (main->selector_byte() < 3) goto selector_below_3;
            BLOCK(0x8010B6C4, 7);
            next_step = self->step_index() + 1;
            goto store_step;
        selector_below_3:
            BLOCK(0x8010B6E0, 7);
            // A point at x 0xA00 is moved up to 0xA28 and marked. The main actor's position is
            // then not looked at in this run, so +0x26 keeps -0x200.
            if (scratch_point->x() >= 0xA28) goto x_within_bound;
            BLOCK(0x8010B6FC, 5);
            mark_bound(self);
            scratch_point->x() = 0xA28;
            goto closing;
        x_within_bound:
            BLOCK(0x8010B710, 5);
            // The lower value -0x578 needs both tests to pass: a main actor at x 0x1000, y -0x1000
            // gets it, while y -0x1800 leaves -0x200 in place.
            if (main->x() >= 0x1AEF) goto closing;
            BLOCK(0x8010B724, 3);
            if (main->y() < -0x176F) goto closing;
            BLOCK(0x8010B730, 3);
            self->half_26() = half_26_0xFA88;
            goto closing;
        }
        ALSO(0x8010B6A8);
        CASE(0x8010B73C, 6) {
            self->half_26() = half_26_0xFE00;
            selector = main->selector_byte();
            // Zero has to be tested first, because it would also pass the test for values below 3
            // and step down instead of up.
            if (selector == 0) goto step_up;
            BLOCK(0x8010B754, 3);
            if (u32(selector) < 3) goto step_down;
            BLOCK(0x8010B760, 2);
            if (selector != 0x10) goto step_up;
            BLOCK(0x8010B768, 2);
            // The index is set outright here, so this branch must not go through store_step, which
            // would overwrite it with next_step.
            self->step_index() = 4;
            goto closing;
        step_up:
            BLOCK(0x8010B770, 3);
            next_step = self->step_index() + 1;
            goto store_step;
        }
        CASE(0x8010B77C, 9) {
            // These two stores are defaults: a selector without a branch of its own keeps them,
            // and the branches below replace one or the other.
            self->half_52() = half_52_0x400;
            self->half_26() = half_26_0xFE00;
            selector = main->selector_byte();
            if (u32(selector) < 3) goto step_down;
            BLOCK(0x8010B7A0, 2);
            if (selector == 0x0B) goto selector_0b;
            BLOCK(0x8010B7A8, 5);
            // The compares narrow the selector by halves. Values 3 to 9 and 0x0C to 0x0E end in
            // the common test alone, 0x11 to 0x17 and those above 0x1A go straight to the closing
            // step.
            if (u32(selector) < 0x0B) goto selector_below_0b;
            BLOCK(0x8010B7BC, 5);
            if (selector == 0x10) goto step_up;
            BLOCK(0x8010B7D0, 5);
            if (u32(selector) < 0x10) goto selector_below_10;
            BLOCK(0x8010B7E4, 6);
            if (selector == 0x18) goto selector_18;
            BLOCK(0x8010B7FC, 7);
            if (selector == 0x19) {
                self->half_52() = 0;
                goto closing;
            }
            BLOCK(0x8010B818, 2);
            if (selector != 0x1A) goto closing;
            BLOCK(0x8010B820, 2);
            self->half_52() = 0x800;
            goto closing;
        selector_below_10:
            BLOCK(0x8010B828, 7);
            if (selector != 0x0F) goto common_test;
            BLOCK(0x8010B844, 6);
            // The byte can still be set here, namely when the placement answered 0 earlier in the
            // run. It turns the z limit round: a floor of 0x3C8C while set, a ceiling of 0x3412
            // while clear.
            if (!progress_800BF816) goto selector_0f_byte_816_clear;
            BLOCK(0x8010B85C, 2);
            self->half_26() = 0;
            JOIN(0x8010B864, 4);
            if (scratch_point->z() >= 0x3C8C) goto common_test;
            BLOCK(0x8010B874, 7);
            mark_bound(self);
            scratch_point->z() = 0x3C8C;
            goto common_test;
        selector_0f_byte_816_clear:
            BLOCK(0x8010B890, 6);
            // The test uses the ceiling plus one, so a point at exactly 0x3412 passes without
            // being marked.
            if (scratch_point->z() < 0x3413) goto common_test;
            BLOCK(0x8010B8A8, 6);
            mark_bound(self);
            scratch_point->z() = 0x3412;
            goto common_test;
        selector_below_0b:
            BLOCK(0x8010B8C0, 5);
            if (selector != 0x0A) goto common_test;
            BLOCK(0x8010B8D4, 1);
            JOIN(0x8010B8D8, 5);
            // Bit value 2 of +0x72 needs the main actor at y -0x1A8F or above and x 0x4A78 or
            // beyond. Failing either test skips just the bit; the x bound is applied in both
            // cases.
            if (main->y() < -0x1A8F) goto x_bound;
            BLOCK(0x8010B8EC, 6);
            if (main->x() < 0x4A78) goto x_bound;
            BLOCK(0x8010B904, 2);
            self->byte_72() |= 2;
        x_bound:
            JOIN(0x8010B90C, 3);
            // A point already at 0x4F0D is marked as well, though its x does not change.
            if (scratch_point->x() < 0x4F0D) goto closing;
            BLOCK(0x8010B918, 3);
            mark_bound(self);
            JOIN(0x8010B924, 3);
            scratch_point->x() = 0x4F0D;
            goto closing;
        selector_0b:
            BLOCK(0x8010B930, 7);
            if (scratch_point->z() >= 0x199E) goto common_test;
            BLOCK(0x8010B94C, 7);
            mark_bound(self);
            scratch_point->z() = 0x199D;
        common_test:
            JOIN(0x8010B968, 2);
            if (main->y() >= -0x17D4) goto closing;
            BLOCK(0x8010B970, 2);
            // One unsigned compare checks both ends of the z range 0x1F04 to 0x292C, both
            // included. At z 0x1F00 the difference is -4, which becomes a huge unsigned number and
            // fails.
            if (u32(u16(scratch_point->z()) - 0x1F04) > 0xA28) goto closing;
            BLOCK(0x8010B978, 2);
            self->half_26() = half_26_0x100;
            goto closing;
        selector_18:
            BLOCK(0x8010B980, 3);
            if (scratch_point->x() < 0x252B) {
                mark_bound(self);
                scratch_point->x() = 0x252A;
            }
            goto closing;
        }
        CASE(0x8010B98C, 6) {
            self->half_26() = half_26_0xFE00;
            // Any other selector steps the index back; with 0x10 the index stays and z gets a
            // ceiling of 0x38A4.
            if (main->selector_byte() != 0x10) goto step_down;
            BLOCK(0x8010B9A4, 6);
            if (scratch_point->z() < 0x38A5) goto closing;
            BLOCK(0x8010B9BC, 7);
            mark_bound(self);
            scratch_point->z() = 0x38A4;
            goto closing;
        }
        END_JUMP
    step_down:
        BLOCK(0x8010B9D8, 3);
        next_step = self->step_index() - 1;
    store_step:
        JOIN(0x8010B9E4, 1);
        // The step codes have already run, so a changed index takes effect on the next run.
        self->step_index() = next_step;
    closing:
        JOIN(0x8010B9E8, 1);
        JOIN(0x8010B9EC, 4);
        // With the byte set the band is skipped: y and +0x4A stay as they are and the outcome is
        // 0.
        if (progress_800BF816) goto byte_816_set;
        BLOCK(0x8010B9FC, 5);
        if (!(progress_800BFE56 & progress_800BFE56_bit_02)) goto upper_end_bit_clear;
        BLOCK(0x8010BA10, 6);
        band_upper_end = upper_end_bit_set;
        goto band;
    upper_end_bit_clear:
        BLOCK(0x8010BA28, 3);
        band_upper_end = upper_end_bit_clear;
    band:
        JOIN(0x8010BA34, 3);
        point_y = scratch_point->y();
        // The y values are negative, so the upper end is the one nearer zero. With the bit clear,
        // y -0x1500 is at or above -0x15E0 and becomes -0x15E0, with outcome 2; a y exactly on the
        // end gives 2 as well.
        if (point_y < s16(band_upper_end)) goto below_upper_end;
        BLOCK(0x8010BA40, 2);
        self->closing_outcome() = held_at_upper_end;
        JOIN(0x8010BA48, 6);
        scratch_point->y() = band_upper_end;
        self->half_4A() = band_upper_end;
        goto finish;
    below_upper_end:
        BLOCK(0x8010BA60, 3);
        // y -0x29D7 is still inside; -0x29D8 and anything lower is set to -0x29D8 with outcome 8.
        if (point_y >= lowest_inside) goto within_band;
        BLOCK(0x8010BA6C, 3);
        self->closing_outcome() = held_at_lower_end;
        scratch_point->y() = lower_end;
        JOIN(0x8010BA78, 2);
        self->half_4A() = lower_end;
        goto finish;
    within_band:
        BLOCK(0x8010BA80, 3);
        // +0x4A is not written here, so it keeps the bound from the last run that held the point.
        self->closing_outcome() = 0;
        goto finish;
    byte_816_set:
        BLOCK(0x8010BA8C, 1);
        self->closing_outcome() = 0;
    finish:
        JOIN(0x8010BA90, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::scratch_point_routines

BODY(stage_e, func_8010AE30, stage_e::scratch_point_routines::place_by_variant());
BODY(stage_e, func_8010B604, stage_e::scratch_point_routines::run_step());

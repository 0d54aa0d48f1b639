// The segmented object's behaviour routine: at set-up it takes a segment record for each entry of its variant's segment
// list and turns to the variant's heading; then it runs its variant's routine and is drawn on every frame.
#include "game/resources.h"
#include "overlays/stage-g/segmented-objects/segmented_object.h"

namespace stage_g::segmented_objects {
namespace {

/// A segment list entry: 8 halfwords (16 bytes), one entry per segment of the variant. Halfwords 0 to 6 are copied
/// into the segment record and halfword 7, read signed, is the segment's model index.
struct SegmentListEntry : Record {
    // The stride by which the entry cursor advances through a variant's list. It has to match the
    // eight halfwords below.
    static constexpr u32 size = 16;
    FIELD(s16, half_00, 0x00)
    FIELD(s16, half_02, 0x02)
    FIELD(s16, half_04, 0x04)
    FIELD(s16, half_06, 0x06)
    FIELD(s16, half_08, 0x08)
    FIELD(s16, half_0A, 0x0A)
    FIELD(s16, half_0C, 0x0C)
    FIELD(s16, model_index, 0x0E)
};

constexpr Table<u8> segment_counts{0x80129A34};  // two bytes a variant, the count first
constexpr Table<s16> headings_in_degrees{0x80129A58};
constexpr Table<Ptr<SegmentListEntry>> segment_lists{0x801299F0};
constexpr Table<u32> set_up_table{0x80109464}, running_table{0x80109484};
// Bounds the two jump tables: variants 0 to 7 have an entry in both.
constexpr u32 variant_count = 8;

// Variant 7 takes its model block from 0x800ECFC8 and, while bit 0x4 of 0x800BFE56 is clear, draws through
// resident_80076D68 and resident_800518FC.
constexpr u8 variant_7 = 7;
constexpr u16 bit_0x4 = 1 << 2;
constexpr Cell<u32> model_block_of_variants_0_to_6 = resource_ptr_table[12],
                    model_block_of_variant_7 = resource_ptr_table[28], resource_word = resource_ptr_table[29];
constexpr Address block_80139F38 = 0x80139F38;
constexpr s32 resident_80077C40_a2 = 4;
constexpr s16 value_4096 = 4096;
constexpr u8 resident_step_only = Life::state_3;  // left by a failed set-up

constexpr Ref<SegmentedObject> self{s2};
// These four names are one register, v1. Loading any of them destroys the others, so a value that
// is needed later must be stored in the object or read again.
constexpr Int main_state{v1}, count{v1}, variant{v1}, step{v1};
constexpr Int index{s3}, model_block{s4};
constexpr Cursor<SegmentSlot> slot{s0};
constexpr Cursor<SegmentListEntry> entry{s1};
constexpr Ref<SegmentRecord> segment{v0};

Answer drive() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};

    ROUTINE(0x801141B4, 13) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == Life::running) goto running;
        BLOCK(0x801141E8, 2);
        // With running already handled, the value left below 2 is 0. State 2 and states above 3 do
        // nothing at all.
        if (u32(main_state) < 2) goto set_up;
        BLOCK(0x801141F0, 2);
        if (main_state == Life::state_2) goto epilogue;
        BLOCK(0x801141F8, 2);
        if (main_state == resident_step_only) goto call_8007A624;
        BLOCK(0x80114200, 2);
        goto epilogue;

    set_up:
        BLOCK(0x80114208, 11);
        count = segment_counts[2 * u32(self->variant())];
        self->segment_count() = count;
        // The whole number of segments is checked before the first record is taken, so a shortage
        // leaves no half-built object. With too few, the state becomes 3 and later calls go to
        // resident_8007A624 alone.
        if (object_stack_count >= s32(count)) goto take_segments;
        BLOCK(0x80114234, 4);
        self->main_state() = resident_step_only;
        goto epilogue;
    take_segments:
        BLOCK(0x80114244, 14);
        // This copy keeps the full count. The set-up case below that reduces segment_count to 1
        // does not change it.
        self->segment_count_copy() = count;
        ++self->main_state();
        if (self->variant() != variant_7) goto with_model_block_of_variants_0_to_6;
        BLOCK(0x8011427C, 3);
        model_block = model_block_of_variant_7;
        goto models_chosen;
    with_model_block_of_variants_0_to_6:
        BLOCK(0x80114288, 3);
        model_block = model_block_of_variants_0_to_6;
    models_chosen:
        JOIN(0x80114294, 31);
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->half_54() = 0;
        self->half_58() = 0;
        // Turns degrees into units of 4096 to the turn: a table value of 90 becomes 90 * 4096 /
        // 360 = 1024.
        self->heading() = divide_by<360>(headings_in_degrees[self->variant()] * 4096);
        entry = segment_lists[self->variant()];
        index = 0;
        // The slot cursor starts at the object's own address, and advancing it moves on to the
        // next segment pointer inside the object.
        slot = self;
        // The loop tests its count at the bottom, so an empty list has to be skipped here, before
        // a record is taken.
        if (self->segment_count() == 0) goto placed;
    next_segment:
        BLOCK(0x80114310, 2);
        CALL(resident_8007AAE8(), 0x80114318, 29);
        slot->segment() = segment;
        // The halfwords do not keep their places: the entry's first one goes to offset 6 of the
        // record, and the next three go to offsets 0, 2 and 4.
        segment->half_06() = entry->half_00();
        segment->half_00() = entry->half_02();
        segment->half_02() = entry->half_04();
        segment->half_04() = entry->half_06();
        segment->half_08() = entry->half_08();
        segment->angle() = entry->half_0A();
        segment->half_0C() = entry->half_0C();
        {
            const s32 model = entry->model_index();
            // The block has one leading word and then a table of offsets measured from the block's
            // start. Model 3 reads its offset at block + 4 + 12 = block + 16 and adds the block's
            // address to it.
            segment->model_pointer() = model_block + at<u32>(model_block + 4 + 4 * model);
            segment->model_index() = model;
        }
        ++entry;
        ++slot;
        index = index + 1;
        // The count is read from the object again on each pass, since v1 is not kept for it.
        if (s32(index) < s32(self->segment_count())) goto next_segment;
    placed:
        BLOCK(0x8011438C, 5);
        variant = self->variant();
        // A variant of 8 or more has its segments by now and is already marked running; it just
        // misses the variant's own set-up.
        if (u32(variant) >= variant_count) goto epilogue;
        BLOCK(0x801143A0, 7);
        JUMP(set_up_table[variant])
        CASE(0x801143F8, 4) {
            self->swing_direction() = 1;
            self->byte_BF() = 0;
            goto epilogue;
        }
        CASE(0x80114408, 4) {
            self->swing_direction() = 1;
            self->byte_BF() = 1;
            goto epilogue;
        }
        CASE(0x80114418, 6) {
            // With bit 0x4 set the count becomes 1; the other segments' pointer words stay.
            if (!(progress_800BFE56 & bit_0x4)) goto call_80077C40;
            BLOCK(0x80114430, 2);
            self->segment_count() = 1;
            goto epilogue;
        call_80077C40:
            BLOCK(0x80114438, 15);
            self->half_B8() = value_4096;
            self->half_BA() = value_4096;
            self->half_BC() = value_4096;
            for (int i = 0; i < 3; ++i) self->half_88(i) = 0;
            self->resource() = resource_word;
            CALL(resident_80077C40(self, block_80139F38, resident_80077C40_a2), 0x80114474, 2);
            goto epilogue;
        }
        END_JUMP

    running:
        BLOCK(0x8011447C, 5);
        variant = self->variant();
        // A variant outside the table skips its step but is still drawn.
        if (u32(variant) >= variant_count) goto draw;
        BLOCK(0x80114490, 7);
        JUMP(running_table[variant])
        CASE(0x801144AC, 3) {
            // The first test of the visibility step stands here again; the others are the shared ones below.
            CALL(swing_step(self, self->segment(1)), 0x801144B8, 9);
            // Copied after the swing so that segment 2 takes the angle of this frame, not of the
            // last one.
            self->segment(2)->angle() = self->segment(1)->angle();
            step = self->visibility_step();
            if (step == Visibility::hidden) goto hidden;
            BLOCK(0x801144DC, 2);
            goto shown_or_initial;
        }
        CASE(0x801144E4, 2) {
            CALL(pair_step(self), 0x801144EC, 2);
            goto draw;
        }
        CASE(0x801144F4, 2) {
            CALL(pair_step_copy(self), 0x801144FC, 2);
            goto draw;
        }
        CASE(0x80114504, 2) {
            CALL(chosen_pair_step(self), 0x8011450C, 2);
            goto draw;
        }
        CASE(0x80114514, 3) {
            CALL(swing_step(self, self->segment(1)), 0x80114520, 5);
            self->segment(2)->angle() = self->segment(1)->angle();
            // The two-step form, on segment 1 alone.
            JOIN(0x80114534, 4);
            step = self->visibility_step();
            if (step == Visibility::hidden) goto hidden;
        shown_or_initial:
            BLOCK(0x80114544, 2);
            // Steps of 2 and above are the end of the sequence: segment 1 is neither hidden nor
            // shown again from here.
            if (s32(step) >= 2) goto draw;
            BLOCK(0x8011454C, 2);
            if (step != Visibility::initial) goto draw;
            BLOCK(0x80114554, 4);
            // Hiding needs progress_800BF816 set while progress_800BF80F is still 0. If the second
            // is already set, the segment stays as it is.
            if (progress_800BF816 == 0) goto draw;
            BLOCK(0x80114564, 3);
            if (progress_800BF80F != 0) goto draw;
            BLOCK(0x80114570, 7);
            self->visibility_step() = Visibility::hidden;
            // Clears the model pointer but keeps the record in its slot, so the segment can still
            // be passed to show later.
            self->segment(1)->model_pointer() = 0;
            goto draw;
        hidden:
            BLOCK(0x8011458C, 5);
            if (progress_800BF80F == 0) goto draw;
            BLOCK(0x801145A0, 4);
            CALL(show(self->segment(1)), 0x801145B0, 5);
            // Goes one past hidden, so that this branch is not taken again on the next frame.
            ++self->visibility_step();
            goto draw;
        }
        // The last case falls through to the drawing, so it needs no jump.
        CASE(0x801145C4, 2) CALL(three_followers_step(self), 0x801145CC);
        ALSO(0x801145CC);
        END_JUMP

    draw:
        BLOCK(0x801145CC, 4);
        if (self->variant() != variant_7) goto call_800517F8;
        BLOCK(0x801145DC, 5);
        // The bit is read again on each drawn frame, so variant 7 can change its way of drawing
        // after set-up.
        if (progress_800BFE56 & bit_0x4) goto call_800517F8;
        BLOCK(0x801145F0, 4);
        self->byte_01() = true;
        CALL(resident_80076D68(self), 0x80114600, 2);
        CALL(resident_800518FC(self), 0x80114608, 2);
        goto epilogue;
    call_800517F8:
        BLOCK(0x80114610, 3);
        self->byte_01() = true;
        CALL(resident_800517F8(self), 0x8011461C, 2);
        goto epilogue;

    call_8007A624:
        BLOCK(0x80114624, 2);
        CALL(resident_8007A624(self), 0x8011462C);
    epilogue:
        BLOCK(0x8011462C, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::segmented_objects

BODY(stage_g, func_801141B4, stage_g::segmented_objects::drive());

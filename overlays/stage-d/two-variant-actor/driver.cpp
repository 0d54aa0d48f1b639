// The two-variant actor's life: set-up once resident_800519E0 answers 0, then every frame the machine of its
// variant and, while its request flag is set, resident_800518FC and the leaf that points the two linked records at
// entries of a shared data block.
#include "game/stage-d/routines.h"
#include "overlays/stage-d/two-variant-actor/two_variant_actor.h"

namespace stage_d::two_variant_actor {
namespace {

constexpr Address action_80148D2C = 0x80148D2C;
constexpr Cell<u32> shared_data_block = resource_ptr_table[24], word_800ECFBC = resource_ptr_table[25];
constexpr Table<u8> table_8014934C{
    0x8014934C};  // by table_index: which pair of the block's words the linked records take
constexpr u8 trigger_value = 3, value_20 = 20, value_10 = 10;
constexpr s16 ref_x_limit = 8000;
enum WaitStep : u8 { waiting, acting };

constexpr Ref<TwoVariantActor> self{s0};
constexpr Int life{a0}, answer{v0}, variant{v1}, step{v1}, resources{s1};

// The upper halves of the position words are 9950, -1020 and 5700 as signed 16-bit numbers. The
// heading is set to 0 here, so the variant's own heading must be written afterwards.
void set_up_fields() {
    self->byte_0B() = 0x40;
    self->kind_active_byte() = 9;
    self->half_80() = 80;
    self->half_82() = 160;
    self->half_84() = 160;
    self->half_86() = 288;
    self->fine_x() = 0x26DE0000;
    self->fine_y() = s32(0xFC040000);
    self->trigger_byte() = 0;
    self->flag_29() = 0;
    self->half_58() = 0;
    self->heading() = 0;
    self->half_54() = 0;
    self->fine_z() = 0x16440000;
}

Answer drive() {
    constexpr Frame frame{32, 16, s0, ra, s1};

    STORES(0x8011D57C, 0x8011D584, 0x8011D588, 0x8011D604, 0x8011D608, 0x8011D618, 0x8011D620, 0x8011D628, 0x8011D630,
           0x8011D634, 0x8011D63C, 0x8011D644, 0x8011D64C, 0x8011D654, 0x8011D658, 0x8011D65C, 0x8011D660, 0x8011D664,
           0x8011D66C, 0x8011D688, 0x8011D694, 0x8011D69C, 0x8011D6A0, 0x8011D6C4, 0x8011D768, 0x8011D788, 0x8011D7A4,
           0x8011D7B4, 0x8011D7D4, 0x8011D80C);
    ROUTINE(0x8011D578, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto running;
        BLOCK(0x8011D59C, 2);
        if (life >= 2) goto state_2_or_more;
        BLOCK(0x8011D5A4, 2);
        // The record goes to a0 on both ways out of the test. The set-up path needs it there as
        // the first argument of resident_800519E0, and life, which shares that register, is lost
        // from here on.
        if (life == Life::set_up) {  // a0 becomes the record in the branch's delay slot, after the test
            a0 = self;
            goto set_up;
        }
        a0 = self;
        BLOCK(0x8011D5AC, 2);
        goto epilogue;
    state_2_or_more:
        BLOCK(0x8011D5B4, 3);
        if (life == Life::inert) goto epilogue;
        BLOCK(0x8011D5C0, 2);
        if (life == Life::ended) goto ended;
        BLOCK(0x8011D5C8, 2);
        goto epilogue;

    set_up:
        BLOCK(0x8011D5D0, 7);
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(a0.as<Record>(), shared_set_up_a1, shared_data_block, shared_set_up_table), 0x8011D5EC,
             2);  // a0 from the dispatch
        // A nonzero answer leaves the lifecycle byte and the fields below untouched, so the whole
        // step is tried again on the next call.
        if (answer) goto epilogue;
        BLOCK(0x8011D5F4, 6);
        v1 = word_800ECFBC;
        self->word_7C() = data_8014DE54;
        self->resource() = v1;
        JOIN(0x8011D60C, 2);
        variant = self->variant();
        JOIN(0x8011D614, 23);
        set_up_fields();
        // Variant 0 gets heading 0xC00 and 7 in byte_7B, variant 1 gets 0x400 and 0. Another
        // variant keeps the heading 0 from set_up_fields() and whatever byte_7B held, which is
        // then passed to resident_80041718.
        if (variant == 0) goto variant_0_heading;
        BLOCK(0x8011D670, 3);
        if (variant != 1) goto call_80041718;
        BLOCK(0x8011D67C, 2);
        JOIN(0x8011D684, 5);
        self->heading() = 0x400;
        self->byte_7B() = 0;
        goto call_80041718;
    variant_0_heading:
        BLOCK(0x8011D698, 3);
        self->heading() = 0xC00;
        self->byte_7B() = 7;
        JOIN(0x8011D6A4, 1);
    call_80041718:
        JOIN(0x8011D6A8, 3);
        CALL(resident_80041718(self, self->byte_7B(), 0), 0x8011D6B4, 5);
        // Moves on from set-up to running; the variant's work starts on the next call.
        ++self->lifecycle_byte();
        goto epilogue;

    running:
        BLOCK(0x8011D6C8, 4);
        variant = self->variant();
        if (variant == 0) goto machine;
        BLOCK(0x8011D6D8, 2);
        // life is 1 on this path, so this tests for variant 1. Any other nonzero variant goes
        // straight to the flag work.
        if (variant == life) goto variant_1;
        BLOCK(0x8011D6E0, 2);
        goto flag_work;
    machine:
        BLOCK(0x8011D6E8, 2);
        // Variant 0 goes from its machine to the flag work and does not pass through
        // closing_calls, which variant 1 alone reaches.
        CALL(variant_0_machine(self), 0x8011D6F0, 2);
        goto flag_work;

    variant_1:
        BLOCK(0x8011D6F8, 4);
        step = self->variant_1_step();
        if (step == waiting) goto wait;
        BLOCK(0x8011D708, 2);
        if (step == life) goto act;
        BLOCK(0x8011D710, 2);
        goto closing_calls;

    wait:
        BLOCK(0x8011D718, 5);
        // With 10 in the scratchpad byte, the reference x must be at least 8000 before the
        // resident test is made: 7999 goes to the closing calls, 8000 goes on. With any other
        // value x is not looked at.
        if (scratch_1F800207 != value_10) goto call_8007778C;
        BLOCK(0x8011D72C, 5);
        if (ref_position->x() < ref_x_limit) goto closing_calls;
    call_8007778C:
        BLOCK(0x8011D740, 2);
        CALL(resident_8007778C(self), 0x8011D748, 2);
        if (answer) goto answered_nonzero;
        BLOCK(0x8011D750, 5);
        if (progress_800BF8BC != progress_255)
            goto closing_calls;  // resident_8007778C answered 0: byte 0x800BF8BC at 255 ends the record
        BLOCK(0x8011D764, 2);
        // Takes effect on the next call, which reaches resident_8007A624. The closing calls and
        // the flag work still run in this one.
        self->lifecycle_byte() = Life::ended;
        goto closing_calls;
    answered_nonzero:
        BLOCK(0x8011D76C, 4);
        // A nonzero answer is not enough: the trigger byte must be 3 in the same call, or the step
        // stays at waiting.
        if (self->trigger_byte() != trigger_value) goto closing_calls;
        BLOCK(0x8011D77C, 4);
        self->byte_7A() = value_20;
        CALL(resident_80042354(1, 1), 0x8011D78C, 4);
        CALL(resident_80040D68(self, action_80148D2C), 0x8011D79C, 5);
        // The step is read after the resident calls and raised from 0 to 1, so acting begins on
        // the next call. The store itself is shared with the way back, at store_step.
        v0 = self->variant_1_step() + 1;
        self->action_status() = 2;
        goto store_step;

    act:
        BLOCK(0x8011D7B0, 2);
        // step is 1 here, so this sets the flag anew on each acting call, ahead of the flag work
        // at the end of the call.
        self->request_flag() = step;
        CALL(resident_80077E7C(self), 0x8011D7B8, 4);
        // While the status differs from action_over the step stays at 1. Once they are equal the
        // step is lowered to 0, and the actor waits for a new trigger.
        if (self->action_status() != action_over) goto closing_calls;
        v0 = self->variant_1_step();
        BLOCK(0x8011D7C8, 3);
        v0 = v0 - 1;
    store_step:
        JOIN(0x8011D7D4, 1);
        self->variant_1_step() = v0;
    closing_calls:
        JOIN(0x8011D7D8, 2);
        CALL(resident_80041098(self), 0x8011D7E0, 2);
        CALL(resident_8004190C(self), 0x8011D7E8);
    flag_work:
        BLOCK(0x8011D7E8, 4);
        // Both calls depend on the flag as the variant's work has left it, not on its value at
        // entry.
        if (self->request_flag()) {
            BLOCK(0x8011D7F8, 2);
            CALL(resident_800518FC(self), 0x8011D800, 2);
            CALL(point_linked_records(self), 0x8011D808);
        }
        BLOCK(0x8011D808, 2);
        // Cleared after the variant's work has had its chance to read it, so a trigger value
        // counts for one running call at most.
        self->trigger_byte() = 0;
        goto epilogue;

    ended:
        BLOCK(0x8011D810, 2);
        CALL(resident_8007A624(self), 0x8011D818);
    epilogue:
        BLOCK(0x8011D818, 5);
        return frame.ret();
    }
}

/// Points the words +0x40 of the two linked records at one of two pairs of entries of the shared data block.
Answer point_linked_records_body() {
    constexpr Ref<TwoVariantActor> actor{a2};
    constexpr Int set{v1}, block{v0}, base_plus_4{a0}, offset_DC{a1};

    STORES(0x8011D878, 0x8011D894, 0x8011D8A8);
    ROUTINE(0x8011D82C, 11) {
        actor = a0;
        // The record's table_index picks a byte of the table: 0 takes the first pair of offsets, 1
        // the second. Any other byte returns with both linked records unchanged.
        set = table_8014934C[actor->table_index()];
        block = shared_data_block;
        base_plus_4 = block + 4;
        if (set == 0) goto set_0;
        BLOCK(0x8011D858, 3);
        v0 = 1;
        if (set == 1) goto set_1;
        BLOCK(0x8011D864, 2);
        return ret();

    set_0:
        BLOCK(0x8011D86C, 7);
        // The block's words are offsets from its own start, so the block address is added to each:
        // a word of 0x100 at +0x14 gives block + 0x100. This set takes +0x14 for the record at
        // +0xD0 and +0x20 for the one at +0xDC.
        actor->linked_record_D0()->cell_at<u32>(0x40) = block + at<u32>(block + 0x14);
        offset_DC = at<u32>(block + 0x20);
        goto store_at_DC;
    set_1:
        BLOCK(0x8011D888, 5);
        block = shared_data_block;
        // The second set takes its two offsets from +0x38 and +0x3C.
        actor->linked_record_D0()->cell_at<u32>(0x40) = block + at<u32>(block + 0x38);
        offset_DC = at<u32>(block + 0x3C);
    store_at_DC:
        JOIN(0x8011D89C, 4);
        // Both sets end here, with block still the start of the shared data and offset_DC chosen
        // by the set, so the second record is always written along with the first.
        actor->linked_record_DC()->cell_at<u32>(0x40) = block + offset_DC;
        return ret();
    }
}

}  // namespace
}  // namespace stage_d::two_variant_actor

BODY(stage_d, func_8011D578, stage_d::two_variant_actor::drive());
BODY(stage_d, func_8011D82C, stage_d::two_variant_actor::point_linked_records_body());

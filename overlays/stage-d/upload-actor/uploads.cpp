// The upload actor's worker. Each run that it is active, it uploads the block of the current entry of its entry
// table when the entry countdown reloads, holding each entry for the number of runs that the entry gives, and then
// one step of one of three upload variants, behind a frame gate on the scratchpad counter. When progress_800BF9E0
// reads 17 it uploads five fixed blocks and finishes.
#include "game/copy.h"
#include "game/packets.h"
#include "overlays/stage-d/upload-actor/upload_actor.h"

namespace stage_d::upload_actor {
namespace {

constexpr Address rect_template_1 = 0x80109E38, rect_template_2 = 0x80109E40;
constexpr Address entry_table = 0x80109E48;
constexpr s32 entry_count = 4;
/// Blocks of 32 bytes: block tables 1 to 4, the first two by block number, the last two by a variant's counter.
constexpr Address block_table_1 = 0x8014A3A4, block_table_2 = 0x8014A444;
constexpr Address block_table_3 = 0x8014A4C4, block_table_4 = 0x8014A5A4;
constexpr Address finish_block_1 = 0x8014A404, finish_block_2 = 0x8014A424, finish_block_3 = 0x8014A4A4,
                  finish_block_4 = 0x8014A584, finish_block_5 = 0x8014A664;
constexpr u32 block_size = 32;
/// The y that the second and third uploads of a block take, and where the second rectangle goes.
constexpr s16 second_upload_y = 229, third_upload_y = 222, second_rect_x = 0x330, second_rect_y = 0xCD;

/// Where each variant's counter ends, and where it starts again: variant 1 runs 3 to 5, variant 2 1 and 2,
/// variant 3 0 to 2.
constexpr s16 variant_1_limit = 6, variant_1_restart = 3, variant_2_limit = 3, variant_2_restart = 1,
              variant_3_limit = 3, variant_3_restart = 0;

/// One entry of the table: a block number and how many runs it stays.
struct Entry : Record {
    static constexpr u32 size = 4;
    FIELD(s16, block, 0)
    FIELD(u16, duration, 2)
};

constexpr LocalArray<Entry> entries{16};
constexpr LocalRecord<VramRect> rect{32}, rect_r2{40};

/// The frame gate: variant 1 runs when the counter is a multiple of 5, the others when it is even.
bool on_multiple_of_5() {
    const u32 count = u16(scratchpad_counter);
    return u16(count - 5 * divide_unsigned_by<5>(count)) == 0;
}
bool on_even_count() { return (scratchpad_counter & 1) == 0; }

Call upload(LocalRecord<VramRect> to, Address block) { return resident_80081218(word(to), block); }
Call upload_table_3_block(Cell<s16> counter) { return upload(rect_r2, block_table_3 + block_size * counter); }
Call upload_table_4_block(Cell<s16> counter) {
    rect_r2->x() = second_rect_x;
    rect_r2->y() = second_rect_y;
    return upload(rect_r2, block_table_4 + block_size * counter);
}

Answer worker() {
    constexpr Frame frame{72, 48, s0, s1, s2, s3, s4, ra};
    constexpr Ref<UploadActor> self{s3};
    constexpr Int phase{v1}, block{s0}, duration{s1};
    constexpr Var<s16> next{v0};

    ROUTINE(0x80131840, 31) {
        frame.open();
        copy_unaligned(word(entries), entry_table, entry_count * Entry::size);
        self = a0;
        a0 = word(entries);
        phase = self->phase();
        if (phase == not_armed) goto arm;
        BLOCK(0x801318BC, 3);
        if (phase == active) goto finish_check;
        BLOCK(0x801318C8, 2);
        goto back;
    arm:
        BLOCK(0x801318D0, 3);
        self->phase() = active;
        goto back;

    finish_check:
        BLOCK(0x801318DC, 4);
        if (progress_800BF9E0 != uploads_end) goto entry_timer;
        BLOCK(0x801318EC, 15);
        copy_words(word(rect), rect_template_1, VramRect::size);
        CALL(upload(rect, finish_block_1), 0x80131928, 5);
        rect->y() = second_upload_y;
        CALL(upload(rect, finish_block_2), 0x8013193C, 6);
        rect->y() = third_upload_y;
        CALL(upload(rect, finish_block_3), 0x80131954, 14);
        copy_words(word(rect), rect_template_2, VramRect::size);
        CALL(upload(rect, finish_block_4), 0x8013198C, 8);
        rect->x() = second_rect_x;
        rect->y() = second_rect_y;
        CALL(upload(rect, finish_block_5), 0x801319AC, 5);
        self->phase() = not_armed;
        self->run_sub_state() = self->run_sub_state() + 1;
        goto back;

    entry_timer:
        BLOCK(0x801319C0, 4);
        if (self->entry_countdown() != 0) goto count_down;
        BLOCK(0x801319D0, 22);
        copy_words(word(rect), rect_template_1, VramRect::size);
        block = entries[self->entry_index()]->block();
        duration = entries[self->entry_index()]->duration();
        CALL(upload(rect, block_table_1 + block_size * block), 0x80131A28, 5);
        rect->y() = second_upload_y;
        CALL(upload(rect, block_table_1 + block_size * block), 0x80131A3C, 7);
        rect->y() = third_upload_y;
        CALL(upload(rect, block_table_2 + block_size * block), 0x80131A58, 9);
        next = u16(self->entry_index()) + 1;
        self->entry_index() = next;
        if (next >= entry_count) {
            BLOCK(0x80131A7C, 1);
            self->entry_index() = 0;
        }
        JOIN(0x80131A80, 1);
        self->entry_countdown() = duration;
    count_down:
        JOIN(0x80131A84, 10);
        self->entry_countdown() = self->entry_countdown() - 1;
        if (progress_800BF8B8 != progress_255) goto not_variant_1;
        BLOCK(0x80131AAC, 22);
        copy_words(word(rect_r2), rect_template_2, VramRect::size);
        if (!on_multiple_of_5()) goto back;
        BLOCK(0x80131B04, 7);
        CALL(upload_table_3_block(self->variant_1_counter()), 0x80131B20, 11);
        CALL(upload_table_4_block(self->variant_1_counter()), 0x80131B4C, 9);
        next = u16(self->variant_1_counter()) + 1;
        self->variant_1_counter() = next;
        if (next < variant_1_limit) goto back;
        BLOCK(0x80131B70, 2);
        self->variant_1_counter() = variant_1_restart;
        goto back;

    not_variant_1:
        BLOCK(0x80131B78, 5);
        if (progress_800BF9E0 >= variant_2_from) goto variant_2;
        BLOCK(0x80131B8C, 15);
        copy_words(word(rect_r2), rect_template_2, VramRect::size);
        if (!on_even_count()) goto back;
        BLOCK(0x80131BC8, 7);
        CALL(upload_table_3_block(self->variant_3_counter()), 0x80131BE4, 11);
        CALL(upload_table_4_block(self->variant_3_counter()), 0x80131C10, 9);
        next = u16(self->variant_3_counter()) + 1;
        self->variant_3_counter() = next;
        if (next < variant_3_limit) goto back;
        BLOCK(0x80131C34, 2);
        self->variant_3_counter() = variant_3_restart;
        goto back;

    variant_2:
        BLOCK(0x80131C3C, 15);
        copy_words(word(rect_r2), rect_template_2, VramRect::size);
        if (!on_even_count()) goto back;
        BLOCK(0x80131C78, 7);
        CALL(upload_table_3_block(self->variant_2_counter()), 0x80131C94, 11);
        CALL(upload_table_4_block(self->variant_2_counter()), 0x80131CC0, 9);
        next = u16(self->variant_2_counter()) + 1;
        self->variant_2_counter() = next;
        if (next >= variant_2_limit) {
            BLOCK(0x80131CE4, 1);
            self->variant_2_counter() = variant_2_restart;
        }
    back:
        JOIN(0x80131CE8, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::upload_actor

BODY(stage_d, func_80131840, stage_d::upload_actor::worker());

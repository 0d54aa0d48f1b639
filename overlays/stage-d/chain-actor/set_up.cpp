// The chain actor's set-up: its parts by variant from the overlay's tables, its position moved to the first part,
// and, for a chain with a head, the first morph of the head.
#include "game/stage-d/chain_actor.h"

namespace stage_d::chain_actor {
namespace {

/// Seven halves a part: its offset, its orientation, and the number that resident_80051B04 takes.
struct ChainLayout : Record {
    // Seven halves of two bytes; the loop advances the layout by this amount by hand, so a new
    // field must change it too.
    static constexpr u32 size = 14;
    FIELD(s16, offset_x, 0x00)
    FIELD(s16, offset_y, 0x02)
    FIELD(s16, offset_z, 0x04)
    FIELD(s16, half_3, 0x06)
    FIELD(s16, half_4, 0x08)
    FIELD(s16, half_5, 0x0A)
    FIELD(s16, half_6, 0x0C)
};

constexpr Table<u8> part_counts{0x8014A9A4};
constexpr Table<Ptr<ChainLayout>> layouts{0x8014A994};
constexpr s32 call_80051B04_a1 = 28, morph_steps_12 = 12, morph_selector_0 = 0;

Answer set_up() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<ChainActor> self{s2};
    constexpr Int index{s3}, link{s1}, unit{s4}, count{v0};
    constexpr Ref<ChainLayout> layout{s0};
    constexpr Ref<ChainPart> part{v0}, first{v1};

    ROUTINE(0x80136F08, 16) {
        frame.open();
        self = a0;
        count = part_counts[self->variant()];
        self->part_count() = count;
        // Tested before the first part is requested, so a chain gets either all its parts or none.
        // On failure part_count is already written but part_count_copy, by which the main
        // behaviour counts, is not.
        if (object_stack_count >= s32(self->part_count())) goto take;
        BLOCK(0x80136F48, 3);
        self->main_state() = Life::resident_step;
        goto back;

    take:
        BLOCK(0x80136F54, 12);
        self->part_count_copy() = count;
        self->main_state() = self->main_state() + 1;
        layout = layouts[self->variant()];
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        if (self->part_count() == 0) goto placed;
        BLOCK(0x80136F84, 4);
        index = 0;
        // Address of the part's word in the actor, not of the part. It moves by 4 for each part,
        // so part 2 is at +0xC8.
        link = word(self) + 0xC0;
    next:
        JOIN(0x80136F94, 8);
        CALL(resident_8007AAE8(), 0x80136FB4, 40);
        // The new part comes back in v0, which later calls may overwrite, so it is stored in the
        // actor at once and reached through `link` from then on.
        part_at_link<ChainPart>(link) = part;
        // The first part gets -1, as none precedes it.
        part->preceding_part_index() = index - 1;
        part_at_link<ChainPart>(link)->offset_x() = layout->offset_x();
        part_at_link<ChainPart>(link)->offset_y() = layout->offset_y();
        part_at_link<ChainPart>(link)->offset_z() = layout->offset_z();
        part_at_link<ChainPart>(link)->angle_08() = layout->half_3();
        part_at_link<ChainPart>(link)->angle_0A() = layout->half_4();
        part_at_link<ChainPart>(link)->angle_0C() = layout->half_5();
        part_at_link<ChainPart>(link)->scale_x() = unit_scale;
        part_at_link<ChainPart>(link)->scale_y() = unit_scale;
        part_at_link<ChainPart>(link)->scale_z() = unit_scale;
        a2 = layout->half_6();  // read before the part's word
        // The call below lists no arguments: it takes a0, a1 and a2 as they are left here, so
        // nothing that changes them may come between.
        a0 = part_at_link<ChainPart>(link);
        a1 = call_80051B04_a1;
        CALL(resident_80051B04(), 0x80137054, 8);
        layout = word(layout) + ChainLayout::size;
        index = index + 1;
        link = link + 4;
        if (s32(index) < s32(self->part_count())) goto next;

    placed:
        // The first part's offset becomes the actor's position; only the integer halves move.
        BLOCK(0x80137074, 29);
        unit = unit_scale;
        first = self->link(0);
        self->half_BC() = unit;
        self->half_BA() = unit;
        self->half_B8() = unit;
        // With the actor at x 1000 and a first offset of -50, the actor moves to 950 and the
        // offset becomes 0, so the distance is not counted twice. The other parts keep their
        // offsets.
        self->x() = self->x() + first->offset_x();
        self->y() = self->y() + first->offset_y();
        self->z() = self->z() + first->offset_z();
        first->offset_x() = 0;
        first->offset_y() = 0;
        first->offset_z() = 0;
        self->word_54() = 0;
        self->word_58() = 0;
        CALL(resident_80051C8C(self), 0x801370E8, 4);
        // A plain chain has no head to morph. For the others this is the morph that the head's
        // `morphing` state later steps.
        if (self->variant() == plain_chain) goto copy_last_part;
        BLOCK(0x801370F8, 3);
        CALL(run_start_morph(self, morph_steps_12, morph_selector_0), 0x80137104);
    copy_last_part:
        BLOCK(0x80137104, 26);
        self->last_part_angle_08() = self->link(self->part_count_copy() - 1)->angle_08();
        // The last part's angle from the layout becomes the middle of the head's sway and the
        // angle from which its first attack starts. It has to be read after the loop has filled
        // the parts.
        self->sway_centre() = self->link(self->part_count_copy() - 1)->angle_0A();
        // A starting value; the main behaviour writes its own limit when the head's morph has
        // finished.
        self->head_scale_limit() = unit_scale;
        self->wait_half() = 0;
        self->last_part_angle_0C() = self->link(self->part_count_copy() - 1)->angle_0C();
    back:
        JOIN(0x8013716C, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::chain_actor

BODY(stage_d, func_80136F08, stage_d::chain_actor::set_up());

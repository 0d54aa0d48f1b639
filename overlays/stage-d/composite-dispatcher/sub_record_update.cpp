// Brings a composite actor's sub-records up to date for the frame: each one's transform block from its own angle
// triple and from the block of what it hangs on, and its position words from that plus the position of the actor or
// of its parent sub-record. Sub-record 2, and 3 where the variant bits say so, take their block from the actor's
// heading and an angle of sub-record 0 or 1 instead.
#include "game/game.h"
#include "game/scratchpad.h"
#include "overlays/stage-d/composite-dispatcher/composite.h"

namespace stage_d::composite {
namespace {

// The resident block routines that this update orders, each working on the block that it is given:
// resident_80085480 fills a block from an angle triple, and resident_80084A80 does too, after resident_80051794 has
// prepared it (the builder while bit 0 of the variant bits is set); resident_80085050 and resident_80084EB0 update a
// block by an angle; resident_80084110 writes the combination of two blocks; resident_80084220 and
// resident_80084470 (from a parent block) write a sub-record's position words.
constexpr Address sp0_block = scratchpad, sp1_block = scratchpad + Matrix::size;
constexpr s16 on_the_actor = -1;
constexpr s32 special_2 = 2, special_3 = 3;

/// Adds the position words of the parent sub-record to the sub-record's own, each word read afresh through the two row
/// words.
void add_parent_position(Ref<Composite> self, Ref<Actor> row, Int parent_offset) {
    Ptr<Actor> at_parent{u32(self + parent_offset)};
    row->sub_record(0)->world_x() = row->sub_record(0)->world_x() + at_parent->sub_record(0)->world_x();
    row->sub_record(0)->world_y() = row->sub_record(0)->world_y() + at_parent->sub_record(0)->world_y();
    row->sub_record(0)->world_z() = row->sub_record(0)->world_z() + at_parent->sub_record(0)->world_z();
}

Answer update_sub_records() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<Composite> self{s1};
    constexpr Ref<Actor> row{s0};  // self + 4 * index, so that its word +0xC0 is the current sub-record
    constexpr Int index{s3}, parent_index{s2}, parent_offset{v0};
    constexpr Int sp0{s6}, sp0_in_s5{s5}, sp1{s4};
    constexpr Ref<ActorSubrecord> src{v0};

    ROUTINE(0x8012E8A8, 13) {
        frame.open();
        self = a0;
        CALL(resident_80085480(self->rotation(), self->transform_block()), 0x8012E8DC, 4);
        index = 0;
        if (self->number_of_sub_records() == 0) goto back;
        BLOCK(0x8012E8EC, 5);
        row = self;
        sp0 = sp0_block;
        sp0_in_s5 = sp0_block;
        sp1 = sp1_block;
    next_sub_record:
        JOIN(0x8012E900, 6);
        parent_index = u16(row->sub_record(0)->parent_index());  // read once, for the test and the parent's place
        if (s16(parent_index) != on_the_actor) goto hangs_on_a_sub_record;

        BLOCK(0x8012E918, 3);
        CALL(resident_80085480(row->sub_record(0)->rotation(), sp0), 0x8012E924, 5);
        CALL(resident_80084110(self->transform_block(), sp0, row->sub_record(0)->transform_block()), 0x8012E938, 3);
        a0 = row->sub_record(0);  // the sub-record, and its position words
        CALL(resident_80084220(a0, a0 + 0x2C), 0x8012E944, 17);
        row->sub_record(0)->world_x() = row->sub_record(0)->world_x() + self->x();
        row->sub_record(0)->world_y() = row->sub_record(0)->world_y() + self->y();
        row->sub_record(0)->world_z() = row->sub_record(0)->world_z() + self->z();
        goto step;

    hangs_on_a_sub_record:
        BLOCK(0x8012E988, 3);
        if (index == special_2) goto special;
        BLOCK(0x8012E994, 3);
        if (index != special_3) goto ordinary;
        BLOCK(0x8012E9A0, 4);
        if ((self->variant_bits() & VariantBit::sub_record_3_special) == 0) goto ordinary;
    special:
        BLOCK(0x8012E9B0, 4);
        CALL(resident_80085480(row->sub_record(0)->rotation(), sp0_in_s5), 0x8012E9C0, 2);
        CALL(resident_80051794(sp1), 0x8012E9C8, 4);
        if ((self->variant_bits() & VariantBit::bit_0) == 0) goto from_sub_record_0;
        BLOCK(0x8012E9D8, 3);
        src = self->sub_record(1);
        goto second_angle;
    from_sub_record_0:
        BLOCK(0x8012E9E4, 2);
        src = self->sub_record(0);
    second_angle:
        JOIN(0x8012E9EC, 4);
        CALL(resident_80085050(src->angle_0C(), sp1), 0x8012E9FC, 3);
        CALL(resident_80084EB0(self->heading(), sp1), 0x8012EA08, 5);
        CALL(resident_80084110(sp1, sp0_in_s5, row->sub_record(0)->transform_block()), 0x8012EA1C, 8);
        parent_offset = s32(parent_index << 16) >> 14;
        // the parent, then the sub-record
        a0 = Ptr<Actor> { u32(self + parent_offset) } -> sub_record(0)->transform_block();
        a1 = row->sub_record(0);
        CALL(resident_80084470(a0, a1, a1 + 0x2C), 0x8012EA3C, 2);
        goto add_parent;

    ordinary:
        BLOCK(0x8012EA44, 4);
        if ((self->variant_bits() & VariantBit::bit_0) != 0) goto prepared_build;
        BLOCK(0x8012EA54, 3);
        CALL(resident_80085480(row->sub_record(0)->rotation(), sp0_in_s5), 0x8012EA60, 2);
        goto from_parent_block;
    prepared_build:
        BLOCK(0x8012EA68, 2);
        CALL(resident_80051794(sp0_in_s5), 0x8012EA70, 6);
        CALL(resident_80084A80(row->sub_record(0)->rotation(), sp0_in_s5), 0x8012EA88);
    from_parent_block:
        BLOCK(0x8012EA88, 9);
        parent_offset = s32(parent_index << 16) >> 14;
        // the parent, then the sub-record
        a0 = Ptr<Actor> { u32(self + parent_offset) } -> sub_record(0)->transform_block();
        a2 = row->sub_record(0)->transform_block();
        CALL(resident_80084110(a0, sp0_in_s5, a2), 0x8012EAAC, 3);
        a0 = row->sub_record(0);
        CALL(resident_80084220(a0, a0 + 0x2C), 0x8012EAB8);
    add_parent:
        BLOCK(0x8012EAB8, 23);
        parent_offset = s32(parent_index << 16) >> 14;
        add_parent_position(self, row, parent_offset);
    step:
        JOIN(0x8012EB14, 6);
        index = index + 1;
        row = row + 4;
        if (index < s32(self->number_of_sub_records())) goto next_sub_record;
    back:
        BLOCK(0x8012EB2C, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite

BODY(stage_d, func_8012E8A8, stage_d::composite::update_sub_records());

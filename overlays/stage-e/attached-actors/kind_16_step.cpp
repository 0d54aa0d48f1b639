// One step of an actor that follows its parent while its linked record is of category 4 and kind 0x16: it is placed
// beside the parent by its heading, with a plain height offset while +0x169 is 0 and action_bits shares a bit with
// (0x1F800172 | 0x50), and with a second offset otherwise, until resident_8005444C reports bit 0 and the link ends.
#include "game/game.h"
#include "overlays/stage-e/attached-actors/attached.h"

namespace stage_e::attached {
namespace {

constexpr u8 link_mark = 2, link_end_state = 2, link_end_state_a2 = 3;
constexpr u16 plain_offset_bits = 0x50;     // bits that take the plain offset, besides the scratchpad mask 0x1F800172
constexpr s16 lowest_16E_clear_y = -0xB7B;  // from this y on, +0x16E is cleared and resident_800232F4 called

/// The link end: the actor's fields and the link cleared.
void end_link(Ptr<AttachedActor> self, Ptr<Actor> link) {
    self->half_4A() = 0;
    self->half_50() = 0;
    self->byte_148() = 0;
    link->flag_29() = 0;
    self->byte_164() = 0;
    self->linked_record() = nullptr;
    self->state() = 0;
    self->sub_state() = 0;
}

/// Answers action_bits after the placement with a plain height offset, 0 after the one with the second offset or
/// when the link ends.
Answer attached_actor_step() {
    constexpr Frame frame{40, 16, s2, s0, ra, s3, s1};
    constexpr Ref<AttachedActor> self{s2};
    constexpr Ref<Actor> link{s0};
    constexpr Ref<ParentRecord> parent{s3};
    constexpr Var<s16> r{s1};       // (+0x64 x the sine of +0x58) >> 12
    constexpr Int cos_product{s0};  // a length x cos >> 12, kept over the sine: the link is done with by then

    ROUTINE(0x8010A0F0, 13) {
        frame.open();
        self = a0;
        link = a1;
        parent = self->parent_record();
        link->flag_29() = link_mark;
        CALL(resident_800635D4(self, 1), 0x8010A124, 2);
        CALL(resident_80076D68(self), 0x8010A12C, 2);
        CALL(resident_8005444C(self), 0x8010A134, 3);
        if (!(v0 & 1)) goto placement;
        BLOCK(0x8010A140, 11);
        end_link(self, link);
        CALL(resident_object_change_state(self, link_end_state, link_end_state_a2), 0x8010A16C, 2);
        v0 = 0;
        goto finish;
    placement:
        BLOCK(0x8010A174, 4);
        if (self->byte_169()) goto with_second_offset;
        BLOCK(0x8010A184, 7);
        {
            const u16 bits = action_bits;
            if (!(bits & (scratchpad_mask_172 | plain_offset_bits))) goto with_second_offset;
        }
        BLOCK(0x8010A1A0, 3);
        CALL(resident_cos(self->heading()), 0x8010A1AC, 7);
        cos_product = mul(self->placement_radius(), v0) >> 12;
        CALL(resident_sin(self->heading()), 0x8010A1C8, 20);
        self->x() = u16(parent->x()) - cos_product;
        self->z() = u16(parent->z()) + (mul(self->placement_radius(), v0) >> 12);
        self->y() = u16(parent->y()) + u16(self->placement_height()) + u16(self->offset_length());
        v0 = u16(action_bits);
        goto finish;
    with_second_offset:
        BLOCK(0x8010A218, 3);
        CALL(resident_cos(self->heading()), 0x8010A224, 7);
        cos_product = mul(self->placement_radius(), v0) >> 12;
        CALL(resident_sin(self->heading()), 0x8010A240, 13);
        self->x() = u16(parent->x()) - cos_product;
        self->z() = u16(parent->z()) + (mul(self->placement_radius(), v0) >> 12);
        CALL(resident_sin(self->second_offset_angle()), 0x8010A274, 7);
        r = mul(self->offset_length(), v0) >> 12;
        CALL(resident_cos(self->heading()), 0x8010A290, 7);
        cos_product = mul(r, v0) >> 12;
        CALL(resident_sin(self->heading()), 0x8010A2AC, 16);
        self->x() = u16(self->x()) - cos_product;
        self->z() = u16(self->z()) + (mul(r, v0) >> 12);
        self->y() = u16(parent->y()) + u16(self->placement_height());
        CALL(resident_cos(self->second_offset_angle()), 0x8010A2EC, 9);
        self->y() = u16(self->y()) + (mul(self->offset_length(), v0) >> 12);
        v0 = 0;
    finish:
        JOIN(0x8010A310, 7);
        return frame.ret();
    }
}

/// Runs the step while the linked record is of category 4 and kind 0x16, and then, unless the actor's y lies below
/// -0xB7B, clears +0x16E and calls resident_800232F4.
Answer step_on_kind_16_link() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<AttachedActor> self{s0};
    constexpr Ref<Actor> link{a1};
    constexpr Int result{s1};

    ROUTINE(0x8010AC3C, 11) {
        frame.open();
        self = a0;
        link = self->linked_record();
        v0 = 0;
        if (link->category() != category_4) goto finish;
        BLOCK(0x8010AC68, 4);
        if (link->kind() != kind_16) goto finish;
        BLOCK(0x8010AC78, 2);
        CALL(Routine{0x8010A0F0}(self, link), 0x8010AC80, 5);
        result = v0;
        if (self->y() < lowest_16E_clear_y) goto answer;
        BLOCK(0x8010AC94, 3);
        self->half_16E() = 0;
        CALL(resident_800232F4(self), 0x8010ACA0);
    answer:
        BLOCK(0x8010ACA0, 1);
        v0 = result;
    finish:
        JOIN(0x8010ACA4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached

BODY(stage_e, func_8010A0F0, stage_e::attached::attached_actor_step());
// Stage J: the step of an actor bound to an object of kind 22.
BODY(stage_j, func_8010B0FC, stage_e::attached::attached_actor_step());
BODY(stage_e, func_8010AC3C, stage_e::attached::step_on_kind_16_link());

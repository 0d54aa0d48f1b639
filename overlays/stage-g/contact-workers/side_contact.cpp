// The side-contact request worker of the object passes: for an object ahead of the mover whose byte +0x03 is not 0 it
// posts the request code 0x1100 with the request offset, a vector from the object toward one of its sides; the mover is
// then pushed out of its box. It answers what the pair test answers.
#include "overlays/stage-g/contact-workers/contact_workers.h"

namespace stage_g::contact_workers {
namespace {

/// Bits of ActorSetActor::byte_174 under which no request is posted.
constexpr u8 post_blocking_bits = 7;
/// The object's byte +0x03: 0 has no contact test, and from this value on the +1024 side is always chosen.
constexpr u8 fixed_side_value = 100;
constexpr s32 contact_margin = 100, offset_past_reach_sum = 120;

constexpr Routine pair_test{0x8010FBFC};

/// a0: the mover, a1: the object.
Answer post_side_request() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ActorSetActor> mover{s2};
    constexpr Ref<PartnerRecord> object{s1};
    constexpr Int angle{s3}, side{s0}, x_offset{s0}, z_offset{v1}, heading_difference{v0};

    ROUTINE(0x8010FFF4, 11) {
        frame.open();
        mover = a0;
        object = a1;
        if (object->byte_03() == 0) goto pair_test;
        BLOCK(0x80110020, 5);
        CALL(resident_8002300C(mover, object, object->reach() + contact_margin), 0x80110034, 2);
        if (v0 == 0) {
            v0 = scratchpad;
            goto at_0x801101B8;
        }
        v0 = scratchpad;
        BLOCK(0x8011003C, 6);
        angle = contact_direction();
        if ((mover->byte_174() & post_blocking_bits) != 0) goto not_posted;
        BLOCK(0x80110054, 5);
        if (request_code != 0) goto not_posted;
        BLOCK(0x80110068, 5);
        if (object_gate_byte != 0) goto not_posted;
        BLOCK(0x8011007C, 5);
        if ((object->flags() & ActorFlag::no_request) != 0) goto not_posted;
        BLOCK(0x80110090, 4);
        if (progress_800BFABA == 0) goto not_posted;
        BLOCK(0x801100A0, 5);
        side = quarter_turn;
        if (object->byte_03() >= fixed_side_value) goto at_0x801100D0;
        BLOCK(0x801100B4, 6);
        if (mover->z() < object->z()) goto at_0x801100D0;
        BLOCK(0x801100CC, 1);
        side = -quarter_turn;
        JOIN(0x801100D0, 5);
        CALL(resident_cos(object->heading() + side), 0x801100E4, 12);
        a0 = object->heading() + side;
        x_offset = fixed_mul(reach_sum(object, mover) + offset_past_reach_sum, v0);
        CALL(resident_sin(a0), 0x80110114, 13);
        z_offset = fixed_mul(reach_sum(object, mover) + offset_past_reach_sum, v0);
        heading_difference = fine_angle_difference(angle, u16(mover->heading()));
        if (heading_difference >= 0) goto at_0x8011014C;
        BLOCK(0x80110148, 1);
        heading_difference = -heading_difference;
        JOIN(0x8011014C, 4);
        if (heading_difference > ahead_window) goto not_ahead;
        BLOCK(0x8011015C, 4);
        if (mover->type() != ActorSetState::state_31) goto at_0x8011017C;
        BLOCK(0x8011016C, 4);
        if (u32(mover->parent()) != word(object)) goto not_ahead;
        BLOCK(0x8011017C, 11);
        request_code = RequestCode::code_1100;
        request_record_ptr = object;
        request_offset_x = x_offset;
        request_offset_z = z_offset;
        post_code = post_code_78;
    not_ahead:
        JOIN(0x801101A8, 1);
    not_posted:
        JOIN(0x801101AC, 1);
    pair_test:
        JOIN(0x801101B0, 2);
        CALL(pair_test(mover, object), 0x801101B8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::contact_workers

BODY(stage_g, func_8010FFF4, stage_g::contact_workers::post_side_request());

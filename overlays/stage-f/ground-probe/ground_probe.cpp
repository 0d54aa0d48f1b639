// The steered actor's ground probe: it finds the ground under, ahead of or behind the actor, and starts the two
// surface-driven states: state 6 at a target entry that the ground's attribute names, and state 7 at a target point.
#include "game/actor_set.h"

namespace stage_f::ground_probe {
namespace {

constexpr u8 progress_817_for_point_b = 12;

/// Bits of the ground attribute.
struct AttributeBit {
    // Example: 0x213 has the target_entry bit, the reversed bit and index 3, so it names entry 3
    // of second_target_entries. Four index bits allow entries 0 to 15.
    enum : u16 { entry_index = 0xF, reversed = 0x10, target_entry = 0x200 };
};

/// States that a surface starts.
enum : u8 { target_entry_state = 6, target_point_state = 7 };
// The answer must be nonzero on success, because probe_ground() takes 0 as no match and turns 1
// into sub-state 0 and 2 into sub-state 9.
enum : u8 { matches_angle = 1, facing_point = 2 };  // the target point test's answers
constexpr u8 sub_state_for_angle = 0, sub_state_for_facing = 9;

constexpr Routine target_point_test{0x8010DE18};

constexpr s32 range_term = 150, window_allowance = 100, window_term = 50;

// Angles have 0x1000 units to a turn. Adding 0x100 before the mask lets one unsigned compare cover
// 0x100 to either side, across the wrap too: wanted 0x10 and heading 0xFF0 give 0x120, which
// passes.
bool within_0x100(s32 wanted, s32 heading) { return u32((wanted - heading + 0x100) & 0xFFF) <= 0x200; }

/// Answers facing_point or matches_angle when the actor stands at the target point that progress_800BF816 and
/// progress_800BF817 pick and faces as the point wants, else 0.
Answer target_point_test_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Ref<TargetPoint> point{s1};
    constexpr Int dx{s2}, dz{s3};

    ROUTINE(0x8010DE18, 45) {
        frame.open();
        self = a0;
        // Every early exit answers with v0, so it is 0 before the first test.
        v0 = 0;
        if (progress_800BF8DC != progress_255) goto leave;  // no target point answers until the byte reads 0xFF
        if (progress_800BF816 == 0) {
            point = target_point_a;
        } else if (progress_800BF817 == progress_817_for_point_b) {
            point = target_point_b;
        } else {
            goto leave;
        }
        {
            const s32 x = self->x();
            // The differences run from the point to the actor; the sign matters for the atan2 call
            // below.
            dx = s16(x - point->x());
            const s32 z = self->z();
            dz = s16(z - point->z());
        }
        a0 = mul(dx, dx);
        a0 = a0 + mul(dz, dz);
        CALL(resident_isqrt(a0), 0x8010DECC, 25);
        {
            const u16 distance = u16(word(v0));
            // The root came back in v0, so the answer is reset to 0 once the distance has been
            // saved.
            v0 = 0;
            // Only x and z count here, and the limit is inclusive: an allowance of 50 accepts a
            // distance of 200 and rejects 201.
            if (self->range_allowance() + range_term < distance) goto leave;
        }
        {
            const s32 offset = self->window_offset();
            const s32 y = self->y();
            // The mask turns a negative value into a large one, so one compare checks both ends.
            // With offset 0 and window height 100, a y difference from -50 to 150 passes; -60
            // gives 65526 and fails.
            const s32 window_value = s32((offset + (y - point->y()) + window_term) & 0xFFFF);
            if (self->window_height() + window_allowance < window_value) goto leave;
        }
        // An angle of 0 means that the point has no fixed angle, and the actor must face the point
        // itself.
        if (point->angle() != 0) goto fixed_angle;
        CALL(resident_atan2(-dz, dx), 0x8010DF30, 9);
        {
            // Adding 0x800 turns the point-to-actor direction round to face the point. The shifts
            // sign-extend the 12-bit difference, so 0xE00 reads as -0x200 and just passes. This
            // tolerance is twice that of a fixed angle.
            const s32 e = s32(u32((word(v0) + 0x800 - u16(self->heading())) & 0xFFF) << 20) >> 20;
            v0 = (e < 0 ? -e : e) <= 0x200 ? facing_point : 0;
        }
        goto leave;
    fixed_angle:
        BLOCK(0x8010DF54, 7);
        {
            const s32 angle = point->angle();
            v0 = within_0x100(angle, u16(self->heading())) ? matches_angle : 0;
        }
    leave:
        JOIN(0x8010DF70, 8);
        return frame.ret();
    }
}

/// Answers the contact byte that it leaves: 0 with no ground found, 0x81 on the ground, or what was there already.
Answer probe_ground() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Ref<ShortVector> offsets{s1};
    constexpr Int distance{s2}, ahead_x{s3}, ahead_z{s4}, sine{s5};
    constexpr Var<u16> attribute{v1};

    ROUTINE(0x8010DF90, 37) {
        frame.open();
        self = a0;
        offsets = grid_query_offset;
        // Cleared before the contact test, so an actor that already has contact leaves with
        // attribute 0 and its contact byte unchanged.
        self->ground_attribute() = 0;
        if (self->ground_contact() != 0) goto leave;
        distance = self->probe_distance();
        if (s16(self->flag_bits()) < 0) distance = s16(self->probe_distance()) / 2;
        offsets->x() = 0;
        offsets->z() = 0;
        offsets->y() = self->probe_height();
        CALL(stage_f::ground_query(word(self->position()), offsets, 1), 0x8010E024, 7);
        self->ground_contact() = u8(v0);
        if (u8(v0) != 0) goto on_ground;
        CALL(resident_sin(self->heading()), 0x8010E040, 7);
        // Saved because the cosine call returns in v0 as well.
        sine = v0;
        CALL(resident_cos(self->heading()), 0x8010E05C, 11);
        // Forward is (cosine, -sine) with 4096 as one: distance 100 and cosine 2048 give an x
        // offset of 50.
        ahead_z = mul(distance, -sine) >> 12;
        ahead_x = mul(distance, v0) >> 12;
        offsets->x() = ahead_x;
        offsets->z() = ahead_z;
        offsets->y() = self->probe_height();
        CALL(stage_f::ground_query(word(self->position()), offsets, 1), 0x8010E088, 14);
        self->ground_contact() = u8(v0);
        if (u8(v0) != 0) goto on_ground;
        offsets->x() = -ahead_x;
        offsets->z() = -ahead_z;
        offsets->y() = self->probe_height();
        CALL(stage_f::ground_query(word(self->position()), offsets, 1), 0x8010E0C0, 8);
        self->ground_contact() = u8(v0);
        if (u8(v0) != 0) goto on_ground;
        // The height is stored even without contact, since the ground follower falls back on it
        // and hides its record when it is 0.
        last_ground_height = ground_height;
        goto leave;

    on_ground:
        BLOCK(0x8010E0E0, 6);
        last_ground_height = ground_height;
        // With the gate byte at 1 no state starts and the attribute stays 0, but the contact is
        // still settled below.
        if (object_gate_byte == 1) goto keep_contact_bit;
        BLOCK(0x8010E0F8, 4);
        // Only an actor in state 0 or 1 can be moved to state 6 or 7; in a higher state it just
        // takes the attribute.
        if (self->state() > 1) goto take_attribute;
        BLOCK(0x8010E108, 4);
        attribute = surface_attribute;
        if ((attribute & AttributeBit::target_entry) == 0) goto try_target_point;
        BLOCK(0x8010E118, 38);
        {
            const bool reversed = (attribute & AttributeBit::reversed) != 0;
            const u32 index = attribute & AttributeBit::entry_index;
            // The half turn may pass 0xFFF, which the mask in within_0x100() absorbs: 0xC00 +
            // 0x800 compares as 0x400. If the heading does not match, the target point is not
            // tried.
            const s32 heading =
                reversed ? second_target_entries[index]->heading() + 0x800 : target_entries[index]->heading();
            if (within_0x100(heading, u16(self->heading()))) {
                self->state() = target_entry_state;
                self->sub_state() = 0;
                self->state_parameter() = attribute_low_byte;
                // Cleared after the parameter is stored; take_attribute then copies 0, so a
                // surface that started a state leaves no attribute on the actor.
                surface_attribute = 0;
            }
        }
        goto take_attribute;
    try_target_point:
        BLOCK(0x8010E1B0, 3);
        CALL(target_point_test(self), 0x8010E1BC, 2);
        if (v0 == 0) goto take_attribute;
        BLOCK(0x8010E1C4, 10);
        self->state() = target_point_state;
        self->sub_state() = v0 == matches_angle ? sub_state_for_angle : sub_state_for_facing;
        self->state_parameter() = 0;
        surface_attribute = 0;
    take_attribute:
        JOIN(0x8010E1EC, 3);
        self->ground_attribute() = surface_attribute;
    keep_contact_bit:
        JOIN(0x8010E1F8, 8);
        {
            // Only bit 0 counts as standing on the ground. A query answer of 2 ends as contact 0
            // and keeps the fall speed, while 3 ends as 0x81 with the fall speed zeroed.
            const u8 contact_bit = self->ground_contact() & 1;
            self->ground_contact() = contact_bit;
            if (contact_bit == 0) goto leave;
        }
        BLOCK(0x8010E218, 3);
        self->fall_speed() = 0;
        self->ground_contact() = GroundContact::on_ground;
    leave:
        JOIN(0x8010E224, 8);
        v0 = self->ground_contact();
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::ground_probe

BODY(stage_f, func_8010DE18, stage_f::ground_probe::target_point_test_body());
BODY(stage_f, func_8010DF90, stage_f::ground_probe::probe_ground());

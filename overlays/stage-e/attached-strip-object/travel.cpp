// The attached object's travel step: a driving object moves its part's hang length toward its type's target, signals
// the arrival to itself and its linked records and, while it carries the main actor, moves the main actor's +0x156 by
// the same amount; a mirroring object takes a fixed total less its partner's hang length; a scrolling object moves
// its part's scroll offset, which wraps within a span of 80.
#include "overlays/stage-e/attached-strip-object/attached_object.h"

namespace stage_e::attached_object {
namespace {

/// The hang length at which a drive arrives, by type: the first and the second target.
struct TravelTarget : Record {
    static constexpr u32 size = 4;
    FIELD(s16, first_target, 0)
    FIELD(s16, second_target, 2)
};

constexpr Address travel_targets = 0x8013796C;

Ptr<TravelTarget> travel_target(u8 type) { return Ptr<TravelTarget>{travel_targets + TravelTarget::size * type}; }
constexpr s16 scroll_span = 80;
constexpr u8 first_carry_gate_type = 4, second_carry_gate_type = 2;
// The carry gate's: an object of the gate type carries nothing while object_gate_byte is set and the main actor's y is
// at or above its threshold.
constexpr s16 first_threshold = -4500, second_threshold = -6700;

/// d: the travel speed's signed high byte.
s16 delta(Ref<AttachedObject> self) { return s16(s32(u32(u16(self->travel_speed())) << 16) >> 24); }

void set_end_height(Ref<AttachedObject> self) {
    self->end_height() = u16(self->part_record()->hang_length()) + u16(self->end_offset());
}

Answer travel_step() {
    constexpr Ref<AttachedObject> self{a1};
    constexpr Ref<MainActor> rider{a3};
    constexpr Int direction{v1}, mode{v1}, target{a2}, h{v0}, scrolled{v0};

    ROUTINE(0x8012997C, 5) {
        self = a0;
        rider = main_actor;
        direction = self->travel_direction();
        if (direction == 0) goto direction_0;
        BLOCK(0x80129990, 3);
        if (direction == 1) goto at_0x80129B48;
        BLOCK(0x8012999C, 3);
        return ret();

        // ---- direction 0 ----
    direction_0:
        BLOCK(0x801299A8, 5);
        mode = self->mode();
        if (mode == mode_1) goto at_0x80129ACC;
        BLOCK(0x801299BC, 5);
        if (mode == mode_0) goto drive_first_target;
        BLOCK(0x801299D0, 3);
        if (mode == mode_2) goto at_0x80129B08;
        BLOCK(0x801299DC, 2);
        return ret();
    drive_first_target:
        BLOCK(0x801299E4, 11);
        target = travel_target(self->type())->first_target();
        h = self->part_record()->hang_length();
        if (s32(u16(h)) < s32(s16(target))) goto step_first_target;
    arrive:
        BLOCK(0x80129A10, 11);
        self->part_record()->hang_length() = target;
        self->motion_request() = arrived;
        self->parent()->motion_request() = no_request;
        self->second_linked_record()->motion_request() = arrived;
        self->third_linked()->motion_request() = arrived;
        return ret();
    step_first_target:
        BLOCK(0x80129A3C, 12);
        self->part_record()->hang_length() = u16(h) + delta(self);
        set_end_height(self);
        if (self->type() != first_carry_gate_type) goto rider_test;
        BLOCK(0x80129A6C, 5);
        if (object_gate_byte == 0) goto rider_test;
        BLOCK(0x80129A80, 6);
        if (rider->y() >= first_threshold) goto at_0x80129C68;
    rider_test:
        BLOCK(0x80129A98, 2);
        v0 = self->rider_flag();
    carry:
        JOIN(0x80129AA0, 2);
        if (v0 == 0) goto at_0x80129C68;
        BLOCK(0x80129AA8, 7);
        rider->half_156() = u16(rider->half_156()) + delta(self);
        return ret();

        // ---- the mirror of a partner ----
        BLOCK(0x80129ACC, 15);
        {
            const Ptr<LinkedRecord> partner{word(self->second_linked_record())};
            const u16 partner_length = partner->part_record()->hang_length();
            self->part_record()->hang_length() = self->mirror_total() - partner_length;
        }
        set_end_height(self);
        return ret();

        // ---- scrolling forward ----
        BLOCK(0x80129B08, 12);
        scrolled = s16(self->part_record()->scroll_offset() + delta(self));
        self->part_record()->scroll_offset() = scrolled;
        if (s16(scrolled) < scroll_span) goto at_0x80129C4C;
        BLOCK(0x80129B38, 4);
        self->part_record()->scroll_offset() = scrolled - scroll_span;
        goto at_0x80129C4C;

        // ---- direction 1 ----
        BLOCK(0x80129B48, 4);
        mode = self->mode();
        if (mode == mode_0) goto at_0x80129ACC;
        BLOCK(0x80129B58, 2);
        if (mode == mode_2) goto at_0x80129B84;
        BLOCK(0x80129B60, 2);
        if (mode == mode_1) goto at_0x80129B70;
        BLOCK(0x80129B68, 2);
        return ret();
        BLOCK(0x80129B70, 3);
        target = travel_target(self->type())->second_target();
        h = self->part_record()->hang_length();
        if (s32(u16(h)) >= s32(s16(target))) goto arrive;
        BLOCK(0x80129B7C, 2);
        goto step_second_target;

        // ---- scrolling backward ----
        BLOCK(0x80129B84, 12);
        scrolled = s16(self->part_record()->scroll_offset() - delta(self));
        self->part_record()->scroll_offset() = scrolled;
        if (s16(scrolled) > scroll_span) goto at_0x80129C4C;
        BLOCK(0x80129BB4, 4);
        self->part_record()->scroll_offset() = scrolled + scroll_span;
        goto at_0x80129C4C;
    step_second_target:
        BLOCK(0x80129BC4, 12);
        self->part_record()->hang_length() = u16(h) + delta(self);
        set_end_height(self);
        if (self->type() != second_carry_gate_type) goto rider_test;
        BLOCK(0x80129BF4, 5);
        if (object_gate_byte == 0) goto rider_test;
        BLOCK(0x80129C08, 6);
        if (rider->y() >= second_threshold) goto at_0x80129C68;
        BLOCK(0x80129C20, 2);
        v0 = self->rider_flag();
        goto carry;

        // ---- the scroll's hang length, and the common return ----
        BLOCK(0x80129C4C, 7);
        self->part_record()->hang_length() =
            u16(self->part_record()->scroll_offset()) + u16(self->part_record()->scroll_base());
        JOIN(0x80129C68, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::attached_object

BODY(stage_e, func_8012997C, stage_e::attached_object::travel_step());

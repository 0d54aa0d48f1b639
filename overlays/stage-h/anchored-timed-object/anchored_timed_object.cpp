// The anchored timed object of stage H: a short-lived record that rides on the current actor at a fixed offset for
// ten frames, and in the last four of them fires its effect once on a hit of its contact window. Its contact window is
// also a routine of its own.
#include "game/scratchpad.h"
#include "game/stage-h/routines.h"
#include "overlays/stage-h/anchored-timed-object/placement.h"

namespace stage_h::anchored_timed_object {
namespace {

using namespace anchored_placement;

struct TimedObject : Actor {
    FIELD(u8, window, 0x00)         // below `window_closed` the contact window may open
    FIELD(u16, counter_40, 0x40)    // the counter; the window test reads it as s16
    FIELD(u16, heading_copy, 0x68)  // the anchor's heading again; resident_80031470 takes its address
    FIELD(u16, half_6A, 0x6A)       // 1024 at set-up
};

/// The driver state at +4: 0 set-up, 1 run, 2 and 3 end, 4 and above idle.
enum DriverState : u8 { set_up_state, run_state, end_state_2, end_state_3, idle_from_4 };
constexpr u8 window_may_open = 1, window_closed = 2;

constexpr u16 counter_start = 10, window_opens_below = 5;
constexpr s16 offset_6_and_7 = -200, other_offset = -250;  // the y of the offset vector
constexpr u8 variant_6 = 6, variant_7 = 7;
constexpr s16 half_80_value = 150, half_82_value = 300, half_84_value = 210, half_86_value = 360;
constexpr u16 set_up_half_6A = 1024;
constexpr u8 set_up_byte_0B = 255;

constexpr s32 set_up_call_a0 = 10, hit_call_a0 = 50, call_a1 = -3, call_a2 = 20;
constexpr s32 first_test_a2 = 90;
constexpr s32 effect_base = 13, effect_a2 = -80, point_y_offset = 90;  // effect id: the variant plus the base
constexpr s32 call_80031470_a0 = 2;

/// The contact window after its test of the record's window byte: two contact tests, and on a hit the effect at
/// the record's point. It starts with the first test's call in the caller's block: RUN(first, first + 0x6C, ...);
/// the last call returns to the caller's block at first + 0x7C, as every way out of it does.
Answer contact_window(Ref<TimedObject> self) {
    constexpr LocalRecord<Position> point{16};  // only the whole halves are written

    SECTION(0) {
        CALL(resident_800495DC(self, 0, first_test_a2), 0x00, 2);
        if (s32(v0) > 0) goto hit;
        BLOCK(0x08, 3);
        CALL(resident_800495DC(self, 0, 0), 0x14, 2);
        if (s32(v0) <= 0) return done();

    hit:
        BLOCK(0x1C, 15);
        v1 = u16(self->x());
        self->window() = window_closed;
        point->x() = v1;
        point->y() = u16(self->y()) + point_y_offset;
        point->z() = u16(self->z());
        CALL(resident_8003116C(self->variant() + effect_base, word(point), effect_a2), 0x58, 5);
        CALL(resident_80031470(call_80031470_a0, word(point), 0, self + 0x68), 0x6C, 4);
        return leave_to_callee(resident_80074590(hit_call_a0, call_a1, call_a2), 0x7C);
    }
}

/// The object's behaviour routine, once a frame.
Answer behaviour() {
    constexpr Frame frame{56, 32, s2, s0, ra, s3, s1};
    constexpr Ref<TimedObject> self{s2};
    constexpr Ref<CurrentActor> anchor{s3};
    constexpr Int state{v1}, may_open{a3}, offset{v0}, below_5{v1};
    constexpr Int base{s1}, rotated{s0};

    STORES(0x8010D4BC, 0x8010D4C4, 0x8010D4D0, 0x8010D4D4, 0x8010D4D8, 0x8010D528, 0x8010D530, 0x8010D538, 0x8010D540,
           0x8010D548, 0x8010D554, 0x8010D558, 0x8010D55C, 0x8010D568, 0x8010D574, 0x8010D580, 0x8010D584, 0x8010D5C4,
           0x8010D5D8, 0x8010D5DC, 0x8010D604, 0x8010D61C, 0x8010D63C, 0x8010D684, 0x8010D688, 0x8010D698, 0x8010D6A4,
           0x8010D6E8, 0x8010D6F8, 0x8010D6FC, 0x8010D710);
    ROUTINE(0x8010D4B8, 13) {
        frame.open();
        self = a0;
        may_open = window_may_open;
        state = self->driver_state();
        anchor = current_actor_ptr;
        s0 = a0 + 0x60;  // the compiler keeps this until the placement takes s0 over
        if (state == run_state) goto run_frame;
        BLOCK(0x8010D4EC, 3);
        v0 = s32(state) < 2;
        if (v0 == 0) goto state_2_or_more;
        BLOCK(0x8010D4F8, 2);
        a0 = set_up_call_a0;
        if (state == set_up_state) goto set_up;
        BLOCK(0x8010D500, 2);
        goto leave;
    state_2_or_more:
        BLOCK(0x8010D508, 3);
        v0 = s32(state) < 4;
        v1 = s32(scratchpad);
        if (v0 == 0) goto leave;  // idle from 4 on
        BLOCK(0x8010D514, 2);
        v0 = 1;
        goto end;

    set_up:
        BLOCK(0x8010D51C, 20);
        a1 = call_a1;
        a2 = call_a2;
        self->byte_0B() = set_up_byte_0B;
        self->half_80() = half_80_value;
        self->half_82() = half_82_value;
        self->half_84() = half_84_value;
        self->half_86() = half_86_value;
        v0 = self->driver_state();
        self->window() = u8(may_open);
        self->contact_state_byte() = 0;
        self->counter_40() = counter_start;
        self->driver_state() = u8(v0 + 1);
        CALL(resident_80074590(set_up_call_a0, call_a1, call_a2), 0x8010D56C, 10);
        self->heading() = u16(anchor->heading());
        v0 = u16(anchor->heading());
        self->half_6A() = set_up_half_6A;
        self->heading_copy() = v0;
        CALL(resident_80031558(self, self->variant()), 0x8010D594);

    run_frame:
        BLOCK(0x8010D594, 4);
        v1 = self->variant();
        v0 = variant_6;
        if (v1 != variant_6) goto not_variant_6;
        BLOCK(0x8010D5A4, 3);
        offset = offset_6_and_7;
        goto place;
    not_variant_6:
        BLOCK(0x8010D5B0, 2);
        if (v1 != variant_7) goto other_variant;
        BLOCK(0x8010D5B8, 2);
        offset = offset_6_and_7;
        goto place;
    other_variant:
        BLOCK(0x8010D5C0, 1);
        offset = other_offset;

    place:
        JOIN(0x8010D5C4, 11);
        scratch_offset_vector->y() = offset;
        scratch_offset_vector->x() = 0;
        scratch_offset_vector->z() = 0;
        base = s32(scratchpad);
        rotated = s32(scratch_rotated_vector.address);
        CALL(resident_800844C0(anchor->coordinates()->matrix(), scratch_offset_vector, scratch_rotated_vector),
             0x8010D5F0, 20);
        self->x() = placed_x(anchor);
        self->y() = placed_y(anchor);
        v0 = placed_z(anchor);
        below_5 = s16(self->counter_40()) < s16(window_opens_below);
        self->z() = v0;
        if (below_5 == 0) goto count;

        BLOCK(0x8010D640, 5);
        a0 = self;
        if (self->window() >= window_closed) goto count;
        BLOCK(0x8010D654, 3);
        RUN(0x8010D660, 0x8010D6CC, contact_window(self));

    count:
        BLOCK(0x8010D6DC, 7);
        v1 = u16(self->counter_40() - 1);
        self->counter_40() = v1;
        v0 = end_state_2;
        if (v1 != 0) goto call_8007778C;
        BLOCK(0x8010D6F8, 2);
        self->window() = window_closed;
        self->driver_state() = end_state_2;
    call_8007778C:
        JOIN(0x8010D700, 2);
        CALL(resident_8007778C(self), 0x8010D708, 2);
        goto leave;

    end:
        BLOCK(0x8010D710, 3);
        object_end_flag = 1;
        CALL(resident_8007A624(self), 0x8010D71C);

    leave:
        BLOCK(0x8010D71C, 7);
        return frame.ret();
    }
}

/// The contact window as a routine of its own, on any record of this kind.
Answer run_contact_window() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<TimedObject> self{s0};

    STORES(0x8010DC7C, 0x8010DC84, 0x8010DCC8, 0x8010DCCC, 0x8010DCDC, 0x8010DCE8);
    ROUTINE(0x8010DC78, 9) {
        frame.open();
        self = a0;
        a1 = 0;
        if (self->window() >= window_closed) goto leave;
        BLOCK(0x8010DC9C, 2);
        RUN(0x8010DCA4, 0x8010DD10, contact_window(self));
    leave:
        BLOCK(0x8010DD20, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::anchored_timed_object

BODY(stage_h, func_8010D4B8, stage_h::anchored_timed_object::behaviour());
BODY(stage_h, func_8010DC78, stage_h::anchored_timed_object::run_contact_window());

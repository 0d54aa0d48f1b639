// Two tests of the multi-part actor: whether its push keeps the direction of the mode that its mode bits give, which
// may also set the push change for that mode, and whether resident_80077A4C passes the offset of one of its parts.
#include "game/stage-d/multi_part_actor.h"

namespace stage_d::multi_part_actor {
namespace {

/// Bits of MultiPartActor::mode_bits.
struct ModeBits {
    // bit_0_mode is tested before bit_2_mode and wins if both are set. bit_7 is read only under
    // bit_0_mode, where it selects the negative direction.
    enum : u8 { bit_0_mode = 0x01, bit_2_mode = 0x04, bit_7 = 0x80 };
};

enum PushAnswer : s32 { neither_mode, along, against };  // against: the push does not keep the mode's direction

constexpr s16 bit_0_change = 256, clear_bits_change = 128;

// Compares the sign of the push with the direction of the mode and answers along or against, or
// neither_mode when both mode bits are clear. The push itself is never changed. push_change() is
// written only if the caller passes a nonzero a1 and hold() is 0, so a call with a1 = 0 is a plain
// test.
Answer test_push_direction() {
    constexpr Ref<MultiPartActor> self{a0};
    // divisor and push share a3, so the push can be loaded only after the division is done.
    constexpr Int write_flag{a1}, f{v1}, change{v0}, speed{a2}, divisor{a3}, push{a3};

    ROUTINE(0x80130788, 5) {
        f = self->mode_bits();
        if (!(f & ModeBits::bit_0_mode)) goto test_bit_2;
        BLOCK(0x8013079C, 2);
        if (!(f & ModeBits::bit_7)) goto bit_7_clear;
        BLOCK(0x801307A4, 4);
        change = -bit_0_change;
        if (self->hold() != 0) goto test_negative;
        BLOCK(0x801307B4, 2);
        if (write_flag == 0) goto test_negative;
        BLOCK(0x801307BC, 1);
        self->push_change() = change;
    test_negative:
        JOIN(0x801307C0, 4);
        // A push of 0 keeps no direction and is answered with against, here and in the two other
        // mode tests.
        if (self->push() < 0) goto push_along;
        BLOCK(0x801307D0, 2);
        return ret(against);
    bit_7_clear:
        BLOCK(0x801307D8, 4);
        change = bit_0_change;
        if (self->hold() != 0) goto test_positive;
        BLOCK(0x801307E8, 2);
        if (write_flag == 0) goto test_positive;
        BLOCK(0x801307F0, 1);
        self->push_change() = change;
    test_positive:
        JOIN(0x801307F4, 4);
        if (self->push() > 0) goto push_along;
        BLOCK(0x80130804, 2);
        return ret(against);

    test_bit_2:
        BLOCK(0x8013080C, 3);
        if (!(f & ModeBits::bit_2_mode)) goto bits_clear;
        BLOCK(0x80130818, 4);
        if (self->hold() != 0) goto product;
        BLOCK(0x80130828, 2);
        if (write_flag == 0) goto product;
        BLOCK(0x80130830, 6);
        // The change is speed * 128 / divisor: a speed of 4 and a divisor of 2 give 512 / 2 = 256.
        speed = self->speed() << 7;
        divisor = self->divisor();
        RUN(0x80130848, 0x80130860, checked_divide(speed, divisor));
        JOIN(0x80130864, 3);
        self->push_change() = quotient();
    product:
        JOIN(0x80130870, 7);
        speed = self->speed();
        push = self->push();
        // The product is positive only if speed and push have the same sign, so one test covers
        // both directions, and a zero in either counts as against.
        if (mul(speed, push) > 0) goto push_along;
        BLOCK(0x8013088C, 2);
        return ret(against);

    bits_clear:
        BLOCK(0x80130894, 4);
        if (self->hold() != 0) goto answer_neither;
        BLOCK(0x801308A4, 2);
        if (write_flag == 0) goto answer_neither;
        BLOCK(0x801308AC, 4);
        // With no mode bit set the change opposes the push: -128 for a positive push and 128 for a
        // negative one.
        change = -clear_bits_change;
        if (self->push() <= 0) goto test_negative_push;
        BLOCK(0x801308BC, 2);
        goto set_change;
    test_negative_push:
        BLOCK(0x801308C4, 2);
        change = clear_bits_change;
        // A push of 0 leaves here with push_change() as it was, since there is no direction to
        // oppose.
        if (self->push() >= 0) goto answer_neither;
    set_change:
        BLOCK(0x801308CC, 1);
        self->push_change() = change;
    answer_neither:
        JOIN(0x801308D0, 2);
        return ret(neither_mode);
    push_along:
        BLOCK(0x801308D8, 2);
        return ret(along);
    }
}

/// One offset of a part from part 0, as a test hands it to resident_80077A4C.
void measure(LocalArray<ShortVector> offsets, s32 slot, Ptr<MultiPartActor> self, s32 index) {
    Ptr<PartRecord> part = self->part_array()[index], base = self->part_array()[0];
    // The unsigned subtraction wraps and its low 16 bits are the signed offset: -10 less 20 is
    // 65526 - 20 = 65506, which reads as -30.
    offsets[slot]->x() = u16(part->x()) - u16(base->x());
    offsets[slot]->y() = u16(part->y()) - u16(base->y());
    offsets[slot]->z() = u16(part->z()) - u16(base->z());
}

// main_actor +0x2A bounds the tests: with Mode::bit_0, parts 1 and 2 (or 1 to 3) up to 11, the value 1
// with parts 1 and 2 only while progress_800BF89C is 2; without it, part 2 alone from 14 to 27, of which 19 to 23
// pass untested.
constexpr u8 part_tests_up_to = 11, part_2_tests_from = 14, part_2_tests_up_to = 27;
constexpr u8 untested_from = 19, untested_values = 5;
constexpr u8 byte_2A_1 = 1, progress_2 = 2;

// Answers 1 as soon as one offset passes and 0 if none does or byte_2A() is out of range. Which
// parts are measured depends on the mode bits and on that byte of main_actor, which is read once
// at the start.
Answer test_part_offsets() {
    constexpr Frame frame{48, 40, s0, ra};
    constexpr LocalArray<ShortVector> offsets{0x10};
    constexpr Ref<MultiPartActor> self{s0};
    constexpr Int m{v1}, b{a0};

    ROUTINE(0x80130AC4, 9) {
        frame.open();
        self = a0;
        m = self->mode();
        b = main_actor->byte_2A();
        if (!(m & Mode::bit_0)) goto bit_0_clear;
        BLOCK(0x80130AE8, 5);
        v0 = m & Mode::two_groups;
        if (u8(b) > part_tests_up_to) goto no;
        BLOCK(0x80130AFC, 2);
        if (v0 != 0) goto three_parts;
        BLOCK(0x80130B04, 2);
        goto two_parts;

    three_parts:
        BLOCK(0x80130B0C, 27);
        // All three offsets are stored before the first call, so the tests work on positions taken
        // at one moment, whatever the calls do.
        measure(offsets, 0, self, 1);
        measure(offsets, 1, self, 2);
        measure(offsets, 2, self, 3);
        JOIN(0x80130B78, 5);
        CALL(resident_80077A4C(self, offsets[0]->x(), offsets[0]->y(), offsets[0]->z()), 0x80130B8C, 2);
        if (v0 != 0) goto yes;
        BLOCK(0x80130B94, 5);
        CALL(resident_80077A4C(self, offsets[1]->x(), offsets[1]->y(), offsets[1]->z()), 0x80130BA8, 2);
        if (v0 != 0) goto yes;
        BLOCK(0x80130BB0, 5);
        CALL(resident_80077A4C(self, offsets[2]->x(), offsets[2]->y(), offsets[2]->z()), 0x80130BC4, 2);
        // The third result is still in v0, and the shared exit turns it into 1 or 0.
        goto answer;

    two_parts:
        BLOCK(0x80130BCC, 2);
        v0 = progress_800BF89C;
        JOIN(0x80130BD4, 5);
        // A progress value of 2 goes straight to the measurement; otherwise a byte of 1 is refused
        // and the rest of the range up to 11 is measured.
        if (u8(v0) == progress_2) goto measure_two;
        BLOCK(0x80130BE8, 2);
        if (u8(b) != byte_2A_1) goto measure_two;
        BLOCK(0x80130BF0, 3);
        goto no;
    measure_two:
        BLOCK(0x80130BFC, 27);
        measure(offsets, 0, self, 1);
        measure(offsets, 1, self, 2);
        JOIN(0x80130C68, 5);
        CALL(resident_80077A4C(self, offsets[0]->x(), offsets[0]->y(), offsets[0]->z()), 0x80130C7C, 2);
        if (v0 != 0) goto yes;
        BLOCK(0x80130C84, 5);
        CALL(resident_80077A4C(self, offsets[1]->x(), offsets[1]->y(), offsets[1]->z()), 0x80130C98, 2);
        if (v0 != 0) goto yes;
        BLOCK(0x80130CA0, 2);
        goto no;

    bit_0_clear:
        BLOCK(0x80130CA8, 6);
        // One unsigned comparison checks both ends of the range: 13 wraps to 255 and 28 gives 14,
        // both above 13, while 14 to 27 give 0 to 13.
        if (u8(b - part_2_tests_from) > part_2_tests_up_to - part_2_tests_from) goto no;
        BLOCK(0x80130CC0, 3);
        // The same wrap works here: 18 becomes 255 and 24 becomes 5, so both are measured, while
        // 19 to 23 give 0 to 4 and fall through to the answer 1.
        if (u8(b - untested_from) >= untested_values) goto measure_one;
    yes:
        BLOCK(0x80130CCC, 2);
        v0 = 1;
        goto back;
    measure_one:
        BLOCK(0x80130CD4, 26);
        measure(offsets, 0, self, 2);
        CALL(resident_80077A4C(self, offsets[0]->x(), offsets[0]->y(), offsets[0]->z()), 0x80130D3C);
    answer:
        BLOCK(0x80130D3C, 3);
        // Any nonzero result is turned into exactly 1, so callers see only 0 or 1.
        if (v0 != 0) goto yes;
    no:
        BLOCK(0x80130D48, 1);
        v0 = 0;
    back:
        JOIN(0x80130D4C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::multi_part_actor

BODY(stage_d, func_80130788, stage_d::multi_part_actor::test_push_direction());
BODY(stage_d, func_80130AC4, stage_d::multi_part_actor::test_part_offsets());

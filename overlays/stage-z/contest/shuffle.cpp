// The four-field shuffle: a new byte of four 2-bit values, each other than the value at the same position of the
// source byte: a value that two positions hold goes to the two other values, one each; every other position
// draws one of its two at random.
#include "overlays/stage-z/contest/contest.h"

namespace stage_z::contest {
namespace {

constexpr u8 draw_anew = 0xFF;
constexpr int positions = 4;

/// (actor): the new values in its wave_fields, from those in the source byte.
Answer shuffle_fields() {
    constexpr Frame frame{56, 0x18, s0, s1, s2, s3, s4, s5, ra};
    // One count for each value; the count of 3 is never cleared, so it starts with what the stack holds there.
    constexpr LocalTable<u8> counts{0x10};
    constexpr Ref<ContestObject> self{s5};
    constexpr Int source{s0}, index{s1}, value{s2}, count{v0}, slot{a0}, sum{v1};

    STORES(0x80118080, 0x80118088, 0x8011809C, 0x801180A0, 0x801180A4, 0x801180A8, 0x801180AC, 0x801180B0, 0x801180B4,
           0x801180B8, 0x801180D8, 0x80118128, 0x8011812C, 0x80118144, 0x801181B0, 0x801181C8, 0x80118200);
    ROUTINE(0x8011807C, 17) {
        frame.open();
        counts[2] = 0;
        counts[1] = 0;
        counts[0] = 0;
        self = a0;
        source = source_byte;
        index = 0;
        do {
            JOIN(0x801180C0, 11);
            ++counts[source & 3];
            source = u32(source) >> 2;
            ++index;
        } while (index < positions);
        BLOCK(0x801180EC, 5);
        index = 0;
        do {
            JOIN(0x80118100, 5);
            if (counts[index] == 2) {
                BLOCK(0x80118114, 2);
                CALL(resident_rand(), 0x8011811C, 4);
                counts[index] = (v0 & 1) + 1;
            } else {
                BLOCK(0x8011812C, 2);
                counts[index] = draw_anew;
            }
            JOIN(0x80118134, 4);
            ++index;
        } while (index < 3);
        BLOCK(0x80118144, 5);
        self->wave_fields() = 0;
        index = 0;
        do {
            JOIN(0x80118158, 12);
            value = (source_byte >> ((2 * (3 - index)) & 31)) & 3;
            slot = u32(counts.get()) | u32(value);
            count = at<u8>(u32(slot));
            if (count == draw_anew) {
                BLOCK(0x80118188, 2);
                CALL(resident_rand(), 0x80118190, 4);
                sum = value + (v0 & 1) + 1;
            } else {
                BLOCK(0x801181A0, 9);
                sum = count + value;
                at<u8>(u32(slot)) = count + 1;
                if (u8(count + 1) >= 3) {
                    BLOCK(0x801181C4, 2);
                    at<u8>(u32(slot)) = 1;
                }
            }
            JOIN(0x801181CC, 18);
            {
                const u32 k = u8(sum);
                self->wave_fields() = (self->wave_fields() << 2) | (k - divide_unsigned_by<3>(k) * 3);
            }
            ++index;
        } while (index < positions);
        BLOCK(0x80118214, 9);
        v0 = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::contest

BODY(stage_z, func_8011807C, stage_z::contest::shuffle_fields());

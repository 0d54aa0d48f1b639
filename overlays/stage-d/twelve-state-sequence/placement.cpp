// The placement step of the twelve-state sequence: up to eight records spread along the x-z diagonal through the
// point 100 units from a linked record, along the angle that another of the actor's records holds, and an effect
// there.
#include "game/game.h"

namespace stage_d::twelve_state_sequence {
namespace {

/// A record that resident_8007B26C hands out, one for each place.
struct PlacedRecord : Record {
    FIELD(u8, byte_01, 0x01)
    FIELD(u8, index, 0x02)
    FIELD(u16, half_0C, 0x0C)
    FIELD(u16, x, 0x1E)
    FIELD(u16, y, 0x22)
    FIELD(u16, z, 0x26)
};

// Offsets run from -120 in steps of 30, so eight records reach 90 and the one at index 4 falls on
// the centre point. Fewer records fill the range from its low end: three get -120, -90 and -60.
constexpr int most_records = 8, offset_for_record_0 = -120, offset_step = 30, value_0C = 2560;
constexpr int value_256 = 256, place_effect = 263, effect_value = -10;
constexpr u8 bit_0x80 = 0x80;

Answer place() {
    constexpr Frame frame{64, 0x20, s3, ra, s5, s4, s2, s1, s0};
    constexpr Ref<Part> base{s3};
    constexpr Ref<PlacedRecord> placed{a0};
    constexpr Ref<Actor> self{a0}, effect{v0};
    constexpr Int to_place{s5}, i{s1}, offset{s2}, along_x{s4}, along_z{s0}, angle{s0};
    constexpr LocalRecord<Position> spot{0x10};

    ROUTINE(0x8012A6A0, 22) {
        frame.open();
        base = a1;
        to_place = a2;
        // self is a0, which the calls below may overwrite and placed reuses, so the angle is read
        // through it first.
        angle = s16(self->link_word(base->link_index())->angle_base() - value_256);
        i = 0;
        offset = offset_for_record_0;
        CALL(resident_cos(angle), 0x8012A6F8, 7);
        // 25 / 1024 equals 100 / 4096, so a cosine of 4096 gives 100. The unsigned shift is
        // harmless for negative products, since only the low 16 bits are stored.
        along_x = u32(25 * v0) >> 10;
        CALL(resident_sin(angle), 0x8012A714, 8);
        // along_z takes over the register that held angle, so the angle cannot be used past this
        // point.
        along_z = u32(-(100 * v0)) >> 12;
        do {
            JOIN(0x8012A734, 2);
            // Tested before a record is requested: a count of 0 places none, yet the effect below
            // is still created.
            if (s32(i) >= s32(to_place)) break;
            BLOCK(0x8012A73C, 2);
            CALL(resident_8007B26C(), 0x8012A744, 2);
            placed = v0;
            // Running out of records ends the loop early and keeps those already placed.
            if (placed == 0) break;
            BLOCK(0x8012A74C, 19);
            placed->byte_01() = 0;
            placed->index() = i;
            placed->x() = u16(base->x()) + along_x + offset;
            placed->y() = base->y();
            placed->half_0C() = value_0C;
            placed->z() = u16(base->z()) + along_z + offset;
            offset = offset + offset_step;
            CALL(resident_80027058(placed, base->word_40(), i), 0x8012A798, 3);
            i = i + 1;
        } while (s32(i) != most_records);
        BLOCK(0x8012A7A4, 12);
        spot->x() = u16(base->x()) + along_x;
        spot->y() = base->y();
        spot->z() = u16(base->z()) + along_z;
        CALL(resident_8003116C(place_effect, sp + 0x10, effect_value), 0x8012A7D4, 3);
        effect = v0;
        // With no effect, v0 stays 0; otherwise it leaves holding the updated flags.
        if (effect != 0) {
            BLOCK(0x8012A7E0, 4);
            const u8 flags = effect->byte_28() | bit_0x80;
            effect->byte_28() = flags;
            v0 = flags;
        }
        JOIN(0x8012A7F0, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::twelve_state_sequence

BODY(stage_d, func_8012A6A0, twelve_state_sequence::place());

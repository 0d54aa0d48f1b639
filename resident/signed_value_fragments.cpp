// Fragments of resident routines that work on a record's flag byte +0x149 and its signed value +0x44.
#include "game/game.h"

namespace {

/// The record in a0, the resident program's own.
struct FragmentRecord : Record {
    FIELD(s16, signed_value, 0x44)
    FIELD(u8, byte_5F, 0x5F)
    FIELD(u8, byte_145, 0x145)
    FIELD(u8, flag_byte, 0x149)
    FIELD(s16, half_17E, 0x17E)
};

struct SecondRecord : Record {
    FIELD(u16, halfword_06, 0x06)
};

/// Bits of the flag byte.
enum FlagBits { bit_0 = 1, bit_1 = 2, bits_0_1 = 3 };
constexpr int bits_0x60 = 0x60, step_addend = 128;

// Where the resident program carries on.
constexpr Address jump_800561A0 = resident_800561A0.address, jump_80056994 = resident_80056994.address,
                  jump_80056A60 = resident_80056A60.address, jump_80056A58 = 0x80056A58;

constexpr Ref<FragmentRecord> record{a0};

Answer store_flag_byte() {
    ROUTINE(0x8005659C, 2) {
        record->flag_byte() = v0;
        return ret();
    }
}

/// Picks a step and moves the signed value toward zero by it, stopping at zero.
Answer step_toward_zero() {
    constexpr Int condition{v0}, mode_value{a1}, step{a3}, other_step{t4}, old_value{v1}, new_flags{v0};
    constexpr Ref<SecondRecord> second{a2};

    ROUTINE(0x800567C8, 2) {
        IF (condition, AND(0x800567D0, 5, record->half_17E() & bits_0x60), AND(0x800567E4, 4, record->byte_145())) {
            BLOCK(0x800567F4, 3);
            step = second->halfword_06() + step_addend;
        } else IF (AT(0x80056800, 5, (record->byte_5F() & bits_0_1) != (mode_value & bits_0_1)),
                   AND(0x80056814, 4, record->byte_145())) {
            BLOCK(0x80056824, 2);
            step = other_step;
            record->flag_byte() = mode_value & bit_0;
        }
        JOIN(0x8005682C, 4);
        old_value = u16(record->signed_value());
        new_flags = mode_value & bits_0_1;
        if (record->signed_value() > 0) {
            BLOCK(0x8005683C, 4);
            if ((record->signed_value() = old_value - step) > 0) return leave(jump_800561A0);
            BLOCK(0x8005684C, 2);
            record->signed_value() = 0;
        } else {
            BLOCK(0x80056854, 5);
            if ((record->signed_value() = old_value + step) < 0) return leave(jump_800561A0);
            BLOCK(0x80056868, 1);
            record->signed_value() = 0;
        }
        JOIN(0x8005686C, 1);
        record->flag_byte() = new_flags;
        JOIN(0x80056870, 2);
        return ret();
    }
}

/// With bit 1 set, adds the amount to the signed value while bit 0 is clear, and clears the flag byte.
Answer add_amount() {
    constexpr Int flags{a1}, amount{t0}, bit_0_value{v0}, value{v0};

    ROUTINE(0x80056960, 5) {
        flags = record->flag_byte();
        bit_0_value = flags & bit_0;
        if (!(flags & bit_1)) return leave(jump_80056994);
        BLOCK(0x80056974, 2);
        if (!bit_0_value) {
            BLOCK(0x8005697C, 3);
            value = u16(record->signed_value()) + amount;
            JOIN(0x80056988, 1);
            record->signed_value() = value;
        }
        JOIN(0x8005698C, 2);
        record->flag_byte() = 0;
        return ret();
    }
}

/// With bit 1 set, takes the amount from the signed value while bit 0 is set, and stores a1 as the flag byte.
Answer subtract_amount() {
    constexpr Int new_flags{a1}, flags{a2}, amount{t0}, bit_0_value{v0}, value{v0};

    ROUTINE(0x80056A2C, 5) {
        flags = record->flag_byte();
        bit_0_value = flags & bit_0;
        if (!(flags & bit_1)) return leave(jump_80056A60);
        BLOCK(0x80056A40, 2);
        if (!bit_0_value) return leave(jump_80056A58);
        BLOCK(0x80056A48, 3);
        value = u16(record->signed_value()) - amount;
        JOIN(0x80056A54, 3);
        record->signed_value() = value;
        record->flag_byte() = new_flags;
        return ret();
    }
}

}  // namespace

BODY(resident, func_8005659C, store_flag_byte());
BODY(resident, func_800567C8, step_toward_zero());
BODY(resident, func_80056960, add_amount());
BODY(resident, func_80056A2C, subtract_amount());

// Filling in parts from lists in the overlay's data. A `slot` is anything whose -> leads to the part.
#pragma once

#include "game/game.h"
#include "game/maths.h"

namespace part_seeds {

/// The seven seed values that a part record takes from a list: the placement's four and three more.
struct SevenValues : PartPlacement {
    static constexpr u32 size = 14;
    FIELD(s16, value_5, 8)
    FIELD(s16, value_6, 10)
    FIELD(s16, value_7, 12)
};

/// An entry of an actor's part table, for a Cursor.
struct PartSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0)
};

/// Seed value 1 goes to +0x06, values 2 to 4 to +0x00, +0x02 and +0x04, values 5 to 7 to +0x08, +0x0A and +0x0C.
template <class Slot>
void seed_part(const Slot& slot, Ptr<SevenValues> seed) {
    slot->half_06() = seed->half_00();
    slot->half_00() = seed->half_02();
    slot->half_02() = seed->half_04();
    slot->half_04() = seed->half_06();
    slot->half_08() = seed->value_5();
    slot->half_0A() = seed->value_6();
    slot->half_0C() = seed->value_7();
}

/// 4096 into the part's +0x38, +0x3A and +0x3C.
template <class Slot>
void set_halves_38_to_3C(const Slot& slot) {
    slot->half_38() = 4096;
    slot->half_3A() = 4096;
    slot->half_3C() = 4096;
}

}  // namespace part_seeds

// Asks resident_8004C0E4 for a record and, when it gets one, copies the caller's integer position halves into it.
#include "game/game.h"

namespace {

constexpr int number_base = 6;

/// (record, number): the record that the resident program answers, or 0.
Answer place_record() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0}, found{v0};

    ROUTINE(0x80113294, 7) {
        frame.open();
        self = a0;
        CALL(resident_8004C0E4(self, a1 + number_base, 0), 0x801132B0, 2);
        if (found != 0) {
            BLOCK(0x801132B8, 9);
            found->x() = u16(self->x());
            found->y() = u16(self->y());
            found->z() = u16(self->z());
        }
        JOIN(0x801132DC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80113294, place_record());

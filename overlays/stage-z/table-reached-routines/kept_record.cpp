// Routines over a record that a progress word keeps: one obtains it and gives it three halfwords of the linked record
// and three fixed halfwords, one switches its state.
#include "game/game.h"

namespace {

constexpr int id_1557 = 1557, resident_80074590_a0 = 56, resident_80074590_a1 = 13;
constexpr int fixed_58 = 15744, fixed_5A = -7912, fixed_5C = 10370;

/// The kept record: the linked record's halfwords at +0x50, and the fixed ones at +0x58.
struct KeptRecord : Actor {
    NESTED(ShortVector, linked_halves, 0x50)
    NESTED(ShortVector, fixed_halves, 0x58)
};

/// The record in a0, whose word +0xDC links the record whose halves are copied.
struct KeepingRecord : Actor {
    FIELD(Ptr<Record>, linked_record, 0xDC)
};

Answer keep_record() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<KeepingRecord> self{s0};
    constexpr Ref<KeptRecord> kept{v0};

    ROUTINE(0x801155A4, 7) {
        frame.open();
        self = a0;
        CALL(resident_800310F4(id_1557, 0), 0x801155C0, 2);
        if (kept != 0) {
            BLOCK(0x801155C8, 29);
            {
                const u8 byte_28 = kept->byte_28();
                kept->byte_03() = 1;
                kept->byte_28() = byte_28 | 0x80;
            }
            kept->linked_halves()->x() = u16(self->linked_record()->cell_at<u16>(0x2C));
            kept->linked_halves()->y() = u16(self->linked_record()->cell_at<u16>(0x30));
            {
                const u16 z = self->linked_record()->cell_at<u16>(0x34);
                kept->fixed_halves()->x() = fixed_58;
                kept->fixed_halves()->y() = fixed_5A;
                kept->fixed_halves()->z() = fixed_5C;
                kept->linked_halves()->z() = z;
            }
            kept_record = kept;
            CALL(resident_80074590(resident_80074590_a0, resident_80074590_a1, 0), 0x8011563C);
        }
        BLOCK(0x8011563C, 5);
        v0 = 1;
        return frame.ret();
    }
}

/// Does not look whether a record is kept.
Answer switch_kept_state() {
    ROUTINE(0x80115650, 6) {
        kept_record->main_state() = Life::state_3;
        v0 = 1;
        return ret();
    }
}

}  // namespace

BODY(stage_z, func_801155A4, keep_record());
BODY(stage_z, func_80115650, switch_kept_state());

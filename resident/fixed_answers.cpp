// Leaves that do nothing but answer.
#include "game/game.h"

namespace {

struct LeafRecord : Record {
    FIELD(u8, byte_79, 0x79)
};

// Five routines below share this body and differ only in the result passed in; the address given
// here is that of the first, func_80043918.
Answer always(int result) {
    ROUTINE(0x80043918, 2) {
        return ret(result);
    }
}

// Answers exactly 0 or 1, not the byte itself: 0x80 at +0x79 gives 1. The caller must have the
// record's address in a0.
Answer byte_79_nonzero() {
    constexpr Ref<LeafRecord> record{a0};

    ROUTINE(0x8005379C, 3) {
        return ret(record->byte_79() != 0);
    }
}

}  // namespace

BODY(resident, func_80043918, always(3));
BODY(resident, func_80053624, always(1));
BODY(resident, func_8005379C, byte_79_nonzero());
BODY(resident, func_8005B174, always(0));
BODY(resident, func_8005B614, always(1));
BODY(resident, func_8006031C, always(0));

// Asks resident_800310F4 for a record with the id 1549 and sets bit 7 of its byte +0x28, as the spawners do on the
// records they make. Answers the new value of that byte, or 0.
#include "game/game.h"

namespace {

constexpr s32 id_1549 = 1549;

constexpr Ref<Actor> made{v1};

Answer request_record_1549() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80139E2C, 5) {
        frame.open();
        CALL(resident_800310F4(id_1549, 0), 0x80139E40, 3);
        made = v0;
        if (word(made) != 0) {
            BLOCK(0x80139E4C, 4);
            v0 = made->byte_28() | 0x80;
            made->byte_28() = v0;
        }
        JOIN(0x80139E5C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80139E2C, request_record_1549());

// Gives the player one of four pieces. The last of them to be found joins them into one item.
#include "game/stage_objects.h"
#include "game/state_2_or_3.h"
#include "overlays/stage-a/quest-items/item.h"

namespace stage_a_items {
namespace {

// Counts how many of four progress bytes are nonzero and branches on the total. Exactly three
// leads to the joining calls, while another total leads to one call with the object's own number.
// The joining way first asks resident_80040C00 with pieces_event, and the rest of it hangs on that
// answer. The progress bytes are read here but not written.
constexpr int all_but_one = 3, pieces_event = 44, joined_id = 113;

Answer collect_piece() {
    constexpr Int held{v1};

    ROUTINE(0x80115AEC, 12) {
        item_frame.open();
        self = a0;
        // A byte adds one whatever nonzero value it holds, so held ends between 0 and 4. Bytes 1,
        // 0, 5, 1 give 3.
        held = progress_800BFB54[0] != 0;
        if (progress_800BFB54[1]) {
            BLOCK(0x80115B1C, 1);
            ++held;
        }
        JOIN(0x80115B20, 4);
        if (progress_800BFB54[2]) {
            BLOCK(0x80115B30, 1);
            ++held;
        }
        JOIN(0x80115B34, 4);
        if (progress_800BFB54[3]) {
            BLOCK(0x80115B44, 1);
            ++held;
        }
        JOIN(0x80115B48, 4);
        // One byte must still be zero for the joining: with four set, held is 4 and the single way
        // is taken.
        if (held != all_but_one) {
            BLOCK(0x80115BC4, 3);
            CALL(resident_8004D4C4(self->number(), 1), 0x80115BD0);
        } else {
            BLOCK(0x80115B58, 2);
            CALL(resident_80040C00(pieces_event), 0x80115B60, 2);
            // A negative answer ends the routine before the object's own number is handed on, so
            // neither the piece nor the joined item is dealt with in this call.
            if (v0 < 0) goto finish;
            BLOCK(0x80115B68, 3);
            CALL(resident_8004D4C4(self->number(), 1), 0x80115B74, 3);
            CALL(resident_8004D650(first_piece, 1), 0x80115B80, 3);
            CALL(resident_8004D650(second_piece, 1), 0x80115B8C, 3);
            CALL(resident_8004D650(third_piece, 1), 0x80115B98, 3);
            CALL(resident_8004D650(fourth_piece, 1), 0x80115BA4, 3);
            CALL(resident_8004D4F4(joined_pieces, 1), 0x80115BB0, 3);
            CALL(resident_8004ED94(joined_id, 65), 0x80115BBC, 2);
        }
    finish:
        BLOCK(0x80115BD0, 4);
        return item_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_items

BODY(stage_a, func_80115AEC, stage_a_items::collect_piece());

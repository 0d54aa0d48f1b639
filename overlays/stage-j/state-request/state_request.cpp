// The main actor's state request: unless the object gate or a progress byte holds it back, a pending request puts
// the main actor into main state 2, state 3, and fills the destination from a row of the stage's destination table,
// chosen by its byte +0x2A and x.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_j::state_request {
namespace {

/// The main actor as the request sees it.
struct RequestingActor : MainActor {
    static constexpr u16 request_pending = 0x8000;  // in request_word

    FIELD(u16, destination_0, 0x7A)  // one per column of the table's rows
    FIELD(u16, destination_1, 0x7C)
    FIELD(u16, destination_2, 0x7E)
};

/// A row of the destination table: three halfwords of the destination, then a fourth whose high byte goes to the main
/// actor's +0x2A and whose bit 0 goes to its +0x147.
struct DestinationRow : Record {
    static constexpr u32 size = 8;
    FIELD(u16, column_0, 0)
    FIELD(u16, column_1, 2)
    FIELD(u16, column_2, 4)
    FIELD(u16, column_3, 6)
};
/// Rows 0 and 1 serve a main actor whose +0x2A is `first_pair_byte`, rows 2 and 3 every other.
constexpr Array<DestinationRow> first_row_pair{0x80118E68}, rows_2_and_3{0x80118E78};
constexpr u8 first_pair_byte = 3;
/// With +0x2A at 3, row 1 below this x and row 0 from it on; with any other, row 3 from this x on and row 2 below it.
constexpr s16 first_pair_split = 3776, rows_2_and_3_split = 6622;

constexpr u8 taken_main_state = 2, taken_state = 3;  // what a taken request puts the main actor into
constexpr u8 bit_2 = 0x04;                           // set in byte +0
constexpr s32 resident_80058304_a1 = 1;              // a1 of the call of resident_80058304, beside the record
constexpr s32 no_request = 2;                        // v0 when nothing is pending

/// a0: the main actor. v0: the byte that held the request back, 2 when none was pending, or resident_80058304's.
Answer take_state_request() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RequestingActor> main{a1};
    constexpr Ref<DestinationRow> row{v1};

    STORES(0x80109AF4, 0x80109B24, 0x80109B2C, 0x80109B34, 0x80109B3C, 0x80109B48, 0x80109B4C, 0x80109B54, 0x80109B90,
           0x80109BA8, 0x80109BC8, 0x80109BD8, 0x80109BE0);
    ROUTINE(0x80109AE0, 6) {
        v0 = object_gate_byte;
        frame.open();
        main = a0;
        if (v0 != 0) goto finish;
        BLOCK(0x80109AF8, 6);
        v0 = progress_800BF80D;
        if (v0 != 0) goto finish;
        BLOCK(0x80109B10, 5);
        {
            const bool pending = main->request_word() & RequestingActor::request_pending;
            v0 = no_request;
            if (!pending) goto finish;
        }
        BLOCK(0x80109B24, 13);
        progress_800BF81E = 0;
        main->main_state() = taken_main_state;
        main->state() = taken_state;
        {
            const u8 flags = main->flags();
            main->flags() = flags | bit_2;
        }
        main->request_word() = 0;
        main->sub_state() = 0;
        main->byte_07() = 0;
        if (main->byte_2A() != first_pair_byte) goto rows_2_and_3;
        BLOCK(0x80109B58, 5);
        row = first_row_pair[main->x() < first_pair_split ? 1 : 0];
        goto fill;
    rows_2_and_3:
        BLOCK(0x80109B6C, 5);
        row = rows_2_and_3[main->x() >= rows_2_and_3_split ? 1 : 0];
    fill:
        JOIN(0x80109B80, 28);
        main->destination_0() = row->column_0();
        main->destination_1() = row->column_1();
        main->destination_2() = row->column_2();
        {
            const u16 column_3 = row->column_3();
            main->byte_2A() = column_3 >> 8;
            main->byte_147() = column_3 & 1;
        }
        CALL(resident_80058304(main, resident_80058304_a1), 0x80109BF0);
    finish:
        BLOCK(0x80109BF0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::state_request

BODY(stage_j, func_80109AE0, stage_j::state_request::take_state_request());

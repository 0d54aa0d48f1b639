// The stubs through which the game reaches the BIOS.
#include "game/game.h"

namespace {

enum BiosTable : Address { table_a = 0xA0, table_b = 0xB0 };
enum BiosFunction {
    file_seek = 0x33,
    file_read = 0x34,
    file_close = 0x36,
    next_file = 0x43,
    file_delete = 0x45,
    card_load = 0xAC,
};

/// The table's dispatcher finds the caller's arguments and return address untouched.
Answer call_bios(BiosTable table, BiosFunction function) {
    constexpr Int vector{t2}, function_number{t1};

    ROUTINE(0x800808C0, 3) {
        vector = table;
        function_number = function;
        return leave(table);
    }
}

}  // namespace

BODY(resident, func_800808C0, call_bios(table_b, file_seek));
BODY(resident, func_800808D0, call_bios(table_b, file_read));
BODY(resident, func_800808F0, call_bios(table_b, file_close));
BODY(resident, func_80080900, call_bios(table_b, next_file));
BODY(resident, func_80080910, call_bios(table_b, file_delete));
BODY(resident, func_8009BAA0, call_bios(table_a, card_load));

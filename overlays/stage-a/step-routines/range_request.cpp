// Hands resident_overlay_setup one range of a block of 32-byte records, chosen by a selector's case and an entry of
// that case's table.
#include "game/game.h"
#include "game/range_jump.h"

namespace {

using namespace range_jump;

// The case blocks, in address order: each sets an entry table, an identifier and an offset.
constexpr RangeCase cases[] = {
    {0x8013D6A8, 5, 0x80147FB4, 3, 0},     {0x8013D6BC, 5, 0x80147FCC, 12, 0},    {0x8013D6D0, 5, 0x8014800C, 12, 719},
    {0x8013D6E4, 5, 0x80148080, 14, 1087}, {0x8013D6F8, 5, 0x801480C0, 28, 1014}, {0x8013D70C, 5, 0x80148100, 25, 784},
    {0x8013D720, 5, 0x80148148, 21, 995},  {0x8013D734, 5, 0x80148188, 30, 889},  {0x8013D748, 5, 0x801481F0, 6, 1138},
    {0x8013D75C, 5, 0x8014820C, 10, 323},  {0x8013D770, 5, 0x80148288, 2, 97},    {0x8013D784, 5, 0x80148330, 13, 947},
    {0x8013D798, 5, 0x80148368, 24, 436},  {0x8013D7AC, 5, 0x801483A4, 7, 1007},  {0x8013D7C0, 5, 0x801483D0, 18, 714},
    {0x8013D7D4, 5, 0x80148414, 29, 876},  {0x8013D7E8, 5, 0x8014846C, 17, 796},  {0x8013D7FC, 5, 0x801484C4, 24, 938},
    {0x8013D810, 4, 0x8014851C, 2, 1069},
};

// The count equals the number of rows in `cases`, and it bounds the selector before the jump table
// is read; a new case needs both changed together.
constexpr u32 case_count = 19, record_size = 32;
constexpr Table<u32> case_jump_table{0x8010A3C8};

// The case blocks fill the last three registers and request_entry() reads them, so the case must
// run first. The entry index is the caller's second argument and is left untouched until then.
constexpr Int entry_index{a1}, entry_table{v0}, identifier{a3}, offset{a2};

// Turns an entry into a start and an end address. With offset 719, `first` 4 and `further` 2, the
// range starts 723 * 32 = 23136 bytes into the block and ends 96 bytes later, just past its third
// record. A `further` of 0 still gives one record.
Call request_entry() {
    const Ptr<RecordRun> entry = Array<RecordRun>{word(entry_table)}[s16(entry_index)];
    const Address block = record_block_ptr;
    const Address first = block + (entry->first() + offset) * record_size;
    return resident_overlay_setup(identifier, first, first + (entry->further() + 1) * record_size, 0);
}

Answer request_range() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int selector{a0};

    ROUTINE(0x8013D670, 7) {
        frame.open();
        selector = s16(selector);
        // The selector is sign-extended and then compared as unsigned, so one test refuses both
        // ends: 19 is too large, and -1 turns into a huge number. A refused selector answers 0 and
        // requests nothing.
        if (word(selector) >= case_count) {
            v0 = 0;
            goto finish;
        }
        BLOCK(0x8013D68C, 7);
        RUN(0x8013D6A8, 0x8013D810, run_cases<cases>(case_jump_table, selector, {entry_table, identifier, offset}));
        JOIN(0x8013D820, 17);
        CALL(request_entry(), 0x8013D864);
    finish:
        BLOCK(0x8013D864, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013D670, request_range());

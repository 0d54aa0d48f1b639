// The bank range request: a selector picks one of twenty range tables, each with its own id and base record, and an
// entry of that table a run of 32-byte records; the run's bounds go to resident_overlay_setup.
#include "game/game.h"
#include "game/range_jump.h"

namespace stage_f::bank_range_request {
namespace {

using namespace range_jump;

// The case blocks, in address order: each sets a range table, the id and the base.
constexpr RangeCase bank_cases[] = {
    {0x80130FF0, 5, 0x8013F8AC, 3, 0},    {0x80131004, 5, 0x8013F8C4, 27, 918}, {0x80131018, 5, 0x8013F924, 11, 131},
    {0x8013102C, 5, 0x8013F994, 2, 0},    {0x80131040, 5, 0x8013F9AC, 8, 622},  {0x80131054, 5, 0x8013FA3C, 28, 540},
    {0x80131068, 5, 0x8013FAA4, 24, 148}, {0x8013107C, 5, 0x8013FAEC, 1, 276},  {0x80131090, 5, 0x8013FBBC, 7, 262},
    {0x801310A4, 5, 0x8013FC38, 21, 616}, {0x801310B8, 5, 0x8013FC70, 30, 615}, {0x801310CC, 5, 0x8013FCAC, 15, 1080},
    {0x801310E0, 5, 0x8013FCE4, 12, 349}, {0x801310F4, 5, 0x8013FD28, 12, 589}, {0x80131108, 5, 0x8013FD40, 31, 456},
    {0x8013111C, 5, 0x8013FD78, 14, 504}, {0x80131130, 5, 0x8013FDD4, 31, 738}, {0x80131144, 5, 0x8013FDF0, 17, 536},
    {0x80131158, 5, 0x8013FE1C, 10, 323}, {0x8013116C, 5, 0x8013FE98, 2, 97},
};

constexpr Table<u32> bank_selector_table{0x8010A610};
constexpr u32 selector_count = 20;
constexpr u32 record_size = 32;

constexpr Int range_table{v1}, id{a0}, base_record{a2}, entry_number{a1}, selector{a0};

/// Takes the selector and the entry number, both as halves; only the selector is checked.
Answer request_bank_range() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RecordRun> entry{v0};
    constexpr Int start{a1}, end{a2};

    ROUTINE(0x80130FB8, 7) {
        frame.open();
        selector = s16(selector);
        if (u32(selector) < selector_count) {
            BLOCK(0x80130FD4, 7);
            RUN(0x80130FF0, 0x8013116C,
                run_cases<bank_cases>(bank_selector_table, selector, {range_table, id, base_record}));
            JOIN(0x80131180, 16);
            entry = range_table + RecordRun::size * s16(entry_number);
            {
                const u32 first = entry->first();
                const u32 n = entry->run_length_less_one();
                start = bank_base_ptr + record_size * first + record_size * base_record;
                end = start + record_size * (n + 1);
            }
            CALL(resident_overlay_setup(id, start, end, 0), 0x801311C0);
        }
        BLOCK(0x801311C0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::bank_range_request

BODY(stage_f, func_80130FB8, stage_f::bank_range_request::request_bank_range());

// The bank range request: a selector picks one of twenty range tables, each with its own id and base record, and an
// entry of that table a run of 32-byte records; the run's bounds go to resident_overlay_setup.
#include "game/game.h"

namespace stage_f::bank_range_request {
namespace {

/// What one case of the selector table sets.
struct BankRange {
    Address range_table;
    s32 id;
    s32 base_record;
};

constexpr Table<u32> bank_selector_table{0x8010A610};
constexpr u32 selector_count = 20;
constexpr u32 record_size = 32;

constexpr Int range_table{v1}, id{a0}, base_record{a2}, entry_number{a1}, selector{a0};

void choose(BankRange range) {
    range_table = range.range_table;
    id = range.id;
    base_record = range.base_record;
}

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
            JUMP(bank_selector_table[selector])
            CASE(0x80130FF0, 5) {
                choose({0x8013F8AC, 3, 0});
                goto request;
            }
            CASE(0x80131004, 5) {
                choose({0x8013F8C4, 27, 918});
                goto request;
            }
            CASE(0x80131018, 5) {
                choose({0x8013F924, 11, 131});
                goto request;
            }
            CASE(0x8013102C, 5) {
                choose({0x8013F994, 2, 0});
                goto request;
            }
            CASE(0x80131040, 5) {
                choose({0x8013F9AC, 8, 622});
                goto request;
            }
            CASE(0x80131054, 5) {
                choose({0x8013FA3C, 28, 540});
                goto request;
            }
            CASE(0x80131068, 5) {
                choose({0x8013FAA4, 24, 148});
                goto request;
            }
            CASE(0x8013107C, 5) {
                choose({0x8013FAEC, 1, 276});
                goto request;
            }
            CASE(0x80131090, 5) {
                choose({0x8013FBBC, 7, 262});
                goto request;
            }
            CASE(0x801310A4, 5) {
                choose({0x8013FC38, 21, 616});
                goto request;
            }
            CASE(0x801310B8, 5) {
                choose({0x8013FC70, 30, 615});
                goto request;
            }
            CASE(0x801310CC, 5) {
                choose({0x8013FCAC, 15, 1080});
                goto request;
            }
            CASE(0x801310E0, 5) {
                choose({0x8013FCE4, 12, 349});
                goto request;
            }
            CASE(0x801310F4, 5) {
                choose({0x8013FD28, 12, 589});
                goto request;
            }
            CASE(0x80131108, 5) {
                choose({0x8013FD40, 31, 456});
                goto request;
            }
            CASE(0x8013111C, 5) {
                choose({0x8013FD78, 14, 504});
                goto request;
            }
            CASE(0x80131130, 5) {
                choose({0x8013FDD4, 31, 738});
                goto request;
            }
            CASE(0x80131144, 5) {
                choose({0x8013FDF0, 17, 536});
                goto request;
            }
            CASE(0x80131158, 5) {
                choose({0x8013FE1C, 10, 323});
                goto request;
            }
            CASE(0x8013116C, 5) {
                choose({0x8013FE98, 2, 97});
            }
            END_JUMP

        request:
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

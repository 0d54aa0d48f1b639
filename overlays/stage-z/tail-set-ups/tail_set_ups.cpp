// The two routines at the overlay's tail that hand its data to resident set-ups: a range of the shared 32-byte
// records, picked by a kind and an entry, and two fixed tables with the current set-up half.
#include "game/game.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace {

constexpr Table<u32> range_cases{0x8010A2E4};
constexpr u32 range_kinds = 18, record_size = 32;

constexpr Int kind{v1}, ranges{v0}, set_up_kind{a3}, record_offset{a2}, entry_index{a1};
constexpr Ref<RecordRun> range{v1};

void choose(Address table, s32 set_up, s32 offset) {
    ranges = table;
    set_up_kind = set_up;
    record_offset = offset;
}

void find_range() {
    a0 = 0x1F800000;
    range = (s32(word(entry_index) << 16) >> 14) + ranges;
    a1 = range_base_ptr;
    a0 = set_up_kind;
    v0 = range->first();
    a3 = 0;
    a1 = word(a1) + word(v0) * record_size;
    v0 = word(record_offset) * record_size;
    a2 = range->further();
    a1 = word(a1) + word(v0);
    a2 = (word(a2) + 1) * record_size + word(a1);
}

Answer set_up_record_range() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8013AA50, 6) {
        frame.open();
        a0 = word(a0) << 16;
        kind = s32(word(a0)) >> 16;
        v0 = u32(kind) < range_kinds;
        if (v0 == 0) goto done;
        BLOCK(0x8013AA68, 8);
        JUMP_OUT(range_cases[kind])
        CASE(0x8013AA88, 5) {
            choose(0x801407C0, 3, 0);
        }
        CASE(0x8013AA9C, 5) {
            choose(0x801407D8, 4, 538);
        }
        CASE(0x8013AAB0, 5) {
            choose(0x80140888, 26, 693);
        }
        CASE(0x8013AAC4, 5) {
            choose(0x801408AC, 16, 917);
        }
        CASE(0x8013AAD8, 5) {
            choose(0x801408E4, 25, 499);
        }
        CASE(0x8013AAEC, 5) {
            choose(0x80140920, 23, 613);
        }
        CASE(0x8013AB00, 5) {
            choose(0x80140958, 21, 109);
        }
        CASE(0x8013AB14, 5) {
            choose(0x801409A8, 22, 1191);
        }
        CASE(0x8013AB28, 5) {
            choose(0x801409BC, 0, 0);
        }
        CASE(0x8013AB3C, 5) {
            choose(0x80140B08, 26, 834);
        }
        CASE(0x8013AB50, 5) {
            choose(0x80140B70, 3, 1029);
        }
        CASE(0x8013AB64, 5) {
            choose(0x80140BA8, 12, 0);
        }
        CASE(0x8013AB78, 5) {
            choose(0x80140BE8, 23, 901);
        }
        CASE(0x8013AB8C, 5) {
            choose(0x80140C38, 16, 1179);
        }
        CASE(0x8013ABA0, 5) {
            choose(0x80140C5C, 8, 332);
        }
        CASE(0x8013ABB4, 5) {
            choose(0x80140C68, 11, 99);
        }
        CASE(0x8013ABC8, 5) {
            choose(0x80140C70, 28, 0);
        }
        CASE(0x8013ABDC, 4) {
            choose(0x80140CBC, 10, 323);
        }
        END_JUMP
        JOIN(0x8013ABEC, 17);
        find_range();
        CALL(resident_overlay_setup(a0, a1, a2, a3), 0x8013AC30);
    done:
        BLOCK(0x8013AC30, 4);
        return frame.ret();
    }
}

constexpr Address first_table = 0x801406AC, second_table = 0x80140508;
constexpr s32 first_kind = 11, second_kind = 12, table_count = 16;

Answer set_up_two_tables() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8013AC40, 10) {
        frame.open(1);
        s0 = setup_arg_page;
        a3 = setup_arg_half;  // read between the two saves
        frame.save_from(1);
        CALL(resident_80075448(first_kind, first_table, table_count, a3), 0x8013AC68, 6);
        CALL(resident_80075448(second_kind, second_table, table_count, setup_arg_half), 0x8013AC80, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8013AA50, set_up_record_range());
BODY(stage_z, func_8013AC40, set_up_two_tables());

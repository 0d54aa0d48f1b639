// The two routines at the overlay's tail that hand addresses in its data to resident set-up routines: a range of
// 32-byte blocks from `range_base_ptr`, picked by a selector and an entry index, and two fixed addresses in overlay
// data with `setup_arg_half`.
#include "game/game.h"
#include "game/range_jump.h"
#include "game/resources.h"
#include "game/scratchpad.h"

namespace {

using namespace range_jump;

// The case blocks, in address order: each sets a range table, K and a block offset.
constexpr RangeCase range_cases[] = {
    {0x8013AA88, 5, 0x801407C0, 3, 0},    {0x8013AA9C, 5, 0x801407D8, 4, 538},   {0x8013AAB0, 5, 0x80140888, 26, 693},
    {0x8013AAC4, 5, 0x801408AC, 16, 917}, {0x8013AAD8, 5, 0x801408E4, 25, 499},  {0x8013AAEC, 5, 0x80140920, 23, 613},
    {0x8013AB00, 5, 0x80140958, 21, 109}, {0x8013AB14, 5, 0x801409A8, 22, 1191}, {0x8013AB28, 5, 0x801409BC, 0, 0},
    {0x8013AB3C, 5, 0x80140B08, 26, 834}, {0x8013AB50, 5, 0x80140B70, 3, 1029},  {0x8013AB64, 5, 0x80140BA8, 12, 0},
    {0x8013AB78, 5, 0x80140BE8, 23, 901}, {0x8013AB8C, 5, 0x80140C38, 16, 1179}, {0x8013ABA0, 5, 0x80140C5C, 8, 332},
    {0x8013ABB4, 5, 0x80140C68, 11, 99},  {0x8013ABC8, 5, 0x80140C70, 28, 0},    {0x8013ABDC, 4, 0x80140CBC, 10, 323},
};

constexpr Table<u32> jump_table{0x8010A2E4};
constexpr u32 range_table_count = 18, block_size = 32;

constexpr Int selector{v1}, range_table{v0}, case_k{a3}, block_offset{a2}, entry_index{a1};
constexpr Ref<RecordRun> entry{v1};

void find_range() {
    a0 = 0x1F800000;
    entry = (s32(word(entry_index) << 16) >> 14) + range_table;
    a1 = range_base_ptr;
    a0 = case_k;
    v0 = entry->first();
    a3 = 0;
    a1 = word(a1) + word(v0) * block_size;
    v0 = word(block_offset) * block_size;
    a2 = entry->further();
    a1 = word(a1) + word(v0);
    a2 = (word(a2) + 1) * block_size + word(a1);
}

Answer set_up_block_range() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8013AA50, 6) {
        frame.open();
        a0 = word(a0) << 16;
        selector = s32(word(a0)) >> 16;
        v0 = u32(selector) < range_table_count;
        if (v0 == 0) goto done;
        BLOCK(0x8013AA68, 8);
        // The jump leaves to the host with the word in v0, and the host comes back at the case block.
        RUN(0x8013AA88, 0x8013ABDC,
            run_cases<range_cases>(jump_table, selector, {range_table, case_k, block_offset}, Jump::always_leaves, v0));
        JOIN(0x8013ABEC, 17);
        find_range();
        CALL(resident_overlay_setup(a0, a1, a2, a3), 0x8013AC30);
    done:
        BLOCK(0x8013AC30, 4);
        return frame.ret();
    }
}

constexpr Address data_801406AC = 0x801406AC, data_80140508 = 0x80140508;
constexpr s32 count = 16;

Answer set_up_two_addresses() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8013AC40, 10) {
        frame.open(1);
        s0 = setup_arg_page;
        a3 = setup_arg_half;  // read between the two saves
        frame.save_from(1);
        CALL(resident_80075448(11, data_801406AC, count, a3), 0x8013AC68, 6);
        CALL(resident_80075448(12, data_80140508, count, setup_arg_half), 0x8013AC80, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8013AA50, set_up_block_range());
BODY(stage_z, func_8013AC40, set_up_two_addresses());

// The range set-up request: a selector picks one of thirteen parameter sets and an index a run of 32-byte units in
// the set's range table; the run's bounds go to the resident set-up routine.
#include "game/game.h"
#include "game/range_jump.h"

namespace stage_e::range_setup {
namespace {

using namespace range_jump;

// The parameter blocks, in address order: each sets a range table, a first argument and a unit offset.
constexpr RangeCase parameter_blocks[] = {
    {0x80134300, 5, 0x80138C94, 3, 0},    {0x80134314, 5, 0x80138CAC, 27, 0},   {0x80134328, 5, 0x80138D1C, 5, 781},
    {0x8013433C, 5, 0x80138D28, 27, 480}, {0x80134350, 5, 0x80138D6C, 20, 101}, {0x80134364, 5, 0x80138DB0, 15, 0},
    {0x80134378, 5, 0x80138E50, 7, 61},   {0x8013438C, 5, 0x80138E8C, 16, 556}, {0x801343A0, 5, 0x80138ED0, 21, 8},
    {0x801343B4, 5, 0x80138EE8, 20, 398}, {0x801343C8, 5, 0x80138F3C, 9, 334},  {0x801343DC, 5, 0x80138F48, 10, 229},
    {0x801343F0, 5, 0x80138F58, 9, 626},
};

constexpr Table<u32> setup_selector_table{0x80109F48};
constexpr u32 selector_count = 13;
constexpr u32 unit_size = 32;

constexpr Int setup_range_table{v1}, first_argument{a0}, unit_offset{a2}, index{a1}, selector{a0};

Answer request_range() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RecordRun> run{v0};
    constexpr Int start{a1}, end{a2};

    ROUTINE(0x801342C8, 14) {
        frame.open();
        selector = s16(selector);
        if (u32(selector) >= selector_count) {
            v0 = 0;
            goto leave;
        }
        // The jump leaves to the host, which comes back at the parameter block that the word names.
        RUN(0x80134300, 0x801343F0,
            run_cases<parameter_blocks>(setup_selector_table, selector,
                                        {setup_range_table, first_argument, unit_offset}, Jump::always_leaves));
        JOIN(0x80134404, 16);
        run = setup_range_table + RecordRun::size * s16(index);
        {
            const u32 base = setup_unit_base_ptr;
            const u32 first = run->first_unit();
            start = base + unit_size * first + unit_size * unit_offset;
        }
        end = start + unit_size * (run->unit_count_less_one() + 1);
        CALL(resident_overlay_setup(first_argument, start, end, 0), 0x80134444);

    leave:
        BLOCK(0x80134444, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::range_setup

BODY(stage_e, func_801342C8, stage_e::range_setup::request_range());

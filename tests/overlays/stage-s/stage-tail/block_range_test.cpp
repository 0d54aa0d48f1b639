/*
 * Runs the same small routine in six overlay modules. When the low half of a0 is 0, it takes the
 * pair of halfwords that a1 picks from the module's table, turns it into a start and an end
 * address above the base held at 0x1F80021C, and hands both to resident_overlay_setup, whose
 * answer it returns.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address resident_overlay_setup = 0x8001D2A8;
constexpr u32 base = 0x80160000;

struct Holder {
    const char* module;
    Address entry;
    Record table;
};

TEST(BlockRange, HandsTheRangeOfTheEntryOnlyForASelectorWhoseLowHalfIsZero) {
    for (const auto& [module, entry, table] :
         {Holder{"stage-s-01", 0x8010D248, Record{0x8010D5C0}}, Holder{"stage-s-02", 0x8010D248, Record{0x8010D5C0}},
          Holder{"stage-s-05", 0x8010D248, Record{0x8010D5C0}}, Holder{"stage-t-01", 0x8010C9AC, Record{0x8010CAB4}},
          Holder{"stage-t-02", 0x8010C9AC, Record{0x8010CAB4}}, Holder{"stage-u", 0x8010C528, Record{0x8010C644}}}) {
        SCOPED_TRACE(module);
        // Each entry is a first unit and a number of further units, 32 bytes a unit, with the end
        // exclusive. Entry 1 is {5, 2}, so the range runs from unit 5 to 5 + 2 + 1 = 8. The pair
        // before the table is entry -1, reached when a1's low half is 0xFFFF and is taken as
        // signed. v0 is preset so that a refused selector can be seen to leave it unchanged.
        const Values scene{
            {mem.u32(0x1F80021C), base}, {table.u16(0), {0, 0, 5, 2}}, {table.u16(-4), {7, 3}}, {v0, 0x12345678}};
        play({module, entry, {0, 1}, scene}, {
                                                 {"entry 1",
                                                  {},
                                                  {resident_overlay_setup, 0x77},
                                                  {{resident_overlay_setup, 3, base + 32 * 5, base + 32 * 8, 0}},
                                                  only(),
                                                  0x77},
                                                 {"a last unit of 0 is one unit",
                                                  {a1, 0},
                                                  {},
                                                  {{resident_overlay_setup, 3, base, base + 32, 0}},
                                                  only()},
                                                 {"only the low halves count",
                                                  {{a0, 0x10000}, {a1, 0x2FFFF}},
                                                  {},
                                                  {{resident_overlay_setup, 3, base + 32 * 7, base + 32 * 11, 0}},
                                                  only()},
                                                 {"a last unit of 0xFFFF is 65536 units",
                                                  {{a1, 0}, {table.u16(2), 0xFFFF}},
                                                  {},
                                                  {{resident_overlay_setup, 3, base, base + 0x200000, 0}},
                                                  only()},
                                                 {"selector 1", {a0, 1}, {}, {}, only(), 0x12345678},
                                                 {"selector 0xFFFF", {a0, 0xFFFF}, {}, {}, only(), 0x12345678},
                                             });
    }
}

}  // namespace
}  // namespace test

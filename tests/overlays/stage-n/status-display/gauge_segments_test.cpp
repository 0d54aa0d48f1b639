/*
 * Checks the routine that switches one gauge segment on or off by changing bit 0 of a flag byte in
 * a table of 8-byte entries. Segments and entries are numbered differently: segments below 4 use
 * their own entry, 4 drives entries 4 and 5, and 5 and 7 use the entry one higher. The first test
 * looks at the resulting bytes, the next two at the jumps by which the paths leave the body, and
 * the last enters the shared clear tail directly with its registers prepared.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address switch_gauge_segment = 0x80109E20, set_flag_tail = 0x80109E40, clear_tail = 0x80109ED4;

// Takes an entry, not a segment: segment 5 is checked through flag_of_entry(6), at 0x80111AF6 + 48
// = 0x80111B26.
Place flag_of_entry(s32 entry) { return mem.u8(0x80111AF6 + 8 * entry); }

TEST(GaugeSegment, ChangesOnlyTheLitBitOfItsEntries) {
    // Every flag byte starts with its other bits set, so a store that spills shows.
    Values around;
    // Runs from -1 to 9 so that entries 0 to 8 have a neighbour on both sides and segment -1 has a
    // prepared byte. 0xAA has bit 0 clear, so lighting gives 0xAB.
    for (s32 entry = -1; entry <= 9; ++entry) around = around + Values{{flag_of_entry(entry), 0xAA}};
    play({"stage-n", switch_gauge_segment, {}, around},
         {
             {.name = "segment 3 lit", .given = {{a0, 3}, {a1, 1}}, .holds = only({flag_of_entry(3), 0xAB})},
             {.name = "segment 0 lit by any nonzero flag",
              .given = {{a0, 0}, {a1, 0x100}},
              .holds = only({flag_of_entry(0), 0xAB})},
             {.name = "segment 3 unlit",
              .given = {{a0, 3}, {a1, 0}, {flag_of_entry(3), 0xAB}},
              .holds = only({flag_of_entry(3), 0xAA})},
             {.name = "segment 4 lit",
              .given = {{a0, 4}, {a1, 1}},
              .holds = only({{flag_of_entry(4), 0xAB}, {flag_of_entry(5), 0xAB}, {a0, 0xAB}, {a1, 1}})},
             {.name = "segment 4 unlit",
              .given = {{a0, 4}, {a1, 0}, {flag_of_entry(4), 0x01}, {flag_of_entry(5), 0xFF}},
              .holds = only({{flag_of_entry(4), 0x00}, {flag_of_entry(5), 0xFE}, {a0, 0xFE}})},
             {.name = "segment 5 unlit",
              .given = {{a0, 5}, {a1, 0}, {flag_of_entry(6), 0xAB}},
              .holds = only({flag_of_entry(6), 0xAA})},
             {.name = "segment 7 unlit is entry 8",
              .given = {{a0, 7}, {a1, 0}, {flag_of_entry(7), 0xAB}, {flag_of_entry(8), 0xAB}},
              .holds = only({flag_of_entry(8), 0xAA})},
             {.name = "a negative segment takes the lower path",
              .given = {{a0, -1}, {a1, 1}},
              .holds = only({flag_of_entry(-1), 0xAB})},
         });
}

// The upper segments' set path ends in the middle of the lower one, where the host runs the tail itself.
TEST(GaugeSegment, UpperSetPathJumpsIntoTheLowerTail) {
    // The offset already includes the skipped entry: 8 * 5 + 0x12 is 58, and 0x80111AEC + 58 is
    // 0x80111B26, the flag of entry 6.
    play({"stage-n", switch_gauge_segment},
         {
             {.name = "segment 5 lit",
              .given = {{a0, 5}, {a1, 1}},
              .holds = only({{v0, 0x80111AEC}, {v1, 8 * 5 + 0x12}, {a0, 5}, {a1, 1}}),
              .exit = set_flag_tail},
             {.name = "segment 7 lit",
              .given = {{a0, 7}, {a1, 1}},
              .holds = {{v0, 0x80111AEC}, {v1, 8 * 7 + 0x12}},
              .exit = set_flag_tail},
         });
}

// The paths pass through the host from body to body: the lower clear path by the cut and the shared clear tail.
TEST(GaugeSegment, PathsLeaveThroughTheHost) {
    struct Case {
        s32 segment, lit;
        std::vector<Address> jumps;
    };
    const Case cases[] = {
        {3, 1, {}},
        {3, 0, {0x80109E58, clear_tail}},
        {4, 1, {0x80109E68}},
        {6, 0, {0x80109E68}},
    };
    for (const Case& c : cases) {
        // A new machine per case, so the compared list can hold only the jumps of this one call,
        // in their order.
        Machine machine("stage-n");
        machine.call(switch_gauge_segment, c.segment, c.lit);
        EXPECT_EQ(machine.jumps(), c.jumps) << c.segment << ", " << c.lit;
    }
}

TEST(GaugeSegment, ClearTailEntryClearsTheLitBitOfWhatItIsGiven) {
    // v0 is the table base and v1 the offset. Their sum, 0x80111AEC + 26 = 0x80111B06, is the flag
    // of entry 2 and stays in v1.
    play({"stage-n", clear_tail}, {
                                      {.name = "the lower clear path's registers",
                                       .given = {{v0, 0x80111AEC}, {v1, 8 * 2 + 10}, {flag_of_entry(2), 0xFF}},
                                       .holds = only({{flag_of_entry(2), 0xFE}, {v0, 0xFE}, {v1, 0x80111B06}})},
                                  });
}

}  // namespace
}  // namespace test

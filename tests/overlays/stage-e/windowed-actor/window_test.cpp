/*
 * Checks the routine at 0x80116294, which picks a zone window by the byte at +3 of its record and
 * answers 0 inside the window and 1 outside. window_table supplies the jump table that the routine
 * reads, and zone_row builds rows that vary the variant and the zone. The last test enters the
 * jump and one case block separately and checks where each leaves.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place variant = self.u8(3), zone = mem.u8(0x800E7EAA), ref_y = mem.s16(0x1F800162);
// The variant indexes these words four bytes apart: variant 1 reads 0x80109810 and goes to
// 0x801162EC. Variants 5 and 255 have no word here and answer 0.
const Values window_table{{mem.u32(0x8010980C), {0x801162C4, 0x801162EC, 0x8011630C, 0x80116340, 0x80116360}}};

// Holds the reference y at -5000, below variant 2's limit, so that the zone alone decides the
// answer.
Row zone_row(const char* name, int which, int at, int answer) {
    return {name, {{variant, which}, {zone, at}, {ref_y, -5000}}, {}, {}, only(), answer};
}

TEST(WindowTest, AnswersOneOutsideTheWindowOfTheVariant) {
    // Both ends of a window are inside it. Variant 2 runs from 13 to 24 but rejects 16, and it
    // also needs a reference y below -4349: -4350 answers 0, -4349 answers 1.
    const Rows rows{
        zone_row("variant 0, below", 0, 4, 1),
        zone_row("variant 0, lowest", 0, 5, 0),
        zone_row("variant 0, highest", 0, 10, 0),
        zone_row("variant 0, above", 0, 11, 1),
        zone_row("variant 1, below", 1, 10, 1),
        zone_row("variant 1, lowest", 1, 11, 0),
        zone_row("variant 1, highest", 1, 15, 0),
        zone_row("variant 1, above", 1, 16, 1),
        zone_row("variant 2, below", 2, 12, 1),
        zone_row("variant 2, lowest", 2, 13, 0),
        zone_row("variant 2, skipped zone", 2, 16, 1),
        zone_row("variant 2, highest", 2, 24, 0),
        zone_row("variant 2, above", 2, 25, 1),
        zone_row("variant 3, below", 3, 7, 1),
        zone_row("variant 3, lowest", 3, 8, 0),
        zone_row("variant 3, highest", 3, 10, 0),
        zone_row("variant 3, above", 3, 11, 1),
        zone_row("variant 4, below", 4, 10, 1),
        zone_row("variant 4, lowest", 4, 11, 0),
        zone_row("variant 4, highest", 4, 13, 0),
        zone_row("variant 4, above", 4, 14, 1),
        zone_row("no window", 5, 200, 0),
        zone_row("no window, last variant", 255, 0, 0),
        {"variant 2, reference at the limit", {{variant, 2}, {zone, 14}, {ref_y, -4349}}, {}, {}, only(), 1},
        {"variant 2, reference y below the limit", {{variant, 2}, {zone, 14}, {ref_y, -4350}}, {}, {}, only(), 0},
    };
    play({"stage-e-04", 0x80116294, {self}, window_table}, rows);
    play({"stage-e-13", 0x80116294, {self}, window_table}, rows);
}

TEST(WindowTest, ReadsTheVariantOnceForTheTableJump) {
    play({"stage-e-04", 0x80116294, {self}, window_table},
         {{.name = "the test and the jump",
           .given = {self.u8(3), 1},
           .accesses = {load(self.u8(3)), load(mem.u32(0x80109810)), load(mem.u8(0x800E7EAA))}}});
}

TEST(WindowTest, TheSplitBodiesServeTheSecondCaseAndTheAnswerTail) {
    // Where the case blocks have no body, the jump leaves to the host.
    play({"stage-e-01", 0x80116294, {self}, window_table},
         {
             {.name = "the table jump", .given = {variant, 0}, .exit = 0x801162C4},
             {"no window", {variant, 5}, {}, {}, only(), 0},
         });
    // This entry is the table's target for variant 1, so the rows need neither table nor variant.
    // Its window is 11 to 15, hence zone 10 leaves by the outside exit and zone 15 by the inside
    // one.
    play({"stage-e-02", 0x801162EC, {self}}, {
                                                 {.name = "below", .given = {zone, 10}, .exit = 0x801162E4},
                                                 {.name = "inside", .given = {zone, 15}, .exit = 0x801162DC},
                                             });
}

}  // namespace
}  // namespace test

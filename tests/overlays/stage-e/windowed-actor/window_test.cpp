#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place variant = self.u8(3), zone = mem.u8(0x800E7EAA), ref_y = mem.s16(0x1F800162);
const Values window_table{{mem.u32(0x8010980C), {0x801162C4, 0x801162EC, 0x8011630C, 0x80116340, 0x80116360}}};

Row zone_row(const char* name, int which, int at, int answer) {
    return {name, {{variant, which}, {zone, at}, {ref_y, -5000}}, {}, {}, only(), answer};
}

TEST(WindowTest, AnswersOneOutsideTheWindowOfTheVariant) {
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
    play({"stage-e-02", 0x801162EC, {self}}, {
                                                 {.name = "below", .given = {zone, 10}, .exit = 0x801162E4},
                                                 {.name = "inside", .given = {zone, 15}, .exit = 0x801162DC},
                                             });
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST(ZoneCheck, AnswersAMainStateByZoneCodeAndDirectionBit) {
    const auto at = [](const char* name, int variant, Place axis, int value, int bits, int state) {
        return Row{name, {{self.u8(3), variant}, {axis, value}, {self.u16(0x66), bits}}, {}, {}, only(), state};
    };
    constexpr Place x = self.s16(0x2E), z = self.s16(0x36);
    const Rows rows{
        at("x, code 1, bit set", 0, x, 14202, 1, 3),
        at("x, code 1, only bit 0 counts", 0, x, 14202, 0xFFFE, 0),
        at("x, lower bound", 0, x, 14203, 1, 0),
        at("x, below the upper bound", 0, x, 15739, 0, 0),
        at("x, code -1, bit clear", 0, x, 15740, 0, 2),
        at("x, code -1, bit set", 0, x, 15740, 1, 0),
        at("z, code -1", 1, z, 7171, 0, 2),
        at("z, lower bound", 1, z, 7172, 0, 0),
        at("z, below the upper bound", 1, z, 11500, 1, 0),
        at("z, code 1", 1, z, 11501, 1, 3),
        at("variant 2, code -1", 2, z, 10999, 0, 2),
        at("variant 2, lower bound", 2, z, 11000, 0, 0),
        at("variant 2, below the upper bound", 2, z, 14000, 1, 0),
        at("variant 2, code 1", 2, z, 14001, 1, 3),
        at("no axis", 3, z, 0, 0, 0),
        at("no axis, variant 200", 200, x, 0, 1, 0),
    };
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-04", "stage-e-26"}) {
        play({module, 0x80117188, {self}}, rows);
    }
    play({"stage-e-26", 0x80117188, {self}}, {{"its registers",
                                               {{self.u8(3), 1}, {self.s16(0x36), 0}},
                                               {},
                                               {},
                                               {{a0, 2}, {a1, 1}, {a2, self + 0x60}, {v1, -1}},
                                               2}});
}

TEST(ZoneCheck, ReadsItsAxisOnceForBothBounds) {
    const auto between = [](const char* name, int variant, Place axis, int value) {
        return Row{
            .name = name, .given = {{self.u8(3), variant}, {axis, value}}, .accesses = {load(self.u8(3)), load(axis)}};
    };
    play({"stage-e-01", 0x80117188, {self}},
         {between("x", 0, self.s16(0x2E), 15000), between("z", 1, self.s16(0x36), 8000),
          between("z of variant 2", 2, self.s16(0x36), 12000)});
}

}  // namespace
}  // namespace test

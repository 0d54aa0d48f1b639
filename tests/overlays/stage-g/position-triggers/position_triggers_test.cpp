/*
 * Plays three routines that compare a record's position, heading or surface code with fixed
 * limits. The zone check fires by writing a scratch half and the record's state bytes, the clamp
 * raises z to the bound its x band gives, and the facing check switches state from heading and
 * surface code alone. Limits are tried at the last value inside and the first outside.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address check_zone = 0x8010F798, clamp_first_band = 0x8010F84C, check_facing = 0x8010F8DC;
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7),
                x = self.u16(0x2E), y = self.u16(0x32), z = self.u16(0x36), heading = self.u16(0x56),
                surface_code = self.u16(0x6A), flag_word = self.u16(0x17E), scratch_1F8001C6 = mem.u16(0x1F8001C6);

const Values fired{{scratch_1F8001C6, 1}, {state, 6}, {sub_state, 0}, {byte_07, 0}};

TEST(StageGZoneTrigger, FiresInsideItsBox) {
    // The chain of three bodies leaves through the host each time; a miss changes nothing.
    const Values inside{{x, 8960}, {z, 10600}, {y, -3300}, {state, 2}, {sub_state, 9}, {byte_07, 9}};
    // The base position lies inside on all three axes, so a row moves just what it tests. The x
    // range is 8960 plus or minus 108, giving 8852 to 9068, and widens to 130 when +0x17E is
    // negative: 8830 then fires, 9091 still does not.
    const Rows rows{
        {"inside", {}, {}, {}, only(fired), 1},
        {"main state 4", {main_state, 4}, {}, {}, only(), 0},
        {"x at the low edge", {x, 8852}, {}, {}, fired, 1},
        {"x at the high edge", {x, 9068}, {}, {}, fired, 1},
        {"x below", {x, 8851}, {}, {}, only(), 0},
        {"x above", {x, 9069}, {}, {}, only(), 0},
        {"+0x17E negative, low edge", {{x, 8830}, {flag_word, 0x8000}}, {}, {}, fired, 1},
        {"+0x17E negative, high edge", {{x, 9090}, {flag_word, 0x8000}}, {}, {}, fired, 1},
        {"+0x17E negative, beyond", {{x, 9091}, {flag_word, 0x8000}}, {}, {}, only(), 0},
        {"z at its low edge", {z, 10551}, {}, {}, fired, 1},
        {"z at its high edge", {z, 10709}, {}, {}, fired, 1},
        {"z below", {z, 10550}, {}, {}, only(), 0},
        {"z above", {z, 10710}, {}, {}, only(), 0},
        {"y at its low edge", {y, -3500}, {}, {}, fired, 1},
        {"y at its high edge", {y, -3180}, {}, {}, fired, 1},
        {"y below", {y, -3501}, {}, {}, only(), 0},
        {"y above", {y, -3179}, {}, {}, only(), 0},
    };
    play({"stage-g-01", check_zone, {self}, inside}, rows);
    play({"stage-g-02", check_zone, {self}, inside}, rows);
}

TEST(StageGZoneTrigger, StoresInOrder) {
    // Here the order of the writes counts as well as their values: the scratch half comes first,
    // then the record's bytes from +5 to +7.
    play({"stage-g-01", check_zone, {self}, {{x, 8960}, {z, 10600}, {y, -3300}}},
         {{.name = "fired", .result = 1, .stores = {{scratch_1F8001C6, 1}, {state, 6}, {sub_state, 0}, {byte_07, 0}}}});
}

TEST(StageGZClamp, RaisesZToTheBoundOfItsBand) {
    // The result is the band's bound even when z already lies above it and stays, as with x 7200
    // and z 12000 giving 10465; outside the bands it is 1. Both halves compare as signed, so x
    // 0x8000 falls below 7152 and z -5 is raised.
    play({"stage-g-01", clamp_first_band, {self}, {z, 100}},
         {
             {"first band, low edge", {x, 7152}, {}, {}, only({z, 10465}), 10465},
             {"first band, high edge", {x, 7575}, {}, {}, only({z, 10465}), 10465},
             {"second band", {x, 7576}, {}, {}, only({z, 10720}), 10720},
             {"second band, high edge", {x, 11031}, {}, {}, only({z, 10720}), 10720},
             {"third band", {x, 11032}, {}, {}, only({z, 10619}), 10619},
             {"third band, high edge", {x, 32767}, {}, {}, only({z, 10619}), 10619},
             {"below the bands", {x, 7151}, {}, {}, only(), 1},
             {"x negative", {x, 0x8000}, {}, {}, only(), 1},
             {"z negative is raised", {{x, 8000}, {z, -5}}, {}, {}, only({z, 10720}), 10720},
             {"z at the bound stays", {{x, 8000}, {z, 10720}}, {}, {}, only(), 10720},
             {"z above, first band", {{x, 7200}, {z, 12000}}, {}, {}, only(), 10465},
             {"z at the bound, third band", {{x, 12000}, {z, 10619}}, {}, {}, only(), 10619},
         });
}

TEST(StageGZClamp, TheClosingBlockIsAnEntry) {
    // x lies in the first band, yet entering at this address writes nothing and hands back the 77
    // already in v0.
    play({"stage-g-01", 0x8010F8D4, {self}, {{v0, 77}, {x, 7152}}}, {{"returns as it is", {}, {}, {}, only(), 77}});
}

TEST(StageGFacingTrigger, FiresNearHeading2048WhenTheSurfaceCodesTopFourBitsAre1) {
    const Values switched{{state, 5}, {sub_state, 0}, {byte_07, 0}};
    // Headings count 4096 to a turn, and the check takes 2048 plus or minus 512 after wrapping:
    // 5632 less 4096 is 1536, the low edge. The result is 5 for a miss by heading as well as for a
    // hit, so the writes alone tell them apart.
    play({"stage-g-01",
          check_facing,
          {self},
          {{surface_code, 0x1234}, {heading, 2048}, {state, 1}, {sub_state, 3}, {byte_07, 3}}},
         {
             {"half a turn", {}, {}, {}, only(switched), 5},
             {"state 0", {state, 0}, {}, {}, only(switched), 5},
             {"an eighth short", {heading, 1536}, {}, {}, only(switched), 5},
             {"an eighth over", {heading, 2560}, {}, {}, only(switched), 5},
             {"a full turn on", {heading, 5632}, {}, {}, only(switched), 5},
             {"one short", {heading, 1535}, {}, {}, only(), 5},
             {"one over", {heading, 2561}, {}, {}, only(), 5},
             {"state 2", {state, 2}, {}, {}, only(), 0},
             {"top four bits 1, the rest set", {surface_code, 0x1FFF}, {}, {}, only(switched), 5},
             {"top four bits 2", {surface_code, 0x2000}, {}, {}, only(), -32768},
             {"a negative code", {surface_code, 0x9000}, {}, {}, only(), -32768},
         });
}

}  // namespace
}  // namespace test

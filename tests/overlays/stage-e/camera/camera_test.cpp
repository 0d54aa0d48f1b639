/*
 * Checks the camera routine at 0x8010B604 and two helpers it calls, 0x8010AE30 for rooms and
 * 0x8010AF6C for targets. With entry_flag set the routine asks the room helper first and stops if
 * that answers 1. Section 0xF goes to the target helper, which chooses by the target's zone. In
 * the earlier sections step picks one of five codes, which move between steps by the main record's
 * zone, and then the view's height is held within a band. Results are left in the view's
 * coordinates and in arrived, follow_flags and band.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), q = record(1), main_record{0x800E7E80};
constexpr Address follow = 0x8006E3F4, follow_fixed = 0x8006E3B0, move_view = 0x8006CEC4, view = 0x1F8000D0;
constexpr Place entry_flag = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817), section = mem.u8(0x800BF871),
                areas = mem.u16(0x800BFE56), transition = mem.u8(0x800BF80F);
constexpr Place step = self.u8(3), height = self.s16(0x26), held_y = self.s16(0x4A), turn = self.s16(0x52),
                mode = self.u8(0x64), arrived = self.u8(0x66), follow_flags = self.u8(0x72), band = self.u8(0x74);
// The view block at 0x1F8000D0 holds 16.16 words, and these are their upper halves, the whole
// parts. move_view gets the address of the same block.
constexpr Place view_x = mem.s16(0x1F8000D2), view_y = mem.s16(0x1F8000D6), view_z = mem.s16(0x1F8000DA);

TEST(Camera, IsPlacedInTheRooms) {
    // A room takes three halfwords, 6 bytes: room 0 the first triple, room 1 the second.
    const Values table{{mem.u16(0x80134BFC), {10, 20, 30, 11, 21, 31}}};
    // Rooms 0 and 1 go through move_view with their triple and set arrived to 3; rooms 4 and 5
    // write the view directly and leave arrived alone. The answer 1 tells the caller that the room
    // has placed the view, while rooms 2 and 6 answer 0 and write nothing. 0x800E7EAC is
    // main_record + 0x2C, the start of its coordinates.
    play(
        {"stage-e-01", 0x8010AE30, {self}, table},
        {
            {"room 0",
             {},
             {},
             {{follow, self, 0x800E7EAC}, {move_view, view, halves({any, 10, any, 20, any, 30}), 0}},
             only({arrived, 3}),
             1},
            {"room 1", {entry_byte, 1}, {}, {follow, {move_view, view, halves({any, 11, any, 21, any, 31}), 0}}, {}, 1},
            {"room 4",
             {entry_byte, 4},
             {},
             {{follow, self, 0x800E7EAC}},
             only({{view_x, 0x2995}, {view_y, -0x14AB}, {view_z, 0x3D03}}),
             1},
            {"room 5", {entry_byte, 5}, {}, {follow}, only({{view_x, 0x1B64}, {view_y, -0x17AE}, {view_z, 0x1F76}}), 1},
            {"room 2", {entry_byte, 2}, {}, {}, only(), 0},
            {"room 6", {entry_byte, 6}, {}, {}, only(), 0},
        });
}

TEST(Camera, HoldsTheViewWithinItsBand) {
    // follow_flags and band start at 9 so that clearing them shows, and step 7 lies past the five
    // step codes, so the band is seen alone. The limits themselves count as outside: y at or over
    // -0x15E0 is set to -0x15E0 with band 2, and y of -0x29D8 gives band 8 while -0x29D7 gives 0.
    // With areas at 2 the top limit moves from -0x15E0 (-5600) to -0x1388 (-5000). Section 0xF
    // leaves before the band check, so band keeps its 9.
    play({"stage-e-01", 0x8010B604, {self}, {{step, 7}, {follow_flags, 9}, {band, 9}, {view_y, -0x2000}}},
         {
             {"placed in a room", {{entry_flag, 1}, {entry_byte, 4}}, {{0x8010AE30, 1}}, {{0x8010AE30, self}}, only()},
             {"in another room",
              {{entry_flag, 1}, {entry_byte, 2}},
              {},
              {0x8010AE30},
              only({{follow_flags, 0}, {band, 0}})},
             {"targets beyond", {section, 0xF}, {}, {{0x8010AF6C, self, main_record}}, only({follow_flags, 0})},
             {"within the band", {section, 0xE}, {}, {}, only({{follow_flags, 0}, {band, 0}})},
             {"at the top",
              {view_y, -0x15E0},
              {},
              {},
              only({{follow_flags, 0}, {band, 2}, {view_y, -0x15E0}, {held_y, -0x15E0}})},
             {"above it", {view_y, -0x15DF}, {}, {}, {{view_y, -0x15E0}, {band, 2}}},
             {"area changed", {{areas, 2}, {view_y, -0x1389}}, {}, {}, {{view_y, -0x1389}, {band, 0}}},
             {"area changed, at the top", {{areas, 2}, {view_y, -0x1388}}, {}, {}, {{held_y, -0x1388}, {band, 2}}},
             {"at the bottom", {view_y, -0x29D7}, {}, {}, {{view_y, -0x29D7}, {band, 0}}},
             {"below it", {view_y, -0x29D8}, {}, {}, {{view_y, -0x29D8}, {held_y, -0x29D8}, {band, 8}}},
         });
}

TEST(Camera, ReadsTheStepAndTheViewHeightOnce) {
    const Values codes{{mem.u32(0x8010907C), {0x8010B698, 0x8010B6A8, 0x8010B73C, 0x8010B77C, 0x8010B98C}}};
    // The word for step 2 lies 2 * 4 = 8 bytes into the table and is picked by the step as first
    // loaded, though the code then stores 3. The band is judged on a single load of view_y; below
    // the limit the stores follow in the order band, view_y, held_y.
    play({"stage-e-01", 0x8010B604, {self}, codes},
         {
             {.name = "step code",
              .given = {{step, 2}, {view_y, -0x2000}},
              .holds = {{step, 3}},
              .accesses = {etc, load(section), load(step), load(mem.u32(0x8010907C + 8)), store(height), etc}},
             {.name = "within the band",
              .given = {{step, 7}, {view_y, -0x2000}},
              .holds = {{band, 0}},
              .accesses = {etc, load(step), load(entry_flag), load(areas), load(view_y), store(band, 0)}},
             {.name = "below it",
              .given = {{step, 7}, {view_y, -0x29D8}},
              .holds = {{band, 8}},
              .accesses = {etc, load(areas), load(view_y), store(band, 8), store(view_y), store(held_y)}},
         });
}

// The zone steers the step. The third code goes up by default, down in zone 2 and straight to step
// 4 in zone 0x10. The fourth goes down in zone 0 and up in zone 0x10, and in zones such as 10 or
// 27 it stays and adjusts the view. The fifth goes back to step 3 in zone 1.
TEST(Camera, StepsByTheZonesOfTheFirstStretches) {
    // A view_y of -0x2000 lies inside the band, so the band check that follows the step code
    // leaves it alone.
    const Values codes{{mem.u32(0x8010907C), {0x8010B698, 0x8010B6A8, 0x8010B73C, 0x8010B77C, 0x8010B98C}},
                       {view_y, -0x2000}};
    const Place zone = main_record.u8(0x2A);
    // Stopping a coordinate at a limit also sets arrived to 1, so the two are checked together.
    const auto bound = [](Place at, int value) { return Values{{arrived, 1}, {at, value}}; };
    // Step 0 runs on into the code for step 1, so zone 3 raises step twice in one call. Lowering
    // to -0x578 needs main_record's y above -0x1770 and its x below 0x1AEF; each "not lowered"
    // case breaks one of these. Limits differ at equality: zone 11 sets arrived at 0x199D itself,
    // zone 15 doesn't at 0x3412 but does at 0x3413. In a room, zone 15's limit turns from a
    // ceiling into a floor, raising 0x3C8B to 0x3C8C. In zone 12 a view_z of 0x292C still gives
    // height 0x100, and 0x292D doesn't.
    play({"stage-e-01", 0x8010B604, {self}, codes},
         {
             {"up twice", {{step, 0}, {zone, 3}}, {}, {}, {{step, 2}, {height, -0x200}}},
             {"up once, held at x", {{step, 0}, {view_x, 0xA27}}, {}, {}, {{step, 1}, bound(view_x, 0xA28)}},
             {"lowered",
              {{step, 1}, {view_x, 0xA28}, {main_record.s16(0x32), -0x176F}},
              {},
              {},
              {{step, 1}, {height, -0x578}, {arrived, 0}}},
             {"not lowered far on",
              {{step, 1}, {view_x, 0xA28}, {main_record.s16(0x2E), 0x1AEF}},
              {},
              {},
              {{height, -0x200}}},
             {"not lowered high up",
              {{step, 1}, {view_x, 0xA28}, {main_record.s16(0x32), -0x1770}},
              {},
              {},
              {{height, -0x200}}},
             {"third code up", {step, 2}, {}, {}, {{step, 3}}},
             {"third code down", {{step, 2}, {zone, 2}}, {}, {}, {{step, 1}}},
             {"third code to the fifth", {{step, 2}, {zone, 0x10}}, {}, {}, {{step, 4}}},
             {"third code, other zones", {{step, 2}, {zone, 5}}, {}, {}, {{step, 3}}},
             {"fourth code down", {step, 3}, {}, {}, {{step, 2}, {turn, 0x400}, {height, -0x200}}},
             {"fourth code up", {{step, 3}, {zone, 0x10}}, {}, {}, {{step, 4}}},
             {"zone 10",
              {{step, 3},
               {zone, 0x0A},
               {main_record.s16(0x32), -0x1A8F},
               {main_record.s16(0x2E), 0x4A78},
               {view_x, 0x4F0D}},
              {},
              {},
              {{follow_flags, 2}, bound(view_x, 0x4F0D), {step, 3}}},
             {"zone 10, short",
              {{step, 3}, {zone, 0x0A}, {main_record.s16(0x2E), 0x4A77}, {view_x, 0x4F0C}},
              {},
              {},
              {{follow_flags, 0}, {arrived, 0}}},
             {"zone 11", {{step, 3}, {zone, 0x0B}, {view_z, 0x199D}}, {}, {}, {bound(view_z, 0x199D)}},
             {"zone 11 inside", {{step, 3}, {zone, 0x0B}, {view_z, 0x199E}}, {}, {}, {{arrived, 0}}},
             {"zone 15", {{step, 3}, {zone, 0x0F}, {view_z, 0x3413}}, {}, {}, {bound(view_z, 0x3412)}},
             {"zone 15 inside", {{step, 3}, {zone, 0x0F}, {view_z, 0x3412}}, {}, {}, {{arrived, 0}}},
             {"zone 15 in a room",
              {{step, 3}, {zone, 0x0F}, {entry_flag, 1}, {entry_byte, 2}, {view_z, 0x3C8B}},
              {},
              {0x8010AE30},
              {{height, 0}, bound(view_z, 0x3C8C), {band, 0}}},
             {"raised",
              {{step, 3}, {zone, 5}, {main_record.s16(0x32), -0x17D5}, {view_z, 0x1F04}},
              {},
              {},
              {{height, 0x100}}},
             {"raised at the far edge",
              {{step, 3}, {zone, 0x0C}, {main_record.s16(0x32), -0x17D5}, {view_z, 0x292C}},
              {},
              {},
              {{height, 0x100}}},
             {"beyond the edge",
              {{step, 3}, {zone, 0x0C}, {main_record.s16(0x32), -0x17D5}, {view_z, 0x292D}},
              {},
              {},
              {{height, -0x200}}},
             {"negative z",
              {{step, 3}, {zone, 9}, {main_record.s16(0x32), -0x17D5}, {view_z, -0x1000}},
              {},
              {},
              {{height, -0x200}}},
             {"zone 24", {{step, 3}, {zone, 0x18}, {view_x, 0x252A}}, {}, {}, {bound(view_x, 0x252A)}},
             {"zone 24 inside", {{step, 3}, {zone, 0x18}, {view_x, 0x252B}}, {}, {}, {{arrived, 0}}},
             {"zone 25", {{step, 3}, {zone, 0x19}}, {}, {}, {{turn, 0}}},
             {"zone 26", {{step, 3}, {zone, 0x1A}}, {}, {}, {{turn, 0x800}}},
             {"zone 27", {{step, 3}, {zone, 0x1B}}, {}, {}, {{turn, 0x400}, {step, 3}}},
             {"fifth code down from 0", {{step, 4}, {zone, 1}}, {}, {}, {{step, 3}}},
             {"fifth code held",
              {{step, 4}, {zone, 0x10}, {view_z, 0x38A5}},
              {},
              {},
              {{step, 4}, bound(view_z, 0x38A4)}},
             {"fifth code inside", {{step, 4}, {zone, 0x10}, {view_z, 0x38A4}}, {}, {}, {{arrived, 0}}},
         });
    // This entry lies 0x18 bytes into the third code, so the registers that the start of the
    // routine would have set are given by hand. step is a byte, so 0 less 1 is stored as 0xFF.
    play({"stage-e-03", 0x8010B754, {}, {codes, {a1, 2}, {s0, self}, {s1, main_record}, {step, 0}}},
         {{"entered at the zone test", {}, {}, {}, {{step, 0xFF}}}});
}

// Step 0 sets up and moves on to 1, step 1 uses the zone table, and step 2 returns 0x40. A set
// byte +0x61 of q puts 0x40 in follow_flags and wins over the 2 that a zone code has chosen.
TEST(Camera, SelectsATargetBeyondTheFirstStretches) {
    // The table starts at zone 0x1B, so zone 0x1D takes word 2 and zone 0x27 word 12. Zone 0x4A
    // takes word 0x4A - 0x1B = 0x2F, the last, and 0x4B lies past the table. The halfwords from
    // +0x2E give x 0x100, y 0x200 and z 0x300, with the low halves of the fixed-point words
    // between them.
    const Values table{{mem.u32(0x80108FBC),
                        {0x8010B000, 0x8010B01C, 0x8010B038, 0x8010B27C, 0x8010B38C, 0x8010B498, 0x8010B538, 0x8010B580,
                         0x8010B170, 0x8010B1A8, 0x8010B5DC, 0x8010B2F0, 0x8010B42C}},
                       {mem.u32(0x80108FBC + 4 * 0x2F), 0x8010B564},
                       {step, 1},
                       {mode, 0x81},
                       {follow_flags, 9},
                       {q.s16(0x2E), {0x100, 0, 0x200, 0, 0x300}}};
    const Place zone = q.u8(0x2A);
    // Before any zone code runs, bit 0x80 of mode is dropped, turning 0x81 into 1, and
    // follow_flags is cleared. Zones without a target leave it at that.
    const Values started{{mode, 1}, {follow_flags, 0}};
    // Codes that choose a target put bit 0x80 back. self + 0xA is the upper half of the first word
    // at self + 8, the block that follow receives, so the copy has to be made for follow to have a
    // target.
    const Values copied{{mode, 0x81}, {self.s16(0xA), {0x100, 0, 0x200, 0, 0x300}}, {arrived, 3}};
    // Aiming makes two calls in this order: follow with the copied target, then move_view towards
    // the given point with 0xE0.
    const auto aimed = [](int x, int y, int z) {
        return Calls{{follow, self, self + 8}, {move_view, view, halves({any, x, any, y, any, z}), 0xE0}};
    };
    // A side limit includes its own value: in zone 0x1B x 0x21E7 gives 2 and 0x21E8 gives 0. Zones
    // 0x1F and 0x20 aim relative to the target's y, as in 0x200 - 0x15A. With transition at 2 the
    // view is also placed at once, at the aim in zone 0x1D but at a y of its own, -0xA88, in zone
    // 0x20. Zone 0x27 skips this, so view_x stays 0. Zone 0x23 caps view_z at 0x2F46, and zone
    // 0x24 keeps it from falling below 0x2829.
    play({"stage-e-01", 0x8010AF6C, {self, q}, table},
         {
             {"other steps", {step, 2}, {}, {}, only(started), 0x40},
             {"turned off", {{step, 2}, {q.u8(0x61), 1}}, {}, {}, only({{mode, 1}, {follow_flags, 0x40}}), 0x40},
             {"set up", {{step, 0}, {zone, 0x1A}}, {}, {}, only({started, {step, 1}, {mem.u16(0x1F8000EE), 0xF7FE}})},
             {"above the table", {zone, 0x4B}, {}, {}, only(started)},
             {"left side", {{zone, 0x1B}, {q.s16(0x2E), 0x21E7}}, {}, {}, only({{mode, 1}, {follow_flags, 2}})},
             {"not left", {{zone, 0x1B}, {q.s16(0x2E), 0x21E8}}, {}, {}, only(started)},
             {"right side", {{zone, 0x1C}, {q.s16(0x2E), 0x2EB4}}, {}, {}, only({{mode, 1}, {follow_flags, 3}})},
             {"last zone", {{zone, 0x4A}, {q.s16(0x2E), 0x4971}}, {}, {}, only({{mode, 1}, {follow_flags, 2}})},
             {"path change wins",
              {{zone, 0x4A}, {q.s16(0x2E), 0x4971}, {q.u8(0x61), 1}},
              {},
              {},
              {{follow_flags, 0x40}}},
             {"aimed", {zone, 0x1D}, {}, aimed(0x1FAF, -0x9FE, 0x40E6), only({copied, {follow_flags, 0}})},
             {"aimed during a change",
              {{zone, 0x1D}, {transition, 2}},
              {},
              aimed(0x1FAF, -0x9FE, 0x40E6),
              only({copied, {follow_flags, 0}, {view_x, 0x1FAF}, {view_y, -0x9FE}, {view_z, 0x40E6}})},
             {"aimed below the actor", {zone, 0x1F}, {}, aimed(0x36AE, 0x200 - 0x15A, 0x1C8B), {copied}},
             {"aimed with a view of its own",
              {{zone, 0x20}, {transition, 2}},
              {},
              aimed(0x3977, 0x200 - 0x21C, 0x1DB7),
              {copied, {view_y, -0xA88}}},
             {"second part alone",
              {{zone, 0x27}, {transition, 2}},
              {},
              aimed(0x36D5, -0x87B, 0x1EDB),
              {copied, {view_x, 0}}},
             {"fixed",
              {zone, 0x1E},
              {},
              {{follow_fixed, self, self + 8}},
              only({{mode, 0x81},
                    {follow_flags, 0},
                    {self.s16(0xA), {0x3B54, 0, -0x80C, 0, 0x2C8F}},
                    {view_x, 0x40E7},
                    {view_y, -0x963},
                    {view_z, 0x31DC}})},
             {"without a vector",
              {zone, 0x22},
              {},
              {{follow, self, self + 8}},
              {copied, {view_x, 0x3768}, {view_z, 0x1F5E}}},
             {"zone 0x21, right side",
              {{zone, 0x21}, {q.s16(0x2E), 0x447F}},
              {},
              {{0x800782F0, 1, 0x1F}},
              {{follow_flags, 3}}},
             {"zone 0x21", {{zone, 0x21}, {q.s16(0x2E), 0x4480}}, {}, {{0x800782F0, 1, 0x1F}}, {{follow_flags, 0}}},
             {"held far", {{zone, 0x23}, {view_z, 0x2F47}}, {}, {}, only({started, {view_z, 0x2F46}, {arrived, 1}})},
             {"not held far", {{zone, 0x23}, {view_z, 0x2F46}}, {}, {}, only(started)},
             {"held near", {{zone, 0x24}, {view_z, 0x2828}}, {}, {}, only({started, {view_z, 0x2829}, {arrived, 1}})},
             {"the end test alone", {zone, 0x25}, {}, {}, only(started)},
         });
    // Entered after mode has been loaded, with its value in v0: 5 with bit 0x80 added is 0x85. The
    // 0x81 that the table values put in memory must not be read again, or the result would be
    // 0x81.
    play({"stage-e-01", 0x8010B328, {}, {table, {v0, 5}, {s0, self}, {s1, q}}},
         {{"entered with the mode in hand", {}, {}, aimed(0x2910, -0x9FE, 0x1A1B), {{mode, 0x85}, {arrived, 3}}}});
}

}  // namespace
}  // namespace test

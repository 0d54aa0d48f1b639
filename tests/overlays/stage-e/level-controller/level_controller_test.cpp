/*
 * Drives the controller at control_levels through its states and checks the calls it makes for
 * three channels. Main state 0 starts the channels and stores their handles; main state 1 works
 * out a high and a low level per channel, passes them on with the handle, and closes with one call
 * to resident_80075D24. The levels come from the reference height, the reference x or the nearest
 * source point, and several progress bytes force them to 0. A channel's state byte links one call
 * to the next: an update that answers 0 clears it, and a cleared channel is started anew. The last
 * two tests enter the loop midway with registers and frame already set.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), level_channel_table{0x80138FE0}, level_source_points{0x80135318};
constexpr Address control_levels = 0x80111620, resident_800781E0 = 0x800781E0, resident_80074590 = 0x80074590,
                  resident_8007496C = 0x8007496C;
constexpr Address resident_80074A38 = 0x80074A38, resident_80074AF0 = 0x80074AF0, resident_atan2 = 0x80085690,
                  resident_sin = 0x80083E80, resident_80075D24 = 0x80075D24;
constexpr Place progress_800BF816 = mem.u8(0x800BF816), ref_x = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162);
constexpr Place object_gate_byte = mem.u8(0x1F800137);

// An entry takes eight bytes, the state byte at its start and the handle word at +4. Channel 2
// thus begins at table + 16, the value the resume tests put in s5.
constexpr Place state_of(int channel) { return level_channel_table.u8(8 * channel); }
constexpr Place handle_of(int channel) { return level_channel_table.u32(8 * channel + 4); }

// Main state 1 with three started channels. The handles differ so that an expected call shows
// which channel it belongs to.
const Values running = {{self.u8(4), 1},       {state_of(0), 1},      {state_of(1), 1},     {state_of(2), 1},
                        {handle_of(0), 0x100}, {handle_of(1), 0x101}, {handle_of(2), 0x102}};

/// Each channel's levels, then the resident_80075D24.
Calls update(int h0, int l0, int h12, int l12) {
    // Channels 1 and 2 share one pair of levels, so four numbers describe a whole pass. The order
    // is fixed too: a channel's levels go out before its resident_80074A38 call, and the closing
    // call comes after the last channel.
    return {{resident_8007496C, 0x100, h0, l0},   {resident_80074A38, 0x100}, {etc},
            {resident_8007496C, 0x101, h12, l12}, {resident_80074A38, 0x101}, {etc},
            {resident_8007496C, 0x102, h12, l12}, {resident_80074A38, 0x102}, {resident_80075D24, 0x1FFF}};
}

TEST(LevelController, SetsUpAndStartsEveryChannel) {
    // The answers 0x200 to 0x202 are handed out in call order and become the handles of channels 0
    // to 2. On a restart the old handle 0x101 goes to resident_80074AF0 before the new start, so
    // it has to be used before 0x300 overwrites it. A channel in state 2 is neither updated nor
    // restarted.
    play({"stage-e-02",
          control_levels,
          {self},
          {handle_of(0), {0x100, 0x101}},
          {resident_80074590, {0x200, 0x201, 0x202}}},
         {
             {"sets up",
              {progress_800BF816, 1},
              {},
              {{0x800752B4, 3},
               {resident_80074590, 134, 0, -127},
               {resident_80074590, 135, 0, -127},
               {resident_80074590, 133, 0, -127},
               {resident_80075D24, 0x1FFF}},
              {{self.u8(4), 1}, {state_of(0), 1}, {handle_of(0), 0x200}, {handle_of(1), 0x201}, {handle_of(2), 0x202}}},
             {"restarts a channel with a fresh handle",
              {running, {progress_800BF816, 1}, {state_of(1), 0}},
              {{resident_8007496C, 1}, {resident_80074590, 0x300}},
              {etc, {resident_80074AF0, 0x101}, {resident_80074590, 135, 0, -127}, etc},
              {{state_of(1), 1}, {handle_of(1), 0x300}}},
             {"a channel whose update answers 0 starts again",
              {running, {progress_800BF816, 1}},
              {resident_8007496C, 0},
              {etc},
              {{state_of(0), 0}, {state_of(1), 0}, {state_of(2), 0}}},
             {"leaves other channel states alone",
              {running, {progress_800BF816, 1}, {state_of(0), 2}, {state_of(2), 2}},
              {resident_8007496C, 1},
              {{resident_8007496C, 0x101, 127, 127}, {resident_80074A38, 0x101}, {resident_80075D24, 0x1FFF}}},
             {"state 3", {self.u8(4), 3}, {}, {{0x8007ADD0, self}}},
             {"beyond its states", {self.u8(4), 4}, {}, {}, only()},
         });
}

TEST(LevelController, GivesEachChannelItsLevels) {
    // The distance answer 5000 lies beyond the reach of 1024, so the source points add nothing and
    // channels 1 and 2 stay at 0 where x decides. With progress_800BF816 at 1 the height decides
    // instead and the three channels get equal levels. Halving drops the remainder, so 127 becomes
    // 63.
    play({"stage-e-02", control_levels, {self}, running, {{resident_8007496C, 1}, {resident_800781E0, 5000}}},
         {
             {"the height band", {{progress_800BF816, 1}, {ref_y, 3500}}, {}, update(127, 127, 127, 127)},
             {"ref y at -3444", {{progress_800BF816, 1}, {ref_y, -3444}}, {}, update(100, 100, 100, 100)},
             {"halved while object_gate_byte is set",
              {{progress_800BF816, 1}, {ref_y, 3500}, {object_gate_byte, 1}},
              {},
              update(63, 63, 63, 63)},
             {"while bit 1 of 0x800BFE56 is set",
              {{progress_800BF816, 1}, {mem.u16(0x800BFE56), 2}},
              {},
              update(0, 0, 0, 0)},
             {"byte 0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, update(0, 0, 0, 0)},
             {"while progress_800BF80D is 2 or more", {mem.s8(0x800BF80D), 2}, {}, update(0, 0, 0, 0)},
             {"along x", {ref_x, 19000}, {}, update(34, 60, 0, 0)},
             {"ref x at 20000", {ref_x, 20000}, {}, update(60, 60, 0, 0)},
             {"the band along x is zero with bit 1 of 0x800BFE56 and 0x800BF871 at 15",
              {{ref_x, 19000}, {mem.u16(0x800BFE56), 2}, {mem.u8(0x800BF871), 15}},
              {},
              update(0, 0, 0, 0)},
         });
}

TEST(LevelController, TheNearestSourcePointSetsChannels1And2) {
    // Point 0's y is ref_position's, point 1's 2048 (V = 64) from it; resident_atan2 answers 1024.
    const Values scene = {running, {level_source_points.s16(2), 0}, {level_source_points.s16(8 + 2), 2048}, {ref_x, 0}};
    // An answer of 2048 halves a level, 30 becoming 15. Angles other than 896 and 1152 get 640, so
    // a call with a wrong angle would show up as a different level.
    const auto pan = [](Machine& m) { return m[a0] == 896 || m[a0] == 1152 ? 2048 : 640; };
    const Answers common = {{resident_8007496C, 1}, {resident_atan2, 1024}, {resident_sin, pan}};
    // Distance picks the point, and the height difference then sets the level. V is that
    // difference over 32: 0 gives 30, 64 / 32 = 2 gives 29, and 65 gives 0. Distances come in
    // fours because channels 1 and 2 each search both points. A distance of 1024 still counts and
    // 1025 does not, and at 1024 the level is the same 30 as at 500.
    play(
        {"stage-e-02", control_levels, {self}, scene, common},
        {
            {"a tie keeps the earlier point", {}, {resident_800781E0, {500, 500, 500, 500}}, update(0, 0, 30, 30)},
            {.name = "x before z, and the best point's z before its x",
             .answers = {resident_800781E0, {500, 500, 500, 500}},
             .calls = update(0, 0, 30, 30),
             .accesses = {etc, load(ref_x), load(level_source_points.s16(0)), load(mem.s16(0x1F800164)),
                          load(level_source_points.s16(4)), resident_800781E0, etc, load(ref_y),
                          load(level_source_points.s16(2)), load(level_source_points.s16(4)), load(mem.s16(0x1F8000DA)),
                          load(level_source_points.s16(0)), load(mem.s16(0x1F8000D2)), resident_atan2, etc}},
            {"the later point when nearer",
             {{level_source_points.s16(8 + 2), 64}},
             {resident_800781E0, {500, 499, 500, 499}},
             update(0, 0, 29, 29)},
            {"out of reach", {}, {resident_800781E0, {1025, 2000, 1025, 2000}}, update(0, 0, 0, 0)},
            {"just in reach", {}, {resident_800781E0, {1024, 2000, 1024, 2000}}, update(0, 0, 30, 30)},
            {"V of 65",
             {{level_source_points.s16(2), -65 * 32}},
             {resident_800781E0, {0, 1, 0, 1}},
             update(0, 0, 0, 0)},
            {"R = 896 scales the high level",
             {},
             {{resident_800781E0, {500, 600, 500, 600}}, {resident_atan2, 896}},
             update(0, 0, 15, 30)},
            {"R = 1152 scales the low level",
             {},
             {{resident_800781E0, {500, 600, 500, 600}}, {resident_atan2, 1152}},
             update(0, 0, 30, 15)},
            {"folded", {}, {{resident_800781E0, {500, 600, 500, 600}}, {resident_atan2, 3000}}, update(0, 0, 30, 30)},
        });
}

TEST(LevelController, SourcePointsFrom2WaitForTheirBits) {
    // One machine serves both calls, so the byte at 0x800BF9F4 is the sole difference between
    // them. 0x81 has bits 0 and 7 set, which admit points 2 + 0 and 2 + 7.
    Machine machine("stage-e-02");
    machine.given({running, {ref_x, 0}}).answer(resident_8007496C, 1).answer(resident_800781E0, 5000);
    machine.call(control_levels, self);
    EXPECT_EQ(machine.count(resident_800781E0), 4u);  // points 0 and 1 for each of channels 1 and 2
    machine.given({mem.u8(0x800BF9F4), 0x81}).call(control_levels, self);
    // The count covers the latest call alone: four points for two channels make 8, where a running
    // total would stand at 12.
    EXPECT_EQ(machine.count(resident_800781E0), 8u);  // points 2 and 9 too
}

TEST(LevelController, TheHostMayResumeAtTheValue127) {
    const Values frame = {{stack.u32(16), 0x7FFC}, {stack.u32(60), 0x80109000}};
    // s5 and s6 place the loop at channel 2, so a single channel is left before the close. The
    // return address is read from +60 of the frame and becomes the exit.
    play({"stage-e-01",
          0x8011185C,
          {},
          {running, frame, {s5, level_channel_table + 16}, {s6, 2}, {fp, 1}},
          {resident_8007496C, 1}},
         {{.name = "the last channel, then the close",
           .calls = {{resident_8007496C, 0x102, 127, 127}, {resident_80074A38, 0x102}, {resident_80075D24, 0x1FFF}},
           .exit = 0x80109000}});
}

TEST(LevelController, TheHostMayResumeAtTheUpdate) {
    const Values frame = {{stack.u32(16), 0x7FFC}, {stack.u32(60), 0x80109000}};
    for (const char* module : {"stage-e-03", "stage-e-10"}) {
        SCOPED_TRACE(module);
        // v1 packs both levels, 0x28 in its upper half and 0x14 in its lower. The answer 0 skips
        // the resident_80074A38 call and clears the channel's state, after which the close
        // releases the 64-byte frame.
        play({module,
              0x80111B34,
              {},
              {running, frame, {s5, level_channel_table + 16}, {s6, 2}, {v1, 0x00280014}},
              {resident_8007496C, 0}},
             {{.name = "the last channel's levels, then the close",
               .calls = {{resident_8007496C, 0x102, 0x28, 0x14}, {resident_80075D24, 0x1FFF}},
               .holds = {{state_of(2), 0}, {sp, stack + 64}},
               .exit = 0x80109000}});
    }
}

}  // namespace
}  // namespace test

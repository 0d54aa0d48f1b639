/*
 * Checks one behaviour that serves two kinds of actor, told apart by the variant byte, together
 * with its spawner and a separate jump routine. The dispatcher goes by main state: set up, run,
 * finish, hand over; variant 0 follows a parent record and then plays a sequence, variant 1 drops
 * and comes to rest. A scene-step byte per variant lies outside the record, so an actor set up
 * again later can start directly at its resting place. The dispatcher's helpers are recorded calls
 * in its own test and run for real in the tests after it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address two_variant_scripted_behaviour = 0x8012B1B4, set_up_beside_parent = 0x8012ACC0,
                  spawn_two_variant_actor = 0x8012B44C, run_beside_parent = 0x8012ADF0, run_dropping = 0x8012AFC0,
                  jump_arc = 0x8012AB88;
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80051B70 = 0x80051B70, resident_80077B38 = 0x80077B38,
                  resident_8004B354 = 0x8004B354, resident_8004B374 = 0x8004B374, resident_80040C00 = 0x80040C00,
                  resident_80040B48 = 0x80040B48, resident_8004A3D4 = 0x8004A3D4, resident_80042728 = 0x80042728,
                  resident_8007A624 = 0x8007A624, resident_80077EFC = 0x80077EFC, resident_8006CBA8 = 0x8006CBA8,
                  resident_8006CC1C = 0x8006CC1C, resident_8006CDCC = 0x8006CDCC, resident_8007778C = 0x8007778C,
                  resident_8006E1E4 = 0x8006E1E4, resident_80042310 = 0x80042310, resident_8003116C = 0x8003116C,
                  resident_800517F8 = 0x800517F8, grid_ground_probe = 0x80130F50;
// The counter at +0x40 is shared by uses that run in opposite directions: variant 0 counts it down
// from 45, variant 1 counts it up to 30.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), variant = self.u8(3), byte_01 = self.u8(1),
                frame_counter = self.u16(0x40), vertical_speed = self.s16(0x4A);
// For variant 0 the scene step reads 7 at the start and 8 at rest, becomes 9 after the countdown
// and 10 at the finish. For variant 1, 9 means the start, 10 means at rest and 11 finished.
constexpr Place variant_0_scene_step = mem.u8(0x800BF9D6), variant_1_scene_step = mem.u8(0x800BFA29),
                object_gate_byte = mem.u8(0x1F800137), byte_800E806C = mem.u8(0x800E806C),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817);

TEST(TwoVariantActor, Dispatcher) {
    // The 0xEE fill over +0x54 to +0x59 reveals which of the three halfwords a row really writes.
    const Values guarded = {fill(self + 0x54, 6, 0xEE), {self.u8(6), 0}};
    // Shared by both variant 1 set-ups; the halfword at +0x56 between the two zeros differs, 2500
    // at the start and 2048 at rest.
    const Values sized = {{self.u16(0x80), {100, 200, 100, 200}}, {self.u16(0x54), 0}, {self.u16(0x58), 0}};
    // Main state goes to 1 after set-up even if resident_80051B70 answers nonzero or the variant
    // is unknown, so a failed set-up is not retried. Variant 0 finishes in one frame. Variant 1
    // needs two steps: the first stores 2 in object_gate_byte, and the second keeps it until
    // resident_80042728 answers nonzero for 41, the number given earlier to resident_80040B48. At
    // rest, 0x80 is added to +0x28 without losing its other bits: 0x01 becomes 0x81.
    play({"stage-f-01", two_variant_scripted_behaviour, {self}, guarded},
         {
             {"variant 0 set up", {}, {}, {{set_up_beside_parent, self}}, only({main_state, 1})},
             {"variant 1 at its start",
              {{variant, 1}, {variant_1_scene_step, 9}, {sub_state, 4}},
              {},
              {{resident_80051B70, self, 12, 31}},
              only(sized
                   + Values{{self.u16(0x56), 2500},
                            {self.u8(0), 2},
                            {self.u16(0x2E), 5480},
                            {self.u16(0x32), -4122},
                            {self.u16(0x36), 13490},
                            {sub_state, 0},
                            {self.u16(0x68), 26},
                            {main_state, 1}})},
             {"variant 1 straight at rest",
              {{variant, 1}, {variant_1_scene_step, 10}, {self.u8(0x28), 0x01}},
              {},
              {{resident_80051B70, self, 12, 31}},
              only(sized
                   + Values{{self.u16(0x56), 2048},
                            {self.u8(0), 1},
                            {sub_state, 10},
                            {self.u8(0x28), 0x81},
                            {self.u16(0x68), 26},
                            {main_state, 1}})},
             {"a nonzero resident_80051B70 leaves variant 1's fields",
              {variant, 1},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 31}},
              only({main_state, 1})},
             {"another variant still advances", {variant, 2}, {}, {}, only({main_state, 1})},
             {"variant 0 runs", {main_state, 1}, {}, {{run_beside_parent, self}}, only()},
             {"variant 1 runs", {{main_state, 1}, {variant, 1}}, {}, {{run_dropping, self}}, only()},
             {"another variant does nothing", {{main_state, 1}, {variant, 2}}, {}, {}, only()},
             {"variant 0 finishes",
              {main_state, 2},
              {},
              {{resident_80040C00, 36, with({variant_0_scene_step, 10})}, {resident_8004A3D4, self}},
              only({{variant_0_scene_step, 10}, {main_state, 3}})},
             {"variant 1's finish, step 0",
              {{main_state, 2}, {variant, 1}},
              {},
              {{resident_80040B48, 41, with({self.u8(6), 1})},
               {resident_8004A3D4, self, with({variant_1_scene_step, 11})}},
              only({{self.u8(6), 1}, {variant_1_scene_step, 11}, {object_gate_byte, 2}})},
             {"variant 1 holds object_gate_byte while resident_80042728 answers 0",
              {{main_state, 2}, {variant, 1}, {self.u8(6), 1}, {object_gate_byte, 2}},
              {},
              {{resident_80042728, with({a0, 41})}},
              only()},
             {"variant 1's finish ends when resident_80042728 answers nonzero",
              {{main_state, 2}, {variant, 1}, {self.u8(6), 1}, {object_gate_byte, 2}},
              {resident_80042728, 1},
              {resident_80042728},
              only({{object_gate_byte, 0}, {main_state, 3}})},
             {"variant 1 past its finish", {{main_state, 2}, {variant, 1}, {self.u8(6), 2}}, {}, {}, only()},
             {"main state 3: resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {main_state, 4}, {}, {}, only()},
         });
}

// The position is the parent's translation plus 80 times its first column, where 4096 stands for
// one. A column value of 4096 adds 80 and -4096 takes 80 away; -1 gives -80 / 4096, which must
// round down to -1 and not to 0.
TEST(TwoVariantActor, Variant0SetUp) {
    // The parent's first column and translation, with high halves that only the low halves may be taken from.
    const Values parent_block = {{self.u32(0x10), parent},        {parent.s16(0x98), -1},
                                 {parent.s16(0x9E), 4096},        {parent.s16(0xA4), -4096},
                                 {parent.u32(0xAC), 0x1234'0000}, {parent.u32(0xB0), 0x0001'0100},
                                 {parent.u32(0xB4), 0x0000'0200}, {mem.u32(0x800ECF80), 0x80155550}};
    // Written for both starting places. Position, +0 and the sub-state depend on the scene step
    // and are added per row.
    const Values common = {{self.u32(0x3C), 0x80155550},
                           {self.u8(0xB), 16},
                           {self.u16(0x80), {40, 80, 40, 80}},
                           {self.u16(0x5A), {0, 0}},
                           {self.u8(0xD), 0},
                           {self.u8(0x47), 0},
                           {self.u8(8), 0},
                           {self.u16(0x68), 38}};
    // resident_8004B354 comes last, and its answer is what the set-up returns.
    const Calls calls = {{resident_80077B38, self, 0x8013FF68, 5, with({self.u32(0x3C), 0x80155550})},
                         {resident_8004B354, self, 0}};
    // The first row also fixes the order of memory accesses: scene step, then the parent pointer
    // at +0x10, then the store to +0. The 0xEE bytes at +0x5A to +0x5D and +0x47 make the clearing
    // visible. From scene step 8 on the parent's position is not used, and sub-state 10 skips the
    // whole run.
    play({"stage-f-01",
          set_up_beside_parent,
          {self},
          parent_block + Values{fill(self + 0x5A, 4, 0xEE), {self.u8(0x47), 0xEE}}},
         {
             {.name = "beside the parent, read from +0x10 before +0x00 is written",
              .given = {variant_0_scene_step, 7},
              .answers = {resident_8004B354, 0x55},
              .calls = calls,
              .holds = only(common
                            + Values{{self.u8(0), 2},
                                     {self.u16(0x2E), -1},
                                     {self.u16(0x32), 0x0100 + 80},
                                     {self.u16(0x36), 0x0200 - 80},
                                     {sub_state, 0}}),
              .result = 0x55,
              .accesses = {etc, load(mem.u8(0x800BF9D6)), load(self.u32(0x10)), store(self.u8(0), 2), etc}},
             {"at the rest point",
              {{variant_0_scene_step, 8}, {sub_state, 3}},
              {},
              calls,
              only(common
                   + Values{{self.u8(0), 1},
                            {self.u16(0x2E), 5952},
                            {self.u16(0x32), -3240},
                            {self.u16(0x36), 11960},
                            {sub_state, 10}})},
         });
}

TEST(TwoVariantActor, Spawner) {
    play({"stage-f-01", spawn_two_variant_actor, {}, {{self.u32(0x10), 0x1234}}, {{resident_actor_alloc, self}}},
         {
             {"a variant 1 actor",
              {},
              {},
              {{resident_actor_alloc, 0, 1, 5, 3}},
              only({{variant, 1}, {self.u32(0x1C), 0x8012B1B4}, {self.u32(0x10), 0}}),
              self},
             {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

TEST(TwoVariantActor, Variant0Run) {
    // The run jumps through eleven words indexed by sub-state 0 to 10, which the test puts in
    // memory itself. Sub-state 4 shares its target with 10, and 5 to 9 share one that goes
    // straight to the tail. The parent's 256 at +0x98 gives 80 * 256 / 4096 = 5, hence the 0x10 +
    // 5 expected below.
    const Values cases = {{mem.u32(0x80109AD4),
                           {0x8012AE34, 0x8012AEC0, 0x8012AF10, 0x8012AF48, 0x8012AF98, 0x8012AFA0, 0x8012AFA0,
                            0x8012AFA0, 0x8012AFA0, 0x8012AFA0, 0x8012AF98}},
                          {self.u32(0x10), parent},
                          {parent.s16(0x98), 256},
                          {parent.u32(0xAC), 0x10}};
    // Reached from all sub-states, including those past the table, and its answer is the routine's
    // return value.
    const Call tail = {resident_8004B374, self, 0};
    // While following, +1 is copied from the parent first, and a zero there leaves the position
    // alone. In sub-state 2, the answer 1 from resident_8006CDCC ends the sequence and 2 lets it
    // go on. The countdown subtracts before it tests: 1 becomes 0 and ends the wait, but 0 becomes
    // 0xFFFF and keeps counting.
    play({"stage-f-01", run_beside_parent, {self}, cases, {{resident_8004B374, 0x77}}},
         {
             {"following a parent whose +0x01 is 0", {byte_01, 1}, {}, {tail}, only({byte_01, 0}), 0x77},
             {"following",
              {parent.u8(1), 3},
              {},
              {{resident_80077EFC, self}, tail},
              only({{byte_01, 3}, {self.u16(0x2E), 0x10 + 5}, {self.u16(0x32), 0}, {self.u16(0x36), 0}})},
             {"to the rest point",
              {sub_state, 1},
              {},
              {{resident_8006CBA8, 0x1F8000DC, with({byte_800E806C, 7})},
               {resident_8006CC1C, 0x800E8008, 0x801361D8, 64},
               tail},
              only({{byte_800E806C, 7},
                    {self.u16(0x2E), 5952},
                    {self.u16(0x32), -3240},
                    {self.u16(0x36), 11960},
                    {sub_state, 2}})},
             {"the sequence plays",
              {sub_state, 2},
              {resident_8006CDCC, 2},
              {{resident_8007778C, self}, {resident_8006CDCC, 0x800E8008}, tail},
              only()},
             {"the sequence has finished",
              {sub_state, 2},
              {resident_8006CDCC, 1},
              {etc},
              only({{frame_counter, 45}, {sub_state, 3}})},
             {"counting down",
              {{sub_state, 3}, {frame_counter, 2}},
              {},
              {{resident_8007778C, self}, tail},
              only({frame_counter, 1})},
             {"a countdown from 0 wraps", {sub_state, 3}, {}, {etc}, only({frame_counter, 0xFFFF})},
             {"the countdown ends",
              {{sub_state, 3}, {frame_counter, 1}},
              {},
              {{resident_8007778C, self}, {resident_8006E1E4, self}, {resident_80042310, self}, tail},
              only({{frame_counter, 0}, {self.u8(0), 1}, {variant_0_scene_step, 9}, {sub_state, 10}})},
             {"idle", {sub_state, 10}, {}, {{resident_8007778C, self}, tail}, only()},
             {"a case without work", {sub_state, 5}, {}, {tail}, only()},
             {"past the cases", {sub_state, 11}, {}, {tail}, only()},
         });
}

// Shows that the table word itself is the jump target: with entry 0 replaced, the run leaves for
// that address.
TEST(TwoVariantActor, Variant0ForeignCaseWordLeaves) {
    // The machine is used directly because the expectation is where execution stopped, not which
    // calls or stores were made.
    Machine machine("stage-f-01");
    machine.given({{mem.u32(0x80109AD4), 0x80100000}});
    machine.call(run_beside_parent, self);
    EXPECT_EQ(machine.exit(), 0x80100000u);
}

TEST(TwoVariantActor, Variant1Run) {
    // During this call y is temporarily 100 higher in value, -4121 + 100 = -4021, and it must be
    // back at -4121 afterwards, as the first row's final position shows.
    const Call falling_effect = {resident_8003116C, 44, self + 0x2C, -20, with({self.s16(0x32), -4121 + 100})};
    // The drop adds +0x50 to the speed before moving, and speed times 256 goes into the 32-bit
    // position at +0x30, whose upper half is y. From rest, 320 * 256 = 0x14000 takes y from -4122
    // to -4121 with 0x4000 left over. The limit applies before the move: 6100 + 320 is cut to
    // 6144, which is 24 units of y. At -2576 the drop continues and at -2486 it ends. At rest,
    // resident_800517F8 also needs 0x800BF816 nonzero and 0x800BF817 at 12, even with +1 set.
    play({"stage-f-01", run_dropping, {self}},
         {
             {"the drop starts and moves in one frame",
              {{self.u16(0x32), -4122}, {self.u16(0x50), 1}},
              {},
              {{resident_80077EFC, self}, falling_effect, {resident_8006CBA8, self + 0x2C}, {resident_800517F8, self}},
              only({{byte_800E806C, 8},
                    {self.u16(0x50), 320},
                    {vertical_speed, 320},
                    {sub_state, 1},
                    {byte_01, 1},
                    {self.u32(0x30), u32(-4121 << 16) + 0x4000}})},
             {"no falling effect while bit 0 of 0x1F80017C is set",
              {{sub_state, 1}, {self.u16(0x32), -4122}, {mem.u16(0x1F80017C), 1}},
              {},
              {{resident_80077EFC, self}, {resident_8006CBA8, self + 0x2C}, {resident_800517F8, self}},
              {}},
             {"the speed is clamped at 6144 before y moves",
              {{sub_state, 1}, {self.u16(0x32), -2600}, {vertical_speed, 6100}, {self.u16(0x50), 320}},
              {},
              {{resident_80077EFC, self}, {resident_800517F8, self}},
              only({{vertical_speed, 6144}, {self.u16(0x32), -2576}, {byte_01, 1}})},
             {"the drop ends",
              {{sub_state, 1}, {self.u16(0x32), -2510}, {vertical_speed, 6144}, {frame_counter, 9}},
              {},
              {{resident_80077EFC, self}, {resident_800517F8, self}},
              only({{self.u16(0x32), -2486}, {frame_counter, 0}, {sub_state, 2}, {byte_01, 1}})},
             {"pausing", {{sub_state, 2}, {frame_counter, 28}}, {}, {}, only({frame_counter, 29})},
             {"to the resting point",
              {{sub_state, 2}, {frame_counter, 29}, {self.u8(0x28), 1}, {byte_01, 1}},
              {},
              {{resident_800517F8, self}},
              only({{frame_counter, 30},
                    {self.u16(0x2E), 6047},
                    {self.u16(0x32), -1470},
                    {self.u16(0x36), 12635},
                    {self.u8(0), 1},
                    {sub_state, 10},
                    {self.u8(0x28), 0x81},
                    {variant_1_scene_step, 10}})},
             {"at rest with byte 0x800BF816 clear",
              {{sub_state, 10}, {byte_01, 1}, {progress_800BF817, 12}},
              {},
              {},
              only()},
             {"at rest at another progress_800BF817",
              {{sub_state, 10}, {byte_01, 1}, {progress_800BF816, 1}, {progress_800BF817, 11}},
              {},
              {},
              only()},
             {"at rest at its progress_800BF817",
              {{sub_state, 10}, {byte_01, 1}, {progress_800BF816, 1}, {progress_800BF817, 12}},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only()},
             {"another sub-state", {{sub_state, 3}, {byte_01, 1}}, {}, {{resident_800517F8, self}}, only()},
         });
}

// Rows for a jump in sub-states 0 to 3: launch, rise, fall, landed. The probe's address is a
// parameter because two overlays carry the routine with different probes. Here the position moves
// by the old speed and gravity is added afterwards, the reverse of run_dropping, so the two must
// not be merged carelessly.
const Rows jump_rows(Address ground_probe) {
    // The 7 is the routine's second argument, passed unchanged to this call and to
    // resident_8004B354 at launch.
    const Call tail = {resident_8004B374, self, 7};
    // The rise ends when the new speed is no longer negative: -100 + 512 = 412. The fall tests the
    // old speed against 12288, so 12287 still gains 512 and reaches 12799, while 12288 gains
    // nothing. A nonzero probe answer zeroes the speed after that frame's move. If +0x29 is
    // already nonzero, the actor lands without asking the probe.
    return {
        {"launch",
         {self.u8(0xB), 0},
         {},
         {{resident_8004B354, self, 7, with({{vertical_speed, -10240}, {sub_state, 1}, {self.u16(0x50), 512}})}, tail},
         only({{vertical_speed, -10240}, {sub_state, 1}, {self.u16(0x50), 512}, {self.u8(0xB), 16}}),
         0x66},
        {"rising by the old speed",
         {{sub_state, 1}, {vertical_speed, -1024}, {self.u16(0x50), 512}},
         {},
         {tail},
         only({{vertical_speed, -512}, {self.u32(0x30), u32(-1024 * 256)}})},
        {"the top of the arc",
         {{sub_state, 1}, {vertical_speed, -100}, {self.u16(0x50), 512}},
         {},
         {tail},
         only({{vertical_speed, 412}, {self.u32(0x30), u32(-100 * 256)}, {self.u8(0), 1}, {sub_state, 2}})},
        {"falling past the limit by one step",
         {{sub_state, 2}, {vertical_speed, 12287}, {self.u16(0x50), 512}},
         {},
         {{ground_probe, self}, tail},
         only({{vertical_speed, 12799}, {self.u32(0x30), 12287 * 256}})},
        {"falling at the limit",
         {{sub_state, 2}, {vertical_speed, 12288}, {self.u16(0x50), 512}},
         {},
         {{ground_probe, self}, tail},
         only({self.u32(0x30), 12288 * 256})},
        {"landing on the probe's answer",
         {{sub_state, 2}, {vertical_speed, 100}},
         {ground_probe, 1},
         {{ground_probe, self}, tail},
         only({{vertical_speed, 0}, {sub_state, 3}, {self.u32(0x30), 100 * 256}})},
        {"+0x29 already nonzero", {{sub_state, 2}, {self.u8(0x29), 1}}, {}, {tail}, only({sub_state, 3})},
        {"landed", {sub_state, 3}, {}, {tail}, only()},
    };
}

TEST(TwoVariantActor, Jump) {
    // The default answer 0x66 of resident_8004B374 is what the launch row expects back as the
    // return value.
    play({"stage-f-01", jump_arc, {self, 7}, {}, {{resident_8004B374, 0x66}}}, jump_rows(grid_ground_probe));
    // The same rows run against the second overlay's copy, so a change to a row must hold for
    // both.
    play({"stage-g-01", 0x80128034, {self, 7}, {}, {{resident_8004B374, 0x66}}}, jump_rows(0x8010A868));
}

}  // namespace
}  // namespace test

/*
 * Runs the routine at `behave` from stage-h-01 for single frames and checks how it drives one
 * record through its life. The byte at +4 picks the main state and the byte at +5 the step inside
 * it: state 0 sets up, moves to a base height and settles, state 1 roams or hands the frame to
 * another routine, and states 2 and 3 pass the record on. A row gives the starting memory, the
 * answers of the called routines, the calls expected in order and the memory afterwards. State
 * carries from frame to frame in the record and in a few fixed addresses, so each row has to
 * supply what an earlier frame would have left there.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record morph_actor = record(0), model = record(1);
// The rows fix what these routines answer, including the steps at 0x8011xxxx, so a failure here
// points at the driver's own code and not at a step it calls.
constexpr Address behave = 0x80119CC0, resident_80051B70 = 0x80051B70, resident_8006CBA8 = 0x8006CBA8,
                  resident_8006E1E4 = 0x8006E1E4, resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8,
                  resident_80051844 = 0x80051844, resident_8007A624 = 0x8007A624, morph_step = 0x8011866C,
                  face_step = 0x8011919C, capture_step = 0x801192C8, closing_step = 0x8011968C,
                  resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8;
// The signedness of each place matters: positions are signed halves, while the angles are unsigned
// and wrap at 4096, as in 4090 + 64 = 4154, which is stored as 58.
constexpr Place main_state = morph_actor.u8(4), step = morph_actor.u8(5), morph_state = morph_actor.u8(7),
                x = morph_actor.s16(0x2E), y = morph_actor.s16(0x32), z = morph_actor.s16(0x36),
                heading = morph_actor.u16(0x56), morph_bob_phase = morph_actor.u16(0x60),
                roam_heading = morph_actor.u16(0x62), sway_angle = morph_actor.u16(0x76),
                base_height = morph_actor.s16(0x7C), model_angle = model.u16(8), proximity_byte = mem.u8(0x1F800246),
                morph_position_copy = mem.s16(0x1F800240), main_y = mem.s16(0x800E7EB2);

TEST(MorphActorDriver, SetUp) {
    // The x offset of 208 is the 832 of +0x78 scaled by the answered sine, 832 * 1024 / 4096,
    // added to the centre 7616. z takes 5224 with nothing added.
    const Values set_up{{morph_actor.s16(0x80), {400, 800, 100, 200}},
                        {roam_heading, 1024},
                        {morph_actor.u16(0x78), {832, 7616}},
                        {base_height, -9300},
                        {morph_actor.u8(0), 1},
                        {morph_actor.u16(0x7E), 5224},
                        {mem.u32(0x1F800248), morph_actor},
                        {heading, 1024},
                        {x, 7616 + 208},
                        {z, 5224}};
    // Each of these starts out nonzero, because a field that was already 0 would hide a missing
    // clear.
    const Values dirty{{sway_angle, 0x123},        {morph_actor.u8(0x29), 1},  {morph_bob_phase, 9},
                       {morph_actor.u16(0x64), 9}, {morph_actor.u16(0x54), 9}, {morph_actor.u16(0x58), 9},
                       {morph_actor.u16(0x40), 9}};
    const Values cleared{{sway_angle, 0},
                         {morph_actor.u8(0x29), 0},
                         {morph_bob_phase, 0},
                         {morph_actor.u16(0x64), 0},
                         {morph_actor.u16(0x54), 0},
                         {morph_actor.u16(0x58), 0},
                         {morph_actor.u16(0x40), 0}};
    // While resident_80051B70 answers 1 the record must stay untouched, so the same set-up can run
    // again on a later frame. After that, the byte at 0x800BFA1A decides the start: at 0 the
    // record goes to step 1 with y 2000 below its base value, -9300 - 2000 = -11300, and with 0x20
    // it enters main state 1 at -9300. The sine is asked for angle 0 although sway_angle began at
    // 0x123, so the clear has to come before the call. The last row pins the store order, in which
    // y is written twice.
    play({"stage-h-01", behave, {morph_actor}, dirty, {math::sin, 1024}},
         {
             {"resident_80051B70 answers 1",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, morph_actor, 12, 3}},
              only()},
             {"waits short of its height",
              {},
              {},
              {resident_80051B70, {math::sin, 0}, {resident_8006CBA8, morph_actor + 0x2C}},
              only(set_up + cleared + Values{{step, 1}, {y, -11300}})},
             {"active at once",
              {mem.u8(0x800BFA1A), 0x20},
              {},
              {resident_80051B70, math::sin, resident_8006CBA8},
              only(set_up + cleared + Values{{main_state, 1}, {y, -9300}})},
             {.name = "the set-up stores in its order",
              .stores = {{morph_actor.s16(0x80), 400},
                         {morph_actor.s16(0x82), 800},
                         {morph_actor.s16(0x84), 100},
                         {morph_actor.s16(0x86), 200},
                         {roam_heading, 1024},
                         {morph_actor.u16(0x78), 832},
                         {morph_actor.u16(0x7A), 7616},
                         {sway_angle, 0},
                         {base_height, -9300},
                         {y, -9300},
                         {morph_actor.u8(0), 1},
                         {morph_actor.u8(0x29), 0},
                         {morph_bob_phase, 0},
                         {morph_actor.u16(0x64), 0},
                         {morph_actor.u16(0x54), 0},
                         {morph_actor.u16(0x58), 0},
                         {morph_actor.u16(0x7E), 5224},
                         {morph_actor.u16(0x40), 0},
                         {mem.u32(0x1F800248), morph_actor},
                         {heading, 1024},
                         {x, 7616 + 208},
                         {z, 5224},
                         {step, 1},
                         {y, -11300}}},
         });
}

TEST(MorphActorDriver, MoveToBaseHeightAndSettle) {
    const Values linked{{morph_actor.u32(0xC0), model}, {base_height, -9300}, {main_state, 0}};
    // Step 2 adds 16 and compares afterwards: -9316 reaches -9300 exactly and stays in step 2, and
    // only the next frame, at -9284, is past, so y is clamped and step 3 begins. That frame calls
    // resident_8006E1E4 in place of resident_8006CBA8. In step 3 y is rebuilt from base_height
    // plus a sixteenth of the sine, -9300 + 32 / 16 = -9298, and not from the old y, which these
    // rows leave out. The sine takes the phase from before its advance by 64.
    play({"stage-h-01", behave, {morph_actor}, linked},
         {
             {"waits", {step, 1}, {}, {}, only()},
             {"moves 16 along +y",
              {{step, 2}, {y, -9400}},
              {},
              {{resident_8006CBA8, morph_actor + 0x2C}, {resident_8007778C, morph_actor}},
              only({y, -9384})},
             {"equal is not past",
              {{step, 2}, {y, -9316}},
              {},
              {resident_8006CBA8, resident_8007778C},
              only({y, -9300})},
             {"past, clamps",
              {{step, 2}, {y, -9300}},
              {resident_8007778C, 1},
              {resident_8006E1E4, resident_8007778C, {resident_800517F8, morph_actor}},
              only({{y, -9300}, {step, 3}})},
             {"settles while object_gate_byte is not 0",
              {{step, 3}, {mem.u8(0x1F800137), 1}, {morph_bob_phase, 4090}},
              {math::sin, 32},
              {{math::sin, 4090}, resident_8007778C},
              only({{y, -9298}, {morph_bob_phase, 58}})},
             {"becomes active and still bobs",
              {{step, 3}, {morph_bob_phase, 0}},
              {math::sin, 32},
              {math::sin, resident_8007778C},
              only({{y, -9298}, {morph_bob_phase, 64}, {main_state, 1}, {step, 0}})},
             {"step 4 does nothing", {step, 4}, {}, {}, only()},
         });
}

/// A roaming frame with the main actor at the given height relative to base_height -9000.
Row follows(const char* name, s32 offset, s16 base) {
    // Only base_height is compared, without `only`, because a roaming frame also changes the
    // angles and the position. The first sine is expected at angle 0, so the table using this row
    // has to start with sway_angle at 0.
    return {name,
            {main_y, -9000 + offset},
            {},
            {{math::sin, 0}, {morph_step, morph_actor}, {math::sin, 0}, resident_8007778C},
            Values{{base_height, base}}};
}

TEST(MorphActorDriver, Roaming) {
    // The angles start just under 4096 so that one frame carries each of them over the wrap.
    const Values roaming{
        {morph_actor.u32(0xC0), model}, {main_state, 1},     {base_height, -9000}, {main_y, -9000}, {sway_angle, 4088},
        {roam_heading, 4090},           {model_angle, 4090}, {roam_heading, 4090}};
    // One frame adds 16 to sway_angle (4088 to 8), 8 to roam_heading (4090 to 2) and 64 to both
    // model_angle (4090 to 58) and the bob phase. heading takes the advanced roam_heading. With a
    // sine of 0 the position is exactly the centre and the base height, and the copy at 0x1F800240
    // must hold this new position, not the one from before the frame.
    const Values swayed{{sway_angle, 8}, {roam_heading, 2}, {z, 5224},
                        {x, 7616},       {model_angle, 58}, {morph_bob_phase, 64},
                        {y, -9000},      {heading, 2},      {morph_position_copy, {7616, -9000, 5224}}};
    // With proximity_byte set, the angle handed to the approach is the answer for the reference
    // point less a quarter turn, 100 - 1024, with 128 as the last argument. Its answer replaces
    // the heading that roaming would have stored. In the last row resident_8007778C would answer
    // 1, yet it must not be called at all once +0x01 is set.
    play({"stage-h-01", behave, {morph_actor}, roaming, {math::sin, 0}},
         {
             {"sways and roams",
              {},
              {},
              {{math::sin, 4088}, {morph_step, morph_actor}, {math::sin, 0}, {resident_8007778C, morph_actor}},
              only(swayed)},
             {"turns to the reference point once proximity_byte is set",
              {{proximity_byte, 3}, {mem.s16(0x1F800160), 10}, {mem.s16(0x1F800164), 20}},
              {{resident_800782B0, 100}, {resident_angle_approach, 0x654}},
              {math::sin,
               morph_step,
               {resident_800782B0, morph_actor + 0x2C, 10, 20},
               {resident_angle_approach, 100 - 1024, 0, 128},
               math::sin,
               resident_8007778C},
              only(swayed + Values{{heading, 0x654}, {morph_state, 1}, {step, 1}})},
             {"contact step",
              {},
              {resident_8007778C, 1},
              {math::sin, morph_step, math::sin, resident_8007778C, {resident_80051844, morph_actor}},
              only(swayed)},
             {"no contact step once the closing sequence has set +0x01",
              {morph_actor.u8(1), 1},
              {resident_8007778C, 1},
              {math::sin, morph_step, math::sin},
              only(swayed)},
         });
    // A gap of up to 32 is closed at once. A wider one closes by a sixteenth, rounded downwards
    // and limited to 32 either way: 33 gives 2, -33 gives -3, and 1000 would give 62 but moves 32.
    // A division that rounds towards zero would fail the -33 row by giving -2. The final row sets
    // +0x01 so that a sine call comes last, and its answer of 0 must still be the result after
    // base_height has moved.
    play({"stage-h-01", behave, {morph_actor}, roaming + Values{{sway_angle, 0}}, {math::sin, 0}},
         {
             follows("32 above snaps", 32, -8968),
             follows("32 below snaps", -32, -9032),
             follows("33 above closes by 2", 33, -8998),
             follows("33 below closes by 3", -33, -9003),
             follows("1000 above closes by 32", 1000, -8968),
             follows("1000 below closes by 32", -1000, -9032),
             {"the follow leaves v0 to the last call",
              {{main_y, -8000}, {morph_actor.u8(1), 1}},
              {},
              {{math::sin, 0}, {morph_step, morph_actor}, {math::sin, 0}},
              Values{{base_height, -8968}},
              0},
         });
}

TEST(MorphActorDriver, HandsTheFrameToItsSteps) {
    const Values active{{main_state, 1}, {sway_angle, 16}, {roam_heading, 8}, {x, 1}, {z, 2}};
    // The position is copied out even on frames that leave it alone, so a reader of 0x1F800240
    // does not see an old one.
    const Values copied{{morph_position_copy, {1, 0, 2}}};
    // In main state 1 the step picks the routine, and resident_8007778C follows in every row, even
    // in step 4 where no routine runs. Only the facing step sways first, which moves x and z
    // before the copy is taken; the later entry for morph_position_copy therefore replaces the one
    // in `copied`. A set byte at 0x800BF841 stops the sway but not the call of face_step.
    play({"stage-h-01", behave, {morph_actor}, active},
         {
             {"facing sways",
              {step, 1},
              {math::sin, 0},
              {{math::sin, 16}, {face_step, morph_actor}, resident_8007778C},
              only(copied
                   + Values{{sway_angle, 32},
                            {roam_heading, 16},
                            {x, 7616},
                            {z, 5224},
                            {morph_position_copy, {7616, 0, 5224}}})},
             {"facing does not sway while 0x800BF841 is set",
              {{step, 1}, {mem.u8(0x800BF841), 1}},
              {},
              {face_step, resident_8007778C},
              only(copied)},
             {"capture", {step, 2}, {}, {{capture_step, morph_actor}, resident_8007778C}, only(copied)},
             {"closing", {step, 3}, {}, {{closing_step, morph_actor}, resident_8007778C}, only(copied)},
             {"nothing in step 4", {step, 4}, {}, {resident_8007778C}, only(copied)},
         });
    // Main states 2 and 3 make one call and store nothing themselves, not even the position copy
    // that state 1 makes.
    play({"stage-h-01", behave, {morph_actor}}, {
                                                    {"handed to resident_8007A624 in main state 2",
                                                     {main_state, 2},
                                                     {},
                                                     {{resident_8007A624, morph_actor}},
                                                     only()},
                                                    {"handed to resident_8007A624 in main state 3",
                                                     {main_state, 3},
                                                     {},
                                                     {{resident_8007A624, morph_actor}},
                                                     only()},
                                                    {"nothing in main state 4", {main_state, 4}, {}, {}, only()},
                                                });
}

}  // namespace
}  // namespace test

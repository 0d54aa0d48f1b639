/*
 * Plays the workers that carry an object from state to state, and the ring test that several of
 * them rely on. A worker hands over by storing a new state and clearing sub_state: waking leads to
 * 2, looking around to 4, and the decision to 0, 3, 5 or 6. The ring test answers 0, 1 or 2 for
 * out of reach, outer ring and inner ring, and that answer steers waking, choosing, deciding and
 * running. Rows give the answers of the resident calls, so random choices and finished turns can
 * be set at will.
 */
#include "tests/overlays/stage-e/behaviour-set-f/set_f.h"

namespace test::set_f {
namespace {

// test_ring is played on its own first. In the workers' rows a call to resident_isqrt is the sign
// that the ring test ran as far as its root.
constexpr Address wake_worker = 0x80120C34, next_state_chooser = 0x80120DA0, look_around_worker = 0x80120F00,
                  patrol_worker = 0x801210A4, decision_worker = 0x801213F4, run_worker = 0x80121678,
                  test_ring = 0x80122EA8;
constexpr Place frame_tick = mem.u16(0x1F80017C), scratchpad_height = mem.s16(0x1F8001A4);

const Values look_table{mem.u32(0x80109AD8), {0x80120F40, 0x80120FBC, 0x80120FEC, 0x8012101C, 0x8012107C}};
// The words are the blocks of sub-states 0 to 4, and the rest is data the worker reads. A random
// answer of 6 takes the third byte, 3, and 3 * 32 = 96 becomes patrol_timer. no_link picks the
// speed, 300 for 0 and 500 for 1, and a set facing_flag makes it negative.
const Values patrol_table{{mem.u32(0x80109AF0), {0x801210E8, 0x80121154, 0x80121268, 0x80121364, 0x80121378}},
                          {mem.u8(0x80137234), {1, 2, 3, 4}},
                          {mem.u16(0x80137238), {300, 500}}};
// The two halves are speeds picked by no_link, as in the patrol: 700 for 0 and 900 for 1, negative
// while facing_flag is set.
const Values run_table{{mem.u32(0x80109B08), {0x801216BC, 0x80121764, 0x80121944, 0x80121A3C, 0x80121B28}},
                       {mem.u16(0x8013723C), {700, 900}}};
// The calls of one walking step, kept once and spliced into the rows that walk. The second
// argument of resident_8004954C is left open, while its -90 is checked.
const Calls walk{{resident_80041A1C, object, 2},
                 {resident_8004954C, object, any, -90},
                 resident_80041AC0,
                 {resident_80041938, object, 0, 0}};
// A running step makes the walking step's calls without resident_8004954C, so the two lists cannot
// stand in for each other.
const Calls run_step{{resident_80041A1C, object, 2}, resident_80041AC0, {resident_80041938, object, 0, 0}};

TEST(StageESetF, TheRingTestMeasuresTheReference) {
    // Both limits belong to the nearer ring: 1000 answers 2, 1001 to 2000 answer 1, and 2001
    // answers 0. The height window runs from -800 to 300, both ends included, and is tested after
    // the root, so rows that fail on height still call resident_isqrt. The two blocking bits are
    // tested before it, so those rows make no call even at distance 0.
    play({"stage-e-01", test_ring, {object}},
         {
             {"the main actor blocks the proximity tests",
              {reference_at(0, 0) + Values{{main_half_17E, 0x8000}}},
              {},
              {},
              only(),
              0},
             {"bit 0x0200 of main_actor +0x17E blocks them too",
              {reference_at(0, 0) + Values{{main_half_17E, 0x0200}}},
              {},
              {},
              only(),
              0},
             {"at 2000", reference_at(2000, 0), {}, {{resident_isqrt, 2000 * 2000}}, only(), 1},
             {"at 2001", reference_at(2001, 0), {}, {resident_isqrt}, only(), 0},
             {"at 1000", reference_at(1000, 0), {}, {resident_isqrt}, only(), 2},
             {"at 1001", reference_at(1001, 0), {}, {resident_isqrt}, only(), 1},
             {"height difference 300", reference_at(0, 300), {}, {resident_isqrt}, only(), 2},
             {"height difference 301", reference_at(0, 301), {}, {resident_isqrt}, only(), 0},
             {"height difference -800", reference_at(0, -800), {}, {resident_isqrt}, only(), 2},
             {"height difference -801", reference_at(0, -801), {}, {resident_isqrt}, only(), 0},
         });
}

// After the root the ring test is three blocks: the reach, the height window, and the pick of the ring.
TEST(StageESetF, TheWakeResumesWithinItsRingTest) {
    // These rows start inside the worker, so s0 has to hold the object that a normal entry would
    // have passed as an argument.
    const Values held{{s0, object}, {sub_state, 1}};
    // The first row enters with the height difference in s1, one over the limit of 300, and must
    // leave the state alone although the distance of 500 is near enough. The second enters past
    // the height test with a distance of 1000 in a0 and wakes.
    play({"stage-e-01", wake_worker, {}, held}, {
                                                    {.name = "at the height window",
                                                     .given = {{s1, 301}, {a0, 500}, {v1, 0}},
                                                     .calls = {phase_step},
                                                     .holds = only(),
                                                     .start = 0x80120D3C},
                                                    {.name = "at the pick",
                                                     .given = {a0, 1000},
                                                     .calls = {phase_step},
                                                     .holds = only({{state, 2}, {sub_state, 0}}),
                                                     .start = 0x80120D4C},
                                                });
}

TEST(StageESetF, WakesWhenTheReferenceComesNear) {
    // Shared by the rows below, which override single values. With kind_index 3, a tick of 13
    // tests the ring and 14 does not: 13 + 3 = 16 is a multiple of eight and 17 is not.
    const Values watching =
        reference_at(500, 0) + Values{{sub_state, 1}, {kind_index, 3}, {frame_tick, 13}, {object.u32(0x14), companion}};
    // In the first row the spawner itself sets sub_state to 4 during the call, and the worker then
    // stores 5. It therefore adds one to what it reads after the call; a value kept from before
    // would give 1. On waking, 3 goes into the companion's byte +4, but only if the word at +0x14
    // is not 0.
    play({"stage-e-01", wake_worker, {object}, watching},
         {
             {"makes its companion first",
              {sub_state, 0},
              {spawn_ahead_actor, sets({sub_state, 4}, 0)},
              {{spawn_ahead_actor, object}, {phase_step, object}},
              only({sub_state, 5})},
             {"wakes", {}, {}, {resident_isqrt, phase_step}, only({{state, 2}, {sub_state, 0}, {companion.u8(4), 3}})},
             {"wakes without a companion",
              {object.u32(0x14), 0},
              {},
              {resident_isqrt, phase_step},
              only({{state, 2}, {sub_state, 0}})},
             {"tests the ring one frame in eight", {frame_tick, 14}, {}, {phase_step}, only()},
             {"out of reach", reference_at(2500, 0), {}, {resident_isqrt, phase_step}, only()},
             {"no further sub-state", {sub_state, 2}, {}, {phase_step}, only()},
         });
}

TEST(StageESetF, ChoosesTheNextState) {
    // The two bytes are the states to choose from, and the low bit of the random answer picks one:
    // 1 gives 6 and 2 gives 3.
    const Values choosing = reference_at(500, 0) + Values{{mem.u8(0x8013722C), {3, 6}}};
    // The ring is tested only when no_link is set, so the first row has no root. The random call
    // is made even when state 5 is chosen without it, so skipping it there would change the order
    // of calls. The last row starts with nonzero sub-states so that their clearing shows.
    play({"stage-e-01", next_state_chooser, {object}, choosing, {resident_rand, 1}},
         {
             {"by the table", {}, {}, {resident_rand, {phase_step, object}}, only({state, 6})},
             {"runs with the reference within reach",
              {no_link, 1},
              {},
              {resident_isqrt, resident_rand, phase_step},
              only({state, 5})},
             {"by the table when the reference is out of reach",
              {{no_link, 1}, reference_at(2500, 0)},
              {},
              {resident_isqrt, resident_rand, phase_step},
              only({state, 6})},
             {"the other entry",
              {{sub_state, 3}, {second_sub_state, 1}},
              {resident_rand, 2},
              {resident_rand, phase_step},
              only({{state, 3}, {sub_state, 0}, {second_sub_state, 0}})},
         });
}

TEST(StageESetF, LooksAround) {
    // The number of passes is the low two bits of the random answer plus 2: 7 gives 5 and 0 gives
    // 2. The three headings are 512 to one side, 512 to the other and the middle, kept within
    // 4096: 100 + 512 = 612, 100 - 512 + 4096 = 3684, and 100. A set facing_flag first adds 2048,
    // so the middle becomes 2148. Sub-states 1 to 3 turn to them in order, and each moves on only
    // when the approach returns its target. Sub-state 3 counts the passes down and goes back to 1
    // until none is left.
    play({"stage-e-01", look_around_worker, {object}, look_table + Values{{base_heading, 100}}},
         {
             {"facing flag 0",
              {},
              {resident_rand, 7},
              {resident_rand, phase_step},
              only({{look_passes, 5},
                    {object.u16(0x64), 612},
                    {object.u16(0x66), 3684},
                    {object.u16(0x68), 100},
                    {sub_state, 1}})},
             {"facing flag set",
              {facing_flag, 1},
              {resident_rand, 0},
              {resident_rand, phase_step},
              only({{look_passes, 2},
                    {object.u16(0x64), 2660},
                    {object.u16(0x66), 1636},
                    {object.u16(0x68), 2148},
                    {sub_state, 1}})},
             {"turning",
              {{sub_state, 1}, {object.u16(0x64), 612}},
              {resident_angle_approach, 500},
              {{resident_angle_approach, 612, 0, 128}, phase_step},
              only({heading, 500})},
             {"turned",
              {{sub_state, 2}, {object.u16(0x66), 3684}},
              {resident_angle_approach, 3684},
              {{resident_angle_approach, 3684, 0, 128}, phase_step},
              only({{heading, 3684}, {sub_state, 3}})},
             {"another pass",
              {{sub_state, 3}, {object.u16(0x68), 100}, {look_passes, 2}},
              {resident_angle_approach, 100},
              {resident_angle_approach, phase_step},
              only({{heading, 100}, {look_passes, 1}, {sub_state, 1}})},
             {"the last pass",
              {{sub_state, 3}, {object.u16(0x68), 100}, {look_passes, 1}},
              {resident_angle_approach, 100},
              {resident_angle_approach, phase_step},
              only({{heading, 100}, {look_passes, 0}, {sub_state, 4}})},
             {"then decides", {sub_state, 4}, {}, {phase_step}, only({{state, 4}, {sub_state, 0}})},
         });
}

TEST(StageESetF, Patrols) {
    // A walking step adds 8 to y, so the rows that walk start from 1000 and expect 1008. The 9 in
    // patrol_timer leaves room to see one count without reaching the end.
    const Values walking =
        patrol_table + Values{{sub_state, 1}, {patrol_timer, 9}, {y, 1000}, {scratchpad_height, 1400}};
    // Anything that stops the walk leads to sub-state 2 and leaves patrol_timer uncounted. With
    // resident_80049280 answering 0, the limit is 500 after the step: 1400 - 899 = 501 turns, 1400
    // - 900 = 500 walks on. With byte +0x2A at 16, a z of 14041 is cut to 14040 and turns. The
    // turn's target is base_heading when facing_flag is set, else half a turn on: 3000 + 2048 -
    // 4096 = 952. Afterwards sub-state 4 walks without the edge tests until after_turn reaches 0,
    // so the object can get clear of the edge that turned it.
    play(
        {"stage-e-01", patrol_worker, {object}, walking, {resident_80049280, 1}},
        {
            {"starts",
             {{sub_state, 0}, {no_link, 1}, {facing_flag, 1}},
             {resident_rand, 6},
             {resident_rand, {resident_8004130C, object, 0}, phase_step},
             only({{patrol_timer, 96}, {speed, -500}, {sub_state, 1}})},
            {"walks", {}, {}, {walk, range_clamp, resident_80049280, phase_step}, only({{y, 1008}, {patrol_timer, 8}})},
            {"at the end of its span",
             {},
             {range_clamp, 1},
             {walk, range_clamp, phase_step},
             only({{y, 1008}, {sub_state, 2}})},
            {"more than 500 below",
             {y, 891},
             {resident_80049280, 0},
             {walk, range_clamp, resident_80049280, phase_step},
             only({{y, 899}, {sub_state, 2}})},
            {"500 below",
             {y, 892},
             {resident_80049280, 0},
             {walk, range_clamp, resident_80049280, phase_step},
             only({{y, 900}, {patrol_timer, 8}})},
            {"at the limit of byte +0x2A = 16",
             {{byte_2A, 16}, {z, 14041}},
             {},
             {walk, range_clamp, resident_80049280, phase_step},
             only({{y, 1008}, {z, 14040}, {sub_state, 2}})},
            {"z at 14040 with byte +0x2A = 16",
             {{byte_2A, 16}, {z, 14040}},
             {},
             {walk, range_clamp, resident_80049280, phase_step},
             only({{y, 1008}, {patrol_timer, 8}})},
            {"the timer runs out",
             {patrol_timer, 1},
             {},
             {walk, range_clamp, resident_80049280, phase_step},
             only({{y, 1008}, {patrol_timer, 0}, {sub_state, 3}})},
            {"a timer of 0 wraps", {patrol_timer, 0}, {}, {etc}, {patrol_timer, 0xFFFF}},
            {"turn round",
             {{sub_state, 2}, {base_heading, 3000}},
             {},
             {phase_step},
             only({{turn_target, 952}, {second_sub_state, 1}})},
            {"turn round with the facing flag set",
             {{sub_state, 2}, {base_heading, 3000}, {facing_flag, 1}},
             {},
             {phase_step},
             only({{turn_target, 3000}, {second_sub_state, 1}})},
            {"turning",
             {{sub_state, 2}, {second_sub_state, 1}, {turn_target, 952}},
             {resident_angle_approach, 600},
             {{resident_angle_approach, 952, 0, 256}, phase_step},
             only({heading, 600})},
            {"turned",
             {{sub_state, 2}, {second_sub_state, 1}, {turn_target, 952}},
             {resident_angle_approach, 952},
             {resident_angle_approach, {resident_8004130C, object, 0}, phase_step},
             only({{heading, 952},
                   {facing_flag, 1},
                   {speed, -300},
                   {after_turn, 15},
                   {sub_state, 4},
                   {second_sub_state, 0}})},
            {"ends", {sub_state, 3}, {}, {phase_step}, only({{state, 4}, {sub_state, 0}})},
            {"walks after a turn",
             {{sub_state, 4}, {after_turn, 1}},
             {},
             {walk, phase_step},
             only({{y, 1008}, {after_turn, 0}, {sub_state, 1}})},
        });
}

TEST(StageESetF, Decides) {
    // The distance of 500 is the inner ring, so the random choice is reached. main_x and main_z
    // are used for the direction only: 3000 - 3100 = -100 and 1000 - 1000 = 0 are the arguments
    // resident_atan2 must get.
    const Values near = reference_at(500, 0) + Values{{main_x, 1000}, {main_z, 3100}, {base_heading, 40}};
    // Out of reach and the outer ring settle the state without a random call. In the inner ring an
    // even answer leads to 5 or 6, depending on no_link, and an odd one to a patrol, after a turn
    // if the direction differs from facing_flag. The speed of 123 must survive that turn, since
    // this worker, unlike the patrol, does not set it. Sub-states past the known ones still call
    // phase_step.
    play({"stage-e-01", decision_worker, {object}, near},
         {
             {"out of reach", reference_at(2500, 0), {}, {resident_isqrt, phase_step}, only({state, 0})},
             {"runs from the outer ring", reference_at(1500, 0), {}, {resident_isqrt, phase_step}, only({state, 5})},
             {"runs", {no_link, 1}, {resident_rand, 2}, {resident_isqrt, resident_rand, phase_step}, only({state, 5})},
             {"extends", {}, {resident_rand, 2}, {resident_isqrt, resident_rand, phase_step}, only({state, 6})},
             {"patrols when the answer is the facing flag",
              {facing_flag, 1},
              {{resident_rand, 1}, {resident_atan2, 77}, {resident_turn_direction, 1}},
              {resident_isqrt,
               resident_rand,
               {resident_atan2, -100, 0},
               {resident_turn_direction, 77, 40, 0},
               phase_step},
              only({state, 3})},
             {"turns round first",
              {},
              {{resident_rand, 1}, {resident_turn_direction, 1}},
              {resident_isqrt, resident_rand, resident_atan2, resident_turn_direction, phase_step},
              only({sub_state, 1})},
             {"turned round",
              {{sub_state, 1}, {second_sub_state, 1}, {turn_target, 500}, {speed, 123}},
              {resident_angle_approach, 500},
              {resident_angle_approach, phase_step},
              only({{heading, 500}, {facing_flag, 1}, {state, 3}, {sub_state, 0}, {second_sub_state, 0}})},
             {"stays turning", {{sub_state, 1}, {second_sub_state, 2}}, {}, {phase_step}, only()},
             {"nothing more", {sub_state, 2}, {}, {phase_step}, only()},
         });
}

TEST(StageESetF, Runs) {
    // Running starts in sub-state 1 at a distance of 500, so a row that changes nothing else ends
    // in the inner ring. reference_at also sets y to 2000, hence the 2008 after a step.
    const Values running = run_table + reference_at(500, 0) + Values{{sub_state, 1}};
    // The edge tests come before the ring test. The edge row sets the blocking bit, which would
    // make the ring answer 0 and store state 0, yet only sub_state 2 is expected. Otherwise the
    // ring decides after every step: 2 gives state 4, 1 goes back to aim, and 0 gives state 0.
    // There are two turns: the one at an edge sets after_turn to 15 and walks clear through
    // sub-state 4, while the one for aiming returns to sub-state 0 at once. After the walk the
    // object goes to state 2 and does not resume its run.
    play({"stage-e-12", run_worker, {object}, running, {resident_80049280, 1}},
         {
             {"aims",
              {{sub_state, 0}, {no_link, 1}},
              {},
              {resident_atan2, resident_turn_direction, {resident_8004130C, object, 0}, phase_step},
              only({{speed, 900}, {sub_state, 1}})},
             {"turns round to aim",
              {{sub_state, 0}, {second_sub_state, 1}},
              {resident_turn_direction, 1},
              {resident_atan2, resident_turn_direction, phase_step},
              only({{sub_state, 3}, {second_sub_state, 0}})},
             {"the inner ring decides",
              {},
              {},
              {run_step, range_clamp, resident_80049280, resident_isqrt, phase_step},
              only({{y, 2008}, {state, 4}, {sub_state, 0}})},
             {"aims again",
              reference_at(1500, 0),
              {},
              {run_step, range_clamp, resident_80049280, resident_isqrt, phase_step},
              only({{y, 2008}, {sub_state, 0}})},
             {"out of reach",
              reference_at(2500, 0),
              {},
              {run_step, range_clamp, resident_80049280, resident_isqrt, phase_step},
              only({{y, 2008}, {state, 0}, {sub_state, 0}})},
             {"an edge first",
              {main_half_17E, 0x8000},
              {range_clamp, 1},
              {run_step, range_clamp, phase_step},
              only({{y, 2008}, {sub_state, 2}})},
             {"turned at the edge",
              {{sub_state, 2}, {second_sub_state, 1}, {turn_target, 50}},
              {resident_angle_approach, 50},
              {resident_angle_approach, resident_8004130C, phase_step},
              only({{heading, 50},
                    {facing_flag, 1},
                    {speed, -700},
                    {after_turn, 15},
                    {sub_state, 4},
                    {second_sub_state, 0}})},
             {"turned to aim",
              {{sub_state, 3}, {second_sub_state, 1}, {turn_target, 50}, {facing_flag, 1}},
              {resident_angle_approach, 50},
              {resident_angle_approach, resident_8004130C, phase_step},
              only({{heading, 50}, {facing_flag, 0}, {speed, 700}, {sub_state, 0}, {second_sub_state, 0}})},
             {"then looks around",
              {{sub_state, 4}, {after_turn, 1}},
              {},
              {walk, phase_step},
              only({{y, 2008}, {after_turn, 0}, {state, 2}, {sub_state, 0}})},
         });
}

}  // namespace
}  // namespace test::set_f

/*
 * Checks update_follower, the per-frame routine of the path follower. It clears last frame's flag
 * bits, counts the frame, resets the motion on the first nodes, then steers in main state 1 or
 * coasts in any other. One of two workers moves the record along the path, and the speed is
 * clamped afterwards. The one-shot test, the position copied from the translation and the advance
 * of four parts also belong to the frame; the camera is placed last. The workers, the steering and
 * the path query are replaced by recorded calls, so what is checked is their order, their
 * arguments and the state they find.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part0 = record(1), part1 = record(2), part2 = record(3), part3 = record(4),
                 part4 = record(5);
constexpr Address update_follower = 0x8010E160;
constexpr Address steer_follower = 0x8010CF6C, move_follower = 0x8010D1F4, move_follower_second = 0x8010D988,
                  query_path_first_timing = 0x8010C060;
constexpr Address resident_80077EBC = 0x80077EBC, resident_80051300 = 0x80051300, place_follower_camera = 0x8010C948;
// Nodes lie 48 bytes apart from 0x80111B48, so node 2 is at + 96 and node 3 at + 144. Node 3 is
// the first one that does not reset.
constexpr Address node2 = 0x80111BA8, node3 = 0x80111BD8, node9 = 0x80111B48 + 9 * 48;

constexpr Place main_state = self.u8(4), byte_01 = self.u8(1), outcome = self.u8(7), frame_count = self.u16(0x40);
constexpr Place current_node = self.u32(0x60), segment_distance = self.s16(0x6A), path_speed = self.s16(0x6C);
constexpr Place lean = self.s16(0x6E), lean_rate = self.s16(0x70), path_flags = self.u8(0x72),
                steering = self.s16(0x76);
constexpr Place one_shot_test = mem.u8(0x800BF80D), progress_800BF907 = mem.u8(0x800BF907),
                progress_800BF908 = mem.u8(0x800BF908);

const Values parts = {{self.u32(0xC0), part0},
                      {self.u32(0xC4), part1},
                      {self.u32(0xC8), part2},
                      {self.u32(0xCC), part3},
                      {self.u32(0xD0), part4}};
// Main state 1, past node 2, the one-shot test already decided.
const Values in_main_state_1 =
    parts + Values{{main_state, 1}, {current_node, node3}, {path_speed, 3000}, {one_shot_test, 1}, {frame_count, 41}};
// What the routine keeps in its saved registers while it runs.
const Argument kept = with({{s1, self}, {s0, self + 0x60}, {s2, 0x800BF808}});

TEST(PathFollowerUpdate, ResetsOnTheFirstThreeNodesAndClearsTheFrameBits) {
    // 0xFE has every bit but lane A set. Clearing the frame bits 0x0E leaves 0xF0, and the reset
    // then adds lane A to give 0xF1. The cleared bits include the action flag 0x08, which steering
    // may set again later in the same frame.
    const Values before_reset = {{lean, 100}, {lean_rate, 50}, {steering, 3}, {path_flags, 0xFE}};
    const Values reset = {{path_speed, 2256}, {lean, 0},          {lean_rate, 0},
                          {steering, 0},      {path_flags, 0xF1}, {frame_count, 42}};
    // A null current node is treated like the first three nodes. The reset comes before main_state
    // is read, so steering and the worker already start from the reset values.
    play({"stage-n", update_follower, {self}, in_main_state_1 + before_reset},
         {
             {"node 2 resets, and puts it on lane A", {current_node, node2}, {}, {etc}, reset},
             {"no node yet resets", {current_node, 0}, {}, {etc}, reset},
             {.name = "the reset sets lane A on the byte that the start left, without reading it again",
              .given = {current_node, node2},
              .holds = reset,
              .accesses = {etc, store(steering, 0), store(path_flags, 0xF1), load(main_state), etc}},
             {"node 3 does not",
              {current_node, node3},
              {},
              {etc},
              {{path_speed, 3000}, {lean, 100}, {lean_rate, 50}, {steering, 3}, {path_flags, 0xF0}, {frame_count, 42}}},
         });
}

TEST(PathFollowerUpdate, RunsItsStepsInOrder) {
    // byte_01 must be 1 by the time resident_80077EBC runs. In any other main state that call and
    // the steering are skipped and the byte ends at 0.
    play({"stage-n", update_follower, {self}, in_main_state_1},
         {
             {"main state 1: steering, worker, resident calls, camera",
              {},
              {},
              {{steer_follower, self},
               {move_follower, self, kept},
               {resident_80077EBC, self, with({byte_01, 1})},
               {resident_80051300, self},
               {place_follower_camera, self, with({ra, 0x8010E41C})}},
              {byte_01, 1}},
             {"any other main state coasts without resident_80077EBC",
              {main_state, 2},
              {},
              {{move_follower, self}, {resident_80051300, self}, {place_follower_camera, self}},
              {byte_01, 0}},
         });
}

TEST(PathFollowerUpdate, CoastsOutsideState1) {
    // What the worker finds shows the decay before the speed bounds act.
    const auto at_worker = [](Values values) { return Calls{{move_follower, self, with(values)}, etc}; };
    // The speeds fit speed + ((960 - speed) >> 6) with a shift that rounds down: 2256 loses 21,
    // 6000 loses 79, 900 gains 0 and 896 gains 1. So the decay stalls a little below 960 but not
    // above it. Lean rounds down as well: 1 becomes 0 and -1 stays. Steering steps by 1 toward 0.
    // The bounds then lift 2235 back to 2256.
    play({"stage-n", update_follower, {self}, in_main_state_1 + Values{{main_state, 0}}},
         {
             {"from 2256 toward 960",
              {{path_speed, 2256}, {lean, -1}, {lean_rate, 1}, {steering, 0}},
              {},
              at_worker({{path_speed, 2235}, {lean, -1}, {lean_rate, 0}, {steering, 0}}),
              {path_speed, 2256}},
             {"900 stays",
              {{path_speed, 900}, {steering, -3}, {lean, 1}},
              {},
              at_worker({{path_speed, 900}, {steering, -2}, {lean, 0}})},
             {"896 rises", {{path_speed, 896}, {steering, 5}}, {}, at_worker({{path_speed, 897}, {steering, 4}})},
             {"6000 falls by 79", {path_speed, 6000}, {}, at_worker({path_speed, 5921}), {path_speed, 5921}},
         });
}

TEST(PathFollowerUpdate, TwoProgressBytesPickTheWorkerAndItsBounds) {
    // The worker's answer also sets the speed, so the clamp that follows can be tried on an exact
    // value, such as one past its bound.
    const auto moved_to = [](Address which, s32 value) { return Answers{which, sets({path_speed, value}, 0)}; };
    const Values both_set = {{progress_800BF907, 255}, {progress_800BF908, 255}};
    // Both bytes must be 255 for the second worker and its higher bound; 254 in either one selects
    // the first. The same 13585 therefore ends as 13584 or as 6784. The lower bound is 2256 in
    // both.
    play({"stage-n", update_follower, {self}, in_main_state_1},
         {
             {"both 255: func_8010D988, up to 13584",
              both_set,
              moved_to(move_follower_second, 13585),
              {steer_follower, {move_follower_second, self}, etc},
              {path_speed, 13584}},
             {"13584 holds", both_set, moved_to(move_follower_second, 13584), {etc}, {path_speed, 13584}},
             {"2255 rises after func_8010D988",
              both_set,
              moved_to(move_follower_second, 2255),
              {etc},
              {path_speed, 2256}},
             {"one not 255: func_8010D1F4, up to 6784",
              {{progress_800BF907, 254}, {progress_800BF908, 255}},
              moved_to(move_follower, 13585),
              {steer_follower, {move_follower, self}, etc},
              {path_speed, 6784}},
             {"6784 holds",
              {{progress_800BF907, 255}, {progress_800BF908, 254}},
              moved_to(move_follower, 6784),
              {etc},
              {path_speed, 6784}},
             {"2255 rises after it", {}, moved_to(move_follower, 2255), {etc}, {path_speed, 2256}},
         });
}

TEST(PathFollowerUpdate, DecidesTheOneShotTestOnce) {
    // 0xEE is neither outcome, so a frame that decides nothing is seen to leave the byte alone.
    // Flag 1 puts the follower on lane A, without which the test is not made.
    const Values undecided = {
        {one_shot_test, 0}, {outcome, 0xEE}, {current_node, node9}, {path_flags, 1}, {segment_distance, 300}};
    // Bit 0x8000 in the halfword at +6 flags a node. The node the query returns is looked at in
    // the same way.
    const Place node_flags = mem.u16(node9 + 6);
    const Calls no_walk = {steer_follower, move_follower, resident_80077EBC, resident_80051300, place_follower_camera};
    const Answers behind_flagged = {query_path_first_timing, node3}, behind_plain = {query_path_first_timing, node2};
    const Values flagged_nodes = {{node_flags, 0x8000}, {mem.u16(node3 + 6), 0x8000}};
    // A lean beyond 682 either way decides outcome 0 without a path query. Otherwise the current
    // node must be flagged before the query is made at all. It looks 1000 back from the distance
    // 300, hence -700, and a flagged node there decides outcome 1. If that node is plain, the test
    // stays open for a later frame.
    play({"stage-n", update_follower, {self}, in_main_state_1 + undecided},
         {
             {"682 is within", {lean, 682}, {}, no_walk, {{outcome, 0xEE}, {one_shot_test, 0}}},
             {"-682 is within", {lean, -682}, {}, no_walk, {{outcome, 0xEE}, {one_shot_test, 0}}},
             {"683 leans too far", {lean, 683}, {}, no_walk, {{outcome, 0}, {one_shot_test, 1}}},
             {"-683 too", {lean, -683}, {}, no_walk, {{outcome, 0}, {one_shot_test, 1}}},
             {"decided: no test", {{lean, 2000}, {one_shot_test, 1}}, {}, no_walk, {outcome, 0xEE}},
             {"lane B is not tested",
              {{path_flags, 0}, {node_flags, 0x8000}},
              {},
              no_walk,
              {{outcome, 0xEE}, {one_shot_test, 0}}},
             {"current node not flagged", {}, {}, no_walk, {one_shot_test, 0}},
             {"flagged here and 1000 behind",
              flagged_nodes,
              behind_flagged,
              {steer_follower,
               move_follower,
               {query_path_first_timing, node9, -700, frame(72) + 48, frame(72) + 16},
               resident_80077EBC,
               resident_80051300,
               place_follower_camera},
              {{outcome, 1}, {one_shot_test, 1}}},
             {"flagged here only",
              {node_flags, 0x8000},
              behind_plain,
              {steer_follower, move_follower, query_path_first_timing, etc},
              {{outcome, 0xEE}, {one_shot_test, 0}}},
         });
}

TEST(PathFollowerUpdate, TakesItsPositionAndAdvancesFourPartsByAQuarterOfTheSpeed) {
    const Values translation = {{self.u32(0xAC), 0x12345678}, {self.u32(0xB0), 0xFFFFFF00}, {self.u32(0xB4), 7}};
    // Only the low halves of the translation reach the position: 0x12345678 gives 0x5678. A
    // quarter of 3000 is 750, so 0xFFFF wraps to 749 and 0x8000 becomes 0x82EE. Part 0 is not
    // advanced.
    play({"stage-n", update_follower, {self}, in_main_state_1 + translation},
         {
             {"a quarter of the speed, wrapping",
              {{part1.u16(0xC), 0xFFFF}, {part2.u16(0xC), 10}, {part4.u16(0xC), 0x8000}, {part0.u16(0xC), 5}},
              {},
              {etc},
              {{self.u16(0x2E), 0x5678},
               {self.s16(0x32), -256},
               {self.u16(0x36), 7},
               {part1.u16(0xC), 749},
               {part2.u16(0xC), 760},
               {part3.u16(0xC), 750},
               {part4.u16(0xC), 0x82EE},
               {part0.u16(0xC), 5}}},
         });
}

}  // namespace
}  // namespace test

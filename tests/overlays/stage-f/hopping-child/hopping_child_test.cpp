/*
 * Checks the life of a child that hops back and forth, first its behaviour routine and then the
 * step that moves it within a hop. State 0 sets the record up, state 1 runs the hops, state 2
 * takes the child off its parent's count, and state 3 hands it to a resident routine. Within state
 * 1, phases 0 and 2 prepare a short and a long hop and go straight on into the step, while phases
 * 1 and 3 just step until it answers 1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record child = record(0), parent = record(1);
constexpr Address hopping_child_behaviour = 0x80126F84, hop_step = 0x801271BC;
constexpr Address resident_80077B38 = 0x80077B38, resident_80077B5C = 0x80077B5C, resident_80077E7C = 0x80077E7C,
                  set_up_hop = 0x801273F8, resident_80074590 = 0x80074590, resident_8007A624 = 0x8007A624,
                  resident_sin = 0x80083E80;
constexpr Place state = child.u8(4), hop_phase = child.u8(5), alternation_flag = child.u8(0x5E),
                progress_800BF816 = mem.u8(0x800BF816), parent_phase = parent.u8(0xBF), children_out = parent.u16(0x40);

const Values hopping = {{state, 1}, {progress_800BF816, 1}, {child.u32(0x10), parent}};

TEST(HoppingChild, SetUp) {
    // The byte table is read at the index less one: index 5 takes the fifth entry, 44, and index 2
    // takes 41. Indices therefore start at 1.
    const Values table = {{mem.u8(0x80134DCC), {40, 41, 42, 43, 44}}, {mem.u32(0x800ECF80), 0x80150000}};
    // The record is filled with 0xEE first, so that a field that should be cleared but is not
    // would show. The alternation flag is the lowest bit of the index, 1 for 5 and 0 for 2. The
    // stores list also fixes the order of the writes, with the state written first.
    play({"stage-f", hopping_child_behaviour, {child}, table + Values{fill(child, 0x60, 0xEE), {state, 0}}},
         {
             {.name = "an odd index",
              .given = {child.u8(3), 5},
              .calls = {{resident_80077B38, child, 0x8013FF68, 44}},
              .holds = only({{state, 1},
                             {child.u8(0x0B), 16},
                             {child.u32(0x3C), 0x80150000},
                             {child.u8(0x0D), 0},
                             {child.u16(0x5A), 0},
                             {child.u8(8), 0},
                             {child.u16(0x5C), 0},
                             {child.u8(0x47), 0},
                             {child.u8(0), 2},
                             {alternation_flag, 1}}),
              .stores = {{state, 1},
                         {child.u8(0x0B), 16},
                         {child.u32(0x3C), 0x80150000},
                         {child.u8(0x0D), 0},
                         {child.u16(0x5A), 0},
                         {child.u8(8), 0},
                         {child.u16(0x5C), 0},
                         {child.u8(0x47), 0},
                         {child.u8(0), 2},
                         {alternation_flag, 1}}},
             {"an even index",
              {child.u8(3), 2},
              {},
              {{resident_80077B38, child, 0x8013FF68, 41}},
              {alternation_flag, 0}},
         });
}

TEST(HoppingChild, Frames) {
    // These two calls open a frame of state 1 even when the hop phase is past the last one. Byte
    // +1 must already be 1 when the second call is made.
    const Calls frame_head = {{resident_80077B5C, child}, {resident_80077E7C, child, with({child.u8(1), 1})}};
    // The end of a hop is the point where the parent's phase is looked at: at 3 the child goes to
    // state 2 and its hop phase stays put, otherwise the phase moves on and wraps from 3 to 0. The
    // alternation flag picks 24 or 17 for the call at the start of a long hop and is flipped
    // there, so successive long hops take turns. A clear progress byte leads directly to state 3,
    // and that row leaves the parent's count alone.
    play({"stage-f", hopping_child_behaviour, {child}, hopping},
         {
             {"with byte 0x800BF816 clear", {progress_800BF816, 0}, {}, {}, only({state, 3})},
             {"a short hop begins and takes its first step",
              {hop_phase, 0},
              {},
              {frame_head, {set_up_hop, child, 0}, {hop_step, child, 0}},
              only({{hop_phase, 1}, {child.u8(1), 1}})},
             {"a short hop goes on", {hop_phase, 1}, {}, {frame_head, {hop_step, child, 0}}, only({child.u8(1), 1})},
             {"a short hop ends", {hop_phase, 1}, {hop_step, 1}, {frame_head, {hop_step, child, 0}}, {hop_phase, 2}},
             {"a short hop ends as the parent's phase reaches 3",
              {{hop_phase, 1}, {parent_phase, 3}},
              {hop_step, 1},
              {frame_head, {hop_step, child, 0}},
              {{hop_phase, 1}, {state, 2}}},
             {"a long hop begins with the alternation flag set: 24",
              {{hop_phase, 2}, {alternation_flag, 1}},
              {},
              {frame_head, {set_up_hop, child, 1}, {resident_80074590, 15, 24, -30}, {hop_step, child, 1}},
              {{hop_phase, 3}, {alternation_flag, 0}}},
             {"a long hop begins with it clear: 17",
              {{hop_phase, 2}, {alternation_flag, 0}},
              {},
              {frame_head, {set_up_hop, child, 1}, {resident_80074590, 15, 17, -30}, {hop_step, child, 1}},
              {{hop_phase, 3}, {alternation_flag, 1}}},
             {"a long hop ends", {hop_phase, 3}, {hop_step, 1}, {frame_head, {hop_step, child, 1}}, {hop_phase, 0}},
             {"a long hop ends as the parent's phase reaches 3",
              {{hop_phase, 3}, {parent_phase, 3}},
              {hop_step, 1},
              {frame_head, {hop_step, child, 1}},
              {{hop_phase, 3}, {state, 2}}},
             {"past the phases", {hop_phase, 4}, {}, frame_head, only({child.u8(1), 1})},
             {"leaving", {{state, 2}, {children_out, 5}}, {}, {}, only({{children_out, 4}, {state, 3}})},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, child}}, only()},
             {"past the states", {state, 4}, {}, {}, only()},
         });
}

TEST(HoppingChild, HopSteps) {
    // From the start point (40, -10, -7) to the base point (100, 200, 300), 16 frames short or 64 long.
    const Values base = {{child.u16(0x60), {100, 200, 300}},
                         {child.u16(0x66), {-60, -210, -307}},
                         {child.u16(0x4A), 0},
                         {child.u16(0x50), 128},
                         {child.u16(0x2E), 1},
                         {child.u16(0x32), 1},
                         {child.u16(0x36), 1}};
    // The step counts down first, then sets each coordinate to base + count * offset / frames, and
    // subtracts the sine term from the middle one. In the first short step x is 100 + 15 * -60 /
    // 16 = 100 - 56 = 44. The division truncates towards zero; an arithmetic shift would give -57
    // and so 43. The sine answer 0x600 is divided by 128 in a short hop, giving 12, and by 16 in a
    // long one, giving 96. The answer is 1 just when the count lands on 0: a count that starts at
    // 0 goes to -1 and answers 0.
    play({"stage-f", hop_step, {child}, base},
         {
             {"the first short step",
              {{child.u16(0x40), 16}, {arg(1), 0}},
              {resident_sin, 0x600},
              {{resident_sin, 128}},
              only({{child.u16(0x40), 15},
                    {child.u16(0x4A), 128},
                    {child.s16(0x2E), 100 + (15 * -60) / 16},
                    {child.s16(0x32), 200 + (15 * -210) / 16 - 12},
                    {child.s16(0x36), 300 + (15 * -307) / 16}}),
              0},
             {"the last short step",
              {{child.u16(0x40), 1}, {arg(1), 0}},
              {resident_sin, 0},
              {{resident_sin, 128}},
              {{child.s16(0x2E), 100}, {child.s16(0x32), 200}, {child.s16(0x36), 300}},
              1},
             {"a long step",
              {{child.u16(0x40), 64}, {arg(1), 7}},
              {resident_sin, 0x600},
              {{resident_sin, 128}},
              {{child.s16(0x2E), 100 + (63 * -60) / 64},
               {child.s16(0x32), 200 + (63 * -210) / 64 - 96},
               {child.s16(0x36), 300 + (63 * -307) / 64}},
              0},
             {"a countdown past zero",
              {{child.u16(0x40), 0}, {arg(1), 0}},
              {},
              {{resident_sin, 128}},
              {{child.s16(0x40), -1}},
              0},
         });
}

}  // namespace
}  // namespace test

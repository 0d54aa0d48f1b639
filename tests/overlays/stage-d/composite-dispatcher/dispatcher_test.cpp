/*
 * Checks the dispatcher at 0x8012EB54 of a composite actor. The main state chooses between setting
 * up, working, idling and handing the record on. The working pass calls test_part_offsets, runs
 * the block that the type byte picks from a table, then start_pair and group_driver; depending on
 * the record and the progress byte it also updates sub-records, spawns or reacts. Two of the
 * holders are also entered midway, at 0x8012EC08. The refresh flag, type, sub-state and mode in
 * the record carry decisions between steps and on to later calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// The mode half keeps its state in the low bits and a separate flag in bit 15, which is why the
// expectations below pair values such as 5 and 0x8005.
constexpr Place refresh = self.u8(1), variant = self.u8(3), main_state = self.u8(4), type = self.u8(5),
                sub_state = self.u8(6), byte_2B = self.u8(0x2B), half_48 = self.s16(0x48), half_4E = self.s16(0x4E),
                mode = self.u16(0x78), turned_sub_records = mem.u8(0x800BF9D2), object_gate_byte = mem.u8(0x1F800137);
constexpr Address test_part_offsets = 0x80130AC4, resident_80077EBC = 0x80077EBC, start_pair = 0x80131134,
                  group_driver = 0x801316CC, spawn_once = 0x80146348, update_sub_records = 0x8012E8A8;

/// Type t names the handler block at `block`.
Values handler(u32 t, u32 block) { return {{type, t}, {mem.u32(0x80109DEC + 4 * t), block}}; }

// This base keeps the optional steps quiet: progress byte 7 is neither 0 nor 255, so the reaction
// does not set type 4, and variant 1 avoids the spawner. byte_2B starts at 9 so that its clearing
// to 0 is visible, and 0xC8C8 at +0xC8 is easy to recognise as the second argument of spawn_once.
const Values working = {{main_state, 1}, {variant, 1}, {turned_sub_records, 7}, {byte_2B, 9}, {self.u32(0xC8), 0xC8C8}};

TEST(CompositeDispatcher, States) {
    // Main state 0 leads to 0x8012ED84. That set-up leaves 3 when its first sub-record cannot be
    // created, so a failed set-up leads to resident_8007A624 on the next call.
    play({"stage-d-03 stage-d-04 stage-d-17", 0x8012EB54, {self}},
         {
             {"sets up", {}, {}, {{0x8012ED84, self}}, only()},
             {"main state 2 idles", {main_state, 2}, {}, {}, only()},
             {"main state 3 hands it to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
             {"main state 4 idles", {main_state, 4}, {}, {}, only()},
         });
}

TEST(CompositeDispatcher, Handlers) {
    // Type t reads the word at 0x80109DEC + 4 * t, so type 5 uses 0x80109E00, while type 6 goes
    // straight on to start_pair. The foreign word row expects byte_2B to keep its 9, which places
    // the clearing after the dispatch. A nonzero answer from test_part_offsets sets refresh, and
    // update_sub_records then runs in the same pass, after group_driver; a flag set beforehand
    // does the same without the call of resident_80077EBC.
    play({"stage-d-03", 0x8012EB54, {self}, working},
         {
             {"type 6 runs no handler",
              {type, 6},
              {},
              {{test_part_offsets, self}, {start_pair, self}, {group_driver, self}},
              only({{byte_2B, 0}})},
             {"block 0x8012EC08",
              handler(0, 0x8012EC08),
              {},
              {test_part_offsets, {0x8012F494, self}, start_pair, group_driver},
              only({{byte_2B, 0}})},
             {"swing block",
              handler(1, 0x8012EC18),
              {},
              {test_part_offsets, {0x8012F5B4, self}, start_pair, group_driver},
              only({{byte_2B, 0}})},
             {"swing block while object_gate_byte is set",
              handler(1, 0x8012EC18) + Values{{object_gate_byte, 1}},
              {},
              {test_part_offsets, start_pair, group_driver},
              only({{byte_2B, 0}})},
             {"turn block",
              handler(2, 0x8012EC3C),
              {},
              {test_part_offsets, {0x8012FD88, self}, start_pair, group_driver},
              only({{byte_2B, 0}})},
             {"part_swing block",
              handler(3, 0x8012EC4C),
              {},
              {test_part_offsets, {0x80130524, self}, start_pair, group_driver},
              only({{byte_2B, 0}})},
             {"set_up_turn block",
              handler(4, 0x8012EC5C),
              {},
              {test_part_offsets, {0x801313C4, self}, start_pair, group_driver},
              only({{byte_2B, 0}})},
             {"high-RAM block",
              handler(5, 0x8012EC6C),
              {},
              {test_part_offsets, {0x8018C820, self}, start_pair, group_driver},
              only({{byte_2B, 0}})},
             {"a foreign word leaves",
              handler(5, 0x80100000),
              {},
              {test_part_offsets},
              only(),
              any,
              any_stores(),
              {etc},
              0x80100000},
             {"a nonzero test_part_offsets answer raises the refresh flag",
              {type, 6},
              {{test_part_offsets, 1}},
              {test_part_offsets, {resident_80077EBC, self}, start_pair, group_driver, {update_sub_records, self}},
              only({{refresh, 1}, {byte_2B, 0}})},
             {"a set refresh flag still updates",
              {{type, 6}, {refresh, 1}},
              {},
              {test_part_offsets, start_pair, group_driver, update_sub_records},
              only({{byte_2B, 0}})},
             {"byte 3 at 0 calls the spawner",
              {{type, 6}, {variant, 0}},
              {},
              {test_part_offsets, start_pair, group_driver, {spawn_once, self, 0xC8C8}},
              only({{byte_2B, 0}})},
         });
}

TEST(CompositeDispatcher, ProgressReaction) {
    // Progress byte 0 or 255 starts the reaction: mode becomes 5, with bit 15 added for 255, and
    // type 4 with sub-state 0 selects the set_up_turn block for the next call, since this pass is
    // already beyond its handler. With progress byte 7, a mode with bit 0 set is rearmed: bit 15
    // stays and the low part becomes 2, so 0x8005 gives 0x8002. half_4E is then set against the
    // sign of half_48, -128 for 1 and 128 for -1, and left alone for 0.
    play({"stage-d-03", 0x8012EB54, {self}, working + Values{{type, 6}}},
         {
             {"progress byte 0",
              {turned_sub_records, 0},
              {},
              {etc},
              only({{mode, 5}, {type, 4}, {sub_state, 0}, {byte_2B, 0}})},
             {"progress byte 255",
              {{turned_sub_records, 255}, {sub_state, 3}},
              {},
              {etc},
              only({{mode, 0x8005}, {type, 4}, {sub_state, 0}, {byte_2B, 0}})},
             {"no repeat", {{turned_sub_records, 0}, {mode, 0x8005}}, {}, {etc}, only({{byte_2B, 0}})},
             {"rearms, keeping the high bit",
              {{mode, 0x8005}, {half_48, 0}},
              {},
              {etc},
              only({{mode, 0x8002}, {byte_2B, 0}})},
             {"rearms against a positive +0x48",
              {{mode, 5}, {half_48, 1}},
              {},
              {etc},
              only({{mode, 2}, {half_4E, -128}, {byte_2B, 0}})},
             {"and a negative one",
              {{mode, 1}, {half_48, -1}},
              {},
              {etc},
              only({{mode, 2}, {half_4E, 128}, {byte_2B, 0}})},
             {"nothing while bit 0 is clear", {{mode, 0x8000}, {half_48, 1}}, {}, {etc}, only({{byte_2B, 0}})},
         });
}

TEST(CompositeDispatcher, HandlerEntry) {
    // The entry at 0x8012EC08 lies behind the main state check and test_part_offsets, so that call
    // is not expected here. The block takes the record from s1, which therefore has to be given.
    play({"stage-d-04 stage-d-17", 0x8012EB54, {self}, working + Values{{s1, self}}},
         {{"runs the first handler and the rest of the pass",
           {},
           {},
           {{0x8012F494, self}, start_pair, group_driver},
           only({{byte_2B, 0}}),
           any,
           any_stores(),
           {etc},
           caller,
           0x8012EC08}});
}

// The reaction reads the mode once for both of its bits.
TEST(CompositeDispatcher, ReactionReadsTheModeOnce) {
    // With 0x8001, bit 0 asks for the rearming and bit 15 is carried into the stored 0x8002, both
    // from a single load. The list also fixes the order: group_driver comes before the progress
    // byte is read, and +0x48 is read after the mode is stored. Code that read the mode again
    // after the store would find bit 0 clear.
    play({"stage-d-03", 0x8012EB54, {self}, working + handler(6, 0)},
         {{.name = "rearms",
           .given = {{mode, 0x8001}, {half_48, 1}},
           .accesses = {etc, group_driver, load(turned_sub_records), load(self.u16(0x78)),
                        store(self.u16(0x78), 0x8002), load(self.u16(0x48)), etc}}});
}

}  // namespace
}  // namespace test

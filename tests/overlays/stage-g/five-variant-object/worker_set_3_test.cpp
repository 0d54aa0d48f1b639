/*
 * Tests worker set 3, which shares set 2's rise and fall of the level but can take two keys before
 * it replaces anything. A counter byte at 0x800BFA0B decides: when the first move ends with it at
 * 0, another entry runs and the driver returns to the key wait; when it is nonzero, the level
 * comes down and the replacement starts. The replacement then raises the level for a second half,
 * with move_mode at 0, that moves the new object off and closes the cycle.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record class_record = record(0), child = record(1), made = record(2);
constexpr Address entry_wait = 0x80119F78, move_handled_object = 0x80119694, make_handled_object = 0x80119DEC,
                  replace_handled_object = 0x80119E68, ramp_step = 0x80119D58, resident_80074590 = 0x80074590,
                  resident_8003116C = 0x8003116C, resident_80076D68 = 0x80076D68, resident_8006CC1C = 0x8006CC1C,
                  resident_8006CDCC = 0x8006CDCC;
constexpr Place state = class_record.u8(5), sub_state = class_record.u8(6), flag_byte = class_record.u8(0x2B),
                move_mode = class_record.s16(0x40), progress_800BF80A = mem.u8(0x800BF80A), key = mem.u8(0x800BF80B),
                counter = mem.u8(0x800BFA0B), sequence_byte_76 = mem.u8(0x800E807E),
                running_counter = mem.u16(0x1F80017C);

// When an entry ends with move_mode 0, the driver sets it back to 1 and resumes at sub_state 2, so
// the next key is taken with the level still up and its entry leads to the move. The move handler
// had cleared move_mode to ask for this.
TEST(StageGFiveVariantSet3, Driver) {
    play({"stage-g-01", 0x80119C7C, {class_record}, {flag_byte, 1}},
         {
             {"waiting", {state, 0}, {}, {{0x80119390, class_record}}, only({flag_byte, 0})},
             {"an entry of the second half ends: back to the key",
              {{state, 1}, {sub_state, 1}},
              {entry_wait, 1},
              {entry_wait},
              only({{flag_byte, 0}, {class_record.u8(0), 1}, {state, 0}, {sub_state, 2}, {move_mode, 1}})},
             {"one of the first half",
              {{state, 1}, {move_mode, 1}},
              {entry_wait, 1},
              {entry_wait},
              only({{flag_byte, 0}, {state, 2}, {sub_state, 0}})},
             {"still running", {state, 1}, {entry_wait, 0x10000}, {entry_wait}, only({flag_byte, 0})},
             {"moving", {state, 2}, {}, {{0x8011A348, class_record}}, only({flag_byte, 0})},
             {"replacing", {state, 3}, {}, {{0x80119510, class_record}}, only({flag_byte, 0})},
             {"beyond", {state, 4}, {}, {}, only({flag_byte, 0})},
         });
}

TEST(StageGFiveVariantSet3, Waiting) {
    // object_id starts at 7 and stays so in the accepted cases: this set checks the key itself,
    // 0x83 or 0x84, and does not store it.
    const Values keyed{{sub_state, 2}, {flag_byte, 1}, {progress_800BF80A, 1}, {class_record.s16(0x60), 7}};
    // Inside this test the name hides the record made declared above; here it is the writes
    // expected once the object exists.
    const Values made{{class_record.u8(0), 2}, {state, 1}, {sub_state, 0}, {class_record.u8(0x5E), 2}};
    // The last case lists its stores in order: class_record's +0 becomes 1 before the child's
    // +0x2B is cleared, and sub_state follows.
    play({"stage-g-01",
          0x80119390,
          {class_record},
          {class_record.u32(0x14), child},
          {{ramp_step, 1}, {make_handled_object, 1}}},
         {
             {"the child's +0x2B reads 2", {child.u8(0x2B), 2}, {}, {}, only({{move_mode, 1}, {sub_state, 1}})},
             {"raised in the first half",
              {{sub_state, 1}, {move_mode, 1}},
              {},
              {{ramp_step, class_record, 0}},
              only({sub_state, 2})},
             {"raised in the second half", {sub_state, 1}, {}, {ramp_step}, only({{state, 2}, {sub_state, 0}})},
             {"key 83", keyed + Values{key, 0x83}, {}, {{make_handled_object, class_record}}, only(made)},
             {"key 84", keyed + Values{key, 0x84}, {}, {make_handled_object}, only(made)},
             {"key 82 refused", keyed + Values{key, 0x82}, {}, {}, only()},
             {"key 85 refused", keyed + Values{key, 0x85}, {}, {}, only()},
             {"0x800BF80A not 1", keyed + Values{{key, 0x83}, {progress_800BF80A, 2}}, {}, {}, only()},
             {"lowered in the first half",
              {{sub_state, 3}, {move_mode, 1}},
              {},
              {{ramp_step, class_record, 1}},
              only({{state, 3}, {sub_state, 0}})},
             {.name = "lowered at the end of the cycle, its own byte +0 first",
              .given = {{sub_state, 3}, {child.u8(0x2B), 2}},
              .calls = {ramp_step},
              .stores = {{class_record.u8(0), 1}, {child.u8(0x2B), 0}, {sub_state, 0}}},
         });
}

TEST(StageGFiveVariantSet3, MoveAndCount) {
    const Values at{{class_record.u16(0x2E), 40}, {class_record.u16(0x36), 500}, {state, 2}};
    // The first-half move tests the counter at 0 and sets it to 1, which keeps the next arrival
    // from asking for yet another entry. The second half adds 1 whatever the value, so 0xFF wraps
    // to 0 in the byte. Its target is z less 450, 500 giving 50, and it goes straight to lowering
    // the level, without the entry that set 2 runs first.
    play({"stage-g-01", 0x8011A348, {class_record}, at, {move_handled_object, 1}},
         {
             {"to the record's own x and z, counter byte 0: another entry",
              {move_mode, 1},
              {},
              {{move_handled_object, class_record, 40, 500}},
              only({{counter, 1}, {state, 1}, {move_mode, 0}, {sub_state, 0}, {class_record.u8(0x5E), 5}})},
             {"counter byte not 0: the ramp comes down",
              {{move_mode, 1}, {counter, 1}},
              {},
              {move_handled_object},
              only({{state, 0}, {sub_state, 3}})},
             {"the second half: z less 450, counter + 1, wrapping",
              {counter, 0xFF},
              {},
              {{move_handled_object, class_record, 40, 50}},
              only({{counter, 0}, {state, 0}, {sub_state, 3}})},
             {"on the way", {move_mode, 1}, {move_handled_object, 0x10000}, {move_handled_object}, only()},
         });
}

TEST(StageGFiveVariantSet3, Replacement) {
    const Values stepping{{sub_state, 2}, {class_record.u16(0x42), 1}};
    // Id 0x48 has to be in class_record before the call, because replace_handled_object in mode 2
    // passes object_id on to resident_8006FB0C. In sub-state 2 spawning and counting are
    // independent: 16 has its low three bits clear, so a record is made at the position words from
    // +0x2C even though an answer of 0 leaves the count alone. The last count starts the closing
    // sequence, and its end returns to state 0, sub_state 1, to raise the level.
    play({"stage-g-01",
          0x80119510,
          {class_record},
          {},
          {{resident_8003116C, made}, {resident_80076D68, 1}, {resident_8006CDCC, 1}}},
         {
             {"sets the replacement's id before it replaces",
              {sub_state, 0},
              {},
              {{replace_handled_object, class_record, 2, with({class_record.s16(0x60), 0x48})},
               {resident_8006CC1C, 0x800E8008, 0x80129E0C, 30}},
              only({{class_record.s16(0x60), 0x48}, {class_record.u16(0x42), 6}, {sub_state, 1}})},
             {"the sequence of 0x80129E0C over",
              {sub_state, 1},
              {},
              {{resident_8006CDCC, 0x800E8008}},
              only({{sequence_byte_76, 1}, {sub_state, 2}})},
             {"records made while the running count's low three bits are 0, even when resident_80076D68 answers "
              "otherwise",
              stepping + Values{running_counter, 16},
              {resident_80076D68, 0},
              {{resident_80074590, 0x87, 0, 0},
               {resident_8003116C, 0x302, class_record.address + 0x2C, -40},
               {resident_80076D68, class_record}},
              only({made.u8(0x28), 0x80})},
             {"the last run starts the sequence of 0x80129E00",
              stepping + Values{{running_counter, 1}, {sequence_byte_76, 1}},
              {},
              {resident_80076D68, {resident_8006CC1C, 0x800E8008, 0x80129E00, 30}},
              only({{class_record.u16(0x42), 0}, {sequence_byte_76, 0}, {sub_state, 3}})},
             {"the sequence of 0x80129E00 over",
              {sub_state, 3},
              {},
              {resident_8006CDCC},
              only({{state, 0}, {sub_state, 1}})},
             {"beyond", {sub_state, 5}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test

/*
 * Tests worker set 2, whose cycle is framed by a level that rises before and falls after a visit.
 * When the child's +0x2B reads 2, the waiting handler raises the level, takes a key, makes the
 * object and hands over to the entry and the move; it then lowers the level and starts the
 * replacement. A second half raises the level again, moves the new object off, lets an entry end,
 * lowers the level and clears the child's byte. move_mode is 1 in the first half and 0 in the
 * second, the change coming from replace_handled_object, whose writes are not played here.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record class_record = record(0), child = record(1), made = record(2), kept_record = record(3);
constexpr Address entry_wait = 0x80119F78, move_handled_object = 0x80119694, make_handled_object = 0x80119DEC,
                  replace_handled_object = 0x80119E68, ramp_step = 0x80119D58, map_key_to_id = 0x8011A280,
                  resident_80074590 = 0x80074590, resident_8003116C = 0x8003116C, resident_80076D68 = 0x80076D68,
                  resident_8006CC1C = 0x8006CC1C, resident_8006CDCC = 0x8006CDCC;
constexpr Place state = class_record.u8(5), sub_state = class_record.u8(6), flag_byte = class_record.u8(0x2B),
                move_mode = class_record.s16(0x40), progress_800BF80A = mem.u8(0x800BF80A),
                sequence_byte_76 = mem.u8(0x800E807E), running_counter = mem.u16(0x1F80017C);

// State picks the handler and flag_byte is cleared whatever the state, 9 included. An ended entry
// in the second half returns to state 0 with sub_state 3, not 0, so that the waiting handler
// lowers the level before it closes the cycle.
TEST(StageGFiveVariantSet2, Driver) {
    play({"stage-g-01", 0x80119BAC, {class_record}, {flag_byte, 1}},
         {
             {"waiting", {state, 0}, {}, {{0x8011903C, class_record}}, only({flag_byte, 0})},
             {"an entry of the second half ends: the level comes down",
              {state, 1},
              {entry_wait, 1},
              {entry_wait},
              only({{flag_byte, 0}, {state, 0}, {sub_state, 3}})},
             {"one of the first half",
              {{state, 1}, {move_mode, 1}},
              {entry_wait, 1},
              {entry_wait},
              only({{flag_byte, 0}, {state, 2}, {sub_state, 0}})},
             {"moving", {state, 2}, {}, {{0x8011A1F0, class_record}}, only({flag_byte, 0})},
             {"replacing", {state, 3}, {}, {{0x801191B0, class_record}}, only({flag_byte, 0})},
             {"beyond", {state, 9}, {}, {}, only({flag_byte, 0})},
         });
}

// Sub-state 0 watches the child, 1 raises, 2 waits for the key and 3 lowers. Both ramp stages read
// move_mode when the ramp ends: after raising, 1 goes on to the key and 0 to the move; after
// lowering, 1 goes to the replacement and 0 ends the cycle. Ending it resets the child's byte,
// without which sub-state 0 would find 2 again and start over.
TEST(StageGFiveVariantSet2, Waiting) {
    // Both gates are open here, and each is then left out in a case of its own. The key is mapped
    // before the object is made, so a refused key never reaches make_handled_object.
    const Values keyed{{sub_state, 2}, {flag_byte, 1}, {progress_800BF80A, 1}};
    // The usual answers are successes, and a case overrides one to show a failure. An answer of
    // 0x10000 from ramp_step or make_handled_object counts as 0, since its low halfword decides.
    play({"stage-g-01",
          0x8011903C,
          {class_record},
          {class_record.u32(0x14), child},
          {{ramp_step, 1}, {map_key_to_id, 1}, {make_handled_object, 1}}},
         {
             {"the child's +0x2B not 2", {child.u8(0x2B), 1}, {}, {}, only()},
             {"it has", {child.u8(0x2B), 2}, {}, {}, only({{move_mode, 1}, {sub_state, 1}})},
             {"raising", {sub_state, 1}, {ramp_step, 0x10000}, {{ramp_step, class_record, 0}}, only()},
             {"raised in the first half", {{sub_state, 1}, {move_mode, 1}}, {}, {ramp_step}, only({sub_state, 2})},
             {"raised in the second half", {sub_state, 1}, {}, {ramp_step}, only({{state, 2}, {sub_state, 0}})},
             {"+0x2B not 1", {{sub_state, 2}, {progress_800BF80A, 1}}, {}, {}, only()},
             {"0x800BF80A not 1", {{sub_state, 2}, {flag_byte, 1}}, {}, {}, only()},
             {"a refused key", keyed, {map_key_to_id, 0}, {{map_key_to_id, class_record}}, only()},
             {"no object made",
              keyed,
              {make_handled_object, 0x10000},
              {map_key_to_id, {make_handled_object, class_record}},
              only()},
             {"the object is made",
              keyed,
              {},
              {map_key_to_id, make_handled_object},
              only({{class_record.u8(0), 2}, {state, 1}, {sub_state, 0}, {class_record.u8(0x5E), 1}})},
             {"lowering", {sub_state, 3}, {ramp_step, 0}, {{ramp_step, class_record, 1}}, only()},
             {"lowered in the first half",
              {{sub_state, 3}, {move_mode, 1}},
              {},
              {ramp_step},
              only({{state, 3}, {sub_state, 0}})},
             {"lowered at the end of the cycle",
              {{sub_state, 3}, {child.u8(0x2B), 2}},
              {},
              {ramp_step},
              only({{child.u8(0x2B), 0}, {class_record.u8(0), 1}, {sub_state, 0}})},
             {"beyond", {sub_state, 4}, {}, {}, only()},
         });
}

TEST(StageGFiveVariantSet2, Move) {
    // Both coordinates have the top bit set to show the sign extension: 0xFF00 is passed as -256
    // and 0x8100 as -32512. Less 450, z leaves the signed halfword range and wraps to 32574.
    const Values at{{class_record.u16(0x2E), 0xFF00}, {class_record.u16(0x36), 0x8100}, {state, 2}};
    play({"stage-g-01", 0x8011A1F0, {class_record}, at, {move_handled_object, 1}},
         {
             {"to the record's own x and z",
              {move_mode, 1},
              {},
              {{move_handled_object, class_record, -256, -32512}},
              only({{state, 0}, {sub_state, 3}})},
             {"the second half: z less 450, wrapping",
              {},
              {},
              {{move_handled_object, class_record, -256, 0x8100 - 450}},
              only({{state, 1}, {sub_state, 0}, {class_record.u8(0x5E), 5}})},
             {"on the way", {}, {move_handled_object, 0x10000}, {move_handled_object}, only()},
         });
}

// Sub-state 0 replaces in mode 2 and starts a sequence, 1 waits for it and spawns a record, 2
// counts, and 3 waits for the closing sequence. It ends in state 0 with sub_state 1, which raises
// the level again for the second half instead of waiting for the child.
TEST(StageGFiveVariantSet2, Replacement) {
    // kept_record is what sub-state 1 stored at +0x10. When the count ends, its +4 is set to 2,
    // the same write replace_handled_object makes to the object it retires.
    const Values stepping{{sub_state, 2}, {class_record.u16(0x42), 1}, {class_record.u32(0x10), kept_record}};
    // The spawned position keeps x, takes y less 180 and z less 200: 100 gives -80 and 300 gives
    // 100. If no record is made, the handler still moves on to sub-state 2. There a
    // running_counter of 8 has its low three bits clear and calls resident_80074590, while 1 keeps
    // that call out of the other cases.
    play(
        {"stage-g-01",
         0x801191B0,
         {class_record},
         {},
         {{resident_8003116C, made}, {resident_80076D68, 1}, {resident_8006CDCC, 1}}},
        {
            {"replaces and starts the sequence of 0x80129DF4",
             {sub_state, 0},
             {},
             {{replace_handled_object, class_record, 2}, {resident_8006CC1C, 0x800E8008, 0x80129DF4, 30}},
             only({{class_record.u16(0x42), 6}, {sub_state, 1}})},
            {"waits for it", {sub_state, 1}, {resident_8006CDCC, 0}, {{resident_8006CDCC, 0x800E8008}}, only()},
            {"then resident_8003116C makes the spawned record",
             {{sub_state, 1},
              {class_record.u16(0x2E), 10},
              {class_record.u16(0x32), 100},
              {class_record.u16(0x36), 300},
              {mem.u8(0x800BF901), 0x80}},
             {},
             {resident_8006CDCC, {resident_8003116C, 0x301, halves({any, 10, any, -80, any, 100}), -40}},
             only({{sequence_byte_76, 1},
                   {class_record.u32(0x10), made},
                   {made.u8(0x28), 0x80},
                   {made.u8(0x2B), 1},
                   {sub_state, 2}})},
            {"or none",
             {sub_state, 1},
             {resident_8003116C, 0},
             {resident_8006CDCC, resident_8003116C},
             only({{sequence_byte_76, 1}, {sub_state, 2}})},
            {"counts resident_80076D68's answers of 1, calling the resident on one value of the running count in eight",
             stepping + Values{{class_record.u16(0x42), 2}, {running_counter, 8}},
             {},
             {{resident_80074590, 0x86, 0, 0}, {resident_80076D68, class_record}},
             only({class_record.u16(0x42), 1})},
            {"not while it answers other than 1",
             stepping + Values{running_counter, 1},
             {resident_80076D68, 2},
             {resident_80076D68},
             only()},
            {.name = "and sets the made record's lifecycle byte to 2 at the end, reading +0x10 once",
             .given = stepping + Values{{running_counter, 1}, {sequence_byte_76, 1}},
             .calls = {resident_80076D68,
                       {resident_80074590, 0x2A, 0x11, 0},
                       {resident_8006CC1C, 0x800E8008, 0x80129DE8, 30}},
             .holds =
                 only({{class_record.u16(0x42), 0}, {sequence_byte_76, 0}, {kept_record.u8(4), 2}, {sub_state, 3}}),
             .accesses = {etc, resident_8006CC1C, load(class_record.u32(0x10)), store(kept_record.u8(4), 2), etc}},
            {"the sequence of 0x80129DE8 over, the level goes up again",
             {sub_state, 3},
             {},
             {resident_8006CDCC},
             only({{state, 0}, {sub_state, 1}})},
            {"beyond", {sub_state, 4}, {}, {}, only()},
        });
}

}  // namespace
}  // namespace test

/*
 * Tests worker set 1, a state machine whose driver picks a handler by state: 0 waits for a key, 1
 * waits for an entry to end, 2 moves the handled object and 3 replaces it. A keyed cycle runs 0,
 * 1, 2, 3, then 2 and 1 again before it returns to 0. move_mode tells the two passes apart: the
 * key start sets it to 1, and replace_handled_object, answered here without its writes, clears it.
 * Bit 0x80 of progress_phase_byte marks a cycle begun by a key and steers the later handlers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record class_record = record(0), made = record(2);
constexpr Address entry_wait = 0x80119F78, move_handled_object = 0x80119694, make_handled_object = 0x80119DEC,
                  replace_handled_object = 0x80119E68, advance_scroll_a = 0x801255A4, resident_rand = 0x8009A450,
                  resident_80074590 = 0x80074590, resident_8003116C = 0x8003116C, resident_80076D68 = 0x80076D68,
                  resident_8006CC1C = 0x8006CC1C, resident_8006CDCC = 0x8006CDCC;
// sequence_byte_76 lies 0x76 bytes into the block at 0x800E8008 that the sequence calls receive.
// trigger_byte is cleared by the driver after the handler has run, so a handler can still read it.
constexpr Place state = class_record.u8(5), sub_state = class_record.u8(6), trigger_byte = class_record.u8(0x2B),
                move_mode = class_record.s16(0x40), object_id = class_record.s16(0x60),
                progress_phase_byte = mem.u8(0x800BF9FE), progress_800BF80A = mem.u8(0x800BF80A),
                key = mem.u8(0x800BF80B), sequence_byte_76 = mem.u8(0x800E807E), scratch_1F80017C = mem.u16(0x1F80017C),
                bits_800BFA0F = mem.u8(0x800BFA0F), one_time_id_choice = mem.u8(0x800BFA16),
                id_stock = mem.u16(0x800BF9D0);

// entry_wait's answer is judged by its low halfword, so 0x10000 counts as not ended although the
// register is nonzero. Once it has ended, move_mode 1 leads on to the move, while 0 closes the
// cycle and clears the phase byte. A state past the table calls no handler, yet trigger_byte is
// still cleared.
TEST(StageGFiveVariantSet1, Driver) {
    play({"stage-g-01", 0x80119ADC, {class_record}, {trigger_byte, 1}},
         {
             {"waiting", {state, 0}, {}, {{0x8011A10C, class_record}}, only({trigger_byte, 0})},
             {"entry not ended", {state, 1}, {entry_wait, 0x10000}, {entry_wait}, only({trigger_byte, 0})},
             {"entry ended, on to the move",
              {{state, 1}, {move_mode, 1}, {sub_state, 4}},
              {entry_wait, 1},
              {entry_wait},
              only({{trigger_byte, 0}, {state, 2}, {sub_state, 0}})},
             {"entry ended, back to waiting",
              {{state, 1}, {progress_phase_byte, 0x81}},
              {entry_wait, 1},
              {entry_wait},
              only({{trigger_byte, 0}, {state, 0}, {progress_phase_byte, 0}})},
             {"moving", {state, 2}, {}, {{0x80118B50, class_record}}, only({trigger_byte, 0})},
             {"replacing", {state, 3}, {}, {{0x80118C54, class_record}}, only({trigger_byte, 0})},
             {"beyond", {state, 4}, {}, {}, only({trigger_byte, 0})},
         });
}

// A phase byte of 1 starts the move at once, with no key and no object made. Otherwise
// trigger_byte and 0x800BF80A must both be 1 and the key must be 0x7F, 0x80 or 0x92; the
// neighbours 0x81 and 0x91 are refused. A make that answers 0x10000 is a failure, as its low
// halfword is 0, and then nothing is written, so a later call can try again.
TEST(StageGFiveVariantSet1, KeyStart) {
    // The 9s at +0x5E and +0x62 make the clearing of both fields visible.
    const Values keyed{
        {trigger_byte, 1}, {progress_800BF80A, 1}, {class_record.u8(0x5E), 9}, {class_record.u16(0x62), 9}};
    // Phase 0x81 carries bit 0x80, which the move and the replacement test later. The key itself
    // becomes object_id, and the replacement's choice reads it back from there.
    const Values started{
        {class_record.u16(0x62), 0}, {move_mode, 1}, {progress_phase_byte, 0x81}, {state, 1}, {sub_state, 0},
        {class_record.u8(0x5E), 0}};
    play({"stage-g-01", 0x8011A10C, {class_record}, {}, {make_handled_object, 1}},
         {
             {"the phase starts the move",
              {progress_phase_byte, 1},
              {},
              {},
              only({{state, 2}, {sub_state, 0}, {move_mode, 1}})},
             {"no trigger", {{progress_800BF80A, 1}, {key, 0x7F}}, {}, {}, only()},
             {"0x800BF80A not 1", {{trigger_byte, 1}, {key, 0x7F}}, {}, {}, only()},
             {"key 7F",
              keyed + Values{key, 0x7F},
              {},
              {{make_handled_object, class_record}},
              only(started + Values{object_id, 0x7F})},
             {"key 80", keyed + Values{key, 0x80}, {}, {make_handled_object}, only(started + Values{object_id, 0x80})},
             {"key 92", keyed + Values{key, 0x92}, {}, {make_handled_object}, only(started + Values{object_id, 0x92})},
             {"key 81 refused", keyed + Values{key, 0x81}, {}, {}, only()},
             {"key 91 refused", keyed + Values{key, 0x91}, {}, {}, only()},
             {"no object made",
              keyed + Values{key, 0x7F},
              {make_handled_object, 0x10000},
              {make_handled_object},
              only()},
         });
}

TEST(StageGFiveVariantSet1, Move) {
    // z is 0x8000 to cover both readings of a halfword: passed on unchanged it is sign-extended to
    // -32768, and less 270 it wraps round to 32498. The scroll step is the high byte of +0x44, so
    // 0x800 gives 8, and a low byte of 0xFF in the last case does not change that.
    const Values at{{class_record.u16(0x2E), 100}, {class_record.u16(0x36), 0x8000}, {class_record.s16(0x44), 0x800}};
    // With move_mode 1 the target is the record's own position and arrival leads to state 3.
    // Otherwise the target is offset, and phase bit 0x80 decides both the x distance and what
    // follows: set, 100 - 330 and another entry; clear, 100 - 280, the phase going from 1 to 3 and
    // a return to waiting. The scroll advances whether or not the object has arrived, and an
    // answer of 0x10001 counts as arrived.
    play({"stage-g-01", 0x80118B50, {class_record}, at},
         {
             {"to the record's own x and z",
              {move_mode, 1},
              {move_handled_object, 1},
              {{move_handled_object, class_record, 100, -32768}, {advance_scroll_a, 8}},
              only({state, 3})},
             {"phase bit 0x80 set: x less 330, z less 270",
              {progress_phase_byte, 0x80},
              {move_handled_object, 1},
              {{move_handled_object, class_record, 100 - 330, 0x8000 - 270}, advance_scroll_a},
              only({{state, 1}, {sub_state, 0}, {class_record.u8(0x5E), 4}})},
             {"phase bit 0x80 clear: x less 280, z less 270",
              {progress_phase_byte, 0x01},
              {move_handled_object, 0x10001},
              {{move_handled_object, class_record, 100 - 280, 0x8000 - 270}, advance_scroll_a},
              only({{progress_phase_byte, 3}, {state, 0}})},
             {"on the way",
              {class_record.u8(0x44), 0xFF},
              {move_handled_object, 0x10000},
              {move_handled_object, {advance_scroll_a, 8}},
              only()},
         });
}

// Sub-state 0 of the replacing handler picks the next object id and the mode for
// replace_handled_object. Without phase bit 0x80 it takes id -1 and mode 0 and goes straight to
// sub-state 2, starting no sequence. Otherwise the ids 0x80 and 0x92 have fixed successors, tested
// before the one-time id and the random table, as neither case calls resident_rand.
TEST(StageGFiveVariantSet1, Choice) {
    const Values chosen{{sub_state, 0}, {progress_phase_byte, 0x80}};
    // Count 6 is what sub-state 2 later counts down, and sub-state 1 waits for the sequence
    // started here.
    const Values sequence{{class_record.u16(0x42), 6}, {sub_state, 1}};
    const Calls sequence_0x80129DD0{{resident_8006CC1C, 0x800E8008, 0x80129DD0, 30}};
    // The random number's low four bits index the halfwords at 0x8012A120: 0x13 gives 3, offset 6.
    // For indexes 13 and 5 a bit position is kept at 0x8012A140 + 2 * (index - 4), so 13 reads
    // offset 18. Position 6 with stock 0x80 holds 2 and drops to 1, leaving 0x40; stock 0x3F holds
    // 0 there, so entry 0 is used. Id 0x5C keeps its entry despite an empty stock, because its
    // byte at 0x800BFAB4 is 0. Entries placed through mode 1 get bit 0x80 added, 0x44 becoming
    // 0xC4, and +0x62 set to 1.
    play({"stage-g-01", 0x80118C54, {class_record}, chosen},
         {
             {"phase bit 0x80 clear: mode 0, through the spawner",
              {progress_phase_byte, 0},
              {},
              {{replace_handled_object, class_record, 0}},
              only({{object_id, -1},
                    {progress_phase_byte, 2},
                    {class_record.u16(0x42), 6},
                    {sequence_byte_76, 1},
                    {sub_state, 2}})},
             {"key 0x80, bit 0 of 0x800BFA0F set",
              {{object_id, 0x80}, {bits_800BFA0F, 3}},
              {},
              Calls{{replace_handled_object, class_record, 2}} + sequence_0x80129DD0,
              only(sequence + Values{{bits_800BFA0F, 2}, {object_id, 0x81}})},
             {.name = "and bit 0 clear: bit 1 cleared, 0x800BFA0F read once",
              .given = {{object_id, 0x80}, {bits_800BFA0F, 2}},
              .calls = {{replace_handled_object, class_record, 2}, resident_8006CC1C},
              .holds = only(sequence + Values{{bits_800BFA0F, 0}, {object_id, 0x82}}),
              .accesses = {etc, load(object_id), load(bits_800BFA0F), store(bits_800BFA0F, 0), store(object_id, 0x82),
                           etc}},
             {"key 0x92 takes 0x93",
              {object_id, 0x92},
              {},
              {{replace_handled_object, class_record, 2}, resident_8006CC1C},
              only(sequence + Values{object_id, 0x93})},
             {"the one-time id when 0x800BFA16 is 0 and the random bit is set",
              {one_time_id_choice, 0},
              {resident_rand, 1},
              {resident_rand, {replace_handled_object, class_record, 2}, resident_8006CC1C},
              only(sequence + Values{{one_time_id_choice, 3}, {object_id, 0x4A}})},
             {"and always when 0x800BFA16 is 1",
              {one_time_id_choice, 1},
              {},
              {{replace_handled_object, class_record, 2}, resident_8006CC1C},
              only(sequence + Values{{one_time_id_choice, 3}, {object_id, 0x4A}})},
             {"a low table index keeps the stock",
              {{one_time_id_choice, 2}, {mem.s16(0x8012A120 + 6), 0x44}, {id_stock, 0xFFFF}},
              {resident_rand, 0x13},
              {resident_rand, {replace_handled_object, class_record, 1}, resident_8006CC1C},
              only(sequence + Values{{object_id, 0xC4}, {class_record.u16(0x62), 1}})},
             {.name = "a stocked index takes one from its field, the entry read twice before the stock and again after",
              .given = {{one_time_id_choice, 2},
                        {mem.s16(0x8012A120 + 26), 0x50},
                        {mem.s16(0x8012A140 + 18), 6},
                        {id_stock, 0x80}},
              .answers = {resident_rand, 13},
              .calls = {resident_rand, {replace_handled_object, class_record, 2}, resident_8006CC1C},
              .holds = only(sequence + Values{{object_id, 0x50}, {id_stock, 0x40}}),
              .accesses = {etc, resident_rand, load(mem.u16(0x8012A120 + 26)), load(mem.u16(0x8012A120 + 26)),
                           load(id_stock), load(mem.s16(0x8012A140 + 18)), store(id_stock, 0x40),
                           load(mem.u16(0x8012A120 + 26)), store(object_id, 0x50), etc}},
             {"an exhausted one falls back to entry 0",
              {{one_time_id_choice, 2}, {mem.s16(0x8012A120), 0x33}, {mem.s16(0x8012A140 + 18), 6}, {id_stock, 0x3F}},
              {resident_rand, 13},
              {resident_rand, {replace_handled_object, class_record, 1}, resident_8006CC1C},
              only(sequence + Values{{object_id, 0xB3}, {class_record.u16(0x62), 1}})},
             {.name = "an id whose byte at 0x800BFAB4 is 0 skips the stock, its entry read twice before the test",
              .given = {{one_time_id_choice, 2},
                        {mem.s16(0x8012A120 + 10), 0x5C},
                        {mem.s16(0x8012A140 + 2), 0},
                        {id_stock, 0}},
              .answers = {resident_rand, 5},
              .calls = {resident_rand, {replace_handled_object, class_record, 1}, resident_8006CC1C},
              .holds = only(sequence + Values{{object_id, 0xDC}, {class_record.u16(0x62), 1}}),
              .accesses = {etc, resident_rand, load(mem.u16(0x8012A120 + 10)), load(mem.u16(0x8012A120 + 10)),
                           load(mem.u8(0x800BFAB4 + 0x5C)), store(object_id, 0x5C), etc}},
         });
}

TEST(StageGFiveVariantSet1, Replacement) {
    // The count starts at 1 so that a single answer of 1 from resident_80076D68 ends it. The three
    // coordinates differ, so a mix-up in the spawned position would show.
    const Values stepping{{sub_state, 2},
                          {class_record.u16(0x2E), 1000},
                          {class_record.u16(0x32), 40},
                          {class_record.u16(0x36), 7},
                          {class_record.u16(0x42), 1}};
    // Sub-state 1 waits for the sequence, 2 spawns records and counts, 3 waits for the closing
    // sequence. The random bit picks the side, 1 giving 1000 + 180 and 0 giving 1000 - 180, and y
    // is 50 less, 40 becoming -10. The position is passed as three words with the coordinate in
    // the high halfword, hence the any before each value. If no record is made, the +0x28 write is
    // skipped but the count goes on. Phase bit 0x80 decides whether the closing sequence is played
    // or the handler goes straight to the move.
    play({"stage-g-01", 0x80118C54, {class_record}, {}, {{resident_8003116C, made}, {resident_80076D68, 1}}},
         {
             {"the sequence of 0x80129DD0 running", {sub_state, 1}, {}, {{resident_8006CDCC, 0x800E8008}}, only()},
             {"the sequence of 0x80129DD0 done",
              {sub_state, 1},
              {resident_8006CDCC, 5},
              {resident_8006CDCC},
              only({{sequence_byte_76, 1}, {sub_state, 2}})},
             {"a record at x + 180; the count ends without the key bit",
              stepping + Values{sequence_byte_76, 1},
              {resident_rand, 1},
              {{resident_80074590, 133, 0, 0},
               resident_rand,
               {resident_8003116C, 8, halves({any, 1180, any, -10, any, 7}), 0},
               {resident_80076D68, class_record}},
              only({{made.u8(0x28), 0x80},
                    {class_record.u16(0x42), 0},
                    {sequence_byte_76, 0},
                    {state, 2},
                    {sub_state, 0}})},
             {"at x - 180, with the key bit: the sequence of 0x80129DDC",
              stepping + Values{{progress_phase_byte, 0x80}, {scratch_1F80017C, 8}},
              {{resident_rand, 0}, {resident_8003116C, 0}},
              {resident_80074590,
               resident_rand,
               {resident_8003116C, 8, halves({any, 820})},
               resident_80076D68,
               {resident_8006CC1C, 0x800E8008, 0x80129DDC, 30}},
              only({{class_record.u16(0x42), 0}, {sub_state, 3}})},
             {"no record unless the low three bits of 0x1F80017C are 0, no count unless resident_80076D68 answers 1",
              stepping + Values{scratch_1F80017C, 3},
              {resident_80076D68, 2},
              {resident_80076D68},
              only()},
             {"the sequence of 0x80129DDC done",
              {sub_state, 3},
              {resident_8006CDCC, 1},
              {resident_8006CDCC},
              only({{state, 2}, {sub_state, 0}})},
             {"beyond", {sub_state, 4}, {}, {}, only()},
         });
}

// Set 1's driver marks each store at its own instruction, and set 2's copy of it
// at the same places 0xD0 further on.
TEST(StageGFiveVariantSet1, DriverStoreMarks) {
    constexpr Place flag_byte = class_record.u8(0x2B);  // set 2's word for it
    // The clear of trigger_byte has a different instruction for different paths: 0x80119B98 after
    // an ended entry, 0x80119B2C beyond the table, 0x80119B8C after the move. One shared clear
    // would give the right memory but the wrong marks. It also has to come last, after the state
    // writes.
    play({"stage-g-01", 0x80119ADC, {class_record}, {trigger_byte, 1}, {{entry_wait, 1}}},
         {{.name = "entry ended, back to waiting",
           .given = {{state, 1}, {progress_phase_byte, 0x81}},
           .stores = {{state, 0, marked(0x80119B74)},
                      {progress_phase_byte, 0, marked(0x80119B7C)},
                      {trigger_byte, 0, marked(0x80119B98)}}},
          {.name = "on to the move",
           .given = {{state, 1}, {move_mode, 1}},
           .stores = {{state, 2, marked(0x80119B64)},
                      {sub_state, 0, marked(0x80119B6C)},
                      {trigger_byte, 0, marked(0x80119B98)}}},
          {.name = "beyond", .given = {state, 4}, .stores = {{trigger_byte, 0, marked(0x80119B2C)}}},
          {.name = "moving", .given = {state, 2}, .stores = {{trigger_byte, 0, marked(0x80119B8C)}}}});
    // The driver begins at 0x80119BAC, 0xD0 past set 1's, and the marks keep that distance:
    // 0x80119B74 becomes 0x80119C44. What differs is the second store, which puts 3 in sub_state
    // where set 1 clears the phase byte.
    play({"stage-g-01", 0x80119BAC, {class_record}, {flag_byte, 1}, {{entry_wait, 1}}},
         {{.name = "set 2, back to lower the level",
           .given = {state, 1},
           .stores = {{state, 0, marked(0x80119C44)},
                      {sub_state, 3, marked(0x80119C4C)},
                      {flag_byte, 0, marked(0x80119C68)}}},
          {.name = "set 2, beyond", .given = {state, 4}, .stores = {{flag_byte, 0, marked(0x80119BFC)}}}});
}

}  // namespace
}  // namespace test

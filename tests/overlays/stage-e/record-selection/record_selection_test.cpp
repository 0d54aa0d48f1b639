/*
 * Checks how stage-e-05 code selects a record from a list, first as a whole pass and then through
 * its separate routines called directly. The pass lowers a cursor, loads an entry, tries the step
 * for its kind and stops at the first one that resident_80024BD8 accepts, leaving the record in
 * the chosen word. The best-candidate routine instead asks resident_8002300C and keeps the record
 * whose value is smallest. The steps share scratch memory for the chosen record, the smallest
 * value and the cursor, so the cases give those words starting contents and check what remains.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

// X of the pass and the kind-0x17 step, A of the two handlers: one record.
constexpr Record record_x = acting, record_a = acting, anchor_record = record(4);
// second_list_pass reaches the steps through a record's kind, while the tests below also call the
// other three directly. That is why their conditions on the kind and on the record's bytes can be
// checked apart.
constexpr Address second_list_pass = 0x80110214, kind_17_step = 0x80110504, take_at_once = 0x80110A18,
                  keep_best_candidate = 0x80110788;
constexpr Address resident_80024BD8 = 0x80024BD8, resident_8002300C = 0x8002300C;
// candidate is where the value to compare is read after resident_8002300C has answered; smallest
// and chosen must change together, as they describe the same record. The last three places belong
// to the extra writes made when +3 is above 10.
constexpr Place chosen = mem.u32(0x1F800080), smallest = mem.s32(0x1F800084), candidate = mem.s32(0x1F80008C),
                object_gate_byte = mem.u8(0x1F800137), scratch_166 = mem.u16(0x1F800166),
                scratch_190 = mem.u16(0x1F800190);

// Three different reaches, so that a result shows which record it was computed from. Both formulas
// add the reach of the acting record to that of the selected one and take away a constant.
const Values reaches{{record_x.u16(0x80), 30}, {first.u16(0x80), 40}, {second.u16(0x80), 50}};
// +0x152 is the sum of the reaches less 12: 30 + 40 - 12 = 58. The step also stores 0 at +0x15C;
// that shows in the ordered stores of the cases, not in this list of final values.
const Values kind_17_written{
    {first.u8(0x29), 1}, {record_x.u8(0x164), 1}, {chosen, first}, {object_pass_cursor, 0}, {record_x.u16(0x152), 58}};
// Here 40 is taken away, not 12: 30 + 40 - 40 = 30. Unlike the kind-0x17 step, this one also
// writes +0x156, puts 2 instead of 1 in +0x164 and leaves the selected record's +0x29 alone.
const Values taken_written{{record_a.u16(0x156), 20},
                           {record_a.u8(0x164), 2},
                           {chosen, first},
                           {object_pass_cursor, 0},
                           {record_a.u16(0x152), 30}};
// Added on top of kind_17_written when the selected record's +3 is above 10. The byte is compared
// unsigned, as the case with 200 shows, and 10 itself is not enough.
const Values gate_written{{object_gate_byte, 2}, {record_x.u8(4), 4}, {scratch_166, 0}, {scratch_190, 0}};

// The pass never clears the chosen word, so when nothing is accepted it returns whatever the word
// held before. A caller cannot take a non-zero result as proof of a selection. The cursor ends at
// 0 in either case, also when the walk stops early with an entry still left.
TEST(StageESecondListPass, TheFirstAcceptedRecordIsSelected) {
    // chosen starts at 0x1234 and the cursor at 9, so that a value left over can be told from one
    // that was written. second is ready for the kind-0x16 step, which needs a non-zero +0xBF, and
    // so can be taken once first is refused.
    const Values given =
        reaches + listed(list_1b, {first, second}) + taking_part(first, 0x17) + taking_part(second, 0x16)
        + Values{{first.u32(0xC0), anchor_record}, {second.u8(0xBF), 1}, {chosen, 0x1234}, {object_pass_cursor, 9}};
    // When second is taken, +0x152 is 30 + 50 - 40 = 40. The wrap case gives 2 + 8 - 12 = -2,
    // stored as 0xFFFE with no lower limit. In the bit case second has 2 at +0, so another bit
    // being set does not let a record take part.
    play({"stage-e-05", second_list_pass, {record_x}, given, {resident_80024BD8, 1}},
         {
             {.name = "a kind-0x17 record",
              .calls = {{resident_80024BD8, record_x, first, anchor_record}},
              .holds = only(kind_17_written),
              .result = first,
              .stores = {{object_pass_cursor, 2},
                         {object_pass_cursor, 1},
                         {first.u8(0x29), 1},
                         {record_x.u8(0x164), 1},
                         {record_x.u8(0x15C), 0},
                         {chosen, first},
                         {object_pass_cursor, 0},
                         {record_x.u16(0x152), 58}},
              // the list and its count are read before the registers are saved
              .accesses = {load(mem.u32(0x1F80014C)), load(mem.u8(0x1F800152)), save(s0), save(s1), save(s2), save(s3),
                           save(s4), save(s5), save(s6), save(ra), store(object_pass_cursor, 2),
                           load(object_pass_cursor), store(object_pass_cursor, 1), load(list_1b.entries.u32(0)),
                           etc}},  // the cursor stored back before the entry is loaded
             {"a +3 above 10 makes the gate writes",
              {first.u8(3), 11},
              {},
              {{resident_80024BD8}},
              only(kind_17_written + gate_written),
              first,
              {{object_pass_cursor, 2},
               {object_pass_cursor, 1},
               {first.u8(0x29), 1},
               {record_x.u8(0x164), 1},
               {record_x.u8(0x15C), 0},
               {chosen, first},
               {object_pass_cursor, 0},
               {record_x.u16(0x152), 58},
               {object_gate_byte, 2},
               {record_x.u8(4), 4},
               {scratch_166, 0},
               {scratch_190, 0}}},
             {"a +3 of 10 does not", {first.u8(3), 10}, {}, {{resident_80024BD8}}, only(kind_17_written), first},
             {"a refusal goes on to the kind-0x16 step",
              {},
              {resident_80024BD8, {0, 1}},
              {{resident_80024BD8, record_x, first, anchor_record}, {resident_80024BD8, record_x, second}},
              only({{record_x.u16(0x156), 20},
                    {record_x.u8(0x164), 2},
                    {chosen, second},
                    {object_pass_cursor, 0},
                    {record_x.u16(0x152), 40}}),
              second},
             {"a record whose +0x47 is 2 is passed over without a test",
              {first.u8(0x47), 2},
              {},
              {{resident_80024BD8, record_x, second}}},
             {"so is one that passes neither step",
              {{first.u8(2), 0x16}, {second.u8(0xBF), 0}, {first.u8(0xBF), 0}},
              {},
              {},
              only({object_pass_cursor, 0}),
              0x1234},
             {"and one whose bit 0x01 of +0 is clear",
              {{first.u8(0), 0}, {second.u8(0), 2}},
              {},
              {},
              only({object_pass_cursor, 0}),
              0x1234},
             {"an empty list answers what the word held",
              {mem.u8(list_1b.count), 0},
              {},
              {},
              only({object_pass_cursor, 0}),
              0x1234},
             {"+0x152 wraps",
              {{first.u16(0x80), 8}, {record_x.u16(0x80), 2}},
              {},
              {{resident_80024BD8}},
              only(kind_17_written + Values{record_x.u16(0x152), 0xFFFE})},
         });
}

TEST(StageESecondListPass, EachStepAlone) {
    // Kind 0x30 is neither 0x16 nor 0x17. Both steps still accept the record, which shows that the
    // kind is tested by the pass and not again inside them.
    const Values given = reaches + Values{{first.u32(0xC0), anchor_record}, {first.u8(2), 0x30}};
    play({"stage-e-05", kind_17_step, {record_x, first}, given, {resident_80024BD8, 1}},
         {
             // v0 is left as the game leaves it: the scratchpad's address, the +0x47 value tested, or the refusal's 1.
             {"the kind-0x17 step, whatever the kind",
              {},
              {},
              {{resident_80024BD8, record_x, first, anchor_record}},
              only(kind_17_written),
              0x1F800000},
             {"and the gate writes",
              {first.u8(3), 200},
              {},
              {{resident_80024BD8}},
              only(kind_17_written + gate_written),
              0x1F800000},
             {"a record whose +0x47 is 2", {first.u8(0x47), 2}, {}, {}, only(), 2},
             {"a refusal", {}, {resident_80024BD8, 0}, {{resident_80024BD8}}, only(), 1},
         });
    // The +0xBF condition belongs to this step itself: at 0 it returns before making any call. The
    // wrap case is 20 + 10 - 40 = -10, stored as 0xFFF6.
    play({"stage-e-05", take_at_once, {record_a, first}, given + Values{first.u8(0xBF), 1}, {resident_80024BD8, 1}},
         {
             {"taken at once",
              {},
              {},
              {{resident_80024BD8, record_a, first, anchor_record}},
              only(taken_written),
              0x1F800000,
              {{record_a.u16(0x156), 20},
               {record_a.u8(0x164), 2},
               {chosen, first},
               {object_pass_cursor, 0},
               {record_a.u16(0x152), 30}}},
             {"B's +0xBF at 0", {first.u8(0xBF), 0}, {}, {}, only(), 0},
             {"a refusal", {}, {resident_80024BD8, 0}, {{resident_80024BD8}}, only(), 0x14},
             {"+0x152 wraps",
              {{first.u16(0x80), 10}, {record_a.u16(0x80), 20}},
              {},
              {{resident_80024BD8}},
              only(taken_written + Values{record_a.u16(0x152), 0xFFF6})},
         });
}

// A record passes its gate, then the call, then a strict signed comparison, and only then are
// smallest and chosen rewritten. Which byte is the gate depends on the kind: +0xBF for kind 0x19
// and +0x5E for others, and the byte that does not apply is ignored.
TEST(StageEBestCandidate, ASmallerValueSelectsTheRecord) {
    // candidate is set beforehand because the call here only answers 1 and writes nothing. At 499
    // it is just below smallest, and chosen holds second, so a replacement is visible.
    const Values given{{first.s16(0x80), 100}, {smallest, 500}, {candidate, 499}, {chosen, second}};
    // The third argument is +0x80 plus 400. In the first case its 500 comes from 100 + 400 and
    // only happens to equal smallest. With 0x7FFF the sum is 0x818F, which would turn negative if
    // cut to a signed halfword; -400 gives 0 and the call is still made.
    play({"stage-e-05", keep_best_candidate, {record_a, first}, given, {resident_8002300C, 1}},
         {
             {"smaller", {}, {}, {{resident_8002300C, record_a, first, 500}}, only({{smallest, 499}, {chosen, first}})},
             {"equal does not", {candidate, 500}, {}, {{resident_8002300C}}, only()},
             {"a negative value beats a positive one",
              {candidate, -1},
              {},
              {{resident_8002300C}},
              only({{smallest, -1}, {chosen, first}})},
             {"resident_8002300C answers 0", {}, {resident_8002300C, 0}, {{resident_8002300C}}, only()},
             {"+0x5E gates other kinds", {first.u8(0x5E), 1}, {}, {}, only()},
             {"whatever +0xBF holds", {first.u8(0xBF), 1}, {}, {{resident_8002300C}}},
             {"+0xBF gates kind 0x19", {{first.u8(2), 0x19}, {first.u8(0xBF), 1}}, {}, {}, only()},
             {"whatever +0x5E holds", {{first.u8(2), 0x19}, {first.u8(0x5E), 1}}, {}, {{resident_8002300C}}},
             {"the reach is summed in 32 bits",
              {first.s16(0x80), 0x7FFF},
              {},
              {{resident_8002300C, record_a, first, 0x818F}}},
             {"and may come to 0", {first.s16(0x80), -400}, {}, {{resident_8002300C, record_a, first, 0}}},
         });
}

// A closed gate runs the entry (8), the gate's load (3 for kind 0x19, else 1), its test (3) and the close, the 4
// instructions before the next routine at 0x8011080C.
TEST(StageEBestCandidate, AClosedGateRunsToTheEndOfItsCode) {
    const struct {
        const char* name;
        Values given;
        // The expected totals are kept as sums of the parts named above, 18 and 16, so a mismatch
        // can be traced to a part. The difference of 2 is the longer gate load for kind 0x19.
        u64 cycles;
    } paths[] = {{"by +0xBF", {{first.u8(2), 0x19}, {first.u8(0xBF), 1}}, 8 + 3 + 3 + 4},
                 {"by +0x5E", {first.u8(0x5E), 1}, 8 + 1 + 3 + 4}};
    for (const auto& path : paths) {
        // A new machine for each path keeps memory and the cycle count of one from reaching the
        // other.
        Machine machine("stage-e-05");
        machine.given(path.given);
        // No answer is set up for resident_8002300C, since a closed gate returns before that call.
        machine.call(keep_best_candidate, record_a, first);
        // EXPECT_EQ lets the loop go on after a mismatch, and the name tells which gate failed.
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

}  // namespace
}  // namespace test::passes

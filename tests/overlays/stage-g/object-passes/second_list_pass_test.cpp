/*
 * Checks the pass that takes a record through the second object list and treats each active entry
 * by its kind, and checks one of the routines it calls. A jump table that begins at kind 12 leads
 * to a plain call, to a claim on a faced object, to a walk over the object's segments through a
 * second table, or to nothing. The list walk keeps its remaining count in a scratchpad byte that
 * called routines can clear. A claim goes to shared memory and is refused while the claim word is
 * already set. The routine at 0x801114B0, reached for kind 19, is also played by itself, as it
 * moves the record out of a circle.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), object = record(1), other = record(2), list = record(9), point = record(3),
                 segment_0 = record(4), segment_1 = record(5);
constexpr Address second_list_contact_pass = 0x80111974, resident_8002300C = 0x8002300C, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, resident_isqrt = 0x80084080, resident_atan2 = 0x80085690,
                  resident_8001EC3C = 0x8001EC3C;
// The claim word doubles as the lock: a nonzero value refuses a further claim, and the pointer and
// code beside it then stay as they were. The kind belongs to the object, while the flag bits
// belong to the record that makes the pass.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800150), kind = object.u8(2),
                flag_bits = self.u16(0x17E), claim_word = mem.u16(0x1F80018E), claimed_object = mem.u32(0x1F800184),
                claim_code = mem.u8(0x800BF840);

// The kind table from kind 12 on, and the segment-type table behind it.
const Values tables{{mem.u32(0x80109284),
                     {0x80111A20, 0x80111A34, 0x80111A48, 0x80111A5C, 0x80111A70, 0x80111A84, 0x80111A98, 0x80111B6C,
                      0x80111B80, 0x80111C84, 0x80111C9C, 0x80111CB4, 0x80111CE8}},
                    {mem.u32(0x80109284 + 4 * 29), 0x80111CE8},
                    {mem.u32(0x801092FC), {0x80111BE8, 0x80111C04, 0x80111C20, 0x80111C3C, 0x80111C58}}};
// The list already holds two entries, but with the count at 1 the walk stops after the first. Rows
// that want the second one raise the count and make that object active with byte +0 at 1.
const Values listed{{mem.u32(0x1F800148), list}, {count, 1}, {list.u32(0), {object, other}}, {object.u8(0), 1}};

// The order matters because the cursor is also the index. A count of 1 is stored, read back,
// lowered to 0 and stored again before entry 0 is loaded. A routine called for that entry thus
// finds the lowered value in memory, and what it writes there decides whether the walk goes on.
TEST(StageGSecondListPass, CountsDownBeforeItTakesTheEntry) {
    play({"stage-g-01", second_list_contact_pass, {self}, tables + listed},
         {{.name = "the walk",
           .accesses = {etc, store(object_pass_cursor, 1), load(object_pass_cursor, 1), store(object_pass_cursor, 0),
                        load(list.u32(0)), etc}}});
}

// The word is found at 0x80109284 + 4 * (kind - 12). Kind 21 is index 9, so it reads 0x801092A8
// and jumps to 0x80111C84, which passes 2 as a third argument; kind 22 reads the next word, shares
// the same routine and passes 3. Kinds 11 and 42 lie just outside the 30 words and must be turned
// away before the load. Kinds 24 and 41 are inside, but share a case that calls nothing.
TEST(StageGSecondListPass, EachKindIsHandedToItsRoutine) {
    play({"stage-g-01 stage-g-08", second_list_contact_pass, {self}, {tables, listed}},
         {
             {"an empty list", {count, 0}, {}, {}, only({object_pass_cursor, 0})},
             {"inactive", {{kind, 12}, {object.u8(0), 2}}, {}, {}, only({object_pass_cursor, 0})},
             {"below the table", {kind, 11}, {}, {}, only({object_pass_cursor, 0})},
             {"above it", {kind, 42}, {}, {}, only({object_pass_cursor, 0})},
             {"the table's last kind calls nothing", {kind, 41}, {}, {}, only({object_pass_cursor, 0})},
             {"kind 12", {kind, 12}, {}, {{0x8010FE90, self, object}}, only({object_pass_cursor, 0})},
             {"kind 13", {kind, 13}, {}, {{0x80020868, self, object}}},
             {"kind 14", {kind, 14}, {}, {{0x8002311C, self, object}}},
             {"kind 15", {kind, 15}, {}, {{0x8011053C, self, object}}},
             {"kind 16", {kind, 16}, {}, {{0x80023764, self, object}}},
             {"kind 17", {kind, 17}, {}, {{0x8010FFF4, self, object}}},
             {"kind 19", {kind, 19}, {}, {{0x801114B0, self, object}}},
             {"kind 21", {kind, 21}, {}, {{0x801101D4, self, object, 2}}},
             {"kind 22", {kind, 22}, {}, {{0x801101D4, self, object, 3}}},
             {"kind 24", {kind, 24}, {}, {}, only({object_pass_cursor, 0})},
             {"every object in turn",
              {{count, 2}, {kind, 12}, {other.u8(0), 1}, {other.u8(2), 17}},
              {},
              {{0x8010FE90, self, object}, {0x8010FFF4, self, other}}},
             {"a routine that clears the count ends the pass",
              {{count, 2}, {kind, 12}, {other.u8(0), 1}, {other.u8(2), 17}},
              {0x8010FE90, sets({object_pass_cursor, 0})},
              {0x8010FE90}},
             {"a word of no case leaves for it",
              {{kind, 12}, {mem.u32(0x80109284), 0x80120000}},
              {},
              {},
              {},
              any,
              any_stores(),
              {etc},
              0x80120000},
         });
}

// Flag bit 0x200 is tested before the call, so such a record never reaches resident_80022F04. On a
// nonzero answer the cursor has already been lowered, and then byte +0 is stored before byte +4.
// Byte +0 at 2 is also the value the walk treats as inactive, so a later pass skips the object.
TEST(StageGSecondListPass, Case80111CB4SetsBytesZeroAndFour) {
    play({"stage-g-01 stage-g-08", second_list_contact_pass, {self}, {tables, listed, {kind, 23}}, {0x80022F04, 1}},
         {
             {"resident_80022F04 answers nonzero",
              {},
              {},
              {{0x80022F04, self, object}},
              only({{object.u8(0), 2}, {object.u8(4), 2}, {object_pass_cursor, 0}}),
              any,
              {{object_pass_cursor, 1}, {object_pass_cursor, 0}, {object.u8(0), 2}, {object.u8(4), 2}}},
             {"no contact", {}, {0x80022F04, 0}, {0x80022F04}, only({object_pass_cursor, 0})},
             {"a record with flag bit 0x200", {flag_bits, 0x200}, {}, {}, only({object_pass_cursor, 0})},
             {"bit 0x8000 is not bit 0x200", {flag_bits, 0x8000}, {}, {0x80022F04}, {object.u8(0), 2}},
         });
}

// Kind 18, which the table here sends to the case at 0x80111A98: a record that faces the object in contact claims
// the target.
Answers touching(int angle) { return {resident_8002300C, sets({mem.u32(0x1F80009C), angle}, 1)}; }

// The contact routine leaves its angle at 0x1F80009C, and the record's own angle at +0x56 is taken
// from it. Just the low 12 bits of the difference count, 4096 being a full turn: 0x7064 less 100
// is 0x7000, which comes to 0 and claims. The limit is 512 either way, inclusive, so 3584 passes
// as -512. In state 31, byte +5, the pointer at +0x10 must also be this object.
TEST(StageGSecondListPass, Case80111A98ClaimsTheFacedObject) {
    // The cursor stands here because the walk has counted its single entry down to 0, not because
    // the claim writes it. The test that enters at the claim tests expects the other three values
    // without it.
    const Values claim{{claim_word, 0x1200}, {claimed_object, object}, {claim_code, 75}, {object_pass_cursor, 0}};
    play({"stage-g-01 stage-g-08",
          second_list_contact_pass,
          {self},
          {tables, listed, {kind, 18}, {object.s16(0x80), 40}},
          touching(0)},
         {
             {"no contact",
              {},
              {resident_8002300C, 0},
              {{resident_8002300C, self, object, 40}},
              only({object_pass_cursor, 0})},
             {"facing it",
              {},
              {},
              {{resident_8002300C, self, object, 40}},
              only(claim),
              any,
              {{object_pass_cursor, 1},
               {object_pass_cursor, 0},
               {claim_word, 0x1200},
               {claimed_object, object},
               {claim_code, 75}}},
             {"512 either way", {}, touching(512), {etc}, only(claim)},
             {"-512", {}, touching(4096 - 512), {etc}, only(claim)},
             {"513 is not", {}, touching(513), {etc}, only({object_pass_cursor, 0})},
             {"only the angle's 12 bits", {self.u16(0x56), 100}, touching(0x7064), {etc}, only(claim)},
             {"the claim word already set",
              {claim_word, 0x4000},
              {},
              {etc},
              only({{claim_word, 0x4000}, {object_pass_cursor, 0}})},
             {"object_gate_byte set", {mem.u8(0x1F800137), 2}, {}, {etc}, only({object_pass_cursor, 0})},
             {"the object is left out of claims", {object.u8(0), 3}, {}, {etc}, only({object_pass_cursor, 0})},
             {"a record with flag bit 0x8000", {flag_bits, 0x8000}, {}, {etc}, only({object_pass_cursor, 0})},
             {"a record with flag bit 0x200", {flag_bits, 0x200}, {}, {etc}, only({object_pass_cursor, 0})},
             {"state 31 with another parent",
              {{self.u8(5), 31}, {self.u32(0x10), other}},
              {},
              {etc},
              only({object_pass_cursor, 0})},
             {"state 31 with the object as its parent",
              {{self.u8(5), 31}, {self.u32(0x10), object}},
              {},
              {etc},
              {claim}},
         });
}

// Types 0 to 4 index the table at 0x801092FC, and a type beyond it, such as 9, is skipped without
// ending the walk. A nonzero answer from the type 0 handler stops the remaining segments, but one
// from func_80111184 is ignored. The segment count at +8 is loaded again on the way round, so a
// handler that lowers it from 2 to 1 drops the second segment.
TEST(StageGSecondListPass, SegmentsGoToTheirHandlersByType) {
    // Types 0 and 4 are the table's two ends, and their handlers differ, so the calls show both
    // the index and the order of the segments.
    const Values segmented{{kind, 20},
                           {object.u8(8), 2},
                           {object.u32(0xC0), {segment_0, segment_1}},
                           {segment_0.u8(0x3E), 0},
                           {segment_1.u8(0x3E), 4}};
    play({"stage-g-01 stage-g-08", second_list_contact_pass, {self}, {tables, listed, segmented}},
         {
             {"each segment in turn",
              {},
              {},
              {{0x801108A0, self, object, segment_0}, {0x80111184, self, object, segment_1}},
              only({object_pass_cursor, 0})},
             {"a handler that answers nonzero ends the walk", {}, {0x801108A0, 1}, {0x801108A0}},
             {"func_80111184's answer does not",
              {{segment_0.u8(0x3E), 4}, {segment_1.u8(0x3E), 1}},
              {0x80111184, 1},
              {0x80111184, 0x80110AB8}},
             {"types 2 and 3", {{segment_0.u8(0x3E), 2}, {segment_1.u8(0x3E), 3}}, {}, {0x80110C7C, 0x80110E20}},
             {"type 9 is passed over", {segment_0.u8(0x3E), 9}, {}, {0x80111184}},
             {"no segments", {object.u8(8), 0}, {}, {}},
             {"the scratchpad byte 0x1F80027A set", {mem.u8(0x1F80027A), 1}, {}, {}},
             {"a record whose byte +0 is 7", {self.u8(0), 7}, {}, {}},
             {"the count is read afresh", {}, {0x801108A0, sets({object.u8(8), 1})}, {0x801108A0}},
         });
}

// The linked point stands at (1000, y 0, 580): its circle's centre is 80 toward -z, at (1000, 500). The record
// reaches 30, so the rim lies 150 from the centre.
TEST(StageGLinkedPointPushOut, SetsTheRecordOnTheRim) {
    // The y values and vertical ranges are left unset, so unless a row says otherwise the record's
    // y must equal the point's exactly. That is why a y of 0xFFFF, which is -1, is already
    // outside.
    const Values linked{{object.u8(0x47), 1},   {object.u32(0xC4), point}, {point.u16(0x2C), 1000},
                        {point.u16(0x34), 580}, {self.s16(0x80), 30},      {self.u16(0x2E), 900},
                        {self.u16(0x36), 500}};
    // The call to resident_8001EC3C comes first on every path, even where nothing is moved. The
    // distance is tested before y, so a record outside the vertical range has still cost a square
    // root but no atan2. At 850 the distance is exactly 150, which still counts as inside: the
    // position is computed and stored with the same value. At 849 it is 151 and the routine stops
    // after the root.
    play({"stage-g-01 stage-g-08", 0x801114B0, {self, object}, linked},
         {
             {"the short path", {object.u8(3), 2}, {}, {{resident_8001EC3C, self, object}}, only()},
             {"no linked point", {object.u8(0x47), 0}, {}, {{resident_8001EC3C, self, object}}, only()},
             // 100 toward -x of the centre: pushed out to 150.
             {"inside",
              {},
              {},
              {resident_8001EC3C, {resident_isqrt, 100 * 100}, {resident_atan2, 0, -100}, resident_cos, resident_sin},
              only({self.u16(0x2E), 850})},
             {"on the rim",
              {self.u16(0x2E), 850},
              {},
              {resident_8001EC3C, resident_isqrt, resident_atan2, resident_cos, resident_sin},
              only({self.u16(0x2E), 850})},
             {"beyond it", {self.u16(0x2E), 849}, {}, {resident_8001EC3C, resident_isqrt}, only()},
             {"toward -z",
              {{self.u16(0x2E), 1000}, {self.u16(0x36), 400}},
              {},
              {etc},
              only({{self.u16(0x2E), 1000}, {self.u16(0x36), 350}})},
             // Both ranges are 10 and the vertical offsets 0: the record's y may exceed the point's by 20, no more.
             {"at the range's end",
              {{self.s16(0x86), 10}, {object.s16(0x86), 10}, {self.u16(0x32), 20}},
              {},
              {etc},
              {self.u16(0x2E), 850}},
             {"beyond the range",
              {{self.s16(0x86), 10}, {object.s16(0x86), 10}, {self.u16(0x32), 21}},
              {},
              {resident_8001EC3C, resident_isqrt},
              only()},
             {"a y one less than the point's",
              {self.u16(0x32), 0xFFFF},
              {},
              {resident_8001EC3C, resident_isqrt},
              only()},
         });
}

// s5 holds the scratchpad base and s6 the segment table, which the loop keeps in registers
// throughout. The angle and the record's facing are both 0x800, so their difference is 0 and the
// claim goes through. With the cursor unset there is no further entry, and the pass leaves through
// the address at stack word 44.
TEST(StageGSecondListPass, StageG08EntersAtTheClaimTests) {
    // After the resident_8002300C test of the case at 0x80111A98, with the frame standing and the last object in hand.
    play({"stage-g-08",
          0x80111AC4,
          {},
          {{s3, self},
           {s0, object},
           {s5, 0x1F800000},
           {s6, 0x801092FC},
           {stack.u32(44), 0x80101234},
           {mem.u32(0x1F80009C), 0x800},
           {self.u16(0x56), 0x800}}},
         {{.name = "the claim, then the end of the pass",
           .calls = {},
           .holds = only({{claim_word, 0x1200}, {claimed_object, object}, {claim_code, 75}}),
           .exit = 0x80101234}});
}

}  // namespace
}  // namespace test

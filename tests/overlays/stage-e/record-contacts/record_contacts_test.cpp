/*
 * Runs two stage-e-01 routines on small hand-built record lists and checks their calls, the memory
 * they leave and, in places, the exact order of loads and stores. The routine at 0x8010EFBC takes
 * r and tests it against the records on the A lists, rewriting r on a contact. The one at
 * 0x8010C498 takes no arguments, walks the B lists and returns the record it chose, or 0. A play's
 * shared values set the scene and a case replaces only what it is about, so a case reads as a
 * difference from that scene.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// list is a plain record used as storage for an array of record addresses, so it must stay
// distinct from the records under test. main_actor is a fixed address and not a numbered record
// because the routine at 0x8010C498 is given no arguments and passes this address on by itself.
constexpr Record r = record(0), e = record(1), f = record(2), anchor = record(3), list = record(4),
                 main_actor{0x800E7E80};
constexpr Address resident_isqrt = 0x80084080, resident_8002423C = 0x8002423C, resident_800240FC = 0x800240FC,
                  resident_8002300C = 0x8002300C;
// Holds how many entries are left after the current one. It is stored back lowered before the
// entry is loaded, so a list of one entry shows a store of 0 and then the load of list.u32(0), and
// a finished walk leaves 0.
constexpr Place cursor = mem.u8(0x1F800182);

// Descriptor 2, list A, for pass 1; descriptor 1, list A, for pass 2.
Values descriptor_2_list_a(std::initializer_list<Word> entries) {
    // A descriptor needs both its list address and its byte count. The two descriptors lie 12
    // bytes apart, 0x1F80013C and 0x1F800148, with the list A address at +0 and its count at +8.
    // The count is taken from the entries, so the two cannot disagree.
    return {{mem.u32(0x1F800148), list}, {mem.u8(0x1F800150), int(entries.size())}, {list.u32(0), entries}};
}
Values descriptor_1_list_a(std::initializer_list<Word> entries) {
    return {{mem.u32(0x1F80013C), list}, {mem.u8(0x1F800144), int(entries.size())}, {list.u32(0), entries}};
}

// r at (100, 200, 300) with the reach terms 10 and 50 and the height terms 20 and 100; e on an anchor at (130, 250,
// 340).
const Values anchored{{r.s16(0x2E), 100},    {r.s16(0x32), 200},
                      {r.s16(0x36), 300},    {r.s16(0x80), 10},
                      {r.s16(0x82), 50},     {r.s16(0x84), 20},
                      {r.s16(0x86), 100},    {e.u8(0), 1},
                      {e.u8(2), 0x16},       {e.s16(0x80), 10},
                      {e.u16(0x84), 30},     {e.s16(0x86), 40},
                      {e.u32(0xC0), anchor}, {anchor.u16(0x2C), {130, 0, 250, 0, 340}}};

// The root's argument is 30 * 30 + 40 * 40 = 2500. On a contact +0x32 becomes 200 - t = 140, which
// is also the anchor's 250 less h. S is 140 here too, but the "S = t" case, where S is 60 and 140
// is still written, tells them apart. Both limits are inclusive: d may equal the reach and t may
// equal S. With +0x32 at 130, t is 130 - 250 + 110 = -10, which compares as the large unsigned
// 0xFFF6 and so fails.
TEST(RecordContacts, SetsTheRecordOnAnchorsWithinReach) {
    // The distance is 50; the reach is 50 - 10 + 10. h = 30 + 80 = 110, t = 200 - 250 + 110 = 60, S = 140.
    play({"stage-e-01", 0x8010EFBC, {r}, {anchored, descriptor_2_list_a({e})}},
         {
             {.name = "at the reach",
              .calls = {{resident_isqrt, 2500}},
              .holds = only({{r.s16(0x32), 140}, {r.u8(0x29), 1}, {cursor, 0}}),
              // dx, then dz; the reach; the height term h, t and S, each read once
              .accesses = {etc,
                           load(cursor),
                           store(cursor, 0),
                           load(list.u32(0)),
                           load(e.u8(0)),
                           load(e.u8(2)),
                           load(e.u32(0xC0)),
                           load(r.u16(0x2E)),
                           load(anchor.u16(0x2C)),
                           load(r.u16(0x36)),
                           load(anchor.u16(0x34)),
                           resident_isqrt,
                           load(r.s16(0x82)),
                           load(r.s16(0x80)),
                           load(e.s16(0x80)),
                           load(e.u16(0x84)),
                           load(r.u16(0x86)),
                           load(r.u16(0x84)),
                           load(r.u16(0x32)),
                           load(anchor.u16(0x30)),
                           load(r.s16(0x86)),
                           load(e.s16(0x86)),
                           store(r.u16(0x32), 140),
                           store(r.u8(0x29), 1),
                           etc}},
             {"R = d - 1", {r.s16(0x82), 49}, {}, {resident_isqrt}, only({cursor, 0})},
             {"S = t", {e.s16(0x86), -40}, {}, {resident_isqrt}, {{r.s16(0x32), 140}, {r.u8(0x29), 1}}},
             {"S = t - 1", {e.s16(0x86), -41}, {}, {resident_isqrt}, only({cursor, 0})},
             {"t wraps to near 0xFFFF", {r.s16(0x32), 130}, {}, {resident_isqrt}, only({cursor, 0})},
             {"bit 0x01 of +0 clear", {e.u8(0), 0}, {}, {}, only({cursor, 0})},
             {"another kind", {e.u8(2), 0x17}, {}, {}, only({cursor, 0})},
         });
}

// For kind 0x12 the entry's two height terms are raised only while resident_800240FC runs. They
// are put back from saved values, not by subtracting: when the call itself writes 7 to both, they
// still end at 10 and 20, where a subtraction would leave -293.
TEST(RecordContacts, TestsTheRecordAgainstDescriptor1) {
    // The start of -0x1000 leaves room for one full step of 0x800 down to -0x1800. From -0x1900
    // the same step would reach -0x2100, so the result is held at the floor of -0x2000.
    const Values raised_entry{
        {e.u8(0), 1}, {e.u8(2), 0x12}, {e.u16(0x84), 10}, {e.u16(0x86), 20}, {r.s16(0x4A), -0x1000}};
    // What the call must find in memory, 310 and 320, since 0x12C is 300. This is a condition at
    // the moment of the call, not on the final state.
    const auto raised = with({{e.u16(0x84), 10 + 0x12C}, {e.u16(0x86), 20 + 0x12C}});
    // With a count of 0 even the cursor stays untouched, while a walked list leaves it at 0. The
    // value 8 at +3 shuts out kind 0x12 alone: a kind 8 entry with the same value is still tested,
    // through resident_8002423C and without the raise.
    play({"stage-e-01", 0x8010EFBC, {r}, {raised_entry, descriptor_1_list_a({e})}},
         {
             {"no lists", {mem.u8(0x1F800144), 0}, {}, {}, only()},
             {.name = "a non-zero answer",
              .answers = {resident_800240FC, 1},
              .calls = {{resident_800240FC, r, e, raised}},
              .holds = only({{r.s16(0x4A), -0x1800}, {r.u8(0x29), 1}, {cursor, 0}}),
              // the lowered +0x4A is tested as it was stored
              .accesses = {etc, resident_800240FC, load(r.u16(0x4A)), store(r.u16(0x4A), -0x1800), store(r.u8(0x29), 1),
                           store(e.u16(0x84), 10), etc}},
             {"a non-zero answer at the floor",
              {r.s16(0x4A), -0x1900},
              {resident_800240FC, 1},
              {resident_800240FC},
              {{r.s16(0x4A), -0x2000}}},
             {"resident_800240FC answers 0", {}, {}, {resident_800240FC}, only({cursor, 0})},
             {"the call moves the height terms",
              {},
              {resident_800240FC, sets({{e.u16(0x84), 7}, {e.u16(0x86), 7}}, 0)},
              {resident_800240FC},
              only({cursor, 0})},
             {"kind 0x12 with +3 = 8: passed over", {e.u8(3), 8}, {}, {}, only({cursor, 0})},
             {"kind 8", {{e.u8(2), 8}, {e.u8(3), 8}}, {}, {{resident_8002423C, r, e}}, only({cursor, 0})},
             {"another kind", {e.u8(2), 9}, {}, {}, only({cursor, 0})},
         });
}

// Entry e lowers +0x32 from 200 to 140. For f, t is then 140 - 250 + 110 = 0, so 140 is kept.
// Subtracting the first t of 60 a second time would give 80, which is what this test would catch.
TEST(RecordContacts, TakesTheRewrittenHeightIntoTheNextTest) {
    const Values entry_f{{f.u8(0), 1},      {f.u8(2), 0x16},   {f.s16(0x80), 10},
                         {f.u16(0x84), 30}, {f.s16(0x86), 40}, {f.u32(0xC0), anchor}};
    play({"stage-e-01", 0x8010EFBC, {r}, {anchored, entry_f, descriptor_2_list_a({e, f})}},
         {{"both", {anchor.u16(0x30), 250}, {}, {resident_isqrt, resident_isqrt}, {{r.s16(0x32), 140}}}});
}

// Descriptor 1, list B, for pass 1; descriptor 2, list B, for pass 2.
Values candidates(std::initializer_list<Word> entries) {
    // List B sits beside list A in the same descriptor: its address is 4 bytes after list A's and
    // its count 2 bytes after.
    return {{mem.u32(0x1F800140), list}, {mem.u8(0x1F800146), int(entries.size())}, {list.u32(0), entries}};
}

// Two rules share one walk. A first hit ends it at once and marks the record with 2 at +0x2B; the
// nearest rule only remembers the record with the smallest value so far and goes on, so a later
// first hit still replaces it.
TEST(RecordContacts, ChoosesARecordForTheMainActor) {
    // The range passed on for kind 0x17 is half as much again as +0x80, rounded toward zero: 5
    // gives 7 and -5 gives -7, where rounding down would give -8. Kind 0x32 in pass 2 passes its
    // 60 unchanged.
    const Values first_hit{{e.u8(0), 1}, {e.u8(2), 0x17}, {e.u8(0xC), 9}, {e.s16(0x80), 5}};
    // Under this rule 400 is added to +0x80, so 100 is passed as 500, and e's 5 in the "nearest"
    // case as 405.
    const Values nearest_rule{{f.u8(0), 1}, {f.u8(2), 0x10}, {f.s16(0x80), 100}};
    // Stands in for a call that accepts: it answers 1 and leaves the value to compare in scratch
    // memory, because the routine reads the value from there and not from the answer.
    const auto at = [](int value) { return sets({mem.s32(0x1F80008C), value}, 1); };
    // Later values in a case override earlier ones, which is how first_hit is turned into a
    // nearest-rule record by new values for +2 and +0xC. The comparison is strict: an equal value
    // keeps the earlier record, and a value equal to the starting 0x7FFF selects nothing, so the
    // result stays 0.
    play({"stage-e-01", 0x8010C498, {}, {}},
         {
             {"nothing", {}, {}, {}, only({{mem.s32(0x1F800084), 0x7FFF}}), 0},
             {"the first-hit rule takes it",
              {first_hit, candidates({e, f})},
              {resident_8002300C, 1},
              {{resident_8002300C, main_actor, e, 7}},
              only({{mem.s32(0x1F800084), 0x7FFF}, {mem.u32(0x1F800080), e}, {e.u8(0x2B), 2}}),
              e},
             {"negative range",
              {first_hit, {e.s16(0x80), -5}, candidates({e})},
              {resident_8002300C, 1},
              {{resident_8002300C, main_actor, e, -7}}},
             {"resident_8002300C answers 0",
              {first_hit, candidates({e})},
              {},
              {resident_8002300C},
              {{mem.u32(0x1F800080), 0}},
              0},
             {"nearest",
              {first_hit, {e.u8(2), 0x10}, {e.u8(0xC), 0}, nearest_rule, candidates({e, f})},
              {resident_8002300C, {at(300), at(200)}},
              {{resident_8002300C, main_actor, e, 405}, {resident_8002300C, main_actor, f, 500}},
              only({{mem.s32(0x1F800084), 200}, {mem.u32(0x1F800080), f}, {mem.s32(0x1F80008C), 200}}),
              f},
             {"an equal value stays",
              {first_hit, {e.u8(2), 0x10}, {e.u8(0xC), 0}, nearest_rule, candidates({e, f})},
              {resident_8002300C, {at(300), at(300)}},
              {resident_8002300C, resident_8002300C},
              {{mem.u32(0x1F800080), e}},
              e},
             {"only below the start",
              {nearest_rule, candidates({f})},
              {resident_8002300C, at(0x7FFF)},
              {resident_8002300C},
              {},
              0},
             {.name = "taken at its value",
              .given = {nearest_rule, candidates({f})},
              .answers = {resident_8002300C, at(300)},
              .calls = {resident_8002300C},
              .result = f,
              // the count before the stores; the candidate's value read once, before the smallest
              .accesses = {load(mem.u32(0x1F800140)), load(mem.u8(0x1F800146)), store(mem.s32(0x1F800084), 0x7FFF),
                           store(mem.u32(0x1F800080), 0), store(cursor, 1), load(cursor), store(cursor, 0),
                           load(list.u32(0)), etc, resident_8002300C, load(mem.s32(0x1F80008C)),
                           load(mem.s32(0x1F800084)), store(mem.s32(0x1F800084), 300), store(mem.u32(0x1F800080), f),
                           load(cursor), etc}},
             {"+0x5E set: passed over", {nearest_rule, {f.u8(0x5E), 1}, candidates({f})}, {}, {}, {}, 0},
             {"+0xBF set: passed over",
              {nearest_rule, {f.u8(2), 0x19}, {f.u8(0xBF), 1}, candidates({f})},
              {},
              {},
              {},
              0},
             {"kind 0x19 with +0xBF clear",
              {nearest_rule, {f.u8(2), 0x19}, candidates({f})},
              {resident_8002300C, at(5)},
              {resident_8002300C},
              {},
              f},
             {"then a first hit replaces the nearest",
              {first_hit, {f.u8(0xC), 0}, nearest_rule, candidates({f, e})},
              {resident_8002300C, {at(5), 1}},
              {resident_8002300C, resident_8002300C},
              {{mem.u32(0x1F800080), e}, {e.u8(0x2B), 2}},
              e},
             {"pass 2",
              {{mem.u32(0x1F80014C), list},
               {mem.u8(0x1F800152), 1},
               {list.u32(0), e},
               {e.u8(0), 1},
               {e.u8(2), 0x32},
               {e.s16(0x80), 60}},
              {resident_8002300C, 1},
              {{resident_8002300C, main_actor, e, 60}},
              {{mem.u32(0x1F800080), e}, {e.u8(0x2B), 2}, {cursor, 0}},
              e},
         });
}

}  // namespace
}  // namespace test

/*
 * Checks stage B handlers that take two records, first and second, and react to a contact between
 * them. A handler usually asks a contact test, whose answer the row supplies, then stores its
 * marks or calls a response routine, and may end the walk over the objects by storing 0 in the
 * cursor at 0x1F800182. play_pair gives the tests their common starting state. Many rows also fix
 * what is left in the registers, and some the order of loads and stores, so a handler with the
 * right marks can still fail. The last test runs a pass that owns such a cursor and shows why
 * storing 0 stops it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Handlers find the reference record through +0xC0 of the second one; it is not passed to them as
// an argument.
constexpr Record first = record(0), second = record(1), reference = record(2), main_actor{0x800E7E80};
constexpr Address resident_80022F04 = 0x80022F04, resident_8001DC9C = 0x8001DC9C, resident_8001E860 = 0x8001E860,
                  resident_80022D08 = 0x80022D08, resident_turn_direction = 0x80077768;
// The cursor and the gate byte lie in the scratchpad at 0x1F800000. That page address turns up as
// the result in many rows, because a handler leaves it in v0 after using it to reach such a byte.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), contact_angle = mem.s32(0x1F80009C),
                object_gate_byte = mem.u8(0x1F800137), progress_800BF81E = mem.u8(0x800BF81E),
                flag_word = first.u16(0x17E), turn_code = first.u8(0x5F), byte_147 = first.u8(0x147);
// The cursor counts the entries still to visit, so 0 leaves none.
const Values ends_walk{object_pass_cursor, 0};

// A row's own values and answers are added to those of the call, which in turn follow the common
// ones here.
void play_pair(Address handler, Values given, Answers answers, Rows rows) {
    // The cursor starts at 9 and 0x800BF81E at 1, so that a handler's store of 0 to either is
    // visible. given comes last because a test may replace a common value, as the one for
    // 0x801114A0 does with the reference record.
    play({"stage-b-01",
          handler,
          {first, second, reference},
          {{object_pass_cursor, 9}, {progress_800BF81E, 1}, {second.u32(0xC0), reference}, given},
          answers},
         rows);
}

// A refusal has to leave memory alone, the cursor included, so that the walk goes on to the next
// object.
TEST(PairHandlers, DoNothingWithoutAContact) {
    const struct {
        Address handler, test;
        // The number that means no contact differs between the tests: 0 for resident_80022F04, 2
        // for 0x8001EC3C, 3 for 0x8001F054 and -1 for several others.
        int answer;
        // This is whatever the handler happened to have in v0 on its way out, such as the answer
        // itself or half of an address, and not a status with one meaning for all.
        Word left;  // in v0
        // Set for the handlers that still have the first record in a0 when they return.
        bool first_in_a0 = false;
    } cases[] = {
        {0x80110BD0, resident_80022F04, 0, 0},
        {0x80110C58, resident_80022F04, 0, 0},
        {0x80110F88, resident_80022F04, 0, 0, true},
        {0x80110FD8, resident_80022F04, 0, 0x80140000},
        {0x801110B8, resident_80022F04, 0, 0, true},
        {0x80111118, resident_80022F04, 0, 0, true},
        {0x8011118C, resident_80022F04, 0, 0, true},
        {0x801114C4, resident_80022F04, 0, 1},
        {0x80111934, resident_80022F04, 0, 0x1F800000},
        {0x80110CD0, 0x8001EC3C, 2, 1},
        {0x801111EC, 0x8001EC3C, 2, 2},
        {0x80110D6C, 0x8010C8B4, -1, 1},
        {0x80110E20, 0x8010C8B4, -1, 0x800C0000},
        {0x80110E88, 0x8001F40C, -1, 12},
        {0x80111260, 0x80024BD8, 0, 0},
        {0x80111320, 0x80024BD8, 0, 0},
        {0x80111398, 0x8001F650, 2, 0x1F800000},
        {0x80111560, 0x8001F054, 3, 3},
        {0x801115D0, 0x80022E04, 0, 0},
        {0x801117C0, 0x80023A04, -1, -1},
        {0x80111828, 0x80023A04, -1, 0},
        {0x8011187C, 0x80023A04, -1, 4},
        {0x80111A04, 0x800240FC, 0, 0x800E0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler);
        // Both given values serve to reach the contact test at all. With +0x5E clear 0x801114C4
        // calls 0x80020364 instead, and with the low bits of 0x800BFA0A below 2 0x80110E20 returns
        // at once.
        play_pair(c.handler, {{second.u8(0x5E), 1}, {mem.u8(0x800BFA0A), 2}}, {c.test, c.answer},
                  {{.name = "declined",
                    .calls = {{c.test, first, second}},
                    .holds = c.first_in_a0 ? Values{a0, first} : Values{},
                    .result = c.left,
                    .stores = {}}});
    }
}

// The handlers share a contact test but differ in what ends the walk. For some it is any response,
// for others bit 0x80 of the answer from resident_8001DC9C has to be clear.
TEST(GatedResponseHandlers, RespondAndEndTheWalk) {
    // The handlers look at this bit alone: in the rows below, 0x7F counts as clear although the
    // other seven bits are set.
    const Answers bit_0x80{resident_8001DC9C, 0x80};
    // The two forms of the call to resident_8001DC9C differ in the fourth argument, 0 or 5, which
    // is the handler's own choice.
    const Calls a3_0{resident_80022F04, {resident_8001DC9C, first, second, 0, 0}},
        a3_5{resident_80022F04, {resident_8001DC9C, first, second, 0, 5}},
        responds_8001E860{resident_80022F04, {resident_8001E860, first, second, 0, 0}};
    // Bit 0x04 of the second record's first byte takes another way: it calls resident_8001E860,
    // marks the second record with 4 and leaves the walk running. Without it the walk ends when
    // bit 0x80 is clear.
    play_pair(0x80110BD0, {}, {resident_80022F04, 1},
              {
                  {"bit 0x04", {second.u8(0), 4}, {}, responds_8001E860, only({second.u8(0x2B), 4}), 4},
                  {"bit 0x80 clear", {}, {resident_8001DC9C, 0x7F}, a3_0, only(ends_walk), 0x1F800000},
                  {"bit 0x80 set", {}, bit_0x80, a3_0, only(), 0x1F800000},
              });
    // Here the walk ends on both ways, even with bit 0x80 set; +0x5E decides just which routine is
    // called.
    play_pair(0x80110C58, {}, {resident_80022F04, 1},
              {
                  {"+0x5E set", {second.u8(0x5E), 1}, {}, responds_8001E860, only(ends_walk), 0x1F800000},
                  {"+0x5E clear", {}, bit_0x80, a3_5, only(ends_walk), 0x1F800000},
              });
    play_pair(0x80110F88, {}, {resident_80022F04, 1},
              {{"always a3 5", {}, bit_0x80, a3_5, only(ends_walk), 0x1F800000}});
    // The answer decides the mark and not the end of the walk: with bit 0x80 set the first record
    // gets 2 at +0x2B, and the walk ends either way.
    play_pair(0x801110B8, {}, {resident_80022F04, 1},
              {
                  {"marks the first", {}, bit_0x80, a3_0, only({ends_walk, {first.u8(0x2B), 2}}), 0x1F800000},
                  {"bit 0x80 clear", {}, {}, a3_0, only(ends_walk), 0x1F800000},
              });
    // The reverse of the handler before it: the second record is marked in both rows, while bit
    // 0x80 decides whether the walk goes on.
    play_pair(0x8011118C, {}, {resident_80022F04, 1},
              {
                  {"marks the second, bit 0x80 set", {}, bit_0x80, a3_0, only({{second.u8(0x2B), 2}, {v1, 2}}), 0x80},
                  {"marks the second, bit 0x80 clear",
                   {},
                   {},
                   a3_0,
                   only({ends_walk, {second.u8(0x2B), 2}, {v1, 2}}),
                   0x1F800000},
              });
}

// Ties each store to the address of the instruction that makes it, beyond checking the value. A
// store of the right value from another place in the handler does not match.
TEST(PairHandlers, MarkEachStoreWithItsOwnInstruction) {
    const struct {
        Address handler;
        Values given;
        Answers answers;
        // Stores are listed in the order in which they happen; where a handler both marks a record
        // and ends the walk, the mark comes first.
        Values stores;
    } cases[] = {
        {0x80110BD0, {second.u8(0), 4}, {}, {second.u8(0x2B), 4, marked(0x80110C20)}},
        {0x80110BD0, {}, {}, {object_pass_cursor, 0, marked(0x80110C40)}},
        {0x80110C58, {}, {}, {object_pass_cursor, 0, marked(0x80110CB8)}},
        {0x80110F88, {}, {}, {object_pass_cursor, 0, marked(0x80110FC0)}},
        {0x801110B8,
         {},
         {resident_8001DC9C, 0x80},
         {{first.u8(0x2B), 2, marked(0x801110F8)}, {object_pass_cursor, 0, marked(0x80111100)}}},
        {0x8011118C, {}, {}, {{second.u8(0x2B), 2, marked(0x801111CC)}, {object_pass_cursor, 0, marked(0x801111D4)}}},
        {0x80111118,
         {contact_angle, 0xFFF},
         {},
         {{first.u8(0x2B), 0xFF, marked(0x8011116C)}, {second.u8(0x2B), 1, marked(0x80111174)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.handler);
        // The shared answer of 1 gets each handler past its contact test, and the answers of the
        // case are added to it.
        play_pair(c.handler, c.given, {{resident_80022F04, 1}, c.answers}, {{.name = "met", .stores = c.stores}});
    }
}

// The first record's type at +0x02 picks an entry from a table of code addresses. The case at
// 0x80111034 links the records: it writes the first record's address to +0x10 of the second and
// puts both into main state 2. The other rows that stay within the handler just end the walk.
TEST(StateHandlers, OnlyTypeCode2LinksTheSecondRecord) {
    // Entries are 4 bytes wide, so type 10 has its address at offset 40. It is the last one in
    // use: type 11 goes past the table and ends the walk.
    const Place table = mem.u32(0x80109B10 + 40);
    // The type also picks a byte from 0x8013FF3C, here 0x30, which the handler combines with bit
    // 0x02 to 0x32 in the code 2 case. With bit 0x01 in that byte, or with +0x5E of the first
    // record set, no link is made. The foreign case has no stores at all, which shows that ending
    // the walk is left to the cases and is not done before the jump.
    play_pair(0x80110FD8, {{first.u8(2), 10}, {table, 0x80111034}, {mem.u8(0x8013FF3C + 10), 0x30}},
              {resident_80022F04, 1},
              {
                  {.name = "code 2",
                   .holds = {{v1, 2}, {a0, 0x32}},
                   .stores = {{first.u8(0), 2},
                              {first.u8(4), {2, 2}},
                              {second.u32(0x10), first},
                              {second.u8(4), {2, 0, 0}},
                              ends_walk}},
                  {.name = "+0x5E adds 0x08", .given = {first.u8(0x5E), 1}, .result = 0x1F800000, .stores = ends_walk},
                  {.name = "a bit of its code", .given = {mem.u8(0x8013FF3C + 10), 1}, .stores = ends_walk},
                  {.name = "another code", .given = {table, 0x8011104C}, .holds = {v1, 3}, .stores = ends_walk},
                  {.name = "past the table",
                   .given = {{first.u8(2), 11}, {mem.u8(0x8013FF3C + 11), 2}},
                   .result = 0x1F800000,
                   .stores = ends_walk},
                  // The case finds its slot in v1 and the type's code in a0.
                  {.name = "a foreign case",
                   .given = {table, nowhere},
                   .holds = {{v1, 0x80109B38}, {a0, 0x30}},
                   .result = nowhere,
                   .stores = {},
                   .exit = nowhere},
              });
}

// The circle lies around the reference record, and its radius is the sum of both records' +0x80:
// 100 + 28 = 128.
TEST(RingPlacementHandler, PutsTheFirstRecordOnTheCircle) {
    // Most rows expect both stores. The row for code 3 that leaves the second record unmarked
    // names ends_walk alone.
    const Values mark_and_end{ends_walk, {second.u8(0x2B), 1}};
    // The angle is the first record's -100 plus 2048, half of a turn of 4096, so 1948. x is 1000 +
    // (128 * -1 >> 12), and as the shift rounds down a cosine of -1 still gives 999. z subtracts
    // its term: 2000 - (128 * 2048 >> 12) = 1936. Code 98 calls no sine or cosine and leaves the
    // position alone, and for code 3 the mark depends on resident_8001E860 answering 0.
    play_pair(0x801115D0,
              {{turn_code, 16},
               {first.s16(0x68), -100},
               {first.s16(0x80), 100},
               {second.s16(0x80), 28},
               {reference.s16(0x2C), 1000},
               {reference.s16(0x34), 2000}},
              {{0x80022E04, 7}, {resident_8001E860, 5}, {math::cos, -1}, {math::sin, 2048}},
              {
                  {"placed",
                   {second.u8(3), 97},
                   {},
                   {{0x80022E04, first, second, reference},
                    {math::cos, 1948},
                    {math::sin, 1948},
                    {resident_8001E860, first, second, reference, 0x1200}},
                   only({mark_and_end, {first.s16(0x2E), 999}, {first.s16(0x36), 1936}}),
                   1},
                  {"code 98",
                   {second.u8(3), 98},
                   {},
                   {0x80022E04, {resident_8001E860, first, second, reference, 0}},
                   only(mark_and_end),
                   1},
                  {.name = "code 3 is not marked",
                   .given = {{second.u8(3), 3}, {turn_code, 15}},
                   .answers = {resident_8001E860, 0x80},
                   .holds = only({ends_walk, {a0, 0x80}}),
                   .result = 1},
                  {.name = "unless the answer is 0",
                   .given = {{second.u8(3), 3}, {turn_code, 15}},
                   .answers = {resident_8001E860, 0},
                   .holds = only(mark_and_end)},
                  {.name = "declined", .answers = {0x80022E04, 0}, .result = 0},
              });
}

// State 24 needs all of it at once: answer 3, +0x5E of the second record at 1, the first record's
// kind byte at 1, +0x16E not 0, and both the object gate and bit 0x200 clear. The contact code at
// +0x164 must not be 12.
TEST(StateHandlers, SetState24OnAnswer3WhenTheBytesAllow) {
    constexpr Address resident_8001F40C = 0x8001F40C, resident_8001FF7C = 0x8001FF7C;
    // The refusals store nothing, so they are told apart from the other ways by their registers:
    // a1 and a2 already hold the second record and the answer for a call that is not made.
    const Values declined = {{v1, 1}, {a0, 1}, {a1, second}, {a2, 3}};
    // The given values meet all the conditions, and each later row breaks one. There are two ways
    // to fail: a wrong answer, kind byte, +0x5E or contact code falls back to resident_8001FF7C
    // and ends the walk, with 4 as the last argument for code 12 and 1 otherwise. A zero +0x16E, a
    // set gate or bit 0x200 makes the handler return without a call, and the walk goes on.
    play_pair(
        0x80110E88, {{second.u8(0x5E), 1}, {first.u8(0), 1}, {first.s16(0x16E), 4}}, {resident_8001F40C, 3},
        {
            {.name = "state 24",
             .calls = {{resident_8001F40C, first, second, 1}},
             .stores =
                 {{first.u8(0), 3}, {second.u8(0), 2}, {second.u8(0x5E), 2}, {first.u8(5), {24, 0, 0}}, ends_walk}},
            {"contact code 12",
             {first.u8(0x164), 12},
             {},
             {resident_8001F40C, {resident_8001FF7C, first, second, 3, 4, with({{v0, 1}, {v1, 12}})}},
             only(ends_walk),
             0x1F800000},
            {"answer 1",
             {},
             {resident_8001F40C, 1},
             {resident_8001F40C, {resident_8001FF7C, first, second, 1, 1}},
             only(ends_walk)},
            {"kind byte 3",
             {first.u8(0), 3},
             {},
             {resident_8001F40C, {resident_8001FF7C, first, second, 3, 1}},
             only(ends_walk)},
            {"+0x5E not 1",
             {second.u8(0x5E), 2},
             {},
             {resident_8001F40C, {resident_8001FF7C, first, second, 3, 1, with({{v0, 1}, {v1, 2}})}},
             only(ends_walk)},
            // a refusal leaves the flag and the bytes that it read, with the second record readied for the call
            {"+0x16E at 0", {first.s16(0x16E), 0}, {}, {resident_8001F40C}, only(declined), 0x1F800000},
            {"object gate set", {object_gate_byte, 1}, {}, {resident_8001F40C}, only(declined), 1},
            {"bit 0x200 set", {flag_word, 0x200}, {}, {resident_8001F40C}, only(declined), 3},
        });
}

// Bit 0x200 of the first record's flag word keeps the angle from being noted. Three of the
// handlers look at it before their contact test, so that no call is made, but 0x80111560 asks its
// test first.
TEST(AngleMarkHandlers, MarkTheContactAngleUnlessBit0x200IsSet) {
    // The angle 0xFFF has to arrive as 0xFF in the byte at +0x2B. switched also clears +0x06 of
    // the second record, which the rows for 0x80111934 start at 7 to make that visible.
    const Values from{contact_angle, 0xFFF}, noted{first.u8(0x2B), 0xFF},
        switched{{second.u8(0), 2}, {second.u8(4), {2, 2, 0}}}, progress_800BFAD5_set{mem.u8(0x800BFAD5), 1};
    const Row bit_0x200{"bit 0x200 set", {flag_word, 0x200}, {}, {}, only(), 0x200};
    // The noted values are checked at the moment of the call, so the mark has to be stored before
    // resident_80022D08 runs.
    const Calls calls_80022D08{resident_80022F04, {resident_80022D08, first, second, 1, 1, with(noted)}};
    // Both records are marked here, but the second one gets its 1 after the call: the call itself
    // is checked for the first mark alone.
    play_pair(0x80111118, from, {resident_80022F04, 1},
              {bit_0x200,
               {"marks both",
                {},
                {},
                {resident_80022F04, {resident_80022D08, first, second, 1, 0, with(noted)}},
                only({noted, {second.u8(0x2B), 1}})}});
    // State 19 is entered from main state 1 and clears the two bytes after it, which start at 3
    // and 4. If the record is in state 19 already nothing is written, so a lasting contact does
    // not restart the state. With +0x5E clear the whole contact goes to 0x80020364.
    play_pair(0x801114C4, {from, {second.u8(0x5E), 1}, {first.u8(4), {1, 2, 3, 4}}}, {resident_80022F04, 1},
              {
                  bit_0x200,
                  {"state 19", {}, {}, {resident_80022F04}, only({noted, {first.u8(5), {19, 0, 0}}})},
                  {"state 19 already", {first.u8(5), 19}, {}, {resident_80022F04}, only(), 0x1F800000},
                  {"main state 2", {first.u8(4), 2}, {}, {resident_80022F04}, only(), 1},
                  {"+0x5E clear", {second.u8(0x5E), 0}, {}, {{0x80020364, first, second, 2}}, only()},
              });
    play_pair(0x80111560, from, {0x8001F054, 2},
              {
                  {"answer 2", {}, {}, {0x8001F054, {resident_80022D08, first, second, 1, 1}}, only(noted)},
                  {"bit 0x200 after the test", {flag_word, 0x200}, {}, {0x8001F054}, only({a0, first}), 0x200},
              });
    // Two choices are made apart from each other. Bit 0x08 of the second record's first byte keeps
    // that record from being switched, and a set 0x800BFAD5 leaves out the call to
    // resident_80022D08. The rows go through all four combinations, and the angle is noted in
    // each.
    play_pair(0x80111934, {from, {second.u8(6), 7}}, {resident_80022F04, 1},
              {
                  bit_0x200,
                  {"switches the second", {}, {}, calls_80022D08, only({noted, switched}), 2},
                  {"switches the second, 0x800BFAD5 set",
                   progress_800BFAD5_set,
                   {},
                   {resident_80022F04},
                   only({noted, switched}),
                   2},
                  {"bit 0x08", {second.u8(0), 8}, {}, calls_80022D08, only(noted)},
                  {"bit 0x08, 0x800BFAD5 set",
                   {progress_800BFAD5_set, {second.u8(0), 8}},
                   {},
                   {resident_80022F04},
                   only(noted)},
              });
}

// The two handlers are mirror images: one wants bit 0x01 of +0x5F and the byte +0x147 both clear,
// the other wants both set. Each also needs +0x46 to be 198.
TEST(PairedFlagHandlers, SetBit0x08WhenPlus147MatchesAndPlus46Is198) {
    // The second record receives the turn code at +0x5E whether or not the bit is added. On a
    // match 2 becomes 10 in both records and 0x800BF81E is cleared. In the row where +0x147
    // differs +0x46 is wrong as well, and the 1 left in v1 shows that +0x147 was the one that
    // decided.
    play_pair(0x80110CD0, {{turn_code, 2}, {first.u8(0x46), 198}}, {0x8001EC3C, 1},
              {
                  {.name = "bit 0x08 set",
                   .holds = only({{turn_code, 10}, {second.u8(0x5E), 10}, {progress_800BF81E, 0}, {v1, 198}, {a0, 2}}),
                   .result = 0x800C0000},
                  {.name = "+0x147 differs",
                   .given = {{byte_147, 1}, {first.u8(0x46), 197}},
                   .holds = only({{second.u8(0x5E), 2}, {v1, 1}, {a0, 2}}),
                   .result = 198},
                  {.name = "+0x46 not 198",
                   .given = {first.u8(0x46), 197},
                   .holds = only({{second.u8(0x5E), 2}, {v1, 197}, {a0, 2}}),
                   .result = 10},
                  {.name = "bit 0x01 of +0x5F set",
                   .given = {{byte_147, 1}, {turn_code, 3}},
                   .holds = only({{second.u8(0x5E), 3}, {v1, 1}}),
                   .result = 1},
              });
    // Unlike its mirror image this handler writes nothing unless all conditions hold. On a match
    // the first record's code goes from 3 to 11, while the second record gets the old 3, at +0x5F.
    play_pair(
        0x801111EC, {{turn_code, 3}, {byte_147, 1}, {first.u8(0x46), 198}}, {0x8001EC3C, 1},
        {
            {.name = "bit 0x08 set", .holds = only({{turn_code, 11}, {second.u8(0x5F), 3}, {v1, 198}}), .result = 11},
            {.name = "+0x46 not 198",
             .given = {first.u8(0x46), 197},
             .holds = only({{v1, 197}, {a0, 3}}),
             .result = 198},
            {.name = "+0x147 differs", .given = {byte_147, 0}, .holds = only({{v1, 0}, {a0, 3}}), .result = 198},
            {.name = "declined", .answers = {0x8001EC3C, 2}, .holds = only({v1, 1}), .result = 2},
        });
}

// The order of loads cannot be told from the stored values, so these rows compare the accesses
// themselves, with etc standing for those that do not matter.
TEST(PairHandlers, ReadPlus5FBeforePlus147AndTheAngleBeforeTheHeading) {
    // The same three loads are expected from both handlers, though what comes before them differs:
    // a store to the second record in one, the contact test in the other.
    const Accesses faced = {load(turn_code), load(byte_147), load(first.u8(0x46))};
    play_pair(0x80110CD0, {{turn_code, 2}, {first.u8(0x46), 198}}, {0x8001EC3C, 1},
              {{.name = "bit 0x08 set", .accesses = {etc, store(second.u8(0x5E)), faced, etc}}});
    play_pair(0x801111EC, {{turn_code, 3}, {byte_147, 1}, {first.u8(0x46), 198}}, {0x8001EC3C, 1},
              {{.name = "bit 0x08 set", .accesses = {etc, 0x8001EC3C, faced, etc}}});
    // Both halfwords are loaded before the call, as they are its first two arguments.
    play_pair(0x80110D6C, {}, {0x8010C8B4, 2},
              {{.name = "vertical contact",
                .accesses = {etc, load(mem.s16(0x1F80009C)), load(first.s16(0x140)), resident_turn_direction, etc}}});
}

// The size of the value tells the kind of contact, 768 for the side and 256 for a vertical one,
// and its sign tells the direction. A vertical contact also puts 10 at +0x16A.
TEST(ContactTestHandlers, WriteTheSignedValueAt0x142) {
    constexpr Address height_and_reach_contact = 0x8010C8B4;  // stage B: "the overlay's cylinder contact test"
    // Builds the expected store for a value at +0x142; vertical_value adds the 10 that goes with a
    // vertical contact.
    const auto input_or_turn = [](int value) { return Values{first.s16(0x142), value}; };
    const auto vertical_value = [&](int value) { return only({input_or_turn(value), {first.u8(0x16A), 10}}); };
    // The angle is read as a signed halfword, so 0x1F800 is passed on as -2048.
    // Resident_turn_direction is asked just when the second record's +0x03 does not settle the
    // sign: 8 gives 256 and 6 gives -256 without the call. For a side contact the sign comes from
    // bit 0x01 of +0x5F.
    play_pair(
        0x80110D6C, {{contact_angle, 0x1F800}, {first.s16(0x140), -5}}, {height_and_reach_contact, 2},
        {
            {"side contact",
             {turn_code, 3},
             {height_and_reach_contact, 1},
             {height_and_reach_contact},
             only(input_or_turn(768)),
             768},
            {"side contact, bit 0x01 clear",
             {turn_code, 2},
             {height_and_reach_contact, 1},
             {height_and_reach_contact},
             only(input_or_turn(-768)),
             -768},
            {"+0x03 is 8", {second.u8(3), 8}, {}, {height_and_reach_contact}, vertical_value(256), 10},
            {"+0x03 is 6", {second.u8(3), 6}, {}, {height_and_reach_contact}, vertical_value(-256)},
            {"turn answers 1",
             {},
             {resident_turn_direction, 1},
             {height_and_reach_contact, {resident_turn_direction, -2048, -5, 1}},
             vertical_value(256)},
            {"turn answers 0", {}, {}, {height_and_reach_contact, resident_turn_direction}, vertical_value(-256), 10},
        });
    // The low bits of 0x800BFA0A have to be at least 2. The upper ones do not count: 0x12 passes,
    // but 0xF1 returns before the contact test.
    play_pair(0x80110E20, {mem.u8(0x800BFA0A), 0x12}, {height_and_reach_contact, 3},
              {
                  {.name = "vertical contact", .holds = vertical_value(-256), .result = 10},
                  {.name = "side contact",
                   .answers = {height_and_reach_contact, 1},
                   .holds = only(input_or_turn(-768)),
                   .result = -768},
                  {.name = "low bits below 2", .given = {mem.u8(0x800BFA0A), 0xF1}, .holds = only(), .result = 1},
              });
    // record(5) replaces the common reference, which proves that the third argument is read from
    // +0xC0 of the second record. The answer is passed back unchanged.
    play_pair(0x801114A0, {second.u32(0xC0), record(5)}, {0x8010DB48, 3},
              {{"with the reference record", {}, {}, {{0x8010DB48, first, second, record(5)}}, only(), 3}});
}

TEST(AcceptanceHandlers, ReadTheReachesInTheOrderOfEachHandler) {
    // The two differ so that the stored result shows which was subtracted from which: 5 - 6 = -1
    // at +0x152.
    const Values reaches{{first.s16(0x80), 5}, {second.s16(0x80), 6}};
    // The second record's reach is loaded first in two of the handlers. 0x80111320 loads them the
    // other way round, though the difference comes out the same.
    const Accesses second_first = {load(second.s16(0x80)), load(first.s16(0x80)), store(first.s16(0x152))};
    play_pair(0x80111260, reaches, {0x80024BD8, 1}, {{.name = "code 0", .accesses = {etc, second_first, etc}}});
    play_pair(0x80111320, reaches, {0x80024BD8, 1},
              {{.name = "code 0x81",
                .accesses = {etc, load(first.s16(0x80)), load(second.s16(0x80)), store(first.s16(0x152)), etc}}});
    // +0x5F before +0x147
    play_pair(
        0x80111398, {reaches, {first.u8(0x16A), 8}, {flag_word, 0x20}}, {0x8001F650, 1},
        {{.name = "takes the second", .accesses = {etc, load(turn_code), load(byte_147), etc, second_first, etc}}});
}

// On acceptance the handlers store the difference of the reaches, clear +0x15C and end the walk.
// 0x80111260 and 0x80111320 then record a contact code, with the second record's address at
// 0x1F800080.
TEST(AcceptanceHandlers, WriteTheContact) {
    // +0x15C starts at 1 so that its clearing counts as a change.
    const Values reaches{{first.s16(0x80), 5}, {second.s16(0x80), 6}, {first.u8(0x15C), 1}},
        common_stores{{first.s16(0x152), -1}, {first.u8(0x15C), 0}, ends_walk};
    // The code alone differs between the rows that use this; what a row stores on top is listed
    // beside it.
    const auto accepted = [&](int code) {
        return common_stores + Values{{first.u8(0x164), code}, {second.u8(0x29), 1}, {mem.u32(0x1F800080), second}};
    };
    // The second record's +0x03 selects the code: 97 gives 9, while 0, 98 and 99 give 1. Code 99
    // also sets the object gate to 2, moves the first record to main state 4 and clears two
    // scratchpad halfwords, which start at 1 for that reason.
    play_pair(0x80111260, {reaches, {mem.u16(0x1F800166), 1}, {mem.u16(0x1F800190), 1}}, {0x80024BD8, 1},
              {
                  {"code 0", {}, {}, {{0x80024BD8, first, second, reference}}, only(accepted(1))},
                  {.name = "code 98",
                   .given = {second.u8(3), 98},
                   .holds = only({accepted(1), {a0, 1}}),
                   .result = 0x1F800000},
                  {.name = "declined", .answers = {0x80024BD8, 0}, .holds = only({a0, 1}), .result = 0},
                  {.name = "others", .given = {second.u8(3), 97}, .holds = only(accepted(9))},
                  {.name = "code 99",
                   .given = {second.u8(3), 99},
                   .holds = only({accepted(1),
                                  {object_gate_byte, 2},
                                  {first.u8(4), 4},
                                  {mem.u16(0x1F800166), 0},
                                  {mem.u16(0x1F800190), 0}})},
              });
    play_pair(0x80111320, reaches, {0x80024BD8, 1},
              {{.name = "code 0x81", .holds = only({accepted(0x81), {progress_800BF81E, 0}}), .result = 0x1F800000}});
    // The fields to be cleared start with values other than 0. Taking the second record needs
    // answer 1, a clear object gate and one of the bits 0x30 in the flag word; 0xFFCF has every
    // bit but those two and is refused. A refusal does not end the walk. The speed at +0x44 is 0
    // when +0x5F and +0x147 are both 0, 5120 for a turn code of 3 and -5120 for a +0x147 of 2.
    play_pair(
        0x80111398,
        {reaches,
         {first.u8(0x16A), 8},
         {flag_word, 0x20},
         {first.s16(0x44), 7},
         {first.u8(0x144), {1, 1}},
         {first.u8(6), {1, 1}}},
        {0x8001F650, 1},
        {
            {"takes the second",
             {},
             {},
             {{0x8001F650, first, second, reference}, {0x80074590, 5, 0, 0}},
             only({common_stores,
                   {first.u16(0x156), 40},
                   {first.u8(0x164), 1},
                   {first.u32(0x158), second},
                   {first.u8(5), {4, 0, 0}},
                   {first.u8(0x144), {0, 0}},
                   {first.s16(0x44), 0},
                   {first.u32(0x10), reference},
                   {progress_800BF81E, 0}})},
            {.name = "speed +5120",
             .given = {turn_code, 3},
             .holds = only({{first.s16(0x44), 5120}, {a0, 5}, {a2, 1}}),
             .result = 5120},
            {.name = "speed -5120", .given = {byte_147, 2}, .holds = only({first.s16(0x44), -5120}), .result = -5120},
            {.name = "no bit of 0x30", .given = {flag_word, 0xFFCF}, .holds = only({a2, 1}), .result = 0},
            {.name = "object gate set", .given = {object_gate_byte, 1}, .holds = only({a2, 1}), .result = 8},
            {.name = "answer 2", .answers = {0x8001F650, 2}, .holds = only({a2, 2}), .result = 0x1F800000},
        });
}

// The three handlers ask the same contact test with a mode of their own, 1, 3 or 4, and read its
// answers differently: 2 sets the flag in the first handler, while the second still turns on a 5.
TEST(TurningHandlers, TurnOrSetTheContactFlag) {
    constexpr Address resident_80023A04 = 0x80023A04;
    // The angle 0x10800 does not fit a halfword; its low half, 0x800, is what reaches
    // resident_turn_direction. The flag goes to the first record here, not to the second as in the
    // acceptance handlers.
    const Values given{{contact_angle, 0x10800}, {first.s16(0x60), -7}}, turned{turn_code, 3},
        flag_set{first.u8(0x29), 1};
    // Expects both calls in order, since the turn is worked out after the contact test has
    // answered.
    const auto turns = [](int mode) {
        return Calls{{resident_80023A04, first, second, mode}, {resident_turn_direction, 0x800, -7, 1}};
    };
    play_pair(0x801117C0, given, {resident_turn_direction, 1},
              {
                  {"answer 0 turns", {}, {}, turns(1), only(turned)},
                  {"answer 2", {}, {resident_80023A04, 2}, {resident_80023A04}, only(flag_set), 1},
                  {"answer 3", {}, {resident_80023A04, 3}, {resident_80023A04}, only(), 1},
              });
    // An answer that is not negative turns the record; -1 makes the handler return 0 with no turn.
    play_pair(0x80111828, given, {resident_turn_direction, 1},
              {
                  {"answer 5", {}, {resident_80023A04, 5}, turns(3), only(turned), 1},
                  {.name = "a negative answer", .answers = {resident_80023A04, -1}, .result = 0},
              });
    // The limit is the sum of both reaches less 40, here 30 + 30 - 40 = 20. With answer 2 a
    // distance of 19 at 0x1F80008C sets the contact flag, but 20 is no longer within it and
    // changes the turn code to 7 instead. A first record whose +0x03 is not 4 gets the 7 as well,
    // without a call to resident_turn_direction.
    play_pair(0x8011187C, {given, {first.u8(3), 4}, {first.s16(0x80), 30}, {second.s16(0x80), 30}, {first.u8(0xBE), 5}},
              {resident_turn_direction, 1},
              {
                  {"answer 0 turns", {}, {}, turns(4), only(turned)},
                  {"within the summed reach less 40",
                   {mem.s32(0x1F80008C), 19},
                   {resident_80023A04, 2},
                   {resident_80023A04},
                   only(flag_set),
                   1},
                  {"at the summed reach less 40",
                   {mem.s32(0x1F80008C), 20},
                   {resident_80023A04, 2},
                   {resident_80023A04},
                   only({turn_code, 7})},
                  {"another answer", {}, {resident_80023A04, 1}, {resident_80023A04}, only(), 2},
                  {"another code", {first.u8(3), 3}, {}, {resident_80023A04}, only({turn_code, 7})},
              });
}

// A record that is already in main state 3 is left alone, its kind byte at +0x00 included.
TEST(StateSwitchHandlers, SwitchTheFirstRecordToMainState3UnlessTheMainActorHasItAsParent) {
    // The main actor's +0x10 points to the first record in all rows, yet the switch still happens
    // in the first one. The pointer holds the record back when the main actor's +0x78 is set too.
    play_pair(0x80111A04, {{main_actor.u32(0x10), first}, {first.u8(4), 2}}, {0x800240FC, 1},
              {
                  {.name = "main state 3", .holds = only({{first.u8(0), 2}, {first.u8(4), 3}}), .result = 3},
                  {.name = "main actor parent",
                   .given = {main_actor.u8(0x78), 1},
                   .holds = only({v1, 0x800E7E80}),
                   .result = first},
                  {.name = "main state 3 already", .given = {first.u8(4), 3}, .holds = only(), .result = 2},
              });
}

// The pass stores the count from 0x1F800144 in the cursor and lowers it before it looks at an
// entry. It reads the cursor back from memory for each entry, which is how a routine called on the
// way can end the walk.
TEST(Kind8Pass, HandsTheActiveKind8EntriesOfTheListToResident8002423C) {
    constexpr Address resident_8002423C = 0x8002423C;
    // The list takes records from index 3 on, as play_pair already uses 0 to 2; the second record
    // serves as the first entry.
    constexpr Record list = record(3), inactive = record(4), kind_7 = record(5), last = record(6);
    // The three bytes are +0x00 to +0x02 of an entry, with the kind last. A first byte of 1 or 3
    // lets the entry through, but 2 does not, so being other than 0 is not enough.
    const Values list_entries{
        {mem.u32(0x1F80013C), list}, {mem.u8(0x1F800144), 4},    {list.u32(), {second, inactive, kind_7, last}},
        {second.u8(), {1, 0, 8}},    {inactive.u8(), {2, 0, 8}}, {kind_7.u8(), {1, 0, 7}},
        {last.u8(), {3, 0, 8}}};
    // The first call sees the cursor at 3, as one of four entries has been taken. In the second
    // row the called routine stores 0 itself, and the last entry is not visited although it would
    // qualify. An empty list still stores 0 in the cursor, replacing the 9.
    play_pair(
        0x80111710, list_entries, {},
        {
            {"all",
             {},
             {},
             {{resident_8002423C, first, second, with({object_pass_cursor, 3})}, {resident_8002423C, first, last}},
             only(ends_walk),
             0},
            {"ended early", {}, {resident_8002423C, sets(ends_walk)}, {resident_8002423C}},
            {"empty", {mem.u8(0x1F800144), 0}, {}, {}, only(ends_walk), 0},
            // Each entry: the count, the entry, the new count; v1 holds the scratchpad's page.
            {.name = "in order",
             .holds = {v1, 0x1F800000},
             .accesses = {etc, store(object_pass_cursor, 4), load(object_pass_cursor), load(list.u32()),
                          store(object_pass_cursor, 3), load(second.u8()), etc, load(object_pass_cursor),
                          load(list.u32(4)), store(object_pass_cursor, 2), etc}},
        });
}

}  // namespace
}  // namespace test

// The main actor against the first and the second list, and the hits of list B of the second descriptor.
#include "tests/overlays/stage-b/contact-walks/lists.h"

namespace test::contacts {
namespace {

// An answer of -1 means no contact and 1 a push of 768; the other answers tried below, 0 and 2,
// give a push of 256.
constexpr Address height_and_reach_contact = 0x8010C8B4;
// The index is the type less the lowest type a walk accepts: 207 - 8 = 199 for the first list, 101
// - 1 = 100 for the second. Types 208 and 102 are turned away, so these are the last words in use.
// The first table's word is at 0x801092E8 + 796 = 0x80109604, directly before the second table.
constexpr CaseWord first_list_case{0x801092E8, 199}, second_list_case{0x80109608, 100};
// code_16A works both ways: taking hold requires 8 in it, while the pushes of 256 write 10 to it.
// contact_code is likewise read by some handlers and written by the list B hits.
constexpr Place half_142 = mover.s16(0x142), code_16A = mover.u8(0x16A), contact_code = mover.u8(0x164),
                byte_5E = other.u8(0x5E);
// The byte at +0x2B receives the direction without its low four bits. Several handlers store it
// before their next call, so it stays changed even when that call answers 0.
const Values byte_angle = {mover.u8(0x2B), direction >> 4};
// Bytes +5 to +7 start at 9 so that a state change, which stores small values such as 0 and 4
// there, cannot pass unnoticed. The word at +0xC0 of the record is what many second-list handlers
// pass as their third argument.
const Values both = {
    sizes(), {contact_angle, direction}, {flags, 1}, {mover.u8(4), {1, 9, 9, 9}}, {other.u32(0xC0), placement}};

// One active record of type 207 is listed, so a row needs to supply just the table word to reach a
// handler. The contact test resident_80022F04 answers 1 by default; rows about a miss must
// override that.
const Scene over_first_list = {"stage-b-01",
                               0x8010F1CC,
                               {mover},
                               {both, listed(first_list_a, {other}), active(other, 207)},
                               {resident_80022F04, 1}};
// The same arrangement for the second list, with type 101 to match the index in second_list_case.
// A row that changes the type also changes which table word the walk reads.
const Scene over_second_list = {"stage-b-01",
                                0x8010F75C,
                                {mover},
                                {both, listed(second_list_a, {other}), active(other, 101)},
                                {resident_80022F04, 1}};

TEST(MainActorOverFirstList, WalksTheList) {
    constexpr Address resident_800205CC = 0x800205CC;
    // The middle record is not made active, so the walk must step over it. The same record stands
    // first and last, which shows that duplicates are handled twice.
    const Values three = {first_list_case(0x8010F2C4), listed(first_list_a, {other, third, other})};
    const Values byte_0C_9 = {other.u8(0xC), 9};
    // The cursor holds the number of entries left and is lowered before the handler runs: with
    // three entries the first call sees 2 and the last sees 0. The walk reads it again afterwards,
    // so a handler that stores 0 ends the walk. Byte +0xC at 9 leads to 0x8010DEF0 with no table
    // word supplied, unless status bit 0x8000 is set.
    play(over_first_list,
         {
             {"empty", {{mem.u8(0x1F800144), 0}, {object_pass_cursor, 7}}, {}, {}, only({object_pass_cursor, 0})},
             {"skips the inactive",
              three,
              {},
              {{resident_800205CC, with({object_pass_cursor, 2})}, {resident_800205CC, with({object_pass_cursor, 0})}}},
             {"is ended by a handler", three, {resident_800205CC, sets({object_pass_cursor, 0})}, {resident_800205CC}},
             {"type too low", {other.u8(2), 7}, {}, {}},
             {"type too high", {other.u8(2), 208}, {}, {}},
             {"no contact", first_list_case(0x8010F724), {}, {}},
             {"byte +0xC at 9", byte_0C_9, {}, {{0x8010DEF0, mover, other}}},
             {"byte +0xC at 9, with status bit 0x8000", {byte_0C_9, {status, 0x8000}}, {}, {}},
             {.name = "foreign case", .given = first_list_case(nowhere), .exit = nowhere},
         });
}

TEST(MainActorWalks, HandThePairOn) {
    struct Case {
        Address entry, callee;
        // Stays at any where the case does not pin down a third argument; the entries that give a
        // value are checked for it.
        Word third = any;
    };
    // The first element has to name Case so that the type of the braced list can be deduced. Some
    // entries share a callee and differ in the third argument alone: 0x8010F690 passes 1 and
    // 0x8010F6A8 passes 0 to 0x8010B2FC. Entry 0x8010F4AC lands here because byte_5E is left
    // unset; with it at 1 the same entry leads to state 19, tested further down.
    for (const Case& c : {Case{0x8010F2B0, 0x8010AC8C},
                          {0x8010F2C4, 0x800205CC},
                          {0x8010F2D8, 0x8010C320},
                          {0x8010F3C0, 0x800235A0},
                          {0x8010F3D4, 0x8010BA18},
                          {0x8010F3E8, 0x8010B8A0},
                          {0x8010F498, 0x8010BC80},
                          {0x8010F67C, 0x8010B168},
                          {0x8010F690, 0x8010B2FC, 1},
                          {0x8010F6A8, 0x8010B2FC, 0},
                          {0x8010F710, 0x80020364, 0},
                          {0x8010F4AC, 0x80020364, 2}}) {
        // The empty only() requires that the handler itself leaves memory alone and does no more
        // than pass the pair on.
        play(over_first_list,
             {{"first list", first_list_case(c.entry), {}, {{c.callee, mover, other, c.third}}, only()}});
    }
    // Where placement is given, the handler must load it from +0xC0 of the record and pass it as
    // the third argument.
    for (const Case& c : {Case{0x8010F800, 0x8010B45C, placement},
                          {0x8010F900, 0x8001FAE0},
                          {0x8010F914, 0x8010CDB4, placement},
                          {0x8010F92C, 0x8010DB48, placement},
                          {0x8010F944, 0x80020868},
                          {0x8010F9C8, 0x80020B08},
                          {0x8010FABC, 0x8002311C},
                          {0x8010FAD0, resident_8001F830},
                          {0x8010FAE4, 0x8010C03C},
                          {0x8010FAF8, 0x80023764},
                          {0x8010FB0C, 0x8010CBFC},
                          {0x8010FB98, 0x8010A514},
                          {0x8010FBAC, 0x8001FC50}}) {
        play(over_second_list,
             {{"second list", second_list_case(c.entry), {}, {{c.callee, mover, other, c.third}}, only()}});
    }
}

TEST(MainActorOverFirstList, EntersState24InTheEngagement) {
    // The record is listed twice so that the rows can tell a walk that goes on, with a second call
    // to resident_8001F40C, from one that was ended by the first entry.
    const Values engagement = {
        first_list_case(0x8010F2EC), listed(first_list_a, {other, other}), {byte_5E, 1}, {mover.s16(0x16E), 4}};
    const Answers answer_3 = {resident_8001F40C, 3};
    // State 24 needs an answer of 3, bit 0x02 of flags clear, +0x16E nonzero, the gate byte at 0
    // and a contact code other than 12. With +0x16E at 0 or the gate set nothing is written and
    // the walk goes on. Answer 2, flags 3 or contact code 12 instead passes the pair to
    // resident_8001FF7C, with 4 as the last argument for code 12 and 1 otherwise, and the walk
    // ends. Entering the state turns flags from 1 into 3, which rules out a second entry.
    play(
        over_first_list,
        {
            {"apart", engagement, {resident_8001F40C, -1}, {{resident_8001F40C, mover, other, 1}, resident_8001F40C}},
            {"contact code 12",
             {engagement, {contact_code, 12}},
             answer_3,
             {resident_8001F40C, {resident_8001FF7C, mover, other, 3, 4}}},
            {"another class",
             engagement,
             {resident_8001F40C, 2},
             {resident_8001F40C, {resident_8001FF7C, mover, other, 2, 1}}},
            {"flags 3",
             {engagement, {flags, 3}},
             answer_3,
             {resident_8001F40C, {resident_8001FF7C, mover, other, 3, 1}}},
            {"+0x16E at 0",
             {engagement, {mover.s16(0x16E), 0}},
             answer_3,
             {resident_8001F40C, resident_8001F40C},
             only()},
            {"gate set", {engagement, {object_gate_byte, 1}}, answer_3, {resident_8001F40C, resident_8001F40C}, only()},
            {.name = "state 24",
             .given = engagement,
             .answers = answer_3,
             .calls = {resident_8001F40C},
             .stores = {{object_pass_cursor, 2},
                        {object_pass_cursor, 1},
                        {flags, 3},
                        {other.u8(0), 2},
                        {byte_5E, 2},
                        state(24),
                        {object_pass_cursor, 0}}},
        });
}

TEST(MainActorOverFirstList, EntersState0OnContact) {
    const Values state_0_case = {first_list_case(0x8010F3FC), {status, 0x10}};
    const Answers both_answer_1 = {{resident_8001F830, 1}, {resident_80022D08, 1}};
    // Two answers in a row are needed: contact from resident_8001F830, then a nonzero answer from
    // resident_80022D08, which must already see the new byte angle. Status 0x40 in place of 0x10,
    // or bit 0x02 at +0x177, still leaves the angle written but keeps the state as it was. Flags
    // go from 1 to 9, loaded before the state bytes are stored and written back after them.
    const Rows rows = {
        {"apart", state_0_case, {}, {{resident_8001F830, mover, other}}, only()},
        {"resident_80022D08 answers 0",
         state_0_case,
         {resident_8001F830, 1},
         {resident_8001F830, {resident_80022D08, mover, 0, 1, 1, with(byte_angle)}},
         only(byte_angle)},
        {.name = "state 0",
         .given = state_0_case,
         .answers = both_answer_1,
         .calls = {etc},
         .holds = only({byte_angle, state(0, 4), {flags, 9}}),
         .accesses = {etc, load(flags), store(mover.u8(5), 0), store(mover.u8(6), 4), store(mover.u8(7), 0),
                      store(flags, 9), etc}},
        {"blocking bit", {state_0_case, {mover.u8(0x177), 2}}, both_answer_1, {etc}, only(byte_angle)},
        {"other status", {state_0_case, {status, 0x40}}, both_answer_1, {etc}, only(byte_angle)},
    };
    play(over_first_list, rows);
    // The same rows run against a routine that takes the pair directly. It reads no list, so the
    // table word in state_0_case has no bearing there, and the scene has to supply the values in
    // both by itself.
    play({"stage-b-01", 0x80110A30, {mover, other}, both}, rows);
}

TEST(MainActorOverFirstList, ActsByType) {
    // With byte_5E at 1 the entry 0x8010F4AC tests for contact and enters state 19; being in state
    // 19 already makes it write nothing.
    const Values state_19_case = {first_list_case(0x8010F4AC), {byte_5E, 1}}, deal_case = first_list_case(0x8010F578);
    // The byte at 0x800BFA0A is judged by its low bits alone: 0x21 is larger than 2 as a whole,
    // yet it counts as 1 and gives no push.
    const Values low_bits_2 = {first_list_case(0x8010F628), {mem.u8(0x800BFA0A), 2}},
                 answer_2_case = first_list_case(0x8010F6C0);
    // For entry 0x8010F578, marking the record off does not depend on resident_80022D08 being
    // called, since it still happens with 0x800BFAD5 set. Bit 0x08 in the record's first byte (9 =
    // 8 + 1) prevents it and also turns the last argument from 0 into 1. Status bit 0x0200 stops
    // the handler before the contact test.
    play(over_first_list,
         {
             {"+0x5E set on an answer",
              first_list_case(0x8010F47C),
              {0x80023548, 1},
              {{0x80023548, mover, other}},
              only({byte_5E, 1})},
             {"state 19 on contact", state_19_case, {}, {{resident_80022F04, mover, other}}, only(state_19_set())},
             {"in state 19 already", {state_19_case, {mover.u8(5), 19}}, {}, {resident_80022F04}, only()},
             {"resident_80022D08, then marked",
              first_list_case(0x8010F528),
              {},
              {resident_80022F04, {resident_80022D08, mover, other, 1, 0}},
              only({byte_angle, {other.u8(0x2B), 1}})},
             {"resident_80022D08, then marked off",
              deal_case,
              {},
              {resident_80022F04, {resident_80022D08, mover, other, 1, 0}},
              only({byte_angle, marked_off(other)})},
             {"0x800BFAD5 set: no resident_80022D08",
              {deal_case, {progress_800BFAD5, 1}},
              {},
              {resident_80022F04},
              only({byte_angle, marked_off(other)})},
             {"bit 0x08: not marked off",
              {deal_case, {other.u8(0), 9}},
              {},
              {resident_80022F04, {resident_80022D08, mover, other, 1, 1}},
              only(byte_angle)},
             {"status bit 0x0200", {deal_case, {status, 0x200}}, {}, {}},
             {"a sideways push",
              low_bits_2,
              {height_and_reach_contact, 1},
              {{height_and_reach_contact, mover, other}},
              only({half_142, -768})},
             {"another contact",
              low_bits_2,
              {height_and_reach_contact, 2},
              {etc},
              only({{half_142, -256}, {code_16A, 10}})},
             {"low bits below 2",
              {low_bits_2, {mem.u8(0x800BFA0A), 0x21}},
              {height_and_reach_contact, 2},
              {etc},
              only()},
             {"answer 2 calls resident_80022D08",
              answer_2_case,
              {0x8001F054, 2},
              {0x8001F054, {resident_80022D08, mover, other, 1, 1}},
              only(byte_angle)},
             {"another answer", answer_2_case, {0x8001F054, 1}, {0x8001F054}, only()},
         });
}

TEST(MainActorOverSecondList, TakesHoldWithTheHeldRecordsReachReadFirst) {
    const Values code_8 = {
        second_list_case(0x8010F818), listed(second_list_a, {other, other}), {code_16A, 8}, {status, 0x20}};
    // Final memory would look the same whichever reach was loaded first, so the order is checked
    // through the accesses: the record's +0x80, then the mover's, then the store to +0x152.
    play(over_second_list,
         {{.name = "takes hold",
           .given = code_8,
           .answers = {0x8001F650, 1},
           .accesses = {etc, load(other.s16(0x80)), load(mover.s16(0x80)), store(mover.s16(0x152)), etc}}});
}

TEST(MainActorOverSecondList, TakesHoldOfARecord) {
    constexpr Address resident_8001F650 = 0x8001F650;
    const Values code_8 = {
        second_list_case(0x8010F818), listed(second_list_a, {other, other}), {code_16A, 8}, {status, 0x20}};
    const Answers answer_1 = {resident_8001F650, 1};
    // Taking hold needs an answer of 1, code_16A at 8 and bit 0x01 of the turn code equal to the
    // byte at +0x147. If just the last fails, +0x44 is set to 5120, or to -5120 when +0x147 is 1,
    // and the walk goes on. On success the record's address goes to +0x158, the word that
    // ContactPass sets to hold back the second list, and storing 0 in the cursor leaves the second
    // entry unvisited.
    play(over_second_list, {
                               {"types out of range",
                                {listed(second_list_a, {other, third}), active(other, 0), active(third, 102)},
                                {},
                                {}},
                               {"answer 2",
                                code_8,
                                {resident_8001F650, 2},
                                {{resident_8001F650, mover, other, placement}, resident_8001F650},
                                only()},
                               {"another contact code", {code_8, {code_16A, 0}}, answer_1, {etc}, only()},
                               {"bit 0x01 of the turn code unlike +0x147",
                                {code_8, {turn_code, 3}},
                                answer_1,
                                {resident_8001F650, resident_8001F650},
                                only({mover.s16(0x44), 5120})},
                               {"+0x147 set", {code_8, {side, 1}}, answer_1, {etc}, only({mover.s16(0x44), -5120})},
                               {.name = "takes hold",
                                .given = code_8,
                                .answers = answer_1,
                                .calls = {resident_8001F650, {0x80074590, 5, 0, 0}},
                                .stores = {{object_pass_cursor, 2},
                                           {object_pass_cursor, 1},
                                           {mover.s16(0x156), 40},
                                           {contact_code, 1},
                                           {mover.u8(0x15C), 0},
                                           {mover.u32(0x158), other},
                                           {mover.s16(0x152), 188},
                                           {byte_145, 0},
                                           {mover.u8(0x144), 0},
                                           {mover.s16(0x44), 0},
                                           state(4),
                                           {mover.u32(0x10), placement},
                                           {progress_800BF81E, 0},
                                           {object_pass_cursor, 0}}},
                           });
}

TEST(MainActorOverSecondList, FlagsTheRecordOrGivesTheMainActorTheLargerY) {
    // The two y values differ in sign to prove a signed comparison: read as unsigned, -5 would be
    // 65531 and would beat 5.
    const Values flag_case = {second_list_case(0x8010F958), {other.s16(0x32), 5}, {y, -5}},
                 flag_case_816 = {flag_case, {progress_800BF816, 1}};
    // The first byte at 3 has bit 0x02 set, and the record is then skipped without a contact test.
    // With 0x800BF816 clear, or with contact code 4, a contact sets the record's +0x29 and leaves
    // y alone. Otherwise the main actor ends with the larger y, so 6 is kept against 5.
    const Rows rows = {
        {"marked off", {flag_case, {other.u8(0), 3}}, {}, {}},
        {"apart", flag_case, {resident_80022F04, 0}, {{resident_80022F04, mover, other}}, only()},
        {"0x800BF816 clear", flag_case, {}, {resident_80022F04}, only({other.u8(0x29), 1})},
        {"contact code 4", {flag_case_816, {contact_code, 4}}, {}, {resident_80022F04}, only({other.u8(0x29), 1})},
        {"the record's larger y taken", flag_case_816, {}, {resident_80022F04}, only({y, 5})},
        {"a larger y already", {flag_case_816, {y, 6}}, {}, {resident_80022F04}, only()},
    };
    play(over_second_list, rows);
    // The pair handlers in two modules must behave like the case inside the walk. Their scenes do
    // not build on over_second_list, so each has to state the contact answer of 1 again.
    play({"stage-b-01", 0x8011076C, {mover, other}, {}, {resident_80022F04, 1}}, rows);
    play({"stage-z-01", 0x8010E604, {mover, other}, {}, {resident_80022F04, 1}}, rows);
    // The handler reads the record's y before the main actor's, and the record's again for the store.
    const Rows larger_y = {
        {.name = "the record's larger y taken",
         .given = flag_case_816,
         .accesses = {etc, load(other.s16(0x32)), load(y), load(other.u16(0x32)), store(y, 5), etc}}};
    play({"stage-b-01", 0x8011076C, {mover, other}, {}, {resident_80022F04, 1}}, larger_y);
    play({"stage-z-01", 0x8010E604, {mover, other}, {}, {resident_80022F04, 1}}, larger_y);
}

TEST(MainActorOverSecondList, CopiesTheTurnCodeAndSetsValue142) {
    constexpr Address resident_8001EC3C = 0x8001EC3C;
    // The turn code starts at 2, bit 0x01 clear, to agree with +0x147 at 0. Both copying handlers
    // are run from this state, and the variant below flips the bit and +0x147 together so that
    // they still agree.
    const Values byte_46_at_198 = {{mover.u8(0x46), 198}, {turn_code, 2}, {progress_800BF81E, 1}};
    const Values byte_46_at_198_bit_01_and_side_1 = {byte_46_at_198, {turn_code, 3}, {side, 1}};
    const Values copy_case = second_list_case(0x8010F9DC), byte_5E_case = second_list_case(0x8010FB20),
                 height_and_reach_case = second_list_case(0x8010FA2C);
    // A push of 256 in either direction always comes with 10 in code_16A, whereas the pushes of
    // 768 leave that byte alone.
    const auto value_142 = [](int to) { return only({{half_142, to}, {code_16A, 10}}); };
    // The two copies differ in order. Entry 0x8010F9DC copies the turn code to +0x5F first and
    // then adds bit 0x08, so 3 is copied and 3 + 8 = 11 remains. Entry 0x8010FB20 adds the bit
    // first, so 2 becomes 10 in both places, but with bit 0x01 set it copies a plain 3. For the
    // pushes, bit 0x01 of the turn code gives the sign of 768; sub-kinds 8 and 6 fix the sign of
    // 256, and other records need the turn test for it.
    play(over_second_list,
         {
             {"the turn code copied",
              {copy_case, byte_46_at_198_bit_01_and_side_1},
              {resident_8001EC3C, 1},
              {{resident_8001EC3C, mover, other}},
              only({{other.u8(0x5F), 3}, {turn_code, 11}})},
             {"+0x147 unlike bit 0x01", {copy_case, byte_46_at_198, {side, 1}}, {resident_8001EC3C, 1}, {etc}, only()},
             {"copied into +0x5E, bit 0x01 clear",
              {byte_5E_case, byte_46_at_198},
              {resident_8001EC3C, 1},
              {etc},
              only({{byte_5E, 10}, {turn_code, 10}, {progress_800BF81E, 0}})},
             {"bit 0x01 set: no bit 0x08",
              {byte_5E_case, byte_46_at_198_bit_01_and_side_1},
              {resident_8001EC3C, 1},
              {etc},
              only({byte_5E, 3})},
             {"answer 2", {byte_5E_case, byte_46_at_198}, {resident_8001EC3C, 2}, {etc}, only()},
             {"no contact",
              height_and_reach_case,
              {height_and_reach_contact, -1},
              {{height_and_reach_contact, mover, other}},
              only()},
             {"turn code bit 0x01 set",
              {height_and_reach_case, {turn_code, 3}},
              {height_and_reach_contact, 1},
              {etc},
              only({half_142, 768})},
             {"bit 0x01 clear", height_and_reach_case, {height_and_reach_contact, 1}, {etc}, only({half_142, -768})},
             {"sub-kind 8", {height_and_reach_case, {other.u8(3), 8}}, {}, {height_and_reach_contact}, value_142(256)},
             {"sub-kind 6", {height_and_reach_case, {other.u8(3), 6}}, {}, {height_and_reach_contact}, value_142(-256)},
             {"turn test nonzero",
              height_and_reach_case,
              {resident_turn_direction, 1},
              {height_and_reach_contact, {resident_turn_direction, direction, facing, 1}},
              value_142(256)},
             {"turn test zero",
              height_and_reach_case,
              {},
              {height_and_reach_contact, resident_turn_direction},
              value_142(-256)},
         });
}

constexpr Address resident_80024BD8 = 0x80024BD8;
// The order matters because these values also serve as expected stores: the found record is
// written first, and then the cursor is set to 0 to end the walk.
const Values touched = {other.u8(0x29), 1}, found = {{found_record, other}, {object_pass_cursor, 0}};

TEST(ListBHits, ReadTheListBetweenTheSavesAndTheListRecordsReachFirst) {
    const Accesses reaches = {load(other.s16(0x80)), load(mover.s16(0x80)), store(mover.s16(0x152))};
    // Types 1 and 53 compute +0x152 in separate places, so the order of the reach loads is checked
    // for both.
    play({"stage-b-01",
          0x801103F0,
          {mover},
          {both, listed(second_list_b, {other, other}), active(other, 1)},
          {resident_80024BD8, 1}},
         {
             // the list and its count are read between the saves
             {.name = "type 1",
              .accesses = {save(s1), save(s4), load(mem.u32(0x1F80014C)), load(mem.u8(0x1F800152)), save(ra), save(s5),
                           save(s3), save(s2), save(s0), etc, reaches, etc}},
             {.name = "type 53", .given = active(other, 53), .accesses = {etc, reaches, etc}},
         });
}

TEST(ListBHits, EndTheWalkAtTheFirstHit) {
    // The count of 2 is stored in the cursor and lowered to 1 before the first entry is handled. A
    // hit therefore shows as 2, 1 and later 0, with no visit to the second entry.
    const Values begun = {{object_pass_cursor, 2}, {object_pass_cursor, 1}}, half_152_set = {mover.s16(0x152), 188},
                 byte_15C_cleared = {mover.u8(0x15C), 0};
    const auto type_1 = [](int sub_kind) { return Values{active(other, 1), {other.u8(3), sub_kind}}; };
    const Call test = {resident_80024BD8, mover, other, placement};
    // Type 8 leaves its stores to this callee, so the row's stub has to set the found record and
    // clear the cursor for the walk to end.
    const Call board = {0x8010D700, mover, other, placement};
    // The result is whatever the found record holds at the end. It is preset to 77 to show that a
    // walk without a hit neither clears nor replaces it. Type 1 sets contact code 1 for sub-kinds
    // 98 and 99 and 9 for sub-kind 1; 99 also writes the gate byte, +4 and two scratchpad
    // halfwords. Type 17 leaves +0x152 and +0x15C alone, and type 53 writes +0x152 last, after the
    // cursor.
    play({"stage-b-01",
          0x801103F0,
          {mover},
          {both, listed(second_list_b, {other, other}), {found_record, 77}},
          {resident_80024BD8, 1}},
         {
             {"none", type_1(0), {resident_80024BD8, 0}, {test, test}, only(), 77},
             {"other type", active(other, 9), {}, {}, only(), 77},
             {"board", active(other, 8), {0x8010D700, sets(found)}, {board}, {}, other},
             {"sub-kind 98",
              type_1(98),
              {},
              {test},
              {},
              other,
              {begun, touched, half_152_set, {contact_code, 1}, byte_15C_cleared, found}},
             {"other sub-kind", type_1(1), {}, {test}, {contact_code, 9}, other},
             {"sub-kind 99",
              type_1(99),
              {},
              {test},
              {},
              other,
              {begun,
               touched,
               half_152_set,
               {object_gate_byte, 2},
               {mover.u8(4), 4},
               {contact_code, 1},
               {mem.u16(0x1F800166), 0},
               {mem.u16(0x1F800190), 0},
               byte_15C_cleared,
               found}},
             {"type 17", active(other, 17), {}, {test}, {}, other, {begun, touched, {contact_code, 3}, found}},
             {"type 53",
              active(other, 53),
              {},
              {test},
              {},
              other,
              {begun, {progress_800BF81E, 0}, touched, {contact_code, 0x81}, byte_15C_cleared, found, half_152_set}},
             {.name = "type 53, marked",
              .given = active(other, 53),
              .result = other,
              .stores = {{object_pass_cursor, 2, marked(0x80110424)},
                         {object_pass_cursor, 1, marked(0x8011044C)},
                         {progress_800BF81E, 0, marked(0x80110598)},
                         {other.u8(0x29), 1, marked(0x801105A0)},
                         {contact_code, 0x81, marked(0x801105AC)},
                         {mover.u8(0x15C), 0, marked(0x801105B0)},
                         {found_record, other, marked(0x801105B4)},
                         {object_pass_cursor, 0, marked(0x801105B8)},
                         {mover.s16(0x152), 188, marked(0x801105C4)}}},
             {.name = "other sub-kind, marked",
              .given = type_1(1),
              .result = other,
              .stores = {{object_pass_cursor, 2, marked(0x80110424)},
                         {object_pass_cursor, 1, marked(0x8011044C)},
                         {other.u8(0x29), 1, marked(0x801104C0)},
                         {mover.s16(0x152), 188, marked(0x801104D4)},
                         {contact_code, 9, marked(0x80110528)},
                         {mover.u8(0x15C), 0, marked(0x80110530)},
                         {found_record, other, marked(0x80110558)},
                         {object_pass_cursor, 0, marked(0x80110560)}}},
         });
}

TEST(ListBHits, Type17sStoresAsAPairHandler) {
    // link_offset is where the record keeps the word passed as the third argument. It is 0xC0 in
    // two of the modules and 0xC4 in stage-d-05, so it has to be a parameter.
    const auto check = [](const char* module, Address start, int link_offset) {
        // The handler returns 1 for a miss as well as a hit, so a hit shows in the stores and not
        // in the result. The answer of 5 makes sure that a nonzero value other than 1 counts as
        // contact.
        play({module, start, {mover, other}, {other.u32(link_offset), placement}},
             {
                 {"missed", {}, {}, {{resident_80024BD8, mover, other, placement}}, only(), 1},
                 {.name = "taken",
                  .answers = {resident_80024BD8, 5},
                  .result = 1,
                  .stores = {touched, {contact_code, 3}, found}},
             });
    };
    check("stage-b-01", 0x80110714, 0xC0);
    check("stage-o-02", 0x8010BAA4, 0xC0);
    check("stage-d-05", 0x8011499C, 0xC4);
}

}  // namespace
}  // namespace test::contacts

/*
 * Exercises the two state machines behind the code-match objects, both stepped by the sub-state at
 * +6. Timed release compares the code formed from the main actor's half-word +0x6A with the
 * object's own, links a record on a match and lets it go after a countdown. The flag sequence
 * checks a first code, waits on shared progress bytes, checks a second code and then turns the
 * object back. Both pick codes through jump tables that must be in memory before a run, and some
 * entries in the middle of the routines are played directly with the registers they expect.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), linked = record(1), main{0x800E7E80};
constexpr Address timed_release = 0x801169D8, flag_sequence = 0x80116C14, resident_8007E038 = 0x8007E038,
                  resident_80074590 = 0x80074590, resident_80054198 = 0x80054198, resident_80072E60 = 0x80072E60,
                  resident_80072EFC = 0x80072EFC, resident_800517F8 = 0x800517F8;
// half_6A packs three things: the top digit is the category, which must be 2, the low four bits
// select the index, and the bits between refine the code. 0x2028 has low bits 8, so index 3, and
// bit 0x20 then picks code 5. outcome is 0 after an accepted code, 1 after a rejected one and 2
// once the turn back is done. match_link_id_table holds signed halves indexed by code, where -1
// means no link.
constexpr Place expected_code = object.u8(3), sub_state = object.u8(6), link = object.u32(0x14),
                release_countdown = object.s16(0x40), turn_direction = object.u8(0x46),
                heading_offset = object.s16(0x50), heading = object.s16(0x56), base_heading = object.u16(0x5A),
                outcome = object.u8(0x5E), expected_index = object.u8(0xBE), calls_80074590 = object.u8(0xBF),
                half_6A = main.u16(0x6A), byte_17B = main.u8(0x17B), progress_800BF818 = mem.u8(0x800BF818),
                progress_800BF817 = mem.u8(0x800BF817), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF80F = mem.u8(0x800BF80F), match_link_id_table = mem.s16(0x80129C04);

// The case bodies of the code selection, from the first; the flag-sequence machine's are 0x274 and 0x49C further on.
constexpr Address code_cases[] = {0x80116AE8, 0x80116AF0, 0x80116AF8, 0x80116B00,
                                  0x80116B2C, 0x80116B3C, 0x80116B4C, 0x80116B54};
// Each machine has its own copy of the eight case bodies in the same layout, so one list and a
// shift give each table. With shift 0x49C the third word is 0x80116AF8 + 0x49C = 0x80116F94, the
// address that the second-code entry test plants by hand.
Values case_table(Address table, u32 shift) {
    return {{mem.u32(table),
             {code_cases[0] + shift, code_cases[1] + shift, code_cases[2] + shift, code_cases[3] + shift,
              code_cases[4] + shift, code_cases[5] + shift, code_cases[6] + shift, code_cases[7] + shift}}};
}

TEST(StageGCodeMatch, TimedRelease) {
    // Ids for codes 0 to 5: code 1 links through id 7 and code 5 through id 9, while 0 and 4 match
    // without making a link. Codes further on need their own half-word, such as 0x80129C04 + 20
    // for code 10.
    const Values ids{{match_link_id_table, {-1, 7, -1, -1, -1, 9}}};
    // A match sets the countdown to 60 and the sub-state to 1 even when no link is made. From then
    // on the count falls by one each call, and the release needs both a count of 0 and the main
    // actor off category 2: a count of 1 off the category drops to 0 and releases in the same
    // call, while 0 on the category is held. The release writes 2 to the linked record's +4 before
    // clearing the link, and skips that write when the link is 0.
    play(
        {"stage-g-01 stage-g-02 stage-g-15",
         timed_release,
         {object},
         {case_table(0x80109554, 0), ids},
         {resident_8007E038, linked}},
        {
            {"a sub-state of 2 does nothing", {{sub_state, 2}, {half_6A, 0x2006}, {expected_code, 2}}, {}, {}, only()},
            {"off category 0x2", {{half_6A, 0x1006}, {expected_code, 2}}, {}, {}, only()},
            // 8 is index 3, whose case picks 5 by bits 0x20; 10 is index 4, which gives 10 with any bits.
            {.name = "a match links the record",
             .given = {{half_6A, 0x2028}, {expected_code, 5}},
             .calls = {{resident_8007E038, 9, 2}},
             .stores = {{release_countdown, 60}, {sub_state, 1}, {link, linked}}},
            {"bits 0x40 pick 4, whose id is no link",
             {{half_6A, 0x2048}, {expected_code, 4}},
             {},
             {},
             {{sub_state, 1}, {link, 0}}},
            {"another code waits", {{half_6A, 0x2028}, {expected_code, 4}}, {}, {}, only()},
            {"index 4 with bits",
             {{half_6A, 0x202A}, {expected_code, 10}, {mem.s16(0x80129C04 + 20), 9}},
             {},
             {{resident_8007E038, 9, 2}},
             {sub_state, 1}},
            {.name = "14 is code 0 without the table",
             .given = {{half_6A, 0x200E}, {expected_code, 0}, {mem.u32(0x80109554), 0}},
             .calls = {},
             .stores = {{release_countdown, 60}, {sub_state, 1}, {link, 0}}},
            {"an unlisted value is index 0",
             {{half_6A, 0x200B}, {expected_code, 1}},
             {},
             {{resident_8007E038, 7, 2}},
             {sub_state, 1}},
            {.name = "an unlisted table word leaves to the host",
             .given = {{half_6A, 0x2005}, {mem.u32(0x80109554), 0x80001230}},
             .stores = {},
             .exit = 0x80001230},
            {"counting down",
             {{sub_state, 1}, {release_countdown, 5}, {link, linked}},
             {},
             {},
             only({release_countdown, 4})},
            {.name = "the last count releases off the category",
             .given = {{sub_state, 1}, {release_countdown, 1}, {link, linked}, {half_6A, 0x1000}},
             .stores = {{release_countdown, 0}, {linked.u8(4), 2}, {link, 0}, {sub_state, 0}}},
            {"held while on the category", {{sub_state, 1}, {release_countdown, 0}, {half_6A, 0x2000}}, {}, {}, only()},
            {"release without a link", {{sub_state, 1}, {link, 0}}, {}, {}, only({sub_state, 0})},
        });
}

// Entering at a case body skips the code selection, so s0 and a1 must already hold the object and
// the main actor. Code 11 reads its id at 0x80129C04 + 22, two bytes for each code.
TEST(StageGCodeMatch, TimedReleaseEntries) {
    // The third case body, entered as a routine of its own: code 11, with the frame open.
    play({"stage-g-15",
          0x80116AF8,
          {},
          {{s0, object}, {a1, main}, {expected_code, 11}, {mem.s16(0x80129C04 + 22), 3}},
          {resident_8007E038, linked}},
         {{"code 11 links", {}, {}, {{resident_8007E038, 3, 2}}, {{sub_state, 1}, {link, linked}}}});
}

TEST(StageGCodeMatch, FlagSequenceEntries) {
    // The second code's table jump, entered on its own, goes on (through the host) at the word of the index in a1;
    // the reset after an accepted code, entered at its call, clears the main actor and advances.
    play({"stage-g-15",
          0x80116F64,
          {},
          {{s0, object},
           {s1, main},
           {a1, 2},
           {mem.u32(0x801095AC + 8), 0x80116F94},
           {expected_code, 11},
           {half_6A, 0x2009}}},
         {{.name = "the word of the stored index", .stores = {{progress_800BF818, 3}, {outcome, 0}, {sub_state, 1}}}});
    // The sub-state goes up by one instead of being set to a fixed value: 3 becomes 4 here, and
    // the same reset after the first code takes 0 to 1.
    play({"stage-g-15", 0x8011703C, {}, {{s0, object}, {s1, main}, {a0, main}, {sub_state, 3}}},
         {{.name = "the reset",
           .calls = {{resident_80054198, main}},
           .stores = {{main.u8(0x145), 0}, {main.u8(5), 0}, {main.u8(6), 0}, {main.u8(7), 0}, {sub_state, 4}}}});
}

// One word for each sub-state from 0 to 5; a sub-state of 6 lies past the table and does nothing.
const Values sequence_tables = {
    {mem.u32(0x80109574), {0x80116C5C, 0x80116E90, 0x80116ECC, 0x80116F14, 0x80117080, 0x801170BC}},
    {mem.u32(0x80109574 + 4 * 5), 0x801170BC}};

TEST(StageGCodeMatch, FirstCode) {
    // 6 is index 1, whose case gives code 2.
    const Values coded{{half_6A, 0x2006}, {expected_index, 1}, {expected_code, 2}, {mem.s16(0x80129C04 + 4), 9}};
    // The first code is judged in two stages. While the index from the low bits differs from
    // expected_index the machine waits with nothing stored; once it agrees, a wrong code is a
    // rejection that still advances to sub-state 1. Acceptance stores the index in 0x800BF817 for
    // the second code to use, and sets 0x800BF818 to 1. The call with 23 depends on the byte at
    // +0xBF, and the value 0x2009 skips the reset of the main actor. A set +0x17B holds everything
    // up unless 0x800BF818 reads 5.
    play({"stage-g-01 stage-g-02 stage-g-15",
          flag_sequence,
          {object},
          {sequence_tables, case_table(0x8010958C, 0x274)},
          {resident_8007E038, linked}},
         {
             {.name = "acceptance",
              .given = {coded, {calls_80074590, 1}},
              .calls = {{resident_8007E038, 9, 2}, {resident_80074590, 23, 0, 15}, {resident_80054198, main}},
              .stores = {{progress_800BF818, 1},
                         {progress_800BF817, 1},
                         {mem.u16(0x1F8001C6), 1},
                         {outcome, 0},
                         {link, linked},
                         {main.u8(0x145), 0},
                         {main.u8(5), 0},
                         {main.u8(6), 0},
                         {main.u8(7), 0},
                         {sub_state, 1}}},
             {.name = "0x2009 leaves the main actor alone",
              .given = {{half_6A, 0x2009}, {expected_index, 7}, {expected_code, 0}, {match_link_id_table, -1}},
              .calls = {},
              .stores = {{progress_800BF818, 1},
                         {progress_800BF817, 7},
                         {mem.u16(0x1F8001C6), 1},
                         {outcome, 0},
                         {link, 0},
                         {sub_state, 1}}},
             {.name = "another index waits",
              .given = {coded, {expected_index, 2}},
              .calls = {},
              .holds = only(),
              .result = 2},
             {"another code is rejected", {coded, {expected_code, 3}}, {}, {}, only({{outcome, 1}, {sub_state, 1}})},
             {"+0x17B set on the category waits", {coded, {byte_17B, 1}}, {}, {}, only()},
             {"0x800BF818 at 5 lets it on", {coded, {byte_17B, 1}, {progress_800BF818, 5}}, {}, {etc}, {sub_state, 1}},
         });
}

TEST(StageGCodeMatch, FlagSequence) {
    // Progress goes back and forth through 0x800BF818: acceptance leaves 1 there, sub-state 2
    // needs 2, sub-state 3 is played at 6 and stores 3 on acceptance, and sub-state 4 needs 4. No
    // row here expects the machine to store 2, 4 or 6, so it depends on other code to move it on.
    // Sub-state 2 also waits while 0x800BF80F reads 0x41. The second code comes from the index
    // kept in 0x800BF817, not from the main actor's current value. Rejection advances too, but the
    // heading is snapped back only if the first code had been accepted.
    play(
        {"stage-g-01 stage-g-02 stage-g-15", flag_sequence, {object}, {sequence_tables, case_table(0x801095AC, 0x49C)}},
        {
            {"a sub-state of 6 does nothing", {sub_state, 6}, {}, {}, only()},
            {"resident_80072E60 at 0 waits", {sub_state, 1}, {}, {{resident_80072E60, object}}, only()},
            {.name = "resident_80072E60 nonzero, byte 0x800BF816 clear",
             .given = {sub_state, 1},
             .answers = {resident_80072E60, 1},
             .calls = {{resident_80072E60, object}},
             .holds = only(),
             .result = 0},
            {"resident_80072E60 nonzero, byte 0x800BF816 set",
             {{sub_state, 1}, {progress_800BF816, 1}},
             {resident_80072E60, 1},
             {resident_80072E60, {resident_80072EFC, object}},
             only({sub_state, 2})},
            {.name = "waits for the release",
             .given = {{sub_state, 2}, {progress_800BF818, 2}, {progress_800BF80F, 0x41}},
             .calls = {},
             .holds = only(),
             .result = 0x41},
            {"the release",
             {{sub_state, 2}, {progress_800BF818, 2}, {link, linked}},
             {},
             {},
             only({{sub_state, 3}, {linked.u8(4), 2}, {link, 0}})},
            // The index that the first code stored picks the case: 1 gives code 2, through the host.
            {"the second code",
             {{sub_state, 3},
              {progress_800BF818, 6},
              {progress_800BF817, 1},
              {expected_code, 2},
              {half_6A, 0x2009},
              {calls_80074590, 1}},
             {},
             {{resident_80074590, 23, 0, 15}},
             only({{progress_800BF818, 3}, {outcome, 0}, {sub_state, 4}})},
            {"a stored index of 8 gives code 0",
             {{sub_state, 3}, {progress_800BF818, 6}, {progress_800BF817, 8}, {expected_code, 0}, {half_6A, 0x2009}},
             {},
             {},
             only({{progress_800BF818, 3}, {outcome, 0}, {sub_state, 4}})},
            {"rejected after an acceptance: the heading snaps to the base",
             {{sub_state, 3}, {progress_800BF818, 6}, {progress_800BF817, 1}, {expected_code, 5}, {base_heading, 300}},
             {},
             {{resident_800517F8, object, 1}},  // a1 still holds the stored index
             only({{heading, 300}, {outcome, 1}, {sub_state, 4}})},
            {"rejected twice",
             {{sub_state, 3}, {progress_800BF818, 6}, {expected_code, 5}, {outcome, 1}},
             {},
             {},
             only({sub_state, 4})},
            {"byte 0x800BF818 at 4 moves on", {{sub_state, 4}, {progress_800BF818, 4}}, {}, {}, only({sub_state, 5})},
        });
}

TEST(StageGCodeMatch, TurnBack) {
    const Values turning{{sub_state, 5}, {base_heading, 1000}};
    // The offset moves by 64 toward 0 and the heading is rebuilt as base - offset: -128 becomes
    // -64, giving 1000 + 64 = 1064. Reaching 0 exactly does not finish; the next call oversteps,
    // is clamped to 0, returns to sub-state 0 and sets the outcome to 2. The call with 24 is made
    // at that point only when +0xBF is set and the outcome was still 0, so the old outcome has to
    // be read before it is overwritten.
    play({"stage-g-01 stage-g-02", flag_sequence, {object}, {sequence_tables, turning}},
         {
             {"rising", {heading_offset, -128}, {}, {}, only({{heading_offset, -64}, {heading, 1064}})},
             {"landing on 0 goes on", {heading_offset, -64}, {}, {}, only({{heading_offset, 0}, {heading, 1000}})},
             {.name = "past 0 ends the turn",
              .given = {{heading_offset, 0}, {calls_80074590, 1}, {outcome, 0}},
              .calls = {{resident_80074590, 24, 0, 15}},
              .stores = {{heading_offset, 64}, {heading_offset, 0}, {heading, 1000}, {sub_state, 0}, {outcome, 2}}},
             {"no resident call after a rejection",
              {{heading_offset, 0}, {calls_80074590, 1}, {outcome, 1}},
              {},
              {},
              {{sub_state, 0}, {outcome, 2}}},
             {"falling from 64",
              {{turn_direction, 1}, {heading_offset, 64}},
              {},
              {},
              only({{heading_offset, 0}, {heading, 1000}})},
             {.name = "falling past 0",
              .given = {{turn_direction, 1}, {heading_offset, 0}},
              .stores = {{heading_offset, -64}, {heading_offset, 0}, {heading, 1000}, {sub_state, 0}, {outcome, 2}}},
             {"another direction only rebuilds the heading",
              {{turn_direction, 2}, {heading_offset, 10}},
              {},
              {},
              only({heading, 990})},
         });
}

}  // namespace
}  // namespace test

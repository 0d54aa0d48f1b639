/*
 * Checks the routine at run_sequence, which takes one record through the stages kept in its byte
 * +6. Stage 0 fetches a partner and runs straight on into stage 1. Stages 1 and 2 publish a code
 * for the follower's z in the low bits of a shared word and move on when z reaches -1466 and then
 * 2674. Stage 3 waits for the one-shot test and then sets main state 2. Stages 0 to 3 run
 * update_follower once per call, while stage 4 and 255 do nothing at all.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1);
constexpr Address run_sequence = 0x8010E434, update_follower = 0x8010E160, resident_8007E038 = 0x8007E038;

constexpr Place main_state = self.u8(4), stage = self.u8(6), z = self.s16(0x36);
constexpr Place partner_record_ptr = mem.u32(0x8011BB60), partner_byte_4 = partner.u8(4);
constexpr Place zone_code_word = mem.u32(0x1F80020C), one_shot_test = mem.s8(0x800BF80D);

// The bits above the zone code come back as they were.
constexpr u32 other_bits = 0xA5A5A5A0;
// The word starts with an old code of 6 in its low bits, so a new code that was merely ORed in
// would show: 6 | 1 would leave 7, not 1.
const Values in_stage_1 = {{stage, 1}, {partner_record_ptr, partner}, {zone_code_word, other_bits | 6}};

// The same place listed twice stands for two writes in order: the old code is cleared first, then
// the new one is ORed in. Code 0 needs the clearing write alone.
Values code_written(u32 code) {
    return code ? Values{{zone_code_word, other_bits}, {zone_code_word, other_bits | code}}
                : Values{{zone_code_word, other_bits}};
}

TEST(PathFollowerSequence, Stage1PublishesAZoneCodeByZ) {
    const Calls driver = {{update_follower, self, with({ra, 0x8010E4A4})}};
    // The cases sit on both sides of each bound: -1467 to -6185 gives 3, -6186 to -10592 gives 2,
    // -10593 to -14792 gives 1, and anything lower gives 0. At -1466 the code is cleared as well,
    // and the change of stage follows it.
    play({"stage-n", run_sequence, {self}, in_stage_1},
         {
             {.name = "-1467: code 3", .given = {z, -1467}, .calls = driver, .stores = code_written(3)},
             {.name = "-6185: code 3", .given = {z, -6185}, .calls = driver, .stores = code_written(3)},
             {.name = "-6186: code 2", .given = {z, -6186}, .calls = driver, .stores = code_written(2)},
             {.name = "-10592: code 2", .given = {z, -10592}, .calls = driver, .stores = code_written(2)},
             {.name = "-10593: code 1", .given = {z, -10593}, .calls = driver, .stores = code_written(1)},
             {.name = "-14792: code 1", .given = {z, -14792}, .calls = driver, .stores = code_written(1)},
             {.name = "-14793: code 0", .given = {z, -14793}, .calls = driver, .stores = code_written(0)},
             {.name = "-1466 sets the partner's byte +4 and begins stage 2",
              .given = {z, -1466},
              .calls = driver,
              .stores = code_written(0) + Values{{partner_byte_4, 2}, {stage, 2}}},
         });
}

TEST(PathFollowerSequence, Stage0AsksForThePartnerAndRunsOnAsStage1) {
    // The stage is already 1 when the partner is asked for, and the pointer is stored before
    // update_follower runs. With z 0 one call passes through stages 0, 1 and 2, since 0 is not
    // below -1466.
    play({"stage-n", run_sequence, {self}, {{stage, 0}, {zone_code_word, other_bits}}},
         {
             {.name = "a z of code 2: its code at once",
              .given = {z, -7000},
              .answers = {resident_8007E038, partner},
              .calls = {{resident_8007E038, 23, 3, with({{ra, 0x8010E494}, {stage, 1}})},
                        {update_follower, self, with({partner_record_ptr, partner})}},
              .stores = Values{{stage, 1}, {partner_record_ptr, partner}} + code_written(2)},
             {.name = "z already -1466 or more: stage 2 at once",
              .given = {z, 0},
              .answers = {resident_8007E038, partner},
              .calls = {resident_8007E038, update_follower},
              .holds =
                  only({{stage, 2}, {partner_record_ptr, partner}, {partner_byte_4, 2}, {zone_code_word, other_bits}})},
             // The game would write 2 at guest address 4; that write is left out.
             {.name = "resident_8007E038 answers 0",
              .given = {z, 0},
              .answers = {resident_8007E038, 0},
              .calls = {resident_8007E038, update_follower},
              .holds = only({{stage, 2}, {zone_code_word, other_bits}})},
         });
}

TEST(PathFollowerSequence, Stage2LastsUpTo2674) {
    const Calls driver = {{update_follower, self, with({ra, 0x8010E51C})}};
    // There is no lower bound here, so -32768 still gives code 4. The old code 1 must be cleared
    // first, or the result would be 5.
    play({"stage-n", run_sequence, {self}, {{stage, 2}, {zone_code_word, other_bits | 1}}},
         {
             {.name = "2673", .given = {z, 2673}, .calls = driver, .stores = code_written(4)},
             {.name = "-32768", .given = {z, -32768}, .calls = driver, .stores = code_written(4)},
             {.name = "2674 ends it",
              .given = {z, 2674},
              .calls = driver,
              .stores = code_written(0) + Values{{stage, 3}}},
         });
}

TEST(PathFollowerSequence, Stage3SetsMainState2OnceTheTestHasDecided) {
    const Calls driver = {{update_follower, self, with({ra, 0x8010E564})}};
    // The updater sets the one-shot byte to 1 when it decides, and that is what lets this stage
    // finish. Any nonzero value counts, -1 included. The zone code 5 must survive, as this stage
    // no longer writes the word.
    play({"stage-n", run_sequence, {self}, {{stage, 3}, {main_state, 1}, {zone_code_word, 5}}},
         {
             {.name = "undecided", .given = {one_shot_test, 0}, .calls = driver, .holds = only()},
             {.name = "decided", .given = {one_shot_test, 1}, .calls = driver, .holds = only({main_state, 2})},
             {.name = "read as signed", .given = {one_shot_test, -1}, .calls = driver, .holds = only({main_state, 2})},
             {.name = "stage 4 does nothing", .given = {stage, 4}, .calls = {}, .holds = only()},
             {.name = "nor does 255", .given = {stage, 255}, .calls = {}, .holds = only()},
         });
}

}  // namespace
}  // namespace test

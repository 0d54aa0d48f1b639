/*
 * Checks two step sequences that are called again and again until they answer 1. The step byte at
 * +0x78 keeps the place, and a step whose condition is not met answers 0 and changes nothing, so
 * the next call tries it again. The two share the partner pointer and byte 0x800BF80E: the second
 * sequence creates the partner and publishes it, and the first sets the partner's lifecycle byte
 * to 2.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), awaited = record(1), partner = record(2);
constexpr Address resident_8004ED0C = 0x8004ED0C, resident_8004D650 = 0x8004D650, resident_80041768 = 0x80041768,
                  resident_800440E4 = 0x800440E4, resident_8006FB0C = 0x8006FB0C, main_actor = 0x800E7E80;
constexpr Place step = self.u8(0x78), byte_79 = self.u8(0x79), progress_800BF80E = mem.u8(0x800BF80E),
                progress_800BF822 = mem.u8(0x800BF822), partner_ptr = mem.u32(0x800BF844);

// Five code addresses, one for each step from 0 to 4. The sequence jumps through this table in
// memory, so the words must be in place before the call. The last row changes the word for step 1,
// at 0x8010973C + 4, and control leaves to that address.
constexpr Place step_jump_table = mem.u32(0x8010973C);

// The partner's byte is written before resident_800440E4 is called; a null partner skips the write
// alone. Step 4 does not advance, so its answer follows bit 0 of 0x800BF822 on each call: 0xFE
// answers 1, and 1 answers 0. Step 5 has no table word and answers 0, so running past the end does
// not count as finished.
TEST(FinishingSteps, PartnerLifecycleStepsRunTheirFiveSteps) {
    play({"stage-g-01",
          0x8011F120,
          {self},
          {{step_jump_table, {0x8011F160, 0x8011F180, 0x8011F19C, 0x8011F1DC, 0x8011F210}},
           {self.u32(0x38), awaited},
           {partner_ptr, partner}}},
         {
             {"hands the number 147 to both calls in one call",
              {},
              {},
              {{resident_8004ED0C, 147, 4}, {resident_8004D650, 147, 1}},
              only({step, 1}),
              0},
             {"waits for byte 0x800BF80E", {step, 1}, {}, {}, only(), 0},
             {"calls resident_80041768 with 32 once it is nonzero",
              {{step, 1}, {progress_800BF80E, 1}},
              {},
              {{resident_80041768, self, 32, 4}},
              only({step, 2}),
              0},
             {"waits for the awaited record's lifecycle byte", {step, 2}, {}, {}, only(), 0},
             {"a missing awaited record counts as not yet", {{step, 2}, {self.u32(0x38), 0}}, {}, {}, only(), 0},
             {"sets the partner's lifecycle byte to 2",
              {{step, 2}, {awaited.u8(4), 1}},
              {},
              {{resident_800440E4, main_actor, 2, 4, with({partner.u8(4), 2})}},
              only({{partner.u8(4), 2}, {step, 3}}),
              0},
             {"with no partner it still calls resident_800440E4 and goes on",
              {{step, 2}, {awaited.u8(4), 1}, {partner_ptr, 0}},
              {},
              {{resident_800440E4, main_actor, 2, 4}},
              only({step, 3}),
              0},
             {"waits for +0x79 to read 1", {{step, 3}, {byte_79, 2}}, {}, {}, only(), 0},
             {"calls resident_80041768 with 0 once it does",
              {{step, 3}, {byte_79, 1}},
              {},
              {{resident_80041768, self, 0, 4}},
              only({step, 4}),
              0},
             {"finished while bit 0 is clear, all but bit 0 ignored",
              {{step, 4}, {progress_800BF822, 0xFE}},
              {},
              {},
              only(),
              1},
             {"bit 0 set: not finished", {{step, 4}, {progress_800BF822, 1}}, {}, {}, only(), 0},
             {"past the table nothing", {{step, 5}, {progress_800BF80E, 1}}, {}, {}, only(), 0},
             {.name = "a foreign table word leaves to it",
              .given = {{step, 1}, {mem.u32(0x80109740), 0x80123450}},
              .calls = {},
              .exit = 0x80123450},
         });
}

// Step 0 moves on once resident_8006FB0C returns a record; an answer of 0 leaves the step and the
// partner pointer as they were. Step 1 takes any nonzero byte, such as 3, as done and does not
// advance, so it goes on answering 1 while the byte is set.
TEST(FinishingSteps, PartnerMakingStepsCreateThePartnerThenWaitOnByte800BF80E) {
    play({"stage-g-01", 0x8011F640, {self}},
         {
             {"creates and publishes the partner",
              {},
              {resident_8006FB0C, partner},
              {{resident_8006FB0C, self, 147}, {resident_800440E4, main_actor, 207, 2}},
              only({{partner_ptr, partner}, {partner.u16(0x60), 0xFFF0}, {partner.u8(0x5E), 0}, {step, 1}}),
              0},
             {"tries again when resident_8006FB0C answers 0",
              {},
              {resident_8006FB0C, 0},
              {{resident_8006FB0C, self, 147}},
              only(),
              0},
             {"byte 0x800BF80E nonzero", {{step, 1}, {progress_800BF80E, 3}}, {}, {}, only(), 1},
             {"and zero", {step, 1}, {}, {}, only(), 0},
             {"later steps nothing", {{step, 2}, {progress_800BF80E, 1}}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test

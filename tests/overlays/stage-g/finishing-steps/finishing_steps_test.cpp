#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), awaited = record(1), partner = record(2);
constexpr Address count = 0x8004ED0C, show = 0x8004D650, motion = 0x80041768, pose = 0x800440E4, spawn = 0x8006FB0C,
                  main_actor = 0x800E7E80;
constexpr Place step = self.u8(0x78), done = self.u8(0x79), ready = mem.u8(0x800BF80E), wait_bits = mem.u8(0x800BF822),
                partner_word = mem.u32(0x800BF844);

constexpr Place steps_table = mem.u32(0x8010973C);

TEST(FinishingSteps, HandOverRunsItsFiveSteps) {
    play(
        {"stage-g-01",
         0x8011F120,
         {self},
         {{steps_table, {0x8011F160, 0x8011F180, 0x8011F19C, 0x8011F1DC, 0x8011F210}},
          {self.u32(0x38), awaited},
          {partner_word, partner}}},
        {
            {"hands the id to both calls in one call", {}, {}, {{count, 147, 4}, {show, 147, 1}}, only({step, 1}), 0},
            {"waits for the main actor", {step, 1}, {}, {}, only(), 0},
            {"reaches once it is ready", {{step, 1}, {ready, 1}}, {}, {{motion, self, 32, 4}}, only({step, 2}), 0},
            {"waits for the awaited record to live", {step, 2}, {}, {}, only(), 0},
            {"a missing awaited record counts as not yet", {{step, 2}, {self.u32(0x38), 0}}, {}, {}, only(), 0},
            {"lets the partner go",
             {{step, 2}, {awaited.u8(4), 1}},
             {},
             {{pose, main_actor, 2, 4, with({partner.u8(4), 2})}},
             only({{partner.u8(4), 2}, {step, 3}}),
             0},
            {"with no partner it still poses and goes on",
             {{step, 2}, {awaited.u8(4), 1}, {partner_word, 0}},
             {},
             {{pose, main_actor, 2, 4}},
             only({step, 3}),
             0},
            {"waits for the animation", {{step, 3}, {done, 2}}, {}, {}, only(), 0},
            {"rests once it has played", {{step, 3}, {done, 1}}, {}, {{motion, self, 0, 4}}, only({step, 4}), 0},
            {"finished while bit 0 is clear, all but bit 0 ignored", {{step, 4}, {wait_bits, 0xFE}}, {}, {}, only(), 1},
            {"bit 0 holds the end", {{step, 4}, {wait_bits, 1}}, {}, {}, only(), 0},
            {"past the table nothing", {{step, 5}, {ready, 1}}, {}, {}, only(), 0},
            {.name = "a foreign table word leaves to it",
             .given = {{step, 1}, {mem.u32(0x80109740), 0x80123450}},
             .calls = {},
             .exit = 0x80123450},
        });
}

TEST(FinishingSteps, ReceivingMakesThePartnerThenFollowsTheMainActor) {
    play({"stage-g-01", 0x8011F640, {self}},
         {
             {"makes and publishes the partner",
              {},
              {spawn, partner},
              {{spawn, self, 147}, {pose, main_actor, 207, 2}},
              only({{partner_word, partner}, {partner.u16(0x60), 0xFFF0}, {partner.u8(0x5E), 0}, {step, 1}}),
              0},
             {"tries again when no record is free", {}, {spawn, 0}, {{spawn, self, 147}}, only(), 0},
             {"follows the main actor, ready", {{step, 1}, {ready, 3}}, {}, {}, only(), 1},
             {"and not ready", {step, 1}, {}, {}, only(), 0},
             {"later steps nothing", {{step, 2}, {ready, 1}}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test

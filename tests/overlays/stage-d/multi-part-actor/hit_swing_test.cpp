#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part0 = record(1), part1 = record(2), part2 = record(3);
constexpr Address resident_turn_direction = 0x80077768, check_multi_part_hit = 0x801308E0;
constexpr Place state = self.u8(5), phase = self.u8(6), span = self.s16(0x40), target = self.u8(0x46),
                flags = self.u8(0x47), marker = self.u8(0x5E), selected = self.s16(0x6C), rest = self.s16(0x70),
                hold = self.s16(0x78), angle = part1.s16(0xA), step = part1.s16(0x12);

const Values parts = {{self.u32(0xC0), {part0, part1, part2}}, {rest, 0x400}};

TEST(HitSwing, Starts) {
    play({"stage-d-03", 0x80130524, {self}, parts + Values{{selected, 2}, {target, 0x12}, {part2.s16(0xA), 0x345}}},
         {
             {"usual step",
              {},
              {},
              {{resident_turn_direction, 0x120, 0x345, 0}, {check_multi_part_hit, self}},
              only({{step, 64}, {span, 64}, {marker, 4}, {phase, 1}})},
             {"short wins",
              {flags, 0xC0},
              {},
              {resident_turn_direction, check_multi_part_hit},
              {{step, 32}, {span, 32}}},
             {"long", {flags, 0x80}, {}, {resident_turn_direction, check_multi_part_hit}, {{step, 96}, {span, 96}}},
             {"turned the other way",
              {},
              {resident_turn_direction, 1},
              {resident_turn_direction, check_multi_part_hit},
              {{step, -64}, {span, 64}}},
         });
}

TEST(HitSwing, SwingsAndSettles) {
    play({"stage-d-03", 0x80130524, {self}, parts + Values{{phase, 1}}},
         {
             {"inside the window",
              {{span, 64}, {step, 64}, {angle, 0x400}},
              {},
              {{{check_multi_part_hit}}},
              only({angle, 0x440})},
             {"on the edge",
              {{span, 64}, {step, 64}, {angle, 0x3C0}},
              {},
              {{{check_multi_part_hit}}},
              only({angle, 0x400})},
             {"bounces high",
              {{span, 64}, {step, 64}, {angle, 0x401}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x440}, {step, -64}, {span, 48}})},
             {"bounces low",
              {{span, 48}, {step, -64}, {angle, 0x3F0}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x3D0}, {step, 64}, {span, 32}})},
             {"last bounce",
              {{span, 16}, {step, 64}, {angle, 0x400}, {marker, 4}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x410}, {step, -64}, {span, 10}, {marker, 0}, {phase, 2}})},
             {.name = "a bounce tests the amplitude that it stored, unread",
              .given = {{span, 64}, {step, 64}, {angle, 0x401}},
              .accesses = {etc, store(span, 48), check_multi_part_hit, etc}},
             {"a new hit puts it at rest",
              {{span, 64}, {step, 64}, {angle, 0x400}},
              {check_multi_part_hit, 1},
              {{{check_multi_part_hit}}},
              only({angle, 0x400}),
              0x400},
         });
    play({"stage-d-03", 0x80130524, {self}, parts + Values{{phase, 2}, {state, 3}, {self.u16(0x76), 7}}},
         {
             {"moves down",
              {{span, 10}, {angle, 0x410}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x408}, {span, 9}})},
             {.name = "the countdown is tested as stored, unread",
              .given = {{span, 10}, {angle, 0x410}},
              .accesses = {etc, store(span, 9), check_multi_part_hit, etc}},
             {"moves up from rest",
              {{span, 10}, {angle, 0x400}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x408}, {span, 9}})},
             {"ends held",
              {{span, 1}, {angle, 0x408}, {hold, 1}, {part0.u8(0x3E), 5}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x400}, {span, 0}, {state, 1}, {phase, 5}, {part0.u8(0x3E), 0}})},
             {"ends free",
              {{span, 1}, {angle, 0x408}, {self.s16(0x48), 9}, {self.s16(0x4E), 9}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x400},
                    {span, 0},
                    {state, 0},
                    {phase, 0},
                    {self.u16(0x76), 0},
                    {self.s16(0x48), 0},
                    {self.s16(0x4E), 0}})},
         });
}

TEST(HitSwing, OtherPhasesOnlyCheck) {
    play({"stage-d-03", 0x80130524, {self}, parts + Values{{phase, 3}, {angle, 0x123}}},
         {{"no hit", {}, {}, {{{check_multi_part_hit, self}}}, only(), 0},
          {"a hit", {}, {check_multi_part_hit, 1}, {{{check_multi_part_hit}}}, only({angle, 0x400}), 0x400}});
}

}  // namespace
}  // namespace test

/*
 * Checks a long scripted movement in two sequences chosen by sub_state. Sub-states 0 to 8 walk to
 * a first point, turn, leap, travel in y and hand the record back; 9 to 14 aim at a second point,
 * stand short of it, sink, leap again and wait out a last countdown. animate is called before the
 * dispatch, so it appears even for a value beyond the table. The blocks share timer for walking
 * and waiting, climb for vertical speed and target for the heading.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address walk = 0x801110F8, last_countdown = 0x8011185C, change_state = 0x80054D14, animate = 0x80076D68,
                  turn = 0x800776F8, atan2 = 0x80085690, cos = 0x80083F50, sin = 0x80083E80, ground = 0x8012F1BC,
                  sound = 0x80074590;
constexpr Place sub_state = self.u8(6), contact = self.u8(0x29), timer = self.u16(0x40), y = self.s16(0x32),
                climb = self.s16(0x4A), target = self.s16(0x7A), attribute = self.u16(0x6A),
                ground_level = mem.s16(0x1F80019E), cadence = mem.u16(0x1F80017C);

/// The fifteen blocks in address order, the last standing for the two values beyond them too.
const Values table{
    {mem.u32(0x80109218),
     {0x80111144, 0x801111DC, 0x80111248, 0x8011127C, 0x801112B8, 0x80111380, 0x801113A8, 0x80111424, 0x801114C0,
      0x80111510, 0x80111560, 0x801115F4, 0x80111670, 0x80111700, 0x80111834, 0x80111834, 0x80111834}},
    {self.u8(5), 9},
    {self.u8(7), 3},
    {cadence, 1}};
// A landing copies the height that ground left at 0x1F8001A4 into ground_level and marks contact.
// ground_at_77 supplies that height together with the nonzero answer that means ground was found.
const Values landed{{contact, 0x81}, {ground_level, 77}};
const Reply ground_at_77 = sets({mem.s16(0x1F8001A4), 77}, 1);

TEST(WalkAndJump, WalksAndTurns) {
    const Values points{{self.s16(0x2E), 100},      {self.s16(0x36), 300},        {mem.s16(0x80131C88), 60},
                        {mem.s16(0x80131C8C), 310}, {mem.u16(0x80131C8E), 0x456}, {mem.s16(0x80131C90), 1000},
                        {mem.s16(0x80131C94), 2000}};
    // The walk takes 8 calls: x has 60 - 100 = -40 to go, so its speed is -40 * 256 / 8 = -1280,
    // and a step moves it by -5 units. The stand uses target 0, where the cosine is 1 and the sine
    // 0, and so lies 100 units short of x 1000, at 900. Angles from atan2 are cut to 12 bits,
    // 0x1234 to 0x234. The last countdown decrements before it tests, so starting from 0 it wraps
    // to 0xFFFF and runs on.
    play({"stage-f", walk, {self}, table + points},
         {
             {"beyond the table only animates", {sub_state, 17}, {}, {{animate, self}}, only()},
             {"sets out for the first point",
              {},
              {atan2, 0x1234},
              {animate, {atan2, -10, -40}, {change_state, self, 8, 3}},
              {{target, 0x456},
               {self.s16(0x7C), 0x234},
               {self.s16(0x4E), -1280},
               {self.s16(0x52), 320},
               {timer, 8},
               {sub_state, 1}}},
             {"a walking step",
              {{sub_state, 1}, {timer, 2}, {self.s16(0x4E), -1280}, {self.s16(0x7C), 0x234}},
              {turn, 0x100},
              {animate, {turn, 0x234, 0, 0x100}},
              {{self.s16(0x56), 0x100}, {self.s32(0x2C), (100 << 16) - 5 * 0x10000}, {timer, 1}}},
             {"the last step",
              {{sub_state, 1}, {timer, 1}},
              {},
              {animate, turn, {change_state, self, 2, 6}},
              {{sub_state, 2}}},
             {"turns to the point's heading",
              {{sub_state, 2}, {target, 0x456}},
              {turn, 0x456},
              {animate, turn},
              {{sub_state, 3}}},
             {"still turning", {{sub_state, 2}, {target, 0x456}}, {turn, 0x400}, {animate, turn}, {{sub_state, 2}}},
             {"turns about and hands back",
              {{sub_state, 8}, {target, 0x900}},
              {turn, 0x100},
              {animate, {turn, 0x1100, any, 0x100}},
              {{self.u8(4), 4}, {self.u8(5), 0x24}, {sub_state, 0}}},
             {"aims at the second point",
              {sub_state, 9},
              {atan2, 0x1010},
              {animate, {atan2, -1700, 900}},
              {{target, 0x010}, {sub_state, 10}}},
             {"stands short of it",
              {sub_state, 10},
              {},
              {animate, {cos, 0}, {sin, 0}, {change_state, self, 0x29, 4}, {sound, 5, 0, 0}},
              {{self.s16(0x2E), 900}, {self.s16(0x36), 2000}, {timer, 4}, {sub_state, 11}}},
             {"the last countdown lets it stand",
              {{sub_state, 14}, {timer, 1}},
              {},
              {animate, {change_state, self, 2, 4}},
              {{self.u8(5), 0}, {sub_state, 0}, {self.u8(7), 0}}},
             {"a countdown of 0 runs on", {{sub_state, 15}, {timer, 0}}, {}, {animate}, only({timer, 0xFFFF})},
         });
}

// The first leap ends by z and the second by y and a ground probe, so the two need different
// starting positions. z 0x3446 still flies and 0x3447 ends the first leap.
TEST(WalkAndJump, Leaps) {
    // The cap comes after gravity but before the move: from 0x2E00 the speed is stored as 0x3000,
    // and y gains 0x3000 << 8 = 0x300000. In the landing rows climb -0x360 leaves y where it was
    // given, so the row's own y decides whether ground is probed: at -4200 it is not, at -4179 it
    // is. A probe that finds nothing keeps the leap going.
    play({"stage-f", walk, {self}, table + Values{{self.s16(0x36), 0x3000}}},
         {
             {"the first leap is set up",
              {{sub_state, 3}, {contact, 1}, {ground_level, 5}},
              {},
              {animate, {change_state, self, 0x14, 3}},
              {{self.s16(0x44), 0x2000}, {climb, -0x3000}, {contact, 0}, {sub_state, 4}, {ground_level, 0}}},
             {"gravity first, and then the cap",
              {{sub_state, 4}, {climb, 0x2E00}},
              {},
              {animate, cos, sin},
              {{climb, 0x3000}, {self.s32(0x30), 0x300000}, {sub_state, 4}}},
             {"the first leap goes on to its line",
              {{sub_state, 4}, {self.s16(0x36), 0x3446}},
              {},
              {animate, cos, sin},
              {{sub_state, 4}}},
             {"and ends beyond it",
              {{sub_state, 4}, {self.s16(0x36), 0x3447}},
              {},
              {animate, cos, sin, {change_state, self, 0x29, 4}, {sound, 5, 0, 0}},
              {{timer, 6}, {sub_state, 5}}},
             {"the second leap lands only from its height",
              {{sub_state, 13}, {y, -4200}, {climb, -0x360}},
              {},
              {animate, cos, sin},
              {{y, -4200}}},
             {"the second leap lands",
              {{sub_state, 13}, {y, -4179}, {climb, -0x360}},
              {ground, ground_at_77},
              {animate, cos, sin, ground, {change_state, self, 0x16, 6}, {sound, 3, 0, 0}},
              landed + Values{{timer, 10}, {sub_state, 14}}},
             {"no ground yet",
              {{sub_state, 13}, {y, -4000}, {climb, -0x360}},
              {},
              {animate, cos, sin, ground},
              {{sub_state, 13}}},
         });
}

TEST(WalkAndJump, RunsInY) {
    // Sub-states 6 and 7 add 20 to y a call, 11 and 12 take 20 off. The marks are tested on the
    // new y and are exclusive: -2720 becomes -2700 and leaves attribute at 0, while -2719 becomes
    // -2699 and sets 0x200C. Likewise ground is not probed at -1800 but is at -1799. The holds
    // clamp, so -2010 + 20 = -1990 is stored as -2000, and -2890 - 20 = -2910 as -2900. Sub-state
    // 12 leaps on reaching exactly -4300.
    play({"stage-f", walk, {self}, table},
         {
             {"rises with its sound",
              {{sub_state, 6}, {y, -2720}, {cadence, 4}},
              {},
              {animate, {sound, 0x27, -3, -70}, {change_state, self, 0x3D, 0}},
              {{y, -2700}, {attribute, 0}}},
             {"passes the mark",
              {{sub_state, 6}, {y, -2719}},
              {},
              {animate, change_state},
              {{y, -2699}, {attribute, 0x200C}}},
             {"holds", {{sub_state, 6}, {y, -2010}}, {}, {animate, change_state}, {{y, -2000}, {sub_state, 6}}},
             {"rises toward the ground", {{sub_state, 7}, {y, -1820}}, {}, {animate, change_state}, {{y, -1800}}},
             {"and finds it",
              {{sub_state, 7}, {y, -1819}},
              {ground, ground_at_77},
              {animate, change_state, ground, {change_state, self, 2, 2}, {sound, 3, 0, 0}},
              landed + Values{{sub_state, 8}}},
             {"sinks past the mark",
              {{sub_state, 11}, {y, -2290}},
              {},
              {animate, {change_state, self, 0x34, 0}},
              {{y, -2310}, {attribute, 0x200C}}},
             {"and holds", {{sub_state, 11}, {y, -2890}}, {}, {animate, change_state}, {{y, -2900}}},
             {"sinks toward the second leap",
              {{sub_state, 12}, {y, -4275}},
              {},
              {animate, change_state},
              {{y, -4295}, {sub_state, 12}}},
             {"which it sets up",
              {{sub_state, 12}, {y, -4280}},
              {},
              {animate, change_state, {change_state, self, 0x14, 3}},
              {{y, -4300}, {self.s16(0x44), 0x2000}, {climb, -0x2000}, {self.s16(0x56), 0x400}, {sub_state, 13}}},
         });
}

TEST(WalkAndJump, FlowControllersEntry) {
    // Entered here directly, the code passes a1 and a2 on to change_state and clears +6 and +7,
    // but leaves +5 at 9. The countdown's own end in sub-state 14 clears +5 as well.
    play({"stage-f-01",
          last_countdown,
          {},
          {{a0, self}, {a1, 7}, {a2, 8}, {sub_state, 3}, {self.u8(7), 3}, {self.u8(5), 9}}},
         {{"", {}, {}, {{change_state, self, 7, 8}}, {{sub_state, 0}, {self.u8(7), 0}, {self.u8(5), 9}}}});
}

}  // namespace
}  // namespace test

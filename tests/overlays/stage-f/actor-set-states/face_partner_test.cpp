#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1);
constexpr Address face = 0x8010F08C, animate = 0x80076D68, change_state = 0x80054D14, atan2 = 0x80085690,
                  sound = 0x80074590, approach = 0x800776F8, probe = 0x8010DF90;
constexpr Place sub_state = self.u8(6), state = self.u8(5), timer = self.s16(0x40), fall = self.s16(0x50),
                y = self.s32(0x30), contact = self.u8(0x29), ready = mem.u8(0x800BF80E), gate = mem.u8(0x1F800137);

TEST(FacePartner, AimsTurnsAndHandsOver) {
    play({"stage-f-01", face, {self}, {{self.u32(0x10), partner}, {contact, 1}}},
         {
             {"start: aims at the partner",
              {{sub_state, 0},
               {self.u16(0x2E), 100},
               {self.u16(0x36), 200},
               {partner.u16(0x2E), 40},
               {partner.u16(0x36), 0xFFF0},
               {ready, 9}},
              {atan2, 0x1234},
              {animate, {change_state, self, 0xC7, 3}, {atan2, 216, -60}, probe},
              {{sub_state, 1}, {timer, 0}, {self.s16(0x7C), 0x234}, {ready, 0}}},
             {"the partner far off wraps the differences",
              {{sub_state, 0}, {self.u16(0x2E), 0x8000}, {partner.u16(0x2E), 1}},
              {},
              {animate, change_state, {atan2, 0, 0x8001 - 0x10000}, probe}},
             {"facing: turns, and cues at frame 12",
              {{sub_state, 1}, {timer, 12}, {self.s16(0x7C), 0x800}, {self.s16(0x56), -5}},
              {approach, 0x123},
              {animate, {sound, 0x26, 0, 0}, {approach, 0x800, -5, 0x100}, probe},
              {{timer, 13}, {self.s16(0x56), 0x123}, {sub_state, 1}}},
             {"facing ends on the animation's word",
              {{sub_state, 1}, {timer, 3}},
              {{animate, 1}, {approach, 7}},
              {animate, approach, {change_state, self, 2, 6}, probe},
              {{timer, 7}, {sub_state, 2}, {self.s16(0x56), 7}}},
             {"standing counts down", {{sub_state, 2}, {timer, 2}}, {}, {animate, probe}, {{timer, 1}, {sub_state, 2}}},
             {"held by an event",
              {{sub_state, 2}, {timer, 1}, {gate, 1}},
              {},
              {animate, probe},
              {{state, 0x22}, {sub_state, 0}, {ready, 1}}},
             {"a gate of 2 is no event",
              {{sub_state, 2}, {timer, 1}, {gate, 2}, {ready, 5}},
              {},
              {animate, probe},
              {{state, 0x20}, {sub_state, 0}, {ready, 5}}},
             {"another sub-state only keeps to the ground", {sub_state, 3}, {}, {animate, probe}, only()},
         });
}

TEST(FacePartner, LandsOrFalls) {
    play({"stage-f-01", face, {self}, {{self.u32(0x10), partner}, {sub_state, 3}}},
         {
             {"lands quietly at 0x1400", {{contact, 1}, {fall, 0x1400}}, {}, {animate, probe}, {fall, 0}},
             {"lands with a thud above it",
              {{contact, 0x81}, {fall, 0x1401}},
              {},
              {animate, probe, {sound, 3, 0, 0}},
              {fall, 0}},
             {"falls", {{fall, 0}, {y, 0x10000}}, {}, {animate, probe}, {{fall, 0x800}, {y, 0x90000}}},
             {"capped", {{fall, 0x2C00}, {y, 0}}, {}, {animate, probe}, {{fall, 0x3000}, {y, 0x300000}}},
             {"the cap compares signed",
              {{fall, 0x7C00}, {y, 0}},
              {},
              {animate, probe},
              {{fall, -0x7C00}, {y, -0x7C0000}}},
         });
}

// Stage G's copy thuds only above 0x1E00; stage I's falls by 0x360 a frame up to 0x3E00. Each probes with its own
// overlay's routine.
TEST(FacePartner, CopiesLandAndFallWithTheirOwnConstants) {
    play({"stage-g-01", 0x8010C6E4, {self}, {{self.u32(0x10), partner}, {sub_state, 3}}},
         {
             {"quiet at 0x1E00", {{contact, 1}, {fall, 0x1E00}}, {}, {animate, 0x8010B634}, {fall, 0}},
             {"a thud above", {{contact, 1}, {fall, 0x1E01}}, {}, {animate, 0x8010B634, {sound, 3, 0, 0}}, {fall, 0}},
             {"falls as in stage F", {{fall, 0x2C00}, {y, 0}}, {}, {animate, 0x8010B634}, {{fall, 0x3000}}},
         });
    play({"stage-i-01", 0x8010D550, {self}, {{self.u32(0x10), partner}, {sub_state, 3}}},
         {
             {"a thud above 0x1400", {{contact, 1}, {fall, 0x1401}}, {}, {animate, 0x8010C4C4, {sound, 3, 0, 0}}},
             {"falls", {{fall, 0x100}, {y, 0}}, {}, {animate, 0x8010C4C4}, {{fall, 0x460}, {y, 0x46000}}},
             {"capped", {{fall, 0x3C00}, {y, 0}}, {}, {animate, 0x8010C4C4}, {{fall, 0x3E00}, {y, 0x3E0000}}},
         });
}

}  // namespace
}  // namespace test

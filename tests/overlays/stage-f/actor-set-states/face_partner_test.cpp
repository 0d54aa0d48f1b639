#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1);
constexpr Address face_partner = 0x8010F08C, resident_80076D68 = 0x80076D68, resident_object_change_state = 0x80054D14,
                  resident_atan2 = 0x80085690, resident_80074590 = 0x80074590, resident_angle_approach = 0x800776F8,
                  probe_ground = 0x8010DF90;
// fall_speed is in 1/256 units: it is added to the 16.16 y shifted left by 8. frame_counter_40
// counts up while facing and is then reused as the countdown of the wait.
constexpr Place sub_state = self.u8(6), state = self.u8(5), frame_counter_40 = self.s16(0x40),
                fall_speed = self.s16(0x50), y = self.s32(0x30), ground_contact = self.u8(0x29),
                action_done = mem.u8(0x800BF80E), object_gate_byte = mem.u8(0x1F800137);

TEST(FacePartner, AimsTurnsAndHandsOver) {
    // Ground contact in the base values keeps the tail from adding a fall to these rows. atan2
    // gets 200 - (-16) = 216 for z, since 0xFFF0 is -16, and 40 - 100 = -60 for x. Differences
    // wrap at 16 bits: 1 - (-0x8000) is 0x8001, passed on as -0x7FFF. When the animation ends, the
    // turn of that frame is still made before the change of state, and the counter is set to 7 for
    // the wait. Gate byte 1 also raises action_done; 2 leaves it alone.
    play({"stage-f-01", face_partner, {self}, {{self.u32(0x10), partner}, {ground_contact, 1}}},
         {
             {"start: aims at the partner",
              {{sub_state, 0},
               {self.u16(0x2E), 100},
               {self.u16(0x36), 200},
               {partner.u16(0x2E), 40},
               {partner.u16(0x36), 0xFFF0},
               {action_done, 9}},
              {resident_atan2, 0x1234},
              {resident_80076D68,
               {resident_object_change_state, self, 0xC7, 3},
               {resident_atan2, 216, -60},
               probe_ground},
              {{sub_state, 1}, {frame_counter_40, 0}, {self.s16(0x7C), 0x234}, {action_done, 0}}},
             {"the partner far off wraps the differences",
              {{sub_state, 0}, {self.u16(0x2E), 0x8000}, {partner.u16(0x2E), 1}},
              {},
              {resident_80076D68, resident_object_change_state, {resident_atan2, 0, 0x8001 - 0x10000}, probe_ground}},
             {"facing: turns, and calls resident_80074590 at frame 12",
              {{sub_state, 1}, {frame_counter_40, 12}, {self.s16(0x7C), 0x800}, {self.s16(0x56), -5}},
              {resident_angle_approach, 0x123},
              {resident_80076D68,
               {resident_80074590, 0x26, 0, 0},
               {resident_angle_approach, 0x800, -5, 0x100},
               probe_ground},
              {{frame_counter_40, 13}, {self.s16(0x56), 0x123}, {sub_state, 1}}},
             {"facing ends when resident_80076D68 answers 1",
              {{sub_state, 1}, {frame_counter_40, 3}},
              {{resident_80076D68, 1}, {resident_angle_approach, 7}},
              {resident_80076D68, resident_angle_approach, {resident_object_change_state, self, 2, 6}, probe_ground},
              {{frame_counter_40, 7}, {sub_state, 2}, {self.s16(0x56), 7}}},
             {"the wait counts down",
              {{sub_state, 2}, {frame_counter_40, 2}},
              {},
              {resident_80076D68, probe_ground},
              {{frame_counter_40, 1}, {sub_state, 2}}},
             {"the gate byte at 1: state 0x22",
              {{sub_state, 2}, {frame_counter_40, 1}, {object_gate_byte, 1}},
              {},
              {resident_80076D68, probe_ground},
              {{state, 0x22}, {sub_state, 0}, {action_done, 1}}},
             {"the gate byte at 2: state 0x20",
              {{sub_state, 2}, {frame_counter_40, 1}, {object_gate_byte, 2}, {action_done, 5}},
              {},
              {resident_80076D68, probe_ground},
              {{state, 0x20}, {sub_state, 0}, {action_done, 5}}},
             {"another sub-state runs only the floor and gravity tail",
              {sub_state, 3},
              {},
              {resident_80076D68, probe_ground},
              only()},
         });
}

TEST(FacePartner, LandsOrFalls) {
    // Contact, with or without bit 0x80, zeroes fall_speed, and the call depends on the speed
    // before that. Without contact the speed gains 0x800 and is capped before y moves: 0x2C00
    // becomes 0x3400, then 0x3000. From 0x7C00 the sum 0x8400 reads as -0x7C00 in 16 bits, which
    // is below the cap, so y goes down by 0x7C0000.
    play({"stage-f-01", face_partner, {self}, {{self.u32(0x10), partner}, {sub_state, 3}}},
         {
             {"lands at 0x1400 with no call",
              {{ground_contact, 1}, {fall_speed, 0x1400}},
              {},
              {resident_80076D68, probe_ground},
              {fall_speed, 0}},
             {"lands above it with the call",
              {{ground_contact, 0x81}, {fall_speed, 0x1401}},
              {},
              {resident_80076D68, probe_ground, {resident_80074590, 3, 0, 0}},
              {fall_speed, 0}},
             {"falls",
              {{fall_speed, 0}, {y, 0x10000}},
              {},
              {resident_80076D68, probe_ground},
              {{fall_speed, 0x800}, {y, 0x90000}}},
             {"capped",
              {{fall_speed, 0x2C00}, {y, 0}},
              {},
              {resident_80076D68, probe_ground},
              {{fall_speed, 0x3000}, {y, 0x300000}}},
             {"the cap compares signed",
              {{fall_speed, 0x7C00}, {y, 0}},
              {},
              {resident_80076D68, probe_ground},
              {{fall_speed, -0x7C00}, {y, -0x7C0000}}},
         });
}

// Stage G's copy calls resident_80074590 on landing only above 0x1E00; stage I's falls by 0x360 a frame up to 0x3E00.
// Each probes with its own overlay's routine.
TEST(FacePartner, CopiesLandAndFallWithTheirOwnConstants) {
    // A landing at 0x1E00 would already make the call in stage F, where the limit is 0x1400, so
    // this pair of rows tells the copies apart. The falling row reaches the same cap of 0x3000.
    play({"stage-g-01", 0x8010C6E4, {self}, {{self.u32(0x10), partner}, {sub_state, 3}}},
         {
             {"no call at 0x1E00",
              {{ground_contact, 1}, {fall_speed, 0x1E00}},
              {},
              {resident_80076D68, 0x8010B634},
              {fall_speed, 0}},
             {"the call above it",
              {{ground_contact, 1}, {fall_speed, 0x1E01}},
              {},
              {resident_80076D68, 0x8010B634, {resident_80074590, 3, 0, 0}},
              {fall_speed, 0}},
             {"falls as in stage F",
              {{fall_speed, 0x2C00}, {y, 0}},
              {},
              {resident_80076D68, 0x8010B634},
              {{fall_speed, 0x3000}}},
         });
    // 0x100 + 0x360 = 0x460 moves y by 0x46000. The last row needs 0x3C00 + 0x360 = 0x3F60, which
    // is past the cap and so becomes 0x3E00.
    play({"stage-i-01", 0x8010D550, {self}, {{self.u32(0x10), partner}, {sub_state, 3}}},
         {
             {"the call above 0x1400",
              {{ground_contact, 1}, {fall_speed, 0x1401}},
              {},
              {resident_80076D68, 0x8010C4C4, {resident_80074590, 3, 0, 0}}},
             {"falls",
              {{fall_speed, 0x100}, {y, 0}},
              {},
              {resident_80076D68, 0x8010C4C4},
              {{fall_speed, 0x460}, {y, 0x46000}}},
             {"capped",
              {{fall_speed, 0x3C00}, {y, 0}},
              {},
              {resident_80076D68, 0x8010C4C4},
              {{fall_speed, 0x3E00}, {y, 0x3E0000}}},
         });
}

}  // namespace
}  // namespace test

/*
 * Takes a record through a scripted fall, wait, lift and hand-over, one phase step at a time. The
 * routine finds the moved record through the pointer at 0x1F800214 and jumps by its own step byte
 * through a table in memory. It returns 0 until the last phase reports that it is done and then
 * returns 1, which tells the caller to stop calling.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), dropped = record(1), linked = record(2), new_record = record(3);
constexpr Address drop_and_lift = 0x801214AC;
// spawn_variant_follower (stage F's drop-and-lift step): "spawns a linked actor"
constexpr Address spawn_variant_follower = 0x80117344, resident_800440E4 = 0x800440E4, resident_80041768 = 0x80041768,
                  resident_80074810 = 0x80074810, resident_80070F00 = 0x80070F00, resident_800708B4 = 0x800708B4,
                  resident_8007101C = 0x8007101C;
constexpr Address main_actor = 0x800E7E80;
// The speed belongs to self but the height to the dropped record. The height has its whole units
// in the high 16 bits, and a frame adds 256 times the signed speed to it.
constexpr Place step_byte = self.u8(0x78), vertical_speed = self.u16(0x4A), call_counter = self.u16(0x40),
                y = dropped.s32(0x30);

// Shared by every case: the pointer to the dropped record and one handler address for each of the
// steps 0 to 4. The foreign-word case overrides the second word, at 0x80109924, which serves step
// 1.
const Values setting = {{mem.u32(0x1F800214), dropped},
                        {mem.u32(0x80109920), {0x801214F4, 0x80121574, 0x801215A0, 0x801215E8, 0x80121658}}};

TEST(DropAndLift, Phases) {
    // The fall adds 0x180 to the speed before moving: 0x100 becomes 0x280 and moves y by 0x28000.
    // From 0xFE80 the speed becomes 0, so y stays at -2000, which already counts as landed. The
    // lift keeps its speed of 0xF780, or -8.5 units a call: -2840 goes to -2848.5 and continues,
    // while -2841 goes to -2849.5, whose high half is -2850, and ends. The spawned record, the
    // counter and the new speed must be stored before resident_800440E4 runs, and a failed spawn
    // stores 0 without holding up the sequence.
    play({"stage-f-01", drop_and_lift, {self}, setting},
         {
             {"falling",
              {{vertical_speed, 0x100}, {y, -2100 << 16}},
              {},
              {},
              only({{vertical_speed, 0x280}, {y, (-2100 << 16) + 0x28000}}),
              0},
             {"the speed wraps in 16 bits",
              {{vertical_speed, 0x7F00}, {y, -2100 << 16}},
              {},
              {},
              only({{vertical_speed, 0x8080}, {y, (-2100 << 16) - 0x7F8000}}),
              0},
             {"the fall ends at -2000 exactly",
              {{vertical_speed, 0xFE80}, {y, -2000 << 16}, {call_counter, 9}},
              {spawn_variant_follower, new_record},
              {{spawn_variant_follower, dropped, 0},
               {resident_800440E4, main_actor, 2, 4,
                with({{call_counter, 0}, {vertical_speed, 0xF780}, {self.u32(0x14), new_record}})},
               {resident_80041768, dropped, 10, 4}},
              only({{vertical_speed, 0xF780},
                    {y, -2000 << 16},
                    {self.u32(0x14), new_record},
                    {call_counter, 0},
                    {step_byte, 1}}),
              0},
             {"a failed spawn still moves on",
              {{vertical_speed, 0}, {y, 0}},
              {},
              {spawn_variant_follower, resident_800440E4, resident_80041768},
              only({{vertical_speed, 0xF780}, {y, 0x18000}, {self.u32(0x14), 0}, {call_counter, 0}, {step_byte, 1}}),
              0},
             {"waiting", {{step_byte, 1}, {call_counter, 58}}, {}, {}, only({call_counter, 59}), 0},
             {"the sixtieth call",
              {{step_byte, 1}, {call_counter, 59}},
              {},
              {},
              only({{call_counter, 60}, {step_byte, 2}}),
              0},
             {"lifting",
              {{step_byte, 2}, {vertical_speed, 0xF780}, {y, -2840 << 16}},
              {},
              {},
              only({y, (-2840 << 16) - 0x88000}),
              0},
             {"lifted, and set at -2850",
              {{step_byte, 2}, {vertical_speed, 0xF780}, {y, -2841 << 16}},
              {},
              {{resident_800440E4, main_actor, 0x80BE, 4, with({dropped.s16(0x32), -2850})}},
              only({{y, (-2850 << 16) + 0x8000}, {step_byte, 3}}),
              0},
             {"the main actor's linked record not at 2",
              {{step_byte, 3}, {mem.u32(0x800E7EB8), linked}, {linked.u16(4), 1}},
              {},
              {},
              only(),
              0},
             {"the hand-over",
              {{step_byte, 3}, {mem.u32(0x800E7EB8), linked}, {linked.u16(4), 2}},
              {},
              {{resident_80074810, 3, 0},
               {resident_80070F00, dropped, 1, halves({any, 8620, any, -2800, any, 14610})},
               {resident_800708B4, 1}},
              only({step_byte, 4}),
              0},
             {"not done yet", {step_byte, 4}, {}, {{resident_8007101C, dropped, 2}}, only(), 0},
             {"done",
              {{step_byte, 4}, {dropped.u8(3), 6}},
              {resident_8007101C, 1},
              {{resident_8007101C, dropped, 2}},
              only({dropped.u8(3), 0}),
              1},
             {"past the phases", {step_byte, 5}, {}, {}, only(), 0},
             {.name = "a foreign word",
              .given = {{step_byte, 1}, {mem.u32(0x80109924), 0x80100000}},
              .calls = {},
              .holds = only(),
              .exit = 0x80100000},
         });
}

}  // namespace
}  // namespace test

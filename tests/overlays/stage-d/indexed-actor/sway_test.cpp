/*
 * Drives the sway of the linked record's value at +0x0C through the sub-state at +0x76: 0 at rest,
 * 1 launching, 2 swaying. A request in byte +0x2B moves a resting or swaying actor to 1, and the
 * next call launches, turning request and variant into speed, amplitude and acceleration. Swaying
 * then adds the speed to the value and turns at plus or minus the amplitude, which shrinks at the
 * turn. Once the amplitude is used up, the value and sub-state return to 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1), answered = record(2);
constexpr Address resident_8004CBD8 = 0x8004CBD8, resident_turn_direction = 0x80077768, resident_80074590 = 0x80074590;
constexpr Place sub_state = self.u16(0x76), request = self.u8(0x2B), speed = self.s16(0x4C), amplitude = self.s16(0x48),
                acceleration = self.s16(0x52), swaying_value = linked_record.s16(0x0C);

// Bit 7 of the request marks a strong launch. Strength and variant 1 each add 0x80 to a base of
// 0x100, hence 0x100, 0x180, 0x180 and 0x200. An answer of 1 from resident_turn_direction makes
// the speed negative, and the acceleration takes the opposite sign so that it slows the motion.
// The request has to be cleared here, or the next call would go back to sub-state 1.
TEST(IndexedActor, SwayLaunch) {
    // A strong launch of variant 1 looks up an entry by index: index 1 finds 7, and 0x41 finds
    // entry 6 + 1 = 7, which holds 9. An entry of -1 means no resident_8004CBD8 call, and variant
    // 0 makes none even at index 1.
    const Values launching = {{sub_state, 1},
                              {self.u32(0xC0), linked_record},
                              {self.u8(0x46), 0x12},
                              {self.s16(0x56), 0x345},
                              {mem.s16(0x8014A6D8), {-1, 7, -1, -1, -1, -1, -1, 9}}};
    const Values full = {{self.s16(0x62), 1}};
    // The byte 0x12 at +0x46 is passed multiplied by 16, as 0x120.
    const Call turn_direction_call = {resident_turn_direction, 0x120, 0x345, 1};
    play({"stage-d-03", 0x80132A88, {self}, launching},
         {
             {"strong launch, variant 1, with resident_8004CBD8",
              full + Values{{request, 0x81}, {self.u8(3), 1}, {self.u8(1), 1}},
              {resident_8004CBD8, answered},
              {{resident_8004CBD8, self, 7}, turn_direction_call, {resident_80074590, 15, -5, 0}},
              only({{speed, 0x200},
                    {amplitude, 0x200},
                    {acceleration, -8},
                    {answered.u16(0x78), 0x200},
                    {request, 0},
                    {self.u8(0x5F), 1},
                    {sub_state, 2}})},
             {"strong launch, an entry of -1",
              full + Values{{request, 0x80}},
              {},
              {turn_direction_call},
              only({{speed, 0x200},
                    {amplitude, 0x200},
                    {acceleration, -8},
                    {request, 0},
                    {self.u8(0x5F), 1},
                    {sub_state, 2}})},
             {"strong launch on a high index takes entry 6 on",
              full + Values{{request, 0x80}, {self.u8(3), 0x41}},
              {{resident_8004CBD8, 0}, {resident_turn_direction, 1}},
              {{resident_8004CBD8, self, 9}, turn_direction_call},
              {{speed, -0x200}, {acceleration, 8}}},
             {"strong launch, variant 0",
              {{request, 0x80}, {self.u8(3), 1}},
              {},
              {turn_direction_call},
              {{speed, 0x180}, {amplitude, 0x180}}},
             {"other launch, variant 1",
              full + Values{{request, 1}},
              {},
              {turn_direction_call},
              {{speed, 0x180}, {amplitude, 0x180}}},
             {"other launch, variant 0, reversed",
              {request, 1},
              {resident_turn_direction, 1},
              {turn_direction_call},
              {{speed, -0x100}, {amplitude, 0x100}, {acceleration, 8}}},
         });
}

// The speed keeps a magnitude of at least 96 as it slows: 100 - 8 = 92 is put back to 96, and -97
// + 8 = -89 to -96. A step that lands exactly on 0 has no sign to restore and stays 0.
TEST(IndexedActor, Sway) {
    // Byte +0x5F is 1 from the launch on; the turn on the negative side clears it, the one on the
    // positive side does not.
    const Values swaying = {{sub_state, 2}, {self.u32(0xC0), linked_record}, {self.u8(0x5F), 1}};
    // At a turn the value is set to the bound and the amplitude loses 24: 250 + 100 passes 300, so
    // the value becomes 300, the amplitude 276 and the speed -96. With an amplitude of 24 nothing
    // is left, and the sway ends instead of turning.
    play(
        {"stage-d-03", 0x80132A88, {self}, swaying},
        {
            {"idle", {sub_state, 0}, {}, {}, only()},
            {"requested while idle", {{sub_state, 0}, {request, 1}}, {}, {}, only({sub_state, 1})},
            {"other sub-state", {sub_state, 5}, {}, {}, only()},
            {"other sub-state, requested", {{sub_state, -1}, {request, 1}}, {}, {}, only({sub_state, 1})},
            {"moves and slows",
             {{swaying_value, 10}, {speed, 200}, {amplitude, 300}, {acceleration, -8}},
             {},
             {},
             only({{swaying_value, 210}, {speed, 192}})},
            {"slows no further than 96",
             {{speed, 100}, {amplitude, 300}, {acceleration, -8}},
             {},
             {},
             {{swaying_value, 100}, {speed, 96}}},
            {"nor below -96",
             {{speed, -97}, {amplitude, 300}, {acceleration, 8}},
             {},
             {},
             {{swaying_value, -97}, {speed, -96}}},
            {"a speed step that lands on 0 stays there",
             {{speed, 8}, {amplitude, 300}, {acceleration, -8}},
             {},
             {},
             {{speed, 0}}},
            {"reverses at the amplitude",
             {{swaying_value, 250}, {speed, 100}, {amplitude, 300}, {acceleration, -8}},
             {},
             {},
             only({{swaying_value, 300}, {amplitude, 276}, {speed, -96}, {acceleration, 8}})},
            {"reverses at minus the amplitude and clears +0x5F",
             {{swaying_value, -150}, {speed, -100}, {amplitude, 184}, {acceleration, 8}},
             {},
             {},
             only({{swaying_value, -184}, {amplitude, 160}, {speed, 96}, {acceleration, -8}, {self.u8(0x5F), 0}})},
            {"ends",
             {{swaying_value, 20}, {speed, 10}, {amplitude, 24}},
             {},
             {},
             only({{swaying_value, 0}, {amplitude, 0}, {sub_state, 0}})},
            {"requested again while swaying", {{speed, 200}, {amplitude, 300}, {request, 1}}, {}, {}, {{sub_state, 1}}},
        });
}

}  // namespace
}  // namespace test

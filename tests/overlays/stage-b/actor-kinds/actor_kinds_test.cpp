/*
 * Checks three actors that share a life cycle in main_state, where 0 sets up, 1 runs, 2 finishes
 * and 3 marks the end, though not every actor is taken through all of it. The fixed actor stands
 * at constant coordinates, the hopping one alternates between waiting and jumping, and the third
 * is created by one routine and driven by another, whose address the first stores in the new
 * record. The two that finish also write progress bytes outside their records, so the final cases
 * cover those as well.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1);
constexpr Address resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8,
                  resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250;
constexpr Address resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8, resident_rand = 0x8009A450,
                  resident_80077B5C = 0x80077B5C;

constexpr Place presence_byte = self.u8(1), main_state = self.u8(4), flag_byte = self.u8(0x29);
constexpr Place y = self.s16(0x32), sizes = self.s16(0x80);

TEST(FixedPositionActor, StandsAtItsPlace) {
    // A nonzero answer from resident_80051B70 leaves main_state at 0, so the set-up is tried again
    // on the next call. The halves beside the heading are cleared while the heading 0x400 stays,
    // and its negative goes to the record at +0xC0: -0x400 as an unsigned half is 0xFC00. Once
    // running, resident_800517F8 is called only if resident_8007778C answers nonzero.
    play({"stage-b-01", 0x801397C0, {self}, {{self.u32(0xC0), other}, {self.s16(0x54), {1, 0x400, 1}}}},
         {
             {"resident_80051B70 answers 1", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"set up",
              {},
              {},
              {{resident_80051B70, self, 12, 45}, {0x80041194, self, 0, 1, 0}},
              only({{self.u8(0), 1},
                    {main_state, 1},
                    {self.s16(0x2C), {0, 4096, 0, -9300, 0, 9933}},
                    {sizes, {62, 119, 100, 200}},
                    {self.s16(0x54), {0, 0x400, 0}},
                    {other.u16(0xA), 0xFC00}})},
             {.name = "reads its lifecycle byte before the rest of its set-up",
              .accesses = {etc, store(self.s16(0x84), 100), load(main_state), store(self.s16(0x54), 0), etc,
                           store(main_state, 1), etc}},
             {"resident_8007778C answers 1",
              {main_state, 1},
              {resident_8007778C, 1},
              {resident_8007778C, resident_800517F8}},
             {"resident_8007778C answers 0", {main_state, 1}, {}, {resident_8007778C}},
         });
}

TEST(HoppingActor, HopsUntilItFinishesOrIsAbsent) {
    constexpr Place motion_phase = self.u8(5), air_stage = self.u8(6), wait_counter = self.s16(0x40),
                    speed = self.s16(0x4A), vertical_acceleration = self.s16(0x50);
    // The half after absence_timer, at +0x62, holds the calls left, so {absence_timer, {1, 90}}
    // means absent with 90 to go.
    constexpr Place absence_timer = self.s16(0x60), take_off_toggle = self.s16(0x64),
                    animation_counter = self.s16(0x66);
    constexpr Place progress_800BF9D4 = mem.u8(0x800BF9D4), progress_800BF936 = mem.u8(0x800BF936),
                    scratch_1F8001A6 = mem.u16(0x1F8001A6);
    const Values given = {{main_state, 1}, {presence_byte, 1}, {progress_800BF9D4, 1}, {mem.u32(0x800ECF80), 10}};
    // The set-up ends in this same in_air state, so a new actor first falls until it lands. ended
    // clears the progress byte that given sets to 1, which makes the clearing visible.
    const Values in_air = {{motion_phase, 2}, {air_stage, 1}, {vertical_acceleration, 256}},
                 ended = {{main_state, 3}, {progress_800BF9D4, 0}};
    // Speed counts in 1/256 of a unit, and y moves by the old speed before 256 is added: 8100
    // moves it 31, then 8356 is capped at 8192. A take-off at -5120 thus climbs for 20 calls, by
    // 20, 19 and so on down to 1, 210 units in all. Landing waits 93 calls, which fits 30 plus the
    // low six bits of 0x7F. The flag byte lands the actor without calling resident_80049250, and
    // there a 7 in the scratchpad field doesn't end it. An absence ends it one call after its
    // countdown reads 0.
    play({"stage-b-01", 0x801398DC, {self}, given, {resident_rand, 0x7F}, {resident_8004766C, resident_8007778C}},
         {
             {"set up",
              {{main_state, 0}, {absence_timer, {1, 0, 1, 1}}},
              {},
              {{0x80077B38, self, 0x80144360, 3}},
              only({{self.u8(0), 1},
                    {self.u8(3), {3, 1}},
                    in_air,
                    {self.u8(0xB), 16},
                    {self.u32(0x3C), 10},
                    {sizes, {30, 60, 60, 90}},
                    {absence_timer, {0, 0, 0, 0}}})},
             {"falls", {in_air, {speed, 8100}}, {}, {{resident_80049250, self, 0, 30}}, only({{y, 31}, {speed, 8192}})},
             {"lands",
              {in_air, {scratch_1F8001A6, 0x600}},
              {resident_80049250, 2},
              {resident_80049250, resident_rand},
              {{motion_phase, 0}, {wait_counter, 93}, {animation_counter, 1}}},
             {"lands by its flag byte",
              {in_air, {flag_byte, 2}, {scratch_1F8001A6, 0x700}},
              {},
              {resident_rand},
              {{motion_phase, 0}, {flag_byte, 0}}},
             {"lands with 7 in the scratchpad state field",
              {in_air, {scratch_1F8001A6, 0x1700}},
              {resident_80049250, 2},
              {resident_80049250},
              ended},
             {"has waited", {wait_counter, 1}, {}, {}, only({{motion_phase, 1}, {wait_counter, 0}})},
             {"toggle clear",
              {{motion_phase, 1}, {animation_counter, 1}, {self.s16(0xE), 6}},
              {},
              {resident_80077B5C},
              only()},
             {.name = "takes off",
              .given = {{motion_phase, 1}, {air_stage, 1}, {animation_counter, 1}, {self.s16(0xE), 7}},
              .calls = {resident_80077B5C},
              .holds = only({{take_off_toggle, 1},
                             {motion_phase, {2, 0}},
                             {speed, -5120},
                             {vertical_acceleration, 256},
                             {animation_counter, 6}}),
              // +0x0E is read between the speed and the air stage
              .accesses = {etc, store(motion_phase, 2), store(speed, -5120), load(self.s16(0xE), 7),
                           store(air_stage, 0), store(vertical_acceleration, 256), store(animation_counter, 6), etc}},
             {"rising ends",
              {in_air, {air_stage, 0}, {speed, -256}, {animation_counter, 2}},
              {},
              {resident_80077B5C},
              only({{y, -1}, {speed, 0}, {air_stage, 1}, {animation_counter, 1}})},
             {"presence byte clear", {{motion_phase, 1}, {presence_byte, 0}}, {}, {}, only({absence_timer, {1, 90}})},
             {"presence byte set again", {{motion_phase, 1}, {absence_timer, 1}}, {}, {}, only({absence_timer, 0})},
             {"last call of the countdown",
              {{motion_phase, 1}, {presence_byte, 0}, {absence_timer, {1, 1}}},
              {},
              {},
              only({absence_timer, {1, 0}})},
             {"absent too long", {{motion_phase, 1}, {presence_byte, 0}, {absence_timer, 1}}, {}, {}, ended},
             {"finishing in phase 1", {{main_state, 2}, {motion_phase, 1}}, {}, {}, only()},
             {"finishes",
              {{main_state, 2}, {motion_phase, 3}, {progress_800BF936, 0x21}},
              {},
              {{resident_8004D4C4, 66, 1}, resident_8004B0D8},
              only({ended, {progress_800BF936, 0x29}})},
         });
}

TEST(Kind207Actor, MovesAlongYAndIsCounted) {
    constexpr Address resident_actor_alloc = 0x80072DDC, resident_80077E7C = 0x80077E7C;
    // If the allocation yields no record, nothing is stored and the answer is 0. Otherwise x and z
    // are copied and y is placed 50 lower in value, 30 - 50 = -20. The 9s in the source's fraction
    // halves must arrive as 0, so only whole units are taken over.
    play({"stage-b-09", 0x8013AA98, {other}, {other.s16(0x2C), {9, 1, 9, 30, 9, 3}}},
         {
             {"no record", {}, {}, {{resident_actor_alloc, other, 1, 2, 207}}, only(), 0},
             {"made",
              {},
              {resident_actor_alloc, self},
              {resident_actor_alloc},
              only({{self.u32(0x1C), 0x8013A8E4}, {self.s16(0x2C), {0, 1, 0, -20, 0, 3}}}),
              1},
         });
    constexpr Place run_state = self.u8(5);
    // This is the routine whose address went into +0x1C above. In run state 0 it adds 10 to y per
    // call until resident_80049250 answers nonzero, and run state 1 then no longer moves it or
    // asks again. In main state 2, run state 4 only sets +1 and stays, while run state 2 makes the
    // counting calls, sets 0x800BF9C8 and moves on to main state 3, so that the counting isn't
    // repeated.
    play({"stage-b-01", 0x8013A8E4, {self}},
         {
             {"resident_80051B70 answers 1", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"set up",
              {},
              {},
              {{resident_80051B70, self, 12, 54}, resident_800517F8},
              only({{self.u8(0), 1},
                    {main_state, 1},
                    {self.u8(0xB), 15},
                    {self.u8(0x2A), 4},
                    {self.s16(0x56), 2560},
                    {sizes, {50, 100, 120, 120}}})},
             {"the resident test answers nonzero",
              {main_state, 1},
              {resident_80049250, 1},
              {resident_8007778C, resident_8004766C, {resident_80049250, self, 0, 50}},
              only({{y, 10}, {run_state, 1}})},
             {"stays",
              {main_state, {1, 1}},
              {resident_8007778C, 1},
              {resident_8007778C, resident_800517F8, resident_8004766C},
              only()},
             {"counting with run state 4",
              {main_state, {2, 4}},
              {},
              {resident_80077E7C, resident_800517F8},
              only({self.u8(1), 1})},
             {"counted once",
              {main_state, {2, 2}},
              {},
              {resident_80077E7C, resident_800517F8, {resident_8004D4C4, 157, 1}, resident_8004B0D8},
              {{main_state, 3}, {mem.u8(0x800BF9C8), 1}}},
         });
}

}  // namespace
}  // namespace test

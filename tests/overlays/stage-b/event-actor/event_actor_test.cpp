/*
 * Tests an event actor from its spawning to its removal: the routine entered at 0x801337DC picks a
 * handler from life and state, and the handlers are also run directly with those bytes preset.
 * Life 0 sets the record up; in life 1 it watches, turns, throws or grows by state; life 2 shrinks
 * it, and then it either goes back to life 1 or ends in life 3, which hands it to
 * resident_8007A624. The states share phase and timer, so a handler that goes back to state 0 sets
 * phase with it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), held_record = record(1), other = record(2);
// life, state, phase and the byte after them are adjacent, so a list given to life fills them in
// that order: {2, 1, 9, 9} means life 2, state 1, phase 9. In the same way the third value of a
// list given to base is target.
constexpr Place flags = self.u8(0), run_gate = self.u8(1), variant = self.u8(3), life = self.u8(4), state = self.u8(5),
                phase = self.u8(6), held = self.u32(0x10), contact = self.u8(0x29), byte_2A = self.u8(0x2A),
                hold = self.u8(0x2B), y = self.s16(0x32), timer = self.s16(0x40), heading = self.s16(0x56),
                flag_5E = self.u8(0x5E), base = self.s16(0x60), target = self.s16(0x64), aim = self.s16(0x66),
                extents = self.s16(0x80), size = self.u16(0xB8), side = self.u8(0xBE), held_flag = self.u8(0xBF);
constexpr Place progress_800BFA0A = mem.u8(0x800BFA0A), ref = mem.s16(0x1F800160), tick = mem.u16(0x1F80017C);
constexpr Address resident_80041768 = 0x80041768, resident_rand = 0x8009A450, resident_turn_direction = 0x80077768,
                  resident_8004130C = 0x8004130C, resident_8004766C = 0x8004766C, resident_80074590 = 0x80074590,
                  resident_8003116C = 0x8003116C;
// The extents are 144, 288, 320 and 592 scaled by size / 4096, so 4608, which is 9/8, makes 162 of
// 144. Fractions are dropped towards zero: size 1000 gives 35, and -1000 gives -35 rather than
// -36.
const Values full = {{size, {4608, 4608, 4608}}, {extents, {162, 324, 360, 666}}};
const Values reduced = {{size, {3584, 3584, 3584}}, {extents, {126, 252, 280, 518}}};

TEST(EventActor, IsSpawnedAndSetUp) {
    constexpr Address resident_actor_alloc_alt = 0x8007A980, resident_800519E0 = 0x800519E0,
                      resident_80041194 = 0x80041194;
    // The second argument is cut to a byte and given bit 7, so 0x101 becomes variant 0x81. Set-up
    // strips the bit again and uses it to tell a spawned actor from a placed one.
    play({"stage-b-06", 0x80133A30, {0, 0x101}}, {{"spawned",
                                                   {},
                                                   {resident_actor_alloc_alt, self},
                                                   {{resident_actor_alloc_alt, 3, 2, 0}},
                                                   only({{self.u32(0x1C), 0x801337DC}, {self.u8(2), {40, 0x81}}}),
                                                   self},
                                                  {"no room", {}, {}, {resident_actor_alloc_alt}, only(), 0}});
    // Bit 7 is stripped from variant even if resident_800519E0 then refuses. A spawned actor
    // starts at the reduced size in state 3, growing. Otherwise variant 0 looks at bit 0 of
    // progress_800BFA0A and variant 1 at bit 4, so 0x0F leaves variant 1 at full size and 0x10
    // reduces it; variant 2 keeps its size. The number passed to resident_80041194 is the last
    // extent less the third: 666 - 360 = 306, or 518 - 280 = 238.
    play({"stage-b-01",
          0x801324B0,
          {self},
          {{mem.u32(0x800ECFB4), {0xB4, 0xB8}}, {mem.s16(0x80141DEC), {7, 10, -20, 30, 0, -1}}}},
         {{"set-up refused", {variant, 0x81}, {resident_800519E0, 5}, {resident_800519E0}, only({variant, 1}), 5},
          {"placed",
           {{variant, 1}, {progress_800BFA0A, 0x0F}, {held, {1, 1}}, {held_flag, 1}, {state, 2}},
           {},
           {{resident_800519E0, self, 15, 0xB4, 0x80143D48},
            {0x80041718, self, 0, 0},
            {resident_80041194, self, 306, -1, 1},
            {resident_8004130C, self, 1}},
           only({full,
                 {flags, 1},
                 {life, {1, 0}},
                 {byte_2A, 7},
                 {self.s32(0x2C), {10 << 16, -20 * 65536, 30 << 16}},
                 {self.u32(0x3C), 0xB8},
                 {self.u32(0x7C), 0x80144DB4},
                 {target, -1},
                 {held, {0, 0}},
                 {held_flag, 0}}),
           1},
          {.name = "reads each byte as often as the game does",
           .given = {variant, 0x81},
           .accesses = {load(variant),
                        store(variant, 1),
                        load(variant),
                        etc,
                        store(self.s16(0x86)),
                        load(self.s16(0x84)),
                        load(mem.s16(0x80141DF6)),
                        {resident_80041194, self, 238},
                        etc,
                        load(life),
                        store(target, -1),
                        etc}},
          {.name = "variant 0 bit set", .given = {progress_800BFA0A, 1}, .holds = reduced},
          {.name = "variant 1 bit set", .given = {{variant, 1}, {progress_800BFA0A, 0x10}}, .holds = reduced},
          {.name = "spawned", .given = {variant, 0x81}, .holds = {reduced, {state, 3}}},
          {.name = "keeps its size",
           .given = {{variant, 2}, {size, -1000}},
           .holds = {extents, {-35, -70, -78, -144}}}});
}

TEST(EventActor, Dispatches) {
    constexpr Address zone_group_test = 0x80116B48;
    const Calls closing_calls = {{0x8004190C, self}, {0x800518FC, self}};
    // Re-arming goes back to life 1 and clears hold and contact. If target is not -1, it enters
    // state 1 at phase 1, so a turn that was under way goes on without being started again.
    const Values rearm = {{life, {2, 1, 9, 9}}, {hold, 3}, {size, 1000}};
    // A run_gate of 0 drops the two closing calls, but the state's handler still runs. While hold
    // is nonzero it counts down and the handler is skipped; a nonzero byte at 0x800BF809 stops
    // that countdown too and leaves only the zone test. In life 2 the state picks one of two table
    // entries, and 9 picks none.
    play({"stage-b-08",
          0x801337DC,
          {self},
          {{mem.u32(0x8010A238), {0x80133940, 0x80133950}}, {life, 1}, {run_gate, 1}, {contact, 1}}},
         {{"set up", {life, 0}, {}, {{0x801324B0, self}}, only()},
          {"watches", {}, {}, {zone_group_test, {0x801326D0, self}, closing_calls}, only({contact, 0})},
          {"turns", {state, 1}, {}, {zone_group_test, 0x80132968, closing_calls}},
          {"throws", {state, 2}, {}, {zone_group_test, 0x80132D10, closing_calls}},
          {"grows unseen", {{state, 3}, {run_gate, 0}}, {}, {zone_group_test, 0x80132FF4}},
          {"on hold", {hold, 5}, {}, {zone_group_test, closing_calls}, {hold, 4}},
          {"0x800BF809 set", {{hold, 5}, {mem.u8(0x800BF809), 1}}, {}, {zone_group_test}, only({contact, 0})},
          {"main state 2", {life, 2}, {}, {zone_group_test, {0x801332D0, self}, closing_calls}},
          {"re-armed",
           {rearm, {target, -1}},
           {},
           {zone_group_test, closing_calls},
           only({{flags, 1}, {life, {1, 0, 0, 0}}, {hold, 0}, {contact, 0}, {extents, {35, 70, 78, 144}}})},
          {.name = "re-armed with a turn target", .given = rearm, .holds = {life, {1, 1, 1, 0}}},
          {"past the table", {life, {2, 9}}, {}, {zone_group_test, closing_calls}},
          {"handed to resident_8007A624", {life, 3}, {}, {{0x8007A624, self}}, only()}});
}

TEST(EventActor, DecidesByRangeAndSide) {
    const auto limits = [](int range, int to_throw, int to_react) {
        // Each range class has three bytes of limits. Class 2 is below 600, class 1 runs from 600
        // to 1099 and class 0 from 1100 to 1599; 1600 is out of range.
        return Values{mem.u8(0x80141DF8 + 3 * range), {to_throw, to_react}};
    };
    const auto distance = [](int units) { return Answers{math::isqrt, units}; };
    const Values throws = only({state, 2}), waits = only({{phase, 1}, {timer, 37}});
    // The record stands at 0, so ref gives isqrt 30 * 30 + 40 * 40 = 2500. The roll is the low
    // four bits of the rand answer, 5 for 0x35, and a roll equal to its limit passes. If the
    // answer of resident_turn_direction matches side, the roll is held against to_throw, otherwise
    // against to_react for a turn. Missing to_throw leads to motion 1 and a wait, but variant 1
    // draws again and can still throw. The -1 from atan2 is cut to 4095 before use.
    play({"stage-b-01",
          0x801326D0,
          {self},
          {{run_gate, 1}, {ref, {30, 0, 40}}, {base, 77}},
          {{resident_rand, 0x35}, {math::atan2, -1}}},
         {{"unseen", {run_gate, 0}, {}, {}, only()},
          {"close",
           limits(2, 5, 0),
           distance(599),
           {{math::isqrt, 2500}, resident_rand, {math::atan2, -40, 30}, {resident_turn_direction, 4095, 77, 0}},
           throws},
          {"class 1 from", limits(1, 5, 0), distance(600), {etc}, throws},
          {"class 1 to", limits(1, 5, 0), distance(1099), {etc}, throws},
          {"class 0 from", limits(0, 5, 0), distance(1100), {etc}, throws},
          {"class 0 to", limits(0, 5, 0), distance(1599), {etc}, throws},
          {"out of range",
           {self.u8(0x46), 1},
           distance(1600),
           {math::isqrt, resident_rand, {resident_80041768, self, 0, 8}},
           waits},
          {"+0x2A off the scratchpad byte", {{variant, 1}, {byte_2A, 3}}, {}, {math::isqrt, resident_rand}, waits},
          {"turns", {limits(2, 15, 5), {side, 1}}, {}, {etc}, only({state, 1})},
          {"does not turn", {limits(2, 15, 4), {side, 1}}, {}, {etc}, waits},
          {"motion 1 and a wait",
           limits(2, 4, 5),
           {},
           {etc, resident_turn_direction, {resident_80041768, self, 1, 8}, resident_rand},
           waits},
          {"second chance", {limits(2, 4, 5), {variant, 1}}, {}, {etc, resident_turn_direction, resident_rand}, throws},
          {"waits", {{phase, 1}, {timer, 2}}, {}, {}, only({timer, 1})},
          {"has waited", {phase, 1}, {}, {{resident_80041768, self, 0, 8}}, only({{timer, -1}, {phase, 0}})}});
}

TEST(EventActor, TurnsHalfATurn) {
    constexpr Address resident_angle_approach = 0x800776F8, resident_80049250 = 0x80049250,
                      resident_80049674 = 0x80049674, resident_80049760 = 0x80049760;
    const Values turning = {{phase, 1}, {target, 952}};
    const Calls ends = {{resident_8004130C, self, 1}, {resident_80041768, self, 0, 8}};
    // The target is the direction opposite to base, (3000 + 2048) modulo 4096 = 952, or base
    // itself when side is 1. The turn ends when resident_angle_approach answers the target: 101
    // goes on, 952 ends, which sets target to -1 and flips side. The probe distance is the last
    // extent less the third, 518 - 280 = 238. Answer 0x101 sets bit 7 of contact and takes both
    // halves from 0x1F8001A0, 0x102 only the first; with bit 7 already set there is no probe.
    play({"stage-b-01",
          0x80132968,
          {self},
          {{state, 1}, {base, {3000, 9}}, {extents, {0, 0, 280, 518}}, {mem.s16(0x1F8001A0), {11, 22}}},
          {{resident_angle_approach, 952}, {resident_8004766C, 1}}},
         {{"starts",
           {self.u16(0x58), 5},
           {},
           {{resident_80041768, self, 2, 8}},
           only({{base, {3000, 0, 952}}, {self.u16(0x58), 0}, {phase, 1}})},
          {.name = "starts back", .given = {side, 1}, .holds = {target, 3000}},
          {"goes on",
           {turning, {heading, 5}},
           {resident_angle_approach, 101},
           {{resident_angle_approach, 952, 5, 96}},
           only({heading, 101})},
          {"off the path",
           turning,
           {resident_8004766C, 0},
           {resident_angle_approach, resident_8004766C, ends},
           only({{heading, 952}, {target, -1}, {side, 1}, {y, 8}, {state, {0, 0}}})},
          {"probe answer 0x101",
           turning,
           {resident_80049250, 0x101},
           {resident_angle_approach, resident_8004766C, {resident_80049250, self, 0, 238}, resident_80049674, ends},
           {{contact, 0x81}, {base, {11, 22}}}},
          {"probe answer 0x102",
           turning,
           {resident_80049250, 0x102},
           {etc, resident_80049250, resident_80049760, ends},
           {{contact, 2}, {base, {11, 0}}}},
          {"already in contact",
           {turning, {contact, 0x80}},
           {},
           {resident_angle_approach, resident_8004766C, resident_80049674, ends}}});
}

TEST(EventActor, Throws) {
    constexpr Address spawn_held_actor = 0x80138998;
    constexpr Place motion_done = self.u8(0x79), main_actor_state = mem.u8(0x800E7E80);
    const Calls motion_0 = {{resident_80041768, self, 0, 8}}, motion_1 = {{resident_80041768, self, 1, 4}};
    // lost goes back to deciding at once. long_wait enters state 0 at phase 1, the step that
    // counts timer down, so no decision is made until the 60 have run out.
    const Values lost = only({{held, 0}, {held_flag, 0}, {state, {0, 0}}}),
                 long_wait = only({{timer, 60}, {state, {0, 1}}});
    // A spawn that gives no record still goes on to phase 2; the missing record is noticed there,
    // and phases 2 to 4 all drop the throw if held or held_flag is 0. The delay in phase 3 ends
    // only at exactly 0: a timer of 1 goes on to aim, while 0 becomes -1 and stays. The wait in
    // phase 6 does end at -1. After the release, main actor state 0 or 3 leads to the long wait
    // instead.
    play({"stage-b-01",
          0x80132D10,
          {self},
          {{mem.u32(0x8010A218), {0x80132D54, 0x80132D64, 0x80132D94, 0x80132E1C, 0x80132EA0, 0x80132F24, 0x80132F8C}},
           {state, 2},
           {held, held_record},
           {held_flag, 1},
           {main_actor_state, 1},
           {self.u32(0x38), other},
           {other.u16(2), 2}}},
         {{"motion 3", {}, {}, {{resident_80041768, self, 3, 8}}, only({phase, 1})},
          {"waits for +0x79", {phase, 1}, {}, {}, only()},
          {"makes one",
           {{phase, 1}, {motion_done, 1}, {held_flag, 0}},
           {spawn_held_actor, other},
           {{spawn_held_actor, self, 0}},
           only({{held, other}, {held_flag, 1}, {phase, 2}})},
          {"no held record",
           {{phase, 1}, {motion_done, 1}},
           {},
           {spawn_held_actor},
           only({{held, 0}, {held_flag, 0}, {phase, 2}})},
          {"lost before ready", {{phase, 2}, {held_flag, 0}}, {}, motion_0, lost},
          {"not ready", {phase, 2}, {}, {}, only()},
          {"ready",
           {{phase, 2}, {held_record.u8(5), 1}},
           {resident_rand, 0x1F},
           {resident_rand},
           only({{timer, 19}, {phase, 3}})},
          {"lost in the delay", {{phase, 3}, {held, 0}}, {}, motion_0, lost},
          {"delay", {phase, 3}, {}, {}, only({timer, -1})},
          {"aims", {{phase, 3}, {timer, 1}}, {}, {{resident_80041768, self, 4, 8}, {0x80132B14, self}}, {phase, 4}},
          {"lost before the release", {{phase, 4}, {held, 0}}, {}, motion_0, lost},
          {"aim result 1", {{phase, 4}, {aim, 1}}, {}, {}, only()},
          {"releases",
           {{phase, 4}, {aim, 2}},
           {},
           {},
           only({{held_record.u8(5), 2}, {held, 0}, {held_flag, 0}, {phase, 5}})},
          {"+0x79 is 1", {{phase, 5}, {motion_done, 1}}, {}, motion_0, only({{timer, 30}, {phase, 6}})},
          {"main actor state 3", {{phase, 5}, {main_actor_state, 3}}, {}, motion_1, long_wait},
          {"main actor state 0", {{phase, 6}, {main_actor_state, 0}}, {}, motion_1, long_wait},
          {"wait ends", {phase, 6}, {}, {}, only({{timer, -1}, {state, {0, 0}}})}});
}

TEST(EventActor, Aims) {
    constexpr Place direction = held_record.s16(0x48);
    // The first sin answer is for z: -1 / 16 rounds down to the -1 in direction. The second gives
    // the rise, negated and divided by 16.
    const auto rise = [](int speed) { return Answers{math::sin, {1, -16 * speed}}; };
    // The held record at (10, 5, 20) is 30, 45 and 40 from ref, so the distance along the ground
    // is 50 and the slope comes from atan2(45, 50). A target on the other side gets a rise of 0
    // without that step. From 180 on, the rand answer decides whether the throw is steep: 1 cuts x
    // from 256 to 64 and doubles the rise to 360, 8 does not. The result is 1 for a rise of 127
    // and 2 from 128.
    play({"stage-b-01",
          0x80132B14,
          {self},
          {{held, held_record},
           {ref, {40, 50, 60}},
           {held_record.s16(0x2E), 10},
           {held_record.s16(0x32), 5},
           {held_record.s16(0x36), 20}},
          {{math::atan2, 9}}},
         {{"target behind",
           {{side, 1}, {held_record.s16(0x4A), 9}},
           rise(0),
           {math::cos, math::sin, {math::atan2, -60, 40}, resident_turn_direction, {resident_80074590, 142, 0, 0}},
           only({{direction, {256, 0, -1}},
                 {held_record.s16(0x44), 0x3400},
                 {held_record.s16(0x60), {-6144, 896}},
                 {aim, 1}}),
           1},
          {"level",
           {},
           {rise(100), {resident_rand, 0x161}},
           {etc, {math::isqrt, 2500}, {math::atan2, 45, 50}, {math::sin, -9}, resident_rand, resident_80074590},
           {direction, {256, 127, -1}},
           1},
          {"a little lower", {}, {rise(179), {resident_rand, 19}}, {etc}, {direction, {256, 128}}, 2},
          {"steep", {}, {rise(180), {resident_rand, 1}}, {etc}, {direction, {64, 360, -1}}, 2},
          {"not steep after all", {}, {rise(200), {resident_rand, {8, 5}}}, {etc}, {direction, {256, 135}}, 2}});
}

TEST(EventActor, Grows) {
    constexpr Address resident_80070698 = 0x80070698;
    // Positions have 16 fraction bits, and the random offset goes into the upper half only:
    // 0x640007 is 100 with fraction 7, and an offset of 1 makes it 101 beside the same 7.
    const auto effects = [](int x, int py, int z) {
        return Calls{{resident_80070698, 64},
                     resident_80070698,
                     resident_80070698,
                     {resident_8003116C, 1283, halves({7, x, 0, py, 0, z}), -50},
                     {resident_8003116C, 1284, frame(48) + 16, -50}};
    };
    // Growth adds 32 a frame up to 4608: 4575 becomes 4607 and goes on, while 4580 would become
    // 4612 and is held at full size. A rand answer of 1 gives three rounds of effects at tick 4;
    // tick 2 gives none.
    play({"stage-b-01", 0x80132FF4, {self}, {{tick, 2}, {state, 3}}},
         {{"starts",
           {},
           {},
           {{resident_80041768, self, 1, 8}, resident_8004766C},
           only({{flags, 11}, {flag_5E, 1}, {phase, 1}, {y, 30}})},
          {"emits effects",
           {{phase, 1}, {tick, 4}, {size, 4575}, {self.u32(0x2C), 0x640007}},
           {{resident_rand, 1}, {resident_80070698, {1, 2, 3, -4}}},
           {resident_rand, effects(101, 2, 3), effects(96, -4, -4), effects(96, -4, -4), resident_8004766C},
           {{size, 4607}, {phase, 1}}},
          {"full size",
           {{phase, 1}, {size, 4580}},
           {},
           {resident_8004766C},
           only({full, {timer, 20}, {phase, 2}, {y, 30}})},
          {"back to watching",
           {{phase, {2, 9}}, {timer, 1}, {flag_5E, 1}, {hold, 1}},
           {},
           {resident_8004766C},
           only({{flags, 1}, {life, {1, 0, 0, 0}}, {timer, 0}, {flag_5E, 0}, {hold, 0}, {y, 30}})}});
}

TEST(EventActor, ShrinksAndHandsOff) {
    constexpr Address resident_actor_alloc = 0x80072DDC, resident_80040C00 = 0x80040C00;
    const Calls release_calls = {{resident_80074590, 149, 15, 0}, {resident_80041768, self, 1, 8}, resident_8004766C};
    // From size 2048 the held record is sent off with a direction and 2 in byte +5. A smaller one
    // only gets 2 in byte +4.
    const Values armed = {{held, held_record}, {held_flag, 1}, {held_record.u8(5), 1}, {held_record.u16(0xB8), 2048}};
    // Release puts the size to shrink to in aim, 3584 when starting from 4608, and sets bit 0 of
    // the progress byte, or bit 4 for variant 1: 2 becomes 3 or 18. Shrinking takes 32 a frame
    // until the size is not above aim, so 2048 is raised to 3072. The test is unsigned: 16 - 32
    // wraps to 65520 and the shrinking goes on. Reaching 3584 leads back to life 1, reaching 3072
    // to the hand-off, which ends in life 3 even if no new actor can be made.
    play({"stage-b-01", 0x801332D0, {self}, {{tick, 1}, {target, -1}, {life, 2}, {progress_800BFA0A, 2}}},
         {{"release, size 4608",
           {size, 4608},
           {},
           release_calls,
           only({{flag_5E, 1}, {aim, 3584}, {progress_800BFA0A, 3}, {phase, 1}, {y, 30}})},
          {"release with a turn target",
           {{variant, 1}, {target, 952}, {base, 7}},
           {resident_turn_direction, 1},
           {{resident_turn_direction, 952, 7, 0}, {resident_8004130C, self, 1}, release_calls},
           {{heading, 952}, {target, -1}, {side, 1}, {aim, 3072}, {progress_800BFA0A, 18}}},
          {"releases the held record",
           {armed, {variant, 2}},
           {{math::cos, -1}, {math::sin, -32}},
           {etc},
           {{held_record.s16(0x48), {-1, 0, 2}},
            {held_record.s16(0x60), {-6144, 896}},
            {held_record.s16(0x44), 3968},
            {held_record.u8(4), {0, 2}},
            {held, 0},
            {held_flag, 0},
            {progress_800BFA0A, 2}}},
          {"held record below 2048",
           {armed, {held_record.u16(0xB8), 2047}},
           {},
           release_calls,
           {held_record.u8(4), {2, 1}}},
          {"shrinks to 3584",
           {{phase, 1}, {size, 3616}, {aim, 3584}},
           {},
           {resident_8004766C},
           {reduced, {timer, 8}, {phase, 2}}},
          {"shrinks to 3072",
           {{phase, 1}, {size, 2048}, {aim, 3072}, {tick, 0}},
           {},
           {resident_rand, etc, resident_8003116C, resident_8004766C},
           {{size, 3072}, {phase, 3}}},
          {"size wraps", {{phase, 1}, {size, 16}, {aim, 3072}}, {}, {resident_8004766C}, {{size, 65520}, {phase, 1}}},
          {"hold ends", {{phase, 2}, {timer, 1}}, {}, {resident_8004766C}, {life, {1, 0, 0}}},
          {"hands off",
           {{phase, 3}, {byte_2A, 4}, {self.s16(0x2E), {1, 0, 2, 0, 3}}},
           {{resident_actor_alloc, other}, {resident_80040C00, -1}},
           {{resident_80040C00, 21},
            {resident_actor_alloc, 0, 3, 2, 13},
            {resident_8003116C, 1284, self + 0x2C, -50},
            {resident_80074590, 139, 0, 0},
            resident_8004766C},
           only({{other.u32(0x1C), 0x80124394},
                 {other.u8(0x2A), 4},
                 {other.s16(0x2E), {1, 0, 2, 0, 3}},
                 {other.u8(3), 0x80},
                 {other.u8(0x46), 1},
                 {progress_800BFA0A, 1},
                 {life, 3},
                 {y, 32}})},
          {"no new actor",
           {{phase, 3}, {variant, 1}},
           {},
           {resident_actor_alloc, resident_8004766C},
           only({{life, 3}, {y, 30}})}});
}

}  // namespace
}  // namespace test

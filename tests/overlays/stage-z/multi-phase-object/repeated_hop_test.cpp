// Hops toward the main actor or away from it, three at most.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Follows the repeated hop from set-up through launch, rise and descent, one frame per row. Each
// contact raises the counter at +0x40 and either returns to sub state 1 for another launch or
// leaves for state 10. The step's answer, kept in probe_answer, can end the series before the
// third contact.
constexpr Address repeated_hop = 0x80123CE8, resident_atan2 = 0x80085690, resident_8003116C = 0x8003116C,
                  resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250, resident_80049674 = 0x80049674,
                  resident_80049760 = 0x80049760;
constexpr Place speed = self.s16(0x44), y_speed = self.s16(0x4A), y_acceleration = self.s16(0x50),
                fine_y = self.s32(0x30), frame_shortening = mem.s32(0x800BF85C), frame_count = self.s16(0x6A),
                hop_counter = self.u16(0x40);

Scene scene(Values given = {}, Answers answers = {}) {
    return {"stage-z-01",
            repeated_hop,
            {self},
            Values{{zone, 4}, {main_actor_zone, 4}, {self.s16(0x84), {80, 144}}} + given,
            answers};
}

TEST(PhaseObjectHop, SetsUpAndLaunchesEachHop) {
    // The rows fit a frame count of 32 - n less the word at 0x800BF85C, with n held at 19, so
    // level 6 and 7 both give 13. Speeds are fixed distances divided by that count: 215040 / 31 =
    // 6936 upward and 87040 / 31 = 2807 forward, then 6936 / 31 = 223 as acceleration. With a
    // count of 0 the MIPS divide does not trap but gives -1 for a non-negative dividend and 1 for
    // a negative one, hence the values 1, -1 and 1.
    play(scene({hop_counter, 2}),
         {{"the set-up and the first launch",
           {},
           {},
           {resident_atan2, etc, {resident_80077C40, self, table_80142108, 3}, {resident_80074590, 138, 0, -20}},
           {{sub_state, 2},
            {hop_counter, 0},
            {frame_count, 31},
            {y_speed, -6936},
            {speed, 2807},
            {y_acceleration, 223}}},
          {"a later one",
           {{sub_state, 1}, {level, 6}},
           {},
           {resident_80074590},
           {{sub_state, 2},
            {hop_counter, 2},
            {frame_count, 13},
            {y_speed, -16541},
            {speed, 6695},
            {y_acceleration, 1272}}},
          {"n held at 19", {{sub_state, 1}, {level, 7}}, {}, {resident_80074590}, {frame_count, 13}},
          {.name = "in another zone", .given = {{sub_state, 1}, {zone, 5}}, .holds = {sub_state, 2}},
          {"a frame count of 0",
           {{sub_state, 1}, {frame_shortening, 31}},
           {},
           {resident_80074590},
           {{frame_count, 0}, {y_speed, 1}, {speed, -1}, {y_acceleration, 1}}},
          {.name = "beyond its steps", .given = {sub_state, 4}, .calls = {}, .holds = only()}});
}

TEST(PhaseObjectHop, RisesAndDescendsToContactUpToThreeTimes) {
    const Calls contact{{resident_8004766C, self}, {resident_80049250, self, 0, 64}};
    const Values hopping{{hop_counter, 0}, {y_speed, -100}, {y_acceleration, 50}, {fine_y, 0x100000}};
    // Y moves by the old speed: -100 * 256 takes 0x100000 to 0xF9C00. The rise ends only when the
    // new speed exceeds the acceleration, so 50 against 50 goes on and 101 ends it, doubling the
    // acceleration to 100. In the descent 0x7F00 + 0x200 would pass the signed 16-bit range and is
    // held at 0x7FFF. A nonzero step answer ends the series at the first contact, and in another
    // zone the resident_80074590 call is left out.
    play(scene(hopping, {{step_and_probe, 0}, {resident_80049250, 1}}),
         {{"rising",
           {sub_state, 2},
           {},
           {{step_and_probe, self, 1}},
           only({{y_speed, -50}, {fine_y, 0xF9C00}, {probe_answer, 0}})},
          {.name = "the rise ends",
           .given = {{sub_state, 2}, {y_speed, 51}},
           .holds = {{y_speed, 101}, {sub_state, 3}, {y_acceleration, 100}}},
          {.name = "the rise goes on at equal speed and acceleration",
           .given = {{sub_state, 2}, {y_speed, 0}},
           .holds = {{y_speed, 50}, {sub_state, 2}, {y_acceleration, 50}}},
          {"descending",
           {{sub_state, 3}, {y_speed, 300}},
           {{resident_80049250, 0}},
           Calls{step_and_probe} + contact + Calls{resident_80049760},
           {{y_speed, 350}, {fine_y, 0x112C00}, {sub_state, 3}}},
          {.name = "the descent speed held at 0x7FFF",
           .given = {{sub_state, 3}, {y_speed, 0x7F00}, {y_acceleration, 0x200}},
           .answers = {{resident_80049250, 0}},
           .holds = {{y_speed, 0x7FFF}, {fine_y, 0x8F0000}}},
          {"contact, then another launch",
           {{sub_state, 3}, {hop_counter, 1}},
           {},
           Calls{step_and_probe} + contact
               + Calls{resident_80049674, resident_80074590, {resident_8003116C, 0, self + 0x2C, -50}},
           {{hop_counter, 2}, {sub_state, 1}}},
          {.name = "the third contact",
           .given = {{sub_state, 3}, {hop_counter, 2}},
           .holds = {{hop_counter, 3}, {state, 10}, {sub_state, 0}}},
          {.name = "contact with the movement step answering nonzero",
           .given = {sub_state, 3},
           .answers = {{step_and_probe, 1}},
           .holds = {{hop_counter, 1}, {probe_answer, 1}, {state, 10}, {sub_state, 0}}},
          {"contact in another zone",
           {{sub_state, 3}, {zone, 5}},
           {},
           Calls{step_and_probe} + contact + Calls{resident_80049674, resident_8003116C}}});
}

}  // namespace
}  // namespace test::phase_object

/*
 * Drives the step at 0x8010EFA0 one frame per case: each case changes a common scene, scripts what
 * the called functions answer, and lists the expected calls in order and the fields that may
 * differ afterwards. Sub-state 0 takes a side and runs on into the turn of sub-state 1, 2 waits
 * for the launch, and 3 and 4 are timed waits, the last of which returns to step 0. A contact
 * during the turn or the final wait leaves for step 1 instead.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_38 = record(1);
// proximity_test (stage L): "the contact test against the main actor"
// spawn_type_208_actor (stage L): "projectile launcher"
constexpr Address projectile_step = 0x8010EFA0, resident_800782B0 = 0x800782B0, resident_turn_direction = 0x80077768,
                  resident_angle_approach = 0x800776F8, proximity_test = 0x8010C4AC, resident_80041768 = 0x80041768,
                  resident_80074590 = 0x80074590, spawn_type_208_actor = 0x80117960, choose_state = 0x8010C598;
constexpr Place kind_active_byte = self.u8(0), step_selector = self.u8(5), sub_state = self.u8(6),
                step_counter = self.u8(7), timer = self.u16(0x40), heading = self.u16(0x56),
                base_axis_angle = self.u16(0x60), attack_kind = self.s16(0x64), side_flag = self.u8(0xBE),
                record_38_half_2 = record_38.u16(2), progress_800BF809 = mem.u8(0x800BF809),
                projectile_active_flag = mem.u8(0x1F80025A);
constexpr Place ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);

// The table at 0x80109180 holds one code address for each sub-state from 0 to 4, so 5 is the first
// value past it. step_counter and attack_kind start nonzero so that a missing clear or overwrite
// shows up as a difference.
const Values scene{{mem.u32(0x80109180), {0x8010EFF0, 0x8010F064, 0x8010F0E4, 0x8010F130, 0x8010F170}},
                   {self.u32(0x38), record_38},
                   {step_selector, 5},
                   {step_counter, 9},
                   {attack_kind, 4},
                   {base_axis_angle, 0x300},
                   {heading, 0x200},
                   {ref_x, -70},
                   {ref_z, 90}};

TEST(OpponentProjectileStep, TakesItsSideAndTurnsOntoIt) {
    const Calls side_taken{{resident_800782B0, self + 0x2C, -70, 90}, {resident_turn_direction, -4, 0x300, 0}};
    // The 0xFFFC answered by resident_800782B0 has to reach resident_turn_direction as a signed
    // half, -4. An answer of 0 from the latter gives side 0 and the axis itself, 0x300, as target.
    // A nonzero answer gives side 1 and the opposite angle: 0xA00 + 0x800 = 0x1200, masked to
    // 0x200. The turn ends on the frame whose returned heading equals the target.
    play({"stage-l-01", projectile_step, {self}, scene, {resident_800782B0, 0xFFFC}},
         {
             {"along the axis: on into the turn in the same frame",
              {sub_state, 0},
              {resident_angle_approach, 0x280},
              side_taken + Calls{{proximity_test, self}, {resident_angle_approach, 0x300, 0x200, 256}},
              only({{side_flag, 0}, {sub_state, 1}, {heading, 0x280}})},
             {"against the axis: the opposite way, masked to a turn",
              {{sub_state, 0}, {base_axis_angle, 0xA00}},
              {{resident_turn_direction, 7}, {resident_angle_approach, 0x280}},
              {resident_800782B0,
               {resident_turn_direction, -4, 0xA00, 0},
               proximity_test,
               {resident_angle_approach, 0x200, 0x200, 256, with({{s0, 0x200}, {s1, self}})}},
              only({{side_flag, 1}, {sub_state, 1}, {heading, 0x280}})},
             {"on the target at once: resident_80041768 (12, 5), and the launch waits for the next frame",
              {sub_state, 0},
              {resident_angle_approach, 0x300},
              side_taken
                  + Calls{proximity_test,
                          resident_angle_approach,
                          {resident_80041768, self, 12, 5, with({ra, 0x8010F0D0})}},
              only({{side_flag, 0}, {sub_state, 2}, {heading, 0x300}})},
             {"a projectile already out: no turn and no launch, the launch wait ends on the next frame",
              {{sub_state, 0}, {projectile_active_flag, 1}},
              {},
              side_taken,
              only({{side_flag, 0}, {sub_state, 3}, {timer, 1}})},
             {"turning goes on from sub-state 1",
              {{sub_state, 1}, {side_flag, 1}},
              {resident_angle_approach, 0xA00},
              {proximity_test, {resident_angle_approach, 0xB00, 0x200, 256}},
              only({heading, 0xA00})},
         });
}

TEST(OpponentProjectileStep, LaunchesWhenRecord38Half2Reads18AndWaitsTwice) {
    // The launch compares for equality, hence the cases on both sides of 18. side_flag is passed
    // on as the last argument of spawn_type_208_actor. A timer of 1 drops to 0 and ends its wait
    // in the same frame; at the end of the launch wait 60 is stored at once, so the 0 isn't seen.
    play({"stage-l-01", projectile_step, {self}, scene},
         {
             {"a half +2 of 17", {{sub_state, 2}, {record_38_half_2, 17}}, {}, {}, only()},
             {"past it", {{sub_state, 2}, {record_38_half_2, 19}}, {}, {}, only()},
             {"a half +2 of 18: resident_80074590 and the projectile on the side taken",
              {{sub_state, 2}, {record_38_half_2, 18}, {side_flag, 1}},
              {},
              {{resident_80074590, 0x86, 0, 0}, {spawn_type_208_actor, self, 0, 1, with({ra, 0x8010F124})}},
              only({{sub_state, 3}, {timer, 40}})},
             {"the launch wait runs", {{sub_state, 3}, {timer, 2}}, {}, {}, only({timer, 1})},
             {"the launch wait ends: the (0, 6) call and the final wait",
              {{sub_state, 3}, {timer, 1}},
              {},
              {{resident_80041768, self, 0, 6}},
              only({{sub_state, 4}, {timer, 60}})},
             {"the final wait runs", {{sub_state, 4}, {timer, 2}}, {}, {{proximity_test, self}}, only({timer, 1})},
             {"the final wait ends: back to the idle step",
              {{sub_state, 4}, {timer, 1}},
              {},
              {proximity_test},
              only({{timer, 0}, {step_selector, 0}, {sub_state, 0}, {attack_kind, 0}})},
             {"byte 0x800BF809 set: nothing changes and no timer runs",
              {{sub_state, 4}, {timer, 1}, {progress_800BF809, 1}},
              {},
              {},
              only()},
             {"no sub-state from 5", {sub_state, 5}, {}, {}, only()},
         });
}

TEST(OpponentProjectileStep, ContactWhileTurningOrInTheFinalWaitGoesToStepOne) {
    // Byte 0 must already read 2 when resident_80041768 is called, so that write can't move below
    // the call. Both sub-states expect the same return address from choose_state, which means that
    // they share one contact path.
    const Calls contact_calls{{proximity_test, self},
                              {resident_80041768, self, 3, 4, with({kind_active_byte, 2})},
                              {choose_state, self, with({ra, 0x8010F19C})}};
    const Values after{{kind_active_byte, 2}, {step_selector, 1}, {sub_state, 1}, {step_counter, 0}, {attack_kind, 1}};
    // choose_state is scripted to leave step 3 and sub-state 0 behind, yet 1 is expected in both.
    // The step therefore writes them after the call, while the attack_kind of 1 set by the chooser
    // stays.
    const Values chosen{{step_selector, 3}, {sub_state, 0}, {attack_kind, 1}};
    // timer isn't among the changes expected on contact: the contact test comes before the
    // countdown, and a timer of 1 stays 1.
    play({"stage-l-01", projectile_step, {self}, scene, {{proximity_test, 1}, {choose_state, sets(chosen, 0)}}},
         {
             {"while turning", {sub_state, 1}, {}, contact_calls, only(after)},
             {"on the last frame of the final wait: contact wins",
              {{sub_state, 4}, {timer, 1}},
              {},
              contact_calls,
              only(after)},
             {"not in the launch wait", {{sub_state, 3}, {timer, 5}}, {}, {}, only({timer, 4})},
         });
}

}  // namespace
}  // namespace test

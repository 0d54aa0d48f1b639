/*
 * Checks an actor that takes over the main actor on contact and pushes it along. The outer routine
 * sets up once and then, for variant 0, runs a sequence whose step is kept in byte +5. The
 * sequence starts when both contact flags and a progress bit are set, waits on a field of the main
 * actor, pushes it for a counted number of calls and ends by storing progress values.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Place sub_state_05 = self.u8(5);  // the sequence sub-state

// A running call leaves the contact flag at 0. The sequence reads that flag in its first step, so
// clearing it before the sequence is called would hide the contact.
TEST(TakeOverActor, OnlyVariant0RunsTheSequence) {
    constexpr Address contact_sequence = 0x8011E988;
    play({"stage-b-13", 0x8011EBD8, {self}, {contact, 1}},
         {
             {"set-up",
              {},
              {},
              {{0x8004766C, self}},
              only({{main_state, 1}, {kind_active_byte, 1}, {contact, 0}, {sizes, {64, 128, 200, 400}}})},
             {.name = "variant 1's set-up", .given = {variant, 1}, .holds = {sizes, 0}},
             {"runs", {main_state, 1}, {}, {{contact_sequence, self}, resident_8007778C}, only({contact, 0})},
             {"variant 1 runs", {variant, {1, 1}}, {}, {resident_8007778C}},
         });
}

TEST(TakeOverActor, TakesTheMainActorOver) {
    // The counter starts at 24 and allows one push per call. The speed starts at 0 and stays at
    // 8192 once it gets there.
    constexpr Place push_counter = self.s16(0x40), push_speed = self.s16(0x44);
    constexpr Address resident_80041438 = 0x80041438, resident_80042728 = 0x80042728;
    const Values both_contact_flags = {{contact, 1}, {main_actor_record.u8(0x29), 1}};
    // A push takes factor times speed off x and z: -3 * 7680 = -23040 and 2 * 7680 = 15360. The
    // speed rises only after both moves, so the old 7680 counts, and y is left alone.
    const Values pushing = {{sub_state_05, 3}, {push_counter, 1}, {main_actor_record.s16(0x48), {3, 0, -2}}};
    // Byte +5 selects one of the five addresses at 0x80109ECC. In step 2, 0x7900 at +0x140 goes
    // with the argument -0x7F00: 0x800 further on is 0x8100, which is -0x7F00 as a signed half.
    // With the counter at 0, step 3 asks resident_80042728 on each call and goes on to step 4 only
    // when it answers nonzero.
    play({"stage-b-13",
          0x8011E988,
          {self},
          {mem.u32(0x80109ECC), {0x8011E9D8, 0x8011EA6C, 0x8011EAB4, 0x8011EAFC, 0x8011EBC4}}},
         {
             {"the main actor's contact flag clear", {contact, 1}, {}, {}},
             {"bit 0x200 of 0x800BF89E clear", both_contact_flags, {}, {{resident_80040B48, 124}}, only()},
             {"bit 0x200 set",
              {both_contact_flags, {mem.u16(0x800BF89E), 0x200}},
              {},
              {{0x80054198, main_actor_record},
               {resident_object_change_state, main_actor_record, 2, 0},
               {resident_80040B48, 124}},
              only({{sub_state_05, 1}, {object_gate_byte, 2}, {main_actor_record.u8(4), {4, 33}}})},
             {"sub-state 1",
              {{sub_state_05, 1}, {mem.s16(0x801003F8), 350}},
              {},
              {{resident_8006CBA8, self + 0x2C}},
              only({{sub_state_05, 2},
                    {main_actor_record.u8(0x1EC), 1},
                    {main_actor_record.s16(0x1F4), {1750, 128, -512}}})},
             {"waits for 3 in +0x1EE", {{sub_state_05, 2}, {main_actor_record.u8(0x1EE), 1}}, {}, {}},
             {"resident_80041438 answers",
              {{sub_state_05, 2},
               {push_speed, 9},
               {main_actor_record.u8(0x1EE), 3},
               {main_actor_record.u16(0x140), 0x7900}},
              {resident_80041438, 1},
              {{resident_80041438, main_actor_record, -0x7F00, 256}},
              only({{sub_state_05, 3}, {push_counter, 24}, {push_speed, 0}})},
             {"pushes the main actor",
              {pushing, {push_speed, 7680}},
              {},
              {},
              only({{push_counter, 0}, {push_speed, 8192}, {main_actor_record.s32(0x2C), {-23040, 0, 15360}}})},
             {.name = "at a speed of 8192", .given = {pushing, {push_speed, 8192}}, .holds = {push_speed, 8192}},
             {.name = "pushes the main actor: the counter read once, each factor before the speed",
              .given = {pushing, {push_speed, 7680}},
              .accesses = {etc, load(push_counter), store(push_counter, 0), load(main_actor_record.s16(0x48)),
                           load(push_speed), load(main_actor_record.s32(0x2C)), store(main_actor_record.s32(0x2C)),
                           load(main_actor_record.s16(0x4C)), load(push_speed), load(main_actor_record.s32(0x34)),
                           store(main_actor_record.s32(0x34)), load(push_speed), store(push_speed, 8192)}},
             {"waits", {sub_state_05, 3}, {}, {resident_80042728}, only()},
             {"resident_80042728 answers",
              {{sub_state_05, 3}, {scratch_1F800236, 9}},
              {resident_80042728, 1},
              {resident_80042728, resident_8005082C},
              only({{sub_state_05, 4}, {scratch_1F800236, 0}, progress_code(0x602), {mem.u8(0x800BFA2B), 1}})},
             {"sub-state 4", {sub_state_05, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::objects

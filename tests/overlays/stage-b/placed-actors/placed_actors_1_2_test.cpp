/*
 * Replays two actors that are set up at fixed places, fall, run three sequences and end, together
 * with the inner routines that do this work. Both outer routines switch on main_state: 0 sets up,
 * 1 runs an inner routine picked by sub_state, 2 handles the event steps and 3 hands the actor on.
 * Event step 3 places actor and main actor together and returns to main_state 1, where the fall
 * begins. Landing sets a bit in progress_800BF929, which one of the step-counted handlers waits
 * for.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), main_state = self.u8(4), sub_state = self.u8(5),
                step = self.u8(6), sequence_step = self.u8(7), flags_0B = self.u8(0x0B), contact = self.u8(0x29),
                class_byte = self.u8(0x2A), byte_2B = self.u8(0x2B), x = self.s16(0x2E), y = self.s16(0x32),
                z = self.s16(0x36), fine_y = self.s32(0x30), speed = self.s16(0x44), motion_id = self.u8(0x46),
                vertical_speed = self.s16(0x4A), heading = self.s16(0x56), sequence_status = self.u8(0x70);
constexpr Place progress_800BF929 = mem.u8(0x800BF929), progress_800BFE56 = mem.u16(0x800BFE56),
                class_value = mem.u8(0x1F800207);
constexpr Address resident_800416A8 = 0x800416A8, resident_80041718 = 0x80041718, resident_8004766C = 0x8004766C,
                  resident_80041194 = 0x80041194, resident_8004130C = 0x8004130C, zone_group_test = 0x80116B48,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_80042354 = 0x80042354,
                  resident_8007A624 = 0x8007A624, resident_80041938 = 0x80041938, resident_80074590 = 0x80074590,
                  resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_80041A1C = 0x80041A1C,
                  resident_80041AC0 = 0x80041AC0;

// The pair that starts a motion. It is missing from rows where motion_id already holds the number,
// as with 195 on landing, so a running motion is not restarted. Actor 2's set-up is different and
// starts 226 over 226.
Calls starts(int number, int parameter = 0) {
    return {{resident_800416A8, self, -1, 0}, {resident_80041718, self, number, parameter}};
}

// Both actors share these rows. Event step 1 does its work once: step goes to 1, and later runs
// make just the zone_group_test call. A main_state of 4 or more is not expected, and 4 leaves
// everything untouched.
const Rows event_step_and_end = {
    {"event step 1",
     {{main_state, 2}, {sub_state, 1}, {self.u16(0x84), 9}},
     {zone_group_test, 1},
     {zone_group_test,
      {resident_8004190C, self},
      {resident_800518FC, self},
      {resident_800416A8, self, 14, 0x80144404},
      {resident_80041718, self, 21, 0}},
     only({{self.u16(0x84), {0, 96}}, {step, 1}})},
    {"event step 1 done", {{main_state, 2}, {sub_state, 1}, {step, 1}}, {}, {zone_group_test}, only()},
    {"end", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
    {"no such state", {main_state, 4}, {}, {}, only()},
};
// What event step 3 leaves for the fall in both actors. flags_0B goes from 0xFF to 0x3F, losing
// its top two bits, and the vertical speed is cleared so that the fall starts from rest.
const Values falling = {{kind_active_byte, 9}, {main_state, 1},      {step, 0}, {flags_0B, 0x3F}, {self.u8(0xBE), 1},
                        {vertical_speed, 0},   {self.s16(0x50), 384}};
const Values event_step_3 = {{main_state, 2}, {sub_state, 3}, {step, 1}, {flags_0B, 0xFF}, {vertical_speed, 5}};

TEST(PlacedActors1And2, Actor1IsSetUpAndPutByTheMainActor) {
    constexpr Address set_up_second_actor = 0x8012FF68;
    // Bit 8 of progress_800BF929 picks the place. The second place starts in sub_state 1, which
    // has no inner routine, with the heading of 1024 that the leap from the first place ends on.
    // In event step 3 the actor takes the main actor's position and the two are moved apart along
    // z: from 500 (0x01F4) the actor goes to 600 (0x0258) and the main actor to 400. The lower
    // halves are copied along, so the fractions are kept.
    play({"stage-b-01", 0x801314D4, {self}, {}, {set_up_second_actor, 1}},
         event_step_and_end
             + Rows{{"set-up not done", {}, {set_up_second_actor, 0}, {{set_up_second_actor, self}}, only()},
                    {"at the first place",
                     {{flags_0B, 0xFF}, {contact, 1}, {step, 1}, {sub_state, 9}},
                     {},
                     {set_up_second_actor, starts(226), {resident_8004766C, self}},
                     only({{kind_active_byte, 2},
                           {main_state, {1, 0, 0}},
                           {flags_0B, 0x3F},
                           {contact, {0, 21}},
                           {x, 4032},
                           {y, -10116},
                           {z, 11550},
                           {heading, 3072},
                           {self.u8(0x7B), 2}})},
                    {"at the second place",
                     {{progress_800BF929, 8}, {motion_id, 226}},
                     {},
                     {set_up_second_actor, {resident_80041194, self, 96, 1, 1}, {resident_8004130C, self, 1}},
                     only({{kind_active_byte, 1},
                           {main_state, {1, 1}},
                           {class_byte, 19},
                           {x, 4096},
                           {y, -9335},
                           {z, 10206},
                           {heading, 1024},
                           {self.u8(0x7B), 2}})},
                    {"leaps, class 25",
                     {{main_state, 1}, {class_value, 25}, {byte_01, 1}, {contact, 1}, {byte_2B, 1}},
                     {},
                     {{0x80130F7C, self}, {0x8007778C, self}, resident_8004190C, resident_800518FC},
                     only({{contact, 0}, {byte_2B, 0}})},
                    {"no inner routine", {{main_state, {1, 1}}, {class_value, 26}}, {}, {zone_group_test}},
                    {"lands", {{main_state, {1, 2}}, {class_value, 21}}, {}, {{0x80131248, self}, zone_group_test}},
                    {"event step 3",
                     {event_step_3, {main_actor.u32(0x2C), {0x11112222, 0x3333, 0x01F44444}}},
                     {},
                     {zone_group_test, {resident_80042354, 1, 1}, {resident_8004130C, self, 0}, starts(25)},
                     only({falling,
                           {sub_state, 2},
                           {self.u32(0x2C), {0x11112222, xy(0x3333, -9690), 0x02584444}},
                           {main_actor.s16(0x32), -9690},
                           {main_actor.s16(0x36), 400},
                           {self.u16(0x84), {128, 224}}})}});
}

TEST(PlacedActors1And2, Actor2IsSetUpAndPutByTheMainActor) {
    constexpr Address stand_alone_set_up = 0x80130290;
    // Actor 2 has one place and no leap, so its fall is sub_state 1 where actor 1 uses 2. Event
    // step 3 puts both actors at fixed coordinates instead of measuring from the main actor. Its
    // landing row clears byte_2B but leaves contact set, and zone_group_test is called before the
    // inner routine, the reverse of actor 1.
    play({"stage-b-04", 0x80131AA4, {self}, {}, {stand_alone_set_up, 1}},
         event_step_and_end
             + Rows{{"set-up not done", {}, {stand_alone_set_up, 0}, {{stand_alone_set_up, self}}, only()},
                    {"set up",
                     {{motion_id, 226}, {self.u8(0x7B), 7}},
                     {},
                     {stand_alone_set_up, starts(226), {resident_80041194, self, 80, 1, 0}},
                     only({{kind_active_byte, 1}, {main_state, 1}, {class_byte, 3}, {self.u8(0x7B), 0}})},
                    {"lands",
                     {{main_state, {1, 1}}, {byte_01, 1}, {contact, 1}, {byte_2B, 1}},
                     {},
                     {zone_group_test, {0x80131848, self}, resident_8004190C, resident_800518FC},
                     only({byte_2B, 0})},
                    {"event step 3",
                     event_step_3,
                     {},
                     {zone_group_test, {resident_80042354, 1, 1}, {resident_8004130C, self, 0}, starts(25)},
                     only({falling,
                           {sub_state, 1},
                           {x, 5235},
                           {y, -8400},
                           {z, 15142},
                           {main_actor.s16(0x2E), 5313},
                           {main_actor.s16(0x32), -8400},
                           {main_actor.s16(0x36), 14907},
                           {self.u16(0x84), {128, 208}}})}});
}

TEST(PlacedActors1And2, LeapsFromTheFirstPlace) {
    const Calls moves = {{0x8006CBA8, self + 0x2C}, {resident_80041A1C, self, 1}, {resident_80041AC0, self}};
    // Per run, speed rises by 96 towards 0 and the vertical speed by 320 up to 6144, so the climb
    // from -2560 takes eight runs. The heading turns by 224 in the air, by 192 while spinning down
    // and by 128 in the last turn. When speed runs out, a heading of 1500 is already past the goal
    // of 1024, so 4096, a full turn, is taken off; from -2596 the turn can then go on upwards and
    // stop at 1024.
    play({"stage-b-01", 0x80130F7C, {self}},
         {{"waits", {progress_800BF929, 0xF7}, {}, {}, only()},
          {"launches",
           {progress_800BF929, 8},
           {},
           {resident_80041AC0, resident_80041AC0, starts(108)},
           only({{kind_active_byte, 2}, {step, 1}, {speed, -8192}, {vertical_speed, -2560}, {mem.u8(0x800E806C), 8}})},
          {"vertical speed reaches 0",
           {{step, 1}, {vertical_speed, -320}, {speed, -97}, {heading, 4000}},
           {},
           moves,
           only({{vertical_speed, 0}, {speed, -1}, {heading, 128}})},
          {"falls",
           {{step, 1}, {vertical_speed, 6000}},
           {},
           {moves, {resident_80041938, self, 0, 96}},
           {{vertical_speed, 6144}, {fine_y, 6144 * 256}, {speed, 0}, {step, 1}}},
          {"lands, bit clear",
           {{step, 1}, {contact, 1}, {flags_0B, 0x8F}},
           {},
           {etc, {resident_80074590, 138, 11, -50}},
           {{flags_0B, 0xC0}, {step, 2}}},
          {"lands, bit set",
           {{step, 1}, {contact, 1}, {progress_800BFE56, 0x10}},
           {},
           {etc, {resident_80074590, 3, 0, 0}}},
          {"spins down", {{step, 2}, {speed, -97}, {heading, 1308}}, {}, moves, only({{speed, -1}, {heading, 1500}})},
          {"speed runs out",
           {{step, 2}, {speed, -90}, {heading, 1308}},
           {},
           moves,
           only({{speed, 0}, {heading, -2596}, {step, 3}})},
          {"turns", {{step, 3}, {heading, -2596}}, {}, {}, only({heading, -2468})},
          // The vertical speed is read once for the move and its test, and the heading once for its test and its wrap.
          {.name = "falls, read once",
           .given = {{step, 1}, {vertical_speed, 6000}},
           .accesses = {etc, store(vertical_speed, 6144), load(vertical_speed), load(fine_y), store(fine_y),
                        resident_80041938, etc}},
          {.name = "speed runs out, read once",
           .given = {{step, 2}, {speed, -90}, {heading, 1308}},
           .accesses = {etc, store(heading, 1500), load(heading), store(heading, -2596), store(speed, 0), etc}},
          {"turn ends",
           {{step, 3}, {heading, 1000}},
           {},
           {starts(226), 0x8006E1E4, 0x80042310},
           only({{kind_active_byte, 1}, {sub_state, 1}, {heading, 1024}})}});
}

TEST(PlacedActors1And2, FallsLandsAndRunsThreeSequences) {
    // The two routines differ in these values alone. bit is what landing adds to
    // progress_800BF929, and the last two addresses are the third sequence with bit 0x10 of
    // progress_800BFE56 clear and set. The second routine has the same address for both, so there
    // the bit changes nothing.
    struct Twin {
        Address start;
        int probe_a2, bit, parameter;
        Address first, third, third_bit_set;
    };
    for (const Twin& twin : {Twin{0x80131248, 96, 0x10, 10, 0x80141D60, 0x80141D70, 0x80141D90},
                             Twin{0x80131848, 80, 0x40, 9, 0x80141DB0, 0x80141DC8, 0x80141DC8}}) {
        const Values ended = {{step, 2}, {sequence_status, 255}};
        // The vertical speed is a signed half and wraps: 32767 + 384 = 33151 is stored as -32385,
        // and the move uses the wrapped value. On landing, y is 80 higher just for the call to
        // 0x8003116C and is back afterwards. Landing clears the low four bits of flags_0B and sets
        // 0x40. Step 1 waits for bit 0x80 in the main actor's byte +0x29. In step 2 a
        // sequence_status of 255 means ended, 254 still running, and sequence_step counts the
        // sequences until main_state goes to 3.
        play({"stage-b-01", twin.start, {self}},
             {{"speed wraps",
               {{vertical_speed, 32767}, {self.s16(0x50), 384}},
               {},
               {resident_8004766C, {resident_80041938, self, 0, twin.probe_a2}},
               only({{vertical_speed, -32385}, {fine_y, -32385 * 256}})},
              {"lands, bit clear",
               {{contact, 1}, {progress_800BF929, 1}, {flags_0B, 0x0F}},
               {},
               {resident_8004766C,
                resident_80041938,
                {0x8003116C, 13, self + 0x2C, -20, with({y, 80})},
                {resident_80074590, 138, 11, -50},
                starts(195, 4)},
               only({{flags_0B, 0x40}, {heading, -200}, {progress_800BF929, twin.bit | 1}, {step, 1}})},
              {"lands, bit set",
               {{contact, 1}, {progress_800BFE56, 0x10}, {motion_id, 195}, {vertical_speed, 1}},
               {},
               {resident_8004766C, resident_80041938, {resident_80074590, 3, 0, 0}},
               {vertical_speed, 0}},
              {"waits", {{step, 1}, {main_actor.u8(0x29), 0x7F}}, {}, {}, only()},
              {"first sequence",
               {{step, {1, 5}}, {main_actor.u8(0x29), 0x80}},
               {},
               {{resident_80040D68, self, twin.first}},
               only({{step, {2, 0}}, {sequence_status, 2}})},
              {"sequence running", {{step, 2}, {sequence_status, 254}}, {}, {{resident_80041098, self}}, only()},
              {"second sequence",
               ended,
               {},
               {resident_80041098, {resident_80040D68, self, 0x80141CB0}},
               only({{sequence_step, 1}, {sequence_status, 2}, {self.u8(0x7A), twin.parameter}})},
              {"third sequence",
               {ended, {sequence_step, 1}},
               {},
               {resident_80041098, {resident_80040D68, self, twin.third}},
               only({{sequence_step, 2}, {sequence_status, 2}})},
              {"third sequence, bit set",
               {ended, {sequence_step, 1}, {progress_800BFE56, 0x10}},
               {},
               {resident_80041098, {resident_80040D68, self, twin.third_bit_set}}},
              {"ends", {ended, {sequence_step, 2}}, {}, {resident_80041098}, only({main_state, 3})}});
    }
}

// The host enters placed actor 2's step switch at its first block, with the frame open and the registers as they
// stand. From there the console goes on by the branches: below 2, only 0 has a case, and the waiting step 1 is left.
TEST(PlacedActors1And2, EnteredAtTheStepSwitch) {
    // The words at stack +16 stand for what the routine saved on entry, the last being the address
    // it must return to, which .exit expects. The 0x80 would let a waiting step 1 start its first
    // sequence in a normal run, so the absence of calls comes from the entry point.
    const Values caller{
        {stack.u32(16), {self, 1, 1, 0x80109000}}, {s0, self}, {s2, 1}, {v0, 1}, {main_actor.u8(0x29), 0x80}};
    play({"stage-b-04", 0x80131870, {}, caller},
         {
             {.name = "step 1 leaves", .given = {s1, 1}, .calls = {}, .exit = 0x80109000},
             {.name = "step 0 falls",
              .given = {{s1, 0}, {step, 0}},
              .calls = {{resident_8004766C, self}, etc},
              .exit = 0x80109000},
         });
}

TEST(PlacedActors1And2, StepCountedHandlers) {
    constexpr Address resident_80042728 = 0x80042728, resident_80041768 = 0x80041768;
    constexpr Place step_byte = self.u8(0x78), vertical = self.s16(0x72);
    // Step 0 needs bits 0x04, 0x10 and 0x40 of progress_800BF929 together; 0x50 lacks the first
    // and gives 2. The falls of the two actors set 0x10 and 0x40. Once step_byte is 1, the handler
    // returns 0 until resident_80042728 answers nonzero, then 3.
    play({"stage-b-01", 0x80130EB4, {self}, {step_byte, 1}, {resident_80042728, 1}},
         {{"bit 0x04 missing", {{step_byte, 0}, {progress_800BF929, 0x50}}, {}, {}, only(), 2},
          {"all three bits",
           {{step_byte, 0}, {progress_800BF929, 0x55}},
           {},
           {{0x80040C00, 117}},
           only({step_byte, 1}),
           0},
          {"resident_80042728 answers 0", {}, {resident_80042728, 0}, {resident_80042728}, only(), 0},
          {"35", {self.u8(0x0C), 35}, {}, {resident_80042728, {resident_80041768, self, 12, 4}}, only(), 3},
          {"36", {self.u8(0x0C), 36}, {}, {resident_80042728, {resident_80041768, self, 11, 4}}},
          {"others", {}, {}, {resident_80042728, {resident_80041768, self, 8, 4}}}});
    // The vertical speed here is kept at +0x72, not +0x4A. It rises by 576 a run, -7680 to -7104,
    // and is held at 14336, since 14000 + 576 would be 14576. The move uses the new speed times
    // 256. The result turns to 1 as soon as z is 15550, and step_byte stays at 1.
    play({"stage-b-01", 0x80131D14, {self}},
         {{"step 0",
           {flags_0B, 0xFF},
           {},
           {{resident_80041718, self, 20, 8}, resident_80041AC0},
           only({{flags_0B, 0x3F}, {vertical, -7680}, {speed, 3072}, {step_byte, 1}}),
           0},
          {"z below 15550",
           {{step_byte, 1}, {vertical, -7680}, {z, 15549}},
           {},
           {{resident_80041A1C, self, 1}, resident_80041AC0},
           only({{vertical, -7104}, {fine_y, -7104 * 256}}),
           0},
          {"z at 15550",
           {{step_byte, 1}, {vertical, 14000}, {z, 15550}},
           {},
           {etc},
           only({{vertical, 14336}, {fine_y, 14336 * 256}}),
           1}});
}

}  // namespace
}  // namespace test

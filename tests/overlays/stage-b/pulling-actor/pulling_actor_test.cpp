/*
 * Runs the routines of one actor at fixed addresses and checks which routines they call, with
 * which arguments, and what they change in memory. A play call names a module, a start address,
 * arguments and shared starting memory, and its rows add their own values and the answers that
 * called routines give. Set-up puts the main state to 1; from there state 0 waits for the main
 * actor, state 1 pulls it and state 2 acts on a target record. The later tests take the routines
 * under those states one by one: trigger and target tests, aiming, pulling, holding, motions and
 * part transforms.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), target_record = record(1), effect = record(2), motion_record = record(3),
                 other = record(4), part_0 = record(5), part_1 = record(6), part_2 = record(7), part_3 = record(8),
                 part_4 = record(9), main_actor{0x800E7E80};
// The three state handlers share sub and countdown, so a handler that changes state also has to
// leave a sub-state that fits the next one. motion_answer keeps what advance_motion returned, and
// the handlers go on when it is 1. flag_half is 1 while the main actor is pulled and 2 from event
// 3 until it has been put back. instance_byte holds the instance number in its low bits and a
// finished mark in 0x80. instance_counters gives each instance two bits: raising instance 1 turns
// 5 (binary 0101) into 9 (binary 1001).
constexpr Place instance_byte = self.u8(3), main_state = self.u8(4), state = self.u8(5), sub = self.u8(6),
                target = self.u32(0x10), event = self.u8(0x2B), countdown = self.s16(0x40), flag_byte = self.u8(0x5E),
                front_offset = self.s16(0x60), motion_answer = self.s16(0x6A), offset_index = self.s16(0x6C),
                hold_asked = self.s16(0x72), target_sub_state = self.s16(0x74), flag_half = self.s16(0x7E),
                target_ended = self.u8(0xBF), instance_counters = mem.u8(0x800BF9EC);
constexpr Address wait_state = 0x80128414, main_actor_state = 0x801285BC, target_state = 0x801288E0,
                  trigger_test = 0x80128BEC, take_aim = 0x80128D84, target_test = 0x80128EEC, pull = 0x80129168,
                  hold = 0x8012948C, transform_parts = 0x80129628, switch_layout = 0x80129744,
                  set_front_offset = 0x80129904, place_effect_record = 0x801299E8, let_go_of_effect = 0x80129A88,
                  begin_motion = 0x80129B54, advance_motion = 0x80129C44, run_ending_block = 0x80129D0C,
                  spawn_stack = 0x80119F24, zone_group_test = 0x80116B48;
// motions is data, not a routine: it is the second argument of both motion starters, 0x80077C40
// and 0x80077CFC.
constexpr Address resident_80074590 = 0x80074590, resident_80077C40 = 0x80077C40, resident_80077CFC = 0x80077CFC,
                  resident_turn_direction = 0x80077768, motions = 0x80145A00, resident_800517F8 = 0x800517F8,
                  resident_800518FC = 0x800518FC;

// The three coordinates are halfwords four bytes apart, so they need an entry each; one list of
// halfwords would run into the gaps between them.
Values at(Record actor, int x, int y, int z) {
    return {{actor.s16(0x2E), x}, {actor.s16(0x32), y}, {actor.s16(0x36), z}};
}

// The five part pointers fill +0xC0 to +0xD0, which puts part_3 at +0xCC. Its position of (1000,
// 2000, 3000) is the base to which front_offset is added, so expected points further down are
// these numbers plus an offset.
const Values with_parts{{self.u32(0xC0), {part_0, part_1, part_2, part_3, part_4}},
                        {self.u32(0x38), motion_record},
                        {part_3.s32(0x2C), {1000, 2000, 3000}}};
// Serves as expected values for each return to state 0. The front offset goes back to the (0, 60,
// 0) that set-up wrote, and 255 stands in offset_index until an aim picks an entry.
const Values front_reset{{front_offset, {0, 60, 0}}, {offset_index, 255}, {state, 0}};

// The progress bit is the low bit of this instance's two-bit counter, at position 2 * instance.
// For instance 2 that is 0x10, so 0xEF has it clear and motion 0 starts, while 0x10 has it set:
// motion 10 starts, spawn_stack is called and the byte becomes 0x82. These are the steps with
// which target_state finishes, so an actor set up again after finishing comes back finished. A
// nonzero answer from resident_800519E0 ends set-up before anything is written. The 255 stored at
// +0x68 differs from the layout codes used below, so the first motion installs a layout.
TEST(PullingActor, SetsUp) {
    constexpr Address resident_800519E0 = 0x800519E0;
    play({"stage-b-35",
          0x801282A8,
          {self},
          {{instance_byte, 2}, {mem.u32(0x800ECFD8), {5, 6}}, {mem.s16(0x1F8001A0), {100, 20, 50}}}},
         {
             {"resident_800519E0 answers nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 5, 6, 0x801416BC}},
              only()},
             {.name = "progress bit clear",
              .given = {instance_counters, 0xEF},
              .calls = {resident_800519E0, {resident_80077C40, self, motions, 0}, 0x8004766C, 0x80048894},
              .holds = only({{self.u8(0), 1},
                             {main_state, 1},
                             {self.u32(0x3C), 5},
                             {self.s16(0x80), {80, 160, 80, 150}},
                             {self.s16(0x32), -20},
                             {self.s16(0x56), {100, 20}},
                             {front_offset, {0, 60, 0, 0, 255, 0, 255, 30000}}}),
              .accesses = {etc, resident_800519E0, load(mem.u32(0x800ECFD8), 5), load(instance_byte),
                           store(self.u32(0x10), 0), store(self.u32(0x14), 0), store(self.u32(0x3C), 5),
                           load(instance_counters), etc}},
             {"progress bit set",
              {instance_counters, 0x10},
              {},
              {resident_800519E0, {resident_80077C40, self, motions, 10}, {spawn_stack, self, 0}, etc},
              {instance_byte, 0x82}},
         });
}

// The order within one run matters. advance_motion comes before the state handler, which reads the
// stored answer, and transform_parts comes before hold, which places its record from part_3's
// position. target_test answers 0x10000 in the first row and the actor still waits, so the low
// half alone decides. With flag_half at 2 the target test is not called at all, and a new target
// cannot break into a hold. The finished mark skips motion and state handlers but still transforms
// the parts.
TEST(PullingActor, RunsItsLifeCycle) {
    // let_go_of_effect and run_ending_block are set to run, so the writes expected from them, such
    // as effect +4 becoming 2 or main state becoming 3, come from the code itself and not from a
    // canned answer.
    play({"stage-b-01",
          0x801280AC,
          {self},
          {{main_state, 1}, {mem.u32(0x8010A07C), {0x80128270, 0x80128268}}},
          {{let_go_of_effect, runs}, {run_ending_block, runs}}},
         {
             {"state 0",
              {hold_asked, 1},
              {{advance_motion, 1}, {target_test, 0x10000}},
              {zone_group_test, {advance_motion, self, 3}, target_test, wait_state},
              only({motion_answer, 1})},
             {"target test passes",
              {{state, 1}, {sub, 1}, {flag_half, 1}, {self.u32(0x14), effect}},
              {target_test, 1},
              {etc, let_go_of_effect, target_state},
              only({{state, 2},
                    {sub, 0},
                    {flag_byte, 2},
                    {offset_index, 255},
                    {flag_half, 0},
                    {self.u32(0x14), 0},
                    {effect.u8(4), 2}})},
             {"holds the main actor",
              {{state, 1}, {flag_half, 2}, {self.u8(1), 1}, {hold_asked, 1}},
              {},
              {zone_group_test, advance_motion, main_actor_state, transform_parts, hold}},
             {"finished mark", {{instance_byte, 0x80}, {self.u8(1), 1}}, {}, {zone_group_test, transform_parts}},
             {"main state 2", {{main_state, 2}, {self.u8(1), 1}}, {}, {0x8007778C, transform_parts}},
             {.name = "ending block",
              .given = {{main_state, 2},
                        {state, 1},
                        {instance_byte, 0x81},
                        {instance_counters, 5},
                        {target, target_record},
                        {target_record.u8(5), 1}},
              .calls = {0x8007778C, run_ending_block, {0x80119004, self}, {0x8003116C, 36, self + 0x2C, -10}},
              .holds = only({{main_state, 3}, {instance_counters, 9}, {target, 0}, {target_record.u8(4), {2, 0}}}),
              .accesses = {etc, run_ending_block, load(target), store(target_record.u8(4), 2), load(target),
                           store(target_record.u8(5), 0), etc}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {0x8007A624}},
         });
}

// Motions 1, 2, 3 and 4 play in turn, one per sub-state, before state 1 takes over. A sub-state
// goes on only when the motion answer is 1; with 2 nothing changes, not even the countdown. The
// actor also comes through here on its way back from a hold: main_actor_state re-enters at
// sub-state 2 with flag_half still 2. That value makes sub-state 2 restore the main actor,
// including the three halfwords at +0xB8 that hold had been lowering, and makes sub-state 3 return
// to sub-state 0 instead of starting another pull.
TEST(PullingActor, WaitsForTheTrigger) {
    play(
        {"stage-b-01", wait_state, {self}, {motion_answer, 1}},
        {
            {.name = "trigger",
             .answers = {trigger_test, 1},
             .calls = {{trigger_test, self, 0}, {begin_motion, self, 1, 4, 3}},
             .holds = only({{countdown, 1}, {sub, 1}}),
             .accesses = {etc, begin_motion, load(sub), store(countdown, 1), store(self.u8(7), 0), store(sub, 1), etc}},
            {"awaits the motion step", {{sub, 1}, {countdown, 1}, {motion_answer, 2}}, {}, {}, only()},
            {"sub-state 1", {{sub, 1}, {countdown, 1}}, {}, {{begin_motion, self, 2, 4}}, {sub, 2}},
            {"sub-state 2", {sub, 2}, {}, {{begin_motion, self, 3, 4}}, only({sub, 3})},
            {"writes fixed values into the main actor",
             {{sub, 2}, {flag_half, 2}},
             {},
             {begin_motion},
             {{main_actor.u8(1), 1}, {main_actor.u8(5), {24, 6}}, {main_actor.s16(0xB8), {4096, 4096, 4096}}}},
            {"sub-state 3",
             {sub, 3},
             {},
             {{begin_motion, self, 4, 8}, {set_front_offset, self, 2}},
             only({{state, 1}, {sub, 0}})},
            {"sub-state 3 after the hold",
             {{sub, 3}, {flag_half, 2}},
             {},
             {{begin_motion, self, 0, 2}},
             only({{flag_half, 0}, {sub, 0}})},
        });
}

// Sub-state 1 repeats and has two ways out. When the trigger test fails, sub-states 2 and 3 wind
// down to state 0. Event 3 sets flag_half to 2 and leads through 4 to 7, where the pull is
// completed, the hold is asked for and dropped again, and state 0 is entered at sub-state 2.
// take_aim must run before trigger_test, because with argument 1 the test measures from the front
// offset that aiming has just written. The actor goes on to sub-state 1 even when no effect record
// could be made.
TEST(PullingActor, PullsTheMainActor) {
    constexpr Address resident_800310F4 = 0x800310F4;
    // The eight words at 0x8010A09C are case addresses inside main_actor_state for sub-states 0 to
    // 7. In the first row the effect is put at part_3 plus the front offset, 1000 + 1, 2000 + 2
    // and 3000 + 3, and the motion word 0x8001 arrives as a 32-bit value without sign extension.
    play({"stage-b-01",
          main_actor_state,
          {self},
          {with_parts,
           {state, 1},
           {motion_answer, 1},
           {countdown, 1},
           {front_offset, {1, 2, 3}},
           {mem.u32(0x8010A09C),
            {0x801285FC, 0x80128690, 0x80128764, 0x80128790, 0x801287D4, 0x80128818, 0x80128858, 0x80128894}}},
          {place_effect_record, runs}},
         {
             {.name = "makes its effect record",
              .given = {{part_3.s16(8), {7, 0, 3072}}, {self.s16(0x56), 9}, {motion_record.u16(2), 0x8001}},
              .answers = {resident_800310F4, effect},
              .calls = {{resident_80074590, 148},
                        {resident_80074590, 149},
                        {resident_800310F4, 1285, 0},
                        place_effect_record},
              .holds = {{effect.s16(0x2C), {1001, 2002, 3003}},
                        {effect.s16(0x48), {7, 9, -1536}},
                        {effect.u32(0x58), 0x8001}},
              .accesses = {etc, resident_800310F4, load(self.u32(0xCC)), store(self.u32(0x14), effect), etc}},
             {.name = "no effect record", .holds = only({{flag_half, 1}, {countdown, 31}, {sub, 1}})},
             {"pulls the main actor",
              {sub, 1},
              {trigger_test, 1},
              {{take_aim, self, 0}, {resident_80074590, 149}, {trigger_test, self, 1}, {pull, self, 0}},
              only({countdown, 31})},
             {"trigger test fails",
              {{sub, 1}, {flag_half, 1}},
              {},
              {etc, let_go_of_effect, {begin_motion, self, 18, 4}, {set_front_offset, self, 2}},
              {{sub, 2}, {flag_half, 0}, {offset_index, 255}}},
             {"event 3",
              {{sub, 1}, {event, 3}},
              {},
              {take_aim, resident_80074590, let_go_of_effect},
              {{sub, 4}, {flag_half, 2}, {event, 0}}},
             {"sub-state 2", {sub, 2}, {}, {{begin_motion, self, 1, 4}}, {sub, 3}},
             {"back to state 0", {sub, 3}, {}, {{begin_motion, self, 0, 2}}, {front_reset, {sub, 0}}},
             {"pull ends",
              {sub, 4},
              {pull, 1},
              {pull, {begin_motion, self, 18, 4}},
              only({{hold_asked, 1}, {countdown, 12}, {sub, 5}})},
             {"sub-state 5",
              {{sub, 5}, {hold_asked, 1}, {main_actor.u8(1), 1}},
              {},
              {{resident_80074590, 8, 18, 0}},
              {{hold_asked, 0}, {main_actor.u8(1), 0}, {sub, 6}}},
             {"sub-state 6", {sub, 6}, {}, {{begin_motion, self, 2, 4}}, {{countdown, 30}, {sub, 7}}},
             {"sub-state 7", {sub, 7}, {}, {}, {front_reset, {sub, 2}}},
         });
}

// Sub-state 2 stays put until the event byte changes, and sub-state 3 pulls on each run until pull
// answers 1. The closing motion depends on the aim: offset index 2 plays 16 and index 3 plays 17.
// Sub-state 5 sets target_ended and clears the target pointer together, so later runs no longer
// need the record. At the end, a negative answer from resident_80040B48 leaves the counter and the
// finished mark untouched, although spawn_stack is still called. A nonzero byte at 0x800BF80F
// sends the actor back to state 0 instead.
TEST(PullingActor, ActsOnATarget) {
    constexpr Address resident_80040B48 = 0x80040B48;
    // Instance 3 owns the top two bits of the counters, so finishing adds 0x40 and turns 1 into
    // 0x41.
    play(
        {"stage-b-01",
         target_state,
         {self},
         {{state, 2},
          {target, target_record},
          {flag_byte, 2},
          {motion_answer, 1},
          {countdown, 1},
          {instance_byte, 3},
          {instance_counters, 1},
          {mem.u32(0x8010A0BC), {0x801289A0, 0x801289B4, 0x801289D4, 0x801289F8, 0x80128A58, 0x80128AA4, 0x80128B0C}}}},
        {
            {"drops its target",
             {target_record.u8(0), 2},
             {},
             {{begin_motion, self, 0, 12}},
             {front_reset, {target, 0}, {flag_byte, 0}}},
            {.name = "aims",
             .calls = {{take_aim, self, 1}},
             .holds = only({sub, 1}),
             .accesses = {load(target_ended), load(target), etc}},
            {.name = "event 2",
             .given = {{sub, 1}, {event, 2}, {target_record.u8(0x2B), 1}},
             .calls = {},
             .holds = only({{sub, 3}, {flag_byte, 3}}),
             .accesses = {etc, load(event, 2), load(flag_byte, 2), store(sub, 3), store(flag_byte, 3)}},
            {"waits for that", {sub, 2}, {}, {}, only()},
            {"pulls", {sub, 3}, {}, {{pull, self, 1}}, only()},
            {"offset index 2",
             {{sub, 3}, {offset_index, 2}},
             {pull, 1},
             {pull, {begin_motion, self, 16, 4}},
             only({{self.u8(0), 3}, {hold_asked, 1}, {countdown, 4}, {sub, 4}})},
            {"offset index 3", {{sub, 3}, {offset_index, 3}}, {pull, 1}, {pull, {begin_motion, self, 17}}},
            {"sub-state 4", {sub, 4}, {}, {{begin_motion, self, 18, 2}}, only({{countdown, 9}, {sub, 5}})},
            {"ends its target",
             {{sub, 5}, {hold_asked, 1}},
             {},
             {{resident_80074590, 8, 18}, {begin_motion, self, 19, 0}},
             {{target_ended, 1}, {hold_asked, 0}, {target_record.u8(4), 3}, {target, 0}, {sub, 6}}},
            {"finished",
             {sub, 6},
             {},
             {{begin_motion, self, 10, 4}, {resident_80040B48, 102}, {spawn_stack, self, 1}},
             only({{instance_counters, 0x41}, {instance_byte, 0x83}, {self.u8(0), 1}, {sub, 7}})},
            {"resident_80040B48 negative", {sub, 6}, {resident_80040B48, -1}, {etc, spawn_stack}, only({sub, 7})},
            {"0x800BF80F set",
             {{sub, 6}, {target_ended, 1}, {event, 2}, {mem.u8(0x800BF80F), 1}},
             {},
             {{begin_motion, self, 0, 16}},
             {front_reset, {sub, 0}, {target_ended, 0}, {event, 0}, {flag_byte, 0}}},
        });
}

// The rows come in pairs on either side of a limit, since an off-by-one there would change when
// the actor reacts. With argument 0 the distance runs from the actor itself and 736 is the last
// value accepted. The byte at 0x1F800207, S in the row names, adds conditions: at 1 the main
// actor's y must be below -8649, and instance 2 is refused at 5 but accepted at 12.
TEST(PullingActor, RunsTheTriggerTest) {
    constexpr Place scratch_1F800207 = mem.u8(0x1F800207), ref_x = mem.s16(0x1F800160);
    // With argument 1 the distance runs from part_3 plus twice the front offset. Here that is x =
    // 1000 + 2 * 100 = 1200 and z = 3000 - 2 * 1500 = 0, so a reference x of 1840 is exactly 640
    // away and still accepted.
    const Values off_front{{a1, 1}, {front_offset, {100, 0, -1500}}};
    play({"stage-b-01", trigger_test, {self, 0}, {with_parts, {scratch_1F800207, 5}}},
         {
             {.name = "at 736", .given = {ref_x, -736}, .result = 1},
             {.name = "at 737", .given = {ref_x, 737}, .result = 0},
             {.name = "640 from the front point", .given = {off_front, {ref_x, 1840}}, .result = 1},
             {.name = "641", .given = {off_front, {ref_x, 1841}}, .result = 0},
             {.name = "main actor +0x17E bit 0x200", .given = {main_actor.u16(0x17E), 0x200}, .result = 0},
             {.name = "0x800BF80D set", .given = {mem.u8(0x800BF80D), 1}, .result = 0},
             {.name = "main actor +0x164 set", .given = {main_actor.u8(0x164), 1}, .result = 0},
             {.name = "main actor +0 = 3", .given = {main_actor.u8(0), 3}, .result = 0},
             {.name = "S = 1, main actor y at -8649",
              .given = {{scratch_1F800207, 1}, {main_actor.s16(0x32), -8649}},
              .result = 0},
             {.name = "S = 1, main actor y below -8649",
              .given = {{scratch_1F800207, 1}, {main_actor.s16(0x32), -8650}},
              .result = 1},
             {.name = "instance 2 with S = 5", .given = {instance_byte, 2}, .result = 0},
             {.name = "instance 2 with S = 12", .given = {{instance_byte, 2}, {scratch_1F800207, 12}}, .result = 1},
         });
}

// The same routines exist in two modules at different addresses, and the tests that loop over this
// table hold both to the same results. A change of behaviour in one copy alone therefore fails
// here. start is the routine that take_aim calls to begin a motion.
constexpr struct {
    const char* modules;
    Address aiming, motion_numbers, start, set_front_offset, offset_table, target_test, picker;
} copies[] = {
    {"stage-b-01", take_aim, 0x8014190C, begin_motion, set_front_offset, 0x80141914, target_test, 0x80129998},
    {"stage-e-01", 0x8011CF9C, 0x8013616C, 0x8011DE34, 0x8011DC4C, 0x80136174, 0x8011D2C4, 0x8011DD38},
};

// Aiming first takes the distance, isqrt(30 * 30 + 40 * 40) = 50, and the heading, then the
// elevation from the height and that distance. The heading 100 is passed on negated within a
// 4096-unit turn, as 3996. The elevation picks a bucket: 2816 falls into bucket 4, which selects
// the fifth motion number, 9, and the fifth offset pair, while 2817 is already bucket 0 and
// changes nothing.
TEST(PullingActor, AimsByElevation) {
    for (const auto& copy : copies) {
        play({copy.modules,
              copy.aiming,
              {self, 0},
              {at(main_actor, 30, -7, 40),
               {target, target_record},
               {self.s16(0x56), 512},
               {mem.u8(copy.motion_numbers), {5, 6, 7, 8, 9}},
               {mem.s16(copy.offset_table + 16), {100, -9}}},
              {{copy.set_front_offset, runs}, {math::sin, 2048}, {math::cos, 1024}}},
             {
                 {"turn direction nonzero",
                  {},
                  {{math::atan2, {100, 2816}}, {resident_turn_direction, 1}},
                  {{math::isqrt, 2500},
                   {math::atan2, -40, -30},
                   {resident_turn_direction, 512, 3996, 1},
                   {math::atan2, 7, -50},
                   {copy.start, self, 9, 8, 3},
                   etc},
                  only({{front_offset, {25, -9, -50}}, {offset_index, 4}}),
                  1},
                 {.name = "2817 in bucket 0", .answers = {math::atan2, 2817}, .holds = only(), .result = 0},
                 {"at the target", {a1, 1}, {math::atan2, 256}, {{math::isqrt, 0}, etc}, {offset_index, 1}},
             });
    }
}

// An offset entry is a pair of halfwords, so index 4 lies 16 bytes into the table. The pair is
// stored first and then turned, with 4096 as one: x = 100 * -1024 / 4096 = -25 and z = -100 * 2048
// / 4096 = -50, while the height -9 is kept. The routine returns the new x.
TEST(PullingActor, TurnsTheFrontOffsetByItsHeading) {
    for (const auto& copy : copies) {
        play({copy.modules,
              copy.set_front_offset,
              {self, 4},
              {{self.s16(0x56), 512}, {mem.s16(copy.offset_table + 16), {100, -9}}},
              {{math::sin, 2048}, {math::cos, -1024}}},
             {{.name = "turned by the heading",
               .calls = {{math::sin, 512}, {math::cos, 512}},
               .holds = only({{front_offset, {-25, -9, -50}}, {offset_index, 4}}),
               .result = -25,
               .accesses = {load(mem.s16(copy.offset_table + 16)), load(mem.s16(copy.offset_table + 18)),
                            store(self.s16(0x60), 100), store(self.s16(0x62), -9), etc}}});
    }
}

// The candidate is reached from the primary object through its pointer at +0x24. A first test that
// fails still keeps a verdict in target_sub_state: 1 waits for the height, 2 waits for the
// distance and -1 is a rejection. Later runs check only what is awaited, so x 999 passes a height
// wait and y -999 passes a distance wait. A rejected target stays rejected until its own event
// byte is set, which drops it and allows a new search.
TEST(PullingActor, RunsTheTargetTest) {
    constexpr Place primary_object_ptr = mem.u32(0x800F2738);
    // A value of 8 at +0x46 trades reach for height: the distance limit falls from 800 to 200,
    // while the lowest accepted y goes from -610 to -830.
    const Values near_rule{target_record.u8(0x46), 8};
    for (const auto& copy : copies) {
        play(
            {copy.modules,
             copy.target_test,
             {self},
             {{self.s16(0x6E), 30000},
              {primary_object_ptr, other},
              {other.u32(0), 0x10001},
              {other.u32(0x24), target_record},
              {target_record.u32(0), 0xFF000101}},
             {{copy.picker, runs}, {resident_turn_direction, 1}}},
            {
                {.name = "none",
                 .given = {{target_record.u8(0), 3}, {target_sub_state, -1}},
                 .holds = only({target_sub_state, 0}),
                 .result = 0},
                {.name = "in position",
                 .given = at(target_record, 800, -610, 0),
                 .holds = only({target, target_record}),
                 .result = 1},
                {.name = "too far", .given = at(target_record, 0, 0, 801), .holds = {target_sub_state, 2}, .result = 0},
                {.name = "too high",
                 .given = at(target_record, 0, -611, 0),
                 .holds = {target_sub_state, -1},
                 .result = 0},
                {.name = "low half of g above the height limit",
                 .given = at(target_record, 0, 71, 0),
                 .holds = {target_sub_state, -1},
                 .result = 0},
                {.name = "turn direction zero",
                 .answers = {resident_turn_direction, 0},
                 .holds = {target_sub_state, -1},
                 .result = 0},
                {.name = "near rule in position", .given = {near_rule, at(target_record, 200, -830, 0)}, .result = 1},
                {.name = "near rule too high",
                 .given = {near_rule, at(target_record, 0, -831, 0)},
                 .holds = {target_sub_state, 1},
                 .result = 0},
                {.name = "near rule too far",
                 .given = {near_rule, at(target_record, 201, 0, 0)},
                 .holds = {target_sub_state, -1},
                 .result = 0},
                {"height wait passes",
                 {{target, target_record}, {target_sub_state, 1}, at(target_record, 999, -830, 0)},
                 {},
                 {},
                 {target_sub_state, 0},
                 1},
                {"distance wait passes",
                 {{target, target_record}, {target_sub_state, 2}, at(target_record, 800, -999, 0)},
                 {},
                 {},
                 {target_sub_state, 0},
                 1},
                {"stays rejected", {{target, target_record}, {target_sub_state, -1}}, {}, {}, only(), 0},
                {"its event byte set",
                 {{target, target_record}, {target_sub_state, -1}, {target_record.u8(0x2B), 1}},
                 {},
                 {},
                 only({{target, 0}, {target_sub_state, 0}}),
                 0},
            });
    }
}

// The pull point is part_3 plus the front offset, (1000, 2060, 3000). The step for the main actor
// shrinks with distance: 16 at 336, 12 at 528, 8 at 720 and none at 721. Within 50 the routine
// answers 1 and leaves the position alone. A target record is pulled even from 1000 away: the step
// along (600, -800) fits 8 units, 4.8 and 6.4, with the fractions dropped to give 4 and 6. Its
// size halfwords stop at 3072, so 3100 becomes 3072 in all three.
TEST(PullingActor, PullSpeedFallsOffWithTheDistance) {
    constexpr Place effect_counter = effect.u16(0x4E);
    play({"stage-b-01",
          pull,
          {self, 0},
          {with_parts, {front_offset, {0, 60, 0}}, {target, target_record}},
          {place_effect_record, effect}},
         {
             {"within 50",
              at(main_actor, 1050, 2060, 3000),
              {},
              {{place_effect_record, self, 1000, 2060, 3000}, math::isqrt},
              only({effect_counter, 33}),
              1},
             {.name = "336",
              .given = at(main_actor, 1336, 2060, 3000),
              .holds = at(main_actor, 1320, 2060, 3000),
              .result = 0},
             {.name = "528", .given = at(main_actor, 1000, 2588, 3000), .holds = at(main_actor, 1000, 2576, 3000)},
             {.name = "720, no effect",
              .given = at(main_actor, 1000, 2060, 2280),
              .answers = {place_effect_record, 0},
              .holds = only({main_actor.s16(0x36), 2288})},
             {.name = "721", .given = at(main_actor, 1721, 2060, 3000), .holds = only({effect_counter, 1})},
             {"target",
              {{a1, 1},
               at(target_record, 1600, 2060, 2200),
               {target_record.u8(3), 0x80},
               {target_record.s16(0xB8), 3100},
               {part_3.s16(0xC), 9}},
              {},
              {math::isqrt, {resident_800517F8, target_record}},
              only({at(target_record, 1596, 2060, 2206),
                    {target_record.s16(0x58), 9},
                    {target_record.s16(0xB8), {3072, 3072, 3072}}}),
              0},
         });
}

// The expected front offset fits a length of 80 turned twice: the first pair of answers gives y =
// -80 and 80 * 2048 / 4096 = 40 sideways, the second splits that 40 into x = 40 * 1024 / 4096 = 10
// and z = -40. The record is then put at part_3 plus four times x and z but only twice y, hence
// (1040, 1840, 2840). Each run takes 64 off the main actor's size, 4096 to 4032, whereas a target
// already at 3072 shrinks no further.
TEST(PullingActor, HoldsItsRecordAtItsFrontPoint) {
    play({.modules = "stage-b-01",
          .start = hold,
          .arguments = {self},
          .given = {with_parts, {target, target_record}, {part_3.s16(0xC), 9}},
          .answers = {{math::cos, {4096, 1024}}, {math::sin, {2048, 4096}}},
          .ignore = {math::sin, math::cos}},
         {
             {"the main actor",
              {{flag_half, 2}, {main_actor.s16(0xB8), 4096}},
              {},
              {},
              only({{front_offset, {10, -80, -40}},
                    at(main_actor, 1040, 1840, 2840),
                    {main_actor.s16(0xB8), {4032, 4032, 4032}}})},
             {"the target record",
              {target_record.s16(0xB8), 3072},
              {},
              {{resident_800518FC, target_record}},
              {at(target_record, 1040, 1840, 2840), {target_record.s16(0x58), 9}, {target_record.s16(0xBA), 0}}},
         });
}

// The low bits of the motion record's word at +4 are the layout code and the bits above them
// choose the entry: 0x51 is code 1, entry 5. The slots are rewritten only when that code or entry
// calls for it, and in the last row code 2 is already in place, so nothing is stored. That row
// also shows the answer 0x18000 cut to its low half and sign-extended to -0x8000.
TEST(PullingActor, ChangesItsLayoutWithTheMotionRecord) {
    constexpr Address resident_80051B04 = 0x80051B04, resident_80076D68 = 0x80076D68;
    constexpr Place layout_word = motion_record.u16(4), motion_value = self.s16(0x66), layout_code = self.s16(0x68);
    // Entry 5 of the second table is the word at +0x14, and its 0x40 counts from that table's own
    // start, giving other + 0x140. The matching row of four halfwords has the index 4, one less,
    // at 4 * 8 = 32 bytes. Its first halfword ends up last in the part, so 3, 4, 5, 6 is stored as
    // 4, 5, 6, 3.
    const Values tables{{mem.u32(0x800ECFDC), {other, other + 0x100, other + 0x200}},
                        {other.u32(0x114), 0x40},
                        {other.u32(0x20C), 0x50},
                        {mem.s16(0x801416E4 + 32), {3, 4, 5, 6}},
                        {mem.s16(0x8014170C + 16), {1, 7, 8, 9}}};
    play(
        {"stage-b-01",
         begin_motion,
         {self, 7, 0, 3},
         {with_parts, tables, {layout_code, 255}, {motion_value, 5}},
         {switch_layout, runs}},
        {
            {"layout code 1",
             {layout_word, 0x51},
             {},
             {{resident_80077C40, self, motions, 7}, {switch_layout, self, 4}},
             {{part_4.s16(0), {4, 5, 6, 3}}, {part_4.u32(0x40), other + 0x140}, {motion_value, 0}, {layout_code, 1}}},
            {"layout code 2",
             {{layout_word, 0xFFF2}, {a2, 0x10000}},
             {},
             {{resident_80077CFC, self, motions, 7, 0}, switch_layout, {resident_80051B04, part_2, 35, -1}},
             {{part_2.s16(0), {7, 8, 9, 1}},
              {part_2.u32(0x40), other + 0x250},
              {part_3.u32(0x40), 0},
              {motion_value, -1}}},
            {.name = "no such layout", .given = {layout_word, 3}, .holds = only({{layout_code, 3}, {motion_value, 0}})},
            {.name = "the slot update alone",
             .given = {a1, 3},
             .holds = {{part_4.u32(0x40), other}, {layout_code, 0}},
             .start = 0x80129AA8},
            {.name = "unchanged",
             .given = {{a1, 3}, {layout_word, 0x52}, {layout_code, 2}},
             .answers = {resident_80076D68, 0x18000},
             .calls = {resident_80076D68, switch_layout},
             .holds = only(),
             .result = -0x8000,
             .start = advance_motion},
        });
}

// The first pass composes each part with its parent, so a parent has to come before its children.
// The halfword at +6 names the parent: -1 takes the actor's own matrix at +0x98, and 0 takes
// part_0's result at +0x18. The second pass scales the results, and it must come last or the
// children would inherit their parent's scale. Byte +9 limits the first pass and byte +8 the
// second, here 2 and 3; with +8 at 0 neither pass does anything, even with 5 in +9.
TEST(PullingActor, TransformsItsPartsInTwoPasses) {
    constexpr Address resident_80051794 = 0x80051794, resident_800847F0 = 0x800847F0, resident_80084110 = 0x80084110,
                      resident_800517BC = 0x800517BC, resident_80084250 = 0x80084250;
    const Record work = frame(64) + 16;
    play({"stage-b-01", transform_parts, {self}, {with_parts, {part_0.s16(6), -1}, {part_2.s16(0x38), {-1, 2, 3}}}},
         {
             {"two of three",
              {self.u8(8), {3, 2}},
              {},
              {resident_800518FC,
               {resident_80051794, work},
               {resident_800847F0, part_0 + 8, work},
               {resident_80084110, self + 0x98, work, part_0 + 0x18},
               resident_80051794,
               resident_800847F0,
               {resident_80084110, part_0 + 0x18, work, part_1 + 0x18},
               resident_800517BC,
               resident_80084250,
               resident_800517BC,
               resident_80084250,
               {resident_800517BC, work, -1, 2, 3},
               {resident_80084250, part_2 + 0x18, work}}},
             {"none", {self.u8(8), {0, 5}}, {}, {resident_800518FC}},
         });
}

}  // namespace
}  // namespace test

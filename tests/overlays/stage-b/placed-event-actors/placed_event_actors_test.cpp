/*
 * Runs the behaviour, event and set-up routines of several event actors from their entry
 * addresses, with the routines they call answered by the cases. Three actors share one shape: a
 * set-up, a gate that must answer before an event starts, and a choice of follow-up made from
 * progress bits. A fourth reuses the first one's set-up and adds movement, a five-step event and a
 * closing fall. The four bytes from lifecycle to sub_step steer them all, while flags at fixed
 * addresses carry results from one event to later ones.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The main actor is checked at its fixed address because the routines write its position and start
// its motions directly, without a pointer in self.
constexpr Record self = record(0), child = record(1), main_actor{0x800E7E80};

constexpr Address zone_group_test = 0x80116B48;  // stage B: "the gate"
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Address resident_80042354 = 0x80042354, resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C;
constexpr Address resident_800416A8 = 0x800416A8, resident_80041718 = 0x80041718, resident_80041768 = 0x80041768,
                  resident_80041438 = 0x80041438;
constexpr Address resident_80041938 = 0x80041938, resident_8004130C = 0x8004130C, resident_8003116C = 0x8003116C,
                  resident_80074590 = 0x80074590;

// These are adjacent bytes, so a list given to one runs on into the next: {lifecycle, {2, 3, 1}}
// sets lifecycle 2, event_state 3 and event_step 1, and {event_step, {1, 5}} also sets sub_step.
constexpr Place lifecycle = self.u8(4), event_state = self.u8(5), event_step = self.u8(6), sub_step = self.u8(7),
                byte_0B = self.u8(0xB);
// The byte after contact is 0x2A, which is why {contact, {0, 36}} clears the contact and stores 36
// in one entry.
constexpr Place contact = self.u8(0x29), trigger_byte = self.u8(0x2B), y = self.s16(0x32), speed = self.s16(0x44);
// Both speeds are in 256ths of a unit, as the y steps show: a vertical speed of 512 moves y by 2.
constexpr Place vertical_speed = self.s16(0x4A), status = self.u8(0x70), event_variant = self.u8(0x7A),
                rest_value = self.u8(0x7B);
// The actors share this one byte of flags. The first uses bit 0x02 and the second bit 0x01 to
// remember that their opening follow-up was played, and bit 0x80 lets the first begin its second
// sequence. A write must therefore keep the bits of the others.
constexpr Place event_actor_flags = mem.u8(0x800BFA07), progress_800BF929 = mem.u8(0x800BF929);

// The three words from 0x800ECFC4 belong to the three actors in turn and must reach
// resident_800519E0 as its third argument. The 14 and the 4 trade places in the word at 0x3C when
// the first actor changes its state table.
const Values resources = {{mem.u32(0x800ECF68), 4}, {mem.u32(0x800ECF90), 14}, {mem.u32(0x800ECFC4), {27, 28, 29}}};
// A status of 255 is what lets an event move on; with a status of 2 the same state makes no
// progress. The second constant is unrelated to it and sets the halfword that swaps landing
// effects and a closing script.
const Values sequence_ended = {{event_state, 1}, {status, 255}}, bit_0x10_set = {mem.u16(0x800BFE56), 0x10};

// A change of motion takes two calls in this order. Some cases list the second call alone, where
// the routine skips the first or passes it other arguments.
Calls request(int number, int mode) {
    return {{resident_800416A8, self, -1, 0}, {resident_80041718, self, number, mode}};
}

// One table serves the three actors, because their set-ups differ only in the word, table, height,
// position and resting motion.
TEST(EventActors, SetUpAndTakeTheirPlaces) {
    const struct {
        Address behaviour, set_up, a3_table;
        int set_up_word, half_86, x, y, z, class_value, rest;
        Values refused;  // what a refused set-up leaves in registers
    } actors[] = {
        {0x8012FA5C, 0x8012FBD8, 0x8013FA74, 27, 256, 3789, -9251, 10902, 20, 5, {}},
        {0x8012FDEC, 0x8012FF68, 0x8013FAEC, 28, 224, 5377, -7451, 4588, 1, 2, {}},
        {0x8013001C, 0x80130290, 0x8013FB64, 29, 208, 4550, -8410, 9422, 10, 0, {v1, 0}},
    };
    for (const auto& actor : actors) {
        // The second call is made only if the first returns 0, and a return of 1 refuses the
        // set-up.
        const Calls setting_up = {{resident_800519E0, self, 15, actor.set_up_word, actor.a3_table},
                                  {resident_object_set_state_table, self, 0x80144404, 0x800A3D18}};
        const Values set_up = {{self.u8(0), 9},
                               {byte_0B, 64},
                               {contact, 0},
                               {trigger_byte, 0},
                               {self.u32(0x3C), 14},
                               {self.s16(0x54), {0, 0, 0}},
                               {self.s16(0x80), {85, 170, 128, actor.half_86}}};
        // The fill covers 0x28 to 0x87, which takes in the last halfword of the set-up at 0x86.
        // The zeros expected in contact, trigger_byte, the angles and the lower halves of the
        // position must therefore have been written.
        const Values given = {resources, fill(self + 0x28, 0x60, 0xEE)};
        // Called on its own, the set-up reports to its caller: 0 with nothing changed when
        // refused, 1 when the fields are in place.
        play({"stage-b-01", actor.set_up, {self}, given},
             {
                 {"set-up refused", {}, {resident_800519E0, 1}, {resident_800519E0}, only(), 0},
                 {"set up", {}, {}, setting_up, only(set_up), 1},
             });
        // A refused set-up leaves lifecycle at 0, so the behaviour tries again on its next run. In
        // the gate case the two event routines are run for real, since the first two actors reach
        // the gate through them. The trigger is cleared even though the gate turned it down, so an
        // old trigger cannot start an event later.
        play({"stage-b-01", actor.behaviour, {self}, given},
             {
                 {"set-up refused", {}, {resident_800519E0, 1}, {resident_800519E0}, only(actor.refused)},
                 {"placed",
                  {},
                  {},
                  {setting_up, {resident_80041718, self, actor.rest, 0}},
                  only({set_up,
                        {lifecycle, 1},
                        {rest_value, actor.rest},
                        {self.u8(0x2A), actor.class_value},
                        {self.s16(0x2C), {0, actor.x, 0, actor.y, 0, actor.z}}})},
                 {"the gate answers 0",
                  {{lifecycle, 1}, {trigger_byte, 3}},
                  {{0x8012F788, runs}, {0x8012FC8C, runs}},
                  {etc, zone_group_test},
                  only({trigger_byte, 0})},
                 {"handed to resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             });
    }
}

// Event state 1 plays the event and its follow-up. State 2 is the second sequence, which turns the
// actor to 1024, waits for a progress nibble, counts 60 entries and turns back to 0.
TEST(EventActors, TheFirstRunsItsEventAndItsSecondSequence) {
    constexpr Address first_event_routine = 0x8012F788;
    // Only the low nibble of the progress byte counts: 0x21 reads as 1 and lets the second
    // sequence begin, while 2 means that point has already been reached. The counter is cleared as
    // the wait ends, so an old 9 does not shorten the count.
    constexpr Place progress_800BFA0A = mem.u8(0x800BFA0A), entry_counter = self.s16(0x40);
    // The last list names routines whose calls the cases do not spell out, which is why a case
    // with an empty call list can still pass the gate. A progress byte of 255 selects variant 3
    // and leaves the flags alone, whereas the plain follow-up sets bit 0x02 so that the next talk
    // gets variant 2. At entry 59 the counter reaches 60 and the original table and the 14 are put
    // back; after the last turn, motion 5 comes from rest_value.
    play({"stage-b-01",
          0x8012FA5C,
          {self},
          {resources, {lifecycle, 1}, {rest_value, 5}},
          {{first_event_routine, runs}, {zone_group_test, 1}},
          {first_event_routine, zone_group_test, resident_80041098, resident_8004190C}},
         {
             {"starts the event",
              {{trigger_byte, 3}, {event_actor_flags, 0x80}, {self.u8(1), 1}},
              {},
              {{resident_80042354, 1, 1}, {resident_80040D68, self, 0x80141B18}, resident_800518FC},
              only({{trigger_byte, 0}, {event_state, 1}, {status, 2}})},
             {"sequence running", {{event_state, 1}, {status, 2}}, {}, {}, only()},
             {"bit 0x02 clear",
              sequence_ended,
              {},
              {{resident_80040D68, self, 0x80141B40}},
              only({{event_actor_flags, 2}, {status, 2}, {event_step, 1}})},
             {"bit 0x02 set",
              {sequence_ended, {event_actor_flags, 2}},
              {},
              {{resident_80040D68, self, 0x80141B28}},
              {event_variant, 2}},
             {"progress byte 255",
              {sequence_ended, {mem.u8(0x800BF8C9), 255}},
              {},
              {{resident_80040D68, self, 0x80141B28}},
              {{event_variant, 3}, {event_actor_flags, 0}}},
             {"follow-up over", {sequence_ended, {event_step, 1}}, {}, {}, only({event_state, 0})},
             {"second sequence",
              {{event_actor_flags, 0x80}, {progress_800BFA0A, 0x21}},
              {},
              {{resident_80041768, self, 226, 4}},
              only({{self.u8(0), 2}, {self.u32(0x7C), 0x80017FE8}, {self.u32(0x3C), 4}, {event_state, 2}})},
             {"low nibble reached", {{event_actor_flags, 0x80}, {progress_800BFA0A, 2}}, {}, {}, only()},
             {"turns to 1024",
              {event_state, 2},
              {resident_80041438, 1},
              {{resident_80041438, self, 1024, 128}},
              only({event_step, 1})},
             {"awaits the low nibble",
              {{event_state, {2, 1}}, {progress_800BFA0A, 2}, {entry_counter, 9}},
              {},
              {},
              only({{entry_counter, 0}, {event_step, 2}})},
             {"counts", {{event_state, {2, 2}}, {entry_counter, 58}}, {}, {}, only({entry_counter, 59})},
             {"60 entries",
              {{event_state, {2, 2}}, {entry_counter, 59}},
              {},
              {{resident_80041768, self, 4, 8}},
              {{self.u32(0x7C), 0x80144404}, {self.u32(0x3C), 14}, {event_step, 3}}},
             {"turns to 0",
              {event_state, {2, 3}},
              {resident_80041438, 1},
              {{resident_80041438, self, 0, 128}, {resident_80041768, self, 5, 8}},
              only({{self.u8(0), 9}, {event_state, 0}})},
         });
}

// Both actors start from the same trigger of 3, but they weigh different progress bytes when the
// opening sequence ends.
TEST(EventActors, TheOthersChooseTheirFollowUp) {
    // These two calls close a run in which an event is active, after any new script has been set,
    // so that the new script is already advanced in the same run.
    const Calls ends = {resident_80041098, resident_8004190C};
    // The same script at 0x80141C10 serves two cases, and event_variant tells them apart: 9 when
    // bit 0x01 is already set, 12 when the byte at 0x800BFABB is. Variant 12 does not set bit
    // 0x01, so the opening follow-up is still to come.
    play({"stage-b-01", 0x8012FC8C, {self}, {}, {zone_group_test, 1}},
         {
             {"starts the event",
              {trigger_byte, 3},
              {},
              {zone_group_test, resident_80042354, {resident_80040D68, self, 0x80141B60}, ends},
              {event_state, 1}},
             {"bit 0x01 clear",
              sequence_ended,
              {},
              {zone_group_test, {resident_80040D68, self, 0x80141B70}, ends},
              only({{event_actor_flags, 1}, {status, 2}, {event_step, 1}})},
             {"byte 0x800BFAC3 set",
              {sequence_ended, {mem.u8(0x800BFAC3), 1}},
              {},
              {zone_group_test, {resident_80040D68, self, 0x80141BF0}, ends}},
             {"bit 0x01 set",
              {sequence_ended, {event_actor_flags, 1}},
              {},
              {zone_group_test, {resident_80040D68, self, 0x80141C10}, ends},
              {event_variant, 9}},
             {"byte 0x800BFABB set",
              {sequence_ended, {mem.u8(0x800BFABB), 1}},
              {},
              {zone_group_test, {resident_80040D68, self, 0x80141C10}, ends},
              {{event_variant, 12}, {event_actor_flags, 0}}},
         });
    constexpr Address resident_80077E7C = 0x80077E7C;
    // While its event is active this actor calls resident_80077E7C in place of the gate, so an
    // event under way cannot be stopped by the gate answering 0. A byte of 255 at 0x800BF8C8
    // changes the follow-up from variant 31 to 32.
    play({"stage-b-01", 0x8013001C, {self}, {lifecycle, 1}},
         {
             {"the gate answers 0", {self.u8(1), 1}, {}, {zone_group_test, resident_800518FC}},
             {"starts the event",
              {trigger_byte, 3},
              {zone_group_test, 1},
              {zone_group_test, resident_80042354, {resident_80040D68, self, 0x80141C70}, ends},
              {event_state, 1}},
             {"variant 31",
              sequence_ended,
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x80141C80}, ends, resident_800518FC},
              {{event_variant, 31}, {event_step, 1}}},
             {"variant 32", {sequence_ended, {mem.u8(0x800BF8C8), 255}}, {}, {etc}, {event_variant, 32}},
         });
}

// Lifecycle 1 and lifecycle 2 are both running states here, with event_state choosing the routine
// inside each. The relocation at the end of the second leads back to lifecycle 1 with event_state
// 2, which is the closing fall.
TEST(TwoRunStateActor, TakesItsPlaceByTheProgressBitAndRunsItsSecondRunState) {
    // The actor borrows the first actor's set-up, and it is answered here and not run, so the
    // cases show only what is written after it.
    constexpr Address set_up_first_actor = 0x8012FBD8, resident_80041194 = 0x80041194;
    const auto at = [](int x, int y_half, int z) {
        return Values{{self.s16(0x2E), x}, {y, y_half}, {self.s16(0x36), z}};
    };
    // Bit 2 of the progress byte picks the position. With byte 0x46 already at 226 the motion is
    // not requested again, which is why that case lacks the request. The relocation clears
    // vertical_speed and puts 384 in the halfword at 0x50, because the fall adds that amount on
    // its first run and would otherwise start from the old 9.
    play(
        {"stage-b-01", 0x80130B74, {self}, {{byte_0B, 0x41}, {contact, 1}, {trigger_byte, 1}}, {set_up_first_actor, 1}},
        {
            {"set-up refused", {}, {set_up_first_actor, 0}, {set_up_first_actor}, only()},
            {"second position",
             {},
             {},
             {set_up_first_actor,
              request(226, 0),
              {resident_80041194, self, 128, 0, 0},
              {resident_80041938, self, 0, 128},
              {resident_8004130C, self, 1}},
             only({at(4263, -7462, 6464),
                   {self.u8(0), 5},
                   {contact, {0, 36}},
                   {byte_0B, 1},
                   {rest_value, 5},
                   {lifecycle, 1}})},
            {"first position",
             {{progress_800BF929, 2}, {self.u8(0x46), 226}},
             {},
             {set_up_first_actor, {resident_80041194, self, 128, 1, 0}, resident_80041938, resident_8004130C},
             only({at(5568, -7392, 4791), {self.u8(0), 1}, {contact, {0, 1}}, {rest_value, 5}, {lifecycle, {1, 1}}})},
            {"closing",
             {lifecycle, {1, 2}},
             {zone_group_test, 1},
             {{0x801308E8, self}, zone_group_test, resident_8004190C, resident_800518FC},
             only({{contact, 0}, {trigger_byte, 0}})},
            {"five-step event", {lifecycle, 2}, {}, {zone_group_test, {0x80130344, self}}, only({contact, 0})},
            {"request for 21",
             {{lifecycle, {2, 1}}, {self.s16(0x84), 1}},
             {},
             {zone_group_test, {resident_800416A8, self, 14, 0x80144404}, {resident_80041718, self, 21, 0}},
             only({{self.s16(0x84), {0, 96}}, {event_step, 1}})},
            {"requested once", {lifecycle, {2, 1, 1}}, {}, {zone_group_test}, only()},
            {"relocation",
             {{lifecycle, {2, 3, 1}}, {vertical_speed, 9}},
             {},
             {zone_group_test, {resident_80042354, 1, 1}, {resident_8004130C, self, 0}, request(25, 0)},
             only({{main_actor.s16(0x32), -7633},
                   {main_actor.s16(0x36), 4712},
                   at(0, -7633, 4910),
                   {self.u8(0), 9},
                   {self.s16(0x84), {128, 256}},
                   {self.u8(0xBE), 1},
                   {vertical_speed, 0},
                   {self.s16(0x50), 384},
                   {lifecycle, {1, 2, 0}},
                   {byte_0B, 1}})},
            {"handed to resident_8007A624", {lifecycle, 3}, {}, {resident_8007A624}},
        });
}

// Steps 0 to 2 shape the speed, step 3 flies an arc until contact and step 4 waits for
// resident_80076D68 to return 0. It then sets bit 2 of the progress byte, the bit by which the
// set-up chooses its first position.
TEST(TwoRunStateActor, StepsThroughItsFiveStepEvent) {
    constexpr Address resident_80041A1C = 0x80041A1C, resident_80076D68 = 0x80076D68;
    constexpr Place speed_increment = self.s16(0x62);
    // The routine jumps through this table by event_step, so its five words must be in memory
    // before any case can run.
    const Values cases = {mem.u32(0x8010A1BC), {0x80130384, 0x8013040C, 0x801304A4, 0x80130584, 0x801306F0}};
    // The values are picked to cross a limit: 15500 + 512 would be 16012, but vertical speed is
    // held at 15872, which moves y by 15872 / 256 = 62. The 0x81 in byte 0x0B must come out as
    // 0xC0, with bit 1 cleared, 0x40 set and 0x80 kept.
    const Values arc_contact = {
        {event_step, 3}, {vertical_speed, 15500}, {speed, -500}, {byte_0B, 0x81}, {self.s16(0x2E), 7}};
    const Calls three_calls_and_y_step = {{resident_80041A1C, self, 0}, resident_80041938, resident_8004130C};
    // An increment of 640 stays in step 2 and 641 leaves it. In the arc, -768 + 512 = -256 moves y
    // by -1, and contact is passed over while the actor still rises, even though the base gives
    // contact 1. On contact the effect is placed 80 units further along y, at 62 + 80 = 142, in a
    // copy of the position. With bit 0x10 set there is no effect and another sound.
    play(
        {"stage-b-01", 0x80130344, {self}, {cases, {contact, 1}}, {}, {0x80041AC0, resident_8004190C}},
        {
            {"starts",
             {{main_actor.s16(0x44), -100}, {self.s16(0x58), 10}, {speed_increment, -1}},
             {},
             {{resident_80042354, 1, 1}, request(106, 0), resident_80041938, resident_8004130C, three_calls_and_y_step},
             only({{speed, -4236}, {y, 16}, {event_step, 1}, {self.u8(0xBE), 1}})},
            {"lowest speed",
             {{event_step, 1}, {speed, -16385}},
             {},
             three_calls_and_y_step,
             {{speed, -16384}, {event_step, 2}}},
            {"increment 640",
             {{event_step, 2}, {speed, -8000}, {speed_increment, 640}},
             {},
             three_calls_and_y_step,
             {{speed, -6144}, {event_step, 2}}},
            {"increment 641",
             {{event_step, 2}, {speed_increment, 641}},
             {},
             {three_calls_and_y_step, request(105, 6)},
             {{speed, -11264}, {vertical_speed, -10240}, {event_step, 3}}},
            {"arc, speed not yet positive",
             {{event_step, 3}, {vertical_speed, -768}, {speed, -500}},
             {},
             {{resident_80041A1C, self, 1}},
             only({{vertical_speed, -256}, {y, -1}, {speed, -388}})},
            {"arc contact",
             arc_contact,
             {},
             {resident_80041A1C,
              resident_80041938,
              {resident_8003116C, 13, words({7 << 16, 142 << 16, 0}), -20},
              {resident_80074590, 138, 11, -50},
              request(102, 4)},
             only({{vertical_speed, 15872}, {y, 62}, {speed, 0}, {self.u8(0), 1}, {event_step, 4}, {byte_0B, 0xC0}})},
            {"arc contact, bit 0x10 of 0x800BFE56 set",
             {arc_contact, bit_0x10_set},
             {},
             {resident_80041A1C, resident_80041938, {resident_80074590, 3, 0, 0}, request(102, 4)}},
            {"step 4 repeats", {event_step, 4}, {resident_80076D68, 2}, {resident_80076D68}, only()},
            {"hands back",
             {{lifecycle, {2, 0, 4}}, {progress_800BF929, 1}},
             {},
             {resident_80076D68, request(226, 0), {0x80042310, self}},
             only({{lifecycle, {1, 0, 0}}, {progress_800BF929, 3}})},
        });
}

// The actor falls, lands, waits for the main actor and then plays two closing sequences. Setting
// lifecycle to 3 at the end hands it to resident_8007A624 on a later run of its behaviour.
TEST(TwoRunStateActor, FallsAndRunsItsClosingSequences) {
    // Unlike sequence_ended, this also needs event_step 2, since the closing sequences are counted
    // by sub_step within that step.
    const Values sequence_over = {{event_step, 2}, {status, 255}};
    // The fall adds 384 to 128, and 512 / 256 moves y by 2. On landing the effect receives the
    // actor's own position, so y must read 82 during that call and be back at 2 afterwards. The
    // main actor is awaited by bit 0x80 of its byte 0x29: a value of 1 there is not enough.
    // Entering step 2 clears sub_step, so the old 5 cannot skip the closing sequences.
    play({"stage-b-01", 0x801308E8, {self}, {{vertical_speed, 128}, {self.s16(0x50), 384}}, {}, {0x8004766C}},
         {
             {"falls", {}, {}, {{resident_80041938, self, 0, 128}}, only({{vertical_speed, 512}, {y, 2}})},
             {"landing",
              {contact, 1},
              {},
              {resident_80041938,
               {resident_8003116C, 13, self + 0x2C, -20, with({y, 82})},
               {resident_80074590, 138, 11, -50},
               request(195, 4)},
              only({{vertical_speed, 0},
                    {y, 2},
                    {byte_0B, 0x40},
                    {self.s16(0x56), -200},
                    {progress_800BF929, 4},
                    {event_step, 1}})},
             {"landing, bit 0x10 of 0x800BFE56 set",
              {{contact, 1}, bit_0x10_set},
              {},
              {resident_80041938, {resident_80074590, 3, 0, 0}, request(195, 4)}},
             {"waits for the main actor", {{event_step, 1}, {main_actor.u8(0x29), 1}}, {}, {}, only()},
             {"main actor's bit 0x80",
              {{event_step, {1, 5}}, {main_actor.u8(0x29), 0x80}},
              {},
              {{resident_80040D68, self, 0x80141D18}},
              only({{status, 2}, {event_step, {2, 0}}})},
             {"first closing sequence",
              sequence_over,
              {},
              {resident_80041098, {resident_80040D68, self, 0x80141CB0}},
              only({{event_variant, 11}, {status, 2}, {sub_step, 1}})},
             {"second closing sequence",
              {sequence_over, {sub_step, 1}},
              {},
              {resident_80041098, {resident_80040D68, self, 0x80141D30}},
              {sub_step, 2}},
             {"second closing sequence, bit 0x10 of 0x800BFE56 set",
              {sequence_over, {sub_step, 1}, bit_0x10_set},
              {},
              {resident_80041098, {resident_80040D68, self, 0x80141D48}}},
             {"closing end", {sequence_over, {sub_step, 2}}, {}, {resident_80041098}, only({lifecycle, 3})},
         });
}

// Phase 0 makes the child, phase 1 counts down from 200 and phase 2 waits for a progress bit to
// clear. The routine returns 1 only at that last point.
TEST(EventActors, ChildRecordCountdown) {
    constexpr Address spawn_item_actor = 0x8013EBE4, resident_800440E4 = 0x800440E4;
    constexpr Place phase = self.u8(0x78), countdown_72 = self.s16(0x72);
    // A count of 100 lies away from both 190 and 0, so the child's state alone decides the case
    // that uses it unchanged.
    const Values counting = {{phase, 1}, {self.u32(0x14), child}, {countdown_72, 100}, {rest_value, 5}};
    // A null child leaves phase at 0, and the next run tries again. The main actor's motion 207
    // starts at exactly 190, reached from 191. A child in state 3 ends the count early and returns
    // both actors to other motions, with this one taking the 5 in rest_value; a count that simply
    // runs out moves to phase 2 without those calls.
    play({"stage-b-01", 0x8013076C, {self}},
         {
             {"no child record made", {}, {}, {{spawn_item_actor, 0, 3, self}}, only(), 0},
             {"makes the child",
              {},
              {spawn_item_actor, child},
              {spawn_item_actor, request(115, 4)},
              only({{self.u32(0x14), child}, {countdown_72, 200}, {phase, 1}}),
              0},
             {"count 190",
              {counting, {countdown_72, 191}},
              {},
              {{resident_800440E4, main_actor, 207, 4}},
              only({countdown_72, 190}),
              0},
             {"child in state 3",
              {counting, {child.u8(4), 3}},
              {},
              {{resident_800416A8, self, 14, 0x80144404},
               {resident_80041718, self, 5, 4},
               {resident_800440E4, main_actor, 2, 4}},
              {phase, 2},
              0},
             {"count runs out", {counting, {countdown_72, 1}}, {}, {}, {phase, 2}, 0},
             {"progress bit set", {{phase, 2}, {mem.u8(0x800BF822), 1}}, {}, {}, only(), 0},
             {"progress bit clear", {phase, 2}, {}, {}, only(), 1},
         });
}

}  // namespace
}  // namespace test

/*
 * Runs the behaviour routine of an actor that follows one of two routes, and the routine that
 * creates its companion. State 0 repeats until its first resident call answers 0, then places the
 * actor, picks the route by the story step and creates the companion. State 1 runs the chosen
 * route and then, if the switch byte is set, two closing calls. The actor and the companion point
 * at each other, through 0x14 and 0x10.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
constexpr Address behave = 0x80118EDC, spawn_companion = 0x8012B3FC, run_first = 0x801182E8, run_second = 0x80118BB4,
                  resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624, resident_actor_alloc = 0x80072DDC;
constexpr Place main_state = self.u8(4), route_variant = self.u8(0x5E), closing_calls_switch = self.u8(1),
                story_step = mem.u8(0x800BF9D6);

// The two words lie 0x7C and 0x80 above 0x800ECF58, the base that s1 holds during the first set-up
// call.
const Values resources{{mem.u32(0x800ECFD4), 0x80200000}, {mem.u32(0x800ECFD8), 0x80300000}};
// The order matters for 0x3C: the second resource must already be stored there when the state
// table is set.
const Calls set_up_calls{
    {resident_800519E0, self, 9, 0x80200000, 0x80131C10, with({{s1, 0x800ECF58}})},
    {resident_object_set_state_table, self, 0x8014106C, 0x800A3D18, with({{self.u32(0x3C), 0x80300000}})},
    {resident_80041718, self, 0, 0},
    {spawn_companion, self}};

TEST(RouteActorDispatcher, SetsUpByTheStoryStep) {
    // Step 0 selects variant 0, while 8 and 255 both select variant 1. The position is written as
    // halfwords at 0x2E, 0x32 and 0x36, so the 0xEE fill survives in the lower half at 0x2C. A
    // failed companion doesn't stop the set-up: 0 is stored at 0x14 and the state still becomes 1.
    play({"stage-f-01", behave, {self}, resources + Values{{main_state, 0}}, {{spawn_companion, companion}}},
         {
             {"the set-up call answers nonzero: it waits",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 9, 0x80200000, 0x80131C10}},
              only()},
             {"story step 0: the first route",
              {},
              {},
              set_up_calls,
              only({{self.s16(0x2E), 5900},
                    {self.s16(0x32), -3500},
                    {self.s16(0x36), 11558},
                    {route_variant, 0},
                    {self.u32(0x3C), 0x80300000},
                    {self.u32(0x14), companion},
                    {main_state, 1}})},
             {"another story step: the second route",
              {{story_step, 8}, fill(self + 0x2C, 12, 0xEE), {route_variant, 0xEE}},
              {},
              set_up_calls,
              {{self.s16(0x2E), 5870},
               {self.s16(0x32), -3980},
               {self.s16(0x36), 12090},
               {self.u16(0x2C), 0xEEEE},
               {route_variant, 1},
               {main_state, 1}}},
             {"no companion",
              {story_step, 255},
              {spawn_companion, 0},
              set_up_calls,
              {{self.u32(0x14), 0}, {main_state, 1}, {route_variant, 1}}},
         });
}

TEST(RouteActorDispatcher, RunsTheRouteOfItsVariant) {
    // The variant is chosen once per run, before the route is called. When the first route changes
    // it to 1 on its way out, the second route therefore waits for the next run. An unknown
    // variant skips the route but not the closing calls.
    play({"stage-f-01", behave, {self}, {{main_state, 1}}},
         {
             {"first route", {route_variant, 0}, {}, {{run_first, self}}, only()},
             {"second route, closing calls",
              {{route_variant, 1}, {closing_calls_switch, 1}},
              {},
              {{run_second, self}, {resident_8004190C, self}, {resident_800518FC, self}},
              only()},
             {"no route, still the closing calls",
              {{route_variant, 2}, {closing_calls_switch, 3}},
              {},
              {resident_8004190C, resident_800518FC},
              only()},
             {"the first route ends: no second route this frame",
              {route_variant, 0},
              {run_first, [](Machine& m) { m.set(route_variant, 1); }},
              {run_first},
              {}},
         });
    // The closing calls belong to state 1: with the switch set, states 2, 3 and 4 still don't make
    // them.
    play({"stage-f-01", behave, {self}, {{closing_calls_switch, 1}}},
         {
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {main_state, 4}, {}, {}, only()},
         });
}

TEST(RouteActorCompanion, TakesTheActorAsItsParent) {
    // The fill proves that byte 3 is cleared on purpose and that the rest of the record stays as
    // the allocator left it. On failure nothing is written and 0 is returned, which the dispatcher
    // stores as it is.
    play({"stage-f-01", spawn_companion, {self}, {fill(companion, 0x20, 0xEE)}},
         {
             {"made",
              {},
              {resident_actor_alloc, companion},
              {{resident_actor_alloc, self, 0, 5, 3}},
              only({{companion.u8(3), 0}, {companion.u32(0x1C), 0x8012B1B4}, {companion.u32(0x10), self}}),
              companion},
             {"none free", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

}  // namespace
}  // namespace test

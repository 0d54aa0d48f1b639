/*
 * Checks how the stage-a event phase at 0x8010B328 reacts to the surface under an actor: sinking,
 * being hurt or floating. In the first test the bump point search and the ground probe appear as
 * calls with supplied answers. The floating code is then started alone at 0x8010F110, and the bump
 * point search gets its own test at the end. The pieces meet in the actor's fields, above all
 * state, jump_phase and rise.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record player = record(0);
// The probe is the routine that ground_test.cpp runs for real; here a row supplies its answer.
constexpr Address bump_points = 0x8010B1E8, probe = 0x8012DE84;
constexpr Place surface = player.u16(0x6A), state = player.u8(5), flag_181 = player.u8(0x181),
                gate = mem.u8(0x1F800137);
constexpr Place request_allowed = mem.u8(0x800BF81E), jump_phase = player.u8(0x145), rise = player.s16(0x4A);

TEST(SurfaceEvents, SinkOrHurtTheActor) {
    // In a noted row the event was recognised and the request flag cleared, but nothing else
    // changed; a row with a bare only() stops before that store. The buoyant bit turns the sinking
    // surface into floating, state 29 instead of 4, unless state is 44 or +0x146 is 4 with
    // 0x1F80027B set.
    const Values noted = only({request_allowed, 0}), buoyant{player.u16(0x17E), 0x100};
    // Rows start from a surface that sinks the actor. Bit 0x8000 marks an event, so 0x0100 does
    // nothing. Kinds 0x8100 and 0x8200 lead to state 4, 0x8700 to state 5, and 0x8300 just clears
    // the request flag. A jump_phase of 1 holds off sinking but not 0x8700, while the gate holds
    // off both. The rows without calls stop before the bump point search.
    play({"stage-a", 0x8010B328, {player}, {{surface, 0x8100}, {request_allowed, 1}, {player.u8(4), 1}}},
         {
             {.name = "sinks",
              .calls = {{bump_points, player}},
              .stores = {{request_allowed, 0}, {player.u8(0), 3}, {surface, 0}, {player.u8(4), {2, 4, 0, 0}}}},
             {"sinks while riding", {{surface, 0x8200}, {flag_181, 1}, {state, 1}}, {}, {bump_points}, {state, 4}},
             {.name = "hurt, even rising",
              .given = {{surface, 0x8700}, {jump_phase, 1}},
              .stores = {{request_allowed, 0}, {player.u8(0), 3}, {player.u8(4), {2, 5, 0, 0}}}},
             {"no event", {surface, 0x0100}, {}, {bump_points}, only()},
             {"another kind", {surface, 0x8300}, {}, {bump_points}, noted},
             {"rising", {jump_phase, 1}, {}, {bump_points}, noted},
             {"struck", {player.u8(4), 2}, {}, {bump_points}, noted},
             {"no sinking in a scene", {gate, 1}, {}, {bump_points}, noted},
             {"no harm in a scene", {{gate, 1}, {surface, 0x8700}}, {}, {bump_points}, noted},
             {"greyed out", {mem.u8(0x800BF873), 1}, {}, {}, only()},
             {"locked", {mem.u8(0x800BF80D), 1}, {}, {}, only()},
             {"held", {player.u8(0), 2}, {}, {}, only()},
             {"riding off the ground", {{flag_181, 1}, {state, 2}}, {}, {}, only()},
             {"floats", buoyant, {}, {bump_points, {probe, player}}, {state, 29}},
             {"kept aloft", {buoyant, {player.u8(0x146), 4}, {mem.u8(0x1F80027B), 1}}, {}, {bump_points}, noted},
             {"surfacing", {buoyant, {state, 44}}, {}, {bump_points}, noted},
         });
}

TEST(SurfaceEvents, FloatingSuitsTheState) {
    // The 9s show which step bytes are cleared: the plain case zeroes +6 and +7, while hanging and
    // carrying keep the 9 at +6 and zero +7. The probe is stubbed, so the height it would leave,
    // -64, is given beforehand and must be copied to 0x1F80019E.
    const Values before{{player.s16(0x32), -70}, {mem.s16(0x1F8001A4), -64}, {player.u8(6), {9, 9}}, {rise, 500}};
    // The old state decides the new one: 3 with +0x78 set stays 3, 6 with +0x149 at 5 becomes 50,
    // and the plain case becomes 29. A jump_phase of 2 keeps rise at 500, but a set +0x146 zeroes
    // it all the same.
    play({"stage-a", 0x8010F110, {player}, before},
         {
             {.name = "plain",
              .given = {player.u8(0x144), 1},
              .answers = {probe, 1},
              .calls = {{probe, player, -70}},
              .stores = {{mem.s16(0x1F80019E), -64},
                         {player.u8(4), 1},
                         {player.u8(0x144), 0},
                         {state, {29, 0, 0}},
                         {rise, 0},
                         {jump_phase, 0}}},
             {"riding, in a scene", {{state, 42}, {gate, 1}}, {}, {probe}, only({flag_181, 1})},
             {"hanging",
              {{state, 3}, {player.u8(0x78), 1}},
              {},
              {probe},
              {{player.u8(0x29), 1}, {flag_181, 1}, {state, {3, 9, 0}}}},
             {"carrying",
              {{state, 6}, {player.u8(0x149), 5}},
              {},
              {probe},
              {{state, {50, 9, 0}}, {player.u8(0x149), 3}}},
             {"a fall keeps its speed", {jump_phase, 2}, {}, {probe}, {{rise, 500}, {jump_phase, 0}}},
             {"but not in an action", {{jump_phase, 2}, {player.u8(0x146), 1}}, {}, {probe}, {rise, 0}},
         });
}

// The grey-out flag is read before the frame is opened, and the action's test before the step is cleared in its delay
// slot, on the event phase and on its floating path alone.
TEST(SurfaceEvents, ReadsInTheOrderOfTheInstructions) {
    const Values floating{{surface, 0x8100}, {player.u16(0x17E), 0x100}};
    // The load and the store must be neighbours, so an access slipped between them fails the row.
    const Accesses action_first{etc, load(player.u8(0x146)), store(player.u8(7), 0), etc};
    play({"stage-a", 0x8010B328, {player}, floating},
         {
             {.name = "the flag before the frame",
              .given = {mem.u8(0x800BF873), 1},
              .accesses = {load(mem.u8(0x800BF873)), save(s0), save(ra), save(s2), save(s1), etc}},
             {.name = "floating", .accesses = action_first},
         });
    // The surface and +0x17E are not given, since the choice to float is made before this entry.
    play({"stage-a", 0x8010F110, {player}}, {{.name = "floating alone", .accesses = action_first}});
}

TEST(SurfaceEvents, TheFirstBumpPointInRangeKnocksARisingActor) {
    constexpr Address accept = 0x80023290, knock = 0x80022C0C;
    constexpr Place z = player.s16(0x36), y = player.s16(0x32);
    // A negative rise means upward movement; with 0 the search tries no point.
    const Values scene{
        {mem.s16(0x801418BC), {900, 0, 0, 0, 900, 0, 0, 0, 0}}, {player.s16(0x80), {10, 0, 5, 30}}, {rise, -1}};
    // The reach along z is 50, and y may run from -85 to 25. The accept routine is asked once a
    // point is in range, and its 0 leaves the actor unchanged. The angle 0xC00 is stored at +0x2B
    // as 0xC0, shifted right by four bits to fit a byte.
    play({"stage-a", bump_points, {player}, scene, {accept, 1}, {math::isqrt}},
         {
             {"at the edge",
              {{z, 50}, {y, 25}},
              {math::atan2, 0xC00},
              {{accept, player}, {math::atan2, -50, 0}, {knock, player, 1}},
              only({player.u8(0x2B), 0xC0})},
             {"refused, at the top", {y, -85}, {accept, 0}, {accept}, only()},
             {"too far", {z, 51}, {}, {}},
             {"too low", {y, 26}, {}, {}},
             {"too high", {y, -86}, {}, {}},
             {"not rising", {rise, 0}, {}, {}},
             {"another zone", {player.u8(0x2A), 3}, {}, {}},
         });
}

}  // namespace
}  // namespace test

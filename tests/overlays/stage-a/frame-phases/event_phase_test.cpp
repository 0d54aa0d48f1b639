/*
 * Checks how an actor reacts to an event word, to a height probe and to trigger points. The phase
 * at 0x8010B328 tests its blocking bytes, runs the trigger point worker, and then, if the event
 * word has its top bit set, either takes the height-probe path or moves the actor into state 3 by
 * the kind of event. The probe path and the trigger worker are also run alone from their own
 * addresses. Several cases differ in a single byte, which shows the condition that decides.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0);
constexpr Address trigger_point_worker = 0x8010B1E8, probe_ground = 0x8012DE84;
// The top bit of the event word says that an event is there, and the bits below give its kind:
// 0x8100 is an event of kind 0x100, while 0x0100 is none. The gate at 0x1F800137 is the byte that
// a boundary request sets to 2.
constexpr Place event_word = actor.u16(0x6A), sub_state_05 = actor.u8(5), flag_181 = actor.u8(0x181),
                gate = mem.u8(0x1F800137);
// 0x800BF81E is cleared for an event even if the event is then refused; without an event it stays
// as it was.
constexpr Place progress_800BF81E = mem.u8(0x800BF81E), byte_145 = actor.u8(0x145), half_4A = actor.s16(0x4A);

// Kinds 0x100 and 0x200 lead to sub-state 4, kind 0x700 to 5. A set gate refuses 0x100 and 0x700
// alike, but +0x145 stops only the first of them.
TEST(ActorEventPhase, EventKindsMoveTheActorIntoState3) {
    // Bit 0x100 in +0x17E takes the height-probe path before the kind is looked at: the event word
    // is still 0x8100, yet the sub-state becomes 29 and not 4.
    const Values cleared_81E = only({progress_800BF81E, 0}), probe_path{actor.u16(0x17E), 0x100};
    // Blocking works at two levels. 0x800BF873, 0x800BF80D, a first byte of 2, or +0x181 set with
    // sub-state 2 end the phase before the trigger worker is called. The later conditions let the
    // worker run and only refuse the event; +4 at 2, the value a taken event leaves there, is one
    // of them.
    play({"stage-a", 0x8010B328, {actor}, {{event_word, 0x8100}, {progress_800BF81E, 1}, {actor.u8(4), 1}}},
         {
             {.name = "kind 0x100",
              .calls = {{trigger_point_worker, actor}},
              .stores = {{progress_800BF81E, 0}, {actor.u8(0), 3}, {event_word, 0}, {actor.u8(4), {2, 4, 0, 0}}}},
             {"kind 0x200, +0x181 set",
              {{event_word, 0x8200}, {flag_181, 1}, {sub_state_05, 1}},
              {},
              {trigger_point_worker},
              {sub_state_05, 4}},
             {.name = "kind 0x700, even with +0x145 set",
              .given = {{event_word, 0x8700}, {byte_145, 1}},
              .stores = {{progress_800BF81E, 0}, {actor.u8(0), 3}, {actor.u8(4), {2, 5, 0, 0}}}},
             {"no event", {event_word, 0x0100}, {}, {trigger_point_worker}, only()},
             {"another kind", {event_word, 0x8300}, {}, {trigger_point_worker}, cleared_81E},
             {"+0x145 set", {byte_145, 1}, {}, {trigger_point_worker}, cleared_81E},
             {"+4 is 2", {actor.u8(4), 2}, {}, {trigger_point_worker}, cleared_81E},
             {"kind 0x100, gate set", {gate, 1}, {}, {trigger_point_worker}, cleared_81E},
             {"kind 0x700, gate set", {{gate, 1}, {event_word, 0x8700}}, {}, {trigger_point_worker}, cleared_81E},
             {"0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, {}, only()},
             {"0x800BF80D set", {mem.u8(0x800BF80D), 1}, {}, {}, only()},
             {"state 2", {actor.u8(0), 2}, {}, {}, only()},
             {"+0x181 set, sub-state 2", {{flag_181, 1}, {sub_state_05, 2}}, {}, {}, only()},
             {"height-probe path", probe_path, {}, {trigger_point_worker, {probe_ground, actor}}, {sub_state_05, 29}},
             {"0x1F80027B set",
              {probe_path, {actor.u8(0x146), 4}, {mem.u8(0x1F80027B), 1}},
              {},
              {trigger_point_worker},
              cleared_81E},
             {"sub-state 44", {probe_path, {sub_state_05, 44}}, {}, {trigger_point_worker}, cleared_81E},
         });
}

// Sub-state 3 is kept, 6 becomes 50, and the plain case goes to 29. Sub-state 42 with the gate set
// only sets +0x181 and leaves the rest alone.
TEST(ActorEventPhase, TheHeightProbePathGoesByTheSubState) {
    // Nonzero starting values show what is cleared: the plain case resets +6 and +7, whereas
    // sub-states 3 and 6 keep the 9 in +6 and reset only +7.
    const Values before{{actor.s16(0x32), -70}, {mem.s16(0x1F8001A4), -64}, {actor.u8(6), {9, 9}}, {half_4A, 500}};
    // The probe is called with the actor's y, -70. +0x4A is normally cleared; +0x145 at 2
    // preserves its 500, unless +0x146 is set too.
    play({"stage-a", 0x8010F110, {actor}, before},
         {
             {.name = "plain",
              .given = {actor.u8(0x144), 1},
              .answers = {probe_ground, 1},
              .calls = {{probe_ground, actor, -70}},
              .stores = {{mem.s16(0x1F80019E), -64},
                         {actor.u8(4), 1},
                         {actor.u8(0x144), 0},
                         {sub_state_05, {29, 0, 0}},
                         {half_4A, 0},
                         {byte_145, 0}}},
             {"sub-state 42, gate set", {{sub_state_05, 42}, {gate, 1}}, {}, {probe_ground}, only({flag_181, 1})},
             {"sub-state 3",
              {{sub_state_05, 3}, {actor.u8(0x78), 1}},
              {},
              {probe_ground},
              {{actor.u8(0x29), 1}, {flag_181, 1}, {sub_state_05, {3, 9, 0}}}},
             {"sub-state 6",
              {{sub_state_05, 6}, {actor.u8(0x149), 5}},
              {},
              {probe_ground},
              {{sub_state_05, {50, 9, 0}}, {actor.u8(0x149), 3}}},
             {"+0x145 at 2 keeps +0x4A", {byte_145, 2}, {}, {probe_ground}, {{half_4A, 500}, {byte_145, 0}}},
             {"+0x146 set clears +0x4A", {{byte_145, 2}, {actor.u8(0x146), 1}}, {}, {probe_ground}, {half_4A, 0}},
         });
}

// The byte 0x800BF873 is read before the frame is opened, and +0x146 before +7 is cleared in its
// delay slot, on the event phase and on its height-probe path alone.
TEST(ActorEventPhase, ReadsInTheOrderOfTheInstructions) {
    const Values probe_path_event{{event_word, 0x8100}, {actor.u16(0x17E), 0x100}};
    // The order matters to the check because both accesses fall close together; etc on either side
    // leaves the surrounding accesses open.
    const Accesses byte_146_first{etc, load(actor.u8(0x146)), store(actor.u8(7), 0), etc};
    // The first case returns early on 0x800BF873, but the registers are still saved after the
    // load, so the saves are part of the expected order.
    play({"stage-a", 0x8010B328, {actor}, probe_path_event},
         {
             {.name = "0x800BF873 before the frame",
              .given = {mem.u8(0x800BF873), 1},
              .accesses = {load(mem.u8(0x800BF873)), save(s0), save(ra), save(s2), save(s1), etc}},
             {.name = "sub-state 29", .accesses = byte_146_first},
         });
    play({"stage-a", 0x8010F110, {actor}}, {{.name = "height-probe path alone", .accesses = byte_146_first}});
}

// A trigger point acts only if +0x4A is negative, the actor is within reach and resident_80023290
// does not answer 0. The angle is then stored in one byte at +0x2B as the atan2 answer divided by
// 16: 0xC00 gives 0xC0 and 0x400 gives 0x40.
TEST(ActorEventPhase, TheFirstTriggerPointInReachActsWhileHalf4AIsNegative) {
    constexpr Address resident_80023290 = 0x80023290, resident_80022C0C = 0x80022C0C;
    constexpr Place z = actor.s16(0x36), y = actor.s16(0x32);
    // The 900s keep the first entries out of reach, so a later one has to match. The 5 and 30 in
    // the actor's values from +0x80 enter the vertical test below.
    const Values points{
        {mem.s16(0x801418BC), {900, 0, 0, 0, 900, 0, 0, 0, 0}}, {actor.s16(0x80), {10, 0, 5, 30}}, {half_4A, -1}};
    // The height cases fit t = y + 85 with a limit of 30 + 80 = 110. y -85 gives 0 and y 25 gives
    // 110, both inside; y 26 gives 111 and is out. y -86 gives -1, which is 0xFFFF in unsigned 16
    // bits, so one unsigned comparison rejects both ends. In depth, z 50 is still in reach and 51
    // is not.
    play({"stage-a", trigger_point_worker, {actor}, points, {resident_80023290, 1}, {math::isqrt}},
         {
             {"at the edge",
              {{z, 50}, {y, 25}},
              {math::atan2, 0xC00},
              {{resident_80023290, actor}, {math::atan2, -50, 0}, {resident_80022C0C, actor, 1}},
              only({actor.u8(0x2B), 0xC0})},
             // The difference is taken in 16 bits: the actor's 32767 less the table's u16 0x8001 is -2.
             {"the x difference wraps to 16 bits",
              {{mem.u16(0x801418BC + 12), 0x8001}, {actor.s16(0x2E), 32767}},
              {math::atan2, 0x400},
              {{resident_80023290, actor}, {math::atan2, 0, -2}, {resident_80022C0C, actor, 1}},
              only({actor.u8(0x2B), 0x40})},
             {"resident_80023290 answers 0, t at 0", {y, -85}, {resident_80023290, 0}, {resident_80023290}, only()},
             {"too far", {z, 51}, {}, {}},
             {"t past the extent plus 80", {y, 26}, {}, {}},
             {"t wraps to 0xFFFF", {y, -86}, {}, {}},
             {"+0x4A not negative", {half_4A, 0}, {}, {}},
             {"zone byte 3", {actor.u8(0x2A), 3}, {}, {}},
         });
}

}  // namespace
}  // namespace test

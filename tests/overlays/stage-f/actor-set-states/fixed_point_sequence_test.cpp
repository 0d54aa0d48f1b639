/*
 * Checks a twelve-part sequence that walks a record to a fixed point, turns and fades it, makes up
 * to three timed calls, runs a load in five inner steps and comes to rest. sub_state selects the
 * part, and within part 7 step selects the inner step. Bits of the condition byte at +0x174 and of
 * the status at +0x17E decide which parts do their work and which just pass on. With the gate byte
 * set, the walk is left out: the start goes straight to the turn or to the end. ready is cleared
 * at the start and set again once sub-state 10 is reached.
 */
#include <tuple>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address sequence = 0x8010F28C, animate = 0x80076D68, predicate = 0x8010CF30, atan2 = 0x80085690,
                  change_state = 0x80054D14, approach = 0x800776F8, spawn = 0x8003116C, pulse = 0x80049E54,
                  sound = 0x80074590, call = 0x80058304, begin = 0x80067EF4, resident_step = 0x8001CF2C,
                  make_linked = 0x800310F4, request = 0x80044CD4, finish_load = 0x80057FD4, area_call = 0x80074F24,
                  resident_8004ED94 = 0x8004ED94;
// timer serves the walk, the waits and the inner steps in turn, so a part that hands over also
// leaves the next part's starting value in it. ready is 0 while the sequence runs.
constexpr Place sub_state = self.u8(6), step = self.u8(7), timer = self.u16(0x40), heading = self.s16(0x56),
                conditions = self.u8(0x174), status = self.u16(0x17E), gate = mem.u8(0x1F800137),
                ready = mem.u8(0x800BF80E), red = self.u8(0x18), green = self.u8(0x19), blue = self.u8(0x1A),
                flags_0D = self.u8(0xD);

/// Every sub-state leads to the handler at its index, and every step to the inner step at its index.
const Values tables{{mem.u32(0x801091A8),
                     {0x8010F2D4, 0x8010F394, 0x8010F45C, 0x8010F4C0, 0x8010F598, 0x8010F5EC, 0x8010F634, 0x8010F67C,
                      0x8010F87C, 0x8010F8B8, 0x8010F8FC, 0x8010F934}},
                    {mem.u32(0x801091D8), {0x8010F6AC, 0x8010F758, 0x8010F784, 0x8010F7A8, 0x8010F804}}};

// The copies in stages G and I lie 0x29A8 and 0x1B3C lower, read their own tables and make the predicate's test
// themselves: a condition bit of +0x174, or bit 0x200 of +0x17E, goes on to sub-state 2.
TEST(FixedPointSequence, CopiesTestTheConditionsThemselves) {
    // shift is how far a copy lies below the stage F routine, so one list of stage F addresses
    // serves both copies; the two table addresses do not follow the shift and are given outright.
    for (const auto& [modules, shift, steps, inner] : {std::tuple{"stage-g-01", 0x29A8u, 0x80109008u, 0x80109038u},
                                                       std::tuple{"stage-i-01", 0x1B3Cu, 0x80109068u, 0x80109098u}}) {
        // The rows start in sub-state 0 and stay within one call, so the first handlers are enough
        // here.
        const Values copy_tables{{mem.u32(steps), {0x8010F2D4 - shift, 0x8010F394 - shift}},
                                 {mem.u32(inner), {0x8010F6AC - shift}}};
        // 0xFDFF has every bit set except 0x200, which shows that no other status bit is taken for
        // the load bit. The last row stands exactly on the point (0x2215, 0x278B), so both
        // differences given to atan2 are 0.
        play({modules, sequence - shift, {self}, copy_tables},
             {
                 {"a condition bit", {{sub_state, 0}, {gate, 1}, {conditions, 0x40}}, {}, {animate}, {sub_state, 2}},
                 {"the load bit", {{sub_state, 0}, {gate, 1}, {status, 0x200}}, {}, {animate}, {sub_state, 2}},
                 {"neither", {{sub_state, 0}, {gate, 1}, {status, 0xFDFF}}, {}, {animate}, only({sub_state, 10})},
                 {"with the gate clear it sets out",
                  {{sub_state, 0}, {self.u16(0x2E), 0x2215}, {self.u16(0x36), 0x278B}},
                  {},
                  {animate, {atan2, 0, 0}, {change_state, self, 4, 6}},
                  {{timer, 16}, {sub_state, 1}}},
             });
    }
}

TEST(FixedPointSequence, WalksToThePoint) {
    // The walk takes 16 calls. x has 100 to go, so its speed is 100 * 256 / 16 = 1600; z has
    // -3000, and -48000 does not fit 16 bits, so the field holds 17536. A step adds speed << 8: 16
    // adds 0x1000 to x, and -16 turns z 0x90000 into 0x8F000. The trail is placed after the step,
    // which is why its z is 8 and not 9, and its y is 7 + 3 = 10. Here a timer of 0 wraps to
    // 0xFFFF and the walk goes on, so it must not start at 0.
    play(
        {"stage-f-01", sequence, {self}, tables},
        {
            {"sets out",
             {{sub_state, 0}, {self.u16(0x2E), 0x2215 - 100}, {self.u16(0x36), 0x278B + 3000}, {ready, 1}},
             {atan2, 0x1ABC},
             {animate, {atan2, 3000, 100}, {change_state, self, 4, 6}},
             only({{ready, 0},
                   {self.s16(0x7C), 0xABC},
                   {self.s16(0x4E), 1600},
                   {self.s16(0x52), 17536},
                   {timer, 16},
                   {sub_state, 1}})},
            {"gate set, the predicate chooses",
             {{sub_state, 0}, {gate, 1}},
             {predicate, 1},
             {animate, {predicate, self}},
             only({{sub_state, 2}, {ready, 0}})},
            {"gate set, the predicate says no",
             {{sub_state, 0}, {gate, 1}},
             {predicate, 0},
             {animate, predicate},
             only({{sub_state, 10}, {ready, 0}})},
            {"walks and trails",
             {{sub_state, 1},
              {timer, 8},
              {self.s16(0x4E), 16},
              {self.s16(0x52), -16},
              {self.s16(0x7C), 0x100},
              {heading, 0x80},
              {self.u16(0x2E), 100},
              {self.u16(0x32), 7},
              {self.u16(0x84), 3},
              {self.u16(0x36), 9}},
             {approach, 0x90},
             {animate, {approach, 0x100, 0x80, 0x40}, {spawn, 8, halves({any, 100, any, 10, any, 8}), -80}},
             {{heading, 0x90}, {self.s32(0x2C), 0x641000}, {self.s32(0x34), 0x8F000}, {timer, 7}, {sub_state, 1}}},
            {"no trail past the line", {{sub_state, 1}, {timer, 4}, {self.s16(0x2E), 0x22C4}}, {}, {animate, approach}},
            {"arrives",
             {{sub_state, 1}, {timer, 1}},
             {},
             {animate, approach, {change_state, self, 2, 6}},
             {{timer, 0}, {sub_state, 2}}},
            {"a timer of 0 wraps", {{sub_state, 1}, {timer, 0}}, {}, {animate, approach, spawn}, {{timer, 0xFFFF}}},
        });
}

// Condition bit 0x08 asks for the fade. Without it sub-state 3 passes on in one call, leaving the
// colours and flags_0D untouched but still preparing step and timer for the timed calls.
TEST(FixedPointSequence, TurnsAndFades) {
    // The turn is over when approach returns 0, and the angle is stored as a signed 16-bit value,
    // so 0xFFFC reads back as -4. The fade climbs by 8 a call from 0x20 to 0x80, which takes 12
    // calls, with bit 0x20 of flags_0D set until it is done. Green and blue have no count of their
    // own: both are copied from red after its step. The access row fixes the order, blue before
    // green, and the single read they share.
    play({"stage-f-01", sequence, {self}, tables + Values{{conditions, 0x08}}},
         {
             {"faces the way and starts the fade",
              {{sub_state, 2}, {step, 4}},
              {approach, 0},
              {animate, {approach, 0, any, 0x80}},
              {{sub_state, 3}, {step, 0}, {red, 0x20}, {green, 0x20}, {blue, 0x20}, {flags_0D, 0x20}}},
             {"still turning",
              {{sub_state, 2}, {heading, 5}},
              {approach, 0x10000 - 4},
              {animate, approach},
              only({heading, -4})},
             {"the fade goes on, pulsing",
              {{sub_state, 3}, {red, 0x20}, {timer, 0x30}, {self.s16(0x16E), 300}},
              {},
              {animate, {pulse, self, 0x10}, {sound, 8, 5, 0}},
              only({{red, 0x28}, {green, 0x28}, {blue, 0x28}})},
             {"both done",
              {{sub_state, 3}, {red, 0x78}, {flags_0D, 0x21}, {mem.u8(0x800BF87D), 5}, {self.s16(0x16E), 5}, {step, 9}},
              {},
              {animate, {call, self, 2}},
              {{red, 0x80}, {green, 0x80}, {flags_0D, 1}, {step, 0}, {timer, 20}, {sub_state, 4}}},
             {.name = "copies the fade from one read",
              .given = {{sub_state, 3}, {red, 0x20}, {timer, 1}},
              .accesses = {etc, load(red, 0x20), store(red, 0x28), load(red, 0x28), store(blue, 0x28),
                           store(green, 0x28), etc}},
             {"no fade asked: only the progress byte",
              {{sub_state, 3}, {conditions, 0}},
              {},
              {animate},
              only({{step, 0}, {timer, 20}, {sub_state, 4}})},
         });
}

// Sub-states 4, 5 and 6 share one pattern: wait, test a condition bit, call if it is set and move
// on. Bit 0x02 leads to argument 10, 0x04 to 7 and 0x10 to 5.
TEST(FixedPointSequence, TimedCalls) {
    // A timer of 2 becomes 1 and waits, while 1 or 0 acts in the same call, so a timer of 30 acts
    // on the 30th call and 0 does not wrap as it does in the walk. A part that calls leaves 30 for
    // the next wait; one that is not asked leaves 0, so the next part acts on its first call. The
    // access rows require the timer to be loaded once, with the stored value derived from the one
    // tested.
    play({"stage-f-01", sequence, {self}, tables},
         {
             {"counts down", {{sub_state, 4}, {timer, 2}}, {}, {animate}, only({timer, 1})},
             {"then calls",
              {{sub_state, 4}, {timer, 1}, {conditions, 0x02}},
              {},
              {animate, {call, self, 10}},
              only({{timer, 30}, {sub_state, 5}})},
             {"or goes on", {{sub_state, 4}, {timer, 1}}, {}, {animate}, only({{timer, 0}, {sub_state, 5}})},
             {"waits", {{sub_state, 5}, {timer, 3}}, {}, {animate}, only({timer, 2})},
             {"second call",
              {{sub_state, 5}, {conditions, 0x04}},
              {},
              {animate, {call, self, 7}},
              only({{timer, 30}, {sub_state, 6}})},
             {"third call",
              {{sub_state, 6}, {conditions, 0x10}},
              {},
              {animate, {call, self, 5}},
              only({{timer, 30}, {sub_state, 7}})},
             {"third, not asked", {{sub_state, 6}, {conditions, 0x04}}, {}, {animate}, only({sub_state, 7})},
             {.name = "a wait counts down from the value it tested",
              .given = {{sub_state, 5}, {timer, 3}},
              .accesses = {etc, animate, load(timer, 3), store(timer, 2), etc}},
             {.name = "the third wait likewise",
              .given = {{sub_state, 6}, {timer, 3}},
              .accesses = {etc, animate, load(timer, 3), store(timer, 2), etc}},
         });
}

// Status bit 0x200 decides whether there is anything to load; without it step 0 goes straight to
// sub-state 8. Otherwise the steps begin the load, hide the record, wait for the resident program,
// place the request and wait for its end.
TEST(FixedPointSequence, TheInnerSequence) {
    const Values inner = tables + Values{{sub_state, 7}};
    // A make_linked answer of 0 is stored at +0x10 like any other, and the sequence continues. The
    // request turns the first table value into a count of 0x800-byte units, 0x10000 / 0x800 =
    // 0x20, and passes the distance to the next value, 0x800, as the size. A refused request
    // leaves step at 3, so the next call asks again. At the end the linked record is updated
    // before finish_load is called, from a single read of +0x10, and area_call is left out when
    // the gate is set.
    play(
        {"stage-f-01", sequence, {self}, inner},
        {
            {"nothing to load", {{step, 0}}, {}, {}, only({sub_state, 8})},
            {"starts the load",
             {{step, 0}, {status, 0x200}, {self.u8(0), 1}, {self.u8(0x6F), 4}, {mem.u8(0x800BF88F), 1}},
             {make_linked, linked},
             {{begin, self}, resident_step, {animate, self}, {make_linked, 30, 0}, {sound, 55, 22, 30}},
             only({{self.u8(0x6F), 0},
                   {self.u8(0), 7},
                   {mem.u8(0x800BF88F), 0},
                   {step, 1},
                   {linked.u8(0x28), 0x80},
                   {self.u32(0x10), linked},
                   {timer, 5}})},
            {"no linked record",
             {{step, 0}, {status, 0x200}},
             {make_linked, 0},
             {begin, resident_step, animate, make_linked, sound},
             {{self.u32(0x10), 0}, {timer, 5}}},
            {"waits for its timer", {{step, 0}, {timer, 2}}, {}, {}, only({timer, 1})},
            {.name = "counts down from the value it tested",
             .given = {{step, 0}, {timer, 2}},
             .accesses = {etc, load(step), load(mem.u32(0x801091D8)), load(timer, 2), store(timer, 1), etc}},
            {.name = "and in its wait",
             .given = {{step, 1}, {timer, 2}},
             .accesses = {etc, animate, load(timer, 2), store(timer, 1), etc}},
            {"hides", {{step, 1}, {self.u8(1), 1}}, {}, {animate}, only({{self.u8(1), 0}, {step, 2}})},
            {"the resident program is busy",
             {{step, 2}, {mem.u16(0x801FE0E0), 1}},
             {},
             {{resident_step, self}},
             only()},
            {"then it is not", {step, 2}, {}, {}, only({step, 3})},
            {"requests the load",
             {{step, 3}, {status, 0x8203}, {mem.u32(0x800FB188), {0x10000, 0x10800}}, {mem.u32(0x800ED014), 0x1234}},
             {request, 1},
             {{request, 0x1234, 0x20, 0x800}},
             only({step, 4})},
            {"the request is refused", {step, 3}, {request, 0}, {request}, only()},
            {"waits for the load", {step, 4}, {}, {}, only()},
            {"the load has finished",
             {{step, 4}, {mem.u8(0x1F80019B), 1}, {self.u32(0x10), linked}, {linked.u8(5), 9}, {mem.u8(0x800BF870), 7}},
             {},
             {{finish_load, self}, {area_call, 7}, {resident_8004ED94, 68, 65}},
             {{linked.u8(4), 2}, {linked.u8(5), 0}, {self.u8(1), 1}, {self.u8(0), 3}, {step, 0}, {sub_state, 8}}},
            {.name = "reads the linked record once",
             .given = {{step, 4}, {mem.u8(0x1F80019B), 1}, {self.u32(0x10), linked}},
             .accesses = {etc, load(mem.u8(0x1F80019B)), load(self.u32(0x10)), store(linked.u8(4), 2),
                          store(linked.u8(5), 0), finish_load, etc}},
            {"gate set, no area call",
             {{step, 4}, {mem.u8(0x1F80019B), 1}, {gate, 1}},
             {},
             {finish_load, resident_8004ED94}},
            {"past the steps", {step, 5}, {}, {}, only()},
        });
}

TEST(FixedPointSequence, RestsAtTheEnd) {
    // The gate byte decides the way to rest: set, the record first turns to 0x800 in sub-state 9;
    // clear, it goes directly to 10. There a gate of 2 is cleared and sub_state stays at 10, while
    // a gate of 1 is kept and leads to 11, which just animates. Both raise ready. Value 12 lies
    // past the handlers and does not even animate.
    play({"stage-f-01", sequence, {self}, tables},
         {
             {"rests, gate set", {{sub_state, 8}, {gate, 1}}, {}, {{change_state, self, 2, 6}}, only({sub_state, 9})},
             {"rests, free", {sub_state, 8}, {}, {change_state}, only({sub_state, 10})},
             {"turns about",
              {{sub_state, 9}, {step, 3}},
              {approach, 0x800},
              {animate, {approach, 0x800, any, 0x80}},
              only({{heading, 0x800}, {step, 0}, {sub_state, 10}})},
             {"lets go", {{sub_state, 10}, {gate, 2}}, {}, {{animate, self}}, only({{gate, 0}, {ready, 1}})},
             {"keeps the gate at 1", {{sub_state, 10}, {gate, 1}}, {}, {animate}, only({{sub_state, 11}, {ready, 1}})},
             {"rests on", {sub_state, 11}, {}, {{animate, self}}, only()},
             {"past the handlers", {sub_state, 12}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test

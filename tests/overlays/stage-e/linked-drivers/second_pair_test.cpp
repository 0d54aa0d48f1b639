/*
 * Checks a step routine, the two drivers that run it, and the drivers' set-up pieces called alone.
 * The step copies the drive and the direction byte from the record at +0x14, then idles, drives or
 * follows according to the byte at +5. A driving actor sets its partner's +0x5E to 2, which moves
 * the partner from idle to following, and clears it when the drive stops. After the state work the
 * step calls resident_8007778C, and a nonzero answer leads on to resident_800517F8. Both drivers
 * share one initialisation; one then makes a child and a group, the other takes a fixed position.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), partner = record(1), link = record(2), part = record(3), child = record(4);
constexpr Address resident_80051B70 = 0x80051B70, resident_actor_alloc = 0x80072DDC, spawn_linked_group = 0x80126608,
                  first_part_linked_state_step = 0x8012702C, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624, resident_8007778C = 0x8007778C, resident_80074590 = 0x80074590;
// The pulse rows agree with a limit of 7 + (7936 - drive) / 128, rounded down: 7935 gives 7, so a
// counter of 6 reaches it, while 7808 gives 8 and the counter stays at 7. The counter is compared
// as signed, so 0x8000 counts as -32768 and waits.
constexpr Place main_state = self.u8(4), step_state = self.u8(5), drive = self.s16(0x4A), phase_byte_5E = self.u8(0x5E),
                pulse_counter = self.s16(0x60), angle = part.u16(0xC);

const Values links = {{self.u32(0x10), partner}, {self.u32(0x14), link}, {self.u32(0xC0), part}};

TEST(SecondDriverPair, TheStepTurnsAndSignals) {
    // The angle moves by drive / 62 rounded toward zero: 7936 gives 128, -62 gives -1 and -61
    // gives 0. Leaving idle takes a whole step, since the first two rows change the state but not
    // the angle. Stopping likewise changes only the states. State 9 matches no arm, yet
    // resident_8007778C is still called; its answer of 0 holds back resident_800517F8. A store
    // that leaves a value as it was, such as 0 to +0x46, need not be listed under only.
    play({"stage-e-02", first_part_linked_state_step, {self}, links + Values{{angle, 1000}}, {resident_8007778C, 1}},
         {
             {"idle, driven: the partner follows",
              {{link.s16(0x4A), 100}, {link.u8(0x46), 1}},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({{drive, 100}, {self.u8(0x46), 1}, {partner.u8(0x5E), 2}, {partner.u8(0x46), 1}, {step_state, 1}})},
             {"idle, told to follow",
              {phase_byte_5E, 2},
              {},
              {resident_8007778C, resident_800517F8},
              only({{step_state, 2}})},
             {"driving forward by 1/62",
              {{step_state, 1}, {link.s16(0x4A), 7936}},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({{drive, 7936}, {angle, 1128}, {pulse_counter, 1}})},
             {"driving backward, small drive does not turn",
              {{step_state, 1}, {link.s16(0x4A), -61}, {link.u8(0x46), 1}},
              {},
              {etc},
              {{angle, 1000}, {pulse_counter, 1}}},
             {"and -62 turns by one", {{step_state, 1}, {link.s16(0x4A), -62}}, {}, {etc}, {{angle, 999}}},
             {"the pulse at the seventh step",
              {{step_state, 1}, {link.s16(0x4A), 7935}, {pulse_counter, 6}},
              {},
              {{resident_80074590, 130, 0, 0}, resident_8007778C, resident_800517F8},
              {{pulse_counter, 0}}},
             {"a smaller drive value waits longer",
              {{step_state, 1}, {link.s16(0x4A), 7808}, {pulse_counter, 6}},
              {},
              {resident_8007778C, resident_800517F8},
              {{pulse_counter, 7}}},
             {"a counter past 32767 waits",
              {{step_state, 1}, {link.s16(0x4A), 1}, {pulse_counter, 0x8000}},
              {},
              {resident_8007778C, resident_800517F8}},
             {"undriven, it stops its partner",
              {{step_state, 1}, {partner.u8(0x5E), 2}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{step_state, 0}, {partner.u8(0x5E), 0}})},
             {"following turns by its own copy",
              {{step_state, 2}, {link.s16(0x4A), 620}, {phase_byte_5E, 2}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{drive, 620}, {angle, 1010}})},
             {"following ends when the partner stops",
              {step_state, 2},
              {},
              {resident_8007778C, resident_800517F8},
              only({{step_state, 0}})},
             {"resident_8007778C answers 0", {step_state, 9}, {resident_8007778C, 0}, {resident_8007778C}, only()},
         });
}

// The partner's address is read before the actor's flag and before its own state store.
TEST(SecondDriverPair, TheStepReadsItsPartnerFirst) {
    // The two changes store in opposite orders: on starting, the partner's bytes are written
    // before the actor's own state, and on stopping the own state goes first. The answer of 0
    // keeps the second resident call out of the trace.
    play({"stage-e-02", first_part_linked_state_step, {self}, links, {resident_8007778C, 0}},
         {
             {.name = "the partner follows",
              .given = {{link.s16(0x4A), 100}, {link.u8(0x46), 1}},
              .accesses = {etc, store(partner.u8(0x5E), 2), load(self.u32(0x10)), load(self.u8(0x46)),
                           store(partner.u8(0x46), 1), store(step_state, 1), etc}},
             {.name = "the partner stops",
              .given = {step_state, 1},
              .accesses = {etc, load(drive), load(self.u32(0x10)), store(step_state, 0), store(partner.u8(0x5E), 0),
                           etc}},
         });
}

// Both arms of the turn leave the new angle to the store that they share after them.
TEST(SecondDriverPair, TheTurnIsStoredWhereTheArmsMeet) {
    // A nonzero direction byte reverses the turn, so 7936 / 62 = 128 takes 1000 to 872 rather than
    // 1128. Here stores that change nothing count too, hence the 0 at +0x46. The following arm has
    // no store to pulse_counter: pulses are counted only while driving.
    play({"stage-e-02", first_part_linked_state_step, {self}, links + Values{{angle, 1000}, {link.s16(0x4A), 7936}}},
         {{.name = "driving backward",
           .given = {{step_state, 1}, {link.u8(0x46), 1}},
           .stores = {{drive, 7936, marked(0x8012704C)},
                      {self.u8(0x46), 1, marked(0x80127060)},
                      {angle, 872, marked(0x80127154)},
                      {pulse_counter, 1, marked(0x8012718C)}}},
          {.name = "following forward",
           .given = {{step_state, 2}, {phase_byte_5E, 2}},
           .stores = {{drive, 7936, marked(0x8012704C)},
                      {self.u8(0x46), 0, marked(0x80127060)},
                      {angle, 1128, marked(0x80127258)}}}});
}

// The byte at +0x0D goes from 0x10 to 0x14, which fits setting the bit of value 4 and keeping what
// was there.
const Values initialised = {{self.u8(0x0B), 0}, {self.u8(0x0D), 0x14}, {part.u8(0x3F), 64}, {self.u8(0x29), 0},
                            {self.u8(0x2B), 0}, {phase_byte_5E, 0},    {drive, 0},          {pulse_counter, 0}};
// Nonzero starting values make the clears visible; from zeroed memory a missing clear would pass
// unnoticed.
const Values dirty = {
    {self.u32(0xC0), part}, {self.u8(0x0B), 9}, {self.u8(0x0D), 0x10}, {self.u8(0x29), 1}, {self.u8(0x2B), 1},
    {phase_byte_5E, 2},     {drive, 5},         {pulse_counter, 5}};

TEST(SecondDriverPair, TheDriverMakesItsChildAndTheGroup) {
    // When resident_80051B70 answers nonzero, the initialisation is skipped and the state stays 0,
    // but the allocation and the group call still follow. With no child allocated, the old 0x1234
    // at +0x3C is kept. The bare 1 in main_state later in the table leads to the step alone, so
    // none of the set-up is repeated while running.
    play({"stage-e-02", 0x80127298, {self}, dirty, {resident_actor_alloc, child}},
         {
             {"set up",
              {},
              {},
              {{resident_80051B70, self, 12, 3},
               {resident_actor_alloc, self, 1, 4, 21},
               {spawn_linked_group, self},
               {resident_800517F8, self}},
              only({initialised,
                    {main_state, 1},
                    {self.u8(0x47), 0},
                    {child.u32(0x1C), 0x80127AF8},
                    {self.u32(0x3C), child}})},
             {"resident_80051B70 answers nonzero, no child",
              {self.u32(0x3C), 0x1234},
              {{resident_80051B70, 1}, {resident_actor_alloc, 0}},
              {resident_80051B70, resident_actor_alloc, spawn_linked_group, resident_800517F8},
              only({{self.u8(0x47), 0}})},
             {"running", {main_state, 1}, {}, {{first_part_linked_state_step, self}}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
         });
    // The group is spawned whether or not the child could be allocated; the child's behaviour
    // address and the pointer to it are stored only on success.
    play({"stage-e-02", 0x8012750C, {self}, {}, {resident_actor_alloc, child}},
         {{"alone",
           {},
           {},
           {resident_actor_alloc, spawn_linked_group},
           only({{child.u32(0x1C), 0x80127AF8}, {self.u32(0x3C), child}})},
          {"the allocation fails", {}, {resident_actor_alloc, 0}, {resident_actor_alloc, spawn_linked_group}, only()}});
}

// Read as signed, 0xE60E is -6642.
const Values fixed_point = {{self.u16(0x2E), 16768}, {self.u16(0x32), 0xE60E}, {self.u16(0x36), 9024}};

TEST(SecondDriverPair, ThePartnerIsPlacedAtItsFixedPoint) {
    // The position does not depend on the initialisation: it is written even when
    // resident_80051B70 answers nonzero and the state stays 0. Once running, the driver no longer
    // writes it, so the step's own work is not overwritten.
    play({"stage-e-02", 0x801273AC, {self}, dirty},
         {{"set up",
           {},
           {},
           {{resident_80051B70, self, 12, 3}, {resident_800517F8, self}},
           only({initialised, {main_state, 1}, fixed_point})},
          {"resident_80051B70 answers nonzero, still placed",
           {},
           {resident_80051B70, 1},
           {resident_80051B70, resident_800517F8},
           only(fixed_point)},
          {"running", {main_state, 1}, {}, {{first_part_linked_state_step, self}}, only()}});
    play({"stage-e-02", 0x80127560, {self}}, {{.name = "alone",
                                               .stores = {{self.u16(0x2E), 16768, marked(0x80127564)},
                                                          {self.u16(0x32), 0xE60E, marked(0x8012756C)},
                                                          {self.u16(0x36), 9024, marked(0x80127578)}}}});
}

TEST(SecondDriverPair, TheCommonInitialisationAloneTestsNoState) {
    // The routine adds one to the state byte instead of storing 1, so 1 becomes 2 and 255 wraps to
    // 0. A caller that wants the running state must therefore enter with 0, which is why the
    // drivers test the state first.
    play({"stage-e-02", 0x8012749C, {self}, dirty},
         {{"from running",
           {main_state, 1},
           {},
           {{resident_80051B70, self, 12, 3}},
           only({initialised, {main_state, 2}})},
          {"at 255 it wraps", {main_state, 255}, {}, {resident_80051B70}, {{main_state, 0}}},
          {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()}});
}

}  // namespace
}  // namespace test

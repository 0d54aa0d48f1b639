/*
 * Plays the routines that create child records and the handlers that set up, place and turn such
 * actors. The spawners ask resident_actor_alloc for a record, then write a variant number and one
 * shared behaviour address into it. The handlers work on self: some store a resource word and pass
 * fixed numbers to a resident routine, others step through small states kept in self and gated by
 * progress bytes at fixed addresses. Prepared answers stand in for the resident routines, so a row
 * can also check what memory holds at the moment of a call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), caller = record(1), child = record(2), parent = record(3), part = record(4);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80051B70 = 0x80051B70, resident_80077B38 = 0x80077B38,
                  resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C,
                  resident_80074590 = 0x80074590, resident_8007703C = 0x8007703C, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80;
// The first places belong to the spawned child and the next ones to the actor being handled. The
// mem places are bytes and words at fixed addresses, read by several routines, and the sweep also
// writes 0x800BFA2C.
constexpr Place behaviour = child.u32(0x1C), variant = child.u8(3), child_parent = child.u32(0x10),
                flag_byte = child.u8(0x28), call_flag = self.u8(1), state = self.u8(4), sub_state = self.u8(5),
                sweep_step = self.u8(6), heading = self.u16(0x56), progress_gate = mem.u8(0x800BF816),
                step_number = mem.u8(0x800BF817), progress_800BFA2C = mem.u8(0x800BFA2C),
                progress_800BFA3C = mem.u8(0x800BFA3C), resource_800ECF80 = mem.u32(0x800ECF80);

TEST(VariantSpawners, InstallTheBehaviourAndTheVariant) {
    // Both spawners behave alike except for the variant number they store, so one table of rows
    // serves the pair.
    for (const auto& [spawner, sub_kind] : {std::pair{0x8011718C, 3}, std::pair{0x80117444, 8}}) {
        // The flag byte is combined with 0x80 by OR: 0x05 becomes 0x85, and 0x80 stays 0x80, where
        // an addition would wrap the byte to 0. The spawner returns the new child. When the
        // allocator answers 0 it returns 0 and must store nothing, as there is no record to write
        // to.
        play({"stage-f-01", spawner, {caller}, {{flag_byte, 0x05}}, {{resident_actor_alloc, child}}},
             {
                 {"a child",
                  {},
                  {},
                  {{resident_actor_alloc, caller, 0, 3, 16}},
                  only({{variant, sub_kind}, {behaviour, 0x80116B88}, {child_parent, caller}, {flag_byte, 0x85}}),
                  child},
                 {"bit 0x80 already set", {flag_byte, 0x80}, {}, {resident_actor_alloc}, {flag_byte, 0x80}, child},
                 {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
             });
    }
    // These two make the same allocator call but don't link the child to its caller: child_parent
    // isn't written and flag_byte keeps its 0x05.
    for (const auto& [spawner, sub_kind] : {std::pair{0x801173A8, 7}, std::pair{0x801175B8, 9}}) {
        play({"stage-f-01", spawner, {caller}, {{flag_byte, 0x05}}, {{resident_actor_alloc, child}}},
             {
                 {"alone",
                  {},
                  {},
                  {{resident_actor_alloc, caller, 0, 3, 16}},
                  only({{variant, sub_kind}, {behaviour, 0x80116B88}}),
                  child},
                 {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
             });
    }
    // The second argument ends up in the child's byte +0x5E. Passing 0x101 shows that just its low
    // byte is kept, which gives 1. The allocator gets 2 as its second argument here, where the
    // other spawners pass 0.
    play({"stage-f-01", 0x80117344, {caller, 0x101}, {}, {{resident_actor_alloc, child}}},
         {
             {"a follower",
              {},
              {},
              {{resident_actor_alloc, caller, 2, 3, 16}},
              only({{variant, 6}, {behaviour, 0x80116B88}, {child_parent, caller}, {child.u8(0x5E), 1}}),
              child},
             {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

TEST(VariantHandlers, ResourceSetUps) {
    // The 0xEE fill covers the first 0x60 bytes of self, so a field that must be cleared can't
    // pass by having been zero beforehand.
    const Values start = fill(self, 0x60, 0xEE) + Values{{resource_800ECF80, 0x80190000}};
    // This is checked at the time of the call: self +0x3C must hold the resource word before
    // resident_80077B38 runs, so the store can't be moved behind the call.
    const auto with_resource = with({self.u32(0x3C), 0x80190000});
    // Heads the ordered list of stores of the four set-ups below. The first of them also writes
    // fixed halves to +0x2E, +0x32 and +0x36, and returns 6850, the value of its last store.
    const Values resource_first{{self.u32(0x3C), 0x80190000}};
    // Each set-up's stores, in the order that the game makes them.
    play({"stage-f-01", 0x801171EC, {self}, start}, {{"the fixed resource set-up",
                                                      {},
                                                      {},
                                                      {{resident_80077B38, self, 0x8013FF68, 12, with_resource}},
                                                      {},
                                                      6850,
                                                      resource_first
                                                          + Values{{self.u8(0x0B), 16},
                                                                   {self.u16(0x2E), 1662},
                                                                   {self.u16(0x32), -2800},
                                                                   {self.u8(0x0D), 0},
                                                                   {self.u16(0x5C), 0},
                                                                   {self.u16(0x5A), 0},
                                                                   {self.u8(0x47), 0},
                                                                   {self.u8(0x08), 0},
                                                                   {self.u16(0x36), 6850}}}});
    // Number 13 stores 240 in byte +0x08 and returns the same value. It writes neither +0x0D nor
    // the halves from +0x2E on, so those must keep their fill.
    play({"stage-f-01", 0x801173EC, {self}, start}, {{"the resource set-up of number 13",
                                                      {},
                                                      {},
                                                      {{resident_80077B38, self, 0x8013FF68, 13, with_resource}},
                                                      {},
                                                      240,
                                                      resource_first
                                                          + Values{{self.u8(0x0B), 16},
                                                                   {self.u16(0x5C), 0},
                                                                   {self.u16(0x5A), 0},
                                                                   {self.u8(0x47), 0},
                                                                   {self.u8(0x08), 240}}}});
    // The result is 16, the value stored at +0x0B in the middle of the list, and not the 0 of the
    // last store. Order matters in this list: +0x0D and +0x5C are cleared before +0x0B is written.
    play({"stage-f-01", 0x801174A4, {self}, start}, {{"the resource set-up of number 7",
                                                      {},
                                                      {},
                                                      {{resident_80077B38, self, 0x8013FF68, 7, with_resource}},
                                                      {},
                                                      16,
                                                      resource_first
                                                          + Values{{self.u8(0x0D), 0},
                                                                   {self.u16(0x5C), 0},
                                                                   {self.u8(0x0B), 16},
                                                                   {self.u16(0x5A), 0},
                                                                   {self.u8(0x47), 0},
                                                                   {self.u8(0x08), 0}}}});
    // Number 16 differs from number 13 in the number passed to the resident call and in the extra
    // store of 1 to +0x0D, right after +0x0B.
    play({"stage-f-01", 0x801175FC, {self}, start}, {{"the resource set-up of number 16",
                                                      {},
                                                      {},
                                                      {{resident_80077B38, self, 0x8013FF68, 16, with_resource}},
                                                      {},
                                                      240,
                                                      resource_first
                                                          + Values{{self.u8(0x0B), 16},
                                                                   {self.u8(0x0D), 1},
                                                                   {self.u16(0x5C), 0},
                                                                   {self.u16(0x5A), 0},
                                                                   {self.u8(0x47), 0},
                                                                   {self.u8(0x08), 240}}}});
    // Each reads the resource word between its two saves.
    for (const Address set_up : {0x801171EC, 0x801173EC, 0x801174A4, 0x801175FC}) {
        // This row fixes the order of memory accesses, not just the final values: save s0, load
        // the resource word, save ra, then store the word in self. The closing etc leaves the
        // later accesses open.
        play({"stage-f-01", set_up, {self}, start},
             {{.name = "between the saves",
               .accesses = {save(s0), load(resource_800ECF80), save(ra), store(self.u32(0x3C)), etc}}});
    }
}

TEST(VariantHandlers, OneCallHandlers) {
    // Two calls in a fixed order, with no store to memory by the handler itself.
    play({"stage-f-01", 0x801172F0, {self}}, {{"resident_80051B70 with 12 and 55",
                                               {},
                                               {},
                                               {{resident_80051B70, self, 12, 55}, {resident_800517F8, self}},
                                               only()}});
    // The handler hands back the answer of the resident call: 7 goes in and 7 comes out.
    play({"stage-f-01", 0x80117324, {self}, {}, {{resident_8007778C, 7}}},
         {{"one resident_8007778C call", {}, {}, {{resident_8007778C, self}}, only(), 7}});
    // With the gate byte clear, the handler puts the actor into state 3 and makes no call. The 3
    // it returns is the value it has just stored.
    play({"stage-f-01", 0x8011725C, {self}},
         {
             {"byte 0x800BF816 clear", {}, {}, {}, only({state, 3}), 3},
             {"byte 0x800BF816 set", {progress_gate, 1}, {}, {{resident_8007778C, self}}, only()},
         });
    // Sub-state 0 waits for 0x800BFA3C and then just moves on; the resident call follows in a
    // later run, when sub_state is already 1. There call_flag must be set before resident_800517F8
    // is called. Sub-state 1 doesn't advance by itself, and sub-state 2 does nothing.
    play({"stage-f-01", 0x80117294, {self}},
         {
             {"waiting", {}, {}, {}, only(), 1},
             {"the flag is set: on", {progress_800BFA3C, 1}, {}, {}, only({sub_state, 1}), 1},
             {"sub-state 1: the resident_800517F8 call",
              {sub_state, 1},
              {},
              {{resident_800517F8, self, with({call_flag, 1})}},
              only({call_flag, 1})},
             {"sub-state 2", {sub_state, 2}, {}, {}, only(), 1},
         });
    // The order is checked here too: call_flag is 1 by the time resident_80077B5C runs, and that
    // routine's answer is the result.
    play({"stage-f-01", 0x8011765C, {self}, {}, {{resident_80077B5C, 5}}},
         {{"the flag, then resident_80077B5C",
           {},
           {},
           {{resident_80077B5C, self, with({call_flag, 1})}},
           only({call_flag, 1}),
           5}});
}

TEST(VariantHandlers, PlacementAheadOfTheParent) {
    // The handler follows two links: self +0x10 to the parent, then parent +0xC0 to its first
    // part. The part supplies -16 (0xFFF0) at +0x2C, 7 at +0x30 and 100 at +0x34. The heading
    // comes from the parent, not from the part.
    const Values start{{self.u32(0x10), parent},
                       {parent.u32(0xC0), part},
                       {parent.u16(0x56), 0x0800},
                       {part.u16(0x2C), {0xFFF0, 0, 7, 0, 100}}};
    // The offset is 50 units, scaled by a cosine or sine in which 4096 stands for 1. With cosine
    // 4096, x is -16 + 50 = 34 (0x0022). With cosine -1, the product -50 shifted right by 12
    // rounds down to -1, so x is -17 (0xFFEF). The sine is subtracted from z: 100 - 50 = 50. The
    // heading must be copied before resident_8007778C runs.
    play({"stage-f-01", 0x801174FC, {self}, start, {{resident_8007778C, 9}}},
         {
             {"along x, wrapping",
              {},
              {{resident_cos, 4096}, {resident_sin, 0}},
              {{resident_cos, 0x800}, {resident_sin, 0x800}, {resident_8007778C, self, with({heading, 0x800})}},
              only({{self.u16(0x2E), 0x0022}, {self.u16(0x32), 7}, {self.u16(0x36), 100}, {heading, 0x800}}),
              9},
             {"along z",
              {},
              {{resident_cos, -1}, {resident_sin, 4096}},
              {resident_cos, resident_sin, resident_8007778C},
              {{self.u16(0x2E), 0xFFEF}, {self.u16(0x36), 50}}},
         });
}

TEST(VariantHandlers, HeadingSweep) {
    // The sweep starts at heading -1024 (0xFC00), which is also the result. A nonzero 0x800BFA2C
    // selects step 10, a step for which the sweep has no work, so a turn that has already been
    // started or finished isn't played again.
    play({"stage-f-01", 0x80117048, {self}, {}}, {
                                                     {"0x800BFA2C zero: step 0",
                                                      {},
                                                      {},
                                                      {{resident_80051B70, self, 12, 20}},
                                                      only({{sweep_step, 0}, {heading, 0xFC00}}),
                                                      -1024},
                                                     {"0x800BFA2C set: step 10",
                                                      {progress_800BFA2C, 1},
                                                      {},
                                                      {resident_80051B70},
                                                      only({{sweep_step, 10}, {heading, 0xFC00}})},
                                                     {.name = "reads the progress byte before it saves",
                                                      .accesses = {load(progress_800BFA2C), save(s0), save(ra), etc}},
                                                 });
    // Both conditions must hold before the sweep does anything: 0x800BF816 nonzero and 0x800BF817
    // equal to 6. The first two rows break one of them at a time and expect no call.
    const Values gate_holds{{progress_gate, 1}, {step_number, 6}};
    // A turning frame takes 64 off the heading and compares the wrapped result as a signed half:
    // 0x8000 becomes 0x7FC0, which is positive, so the turn goes on. 0xF5C0 still counts as
    // turning, but the next value, 0xF580, ends it, and the heading is set back to 0xF600. The
    // step is read again after resident_80074590, so the 4 written during that call becomes 5.
    // resident_800517F8 is expected just in the row where call_flag is set.
    play({"stage-f-01", 0x8011709C, {self}, gate_holds},
         {
             {"byte 0x800BF816 clear", {progress_gate, 0}, {}, {}, only(), 0},
             {"byte 0x800BF817 not 6", {step_number, 5}, {}, {}, only(), 6},
             {"waiting", {}, {}, {{resident_8007703C, self}}, only(), 0},
             {"starting, with a step read after the resident_80074590 call",
              {progress_800BFA2C, 1},
              {resident_80074590, sets({sweep_step, 4})},
              {resident_8007703C, {resident_80074590, 133, 0, 0}},
              only({sweep_step, 5})},
             {"turning", {{sweep_step, 1}, {heading, 0xF600}}, {}, {resident_8007703C}, only({heading, 0xF5C0})},
             {"a heading that wraps",
              {{sweep_step, 1}, {heading, 0x8000}},
              {},
              {resident_8007703C},
              only({heading, 0x7FC0})},
             {"the end of the turn",
              {{sweep_step, 1}, {heading, 0xF5C0}, {call_flag, 1}},
              {},
              {resident_8007703C, {resident_800517F8, self}},
              only({{heading, 0xF600}, {progress_800BFA2C, 2}, {sweep_step, 2}})},
             {"done", {sweep_step, 2}, {}, {resident_8007703C}, only()},
         });
}

}  // namespace
}  // namespace test

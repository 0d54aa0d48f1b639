/*
 * Plays the spawn routines of the stage-e modules and checks what they ask of the allocator, what
 * they write into the record it answers and what they return. The shared pattern is one call to
 * resident_actor_alloc, then a kind in byte 3 of the new record and the address
 * kind_switched_behaviour at +0x1C. An allocator answer of 0 ends the routine before it has
 * written anything. The tests differ in where the kind comes from: fixed in the routine, passed as
 * an argument, chosen by comparing a value, or taken from the parent's own byte 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), made = record(1);
constexpr Address resident_actor_alloc = 0x80072DDC, kind_switched_behaviour = 0x80112100;

TEST(KindSwitchedSpawners, MakeTheirKinds) {
    const struct {
        Address spawner;
        // The allocator's second argument does not follow the kind: the first routine passes 1 for
        // kind 0, the second passes 0 for kind 2.
        int alloc_a1, kind;
    } spawners[] = {{0x80112904, 1, 0}, {0x80112948, 0, 2}};
    for (const auto& s : spawners) {
        SCOPED_TRACE(s.spawner);
        play({"stage-e-02", s.spawner, {parent}, fill(made, 3, 0xEE), {resident_actor_alloc, made}},
             {
                 {"spawns",
                  {},
                  {},
                  {{resident_actor_alloc, parent, s.alloc_a1, 5, 3}},
                  only({{made.u8(3), s.kind}, {made.u32(0x1C), kind_switched_behaviour}}),
                  made},
                 {"none allocated", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
             });
    }
    // The argument 0x107 has 7 in its low byte, and 7 is what lands in byte 3, so the upper bits
    // are dropped rather than refused.
    play({"stage-e-02", 0x801128B8, {parent, 0x107}, fill(made, 3, 0xEE), {resident_actor_alloc, made}},
         {
             {"any kind, from its low byte",
              {},
              {},
              {{resident_actor_alloc, parent, 1, 5, 3}},
              only({{made.u8(3), 7}, {made.u32(0x1C), kind_switched_behaviour}}),
              made},
             {"none allocated", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

TEST(KindSwitchedSpawners, TheHostMayEnterAfterTheFirstInstruction) {
    for (const char* module : {"stage-e-01", "stage-e-03"}) {
        SCOPED_TRACE(module);
        // Entry is four bytes past 0x801128B8, so the instruction that lowers sp has been skipped.
        // s0 and ra therefore land at +16 and +20 of the caller's stack, and the closing code
        // still adds 24, which leaves sp at stack + 24.
        play({module, 0x801128BC, {parent, 5}, {{s0, 0x1234}, {ra, 0x80109000}}, {resident_actor_alloc, made}},
             {{.name = "stores into the caller's frame",
               .calls = {{resident_actor_alloc, parent, 1, 5, 3}},
               .holds = {{stack.u32(16), {0x1234, 0x80109000}}, {made.u8(3), 5}, {sp, stack + 24}, {s0, 0x1234}},
               .result = made,
               .exit = 0x80109000}});
    }
}

TEST(KindSwitchedSpawners, TheSpawnerByValueWritesByte800BF9FF) {
    const Values byte_800BF80A_set = {{mem.u8(0x800BF80A), 1}};
    // The kind is the value plus 7: 124 gives 131 and 125 gives 132, while 126 leaves byte 3 and
    // 0x800BF9FF unwritten. 380 is 0x17C, so its low byte 124 is stored at 0x800BF80B, yet the
    // comparison sees the whole word and picks no kind. The progress bytes stay untouched when
    // nothing was allocated, so their stores belong after the null test.
    play({"stage-e-02", 0x80112808, {124}, {}, {resident_actor_alloc, made}},
         {
             {"value 124",
              {},
              {},
              {{resident_actor_alloc, 0, 0, 5, 3}, {0x8004D650, 124, 1}},
              only({byte_800BF80A_set,
                    {mem.u8(0x800BF80B), 124},
                    {made.u32(0x1C), kind_switched_behaviour},
                    {made.u8(3), 131},
                    {mem.u8(0x800BF9FF), 3}})},
             {"value 125",
              {a0, 125},
              {},
              {etc},
              only({byte_800BF80A_set,
                    {mem.u8(0x800BF80B), 125},
                    {made.u32(0x1C), kind_switched_behaviour},
                    {made.u8(3), 132},
                    {mem.u8(0x800BF9FF), 4}})},
             {"another value",
              {a0, 126},
              {},
              {resident_actor_alloc, {0x8004D650, 126, 1}},
              only({byte_800BF80A_set, {mem.u8(0x800BF80B), 126}, {made.u32(0x1C), kind_switched_behaviour}})},
             {"the whole word counts",
              {a0, 380},
              {},
              {etc},
              only({byte_800BF80A_set, {mem.u8(0x800BF80B), 124}, {made.u32(0x1C), kind_switched_behaviour}})},
             {"none allocated", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only()},
         });
}

TEST(KindSwitchedSpawners, Kinds6And7StandWhereTheirParentDoes) {
    const Values parent_at = {{parent.u16(0x2E), 1000}, {parent.u16(0x32), 0xE54E}, {parent.u16(0x36), 3}};
    const Values at_parent = {{made.u16(0x2E), 1000},
                              {made.u16(0x32), 0xE54E},
                              {made.u16(0x36), 3},
                              {made.u32(0x1C), kind_switched_behaviour}};
    // The low bit of the parent's byte 3 is added to 6, so 0x80 gives 6 and 0x81 gives 7; bit 7
    // has no part in it.
    play({"stage-e-02", 0x80112DD8, {parent}, parent_at, {resident_actor_alloc, made}},
         {
             {"even",
              {parent.u8(3), 0x80},
              {},
              {{resident_actor_alloc, parent, 0, 5, 3}},
              only({at_parent, {made.u8(3), 6}}),
              made},
             {"odd", {parent.u8(3), 0x81}, {}, {resident_actor_alloc}, only({at_parent, {made.u8(3), 7}}), made},
             {"none allocated", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

}  // namespace
}  // namespace test

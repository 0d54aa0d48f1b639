/*
 * Checks the routine that makes a slotted actor for a parent, given a variant and a slot number.
 * It first looks for the slot's bit in one of two bytes, then asks resident_actor_alloc for a
 * record, and last fills in the main routine's address, the variant, the slot and the mode. The
 * answer is the new actor, or 0 when the bit holds it back or no record is free.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), actor = record(1);
constexpr Address resident_actor_alloc = 0x80072DDC;

TEST(SlottedActors, Spawner) {
    // 0x80124E74 is the main routine that the actor will run; mode 0 means riding for variant 0
    // and pacing for variants 1 and 4.
    const Values made = {{actor.u32(0x1C), 0x80124E74}, {actor.u8(0x5E), 0}};
    // The three modules have the routine at the same address and must behave alike, so they share
    // one set of rows.
    for (const char* module : {"stage-d-07", "stage-d-16", "stage-d-60"}) {
        // 0x80 in 0x800BF9E8 holds back slot 7 of variants 1 and 5, and 0x01 in 0x800BF9E7 slot 0
        // of variant 0. Just the low byte of a1 counts, so 0x105 is variant 5. If the parent's bit
        // in 0x800BF9CC is already set, variant 0 starts in mode 1 at the parent's position, as if
        // it had ridden and been let go.
        play({module, 0x801252C0, {parent, 1, 7}, {{mem.u8(0x800BF9E8), 0x80}, {mem.u8(0x800BF9E7), 0x01}}},
             {
                 {"held back by its bit", {}, {}, {}, only(), 0},
                 {"slots beyond the byte are never held back",
                  {a2, 9},
                  {resident_actor_alloc, actor},
                  {{resident_actor_alloc, parent, 1, 2, 15}},
                  only({made, {actor.u16(0x60), 9}, {actor.u8(3), 1}}),
                  actor},
                 {"variant 5 from the low byte", {{a1, 0x105}, {a2, 7}}, {resident_actor_alloc, actor}, {}, {}, 0},
                 {"no actor free", {a2, 3}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
                 {"variant 2 has no bit",
                  {{a1, 2}, {a2, 0}},
                  {resident_actor_alloc, actor},
                  {resident_actor_alloc},
                  {{actor.u8(3), 2}, made},
                  actor},
                 {"variant 0, its parent's detach bit clear",
                  {{a1, 0}, {a2, 1}, {parent.u8(3), 2}, {mem.u8(0x800BF9CC), 3}, {parent.s16(0x2E), {5}}},
                  {resident_actor_alloc, actor},
                  {resident_actor_alloc},
                  only({made, {actor.u16(0x60), 1}}),
                  actor},
                 {"variant 0, its parent's detach bit set",
                  {{a1, 0},
                   {a2, 1},
                   {parent.u8(3), 2},
                   {mem.u8(0x800BF9CC), 4},
                   {parent.s16(0x2E), {5}},
                   {parent.s16(0x32), 6},
                   {parent.s16(0x36), 7}},
                  {resident_actor_alloc, actor},
                  {resident_actor_alloc},
                  only({{actor.u32(0x1C), 0x80124E74},
                        {actor.u16(0x60), 1},
                        {actor.u8(0x5E), 1},
                        {actor.s16(0x2E), {5}},
                        {actor.s16(0x32), 6},
                        {actor.s16(0x36), 7}}),
                  actor},
                 {"variant 0, held back by its bit", {{a1, 0}, {a2, 0}}, {}, {}, only(), 0},
             });
    }
}

}  // namespace
}  // namespace test

/*
 * Checks a spawner that asks for a record and fills in two fields of it, and two setters that each
 * store a fixed word at 0x800BF850. The three routines return 1 in every case here, so the
 * spawner's result does not tell whether a record was obtained.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record caller = record(0), new_actor = record(1);
constexpr Address spawn_variant_2 = 0x8010C1D4, set_transfer_pending_1 = 0x8010C218,
                  set_transfer_pending_2 = 0x8010C228, resident_actor_alloc = 0x80072DDC;
constexpr Place transfer_pending = mem.u32(0x800BF850);

TEST(StageRTransferWordSetters, SpawnerMakesAFourVariantActorOfVariant2) {
    // The request is the same in both rows. When it yields 0 nothing may be stored, or the fields
    // at +0x1C and +3 would be written relative to address 0.
    const Calls allocated{{resident_actor_alloc, caller, 0, 3, 16}};
    play({"stage-r", spawn_variant_2, {caller}},
         {
             {.name = "a free record",
              .answers = {resident_actor_alloc, new_actor},
              .calls = allocated,
              .holds = only({{new_actor.u32(0x1C), 0x8010CA1C}, {new_actor.u8(3), 2}, {v1, new_actor}}),
              .result = 1,
              .stores = {{new_actor.u32(0x1C), 0x8010CA1C}, {new_actor.u8(3), 2}}},
             {.name = "resident_actor_alloc returns 0",
              .answers = {resident_actor_alloc, 0},
              .calls = allocated,
              .holds = only(),
              .result = 1,
              .stores = {}},
         });
}

TEST(StageRTransferWordSetters, SettersWriteTheWholeWord) {
    // With every bit set beforehand a narrower store shows: a byte store of 1 would leave
    // 0xFFFFFF01.
    const Values set_before{transfer_pending, 0xFFFFFFFF};
    // v1 is left with the base of the address: 0x800C0000 - 0x7B0 = 0x800BF850.
    play({"stage-r", set_transfer_pending_1, {}, set_before},
         {{.name = "to 1",
           .calls = {},
           .holds = only({{v1, 0x800C0000}, {transfer_pending, 1}}),
           .result = 1,
           .stores = {{transfer_pending, 1}}}});
    play({"stage-r", set_transfer_pending_2, {}, set_before},
         {{.name = "to 2",
           .calls = {},
           .holds = only({{v1, 0x800C0000}, {transfer_pending, 2}}),
           .result = 1,
           .stores = {{transfer_pending, 2}}}});
}

}  // namespace
}  // namespace test

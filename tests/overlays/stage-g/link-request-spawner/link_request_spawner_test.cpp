/*
 * Checks that the routine at 0x8010A6E8 asks for a record, fills in its kind, behaviour and flag
 * bit and returns it, or returns 0 when none is free.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record made = record(1);
constexpr Address spawn_link_request_actor = 0x8010A6E8, resident_actor_alloc_alt = 0x8007A980;
constexpr Place kind = made.u8(2), behaviour = made.u32(0x1C), flags = made.u8(0x28);

TEST(StageGLinkRequestSpawner, MakesTheLinkRequestRecord) {
    // Starting flags at 0x15 shows that 0x80 is added and the other bits are kept, giving 0x95.
    play({"stage-g-01", spawn_link_request_actor, {}, {{flags, 0x15}, {kind, 9}}},
         {
             {"made",
              {},
              {resident_actor_alloc_alt, made},
              {{resident_actor_alloc_alt, 0, 3, 1}},
              only({{behaviour, 0x8010A528}, {kind, 1}, {flags, 0x95}}),
              made},
             {"none free", {}, {resident_actor_alloc_alt, 0}, {{resident_actor_alloc_alt, 0, 3, 1}}, only(), 0},
         });
}

// flags already holds 0x80 here, so setting that bit again leaves no change to list.
TEST(StageGLinkRequestSpawner, TheAreaEntrySetsUpTheRecordInV0) {
    // Entered with the frame open and its return address saved.
    play({.modules = "stage-g-01",
          .start = 0x8010A704,
          .given = {{v0, made}, {stack.u32(16), 0x80101234}, {flags, 0x80}}},
         {{.name = "set up",
           .calls = {},
           .holds = only({{behaviour, 0x8010A528}, {kind, 1}}),
           .result = made,
           .exit = 0x80101234}});
}

}  // namespace
}  // namespace test

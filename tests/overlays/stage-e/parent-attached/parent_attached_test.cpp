/*
 * Runs routines of three stage-e modules by address on prepared records and compares their calls,
 * memory and results with the rows. In the first test an actor takes its position from its parent
 * and may then make a further record; in the second an object is made behind a one-time bit. Rows
 * start from the scene given to play and override a few values of it. Two modules are entered
 * midway, so the registers and stack that the earlier half would have left are supplied by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), made = record(2);
constexpr Address resident_80051D20 = 0x80051D20, resident_800517F8 = 0x800517F8, resident_actor_alloc = 0x80072DDC,
                  spawn_kind_2_object = 0x80112948;
constexpr Place progress_800BF9FC = mem.u8(0x800BF9FC), progress_800BFA06 = mem.u8(0x800BFA06);

// The three halfwords that resident_80051D20 leaves at 0x1F8000C0 land four bytes apart from
// +0x2E, while +0x56 comes from the parent's own +0x56.
const Values placed = {{self.u16(0x2E), 1}, {self.u16(0x32), 2}, {self.u16(0x36), 3}, {self.u16(0x56), 0x345}};

TEST(ParentAttached, PlacesTheActorAtItsParent) {
    const Calls placing = {{resident_80051D20, parent, self + 0x88, 0x1F8000C0},
                           {resident_800517F8, self, with(placed)}};
    const Values scene = {{self.u32(0x10), parent}, {parent.u16(0x56), 0x345}, {self.s16(0xE), 5}};
    play({"stage-e-02", 0x8012866C, {self}, scene, {resident_80051D20, sets({mem.u16(0x1F8000C0), {1, 2, 3}}, 0)}},
         {{"placed", {}, {}, placing, only({placed, {mem.u16(0x1F8000C0), {1, 2, 3}}})}});
    const Values spawned = {{made.u32(0x1C), 0x801236CC}, {made.u8(3), 0}, {self.u8(0), 3}};
    play(
        {"stage-e-02",
         0x801286F4,
         {self},
         scene + Values{fill(made, 3, 0xEE)},
         {{resident_80051D20, sets({mem.u16(0x1F8000C0), {1, 2, 3}}, 0)}, {resident_actor_alloc, made}}},
        {
            {"spawns on every call",
             {},
             {},
             placing + Calls{{resident_actor_alloc, self, 0, 2, 30}},
             {placed, spawned}},
            {"+0xE not 5", {self.s16(0xE), 6}, {}, placing, {{self.u8(0), 0}}},
            {"bit 0 of 0x800BFA06 set", {progress_800BFA06, 1}, {}, placing, {{self.u8(0), 0}}},
            {"none allocated", {}, {resident_actor_alloc, 0}, placing + Calls{resident_actor_alloc}, {{self.u8(0), 0}}},
        });
    // Entry is past the placing, so self arrives in s3 and not as an argument. The return address
    // is read from sp + 32, and the routine must release all 40 bytes of its frame.
    for (const char* module : {"stage-e-27", "stage-e-32"}) {
        SCOPED_TRACE(module);
        play({module,
              0x80128760,
              {},
              {{s3, self}, {self.s16(0xE), 5}, {sp, stack}, {stack.u32(32), 0x80109000}},
              {resident_actor_alloc, made}},
             {{.name = "entered after the placing",
               .calls = {{resident_actor_alloc, self, 0, 2, 30}},
               .holds = {spawned, {sp, stack + 40}},
               .exit = 0x80109000}});
    }
}

TEST(ParentAttached, TheGateSpawnsOncePerBit) {
    // Argument 3 selects bit 3, so 0x01 becomes 0x09. The bit is taken even when the spawn answers
    // 0, so a failed spawn is not tried again. Argument 9 selects 0x200, which a byte cannot hold,
    // so it neither blocks nor gets stored.
    play({"stage-e-02",
          0x801287D0,
          {self, 3},
          {{self.s16(0x32), -1999}, {progress_800BF9FC, 0x01}},
          {spawn_kind_2_object, made}},
         {
             {"spawns",
              {},
              {},
              {{spawn_kind_2_object, self}},
              only({{progress_800BF9FC, 0x09}, {self.u8(0xBF), 2}}),
              made},
             {"already set", {progress_800BF9FC, 0x08}, {}, {}, only(), 0},
             {"y below -1999", {self.s16(0x32), -2000}, {}, {}, only(), 0},
             {"nothing made, the bit still set",
              {},
              {spawn_kind_2_object, 0},
              {spawn_kind_2_object},
              only({{progress_800BF9FC, 0x09}, {self.u8(0xBF), 2}}),
              0},
             {"a bit past the byte spawns every time",
              {a1, 9},
              {},
              {spawn_kind_2_object},
              only({{self.u8(0xBF), 2}}),
              made},
         });
}

}  // namespace
}  // namespace test

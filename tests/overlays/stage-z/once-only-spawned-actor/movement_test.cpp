// The once-only spawned actor's bob on its parent and its hops.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), part = record(2);
constexpr Address resident_80051D90 = 0x80051D90, resident_rand = 0x8009A450, resident_8004766C = 0x8004766C,
                  resident_80049250 = 0x80049250, resident_8003116C = 0x8003116C;
constexpr Place state = self.u8(5), speed = self.s16(0x50), acceleration = self.s16(0x52), offset = self.s16(0x6C),
                vertical_speed = self.s16(0x4A), fine_y = self.s32(0x30);

TEST(OnceOnlySpawnedActorMovement, BobsOnItsParent) {
    const Values on_parent{
        {parent.u32(0xC0), part}, {parent.u8(0x5F), 1}, {mem.s16(0x1F8000C0), {10, 20, 30}}, {fine_y, 0x00000100}};
    const Calls placed{{resident_80051D90, part, self + 0x60, 0x1F8000C0}};
    play({"stage-z-01", 0x80126B34, {self, parent}, on_parent},
         {{"starts",
           {},
           {},
           placed,
           {{speed, 0x2000},
            {state, 1},
            {self.s16(0x40), 0},
            {acceleration, -0x800},
            {offset, 0},
            {self.s16(0x2E), 10},
            {self.s16(0x32), 20},
            {self.s16(0x36), 30},
            {fine_y, 0x00140100}}},
          {"bobs",
           {{state, 1}, {speed, 0x1800}, {acceleration, -0x800}, {offset, 0x2000}},
           {},
           placed,
           {{speed, 0x1000}, {offset, 0x3800}, {fine_y, 0x00140100 + (0x3800 << 8)}}},
          {.name = "swings again",
           .given = {{state, 1}, {speed, -0x1800}, {acceleration, -0x801}},
           .holds = {{speed, 0x2000}, {acceleration, -0x800}}},
          {.name = "at the end of a swing",
           .given = {{state, 1}, {speed, -0x1800}, {acceleration, -0x800}},
           .holds = {{speed, -0x2000}, {state, 1}}},
          {"parent byte +0x5F cleared", {{state, 1}, {parent.u8(0x5F), 0}}, {}, placed, {state, 2}},
          {.name = "last swing",
           .given = {{state, 2}, {speed, -0x1800}, {acceleration, -0x801}, {self.u8(0x5E), 1}},
           .holds = {{self.u8(0x5E), 0}, {state, 0}}},
          {"position only", {state, 3}, {}, placed},
          {.name = "made to drop",
           .given = {{mem.u8(0x800BF9CC), 0x80}, {state, 1}},
           .holds = only({{self.u8(0x5E), 2}, {state, 0}, {self.u8(0), 1}})}});
}

TEST(OnceOnlySpawnedActorMovement, Hops) {
    const Values hopping{{self.s16(0x84), {80, 144}}, {fine_y, 0x60000}, {self.s16(0x2E), 5}, {self.s16(0x36), 7}};
    play({"stage-z-01", 0x80126CD4, {self}, hopping, {{resident_80049250, 1}}},
         {{"a strong one",
           {},
           {{resident_rand, -3}},
           {resident_rand},
           only({{state, 1}, {vertical_speed, -5120}, {speed, 384}})},
          {"a weak one",
           {},
           {{resident_rand, -4}},
           {resident_rand},
           only({{state, 1}, {vertical_speed, -3072}, {speed, 512}})},
          {.name = "rises",
           .given = {{state, 1}, {vertical_speed, -512}, {speed, 512}},
           .holds = only({{vertical_speed, 0}, {fine_y, 0x60000 - 512 * 256}})},
          {.name = "tops out",
           .given = {{state, 1}, {vertical_speed, -511}, {speed, 512}},
           .holds = {{vertical_speed, 1}, {state, 2}}},
          {"falls",
           {{state, 2}, {vertical_speed, 100}, {speed, 512}},
           {{resident_80049250, 0}},
           {{resident_8004766C, self, 100 << 8, 512}, {resident_80049250, self, 0, 64}},
           only({{vertical_speed, 612}, {fine_y, 0x60000 + 100 * 256}})},
          {"lands",
           {{state, 2}, {vertical_speed, 100}, {speed, 512}},
           {},
           {resident_8004766C,
            resident_80049250,
            {resident_8003116C, 8, stack + 16 - 40, -10,
             with({{stack.s16(18 - 40), 5}, {stack.s16(22 - 40), 6 + 64}, {stack.s16(26 - 40), 7}})}},
           {state, 0}},
          {.name = "beyond its steps", .given = {state, 3}, .calls = {}, .holds = only()}});
}

TEST(OnceOnlySpawnedActorMovement, ReadsItsHeightBeforeItsRiseIsStored) {
    play({"stage-z-01", 0x80126CD4, {self}, {{fine_y, 0x60000}, {vertical_speed, -512}, {speed, 512}}},
         {{.name = "rising",
           .given = {state, 1},
           .accesses = {load(state), load(fine_y), load(vertical_speed), load(speed), store(vertical_speed, 0),
                        store(fine_y, 0x60000 - 512 * 256)}}});
}

}  // namespace
}  // namespace test

// The object tied to bit 0 of progress byte 0x800BF9BA: its set-up by the progress bits, the hit test and the hit.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1), linked = record(2);
// Bit 0 of `flags` is set by a hit and read back at set-up. Bit 1, when set, keeps the set-up from
// making a variant 1 companion.
constexpr Place life = self.u8(4), byte_05 = self.u8(5), half_58 = self.u16(0x58), y = self.u16(0x32),
                flags = mem.u8(0x800BF9BA), companion_mode = companion.u8(0x5E);
// stage Z: spawn_four_variant_object "creates a companion record".
constexpr Address spawn_four_variant_object = 0x80112CD8, resident_80051B70 = 0x80051B70,
                  resident_80041194 = 0x80041194, resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250,
                  resident_80027144 = 0x80027144, resident_80074590 = 0x80074590, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;

// With bit 0 clear, set-up stores the companion at +0x10 before it asks resident_80051B70, so a
// nonzero answer leaves that pointer written and life still 0. With bit 0 set, life goes straight
// to 3; a companion is made only if bit 1 is clear, and it takes over the object's three position
// halves unless the spawn answers 0.
TEST(ProgressFlagObject, SetsUpByItsProgressBit) {
    // The 0xEE fill makes a field that is written as 0 differ from one that is left alone, so
    // `only` can tell them apart. Life comes after the fill because it has to override it.
    play({"stage-z-01",
          0x80120160,
          {self},
          {fill(self, 0x100, 0xEE), {life, 0}},
          {{spawn_four_variant_object, companion}}},
         {{"resident_80051B70 answering nonzero",
           {},
           {resident_80051B70, 1},
           {{spawn_four_variant_object, self, 0}, {resident_80051B70, self, 12, 91}},
           only({self.u32(0x10), companion})},
          {"set up",
           {},
           {},
           {spawn_four_variant_object, resident_80051B70, {resident_80041194, self, 0, 0, 0, with({life, 1})}},
           only({{self.u32(0x10), companion},
                 {self.u8(0), 1},
                 {self.u16(0x80), 64},
                 {self.u16(0x82), {128, 128, 128}},
                 {self.u8(0x29), 0},
                 {self.u16(0x54), 0},
                 {half_58, 0},
                 {life, 1}})},
          {"hit, no variant 1 companion", {flags, 3}, {}, {}, only({life, 3})},
          {.name = "reads the progress bits once",
           .given = {flags, 3},
           .accesses = {etc, load(life), load(flags), store(life, 3), etc}},
          {"hit, companion at its position",
           {{flags, 1}, {self.s16(0x2E), 10}, {self.s16(0x32), 20}, {self.s16(0x36), 30}},
           {},
           {{spawn_four_variant_object, self, 1}},
           only({{companion.s16(0x2E), 10}, {companion.s16(0x32), 20}, {companion.s16(0x36), 30}, {life, 3}})},
          {"hit, func_80112CD8 answering 0",
           {flags, 1},
           {spawn_four_variant_object, 0},
           {{spawn_four_variant_object, self, 1}},
           only({life, 3})}});
}

// The hit test needs life 2 and byte +5 at 2 or 3. At life 1, or with byte +5 at 1, 4 or 0x80,
// only the two `live` calls are made.
TEST(ProgressFlagObject, AdvancesItsHalvesUntilHit) {
    const Calls live{{resident_8007778C, self}, {resident_800517F8, self}};
    // The halves start just below the 16-bit wrap: 0xFF00 + 0x200 becomes 0x100 and 0xFFF0 + 0x20
    // becomes 0x10. The halves at +0x84 and +0x86 give the last argument of resident_80049250,
    // 0x8000 - 10 = 0x7FF6. Progress bit 0x80 is there to show that a hit keeps the other bits:
    // 0x80 becomes 0x81.
    const Values tested{{life, 2},
                        {byte_05, 2},
                        {half_58, 0xFF00},
                        {y, 0xFFF0},
                        {self.u16(0x84), 10},
                        {self.u16(0x86), 0x8000},
                        {self.u32(0x10), companion},
                        {self.u32(0xC0), linked},
                        {linked.u32(0x40), 0x1234},
                        {companion_mode, 4},
                        {flags, 0x80}};
    // Both halves are advanced before resident_8004766C, so the hit test already sees the new
    // values. On a hit, life 3 and the progress bit are stored before resident_80074590 is called,
    // and the `live` calls still follow in the same run. A null companion pointer skips only the
    // change of its byte +0x5E from 4 to 5.
    play({"stage-z-01", 0x80120160, {self}, tested},
         {{"live", {life, 1}, {}, live, only()},
          {"handed to resident_8007A624", {life, 3}, {}, {{resident_8007A624, self}}, only()},
          {"life state 4", {life, 4}, {}, {}, only()},
          {"byte +5 at 1", {byte_05, 1}, {}, live, only()},
          {.name = "reads byte +5 once",
           .given = {byte_05, 1},
           .accesses = {etc, load(life), load(byte_05), {resident_8007778C, self}, etc}},
          {"byte +5 at 4", {byte_05, 4}, {}, live, only()},
          {"byte +5 at 0x80", {byte_05, 0x80}, {}, live, only()},
          {"resident_80049250 answering 0",
           {byte_05, 3},
           {},
           Calls{{resident_8004766C, self, with({{half_58, 0x100}, {y, 0x10}})}, {resident_80049250, self, 0, 0x7FF6}}
               + live,
           only({{half_58, 0x100}, {y, 0x10}})},
          {"hit",
           {},
           {resident_80049250, 1},
           Calls{resident_8004766C,
                 resident_80049250,
                 {resident_80027144, 0x1234, self + 0x2C, 2048, 24},
                 {resident_80074590, 131, 8, 0, with({{life, 3}, {flags, 0x81}})}}
               + live,
           only({{half_58, 0x100}, {y, 0x10}, {companion_mode, 5}, {life, 3}, {flags, 0x81}})},
          {"hit, without its companion",
           {self.u32(0x10), 0},
           {resident_80049250, 1},
           Calls{resident_8004766C, resident_80049250, resident_80027144, resident_80074590} + live,
           only({{half_58, 0x100}, {y, 0x10}, {life, 3}, {flags, 0x81}})}});
}

}  // namespace
}  // namespace test

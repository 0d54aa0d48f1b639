/*
 * Plays a barrier whose life byte takes it from set-up at 0, through standing at 1, to dwindling
 * at 2 and gone at 3. The handler calls dwindle while life is 2, and dwindle itself sets the 3.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Address dwindle = 0x80121CC8;

TEST(TallBarrier, Life) {
    constexpr Place zone = mem.u8(0x1F800207), struck = self.u8(0x2B);
    // Being struck only clears the struck byte; life stays at 1. A heading of 1023 in zone 21
    // takes the resident_8007703C path, while 1024 in zone 16 falls back to in_view.
    play({"stage-b-06", 0x80121E44, {self}, {{self.u32(0xC0), part}, {life, 1}}},
         {
             {"set-up",
              {life, 0},
              {},
              {{attach, self, 12, 29}},
              only({{part.s16(0), -232}, {extents, {250, 500, 1250, 1400}}, {flags, 1}, {life, 1}})},
             {"no part", {life, 0}, {attach, 1}, {attach}, only()},
             {"struck in vain",
              {{struck, 1}, {visible, 1}},
              {},
              {{resident_80040B48, 21}, in_view, {update_jointed, self}},
              only({struck, 0})},
             {"seen from afar", {{zone, 21}, {view_heading, 1023}}, {}, {{resident_8007703C, self}}},
             {"looking away", {{zone, 16}, {view_heading, 1024}}, {}, {in_view}},
             {"elsewhere", {zone, 15}, {}, {in_view}},
             {"overcome", {life, 2}, {}, {in_view, update_jointed, {dwindle, self}}},
         });
}

TEST(TallBarrier, DwindlesInSmoke) {
    constexpr Address rand = 0x8009A450, offset = 0x80070698;
    constexpr Place scale = self.u16(0xB8);
    // Each call takes 128 off the scale: 641 leaves 513 and goes on, 640 leaves 512 and ends it.
    // Effect positions add an offset to each whole part, so 1, 2, 3 with 10, 20, -30 give 11, 22,
    // -27; the fraction 5 is kept.
    play({"stage-b-06",
          dwindle,
          {self},
          {{step, 1}, {scale, 641}, {self.u32(0x2C), {0x10005, 0x20000, 0x30000}}},
          {offset, {10, 20, -30, 1}}},
         {
             {"starts",
              {step, 0},
              {},
              {{sound, 149, 15, 0}, {0x80133A30, self, 0}},
              only({{flags, 2}, {step, 1}, {mem.u8(0x800BFA07), 0x80}})},
             {"two effects",
              {},
              {rand, 2},
              {rand,
               {offset, 64},
               offset,
               offset,
               {effect, 1283, halves({5, 11, 0, 22, 0, -27}), -50},
               offset,
               offset,
               offset,
               {effect, 1283, halves({5, 2, 0, 3, 0, 4})}},
              only({scale, {513, 513, 513}})},
             {"three", {}, {rand, 1}, {etc, effect, etc, effect, etc, effect}},
             {"gone", {{tick, 1}, {scale, 640}}, {}, {}, {life, 3}},
         });
}

}  // namespace
}  // namespace test::objects

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Record part(int k) { return record(2 + k); }
constexpr Place state(int k) { return part(k).u8(0x3E); }

constexpr Place ready = self.u8(3), marker = self.u8(0x5E), mode = self.u16(0x60), override_part = self.s16(0x6C),
                override_reference = self.u16(0x6E), designated = self.u16(0x72), selector = self.u16(0x7A);

const Values parts = {{self.u32(0xBC),
                       {part(-1), part(0), part(1), part(2), part(3), part(4), part(5), part(6), part(7), part(8),
                        part(9), part(10), part(11)}},
                      {designated, 0x55}};

TEST(PairStart, StartsTwoMembers) {
    play({"stage-d-03 stage-d-42", 0x80131134, {self}, parts + Values{{mode, 2}}},
         {
             {"not ready", {{ready, 2}, {selector, 6}}, {}, {}, only()},
             {"no selector", {selector, 4}, {}, {}, only()},
             {"selector busy", {{selector, 2}, {state(2), 1}}, {}, {}, only()},
             {"second group, late",
              {selector, 6},
              {},
              {},
              only({{state(4), 1}, {state(5), 1}, {state(2), 2}, {designated, 6}})},
             {"turned reference",
              {{selector, 2}, {part(2).u16(0xC), 0x800}},
              {},
              {},
              only({{state(6), 1}, {state(7), 1}, {state(2), 2}, {designated, 4}})},
             {"override",
              {{selector, 3}, {marker, 2}, {override_part, 3}, {override_reference, 0xF800}},
              {},
              {},
              only({{state(10), 1}, {state(11), 1}, {state(3), 2}, {designated, 8}})},
             {"override for another part",
              {{selector, 3}, {marker, 2}, {override_part, 2}, {override_reference, 0xF800}},
              {},
              {},
              only({{state(8), 1}, {state(9), 1}, {state(3), 2}, {designated, 8}})},
             {"first selector", {selector, 1}, {}, {}, only({{state(0), 1}, {state(1), 3}})},
             {.name = "the selector part is read once for its mark",
              .given = {selector, 6},
              .accesses = {etc, store(state(5), 1), load(self.u32(0xC8)), load(state(2)), store(state(2), 2), etc}},
         });
    play({"stage-d-03", 0x80131134, {self}, parts},
         {{"one group", {selector, 2}, {}, {}, only({{state(3), 1}, {state(4), 1}, {state(2), 2}, {designated, 4}})},
          {"first selector below the array",
           {selector, 1},
           {},
           {},
           only({{state(-1), 1}, {state(0), 1}, {state(1), 2}})}});
}

constexpr Place actor_state = self.u8(5), sub_state = self.u8(6), count = self.u16(0x40), rate = self.u16(0x48),
                first = self.s16(0x64), second = self.s16(0x66), target_mode = self.u16(0x68), pitch = part(1).s16(8);

TEST(TurnSetUp, AimsByMode) {
    const Values turn = {{count, 16}, {actor_state, 1}, {sub_state, 4}, {marker, 0}};
    play({"stage-d-03",
          0x801313C4,
          {self},
          {{self.u32(0xC0), {part(0), part(1)}}, {marker, 3}, {first, 0x300}, {second, 0x500}}},
         {
             {"busy", {sub_state, 1}, {}, {}, only()},
             {"ends", {mode, 0x40}, {}, {}, only({marker, 0})},
             {"first", {pitch, 0x200}, {}, {}, only(turn + Values{{rate, 0x1000}})},
             {"high pitch", {{pitch, 0x0C00}, {first, 0x0400}}, {}, {}, only(turn + Values{{rate, 0x8000}})},
             {"mean", {{target_mode, 0x8001}, {pitch, 0x300}}, {}, {}, only(turn + Values{{rate, 0x1000}})},
             {"negative mean",
              {{target_mode, 1}, {first, -3}, {second, 0}},
              {},
              {},
              only(turn + Values{{rate, 0xFFF0}})},
             {"second", {{target_mode, 2}, {pitch, 0x600}}, {}, {}, only(turn + Values{{rate, 0xF000}})},
             {"caller's target, with a3 left alone",
              {{target_mode, 3}, {a2, 0x123}, {a3, 0x4567}, {pitch, 0x100}},
              {},
              {},
              only(turn + Values{{rate, 0x0230}, {a3, 0x4567}})},
         });
}

}  // namespace
}  // namespace test

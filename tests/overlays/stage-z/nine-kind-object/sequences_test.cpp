// The two sequenced kinds that swing shut when the area is entered and open again for the main actor.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), player{0x800E7E80};
constexpr Address start_shut = 0x80072EFC, shut = 0x80072F14, begin_visit = 0x80073260, open = 0x80072E60;
constexpr Address label = 0x800735F4, resident_80040B48 = 0x80040B48, resident_8004ED94 = 0x8004ED94,
                  sound = 0x80074590;
constexpr Place state = object.u8(5), step = object.u8(6), active = object.u8(0), touched = object.u8(0x29);
constexpr Place section = mem.u8(0x800BF871), gate = mem.u8(0x1F800137), granted = mem.u8(0x800BFA11);
constexpr Place transition = mem.u8(0x800BF80F), request = mem.u8(0x800BF839), destination = mem.u16(0x800BF83A);
constexpr Place lock = mem.s8(0x800BF80D);

const Values arriving{{touched, 1}, {player.u8(0x29), 1}};
const Calls closing{{label, object, 87}};

TEST(KindF5Sequence, ShutsCountsDownAndTurnsAway) {
    const Scene scene{
        "stage-z-01",
        0x80128694,
        {object},
        {{mem.u32(0x80109CA0), {0x801286D8, 0x80128720, 0x80128748, 0x80128778, 0x8012881C, 0x801288B0}}}};
    play(scene,
         {{"entered",
           {section, 4},
           {},
           {{start_shut, object}, closing},
           only({{state, 1}, {active, 2}, {object.u16(0x50), 1024}, {object.u16(0x42), 15}})},
          {"entered elsewhere", {section, 3}, {}, {closing}, only({state, 3})},
          {"count runs out",
           {{state, 1}, {object.u16(0x42), 0}},
           {},
           closing,
           only({{state, 2}, {object.u16(0x42), 0xFFFF}})},
          {"count half way", {{state, 1}, {object.u16(0x42), 0x8000}}, {}, closing, only({object.u16(0x42), 0x7FFF})},
          {"waiting on the close", {state, 2}, {}, {{shut, object}, closing}, only()},
          {"shut", {state, 2}, {shut, 1}, {shut, closing}, only({{active, 1}, {state, 3}, {section, 7}})},
          {"no one at it", {{state, 3}, {touched, 0}, {player.u8(0x29), 1}}, {}, closing, only()},
          {"main actor busy", {{state, 3}, arriving, {player.u8(0x17B), 1}}, {}, closing, only()},
          {"turned away", {{state, 3}, arriving}, {}, {{resident_80040B48, 120}, closing}, only({state, 4})},
          {"scene running", {{state, 3}, arriving, {granted, 1}, {lock, -1}}, {}, {resident_80040B48, closing}, only()},
          {"let through",
           {{state, 3}, arriving, {granted, 1}},
           {},
           {{resident_80040B48, 120}, {begin_visit, object, 0x800BF808}, closing},
           only({{state, 5}, {gate, 2}, {mem.u8(0x800BF81E), 0}})},
          {"refusal",
           {{state, 4}, {gate, 2}},
           {},
           {{resident_8004ED94, 43, 65}, {sound, 25, 0, 15}, closing},
           only({{step, 1}, {gate, 0}})},
          {"refused, side matches",
           {{state, 4}, {step, 1}, {object.u8(0x5F), 1}, {player.u8(0x147), 3}},
           {},
           closing,
           only({{step, 0}, {state, 0}})},
          {"refused, other side",
           {{state, 4}, {step, 1}, {object.u8(0x5F), 2}, {player.u8(0x147), 2}},
           {},
           closing,
           only()},
          {"opening",
           {state, 5},
           {open, 1},
           {{open, object}, closing},
           only({{state, 6}, {transition, 2}, {request, 3}, {destination, 0x0501}})},
          {"over", {state, 6}, {}, closing, only()},
          {.name = "unknown case", .given = {{state, 2}, {mem.u32(0x80109CA0 + 8), 0x8013F000}}, .exit = 0x8013F000}});
}

TEST(KindF6Sequence, ShutsAndOpensForTheMainActor) {
    const Scene scene{"stage-z-01",
                      0x80128904,
                      {object},
                      {{mem.u32(0x80109CB8), {0x8012894C, 0x80128984, 0x801289AC, 0x801289BC, 0x80128A40}}}};
    play(scene, {{"entered",
                  {},
                  {},
                  {{start_shut, object}},
                  only({{state, 1}, {object.u16(0x50), 0xFC00}, {object.u16(0x40), 15}})},
                 {"screen flags", {mem.u8(0x800BF9C3), 1}, {}, {}, only({state, 3})},
                 {"count runs out",
                  {{state, 1}, {object.u16(0x40), 0}},
                  {},
                  {},
                  only({{state, 2}, {object.u16(0x40), 0xFFFF}})},
                 {"shut", {state, 2}, {shut, 1}, {{shut, object}}, only({state, 3})},
                 {"waiting", {{state, 3}, arriving, {request, 1}}, {}, {}, only()},
                 {"visit",
                  {{state, 3}, arriving},
                  {},
                  {{begin_visit, object}},
                  only({{state, 4}, {transition, 2}, {request, 3}, {destination, 0x0504}})},
                 {"opening", {state, 4}, {}, {{open, object}}, only()},
                 {"open", {state, 4}, {open, 1}, {open}, only({state, 5})},
                 {"over", {state, 5}, {}, {}, only()}});
}

}  // namespace
}  // namespace test

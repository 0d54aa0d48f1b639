#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place byte_2B = mover.u8(0x2B), chain = mem.u32(0x800F2738);

TEST(ObjectPick, TakesTheFirstAcceptingObject) {
    const Values chained = {{chain, object}, {object.u32(0x24), second}, {object.u8(0), 1}, {second.u8(0), 1}};
    play({"stage-d", 0x801141C8, {mover}, chained},
         {
             {"empty chain", {chain, 0}, {}, {}, only()},
             {"none accepts", {}, {}, {{resident_80022F04, object, mover}, {resident_80022F04, second, mover}}, only()},
             {"inactive and taken objects are passed over", {{object.u8(0), 0}, {second.u8(0x2B), 1}}, {}, {}, only()},
             {"met with turn answer 0",
              {angle, 0x321},
              {resident_80022F04, 1},
              {{resident_80022F04, object, mover},
               {resident_turn_direction, 0, 0x321, 0},
               {resident_8001E860, object, mover, 0, 0}},
              only({byte_2B, 2})},
             {"met with a nonzero turn answer",
              {},
              {{resident_80022F04, {0, 1}}, {resident_turn_direction, 1}},
              {resident_80022F04, resident_80022F04, resident_turn_direction, {resident_8001E860, second, mover}},
              only({byte_2B, 4})},
         });
}

}  // namespace
}  // namespace test::geometry

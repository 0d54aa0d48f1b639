/*
 * Runs the walk over linked objects that looks for one the mover can act on. The walk starts at
 * primary_object_ptr, follows the link at +0x24 and asks resident_80022F04 about active candidates
 * until one answer is nonzero. The accepted object then goes to resident_8001E860, and the turn
 * answer decides whether the mover's +0x2B becomes 2 or 4.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place byte_2B = mover.u8(0x2B), primary_object_ptr = mem.u32(0x800F2738);

TEST(ObjectPick, TakesTheFirstAcceptingObject) {
    const Values listed = {
        {primary_object_ptr, object}, {object.u32(0x24), second}, {object.u8(0), 1}, {second.u8(0), 1}};
    // Answers given as a list are used call by call: {0, 1} refuses object and accepts second, so
    // two queries come before the turn request.
    play({"stage-d", 0x801141C8, {mover}, listed},
         {
             {"empty list", {primary_object_ptr, 0}, {}, {}, only()},
             {"none accepts", {}, {}, {{resident_80022F04, object, mover}, {resident_80022F04, second, mover}}, only()},
             {"inactive objects and objects with +0x2B set are passed over",
              {{object.u8(0), 0}, {second.u8(0x2B), 1}},
              {},
              {},
              only()},
             {"accepted with turn answer 0",
              {contact_angle, 0x321},
              {resident_80022F04, 1},
              {{resident_80022F04, object, mover},
               {resident_turn_direction, 0, 0x321, 0},
               {resident_8001E860, object, mover, 0, 0}},
              only({byte_2B, 2})},
             {"accepted with a nonzero turn answer",
              {},
              {{resident_80022F04, {0, 1}}, {resident_turn_direction, 1}},
              {resident_80022F04, resident_80022F04, resident_turn_direction, {resident_8001E860, second, mover}},
              only({byte_2B, 4})},
         });
}

}  // namespace
}  // namespace test::geometry

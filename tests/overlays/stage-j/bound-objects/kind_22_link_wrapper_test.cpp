/*
 * Checks that the wrapper passes the actor, its bound object and the third argument to the step
 * and returns the step's answer, and that for other objects it returns 0 without a call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), bound = record(1);
constexpr Address attached_actor_step = 0x8010B0FC;

TEST(Kind22Wrapper, RunsTheStepOfItsKindOnlyForAnObjectOfKind22With4At0C) {
    const Values given{{self.u32(0x158), bound}, {bound.u8(0xC), 4}, {bound.u8(2), 22}};
    play({"stage-j-01", 0x8010B42C, {self, 9, 0x55}, given},
         {
             {"kind 22", {}, {attached_actor_step, 0x40}, {{attached_actor_step, self, bound, 0x55}}, only(), 0x40},
             {"kind 23", {bound.u8(2), 23}, {}, {}, only(), 0},
             {"3 at +0x0C", {bound.u8(0xC), 3}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test

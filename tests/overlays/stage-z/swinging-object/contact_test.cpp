#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place sub_state = self.u8(6), byte_08 = self.u8(8), flag = self.u8(0x29), push = self.u8(0x2B),
                swing = self.s16(0x74), bounce = self.s16(0x76);

TEST(SwingingObjectContact, StartsAndEndsTheContact) {
    play({"stage-z-02", 0x8012DE08, {self}, {{byte_08, 240}, {swing, -1}, {bounce, -1}}},
         {{"the contact flag set",
           {{flag, 1}, {push, 5}},
           {},
           {},
           only({{byte_08, 0}, {swing, 0}, {bounce, 0}, {sub_state, 1}})},
          {"pushed", {push, 5}, {}, {}, only({swing, 0})},
          {"free", {}, {}, {}, only()},
          {"in contact, the flag still set", {{sub_state, 1}, {flag, 1}, {push, 5}}, {}, {}, only()},
          {"the contact ends",
           {{sub_state, 1}, {byte_08, 0}},
           {},
           {},
           only({{byte_08, 240}, {bounce, 4}, {sub_state, 0}})},
          {"sub-state 2", {{sub_state, 2}, {flag, 1}}, {}, {}, only()}});
    play({"stage-z-02", 0x8012DE8C, {self}}, {{"the return alone", {}, {}, {}, only()}});
}

}  // namespace
}  // namespace test

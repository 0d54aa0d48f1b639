/*
 * Follows a sequence that sets itself up in one call and then places the actor on each later call
 * until countdown runs out. sequence_state picks the branch: 0 sets up, 1 runs, and 2 does nothing
 * at all. The cases are single calls started from chosen values, so the whole run of 0x28 is
 * pieced together from its first, a middle and its last step.
 */
#include "tests/overlays/stage-e/attached-actors/attached.h"

namespace test::attached {
namespace {

TEST(TimedSequence, SetsUpThenPlacesTheActorFor0x28Calls) {
    constexpr Address progress_800BFAD6 = 0x800BFAD6, resident_8003116C = 0x8003116C;
    const Values ready{attached(), {self.u8(0), 1}, {self.s16(0x62), 8}, {self.s16(0x2E), {900, 0, 2040, 0, 3000}}};
    // Setting up and running make this same call. Its height is 2040 + 8 = 2048, the 8 coming from
    // +0x62.
    const Call effect_call{resident_8003116C, 0xE, halves({any, 900, any, 2048, any, 3000}), -0x50};
    const Values set_up{{self.u8(0x146), 0}, {sequence_state, 1}, {countdown, 0x28}};
    // Running passes the actor to resident_80076D68 twice, and a 2 in scratch_1F80017C drops the
    // effect call but not the placing. The last call takes countdown from 1 to 0 and still places
    // the actor before sequence_state returns to 0, with the first byte going from 7 to 3.
    play({"stage-e-01", 0x8010AA20, {self}, {ready, {self.u8(0x146), 1}, {self.s16(0x16E), 0}, {self.u8(0x164), 2}}},
         {
             {"set up",
              {},
              {},
              {{0x80058304, self, 1},
               {0x80022C0C, self, 1, with({self.u8(0), 7})},
               {resident_object_change_state, self, 0x34, 0},
               effect_call},
              only({set_up, {self.u8(0), 3}, {self.u8(0x164), 0}, {self.u8(0x2B), 0x80}})},
             {"set up, +0x16E positive",
              {self.s16(0x16E), 1},
              {},
              {0x80058304, 0x80022C0C, resident_object_change_state, resident_8003116C},
              only({set_up, {self.u8(0), 7}})},
             {"set up, heading 0x800", {self.s16(0x56), 0x800}, {}, {etc}, {{self.u8(0x2B), 0}}},
             {"set up, byte 0x800BFAD6 set",
              {mem.u8(progress_800BFAD6), 1},
              {},
              {0x80058304, resident_object_change_state, resident_8003116C},
              only(set_up)},
             {"set up, a first byte other than 1",
              {self.u8(0), 5},
              {},
              {0x80058304, resident_object_change_state, resident_8003116C},
              only(set_up)},
             {"running",
              {{sequence_state, 1}, {countdown, 5}},
              {},
              {{resident_80062A30, self, link, 2},
               {resident_cos, 0x800},
               {resident_sin, 0x800},
               effect_call,
               {resident_80076D68, self},
               {resident_80076D68, self}},
              only({countdown, 4})},
             {"running, 0x1F80017C's low bits not clear",
              {{sequence_state, 1}, {countdown, 5}, {scratch_1F80017C, 2}},
              {},
              {resident_80062A30, resident_cos, resident_sin, resident_80076D68, resident_80076D68}},
             {"ends",
              {{sequence_state, 1}, {countdown, 1}, {self.u8(0), 7}, {self.u8(6), 4}},
              {},
              {resident_80062A30, resident_cos, resident_sin, resident_8003116C, resident_80076D68, resident_80076D68},
              only({{countdown, 0}, {sequence_state, 0}, {self.u8(6), 0}, {self.u8(0), 3}})},
             {"another sequence state", {sequence_state, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::attached

/*
 * Checks a pair of routines, one that arms a flag and one that makes a call once per arming, at
 * the same addresses in three modules.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address resident_800310F4 = 0x800310F4;
constexpr Place done = mem.u8(0x80127974), cleared = mem.u16(0x80127978);

// The 0xEE fill covers eight bytes, so a store beyond the first four would show.
TEST(OnceCall, ArmingClearsTheFlagAndTheThreeBytesAfterIt) {
    for (const char* modules : {"stage-j-01", "stage-j-05", "stage-j-08"})
        play({modules, 0x80113708, {}, {fill(Record{0x80127974}, 8, 0xEE)}},
             {{.name = "armed",
               .result = 0x80127974,
               .stores = {{done, 0}, {mem.u8(0x80127975), 0}, {mem.u8(0x80127976), 0}, {mem.u8(0x80127977), 0}}}});
}

// The halfword is already 0 when the call is made. An earlier flag value of 5 comes back as the
// result, so callers get the flag itself and not a plain 1.
TEST(OnceCall, IsMadeOnceUntilArmedAgain) {
    const Values given = {{cleared, 0x1234}, {s0, 0x5A5A}};
    for (const char* modules : {"stage-j-01", "stage-j-05", "stage-j-08"})
        play({modules, 0x80113724, {}, given},
             {
                 {.name = "due",
                  .calls = {{resident_800310F4, 0xB00, 0, with({{ra, 0x80113750}, {cleared, 0}})}},
                  .holds = {{done, 1}, {s0, 0x5A5A}, {sp, stack}},
                  .result = 1,
                  .stores = {{cleared, 0}, {done, 1}}},
                 {.name = "made",
                  .given = {done, 5},
                  .calls = {},
                  .holds = only({s0, 0x5A5A}),
                  .result = 5,
                  .stores = {}},
             });
}

}  // namespace
}  // namespace test

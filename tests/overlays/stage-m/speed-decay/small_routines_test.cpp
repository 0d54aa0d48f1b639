/*
 * Checks three neighbouring entry points: a routine that takes 224 off a speed's magnitude, the
 * tail of that routine, and a routine that allocates a child record and sets it up. The decay
 * works on the magnitude and puts the sign back at the end, and negative speeds reach their store
 * through the tail. The child routine writes to the record only when the allocation gives one.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1);
constexpr Address resident_actor_alloc_alt = 0x8007A980;
constexpr Place speed = self.s16(0x44);

TEST(SpeedDecay, MovesTheSpeedTowardZero) {
    // Each row also expects the negated new magnitude as the result, whatever the sign of the
    // speed: 1000 and -1000 both leave -776.
    const auto decay = [](const char* name, s32 before, s32 after, s32 magnitude) {
        return Row{name, {speed, before}, {}, {}, only({speed, after}), Word(-magnitude)};
    };
    // A magnitude of 224 or less becomes 0, so the speed cannot cross zero and swing back. For
    // -32768 the magnitude is 32768, which does not fit a signed halfword, so it must be held
    // wider: 32768 - 224 = 32544.
    play({"stage-m", 0x8010BDF4, {self}}, {
                                              decay("0 stays", 0, 0, 0),
                                              decay("100 stops", 100, 0, 0),
                                              decay("224 stops", 224, 0, 0),
                                              decay("-224 stops", -224, 0, 0),
                                              decay("225 keeps 1", 225, 1, 1),
                                              decay("-225 keeps -1", -225, -1, 1),
                                              decay("1000 loses 224", 1000, 776, 776),
                                              decay("the lowest speed keeps its sign", -32768, -32544, 32544),
                                          });
}

TEST(SpeedDecay, LeavesTheOldSpeedAndTheMagnitudeInRegisters) {
    play(
        {"stage-m", 0x8010BDF4, {self}},
        {
            {"positive", {speed, 1000}, {}, {}, {{a1, 1000}, {v1, 776}, {speed, 776}}, Word(-776)},
            {"negative, through the tail", {speed, -1000}, {}, {}, {{a1, -1000}, {v1, 776}, {speed, -776}}, Word(-776)},
        });
}

TEST(SpeedDecay, TheTailStoresV0) {
    // Of 0x12345 the speed keeps 0x2345, and v0 goes back whole.
    play({"stage-m", 0x8010BE30, {self}, {v0, 0x12345}},
         {{"stores the low half", {}, {}, {}, only({{speed, 0x2345}, {v0, 0x12345}}), 0x12345}});
}

TEST(ChildSpawner, InstallsTheBehaviourRoutine) {
    // The byte at 0x28 goes from 0x05 to 0x85: bit 7 is added and the other bits stay. Byte 2
    // starts at 9 so that its clearing shows.
    play({"stage-m", 0x8010BE38}, {
                                      {"a child",
                                       {{child.u8(0x28), 0x05}, {child.u8(2), 9}},
                                       {resident_actor_alloc_alt, child},
                                       {{resident_actor_alloc_alt, 2, 3, 1, with({ra, 0x8010BE50})}},
                                       only({{child.u32(0x1C), 0x80114608}, {child.u8(2), 0}, {child.u8(0x28), 0x85}}),
                                       child,
                                       {{child.u32(0x1C), 0x80114608}, {child.u8(2), 0}, {child.u8(0x28), 0x85}}},
                                      {"resident_actor_alloc_alt returns 0",
                                       {},
                                       {resident_actor_alloc_alt, 0},
                                       {{resident_actor_alloc_alt, 2, 3, 1}},
                                       only(),
                                       0,
                                       {}},
                                  });
}

}  // namespace
}  // namespace test

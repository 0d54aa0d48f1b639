/*
 * Checks one routine, found at the same address in four modules, that keeps the main actor from
 * sinking below the ground. The ground is either one of two fixed heights near the ends of the
 * stretch or a sloped segment linked from the surface record. Rows override single fields of the
 * memory that segments() builds, so their numbers make sense only with those defaults. A more
 * negative y is higher up, so a clamp makes y smaller.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main_actor{0x800E7E80}, surface = record(0);
// y is the upper half of the 32-bit fine_y, so a store to y alone leaves the fraction in the lower
// half as it was.
constexpr Place z = main_actor.s16(0x36), y = main_actor.s16(0x32), fine_y = main_actor.s32(0x30),
                h = main_actor.s16(0x84), flag_29 = main_actor.u8(0x29), half_4A = main_actor.s16(0x4A),
                byte_145 = main_actor.u8(0x145), half_17E = main_actor.s16(0x17E), contact_flag_29 = surface.u8(0x29);

/// Nine segments from z 4500 on, 150 apart, each flat at -2000 unless a row says otherwise.
Values segments() {
    // 17 lies inside the accepted 16 to 18, and half_4A starts at 5 so that its clearing to 0
    // shows up as a store.
    Values values{{surface.u8(8), 9}, {main_actor.u8(0x2A), 17}, {half_4A, 5}};
    for (u32 i = 0; i < 10; ++i)
        values += {{surface.u32(0xC0 + 4 * i), record(10 + i)},
                   {record(10 + i).s32(0x34), s32(4500 + 150 * i)},
                   {record(10 + i).s32(0x30), -2000}};
    return values;
}

TEST(SurfaceHeightClamp, KeepsTheMainActorOnTheGround) {
    // At z 4650, y -1990 plus h 10 is -1980, below the ground at -2000, so y becomes -2000 - 10 =
    // -2010. For the slope 4096 counts as 1: z 4750 is 100 past the start at 4650, giving -2000 +
    // 100 = -1900. The contact rows without only() do not list flag_29 and half_4A.
    const Rows rows{
        {"bit 0 of +0x145 set", {{byte_145, 3}, {z, 4300}, {y, 0}}, {}, {}, only()},
        {"+0x2A outside 16 to 18", {{main_actor.u8(0x2A), 19}, {z, 4300}, {y, 0}}, {}, {}, only()},
        {"before the stretch", {{z, 4299}, {y, 0}}, {}, {}, only()},
        {"on the first height", {{z, 4300}, {y, -2092}}, {}, {}, only({{y, -2092}, {flag_29, 1}, {half_4A, 0}})},
        {"above the first height", {{z, 4399}, {y, -2093}}, {}, {}, only()},
        {"the first height when +0x17E is negative",
         {{z, 4300}, {y, -1000}, {half_17E, -1}},
         {},
         {},
         only({{y, -2022}, {flag_29, 1}, {half_4A, 0}})},
        {"onto a flat segment, the fraction kept",
         {{z, 4650}, {fine_y, -1990 * 65536 + 0x1234}, {h, 10}},
         {},
         {},
         only({{fine_y, -2010 * 65536 + 0x1234}, {flag_29, 1}, {half_4A, 0}, {contact_flag_29, 1}})},
        {"onto a slope",
         {{z, 4750}, {record(11).s16(0x22), 4096}, {y, -1850}},
         {},
         {},
         only({{y, -1900}, {flag_29, 1}, {half_4A, 0}, {contact_flag_29, 1}})},
        {"before segment 0's start", {{z, 4400}, {y, -1990}}, {}, {}, {{y, -2000}, {contact_flag_29, 1}}},
        {"above in states 4 and 1",
         {{z, 4650}, {y, -2100}, {main_actor.u8(4), 4}, {main_actor.u8(5), 1}},
         {},
         {},
         {{y, -2000}, {contact_flag_29, 1}}},
        {"above in states 4 and 2",
         {{z, 4650}, {y, -2100}, {main_actor.u8(4), 4}, {main_actor.u8(5), 2}},
         {},
         {},
         only()},
        {"with +0x145 = 2", {{z, 4650}, {y, -1990}, {byte_145, 2}}, {}, {}, {{y, -2000}, {contact_flag_29, 2}}},
        {"above with +0x145 = 2", {{z, 4650}, {y, -2100}, {byte_145, 2}, {main_actor.u8(4), 1}}, {}, {}, only()},
        {"the last segment, then the second height",
         {{z, 5680}, {record(18).s32(0x34), 5650}, {record(18).s32(0x30), -2300}, {y, -2290}},
         {},
         {},
         only({{y, -2340}, {flag_29, 1}, {half_4A, 0}, {contact_flag_29, 1}})},
        {"beyond the last segment", {{z, 5800}, {y, 0}}, {}, {}, only()},
        {.name = "reads the segment's start z, slope and height, then the actor's y and offset",
         .given = {{z, 4650}, {y, -1990}, {h, 10}},
         .accesses = {etc, load(surface.u32(0xC4)), load(record(11).s32(0x34)), load(record(11).s16(0x22)),
                      load(record(11).s32(0x30)), load(y), load(h), load(byte_145), load(record(11).u16(0x30)), load(h),
                      store(y), etc}},
    };
    for (const char* module : {"stage-d-05", "stage-d-06", "stage-d-08", "stage-d-16"})
        play({module, 0x80134990, {main_actor, surface}, segments()}, rows);
}

}  // namespace
}  // namespace test

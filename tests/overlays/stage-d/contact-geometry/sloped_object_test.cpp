/*
 * Plays the stage-d function at 0x80111B34 on a mover, an object and a link point: first the
 * height placement, then the limits in z and the state change tied to them. Rows build their start
 * with standing() and the expected writes with set(), which takes the offset after any clamp. A
 * row's values are laid over those shared by its table, and a later value for the same place
 * replaces an earlier one.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place tilt_angle = mover.s16(0x142), byte_29 = object.u8(0x29), record_offset = object.s16(0x44),
                mode = mover.u8(0x16B), side = mover.u8(0x147), progress_800BF840 = mem.u8(0x800BF840);

/// The record at z offset `dz` from the link point, its y at `y_at`, its +0x62 at 10.
Values standing(int dz, int y_at = 1890) {
    // The height Y that the rows speak of is 2000 - 100 - 10 = 1890, the 10 being +0x62. x starts
    // at 7 so that the expected 1000 can only come from a write.
    return {link_at(1000, 2000, 3000), {z, 3000 + dz}, {y, y_at}, {mover.s16(0x62), 10}, {x, 7}};
}
Values set(int dz, int y_at = 1890) {
    return {{x, 1000}, {y, y_at}, {tilt_angle, 0}, {byte_29, 4}, {record_offset, -dz}};
}

TEST(SlopedObject, KeepsTheRecordOnIt) {
    // A y of 1890 is placed and 1889 is not, though x is written in both. The tilt is kept as a
    // signed part of a 4096-unit turn: 2048 stays, while 2049 becomes 2049 - 4096 = -2047. Those
    // two rows stand at dz = 0, where a tilt adds no height.
    play(
        {"stage-d", 0x80111B34, {mover, object, link}},
        {
            {"y equal to Y", standing(50), {}, {math::sin, math::sin, {resident_80022C78, mover, 1890}}, only(set(50))},
            {"y one less than Y", standing(50, 1889), {}, {math::sin, math::sin}, only({x, 1000})},
            {"+0x145 bit 0 set", {standing(50), {mover.u8(0x145), 1}}, {}, {math::sin, math::sin}, only({x, 1000})},
            {"tilt angle 2048", {standing(0), {link.u16(0x08), 2048}}, {}, {etc}, only({set(0), {tilt_angle, 2048}})},
            {"tilt angle 2049", {standing(0), {link.u16(0x08), 2049}}, {}, {etc}, only({set(0), {tilt_angle, -2047}})},
        });
}

TEST(SlopedObject, ClampsToItsBandAndSwitchesState) {
    // 0x321 is copied here from the mover's +0x140, which the shared values below set.
    const Values switched = {{mem.u16(0x1F800196), 0x321},
                             {mover.u8(0x61), 0x41},
                             {mover.u8(4), {1, 14, 0, 0}},
                             {mover.u8(0x146), 0},
                             {mover.u8(0), 5}};
    // The 9s differ from what `switched` holds, so both a switch and its absence show up.
    const Values banded = {
        {mode, 1}, {mover.u16(0x140), 0x321}, {mover.u8(0), 1}, {mover.u8(4), {9, 9, 9, 9}}, {mover.u8(0x146), 9}};
    // The side byte that allows the switch is 1 at the +z edge, 2 inside the band and 0 at the -z
    // edge. The gate byte and +0x46 = 20 stop just the switch: z is still clamped to 3000 - 580 =
    // 2420 and the progress byte still written.
    play({"stage-d", 0x80111B34, {mover, object, link}, banded},
         {
             {"at the +z edge",
              {standing(600), {side, 1}},
              {},
              {math::cos, math::cos, etc},
              only({set(580), {z, 3580}, {progress_800BF840, 0x46}, switched})},
             {"side byte not k", standing(600), {}, {etc}, only({set(580), {z, 3580}, {progress_800BF840, 0x46}})},
             {"inside the band",
              {standing(580), {side, 2}},
              {},
              {etc},
              only({set(580), {progress_800BF840, 0x46}, switched})},
             {"at the -z edge",
              standing(-600),
              {},
              {etc},
              only({set(-580), {z, 2420}, {progress_800BF840, 0x46}, switched})},
             {"object_gate_byte set",
              {standing(-600), {object_gate_byte, 1}},
              {},
              {etc},
              only({set(-580), {z, 2420}, {progress_800BF840, 0x46}})},
             {"+0x46 = 20 blocks the switch",
              {standing(-600), {mover.u8(0x46), 20}},
              {},
              {etc},
              only({set(-580), {z, 2420}, {progress_800BF840, 0x46}})},
         });
    // In mode 3 the height comes from the second record: 2500 - 40 - 10 = 2450. The band reaches
    // 850, so 900 ends at z 3850.
    play({"stage-d",
          0x80111B34,
          {mover, object, link},
          {{mode, 3}, {object.u32(0xCC), second}, {second.s16(0x30), 2500}, {object.s16(0x84), 40}}},
         {
             {"mode 3: the wide band and the end's height",
              standing(900, 2450),
              {},
              {etc},
              only({set(850, 2450), {z, 3850}})},
         });
}

}  // namespace
}  // namespace test::geometry

#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place copied_angle = mover.s16(0x142), placed_mark = object.u8(0x29), record_offset = object.s16(0x44),
                mode = mover.u8(0x16B), side = mover.u8(0x147), progress_byte = mem.u8(0x800BF840);

/// The record at z offset `dz` from the link point, its y at `y_at`, standing 10 above its feet.
Values standing(int dz, int y_at = 1890) {
    return {link_at(1000, 2000, 3000), {z, 3000 + dz}, {y, y_at}, {mover.s16(0x62), 10}, {x, 7}};
}
Values set(int dz, int y_at = 1890) {
    return {{x, 1000}, {y, y_at}, {copied_angle, 0}, {placed_mark, 4}, {record_offset, -dz}};
}

TEST(SlopedObject, KeepsTheRecordOnIt) {
    play({"stage-d", 0x80111B34, {mover, object, link}},
         {
             {"on its height",
              standing(50),
              {},
              {math::sin, math::sin, {resident_80022C78, mover, 1890}},
              only(set(50))},
             {"above it", standing(50, 1889), {}, {math::sin, math::sin}, only({x, 1000})},
             {"placement locked", {standing(50), {mover.u8(0x145), 1}}, {}, {math::sin, math::sin}, only({x, 1000})},
             {"tilted a half turn",
              {standing(0), {link.u16(0x08), 2048}},
              {},
              {etc},
              only({set(0), {copied_angle, 2048}})},
             {"just past it", {standing(0), {link.u16(0x08), 2049}}, {}, {etc}, only({set(0), {copied_angle, -2047}})},
         });
}

TEST(SlopedObject, ClampsToItsBandAndTakesTheEdgeState) {
    const Values edge_state = {{mem.u16(0x1F800196), 0x321},
                               {mover.u8(0x61), 0x41},
                               {mover.u8(4), {1, 14, 0, 0}},
                               {mover.u8(0x146), 0},
                               {mover.u8(0), 5}};
    const Values banded = {
        {mode, 1}, {mover.u16(0x140), 0x321}, {mover.u8(0), 1}, {mover.u8(4), {9, 9, 9, 9}}, {mover.u8(0x146), 9}};
    play({"stage-d", 0x80111B34, {mover, object, link}, banded},
         {
             {"at the +z edge",
              {standing(600), {side, 1}},
              {},
              {math::cos, math::cos, etc},
              only({set(580), {z, 3580}, {progress_byte, 0x46}, edge_state})},
             {"on the other side", standing(600), {}, {etc}, only({set(580), {z, 3580}, {progress_byte, 0x46}})},
             {"inside the band",
              {standing(580), {side, 2}},
              {},
              {etc},
              only({set(580), {progress_byte, 0x46}, edge_state})},
             {"at the -z edge",
              standing(-600),
              {},
              {etc},
              only({set(-580), {z, 2420}, {progress_byte, 0x46}, edge_state})},
             {"object_gate_byte set",
              {standing(-600), {gate, 1}},
              {},
              {etc},
              only({set(-580), {z, 2420}, {progress_byte, 0x46}})},
             {"settled",
              {standing(-600), {mover.u8(0x46), 20}},
              {},
              {etc},
              only({set(-580), {z, 2420}, {progress_byte, 0x46}})},
         });
    play({"stage-d",
          0x80111B34,
          {mover, object, link},
          {{mode, 3}, {object.u32(0xCC), second}, {second.s16(0x30), 2500}, {object.s16(0x84), 40}}},
         {
             {"on the wide band's end", standing(900, 2450), {}, {etc}, only({set(850, 2450), {z, 3850}})},
         });
}

}  // namespace
}  // namespace test::geometry

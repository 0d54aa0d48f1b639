/*
 * Checks two routines that choose a pair of face drawers, one for triangles and one for quads, and
 * run it over the cells of a list or over a single model. The choice depends on a few global
 * bytes, and it also decides the colour loaded into GTE controls 21 to 23. The drawers are
 * answered by the test, so what counts is which pair runs, with which arguments and in which
 * order.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0), grid = record(1), table = record(4), model = record(5), actor = record(6);
constexpr Address draw_depth_cued_triangles = 0x8013544C, draw_depth_cued_quads = 0x8013590C,
                  draw_triangles = 0x8013484C, draw_quads = 0x80134B74, cued_triangles = 0x8013AC90,
                  cued_quads = 0x8013AF0C, link_band_moves = 0x801351DC, resident_8007FDB0 = 0x8007FDB0,
                  resident_8008007C = 0x8008007C, resident_80078240 = 0x80078240;
constexpr Place progress_800BF873 = mem.u8(0x800BF873), progress_800BFE56 = mem.u16(0x800BFE56),
                byte_2A = mem.u8(0x800E7EAA), progress_800BF816 = mem.u8(0x800BF816);
/// What the triangle drawers answer: the address past their faces.
constexpr Record past = record(7);

TEST(ModelDrivers, DrawTheListedCells) {
    // Both list entries name cell 8, whose word lies at grid + 4 * 8 and whose faces begin right
    // after it at grid + 36. The low half of the word goes to the triangles and the high half to
    // the quads. A cell listed twice is drawn twice.
    const Values cells{{list.u8(6), 2},
                       {list.u32(12), grid},
                       {list.u16(16), {8, 8}},
                       {grid.u32(32), 0x01030205},
                       {mem.u32(0x1F8000F8), {1, 2, 3, 4, 5, 6, 7, 8}}};
    // The quads are stored behind the triangles, and the triangle drawer's answer is what tells
    // the quad drawer where to start.
    const Answers after{{draw_depth_cued_triangles, past}, {draw_triangles, past}, {cued_triangles, past}};
    const auto cell = [](Address triangles, Address quads, int tri, int quad, int cue) {
        return Calls{{triangles, grid + 36, table, tri, cue}, {quads, past, table, quad}};
    };
    // These drawers receive just the low byte of a half, 5 out of 0x0205 and 3 out of 0x0103,
    // where the depth-cued pair receives the whole half.
    const auto three = [](Address triangles, Address quads, int tri, int quad) {
        return Calls{{triangles, grid + 36, table, tri}, {quads, past, table, quad}};
    };
    // Byte 0x800BF873 takes precedence: its row also sets bit 0x20 of 0x800BFE56, which by itself
    // selects the plain pair. The cued choice ends between 11 and 12 of byte_2A, and
    // link_band_moves runs once, after both cells. GTE controls 0 to 7 are the rotation and
    // translation, and 21 to 23 the far colour.
    play({"stage-z-01", 0x8013606C, {list}, cells + Values{mem.u32(0x800ED8C8), table}, after},
         {
             {.name = "nothing listed", .given = {list.u8(6), 0}, .calls = {}, .commands = {}},
             {.name = "byte 0x800BF873 set",
              .given = {{progress_800BF873, 1}, {progress_800BFE56, 0x20}},
              .calls = {cell(draw_depth_cued_triangles, draw_depth_cued_quads, 0x0205, 0x0103, 0),
                        cell(draw_depth_cued_triangles, draw_depth_cued_quads, 0x0205, 0x0103, 0)},
              .holds = {{gte::control(0), {1, 2, 3, 4, 5, 6, 7, 8}}, {gte::control(21), {0, 0, 0}}}},
             {.name = "cued",
              .given = {byte_2A, 11},
              .calls = {three(cued_triangles, cued_quads, 5, 3),
                        three(cued_triangles, cued_quads, 5, 3),
                        {link_band_moves}},
              .holds = {gte::control(21), {2048, 2048, 2048}}},
             {.name = "plain with +0x2A at 12",
              .given = {byte_2A, 12},
              .calls = {three(draw_triangles, draw_quads, 5, 3), three(draw_triangles, draw_quads, 5, 3)}},
             {.name = "plain with bit 0x20 of 0x800BFE56",
              .given = {progress_800BFE56, 0x20},
              .calls = {three(draw_triangles, draw_quads, 5, 3), three(draw_triangles, draw_quads, 5, 3)}},
         });
}

TEST(ModelDrivers, DrawOneModel) {
    // The arguments 90, -70 and 0 of resident_80078240 are the actor's halves less the
    // reference's: 100 - 10, -50 - 20 and 30 - 30. The fourth, -50, is the actor's half +0x32
    // itself.
    const Values scene{{model.u32(0), 0x01030205}, {mem.u32(0x1F80028C), actor}, {actor.s16(0x2E), 100},
                       {actor.s16(0x32), -50},     {actor.s16(0x36), 30},        {mem.s16(0x1F800160), {10, 20, 30}}};
    // Unlike the routine for the listed cells, this one passes the whole halves to whichever pair
    // it picks, and its faces begin 16 bytes into the model.
    const auto pair = [](Address triangles, Address quads) {
        return Calls{{triangles, model + 16, table, 0x0205}, {quads, past, table, 0x0103}};
    };
    // The answer 700 reaches both depth-cued drawers doubled, as 1400. Byte 0x800BF816 overrides
    // the cued choice: with byte_2A still at 11, setting it sends the model to the resident
    // drawers, the same pair that 12 selects.
    play({"stage-z-01",
          0x801362CC,
          {model, table},
          scene,
          {{resident_80078240, 700},
           {draw_depth_cued_triangles, past},
           {cued_triangles, past},
           {resident_8007FDB0, past}}},
         {
             {.name = "byte 0x800BF873 set",
              .given = {progress_800BF873, 1},
              .calls = {{resident_80078240, 90, -70, 0, -50},
                        {draw_depth_cued_triangles, model + 16, table, 0x0205, 1400},
                        {draw_depth_cued_quads, past, table, 0x0103, 1400}},
              .holds = {gte::control(21), {0, 0, 0}},
              .accesses = {save(s2), save(s3), save(s1), load(mem.u8(0x800BF873)), save(ra), save(s0), etc}},
             {.name = "reads each of the actor's halves once, before the reference's",
              .given = {progress_800BF873, 1},
              .accesses = {etc,
                           load(mem.u32(0x1F80028C)),
                           load(actor.s16(0x2E)),
                           load(mem.s16(0x1F800160)),
                           load(actor.s16(0x32)),
                           load(mem.s16(0x1F800162)),
                           load(actor.s16(0x36)),
                           load(mem.s16(0x1F800164)),
                           {resident_80078240, 90, -70, 0, -50},
                           etc}},
             {.name = "cued",
              .given = {byte_2A, 11},
              .calls = pair(cued_triangles, cued_quads),
              .holds = {gte::control(21), {2048, 2048, 2048}}},
             {.name = "with byte 0x800BF816 set",
              .given = {{byte_2A, 11}, {progress_800BF816, 1}},
              .calls = pair(resident_8007FDB0, resident_8008007C)},
             {.name = "with +0x2A at 12", .given = {byte_2A, 12}, .calls = pair(resident_8007FDB0, resident_8008007C)},
         });
}

}  // namespace
}  // namespace test

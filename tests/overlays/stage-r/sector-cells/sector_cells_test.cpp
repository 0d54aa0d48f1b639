/*
 * Checks a query that turns a position and two angles into a triangle of map cells and passes its
 * three corners to a cover routine. The sine and cosine calls are answered by the test, so each
 * corner can be worked out by hand. The query stores the view distance, computes the corners,
 * clears the list's count and only then calls the cover routine, which therefore starts from an
 * empty list. Further tests pin the rounding and 16-bit wrapping, an entry in the middle of the
 * routine, and the copies in other stages.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record list = record(0);
constexpr Place count = list.u8(6), distance = mem.u32(0x800A3F90), half_angle = mem.u32(0x800A3F94),
                x0 = mem.u16(0x1F8000D2), z0 = mem.u16(0x1F8000DA), angle_p = mem.s16(0x1F8000F0),
                angle_h = mem.s16(0x1F8000F2);
constexpr Address cover_triangle = 0x8010B420;

// h = 100 and half-angle 455 give the directions D1 = 3541 and D2 = 355; the far corners lie 12160 * sin / 4096 away.
const Values scene{{count, 254}, {distance, 1}, {half_angle, 455}, {x0, 6400},
                   {z0, 3200},   {angle_p, 77}, {angle_h, 100}};
// Answers are used up in call order: the sines belong to D1, D2, p and -h, the cosines to D1, D2
// and -h. The sine of 0 for p makes both offsets 0.
const Answers sines_and_cosines{{math::sin, {-1000, 1000, 0, -100}}, {math::cos, {3900, 3900, 4000}}};

// The directions are -h less and plus the half-angle, kept within a turn of 4096: -100 - 455 =
// -555 becomes 3541, and -100 + 455 = 355.
Calls trig(s32 minus_h = -100) {
    return {{math::sin, 3541}, {math::cos, 3541},    {math::sin, 355},    {math::cos, 355},
            {math::sin, 77},   {math::sin, minus_h}, {math::cos, minus_h}};
}

// The six numbers are x and z pairs for the near corner and the two far ones. The count must
// already be 0 when the call is made.
Call covered(Address at, std::initializer_list<s32> cells) {
    const std::vector<s32> c(cells);
    return {at, list, halves({c[0], c[1]}), halves({c[2], c[3]}), halves({c[4], c[5]}), with({count, 0})};
}

TEST(SectorCellQuery, BuildsTheTriangleAndCoversItsCells) {
    // A cell is 640 wide, so the near corner (6400, 3200) is cell (10, 5). With sine -1000 and
    // cosine 3900 the first far corner is 6400 - 2968 = 3432 and 3200 + 11578 = 14778, cell (5,
    // 23). The offsets are subtracted from each corner: with dZ = 1855 the near z is 1345, cell 2.
    play({"stage-r", 0x8010B140, {list}, scene, sines_and_cosines},
         {
             {"p = 0",
              {},
              {},
              trig() + Calls{covered(cover_triangle, {10, 5, 5, 23, 14, 23})},
              only({{count, 0}, {distance, 12160}})},
             // sin(-h) * 2048 and cos(-h) * 2048 give the offsets dX = -47 and dZ = 1855.
             {"p nonzero",
              {},
              {{math::sin, {-1000, 1000, -2048, -100}}},
              trig() + Calls{covered(cover_triangle, {10, 2, 5, 20, 14, 20})},
              only({{count, 0}, {distance, 12160}})},
             {.name = "the distance is written first and the count last", .stores = {{distance, 12160}, {count, 0}}},
             // -h is passed whole, unmasked.
             {"h at its least", {angle_h, -32768}, {}, {etc, {math::sin, 32768}, {math::cos, 32768}, etc}},
         });
}

TEST(SectorCellQuery, EachValueWrapsAndIsDividedTowardZero) {
    // With both sines and cosines at 0 the far corners fall on the near one, so a row needs just
    // one expected cell for the three.
    const Values h_and_half_angle_0{{angle_h, 0}, {half_angle, 0}};
    const Answers sines_and_cosines_0{{math::sin, 0}, {math::cos, 0}};
    auto at = [](const char* name, s32 x, s32 z, s32 cell_x, s32 cell_z) {
        return Row{name,
                   {{x0, x}, {z0, z}},
                   {},
                   {etc, covered(cover_triangle, {cell_x, cell_z, cell_x, cell_z, cell_x, cell_z})}};
    };
    // Division drops the fraction toward zero, so cell 0 spans -639 to 639 and is nearly twice as
    // wide as the others. In the last row 32767 + 1 wraps to -32768, and -32768 / 640 is -51.
    play({"stage-r", 0x8010B140, {list}, h_and_half_angle_0, sines_and_cosines_0},
         {
             at("-1 and -639 give 0", -1, -639, 0, 0),
             at("-640 gives -1, 639 gives 0", -640, 639, -1, 0),
             at("640 gives 1, -641 gives -1", 640, -641, 1, -1),
             at("1279 gives 1, 1280 gives 2", 1279, 1280, 1, 2),
             // sin(-h) = -1 with S = |sin p| = 4096 gives dX = -1: 0x7FFF becomes -32768.
             {"wraps",
              {{x0, 0x7FFF}, {z0, 0}},
              {{math::sin, {0, 0, 4096, -1}}},
              {etc, covered(cover_triangle, {-51, 0, -51, 0, -51, 0})}},
         });
}

TEST(SectorCellQuery, TheFlowControllerEntersWhereTheCellsAreMade) {
    // The offsets are 0; the three x values are 640, 1920 and 2560 (the last still in the frame), the z values 1280,
    // 3200 and 3840 (the last two in the frame), and the products of the first three are made.
    constexpr s32 reciprocal = 0x66666667;
    // The reciprocal is 2^40 / 640 rounded up, so the high word of a product is the cell number
    // times 256: 640 gives 256, and 1920 gives 768 for cell 3.
    auto high = [](s32 v) { return s32((s64(v) * reciprocal) >> 32); };
    const Values found{{s3, list},
                       {s0, 0},
                       {t5, 0},
                       {t3, reciprocal},
                       {a2, 640},
                       {t2, 640 << 16},
                       {t7, high(640)},
                       {a3, 1280},
                       {t4, 1280 << 16},
                       {s1, high(1280)},
                       {v1, 1920},
                       {t0, 1920 << 16},
                       {hi, high(1920)},
                       {a1, 2560},
                       {stack.s16(26), 3200},
                       {stack.s16(34), 3840},
                       {stack.u32(60), 0x80101234}};
    // The entry lies past the store of the distance, so the count is the one place written. The
    // return address comes from the frame at stack + 60.
    play({.modules = "stage-r", .start = 0x8010B328, .given = found},
         {{.name = "into cells",
           .calls = {covered(cover_triangle, {1, 2, 3, 5, 4, 6})},
           .holds = only({count, 0}),
           .exit = 0x80101234}});
}

TEST(SectorCellQuery, EachCopyCallsItsOwnCover) {
    struct Copy {
        const char* modules;
        Address entry, cover;
    };
    // In each copy the cover routine lies 0x2E0 bytes after the query, as it does in stage-r. A
    // copy that called another stage's address would fail here, though its arithmetic were right.
    for (const Copy& copy : {Copy{"stage-s-01", 0x8010C9FC, 0x8010CCDC}, Copy{"stage-t-01", 0x8010C160, 0x8010C440},
                             Copy{"stage-t-02", 0x8010C160, 0x8010C440}, Copy{"stage-u", 0x8010BCDC, 0x8010BFBC}})
        play({copy.modules, copy.entry, {list}, scene, sines_and_cosines},
             {{"p = 0", {}, {}, trig() + Calls{covered(copy.cover, {10, 5, 5, 23, 14, 23})}}});
}

}  // namespace
}  // namespace test

/*
 * Checks two routines that project a four-cornered quad through the PlayStation's geometry
 * coprocessor, whose results are scripted here as answers. Both run RTPT for three corners, NCLIP
 * for the signed area, RTPS for the fourth corner and AVSZ4 for the depth, and both give up early
 * on a bad result. project_and_draw copies the template into a packet, links it into the ordering
 * table and answers 0, or 1 when it drops the quad. project_only leaves the screen points in the
 * template and answers the depth, or -1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address project_and_draw = 0x80133F38, project_only = 0x801341E8;
constexpr Record quad_template = record(0), quad_corners = record(1), packet = record(2), table = record(4),
                 work = record(5);
// Drawing moves the first pointer past the new packet, and the second gives the base of the
// ordering table.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8);

// The template's words from +4 form four groups of three: colour, screen point, texture word. The
// zeros are the screen points that projection fills in. A corner is four halfwords, of which the
// fourth is not loaded for the projection.
const Values scene{
    {prim_buffer_ptr, packet},
    {ot_base_ptr, table},
    {quad_template.u32(4),
     {0x3C102030, 0, 0x11112222, 0x00405060, 0, 0x33334444, 0x00708090, 0, 0x5555, 0x00A0B0C0, 0, 0x6666}},
    {quad_corners.s16(0), {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0}}};

// RTPT answers the first three screen points at once, and RTPS leaves the fourth in sxy2.
Answers points(u32 a, u32 b, u32 c, u32 d) {
    return {{gte::rtpt, sets({gte::sxy0, {a, b, c}})}, {gte::rtps, sets({gte::sxy2, d})}};
}
const Answers on_screen = points(xy(10, 20), xy(30, 40), xy(50, 60), xy(70, 80));

// A linked packet takes over the slot, and its tag keeps the slot's former value 0x1234 under a
// length of 0x0C. The length leaves out the tag itself, so 12 words plus the tag make the 52 bytes
// by which the pointer advances.
Values in_slot(int slot) {
    return {{table.u32(4 * slot), packet}, {packet.u32(0), 0x0C000000 | 0x1234}, {prim_buffer_ptr, packet + 52}};
}
// A dropped quad must leave both the buffer pointer and the slot as they were.
const Values rejected{{prim_buffer_ptr, packet}, {table.u32(4 * 1023), 0x1234}};

TEST(QuadProjectors, DrawTheTemplateAsAPacket) {
    // Seeds the expected slot with the old link, since in_slot looks for 0x1234 in the packet's
    // tag. The bias replaces the 3 that the play call passes.
    const auto depth = [](const char* name, int otz, int bias, int slot) {
        return Row{name, {{a2, bias}, {table.u32(4 * slot), 0x1234}}, {gte::avsz4, otz}, {}, in_slot(slot), 0};
    };
    const auto dropped = [](const char* name, Values given, Answers answers) {
        return Row{name, given, answers, {}, rejected, 1};
    };
    // By default the depth is 1020 + 3 = 1023, which is its own slot. Larger depths are
    // compressed: 2040 + 8 = 2048 lands in slot 1536, and 4096 goes past the limit of 2047 and is
    // dropped. An area of magnitude below 8 is dropped from either side, and so is 0x80000000,
    // which stays negative when negated in 32 bits. The screen is 320 by 240, and one corner
    // inside is enough. A margin of 16 widens x to run from -16 to 335.
    play({"stage-e-01",
          project_and_draw,
          {quad_template, quad_corners, 3},
          {scene, {table.u32(4 * 1023), 0x1234}},
          {on_screen, {gte::nclip, 100}, {gte::avsz4, 1020}}},
         {
             {.name = "drawn",
              .holds = {in_slot(1023),
                        {packet.u32(4),
                         {0x3C102030, xy(10, 20), 0x11112222, 0x00405060, xy(30, 40), 0x33334444, 0x00708090,
                          xy(50, 60), 0x5555, 0x00A0B0C0, xy(70, 80), 0x6666}}},
              .result = 0,
              .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})},
                           gte::nclip,
                           {gte::rtps, with({gte::vxy0, {xy(10, 11), 12}})},
                           gte::avsz4}},
             // The depth plus the bias is read back once for its test, and the compressed one once before it is used.
             {.name = "each depth read back once",
              .accesses = {etc, gte::avsz4, store(stack.s32(-12)), load(stack.s32(-12)), store(stack.s32(-8)),
                           load(stack.s32(-8)), store(stack.s32(-8), 1023), load(stack.s32(-8), 1023),
                           store(stack.s32(-8), 1023), load(stack.s32(-8), 1023), etc}},
             {.name = "linked at the depth read back before the screen test",
              .accesses = {etc, load(stack.s32(-8), 1023), load(quad_template.u16(8)), etc, load(mem.u32(0x800BF544)),
                           load(mem.u32(0x800ED8C8)), load(table.u32(4 * 1023)), etc}},
             {"seen from behind", {}, {gte::nclip, -100}, {}, in_slot(1023), 0},
             dropped("near-degenerate", {}, {gte::nclip, 7}),
             dropped("near-degenerate from behind", {}, {gte::nclip, -7}),
             dropped("the most negative MAC0", {}, {gte::nclip, s32(0x80000000)}),
             {"at the least MAC0 from behind", {}, {gte::nclip, -8}, {}, in_slot(1023), 0},
             depth("compressed", 2040, 8, 1536),
             depth("compressed depth 4", 0, 4, 4),
             dropped("compressed depth below 4", {a2, 0}, {gte::avsz4, 3}),
             dropped("a bias that makes the depth negative", {a2, -1030}, {}),
             dropped("compressed depth past 2047", {a2, 0}, {gte::avsz4, 4096}),
             dropped("FLAG bit 31 after RTPT", {}, {gte::rtpt, sets({gte::flag, 0x80000000})}),
             dropped("FLAG bit 31 after RTPS", {}, {gte::rtps, sets({gte::flag, 0x80000000})}),
             dropped("no corner's x on the screen", {}, points(xy(320, 9), xy(-1, 9), xy(400, 9), xy(-300, 9))),
             {"in the margin",
              {margin, 16},
              points(xy(335, 9), xy(-16, 9), xy(400, 9), xy(-300, 9)),
              {},
              in_slot(1023),
              0},
             dropped("no corner's y on the screen", {}, points(xy(9, -1), xy(9, 240), xy(9, 300), xy(9, -5))),
             {"by its last corner's y",
              {},
              points(xy(400, -1), xy(9, 240), xy(9, 300), xy(9, 239)),
              {},
              in_slot(1023),
              0},
         });
}

TEST(QuadProjectors, AnswerTheAverageDepth) {
    // The first work word is reused during the run: it holds FLAG after RTPT, then MAC0 (-3 in the
    // near-degenerate row), then FLAG again, which is why a full projection leaves 0 and not 100.
    // A depth of 0 is a valid answer here, so a caller must test for -1 and not for zero.
    play({"stage-e-01",
          project_only,
          {quad_template, quad_corners, work},
          scene,
          {on_screen, {gte::nclip, 100}, {gte::avsz4, 1020}}},
         {
             {"projected",
              {},
              {},
              {},
              only({{quad_template.u32(8), xy(10, 20)},
                    {quad_template.u32(20), xy(30, 40)},
                    {quad_template.u32(32), xy(50, 60)},
                    {quad_template.u32(44), xy(70, 80)},
                    {work.s32(0), 0}}),
              1020},
             {"OTZ 0", {}, {gte::avsz4, 0}, {}, {}, 0},
             {"near-degenerate", {}, {gte::nclip, -3}, {}, {{work.s32(0), -3}, {quad_template.u32(44), 0}}, -1},
             {"FLAG bit 31 after RTPT",
              {},
              {gte::rtpt, sets({gte::flag, 0x80000000})},
              {},
              only({work.s32(0), 0x80000000}),
              -1},
         });
}

}  // namespace
}  // namespace test

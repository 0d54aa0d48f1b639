/*
 * Tests the routine that turns a run of quad records into packets linked into the ordering table.
 * The GTE's commands are answered with chosen screen points, depths and averages, so a row can aim
 * at a single decision. A quad is projected and dropped if it is off screen or too near; its
 * farthest corner and bit 0 of its flags then decide whether it is subdivided, split or drawn
 * whole. A whole quad gets a slot and, from a certain slot on, depth cueing. The address returned
 * by a callee becomes the next free packet.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_quads = 0x80110290, subdivide_quad = 0x8010F1A0, split_quad = 0x8010F968;
constexpr Record first_record = record(0), packet = record(1), table = record(4), sp = frame(152);
// flags is the top byte of the record's second word, above the colour 0xABCDEF, so a row can
// replace it without touching the colour.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), flags = first_record.u8(7), test_word = mem.s32(0x1F800000),
                depth_word = mem.s32(0x1F800004);

/// A quad's words up to its corners, then the corners' halfwords from +20.
const Values quad = {{first_record.u32(0), {0x3C123456, 0x00ABCDEF, 0x111110FF, 0x222210FF, 0x40403030}},
                     {first_record.s16(20), {1, 2, 3, 6, 4, 5, 7, 8, 9, 12, 10, 11}}};
// The word in slot 1090 stands for an earlier packet: the drawn packet's tag must become
// 0x0C001234, twelve words long and linked to it.
const Values scene = quad + Values{{prim_buffer_ptr, packet}, {table.u32(4 * 1090), 0x1234}};
// An unmoved buffer pointer means that no packet was used up.
const Values dropped = {prim_buffer_ptr, packet};

/// The fourth corner lies at `point`, and the four corners' depths after the projection are d0 to d3.
Answers depths(s32 d0, s32 d1, s32 d2, s32 d3, u32 point = xy(500, 4)) {
    // RTPS projects the fourth corner after RTPT has done the other three, so the four depths are
    // complete only at this command.
    return {gte::rtps, sets({{gte::sxy2, point}, {gte::sz0, {Word(d0), Word(d1), Word(d2), Word(d3)}}})};
}
// The second corner is the farthest as long as depth is above 300.
Answers farthest(s32 depth) { return depths(100, depth, 200, 300); }
// At depth 6000 flagged and plain records alike are drawn whole, so the screen points alone decide
// between a packet and none.
Answers points(u32 a, u32 b, u32 c, u32 d) {
    return {{gte::rtpt, sets({gte::sxy0, {a, b, c}})}, depths(100, 6000, 200, 300, d)};
}

/// Far enough to be drawn whole, in slot 1000 + 90 unless its flag is set.
const Answers answers = {
    {gte::rtpt, sets({gte::sxy0, {xy(400, 1), xy(500, 2), xy(10, 3)}})}, farthest(6000), {gte::avsz4, 1000}};

Values in_slot(int slot) { return {{table.u32(4 * slot), packet}, {prim_buffer_ptr, packet + 52}}; }

/// The packet as the quad is handed on: filled, not depth-cued, without its tag.
const Values filled = {{packet.u32(4),
                        {0x3C103050, xy(400, 1), 0x111110FF, 0x00204060, xy(500, 2), 0x222210FF, 0x00A0C0E0, xy(10, 3),
                         0x40403030, 0x00B0D0F0, xy(500, 4), 0x4040}},
                       {packet.u32(0), 0}};

// The packet must be complete at the call except for its tag, which is still 0. Its colours come
// from masking with 0xF0F0F0: 0x123456 gives 0x103050 and, shifted left by 4, 0x204060. The
// corners are passed as four stack addresses 16 bytes apart.
const Call subdivided = {subdivide_quad, first_record, packet, 2, sp + 48, sp + 64, sp + 80, sp + 96, with(filled)};
// The four depths lie at sp + 32. The last argument is 0 for flagged records and 1 for plain ones.
Call split_as(int depth_cue_flag) { return {split_quad, first_record, packet, sp + 32, depth_cue_flag, with(filled)}; }
/// The drawer's registers while it is at record `at` with `left` records to go.
Values kept(Record at, int left) {
    // left counts the current record too: 2 at the first of two, 1 at the second.
    return {{s0, at + 6},  {s1, 0x1F800004}, {s2, at},    {s3, left},
            {s4, sp + 32}, {s5, 0xF0F0F0},   {s6, table}, {s7, 0x1F800000}};
}
// The callee decides how much of the buffer it uses, so the drawer has to store the returned
// address, here 0x80100000, instead of adding 52.
Row handed_on(const char* name, int flag, s32 depth, Call call) {
    return {name, {flags, flag}, {farthest(depth), {all_others, 0x80100000}}, {call}, {prim_buffer_ptr, 0x80100000}};
}
// Expects no call out and a buffer pointer moved on by one packet.
Row drawn(const char* name, int flag, s32 depth) {
    return {name, {flags, flag}, farthest(depth), {}, {{prim_buffer_ptr, packet + 52}}};
}

TEST(TerrainQuads, DrawFarQuadsWhole) {
    // One corner must lie within the columns and one within the rows, not necessarily the same
    // one. So the quad with corners from -300 to 330 is dropped, while the one with its fourth
    // corner at (0, 300) is drawn, as its other corners supply the row. Column 320 and row 240 are
    // already outside; with a margin of 16, column 335 is inside and 336 is not. Of two quads in
    // one slot, the later is linked in front.
    const Rows rows = {
        {.name = "a packet",
         .result = first_record + 44,
         .stores = {{packet.u32(4), 0x3C103050},
                    {packet.u32(16), 0x00204060},
                    {test_word, 0},
                    {packet.u32(8), xy(400, 1)},
                    {packet.u32(20), xy(500, 2)},
                    {packet.u32(32), xy(10, 3)},
                    {packet.u32(28), 0x00A0C0E0},
                    {packet.u32(40), 0x00B0D0F0},
                    {packet.u32(12), 0x111110FF},
                    {test_word, 0},
                    {packet.u32(44), xy(500, 4)},
                    {packet.u32(24), 0x222210FF},
                    {packet.u32(36), 0x40403030},
                    {packet.u32(48), 0x4040},
                    {depth_word, 1000},
                    {depth_word, 1000},
                    {depth_word, 1090},
                    {packet.u32(0), 0x0C001234},
                    {table.u32(4 * 1090), packet},
                    {prim_buffer_ptr, packet + 52}},
         .commands = {{gte::rtpt, with({gte::vxy0, {xy(1, 2), 3, xy(4, 5), 6, xy(7, 8), 9}})},
                      {gte::rtps, with({gte::vxy0, {xy(10, 11), 12}})},
                      gte::avsz4}},
        {.name = "none",
         .given = {a2, 0},
         .holds = only({prim_buffer_ptr, packet}),
         .result = first_record,
         .stores = {{prim_buffer_ptr, packet}},
         .commands = {}},
        // Neither facing nor an overflowed projection leaves a quad out.
        {"overflow",
         {},
         {{gte::rtpt, sets({gte::flag, 0x80000000})},
          {gte::rtps, sets({{gte::flag, 0x80000000}, {gte::sxy2, xy(500, 4)}, {gte::sz1, 6000}})}},
         {},
         in_slot(1090)},
        {"spanning the screen", {}, points(xy(-1, 9), xy(320, 9), xy(-300, 9), xy(330, 9)), {}, dropped},
        {"no corner in the rows", {}, points(xy(9, -1), xy(9, 240), xy(9, 300), xy(9, -5)), {}, dropped},
        {"fourth corner in the columns", {}, points(xy(400, 9), xy(320, 9), xy(-1, 9), xy(0, 300)), {}, in_slot(1090)},
        {"fourth corner in the rows", {}, points(xy(9, -1), xy(9, 240), xy(9, 300), xy(400, 239)), {}, in_slot(1090)},
        {"in the margin", {margin, 16}, points(xy(335, 9), xy(330, 9), xy(-16, 9), xy(-20, 9)), {}, in_slot(1090)},
        {"past the margin", {margin, 16}, points(xy(336, 9), xy(400, 9), xy(-17, 9), xy(-20, 9)), {}, dropped},
        {"fourth corner in the margin",
         {margin, 16},
         points(xy(336, 9), xy(400, 9), xy(-17, 9), xy(335, 300)),
         {},
         in_slot(1090)},
        {"two in one slot",
         {a2, 2},
         {},
         {},
         {{table.u32(4 * 1090), packet + 52},
          {packet.u32(52), packet | 0x0C000000},
          {packet.u32(0), 0x0C001234},
          {prim_buffer_ptr, packet + 104}},
         first_record + 88},
    };
    play({"stage-n", draw_quads, {first_record, table, 1}, scene, answers}, rows);
}

TEST(TerrainQuads, ChooseByTheFarthestCorner) {
    // The largest depth, compared as signed, picks the path. Below 900 nothing is drawn; flagged
    // records are subdivided up to 3499, split up to 5499 and drawn whole from 5500, while plain
    // ones are split up to 3499 and drawn whole from 3500. Bit 0 alone is the flag, so 0xFE counts
    // as plain. In a corner's stack block the colour follows u and v, lowest byte first: 0x103050
    // becomes 0x50, 0x30, 0x10.
    const Rows rows = {
        {"too near", {}, depths(899, 800, 200, 899), {}, {dropped, {depth_word, 0}}},
        {"each corner can be the farthest", {}, depths(6000, 100, 200, 300), {}, in_slot(1090)},
        {"the third", {}, depths(100, 200, 6000, 300), {}, in_slot(1090)},
        {"the fourth", {}, depths(100, 200, 300, 6000), {}, in_slot(1090)},
        {"signed", {}, depths(-6000, 899, -1, 0), {}, dropped},
        handed_on("flagged, 900", 1, 900, subdivided),
        handed_on("flagged, 3499", 1, 3499, subdivided),
        handed_on("flagged, 3500", 1, 3500, split_as(0)),
        handed_on("flagged, 5499", 1, 5499, split_as(0)),
        drawn("flagged, 5500", 1, 5500),
        handed_on("plain, 900", 0, 900, split_as(1)),
        handed_on("plain, 3499", 0, 3499, split_as(1)),
        drawn("plain, 3500", 0, 3500),
        handed_on("other flag bits", 0xFE, 900, split_as(1)),
        // The corners are read from the record, each colour component from its nibble.
        {.name = "the corners of a subdivided quad",
         .given = {flags, 1},
         .answers = farthest(900),
         .calls = {{subdivide_quad, with({{sp.s16(48), {1, 2, 3}},
                                          {sp.u8(54), {0xFF, 0x10, 0x50, 0x30, 0x10}},
                                          {sp.s16(64), {4, 5, 6}},
                                          {sp.u8(70), {0xFF, 0x10, 0x60, 0x40, 0x20}},
                                          {sp.s16(80), {7, 8, 9}},
                                          {sp.u8(86), {0x30, 0x30, 0xE0, 0xC0, 0xA0}},
                                          {sp.s16(96), {10, 11, 12}},
                                          {sp.u8(102), {0x40, 0x40, 0xF0, 0xD0, 0xB0}}})}}},
        {.name = "the depths for the split",
         .answers = depths(100, 3000, -5, 7),
         .calls = {{split_quad, with({sp.s32(32), {100, 3000, -5, 7}})}}},
        // What the drawer keeps in its saved registers across both calls out.
        {.name = "kept across the calls",
         .given = {{a2, 2}, {flags, 1}, {first_record.u8(44 + 7), 0}},
         .answers = {farthest(900), {all_others, 0x80100000}},
         .calls = {{subdivide_quad, first_record, packet, with(kept(first_record, 2))},
                   {split_quad, first_record + 44, 0x80100000, with(kept(first_record + 44, 1))}},
         .holds = {prim_buffer_ptr, 0x80100000},
         .result = first_record + 88},
        {.name = "after a handed-on quad",
         .given = {{a2, 2}, {flags, 1}, {first_record.u8(44 + 7), 1}},
         .answers = {farthest(900), {subdivide_quad, {0x80100000, 0x80100100}}},
         .calls = {{subdivide_quad, first_record, packet}, {subdivide_quad, first_record + 44, 0x80100000}},
         .holds = {prim_buffer_ptr, 0x80100100},
         .result = first_record + 88},
    };
    play({"stage-n", draw_quads, {first_record, table, 1}, scene, answers}, rows);
}

// otz is the average the GTE is made to return, and depth_word must end up holding the slot
// derived from it.
Row flagged_slot(const char* name, int otz, int slot) {
    return {name, {flags, 1}, {{gte::avsz4, otz}}, {}, {{table.u32(4 * slot), packet}, {depth_word, slot}}};
}
Row plain_slot(const char* name, int otz, int slot) {
    return {name, {}, {{gte::avsz4, otz}}, {}, {{table.u32(4 * slot), packet}, {depth_word, slot}}};
}
Row flagged_dropped(const char* name, int otz) {
    return {name, {flags, 1}, {{gte::avsz4, otz}}, {}, {dropped, {depth_word, -1}}};
}
// A near quad leaves its own slot in depth_word, 4 and not 94, so the check comes before the 90 is
// added; one that is too far leaves -1.
Row plain_dropped(const char* name, int otz, s32 word) {
    return {name, {}, {{gte::avsz4, otz}}, {}, {dropped, {depth_word, word}}};
}

TEST(TerrainQuads, FindTheirSlots) {
    // The slot grows more slowly than the average: 2047 gives 512 + 2047 / 2 = 1535, and 4095
    // gives 1024 + 4095 / 4 = 2047. An average of 4096 is dropped. Plain quads are at 2047 by an
    // average of 3368.
    const Rows rows = {
        flagged_dropped("flagged, 3", 3),
        flagged_slot("flagged, 4", 4, 4),
        flagged_slot("flagged, 2047", 2047, 1535),
        flagged_slot("flagged, 4095", 4095, 2047),
        flagged_dropped("flagged, 4096", 4096),
        // Plain quads lie 90 slots farther, and drop where their own slot would be nearer than 5.
        plain_dropped("plain, 4", 4, 4),
        plain_dropped("plain, 4096", 4096, -1),
        plain_slot("plain, 5", 5, 95),
        plain_slot("plain, 3368", 3368, 2047),
        plain_slot("plain, 3375", 3375, 2047),
        plain_slot("plain, 3376", 3376, 2047),
        plain_slot("plain, 4095", 4095, 2047),
    };
    play({"stage-n", draw_quads, {first_record, table, 1}, scene, answers}, rows);
}

/// Each corner depth-cued with IR0 = its own depth less 7500.
Calls depth_cued(s32 d0, s32 d1, s32 d2, s32 d3) {
    // The corners are cued in packet order. The first colour carries 0x3C because it shares its
    // word with the drawing command. A depth of 100 gives an IR0 of -7400, so the factor must be
    // kept as a signed value.
    return {gte::rtpt,
            gte::rtps,
            gte::avsz4,
            {gte::dpcs, with({{gte::ir0, Word(d0 - 7500)}, {gte::rgbc, 0x3C103050}})},
            {gte::dpcs, with({{gte::ir0, Word(d1 - 7500)}, {gte::rgbc, 0x00204060}})},
            {gte::dpcs, with({{gte::ir0, Word(d2 - 7500)}, {gte::rgbc, 0x00A0C0E0}})},
            {gte::dpcs, with({{gte::ir0, Word(d3 - 7500)}, {gte::rgbc, 0x00B0D0F0}})}};
}
// Without DPCS in the list, a quad in front of slot 1537 must keep its colours as filled.
const Calls whole = {gte::rtpt, gte::rtps, gte::avsz4};

TEST(TerrainQuads, DepthCueFromSlot1537) {
    // One answer serves all four DPCS commands, so the rows tell the colour words apart by offset:
    // +4 and +40 in the plain row, +16 and +28 in the flagged one.
    const Answers far = {depths(100, 6000, 200, 300), {gte::dpcs, sets({gte::rgb2, 0x3C010203})}};
    // The final slot decides, not the average: a plain quad reaches 1537 at 512 + 1870 / 2 + 90, a
    // flagged one not until 1024 + 2052 / 4.
    const Rows rows = {
        {.name = "plain, slot 1536", .answers = {gte::avsz4, 1869}, .commands = whole},
        {.name = "plain, slot 1537",
         .answers = {{gte::avsz4, 1870}, far},
         .holds = {{table.u32(4 * 1537), packet}, {packet.u32(4), 0x3C010203}, {packet.u32(40), 0x3C010203}},
         .commands = depth_cued(100, 6000, 200, 300)},
        {.name = "flagged, slot 1536", .given = {flags, 1}, .answers = {gte::avsz4, 2051}, .commands = whole},
        {.name = "flagged, slot 1537",
         .given = {flags, 1},
         .answers = {{gte::avsz4, 2052}, far},
         .holds = {{table.u32(4 * 1537), packet}, {packet.u32(16), 0x3C010203}, {packet.u32(28), 0x3C010203}},
         .commands = depth_cued(100, 6000, 200, 300)},
    };
    play({"stage-n", draw_quads, {first_record, table, 1}, scene, answers}, rows);
}

}  // namespace
}  // namespace test

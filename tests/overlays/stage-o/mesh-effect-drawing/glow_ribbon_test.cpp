/*
 * Runs the ribbon routine at 0x80111964 on a simulated machine and checks the calls, GTE commands
 * and stores that it makes. A scene lays out points, colours, widths and the two global pointers,
 * scripted replies answer the projections and the trigonometry, and one call of the routine
 * follows. A segment needs two neighbouring projected points; the later one supplies the
 * ordering-table slot and the width for its new offsets, scaled by MAC0. The cases go from
 * finished packets, through the exact order of stores, to points that are dropped and ribbons too
 * short to draw.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_glow_ribbon = 0x80111964, resident_800329E0 = 0x800329E0, resident_80083DE0 = 0x80083DE0,
                  resident_atan2 = 0x80085690, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  packets = 0x80100000;
constexpr Record points = record(2), colours = record(3), widths = record(4), table = record(5);
// Both places hold pointers, not data: prim gives the next free packet byte and ot the base of the
// ordering table. The routine has to store prim back after drawing, or the next user would
// overwrite its packets.
constexpr Place prim = mem.u32(0x800BF544), ot = mem.u32(0x800ED8C8);

// An entry holds the address of the packet linked last, and 0 or an older head before that.
Place slot(s32 index) { return table.u32(4 * index); }

// screen packs x and y in one word as SXY2 does. mac0 counts 0x10000 as 1.0, so 0x8000 halves an
// offset. A flag of 0 stands for a projection without error and is not written at all.
struct Projection {
    u32 screen, depth, mac0, flag = 0;
};

/// Answers each RTPS with the next projection and counts them.
void answer_projections(Machine& machine, std::vector<Projection> projections, size_t& next) {
    // The list is copied into the reply but next is held by reference, so the caller's counter
    // must outlive the run. at() throws if the routine projects more points than are listed;
    // comparing next with the list's size afterwards catches too few.
    machine.answer(gte::rtps, [projections, &next](Machine& m) {
        const Projection p = projections.at(next++);
        m.set(gte::sxy2, p.screen);
        m.set(gte::sz3, p.depth);
        m.set(gte::mac0, p.mac0);
        if (p.flag) m.set(gte::flag, p.flag);
    });
}

// cos and sin count 4096 as 1.0, so these replies are 0.5 and -1, and a width of 20 becomes the
// offset (10, -20). Returning the machine lets a test replace a reply afterwards, as the
// store-order test does.
Machine& scene(Machine& machine, s32 count) {
    // Entry 200 starts with an old head so that the link to it shows in the first packet's tag,
    // 0x08ABCDEF. The 99 at widths[0] turns up in no expected corner, because the first point has
    // no segment behind it.
    machine.given({{prim, packets},
                   {ot, table},
                   {slot(200), 0x00ABCDEF},
                   {colours.u32(0), {0x11, 0x22, 0x33, 0x44, 0x55}},
                   {widths.u8(0), {99, 20, 40, 60}}});
    // Points are 8 bytes apart and fill three halfwords, so point 1 is (2, 3, 4) at offset 8. No
    // pair of x and y is 0 here, because that marks a point as absent.
    for (s32 k = 0; k < count; ++k) machine.given({{points.s16(8 * k), {k + 1, 2 * k + 1, 3 * k + 1}}});
    return machine.answer(resident_cos, 2048).answer(resident_sin, -4096).answer(resident_atan2, {100, 200});
}

TEST(StageOGlowRibbon, DrawsEachSegmentAtItsLaterPointsSlot) {
    Machine machine("stage-o-01");
    size_t next = 0;
    scene(machine, 3);
    // Depths 800 and 1200 give slots 200 and 300.
    answer_projections(machine, {{xy(100, 50), 400, 0x10000}, {xy(120, 60), 800, 0x8000}, {xy(140, 80), 1200, 0x20000}},
                       next);
    machine.call(draw_glow_ribbon, points, 3, colours, widths);

    // atan2 takes y first: from (100, 50) to (120, 60) it gets (10, 20). Its answer 100 goes on to
    // cos and sin as 1124, a quarter turn of 1024 further, which turns the segment's direction
    // into the perpendicular along which the ribbon is widened. Point 0 makes no such calls, as
    // nothing lies before it.
    EXPECT_THAT(machine, Called({{resident_800329E0, 6, 3, colours, widths},
                                 {resident_atan2, 10, 20},
                                 {resident_cos, 1124},
                                 {resident_sin, 1124},
                                 {resident_80083DE0, packets + 72, 0, 1, 117, 0},
                                 {resident_atan2, 20, 20},
                                 {resident_cos, 1224},
                                 {resident_sin, 1224},
                                 {resident_80083DE0, packets + 84 + 72, 0, 1, 117, 0}}));
    // The vertex has to be in the GTE registers when RTPS is issued, so the inputs are compared at
    // that moment and not after the run.
    EXPECT_THAT(machine, Issued({{gte::rtps, with({{gte::vxy0, xy(1, 1)}, {gte::vz0, 1}})},
                                 {gte::rtps, with({{gte::vxy0, xy(2, 3)}, {gte::vz0, 4}})},
                                 {gte::rtps, with({{gte::vxy0, xy(3, 5)}, {gte::vz0, 7}})}}));
    // Width 20 at point 1: the perpendicular (10, -20), scaled by point 0's MAC0 for point 0 and by point 1's for
    // point 1. Width 40 at point 2: (20, -40) scaled by 2; point 1 keeps its offsets (5, -10).
    const u32 segment_to_1 = packets, segment_to_2 = packets + 84;
    // A segment takes 84 bytes: two quads of 36 at +0 and +36, and a 12-byte packet at +72. The
    // quads lie on either side of the centre line and go from black corners to the coloured line,
    // so point 0's corners are (100 - 10, 50 + 20) and (100 + 10, 50 - 20). Colours are read one
    // entry ahead of the point: points 0 and 1 take 0x22 and 0x33. A packet is linked at the head
    // of its entry, so the one at +72, linked last, is reached first.
    EXPECT_THAT(machine, Holds({{mem.u32(segment_to_1), 0x08ABCDEF},
                                {mem.u32(segment_to_1 + 4), 0x3A000000},
                                {mem.s16(segment_to_1 + 8), {90, 70}},
                                {mem.u32(segment_to_1 + 12), 0},
                                {mem.s16(segment_to_1 + 16), {115, 70}},
                                {mem.u32(segment_to_1 + 20), {0x22, xy(100, 50), 0x33, xy(120, 60)}},
                                {mem.u32(segment_to_1 + 36), 0x08000000 | segment_to_1},
                                {mem.u32(segment_to_1 + 40), 0x3A000000},
                                {mem.s16(segment_to_1 + 44), {110, 30}},
                                {mem.u32(segment_to_1 + 48), 0},
                                {mem.s16(segment_to_1 + 52), {125, 50}},
                                {mem.u32(segment_to_1 + 56), {0x22, xy(100, 50), 0x33, xy(120, 60)}},
                                {mem.u32(segment_to_1 + 72), 0x02000000 | (segment_to_1 + 36)},
                                {mem.s16(segment_to_2 + 8), {115, 70}},
                                {mem.s16(segment_to_2 + 16), {100, 160}},
                                {mem.u32(segment_to_2 + 20), {0x33, xy(120, 60), 0x44, xy(140, 80)}},
                                {mem.s16(segment_to_2 + 44), {125, 50}},
                                {mem.s16(segment_to_2 + 52), {180, 0}},
                                {mem.u32(segment_to_2), 0x08000000},
                                {mem.u32(segment_to_2 + 36), 0x08000000 | segment_to_2},
                                {mem.u32(segment_to_2 + 72), 0x02000000 | (segment_to_2 + 36)},
                                {slot(200), segment_to_1 + 72},
                                {slot(300), segment_to_2 + 72},
                                {prim, packets + 168},
                                {mem.u32(0x1F80008C), {xy(140, 80), xy(140, 80)}},
                                {mem.s32(0x1F800084), {0x20000, 0x20000}},
                                {mem.s32(0x1F800080), 300}}));
}

// Final memory cannot show a value that is later overwritten, so the whole sequence of stores is
// compared, for a single segment.
TEST(StageOGlowRibbon, StoresASegmentInItsOwnOrder) {
    Machine machine("stage-o-01");
    size_t next = 0;
    // Width 20 across (2160, -1905)/4096 is (10.55, -9.3), which rounds to (11, -9); point 1's MAC0 0x8000
    // scales that to (5, -5).
    scene(machine, 2).answer(resident_cos, 2160).answer(resident_sin, -1905);
    answer_projections(machine, {{xy(100, 50), 400, 0x10000}, {xy(120, 60), 800, 0x8000}}, next);
    machine.call(draw_glow_ribbon, points, 2, colours, widths);

    // The word at 0x1F800080 is reused for three results in turn, the GTE flags, the depth and a
    // quarter of the depth, so 400 leaves 100. The current position and MAC0 are copied to the
    // previous ones when a point is done; copied earlier, a segment would start and end at the
    // same point.
    const Place work = mem.s32(0x1F800080), previous_mac0 = mem.s32(0x1F800084), current_mac0 = mem.s32(0x1F800088),
                previous_position = mem.u32(0x1F80008C), position = mem.u32(0x1F800090);
    const Record p{packets};
    // Taking (11, -9) from (100, 50) gives the corner (89, 59) and adding it gives (111, 41);
    // point 1's (5, -5) gives (115, 65) and (125, 55). The command byte 0x3A has to follow the
    // black word at the same place, since that store covers all four bytes and would clear it.
    EXPECT_THAT(machine, Stored({{previous_mac0, 0},
                                 {current_mac0, 0},
                                 // Point 0: the flags, the depth, the ordering-table index, then its position and MAC0.
                                 {work, 0},
                                 {work, 400},
                                 {work, 100},
                                 {position, xy(100, 50)},
                                 {current_mac0, 0x10000},
                                 {previous_position, xy(100, 50)},
                                 {previous_mac0, 0x10000},
                                 {work, 0},
                                 {work, 800},
                                 {work, 200},
                                 {position, xy(120, 60)},
                                 {current_mac0, 0x8000},
                                 // The segment: the corners and positions, then the black, then the colours.
                                 {p.s16(8), 89},
                                 {p.s16(10), 59},
                                 {p.s16(16), 115},
                                 {p.s16(18), 65},
                                 {p.u32(24), xy(100, 50)},
                                 {p.u32(32), xy(120, 60)},
                                 {p.s16(44), 111},
                                 {p.s16(46), 41},
                                 {p.s16(52), 125},
                                 {p.s16(54), 55},
                                 {p.u32(60), xy(100, 50)},
                                 {p.u32(48), 0},
                                 {p.u32(40), 0},
                                 {p.u32(12), 0},
                                 {p.u32(4), 0},
                                 {p.u32(68), xy(120, 60)},
                                 {p.u32(56), 0x22},
                                 {p.u32(20), 0x22},
                                 {p.u32(64), 0x33},
                                 {p.u32(28), 0x33},
                                 {p.u8(7), 0x3A},
                                 {p.u8(43), 0x3A},
                                 // Each packet goes to the head of the later point's ordering-table entry.
                                 {p.u32(0), 0x08ABCDEF},
                                 {slot(200), packets},
                                 {p.u32(36), 0x08000000 | packets},
                                 {slot(200), packets + 36},
                                 {p.u32(72), 0x02000000 | (packets + 36)},
                                 {slot(200), packets + 72},
                                 {previous_position, xy(120, 60)},
                                 {previous_mac0, 0x8000},
                                 {prim, packets + 84}}));
}

TEST(StageOGlowRibbon, SkipsAbsentPointsAndMeasuresFromTheLastProjected) {
    // Point 1 of points 0 to 3 is absent; only the segment from point 2 to point 3 is drawn, and point 2 measures its
    // direction from point 0.
    const Projection point_0{xy(100, 50), 400, 0x10000}, point_2{xy(130, 90), 800, 0x10000},
        point_3{xy(150, 100), 1200, 0x10000};
    struct Case {
        const char* name;
        std::vector<Projection> projections;  // three: point 1 is not projected
    };
    // Point 1 is lost in four ways: a zero x and y in the input, seen before projecting, bit 31 of
    // the GTE flags, and a quarter depth outside 4 to 2047. Depth 15 gives 3 and depth 16384 gives
    // 4096.
    const std::vector<Case> cases{
        {"x and y 0", {point_0, point_2, point_3}},
        {"the error bit", {point_0, {xy(7, 7), 800, 0x10000, 0x80000000}, point_2, point_3}},
        {"an index below 4", {point_0, {xy(7, 7), 15, 0x10000}, point_2, point_3}},
        {"an index past 2047", {point_0, {xy(7, 7), 16384, 0x10000}, point_2, point_3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine("stage-o-01");
        size_t next = 0;
        scene(machine, 4);
        // One zero word clears x and y together and leaves z at 4, so z plays no part in marking a
        // point absent.
        if (c.projections.size() == 3) machine.given({{points.u32(8), 0}});
        answer_projections(machine, c.projections, next);
        machine.call(draw_glow_ribbon, points, 4, colours, widths);
        EXPECT_EQ(next, c.projections.size());
        // The angle is worked out even for the absent point: the stored position has not moved, so
        // atan2 gets (0, 0). Point 2 then gives 90 - 50 and 130 - 100, and point 3 gives 100 - 90
        // and 150 - 130. Only points 2 and 3 are neighbours that are both present, hence the
        // single call for a packet at +72.
        EXPECT_THAT(machine, Called({resident_800329E0,
                                     {resident_atan2, 0, 0},
                                     resident_cos,
                                     resident_sin,
                                     {resident_atan2, 40, 30},
                                     resident_cos,
                                     resident_sin,
                                     {resident_atan2, 10, 20},
                                     resident_cos,
                                     resident_sin,
                                     {resident_80083DE0, packets + 72}}));
        // 0x55 is the colour at index 4, one ahead of point 3, so a dropped point does not shift
        // the colours of later ones.
        EXPECT_THAT(machine, Holds({{mem.u32(packets + 24), {xy(130, 90), 0x55, xy(150, 100)}},
                                    {slot(300), packets + 72},
                                    {prim, packets + 84}}));
    }
}

TEST(StageOGlowRibbon, OnePointDrawsNothing) {
    for (s32 count : {1, 0}) {
        SCOPED_TRACE(count);
        Machine machine("stage-o-01");
        size_t next = 0;
        scene(machine, 2);
        // Two points are laid out but only one projection is listed, so a second RTPS would run
        // off the list.
        answer_projections(machine, {{xy(100, 50), 400, 0x10000}}, next);
        machine.call(draw_glow_ribbon, points, count, colours, widths);
        EXPECT_EQ(next, 1u);  // the loop runs once even for no points
        EXPECT_THAT(machine, Called({resident_800329E0}));
        // An unmoved prim and an untouched first word show that no packet was reserved or begun.
        EXPECT_THAT(machine, Holds({{prim, packets}, {mem.u32(packets), 0}, {v0, 0x800C0000}}));
    }
}

}  // namespace
}  // namespace test

/*
 * Checks two drawing routines, one for a field of eight points and one for a row of three quads.
 * The point routine makes its points on request, projects each with the geometry unit and passes
 * the accepted ones to a resident draw call. The row routine has its points projected by
 * resident_800317CC, then builds packets itself and links them into an ordering table. In both,
 * the screen words from 0x1F800080 on carry the projection's result to the drawing, so their
 * contents and the order of their stores matter.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address resident_800329E0 = 0x800329E0, resident_80027A4C = 0x80027A4C, resident_800317CC = 0x800317CC;
constexpr Address point_field = 0x80126F4C;
// screen_ot_index also serves as working space: the point routine stores a point's flag there,
// then its depth, and the final index last.
constexpr Place point_field_regen = mem.u32(0x8011CE60), field_sprite_word = mem.u32(0x8011B8E8),
                screen_ot_index = mem.s32(0x1F800080), screen_scale_word = mem.s32(0x1F800084),
                screen_second_scale_word = mem.s32(0x1F800088), screen_position = mem.u32(0x1F80008C),
                screen_extra_word = mem.s32(0x1F800090), prim_buffer_ptr = mem.u32(0x800BF544),
                ot_base_ptr = mem.u32(0x800ED8C8);

// The eight points that the fixed seed gives, worked out by hand from the generator: x, y, z, w each.
const Values generated{
    mem.u16(point_field),
    {509,  2455, 2548,  0xF1C7, 23665, 3818, 20024, 0x470C, 12703, 2140, 30748, 0x757F, 9662,  3936, 15542, 0xDBA8,
     9508, 2149, 14775, 0x45D9, 11935, 3436, 26911, 0x881D, 21578, 2848, 9590,  0x5129, 19175, 2160, 30342, 0x2649}};

TEST(PointField, MakesItsPointsOnlyWhenAsked) {
    // The fill covers eight points of 8 bytes, so the second row sees any point that is rewritten.
    // In the first row the request is already 0 at the first resident call, so one request makes
    // the points once.
    play({"stage-l-01 stage-l-02", 0x80111E14, {}, {field_sprite_word, 0x1234}},
         {
             {"regenerates, clears the request, then begins the points",
              {{point_field_regen, 1}, fill(point_field, 64, 0xEE)},
              {},
              {{resident_800329E0, 6, with({point_field_regen, 0})}, etc},
              generated + Values{point_field_regen, 0}},
             {"keeps its points without a request",
              {{point_field_regen, 0}, fill(point_field, 64, 0xEE)},
              {},
              {{resident_800329E0, 6}, etc},
              fill(point_field, 64, 0xEE)},
         });
}

// The projection's outcome by the x of the point: 0 fails, 1 lies at depth 0, 2 projects cleanly; the others fail.
void project_by_x(Machine& m) {
    // vxy0 holds x in its low half and y in its high half, so the mask leaves x alone.
    const u32 x = m[gte::vxy0] & 0xFFFF;
    m.set(gte::flag, x == 1 || x == 2 ? 0 : 0x80001000);
    // Points with x 1 and 2 both leave the flag at 0, so the depth has to tell them apart: 0 is
    // dropped and 500 is drawn.
    m.set(gte::data(19), x == 2 ? 500 : 0);
    m.set(gte::sxy2, xy(30, 40));
    // Data register 24 is MAC0, from which the routine takes its scale: 7 is stored first and then
    // 7 * 16 = 112.
    m.set(gte::data(24), 7);
}

TEST(PointField, DrawsOnlyCleanProjections) {
    Values points;
    // Each point carries its own number in x, so point 1 has to reach the geometry unit as (1, 10,
    // 101).
    for (int i = 0; i < 8; ++i) points += Values{mem.s16(point_field + 8 * i), {i, 10 * i, 100 + i, 0}};
    // Point 0 stores its flag in the index word and stops. Point 1 stores flag 0, then depth 0,
    // and stops. Point 2 stores 0, 500 and at last 2046, so the depth decides whether it is drawn
    // but not its index. Points 3 to 7 each store a failing flag. In the second row point 2 gets x
    // = 1, so nothing is drawn and the other four words stay as they were.
    play({"stage-l-01", 0x80111E14, {}, points + Values{{point_field_regen, 0}, {field_sprite_word, 0x1234}}},
         {
             {.name = "one sprite, at index 2046 and sixteen times the scale",
              .answers = {{gte::rtps, project_by_x}},
              .calls = {{resident_800329E0, 6},
                        {resident_80027A4C, 0x8011B8EC, 0x1234,
                         with({{screen_ot_index, 2046},
                               {screen_scale_word, 112},
                               {screen_second_scale_word, 112},
                               {screen_position, xy(30, 40)},
                               {screen_extra_word, 0}})}},
              .holds = {screen_ot_index, 0x80001000},  // the flag of the last point stays
              .stores = {{screen_ot_index, 0x80001000},
                         {screen_ot_index, 0},
                         {screen_ot_index, 0},
                         {screen_ot_index, 0},
                         {screen_ot_index, 500},
                         {screen_position, xy(30, 40)},
                         {screen_scale_word, 7},
                         {screen_ot_index, 2046},
                         {screen_extra_word, 0},
                         {screen_scale_word, 112},
                         {screen_second_scale_word, 112},
                         {screen_ot_index, 0x80001000},
                         {screen_ot_index, 0x80001000},
                         {screen_ot_index, 0x80001000},
                         {screen_ot_index, 0x80001000},
                         {screen_ot_index, 0x80001000}},
              .commands = {{gte::rtps, with({{gte::vxy0, xy(0, 0)}, {gte::vz0, 100}})},
                           {gte::rtps, with({{gte::vxy0, xy(1, 10)}, {gte::vz0, 101}})},
                           etc}},
             {.name = "a clear flag at depth 0 is still dropped, writing only the index word",
              .given = {mem.s16(point_field + 16), 1},  // the only clean point lies at depth 0 now
              .answers = {{gte::rtps, project_by_x}},
              .calls = {{resident_800329E0, 6}},
              .holds = {{screen_ot_index, 0x80001000},
                        {screen_scale_word, 0},
                        {screen_second_scale_word, 0},
                        {screen_position, 0},
                        {screen_extra_word, 0}}},
         });
}

constexpr Record actor = record(0), buffer = record(1), table = record(2);
constexpr Address packets = buffer.address;
constexpr s32 slot = 10;

// The projection accepts every point at (160, 120) with scale 4096 and the given slot.
Answers accept_all() {
    // An answer of 0 accepts the point, and 1, used in the last row below, refuses it. The slot,
    // scale and place are set by the call itself, so the routine has to read them after it
    // returns.
    return {{resident_800317CC, [](Machine& m) {
                 m.set(screen_ot_index, slot);
                 m.set(screen_scale_word, 4096);
                 m.set(screen_position, xy(160, 120));
                 return 0;
             }}};
}

// Lists a packet of 52 bytes apart from its first word, the link, which the rows check themselves.
// The corners start at 8, 20, 32 and 44: right top, left top, right bottom, left bottom. u is
// column + 1 on the right and column + 14 on the left. The halves at 38 and 50 still hold the
// fill, so the routine has to leave them alone.
Values packet_at(Address p, s32 column, s32 top) {
    // At scale 4096 the half width is 5; one more on each side gives 154 and 166.
    constexpr s32 left = 160 - 5 - 1, right = 160 + 5 + 1;
    const Record q{p};
    // The top byte 0x3E is the GPU's command for a shaded, textured, semi-transparent polygon with
    // four corners.
    return {{q.u32(4), 0x3EA0A0A0},
            {q.s16(8), {right, top}},
            {q.u8(12), {column + 1, 0xD0}},
            {q.u16(14), 0x34F3},
            {q.u32(16), 0xA0A0A0},
            {q.s16(20), {left, top}},
            {q.u8(24), {column + 14, 0xD0}},
            {q.u16(26), 0x2A},
            {q.u32(28), 0xA0A0A0},
            {q.s16(32), {right, 120}},
            {q.u8(36), {column + 1, 0xFE}},
            {q.u32(40), 0xA0A0A0},
            {q.s16(44), {left, 120}},
            {q.u8(48), {column + 14, 0xFE}},
            {q.u16(38), 0xEEEE},
            {q.u16(50), 0xEEEE}};
}

// 0x00123456 is the list already hanging at the slot, which the first packet has to take over as
// its link. The fill covers three packets of 52 bytes and one word beyond them.
const Values row_actor{
    {actor.u16(0x2E), 1000}, {actor.u16(0x32), 200},     {actor.u16(0x36), 3000}, {actor.s16(0x5A), 456},
    {actor.s16(0x84), 100},  {prim_buffer_ptr, packets}, {ot_base_ptr, table},    {table.u32(4 * slot), 0x00123456},
    fill(packets, 160, 0xEE)};

Calls projected_at(std::initializer_list<std::pair<int, int>> points) {
    // The open entry lets other calls, such as those for the cosine and sine, pass unlisted before
    // the first projection.
    Calls calls{{resident_800329E0, 1}, etc};
    for (auto [x, z] : points) calls += Calls{{resident_800317CC, -30, with({{gte::vxy0, xy(x, 200)}, {gte::vz0, z}})}};
    return calls;
}

// A projection of the row for cosine 0 and sine -4096, with the frame that it finds.
Call turned_at(s32 x) {
    // The routine's stack frame is 112 bytes: the point lies at 48, the cosine at 56 and the sine
    // at 64. They are checked during the call because the frame is given up on return.
    const Record row_frame = frame(112);
    return {resident_800317CC, -30,
            with({{row_frame.s16(48), {x, 200, 3000}}, {row_frame.s32(56), 0}, {row_frame.s32(64), -4096}})};
}

// The points lie at -192, -64 and 64 along the heading. Heading 0 puts them at z 3000 - 192 =
// 2808, then 2936 and 3064. A sine of -4096 turns the signs, so x runs 1192, 1064, 936.
TEST(QuadRow, DrawsThreeQuadsAcrossTheActor) {
    // Each packet goes to the head of the slot's list: the first links to the old head, the second
    // to the first, the third to the second, and the slot ends at the third. The buffer pointer
    // moves on by 3 * 52 = 156, and is stored even when every point is refused. The halfword at
    // 0x5A gives column 16 for 456 and 0 for 455; -1 gives -16, whose low byte 0xF0 makes u 0xF1
    // and 0xFE.
    play({"stage-l-01 stage-l-02", 0x80111FD8, {actor}, row_actor},
         {
             {.name = "heading 0: along z, quads linked at the projected slot",
              .given = {gte::control(21), {7, 8, 9}},  // the far colour that the row clears
              .answers = accept_all(),
              .calls = projected_at({{1000, 2808}, {1000, 2936}, {1000, 3064}}),
              .holds = {packet_at(packets, 16, 113),
                        packet_at(packets + 52, 16, 113),
                        packet_at(packets + 104, 16, 113),
                        {mem.u32(packets), 0x0C123456},
                        {mem.u32(packets + 52), 0x0C000000 | packets},
                        {mem.u32(packets + 104), 0x0C000000 | (packets + 52)},
                        {table.u32(4 * slot), packets + 104},
                        {prim_buffer_ptr, packets + 156},
                        {screen_second_scale_word, 4096},
                        {screen_extra_word, 0},
                        {gte::control(21), {0, 0, 0}}}},
             {.name = "heading 1024: along x",
              .given = {actor.s16(0x56), 1024},
              .answers = accept_all(),
              .calls = projected_at({{808, 3000}, {936, 3000}, {1064, 3000}})},
             {.name = "a negative heading goes signed to both, and the cosine and sine stay on the stack",
              .given = {actor.s16(0x56), -1024},
              .answers = accept_all(),
              .calls = {{resident_800329E0, 1},
                        {0x80083F50, -1024},
                        {0x80083E80, -1024},
                        turned_at(1192),
                        turned_at(1064),
                        turned_at(936)}},
             {.name = "column 455 is the first, zero height gives a strip",
              .given = {{actor.s16(0x5A), 455}, {actor.s16(0x84), 0}},
              .answers = accept_all(),
              .holds = packet_at(packets, 0, 120)},
             {.name = "a negative column keeps the low bits of u",
              .given = {actor.s16(0x5A), -1},
              .answers = accept_all(),
              .holds = {{mem.u8(packets + 12), 0xF1}, {mem.u8(packets + 24), 0xFE}}},
             {.name = "every point refused: no packet, the buffer pointer written back",
              .answers = {resident_800317CC, 1},
              .calls = projected_at({{1000, 2808}, {1000, 2936}, {1000, 3064}}),
              .holds = only({{prim_buffer_ptr, packets}, {screen_extra_word, 0}}),
              .stores = {{screen_extra_word, 0}, {prim_buffer_ptr, packets}}},
         });
}

}  // namespace
}  // namespace test

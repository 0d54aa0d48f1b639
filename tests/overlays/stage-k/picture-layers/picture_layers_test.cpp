/*
 * Checks the routines that build drawing packets in a buffer and link them into an ordering table,
 * along with the counters that drive a cross-fade and a swaying layer. Expected packets are
 * computed from their position in the buffer, and the resident calls are listed in order beside
 * them. The picture step calls the sway layer first, so the two share the buffer pointer; most
 * tests leave that inner call unexecuted, and the long run near the end executes it for real. The
 * reset must come before a full course, since the step carries its state from call to call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_sway_layer = 0x8010CA30, cross_fade_step = 0x8010CC68, reset_fade_and_sway = 0x8010D030,
                  link_mode_packet = 0x8010D058;
constexpr Address resident_80083CC0 = 0x80083CC0, resident_80083C70 = 0x80083C70, resident_80083DB0 = 0x80083DB0,
                  resident_80083DE0 = 0x80083DE0, resident_link_primitive = 0x80083C30, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80;
constexpr Address buffer = 0x80170000, table = 0x80160000;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8),
                buffer_select_byte = mem.u8(0x1F800135);
constexpr Place sway_angle = mem.s32(0x80115898), sway_counter = mem.s32(0x8011589C),
                sway_amplitude = mem.s32(0x8011A6CC), sway_falling = mem.s32(0x8011A6D0),
                fade_counter = mem.s32(0x8011A6C8), fade_level = mem.s32(0x8011A6C4);
// The table is treated as 2048 words: 0x1FFC is 4 * 2047, its last slot.
constexpr Place slot_0 = mem.u32(table), slot_2047 = mem.u32(table + 0x1FFC);

const Values buffers{{prim_buffer_ptr, buffer}, {ot_base_ptr, table}};

// Halves are read unsigned by default, which is why expected coordinates are cut to 16 bits before
// they are compared: -3 is held as 0xFFFD.
constexpr Place at(Address packet, u32 offset, u8 bytes, bool is_signed = false) {
    return {Place::memory, packet + offset, bytes, is_signed};
}

// ---- the sway layer ----

/// The five strips follow the 12-byte packet at the buffer's start, each with its mode packet.
constexpr Address sway_strip(int i) { return buffer + 12 + 32 * i; }

// A strip takes 20 bytes and its mode packet 12, giving the step of 32. The low half of the last
// word, 0x40, equals the 64 between neighbouring strips, so the five cover 320 across without a
// gap.
Values sway_strips(s32 x, s32 y) {
    Values strips;
    for (int i = 0; i < 5; ++i) {
        const Address p = sway_strip(i);
        strips += {{at(p, 4, 4), 0x808080},
                   {at(p, 8, 2), u32(x + 64 * i) & 0xFFFF},
                   {at(p, 10, 2), u32(y) & 0xFFFF},
                   {at(p, 12, 4), 0},
                   {at(p, 16, 4), 0x01000040}};
    }
    return strips;
}

// y_base is 0x10 or 0 and moves the source rows by 256, while i in the low bits moves the source
// 64 columns on per strip. The mode packet is the one linked through the resident routine here;
// the strip's own link is made without a call and is checked in a separate test.
Calls sway_calls(u32 y_base) {
    Calls calls{{resident_80083DB0, buffer, 0}};
    for (int i = 0; i < 5; ++i) {
        const Address p = sway_strip(i);
        calls += {{resident_80083CC0, p},
                  {resident_80083C70, p, 1},
                  {resident_80083DE0, p + 20, 1, 1, 0x100 | y_base | i, 0},
                  {resident_link_primitive, table, p + 20}};
    }
    return calls;
}

TEST(StageKSwayLayer, FiveSpritesOfVideoMemoryShiftedOnTheEllipse) {
    // The angle advances by 136 and the counter by 32 before use, so both trigonometric calls get
    // 1136, not 1000. The buffer pointer ends 12 + 5 * 32 = 172 bytes on. At amplitude 100,
    // multiplying x by 3 after the shift would give 0 instead of 1, which is what that case tells
    // apart.
    play({"stage-k", draw_sway_layer, {}, buffers + Values{{sway_angle, 1000}, {sway_counter, 7}}},
         {
             {"amplitude below zero",
              {sway_amplitude, -6},
              {},
              {resident_cos, resident_sin, sway_calls(0x10)},
              sway_strips(0, 0) + Values{{sway_angle, 1136}, {sway_counter, 39}, {prim_buffer_ptr, buffer + 172}},
              0},
             // A = 256 x 384 >> 8 = 384; x = 3 x 4096 x 384 >> 18, y = -2048 x 384 >> 18 rounded down.
             {"amplitude 256",
              {sway_amplitude, 256},
              {{resident_cos, 4096}, {resident_sin, -2048}},
              {{resident_cos, 1136}, {resident_sin, 1136}, sway_calls(0x10)},
              sway_strips(18, -3)},
             // A = 100 x 384 >> 8 = 150; the 3 goes in before the shift (x = 450000 >> 18), and y rounds down.
             {"amplitude 100",
              {sway_amplitude, 100},
              {{resident_cos, 1000}, {resident_sin, -1000}},
              {{resident_cos, 1136}, {resident_sin, 1136}, sway_calls(0x10)},
              sway_strips(1, -1)},
             {"rows 0 to 255 as the source",
              {{sway_amplitude, 0}, {buffer_select_byte, 1}},
              {},
              {resident_cos, resident_sin, sway_calls(0)},
              sway_strips(0, 0)},
         });
}

TEST(StageKSwayLayer, ItsPacketsAreLinkedByHandKeepingBothTopBytes) {
    Machine machine("stage-k");
    // The top bytes 0xAB and 0x03 differ from each other and from the strips' 0x04, so a link that
    // overwrote a top byte or copied it from the wrong word would show.
    machine.given(buffers + Values{{slot_0, 0xAB123456}, {mem.u32(buffer), 0x03FFFFFF}, {sway_amplitude, -1}});
    // The resident routines give each strip its length; the link keeps it.
    machine.answer(resident_80083CC0, [](Machine& m) {
        m.set(Place{Place::memory, u32(m[a0]), 4}, 0x04000000);
        return Word(0);
    });
    machine.call(draw_sway_layer);
    // The slot's old address, 0x123456, moves into the first packet, and strip 0 then points to
    // that packet.
    EXPECT_THAT(machine,
                Holds({{mem.u32(buffer), 0x03123456}, {mem.u32(sway_strip(0)), 0x04000000 | (buffer & 0xFFFFFF)}}));
    // Each strip points back to the one before it, because a new packet goes in at the head of the
    // slot. The mode packets are absent from the chain here since the resident link routine does
    // not run.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(machine[mem.u32(sway_strip(i))], 0x04000000 | (sway_strip(i - 1) & 0xFFFFFF)) << i;
    }
    EXPECT_EQ(machine[slot_0], 0xAB000000 | (sway_strip(4) & 0xFFFFFF));
}

// ---- the picture step ----

/// The six strips of the two passes, each followed by its mode packet.
constexpr Address picture_strip(int pass, int k) { return buffer + 96 * pass + 32 * k; }

// What differs between pictures: the CLUTs are chosen by pass, while page, x, u and extent are
// chosen by strip and are the same in both passes.
struct Layout {
    u16 cluts[2];
    u32 pages[3];
    s16 x[3];
    u8 u[3];
    u32 extent[3];
};

constexpr Layout picture_0_layout{
    {0x3F68, 0x3F28}, {0xA9, 0xAA, 0xAB}, {0, 128, 256}, {0, 0, 0}, {0x01000080, 0x01000080, 0x01000080}};
// The first strip is 64 wide and starts at u 64, so the next ones begin at 64 and 192. Its page
// 0xAB is also the page of picture 0's last strip.
constexpr Layout picture_1_layout{
    {0x3FE8, 0x3FA8}, {0xAB, 0xAC, 0xAD}, {0, 64, 192}, {64, 0, 0}, {0x01000040, 0x01000080, 0x01000080}};
/// Any other nonzero picture takes picture 1's CLUTs and picture 0's strips.
constexpr Layout mixed_layout{
    {0x3FE8, 0x3FA8}, {0xA9, 0xAA, 0xAB}, {0, 128, 256}, {0, 0, 0}, {0x01000080, 0x01000080, 0x01000080}};

// Both passes link into slot 4, at table + 16, and differ in the flag given to resident_80083C70:
// 1 in pass 0 and 0 in pass 1. The closing packet lies after six strips, at 6 * 32 = 192, and has
// no link call because it is linked directly.
Calls picture_calls(const Layout& layout) {
    Calls calls{draw_sway_layer};
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 3; ++k) {
            const Address p = picture_strip(pass, k);
            calls += {{resident_80083CC0, p},
                      {resident_80083C70, p, pass == 0 ? 1 : 0},
                      {resident_link_primitive, table + 16, p},
                      {resident_80083DE0, p + 20, 1, 1, layout.pages[k], 0},
                      {resident_link_primitive, table + 16, p + 20}};
        }
    }
    calls += {{resident_80083DB0, buffer + 192, 1}};
    return calls;
}

// The multiplication copies one weight into the three colour bytes: 55 is 0x37, giving 0x373737.
// The top byte stays zero.
Values picture_strips(const Layout& layout, u32 pass_0_weight, u32 pass_1_weight) {
    Values strips;
    for (int pass = 0; pass < 2; ++pass) {
        const u32 w = pass == 0 ? pass_0_weight : pass_1_weight;
        for (int k = 0; k < 3; ++k) {
            const Address p = picture_strip(pass, k);
            strips += {{at(p, 4, 4), w * 0x010101},
                       {at(p, 8, 2), u16(layout.x[k])},
                       {at(p, 10, 2), 0},
                       {at(p, 12, 1), layout.u[k]},
                       {at(p, 13, 1), 0},
                       {at(p, 14, 2), layout.cluts[pass]},
                       {at(p, 16, 4), layout.extent[k]}};
        }
    }
    return strips;
}

TEST(StageKPictureStep, EachPictureIsDrawnTwiceWithItsColourTablesWeighedByTheFade) {
    // fade_counter 100: fade level 110, so the weights 55 and 73.
    const Values step = buffers + Values{{fade_counter, 100}, {sway_amplitude, 10}, {sway_falling, 1}};
    // The level comes from the counter before it is raised: 2 * 100 - 90 = 110, where 101 would
    // give 112. The two weights add up to 128. The pointer moves by 6 * 32 + 12 = 204, since the
    // sway layer does not run here and adds nothing.
    const Values after{{fade_counter, 101}, {fade_level, 110}, {sway_amplitude, 6}, {prim_buffer_ptr, buffer + 204}};
    const struct {
        const char* name;
        u32 picture;
        const Layout& layout;
    } pictures[] = {
        {"picture 0", 0, picture_0_layout}, {"picture 1", 1, picture_1_layout}, {"picture 2", 2, mixed_layout}};
    for (const auto& each : pictures) {
        play({"stage-k", cross_fade_step, {each.picture}, step},
             {{each.name, {}, {}, picture_calls(each.layout), picture_strips(each.layout, 55, 73) + after, 0}});
    }
}

TEST(StageKPictureStep, TheLastPacketIsLinkedByHandIntoSlot2047) {
    const Address last_packet = buffer + 192;
    // The slot's address part, 0x10, goes into the packet and the packet's address goes into the
    // slot, while the top bytes 0x02 and 0x5A stay where they are.
    play({"stage-k",
          cross_fade_step,
          {0},
          buffers + Values{{slot_2047, 0x5A000010}, {mem.u32(last_packet), 0x02FFFFFF}}},
         {{"linked",
           {},
           {},
           {etc, {resident_80083DB0, last_packet, 1}},
           {{mem.u32(last_packet), 0x02000010},
            {slot_2047, 0x5A000000 | (last_packet & 0xFFFFFF)},
            {prim_buffer_ptr, last_packet + 12}}}});
}

// The sway amplitude rises by 6 until it is 256 or more, then falls by 4 while it is above 0; the fade level is
// 2 x fade_counter - 90, held to 0 to 255.
TEST(StageKPictureStep, TheSwayAndTheFadeRunTheirCourse) {
    // The amplitude is tested after it is raised, so 252 becomes 258 and the direction flips in
    // that call, with the first fall left to the next one. A fall can overshoot to -2, which is
    // kept. The last value of a case is the returned answer: 1 once the counter was 230 or more on
    // entry.
    play(
        {"stage-k", cross_fade_step, {0}, buffers},
        {
            {"rising",
             {{sway_amplitude, -256}, {sway_falling, 0}},
             {},
             {etc},
             {{sway_amplitude, -250}, {sway_falling, 0}}},
            {"256 reached in the same call",
             {{sway_amplitude, 252}, {sway_falling, 0}},
             {},
             {etc},
             {{sway_amplitude, 258}, {sway_falling, 1}}},
            {"falling past zero",
             {{sway_amplitude, 2}, {sway_falling, 1}},
             {},
             {etc},
             {{sway_amplitude, -2}, {sway_falling, 1}}},
            {"and then it stays",
             {{sway_amplitude, -2}, {sway_falling, 1}, {fade_counter, 1}},
             {},
             {etc},
             only(
                 Values{
                     {sway_amplitude, -2}, {fade_counter, 2}, {fade_level, 0}, {prim_buffer_ptr, any}, {slot_2047, any}}
                 + fill(buffer, 204, any))},
            {"level held to 0", {fade_counter, 44}, {}, {etc}, {{fade_level, 0}, {fade_counter, 45}}, 0},
            {"level 254", {fade_counter, 172}, {}, {etc}, {{fade_level, 254}, {fade_counter, 173}}, 0},
            {"level held to 255", {fade_counter, 173}, {}, {etc}, {{fade_level, 255}, {fade_counter, 174}}, 0},
            {"the last call before done", {fade_counter, 229}, {}, {etc}, {fade_counter, 230}, 0},
            {"done", {fade_counter, 230}, {}, {etc}, {fade_counter, 231}, 1},
            {"and done on", {fade_counter, 5000}, {}, {etc}, {{fade_counter, 5001}, {fade_level, 255}}, 1},
        });
}

TEST(StageKPictureStep, FromTheResetTheCourseTakes231CallsAndEachWrites376Bytes) {
    Machine machine("stage-k");
    machine.given(buffers
                  + Values{{sway_angle, 0},
                           {sway_counter, 0},
                           {fade_counter, 77},
                           {fade_level, 9},
                           {sway_amplitude, 40},
                           {sway_falling, 1}});
    // Running the real sway layer adds its 172 bytes to the picture's 204, which makes the 376
    // checked below.
    machine.answer(draw_sway_layer, runs);
    machine.call(reset_fade_and_sway);
    EXPECT_THAT(machine, HoldsOnly({{fade_level, 0},
                                    {fade_counter, 0},
                                    {sway_amplitude, -256},
                                    {sway_falling, 0},
                                    {sway_angle, 0},
                                    {sway_counter, 0},
                                    {prim_buffer_ptr, buffer},
                                    {ot_base_ptr, table}}));
    // The reset stores four words. The sway angle and counter are not among them, so the test sets
    // both to 0 itself to make the totals at the end exact.
    EXPECT_THAT(machine, Stored({{fade_level, 0}, {fade_counter, 0}, {sway_amplitude, -256}, {sway_falling, 0}}));
    for (int call = 1; call <= 231; ++call) {
        // Rewinding the pointer before each call keeps the writes in the same 376 bytes.
        machine.given({prim_buffer_ptr, buffer});
        EXPECT_EQ(machine.call(cross_fade_step, 0), call == 231 ? 1 : 0) << call;
        EXPECT_EQ(machine[prim_buffer_ptr], buffer + 376) << call;
        // From -256, 85 rises of 6 reach 254, still below the limit, and the 86th reaches 260 and
        // turns the sway.
        if (call == 86) {
            EXPECT_THAT(machine, Holds({{sway_amplitude, 260}, {sway_falling, 1}}));
        }
        // 260 / 4 = 65 falls after call 86 bring the amplitude to exactly 0 at call 151, and it
        // stays there for the remaining 80 calls.
        if (call == 151) {
            EXPECT_EQ(machine[sway_amplitude], 0);
        }
    }
    EXPECT_EQ(machine[sway_amplitude], 0);
    EXPECT_EQ(machine[fade_level], 255);
    // The angle is not reduced to one turn: it simply grows to 31416.
    EXPECT_EQ(machine[sway_angle], 231 * 136);
    EXPECT_EQ(machine[sway_counter], 231 * 32);
}

// ---- the mode packet of a chosen slot ----

TEST(StageKModePacketLink, ItPassesItsArgumentsOnAndLinksThePacket) {
    // The first argument picks the slot, 7 * 4 = 28 bytes into the table, and the other four go on
    // unchanged behind the packet's address. The pointer moves by the 12 bytes of one mode packet.
    play({"stage-k", link_mode_packet, {7, 2, 3, 0x1A, 0x55}, buffers},
         {{"slot 7",
           {},
           {},
           {{resident_80083DE0, buffer, 2, 3, 0x1A, 0x55}, {resident_link_primitive, table + 28, buffer}},
           only({prim_buffer_ptr, buffer + 12})}});
}

}  // namespace
}  // namespace test

/*
 * Runs the routine that draws the status display and checks the packets it builds, the calls it
 * makes and the state it leaves. The scene supplies a sprite table whose entries can be told apart
 * by their u, so expected packets can be written from entry numbers. Helpers turn digits, flags
 * and times into such packets at fixed byte offsets, which hold while the groups before them keep
 * their sizes: a message moves what follows by 20 bytes, and clock B adds 220. The scene switches
 * the gauge off, and the last test turns it on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address draw_status_display = 0x80109EEC, resident_rand = 0x8009A450, resident_80083DE0 = 0x80083DE0,
                  switch_gauge_segment = 0x80109E20, resident_80027A4C = 0x80027A4C;
constexpr Address buffer = 0x80150000, table = 0x80160000, before = 0x80170000;
// The two commands differ in bit 1 of the top byte, which makes a PlayStation sprite
// semi-transparent; 0x808080 leaves the texture's brightness as it is.
constexpr u32 opaque = 0x64808080, semi_transparent = 0x66808080;
constexpr Record record_r = record(0), main_actor{0x800E7E80};
// slot is the fourth word of the ordering table, the one the display's groups are linked into.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8), slot = mem.u32(table + 0xC),
                path_actor_ptr = mem.u32(0x1F800208), main_state = record_r.u8(4), readout_value = record_r.s16(0x6C),
                path_phase_word = mem.u32(0x1F80020C), touched_marker_bits = mem.u8(0x800BF9F8),
                scratch_1F800135 = mem.u8(0x1F800135), touched_markers = main_actor.u8(0x2B),
                tick_count = main_actor.u16(0x40), best_run_time = mem.u16(0x800BF9B8),
                rule_selector_800BF909 = mem.u8(0x800BF909), threshold_time = mem.s16(0x800BF9F6),
                scratch_1F80017C = mem.u16(0x1F80017C), hud_icon_counter = mem.s32(0x80111B44),
                hud_segment_count = mem.u32(0x80111AEC);

// The scene sets these bytes to 100, 10 and 1: the readout's digits come from dividing by them in
// turn.
Place divisor(s32 i) { return mem.u8(0x80111B40 + i); }
// Takes a byte offset into the buffer, not a packet number, because sprites take 20 bytes and
// modes 12.
Record packet(u32 offset) { return Record{buffer + offset}; }

/// Sprite entry k of the table: u = k, v = 1, width 16, height 8, clut 0x7F00.
Values sprite_table() {
    Values entries;
    // Forty entries reach up to 39, the highest the clocks use: 30 + digit 9.
    for (s32 k = 0; k < 40; ++k) {
        const Address entry = 0x8011195C + 10 * k;
        entries = entries + Values{{mem.s16(entry), {k, 1, 16, 8}}, {mem.u16(entry + 8), 0x7F00}};
    }
    return entries;
}

// Gives the four words after the tag; tests that care about the links check the tag separately.
// The third word packs clut, v and u, so entry 17 gives 0x7F000111, and the last is height 8 over
// width 16.
Values sprite(u32 offset, s32 x, s32 y, s32 entry, u32 command) {
    const Record p = packet(offset);
    return {{p.u32(4), command},
            {p.u32(8), u32(y) << 16 | u32(x)},
            {p.u32(12), 0x7F000100 | u32(entry)},
            {p.u32(16), 0x00080010}};
}

// A selector of 0xFF keeps the gauge out, which leaves the four mode calls, and a tick count of 0
// gives clock A all zeros. Rows put their own values on top.
const Values scene =
    sprite_table()
    + Values{{prim_buffer_ptr, buffer}, {ot_base_ptr, table},  {slot, before},  {path_actor_ptr, record_r},
             {divisor(0), 100},         {divisor(1), 10},      {divisor(2), 1}, {rule_selector_800BF909, 0xFF},
             {tick_count, 0},           {hud_segment_count, 9}};

// Without a message or clock B: readout 0-80, its mode 80, icons 92-192, their mode 192, the message's mode 204,
// clock A 216-436, the clocks' mode 436.
constexpr u32 icons_at = 92, message_mode_at = 204, clock_a_at = 216, clock_mode_at = 436, end_at = 448;

// Digit d uses sprite entry 7 + d. The fixed fourth sprite, entry 17 at x 288, is not included;
// the linking test checks it.
Values readout(s32 hundreds, s32 tens, s32 ones) {
    return sprite(0, 240, 200, 7 + hundreds, opaque) + sprite(20, 256, 200, 7 + tens, opaque)
           + sprite(40, 272, 200, 7 + ones, opaque);
}

TEST(StatusDisplay, LinksEveryGroupBeforeTheModeThatGovernsIt) {
    // A tag holds the number of words that follow it in its top byte, 4 for a sprite and 2 for a
    // mode, and below that the address of the packet added before it. The GPU follows the links
    // from the slot and so meets the newest packet first, which is why a mode has to be added
    // after the sprites it governs. The chain here runs from 436 over 416 down to 0 and ends at
    // before.
    const Values tags{
        {packet(0).u32(0), 0x04000000 | before},
        {packet(20).u32(0), 0x04000000 | (buffer + 0)},
        {packet(60).u32(0), 0x04000000 | (buffer + 40)},
        {packet(80).u32(0), 0x02000000 | (buffer + 60)},
        {packet(icons_at).u32(0), 0x04000000 | (buffer + 80)},
        {packet(192).u32(0), 0x02000000 | (buffer + 172)},
        {packet(message_mode_at).u32(0), 0x02000000 | (buffer + 192)},
        {packet(clock_a_at).u32(0), 0x04000000 | (buffer + message_mode_at)},
        {packet(clock_mode_at).u32(0), 0x02000000 | (buffer + 416)},
        {slot, buffer + clock_mode_at},
        {prim_buffer_ptr, buffer + end_at},
    };
    // prim_then is the buffer pointer in memory at the moment of the call. During the first two
    // mode calls it does not yet count the packets already built; by the third it does.
    const auto mode = [](u32 at, s32 value, Address prim_then) {
        return Call{resident_80083DE0, buffer + at, 0, 0, value, 0, with({prim_buffer_ptr, prim_then})};
    };
    play({"stage-n", draw_status_display, {}, scene},
         {
             {"nothing to show",
              {},
              {},
              {mode(80, 0x0E, buffer), mode(192, 0x6E, buffer), mode(message_mode_at, 0x2E, buffer + message_mode_at),
               mode(clock_mode_at, 0x1F, buffer + clock_mode_at)},
              tags + readout(0, 0, 0) + sprite(60, 288, 200, 17, opaque) + Values{{hud_icon_counter, 1}}},
         });
}

TEST(StatusDisplay, ReadoutShowsTheRecordsValueScaled) {
    // The call lists matter as much as the digits: from 1920 on, rand must not be called. In the
    // first row the state is 2, and 1000 shows as 0. A result below 0 shows 000 whether the value
    // or the random term caused it. With divisor(0) at 0 the hundreds digit is -1, entry 6, and
    // the remainder 41 goes on to the tens and ones.
    play(
        {"stage-n", draw_status_display, {}, scene + Values{{main_state, 1}}},
        {
            {"+4 not 1: no random term",
             {{main_state, 2}, {readout_value, 1000}},
             {},
             {resident_80083DE0, etc},
             readout(0, 0, 0)},
            {"just below 1920 the random term applies",
             {readout_value, 1919},
             {resident_rand, 0x8000},
             {resident_rand, resident_80083DE0, etc},
             readout(0, 4, 1)},
            {"the random term may take it down by two",
             {readout_value, 1919},
             {resident_rand, 0x3FFF},
             {resident_rand, resident_80083DE0, etc},
             readout(0, 3, 9)},
            {"no random term from 1920", {readout_value, 1920}, {}, {resident_80083DE0, etc}, readout(0, 4, 1)},
            {"the top value", {readout_value, 32767}, {}, {resident_80083DE0, etc}, readout(7, 0, 3)},
            {"negative values show 0",
             {readout_value, -100},
             {resident_rand, 0x7FFF},
             {resident_rand, resident_80083DE0, etc},
             readout(0, 0, 0)},
            {"a random term below 0 shows 0",
             {readout_value, 0},
             {resident_rand, 0},
             {resident_rand, resident_80083DE0, etc},
             readout(0, 0, 0)},
            // A zero divisor takes the console's quotient of -1 and passes the whole value on.
            {"zero divisor", {{readout_value, 1920}, {divisor(0), 0}}, {}, {resident_80083DE0, etc}, readout(-1, 4, 1)},
        });
}

// Icon i is opaque when bit i is set; the shift binds tighter than the &. 0b00101 gives opaque
// icons at x 16 and 48.
Values icons(s32 entry, u32 lit_bits) {
    Values expected;
    for (s32 i = 0; i < 5; ++i) {
        expected = expected
                   + sprite(icons_at + 20 * i, 16 + 16 * i, 200, entry, lit_bits >> i & 1 ? opaque : semi_transparent);
    }
    return expected;
}

TEST(StatusDisplay, IconsShowTheirFlagsAndRunTheirFrames) {
    // The entries fit the counter divided by 4: 0x57 is 87 and gives 21, 0x47 is 71 and gives 17.
    // After 0x57 the counter returns to 0x48, not to 0, so the repeat covers entries 18 to 21. The
    // two flag sources are combined: 0b00001 with 0b11000 lights 0b11001.
    play({"stage-n", draw_status_display, {}, scene},
         {
             {"frame 0", {}, {}, {resident_80083DE0, etc}, icons(0, 0) + Values{{hud_icon_counter, 1}}},
             {"flagged icons are lit", {touched_marker_bits, 0b00101}, {}, {resident_80083DE0, etc}, icons(0, 0b00101)},
             {"the main actor's bits count only while 0x1F800135 is set",
              {{touched_marker_bits, 0b00001}, {touched_markers, 0b11000}},
              {},
              {resident_80083DE0, etc},
              icons(0, 0b00001)},
             {"with 0x1F800135 set",
              {{touched_marker_bits, 0b00001}, {touched_markers, 0b11000}, {scratch_1F800135, 1}},
              {},
              {resident_80083DE0, etc},
              icons(0, 0b11001)},
             {"last frame, then back",
              {hud_icon_counter, 0x57},
              {},
              {resident_80083DE0, etc},
              icons(21, 0) + Values{{hud_icon_counter, 0x48}}},
             {"into the repeat",
              {hud_icon_counter, 0x47},
              {},
              {resident_80083DE0, etc},
              icons(17, 0) + Values{{hud_icon_counter, 0x48}}},
         });
}

TEST(StatusDisplay, MessageIsCentredOrAtTheLeft) {
    // The message takes the offset its mode has in a scene without one, so the mode and what
    // follows it move up by 20.
    constexpr u32 message_at = 204;
    const Record mode = packet(message_at + 20);
    const Values with_message{{mode.u32(0), 0x02000000 | (buffer + message_at)},
                              {packet(message_at).u32(0), 0x04000000 | (buffer + 192)},
                              {prim_buffer_ptr, buffer + end_at + 20}};
    // The selector is the low three bits, so 0xF9 selects 1, and selector n uses sprite entry n -
    // 1. Centring is over 320 columns: width 100 gives (320 - 100) / 2 = 110, and width 33 gives
    // 143.5, cut to 143. The rows set that width 4 bytes into the entry, at 10 * 2 + 4 = 24 for
    // selector 3.
    play({"stage-n", draw_status_display, {}, scene},
         {
             {"message selector 1, centred",
              {{path_phase_word, 0xF9}, {mem.s16(0x8011195C + 4), 100}},
              {},
              {resident_80083DE0,
               resident_80083DE0,
               {resident_80083DE0, buffer + message_at + 20, 0, 0, 0x2E, 0},
               resident_80083DE0},
              with_message
                  + Values{{packet(message_at).u32(4), semi_transparent}, {packet(message_at).u32(8), 56 << 16 | 110}}},
             {"selector 3, centred by truncation",
              {{path_phase_word, 3}, {mem.s16(0x8011195C + 24), 33}},
              {},
              {resident_80083DE0, etc},
              Values{{packet(message_at).u32(8), 56 << 16 | 143}, {packet(message_at).u32(12), 0x7F000102}}},
             {"selector 4, at the left",
              {path_phase_word, 4},
              {},
              {resident_80083DE0, etc},
              sprite(message_at, 32, 56, 3, semi_transparent)},
             {"selector 7",
              {path_phase_word, 7},
              {},
              {resident_80083DE0, etc},
              sprite(message_at, 32, 56, 6, semi_transparent)},
         });
}

// minutes has to be a single digit, since it is not split here as the seconds and hundredths are.
// Entries 28 and 29 stand between the three numbers.
Values clock(u32 at, s32 x, std::array<s32, 4> label, s32 minutes, s32 seconds, s32 hundredths) {
    const s32 entries[] = {label[0],
                           label[1],
                           label[2],
                           label[3],
                           30 + minutes,
                           28,
                           30 + seconds / 10,
                           30 + seconds % 10,
                           29,
                           30 + hundredths / 10,
                           30 + hundredths % 10};
    // Sprites are 8 apart except for the step of 16 from the label to the minutes.
    const s32 offsets[] = {0, 8, 16, 24, 40, 48, 56, 64, 72, 80, 88};
    Values expected;
    for (int i = 0; i < 11; ++i) expected = expected + sprite(at + 20 * i, x + offsets[i], 32, entries[i], opaque);
    return expected;
}

Values clock_a(s32 minutes, s32 seconds, s32 hundredths) {
    return clock(clock_a_at, 16, {22, 23, 24, 25}, minutes, seconds, hundredths);
}

TEST(StatusDisplay, ClocksShowMinutesSecondsAndHundredths) {
    // There are 30 ticks to the second: 1799 is 59 seconds and 29 ticks, and 29 * 100 / 30
    // truncates to 96. 32767 is 18 minutes, 12 seconds and 7 ticks, of which the minutes show
    // their ones digit, 8. With clock B the mode comes after both clocks, at 436 + 220 = 656.
    play({"stage-n", draw_status_display, {}, scene},
         {
             {"just under a minute", {tick_count, 1799}, {}, {resident_80083DE0, etc}, clock_a(0, 59, 96)},
             {"a minute", {tick_count, 1800}, {}, {resident_80083DE0, etc}, clock_a(1, 0, 0)},
             {"ten minutes show as 0", {tick_count, 18000}, {}, {resident_80083DE0, etc}, clock_a(0, 0, 0)},
             {"the largest count", {tick_count, 32767}, {}, {resident_80083DE0, etc}, clock_a(8, 12, 23)},
             {"clock B once its tick count is nonzero",
              {{tick_count, 1800}, {best_run_time, 1799}},
              {},
              {resident_80083DE0,
               resident_80083DE0,
               resident_80083DE0,
               {resident_80083DE0, buffer + end_at + 220 - 12, 0, 0, 0x1F, 0}},
              clock_a(1, 0, 0) + clock(clock_a_at + 220, 208, {26, 25, 27, 22}, 0, 59, 96)
                  + Values{{prim_buffer_ptr, buffer + end_at + 220}}},
         });
}

// A count above 32767 is negative to the clock: every digit keeps its remainder's sign.
TEST(StatusDisplay, NegativeClockDigitsKeepTheirSign) {
    const s32 t = -31;  // -1 second and -1 tick: -3 hundredths
    // The tens of the seconds are -1 / 10 = 0 and use entry 30, while the ones digits give 30 - 1
    // = 29 and 30 - 3 = 27, entries in front of the digits.
    play({"stage-n", draw_status_display, {}, scene},
         {
             {"-31",
              {tick_count, u16(t)},
              {},
              {resident_80083DE0, etc},
              sprite(clock_a_at + 20 * 7, 80, 32, 29, opaque) + sprite(clock_a_at + 20 * 10, 104, 32, 27, opaque)
                  + sprite(clock_a_at + 20 * 6, 72, 32, 30, opaque)},
         });
}

Calls segments(std::array<s32, 8> lit) {
    Calls calls{etc};
    // lit is written in call order, highest index first: lit[0] belongs to index 7 and lit[7] to
    // index 0.
    for (int i = 0; i < 8; ++i) calls += Calls{{switch_gauge_segment, 7 - i, lit[i]}};
    calls += Calls{{resident_80027A4C, 0x80111AF0, 9}};
    return calls;
}

TEST(StatusDisplay, GaugeFollowsTheTickCountOverTheFullScale) {
    const Values parameters{{mem.u32(0x1F800080), 3},  {mem.u32(0x1F800084), 0x10000}, {mem.u32(0x1F800088), 0x10000},
                            {mem.u16(0x1F80008C), 28}, {mem.u16(0x1F80008E), 192},     {mem.u32(0x1F800090), 0}};
    // With a threshold of 17 the rows' q equals the tick count. Index i follows bit 0 of
    // 0x1F80017C when q is 2 * (i + 1), is lit below that and unlit above: at 3 index 0 is dark,
    // and at 16 index 7 follows the bit while the others are dark. The last row lists its four
    // calls without etc, and the 0x55 it plants shows that the parameters are not written either.
    play({"stage-n",
          draw_status_display,
          {},
          scene + Values{{rule_selector_800BF909, 0}, {threshold_time, 17}, {scratch_1F80017C, 1}}},
         {
             {"q of 0: all lit", {tick_count, 0}, {}, segments({1, 1, 1, 1, 1, 1, 1, 1}), parameters},
             {"q of 1: all lit", {tick_count, 1}, {}, segments({1, 1, 1, 1, 1, 1, 1, 1})},
             {"q of 2: index 0 follows the set bit", {tick_count, 2}, {}, segments({1, 1, 1, 1, 1, 1, 1, 1})},
             {"q of 2: index 0 follows the clear bit",
              {{tick_count, 2}, {scratch_1F80017C, 0xFFFE}},
              {},
              segments({1, 1, 1, 1, 1, 1, 1, 0})},
             {"an odd q leaves index 0 unlit", {tick_count, 3}, {}, segments({1, 1, 1, 1, 1, 1, 1, 0})},
             {"q of 16: index 7 follows the bit",
              {{tick_count, 16}, {scratch_1F80017C, 3}},
              {},
              segments({1, 0, 0, 0, 0, 0, 0, 0})},
             {"q of 17: none lit", {tick_count, 17}, {}, segments({0, 0, 0, 0, 0, 0, 0, 0})},
             {"q above 17: none lit", {tick_count, 1000}, {}, segments({0, 0, 0, 0, 0, 0, 0, 0})},
             {"a negative q: all lit, none following the bit",
              {tick_count, u16(-2)},
              {},
              segments({1, 1, 1, 1, 1, 1, 1, 1})},
             {"a zero full scale: the console's quotient of -1",
              {{tick_count, 5}, {threshold_time, 0}},
              {},
              segments({1, 1, 1, 1, 1, 1, 1, 1})},
             {"no gauge while 0x800BF909 is 0xFF",
              {{rule_selector_800BF909, 0xFF}, {tick_count, 17}, {mem.u32(0x1F800080), 0x55}},
              {},
              {resident_80083DE0, resident_80083DE0, resident_80083DE0, resident_80083DE0},
              {{mem.u32(0x1F800080), 0x55}}},
         });
}

}  // namespace
}  // namespace test

/*
 * Follows a popup that shows a number as text, from its spawner to its end. The spawner allocates
 * a record, has the text written into it and installs the behaviour routine, which sets the
 * lifetime and then calls the frame routine until the lifecycle is 3. The frame routine lays out
 * the text on its first call, and on each frame moves the point, projects it and draws a glyph for
 * each character. The record carries the state between these routines, and the tests answer the
 * resident calls to make positions and glyphs known.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), new_record = record(1), point = record(2);
// The frame routine's 80 bytes of stack; it has the projected point written at offset 40.
constexpr Record locals = frame(80);
constexpr Address popup_frame = 0x80112FF8, popup_behaviour = 0x80113338, spawn_popup = 0x801133C4;
constexpr Address resident_8007A624 = 0x8007A624, resident_actor_alloc = 0x80072DDC, resident_80079634 = 0x80079634,
                  resident_80084660 = 0x80084660, resident_80084690 = 0x80084690, resident_8003F7A0 = 0x8003F7A0,
                  resident_80071C48 = 0x80071C48, resident_80071CF4 = 0x80071CF4, resident_8009A1F0 = 0x8009A1F0,
                  resident_8007E1B8 = 0x8007E1B8;
constexpr Word view_matrix = 0x1F8000F8;
constexpr Place lifecycle = self.u8(4), popup_phase = self.u8(5), popup_char_count = self.s16(0x0E),
                popup_lifetime = self.u16(0x40), popup_drift_divisor = self.s16(0x42), x = self.s16(0x54),
                y = self.s16(0x56), z = self.s16(0x58), popup_vertical_speed = self.s16(0x5A),
                popup_frame_count = self.u8(0x5E), popup_centre_offset = self.u8(0x5F);
constexpr Place frame_shift_x = mem.s16(0x1F80026C), frame_shift_z = mem.s16(0x1F800270);

// State 0 only sets the lifetime, so the first frame comes with the next call. When the frame
// itself ends the popup, +1 is still set, and the record goes to resident_8007A624 a call later.
TEST(NumberPopup, Lifecycle) {
    play({"stage-i-01", popup_behaviour, {self}},
         {
             {.name = "set-up: lifetime only, not drawn",
              .given = {lifecycle, 0},
              .calls = {},
              .holds = only({{lifecycle, 1}, {popup_lifetime, 32}})},
             {.name = "running: one frame, then +1 set",
              .given = {lifecycle, 1},
              .calls = {{popup_frame, self}},
              .holds = only({self.u8(1), 1})},
             {.name = "a frame that sets the lifecycle to 3 still sets +1",
              .given = {lifecycle, 1},
              .answers = {popup_frame, sets({lifecycle, 3})},
              .holds = only({{self.u8(1), 1}, {lifecycle, 3}})},
             {"inert", {lifecycle, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"lifecycle 4", {lifecycle, 4}, {}, {}, only()},
         });
}

/// The projection puts the point at (160, 100) and answers 0x1234; glyph i is placed at (70 + i, 90); the character
/// lookup answers 5 + i, so character i is drawn with glyph_table entry 0xA000 + i.
Machine& drawing(Machine& m) {
    // The projected point goes out through the second argument, x in the first half and y in the
    // second.
    m.answer(resident_8003F7A0, sets({{behind(a1).u16(0), 160}, {behind(a1).s16(2), 100}}, 0x1234));
    // Static, so that the lambda can use it without a capture; it is set back to 0 below because a
    // test may call this for several machines.
    static int placed = 0;
    placed = 0;
    // Both placement routines share this counter, since the first glyph is placed by one and the
    // later ones by the other.
    const auto place = [](Machine& machine) {
        machine.set(self.u16(0x2E), 70 + placed++);
        machine.set(self.u16(0x32), 90);
    };
    m.answer(resident_80071C48, place).answer(resident_80071CF4, place);
    static int looked_up = 0;
    looked_up = 0;
    m.answer(resident_8009A1F0, [](Machine&) { return Word(5 + looked_up++); });
    return m;
}

// A lookup answer of 5 selects entry 110, so the index is the answer plus 105.
const Values glyph_table_and_resource{{mem.u32(0x80017334 + 4 * 110), {0xA000, 0xA001, 0xA002}},
                                      {mem.u32(0x800ECF58), 0x7000}};

// Phase 0 does the set-up and goes on to a full frame in the same call, so the results already
// hold one movement: x 10 - 20, z 30 + 6, y 20 - 48, then the speed -48 + 3 = -45.
TEST(NumberPopup, FirstFrameCentresTheTextAndDrawsAGlyphACharacter) {
    Machine m("stage-i-01");
    // Filling +0x60 to +0x83 with 0xEE makes the clearing of the 16 halves from +0x60 visible.
    m.given(glyph_table_and_resource + fill(self + 0x60, 0x24, 0xEE));
    m.given({{lifecycle, 1},
             {popup_phase, 0},
             {popup_char_count, 3},
             {self.u8(0x44), {'1', '2', '3'}},
             {x, 10},
             {y, 20},
             {z, 30},
             {popup_lifetime, 32},
             {self.u16(0x5C), 0x7C7E},
             {frame_shift_x, -20},
             {frame_shift_z, 6}});
    drawing(m);
    m.call(popup_frame, self);
    EXPECT_THAT(m, Holds({{popup_phase, 1},
                          {self.u16(0x60), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                          {self.u16(0x82), 8},
                          {popup_centre_offset, 8},
                          {popup_frame_count, 1},
                          {popup_drift_divisor, 0},
                          {popup_lifetime, 31},
                          {popup_vertical_speed, -45},
                          {x, -10},
                          {y, 20 - 48},
                          {z, 36}}));
    // The set-up in its order, then the frame: its counters, the drift in x and z, the y step.
    EXPECT_THAT(m, Stored({{popup_phase, 1},
                           {self.u16(0x60), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                           {popup_vertical_speed, -48},
                           {self.u16(0x82), 8},
                           {popup_drift_divisor, 0},
                           {popup_frame_count, 0},
                           {popup_centre_offset, 8},
                           {popup_frame_count, 1},
                           {popup_lifetime, 31},
                           {x, -10},
                           {z, 36},
                           {y, 20 - 48},
                           {popup_vertical_speed, -45}}));
    // The low byte of the projection's answer 0x1234 goes into the second byte, and the record's
    // +0x5C into the upper half.
    const Word params = 0x3400 | (0x7C7E << 16);
    // The projection's third argument is the speed before its rise, as 16 unsigned bits: -48 is
    // 0xFFD0. Placement starts from x 160 - 8 = 152, the projected x less the centre offset, and
    // also gets the character's index.
    EXPECT_THAT(m, Called({{resident_80084660, view_matrix},
                           {resident_80084690, view_matrix},
                           {resident_8003F7A0, self + 0x54, locals + 40, 0xFFD0},
                           {resident_80071C48, self, 152, 100, 0},
                           {resident_8009A1F0, halves({'1'})},
                           {resident_8007E1B8, halves({70, 90, 0, 0}), 0xA000, 0x7000, words({params})},
                           {resident_80071CF4, self, 152, 100, 1},
                           {resident_8009A1F0, halves({'2'})},
                           {resident_8007E1B8, halves({71, 90, 0, 0}), 0xA001, 0x7000, words({params})},
                           {resident_80071CF4, self, 152, 100, 2},
                           {resident_8009A1F0, halves({'3'})},
                           {resident_8007E1B8, halves({72, 90, 0, 0}), 0xA002, 0x7000, words({params})}}));
}

// The offset is 4 * (count - 1) kept in a byte: 12 gives 44, and 0 gives -4, which reads back as
// 252.
TEST(NumberPopup, CentreOffsetByCharacterCount) {
    const std::pair<s32, s32> counts[] = {{1, 0}, {2, 4}, {12, 44}, {0, 252}};
    for (const auto& [n, offset] : counts) {
        SCOPED_TRACE(n);
        Machine m("stage-i-01");
        m.given(glyph_table_and_resource)
            .given({{lifecycle, 1}, {popup_phase, 0}, {popup_char_count, n}, {popup_lifetime, 32}});
        drawing(m);
        m.call(popup_frame, self);
        EXPECT_THAT(m, Holds({popup_centre_offset, offset}));
        EXPECT_EQ(m.count(resident_80071C48), n > 0 ? 1 : 0);
        EXPECT_EQ(m.count(resident_8007E1B8), n);
        EXPECT_EQ(m.count(resident_8003F7A0), 1);  // the motion runs without text too
    }
}

// The speed tested is the one before the rise of 3. The divisor goes up by 1 on even frame counts:
// from 7 to 8 on frame 16, unchanged on 17, from 8 to 9 on 18.
TEST(NumberPopup, DriftTakesTheWholeShiftAtSpeedZeroOrBelowAndTheShiftDividedAbove) {
    const Values showing{{lifecycle, 1}, {popup_phase, 1}, {popup_lifetime, 20}, {x, 100},
                         {y, 0},         {z, 100},         {frame_shift_x, -20}, {frame_shift_z, 30}};
    // On frame 18, -20 / 9 gives -2 and 30 / 9 gives 3, so x is 98 and z 103; rounding down would
    // make x 97. A MIPS division by zero leaves 1 for a negative dividend and -1 for a positive
    // one, hence 101 and 99.
    play(
        {"stage-i-01", popup_frame, {self}, showing, {resident_8003F7A0, 0}},
        {
            {.name = "frame 16: speed below 0, whole shift",
             .given = {{popup_frame_count, 15}, {popup_drift_divisor, 7}, {popup_vertical_speed, -3}},
             .calls = {{resident_80084660}, {resident_80084690}, {resident_8003F7A0, self + 0x54, locals + 40, 0xFFFD}},
             .holds = {{popup_frame_count, 16},
                       {popup_drift_divisor, 8},
                       {x, 80},
                       {y, -3},
                       {z, 130},
                       {popup_vertical_speed, 0}}},
            {.name = "frame 17: speed 0 still takes the whole shift",
             .given = {{popup_frame_count, 16}, {popup_drift_divisor, 8}, {popup_vertical_speed, 0}},
             .holds = {{popup_frame_count, 17},
                       {popup_drift_divisor, 8},
                       {x, 80},
                       {y, 0},
                       {z, 130},
                       {popup_vertical_speed, 3}}},
            {.name = "frame 18: divided, toward zero",
             .given = {{popup_frame_count, 17}, {popup_drift_divisor, 8}, {popup_vertical_speed, 3}},
             .calls = {{resident_80084660}, {resident_80084690}, {resident_8003F7A0, self + 0x54, locals + 40, 3}},
             .holds = {{popup_frame_count, 18},
                       {popup_drift_divisor, 9},
                       {x, 98},
                       {y, 3},
                       {z, 103},
                       {popup_vertical_speed, 6}}},
            {.name = "zero divisor gives the MIPS division's answer and goes on",
             .given = {{popup_frame_count, 18}, {popup_drift_divisor, 0}, {popup_vertical_speed, 3}},
             .holds =
                 {{popup_frame_count, 19}, {popup_drift_divisor, 0}, {x, 101}, {z, 99}, {popup_vertical_speed, 6}}},
        });
}

// The counters move before the end is tested, so the last call still raises the frame count but
// skips motion and drawing. A lifetime of 32 thus gives 31 drawn frames.
TEST(NumberPopup, LifetimeEndAndAnyOtherPhase) {
    play({"stage-i-01", popup_frame, {self}, {{lifecycle, 1}, {popup_frame_count, 4}}},
         {
             {.name = "lifetime runs out: lifecycle 3, nothing drawn",
              .given = {{popup_phase, 1}, {popup_lifetime, 1}, {popup_drift_divisor, 2}},
              .calls = {},
              .holds = only({{popup_frame_count, 5}, {popup_lifetime, 0}, {lifecycle, 3}})},
             {.name = "phase 2: nothing",
              .given = {{popup_phase, 2}, {popup_lifetime, 1}},
              .calls = {},
              .holds = only()},
         });
}

TEST(NumberPopup, SpawnerStartsOneForAMultipleOfTen) {
    // The popup takes the upper half of each word without rounding: 0x0033FFFF gives 0x0033, and
    // 0xFFFF1111 gives 0xFFFF, which is -1.
    const Values at{point.u32(0), {0xFFFF1111, 0x00222222, 0x0033FFFF}};
    // The 2 at +0x0E is the answer of resident_80079634, which is also passed +0x44 as the place
    // for the text.
    const Values made{{new_record.u32(0x1C), popup_behaviour},
                      {new_record.u16(0x5C), 0x7C7E},
                      {new_record.u16(0x0E), 2},
                      {new_record.u16(0x54), {0xFFFF, 0x0022, 0x0033}}};
    // Zero and negative multiples spawn a popup too.
    for (const s32 value : {10, 0, -20}) {
        SCOPED_TRACE(value);
        play({"stage-i-01",
              spawn_popup,
              {point, value},
              at,
              {{resident_actor_alloc, new_record}, {resident_80079634, 2}}},
             {{.name = "multiple of ten",
               .calls = {{resident_actor_alloc, 0, 0, 3, 42}, {resident_80079634, Word(value), new_record + 0x44}},
               .holds = only(made),
               .stores = {{new_record.u32(0x1C), popup_behaviour},
                          {new_record.u16(0x5C), 0x7C7E},
                          {new_record.u16(0x0E), 2},
                          {new_record.u16(0x54), {0xFFFF, 0x0022, 0x0033}}}}});
    }
    // The value is tested before the allocation, so these values take no record.
    for (const s32 value : {15, -7, 999}) {
        SCOPED_TRACE(value);
        play({"stage-i-01", spawn_popup, {point, value}, at, {resident_actor_alloc, new_record}},
             {{.name = "not a multiple of ten", .calls = {}, .holds = only()}});
    }
    // Without a record the spawner stops before the text and the fields are written.
    play({"stage-i-01", spawn_popup, {point, 30}, at, {resident_actor_alloc, 0}},
         {{.name = "the allocation returns 0", .calls = {{resident_actor_alloc, 0, 0, 3, 42}}, .holds = only()}});
}

}  // namespace
}  // namespace test

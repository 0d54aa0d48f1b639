/*
 * Runs the routine that draws a short row of characters at a projected point, and checks its
 * stores and its calls in order. Phase 0 sets the record up and goes on to draw in the same call,
 * while phase 1 only draws. Each drawing call bobs the point by a sine, projects it, shifts the
 * screen x left by the stored centring offset, then places, looks up and draws the characters one
 * by one. An event step of 2 or more comes before the phase and only retires the record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Record locals = frame(88);
constexpr Address draw_number_label = 0x80111298;
constexpr Address resident_80084660 = 0x80084660, resident_80084690 = 0x80084690, resident_8003F7A0 = 0x8003F7A0,
                  resident_80071C48 = 0x80071C48, resident_80071CF4 = 0x80071CF4, resident_8009A1F0 = 0x8009A1F0,
                  resident_8007E1B8 = 0x8007E1B8;
constexpr Address point_at = 0x1F8000C0;
constexpr Word camera_matrix = 0x1F8000F8, point = point_at;
constexpr Place life = self.u8(4), phase = self.u8(5), character_count = self.s16(0x0E), slow_counter = self.s16(0x42),
                label_x = self.s16(0x54), label_y = self.s16(0x56), label_z = self.s16(0x58),
                bob_angle = self.s16(0x5A), palette = self.u16(0x5C), call_counter = self.u8(0x5E),
                centring_offset = self.u8(0x5F);
constexpr Place event_step = mem.u8(0x800BFA58), progress_800BF85C = mem.u32(0x800BF85C);

/// The projection puts the point at (160, 100) and answers 0x1234; character i is placed at (70 + 10 i, 90); the
/// resident_8009A1F0 answers 5 + i on its i-th call, so the character is drawn with glyph word 0xA000 + i.
Machine& drawing(Machine& m) {
    // The screen pair is returned through the pointer in a1, while the 0x1234 in the result
    // register is there to show up if it were used as a coordinate.
    m.answer(resident_8003F7A0, sets({{behind(a1).u16(0), 160}, {behind(a1).s16(2), 100}}, 0x1234));
    // The counters are static because the answers run after this function has returned, when its
    // ordinary locals are gone. They are set back to 0 here so that a second machine starts again
    // from the first character.
    static int placed = 0;
    placed = 0;
    // The first character is placed by one routine and the later ones by another, so both share
    // this answer and its counter. It writes the position into the record at 0x2E and 0x32, from
    // where the drawn rectangle takes it: x is 70, 80, 90 and so on.
    const auto place = [](Machine& machine) {
        machine.set(self.u16(0x2E), 70 + 10 * placed++);
        machine.set(self.u16(0x32), 90);
    };
    m.answer(resident_80071C48, place).answer(resident_80071CF4, place);
    static int looked_up = 0;
    looked_up = 0;
    m.answer(resident_8009A1F0, [](Machine&) { return Word(5 + looked_up++); });
    return m;
}

// A looked-up answer r selects word 105 + r of the table at 0x80017334. The first answer, 5,
// therefore reads word 110, the seventh value listed here, 0xA000. Word 104 is used directly,
// without a lookup.
const Values glyph_words{{mem.u32(0x80017334 + 4 * 104), {0xB104, 0, 0, 0, 0, 0, 0xA000, 0xA001, 0xA002, 0xA003}},
                         {mem.u32(0x800ECF58), 0x7000}};

// The palette fills the upper half of the word: 31806 is 0x7C3E, which gives 0x7C3E3400.
Word attributes(u32 palette_value) { return Word(0x3400 | (palette_value << 16)); }

TEST(NumberLabel, RetiresFromEventStepTwoAndIdlesPastItsPhases) {
    // With event step 2 and phase 0 only the life byte changes, so the set-up is skipped as well.
    // Phases from 2 upward leave the record untouched.
    play({"stage-k", draw_number_label, {self}, {character_count, 3}},
         {
             {"event step 2, set-up pending", {{event_step, 2}, {phase, 0}}, {}, {}, only({life, 3})},
             {"event step 5, drawing", {{event_step, 5}, {phase, 1}}, {}, {}, only({life, 3})},
             {"phase 2", {{event_step, 1}, {phase, 2}}, {}, {}, only()},
             {"phase 255", {{event_step, 0}, {phase, 255}}, {}, {}, only()},
         });
}

TEST(NumberLabel, FirstCallSetsUpAndDrawsEachCharacterCentred) {
    Machine m("stage-k");
    // The area is filled with 0xEE so that clearing shows. Sixteen halfwords from 0x60 become 0
    // and the one at 0x82 becomes 8, while no store is expected for the halfword at 0x80.
    m.given(glyph_words + fill(self + 0x60, 0x24, 0xEE));
    m.given({{life, 1},
             {phase, 0},
             {character_count, 3},
             {self.u8(0x44), {'1', '2', '3'}},
             {label_x, 10},
             {label_y, 20},
             {label_z, 30},
             {bob_angle, 0x123},
             {slow_counter, 9},
             {call_counter, 7}});
    drawing(m).answer(math::sin, 4096);
    m.call(draw_number_label, self);
    // The set-up stores come first, then those of the drawing. The sine of 4096 lifts y by 48, the
    // angle moves on by 256 after it was used, and the palette is stored again for each character.
    EXPECT_THAT(m, Stored({{phase, 1},
                           {self.u16(0x60), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                           {bob_angle, 0},
                           {self.u16(0x82), 8},
                           {slow_counter, 0},
                           {call_counter, 0},
                           {centring_offset, 8},
                           {call_counter, 1},
                           {mem.s16(point_at), 10},
                           {mem.s16(point_at + 2), 20 + 48},
                           {mem.s16(point_at + 4), 30},
                           {bob_angle, 256},
                           {palette, 31806},
                           {palette, 31806},
                           {palette, 31806}}));
    // The set-up clears the 9, and the call counter then reaches 1, which is odd, so the slow
    // counter is not raised.
    EXPECT_THAT(m, Holds({slow_counter, 0}));
    // The x passed to the placing calls is the projected 160 less the centring offset 8, which
    // gives 152. It stays the same for the whole row, and the last argument tells the characters
    // apart.
    EXPECT_THAT(m, Called({{resident_80084660, camera_matrix},
                           {resident_80084690, camera_matrix},
                           {math::sin, 0},
                           {resident_8003F7A0, point, locals + 40},
                           {resident_80071C48, self, 152, 100, 0},
                           {resident_8009A1F0, halves({'1'})},
                           {resident_8007E1B8, halves({70, 90, 0, 0}), 0xA000, 0x7000, words({attributes(31806)})},
                           {resident_80071CF4, self, 152, 100, 1},
                           {resident_8009A1F0, halves({'2'})},
                           {resident_8007E1B8, halves({80, 90, 0, 0}), 0xA001, 0x7000, words({attributes(31806)})},
                           {resident_80071CF4, self, 152, 100, 2},
                           {resident_8009A1F0, halves({'3'})},
                           {resident_8007E1B8, halves({90, 90, 0, 0}), 0xA002, 0x7000, words({attributes(31806)})}}));
}

TEST(NumberLabel, CentringOffsetByCharacterCount) {
    // The offset is the count halved toward zero, times 8, less 4 when the count is even: 5 gives
    // 2 * 8 = 16 and 4 gives 2 * 8 - 4 = 12. It is kept in a byte, so a count of 0 gives -4,
    // stored as 252, and -3 gives -8, stored as 0xF8.
    const std::pair<s32, s32> counts[] = {{5, 16}, {4, 12}, {1, 0}, {0, 252}, {-3, 0xF8}, {-4, 0xEC}};
    for (const auto& [n, offset] : counts) {
        SCOPED_TRACE(n);
        Machine m("stage-k");
        m.given(glyph_words).given({{life, 1}, {phase, 0}, {character_count, n}});
        drawing(m);
        m.call(draw_number_label, self);
        EXPECT_THAT(m, Holds({{centring_offset, offset}, {call_counter, 1}, {bob_angle, 256}}));
        EXPECT_EQ(m.count(resident_80071C48), n > 0 ? 1 : 0);
        EXPECT_EQ(m.count(resident_8007E1B8), n > 0 ? n : 0);
        EXPECT_EQ(m.count(resident_8003F7A0), 1);  // the bob and the projection run without characters too
    }
}

TEST(NumberLabel, NonzeroWord800BF85CDrawsGlyph104AndTheLastCharacterWithPalette31870) {
    Machine m("stage-k");
    // In phase 1 the centring offset is taken from the record and not worked out again, so the
    // case has to supply it. The 12 gives x = 160 - 12 = 148.
    m.given(glyph_words)
        .given({{life, 1},
                {phase, 1},
                {character_count, 4},
                {centring_offset, 12},
                {self.u8(0x44), {'1', '2', '3', '4'}},
                {progress_800BF85C, 1}});
    drawing(m);
    m.call(draw_number_label, self);
    // Glyph 104 takes no call of resident_8009A1F0, so the fourth character gets its third answer.
    EXPECT_THAT(m, Called({etc,
                           {resident_80071C48, self, 148, 100, 0},
                           {resident_8009A1F0, halves({'1'})},
                           {resident_8007E1B8, halves({70, 90, 0, 0}), 0xA000, 0x7000, words({attributes(31806)})},
                           {resident_80071CF4, self, 148, 100, 1},
                           {resident_8009A1F0, halves({'2'})},
                           {resident_8007E1B8, halves({80, 90, 0, 0}), 0xA001, 0x7000, words({attributes(31806)})},
                           {resident_80071CF4, self, 148, 100, 2},
                           {resident_8007E1B8, halves({90, 90, 0, 0}), 0xB104, 0x7000, words({attributes(31870)})},
                           {resident_80071CF4, self, 148, 100, 3},
                           {resident_8009A1F0, halves({'4'})},
                           {resident_8007E1B8, halves({100, 90, 0, 0}), 0xA002, 0x7000, words({attributes(31870)})}}));
    // The field holds the palette of the character drawn last, since each one overwrites it.
    EXPECT_THAT(m, Holds({palette, 31870}));
}

TEST(NumberLabel, NegativeScreenCoordinatesArePassedSigned) {
    Machine m("stage-k");
    m.given(glyph_words)
        .given({{life, 1}, {phase, 1}, {character_count, 1}, {centring_offset, 16}, {self.u8(0x44), '7'}});
    // The x is -4 - 16 = -20. Reading the projected halfword without its sign would turn -4 into
    // 65532 and give 65516 instead.
    drawing(m).answer(resident_8003F7A0, sets({{behind(a1).s16(0), -4}, {behind(a1).s16(2), -30}}, 0x1234));
    m.call(draw_number_label, self);
    EXPECT_THAT(m, Called({etc, {resident_80071C48, self, Word(-20), Word(-30), 0}, etc}));
}

TEST(NumberLabel, BobAndSlowCounter) {
    // A character count of 0 leaves only the bob, the projection and the counters to run, so the
    // cases need no glyph words or placing answers.
    const Values drawn{{life, 1}, {phase, 1}, {character_count, 0}, {label_x, -5}, {label_y, 100}, {label_z, 7}};
    // The bob is sine * 48 shifted right by 12. For -100 that is -4800 / 4096, about -1.17, which
    // the shift takes to -2, so y is 98; a division would give 99. The angle wraps at 4096, so
    // 3840 + 256 becomes 0 and a full turn takes 16 calls. The slow counter follows the raised
    // call counter: 5 to 6 counts, 4 to 5 does not, and 255 wraps to an even 0.
    play({"stage-k", draw_number_label, {self}, drawn},
         {
             {.name = "sine 4096 adds 48 to y; an odd call count leaves the slow counter",
              .given = {{bob_angle, 1024}, {call_counter, 4}, {slow_counter, 3}},
              .answers = {math::sin, 4096},
              .calls = {etc, {math::sin, 1024}, {resident_8003F7A0, point, with({mem.s16(point_at + 2), 148})}},
              .holds = only({{bob_angle, 1280}, {call_counter, 5}, {mem.s16(point_at), {-5, 148, 7}}})},
             {.name = "sine -4096 takes 48 off; an even call count raises it",
              .given = {{bob_angle, 3072}, {call_counter, 5}, {slow_counter, 3}},
              .answers = {math::sin, -4096},
              .holds = {{bob_angle, 3328}, {call_counter, 6}, {slow_counter, 4}, {mem.s16(point_at + 2), 52}}},
             {.name = "small sine shifts toward minus infinity; the angle wraps, the count too",
              .given = {{bob_angle, 3840}, {call_counter, 255}, {slow_counter, 3}},
              .answers = {math::sin, -100},
              .holds = {{bob_angle, 0}, {call_counter, 0}, {slow_counter, 4}, {mem.s16(point_at + 2), 98}}},
         });
}

}  // namespace
}  // namespace test

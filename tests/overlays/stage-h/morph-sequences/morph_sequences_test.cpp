#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), model = record(1), list = record(2), frame_data = record(3);
constexpr Address rewrite_triangle_list = 0x80118588, morph_step = 0x8011866C, morph_index_table = 0x801289B8,
                  sequence_table = 0x8010926C;
constexpr Place morph_state = self.u8(7), morph_frame = self.u16(0x64);

// ---- the rewrite of a triangle list ----

/// Vertices in the middle of the frame's record, so that a negative number still lands in it.
constexpr Record vertices = frame_data + 0x600;
Values vertex(s32 k, u16 x, u16 y, u16 z) { return {vertices.u16(6 * k), {x, y, z}}; }

TEST(TriangleListRewrite, CopiesEachVertexIntoItsFields) {
    // Two triangles, over bytes of 0xEE that must stay wherever no coordinate goes.
    const Values given =
        Values{fill(list, 16 + 2 * 36, 0xEE), {list.u16(0), 2}, {mem.s16(morph_index_table), {1, 0, -1, 2, 2, 0x7FFF}}}
        + vertex(-1, 0xF001, 0xF002, 0xF003) + vertex(0, 1, 2, 3) + vertex(1, 0x8011, 0x8012, 0x8013)
        + vertex(2, 21, 22, 23) + vertex(0x7FFF, 0x7771, 0x7772, 0x7773);
    // Vertex 1 keeps z in front of x and y: x, y, z of the second vertex go to +24, +26 and +22.
    play({"stage-h-01", rewrite_triangle_list, {list, vertices}, given},
         {{"two triangles",
           {},
           {},
           {},
           only({{list.u16(16 + 16), {0x8011, 0x8012, 0x8013, 3, 1, 2, 0xF001, 0xF002, 0xF003}},
                 {list.u16(16 + 36 + 16), {21, 22, 23, 23, 21, 22, 0x7771, 0x7772, 0x7773}}})},
          {"no triangles", {list.u16(0), 0}, {}, {}, only()}});
}

// ---- one step of a sequence ----

/// The ten sequence words by state: each sequence once, the one at 0x80118858 in states 5, 6 and 8, nothing in 9.
constexpr Address sequence_801186AC = 0x801186AC, sequence_80118700 = 0x80118700, sequence_8011875C = 0x8011875C,
                  sequence_801187B0 = 0x801187B0, sequence_80118804 = 0x80118804, sequence_80118858 = 0x80118858,
                  sequence_801188C8 = 0x801188C8, nothing = 0x80118920;
const Values scene{{self.u32(0xC0), model},
                   {model.u32(0x40), list},
                   {mem.u32(sequence_table),
                    {sequence_801186AC, sequence_80118700, sequence_8011875C, sequence_801187B0, sequence_80118804,
                     sequence_80118858, sequence_80118858, sequence_801188C8, sequence_80118858, nothing}}};

/// A row that plays the state's sequence from `frame`, whose table word at that frame is known.
Row played(const char* name, u8 in_state, u16 frame, Address frames, u16 frame_after, s32 result, Values also = {}) {
    const u32 frame_word = 0x80150000 + frame * 0x10;
    return {name,
            {{morph_state, in_state}, {morph_frame, frame}, {mem.u32(frames + 4 * s16(frame)), frame_word}},
            {},
            {{rewrite_triangle_list, list, frame_word, with({ra, any})}},
            only(Values{{morph_frame, frame_after}} + also),
            result};
}

TEST(MorphStep, SequencesCountAndEnd) {
    play({"stage-h-01", morph_step, {self}, scene},
         {
             played("first frame", 0, 0, 0x80121BE8, 1, 0),
             played("last but one", 0, 6, 0x80121BE8, 7, 0),
             played("the last frame holds", 0, 7, 0x80121BE8, 7, 1),
             played("0x80118700: counts", 1, 5, 0x8012297C, 6, 0),
             played("0x80118700: ends in state 0", 1, 6, 0x8012297C, 0, 1, {{morph_state, 0}}),
             played("six frames: ends at 5", 2, 5, 0x80124480, 5, 1),
             played("fourteen frames share the table and go on at 5", 3, 5, 0x80124480, 6, 0),
             played("fourteen frames: ends at 13", 3, 13, 0x80124480, 13, 1),
             played("six of another table", 4, 5, 0x801289A0, 5, 1),
             played("ten frames: ends at 9", 7, 9, 0x80128860, 9, 1),
             played("0x80118858: counts", 5, 3, 0x801274C4, 4, 0),
             played("0x80118858: the 25th frame moves the state on", 6, 24, 0x801274C4, 0, 0, {{morph_state, 7}}),
             played("0x80118858: state 8 holds its last frame", 8, 24, 0x801274C4, 24, 1),
             // The counter picks the frame signed and counts unsigned.
             played("a negative counter", 0, 0xFFFF, 0x80121BE8, 0, 0),
             // The count is stored before the end rule, and the frame before the state.
             {.name = "a held end counts, then holds",
              .given = {{morph_state, 0}, {morph_frame, 7}},
              .stores = {{morph_frame, 8}, {morph_frame, 7}}},
             {.name = "0x80118700: the frame before the state",
              .given = {{morph_state, 1}, {morph_frame, 6}},
              .stores = {{morph_frame, 7}, {morph_frame, 0}, {morph_state, 0}}},
             {.name = "0x80118858: the frame before the state",
              .given = {{morph_state, 6}, {morph_frame, 24}},
              .stores = {{morph_frame, 25}, {morph_frame, 0}, {morph_state, 7}}},
         });
}

TEST(MorphStep, StatesThatPlayNothing) {
    play({"stage-h-01", morph_step, {self}, scene},
         {
             {"state 10", {morph_state, 10}, {}, {}, only(), 0},
             {"state 255", {{morph_state, 255}, {morph_frame, 3}}, {}, {}, only(), 0},
             {"the code that plays nothing", {morph_state, 9}, {}, {}, only(), 0},
             {.name = "a foreign word leaves to the host",
              .given = {{morph_state, 4}, {mem.u32(sequence_table + 16), 0x80118000}},
              .calls = {},
              .holds = only(),
              .exit = 0x80118000},
         });
}

TEST(MorphStep, RewritesTheMeshFromTheFrame) {
    Machine machine("stage-h-05");
    machine.given(scene
                  + Values{{morph_state, 0},
                           {morph_frame, 2},
                           {mem.u32(0x80121BE8 + 8), vertices},
                           {list.u16(0), 1},
                           {mem.s16(morph_index_table), {2, 0, 1}}}
                  + vertex(0, 1, 2, 3) + vertex(1, 4, 5, 6) + vertex(2, 7, 8, 9));
    machine.answer(rewrite_triangle_list, runs);
    EXPECT_EQ(machine.call(morph_step, self), 0);
    EXPECT_THAT(machine, Holds({{list.u16(16 + 16), {7, 8, 9, 3, 1, 2, 4, 5, 6}}, {morph_frame, 3}}));
}

TEST(MorphStep, TwinsInOtherOverlays) {
    // Stages L and V leave the sequences after the first five to the host at their table jumps, and the host resumes
    // the body there.
    struct Twin {
        const char* modules;
        Address step, sequences, frames_of_80118858;
    };
    for (const Twin& twin : {Twin{"stage-j-01", 0x8011636C, 0x80109260, 0x80125568},
                             Twin{"stage-l-01", 0x801156F4, 0x80109254, 0x80123804},
                             Twin{"stage-l-02", 0x801156F4, 0x80109254, 0x80123804},
                             Twin{"stage-v-01 stage-v-02 stage-v-03", 0x801153E4, 0x80109220, 0x80124548}}) {
        const Address sequence = twin.step + (sequence_80118858 - morph_step);
        play({twin.modules, twin.step, {self}, {{self.u32(0xC0), model}, {model.u32(0x40), list}}},
             {{"the sequence at 0x80118858's place",
               {{morph_state, 3},
                {morph_frame, 24},
                {mem.u32(twin.sequences + 12), sequence},
                {mem.u32(twin.frames_of_80118858 + 96), 0x80150000}},
               {},
               {{twin.step - 0xE4, list, 0x80150000, with({ra, sequence + 0x28})}},
               only({{morph_frame, 0}, {morph_state, 4}}),
               0}});
    }
}

}  // namespace
}  // namespace test

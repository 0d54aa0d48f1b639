// The choice of the next action, and the movement step with its probe.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Tests how the next action is picked and how one movement step is taken. choose_next_action
// either alternates between even and odd actions or draws from a table row chosen by distance and
// level, then passes the row and the choice to replace_by_level, which may overwrite next_action.
// That second routine is also run alone with a2 as the choice and a1 as the row. step_and_probe
// moves the object and hands back the probe's answer, or refuses the move and answers 1.
constexpr Address choose_next_action = 0x80123108, step_and_probe = 0x80122CD4;
constexpr Record choices{0x8013EE98};

TEST(PhaseObjectChoice, AlternatesWhileAModeFieldIsSet) {
    // Either the half at +0x66 or the byte at +0x5F selects this path. The draws fit twice the
    // signed remainder by 4, plus 1 after an even action: 7 gives 3 * 2 + 1 = 7, and -5 gives -1 *
    // 2 + 1 = -1, so a negative draw yields a negative action. Previous actions 9 and -1 give 0
    // without a draw. The row passed on is 2 throughout.
    play(
        {"stage-z-01", choose_next_action, {self}, {mode_half, 1}, {{resident_rand, 7}}},
        {{"odd after even", {next_action, 2}, {}, {resident_rand, {replace_by_level, self, 2, 7}}, {next_action, 7}, 7},
         {"even after odd",
          {next_action, 5},
          {{resident_rand, 6}},
          {resident_rand, {replace_by_level, self, 2, 4}},
          {next_action, 4},
          4},
         {.name = "by the mode byte too",
          .given = {{mode_half, 0}, {self.u8(0x5F), 2}, {next_action, 6}},
          .answers = {{resident_rand, 4}},
          .holds = {next_action, 1},
          .result = 1},
         {.name = "a negative draw",
          .given = {next_action, 0},
          .answers = {{resident_rand, -5}},
          .holds = {next_action, -1},
          .result = -1},
         {"after anything else", {next_action, 9}, {}, {{replace_by_level, self, 2, 0}}, {next_action, 0}, 0},
         {"after a negative", {next_action, -1}, {}, {replace_by_level}, {next_action, 0}, 0}});
}

TEST(PhaseObjectChoice, DrawsFromTheRowOfItsDistance) {
    // Entry (row, 3) holds the row plus one, so that the choice names the row.
    const Values table{{choices.u8(3), 1}, {choices.u8(19), 2}, {choices.u8(35), 3}, {choices.u8(51), 4}};
    // The differences are 3, -4 and 3, so the square root is asked for 9 + 16 + 9 = 34.
    const Values apart{{self.s16(0x2E), 10}, {self.s16(0x32), 5}, {self.s16(0x36), -3},
                       {main.s16(0x2E), 13}, {main.s16(0x32), 1}, {main.s16(0x36), 0}};
    // The draw 0x23 selects column 3 by its low four bits. The distance is answered directly, so
    // each band edge can be tested without placing the actors.
    const auto at = [](int distance) { return Answers{{resident_isqrt, distance}, {resident_rand, 0x23}}; };
    // Below 321 the row is 3 up to level 27 and 0 from level 28. From 321 to 640 it is 1 at level
    // 26 and 2 at level 27. The farther bands are tested at level 40 and give rows 2 and 3.
    play({"stage-z-01", choose_next_action, {self}, table + apart},
         {{"the squares",
           {},
           at(0),
           {{resident_isqrt, 9 + 9 + 16}, resident_rand, {replace_by_level, self, 3, 3}},
           {next_action, 3},
           3},
          {.name = "below 321, level 27",
           .given = {level, 27},
           .answers = at(320),
           .holds = {next_action, 3},
           .result = 3},
          {"below 321, level 28", {level, 28}, at(320), {etc, {replace_by_level, self, 0, 0}}, {next_action, 0}, 0},
          {.name = "321 to 640, level 26",
           .given = {level, 26},
           .answers = at(321),
           .holds = {next_action, 1},
           .result = 1},
          {.name = "321 to 640, level 27",
           .given = {level, 27},
           .answers = at(640),
           .holds = {next_action, 2},
           .result = 2},
          {.name = "641 to 960", .given = {level, 40}, .answers = at(641), .holds = {next_action, 2}, .result = 2},
          {.name = "961 and more", .given = {level, 40}, .answers = at(961), .holds = {next_action, 3}, .result = 3},
          {.name = "an entry of 0",
           .given = {choices.u8(51), 0},
           .answers = at(961),
           .holds = {next_action, -1},
           .result = -1}});
}

TEST(PhaseObjectChoice, HighLevelsReplaceSomeChoices) {
    constexpr Address replace_entry = replace_by_level;
    // next_action starts as the chosen value, so a kept choice and a replaced one are both checked
    // through the same field. The trailing underscore keeps the parameter from hiding the Place
    // named level, which the row needs.
    const auto offer = [](int chosen, int level_, int draw, int row, int becomes) {
        return Row{.given = {{a2, chosen}, {a1, row}, {level, level_}, {next_action, chosen}},
                   .answers = {resident_rand, draw},
                   .holds = {next_action, becomes}};
    };
    std::vector<Row> rows;
    struct Case {
        const char* name;
        int chosen, level, draw, row, becomes;
    };
    // Higher levels test fewer low bits of the draw. For 8, draw 16 replaces at level 6 (16 mod 16
    // is 0), 8 at level 9, 4 at level 12 and 2 at level 15; at 18 to 20 the rule turns round, so
    // draw 1 replaces and 16 keeps. Choices 6 and 7 follow the same pattern one level at a time
    // from 21 to 25. Rows 0 and 1 turn 8 into 1 and 9 into 5, other rows give 0 and 4.
    static const Case cases[] = {
        {"low levels keep 8", 8, 5, 0, 0, 8},
        {"8 at 6 on a draw of 0", 8, 6, 16, 3, 0},
        {"8 at 8, row below 2", 8, 8, 0, 1, 1},
        {"8 at 8 kept", 8, 8, 1, 0, 8},
        {"8 at 9", 8, 9, 8, 3, 0},
        {"8 at 11 kept", 8, 11, 7, 3, 8},
        {"8 at 12", 8, 12, 4, 3, 0},
        {"8 at 14 kept", 8, 14, 3, 3, 8},
        {"8 at 15", 8, 15, 2, 0, 1},
        {"8 at 17 kept", 8, 17, 1, 0, 8},
        {"8 at 18", 8, 18, 1, 3, 0},
        {"8 at 20 kept", 8, 20, 16, 3, 8},
        {"8 always from 21", 8, 21, 0, 2, 0},
        {"9, row below 2", 9, 30, 0, 1, 5},
        {"9, row 2", 9, 30, 0, 2, 4},
        {"a row of -1, read unsigned, is not below 2", 9, 30, 0, -1, 4},
        {"9 at 18 kept", 9, 18, 0x10, 2, 9},
        {"6 kept below 21", 6, 20, 0, 0, 6},
        {"6 at 21", 6, 21, 0x10, 0, 4},
        {"6 at 21 kept", 6, 21, 1, 0, 6},
        {"7 at 22", 7, 22, 8, 0, 5},
        {"7 at 22 kept", 7, 22, 7, 0, 7},
        {"7 at 23", 7, 23, 4, 0, 5},
        {"6 at 24", 6, 24, 2, 0, 4},
        {"6 at 24 kept", 6, 24, 1, 0, 6},
        {"7 at 25", 7, 25, 1, 0, 5},
        {"7 at 25 kept", 7, 25, 0x10, 0, 7},
        {"6 always from 26", 6, 26, 0, 0, 4},
    };
    for (const Case& c : cases) {
        Row row = offer(c.chosen, c.level, c.draw, c.row, c.becomes);
        row.name = c.name;
        rows.push_back(row);
    }
    rows.push_back({.name = "no other choice is replaced",
                    .given = {{a2, 5}, {level, 40}, {next_action, 5}},
                    .calls = {},
                    .holds = only()});
    rows.push_back(
        {.name = "nor 10", .given = {{a2, 10}, {level, 40}, {next_action, 10}}, .calls = {}, .holds = only()});
    // Rows is built from the vector's pointer and size, so this must come after the last
    // push_back, which could move the storage.
    play({"stage-z-01", replace_entry, {self}}, Rows{rows.data(), rows.size()});
}

constexpr Place fine_x = self.s32(0x2C), fine_y = self.s32(0x30), fine_z = self.s32(0x34), sense = self.u8(0xBE),
                block_mode = self.u8(0x5F);

TEST(PhaseObjectStep, StepsAlongItsDirectionAndProbes) {
    const Values moving{{self.s16(0x44), -3}, {self.s16(0x48), {100, 7, -50}},
                        {self.s16(0x80), 40}, {fine_x, 1000},
                        {fine_y, 2000},       {fine_z, 3000}};
    // Moving along, x is 1000 + -3 * 100 = 700; a nonzero sense subtracts instead, giving 1300.
    // With a1 at 0, y gains the speed's magnitude, 3 * 7 = 21, whichever way the object moves. The
    // probe height is the half at +0x80 plus 32 in 16 bits, so 40 gives 72 and 0x7FF0 wraps to
    // -32752. For type 46, mode 2 (also read from 0x0A) refuses the adding sense and mode 3
    // refuses sense 1; a refusal stores nothing.
    play({"stage-z-01", step_and_probe, {self, 1}, moving, {{resident_8004954C, 5}}},
         {{"along", {}, {}, {{resident_8004954C, self, 72, 0}}, {{fine_x, 700}, {fine_y, 2000}, {fine_z, 3150}}, 5},
          {.name = "against", .given = {sense, 1}, .holds = {{fine_x, 1300}, {fine_z, 2850}}, .result = 5},
          {"with the vertical step",
           {a1, 0},
           {},
           {{resident_8004954C, self, 72, 0, with({a3, 21})}},
           {{fine_x, 700}, {fine_y, 2021}},
           5},
          {.name = "the vertical step by its speed's magnitude",
           .given = {{a1, 0}, {self.s16(0x44), 3}},
           .holds = {{fine_x, 1300}, {fine_y, 2021}},
           .result = 5},
          {"a probe height that wraps", {self.u16(0x80), 0x7FF0}, {}, {{resident_8004954C, self, -32752, 0}}},
          {"block mode 2, the subtracting sense",
           {{self.u8(2), 46}, {block_mode, 0x0A}, {sense, 1}},
           {},
           {resident_8004954C},
           {fine_x, 1300},
           5},
          {.name = "block mode 2, refused",
           .given = {{self.u8(2), 46}, {block_mode, 0x0A}},
           .holds = only(),
           .result = 1},
          {.name = "block mode 3, refused",
           .given = {{self.u8(2), 46}, {block_mode, 3}, {sense, 1}},
           .holds = only(),
           .result = 1},
          {"block mode 3, sense 2",
           {{self.u8(2), 46}, {block_mode, 3}, {sense, 2}},
           {},
           {resident_8004954C},
           {fine_x, 1300},
           5},
          {"another type is never blocked",
           {{self.u8(2), 45}, {block_mode, 2}},
           {},
           {resident_8004954C},
           {fine_x, 700},
           5}});
}

}  // namespace
}  // namespace test::phase_object

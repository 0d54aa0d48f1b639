// The main actor placement by the entry byte.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main{0x800E7E80}, view_record{0x800E8008};
// The actor's coordinates and the view's both lie 4 bytes apart, each one a signed half at the
// upper end of its word.
constexpr Place x = main.s16(0x2E), y = main.s16(0x32), z = main.s16(0x36), zone = main.u8(0x2A),
                progress_800BF816 = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817), view_x = mem.s16(0x1F8000D2),
                view_y = mem.s16(0x1F8000D6), view_z = mem.s16(0x1F8000DA);

constexpr Address resident_80054198 = 0x80054198;
constexpr Place focus = mem.u32(0x1F800184), progress_800BF841 = mem.u8(0x800BF841), byte_16B = main.u8(0x16B);

// The entry byte picks a case from a table of six addresses. What the cases share is checked
// through the value sets below, so a row shows just what is special to its entry.
TEST(EntryPlacement, SettingByte0x800BF816PlacesAndHandsOver) {
    constexpr Address resident_80044BD4 = 0x80044BD4, resident_80056D44 = 0x80056D44, resident_80074F24 = 0x80074F24;
    constexpr Place scratch_1F80019C = mem.u8(0x1F80019C), scratch_1F800210 = mem.u16(0x1F800210),
                    byte_146 = main.u8(0x146);
    // These stores open all seven rows, before anything that depends on the entry byte. The pair
    // in state_0x24 fills bytes +5 and +6.
    const Values entered{{progress_800BF816, 1}, {focus, 0}}, state_0x24{main.u8(5), {0x24, 0}};
    // scratch_1F80019C is written twice, 3 and later 0. A check of final memory would miss the 3,
    // hence the list of stores. The 77 is copied from the actor's +0x140.
    const Values byte_16B_at_8{
        {byte_16B, 8}, state_0x24, {scratch_1F80019C, 3}, {scratch_1F800210, 77}, {scratch_1F80019C, 0}};
    // Entry 4 ends with these same stores after its own handover, so a change to case 80111250
    // shows in both rows.
    const Values placed_by_80111250{{main.u8(5), 0x24}, {byte_16B, 0}, {byte_146, 0}, {main.u8(6), 0}, {z, 6500}};
    // Used by entries 1 and 3, which place the actor by y alone and leave x and z as they were.
    const auto placed_at_y = [&](int placed_y) {
        return Values{{byte_16B, 0},          {byte_146, 0},         {y, placed_y},
                      {progress_800BF841, 0}, {scratch_1F80019C, 3}, {scratch_1F80019C, 0}};
    };
    // The 5 is the byte the scene puts at 0x800BF870. The code is 0x1A + 2 * entry for entries 0
    // to 3, but 0x16 for entry 4; entry 5 and the default case skip the first of the two calls.
    const auto hands_over = [](int code) {
        return Calls{{resident_80044BD4, 0x80111A74, code, 0, 3}, {resident_80074F24, 5}};
    };
    // The table has to be in the scene, since the routine jumps through it: entry 4 takes the
    // fifth word, 0x80111228. Entry 200 lies past the six words and must reach the default case
    // without reading one.
    play({"stage-z-01",
          0x801110A4,
          {},
          {{mem.u32(0x8010964C), {0x80111108, 0x8011114C, 0x80111180, 0x801111D4, 0x80111228, 0x80111250}},
           {main.u16(0x140), 77},
           {mem.u8(0x800BF870), 5}}},
         {{"entry 0", {}, {}, {{resident_80054198, main}, hands_over(0x1A)}, {}, any, {entered, byte_16B_at_8}},
          {"entry 1",
           {entry_byte, 1},
           {},
           {resident_80054198, {resident_80056D44, main, 0}, hands_over(0x1C)},
           {},
           any,
           {entered, {zone, 11}, placed_at_y(-8640)}},
          {"entry 2",
           {entry_byte, 2},
           {},
           {resident_80054198, hands_over(0x1E)},
           {},
           any,
           {entered, {x, 13757}, {z, 15945}, byte_16B_at_8}},
          {"entry 3",
           {entry_byte, 3},
           {},
           {resident_80054198, resident_80056D44, hands_over(0x20)},
           {},
           any,
           {entered, placed_at_y(-7700)}},
          {"case 80111228",
           {entry_byte, 4},
           {},
           {resident_80054198, hands_over(0x16)},
           {},
           any,
           {entered, {scratch_1F80019C, 3}, {scratch_1F80019C, 0}, placed_by_80111250}},
          {"case 80111250",
           {entry_byte, 5},
           {},
           {resident_80054198, resident_80074F24},
           {},
           any,
           {entered, placed_by_80111250}},
          {.name = "entry 200, the default case",
           .given = {entry_byte, 200},
           .calls = {resident_80054198, resident_80074F24},
           .result = any,
           .stores = {entered, {byte_16B, 8}, state_0x24, {scratch_1F800210, 77}},
           // +0x140 is read before the case's first store.
           .accesses = {etc, store(focus, 0), test::load(main.u16(0x140)), store(byte_16B, 8), etc}}});
}

// This is the counterpart that clears byte 0x800BF816. It places by the same entry byte but with
// other cases: 6 has one of its own and 4 falls to the default.
TEST(EntryPlacement, ClearingByte0x800BF816PlacesTheMainActorAndTheView) {
    // The case's own stores stand between the shared ones, and their place matters: entry 3 writes
    // 1 to +7 after the shared 0, so the 1 is what remains.
    const auto common_stores = [](Values more) {
        return Values{{progress_800BF816, 0}, {view_record.u8(0x64), 0}, {focus, 0},
                      {main.u8(5), 0x24},     {main.u8(7), 0},           more,
                      {byte_16B, 0}};
    };
    // The y goes to the view record's +0xE, next to the 0x1234 the scene holds at +0xC. The whole
    // word then goes to 0x1F8000E0, so y must be stored before the word is copied.
    const auto handed_to_resident_routines = [](int main_y) {
        return Values{{main.u16(0x6A), 0},
                      {main.u8(0x164), 4},
                      {main.u8(0x147), 0},
                      {view_record.u32(0x18), 0},
                      {view_record.s16(0xE), main_y},
                      {mem.u32(0x1F8000E0), xy(0x1234, main_y)}};
    };
    constexpr Place sub_state = main.u8(6);
    // Entries 1 and 3 move the actor and hand over to the resident routines, while 0 and 2 write
    // the view position directly. Entry 6 sets z alone, and the default case moves nothing.
    play({"stage-z-01", 0x801112B4, {}, {view_record.u16(0xC), 0x1234}},
         {{.name = "entry 0",
           .calls = {{resident_80054198, main}},
           .stores = common_stores({{sub_state, 0}, {view_x, 17360}, {view_z, 8864}})},
          {.name = "entry 1",
           .given = {entry_byte, 1},
           .calls = {{0x80053D90, main},
                     {0x80055284, main},
                     {0x80054D14, main, 0x1A, 0},
                     {0x8006D950, view_record, view_record + 8},
                     {0x8006E0F0, view_record},
                     {0x8006E918, view_record},
                     resident_80054198},
           .stores = common_stores({{progress_800BF841, 0},
                                    {sub_state, 3},
                                    {x, 15744},
                                    {y, -9220},
                                    {z, 11393},
                                    {zone, 1},
                                    handed_to_resident_routines(-9220)})},
          {.name = "entry 2",
           .given = {entry_byte, 2},
           .stores = common_stores(
               {{x, 14487}, {z, 14846}, {sub_state, 0}, {view_x, 0x401B}, {view_y, -12556}, {view_z, 0x3A1A}})},
          {.name = "entry 3",
           .given = {entry_byte, 3},
           .stores = common_stores({{progress_800BF841, 0},
                                    {sub_state, {3, 1}},
                                    {x, 14976},
                                    {y, -8456},
                                    {z, 7281},
                                    handed_to_resident_routines(-8456)})},
          {.name = "entry 6", .given = {entry_byte, 6}, .stores = common_stores({{sub_state, 0}, {z, 6750}})},
          {.name = "the default case", .given = {entry_byte, 4}, .stores = common_stores({sub_state, 0})}});
}

}  // namespace
}  // namespace test

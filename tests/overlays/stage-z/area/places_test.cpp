// Limits, the placement by entry byte and the view-limit state routine.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main{0x800E7E80}, view_record{0x800E8008};
constexpr Place x = main.s16(0x2E), y = main.s16(0x32), z = main.s16(0x36), zone = main.u8(0x2A);
// stage_mode and entry_byte are one and the same byte, 0x800BF817. The limit tests use it as a
// mode and the placement tests as a case number, so giving one gives the other.
constexpr Place progress_800BF816 = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817), stage_mode = entry_byte,
                progress_800BF871 = mem.u8(0x800BF871);
// These are the upper halves of three words that start at 0x1F8000D0, the address the pan calls
// further down receive.
constexpr Place view_x = mem.s16(0x1F8000D2), view_y = mem.s16(0x1F8000D6), view_z = mem.s16(0x1F8000DA);

// One set of rows runs against two entries of the module, which must hold the actor to the same
// limits.
TEST(AreaLimits, StageModesHoldXZAndY) {
    constexpr Address resident_80022C78 = 0x80022C78;
    // The y limit is the half at 0x800BF812 less the actor's +0x62: -1000 - 80 = -1080. The
    // starting y equals it, and x and z are each one step outside their bounds.
    const Values with_stage_mode_2{{progress_800BF816, 1},
                                   {stage_mode, 2},
                                   {mem.s16(0x800BF812), -1000},
                                   {main.s16(0x62), 80},
                                   {x, 0x2D2A},
                                   {y, -1080},
                                   {z, 0x4B35}};
    // The bounds are tight: x 0x2D2C, y -1081 and z 0x4B33 all pass untouched. Byte 0x800BF8CD at
    // 255 turns off the x and z bounds but not the y limit, which pulls 0 down to -1080 and makes
    // the call.
    const auto rows = [](Word second_argument) {
        return Rows{
            {.name = "x and z bounds and the y limit",
             .calls = {{resident_80022C78, main, second_argument}},
             .stores = {{x, 0x2D2B}, {z, 0x4B34}, {y, -1080}}},
            {"clear of all", {{x, 0x2D2C}, {y, -1081}, {z, 0x4B33}}, {}, {}, only()},
            {"x and z bounds off", {{mem.u8(0x800BF8CD), 255}, {y, 0}}, {}, {resident_80022C78}, only({y, -1080})},
            {"stage mode 0, byte 0x145 bit 0 set", {{stage_mode, 0}, {main.u8(0x145), 1}}, {}, {}, only()},
            {"another stage mode", {stage_mode, 1}, {}, {}, only()},
            {"step byte 2", {main.u8(0), 2}, {}, {}, only()}};
    };
    // The second argument is -1000 seen as 16 unsigned bits: 65536 - 1000 = 0xFC18.
    play({"stage-z-01", 0x8010A854, {main}, with_stage_mode_2}, rows(0xFC18));
    // This entry passes the actor's address as the second argument as well, so the two runs cannot
    // share one expected value.
    play({"stage-z-01", 0x8010E698, {main}, with_stage_mode_2}, rows(main));
    // The limit is worked out before y is read, and +0x62 read again for the store.
    const Accesses at_limit{load(main.s16(0x62)), load(y),           load(main.s16(0x62)),
                            store(y, -1080),      resident_80022C78, etc};
    // At equality the store changes no value, so the order of accesses is what proves that it and
    // the call still happen.
    for (const Address start : {0x8010A854, 0x8010E698})
        play({"stage-z-01", start, {main}, with_stage_mode_2},
             {{.name = "at the y limit", .accesses = {etc, load(main.u8(0x145)), at_limit}}});
}

// A zero trigger word leads to a question to resident_80022D08, a nonzero one to its own branch.
// Both lie behind the conditions that the final loop breaks one by one.
TEST(AreaLimits, TriggerCheckStartsStep3OrSetsBit3) {
    constexpr Address resident_80022D08 = 0x80022D08;
    constexpr Place trigger_word = main.u16(0x6A), byte_81E = mem.u8(0x800BF81E);
    // The 9 is the scene's step 1 with bit 3 set, not a fixed step number. The argument is the
    // value wanted at +7, where 0 means a nonzero answer.
    const auto step_bit_3_set = [](int state_byte_7) {
        return Values{{main.u8(7), state_byte_7}, {main.u8(4), {2, 6, 0}}, {main.u8(0), 9}};
    };
    // This scene passes every condition of the check, with z at the lowest value that does so,
    // 0x1929.
    const Scene scene{"stage-z-01", 0x8010A854, {main}, {{main.u8(0), 1}, {z, 0x1929}, {progress_800BF871, 4}}};
    // Byte 0x800BFAD5 skips the question, yet the outcome matches a zero answer. For 0x8700 the
    // word is cleared along with the move to step 3, so the same trigger cannot start it twice.
    play(scene,
         {{.name = "a nonzero answer",
           .answers = {resident_80022D08, 1},
           .calls = {{resident_80022D08, main, 0, 1, 1}},
           .stores = step_bit_3_set(0)},
          {.name = "a zero answer", .stores = step_bit_3_set(1)},
          {.name = "byte 0x800BFAD5 set", .given = {mem.u8(0x800BFAD5), 1}, .calls = {}, .stores = step_bit_3_set(1)},
          {.name = "trigger code 7",
           .given = {trigger_word, 0x8700},
           .stores = {{byte_81E, 0}, {main.u8(0), 3}, {main.u8(4), 2}, {trigger_word, 0}, {main.u8(5), {5, 0, 0}}}},
          {.name = "other trigger", .given = {trigger_word, 0x8600}, .stores = {byte_81E, 0}}});
    // Byte 0x800BF871 blocks at both 1 and 3 while the scene's 4 passes. Blocked means no call and
    // no change to memory at all.
    for (const Values& blocking : {Values{z, 0x1928},
                                   {progress_800BF871, 1},
                                   {progress_800BF871, 3},
                                   {mem.u8(0x1F800137), 1},
                                   {mem.s8(0x800BF80D), -1},
                                   {mem.u16(0x800BFE56), 0x20},
                                   {main.u16(0x17E), 0x400},
                                   {main.u8(0x177), 2}})
        play(scene, {{"blocked", blocking, {}, {}, only()}});
}

constexpr Address resident_80054198 = 0x80054198;
constexpr Place focus = mem.u32(0x1F800184), progress_800BF841 = mem.u8(0x800BF841), byte_16B = main.u8(0x16B);

// Each row lists its stores from start to end, since several places are written more than once and
// their last value alone would not show it.
TEST(EntryPlacement, SettingByte0x800BF816PlacesAndHandsOver) {
    constexpr Address resident_80044BD4 = 0x80044BD4, resident_80056D44 = 0x80056D44, resident_80074F24 = 0x80074F24;
    // scratch_1F800210 receives the actor's +0x140, given as 77 in the scene so that the copy can
    // be recognised.
    constexpr Place scratch_1F80019C = mem.u8(0x1F80019C), scratch_1F800210 = mem.u16(0x1F800210),
                    byte_146 = main.u8(0x146);
    // entered is common to the seven rows. state_0x24 covers two bytes, 0x24 at +5 and 0 at +6.
    const Values entered{{progress_800BF816, 1}, {focus, 0}}, state_0x24{main.u8(5), {0x24, 0}};
    // Entries 0 and 2 end this way. The default case makes the first stores too but leaves
    // scratch_1F80019C alone, so it cannot use this set.
    const Values byte_16B_at_8{
        {byte_16B, 8}, state_0x24, {scratch_1F80019C, 3}, {scratch_1F800210, 77}, {scratch_1F80019C, 0}};
    // Entry 5 makes just these stores after the common ones; entry 4 makes them after raising and
    // clearing scratch_1F80019C.
    const Values placed_by_80111250{{main.u8(5), 0x24}, {byte_16B, 0}, {byte_146, 0}, {main.u8(6), 0}, {z, 6500}};
    // For entries 1 and 3, with y -8640 and -7700. Byte +0x16B becomes 0 here, against 8 for
    // entries 0 and 2.
    const auto placed_at_y = [&](int placed_y) {
        return Values{{byte_16B, 0},          {byte_146, 0},         {y, placed_y},
                      {progress_800BF841, 0}, {scratch_1F80019C, 3}, {scratch_1F80019C, 0}};
    };
    // Only the code differs between entries: 0x1A, 0x1C, 0x1E and 0x20 for 0 to 3, then 0x16 for
    // 4. The argument 5 comes from byte 0x800BF870 of the scene.
    const auto hands_over = [](int code) {
        return Calls{{resident_80044BD4, 0x80111A74, code, 0, 3}, {resident_80074F24, 5}};
    };
    // The six table words are the case addresses, so entry 3 goes to 0x801111D4. The result is
    // left open with any because the rows are about stores and calls.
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

// Entry numbers do not mean the same here as when the byte is set: 4 is the default case, and 6
// has a case that moves z to 6750.
TEST(EntryPlacement, ClearingByte0x800BF816PlacesTheMainActorAndTheView) {
    // more is placed after the shared 0 at +7 and before the final 0 at +0x16B. Entry 3 relies on
    // this, as its {3, 1} from +6 on replaces that shared 0 with 1.
    const auto common_stores = [](Values more) {
        return Values{{progress_800BF816, 0}, {view_record.u8(0x64), 0}, {focus, 0},
                      {main.u8(5), 0x24},     {main.u8(7), 0},           more,
                      {byte_16B, 0}};
    };
    // The last store joins 0x1234, already at the view record's +0xC, with the y just written at
    // +0xE. A copy made before the y store would carry the old y.
    const auto handed_to_resident_routines = [](int main_y) {
        return Values{{main.u16(0x6A), 0},
                      {main.u8(0x164), 4},
                      {main.u8(0x147), 0},
                      {view_record.u32(0x18), 0},
                      {view_record.s16(0xE), main_y},
                      {mem.u32(0x1F8000E0), xy(0x1234, main_y)}};
    };
    constexpr Place sub_state = main.u8(6);
    // Entry 1 fixes the order of the resident calls, ending with resident_80054198, which entry 0
    // makes as its one call. The view point of entry 2 is 0x401B, -12556, 0x3A1A, or 16411 and
    // 14874 in decimal, the same point that zone 6 pans to in the view tests below.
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

// clamp_flags is 1 when z alone is held and 3 when y is held as well, so the two bits can be told
// apart.
constexpr Place view_state = view_record.u8(3), clamp_flags = view_record.u8(0x66), byte_72 = view_record.u8(0x72),
                scratch_1F8000EE = mem.s16(0x1F8000EE);

// Builds the scene for one view state; the caller's values say which state, and the rows then vary
// the zone and positions.
Scene view_scene(Values given) {
    // The first table is indexed by view_state 0 to 4. The second serves state 4 and is indexed by
    // zone - 1: zone 4 takes the fourth word, 0x80111900, and zone 8 the last, 0x80111A64.
    return {"stage-z-01",
            0x80111480,
            {view_record},
            {{mem.u32(0x8010966C), {0x801114BC, 0x80111504, 0x80111618, 0x80111694, 0x801117C8}},
             {mem.u32(0x80109684),
              {0x80111824, 0x80111830, 0x8011183C, 0x80111900, 0x80111918, 0x80111950, 0x80111978, 0x80111A64}},
             given}};
}
// A hold leaves two marks, the bound in view_z and bit 0 in clamp_flags; rows that expect no hold
// find neither.
Values held_at(int bound_z) { return {{clamp_flags, 1}, {view_z, bound_z}}; }

// State 0 is covered too: it moves on to state 1, or straight to state 4 with a fixed view
// position when byte 0x800BF871 is 6.
TEST(ViewLimits, HoldStatesOneAndTwo) {
    // Each value is just inside its range: view_z is one above the 0x12FC bound, and y is one
    // above -9000, where the next row fails.
    const Values in_range{{zone, 1}, {view_z, 0x12FD}, {z, 0x270F}, {y, -8999}};
    // At 0x12FC the view counts as held although its z does not change. With byte 0x800BF816 set,
    // a window replaces the single bound: view_z 0 rises to 0x29F8 and 20000 drops to 0x2F9E.
    // State 5 is past the five table words and does nothing.
    play(view_scene({view_state, 1}), {{"starts", {{view_state, 0}, {zone, 2}}, {}, {}, only({view_state, 1})},
                                       {"the preset at byte 0x800BF871 = 6",
                                        {{view_state, 0}, {progress_800BF871, 6}},
                                        {},
                                        {},
                                        only({{view_state, 4}, {view_x, 13223}, {view_y, -12792}, {view_z, 19479}})},
                                       {"zone 9 to state 4", {zone, 9}, {}, {}, only({view_state, 4})},
                                       {"to state 2", {zone, 11}, {}, {}, only({view_state, 2})},
                                       {"another zone to state 3", {zone, 3}, {}, {}, only({view_state, 3})},
                                       {"lower bound", {{zone, 1}, {view_z, 0x12FC}}, {}, {}, only(held_at(0x12FC))},
                                       {"the main actor's z and y in range", in_range, {}, {}, only({byte_72, 2})},
                                       {"the main actor's y out of range", {in_range, {y, -9000}}, {}, {}, only()},
                                       {"byte 0x800BF816, at the window's low end",
                                        {{zone, 1}, {progress_800BF816, 1}},
                                        {},
                                        {},
                                        only(held_at(0x29F8))},
                                       {"byte 0x800BF816, past the window's high end",
                                        {{zone, 1}, {progress_800BF816, 1}, {view_z, 20000}},
                                        {},
                                        {},
                                        only(held_at(0x2F9E))},
                                       {"state 2", {{view_state, 2}, {view_z, 0x2761}}, {}, {}, only()},
                                       {"out of state 2",
                                        {{view_state, 2}, {zone, 1}, {view_z, 0x29E8}},
                                        {},
                                        {},
                                        only({{view_state, 1}, held_at(0x29E8)})},
                                       {"state 5", {view_state, 5}, {}, {}, only()}});
}

// State 3 takes its z bound from byte 0x800BF871 and hands over to state 1 in zone 2 and to state
// 4 in zone 4.
TEST(ViewLimits, HoldStateThreeByByte0x800BF871) {
    // Value 2 lifts view_z from 0 to 0x447E, and value 3 lowers 20000 to 0x4C14. y -15600 is
    // accepted, while -15601 is put back to -15600, which is also copied to +0x4A. Rows without
    // only() leave other changes unchecked.
    play(view_scene({view_state, 3}),
         {{"zone 2 to state 1", {zone, 2}, {}, {}, only({{scratch_1F8000EE, -1750}, {view_state, 1}})},
          {"zone 3, the main actor at z 15300", {{zone, 3}, {z, 15300}}, {}, {}, {{byte_72, 2}, {view_state, 3}}},
          {"zone 4 to state 4", {zone, 4}, {}, {}, {view_state, 4}},
          {"byte 0x800BF871 at 2",
           {{progress_800BF871, 2}, {view_y, -15600}},
           {},
           {},
           only({{scratch_1F8000EE, -2550}, held_at(0x447E)})},
          {"at the y bound",
           {{progress_800BF871, 3}, {view_y, -15601}, {view_z, 20000}, {main.u8(0x61), 1}},
           {},
           {},
           {{byte_72, 0x40},
            {view_z, 0x4C14},
            {clamp_flags, 3},
            {view_record.u8(0x74), 2},
            {view_y, -15600},
            {view_record.s16(0x4A), -15600}}}});
}

// State 4 first resets its settings and then lets the zone's case change them, so a case states
// just its differences.
TEST(ViewLimits, GoByZoneInStateFour) {
    constexpr Place half_56 = view_record.s16(0x56), half_26 = view_record.s16(0x26), byte_64 = view_record.u8(0x64);
    // more comes last so that it can replace a default: zone 3 at z 10000 turns 0x100 into 0x280
    // and -1750 into -1850. byte_64 starts at 0x81 and ends at 1 unless a pan keeps it.
    const auto after = [&](Values more) {
        return only({{half_56, 0x100}, {byte_64, 1}, {scratch_1F8000EE, -1750}, more});
    };
    // The target has the layout of the view position, with each coordinate in the upper half of a
    // word. The halves below them are any, since their contents do not matter to the test.
    const auto pans = [](int target_x, int target_y, int target_z, int speed) {
        return Calls{{0x8006E3F4, view_record, view_record + 8},
                     {0x8006CEC4, 0x1F8000D0, halves({any, target_x, any, target_y, any, target_z}), speed}};
    };
    // With the byte set, zone 6 no longer pans to its usual point but goes by the actor's z, as
    // four rows below show.
    const Values zone_6_byte_816_set{{zone, 6}, {progress_800BF816, 1}};
    // Zone 3 changes between z 7333 and 7334; the first gets view_z 0x1C85, one above the 0x1C84
    // bound, so no hold hides its settings. In zone 6, 0x4A42 sets byte_72 and 0x4A43 starts the
    // pan. The last two rows enter midway with the z in v0 and the target base in v1: 0x174D is
    // held, 0x174E is not.
    play(view_scene({{view_state, 4}, {byte_64, 0x81}}),
         {{"zone 11, past the table", {zone, 11}, {}, {}, after({})},
          {"case 80111A64", {zone, 8}, {}, {}, after({})},
          {"zone 1 to state 1", {zone, 1}, {}, {}, after({view_state, 1})},
          {"zone 2 to state 3", {zone, 2}, {}, {}, after({view_state, 3})},
          {"zone 3, byte 0x800BF816", {{zone, 3}, {progress_800BF816, 1}}, {}, {}, after(held_at(0x174E))},
          {"zone 3, the main actor at z 10000",
           {{zone, 3}, {z, 10000}},
           {},
           {},
           after({{half_56, 0x280}, {scratch_1F8000EE, -1850}})},
          {"zone 3, the main actor at z 7334", {{zone, 3}, {z, 7334}}, {}, {}, after(held_at(0x1C84))},
          {"zone 3, the main actor at z 7333",
           {{zone, 3}, {z, 7333}, {view_z, 0x1C85}},
           {},
           {},
           after({{half_26, -400}, {scratch_1F8000EE, -1450}})},
          {"case 80111900", {zone, 4}, {}, {}, after({{half_26, -1000}, {scratch_1F8000EE, -1350}})},
          {"case 80111918", {zone, 5}, {}, {}, after(held_at(0x142A))},
          {"case 80111978", {zone, 7}, {}, {}, after({byte_72, 3})},
          {"point B",
           {{zone, 6}, {x, 1}, {y, 2}, {z, 3}},
           {},
           pans(16411, -12556, 14874, 0x200),
           after({{byte_64, 0x81}, {view_record.s16(0xA), {1, 0, 2, 0, 3}}})},
          {"byte 0x800BF816, the main actor at z 0x3E78",
           {zone_6_byte_816_set, {z, 0x3E78}},
           {},
           {},
           after({byte_72, 3})},
          {"byte 0x800BF816, the main actor at z 0x49F3", {zone_6_byte_816_set, {z, 0x49F3}}, {}, {}, after({})},
          {"byte 0x800BF816, the main actor at z 0x4A42",
           {zone_6_byte_816_set, {z, 0x4A42}},
           {},
           {},
           after({byte_72, 2})},
          {"byte 0x800BF816, the main actor at z 0x4A43",
           {zone_6_byte_816_set, {z, 0x4A43}},
           {},
           pans(13223, -12792, 19479, 0xE0)},
          {.name = "entered at the test",
           .given = {{v0, 0x174D}, {v1, record(0)}},
           .stores = {{clamp_flags, 1}, {record(0).s16(0xA), 0x174E}},
           .start = 0x8011185C},
          {.name = "entered past the test",
           .given = {{v0, 0x174E}, {v1, record(0)}},
           .result = 0,
           .stores = {},
           .start = 0x8011185C}});
}

}  // namespace
}  // namespace test

// The view-limit state routine.
#include "tests/support/machine.h"

namespace test {
namespace {

// Both records sit at fixed addresses, so the fields built on them are absolute places: the view
// state at +3 is the byte at 0x800E800B.
constexpr Record main{0x800E7E80}, view_record{0x800E8008};
// The view coordinates are halfwords at offsets 2, 6 and 10 from 0x1F8000D0, the base that the pan
// calls in the state 4 test receive. The main actor's x, y and z keep the same four-byte spacing,
// from +0x2E to +0x36.
constexpr Place x = main.s16(0x2E), y = main.s16(0x32), z = main.s16(0x36), zone = main.u8(0x2A),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF871 = mem.u8(0x800BF871),
                view_x = mem.s16(0x1F8000D2), view_y = mem.s16(0x1F8000D6), view_z = mem.s16(0x1F8000DA);

// A hold on z leaves 1 in `clamp_flags`, and the row that meets both a z and a y bound leaves 3,
// so the two holds are expected to combine as bits.
constexpr Place view_state = view_record.u8(3), clamp_flags = view_record.u8(0x66), byte_72 = view_record.u8(0x72),
                scratch_1F8000EE = mem.s16(0x1F8000EE);

// Lays out the two tables of code addresses that the routine branches through. The first has five
// words, for view states 0 to 4. The second has eight, for zones 1 to 8 in state 4: zone 4 reads
// 0x80109684 + 4 * 3 and lands on 0x80111900. State 5 and zone 11 lie past the ends, and the rows
// for them expect no case to run.
Scene view_scene(Values given) {
    return {"stage-z-01",
            0x80111480,
            {view_record},
            {{mem.u32(0x8010966C), {0x801114BC, 0x80111504, 0x80111618, 0x80111694, 0x801117C8}},
             {mem.u32(0x80109684),
              {0x80111824, 0x80111830, 0x8011183C, 0x80111900, 0x80111918, 0x80111950, 0x80111978, 0x80111A64}},
             given}};
}
// The outcome of a hold on z: the coordinate equals the bound and the flag is 1. Low and high
// bounds look the same here, so the row's starting `view_z` tells which side was crossed.
Values held_at(int bound_z) { return {{clamp_flags, 1}, {view_z, bound_z}}; }

TEST(ViewLimits, HoldStatesOneAndTwo) {
    // `view_z` starts one above the bound 0x12FC, so no hold mixes with the change to `byte_72`.
    // The row for y out of range lists y a second time, and relies on the later entry, -9000,
    // replacing -8999.
    const Values in_range{{zone, 1}, {view_z, 0x12FD}, {z, 0x270F}, {y, -8999}};
    // In state 1 the zone picks the next state: 9 gives 4, 11 gives 2 and 3 gives 3, while zone 1
    // stays and applies the bounds. Setting byte 0x800BF816 swaps the lower bound for a window
    // from 0x29F8 to 0x2F9E, so a z of 20000 comes down to 12190. Leaving state 2 writes state 1
    // and holds z at 0x29E8 in the same run.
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

TEST(ViewLimits, HoldStateThreeByByte0x800BF871) {
    // Byte 0x800BF871 selects the bounds while the zone is none of 2, 3 and 4. At 2, z is raised
    // to 0x447E and a y of -15600 is left alone. At 3, a y of -15601 is one past the bound and
    // returns to -15600, written both to the view and to +0x4A, while a z of 20000 drops to
    // 0x4C14, which is 19476.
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

TEST(ViewLimits, GoByZoneInStateFour) {
    constexpr Place half_56 = view_record.s16(0x56), half_26 = view_record.s16(0x26), byte_64 = view_record.u8(0x64);
    // State 4 is expected to write these three defaults before the zone's own changes. `byte_64`
    // goes from 0x81 to 1, which shows bit 0x80 being cleared. Entries in `more` come last, so a
    // row can replace a default, as the one with 0x280 in `half_56` does.
    const auto after = [&](Values more) {
        return only({{half_56, 0x100}, {byte_64, 1}, {scratch_1F8000EE, -1750}, more});
    };
    // The target is matched as halfwords at offsets 2, 6 and 10, in step with the view
    // coordinates; the halfwords between them are left open with `any`. The call on the view
    // record has to come before the pan itself.
    const auto pans = [](int target_x, int target_y, int target_z, int speed) {
        return Calls{{0x8006E3F4, view_record, view_record + 8},
                     {0x8006CEC4, 0x1F8000D0, halves({any, target_x, any, target_y, any, target_z}), speed}};
    };
    // With byte 0x800BF816 set, zone 6 depends on the main actor's z: 0x3E78 gives 3 in `byte_72`,
    // 0x49F3 changes nothing more, 0x4A42 gives 2, and one step further, 0x4A43, starts a pan.
    const Values zone_6_byte_816_set{{zone, 6}, {progress_800BF816, 1}};
    // The pan at z 0x4A43 heads for 13223, -12792, 19479, the same point that state 0 presets when
    // byte 0x800BF871 is 6. The last two rows start inside the zone 3 case with the registers
    // already loaded: 0x174D is below the bound and is stored back as 0x174E, while 0x174E itself
    // stores nothing, so the comparison is a strict less-than.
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

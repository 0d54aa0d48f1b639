/*
 * Covers the smaller routines that the workers and the driver lean on: choosing a part layout,
 * testing proximity, starting an entry, refreshing the status, and making or ending a partner. The
 * pose half at current_block + 4 ties several of them together. Its low four bits select the
 * layout and its upper twelve are a signed pose number, each remembered in a slot on the object so
 * that work is done again only when the value changes.
 */
#include "tests/overlays/stage-e/behaviour-set-d/set_d.h"

namespace test::set_d {
namespace {

constexpr Record resources = record(6);
constexpr Record parts[5] = {record(7), record(8), record(9), record(10), record(11)};
// A slot number n stands for the half at +0x60 + 2 * n. Callers pass 3 for the pose, and the
// layout is then kept in the next slot, 4.
constexpr Place slot3 = self.s16(0x66), slot4 = self.s16(0x68);

Values part_links() {
    Values links{{self.u32(0x38), current_block}};
    // Five links run from +0xC0 to +0xD0, one word each. This loop extends the list by nesting the
    // previous one inside the new one.
    for (int i = 0; i < 5; ++i) links = {links, {self.u32(0xC0 + 4 * i), parts[i]}};
    return links;
}

TEST(SetDLayout, WritesTheLayoutOfThePose) {
    // A table row has four halves. The first goes to the part's +6, where transform_parts looks
    // for the parent, and the other three go to +0 to +4, so 0xFFFF, 1, 2, 3 ends up as 1, 2, 3,
    // 0xFFFF.
    const Values tables{{mem.u16(0x80135964), {0xFFFF, 1, 2, 3, 0, 4, 5, 6, 1, 7, 8, 9}},
                        {mem.u32(0x800ECFAC), resources},
                        {resources.u32(4), {0x100, 0x200, 0x300}}};
    const Values layout_2{{parts[0].u16(0), {1, 2, 3, 0xFFFF}}, {parts[0].u32(0x40), resources + 0x100},
                          {parts[1].u16(0), {4, 5, 6, 0}},      {parts[1].u32(0x40), resources + 0x200},
                          {parts[2].u16(0), {7, 8, 9, 1}},      {parts[2].u32(0x40), resources + 0x300}};
    // 0x1232 selects layout 2 by its low four bits. If the slot already holds 2, nothing is
    // written again. Layout 7 has no table, but it is still remembered in the slot.
    play({"stage-e-01", apply_part_layout, {self, 4}, {part_links(), tables}},
         {
             {"layout 2", {current_block.u16(4), 0x1232}, {}, {}, only({layout_2, {slot4, 2}})},
             {"unchanged", {{current_block.u16(4), 0x1232}, {slot4, 2}}, {}, {}, only()},
             {"none", {current_block.u16(4), 0x0007}, {}, {}, only({slot4, 7})},
         });
}

TEST(SetDLayout, TheFullLayoutsWriteFiveParts) {
    for (const auto& [variant, table, word] :
         {std::tuple{0, 0x80135914u, 0x800ECFA4u}, std::tuple{1, 0x8013593Cu, 0x800ECFA8u}}) {
        // The half at table + 32 opens the fifth row, 4 * 8 bytes in, so finding 0x77 in the last
        // part proves that all five rows are read. The slot begins at 9 so that it differs from
        // both layouts.
        play({"stage-e-01",
              apply_part_layout,
              {self, 3},
              {part_links(),
               {current_block.u16(4), variant},
               {slot3, 9},
               {mem.u16(table + 32), 0x77},
               {mem.u32(word), resources}}},
             {{"five parts",
               {},
               {},
               {},
               only({{parts[0].u32(0x40), resources},
                     {parts[1].u32(0x40), resources},
                     {parts[2].u32(0x40), resources},
                     {parts[3].u32(0x40), resources},
                     {parts[4].s16(6), 0x77},
                     {parts[4].u32(0x40), resources},
                     {slot3, variant}})}});
    }
}

TEST(SetDProximity, PassesWithinItsRadiusAndWindow) {
    const Values reference{{mem.s16(0x1F800160), {1000, 500, 2000}},
                           {self.s16(0x2E), 360},
                           {self.s16(0x32), 500},
                           {self.s16(0x36), 2000},
                           {self.s16(0x6E), 0}};
    // The limits are inclusive: 1000 - 360 = 640 passes and 641 fails. Height must lie between the
    // reference's 500 and 500 plus the window at +0x6E, so 620 passes with a window of 120, while
    // a window of -1 lets nothing through.
    const Rows rows{
        {.name = "640 away", .holds = only(), .result = 1},
        {.name = "641 away", .given = {self.s16(0x2E), 359}, .holds = only(), .result = 0},
        {.name = "below the window", .given = {self.s16(0x32), 499}, .holds = only(), .result = 0},
        {.name = "within the window",
         .given = {{self.s16(0x32), 620}, {self.s16(0x6E), 120}},
         .holds = only(),
         .result = 1},
        {.name = "no window", .given = {self.s16(0x6E), -1}, .holds = only(), .result = 0},
        {.name = "status bit 0x0200", .given = {mem.s16(0x800E7FFE), 0x0200}, .holds = only(), .result = 0},
        {.name = "status bit 0x8000", .given = {mem.s16(0x800E7FFE), -0x8000}, .holds = only(), .result = 0},
    };
    play({"stage-e-01", proximity_test, {self}, reference}, rows);  // in three pieces there
    play({"stage-e-04", proximity_test, {self}, reference}, rows);
}

TEST(SetDEntries, StartsAnEntryAndFollowsThePose) {
    // With slot 4 left at 0, the pose change reported for layout 2 stays out of these rows.
    const Values posed{{self.u32(0x38), current_block}, {self.u32(0xC8), part2}};
    play({"stage-e-01", start_entry, {self, 18, 0, 3}, posed},
         {
             {"plain",
              {slot3, 5},
              {},
              {{resident_80077C40, self, entry_table, 18}, {apply_part_layout, self, 4}},
              only({slot3, 0})},
         });
    play({"stage-e-01", start_entry, {self, 18, 4, 3}, posed},
         {{"with a parameter", {}, {}, {{resident_80077CFC, self, entry_table, 18, 4}, apply_part_layout}, only()}});
    // The whole word decides whether there is a parameter, but only its low half is passed on,
    // sign-extended: 0x18000 arrives as -32768.
    play({"stage-e-01", start_entry, {self, 18, 0x18000, 3}, posed},
         {{"a parameter from its low half",
           {},
           {},
           {{resident_80077CFC, self, entry_table, 18, -32768}, apply_part_layout},
           only()}});
    // 0x10000 is nonzero, so the call that takes a parameter is still chosen, although the value
    // it receives is 0.
    play({"stage-e-01", start_entry, {self, 18, 0x10000, 3}, posed},
         {{"a high half alone: parameter 0",
           {},
           {},
           {{resident_80077CFC, self, entry_table, 18, 0}, apply_part_layout},
           only()}});
}

TEST(SetDEntries, ReportsAChangedPoseWhileTheVariantIs2) {
    const Values posed{{self.u32(0x38), current_block}, {self.u32(0xC8), part2}, {slot4, 2}, {slot3, 5}};
    // The pose number is the half shifted right by four with its sign kept: 0xFFF2 gives -1 and
    // 0x8002 gives -2048. The change is reported while slot 3 still holds the old 5, and the new
    // number is stored afterwards. 0x0052 gives 5 again, so there is no report.
    play({"stage-e-01", synchronise_parts_only, {self, 3}, posed},
         {
             {"changed",
              {current_block.u16(4), 0xFFF2},
              {},
              {apply_part_layout, {resident_80051B04, part2, 21, -1, with({{slot3, 5}, {s0, self + 6}})}},
              only({slot3, -1})},
             {"highest",
              {current_block.u16(4), 0x7FF2},
              {},
              {apply_part_layout, {resident_80051B04, part2, 21, 2047}},
              only({slot3, 2047})},
             {"lowest",
              {current_block.u16(4), 0x8002},
              {},
              {apply_part_layout, {resident_80051B04, part2, 21, -2048}},
              only({slot3, -2048})},
             {"same", {current_block.u16(4), 0x0052}, {}, {apply_part_layout}, only()},
         });
}

TEST(SetDEntries, TheStatusUpdateAnswersTheLowHalfOfResident80076D68) {
    const Values posed{{self.u32(0x38), current_block}};
    // Answers are narrowed to 16 bits and sign-extended, so 65537 comes back as 1 and 65535 as -1.
    for (const auto& [result, answer] : {std::pair{65537, 1}, std::pair{65535, -1}, std::pair{32768, -32768}}) {
        play({"stage-e-01 stage-e-16", status_update, {self, 3}, posed},
             {{.name = "low half",
               .answers = {resident_80076D68, result},
               .calls = {{resident_80076D68, self}, {apply_part_layout, self, 4}},
               .holds = only(),
               .result = answer}});
    }
}

TEST(SetDEntries, TheEntry15WorkerStartsOnSubState0) {
    // sub_state moves to 1 at once, so later calls do not restart entry 15 or repeat the call to
    // 0x80026100.
    play({"stage-e-01", entry_15_worker, {self}, {{mode, 2}, {self.u32(0x38), current_block}}},
         {
             {"starts", {}, {}, {{start_entry, self, 15, 2, 3}, {0x80026100, 16}}, only({{mode, 0}, {sub_state, 1}})},
             {"started", {sub_state, 1}, {}, {}, only()},
         });
}

TEST(SetDPartnerLink, MakesAndLinksThePartner) {
    // If nothing is made, the old link stays untouched. A new partner is linked in both directions
    // and raised by 48, from 100 to 52.
    play({"stage-e-01", spawn_partner, {self}, {link, 0x80123456}},
         {
             {"none", {}, {}, {{resident_8003116C, 0x201, self + 0x2C, 0}}, only()},
             {"made",
              {{partner.u16(0x2E), 100}, {partner.u8(7), 4}},
              {resident_8003116C, partner},
              {resident_8003116C},
              only({{partner.u32(0x10), self}, {link, partner}, {partner.u8(7), 0}, {partner.u16(0x2E), 52}})},
         });
}

TEST(SetDPartnerLink, EndsTheRunAndCountsTheVariant) {
    constexpr Address spawn_kind_6_or_7 = 0x80112DD8;  // set D calls it the follow-up spawner
    const Calls ending{{spawn_kind_6_or_7, self}, {resident_8003116C, 36, self + 0x2C, -10}};
    // The run adds 1 << (2 * variant), ignoring bit 7: 0x81 adds 4, making 0x07. It is an addition
    // with carry, so variant 0 turns 0x03 into 0x04. Variant 4 shifts by 8, past the stored byte,
    // and changes nothing, while variant 16 shifts by 32, which wraps to 0 and adds 1.
    play({"stage-e-01", end_run, {self}, {completion_counters, 0x03}},
         {
             {"alone", {}, {}, ending, only({{completion_counters, 0x04}, {lifecycle_byte, 3}})},
             {"with its partner",
              {{link, partner}, {variant, 0x81}},
              {},
              ending,
              only({{partner.u8(4), 3}, {link, 0}, {completion_counters, 0x07}, {lifecycle_byte, 3}})},
             {"beyond the byte", {variant, 4}, {}, ending, only({lifecycle_byte, 3})},
             {"wrapped shift", {variant, 16}, {}, ending, only({{completion_counters, 0x04}, {lifecycle_byte, 3}})},
         });
}

}  // namespace
}  // namespace test::set_d

/*
 * Checks the routine at 0x80114994, which handles a record by its lifecycle byte at +4: 0 sets it
 * up, 1 runs it, 3 releases it, and 2 and 4 leave it alone. Set-up and running each branch on the
 * variant byte at +3 through a six-word table of their own. A running call makes one shared call,
 * then the variant's own work, then two more shared calls, and leaves the event byte at zero. The
 * steps of variants 1, 2 and 4 are covered in steps_test.cpp; here it only matters that they are
 * called.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1), record_DC = record(2), record_38 = record(3);
constexpr Address variant_object_behaviour = 0x80114994, resident_800519E0 = 0x800519E0, resident_8003315C = 0x8003315C,
                  resident_80077C40 = 0x80077C40, resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042354 = 0x80042354, resident_80042310 = 0x80042310, resident_80074590 = 0x80074590,
                  resident_8001B4DC = 0x8001B4DC;
// The event here is the record's byte at +0x2B. The bytes 0x800BF8FC, 0x800BF8FB and 0x800BF8FA
// are the A, B and D of the row names.
constexpr Place life = self.u8(4), variant = self.u8(3), mode = self.u8(5), sub = self.u8(6), event = self.u8(0x2B),
                status = self.u8(0x70), outcome_flag_byte = mem.u8(0x800BF9C3), progress_800BF8FC = mem.u8(0x800BF8FC),
                progress_800BF8FB = mem.u8(0x800BF8FB), progress_800BF8FA = mem.u8(0x800BF8FA),
                item_count_high = mem.u16(0x800BFA24), progress_800BFA52 = mem.u8(0x800BFA52),
                countdown_word = mem.u32(0x800BF858), resource_800ECFA0 = mem.u32(0x800ECFA0),
                resource_800ECFA4 = mem.u32(0x800ECFA4);

// The first table serves set-up and the second running, both indexed by variant minus 1: variant 2
// reads 0x801094F0, four bytes into the first. Variants 0 and 7 fall outside and get no block of
// their own.
const Values tables{{mem.u32(0x801094EC), {0x80114AA0, 0x80114AC0, 0x80114AF4, 0x80114B38, 0x80114B6C, 0x80114CC0}},
                    {mem.u32(0x80109504), {0x80114D38, 0x80114D48, 0x80114D58, 0x80114E08, 0x80114E18, 0x80114E70}},
                    {resource_800ECFA0, 0x80150000},
                    {resource_800ECFA4, 0x80160000}};
// The two resource words are passed on as loaded: 0x80150000 goes to the first call, 0x80160000 to
// the second and also into the record at +0x3C.
const Calls shared_set_up{{resident_800519E0, self, 15, 0x80150000, 0x8011CBB4}, {resident_8003315C, self, 0x80160000}};
// Later entries replace earlier ones for the same place, so a test can add a different lifecycle
// value to this list.
const Values set_up_stores{{self.u8(0), 9},    {self.s16(0x80), {180, 360, 80, 144}}, {event, 0},
                           {self.u8(0x29), 0}, {self.u32(0x3C), 0x80160000},          {life, 1}};
const Calls per_frame{{resident_8004190C, self}, {resident_800518FC, self}};

// A nonzero answer from resident_800519E0 ends the set-up before anything is stored and before the
// second shared call. The lifecycle byte stays 0, so the next call tries again.
TEST(StageIVariantObject, LifecycleOutsideTheRunningCall) {
    play({"stage-i-01", variant_object_behaviour, {self}, tables},
         {
             {"inert", {life, 2}, {}, {}, only()},
             {"lifecycle 4", {life, 4}, {}, {}, only()},
             {"release", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {.name = "set-up deferred",
              .given = {{life, 0}, {variant, 1}},
              .answers = {resident_800519E0, 1},
              .calls = {{resident_800519E0, self, 15, 0x80150000, 0x8011CBB4}},
              .holds = only(),
              .result = 9},
         });
}

TEST(StageIVariantObject, SharedSetUp) {
    // The record is filled with 0xEE first, so the stores of zero to the event byte and to +0x29
    // show up as changes. A companion returned by resident_8003315C gets 0x80112D80 at its +0x1C;
    // when the answer is null there is no such store.
    play(
        {"stage-i-01", variant_object_behaviour, {self}, fill(self, 0x90, 0xEE) + tables + Values{{life, 0}}},
        {
            {"no variant, no companion", {variant, 0}, {}, shared_set_up, only(set_up_stores)},
            {"variant 7", {variant, 7}, {}, shared_set_up, only(set_up_stores)},
            {"companion",
             {variant, 0},
             {resident_8003315C, companion},
             shared_set_up,
             only(set_up_stores + Values{{companion.u32(0x1C), 0x80112D80}})},
            // The increment reads the lifecycle again after resident_800519E0.
            {"lifecycle read again", {variant, 0}, {resident_800519E0, sets({life, 4}, 0)}, shared_set_up, {{life, 5}}},
        });
}

// Bit 7 of the outcome byte bars a variant: 0x80, 0x81 and 0xFF do so, 0x7F does not. A barred
// record still gets the shared set-up but ends with lifecycle 3, so its next call releases it.
TEST(StageIVariantObject, VariantSetUps) {
    // The last argument is what differs between variants; 1 and 6 both pass 5.
    const auto starts = [](int entry) {
        return shared_set_up + Calls{{resident_80077C40, self, resident_8001B4DC, entry}};
    };
    const Values barred{set_up_stores + Values{{life, 3}}};
    // Variant 3 makes one call more, on the record whose address is held at +0xDC, and a barred
    // variant 3 leaves it out along with the start call.
    play({"stage-i-01", variant_object_behaviour, {self}, tables + Values{{life, 0}, {self.u32(0xDC), record_DC}}},
         {
             {"variant 1", {variant, 1}, {}, starts(5), only(set_up_stores)},
             {"variant 2", {variant, 2}, {}, starts(9), only(set_up_stores)},
             {"variant 3",
              {variant, 3},
              {},
              starts(8) + Calls{{resident_80051B04, record_DC, 18, 21}},
              only(set_up_stores)},
             {"variant 4", {variant, 4}, {}, starts(3), only(set_up_stores)},
             {"variant 6", {variant, 6}, {}, starts(5), only(set_up_stores)},
             {"variant 1 barred", {{variant, 1}, {outcome_flag_byte, 0x81}}, {}, shared_set_up, only(barred)},
             {"variant 2 barred", {{variant, 2}, {outcome_flag_byte, 0x80}}, {}, shared_set_up, only(barred)},
             {"variant 3 barred", {{variant, 3}, {outcome_flag_byte, 0x80}}, {}, shared_set_up, only(barred)},
             {"variant 4 barred", {{variant, 4}, {outcome_flag_byte, 0xFF}}, {}, shared_set_up, only(barred)},
             {"variant 6 barred", {{variant, 6}, {outcome_flag_byte, 0x80}}, {}, shared_set_up, only(barred)},
             {"variant 6, other flag bits",
              {{variant, 6}, {outcome_flag_byte, 0x7F}},
              {},
              starts(5),
              only(set_up_stores)},
         });
}

// Unlike the other variants, a barred variant 5 is not released. It goes on in mode 99 with 1800
// in the countdown word, the one that the timed sequence counts down.
TEST(StageIVariantObject, Variant5PicksItsMode) {
    // The byte 0x800BFA52 starts at 7 to tell the two paths apart: picking a mode clears it, the
    // barred path leaves it as it was.
    const Values variant_5{tables + Values{{life, 0}, {variant, 5}, {progress_800BFA52, 7}}};
    const Calls calls{shared_set_up + Calls{{resident_80077C40, self, resident_8001B4DC, 0}}};
    // A picked mode also uses up the outcome byte, which goes back to 0. The 1536 at +0x56 is
    // common to both paths.
    const auto picks = [&](const char* name, Values given, int picked) {
        return Row{
            .name = name,
            .given = given,
            .calls = calls,
            .holds =
                only(set_up_stores
                     + Values{{mode, picked}, {outcome_flag_byte, 0}, {progress_800BFA52, 0}, {self.u16(0x56), 1536}})};
    };
    // With an outcome of 0 the mode comes from A, B and D; otherwise A is looked at first. A at
    // 255 gives 8, A at 0 gives 3 for outcome 2 and 2 for outcomes 1 and 3, and any other A shown
    // goes by item_count_high, where 199 gives 7 and 200 gives 6.
    play({"stage-i-01", variant_object_behaviour, {self}, variant_5},
         {
             {"barred: mode 99",
              {outcome_flag_byte, 0x80},
              {},
              calls,
              only(set_up_stores + Values{{mode, 99}, {countdown_word, 1800}, {self.u16(0x56), 1536}})},
             picks("A and B nonzero", {{progress_800BF8FC, 1}, {progress_800BF8FB, 1}}, 5),
             picks("B nonzero", {progress_800BF8FB, 1}, 4),
             picks("D nonzero", {progress_800BF8FA, 1}, 1),
             picks("none nonzero", {}, 0),
             picks("flag 1, A 255", {{outcome_flag_byte, 1}, {progress_800BF8FC, 255}}, 8),
             picks("flag 1, A 0", {outcome_flag_byte, 1}, 2),
             picks("flag 3, A 0", {outcome_flag_byte, 3}, 2),
             picks("flag 2, A 0", {outcome_flag_byte, 2}, 3),
             picks("other flag, A 255", {{outcome_flag_byte, 0x40}, {progress_800BF8FC, 255}}, 8),
             picks("item_count_high below 200",
                   {{outcome_flag_byte, 1}, {progress_800BF8FC, 4}, {item_count_high, 199}}, 7),
             picks("item_count_high at 200", {{outcome_flag_byte, 1}, {progress_800BF8FC, 4}, {item_count_high, 200}},
                   6),
             picks("flag 2, item_count_high 0", {{outcome_flag_byte, 2}, {progress_800BF8FC, 4}, {item_count_high, 0}},
                   7),
         });
}

// This entry lies inside variant 5's set-up block and takes no arguments: the record comes in s1
// and the return address from the caller's frame at stack+24. Both must stay where they are for
// the jump to work.
TEST(StageIVariantObject, TheFlowControllerEntersVariant5sSetUp) {
    // The entry comes after the bar test and the countdown store. Outcome 2 has bit 7 clear, yet
    // the mode becomes 99, the countdown word is not written, and the outcome and 0x800BFA52 keep
    // their values.
    play({"stage-i-01", 0x80114B90, {}, {}},
         {{.name = "from its registers",
           .given = {{s1, self}, {stack.u32(24), 0x80106C88}, {progress_800BFA52, 7}, {outcome_flag_byte, 2}},
           .calls = {{resident_80077C40, self, resident_8001B4DC, 0, with({mode, 99})}},
           .holds = only({{mode, 99}, {self.u16(0x56), 1536}}),
           .exit = 0x80106C88}});
}

// The event byte lasts for one running call. It must be cleared after the variant's work, since
// the steps react to a 3 found there and do not clear it themselves.
TEST(StageIVariantObject, RunningCallsTheVariantsStep) {
    const auto runs = [](Address step) { return Calls{{resident_8007778C, self}, {step, self}} + per_frame; };
    const Calls none{Calls{{resident_8007778C, self}} + per_frame};
    play({"stage-i-01", variant_object_behaviour, {self}, tables + Values{{life, 1}, {event, 3}}},
         {
             {"variant 1", {variant, 1}, {}, runs(0x80113488), only({event, 0})},
             {"variant 2", {variant, 2}, {}, runs(0x801136F0), only({event, 0})},
             {"variant 4", {variant, 4}, {}, runs(0x80113A7C), only({event, 0})},
             {"variant 6", {variant, 6}, {}, runs(0x801147D0), only({event, 0})},
             {"no variant", {variant, 0}, {}, none, only({event, 0})},
             {"variant 7", {variant, 7}, {}, none, only({event, 0})},
         });
}

// Variant 3 has no step routine; its cycle runs inside the driver on the byte at +6. Event 3 moves
// 0 to 1, the install moves 1 to 2, and a status of 255 moves 2 back to 0. The new value is stored
// before the call that goes with it.
TEST(StageIVariantObject, Variant3CyclesItsTable) {
    const Calls head{{resident_8007778C, self}};
    // The status byte is still 255 after the end of a cycle. The next install puts it back to 1,
    // without which the new table would count as ended too.
    play({"stage-i-01", variant_object_behaviour, {self}, tables + Values{{life, 1}, {variant, 3}}},
         {
             {"event 2", {event, 2}, {}, head + per_frame, only({event, 0})},
             {"event 3",
              {event, 3},
              {},
              head + Calls{{resident_80042354, 1, 3, with({sub, 1})}} + per_frame,
              only({{sub, 1}, {event, 0}})},
             {"install",
              {sub, 1},
              {},
              head + Calls{{resident_object_set_state_table, self, resident_8001B4DC, 0x8011CC9C, with({sub, 2})}}
                  + per_frame,
              only({{sub, 2}, {status, 1}})},
             {"running", {{sub, 2}, {status, 1}}, {}, head + Calls{{resident_80041098, self}} + per_frame, only()},
             {"ended",
              {{sub, 2}, {status, 1}},
              {resident_80041098, sets({status, 255}, 0)},
              head + Calls{{resident_80041098, self}, {resident_80042310, with({sub, 0})}} + per_frame,
              only({{sub, 0}, {status, 255}})},
             {"other sub-state", {{sub, 3}, {event, 3}}, {}, head + per_frame, only({event, 0})},
         });
}

// A table word that is none of the case blocks leaves the body for the host.
TEST(StageIVariantObject, ForeignTableWordsLeave) {
    // The shared set-up comes before the table jump, so its calls and stores are done by the time
    // control leaves.
    play({"stage-i-01",
          variant_object_behaviour,
          {self},
          tables + Values{{variant, 2}, {mem.u32(0x801094F0), 0x80100000}, {life, 0}}},
         {{.name = "set-up", .calls = shared_set_up, .holds = {set_up_stores}, .exit = 0x80100000}});
    // Here control leaves after the first shared call, and the two calls that close a normal
    // running call are not made.
    play({"stage-i-01",
          variant_object_behaviour,
          {self},
          tables + Values{{variant, 2}, {mem.u32(0x80109508), 0x80100000}, {life, 1}}},
         {{.name = "running", .calls = {{resident_8007778C, self}}, .exit = 0x80100000}});
}

TEST(StageIVariantObject, Variant5SoundCue) {
    // K in the row names is the halfword at +2 of the record that self+0x38 points to.
    const Values running{tables + Values{{life, 1}, {variant, 5}, {self.u32(0x38), record_38}}};
    // The sound call follows variant 5's step at 0x80114408 and precedes the two closing calls. It
    // needs 1 at self+0xE and a K of 1 or 2: K = 1 passes 16 and -3, K = 2 passes 129 and 6.
    const auto cue = [](int sound_number, int second) {
        return Calls{{resident_8007778C, self}, {0x80114408, self}, {resident_80074590, sound_number, second, 0}}
               + per_frame;
    };
    const Calls silent{Calls{{resident_8007778C, self}, {0x80114408, self}} + per_frame};
    play({"stage-i-01", variant_object_behaviour, {self}, running},
         {
             {"K = 1", {{self.s16(0xE), 1}, {record_38.s16(2), 1}}, {}, cue(16, -3), only()},
             {"K = 2", {{self.s16(0xE), 1}, {record_38.s16(2), 2}}, {}, cue(129, 6), only()},
             {"other K", {{self.s16(0xE), 1}, {record_38.s16(2), 3}}, {}, silent, only()},
             {"+0xE other than 1", {{self.s16(0xE), 2}, {record_38.s16(2), 1}}, {}, silent, only()},
         });
}

}  // namespace
}  // namespace test

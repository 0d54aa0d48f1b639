/*
 * Checks an object that answers events, together with the stepped sequences that work on the
 * record it has looked up. Its main routine runs by the byte at +4, and while that is 1 the byte
 * at +5 selects a worker: answer, follow_up and close pass it on from 0 to 1 to 2 and back to 0.
 * The looked-up record is shared through the word at 0x800BF844, which answer writes and the
 * sequences read. Those sequences keep their place in the byte at +0x78 and return 1 when
 * finished, so they must be called repeatedly.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), found = record(1), linked = record(2), effect = record(3), event_rec = record(4),
                 mark = record(5);
constexpr Address parts = 0x800519E0, state_table = 0x80040CDC, sequence_table = 0x80040D68, run = 0x80041098,
                  resident_8004190C = 0x8004190C, per_object_call = 0x800518FC, release = 0x8007A624,
                  resident_80077E7C = 0x80077E7C, resident_80041718 = 0x80041718, change = 0x80041768,
                  resident_80042354 = 0x80042354, find = 0x8006FB0C, spawn_effect = 0x8003116C, rand = 0x8009A450,
                  sin = 0x80083E80, cos = 0x80083F50, new_event = 0x8007DEF8, new_mark = 0x800310F4,
                  resident_80074590 = 0x80074590, set_part_id = 0x80051B04;
constexpr Address set_up = 0x80120420, answer = 0x8011FD84, follow_up = 0x80120508, close = 0x80120564,
                  effects = 0x80120200;
// The workers follow_up and close wait on the byte at +0x71 until it is 255; 0 and 2 both mean
// waiting.
constexpr Place life = self.u8(4), state = self.u8(5), variant_5E = self.u8(0x5E), status = self.u8(0x70),
                flags = self.u8(0x71), event = self.u8(0x2B), jitter = self.u8(0xBF), step = self.u8(0x78),
                done = self.u8(0x79);
constexpr Place lookup_record = mem.u32(0x800BF844), tick = mem.u16(0x1F80017C);

TEST(LookupObject, RunsItsStepsAndWorkers) {
    const Calls steps{{resident_80077E7C, self}, {run, self}, {resident_8004190C, self}, {per_object_call, self}};
    // The four steps run before the worker, and effects runs after it, even in state 3 where no
    // worker is chosen. The event byte is cleared on every such pass, so an event lasts for one
    // pass; the clear has to follow the worker because answer chooses by that byte. A pass with
    // life at 0 does the set-up and nothing else.
    play({"stage-e-01", 0x80120308, {self}, {{life, 1}, {event, 2}}},
         {
             {"awaiting", {}, {}, {steps, {answer, self}, {effects, self}}, only({{self.u8(1), 1}, {event, 0}})},
             {"following up", {state, 1}, {}, {steps, follow_up, effects}},
             {"closing", {state, 2}, {}, {steps, close, effects}},
             {"no worker", {state, 3}, {}, {steps, effects}, only({{self.u8(1), 1}, {event, 0}})},
             {"set-up", {life, 0}, {}, {{set_up, self}}, only()},
             {"idle", {life, 2}, {}, {}, only()},
             {"dormant", {life, 4}, {}, {}, only()},
             {"ending", {life, 3}, {}, {{release, self}}, only()},
         });
}

TEST(LookupObject, SetsItselfUp) {
    const Values resources{{mem.u32(0x800ECF90), 0x111}, {mem.u32(0x800ECF94), 0x222}};
    // Filling the record with 0xEE means that an expected 0 has to be stored by the routine. If
    // parts answers nonzero, only +0x3C has been written and life stays 0, so the main routine
    // comes back to set-up on its next pass. The byte at 0x800BF910 must be exactly 255 to give
    // variant 1 and argument 0; 254 still gives variant 0 and argument 13.
    play({"stage-e-01", set_up, {self}, resources + Values{fill(self, 0xC0, 0xEE), {life, 0}}},
         {
             {"no parts yet", {}, {{parts, 1}}, {{parts, self, 15, 0x222, 0x8013581C}}, only({self.u32(0x3C), 0x111})},
             {"waiting variant",
              {},
              {},
              {parts, {state_table, self, 0x801393C0, 0x80137124}, {resident_80041718, self, 13, 0}},
              only({{self.u32(0x3C), 0x111},
                    {variant_5E, 0},
                    {self.u16(0x56), 0x800},
                    {self.u8(0), 9},
                    {self.u16(0x80), {180, 360, 120, 240}},
                    {self.u16(0x54), 0},
                    {self.u16(0x58), 0},
                    {self.u8(0x0B), 0},
                    {event, 0},
                    {self.u8(0x29), 0},
                    {self.u32(0x14), 0},
                    {life, 1}})},
             {"0x800BF910 at 255",
              {mem.u8(0x800BF910), 255},
              {},
              {parts, state_table, {resident_80041718, self, 0, 0}},
              {variant_5E, 1}},
             {"at 254",
              {mem.u8(0x800BF910), 254},
              {},
              {parts, state_table, {resident_80041718, self, 13, 0}},
              {variant_5E, 0}},
         });
}

TEST(LookupObject, FollowsUpOnceTheTableHasRun) {
    // For variant 3 the sequence address is read from the word at 0x80137120, so it is data and
    // not a constant in the code.
    play({"stage-e-01", follow_up, {self}, {{variant_5E, 3}, {mem.u32(0x80137120), 0x80139500}}},
         {
             {"waits", {flags, 2}, {}, {}, only()},
             {"follows up", {flags, 255}, {}, {{sequence_table, self, 0x80139500}}, only({{state, 2}, {status, 1}})},
         });
    // Variant 3 falls back to 1 on closing, which makes the object answer as a plain one the next
    // time. An unknown variant starts no sequence, yet the state still returns to 0, so the object
    // does not stay stuck in closing.
    play({"stage-e-01", close, {self}, {{flags, 255}, {state, 2}}},
         {
             {"waits", {flags, 0}, {}, {}, only()},
             {"plain variant",
              {variant_5E, 1},
              {},
              {{sequence_table, self, 0x800A3E38}},
              only({{status, 1}, {state, 0}})},
             {"answered variant",
              {variant_5E, 3},
              {},
              {{sequence_table, self, 0x800A3E28}},
              only({{variant_5E, 1}, {status, 1}, {state, 0}})},
             {"no such variant", {variant_5E, 4}, {}, {}, only({{status, 1}, {state, 0}})},
         });
}

TEST(LookupObject, AnswersTriggers) {
    // Values that differ from the expected results, such as 7 at +0x5E and 0xFF in jitter, make
    // the writes visible. The linked record's halfword rises by 48, from 10 to 58.
    const Values ready{{event, 2},
                       {mem.u8(0x800BF80A), 1},
                       {mem.u8(0x800BF80B), 100},
                       {found.u32(0xC0), linked},
                       {linked.u16(2), 10},
                       {found.u8(0x5E), 7},
                       {jitter, 0xFF},
                       {mem.s16(0x800E7EB6), 5}};
    const Calls answered{{resident_80042354, 1, 1}};
    // Event 2 needs the byte at 0x800BF80A to be 1 and a known id: 100 gives variant 2 and keeps
    // the record at +0x14, while 98 gives variant 3 and leaves +0x14 alone. If find answers 0,
    // lookup_record is cleared so that no old record stays in use, but the state still moves on.
    // Event 3 needs no lookup and picks its sequence by the present variant. Refused rows make no
    // call at all, not even the closing one to resident_80042354.
    play({"stage-e-01", answer, {self}, ready, {{find, found}}},
         {
             {"companion",
              {},
              {},
              {{find, self, 100}, {sequence_table, self, 0x80137134}, answered},
              only({{variant_5E, 2},
                    {jitter, 0},
                    {mem.s16(0x800E7EB6), 9900},
                    {lookup_record, found},
                    {self.u32(0x14), found},
                    {found.u8(0x5E), 0},
                    {linked.u16(2), 58},
                    {status, 1},
                    {state, 1}})},
             {"another id",
              {mem.u8(0x800BF80B), 98},
              {},
              {{find, self, 98}, {sequence_table, self, 0x80137134}, answered},
              only({{variant_5E, 3},
                    {self.u16(0x80), {80, 160}},
                    {mem.s16(0x800E7EB6), 9900},
                    {lookup_record, found},
                    {found.u8(0x5E), 0},
                    {linked.u16(2), 58},
                    {status, 1},
                    {state, 1}})},
             {"nothing found",
              {{mem.u8(0x800BF80B), 101}, {lookup_record, 0x1234}, {self.u32(0x14), 0x5678}},
              {{find, 0}},
              {find, sequence_table, answered},
              {{lookup_record, 0}, {self.u32(0x14), 0x5678}, {state, 1}}},
             {"unknown id", {mem.u8(0x800BF80B), 102}, {}, {}, only()},
             {"item not in use", {mem.u8(0x800BF80A), 2}, {}, {}, only()},
             {"main actor unnoticed", {mem.s16(0x800E7FFE), 0x0200}, {}, {}, only()},
             {"plain trigger",
              {{event, 3}, {variant_5E, 1}},
              {},
              {{sequence_table, self, 0x80137124}, answered},
              only({{status, 1}, {state, 1}})},
             {"answered trigger", {{event, 3}, {variant_5E, 2}}, {}, {{sequence_table, self, 0x80137134}, answered}},
             {"no trigger", {event, 4}, {}, {}, only()},
         });
}

TEST(LookupObject, MakesEffectsAtItsCompanion) {
    const Values companion{{self.u32(0x14), found}, {effect.u16(0x2E), {1000, 2000}}, {jitter, 0x35}};
    // The angle has 4096 units to a turn, so 1024 moves the offset of 96 from +0x2E to +0x30. With
    // rand answering 0xFF, 3 comes off +0x2E and the jitter value 0x35 = 53 off +0x30: facing 0
    // gives 1000 + 48 - 96 - 3 = 949 and 2000 - 53 = 1947. Ticks 0 and 32 make an effect and 17
    // does not. A failed spawn must leave nothing written.
    play({"stage-e-01", effects, {self}, companion, {{spawn_effect, effect}, {rand, 0xFF}}},
         {
             {"facing 0",
              {},
              {},
              {{spawn_effect, 516, found + 0x2C, -10}, {cos, 0}, rand, {sin, 0}, rand},
              only({{effect.u8(0x28), 0x80}, {effect.u16(0x2E), 1000 + 48 - 96 - 3}, {effect.u16(0x30), 2000 - 0x35}})},
             {"facing a quarter turn",
              {found.s16(0x54), 1024},
              {},
              {etc},
              {{effect.u16(0x2E), 1000 + 48 - 3}, {effect.u16(0x30), 2000 - 96 - 0x35}}},
             {"between beats", {tick, 17}, {}, {}, only()},
             {"no effect", {tick, 32}, {{spawn_effect, 0}}, {spawn_effect}, only()},
             {"no companion", {self.u32(0x14), 0}, {}, {}, only()},
         });
}

TEST(LookupRecord, RisesAndFalls) {
    // The five words are the code addresses for steps 0 to 4, and step 5 is turned away with 0.
    // The position at +0x30 is a 32-bit value whose upper half is the halfword at +0x32, so
    // 0xE0000000 stands for -8192 there.
    const Values steps{{mem.u32(0x80109AC4), {0x8011FF44, 0x8011FF80, 0x8011FFB8, 0x80120178, 0x801201B0}},
                       {lookup_record, found},
                       {found.u32(0xC0), linked},
                       {found.s32(0x30), s32(0xE0000000)}};
    // Both landing rows ask for a mark first; what follows depends on whether they get one.
    const Calls landing{{new_mark, 32, 0}};
    // Each pass of step 1 adds the 1024 at +0x50 to the speed before moving: 0xC000 becomes
    // 0xC400, or -0x3C00, and at 0x4000 step 2 begins. Headings of 0x10000 - 392 are chosen so
    // that adding 392 wraps to 0 before cos and sin are asked. Exactly -6000, from 0xE8900000,
    // counts as landed. Without a mark the call of resident_80074590 is dropped, but the part
    // change and step 3 still come. Twenty settling passes later +0x14 is cleared, which also
    // stops effects. Finishing clears +0x10, so 1 is returned once.
    play({"stage-e-01", 0x8011FEF8, {self}, steps, {{new_event, event_rec}}},
         {
             {"thrown",
              {},
              {},
              {{new_event, 6, 1, 0}},
              only({{self.u8(0x7A), 1},
                    {self.u32(0x10), event_rec},
                    {self.u16(0x4A), 0xC000},
                    {self.u16(0x50), 1024},
                    {jitter, 255},
                    {step, 1}}),
              0},
             {"speeding up",
              {{step, 1}, {self.u16(0x4A), 0xC000}, {self.u16(0x50), 1024}},
              {},
              {},
              only({{self.u16(0x4A), 0xC400},
                    {found.s32(0x30), s32(0xE0000000) + (-0x3C00 << 8)},
                    {found.u16(0x54), 392}}),
              0},
             {.name = "the speed read before the position it moves",
              .given = {{step, 2}, {self.u16(0x4A), 0x100}},
              .accesses = {load(step), load(lookup_record), load(mem.u32(0x80109AC4 + 8)), load(self.s16(0x4A)),
                           load(found.s32(0x30)), store(found.s32(0x30)), etc}},
             {"full speed",
              {{step, 1}, {self.u16(0x4A), 0x3C00}, {self.u16(0x50), 1024}},
              {},
              {},
              {{self.u16(0x4A), 0x4000}, {step, 2}, {found.s32(0x30), s32(0xE0000000) + (0x4000 << 8)}},
              0},
             {"trailing",
              {{step, 2}, {tick, 1}, {effect.u16(0x2E), {500, 600}}, {found.u16(0x54), 0x10000 - 392}},
              {{spawn_effect, effect}},
              {{spawn_effect, 8, found + 0x2C, -10}, {cos, 0}, {sin, 0}},
              {{effect.u8(0x28), 0x80}, {effect.u16(0x2E), {500 + 48 - 96, 600}}},
              0},
             {"landed",
              {{step, 2},
               {found.s32(0x30), s32(0xE8900000)},
               {found.s16(0x2E), 700},
               {found.s16(0x36), 900},
               {found.u16(0x54), 0x10000 - 392}},
              {{new_mark, mark}},
              {landing, {cos, 0}, {sin, 0}, {resident_80074590, 7, 0, 0}, {set_part_id, linked, 1, 0}},
              {{found.s16(0x32), -6000},
               {mark.u8(0x28), 0x80},
               {mark.u16(0x50), {700, -6000 + 48 - 96, 900}},
               {mark.u16(0x58), {700, -6000 + 48 - 96 + 100, 900 - 400}},
               {self.u16(0x40), 0},
               {step, 3}},
              0},
             {"landed without a mark",
              {{step, 2}, {found.s32(0x30), s32(0xE8900000)}},
              {{new_mark, 0}},
              {landing, {set_part_id, linked, 1, 0}},
              {step, 3},
              0},
             {"no record", {{step, 2}, {lookup_record, 0}}, {}, {}, only(), 0},
             {"settling",
              {{step, 3}, {self.u16(0x40), 18}, {self.u32(0x14), found}},
              {},
              {},
              only({self.u16(0x40), 19}),
              0},
             {"settled",
              {{step, 3}, {self.u16(0x40), 19}, {self.u32(0x14), found}},
              {},
              {},
              only({{self.u16(0x40), 20}, {self.u32(0x14), 0}, {step, 4}}),
              0},
             {"event not there", {step, 4}, {}, {}, only(), 0},
             {"event running", {{step, 4}, {self.u32(0x10), event_rec}, {event_rec.u8(4), 1}}, {}, {}, only(), 0},
             {"finished",
              {{step, 4}, {self.u32(0x10), event_rec}, {event_rec.u8(4), 2}},
              {},
              {},
              only({{event_rec.u8(4), 3}, {self.u32(0x10), 0}}),
              1},
             {"past the end", {step, 5}, {}, {}, only(), 0},
         });
}

TEST(LookupObject, PlaysItsShortSequences) {
    // For an odd variant the counter starts at 8, goes out as an argument and ends the sequence on
    // reaching 16, which makes eight calls, 8 to 15, one on each pass. The row with the lambda
    // changes the variant to 2 during the last call and expects set_part_id, which shows that the
    // variant is read again after that call and must not be kept from before it.
    play({"stage-e-01", 0x801205E4, {self}, {{lookup_record, found}, {found.u32(0xC0), linked}}},
         {
             {"first step", {}, {}, {}, only({{self.u16(0x40), 8}, {step, 1}}), 0},
             {"waits", {step, 1}, {}, {}, only(), 0},
             {"even variant", {{step, 1}, {done, 1}}, {}, {}, only(), 1},
             {"odd variant, a call of resident_80074590",
              {{step, 1}, {done, 1}, {variant_5E, 3}, {self.u16(0x40), 8}},
              {},
              {{resident_80074590, 146, 8, 0}},
              only({self.u16(0x40), 9}),
              0},
             {"odd variant, the last call",
              {{step, 1}, {done, 1}, {variant_5E, 3}, {self.u16(0x40), 15}},
              {},
              {{resident_80074590, 146, 15, 0}},
              only({self.u16(0x40), 16}),
              1},
             {"variant changed by that call",
              {{step, 1}, {done, 1}, {variant_5E, 3}, {self.u16(0x40), 15}},
              {{resident_80074590, [](Machine& m) { m.set(self.u8(0x5E), 2); }}},
              {resident_80074590, {set_part_id, linked, 1, 0}},
              {},
              1},
             {"other step", {step, 2}, {}, {}, only(), 0},
         });
    // Here a done byte of 2 means wait, and both 0 and 1 let the next motion start, whereas the
    // sequence above waits on 0. The first motion resets fields of the looked-up record but skips
    // them when lookup_record is 0; the motion itself is still requested.
    play({"stage-e-01", 0x801206D8, {self}, {{lookup_record, found}, {found.u8(5), 4}, {found.u16(0x54), 7}}},
         {
             {"first motion",
              {},
              {},
              {{change, self, 13, 8}},
              only({{found.u8(0x5E), 2}, {found.u16(0x54), 0}, {found.u8(5), 0}, {found.u16(0x60), 48}, {step, 1}}),
              0},
             {"without a record", {lookup_record, 0}, {}, {{change, self, 13, 8}}, only({step, 1}), 0},
             {"busy", {{step, 1}, {done, 2}}, {}, {}, only(), 0},
             {"second motion", {step, 1}, {}, {{change, self, 14, 4}}, only({step, 2}), 0},
             {"third motion", {{step, 2}, {done, 1}}, {}, {{change, self, 17, 2}}, only({step, 3}), 0},
             {"still busy", {{step, 3}, {done, 2}}, {}, {}, only(), 0},
             {"done", {step, 3}, {}, {}, only(), 1},
             {"other step", {step, 4}, {}, {}, only(), 0},
         });
    // The ids map to the same numbers that answer stores as the variant: 98 gives 3 and 100 gives
    // 2. The routine takes no argument and depends on lookup_record being set.
    play({"stage-e-01", 0x801207DC, {}, {{lookup_record, found}}},
         {
             {"answering id", {found.s16(0x68), 98}, {}, {}, only(), 3},
             {"companion id", {found.s16(0x68), 100}, {}, {}, only(), 2},
         });
}

}  // namespace
}  // namespace test

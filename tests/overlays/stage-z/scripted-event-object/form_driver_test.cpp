// The scripted event object's form driver: the four worker handlers, and the tables of the sequence handlers with
// their starts and their ends.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place form = self.u8(5), sub_state = self.u8(6), trigger = self.u8(0x2B), status = self.u8(0x70);
constexpr Place byte_80F = mem.u8(0x800BF80F), counter = mem.u8(0x800BF9CA), challenge_state = mem.u8(0x800BF9C3),
                progress_800BFB02 = mem.u8(0x800BFB02), byte_92E = mem.u8(0x800BF92E);
constexpr Address resident_80042354 = 0x80042354, resident_80042310 = 0x80042310,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098;
// The handler table holds one word for each form, so form 2 is read at handlers + 8.
constexpr u32 data = 0x80140F7C, handlers = 0x80109B7C;

// Fills all twelve words with one handler, so the handler under test is reached through form 2
// without the form it has in the real table being part of the test.
Values handled_by(u32 handler) {
    return {
        {form, 2},
        {mem.u32(handlers),
         {handler, handler, handler, handler, handler, handler, handler, handler, handler, handler, handler, handler}}};
}

/// The start by the trigger byte or by a clear byte 0x800BF80F, the table and the play; `ended` is what the end leaves.
Rows sequence(u32 handler, bool by_trigger, u32 table, const Calls& ending, const Values& ended) {
    const Values at = handled_by(handler);
    const Values start = by_trigger ? Values{{trigger, 3}} : Values{{byte_80F, 0}};
    // For a handler that starts on byte 0x800BF80F, the trigger is given as 3 here, to show that
    // the trigger alone does not start it.
    const Values not_yet = by_trigger ? Values{{trigger, 2}} : Values{{byte_80F, 1}, {trigger, 3}};
    // The "started" row sets no limit on other writes, because some handlers also change the
    // counter or the challenge state at that point; StartsAndEndsThatDiffer checks those.
    // Sub_state 3 gets trigger 3 as well, so a finished sequence has to stay at rest even when
    // triggered.
    return {{"not started", at + not_yet + Values{{sub_state, 0}}, {}, {}, only()},
            {"started", at + start + Values{{sub_state, 0}}, {}, {{resident_80042354, 1, 1, with({sub_state, 1})}}},
            {"set up",
             at + Values{{sub_state, 1}, {trigger, 3}},
             {},
             {{resident_object_set_state_table, self, data, table, with({sub_state, 2})}},
             only({{sub_state, 2}, {status, 1}})},
            {"playing", at + Values{{sub_state, 2}, {status, 0}}, {}, {{resident_80041098, self}}, only()},
            {"played", at + Values{{sub_state, 2}, {status, 255}}, {}, Calls{resident_80041098} + ending, only(ended)},
            {"beyond its sub-states", at + Values{{sub_state, 3}, {trigger, 3}}, {}, {}, only()}};
}

TEST(FormDriver, WorkerHandlersRunTheirRoutines) {
    // Each pair is a handler and the routine it passes the object to. The handler writes nothing
    // itself, and v1 still holds the form, 2, when the worker is entered.
    for (const auto& [handler, worker] : std::initializer_list<std::pair<u32, u32>>{
             {0x80121C0C, 0x801215BC}, {0x80121C1C, 0x801217E8}, {0x80121C98, 0x801211C8}, {0x80121CA8, 0x80121A50}}) {
        play({"stage-z-01", 0x80121BA0, {self}, handled_by(handler)},
             {{"runs", {}, {}, {{worker, self, with({v1, 2})}}, only()}});
    }
    // Form 12 is the first one past the twelve words and must return without a call. The foreign
    // word replaces the entry for form 2 alone, and control has to leave through it.
    play({"stage-z-01", 0x80121BA0, {self}, handled_by(0x80121C0C)}, {{"beyond the forms", {form, 12}, {}, {}, only()},
                                                                      {.name = "a foreign handler word",
                                                                       .given = {mem.u32(handlers + 8), 0x80100000},
                                                                       .calls = {},
                                                                       .exit = 0x80100000}});
}

TEST(FormDriver, SequenceHandlersPlayTheirTables) {
    // Sub_state is already back at 0 when resident_80042310 is called.
    const Calls sequence_end{{resident_80042310, with({sub_state, 0})}};
    // This handler and the next end without a further call and rest at sub_state 3.
    play({"stage-z-01", 0x80121BA0, {self}}, sequence(0x80121BE4, true, 0x8013E820, {}, {{sub_state, 3}}));
    play({"stage-z-01", 0x80121BA0, {self}}, sequence(0x80121D78, true, 0x8013E868, {}, {{sub_state, 3}}));
    play({"stage-z-01", 0x80121BA0, {self}},
         sequence(0x80121C2C, true, 0x8013E8B0, {{resident_80042310, with({sub_state, 3})}}, {{sub_state, 3}}));
    // This handler and the next go back to sub_state 0 and keep their form, so another trigger can
    // play them again.
    play({"stage-z-01", 0x80121BA0, {self}}, sequence(0x80121E60, true, 0x8013ED98, sequence_end, {{sub_state, 0}}));
    play({"stage-z-01", 0x80121BA0, {self}}, sequence(0x80121CB8, true, 0x8013EBD0, sequence_end, {{sub_state, 0}}));
    // The three handlers that start on byte 0x800BF80F end by handing over to form 9 at sub_state
    // 0.
    play({"stage-z-01", 0x80121BA0, {self}},
         sequence(0x80121EF8, false, 0x8013EDD0, sequence_end, {{sub_state, 0}, {form, 9}}));
    play({"stage-z-01", 0x80121BA0, {self}},
         sequence(0x80121F30, false, 0x8013EE10, sequence_end, {{sub_state, 0}, {form, 9}}));
    play({"stage-z-01", 0x80121BA0, {self}},
         sequence(0x80121DE4, false, 0x8013ED18, sequence_end, {{sub_state, 0}, {form, 9}}));
}

TEST(FormDriver, StartsAndEndsThatDiffer) {
    // This start raises the counter, but not beyond 9, and clears the challenge state in both
    // cases.
    play({"stage-z-01", 0x80121BA0, {self}, handled_by(0x80121DE4) + Values{{sub_state, 0}, {challenge_state, 0x81}}},
         {{"counter raised",
           {counter, 8},
           {},
           {resident_80042354},
           only({{sub_state, 1}, {counter, 9}, {challenge_state, 0}})},
          {"counter at 9 kept", {counter, 9}, {}, {resident_80042354}, only({{sub_state, 1}, {challenge_state, 0}})}});
    // The counter is given as 8 and has to stay 8: this start clears the challenge state only.
    play({"stage-z-01", 0x80121BA0, {self}, handled_by(0x80121F30) + Values{{sub_state, 0}, {challenge_state, 0x81}}},
         {{"byte 0x800BF80F clear",
           {counter, 8},
           {},
           {resident_80042354},
           only({{sub_state, 1}, {challenge_state, 0}})}});
    // Here progress_800BFB02 swaps the table 0x8013EBD0 for 0x8013EC00. With byte 0x800BF92E at
    // 255 the end also changes the form to 7, stored before resident_80042310 is called; otherwise
    // the form stays.
    play({"stage-z-01", 0x80121BA0, {self}, handled_by(0x80121CB8)},
         {{"0x800BFB02 set: the table 0x8013EC00",
           {{sub_state, 1}, {progress_800BFB02, 1}},
           {},
           {{resident_object_set_state_table, self, data, 0x8013EC00}},
           only({{sub_state, 2}, {status, 1}})},
          {"played with 0x800BF92E at 255",
           {{sub_state, 2}, {status, 255}, {byte_92E, 255}},
           {},
           {resident_80041098, {resident_80042310, with({{form, 7}, {sub_state, 0}})}},
           only({{form, 7}, {sub_state, 0}})}});
}

}  // namespace
}  // namespace test

/*
 * Enters the set-up, running and finish functions of kinds 2 and 6 to 9 directly, without the
 * behaviour that normally picks them by main state and kind. That exposes what each leaves as its
 * result, which the behaviour's own tests do not check. Main state 1 is not expected after a
 * set-up here, because the behaviour stores it before the kind's work starts.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0);
constexpr Address resident_80077B38 = 0x80077B38, resident_8004B354 = 0x8004B354, resident_8004B374 = 0x8004B374,
                  resident_8007778C = 0x8007778C;
constexpr Place main_state = object.u8(4), kind = object.u8(3), resource_800ECF80 = mem.u32(0x800ECF80),
                progress_800BF9EC = mem.u8(0x800BF9EC);

const Values fields_0B_to_3C = {{object.u8(0x0B), 17},         {object.u16(0x7A), {7168, 7168, 7168}},
                                {object.u16(0x5A), 0},         {object.u8(0x47), 0},
                                {object.u16(0x5C), 0},         {object.u8(0x0D), 0},
                                {object.u32(0x3C), 0x80170000}};
const Values kind_active_byte_and_halves_80 = {{object.u8(0), 1}, {object.u16(0x80), {32, 64, 32, 64}}};

TEST(KindSteps, SetUpTheirKinds) {
    // The object is filled with 0xEE first, so a field expected to be 0 must really have been
    // written. Kind 9 starts with 0xEE in its kind byte as well and still ends as 9, so it stores
    // a constant there and does not restore what it found.
    const Values given = {{resource_800ECF80, 0x80170000}, fill(object, 0, 0xEE)};
    // Kind 2 returns the answer of resident_8004B354, 0x55. Kind 8 calls the same function but
    // returns 146, the value it stores at +0x68, or 3 when it gives up.
    play({"stage-e-02", 0x80112990, {object}, given, {resident_8004B354, 0x55}},
         {
             {"kind 2",
              {},
              {},
              {{resident_80077B38, object, 0x80139294, 4, with(fields_0B_to_3C)}, {resident_8004B354, object, 0}},
              {fields_0B_to_3C, kind_active_byte_and_halves_80},
              0x55},
             {.name = "kinds 6 and 7",
              .calls = {{resident_80077B38, object, 0x80139294, 12}},
              .holds = {fields_0B_to_3C, kind_active_byte_and_halves_80},
              .result = 64,
              .start = 0x80112E58},
             {.name = "kind 8",
              .given = {mem.u8(0x800BF871), 26},
              .calls = {{resident_80077B38, object, 0x80139294, 14}, {resident_8004B354, object, 0}},
              .holds = {kind_active_byte_and_halves_80, {object.u8(0x0B), 16}, {object.u16(0x68), 146}},
              .result = 146,
              .start = 0x80112F6C},
             {.name = "kind 8 while byte 0x800BF871 is not 26",
              .given = {mem.u8(0x800BF871), 27},
              .calls = {},
              .holds = {main_state, 3},
              .result = 3,
              .start = 0x80112F6C},
             {.name = "kind 9",
              .calls = {{0x8004A828, object, with({kind, 15})}, {resident_8004B354, object, 0}},
              .holds = {{object.u8(0x0B), 16}, {kind, 9}, {object.u8(0), 1}},
              .result = 1,
              .start = 0x80113044},
         });
}

TEST(KindSteps, RunTheirKinds) {
    const Rows kind_step = {
        {"runs", {}, {}, {{resident_8007778C, object}, {resident_8004B374, object, 0}}, only(), 0x66}};
    // The functions at both addresses must behave alike, so one row serves the two.
    // resident_8007778C is given no answer, yet resident_8004B374 still runs: these kinds do not
    // stop on 0 as kind 0 does.
    for (Address twin : {0x80112A20, 0x80113014})
        play({"stage-e-02", twin, {object}, {}, {resident_8004B374, 0x66}}, kind_step);
    play({"stage-e-02", 0x80112EDC, {object}, {}, {resident_8007778C, 0x77}},
         {{"kinds 6 and 7", {}, {}, {{resident_8007778C, object}}, only(), 0x77}});
    play({"stage-e-02", 0x80113094, {object}, {}, {resident_8004B374, 0x66}},
         {{"kind 9", {}, {}, {{0x80077EFC, object}, {resident_8004B374, object, 0}}, only({object.u8(1), 1}), 0x66}});
}

TEST(KindSteps, FinishTheirKinds) {
    play({"stage-e-02", 0x80112A50, {object}},
         {{"F3", {}, {}, {{0x8004D4C4, 127, 1}, {0x8004B0D8, object}}, only({main_state, 3}), 3}});
    // The progress byte wraps: 3 + 1 gives 4 for kind 6, and 0xFF + 4 gives 3 for kind 7. State 3
    // is stored even after a negative answer, when the byte is left alone.
    play({"stage-e-02", 0x80112EFC, {object}, {progress_800BF9EC, 3}},
         {
             {"adds 1 for an even kind",
              {kind, 6},
              {},
              {{0x80040C00, 101}, {0x8004D4C4, 62, 1}, {0x8004B0D8, object}},
              only({{main_state, 3}, {progress_800BF9EC, 4}}),
              3},
             {"adds 4 for an odd kind",
              {{kind, 7}, {progress_800BF9EC, 0xFF}},
              {},
              {etc},
              only({{main_state, 3}, {progress_800BF9EC, 3}}),
              3},
             {"a negative answer", {}, {0x80040C00, -1}, {{0x80040C00, 101}}, only({main_state, 3}), 3},
         });
    // Both modules are entered after the call of resident_80040C00, with its answer of -1 already
    // in v0 and the object in s0. The frame is 24 bytes, and its word at sp + 20 is the address
    // the code returns to.
    for (const char* module : {"stage-e-03", "stage-e-10"}) {
        play({module, 0x80112F14, {}, {{s0, object}, {v0, -1}, {stack.u32(16), {0x10, 0x80109000}}}},
             {{.name = "after the answer of resident_80040C00",
               .holds = only({{main_state, 3}, {sp, stack + 24}}),
               .result = 3,
               .exit = 0x80109000}});
    }
}

}  // namespace
}  // namespace test

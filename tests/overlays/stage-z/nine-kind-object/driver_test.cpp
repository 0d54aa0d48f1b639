// The nine-kind object's driver: set-up from the kind's tables, the flag latch and the kind's work of each frame.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), linked = record(1);
constexpr Address resident_80051B70 = 0x80051B70, resident_80051B04 = 0x80051B04, resident_80072EFC = 0x80072EFC,
                  resident_80040C00 = 0x80040C00;
constexpr Address resident_8007778C = 0x8007778C, resident_80077EBC = 0x80077EBC, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624;
constexpr Address resident_80073328 = 0x80073328, resident_800735F4 = 0x800735F4, run_steps = 0x801284F0;
// Main state 0 sets the object up, 1 runs its kind's work, 2 does nothing and 3 hands it to
// 0x8007A624. The kind picks an entry from the jump tables below.
constexpr Place main_state = object.u8(4), kind_byte = object.u8(3), flag_latch = object.s16(0x7C),
                active_byte = object.u8(0);
constexpr Place progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817);

// The set-up jump table, one word for each kind from 0 to 6. The driver reads it from memory, so a
// scene that reaches set-up has to supply it.
const Values set_up_cases{mem.u32(0x80109D00),
                          {0x80129188, 0x8012919C, 0x80129200, 0x80129214, 0x80129230, 0x80129258, 0x80129268}};
// The same for the work of each frame, with nine words for the kinds 0 to 8.
const Values run_cases{
    mem.u32(0x80109D28),
    {0x80129384, 0x801293A0, 0x801293B0, 0x80129434, 0x80129450, 0x80129460, 0x80129470, 0x80129480, 0x8012949C}};

TEST(NineKindObject, SetsUpFromItsKindsEntry) {
    // Entries for kind 4. The first two tables hold one byte per kind and the third holds twelve
    // bytes per kind, hence the offset 4 * 12 = 48.
    const Values entry{{mem.u8(0x8013EF58 + 4), 7},
                       {mem.u8(0x8013EF64 + 4), 5},
                       {mem.s16(0x8013EF70 + 48), {300, 40, 0, 0x0106, -3, 7}},
                       {object.s16(0x2E), 100},
                       {object.s16(0x32), 20},
                       {object.s16(0x36), 900},
                       {object.u16(0x56), 0x345},
                       {kind_byte, 4}};
    // Written for kinds with or without an entry, and even for kinds past the table. +0x5A is a
    // copy of the angle at +0x56.
    const Values common{{main_state, 1},           {object.u8(0x28), 0x80}, {object.u16(0x50), 0}, {object.u8(0x29), 0},
                        {object.u16(0x5A), 0x345}, {object.u16(0x7E), 0},   {flag_latch, 0}};
    // The fill with 0xEE marks fields from +0x3C on, so a field that set-up skips still reads
    // 0xEE. From the entry, -3 and 7 go to +0x82 and +0x86, and their halves rounded toward zero,
    // -1 and 3, to +0x80 and +0x84; +0x5F takes the low byte of 0x0106. A 0 in the second table
    // means no entry, and the object stays inactive. A nonzero answer from 0x80051B70 ends the
    // frame with no writes, leaving main state 0 in place.
    play({"stage-z-01", 0x80128F5C, {object}, {fill(object + 0x3C, 0x90, 0xEE), set_up_cases, entry}},
         {{"resident_80051B70 answers nonzero",
           {},
           {resident_80051B70, 1},
           {{resident_80051B70, object, 12, 7}},
           only()},
          {.name = "kind 4 with its entry",
           .calls = {{resident_80051B70, object, 12, 7}},
           .holds = {common,
                     {{object.u8(0x2A), 5},
                      {object.s16(0x60), 200},
                      {object.u16(0x62), 40},
                      {object.s16(0x64), 0},
                      {object.u8(0x5F), 6},
                      {object.s16(0x80), -1},
                      {object.u16(0x82), 0xFFFD},
                      {object.s16(0x84), 3},
                      {object.u16(0x86), 7},
                      {active_byte, 1},
                      {object.u8(0x46), 1},
                      {object.u8(0xBF), 1},
                      {object.u16(0x88), {100, 20, 900}}}}},
          {.name = "no entry",
           .given = {mem.u8(0x8013EF64 + 4), 0},
           .holds = {common, {object.u8(0x5F), 0xEE}, {object.u16(0x80), 0xEEEE}, {active_byte, 0}}},
          {.name = "beyond the kinds",
           .given = {kind_byte, 9},
           .holds = {common, {object.u8(0x46), 0xEE}, {object.u8(0xBF), 0xEE}, {object.u16(0x88), 0xEEEE}}},
          {.name = "a table word of no block", .given = {mem.u32(0x80109D00 + 16), 0x8013F000}, .exit = 0x8013F000}});
}

TEST(NineKindObject, KindSetUpsTakeTheirLinkedRecordsAndByte800BF817) {
    // The linked record's +0x40 starts at 5, so that kind 0 clearing it can be told from kind 6
    // leaving it alone.
    const Scene scene{
        "stage-z-01", 0x80128F5C, {object}, {set_up_cases, {object.u32(0xC0), linked}, {linked.u32(0x40), 5}}};
    // Kind 1 calls 0x80072EFC and sets +6 to 2 when byte 0x800BF817 is 2, but makes no such call
    // when it is 3. Kind 6 changes its linked record through 0x80051B04 only when byte 0x800BF873
    // is set.
    play(scene, {{"kind 0 clears its linked record's +0x40",
                  {kind_byte, 0},
                  {},
                  {resident_80051B70},
                  {{object.u8(0xBF), 0}, {object.u8(8), 0}, {linked.u32(0x40), 0}}},
                 {"kind 1 with byte 0x800BF817 at 2",
                  {{kind_byte, 1}, {progress_800BF816, 1}, {progress_800BF817, 2}},
                  {},
                  {resident_80051B70, {resident_80072EFC, object}},
                  {{main_state, 1}, {object.u8(5), 0}, {object.u8(6), 2}}},
                 {"kind 1 with byte 0x800BF817 at 3",
                  {{kind_byte, 1}, {progress_800BF816, 1}, {progress_800BF817, 3}},
                  {},
                  {resident_80051B70}},
                 {"kind 3",
                  {kind_byte, 3},
                  {},
                  {resident_80051B70, {resident_80040C00, 120}},
                  {{object.u8(0x46), 0}, {object.u8(0xBF), 1}}},
                 {"kind 6 with byte 0x800BF873 set",
                  {{kind_byte, 6}, {mem.u8(0x800BF873), 1}},
                  {},
                  {resident_80051B70, {resident_80051B04, linked, 12, 94}}},
                 {"kind 6", {kind_byte, 6}, {}, {resident_80051B70}, {{linked.u32(0x40), 5}}}});
}

// The latch remembers that the driver itself put the active byte at 3, so that it can later be set
// back to 1.
TEST(NineKindObject, RunsEachMainStateWithTheFlagLatch) {
    const Scene scene{"stage-z-01", 0x80128F5C, {object}, {run_cases, {main_state, 1}, {kind_byte, 0}}};
    // The work of kind 0, which follows the latch handling in the rows that use it.
    const Calls block_f1{{resident_80073328, object}, {resident_800735F4, object, 92}};
    // While byte 0x800BF816 is set and 0x800BF817 names another kind, the active byte becomes 3
    // and the latch 1, and 0x8007778C is not called. Once 0x800BF816 is clear, a latch of 1 brings
    // the active byte back to 1 and returns to 0. A latch of 2 is left alone, and so is its active
    // byte. Kind 12 passes the end of the table: the frame still calls 0x8007778C and clears
    // +0x29, but does no kind's work.
    play(scene, {{"byte 0x800BF816 clear", {}, {}, {{resident_8007778C, object}, block_f1}, only({object.u8(0x29), 0})},
                 {"kind differs from byte 0x800BF817",
                  {{progress_800BF816, 1}, {progress_800BF817, 4}},
                  {},
                  block_f1,
                  {{active_byte, 3}, {flag_latch, 1}}},
                 {"kind matches byte 0x800BF817",
                  {{progress_800BF816, 1}, {progress_800BF817, 0}, {object.u8(1), 1}},
                  {},
                  {{resident_80077EBC, object}, block_f1, {resident_800517F8, object}},
                  {{flag_latch, 0}}},
                 {"byte 0x800BF816 clear again",
                  {{flag_latch, 1}, {active_byte, 3}},
                  {},
                  {{resident_8007778C, object}, block_f1},
                  {{active_byte, 1}, {flag_latch, 0}}},
                 {.name = "latch 2",
                  .given = {{flag_latch, 2}, {active_byte, 3}},
                  .holds = {{active_byte, 3}, {flag_latch, 2}}},
                 {"beyond the kinds",
                  {{kind_byte, 12}, {object.u8(0x29), 4}},
                  {},
                  {{resident_8007778C, object}},
                  only({object.u8(0x29), 0})},
                 {.name = "a table word of no block", .given = {mem.u32(0x80109D28), 0x8013F000}, .exit = 0x8013F000},
                 {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, object}}, only()},
                 {"idle", {main_state, 2}, {}, {}, only()}});
}

TEST(NineKindObject, KindsRunTheirWork) {
    constexpr Place x = object.s16(0x2E), y = object.s16(0x32), z = object.s16(0x36);
    // +0x88 holds the saved position that kind 2 starts from, while the object's current position
    // is left unset.
    const Scene scene{
        "stage-z-01", 0x80128F5C, {object}, {run_cases, {main_state, 1}, {object.u16(0x88), {1000, 50, 2000}}}};
    // Kind 2 rewrites its position from the saved one each frame. On a match with byte 0x800BF817
    // it lands at 1000 - 621 = 379 and 2000 + 916 = 2916, and because the shift starts from the
    // saved values it does not add up over frames. Kinds 1 and 3 share the step routine at
    // 0x801284F0, after which kind 3 makes one more call with 90.
    play(scene,
         {{"kind 2 at its saved position",
           {kind_byte, 2},
           {},
           {resident_8007778C, {resident_80073328, object}, {resident_800735F4, object, 88}},
           {{x, 1000}, {y, 50}, {z, 2000}}},
          {"kind 2 matching byte 0x800BF817",
           {{kind_byte, 2}, {progress_800BF816, 1}, {progress_800BF817, 2}},
           {},
           {resident_80077EBC, resident_80073328, {resident_800735F4, object, 88}},
           {{x, 1000 - 621}, {y, 50}, {z, 2000 + 916}}},
          {"kind 1", {kind_byte, 1}, {}, {resident_8007778C, {run_steps, object}}},
          {"kind 3", {kind_byte, 3}, {}, {resident_8007778C, {run_steps, object}, {resident_800735F4, object, 90}}},
          {"kind 4", {kind_byte, 4}, {}, {resident_8007778C, {0x80128694, object}}},
          {"kind 5", {kind_byte, 5}, {}, {resident_8007778C, {0x80128904, object}}},
          {"kind 6", {kind_byte, 6}, {}, {resident_8007778C, {0x80128A74, object}}},
          {"kind 7",
           {kind_byte, 7},
           {},
           {resident_8007778C, {resident_80073328, object}, {resident_800735F4, object, 110}}},
          {"kind 8", {kind_byte, 8}, {}, {resident_8007778C, {0x80128CF0, object}}}});
}

}  // namespace
}  // namespace test

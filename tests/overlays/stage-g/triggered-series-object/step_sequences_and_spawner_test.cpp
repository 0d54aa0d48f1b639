/*
 * Checks the handlers at 0x80120848 and 0x80120F70, which play longer series of tables, and the
 * spawner at 0x8011FFFC. Both handlers arm in state 0 and then take one step each time the marker
 * at +0x70 reads 255, writing 2 to it when they start a table. 0x80120F70 also turns three records
 * toward a target while some steps play; the target comes from +0x14, where it stores what its
 * spawn calls return, the spawner's result among them. 0x80120848 trades places with the handler
 * at 0x80120A3C through the selector at +0xBF.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_14 = record(1), further_record = record(2), second = record(3),
                 made = record(4), linked = record(5), main{0x800E7E80};
// start_table and settle are the addresses that the driver tests call resident_80040D68 and
// search_ground_height.
constexpr Address resident_8004190C = 0x8004190C, resident_80042354 = 0x80042354, start_table = 0x80040D68,
                  resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098, settle = 0x80126C18,
                  resident_8007778C = 0x8007778C, turn = 0x80041438, resident_atan2 = 0x80085690,
                  resident_actor_alloc_alt = 0x8007A980, spawn_mover = 0x8011B8AC, placed = 0x8011FFFC,
                  link = 0x801150EC;
// run_gate is the +0x01 byte the driver looks at after a handler, and choice is the +0xBF byte by
// which it picks between the two type 1 handlers.
constexpr Place run_gate = self.u8(1), life = self.u8(4), state = self.u8(5), step = self.u8(6),
                flag_byte = self.u8(0x2B), marker = self.u8(0x70), choice = self.u8(0xBF), gate = mem.u8(0x1F800137),
                progress_800BF8C0 = mem.u8(0x800BF8C0), progress_800BFA01 = mem.u8(0x800BFA01),
                progress_800BFA03 = mem.u8(0x800BFA03);

// This series is held back only by the byte at 0x1F800137: it neither reads the trigger nor calls
// 0x8007778C. Its tail runs in each state and step, unlike in the triggered handlers, where state
// 0 needs +0x01 set for it.
TEST(TriggeredSeriesObject, PlacedSeriesStepsThroughItsSequences) {
    const Calls tail = {{resident_80041098, self}, {resident_8004190C, self}};
    // Used from step 2 on, where +0x01 is set and 0x80077E7C called before the marker is looked
    // at. Steps 0 and 1 use the bare tail and leave +0x01 as it was.
    const Calls run_gate_tail = Calls{{resident_80077E7C, self, with({run_gate, 1})}} + tail;
    // Arming adds bit 1 to 0x800BFA01 and keeps the rest, so 0x81 becomes 0x83. The placement
    // writes the position before it calls settle. At step 2 a 255 in 0x800BF8C0 selects table
    // 0x8012B8A8 with 90 and 180, the same point at which 0x80120A3C hands over. At step 3 the
    // byte is read again: 255 goes idle, anything else sets the selector to 1 and state 0, so
    // 0x80120A3C waits for the next trigger. The step of 4 left behind is cleared when that
    // handler arms.
    play({"stage-g-01", 0x80120848, {self}, {{state, 1}, {marker, 255}}},
         {
             {"held by the gate", {{state, 0}, {gate, 1}}, {}, tail, only()},
             {"armed",
              {{state, 0}, {progress_800BFA01, 0x81}, {step, 3}},
              {},
              {{resident_80042354, 1, 1, with({progress_800BFA01, 0x83})},
               {start_table, self, 0x800A3CF0},
               resident_80041098,
               resident_8004190C},
              only({{progress_800BFA01, 0x83}, {marker, 2}, {step, 0}, {state, 1}})},
             {"the opening",
              {step, 0},
              {},
              Calls{{start_table, self, 0x8012B688}} + tail,
              only({{marker, 2}, {step, 1}})},
             {"the placement",
              {step, 1},
              {},
              Calls{{settle, self, with({{self.s16(0x2E), 11300}, {self.s16(0x32), -4113}, {self.s16(0x36), 9800}})},
                    {start_table, self, 0x8012B7E0}}
                  + tail,
              only({{self.s16(0x2E), 11300},
                    {self.s16(0x32), -4113},
                    {self.s16(0x36), 9800},
                    {self.u16(0x56), 0},
                    {marker, 2},
                    {step, 2}})},
             {"the sequence that the progress byte picks",
              {step, 2},
              {},
              Calls{resident_80077E7C, {start_table, self, 0x8012B918}} + tail,
              only({{run_gate, 1}, {marker, 2}, {step, 3}})},
             {"the counted-out sequence",
              {{step, 2}, {progress_800BF8C0, 255}},
              {},
              Calls{resident_80077E7C, {start_table, self, 0x8012B8A8}} + tail,
              only({{run_gate, 1}, {self.u16(0x80), 90}, {self.u16(0x82), 180}, {marker, 2}, {step, 3}})},
             {"the final choice hands back to the trigger_value series",
              {step, 3},
              {},
              run_gate_tail,
              only({{run_gate, 1}, {choice, 1}, {state, 0}, {marker, 2}, {step, 4}})},
             {"or, counted out, goes idle",
              {{step, 3}, {progress_800BF8C0, 255}},
              {},
              run_gate_tail,
              only({{run_gate, 1}, {life, 2}, {marker, 2}, {step, 4}})},
             {"later steps only advance", {step, 4}, {}, run_gate_tail, only({{run_gate, 1}, {marker, 2}, {step, 5}})},
             {"the first steps wait with the gate clear", {{step, 1}, {marker, 2}}, {}, tail, only()},
             {"later ones wait with the gate set", {{step, 2}, {marker, 2}}, {}, run_gate_tail, only({run_gate, 1})},
             {"another state runs the tail", {state, 2}, {}, tail, only()},
         });
}

// The steps are dispatched through a jump table of seven words, indexed by the step, so the
// foreign word at offset 24 is the one for step 6. A step of 7 or more skips the table and only
// counts up.
TEST(TriggeredSeriesObject, FourthVariantRunsItsTableOfSteps) {
    const Values table = {mem.u32(0x80109784),
                          {0x80121054, 0x80121064, 0x8012109C, 0x801210B8, 0x801210C8, 0x801210D8, 0x80121108}};
    const Calls run_gate_tail = {
        {resident_80077E7C, self, with({run_gate, 1})}, {resident_80041098, self}, {resident_8004190C, self}};
    // The arming run makes no tail calls. The main actor is moved before the mover is spawned, so
    // the spawn already finds the new position. Steps 1 and 2 both store their result at +0x14,
    // the second replacing the first. Step 6 starts no table and leaves the marker at 255, but
    // lifecycle 3 keeps the driver from running the handler again.
    play(
        {"stage-g-01", 0x80120F70, {self}, table + Values{{state, 1}, {marker, 255}}},
        {
            {"armed by the trigger value, resident_8007778C answering 1",
             {{state, 0}, {flag_byte, 3}, {step, 4}},
             {resident_8007778C, 1},
             {resident_8007778C, {start_table, self, 0x800A3CC0}},
             only({{marker, 2}, {step, 0}, {state, 1}})},
            {"not trigger_value", {{state, 0}, {flag_byte, 2}}, {resident_8007778C, 1}, {resident_8007778C}, only()},
            {"the first step",
             {step, 0},
             {},
             Calls{{start_table, self, 0x8012BBFC}} + run_gate_tail,
             only({{marker, 2}, {step, 1}, {run_gate, 1}})},
            {"the second places the main actor and spawns a five-part mover",
             {step, 1},
             {spawn_mover, record_14},
             Calls{{spawn_mover, self, 0,
                    with({{main.s16(0x2E), 11300}, {main.s16(0x32), -3340}, {main.s16(0x36), 12000}})},
                   {start_table, self, 0x8012BCD4}}
                 + run_gate_tail,
             only({{main.s16(0x2E), 11300},
                   {main.s16(0x32), -3340},
                   {main.s16(0x36), 12000},
                   {self.u32(0x14), record_14},
                   {marker, 2},
                   {step, 2},
                   {run_gate, 1}})},
            {"the third brings the placed object",
             {step, 2},
             {placed, record_14},
             Calls{{placed, self}, {start_table, self, 0x8012BD54}} + run_gate_tail,
             only({{self.u32(0x14), record_14}, {marker, 2}, {step, 3}, {run_gate, 1}})},
            {.name = "the fourth", .given = {step, 3}, .calls = Calls{{start_table, self, 0x8012BD74}} + run_gate_tail},
            {.name = "the fifth", .given = {step, 4}, .calls = Calls{{start_table, self, 0x8012BDC4}} + run_gate_tail},
            {"the sixth",
             {step, 5},
             {},
             Calls{{start_table, self, 0x8012BE74}} + run_gate_tail,
             only({{self.u16(0x80), 30}, {self.u16(0x82), 60}, {marker, 2}, {step, 6}, {run_gate, 1}})},
            {"the last ends it, the marker left",
             {step, 6},
             {},
             run_gate_tail,
             only({{life, 3}, {step, 7}, {run_gate, 1}})},
            {"past the table it only advances", {step, 7}, {}, run_gate_tail, only({{step, 8}, {run_gate, 1}})},
            // Only the seven cases go on in the body; any other word leaves to the host.
            {.name = "a foreign word leaves to it",
             .given = {{step, 6}, {mem.u32(0x80109784 + 24), 0x80125000}},
             .calls = {},
             .holds = only(),
             .exit = 0x80125000},
        });
}

// Self, the record that 0x1F800214 points to and the main actor are turned in that order, before
// the usual calls. The angle comes from the z difference, own minus target, and the x difference,
// target minus own: for self 200 - 2000 = -1800 and 1000 - 100 = 900. Only its low 16 bits are
// kept and sign-extended, so 0x12345 is passed on as 0x2345 and 0xC000 as -0x4000.
TEST(TriggeredSeriesObject, FourthVariantTurnsThreeRecordsTowardItsTarget) {
    // The marker at 2 keeps the step from advancing, so the cases see the turning alone. The
    // record at +0x14 is read at +0x2E and +0x36, but the one behind its +0x10 at +0x2C and +0x30.
    const Values setting = {{self.u32(0x14), record_14},
                            {record_14.s16(0x2E), 1000},
                            {record_14.s16(0x36), 2000},
                            {record_14.u32(0x10), further_record},
                            {further_record.s16(0x2C), -500},
                            {further_record.s16(0x30), 700},
                            {mem.u32(0x1F800214), second},
                            {self.s16(0x2E), 100},
                            {self.s16(0x36), 200},
                            {second.s16(0x2E), 300},
                            {second.s16(0x36), 400},
                            {main.s16(0x2E), -100},
                            {main.s16(0x36), -200},
                            {state, 1},
                            {marker, 2}};
    const Calls idle = {{resident_80077E7C, self}, {resident_80041098, self}, {resident_8004190C, self}};
    // Steps 2 and 3 aim at the record at +0x14. Step 5 aims at the one behind that record's +0x10,
    // and only while 0x800BFA03 is low enough: 12 still turns, 13 does not. A zero in either
    // pointer skips all three turns while the rest of the run goes on.
    play({"stage-g-01", 0x80120F70, {self}, setting},
         {
             {"toward the record at +0x14 while the third step plays",
              {step, 2},
              {resident_atan2, 0x12345},
              Calls{{resident_atan2, 200 - 2000, 1000 - 100},
                    {turn, self, 0x2345, 288},
                    {resident_atan2, 400 - 2000, 1000 - 300},
                    {turn, second, 0x2345, 288},
                    {resident_atan2, -200 - 2000, 1000 + 100},
                    {turn, main, 0x2345, 288}}
                  + idle,
              only({run_gate, 1})},
             {"the angle is handed on sign-extended",
              {step, 3},
              {resident_atan2, 0xC000},
              {etc, {turn, self, -0x4000, 288}, etc},
              {}},
             {"toward the record at its +0x10 while the sixth plays",
              {{step, 5}, {progress_800BFA03, 12}},
              {resident_atan2, 5},
              {{resident_atan2, 200 - 700, -500 - 100},
               turn,
               {resident_atan2, 400 - 700, -500 - 300},
               turn,
               {resident_atan2, -200 - 700, -500 + 100},
               turn,
               resident_80077E7C,
               resident_80041098,
               resident_8004190C},
              {}},
             {"not once the progress byte has gone on",
              {{step, 5}, {progress_800BFA03, 13}},
              {},
              idle,
              only({run_gate, 1})},
             {"the other steps do not turn", {step, 4}, {}, idle, only({run_gate, 1})},
             {.name = "nor the first", .given = {step, 1}, .calls = idle},
             {"no record at +0x14, no turn", {{step, 2}, {self.u32(0x14), 0}}, {}, idle, only({run_gate, 1})},
             {.name = "nor without its parent", .given = {{step, 5}, {record_14.u32(0x10), 0}}, .calls = idle},
         });
}

// The argument has no effect on the expected calls or writes. A failed allocation must return 0
// before any field is written or the link is requested, whereas a link of 0 still gives a usable
// object. The handler's turning copes with a 0 at its +0x14 by not turning.
TEST(TriggeredSeriesObject, SpawnsThePlacedObjectWithItsLinkedRecord) {
    play(
        {"stage-g-01", 0x8011FFFC, {0x12345678}, {}},
        {
            {"made, with its link",
             {},
             {{resident_actor_alloc_alt, made}, {link, linked}},
             {{resident_actor_alloc_alt, 3, 9, 0}, {link, made}},
             only({{made.u8(2), 21},
                   {made.u8(3), 7},
                   {made.u32(0x1C), 0x8011D4E8},
                   {made.s16(0x2E), 14500},
                   {made.s16(0x32), -3340},
                   {made.s16(0x36), 11658},
                   {made.u32(0x14), linked}}),
             made},
            {"without a link",
             {},
             {resident_actor_alloc_alt, made},
             {resident_actor_alloc_alt, link},
             {made.u32(0x14), 0},
             made},
            {"nothing free: nothing written", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only(), 0},
        });
}

}  // namespace
}  // namespace test

/*
 * Calls the driver at 0x801213AC and four of its type handlers once per case, from given bytes and
 * stubbed answers, and checks the calls and writes. The driver switches on the lifecycle at +0x04:
 * 0 sets the record up, 1 runs the handler for its type, 2 idles and 3 calls 0x8007A624. Handlers
 * keep a state at +0x05, and start a table with the marker at +0x70 set to 2, then wait for it to
 * read 255. The selector at +0xBF and the progress bytes decide which handler or table comes next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_8007778C = 0x8007778C, resident_8004190C = 0x8004190C, resident_80042354 = 0x80042354,
                  resident_80040D68 = 0x80040D68, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  search_ground_height = 0x80126C18, spawn_hopping_object = 0x8011BF84;
// set_up_wait_flag and state are the same byte. Set-up has to leave it 0, since that is the state
// in which the handlers wait for a trigger; a leftover 1 would start them past their arming.
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), type = self.u8(3), lifecycle = self.u8(4),
                set_up_wait_flag = self.u8(5), state = self.u8(5), step = self.u8(6), byte_29 = self.u8(0x29),
                flag_byte = self.u8(0x2B), marker_byte = self.u8(0x70), handler_selector = self.u8(0xBF),
                heading = self.u16(0x56), progress_800BF9FA = mem.u8(0x800BF9FA),
                progress_800BF8C0 = mem.u8(0x800BF8C0);

// The driver jumps to the word it finds here, indexed by type: the first table serves set-up, the
// second lifecycle 1. Type 4 therefore reads 0x801097BC + 16.
const Values case_tables = {
    {mem.u32(0x801097A4), {0x801214E8, 0x801214F0, 0x80121538, 0x80121550, 0x80121570}},
    {mem.u32(0x801097BC), {0x801215C4, 0x801215D4, 0x80121614, 0x80121624, 0x80121634}},
};

// Set-up takes two runs at least. The first finds +0x05 at 0, sets it to 1 and stops; the next
// clears it and asks 0x800519E0. After a nonzero answer the byte stays 0, so another run is spent
// waiting before it asks again.
TEST(TriggeredSeriesObject, SetsUpEachVariantOnceResident800519E0AnswersZero) {
    const Values shared = {{mem.u32(0x800ECFB4), 0x80150000}, {mem.u32(0x800ECF90), 0x80160000}};
    const Values set_up = {{self.u32(0x3C), 0x80160000},
                           {self.u8(0x7B), 4},
                           {self.u8(0x0B), 64},
                           {kind_active_byte, 9},
                           {self.u16(0x80), {170, 340, 224, 384}},
                           {self.u16(0x58), 0},
                           {self.u16(0x54), 0},
                           {flag_byte, 0},
                           {byte_29, 0},
                           {set_up_wait_flag, 0},
                           {lifecycle, 1}};
    // with() gives what memory must already hold at the moment of the call, which pins the order:
    // +0x05 is cleared before 0x800519E0 is asked, and +0x3C and +0x7B are written before the
    // calls that follow them.
    const Calls set_up_calls = {
        {resident_800519E0, self, 15, 0x80150000, 0x80129258, with({set_up_wait_flag, 0})},
        {resident_object_set_state_table, self, 0x80139240, 0x800A3D18, with({self.u32(0x3C), 0x80160000})},
        {resident_80041718, self, 4, 0, with({self.u8(0x7B), 4})}};
    // Type 1 takes its selector from 0x800BF9FA: 0 writes 0, 1 writes 1, and 2 leaves the 7
    // already there. Type 3 ends with +0x7B at 0, replacing the 4 from the shared part. Type 5 has
    // no case, so its heading is untouched, yet it still reaches lifecycle 1.
    play({"stage-g-01",
          0x801213AC,
          {self},
          case_tables + shared + Values{{lifecycle, 0}, {set_up_wait_flag, 1}, {flag_byte, 3}, {byte_29, 1}}},
         {
             {"a fresh record only waits a run", {set_up_wait_flag, 0}, {}, {}, only({set_up_wait_flag, 1})},
             {"resident_800519E0 answers nonzero: the wait starts again",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, 0x80150000, 0x80129258}},
              only({set_up_wait_flag, 0})},
             {"type 0 heading 1024",
              {type, 0},
              {},
              set_up_calls + Calls{{search_ground_height, self}},
              only(set_up + Values{heading, 1024})},
             {"type 1 with 0x800BF9FA at 0 writes +0xBF 0",
              {{type, 1}, {handler_selector, 7}},
              {},
              set_up_calls + Calls{{spawn_hopping_object, self, 0}, {search_ground_height, self}},
              only(set_up + Values{{heading, 0}, {handler_selector, 0}})},
             {.name = "at 1 it writes +0xBF 1",
              .given = {{type, 1}, {progress_800BF9FA, 1}, {handler_selector, 7}},
              .holds = {handler_selector, 1}},
             {.name = "above 1 +0xBF is left",
              .given = {{type, 1}, {progress_800BF9FA, 2}, {handler_selector, 7}},
              .holds = {handler_selector, 7}},
             {"type 2 calls func_8011BF84 with 1",
              {{type, 2}, {heading, 5}},
              {},
              set_up_calls + Calls{{spawn_hopping_object, self, 1}, search_ground_height},
              {heading, 0}},
             {"type 3 calls resident_80041718 with 15 and writes +0x7B 0",
              {type, 3},
              {},
              set_up_calls + Calls{{resident_80041718, self, 15, 0}, search_ground_height},
              only(set_up + Values{{heading, 1024}, {self.u8(0x7B), 0}})},
             {"type 4 heading 3072",
              {type, 4},
              {},
              set_up_calls + Calls{search_ground_height},
              only(set_up + Values{heading, 3072})},
             {"a later type has no case", {type, 5}, {}, set_up_calls + Calls{search_ground_height}, only(set_up)},
         });
}

// The handlers read the trigger at +0x2B without clearing it. The driver has it and +0x29 at 0 by
// the end of a lifecycle 1 run, even if no handler matched, so a trigger lasts one run. Lifecycles
// 2 to 4 leave both bytes alone.
TEST(TriggeredSeriesObject, RunsTheHandlerOfItsVariant) {
    play({"stage-g-01", 0x801213AC, {self}, case_tables + Values{{lifecycle, 1}, {flag_byte, 3}, {byte_29, 1}}},
         {
             {"type 0 with +0x01 set",
              {{type, 0}, {byte_01, 1}},
              {},
              {{0x80120718, self}, {resident_800518FC, self}},
              only({{flag_byte, 0}, {byte_29, 0}})},
             {"type 0 with +0x01 clear", {type, 0}, {}, {{0x80120718, self}}, only({{flag_byte, 0}, {byte_29, 0}})},
             {"type 1 with +0xBF 0: func_80120848", {type, 1}, {}, {{0x80120848, self}}, {flag_byte, 0}},
             {"with +0xBF 1: func_80120A3C",
              {{type, 1}, {handler_selector, 1}},
              {},
              {{0x80120A3C, self}},
              {flag_byte, 0}},
             {"another +0xBF runs nothing",
              {{type, 1}, {handler_selector, 2}},
              {},
              {},
              only({{flag_byte, 0}, {byte_29, 0}})},
             {"type 2", {type, 2}, {}, {{0x80120BE0, self}}, {flag_byte, 0}},
             {"type 3", {type, 3}, {}, {{0x80120F70, self}}, {flag_byte, 0}},
             {"type 4", {type, 4}, {}, {{0x80121268, self}}, {flag_byte, 0}},
             {"a later type runs nothing",
              {{type, 5}, {byte_01, 1}},
              {},
              {{resident_800518FC, self}},
              only({{flag_byte, 0}, {byte_29, 0}})},
             // Only the five cases go on in the body; any other word leaves to the host.
             {.name = "a foreign word leaves to it",
              .given = {{type, 4}, {mem.u32(0x801097BC + 16), 0x80125000}},
              .calls = {},
              .holds = only(),
              .exit = 0x80125000},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"the end step", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"above that, nothing", {lifecycle, 4}, {}, {}, only()},
         });
}

// Closes a run in the states that play a sequence. +0x01 must be 1 before 0x80077E7C is called; it
// stays set, and the driver answers it with a call to 0x800518FC after the handler.
const Calls played = {
    {resident_80077E7C, self, with({byte_01, 1})}, {resident_80041098, self}, {resident_8004190C, self}};

// Arming needs an answer of 1 from 0x8007778C and a trigger byte of 3 in the same run. The call is
// made whatever the byte holds, so a trigger of 2 still costs it. As the driver clears the byte, a
// trigger that meets an answer of 0 is lost.
TEST(TriggeredSeriesObject, TriggeredHandlersArmOnTheTriggerValueAndResidentTest) {
    struct Member {
        Address entry, t0;
        bool calls_80042354, clears_step;
    };
    // 0x80120BE0 leaves the step at 6 because it tells its phases apart by state. The other three
    // play from step 0, and a step of 1 left from the last round would make them skip their
    // sequence.
    for (const Member& m : {Member{0x80120718, 0x800A3D08, false, true}, Member{0x80120A3C, 0x8012B650, true, true},
                            Member{0x80120BE0, 0x8012B650, true, false}, Member{0x80121268, 0x800A3D08, false, true}}) {
        SCOPED_TRACE(m.entry);
        const Calls armed = m.calls_80042354 ? Calls{resident_8007778C,
                                                     {resident_80040D68, self, m.t0},
                                                     {resident_80042354, 1, 3, with({marker_byte, 2})}}
                                             : Calls{resident_8007778C, {resident_80040D68, self, m.t0}};
        // The tail in these states runs only where +0x01 is already 1 from an earlier run, and it
        // leaves out 0x80077E7C.
        play({"stage-g-01", m.entry, {self}, {{state, 0}, {step, 6}, {flag_byte, 3}}},
             {
                 {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {{resident_8007778C, self}}, only()},
                 {"resident_8007778C answers 1, not triggered",
                  {flag_byte, 2},
                  {resident_8007778C, 1},
                  {resident_8007778C},
                  only()},
                 {"armed",
                  {},
                  {resident_8007778C, 1},
                  armed,
                  only(m.clears_step ? Values{{marker_byte, 2}, {step, 0}, {state, 1}}
                                     : Values{{marker_byte, 2}, {state, 1}})},
                 {"armed with +0x01 set from before",
                  {byte_01, 1},
                  {resident_8007778C, 1},
                  armed + Calls{resident_80041098, resident_8004190C},
                  {state, 1}},
                 {"a later state only runs the tail",
                  {{state, 3}, {byte_01, 1}},
                  {},
                  {resident_80041098, resident_8004190C},
                  only()},
             });
    }
}

// The 255 is tested ahead of everything else. State 0 with trigger 3 and +0x01 set would otherwise
// produce both the call to 0x8007778C and the tail.
TEST(TriggeredSeriesObject, Handler80120718EndsOnceProgressByte800BF8C1Reads255) {
    play({"stage-g-01", 0x80120718, {self}, {{state, 0}, {flag_byte, 3}, {mem.u8(0x800BF8C1), 255}, {byte_01, 1}}},
         {{"no call at all", {}, {}, {}, only({lifecycle, 3})}});
}

// At step 0 the first 255 in the marker starts the sequence, and the second, at step 1, returns to
// state 0 to wait for a new trigger. The step is still 1 then; the next arming puts it back to 0.
TEST(TriggeredSeriesObject, OneSequenceHandlersPlayAndGoBackToState0) {
    for (const auto& [entry, table] : {std::pair{0x80120718u, 0x8012B670u}, std::pair{0x80121268u, 0x8012BFA4u}}) {
        SCOPED_TRACE(entry);
        play({"stage-g-01", entry, {self}, {{state, 1}, {step, 0}, {marker_byte, 255}}},
             {
                 {"its sequence",
                  {},
                  {},
                  Calls{{resident_80040D68, self, table}} + played,
                  {{marker_byte, 2}, {step, 1}, {byte_01, 1}}},
                 {"then back to state 0", {step, 1}, {}, played, only({{state, 0}, {byte_01, 1}})},
                 {"while a sequence plays", {marker_byte, 2}, {}, played, only({byte_01, 1})},
             });
    }
    const Place byte_7A = self.u8(0x7A), progress_800BF8C8 = mem.u8(0x800BF8C8), progress_800BF8C7 = mem.u8(0x800BF8C7);
    // 0x800BF8C8 takes precedence: while it is 0 the result is 28 even with 0x800BF8C7 at 255.
    // Once it is 1, 254 gives 29 and 255 gives 32.
    play({"stage-g-01", 0x80121268, {self}, {{state, 1}, {step, 0}, {marker_byte, 255}}},
         {
             {.name = "28 while byte 0x800BF8C8 is 0", .given = {progress_800BF8C7, 255}, .holds = {byte_7A, 28}},
             {.name = "29 after it",
              .given = {{progress_800BF8C8, 1}, {progress_800BF8C7, 254}},
              .holds = {byte_7A, 29}},
             {.name = "32 once byte 0x800BF8C7 is 255",
              .given = {{progress_800BF8C8, 1}, {progress_800BF8C7, 255}},
              .holds = {byte_7A, 32}},
         });
}

// The end is lifecycle 2 and not state 0, so the driver stops running the handler and no later
// trigger can replay the sequence.
TEST(TriggeredSeriesObject, Handler80120BE0PlaysOneSequenceAndGoesIdle) {
    play({"stage-g-01", 0x80120BE0, {self}, {{marker_byte, 255}, {step, 4}}},
         {
             {"its sequence",
              {state, 1},
              {},
              Calls{{resident_80040D68, self, 0x8012B9F8}} + played,
              only({{marker_byte, 2}, {state, 2}, {byte_01, 1}})},
             {"then idle", {state, 2}, {}, played, only({{lifecycle, 2}, {byte_01, 1}})},
             {"not before it has played", {{state, 2}, {marker_byte, 2}}, {}, played, only({byte_01, 1})},
         });
}

// The hand-over clears the selector, so the driver's next run goes to 0x80120848. State 1, step 3
// and marker 2 make that handler carry on as if it had started table 0x8012B8A8 itself. The
// halfwords 90 and 180 must be written before the table starts.
TEST(TriggeredSeriesObject, Selector1HandlerHandsOverOnceTheProgressByteReads255) {
    play({"stage-g-01", 0x80120A3C, {self}, {{state, 1}, {marker_byte, 255}}},
         {
             {"the sequence while 0x800BF8C0 is not 255",
              {step, 0},
              {},
              Calls{{resident_80040D68, self, 0x8012B994}} + played,
              only({{marker_byte, 2}, {step, 1}, {byte_01, 1}})},
             {.name = "the other once it reads 255",
              .given = {{step, 0}, {progress_800BF8C0, 255}},
              .calls = Calls{{resident_80040D68, self, 0x8012B944}} + played},
             {"not 255: back to state 0", {step, 1}, {}, played, only({{state, 0}, {byte_01, 1}})},
             {"255: the hand-over to func_80120848",
              {{step, 1}, {progress_800BF8C0, 255}, {handler_selector, 1}},
              {},
              Calls{{resident_80040D68, self, 0x8012B8A8,
                     with({{self.u16(0x80), 90}, {self.u16(0x82), 180}, {handler_selector, 0}})}}
                  + played,
              only({{self.u16(0x80), 90},
                    {self.u16(0x82), 180},
                    {handler_selector, 0},
                    {marker_byte, 2},
                    {step, 3},
                    {state, 1},
                    {byte_01, 1}})},
             {"later steps only set +0x01", {step, 2}, {}, played, only({byte_01, 1})},
         });
}

}  // namespace
}  // namespace test

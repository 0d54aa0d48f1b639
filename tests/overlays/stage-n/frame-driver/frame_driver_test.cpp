/*
 * Drives the stage-n routine at 0x80109024 through single frames and checks the calls it makes and
 * the memory it changes. The byte at +4 of its record picks the work: 0 sets up, 1 does the hop
 * and the run control, 2 walks the finish sequence through a table of step addresses, and the
 * position is published afterwards. The run control hands over by storing main state 2 with a
 * starting step in byte_05: 0 after an abort, 4 after a finished run. The hop reads a path actor
 * linked from the record and an element linked from that actor.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), path_actor = record(1), element = record(2), returned_record = record(3);
constexpr Address drive_frame = 0x80109024, pose_table = 0x8011C0E8;
constexpr Address resident_80058648 = 0x80058648, resident_80054790 = 0x80054790, resident_80077C40 = 0x80077C40,
                  resident_80077CFC = 0x80077CFC, resident_800752B4 = 0x800752B4, resident_80075D24 = 0x80075D24,
                  resident_80076D68 = 0x80076D68, path_end_reached = 0x8010E820, hand_on_touched_markers = 0x80109BC8,
                  resident_8007E038 = 0x8007E038, resident_8004FB20 = 0x8004FB20, resident_8004ED94 = 0x8004ED94,
                  two_choice_box = 0x80111688, resident_80074590 = 0x80074590;
// byte_05 has two meanings. In main state 1 the clock advances with it at 1 and stands still at 0
// or 2, while in main state 2 it is the index of the finish step. finish_record holds what
// resident_8007E038 answered, and step 1 later writes to that record's +4.
constexpr Place main_state = self.u8(4), byte_05 = self.u8(5), hop = self.u8(6), pose = self.u8(0x46),
                clock = self.u16(0x40), finish_countdown = self.u16(0x42), hop_speed = self.s16(0x4A),
                hop_height = self.s16(0x84), finish_record = self.u32(0x14), touched = self.u8(0x2B);
// The hop needs linked_byte_4 equal to 1 and linked_byte_5 not below 6. The riding pose is 11
// minus lean: 2 gives 9, 1 gives 10 and -300 gives 311.
constexpr Place linked_byte_4 = path_actor.u8(4), linked_byte_5 = path_actor.u8(5),
                path_actor_4A = path_actor.s16(0x4A), flag_byte_72 = path_actor.u8(0x72), lean = path_actor.s16(0x76);
// run_request is read as a signed byte: 1 aborts, 2 up to 0x7F holds off the run control, and 0x80
// is negative and lets the run go on.
constexpr Place cursor = mem.u8(0x800BF808), run_request = mem.u8(0x800BF80D), finished = mem.u8(0x800BF80E),
                end_signal_800BF80F = mem.u8(0x800BF80F), progress_800BF81E = mem.u8(0x800BF81E),
                exit_request = mem.u8(0x800BF839), end_signal_800BF83A = mem.u16(0x800BF83A),
                rule_x = mem.u8(0x800BF907), rule_y = mem.u8(0x800BF909), last_time = mem.u16(0x800BF9B6),
                best = mem.s16(0x800BF9B8), threshold = mem.s16(0x800BF9F6), result = mem.u8(0x800BF9FB),
                gate = mem.u8(0x1F800137);

const Values linked{{self.u32(0x10), path_actor}, {path_actor.u32(0x60), element}};
// Word n is the address of finish step n, picked by byte_05. The routine jumps through the word in
// memory, so rows that reach a step from the top must supply the table, and another word in it
// sends control elsewhere.
const Values finish_table{
    {mem.u32(0x80108FA0), {0x80109624, 0x80109634, 0x8010969C, 0x801096F0, 0x80109700, 0x80109764, 0x801097B4}}};
// Five different values make a swapped or missing copy visible. The sources at +0x2E, +0x32 and
// +0x36 lie four bytes apart but arrive two bytes apart, from 0x1F800160 on.
const Values placed{{self.u16(0x2E), 0x1111},
                    {self.u16(0x32), 0x2222},
                    {self.u16(0x36), 0x3333},
                    {self.u16(0x56), 0x4444},
                    {self.u16(0x58), 0x5555}};
const Values published{
    {mem.u16(0x1F800160), {0x1111, 0x2222, 0x3333}}, {mem.u16(0x1F800168), 0x4444}, {mem.u16(0x1F80016A), 0x5555}};

Calls pose_change(s32 id) { return {{resident_80054790, self, id}, {resident_80077C40, self, pose_table, id}}; }
Calls pose_change_with_extra(s32 id) {
    return {{resident_80054790, self, id}, {resident_80077CFC, self, pose_table, id, 4}};
}

// Publishing comes after the state's own work. Set-up shows the order: +0x56 and +0x58 start as
// 0x4444 and 0x5555 but go out as 0. A main state of 3 and a finish step of 7, one past the seven
// table entries, do no work and still publish.
TEST(FrameDriver, EveryPathPublishesThePosition) {
    play({"stage-n", drive_frame, {self}, linked + finish_table + placed},
         {
             {"main state 3", {main_state, 3}, {}, {}, only(published)},
             {"set-up clears the heading first",
              {main_state, 0},
              {},
              {etc},
              {{mem.u16(0x1F800160), {0x1111, 0x2222, 0x3333}}, {mem.u16(0x1F800168), 0}, {mem.u16(0x1F80016A), 0}}},
             {"run without control", {{main_state, 1}, {run_request, 2}}, {}, {}, published},
             {"finish sequence past its steps", {{main_state, 2}, {byte_05, 7}}, {}, {}, only(published)},
             {.name = "foreign table word leaves to it",
              .given = {{main_state, 2}, {mem.u32(0x80108FA0), 0x80200000}},
              .exit = 0x80200000},
         });
}

// The record is filled with 0xEE first, so a field that set-up has to zero cannot pass by already
// being zero. The two rows differ in the starting pose because the pose change is skipped when the
// byte already holds 11.
TEST(FrameDriver, SetUp) {
    // A finished run enters step 4 without arming the countdown, so the 60 stored here is what
    // that step counts from unless another store has replaced it.
    const Values set_up{{mem.u32(0x800ECFA4), 0x80201234},
                        {self.u8(1), 1},
                        {self.u16(0x56), 0},
                        {self.u16(0x58), 0},
                        {finish_countdown, 60},
                        {clock, 0},
                        {finished, 0},
                        {hop, 0},
                        {touched, 0},
                        {finish_record, 0},
                        {self.u32(0x3C), 0x80201234}};
    // finish_record must already be 0 when resident_800752B4 is entered, so the clear may not move
    // behind that call.
    const Calls set_up_calls{{resident_800752B4, 0, with({finish_record, 0})}, {resident_80075D24, 0x11FFC}};
    play({"stage-n",
          drive_frame,
          {self},
          {fill(self, 0x60, 0xEE), {main_state, 0}, {mem.u32(0x800ECFA4), 0x80201234}, {finished, 7}}},
         {
             {"takes pose 11",
              {pose, 3},
              {},
              Calls{{resident_80058648, self, 0}} + pose_change(11) + set_up_calls,
              set_up + Values{{pose, 11}, {main_state, 0}}},
             {"already in pose 11", {pose, 11}, {}, Calls{{resident_80058648, self, 0}} + set_up_calls, set_up},
         });
}

// hop is a state machine: 0 rides, 1 waits to start, 2 rises, 3 falls, and 4, like the 9 tried
// here, has landed. A moving frame adds hop_speed >> 8 to the height and then takes 219 off the
// speed. From 150 with speed 300 that gives 151 and 81; with speed 100 the height stays at 150 and
// the new speed of -119 switches to falling.
TEST(FrameDriver, HopMachine) {
    // The run control is skipped: only the hop is seen.
    const Values riding_on{{main_state, 1},   {exit_request, 1}, {linked_byte_4, 1}, {linked_byte_5, 6},
                           {flag_byte_72, 1}, {lean, 2},         {pose, 0}};
    const Calls call_80076D68{{resident_80076D68, self}};
    // Starting sets height 96 and speed 5120 and moves in the same frame, hence 96 + 20 and 5120 -
    // 219. Landing is tested after the move: 97 with speed -512 becomes 95, below the rest height
    // of 96, so hop becomes 4 while the 95 stays for that frame; the next one restores 96. A pose
    // id of 311 is kept as its low byte, 55, but compared whole, so it never matches and the
    // change is made again.
    play(
        {"stage-n", drive_frame, {self}, linked + riding_on},
        {
            {"path actor's +4 not 1: nothing moves",
             {{linked_byte_4, 0}, {hop_height, 50}},
             {},
             {},
             only({hop_height, 50})},
            {"path actor's +5 below 6: height held, no resident_80076D68 call",
             {{linked_byte_5, 5}, {hop_height, 50}},
             {},
             {},
             only({hop_height, 96})},
            {"riding takes the lean's pose",
             {hop, 0},
             {},
             pose_change(9) + call_80076D68,
             only({{pose, 9}, {hop_height, 96}})},
            {"riding, pose unchanged", {{hop, 0}, {pose, 9}}, {}, call_80076D68, only({hop_height, 96})},
            {"a lean beyond a byte repeats the change",
             {{hop, 0}, {lean, -300}, {pose, 311 & 0xFF}},
             {},
             pose_change(311) + call_80076D68,
             only({hop_height, 96})},
            {"riding with bit 0 of +0x72 clear leaves for a hop",
             {{hop, 0}, {flag_byte_72, 0xFE}},
             {},
             call_80076D68,
             only({hop, 1})},
            {"riding on an element with bit 15 of +6 set leaves for a hop",
             {{hop, 0}, {element.u16(6), 0x8000}},
             {},
             call_80076D68,
             only({hop, 1})},
            {"hop waits while the path actor's +0x4A is negative",
             {{hop, 1}, {path_actor_4A, -1}},
             {},
             pose_change(9) + call_80076D68,
             only({{pose, 9}, {hop_height, 96}})},
            {"hop starts and rises at once",
             {{hop, 1}, {path_actor_4A, 0}},
             {},
             pose_change(9) + pose_change_with_extra(1) + call_80076D68,
             only({{pose, 1}, {hop, 2}, {hop_height, 96 + 20}, {hop_speed, 5120 - 219}})},
            {"rising",
             {{hop, 2}, {hop_height, 150}, {hop_speed, 300}},
             {},
             call_80076D68,
             only({{hop_height, 151}, {hop_speed, 81}})},
            {"rising turns to falling",
             {{hop, 2}, {hop_height, 150}, {hop_speed, 100}},
             {},
             call_80076D68,
             only({{hop_speed, -119}, {hop, 3}})},
            {"falling above the rest height",
             {{hop, 3}, {hop_height, 200}, {hop_speed, -256}},
             {},
             call_80076D68,
             only({{hop_height, 199}, {hop_speed, -475}})},
            {"falling lands below it",
             {{hop, 3}, {hop_height, 97}, {hop_speed, -512}},
             {},
             pose_change_with_extra(3) + call_80076D68,
             only({{hop_height, 95}, {hop_speed, -731}, {pose, 3}, {hop, 4}})},
            {"landed rides again", {{hop, 4}, {hop_height, 95}}, {}, call_80076D68, only({{hop_height, 96}, {hop, 0}})},
            {"landed waits on an element with bit 15 of +6 set",
             {{hop, 9}, {element.u16(6), 0x8000}},
             {},
             call_80076D68,
             only({hop_height, 96})},
        });
}

// The clock moves before the request is acted on: the abort row stores 42 ahead of everything
// else, and frames without control still count from 41 to 42. The threshold is compared with the
// new value, so 42 matches here. The progress byte is set when the clock runs and the control is
// reached, and resident_8004ED94 also needs rule_y to differ from 0xFF.
TEST(FrameDriver, RunControl) {
    const Values running{{main_state, 1}, {byte_05, 1}, {clock, 41}, {cursor, 1}, {touched, 0x15}};
    // An abort makes no call, not even the end test. It stores main state 2 and step 0, but step 0
    // does not run in the same frame, as no countdown store follows. Turning the request from 1
    // into 2 uses it up, and a 2 then holds off the run control.
    play({"stage-n", drive_frame, {self}, linked + running + Values{{threshold, 1000}}},
         {
             {"the clock runs and the frame is marked",
              {},
              {},
              {{path_end_reached, path_actor}},
              only({{clock, 42}, {progress_800BF81E, 1}})},
             {"the clock wraps",
              {clock, 0xFFFF},
              {},
              {{path_end_reached, path_actor}},
              only({{clock, 0}, {progress_800BF81E, 1}})},
             {"the clock stopped: no mark", {byte_05, 2}, {}, {{path_end_reached, path_actor}}, only()},
             {"the threshold's frame calls resident_8004ED94",
              {threshold, 42},
              {},
              {{path_end_reached, path_actor}, {resident_8004ED94, 53, 65}},
              only({{clock, 42}, {progress_800BF81E, 1}})},
             {"no call with rule Y at 0xFF",
              {{threshold, 42}, {rule_y, 0xFF}},
              {},
              {{path_end_reached, path_actor}},
              only({{clock, 42}, {progress_800BF81E, 1}})},
             {"only the low half of the end test counts",
              {},
              {path_end_reached, 0x10000},
              {{path_end_reached, path_actor}},
              only({{clock, 42}, {progress_800BF81E, 1}})},
             {"a negative request lets the run go on",
              {run_request, 0x80},
              {},
              {{path_end_reached, path_actor}},
              only({{clock, 42}, {progress_800BF81E, 1}})},
             {"a request of 2 or more: no control", {run_request, 0x7F}, {}, {}, only({clock, 42})},
             {"exit request set: no control", {exit_request, 1}, {}, {}, only({clock, 42})},
             {.name = "abort, in the order of its stores",
              .given = {{run_request, 1}, {linked_byte_4, 5}, {linked_byte_5, 3}},
              .calls = {},
              .stores = {{clock, 42},
                         {run_request, 2},
                         {cursor, 0},
                         {main_state, 2},
                         {byte_05, 0},
                         {linked_byte_4, 2},
                         {linked_byte_5, 0},
                         {touched, 0},
                         {mem.u16(0x1F800160), 0},
                         {mem.u16(0x1F800162), 0},
                         {mem.u16(0x1F800164), 0},
                         {mem.u16(0x1F80016A), 0},
                         {mem.u16(0x1F800168), 0}}},
         });
}

// With rule_x not 0xFF, a best of 0 counts as empty and takes the time, and a time below the
// threshold sets the threshold to 2100. With rule_x alone at 0xFF, a best of 0 stays and the
// threshold is compared but not changed. With both at 0xFF, the extra call depends on beating the
// best, and the result is 3 in both rows. The compares are strict and signed: 500 is not below
// 500, and a clock of 0x8000 counts as -32768.
TEST(FrameDriver, FinishRecordsTheRun) {
    // The clock is stopped so that the given time is the run's.
    const Values at_end{{main_state, 1}, {byte_05, 0}, {cursor, 1}, {finish_record, 0x12345678}};
    // byte_05 goes straight to 4, so a finished run does not meet the prompt at first. Step 4 then
    // reads the result: 3 goes back to step 1 and on to the prompt, 4 leads to step 5 and the exit
    // request.
    const Values finish{{finished, 1}, {cursor, 0}, {main_state, 2}, {byte_05, 4}};
    // The markers are handed on after the time is stored: last_time must already read 500 when
    // that routine is entered.
    const Calls arrive{{path_end_reached, path_actor}, {hand_on_touched_markers, self, with({last_time, 500})}};
    const Calls below_calls = arrive + Calls{{resident_8007E038, 24, 3}},
                not_below_calls = arrive + Calls{{resident_8007E038, 40, 3}, resident_8004FB20};
    const Values x_not_ff{{rule_x, 0}, {rule_y, 0}}, x_ff_y_not{{rule_x, 0xFF}, {rule_y, 0}},
        x_and_y_ff{{rule_x, 0xFF}, {rule_y, 0xFF}};
    // resident_8007E038 answers with returned_record, which ends up in finish_record. When both
    // rule bytes are 0xFF and the time is not below the best, that call is not made and the
    // 0x12345678 from at_end stays.
    play({"stage-n",
          drive_frame,
          {self},
          linked + at_end + Values{{clock, 500}},
          {{path_end_reached, 1}, {resident_8007E038, returned_record}}},
         {
             {.name = "X not 0xFF: a best of 0 takes the time, below the threshold",
              .given = x_not_ff + Values{{best, 0}, {threshold, 1000}},
              .calls = below_calls,
              .stores = {{finished, 1},
                         {cursor, 0},
                         {main_state, 2},
                         {byte_05, 4},
                         {last_time, 500},
                         {best, 500},
                         {threshold, 2100},
                         {finish_record, returned_record},
                         {result, 4},
                         {mem.u16(0x1F800160), {0, 0, 0}},
                         {mem.u16(0x1F80016A), 0},
                         {mem.u16(0x1F800168), 0}}},
             {"X not 0xFF: not below the best nor the threshold",
              x_not_ff + Values{{best, 400}, {threshold, 400}},
              {},
              not_below_calls,
              only(finish + Values{{last_time, 500}, {finish_record, returned_record}, {result, 3}})},
             {"X not 0xFF: a clock past 32767 compares below any time",
              x_not_ff + Values{{clock, 0x8000}, {best, 600}, {threshold, 400}},
              {},
              Calls{{path_end_reached, path_actor}, hand_on_touched_markers, {resident_8007E038, 24, 3}},
              only(finish
                   + Values{{last_time, 0x8000},
                            {best, -32768},
                            {threshold, 2100},
                            {finish_record, returned_record},
                            {result, 4}})},
             {"X 0xFF, Y not: a best of 0 stays, the threshold too",
              x_ff_y_not + Values{{best, 0}, {threshold, 1000}},
              {},
              below_calls,
              only(finish + Values{{last_time, 500}, {finish_record, returned_record}, {result, 4}})},
             {"X 0xFF, Y not: below the best, not below the threshold",
              x_ff_y_not + Values{{best, 600}, {threshold, 500}},
              {},
              not_below_calls,
              only(finish + Values{{last_time, 500}, {best, 500}, {finish_record, returned_record}, {result, 3}})},
             {"X and Y 0xFF: below the best",
              x_and_y_ff + Values{{best, 600}},
              {},
              arrive + Calls{{resident_8007E038, 25, 3}},
              only(finish + Values{{last_time, 500}, {best, 500}, {finish_record, returned_record}, {result, 3}})},
             {"X and Y 0xFF: not below the best",
              x_and_y_ff + Values{{best, 500}},
              {},
              arrive,
              only(finish + Values{{last_time, 500}, {result, 3}})},
         });
}

// The countdown is decremented before it is tested, so 1 reaches 0 and ends the step, while 0
// wraps to 65535 and starts a long wait. Step 2 stays until the box answers 1 or 2; answers 0 and
// 3 change nothing. Choice 2 stores result 3, which makes step 4 return to step 1.
TEST(FrameDriver, FinishSequence) {
    const Values sequence{{main_state, 2}, {cursor, 1}, {finish_record, returned_record}, {returned_record.u8(4), 1}};
    // Step 1 skips the record's store when finish_record is 0, so a finish without a record still
    // reaches the prompt. In the last row, finished at 1 has the riding pose set, 11 - 1 = 10, and
    // resident_80076D68 called, with the hop and its height left alone.
    play({"stage-n", drive_frame, {self}, linked + finish_table + sequence},
         {
             {"step 0 arms the countdown", {byte_05, 0}, {}, {}, only({{finish_countdown, 90}, {byte_05, 1}})},
             {"step 1 counts down", {{byte_05, 1}, {finish_countdown, 2}}, {}, {}, only({finish_countdown, 1})},
             {"step 1 from 0 wraps to 65535",
              {{byte_05, 1}, {finish_countdown, 0}},
              {},
              {},
              only({finish_countdown, 65535})},
             {"step 1 ends and sets the record's +4 to 2",
              {{byte_05, 1}, {finish_countdown, 1}},
              {},
              {},
              only({{finish_countdown, 0},
                    {byte_05, 2},
                    {cursor, 0},
                    {end_signal_800BF80F, 2},
                    {gate, 2},
                    {returned_record.u8(4), 2}})},
             {"step 1 leaves a raised record alone",
              {{byte_05, 1}, {finish_countdown, 1}, {returned_record.u8(4), 2}},
              {},
              {},
              only({{finish_countdown, 0}, {byte_05, 2}, {cursor, 0}, {end_signal_800BF80F, 2}, {gate, 2}})},
             {"step 1 without a record",
              {{byte_05, 1}, {finish_countdown, 1}, {finish_record, 0}},
              {},
              {},
              only({{finish_countdown, 0}, {byte_05, 2}, {cursor, 0}, {end_signal_800BF80F, 2}, {gate, 2}})},
             {"prompt open", {byte_05, 2}, {two_choice_box, 0}, {{two_choice_box, with({a0, self})}}, only()},
             {"prompt: choice 1",
              {byte_05, 2},
              {two_choice_box, 1},
              {two_choice_box},
              only({{run_request, 3}, {byte_05, 3}})},
             {"prompt: choice 2",
              {byte_05, 2},
              {two_choice_box, 2},
              {two_choice_box},
              only({{exit_request, 3}, {end_signal_800BF83A, 260}, {result, 3}, {byte_05, 3}})},
             {"prompt: another answer", {byte_05, 2}, {two_choice_box, 3}, {two_choice_box}, only()},
             {"step 3 arms the countdown", {byte_05, 3}, {}, {}, only({{finish_countdown, 90}, {byte_05, 4}})},
             {"step 4 counts down", {{byte_05, 4}, {finish_countdown, 5}}, {}, {}, only({finish_countdown, 4})},
             {"step 4 with result 3 goes back to step 1",
              {{byte_05, 4}, {finish_countdown, 1}, {result, 3}},
              {},
              {{resident_80074590, 139, 0, 0}},
              only({{finish_countdown, 90}, {byte_05, 1}})},
             {"step 4 after a run below the threshold goes on",
              {{byte_05, 4}, {finish_countdown, 1}, {result, 4}},
              {},
              {{resident_80074590, 139, 0, 0}},
              only({{finish_countdown, 90}, {byte_05, 5}})},
             {"step 5 sets the exit request",
              {{byte_05, 5}, {finish_countdown, 1}},
              {},
              {},
              only({{finish_countdown, 0},
                    {byte_05, 6},
                    {gate, 2},
                    {end_signal_800BF80F, 2},
                    {end_signal_800BF83A, 260},
                    {exit_request, 3}})},
             {"step 6 does nothing", {byte_05, 6}, {}, {}, only()},
             {"a finished run keeps the riding pose",
              {{byte_05, 6}, {finished, 1}, {lean, 1}},
              {},
              pose_change(10) + Calls{{resident_80076D68, self}},
              only({pose, 10})},
         });
}

// byte_05 starts at 1 for each entry, and steps 0 to 5 all leave it at 2, which shows that moving
// on adds 1 and does not store a fixed number. The countdown of 1 lets steps 1, 4 and 5 end within
// the one call.
TEST(FrameDriver, StepEntries) {
    // Entered through the table's words with the frame already open: the saved registers come back at the end.
    const Values open{{s1, self}, {stack.u32(0x10), {0xA0, 0xA1, 0xA2, 0xA3, 0xA4}}};
    // The record is supplied in s1 because these entry points lie past the code that would have
    // put it there. The saved words start at stack +0x10, s0 first, so s1 comes back as 0xA1 and
    // s4 as 0xA4.
    play({"stage-n",
          drive_frame,
          {},
          linked + open + placed + Values{{main_state, 2}, {finish_countdown, 1}, {byte_05, 1}}},
         {
             {.name = "step 0",
              .holds = {{finish_countdown, 90}, {byte_05, 2}, {s0, 0xA0}, {s1, 0xA1}, {s4, 0xA4}},
              .start = 0x80109624},
             {.name = "step 1", .holds = {{finish_countdown, 0}, {byte_05, 2}, {gate, 2}}, .start = 0x80109634},
             {.name = "step 2",
              .answers = {two_choice_box, 1},
              .calls = {two_choice_box},
              .holds = {{run_request, 3}, {byte_05, 2}},
              .start = 0x8010969C},
             {.name = "step 3", .holds = {{finish_countdown, 90}, {byte_05, 2}}, .start = 0x801096F0},
             {.name = "step 4",
              .calls = {{resident_80074590, 139, 0, 0}},
              .holds = {{finish_countdown, 90}, {byte_05, 2}},
              .start = 0x80109700},
             {.name = "step 5",
              .holds = {{byte_05, 2}, {exit_request, 3}, {end_signal_800BF83A, 260}},
              .start = 0x80109764},
             {.name = "step 6", .calls = {}, .holds = only(published + Values{{s1, 0xA1}}), .start = 0x801097B4},
         });
}

}  // namespace
}  // namespace test

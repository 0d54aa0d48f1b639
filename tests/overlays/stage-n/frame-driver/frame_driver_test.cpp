#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), path_actor = record(1), element = record(2), handed = record(3);
constexpr Address drive_frame = 0x80109024, pose_table = 0x8011C0E8;
constexpr Address resident_80058648 = 0x80058648, resident_80054790 = 0x80054790, resident_80077C40 = 0x80077C40,
                  resident_80077CFC = 0x80077CFC, resident_800752B4 = 0x800752B4, resident_80075D24 = 0x80075D24,
                  resident_80076D68 = 0x80076D68, path_end_reached = 0x8010E820, hand_on_touched_markers = 0x80109BC8,
                  resident_8007E038 = 0x8007E038, resident_8004FB20 = 0x8004FB20, resident_8004ED94 = 0x8004ED94,
                  two_choice_box = 0x80111688, resident_80074590 = 0x80074590;
constexpr Place life = self.u8(4), phase = self.u8(5), hop = self.u8(6), pose = self.u8(0x46), clock = self.u16(0x40),
                finish_countdown = self.u16(0x42), speed = self.s16(0x4A), height = self.s16(0x84),
                finish_record = self.u32(0x14), touched = self.u8(0x2B);
constexpr Place path_actor_state = path_actor.u8(4), path_actor_sub_state = path_actor.u8(5),
                path_actor_4A = path_actor.s16(0x4A), flag_byte_72 = path_actor.u8(0x72), lean = path_actor.s16(0x76);
constexpr Place cursor = mem.u8(0x800BF808), run_request = mem.u8(0x800BF80D), finished = mem.u8(0x800BF80E),
                end_signal_800BF80F = mem.u8(0x800BF80F), progress_800BF81E = mem.u8(0x800BF81E),
                exit_request = mem.u8(0x800BF839), end_signal_800BF83A = mem.u16(0x800BF83A),
                rule_x = mem.u8(0x800BF907), rule_y = mem.u8(0x800BF909), last_time = mem.u16(0x800BF9B6),
                best = mem.s16(0x800BF9B8), threshold = mem.s16(0x800BF9F6), result = mem.u8(0x800BF9FB),
                gate = mem.u8(0x1F800137);

const Values linked{{self.u32(0x10), path_actor}, {path_actor.u32(0x60), element}};
const Values finish_table{
    {mem.u32(0x80108FA0), {0x80109624, 0x80109634, 0x8010969C, 0x801096F0, 0x80109700, 0x80109764, 0x801097B4}}};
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

TEST(FrameDriver, EveryPathPublishesThePosition) {
    play({"stage-n", drive_frame, {self}, linked + finish_table + placed},
         {
             {"unknown state", {life, 3}, {}, {}, only(published)},
             {"set-up clears the heading first",
              {life, 0},
              {},
              {etc},
              {{mem.u16(0x1F800160), {0x1111, 0x2222, 0x3333}}, {mem.u16(0x1F800168), 0}, {mem.u16(0x1F80016A), 0}}},
             {"run without control", {{life, 1}, {run_request, 2}}, {}, {}, published},
             {"finish sequence past its steps", {{life, 2}, {phase, 7}}, {}, {}, only(published)},
             {.name = "foreign table word leaves to it",
              .given = {{life, 2}, {mem.u32(0x80108FA0), 0x80200000}},
              .exit = 0x80200000},
         });
}

TEST(FrameDriver, SetUp) {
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
    const Calls set_up_calls{{resident_800752B4, 0, with({finish_record, 0})}, {resident_80075D24, 0x11FFC}};
    play({"stage-n",
          drive_frame,
          {self},
          {fill(self, 0x60, 0xEE), {life, 0}, {mem.u32(0x800ECFA4), 0x80201234}, {finished, 7}}},
         {
             {"takes pose 11",
              {pose, 3},
              {},
              Calls{{resident_80058648, self, 0}} + pose_change(11) + set_up_calls,
              set_up + Values{{pose, 11}, {life, 0}}},
             {"already in pose 11", {pose, 11}, {}, Calls{{resident_80058648, self, 0}} + set_up_calls, set_up},
         });
}

TEST(FrameDriver, HopMachine) {
    // The run control is skipped: only the hop is seen.
    const Values riding_on{
        {life, 1}, {exit_request, 1}, {path_actor_state, 1}, {path_actor_sub_state, 6}, {flag_byte_72, 1},
        {lean, 2}, {pose, 0}};
    const Calls call_80076D68{{resident_80076D68, self}};
    play(
        {"stage-n", drive_frame, {self}, linked + riding_on},
        {
            {"path actor's +4 not 1: nothing moves", {{path_actor_state, 0}, {height, 50}}, {}, {}, only({height, 50})},
            {"path actor's +5 below 6: height held, no resident_80076D68 call",
             {{path_actor_sub_state, 5}, {height, 50}},
             {},
             {},
             only({height, 96})},
            {"riding takes the lean's pose",
             {hop, 0},
             {},
             pose_change(9) + call_80076D68,
             only({{pose, 9}, {height, 96}})},
            {"riding, pose unchanged", {{hop, 0}, {pose, 9}}, {}, call_80076D68, only({height, 96})},
            {"a lean beyond a byte repeats the change",
             {{hop, 0}, {lean, -300}, {pose, 311 & 0xFF}},
             {},
             pose_change(311) + call_80076D68,
             only({height, 96})},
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
             only({{pose, 9}, {height, 96}})},
            {"hop starts and rises at once",
             {{hop, 1}, {path_actor_4A, 0}},
             {},
             pose_change(9) + pose_change_with_extra(1) + call_80076D68,
             only({{pose, 1}, {hop, 2}, {height, 96 + 20}, {speed, 5120 - 219}})},
            {"rising", {{hop, 2}, {height, 150}, {speed, 300}}, {}, call_80076D68, only({{height, 151}, {speed, 81}})},
            {"rising turns to falling",
             {{hop, 2}, {height, 150}, {speed, 100}},
             {},
             call_80076D68,
             only({{speed, -119}, {hop, 3}})},
            {"falling above the rest height",
             {{hop, 3}, {height, 200}, {speed, -256}},
             {},
             call_80076D68,
             only({{height, 199}, {speed, -475}})},
            {"falling lands below it",
             {{hop, 3}, {height, 97}, {speed, -512}},
             {},
             pose_change_with_extra(3) + call_80076D68,
             only({{height, 95}, {speed, -731}, {pose, 3}, {hop, 4}})},
            {"landed rides again", {{hop, 4}, {height, 95}}, {}, call_80076D68, only({{height, 96}, {hop, 0}})},
            {"landed waits on an element with bit 15 of +6 set",
             {{hop, 9}, {element.u16(6), 0x8000}},
             {},
             call_80076D68,
             only({height, 96})},
        });
}

TEST(FrameDriver, RunControl) {
    const Values running{{life, 1}, {phase, 1}, {clock, 41}, {cursor, 1}, {touched, 0x15}};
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
             {"the clock stopped: no mark", {phase, 2}, {}, {{path_end_reached, path_actor}}, only()},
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
              .given = {{run_request, 1}, {path_actor_state, 5}, {path_actor_sub_state, 3}},
              .calls = {},
              .stores = {{clock, 42},
                         {run_request, 2},
                         {cursor, 0},
                         {life, 2},
                         {phase, 0},
                         {path_actor_state, 2},
                         {path_actor_sub_state, 0},
                         {touched, 0},
                         {mem.u16(0x1F800160), 0},
                         {mem.u16(0x1F800162), 0},
                         {mem.u16(0x1F800164), 0},
                         {mem.u16(0x1F80016A), 0},
                         {mem.u16(0x1F800168), 0}}},
         });
}

TEST(FrameDriver, FinishRecordsTheRun) {
    // The clock is stopped so that the given time is the run's.
    const Values at_end{{life, 1}, {phase, 0}, {cursor, 1}, {finish_record, 0x12345678}};
    const Values finish{{finished, 1}, {cursor, 0}, {life, 2}, {phase, 4}};
    const Calls arrive{{path_end_reached, path_actor}, {hand_on_touched_markers, self, with({last_time, 500})}};
    const Calls fast = arrive + Calls{{resident_8007E038, 24, 3}},
                slow = arrive + Calls{{resident_8007E038, 40, 3}, resident_8004FB20};
    const Values rule_x_on{{rule_x, 0}, {rule_y, 0}}, rule_y_alone{{rule_x, 0xFF}, {rule_y, 0}},
        both_rules_off{{rule_x, 0xFF}, {rule_y, 0xFF}};
    play({"stage-n",
          drive_frame,
          {self},
          linked + at_end + Values{{clock, 500}},
          {{path_end_reached, 1}, {resident_8007E038, handed}}},
         {
             {.name = "rule X: a best of 0 takes the time, under the threshold",
              .given = rule_x_on + Values{{best, 0}, {threshold, 1000}},
              .calls = fast,
              .stores = {{finished, 1},
                         {cursor, 0},
                         {life, 2},
                         {phase, 4},
                         {last_time, 500},
                         {best, 500},
                         {threshold, 2100},
                         {finish_record, handed},
                         {result, 4},
                         {mem.u16(0x1F800160), {0, 0, 0}},
                         {mem.u16(0x1F80016A), 0},
                         {mem.u16(0x1F800168), 0}}},
             {"rule X: slower than the best, over the threshold",
              rule_x_on + Values{{best, 400}, {threshold, 400}},
              {},
              slow,
              only(finish + Values{{last_time, 500}, {finish_record, handed}, {result, 3}})},
             {"rule X: a clock past 32767 beats any time",
              rule_x_on + Values{{clock, 0x8000}, {best, 600}, {threshold, 400}},
              {},
              Calls{{path_end_reached, path_actor}, hand_on_touched_markers, {resident_8007E038, 24, 3}},
              only(finish
                   + Values{{last_time, 0x8000},
                            {best, -32768},
                            {threshold, 2100},
                            {finish_record, handed},
                            {result, 4}})},
             {"rule Y alone: a best of 0 stays, the threshold too",
              rule_y_alone + Values{{best, 0}, {threshold, 1000}},
              {},
              fast,
              only(finish + Values{{last_time, 500}, {finish_record, handed}, {result, 4}})},
             {"rule Y alone: a better time, over the threshold",
              rule_y_alone + Values{{best, 600}, {threshold, 500}},
              {},
              slow,
              only(finish + Values{{last_time, 500}, {best, 500}, {finish_record, handed}, {result, 3}})},
             {"both rules off: a better time",
              both_rules_off + Values{{best, 600}},
              {},
              arrive + Calls{{resident_8007E038, 25, 3}},
              only(finish + Values{{last_time, 500}, {best, 500}, {finish_record, handed}, {result, 3}})},
             {"both rules off: no better time",
              both_rules_off + Values{{best, 500}},
              {},
              arrive,
              only(finish + Values{{last_time, 500}, {result, 3}})},
         });
}

TEST(FrameDriver, FinishSequence) {
    const Values sequence{{life, 2}, {cursor, 1}, {finish_record, handed}, {handed.u8(4), 1}};
    play({"stage-n", drive_frame, {self}, linked + finish_table + sequence},
         {
             {"step 0 arms the countdown", {phase, 0}, {}, {}, only({{finish_countdown, 90}, {phase, 1}})},
             {"step 1 counts down", {{phase, 1}, {finish_countdown, 2}}, {}, {}, only({finish_countdown, 1})},
             {"step 1 from 0 wraps to 65535",
              {{phase, 1}, {finish_countdown, 0}},
              {},
              {},
              only({finish_countdown, 65535})},
             {"step 1 ends and sets the record's +4 to 2",
              {{phase, 1}, {finish_countdown, 1}},
              {},
              {},
              only({{finish_countdown, 0},
                    {phase, 2},
                    {cursor, 0},
                    {end_signal_800BF80F, 2},
                    {gate, 2},
                    {handed.u8(4), 2}})},
             {"step 1 leaves a raised record alone",
              {{phase, 1}, {finish_countdown, 1}, {handed.u8(4), 2}},
              {},
              {},
              only({{finish_countdown, 0}, {phase, 2}, {cursor, 0}, {end_signal_800BF80F, 2}, {gate, 2}})},
             {"step 1 without a record",
              {{phase, 1}, {finish_countdown, 1}, {finish_record, 0}},
              {},
              {},
              only({{finish_countdown, 0}, {phase, 2}, {cursor, 0}, {end_signal_800BF80F, 2}, {gate, 2}})},
             {"prompt open", {phase, 2}, {two_choice_box, 0}, {{two_choice_box, with({a0, self})}}, only()},
             {"prompt: choice 1",
              {phase, 2},
              {two_choice_box, 1},
              {two_choice_box},
              only({{run_request, 3}, {phase, 3}})},
             {"prompt: choice 2",
              {phase, 2},
              {two_choice_box, 2},
              {two_choice_box},
              only({{exit_request, 3}, {end_signal_800BF83A, 260}, {result, 3}, {phase, 3}})},
             {"prompt: another answer", {phase, 2}, {two_choice_box, 3}, {two_choice_box}, only()},
             {"step 3 arms the countdown", {phase, 3}, {}, {}, only({{finish_countdown, 90}, {phase, 4}})},
             {"step 4 counts down", {{phase, 4}, {finish_countdown, 5}}, {}, {}, only({finish_countdown, 4})},
             {"step 4 with result 3 goes back to step 1",
              {{phase, 4}, {finish_countdown, 1}, {result, 3}},
              {},
              {{resident_80074590, 139, 0, 0}},
              only({{finish_countdown, 90}, {phase, 1}})},
             {"step 4 after a good run goes on",
              {{phase, 4}, {finish_countdown, 1}, {result, 4}},
              {},
              {{resident_80074590, 139, 0, 0}},
              only({{finish_countdown, 90}, {phase, 5}})},
             {"step 5 sets the exit request",
              {{phase, 5}, {finish_countdown, 1}},
              {},
              {},
              only({{finish_countdown, 0},
                    {phase, 6},
                    {gate, 2},
                    {end_signal_800BF80F, 2},
                    {end_signal_800BF83A, 260},
                    {exit_request, 3}})},
             {"step 6 waits", {phase, 6}, {}, {}, only()},
             {"a finished run keeps the riding pose",
              {{phase, 6}, {finished, 1}, {lean, 1}},
              {},
              pose_change(10) + Calls{{resident_80076D68, self}},
              only({pose, 10})},
         });
}

TEST(FrameDriver, StepEntries) {
    // Entered through the table's words with the frame already open: the saved registers come back at the end.
    const Values open{{s1, self}, {stack.u32(0x10), {0xA0, 0xA1, 0xA2, 0xA3, 0xA4}}};
    play({"stage-n", drive_frame, {}, linked + open + placed + Values{{life, 2}, {finish_countdown, 1}, {phase, 1}}},
         {
             {.name = "step 0",
              .holds = {{finish_countdown, 90}, {phase, 2}, {s0, 0xA0}, {s1, 0xA1}, {s4, 0xA4}},
              .start = 0x80109624},
             {.name = "step 1", .holds = {{finish_countdown, 0}, {phase, 2}, {gate, 2}}, .start = 0x80109634},
             {.name = "step 2",
              .answers = {two_choice_box, 1},
              .calls = {two_choice_box},
              .holds = {{run_request, 3}, {phase, 2}},
              .start = 0x8010969C},
             {.name = "step 3", .holds = {{finish_countdown, 90}, {phase, 2}}, .start = 0x801096F0},
             {.name = "step 4",
              .calls = {{resident_80074590, 139, 0, 0}},
              .holds = {{finish_countdown, 90}, {phase, 2}},
              .start = 0x80109700},
             {.name = "step 5",
              .holds = {{phase, 2}, {exit_request, 3}, {end_signal_800BF83A, 260}},
              .start = 0x80109764},
             {.name = "step 6", .calls = {}, .holds = only(published + Values{{s1, 0xA1}}), .start = 0x801097B4},
         });
}

}  // namespace
}  // namespace test

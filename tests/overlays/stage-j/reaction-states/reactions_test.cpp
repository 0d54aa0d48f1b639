/*
 * Checks the reaction routine through its dispatcher: reaction_kind picks knock-up, capture or
 * spin from one table, sub_state picks the step within it, and the frame tail follows. The tail
 * clears contact_flag, flag_29 and blocked_side, so what a reaction stores there shows only
 * through the calls it makes or skips. The reactions share the actor's timers, speeds and tint,
 * and write to the main actor and to global progress bytes. Knock-up and the spin's exits end by
 * calling choose_state and setting main_state to 1, which gives the actor back to its ordinary
 * patterns.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The main actor sits at a fixed address here, unlike the actor. The record at 0x800E8008 is
// likewise fixed, because the spin passes that address itself to move_follow_point and does not
// receive it as an argument.
constexpr Record actor = record(0), main{0x800E7E80}, record_800E8008{0x800E8008};
// choose_state (stage J): "the pattern picker"
constexpr Address reaction_dispatch = 0x8010D88C, knock_up = 0x8010D8DC, capture = 0x8010DC80, spin = 0x8010DEAC,
                  resident_turn_direction = 0x80077768, resident_80041768 = 0x80041768, resident_80041718 = 0x80041718,
                  resident_8004130C = 0x8004130C, resident_80076D68 = 0x80076D68, resident_80041A1C = 0x80041A1C,
                  resident_80045CAC = 0x80045CAC, resident_80041AC0 = 0x80041AC0, choose_state = 0x8010C094,
                  resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8, resident_8006CBA8 = 0x8006CBA8,
                  resident_80074590 = 0x80074590, resident_80022D08 = 0x80022D08, move_follow_point = 0x8010BBB4,
                  resident_cos = 0x80083F50, resident_sin = 0x80083E80, resident_80077E7C = 0x80077E7C,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC;
// The position fields overlap: x at 0x2E is the upper half of fine_x at 0x2C. The spin's walk adds
// whole units to x, while its bounce and hop add 1/256 units through fine_x, so the same
// move_speed number means a far smaller step there. reaction_kind and sub_state are also reused
// once main_state is 1, which is why exits store values such as 1 and 3 in them that do not name a
// reaction.
constexpr Place kind_active_byte = actor.u8(0), frame_update_flag = actor.u8(1), main_state = actor.u8(4),
                reaction_kind = actor.u8(5), sub_state = actor.u8(6), step = actor.u8(7), flags_0D = actor.u8(0xD),
                tint_18 = actor.u8(0x18), tint_19 = actor.u8(0x19), tint_1A = actor.u8(0x1A), flag_29 = actor.u8(0x29),
                byte_2A = actor.u8(0x2A), hold_frames = actor.u8(0x2B), fine_x = actor.s32(0x2C), x = actor.s16(0x2E),
                fine_y = actor.s32(0x30), z = actor.s16(0x36), state_timer = actor.s16(0x40),
                move_speed = actor.s16(0x44), vertical_speed = actor.s16(0x4A), vertical_accel = actor.s16(0x50),
                rotation_x = actor.s16(0x54), heading = actor.s16(0x56), rotation_z = actor.s16(0x58),
                contact_flag = actor.u8(0x5E), blocked_side = actor.u8(0x5F), axis_angle = actor.u16(0x60),
                view_offset_angle = actor.s16(0x6A), remaining_count = actor.s16(0x6E), body_radius = actor.s16(0x80),
                outer_radius = actor.s16(0x82), height_low = actor.s16(0x84), height_high = actor.s16(0x86),
                model_scale_x = actor.s16(0xB8), model_scale_y = actor.s16(0xBA), model_scale_z = actor.s16(0xBC),
                axis_reverse = actor.u8(0xBE), progress_800BF809 = mem.u8(0x800BF809),
                progress_800BF841 = mem.u8(0x800BF841), progress_800BF850 = mem.u32(0x800BF850),
                area_number = mem.u8(0x800BF870), trigger_byte = mem.u8(0x1F800246), rush_flag = mem.u8(0x1F800250),
                object_gate_byte = mem.u8(0x1F800137), anchor_x = mem.s16(0x1F800240), anchor_z = mem.s16(0x1F800244),
                view_heading = mem.u16(0x1F8000F2);

/// Reaction kinds 0 and 2 knock up, 1 captures, 3 spins; then the spin sub-state table.
const Values tables{{mem.u32(0x801090CC), {knock_up, capture, knock_up, spin}},
                    {mem.u32(0x801090FC),
                     {0x8010DEDC, 0x8010DFF0, 0x8010E0B4, 0x8010E154, 0x8010E188, 0x8010E3BC, 0x8010E188, 0x8010E404,
                      0x8010E4D8, 0x8010E51C}}};
/// With frame_update_flag set the frame tail makes no calls.
const Values scene =
    tables + Values{{main_state, 2}, {frame_update_flag, 1}, {body_radius, 90}, {height_low, 170}, {height_high, 270}};
// Rows that wrap this in only() say that the reaction itself did nothing. Where a start value is
// already 0, the clear is no change, so other rows can leave it out.
const Values tail_clears{{contact_flag, 0}, {flag_29, 0}, {blocked_side, 0}};

// The tail makes its three calls only when frame_update_flag is 0, and sets it to 1. A flag of 2
// stays 2 and suppresses the calls, which is how the exits below, by storing 2, skip them for
// their last frame.
TEST(ReactionRoutine, OnlyTheFrameTailRunsForKindsPastTheTable) {
    play({"stage-j-01",
          reaction_dispatch,
          {actor, main},
          tables + Values{{main_state, 2}, {reaction_kind, 12}, {contact_flag, 1}, {blocked_side, 3}}},
         {
             {"frame_update_flag clear: the three tail calls",
              {},
              {},
              {{resident_80077E7C, actor}, {resident_8004190C, actor}, {resident_800518FC, actor}},
              only({{contact_flag, 0}, {blocked_side, 0}, {frame_update_flag, 1}})},
             {"frame_update_flag set: only the clears",
              {{reaction_kind, 255}, {frame_update_flag, 2}},
              {},
              {},
              only(tail_clears)},
         });
}

// For kind 2 the main actor's byte at +0x147 decides the side: 0 sets axis_reverse and a speed of
// 4096, 1 clears it and gives -4096. The other kind asks resident_turn_direction, comparing the
// axis with hold_frames × 16, so 3 becomes 48. There an answer of 0 sets axis_reverse, the reverse
// of the choice in the launch state. That row keeps +0x147 at 1, which would have given the other
// side had it been read.
TEST(KnockUp, ThrowsAlongOrAgainstTheAxis) {
    const Values start = scene + Values{{sub_state, 0},    {progress_800BF809, 1}, {rush_flag, 1},
                                        {trigger_byte, 1}, {contact_flag, 1},      {axis_angle, 0x123}};
    // progress_800BF809 is cleared only together with progress_800BF841: the first row has both at
    // 1 and both end at 0, while the second leaves the latter at 0 and the former keeps its 1.
    // rush_flag and trigger_byte are cleared too. The vertical speed of -13312 is negative because
    // y grows downward, as the fall in the next test shows.
    play({"stage-j-01", reaction_dispatch, {actor, main}, start},
         {
             {"kind 2 by the main actor's +0x147 at 0, the progress bytes cleared",
              {{reaction_kind, 2}, {progress_800BF841, 1}, {main.u8(0x147), 0}},
              {},
              {{resident_80041768, actor, 9, 4}, {resident_8004130C, actor, 0}},
              only({{kind_active_byte, 8},
                    {progress_800BF809, 0},
                    {progress_800BF841, 0},
                    {trigger_byte, 0},
                    {rush_flag, 0},
                    {contact_flag, 0},
                    {axis_reverse, 1},
                    {move_speed, 4096},
                    {vertical_speed, -13312},
                    {sub_state, 1}})},
             {"kind 2 by +0x147 at 1",
              {{reaction_kind, 2}, {main.u8(0x147), 1}},
              {},
              {resident_80041768, resident_8004130C},
              {{axis_reverse, 0}, {move_speed, -4096}, {progress_800BF809, 1}}},
             {"another kind turns by its hold angle, and never reads +0x147",
              {{reaction_kind, 0}, {hold_frames, 3}, {main.u8(0x147), 1}},
              {resident_turn_direction, 0},
              {{resident_turn_direction, 0x123, 48, 0}, resident_80041768, resident_8004130C},
              {{axis_reverse, 1}, {move_speed, 4096}}},
             {"a nonzero answer: axis_reverse 0 and speed -4096",
              {{reaction_kind, 0}, {hold_frames, 3}},
              {resident_turn_direction, -2},
              {resident_turn_direction, resident_80041768, resident_8004130C},
              {{axis_reverse, 0}, {move_speed, -4096}}},
         });
}

// Each frame adds 864 to the vertical speed, then adds that speed times 256 to fine_y. So -500
// becomes 364, which is no longer negative and starts the fall with the tint at 128. While
// falling, 12000 would become 12864 and is cut to 12288. The tint drops by 16 a frame and must
// land exactly on 0 to end the reaction: 16 ends it, but 4 wraps to 0xF4 and goes on.
TEST(KnockUp, RisesFallsAndFades) {
    // With axis_reverse set, the probes use 0x100 + 0x800 = 0x900, and the 90, 50 and -85 in their
    // arguments come from the sizes in scene, by the same sums as in the launch state.
    const Values moving = scene + Values{{reaction_kind, 0}, {axis_angle, 0x100}, {axis_reverse, 1}, {fine_y, 0x10000}};
    const Calls moves{{resident_80076D68, actor}, {resident_80041A1C, actor, 1}};
    // The wall probes run only while blocked_side is 0, and the second only if the first answers
    // 0. Since the tail clears the byte, a hit cannot be seen in the final values and the list of
    // calls is the evidence. In the fade's last row, choose_state must already find state_timer at
    // 60 and main_state at 1, so those stores have to stay ahead of the call.
    play(
        {"stage-j-01", reaction_dispatch, {actor, main}, moving},
        {
            {"the rise turns to a fall; the second probe hits",
             {{sub_state, 1}, {vertical_speed, -500}, {tint_18, 40}},
             {resident_80045CAC, {0, 7}},
             moves
                 + Calls{{resident_80045CAC, actor, 90, 50, 0x900},
                         {resident_80045CAC, actor, 90, -85, 0x900},
                         {resident_80041AC0, actor},
                         {resident_8004130C, actor, 0}},
             only(Values{{vertical_speed, 364},
                         {tint_18, 128},
                         {tint_19, 128},
                         {tint_1A, 128},
                         {sub_state, 2},
                         {flags_0D, 2},
                         {fine_y, 0x10000 + (364 << 8)}}
                  + tail_clears)},
            {"still rising, a side already blocked: no probe",
             {{sub_state, 1}, {vertical_speed, -13312}, {blocked_side, 2}},
             {},
             moves + Calls{resident_80041AC0, resident_8004130C},
             only({{vertical_speed, -12448}, {fine_y, 0x10000 - (12448 << 8)}, {blocked_side, 0}})},
            {"falling fast: the speed is cut, the first probe hits",
             {{sub_state, 2}, {vertical_speed, 12000}, {tint_18, 0x30}, {tint_19, 0x30}, {tint_1A, 0x30}},
             {resident_80045CAC, 1},
             moves + Calls{{resident_80045CAC, actor, 90, 50, 0x900}, resident_80041AC0, resident_8004130C},
             only({{vertical_speed, 12288},
                   {fine_y, 0x10000 + (12288 << 8)},
                   {tint_18, 0x20},
                   {tint_19, 0x20},
                   {tint_1A, 0x20}})},
            {"a tint that is no multiple of 16 passes 0",
             {{sub_state, 2}, {vertical_speed, 0}, {tint_18, 4}, {blocked_side, 1}},
             {},
             moves + Calls{resident_80041AC0, resident_8004130C},
             {{tint_18, 0xF4}, {sub_state, 2}}},
            {"the fade's end gives it back with its next pattern",
             {{sub_state, 2},
              {vertical_speed, 0},
              {tint_18, 16},
              {blocked_side, 1},
              {hold_frames, 5},
              {step, 4},
              {rotation_x, 9},
              {rotation_z, 9}},
             {},
             moves
                 + Calls{resident_80041AC0,
                         resident_8004130C,
                         {choose_state, actor, with({{state_timer, 60}, {main_state, 1}})}},
             {{frame_update_flag, 2},
              {kind_active_byte, 2},
              {hold_frames, 0},
              {main_state, 1},
              {state_timer, 60},
              {reaction_kind, 1},
              {sub_state, 3},
              {step, 0},
              {rotation_x, 0},
              {rotation_z, 0},
              {tint_18, 0}}},
            {"sub-state 3 and up: only the frame tail", {{sub_state, 3}, {blocked_side, 1}}, {}, {}, only(tail_clears)},
        });
}

// Set-up starts the timer at 90 and counts in the same frame, hence 89. Area 13 gets the heights
// 270 and 520, and area 12 gets 100 and 200. Once the timer is 0 the main actor is tested each
// frame: a wrong state or a sub-state of 3 or more moves to sub-state 2, which just turns, while a
// kind/active byte other than 1 leaves sub-state 1 in place so that the test is repeated.
TEST(Capture, SetsUpCountsDownAndTurnsTowardTheAnchor) {
    // anchor_x and anchor_z give the point to turn toward, while the height passed along with
    // them, -40, is taken from the main actor's own y at +0x32.
    const Values start = scene + Values{{reaction_kind, 1},    {anchor_x, 300},  {anchor_z, 500},
                                        {main.s16(0x32), -40}, {heading, 0x100}, {rush_flag, 1}};
    // The angle answer 0x10234 is cut to 0x234 before the turn, which is limited to 128. The block
    // behind a0 has its whole coordinates at +2, +6 and +10, the same layout as a record from
    // +0x2C on, so the callee can be given either one.
    const Calls turn{
        {resident_800782B0, actor + 0x2C, 300, 500},
        {resident_angle_approach, 0x234, 0x100, 128},
        {resident_8006CBA8, with({{behind(a0).s16(2), 300}, {behind(a0).s16(6), -40}, {behind(a0).s16(10), 500}})}};
    // The new heading is written to the actor and to the main actor at +0x56, so both face the
    // same way throughout the capture.
    const Values turned{{heading, 0x180}, {main.s16(0x56), 0x180}};
    // The halfword at the main actor's +4 covers two bytes, lowest first: 0x0301 is a 1 at +4 and
    // a 3 at +5, the pair a capture needs, and 0x0201 fails on the second. That failing row also
    // sets area 15 and expects a call with 140; the next one fails without the area and makes no
    // such call.
    play({"stage-j-01",
          reaction_dispatch,
          {actor, main},
          start,
          {{resident_800782B0, 0x10234}, {resident_angle_approach, 0x180}}},
         {
             {"set-up in area 13 counts its first frame",
              {area_number, 13},
              {},
              Calls{{resident_80041718, actor, 5, 4}, {resident_80074590, 135, 0, 0}} + turn,
              only(Values{{body_radius, 100},
                          {outer_radius, 200},
                          {height_low, 270},
                          {height_high, 520},
                          {rush_flag, 0},
                          {trigger_byte, 1},
                          {sub_state, 1},
                          {state_timer, 89}}
                   + turned)},
             {"elsewhere the smaller heights",
              {area_number, 12},
              {},
              Calls{resident_80041718, resident_80074590} + turn,
              {{height_low, 100}, {height_high, 200}}},
             {"counting down",
              {{sub_state, 1}, {state_timer, 5}},
              {},
              turn,
              only(Values{{state_timer, 4}, {rush_flag, 1}} + turned)},
             {"the main actor in another state: only the turn from now on",
              {{sub_state, 1}, {state_timer, 0}, {area_number, 15}, {main.u16(4), 0x0201}},
              {},
              Calls{{resident_80074590, 140, 0, 0}} + turn,
              only(Values{{sub_state, 2}} + turned)},
             {"the main actor's sub-state 3 or more: only the turn from now on",
              {{sub_state, 1}, {state_timer, 0}, {main.u16(4), 0x0301}, {main.u8(6), 3}, {main.u8(0), 1}},
              {},
              turn,
              only(Values{{sub_state, 2}} + turned)},
             {"its kind/active byte not 1: the test is made again next frame",
              {{sub_state, 1}, {state_timer, 0}, {main.u16(4), 0x0301}, {main.u8(0), 3}},
              {},
              turn,
              only(turned)},
             {"turn only", {sub_state, 2}, {}, turn, only(turned)},
             {"sub-state 3 and up: only the frame tail", {sub_state, 3}, {}, {}, only(tail_clears)},
         });
}

// A takeable main actor has 0x0301 at +4, a sub-state below 3 and a kind/active byte of 1, with
// the actor's timer at 0. The resident_80022D08 answer decides how it ends: 0 puts the main actor
// into 2, 2 with its step bytes cleared and 120 at +0x172, and 1 leaves its state alone. The actor
// stays in sub-state 1 either way; after an accepted capture the pair no longer reads 0x0301, so
// the next test cannot take it twice.
TEST(Capture, TakesTheMainActorWhenItIsTakeable) {
    const Values takeable =
        scene + Values{{reaction_kind, 1},    {sub_state, 1},         {state_timer, 0},   {rotation_z, 7},
                       {main.u16(4), 0x0301}, {main.u8(6), 2},        {main.u8(0), 1},    {main.u8(7), 9},
                       {main.s16(0x2E), 111}, {main.s16(0x36), -222}, {main.u8(0x2A), 6}, {main.u16(0x140), 0x1234}};
    // These stores are expected whatever the answer is, so a refused capture has already moved the
    // actor onto the main actor's x and z. The byte 0x23 is the angle 0x1234 shifted right by 4
    // and cut to eight bits, matching the knock-up, which multiplies its own +0x2B by 16 again.
    const Values taken{
        {x, 111}, {z, -222}, {rotation_z, 0}, {kind_active_byte, 8}, {byte_2A, 6}, {main.u8(0x2B), 0x23}};
    // Both headings are any in the refused row because the angle answers are not set here; the
    // turn itself is checked in the test above.
    play({"stage-j-01", reaction_dispatch, {actor, main}, takeable},
         {
             {"accepted",
              {},
              {resident_80022D08, 0},
              {{resident_80022D08, main, actor, 1, 1}, resident_800782B0, resident_angle_approach, resident_8006CBA8},
              taken
                  + Values{{main.u8(4), 2},
                           {main.u8(5), 2},
                           {main.u8(6), 0},
                           {main.u8(7), 0},
                           {main.s16(0x172), 120},
                           {sub_state, 1}}},
             {"resident_80022D08 answers 1",
              {},
              {resident_80022D08, 1},
              {resident_80022D08, resident_800782B0, resident_angle_approach, resident_8006CBA8},
              only(taken + Values{{heading, any}, {main.s16(0x56), any}})},
         });
}

// Set-up turns and stores, but does not move or count, so state_timer is a full 90 and the first
// step comes a frame later. The follow offset takes its sign from the view heading: 0x400 gives
// 512 and 0xC00 gives -512. Both progress bytes are set to 1 here, and the knock-up relies on
// progress_800BF841 to know that it must clear them.
TEST(Spin, SetsUpAndWalks) {
    const Values start = scene + Values{{reaction_kind, 3}, {anchor_x, 300}, {anchor_z, 500}, {main.s16(0x32), -40}};
    play({"stage-j-01",
          reaction_dispatch,
          {actor, main},
          start,
          {{resident_800782B0, 0x100}, {resident_angle_approach, 0x300}}},
         {
             {"set-up: d below 2048 gives the offset 512",
              {{sub_state, 0}, {view_heading, 0x400}, {hold_frames, 3}, {rush_flag, 1}},
              {},
              {{resident_800782B0, actor + 0x2C, 300, 500},
               {resident_angle_approach, 0x100, 0, 128},
               {resident_80041718, actor, 6, 4},
               {resident_8006CBA8,
                with({{behind(a0).s16(2), 300}, {behind(a0).s16(6), -40}, {behind(a0).s16(10), 500}})}},
              only({{rush_flag, 0},
                    {kind_active_byte, 4},
                    {outer_radius, 200},
                    {height_high, 200},
                    {hold_frames, 0},
                    {body_radius, 100},
                    {height_low, 100},
                    {progress_800BF841, 1},
                    {progress_800BF809, 1},
                    {trigger_byte, 2},
                    {heading, 0x300},
                    {main.s16(0x56), 0x300},
                    {sub_state, 1},
                    {move_speed, 64},
                    {state_timer, 90},
                    {view_offset_angle, 512}})},
             {"set-up: d of 2048 or more gives -512",
              {{sub_state, 0}, {view_heading, 0xC00}},
              {},
              {resident_800782B0, resident_angle_approach, resident_80041718, resident_8006CBA8},
              {view_offset_angle, -512}},
         });
    // The speed 64 moves x by 64 × 2048 / 4096 = 32, from 10 to 42, and takes 64 off z, from 20 to
    // -44. The rotation adds 0x200 and wraps within a turn: 0xF00 becomes 0x100.
    const Values walking =
        start
        + Values{{sub_state, 1}, {move_speed, 64}, {rotation_z, 0xF00}, {view_offset_angle, -512}, {x, 10}, {z, 20}};
    // A frame moves first and then decides, so being struck or running out of time still makes the
    // sine and cosine calls. Being struck goes to sub-state 4 and leaves the timer as it is, while
    // a timer of 0 goes to 7. Both reset step, which the bounce needs because it starts at step 0.
    // A nonzero hold_frames skips only the move_follow_point call.
    play({"stage-j-01", reaction_dispatch, {actor, main}, walking, {{resident_cos, 2048}, {resident_sin, 4096}}},
         {
             {"a walking frame",
              {state_timer, 5},
              {},
              {resident_cos, resident_sin, {move_follow_point, record_800E8008, actor, -512}},
              only({{rotation_z, 0x100}, {x, 42}, {z, -44}, {state_timer, 4}})},
             {"hold_frames nonzero: the walk without the point-follow call",
              {{state_timer, 5}, {hold_frames, 1}},
              {},
              {resident_cos, resident_sin},
              {{x, 42}, {state_timer, 4}}},
             {"struck: the bounce, the state_timer kept",
              {{state_timer, 5}, {contact_flag, 1}, {trigger_byte, 2}, {step, 3}},
              {},
              {resident_cos, resident_sin, move_follow_point},
              {{trigger_byte, 0}, {sub_state, 4}, {step, 0}, {state_timer, 5}}},
             {"time out",
              {{state_timer, 0}, {step, 3}},
              {},
              {resident_cos, resident_sin, move_follow_point},
              {{kind_active_byte, 8}, {sub_state, 7}, {step, 0}}},
             {"sub-states 10 and up: only the frame tail",
              {{sub_state, 10}, {contact_flag, 1}},
              {},
              {},
              only(tail_clears)},
         });
}

// Shrinking takes 128 off model_scale_x, stops at 3072 and copies the result to y and z, so 3100
// gives 3072 and not 2972. The follow offset moves 32 away from 0 on its own side, with 0 counted
// as positive, and stops at 896: -880 gives -896. Restoring jumps back to 4096 in one frame and
// keeps the offset. Neither sub-state moves on by itself in these rows.
TEST(Spin, ShrinksRestoresAndSlowsDown) {
    const Values start = scene + Values{{reaction_kind, 3}, {rotation_z, 0xF00}};
    play({"stage-j-01", reaction_dispatch, {actor, main}, start},
         {
             {"shrink: an offset of 0 widens to +32",
              {{sub_state, 2}, {model_scale_x, 3100}, {view_offset_angle, 0}},
              {},
              {{move_follow_point, record_800E8008, actor, 32}},
              only({{model_scale_x, 3072},
                    {model_scale_y, 3072},
                    {model_scale_z, 3072},
                    {rotation_z, 0x100},
                    {view_offset_angle, 32}})},
             {"shrink: a negative offset stays negative, at most 896",
              {{sub_state, 2}, {model_scale_x, 4096}, {view_offset_angle, -880}},
              {},
              {{move_follow_point, record_800E8008, actor, -896}},
              {{model_scale_x, 3968}, {view_offset_angle, -896}}},
             {"restore",
              {{sub_state, 3},
               {model_scale_x, 3072},
               {model_scale_y, 3072},
               {model_scale_z, 3072},
               {view_offset_angle, 40}},
              {},
              {{move_follow_point, record_800E8008, actor, 40}},
              only({{frame_update_flag, 2}, {model_scale_x, 4096}, {model_scale_y, 4096}, {model_scale_z, 4096}})},
         });
    // Sub-state 7 takes 8 off the speed down to 16 and turns by eight times the new speed: 56 × 8
    // = 0x1C0, so 0xF00 wraps to 0xC0.
    const Values slowing = start + Values{{sub_state, 7}, {x, 10}};
    // The spin may stop only at the slow speed and close to a full turn. From 0xD00 the step of
    // 0x80 gives 0xD80, which is outside the window, so it goes on; from 0xF00 it is inside, and
    // the rotation is set to 0 and sub-state 8 follows. The position still advances in that last
    // frame, 10 + 16 = 26.
    play({"stage-j-01", reaction_dispatch, {actor, main}, slowing, {{resident_cos, 4096}, {resident_sin, 0}}},
         {
             {"braking",
              {move_speed, 64},
              {},
              {{resident_8006CBA8, actor + 0x2C}, resident_cos, resident_sin},
              only({{move_speed, 56}, {rotation_z, 0xC0}, {x, 66}})},
             {"at the slow speed, outside the window",
              {{move_speed, 20}, {rotation_z, 0xD00}},
              {},
              {resident_8006CBA8, resident_cos, resident_sin},
              only({{move_speed, 16}, {rotation_z, 0xD80}, {x, 26}})},
             {"at the slow speed, within the window",
              {{move_speed, 16}, {rotation_z, 0xF00}},
              {},
              {resident_8006CBA8, resident_cos, resident_sin},
              only({{rotation_z, 0}, {sub_state, 8}, {x, 26}})},
         });
}

// Sub-states 4 and 6 share one table word, so the bounce and the hop run the same steps and differ
// in their start values and in how they end. Only the hop calls move_follow_point. Step 0 sets the
// speeds without moving, step 1 rises, and step 2 falls and fades.
TEST(Spin, BouncesAndHops) {
    const Values start = scene + Values{{reaction_kind, 3}, {heading, 0}, {fine_y, 0}};
    // In step 1 the vertical speed grows by vertical_accel: -100 + 512 = 412 turns to the fall.
    // Step 2 adds 512 even with that field at 0, and holds the speed at 8192, so 8000 does not
    // reach 8512. The tint loses 8 a frame, and 128 / 8 is 16 frames, the value given to
    // state_timer, so fade and timer run out together. rotation_z goes to -512 here and is not
    // wrapped.
    play(
        {"stage-j-01", reaction_dispatch, {actor, main}, start, {{resident_cos, 4096}, {resident_sin, 0}}},
        {
            {"bounce start: no movement",
             {{sub_state, 4}, {step, 0}},
             {},
             {{resident_8006CBA8, actor + 0x2C}, {resident_80074590, 14, 0, 0}},
             only({{vertical_speed, -4096}, {move_speed, -5120}, {vertical_accel, 512}, {state_timer, 16}, {step, 1}})},
            {"hop start calls the point-follow routine",
             {{sub_state, 6}, {step, 0}, {view_offset_angle, 7}},
             {},
             {{move_follow_point, record_800E8008, actor, 7}, resident_8006CBA8},
             only({{move_speed, -12288}, {vertical_speed, 0}, {vertical_accel, 64}, {state_timer, 16}, {step, 1}})},
            {"rising",
             {{sub_state, 4},
              {step, 1},
              {vertical_speed, -4096},
              {vertical_accel, 512},
              {move_speed, -5120},
              {rotation_z, 0}},
             {},
             {resident_8006CBA8, resident_cos, resident_sin},
             only({{rotation_z, -512}, {vertical_speed, -3584}, {fine_y, -3584 << 8}, {fine_x, -5120 * 4096 >> 4}})},
            {"turning to a fall",
             {{sub_state, 4}, {step, 1}, {vertical_speed, -100}, {vertical_accel, 512}},
             {},
             {resident_8006CBA8, resident_cos, resident_sin},
             {{tint_18, 128}, {tint_19, 128}, {tint_1A, 128}, {step, 2}, {flags_0D, 2}}},
            {"fading, the fall held at its limit",
             {{sub_state, 4}, {step, 2}, {vertical_speed, 8000}, {state_timer, 5}, {tint_18, 64}},
             {},
             {resident_8006CBA8, resident_cos, resident_sin},
             {{state_timer, 4}, {tint_18, 56}, {tint_19, 56}, {tint_1A, 56}, {vertical_speed, 8192}, {sub_state, 4}}},
            {"the bounce ends in sub-state 5",
             {{sub_state, 4}, {step, 2}, {state_timer, 1}, {tint_18, 8}, {trigger_byte, 3}},
             {},
             {resident_8006CBA8, resident_cos, resident_sin},
             {{state_timer, 0}, {sub_state, 5}, {step, 0}, {trigger_byte, 3}, {vertical_speed, 512}}},
            {"past the steps: only the two calls",
             {{sub_state, 6}, {step, 3}},
             {},
             {move_follow_point, resident_8006CBA8},
             only(tail_clears)},
        });
    // The hop ends when the timer goes from 1 to 0, and unlike the bounce, which keeps its
    // trigger_byte of 3, it clears that byte.
    const Values hop_end =
        start + Values{{sub_state, 6}, {step, 2}, {state_timer, 1}, {trigger_byte, 3}, {area_number, 14}};
    // Area 14 with remaining_count 1 is the special end: it sets object_gate_byte to 2 and
    // progress_800BF850 to 1, then waits in sub-state 9. With a count of 2 those two stay 0 and
    // the ordinary exit, sub-state 5, comes next.
    play({"stage-j-01", reaction_dispatch, {actor, main}, hop_end, {{resident_cos, 4096}, {resident_sin, 0}}},
         {
             {"a hop's end in area 14 on remaining_count 1 signals and waits",
              {remaining_count, 1},
              {},
              {move_follow_point, resident_8006CBA8, resident_cos, resident_sin},
              {{trigger_byte, 0}, {object_gate_byte, 2}, {progress_800BF850, 1}, {sub_state, 9}, {step, 0}}},
             {"another count: sub-state 5",
              {remaining_count, 2},
              {},
              {move_follow_point, resident_8006CBA8, resident_cos, resident_sin},
              {{trigger_byte, 0}, {object_gate_byte, 0}, {progress_800BF850, 0}, {sub_state, 5}}},
         });
}

// Both exits return the actor to main_state 1 but leave different follow-ups. Sub-state 5 sets a
// timer of 90, kind/active 2 and sub-state 3, and also zeroes the heading; sub-state 8 stores 10
// and sub-state 0, and leaves the heading at 7 and the timer alone. Sub-state 9 holds while
// progress_800BF850 is 127 and goes to the first exit at 128, so the 1 stored by the hop's end is
// not enough to release it.
TEST(Spin, ExitsAndWaits) {
    const Values start =
        scene + Values{{reaction_kind, 3}, {hold_frames, 4}, {step, 2}, {rotation_x, 5}, {rotation_z, 6}, {heading, 7}};
    // The values in with() are those choose_state must already see when it is called: the cleared
    // hold_frames and the flag of 2 in the first exit, and the kind/active byte of 10 in the
    // second.
    play({"stage-j-01", reaction_dispatch, {actor, main}, start},
         {
             {"first exit",
              {sub_state, 5},
              {},
              {{choose_state, actor, with({{frame_update_flag, 2}, {hold_frames, 0}})}},
              only({{hold_frames, 0},
                    {frame_update_flag, 2},
                    {state_timer, 90},
                    {main_state, 1},
                    {reaction_kind, 1},
                    {kind_active_byte, 2},
                    {sub_state, 3},
                    {step, 0},
                    {rotation_x, 0},
                    {rotation_z, 0},
                    {heading, 0}})},
             {"second exit",
              {{sub_state, 8}, {trigger_byte, 2}},
              {},
              {{choose_state, actor, with({{kind_active_byte, 10}})}},
              only({{trigger_byte, 0},
                    {frame_update_flag, 2},
                    {hold_frames, 0},
                    {kind_active_byte, 10},
                    {main_state, 1},
                    {reaction_kind, 1},
                    {sub_state, 0},
                    {step, 0},
                    {rotation_x, 0},
                    {rotation_z, 0}})},
             {"waiting", {{sub_state, 9}, {progress_800BF850, 127}}, {}, {}, only({frame_update_flag, 2})},
             {"the word at 128",
              {{sub_state, 9}, {progress_800BF850, 128}},
              {},
              {},
              only({{frame_update_flag, 2}, {sub_state, 5}, {step, 0}})},
         });
}

}  // namespace
}  // namespace test

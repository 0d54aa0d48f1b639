/*
 * Runs the routines of one actor in overlay stage-f-01 by address, from given memory values, and
 * compares the calls, writes and return values with those listed. The dispatcher sets the actor up
 * and then runs a mode: mode 0 walks it in and ends by choosing mode 1, whose post states watch a
 * reference point, follow it, work with a partner record and can lead back to mode 0. The modes
 * share the state bytes, the reference point and global progress bytes. A test enters a routine
 * directly, and the calls it makes are answered from the row, or with 0 where no answer is listed.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The routines reach the other two records through memory: the word at self + 0x38 points to hold,
// whose u16 at 2 suppresses steps and their sound when nonzero, and the word at 0x800BF860 points
// to partner.
constexpr Record self = record(0), hold = record(1), partner = record(2);
// Steer calls move, and post calls steer and reach, so these three are entry points of their own
// tests and also calls whose answers a caller's row supplies.
constexpr Address dispatcher = 0x80126BD8, first_mode = 0x80126270, post = 0x801264C8, steer = 0x80125F40,
                  move = 0x80125E40, reach = 0x80126188;
constexpr Address attach = 0x800519E0, set_table = 0x80040CDC, motion = 0x80041768, update = 0x800518FC,
                  draw = 0x801150DC, release = 0x8007A624, animate = 0x8004190C, idle = 0x8007703C, rand = 0x8009A450,
                  sound = 0x80074590, resident_800521F4 = 0x800521F4, start = 0x80040D68, step_table = 0x80041098,
                  atan2 = 0x80085690, turn = 0x80041438, cosine = 0x80083F50, sine = 0x80083E80,
                  keep_clear = 0x8010B5BC, step_sound = 0x80042EA4, isqrt = 0x80084080, push_out = 0x8012EE08,
                  visibility = 0x8007778C, resident_80042354 = 0x80042354, resident_8006E1C0 = 0x8006E1C0,
                  resident_8006CBA8 = 0x8006CBA8, resident_8006CBD0 = 0x8006CBD0, resident_8006E1E4 = 0x8006E1E4,
                  resident_80042310 = 0x80042310, resident_8004D650 = 0x8004D650;
// Mode picks the routine, mode_state the state inside it and mode_step the step inside that state.
// Status becomes 2 when a sequence starts and counts as ended at 255. All of them stay in the
// record, so a routine resumes where the last call left it.
constexpr Place state = self.u8(4), mode_state = self.u8(5), mode_step = self.u8(6), mode = self.u8(0x5E),
                status = self.u8(0x70), ref_x = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162),
                ref_z = mem.s16(0x1F800164), progress = mem.u8(0x800BFA2C), sequence = mem.u8(0x800BF80F),
                gate = mem.u8(0x1F800137), follow = mem.u8(0x800BF8DB), entry_flag = mem.u8(0x800BF816);

const Calls landing_calls = {{sound, 130, 0, 0}, {resident_800521F4, 0, 0, 241, 2}};

// State 0 sets up without running a mode in the same call. State 1 runs the mode and then, if
// self.u8(1) is nonzero, update and draw; a mode without a routine still gets that tail.
TEST(Follower, Dispatcher) {
    // Attach comes first because a nonzero answer ends the setup: "no model yet" expects no
    // further call and no write, so the state stays 0 and the next call tries again. The with
    // clause requires self.u8(0x7B) to be 0 by the time motion is called.
    const Calls set_up = {{attach, self, 10, 0x80150000, 0x80131BC0},
                          {set_table, self, 0x80140DC8, 0x800A3D18},
                          {motion, self, 0, 0, with({self.u8(0x7B), 0})}};
    // Attach receives the first word of the pair at 0x800ECFCC, while the second, 0x80150010, ends
    // up at self + 0x3C.
    const Values placed = {
        {self.u32(0x3C), 0x80150010}, {self.u8(0x7B), 0},    {self.u8(0), 3}, {self.s16(0x80), {288, 576, 384, 400}},
        {self.u8(0x0B), 0},           {self.u16(0x68), 128}, {state, 1}};
    // The 0xEE fill and the 9 at self.u8(0x0B) make a skipped store show. Byte 0x800BF9D7 at 3
    // starts the actor in mode 1, at the post, instead of walking it in.
    play({"stage-f-01",
          dispatcher,
          {self},
          {fill(self + 0x80, 8, 0xEE), {mem.u32(0x800ECFCC), {0x80150000, 0x80150010}}, {self.u8(0x0B), 9}}},
         {
             {"no model yet", {}, {attach, 1}, {set_up[0]}, only()},
             {"set up to walk in", {}, {}, set_up, only(placed + Values{{mode, 0}})},
             {"set up at the post", {mem.u8(0x800BF9D7), 3}, {}, set_up, only(placed + Values{{mode, 1}})},
             {"walking in", {state, 1}, {}, {{first_mode, self}}, only()},
             {"at the post, with a request",
              {{state, 1}, {mode, 1}, {self.u8(1), 1}},
              {},
              {{post, self}, {update, self}, {draw, self}},
              only()},
             {"another mode runs only the tail", {{state, 1}, {mode, 2}, {self.u8(1), 1}}, {}, {update, draw}, only()},
             {"idle", {state, 2}, {}, {}, only()},
             {"released", {state, 3}, {}, {{release, self}}, only()},
             {"past the states", {state, 4}, {}, {}, only()},
         });
}

// One code address per mode_state from 0 to 5. State 2 jumps through the word at + 8, which the
// last row below replaces.
const Values walk_in_table = {
    {mem.u32(0x80109A24), {0x801262B8, 0x8012634C, 0x80126378, 0x801263B4, 0x801263E8, 0x8012648C}}};

// Animate runs before the jump, so even state 6 and the foreign word get it. State 0 waits for a
// cue, 1 plays a sequence, 2 and 3 steer, 4 waits for progress 5, and 5 plays the last sequence.
// It then sets mode 1 with mode_state 0, the state in which the post places the actor.
TEST(Follower, WalkIn) {
    // State 0 needs both bytes before it does more than animate; with entry_flag alone set, not
    // even idle is called.
    const Values at_entry_6 = {{entry_flag, 1}, {mem.u8(0x800BF817), 6}};
    // State 2 keeps steering at x 3301 and moves on at 3300, writing progress 4. State 3 stays
    // while sequence is 2 and moves on at 1.
    play(
        {"stage-f-01", first_mode, {self}, walk_in_table + Values{{self.u32(0x38), hold}}},
        {
            {"with entry_flag clear", {}, {}, {{animate, self}}, only()},
            {"at the wrong entry_byte", {entry_flag, 1}, {}, {animate}, only()},
            {"waiting, with a sound", at_entry_6, {rand, 1}, {animate, {idle, self}, rand, {sound, 131, 0, 0}}, only()},
            {"waiting, between sounds", at_entry_6 + Values{{mem.u16(0x1F80017C), 1}}, {}, {animate, idle}, only()},
            {"cued",
             at_entry_6 + Values{{mem.u16(0x1F80017C), 0x81}, {progress, 2}},
             {},
             {animate, idle, {start, self, 0x80134D00}},
             only({{status, 2}, {mode_state, 1}})},
            {"first_sequence", {{mode_state, 1}, {status, 2}}, {}, {animate, idle, {step_table, self}}, only()},
            {"arrived",
             {{mode_state, 1}, {status, 255}, {self.u8(7), 4}},
             {},
             {animate, idle, step_table},
             only({{self.u8(7), 0}, {mode_state, 2}})},
            {"the first stretch at its end",
             {{mode_state, 2}, {self.s16(0x2E), 3301}, {ref_y, 1}},
             {},
             {animate, idle, {steer, self, 0}},
             only()},
            {"past the first stretch",
             {{mode_state, 2}, {self.s16(0x2E), 3300}},
             {},
             {animate, idle, {steer, self, 0}},
             only({{progress, 4}, {mode_state, 3}})},
            {"the second stretch", {{mode_state, 3}, {sequence, 2}}, {}, {animate, idle, steer}, only()},
            {"past the second stretch", {{mode_state, 3}, {sequence, 1}}, {}, {animate, idle, steer}, {mode_state, 4}},
            {"placed for the last sequence",
             {{mode_state, 4}, {progress, 5}},
             {},
             {animate, {start, self, 0x80134D28}},
             only({{self.s16(0x2E), 4000}, {self.s16(0x36), 6700}, {status, 2}, {mode_state, 5}})},
            {"waiting for it, with a step sound",
             {{mode_state, 4}, {self.u16(0x68), 5}},
             {},
             {animate, landing_calls},
             only({self.u16(0x68), 128})},
            {"waiting for it, held", {{mode_state, 4}, {hold.u16(2), 1}}, {}, {animate}, only()},
            {"waiting for it, between sounds", {{mode_state, 4}, {mem.u16(0x1F80017C), 0x10}}, {}, {animate}, only()},
            {"the last sequence ends",
             {{mode_state, 5}, {status, 255}},
             {},
             {animate, idle, step_table},
             only({{mode, 1}, {mode_state, 0}})},
            {"past the states", {mode_state, 6}, {}, {animate}, only()},
            {.name = "a foreign state word",
             .given = {{mode_state, 2}, {mem.u32(0x80109A24 + 8), 0x80100000}},
             .calls = {animate},
             .holds = only(),
             .exit = 0x80100000},
        });
}

// The actor at (1000, 2000), the point 300 along x and 400 along z from it: 500 apart.
const Values steering = {{self.s16(0x2E), 1000}, {self.s16(0x36), 2000},  {ref_x, 1300},          {ref_y, -2160},
                         {ref_z, 2400},          {self.s16(0x56), 0x400}, {self.u32(0x38), hold}, {self.s16(0x44), 7}};
// Atan2 takes the negated z difference, 2000 - 2400 = -400, then the x difference, 1300 - 1000 =
// 300. Motion 1 belongs to an actor that faces the point; while it is still turning, motion 0 is
// expected.
const Calls facing = {{atan2, -400, 300}, {turn, self, 0x400, 64}, {motion, self, 1, 4}};
// When hold's u16 at 2 is nonzero, only step_sound is left of these calls. Move gets 1, which
// makes it probe ahead as well.
const Calls stepping = {
    {cosine, 0x400}, {sine, -0x400}, {keep_clear, self}, {move, self, 1}, {step_sound, self, self + 0x68, 130}};

// Steer answers 3 for a point outside the height band, 1 for near, 2 for far, and 0 while not
// facing or in between. The band is tested first, so a point outside it causes no turn and no
// motion.
TEST(Follower, Steering) {
    // The target angle is masked to 12 bits: 0x1480 becomes 0x480, which is 0x80 from the heading
    // 0x400 and too far to count as facing. The difference does not wrap, so heading 4090 and
    // target 5 are 4085 apart, not 11. A distance of 500 is near, 501 is neither and 900 is far.
    // In "near" the cosine 4096 is stored as 256, a sixteenth. With arg(1) at 0 no distance is
    // computed and the answer is 0.
    play({"stage-f-01", steer, {self, 1}, steering},
         {
             {"above the band", {ref_y, -3241}, {}, {}, only(), 3},
             {"below the band", {ref_y, -2159}, {}, {}, only(), 3},
             {"not facing yet",
              {},
              {atan2, 0x1480},
              {{atan2, -400, 300}, {turn, self, 0x480, 64}, {motion, self, 0, 4}},
              only(),
              0},
             {"no wrap at the full turn",
              {self.s16(0x56), 4090},
              {atan2, 5},
              {atan2, turn, {motion, self, 0, 4}},
              only(),
              0},
             {"near",
              {},
              {{atan2, 0x400}, {cosine, 4096}, {sine, -4096}, {isqrt, 500}},
              {facing, stepping, {isqrt, 500 * 500}, landing_calls},
              only({{self.s16(0x48), 256}, {self.s16(0x4C), -256}, {self.s16(0x44), 3072}, {self.u16(0x68), 128}}),
              1},
             {"neither near nor far",
              {{hold.u16(2), 1}},
              {{atan2, 0x400}, {isqrt, 501}},
              {facing, {step_sound, self, self + 0x68, 130}, isqrt},
              only(),
              0},
             {"far, held",
              {{hold.u16(2), 1}},
              {{atan2, 0x400}, {isqrt, 900}, {step_sound, 1}},
              {facing, step_sound, {resident_800521F4, 0, 0, 241, 2}, isqrt},
              only(),
              2},
             {"far",
              {},
              {{atan2, 0x400}, {isqrt, 900}},
              {facing, stepping, isqrt, landing_calls},
              {self.u16(0x68), 128},
              2},
             {"no report", {{arg(1), 0}, {hold.u16(2), 1}}, {atan2, 0x400}, {facing, step_sound}, only(), 0},
         });
}

TEST(Follower, MoveAlongHeading) {
    // The negative speed exposes sign errors: x changes by 2048 * -16 / 16 = -2048, and z by
    // -(-1024 * -16 / 16) = -1024. The 9s must survive a move without the probe.
    const Values moving = {{self.s32(0x2C), 0x10000},       {self.s32(0x34), 0x20000}, {self.s16(0x56), 0x300},
                           {self.s16(0x44), -16},           {self.s16(0x80), 288},     {self.s16(0x84), {384, 400}},
                           {mem.u16(0x1F8000C0), {9, 9, 9}}};
    // The probe scales the 288 at self + 0x80 by the answers over 4096: x is 288 * 2048 / 4096 =
    // 144, z is -(288 * -1024 / 4096) = 72, and the height is 400 - 384 = 16. The position is
    // stored first, so push_out, which receives self + 0x2C, sees the actor already moved.
    play({"stage-f-01", move, {self, 0}, moving},
         {
             {"without the probe",
              {},
              {{cosine, 2048}, {sine, -1024}},
              {{cosine, 0x300}, {sine, 0x300}},
              only({{self.s32(0x2C), 0x10000 - 2048}, {self.s32(0x34), 0x20000 - 1024}}),
              0},
             // The probe offset is stored as the look-ahead probe stores it: x, z, then y.
             {.name = "with the probe, pushed",
              .given = {arg(1), 1},
              .answers = {{cosine, 2048}, {sine, -1024}, {push_out, 1}},
              .calls = {cosine, sine, {sine, 0x300}, {cosine, 0x300}, {push_out, self + 0x2C, 0x1F8000C0, 0}},
              .result = 1,
              .stores = {{self.s32(0x2C), 0x10000 - 2048},
                         {self.s32(0x34), 0x20000 - 1024},
                         {mem.s16(0x1F8000C0), 144},
                         {mem.s16(0x1F8000C4), 72},
                         {mem.s16(0x1F8000C2), 16}}},
             {"with the probe, clear", {arg(1), 1}, {}, {cosine, sine, sine, cosine, push_out}, {}, 0},
         });
}

// A set gate or the value 6 in 0x800E7E85 refuses before any call. An angle of 0x47F is 0x7F from
// the heading and passes, while 0x480 fails. Reach never turns the actor, but it sets motion 1
// once the angle passes, even if the distance of 501 then fails.
TEST(Follower, ReachTest) {
    play({"stage-f-01", reach, {self}, steering},
         {
             {"gate set", {gate, 1}, {}, {}, only(), 0},
             {"the main actor busy", {mem.u8(0x800E7E85), 6}, {}, {}, only(), 0},
             {"not facing", {}, {atan2, 0x480}, {{atan2, -400, 300}}, only(), 0},
             {"facing, near",
              {},
              {{atan2, 0x47F}, {isqrt, 500}},
              {atan2, {motion, self, 1, 4}, {isqrt, 250000}},
              only(),
              1},
             {"facing, not near", {}, {{atan2, 0x400}, {isqrt, 501}}, {atan2, motion, isqrt}, only(), 0},
         });
}

// Six state addresses, then the five step addresses that state 3 uses, then the partner pointer.
// The pointer must name a record, because states 2 and 3 write through it.
const Values post_tables = {
    {mem.u32(0x80109A3C), {0x8012652C, 0x80126554, 0x80126654, 0x801267D8, 0x801269FC, 0x80126A94}},
    {mem.u32(0x80109A54), {0x8012680C, 0x80126880, 0x801268C8, 0x80126904, 0x801269A4}},
    {mem.u32(0x800BF860), partner}};
const Calls post_exit = {{animate, self}};

// State 0 places the actor and goes on to watch in the same call, so it ends at state 1 with the
// distance already tested. A set entry_flag returns before any call and puts mode_state back to 0,
// so the actor is placed again afterwards.
TEST(Follower, PostWatching) {
    // Height -2749 is still accepted while -2750 is not, and byte 0x800BFAE6 must be nonzero
    // before the distance is looked at.
    const Values near = {{ref_x, 5180 + 300}, {ref_y, -2749}, {ref_z, 6880 + 400}, {mem.u8(0x800BFAE6), 1}};
    // A distance of 899 starts the following and 900 does not. Bit 2 is ORed into follow, so 0x81
    // becomes 0x83. The sound needs the actor to stand at x 5180, z 6880. Moving on adds 1 to
    // mode_state: with the watch reached from state 4, the result is 5, not 2.
    play({"stage-f-01", post, {self}, post_tables + Values{{mode_state, 1}}},
         {
             {"with entry_flag set", {{entry_flag, 1}, {mode_state, 3}}, {}, {}, only({mode_state, 0})},
             {"placed, the point far",
              near + Values{{mode_state, 0}, {self.u16(0x56), 9}},
              {isqrt, 900},
              {{visibility, self}, {isqrt, 250000}, post_exit},
              only({{self.s16(0x2E), 5180},
                    {self.s16(0x32), -2576},
                    {self.s16(0x36), 6880},
                    {self.u16(0x56), 0},
                    {mode_state, 1}})},
             {"closed", {}, {}, {visibility, post_exit}, only()},
             {"the main actor with status bit 0x200",
              near + Values{{mem.u16(0x800E7FFE), 0x0200}},
              {},
              {visibility, post_exit},
              only()},
             {"the point too low", near + Values{{ref_y, -2750}}, {}, {visibility, post_exit}, only()},
             {"the point near, at the post",
              near + Values{{self.s16(0x2E), 5180}, {self.s16(0x36), 6880}, {mode_step, 3}},
              {isqrt, 899},
              {visibility, isqrt, {sound, 131, 0, 0}, post_exit},
              only({{follow, 2}, {mode_step, 0}, {mode_state, 2}})},
             {"the point near, away from the post",
              near + Values{{self.s16(0x2E), 5180}, {follow, 0x81}},
              {isqrt, 0},
              {visibility, isqrt, post_exit},
              only({{follow, 0x83}, {mode_state, 2}})},
             {"past the states", {mode_state, 6}, {}, {visibility, post_exit}, only()},
             {"the watch reached through another state's word counts on from that state",
              near + Values{{mode_state, 4}, {mem.u32(0x80109A3C + 16), 0x80126554}},
              {isqrt, 0},
              {visibility, isqrt, post_exit},
              only({{follow, 2}, {mode_state, 5}})},
         });
}

// Steer's answer picks what follows state 2: 0 stays, 1 goes to state 3, 2 back to watching in
// state 1, 3 to state 5. Any of the three hold bytes skips steering and shows motion 0.
TEST(Follower, PostFollowing) {
    // Follow starts at 0xFF so that clearing bit 2 alone shows as 0xFD. Z is one short of the line
    // at 13300.
    const Values following = post_tables + Values{{mode_state, 2}, {follow, 0xFF}, {self.s16(0x36), 13299}};
    // At the line steer answers 3, yet the line wins and leads to state 4. In the last row the
    // steer call itself sets the gate; it is read again afterwards and the answer is dropped, so
    // mode_state stays 2.
    play({"stage-f-01", post, {self}, following},
         {
             {"held by the gate", {gate, 1}, {}, {visibility, {motion, self, 0, 4}, post_exit}, only()},
             {"held by a path change", {mem.u8(0x800E7EE1), 1}, {}, {visibility, motion, post_exit}, only()},
             {"held by a halt", {mem.u8(0x1F80027A), 1}, {}, {visibility, motion, post_exit}, only()},
             {"still on the way", {}, {steer, 0}, {visibility, {steer, self, 1}, post_exit}, only()},
             {"at the line",
              {self.s16(0x36), 13300},
              {steer, 3},
              {visibility, steer, {resident_80042354, 1, 1}, {start, self, 0x800A3CF0}, post_exit},
              only({{partner.u32(0x10), self}, {status, 2}, {mode_step, 0}, {mode_state, 4}})},
             {"near",
              {mode_step, 7},
              {steer, 1},
              {visibility, steer, {sound, 131, 0, 0}, {motion, self, 4, 4}, post_exit},
              only({{mode_step, 0}, {mode_state, 3}})},
             {"far",
              {},
              {steer, 2},
              {visibility, steer, {motion, self, 0, 4}, post_exit},
              only({{follow, 0xFD}, {mode_state, 1}})},
             {"out of the band",
              {mode_step, 7},
              {steer, 3},
              {visibility,
               steer,
               {resident_80042354, 1, 2},
               {motion, self, 0, 4},
               {resident_8006E1C0, 8},
               {resident_8006CBA8, self + 0x2C},
               post_exit},
              only({{follow, 0xFD}, {mode_step, 0}, {mode_state, 5}})},
             {"out of the band, the gate set meanwhile",
              {},
              {steer, sets({gate, 1}, 3)},
              {visibility, steer, post_exit},
              only({gate, 1})},
         });
}

// Step 0 waits for self.u8(0x79), then asks reach and claims the partner; 1 waits for byte
// 0x800BF80E, 2 turns, 3 places, 4 counts out and returns to watching. A failed reach also returns
// there, leaving follow as it was.
TEST(Follower, PostPartnerSequence) {
    const Values post_state = post_tables + Values{{mode_state, 3}, {follow, 0xFF}, {self.u8(0x79), 1}};
    // The actor turns from the post toward x 4500, z 6280. The angle is masked to 12 bits, so the
    // answer 0x5123 becomes 0x123, and the step ends only when turn answers nonzero.
    const Calls turn_to_post = {{atan2, 6880 - 6280, 4500 - 5180}, {turn, self, 0x123, 16}};
    // The main actor stays put with ref_x at 6000, but is moved to x 6000, z 6700 from 5999 and
    // 7499. Step 3 clears the counter at self.u16(0x40), and step 4 raises it before comparing: 29
    // becomes 30 and waits, 30 becomes 31 and finishes, so the wait takes 31 calls.
    play(
        {"stage-f-01", post, {self}, post_state},
        {
            {"the motion not done", {self.u8(0x79), 0}, {}, {visibility, post_exit}, only()},
            {"out of reach",
             {},
             {},
             {visibility, {reach, self}, {motion, self, 0, 4}, post_exit},
             only({mode_state, 1})},
            {"in reach",
             {},
             {reach, 1},
             {visibility, reach, {resident_80042354, 1, 2}, {motion, self, 3, 4}, post_exit},
             only({{follow, 0xFD}, {partner.u32(0x10), self}, {partner.u8(6), 0}, {partner.u8(5), 1}, {mode_step, 1}})},
            {"waiting for the main actor", {mode_step, 1}, {}, {visibility, post_exit}, only()},
            {"byte 0x800BF80E set",
             {{mode_step, 1}, {mem.u8(0x800BF80E), 1}},
             {},
             {visibility, {resident_8004D650, 50, 1}, {motion, self, 0, 4}, post_exit},
             only({{partner.u8(4), 3}, {mode_step, 2}})},
            {"turning",
             {{mode_step, 2}, {self.s16(0x2E), 5180}, {self.s16(0x36), 6880}},
             {atan2, 0x5123},
             {visibility, turn_to_post, post_exit},
             only()},
            {"turned",
             {{mode_step, 2}, {self.s16(0x2E), 5180}, {self.s16(0x36), 6880}},
             {{atan2, 0x123}, {turn, 1}},
             {visibility, turn_to_post, post_exit},
             only({{sequence, 2}, {mode_step, 3}})},
            {"placing, the main actor left where it is",
             {{mode_step, 3}, {ref_x, 6000}, {self.u16(0x56), 7}, {self.u16(0x40), 7}},
             {},
             {visibility, {resident_8006E1C0, 7}, {resident_8006CBD0, 0x800E8008, 0x80134D58}, post_exit},
             only({{self.s16(0x2E), 5180},
                   {self.s16(0x32), -2576},
                   {self.s16(0x36), 6880},
                   {self.u16(0x56), 0},
                   {sequence, 1},
                   {self.u16(0x40), 0},
                   {mode_step, 4}})},
            {"placing the main actor",
             {{mode_step, 3}, {ref_x, 5999}, {ref_z, 7499}},
             {},
             {visibility, resident_8006E1C0, resident_8006CBD0, post_exit},
             {{mem.s16(0x800E7EAE), 6000}, {mem.s16(0x800E7EB6), 6700}, {mode_step, 4}}},
            {"counting out",
             {{mode_step, 4}, {self.u16(0x40), 29}},
             {},
             {visibility, post_exit},
             only({self.u16(0x40), 30})},
            {"counted out",
             {{mode_step, 4}, {self.u16(0x40), 30}},
             {},
             {visibility, resident_8006E1E4, resident_80042310, post_exit},
             only({{self.u16(0x40), 31}, {mode_step, 0}, {mode_state, 1}})},
            {"past the steps", {mode_step, 5}, {}, {visibility, post_exit}, only()},
            {.name = "a foreign step word",
             .given = {{mode_step, 1}, {mem.u32(0x80109A54 + 4), 0x80100000}},
             .calls = {visibility},
             .holds = only(),
             .exit = 0x80100000},
        });
}

// State 4 follows the crossing of the line: it plays two sequences and sends the actor back to
// mode 0. State 5 follows a point that left the height band: it turns, settles, counts out and
// watches again.
TEST(Follower, PostHandBackAndReturn) {
    const Calls turn_to_post = {{atan2, 6880 - 6280, 4500 - 5180}, {turn, self, 0x123, 16}};
    // Step_table runs in state 4 even past its steps. The with clauses fix an order: self.u8(0)
    // must be 2 before the second start, and byte 0x800E806C must be 7 before resident_8006CBD0.
    // With mode and mode_state both 0, the dispatcher's next active call begins the walk-in anew.
    // In state 5, step 2, a sequence of 1 stops the counter too.
    play({"stage-f-01", post, {self}, post_tables + Values{{self.s16(0x2E), 5180}, {self.s16(0x36), 6880}}},
         {
             {"the sequence still playing",
              {{mode_state, 4}, {status, 2}},
              {},
              {visibility, {step_table, self}, post_exit},
              only()},
             {"the hand-back sequence",
              {{mode_state, 4}, {status, 255}},
              {},
              {visibility, step_table, {start, self, 0x80134D64, with({self.u8(0), 2})}, post_exit},
              only({{self.u8(0), 2}, {status, 2}, {mode_step, 1}})},
             {"handed back",
              {{mode_state, 4}, {mode_step, 1}, {status, 255}, {mode, 1}, {self.u8(0x28), 1}},
              {},
              {visibility, step_table, post_exit},
              only({{self.s16(0x2E), 1626},
                    {self.s16(0x32), -2560},
                    {self.s16(0x36), 5332},
                    {mode_state, 0},
                    {mode, 0},
                    {self.u8(0x28), 0x81}})},
             {"past the hand-back steps",
              {{mode_state, 4}, {mode_step, 2}},
              {},
              {visibility, step_table, post_exit},
              only()},
             {"turning back",
              {mode_state, 5},
              {{atan2, 0x123}, {turn, 1}},
              {visibility, turn_to_post, post_exit},
              only({{sequence, 2}, {mode_step, 1}})},
             {"back at the post",
              {{mode_state, 5}, {mode_step, 1}, {self.u16(0x40), 3}},
              {},
              {visibility, {resident_8006CBD0, 0x800E8008, 0x80134D58, with({mem.u8(0x800E806C), 7})}, post_exit},
              only({{mem.u8(0x800E806C), 7},
                    {self.s16(0x32), -2576},
                    {self.u16(0x40), 0},
                    {sequence, 1},
                    {mode_step, 2}})},
             {"waiting for byte 0x800BF80F",
              {{mode_state, 5}, {mode_step, 2}, {sequence, 1}},
              {},
              {visibility, post_exit},
              only()},
             {"counted out",
              {{mode_state, 5}, {mode_step, 2}, {self.u16(0x40), 30}},
              {},
              {visibility, resident_8006E1E4, resident_80042310, post_exit},
              only({{self.u16(0x40), 31}, {mode_step, 0}, {mode_state, 1}})},
             {"past the steps", {{mode_state, 5}, {mode_step, 3}}, {}, {visibility, post_exit}, only()},
         });
}

TEST(FollowerChecks, SmallRoutines) {
    // The sound helper returns the held value, 7, or the 128 it stored. The band test at
    // 0x80126DCC answers 1 for outside, and both ends, -3240 and -2160, count as inside.
    play({"stage-f-01", 0x80126D6C, {self}, {{self.u32(0x38), hold}}},
         {
             {"the step sound", {}, {}, landing_calls, only({self.u16(0x68), 128}), 128},
             {"held", {hold.u16(2), 7}, {}, {}, only(), 7},
             {.name = "the band's top", .given = {ref_y, -3240}, .result = 0, .start = 0x80126DCC},
             {.name = "the band's bottom", .given = {ref_y, -2160}, .result = 0, .start = 0x80126DCC},
             {.name = "above the band", .given = {ref_y, -3241}, .result = 1, .start = 0x80126DCC},
             {.name = "below the band", .given = {ref_y, -2159}, .result = 1, .start = 0x80126DCC},
         });
}

TEST(FollowerChecks, ProbeAhead) {
    const Values probing = {{self.s16(0x56), 0x300}, {self.s16(0x80), 288}, {self.s16(0x84), {384, 400}}};
    // This is the offset formula of move's probe, without the move: x is 288 * -1024 / 4096 = -72
    // and z is -(288 * 2048 / 4096) = -144. A push_out answer of 5 is reduced to 1. With radius 0
    // only the height 16 remains, and push_out is still called.
    play({"stage-f-01", 0x80126DEC, {self}, probing},
         {
             {.name = "pushed",
              .answers = {{sine, 2048}, {cosine, -1024}, {push_out, 5}},
              .calls = {{sine, 0x300}, {cosine, 0x300}, {push_out, self + 0x2C, 0x1F8000C0, 0}},
              .result = 1,
              .stores = {{mem.s16(0x1F8000C0), -72}, {mem.s16(0x1F8000C4), -144}, {mem.s16(0x1F8000C2), 16}}},
             {"no radius",
              {self.s16(0x80), 0},
              {{sine, 2048}, {cosine, -1024}},
              {sine, cosine, push_out},
              only({mem.s16(0x1F8000C0), {0, 16, 0}}),
              0},
         });
}

TEST(FollowerChecks, NearAndRequest) {
    const Values point = {{self.s16(0x2E), 1000}, {self.s16(0x36), 2000}, {ref_x, 1300}, {ref_y, -2749}, {ref_z, 2400}};
    // The near test keeps the limits of the post's watch. Step 0 of the request overwrites
    // progress with 15 even when it holds 17, so an old 17 cannot pass for the answer. Step 1 then
    // answers 1 at 17 and leaves self.u8(0x78) as it is, so it would answer 1 again while progress
    // stays there.
    play({"stage-f-01", 0x80126E80, {self}, point},
         {
             {"near", {}, {isqrt, 899}, {{isqrt, 250000}}, only(), 1},
             {"not near", {}, {isqrt, 900}, {isqrt}, only(), 0},
             {"too low", {ref_y, -2750}, {}, {}, only(), 0},
             {"status bit 0x8000", {mem.u16(0x800E7FFE), 0x8000}, {}, {}, only(), 0},
             {"status bit 0x200", {mem.u16(0x800E7FFE), 0x0200}, {}, {}, only(), 0},
             {.name = "the request",
              .given = {progress, 17},
              .calls = {},
              .holds = only({{mem.u32(0x800BF860), self}, {progress, 15}, {self.u8(0x78), 1}}),
              .result = 0,
              .start = 0x80126F1C},
             {.name = "the request made",
              .given = {{self.u8(0x78), 1}, {progress, 15}},
              .holds = only(),
              .result = 0,
              .start = 0x80126F1C},
             {.name = "the request answered",
              .given = {{self.u8(0x78), 1}, {progress, 17}},
              .holds = only(),
              .result = 1,
              .start = 0x80126F1C},
             {.name = "past the steps",
              .given = {{self.u8(0x78), 2}, {progress, 17}},
              .holds = only(),
              .result = 0,
              .start = 0x80126F1C},
         });
}

}  // namespace
}  // namespace test

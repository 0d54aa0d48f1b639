/*
 * Plays rows of given memory and registers against the extend worker and its helpers, then checks
 * the calls they make, what they store and what they answer. The worker picks a block from a table
 * by sub_state: it turns if it must, counts glow steps, raises the link's value to 512, holds it,
 * brings it back to 160 and clears state. The later tests run the helpers on their own, where
 * their done answers and the cases without a link show directly.
 */
#include "tests/overlays/stage-e/behaviour-set-f/set_f.h"

namespace test::set_f {
namespace {

constexpr Address extend_worker = 0x80121BAC, raise_link_value = 0x80122B78, move_link_value_toward_160 = 0x80122C08,
                  make_link = 0x80122A2C, follow_link = 0x80122ADC, release_link = 0x80122B20,
                  second_record_call = 0x80122B44;
// fixed_value covers the four bytes from +0x34, so value is its upper half: 512 in value with 256
// below it reads as 0x02000100. A store to either one changes the other.
constexpr Place glow_counter = object.u16(0x0E), value = link.s16(0x36), fixed_value = link.u32(0x34);

// Sub-state n uses the word at 0x80109B20 + 4 * n, so these entries serve 0 to 6. Sub-state 7 is
// past them and must do nothing.
const Values extend_table{mem.u32(0x80109B20),
                          {0x80121BF0, 0x80121C5C, 0x80121D14, 0x80121D48, 0x80121D80, 0x80121E3C, 0x80121E78}};
const Values linked{link_word, link};

/// The link at `to`, with the offset that goes with it.
Values link_at(s32 to, s32 offset) {
    // The offsets in the rows are half of 160 - to, rounded toward 0: 512 goes with -176, 116 with
    // 22 and 163 with -1.
    return {{link_value, to}, {link_vertical_offset, offset}, {fixed_value, (to << 16) + 256}};
}

// A frame counter is tested from the register that was stored, not read back.
TEST(StageESetF, CountdownsTestTheValueTheyStore) {
    // Each list has a single load of frame_counter ahead of the store of 4, so a block that read
    // the counter back would not match. The table offsets are 3 * 4 = 12 and 5 * 4 = 20.
    play({"stage-e-01", extend_worker, {object}, {extend_table, {frame_counter, 5}}},
         {{.name = "the extend's sub-state 3",
           .given = {sub_state, 3},
           .accesses = {load(sub_state), load(mem.u32(0x80109B20 + 12)), phase_step, phase_step, load(frame_counter),
                        store(frame_counter, 4)}},
          {.name = "and its sub-state 5",
           .given = {sub_state, 5},
           .accesses = {load(sub_state), load(mem.u32(0x80109B20 + 20)), phase_step, load(frame_counter),
                        store(frame_counter, 4)}}});
}

// The block at 0x80121E30 only adds one to the sub-state that it finds in v0 and writes it back.
TEST(StageESetF, TheExtendsEntryStepsOnFromTheSubStateInHand) {
    // Memory holds 9 while v0 holds 4, so the stored 5 can only come from the register; a reload
    // would give 10. Because play starts inside the worker, s1 must already hold the object.
    play({"stage-e-12", 0x80121E30, {}, {{s1, object}, {v0, 4}, {sub_state, 9}, {frame_counter, 7}}},
         {{"steps on", {}, {}, {}, only({sub_state, 5})}});
}

TEST(StageESetF, ExtendsItsLink) {
    // Sub-state 0 turns only when the answer of resident_turn_direction differs from facing_flag,
    // and 1 flips that flag once the approach returns the target, 70. Sub-state 4 moves on only
    // with the value done and glow_phase at 2, and 6 only with the value at 160 and glow_phase at
    // 0. The rows that meet one condition of the two stay where they are.
    play({"stage-e-01", extend_worker, {object}, extend_table + linked},
         {
             {"the answer is the facing flag", {}, {}, {resident_atan2, resident_turn_direction}, only({sub_state, 2})},
             {"turns around first",
              {},
              {resident_turn_direction, 1},
              {resident_atan2, resident_turn_direction},
              only({sub_state, 1})},
             {"turned",
              {{sub_state, 1}, {second_sub_state, 1}, {turn_target, 70}},
              {resident_angle_approach, 70},
              {resident_angle_approach},
              only({{heading, 70}, {facing_flag, 1}, {sub_state, 2}, {second_sub_state, 0}})},
             {"sounds",
              {{sub_state, 2}, {glow_phase, 3}},
              {},
              {{resident_80074590, 147, 0, 0}},
              only({{glow_phase, 0}, {frame_counter, 30}, {sub_state, 3}})},
             {"two glow steps a call",
              {{sub_state, 3}, {frame_counter, 2}},
              {},
              {phase_step, phase_step},
              only({frame_counter, 1})},
             {"then grows",
              {{sub_state, 3}, {frame_counter, 1}},
              {},
              {phase_step, phase_step},
              only({{frame_counter, 0}, {glow_phase, 1}, {sub_state, 4}})},
             {"raises the value",
              {{sub_state, 4}, {value, 496}, {glow_phase, 2}},
              {},
              {phase_step},
              only(link_at(512, -176))},
             {"at 512 as the glow holds",
              {{sub_state, 4}, {value, 497}, {glow_phase, 2}},
              {},
              {phase_step},
              only({link_at(512, -176), {frame_counter, 60}, {sub_state, 5}})},
             {"waits for the glow",
              {{sub_state, 4}, {value, 512}, {glow_phase, 1}},
              {},
              {phase_step},
              only(link_at(512, -176))},
             {"without a link",
              {{sub_state, 4}, {link_word, 0}, {glow_phase, 2}},
              {},
              {phase_step},
              only({{link_value, 512}, {link_vertical_offset, -176}, {frame_counter, 60}, {sub_state, 5}})},
             {"holds",
              {{sub_state, 5}, {frame_counter, 1}},
              {},
              {phase_step},
              only({{frame_counter, 0}, {glow_phase, 3}, {sub_state, 6}})},
             {"moves the value back", {{sub_state, 6}, {value, 177}}, {}, {phase_step}, only(link_at(161, 0))},
             {"from below", {{sub_state, 6}, {value, 100}}, {}, {phase_step}, only(link_at(116, 22))},
             {"at 160",
              {{sub_state, 6}, {value, 176}, {glow_phase, 0}},
              {},
              {phase_step},
              only({link_at(160, 0), {state, 0}, {sub_state, 0}})},
             {"at 160 before glow phase 0",
              {{sub_state, 6}, {value, 176}, {glow_phase, 3}},
              {},
              {phase_step},
              only({link_at(160, 0)})},
             {"no further step", {sub_state, 7}, {}, {}, only()},
         });
}

TEST(StageESetF, TheValueStepsStandAlone) {
    // The step is 16 and done means passing 512, not reaching it: 496 + 16 = 512 answers 0, while
    // 497 + 16 = 513 is cut to 512 and answers 1. Without a link the object's own fields are set
    // at once and the answer is 1, so the worker does not wait.
    play({"stage-e-01", raise_link_value, {object}, linked},
         {
             {"to 512 without done", {value, 496}, {}, {}, only(link_at(512, -176)), 0},
             {"there", {value, 497}, {}, {}, only(link_at(512, -176)), 1},
             {"again", {value, 512}, {}, {}, only(link_at(512, -176)), 1},
             {"without a link", {link_word, 0}, {}, {}, only({{link_value, 512}, {link_vertical_offset, -176}}), 1},
         });
    // Steps of 16 toward 160 from either side. Here landing on the limit does count as done: 176
    // gives 160 and answers 1, while 177 gives 161 and answers 0. Without a link link_value is
    // stored but the offset is not.
    const Rows back{
        {"snaps to 160", {value, 176}, {}, {}, only(link_at(160, 0)), 1},
        {"one step", {value, 200}, {}, {}, only(link_at(184, -12)), 0},
        {"short of it", {value, 177}, {}, {}, only(link_at(161, 0)), 0},
        {"rounds toward 0", {value, 179}, {}, {}, only(link_at(163, -1)), 0},
        {"from below", {value, 100}, {}, {}, only(link_at(116, 22)), 0},
        {"without a link", {link_word, 0}, {}, {}, only({link_value, 160}), 1},
    };
    play({"stage-e-01", move_link_value_toward_160, {object}, linked}, back);
    // The same rows must also hold for stage-e-17 at the same address, so a change to them affects
    // both plays.
    play({"stage-e-17", move_link_value_toward_160, {object}, linked}, back);
}

TEST(StageESetF, TheLinkStepsStandAlone) {
    const Values placed{{x, 100}, {y, 200}, {z, 300}, {link_vertical_offset, -20}, {link_value, 160}};
    // The height is y plus link_vertical_offset, 200 - 20 = 180. The link keeps its position in
    // adjacent halves, while the object's are four bytes apart.
    const Values link_placed{{link.u16(0x2C), 100}, {link.u16(0x2E), 180}, {link.u16(0x30), 300}};
    // A nonzero no_link comes back as it is, 4 here, and a set link_mark answers 1, both without
    // asking for a record. When resident_8003116C answers 0, that 0 still goes into link_word, so
    // the row starts with an old link there to show it. link_mark stays clear in that case, and a
    // later call asks again.
    play({"stage-e-01", make_link, {object}, placed},
         {
             {"made",
              {},
              {resident_8003116C, link},
              {{resident_8003116C, 515, 0, 0}},
              only({link_placed,
                    {link.u32(0x10), object},
                    {link_word, link},
                    {fixed_value, (160 << 16) + 256},
                    {link_mark, 1}}),
              1},
             {"none to be had", {link_word, link}, {}, {resident_8003116C}, only({link_word, 0}), 0},
             {"not linked", {no_link, 4}, {}, {}, only(), 4},
             {"made already", {link_mark, 1}, {}, {}, only(), 1},
         });
    // The last column is the answer: z is read as an unsigned half, so -5 comes back as 0xFFFB.
    play({"stage-e-01", follow_link, {object}, placed},
         {{"follows", linked, {}, {}, only(link_placed)},
          {"leaves the z half as it read it", {linked, {z, -5}}, {}, {}, any_stores(), 0xFFFB},
          {"without a link", {}, {}, {}, only()}});
    // The answer is 3 with or without a link, so it does not tell a caller whether one was
    // released.
    play({"stage-e-01", release_link, {object}}, {{"releases",
                                                   {{link_word, link}, {link_mark, 1}},
                                                   {},
                                                   {},
                                                   only({{link.u8(4), 3}, {link_word, 0}, {link_mark, 0}}),
                                                   3},
                                                  {"without a link", {}, {}, {}, only(), 3}});
    // The record's address comes from the object's word at +0xC0, and the resident's answer, 5, is
    // passed back. glow_counter starts at 9 so that its clearing shows.
    play({"stage-e-01", second_record_call, {object, 47}, {{object.u32(0xC0), second_record}, {glow_counter, 9}}},
         {{"calls resident_80051B04 on the second record",
           {},
           {resident_80051B04, 5},
           {{resident_80051B04, second_record, 12, 47}},
           only({glow_counter, 0}),
           5}});
}

}  // namespace
}  // namespace test::set_f

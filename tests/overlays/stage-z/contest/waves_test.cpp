/*
 * Drives the waves of the contest one step at a time: a leading member sends them and two
 * followers react to the signal byte it writes. Within a wave the signal becomes 1 when the
 * children are spawned, 2 when the count reaches 7 and 3 when another wave is due; 90 closes the
 * whole. Each member keeps its place in the step byte at +6, so a row sets a step, calls the entry
 * once and checks the calls and the memory after it. The followers take their wave steps from the
 * signal, which makes its order matter.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_38 = record(1);
// The widths decide what happens below zero: delay is a signed half and goes from 0 to -1, while
// runs is an unsigned byte and goes from 0 to 255.
constexpr Place phase = self.u8(5), step = self.u8(6), part_counter = self.u8(7), status = self.u8(0x70),
                delay = self.s16(0x40), waves = self.s16(0x42), fields = self.u8(0x5F), runs = self.u8(0xBF),
                byte_79 = self.u8(0x79), own = self.u8(0x7B);
constexpr Place signal_byte = mem.u8(0x800BF9EB), shared_counter = mem.u8(0x800BFA15),
                contest_choice = mem.u8(0x800BF9BC);
constexpr Address resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_80041768 = 0x80041768, resident_rand = 0x8009A450, shuffle_fields = 0x8011807C,
                  spawn_hop_object = 0x80133DA4;  // stage Z: spawns "one child object"
// A step that watches a sequence makes both calls; a step that waits for something else makes just
// the last one.
const Calls last{{resident_8004190C, self}}, running{{resident_80041098, self}, {resident_8004190C, self}};

// At the end of a wave the byte at +0x5F is copied to 0x800BFA15. With waves left, signal 3 goes
// out and a delay of 12 leads back to step 2. After the last wave no 3 is sent: step 5 waits for
// +0x79 to read 1 and then writes 90.
TEST(ContestWaves, TheLeadingMemberSendsWaves) {
    // One code address for each step from 0 to 6. Step 7 lies past the table and must do no more
    // than the last call.
    const Values table{
        {mem.u32(0x80109880), {0x80118288, 0x801182A8, 0x8011833C, 0x801183C8, 0x801183F4, 0x80118494, 0x801184D8}},
        {self.u32(0x38), linked_38}};
    // The byte at +0x5F and the shared counter differ here, 0x1B against 0x55, so that the copy at
    // the end of a wave shows.
    const Values wave{{step, 4}, {fields, 0x1B}, {shared_counter, 0x55}, {signal_byte, 1}};
    // The delay is lowered before it is tested, so both 1 and 0 start the wave. Each child gets
    // one bit, its index and two bits of +0x5F, lowest first: 0x1B is 00 01 10 11 in binary and
    // gives 3, 2, 1, 0. The count starts at 24, so 17 calls bring it to 7 and 7 more to 0. A
    // negative draw keeps its sign: 0xF0 is the low byte of -16.
    play({"stage-z-01", 0x80118238, {self}, table},
         {
             {"the step-0 sequence",
              {step, 0},
              {},
              {{resident_80040D68, self, 0x8013D4B4}, last},
              only({{status, 2}, {step, 1}})},
             {"its sequence playing", {{step, 1}, {status, 2}}, {}, running, only()},
             {"sets the waves up",
              {{step, 1}, {status, 255}, {fields, 9}},
              {resident_rand, {5, 4}},
              {resident_rand, resident_rand, running},
              only({{shared_counter, 6}, {contest_choice, 0x20}, {fields, 0}, {delay, 30}, {step, 2}, {waves, 9}})},
             {"a negative draw",
              {{step, 1}, {status, 255}},
              {resident_rand, {-4, -3}},
              {etc},
              {{contest_choice, 0xF0}, {waves, 8}}},
             {"waits out the delay", {{step, 2}, {delay, 2}}, {}, last, only({delay, 1})},
             {"the children",
              {{step, 2}, {delay, 1}, {shared_counter, 0xE4}, {fields, 0x1B}, {runs, 9}},
              {},
              {{shuffle_fields, self},
               {spawn_hop_object, self, 1, 0, 3},
               {spawn_hop_object, self, 2, 1, 2},
               {spawn_hop_object, self, 4, 2, 1},
               {spawn_hop_object, self, 8, 3, 0},
               {resident_80041768, self, 42, 4},
               last},
              only({{delay, 0}, {runs, 0}, {signal_byte, 1}, {step, 3}})},
             {"a delay past zero",
              {{step, 2}, {delay, 0}},
              {spawn_hop_object, 0},
              {etc, {resident_80041768, self, 42, 4}, last},
              {{delay, -1}, {step, 3}}},
             {"waits for the linked record's half +4 to read 1", {{step, 3}, {linked_38.u16(4), 2}}, {}, last, only()},
             {"the linked record's half +4 at 1",
              {{step, 3}, {linked_38.u16(4), 1}},
              {},
              last,
              only({{runs, 24}, {step, 4}})},
             {"count at 7",
              wave + Values{runs, 8},
              {},
              {{resident_80041768, self, 43, 4}, last},
              only({{runs, 7}, {signal_byte, 2}})},
             {"counting", wave + Values{runs, 12}, {}, last, only({runs, 11})},
             {"a count past zero", wave + Values{runs, 0}, {}, last, only({runs, 255})},
             {"another wave",
              wave + Values{{runs, 1}, {waves, 3}},
              {},
              last,
              only({{runs, 0}, {waves, 2}, {signal_byte, 3}, {step, 2}, {delay, 12}, {shared_counter, 0x1B}})},
             {"the last wave",
              wave + Values{{runs, 1}, {waves, 1}},
              {},
              last,
              only({{runs, 0}, {waves, 0}, {step, 5}, {shared_counter, 0x1B}})},
             {"waits to close", {step, 5}, {}, last, only()},
             {"closes",
              {{step, 5}, {byte_79, 1}, {part_counter, 3}},
              {},
              {{resident_80040D68, self, 0x8013CFB4}, last},
              only({{signal_byte, 90}, {status, 2}, {part_counter, 0}, {step, 6}})},
             {"the second closing",
              {{step, 6}, {status, 255}},
              {},
              {{resident_80040D68, self, 0x8013D50C}, running},
              only({{status, 2}, {part_counter, 1}})},
             {"finished",
              {{step, 6}, {status, 255}, {part_counter, 1}, {phase, 6}},
              {},
              running,
              only({{part_counter, 0}, {step, 0}, {phase, 7}})},
             {"a part past them", {{step, 6}, {status, 255}, {part_counter, 2}}, {}, running, only()},
             {"past the steps", {step, 7}, {}, last, only()},
         });
}

// Step 2 waits for signal 1, step 3 for 2, and step 4 for 3 or 90. A 3 leads back to step 2, which
// does not take it for a new wave, so a follower rests there until the next 1.
TEST(ContestWaves, TheFollowingMembersAnswer) {
    struct Follower {
        Address entry, table;
        std::vector<u32> cases;
        u32 step_0_sequence, closing;
    };
    // The second member has seven steps and the third six, because the second waits in a step of
    // its own between signal 90 and its closing sequence.
    const Follower second{0x80118C24,
                          0x801098EC,
                          {0x80118C64, 0x80118C74, 0x80118C98, 0x80118CC4, 0x80118CF0, 0x80118D30, 0x80118D78},
                          0x8013D694,
                          0x8013D6B4},
        third{0x80119310,
              0x80109938,
              {0x80119350, 0x80119360, 0x80119384, 0x801193B0, 0x801193DC, 0x8011944C},
              0x8013D7EC,
              0x8013D80C};
    for (const Follower& f : {second, third}) {
        SCOPED_TRACE(f.entry);
        const bool is_second = f.entry == second.entry;
        const int last_step = is_second ? 6 : 5;
        // The 17 at +0x7B must come back as the second argument of resident_80041768 when a
        // follower leaves the values 42 and 43 behind.
        Values table{own, 17};
        // Table entries are four bytes apart, and the sum grows with each pass until the rows
        // share the whole table.
        for (size_t i = 0; i < f.cases.size(); ++i) table = table + Values{mem.u32(f.table + 4 * i), f.cases[i]};
        play(
            {"stage-z-01", f.entry, {self}, table},
            {
                {"the step-0 sequence",
                 {step, 0},
                 {},
                 {{resident_80040D68, self, f.step_0_sequence}, last},
                 only({{status, 2}, {step, 1}})},
                {"its sequence playing", {{step, 1}, {status, 2}}, {}, running, only()},
                {"its sequence ended", {{step, 1}, {status, 255}}, {}, running, only({step, 2})},
                {"children out",
                 {{step, 2}, {signal_byte, 1}},
                 {},
                 {{resident_80041768, self, 42, 4}, last},
                 only({step, 3})},
                {"not yet out", {{step, 2}, {signal_byte, 3}}, {}, last, only()},
                {"count at 7",
                 {{step, 3}, {signal_byte, 2}},
                 {},
                 {{resident_80041768, self, 43, 4}, last},
                 only({step, 4})},
                {"another wave",
                 {{step, 4}, {signal_byte, 3}},
                 {},
                 {{resident_80041768, self, 17, 4}, last},
                 only({step, 2})},
                {"no new wave yet", {{step, 4}, {signal_byte, 2}}, {}, last, only()},
                {"signal 90",
                 {{step, 4}, {signal_byte, 90}},
                 {},
                 is_second ? last : Calls{{resident_80041768, self, 17, 4}, {resident_80040D68, self, f.closing}, last},
                 only(is_second ? Values{step, 5} : Values{{step, 5}, {status, 2}})},
                {"finished",
                 {{step, last_step}, {status, 255}, {part_counter, 1}, {phase, 6}},
                 {},
                 running,
                 only({{part_counter, 0}, {step, 0}, {phase, 7}})},
                {"the closing playing", {{step, last_step}, {status, 2}}, {}, running, only()},
                {"past the steps", {step, last_step + 1}, {}, last, only()},
            });
        if (is_second) {
            // Signal 90 just moves the second member to step 5. The calls that the third makes at
            // once wait here until +0x79 reads 1.
            play({"stage-z-01", f.entry, {self}, table},
                 {
                     {"waits for byte +0x79", {step, 5}, {}, last, only()},
                     {"closes",
                      {{step, 5}, {byte_79, 1}},
                      {},
                      {{resident_80041768, self, 17, 4}, {resident_80040D68, self, f.closing}, last},
                      only({{status, 2}, {step, 6}})},
                 });
        }
    }
}

}  // namespace
}  // namespace test

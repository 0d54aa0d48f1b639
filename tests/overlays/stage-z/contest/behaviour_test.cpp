/*
 * Runs three object routines of the stage-z-01 overlay from prepared memory and compares the calls
 * they make and the bytes they write with tables of expected rows. What differs between the three
 * sits in a Variant, and scene_of turns a Variant into the Scene that the rows start from. The
 * routines keep their place in memory: main_state leads from set-up to running the phases, then to
 * idling or handing the object on, while step and part_counter count inside a phase. The answers
 * of play_bout are supplied by the rows, so its own logic stays out of these tests.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// Bytes of the object's own record. The routines resume from them on the next call, so a row
// reaches a case by giving main_state, phase and step. In these rows a status of 2 goes with a
// sequence just started or still playing, and 255 with one that has ended.
constexpr Place main_state = self.u8(4), phase = self.u8(5), step = self.u8(6), part_counter = self.u8(7),
                trigger_code = self.u8(0x2B), status = self.u8(0x70), request_flag = self.u8(1);
// These lie at fixed addresses outside the record, so what one object writes here another can
// read. contest_choice packs two values: the pick in the upper four bits and a count in the low
// two, so 0x23 is pick 2 with count 3.
constexpr Place contest_choice = mem.u8(0x800BF9BC), progress_800BF9BD = mem.u8(0x800BF9BD),
                signal_byte = mem.u8(0x800BF9EB), shared_counter = mem.u8(0x800BFA15),
                progress_800BF92A = mem.u8(0x800BF92A);
constexpr Address resident_8007778C = 0x8007778C, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_80042354 = 0x80042354, resident_80077E7C = 0x80077E7C, resident_rand = 0x8009A450,
                  resident_print_to_buffer = 0x8009B0C0, play_bout = 0x80116BE4;

// The data that tells the three routines apart. table is the address of a jump table and cases
// holds the code addresses it must contain; the index is the phase, 0 to 10, so their order
// matters.
struct Variant {
    Address entry, set_up, table;
    std::vector<u32> cases;  // by phase
    // heading is written by the ordinary set-up, while y and z serve the fixed start. group is
    // added to a bout number to form one argument of play_bout: 0x10 + 2 = 0x12 is bout 2 of group
    // 0x10.
    int byte_7B, heading, y, z, group;
    Address turns, waves;
    // Passed through to play_bout as its last two arguments; its chain case plays them as its
    // first two sequences.
    u32 first_table, second_table;
    // closing is 0 in third, whose closing phase plays two sequences and is tested with their
    // addresses written out.
    Address closing, phase_10_sequence;
    int byte_7A;
};
const Variant first{0x80118574,
                    0x80117404,
                    0x801098C0,
                    {0x801186DC, 0x801186EC, 0x801186FC, 0x80118710, 0x801187A8, 0x801187BC, 0x801187C8, 0x801187D8,
                     0x801187EC, 0x80118864, 0x801188CC},
                    5,
                    0,
                    -8116,
                    11530,
                    0x00,
                    0x80117EE0,
                    0x80118238,
                    0x8013D454,
                    0x8013D494,
                    0x8013D52C,
                    0x8013D564,
                    64},
    second{0x80118DBC,
           0x801177EC,
           0x8010990C,
           {0x80118EDC, 0x80118EEC, 0x80118FAC, 0x80118FC0, 0x80118FCC, 0x80118FE0, 0x80118FEC, 0x80118FFC, 0x80119010,
            0x80119034, 0x8011909C},
           1,
           2560,
           -8076,
           11230,
           0x10,
           0x80118A9C,
           0x80118C24,
           0x8013D634,
           0x8013D674,
           0x8013D6C4,
           0x8013D704,
           65},
    third{0x80119490,
          0x80117CC4,
          0x80109950,
          {0x801195AC, 0x801195BC, 0x8011967C, 0x80119690, 0x8011969C, 0x801196B0, 0x801196BC, 0x801196CC, 0x801196E0,
           0x80119704, 0x801197DC},
          0,
          1536,
          -8076,
          11830,
          0x20,
          0x8011917C,
          0x80119310,
          0x8013D78C,
          0x8013D7CC,
          0,
          0x8013D884,
          66};

// Writes the jump table into memory word by word, entry i at table + 4 * i: for first, phase 3 is
// read from 0x801098C0 + 12 = 0x801098CC. Prints are ignored because the first routine makes two
// of them while running, and TheFirstPrintsAndRedraws is the test that looks at them.
Scene scene_of(const Variant& v) {
    Values table;
    for (size_t i = 0; i < v.cases.size(); ++i) table = table + Values{mem.u32(v.table + 4 * i), v.cases[i]};
    return {"stage-z-01", v.entry, {self}, table, {}, {resident_print_to_buffer}};
}

// Covers the states around the phases. Set-up depends on the answer of v->set_up: 0 leaves memory
// as it was, so the object tries again on its next call, and 1 lets it move on to main_state 1.
TEST(ContestObjects, SetUp) {
    for (const Variant* v : {&first, &second, &third}) {
        SCOPED_TRACE(v->entry);
        const bool is_first = v == &first;
        // v->set_up has to come before the heading is written: ContestSetUp shows that it zeroes
        // the half at 0x56, which would wipe out a heading stored earlier.
        const Calls set_up{{v->set_up, self},
                           {resident_object_set_state_table, self, 0x80140F7C, 0x800A3D18},
                           {resident_80041718, self, v->byte_7B, 0}};
        // Both bytes start at 7 so that a write of 0 shows. The first routine clears them; the
        // other two must leave the 7 standing, which is why it is listed as the expected value.
        const Values cleared = is_first ? Values{{signal_byte, 0}, {progress_800BF9BD, 0}}
                                        : Values{{signal_byte, 7}, {progress_800BF9BD, 7}};
        // With 255 in 0x800BF92A the position is fixed, the heading becomes 0 (for second, instead
        // of 2560) and phase starts at 10, so the object skips the contest and goes straight to
        // waiting for the trigger. Phase 11 lies just past the table's 11 entries: no phase code
        // runs, yet resident_8007778C is still called and trigger_code still cleared. A set
        // request flag adds the call to resident_800518FC.
        play(
            scene_of(*v),
            {
                {"not now", {{signal_byte, 7}, {progress_800BF9BD, 7}}, {v->set_up, 0}, {{v->set_up, self}}, only()},
                {"set up",
                 {{signal_byte, 7}, {progress_800BF9BD, 7}},
                 {v->set_up, 1},
                 set_up,
                 only(
                     cleared
                     + Values{{self.u8(0x7B), v->byte_7B}, {self.s16(0x56), v->heading}, {phase, 0}, {main_state, 1}})},
                {"0x800BF92A at 255: the fixed start",
                 {{progress_800BF92A, 255}, {signal_byte, 7}, {progress_800BF9BD, 7}},
                 {v->set_up, 1},
                 set_up,
                 only(cleared
                      + Values{{self.u8(0x7B), v->byte_7B},
                               {self.s16(0x2E), 15500},
                               {self.s16(0x32), v->y},
                               {self.s16(0x36), v->z},
                               {self.s16(0x56), 0},
                               {phase, 10},
                               {main_state, 1}})},
                {"idle", {main_state, 2}, {}, {}, only()},
                {"handed to resident_8007A624",
                 {{main_state, 3}, {progress_800BF9BD, 7}},
                 {},
                 {{resident_8007A624, self}},
                 only({progress_800BF9BD, is_first ? 0 : 7})},
                {"past the phases",
                 {{main_state, 1}, {phase, 11}, {trigger_code, 3}},
                 {},
                 {{resident_8007778C, self}},
                 only({trigger_code, 0})},
                {"request flag set",
                 {{main_state, 1}, {phase, 11}, {request_flag, 1}},
                 {},
                 {{resident_8007778C, self}, {resident_800518FC, self}},
                 only()},
            });
    }
}

// Phases 2, 4 and 7 come before the bouts in phases 3, 5 and 8, and the waves fill phase 6 between
// bouts 1 and 2. The bout number is added to the group, so second in phase 5 passes 0x10 + 1 =
// 0x11.
TEST(ContestObjects, HandPhasesToTheirRoutines) {
    for (const Variant* v : {&first, &second, &third}) {
        SCOPED_TRACE(v->entry);
        const Values running{{main_state, 1}, {trigger_code, 3}};
        // Holds what the phase rows share: resident_8007778C runs before the phase's own routine,
        // and trigger_code falls from 3 to 0 whichever of these phases ran. A row therefore names
        // just the call that its phase adds.
        const auto row = [&](const char* name, int p, Calls calls) {
            return Row{name,
                       running + Values{phase, p},
                       {},
                       Calls{{resident_8007778C, self}} + calls,
                       only({trigger_code, 0})};
        };
        play(scene_of(*v), {
                               row("phase 0", 0, {{0x801169D0, self}}),
                               row("phase 2, selector 0", 2, {{v->turns, self, 0}}),
                               row("phase 4, selector 1", 4, {{v->turns, self, 1}}),
                               row("phase 7, selector 2", 7, {{v->turns, self, 2}}),
                               row("bout 0", 3, {{play_bout, self, v->group, v->first_table, v->second_table}}),
                               row("bout 1", 5, {{play_bout, self, v->group + 1, v->first_table, v->second_table}}),
                               row("bout 2", 8, {{play_bout, self, v->group + 2, v->first_table, v->second_table}}),
                               row("waves", 6, {{v->waves, self}}),
                           });
    }
}

// The first routine changes contest_choice according to the answer of play_bout. A loss (-1) draws
// a new pick and moves the count on, a win of bout 0 takes a table entry, and a win of bout 1 or
// an answer of 0 leaves the choice alone.
TEST(ContestObjects, TheFirstPrintsAndRedraws) {
    const Values running{{main_state, 1}, {contest_choice, 0x16}, {shared_counter, 4}};
    const Calls prints{{resident_print_to_buffer, 0x801003B8, 0x801098A4, 0x16},
                       {resident_print_to_buffer, 0x801003B8, 0x801098B0, 4}};
    Scene scene = scene_of(first);
    // Prints matter in this test, so the list of ignored calls is emptied; the bout rows let them
    // pass with etc instead.
    scene.ignore = {};
    // The five entries that a draw selects by its remainder modulo 5. Their low four bits are 0,
    // which leaves room for the count.
    scene.given = scene.given + Values{mem.u8(0x8010989C), {0x40, 0x50, 0x60, 0x70, 0x80}};
    // The choice 0x16 has a count of 2 in its low two bits. Lost with a draw of 5: the count
    // becomes 3 and 5 % 3 = 2, giving 0x23. Won with 7: entry 7 % 5 = 2 is 0x60 and the count is
    // kept, giving 0x62. A remainder takes the sign of the draw, so -4 % 3 = -1 gives 0xF3, while
    // -3 % 5 = -3 matches no entry and is stored by itself as 0xFD, without the count. The first
    // lost row also pins registers s0 and s1 at the moment of the draw.
    play(scene, {
                    {"phase 1: the random pick",
                     running + Values{phase, 1},
                     {},
                     prints + Calls{{resident_8007778C, self}, {0x80117D6C, self}},
                     only()},
                    {"a bout goes on", running + Values{phase, 3}, {play_bout, 0}, {etc, play_bout}, only()},
                    {"a bout lost",
                     running + Values{phase, 3},
                     {{play_bout, -1}, {resident_rand, 5}},
                     {etc, play_bout, {resident_rand, with({{s0, 3}, {s1, 0x800BF870}})}},
                     only({contest_choice, 0x23})},
                    {"bout 2 lost",
                     running + Values{phase, 8},
                     {{play_bout, -1}, {resident_rand, -4}},
                     {etc, play_bout, resident_rand},
                     only({contest_choice, 0xF3})},
                    {"bout 0 won",
                     running + Values{phase, 3},
                     {{play_bout, 1}, {resident_rand, 7}},
                     {etc, play_bout, resident_rand},
                     only({contest_choice, 0x62})},
                    {"a negative draw",
                     running + Values{phase, 3},
                     {{play_bout, 1}, {resident_rand, -3}},
                     {etc, play_bout, resident_rand},
                     {contest_choice, 0xFD}},
                    {"bout 1 won", running + Values{phase, 5}, {play_bout, 1}, {etc, play_bout}, only()},
                });
}

// Phase 9 plays the closing and moves on to phase 10. Phase 10 waits at step 0, plays a sequence
// at step 1 when triggered, and goes back to step 0, so the object can be triggered again.
TEST(ContestObjects, CloseAndWaitForTheTrigger) {
    for (const Variant* v : {&first, &second, &third}) {
        SCOPED_TRACE(v->entry);
        const Values trigger_wait{{main_state, 1}, {phase, 10}};
        // In the first row resident_8007778C is called by the common part and then by phase 10
        // itself; an answer of 0 ends the phase there, though trigger_code is still cleared. While
        // the sequence plays, the phase sets request_flag, and because the flag is looked at after
        // the phase, resident_800518FC is called in the same run.
        play(scene_of(*v), {
                               {"resident_8007778C answers 0",
                                trigger_wait + Values{trigger_code, 3},
                                {resident_8007778C, 0},
                                {{resident_8007778C, self}, {resident_8007778C, self}},
                                only({trigger_code, 0})},
                               {"not triggered",
                                trigger_wait,
                                {resident_8007778C, 1},
                                {etc, {resident_8007778C, self}, {resident_80041098, self}, {resident_8004190C, self}},
                                only()},
                               {"triggered",
                                trigger_wait + Values{trigger_code, 3},
                                {resident_8007778C, 1},
                                {etc,
                                 {resident_8007778C, self},
                                 {resident_80042354, 1, 1},
                                 {resident_80040D68, self, v->phase_10_sequence},
                                 {resident_80041098, self},
                                 {resident_8004190C, self}},
                                only({{self.u8(0x7A), v->byte_7A}, {status, 2}, {step, 1}, {trigger_code, 0}})},
                               {"playing",
                                trigger_wait + Values{{step, 1}, {status, 2}},
                                {},
                                {etc,
                                 {resident_80077E7C, self},
                                 {resident_80041098, self},
                                 {resident_8004190C, self},
                                 {resident_800518FC, self}},
                                only({request_flag, 1})},
                               {"played",
                                trigger_wait + Values{{step, 1}, {status, 255}},
                                {},
                                {etc,
                                 {resident_80077E7C, self},
                                 {resident_80041098, self},
                                 {resident_8004190C, self},
                                 {resident_800518FC, self}},
                                only({{request_flag, 1}, {step, 0}})},
                           });
        if (v == &third) continue;
        const Values closing{{main_state, 1}, {phase, 9}};
        // Step 0 starts the sequence and step 1 waits for status 255. The end resets step as well
        // as part_counter, because phase 10 reads step 0 as waiting and 1 as playing. A step of 2
        // fits neither case and changes nothing.
        play(scene_of(*v),
             {
                 {"the closing sequence",
                  closing,
                  {},
                  {etc, {resident_80040D68, self, v->closing}, {resident_8004190C, self}},
                  only({{status, 2}, {step, 1}})},
                 {"closing",
                  closing + Values{{step, 1}, {status, 2}},
                  {},
                  {etc, {resident_80041098, self}, {resident_8004190C, self}},
                  only()},
                 {"closed",
                  closing + Values{{step, 1}, {status, 255}, {part_counter, 3}},
                  {},
                  {etc, {resident_80041098, self}, {resident_8004190C, self}},
                  only({{part_counter, 0}, {step, 0}, {phase, 10}})},
                 {"past its steps", closing + Values{step, 2}, {}, {etc, {resident_8004190C, self}}, only()},
             });
    }
    // signal_byte starts at 7 so that its clearing shows: it must survive the start of both parts
    // and become 0 when the closing ends.
    const Values closing{{main_state, 1}, {phase, 9}, {signal_byte, 7}};
    // part_counter tells the two parts apart. At status 255 a 0 starts the second sequence, and a
    // 1 ends the closing. The byte at 0x7A is 70 for the second part, or 71 when 0x800BFB26 is 1;
    // the row for 71 checks that byte alone.
    play(scene_of(third),
         {
             {"the first part",
              closing,
              {},
              {etc, {resident_80040D68, self, 0x8013D81C}, {resident_8004190C, self}},
              only({{status, 2}, {part_counter, 0}, {step, 1}})},
             {"the second part",
              closing + Values{{step, 1}, {status, 255}},
              {},
              {etc, {resident_80040D68, self, 0x8013D84C}, {resident_80041098, self}, {resident_8004190C, self}},
              only({{self.u8(0x7A), 70}, {status, 2}, {part_counter, 1}})},
             {"the second part, 0x800BFB26 set",
              closing + Values{{step, 1}, {status, 255}, {mem.u8(0x800BFB26), 1}},
              {},
              {etc},
              {self.u8(0x7A), 71}},
             {"closed",
              closing + Values{{step, 1}, {status, 255}, {part_counter, 1}},
              {},
              {etc, {resident_80041098, self}, {resident_8004190C, self}},
              only({{signal_byte, 0}, {part_counter, 0}, {step, 0}, {phase, 10}})},
         });
}

// In phase 1 the second and third routines wait for shared_counter to reach 4, play one sequence
// and pass to phase 2. The first and second sequences in the row names are alternatives chosen by
// 0x800BF92A, not two played in turn.
TEST(ContestObjects, TheOthersWaitForTheCounter) {
    for (const Variant* v : {&second, &third}) {
        SCOPED_TRACE(v->entry);
        const bool is_second = v == &second;
        // Nonzero values in signal_byte and part_counter make their clearing visible when the
        // sequence starts, and show that nothing is touched while the counter is at 3.
        const Values waiting{{main_state, 1}, {phase, 1}, {signal_byte, 7}, {part_counter, 5}};
        play(scene_of(*v),
             {
                 {"short of 4", waiting + Values{shared_counter, 3}, {}, {{resident_8007778C, self}}, only()},
                 {"the first sequence",
                  waiting + Values{shared_counter, 4},
                  {},
                  {etc, {resident_80040D68, self, is_second ? 0x8013D58C : 0x8013D72C}},
                  only({{signal_byte, 0}, {part_counter, 0}, {status, 2}, {step, 1}})},
                 {"the second sequence",
                  waiting + Values{{shared_counter, 4}, {progress_800BF92A, 1}},
                  {},
                  {etc, {resident_80040D68, self, is_second ? 0x8013D5DC : 0x8013D75C}},
                  {step, 1}},
                 {"played",
                  waiting + Values{{step, 1}, {status, 255}},
                  {},
                  {etc, {resident_8004190C, self}, {resident_80041098, self}},
                  only({{step, 0}, {phase, 2}})},
                 {"past its steps", waiting + Values{step, 2}, {}, {{resident_8007778C, self}}, only()},
             });
    }
}

}  // namespace
}  // namespace test

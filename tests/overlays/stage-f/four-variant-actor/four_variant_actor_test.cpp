/*
 * Runs another actor of overlay stage-f-01 from given memory and call answers, and compares the
 * calls and writes that result. The dispatcher sets the actor up by picking one of four variants
 * from global bytes, then runs that variant's routine each active frame and clears the event byte.
 * A variant places the actor, waits for event 3, plays sequences and turns back. Three of them can
 * hand over by changing the variant byte and zeroing the step, so the next frame starts with the
 * new variant's placement.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address dispatcher = 0x80121AB4, first = 0x80120FD4, second = 0x801211B0, third = 0x8012168C,
                  last = 0x801218B0;
constexpr Address set_table = 0x80040CDC, resident_80041718 = 0x80041718, resident_test = 0x8007778C,
                  resident_80077E7C = 0x80077E7C, step_table = 0x80041098, turn = 0x80041438,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, release = 0x8007A624,
                  start = 0x80040D68, gate = 0x80130CF8, wide_choice = 0x80130D80;
// Step selects the part of a variant and sub the stage inside it. Starting a sequence writes 2 to
// status, and the code moves on when it reads 255.
constexpr Place state = self.u8(4), step = self.u8(5), sub = self.u8(6), event = self.u8(0x2B), variant = self.u8(0x5E),
                status = self.u8(0x70), flag_byte = self.u8(0x28);
constexpr Place progress_9D7 = mem.u8(0x800BF9D7), progress_800BF816 = mem.u8(0x800BF816),
                event_number = mem.u8(0x800BF817), progress_80F = mem.u8(0x800BF80F), progress_9D9 = mem.u8(0x800BF9D9);

// The second and last variants make no call while event_number differs from 6, nor does the second
// while 0x800BF816 is 0. Rows that override either value show that early return.
const Values in_the_room = {{progress_800BF816, 1}, {event_number, 6}};
// The first variant calls step_table in its tail, after any turn. The others call it before they
// read status, so their frames end with the short form.
const Calls short_closing = {{resident_8004190C, self}}, full_closing = {{step_table, self}, {resident_8004190C, self}};

TEST(FourVariantActor, SetUpChoosesTheVariant) {
    // The with clause requires self.u8(0x7B) to hold 23 already when the second call is made.
    const Calls set_up = {{set_table, self, 0x8014005C, 0x800A3D18},
                          {resident_80041718, self, 23, 0, with({self.u8(0x7B), 23})}};
    // These three halfwords are filled with 0xEE beforehand so that clearing them shows. The
    // heading at 0x56 is among them.
    const Values cleared = {{self.u16(0x54), {0, 0, 0}}, {self.u8(0x7B), 23}, {state, 1}};
    // In 0x800BF9D7, 0 and 1 pick variant 0 and 3 picks variant 2. With 2, byte 0x800BF8DB
    // decides: 255 gives variant 3 and 254 gives variant 1. The state is raised by adding 1 to
    // what memory holds after the calls, so a callee that writes 5 leaves 6, not 1.
    play({"stage-f-01", dispatcher, {self}, {fill(self + 0x54, 6, 0xEE), {step, 4}}},
         {
             {"0x800BF9D7 at 0", {progress_9D7, 0}, {}, set_up, only(cleared + Values{{variant, 0}})},
             {"0x800BF9D7 at 1", {progress_9D7, 1}, {}, set_up, only(cleared + Values{{variant, 0}})},
             {"0x800BF9D7 at 3", {progress_9D7, 3}, {}, set_up, only(cleared + Values{{variant, 2}})},
             {"0x800BF9D7 at 2, last choice",
              {{progress_9D7, 2}, {mem.u8(0x800BF8DB), 255}},
              {},
              set_up,
              only(cleared + Values{{variant, 3}})},
             {"0x800BF9D7 at 2",
              {{progress_9D7, 2}, {mem.u8(0x800BF8DB), 254}},
              {},
              set_up,
              only(cleared + Values{{variant, 1}})},
             {"0x800BF9D7 at 200, last choice",
              {{progress_9D7, 200}, {mem.u8(0x800BF8DB), 255}},
              {},
              set_up,
              only(cleared + Values{{variant, 3}})},
             {"the state is read again after the calls",
              {progress_9D7, 0},
              {resident_80041718, sets({state, 5}, 0)},
              set_up,
              only(cleared + Values{{variant, 0}, {state, 6}})},
         });
}

TEST(FourVariantActor, ActiveFramesRunTheVariant) {
    // The event is cleared in every state 1 row, even for variant 4, which has no routine, so it
    // lasts one frame; the other states leave it. Resident_800518FC depends on self.u8(1), which
    // the variants set to 1 before they call resident_80077E7C.
    play({"stage-f-01", dispatcher, {self}, {{state, 1}, {event, 3}}},
         {
             {"first", {variant, 0}, {}, {{first, self}}, only({event, 0})},
             {"second", {variant, 1}, {}, {{second, self}}, only({event, 0})},
             {"third, with a request",
              {{variant, 2}, {self.u8(1), 1}},
              {},
              {{third, self}, {resident_800518FC, self}},
              only({event, 0})},
             {"last", {variant, 3}, {}, {{last, self}}, only({event, 0})},
             {"none", {{variant, 4}, {self.u8(1), 1}}, {}, {{resident_800518FC, self}}, only({event, 0})},
             {"idle", {state, 2}, {}, {}, only()},
             {"ending", {state, 3}, {}, {{release, self}}, only()},
             {"past the states", {state, 4}, {}, {}, only()},
         });
}

TEST(FourVariantActor, FirstVariant) {
    // Placement runs on into the trigger, so one call can go from step 0 to step 2. A gate answer
    // of 0 leads to step 2 and nonzero to step 3. The value 2 in 0x800BF9D7 hands over to the
    // second variant whatever the step. A resident_test answer of 0 ends the call without the
    // closing calls. Sub is zeroed at the trigger because step 3 uses it to tell its second
    // sequence from the turn after it.
    play({"stage-f-01", first, {self}, {{progress_9D7, 1}, {flag_byte, 0xFF}}},
         {
             {"gives way to the second", {{progress_9D7, 2}, {step, 3}}, {}, {}, only({{variant, 1}, {step, 0}})},
             {"placed, resident_test answers 0",
              {},
              {},
              {{resident_test, self}},
              only({{self.u16(0x56), 3072}, {flag_byte, 0x7F}, {step, 1}})},
             {"placed, and triggered at once, gate query 0",
              {event, 3},
              {resident_test, 1},
              {{resident_test, self}, {wide_choice, 1}, gate, {start, self, 0x8013F730}, short_closing},
              only({{self.u16(0x56), 3072}, {flag_byte, 0x7F}, {step, 2}, {sub, 0}, {status, 2}})},
             {"gate query nonzero: the step takes the event code",
              {{step, 1}, {event, 3}, {sub, 7}},
              {{resident_test, 1}, {gate, 1}},
              {{resident_test, self}, {wide_choice, 1}, gate, {start, self, 0x800A3D18}, short_closing},
              only({{step, 3}, {sub, 0}, {status, 2}})},
             {"another event",
              {{step, 1}, {event, 2}},
              {resident_test, 1},
              {{resident_test, self}, short_closing},
              only()},
             {"turning back while the sequence runs",
              {{step, 2}, {status, 2}},
              {},
              {{resident_80077E7C, self, with({self.u8(1), 1})}, full_closing},
              only({self.u8(1), 1})},
             {"turned back",
              {{step, 2}, {status, 255}},
              {turn, 1},
              {{resident_80077E7C, self}, {turn, self, 3072, 256}, full_closing},
              only({{self.u8(1), 1}, {step, 1}})},
             {"the second sequence",
              {{step, 3}, {status, 255}, {self.u8(0x7A), 9}},
              {},
              {{resident_80077E7C, self}, {start, self, 0x80134020, with({self.u8(0x7A), 0})}, full_closing},
              only({{self.u8(1), 1}, {self.u8(0x7A), 0}, {status, 2}, {sub, 1}})},
             {"the turn after the second sequence",
              {{step, 3}, {sub, 1}, {status, 255}},
              {turn, 1},
              {{resident_80077E7C, self}, {turn, self, 3072, 256}, full_closing},
              only({{self.u8(1), 1}, {step, 1}})},
             {"past the second sequence",
              {{step, 3}, {sub, 2}, {status, 255}},
              {},
              {{resident_80077E7C, self}, full_closing},
              only({self.u8(1), 1})},
             {"past the steps", {step, 4}, {}, short_closing, only()},
         });
}

TEST(FourVariantActor, FirstVariantSecondEntry) {
    // Entry is in the middle of the first variant, so the registers that earlier code would have
    // loaded are supplied, with the record in s0. The step byte is not given: the path rests on
    // the registers, and must match the row "the second sequence".
    const Values live = {{v1, 3}, {v0, 3}, {s0, self}, {s2, 1}, {s3, 2}, {sub, 0}, {status, 255}};
    play({"stage-f-01", 0x80121040, {}, live}, {{"goes on with the second sequence",
                                                 {},
                                                 {},
                                                 {{resident_80077E7C, self}, {start, self, 0x80134020}, full_closing},
                                                 only({{self.u8(1), 1}, {self.u8(0x7A), 0}, {status, 2}, {sub, 1}})}});
}

// One code address per step from 0 to 4. The foreign word replaces the entry for step 2, and that
// jump comes before any call.
const Values second_steps = {{mem.u32(0x80109908), {0x801211F4, 0x8012122C, 0x801212C4, 0x80121308, 0x801213F0}}};

TEST(FourVariantActor, SecondVariantWaitsAndTurns) {
    // Placement sets bit 0x80 of the flag byte, so 1 becomes 0x81, where the first variant clears
    // it. In step 2 step_table runs before status is read, so a sequence that ends during this
    // call is followed by the turn at once. Turn answers 0 in that row, and the step stays 2.
    play({"stage-f-01", second, {self}, second_steps + in_the_room},
         {
             {"placed with byte 0x800BF816 clear",
              {{event_number, 5}, {flag_byte, 1}},
              {},
              {},
              only({{self.u16(0x2E), 1816},
                    {self.u16(0x32), -2688},
                    {self.u16(0x36), 6248},
                    {self.u16(0x56), 1024},
                    {flag_byte, 0x81},
                    {step, 1}})},
             {"with byte 0x800BF816 clear", {{step, 1}, {progress_800BF816, 0}, {event, 3}}, {}, {}, only()},
             {"resident_test answers 0", {step, 1}, {}, {{resident_test, self}}, only()},
             {"gate query 0",
              {{step, 1}, {event, 3}},
              {resident_test, 1},
              {resident_test, {wide_choice, 1}, gate, {start, self, 0x8013F730}, short_closing},
              only({{step, 2}, {sub, 0}, {status, 2}})},
             {"gate query nonzero",
              {{step, 1}, {event, 3}},
              {{resident_test, 1}, {gate, 1}},
              {resident_test, {wide_choice, 1}, gate, {start, self, 0x800A3CD0}, short_closing},
              only({{step, 3}, {sub, 0}, {status, 2}})},
             {"turned back",
              {{step, 2}, {status, 255}},
              {turn, 1},
              {{resident_80077E7C, self}, {step_table, self}, {turn, self, 1024, 256}, short_closing},
              only({{self.u8(1), 1}, {step, 1}})},
             {"the status is read after the script step",
              {{step, 2}, {status, 2}},
              {step_table, sets({status, 255}, 0)},
              {resident_80077E7C, step_table, {turn, self, 1024, 256}, short_closing},
              only({self.u8(1), 1})},
             {"past the steps", {step, 5}, {}, short_closing, only()},
             {.name = "a foreign step word",
              .given = {{step, 2}, {mem.u32(0x80109908 + 8), 0x80100000}},
              .calls = {},
              .holds = only(),
              .exit = 0x80100000},
         });
}

TEST(FourVariantActor, SecondVariantSteps) {
    const Calls step_frame = {{resident_80077E7C, self}, {step_table, self}, short_closing};
    // Status is 255 throughout, so sub alone separates the four stages, one per call. The last
    // needs exactly 1 in 0x800BF80F. It then writes 3 to 0x800BF9D7, the value for which set-up
    // picks variant 2, the same variant that step 4 hands over to.
    play({"stage-f-01", second, {self}, second_steps + Values{{step, 3}, {status, 255}}},
         {
             {"sequence 0x80134030",
              {sub, 0},
              {},
              {resident_80077E7C, step_table, {start, self, 0x80134030}, short_closing},
              only({{self.u8(1), 1}, {status, 2}, {sub, 1}})},
             {"the main actor's state 33",
              {sub, 1},
              {},
              step_frame,
              only({{self.u8(1), 1}, {mem.u8(0x800E7E85), {33, 0}}, {sub, 2}})},
             {"6 into 0x800BF818",
              {sub, 2},
              {},
              step_frame,
              only({{self.u8(1), 1}, {mem.u8(0x800BF818), 6}, {mem.u16(0x800E7EEA), 0x2006}, {sub, 3}})},
             {"waits for 1 in 0x800BF80F", {{sub, 3}, {progress_80F, 2}}, {}, step_frame, only({self.u8(1), 1})},
             {"writes 3 to 0x800BF9D7",
              {{sub, 3}, {progress_80F, 1}},
              {},
              step_frame,
              only({{self.u8(1), 1}, {progress_9D7, 3}, {progress_9D9, 1}, {sub, 0}, {step, 4}})},
         });
}

TEST(FourVariantActor, SecondVariantEnd) {
    // Step 3 left 1 in 0x800BF9D9, and this step starts nothing until that byte is 0. Starting the
    // closing sequence also clears the 0x2006 that step 3 put in 0x800E7EEA. The hand-over leaves
    // sub at 1, and the third variant zeroes it when it starts a sequence.
    play({"stage-f-01", second, {self}, second_steps + Values{{step, 4}, {mem.u16(0x800E7EEA), 0x2006}}},
         {
             {"held back, the main actor's run gate set all the same",
              {{sub, 0}, {progress_9D9, 1}},
              {},
              short_closing,
              only({mem.u8(0x800E7E81), 1})},
             {"the closing sequence",
              {sub, 0},
              {},
              {{start, self, 0x801340D4}, short_closing},
              only({{mem.u8(0x800E7E81), 1}, {mem.u16(0x800E7EEA), 0}, {status, 2}, {sub, 1}})},
             {"to the third variant",
              {{sub, 1}, {status, 255}},
              {},
              {{step_table, self}, short_closing},
              only({{mem.u8(0x800E7E81), 1}, {variant, 2}, {step, 0}})},
             {"still playing",
              {{sub, 1}, {status, 3}},
              {},
              {{step_table, self}, short_closing},
              only({mem.u8(0x800E7E81), 1})},
         });
}

TEST(FourVariantActor, ThirdVariant) {
    // The gate is asked when the first sequence ends, not at the trigger. An answer of 0 starts
    // 0x8013F780; nonzero starts 0x80134020, with self.u8(0x7A) already 3 at the call. The trigger
    // puts 3 in self.u8(0) and the finished turn puts 9. Byte 0x800BFA2C at 10 needs no event and
    // leads to step 3, whose end sets bit 0x80 of the flag byte and hands over to the last
    // variant.
    play({"stage-f-01", third, {self}, {{flag_byte, 0xFF}}},
         {
             {"placed, then the closing sequence at once",
              {mem.u8(0x800BFA2C), 10},
              {resident_test, 1},
              {{resident_test, self}, {start, self, 0x8013413C}, short_closing},
              only({{self.u16(0x56), 1024},
                    {self.u16(0x2E), 8772},
                    {self.u16(0x32), -2688},
                    {self.u16(0x36), 14338},
                    {flag_byte, 0x7F},
                    {step, 3},
                    {status, 2},
                    {sub, 0}})},
             {"triggered: no gate query",
              {{step, 1}, {event, 3}, {sub, 5}},
              {resident_test, 1},
              {resident_test, {wide_choice, 1}, {start, self, 0x800A3D18}, short_closing},
              only({{self.u8(0), 3}, {status, 2}, {sub, 0}, {step, 2}})},
             {"resident_test answers 0", {{step, 1}, {event, 3}}, {}, {resident_test}, only()},
             {"the gate answers 0: its second sequence",
              {{step, 2}, {status, 255}},
              {},
              {resident_80077E7C, step_table, gate, {start, self, 0x8013F780}, short_closing},
              only({{self.u8(1), 1}, {status, 2}, {sub, 1}})},
             {"gate query nonzero: its second sequence",
              {{step, 2}, {status, 255}},
              {gate, 1},
              {resident_80077E7C, step_table, gate, {start, self, 0x80134020, with({self.u8(0x7A), 3})}, short_closing},
              only({{self.u8(1), 1}, {self.u8(0x7A), 3}, {status, 2}, {sub, 1}})},
             {"turned back",
              {{step, 2}, {sub, 1}, {status, 255}},
              {turn, 1},
              {resident_80077E7C, step_table, {turn, self, 1024, 256}, short_closing},
              only({{self.u8(1), 1}, {self.u8(0), 9}, {step, 1}})},
             {"to the last variant",
              {{step, 3}, {status, 255}, {flag_byte, 0x01}},
              {},
              {resident_80077E7C, step_table, short_closing},
              only({{self.u8(1), 1}, {variant, 3}, {step, 0}, {flag_byte, 0x81}})},
             {"past the steps", {step, 4}, {}, short_closing, only()},
         });
}

TEST(FourVariantActor, LastVariant) {
    // Trigger and turn work as in the third variant. The height is -2720 when 0x800BFE56 holds
    // 0x80 and -2688 at 0x7F. After a nonzero gate answer, byte 0x800BF91B at 255 puts 10 in
    // self.u8(0x7A), and 254 puts 9. Step 3 makes only the closing call, so this variant hands
    // over to no other.
    play(
        {"stage-f-01", last, {self}, in_the_room},
        {
            {"placed on the raised floor",
             {{mem.u16(0x800BFE56), 0x80}, {event_number, 2}},
             {},
             {},
             only({{self.u16(0x2E), 1816},
                   {self.u16(0x36), 6248},
                   {self.u16(0x32), -2720},
                   {self.u16(0x56), 1024},
                   {flag_byte, 0x80},
                   {step, 1}})},
            {"placed on the floor",
             {{mem.u16(0x800BFE56), 0x7F}, {event_number, 2}},
             {},
             {},
             only({{self.u16(0x2E), 1816},
                   {self.u16(0x36), 6248},
                   {self.u16(0x32), -2688},
                   {self.u16(0x56), 1024},
                   {flag_byte, 0x80},
                   {step, 1}})},
            {"triggered",
             {{step, 1}, {event, 3}},
             {resident_test, 1},
             {resident_test, {wide_choice, 1}, {start, self, 0x800A3D18}, short_closing},
             only({{self.u8(0), 3}, {status, 2}, {sub, 0}, {step, 2}})},
            {"the first choice",
             {{step, 2}, {status, 255}, {mem.u8(0x800BF91B), 255}},
             {gate, 1},
             {resident_80077E7C, step_table, gate, {start, self, 0x80134020, with({self.u8(0x7A), 10})}, short_closing},
             only({{self.u8(1), 1}, {self.u8(0x7A), 10}, {status, 2}, {sub, 1}})},
            {"the second choice",
             {{step, 2}, {status, 255}, {mem.u8(0x800BF91B), 254}},
             {gate, 1},
             {resident_80077E7C, step_table, gate, {start, self, 0x80134020}, short_closing},
             only({{self.u8(1), 1}, {self.u8(0x7A), 9}, {status, 2}, {sub, 1}})},
            {"turned back",
             {{step, 2}, {sub, 1}, {status, 255}},
             {turn, 1},
             {resident_80077E7C, step_table, {turn, self, 1024, 256}, short_closing},
             only({{self.u8(1), 1}, {self.u8(0), 9}, {step, 1}})},
            {"no closing sequence of its own", {step, 3}, {}, short_closing, only()},
        });
}

}  // namespace
}  // namespace test

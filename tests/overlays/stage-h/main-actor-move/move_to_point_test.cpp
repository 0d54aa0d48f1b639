/*
 * Runs the move_to_point routine of stage-h-01 on hand-laid records and checks the calls it makes,
 * the values it leaves and its answer. The first call measures the way and turns it into a step;
 * later calls count remaining down from 4096 and place the main actor by what is left. The answer
 * stays 0 until nothing is left and is 1 from then on. The last test covers the event call that
 * can go out during the move.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), target = record(1), linked = record(2), main = Record{0x800E7E80};
constexpr Address move_to_point = 0x8011A620, resident_isqrt = 0x80084080, resident_atan2 = 0x80085690,
                  resident_80041438 = 0x80041438, resident_object_change_state = 0x80054D14,
                  resident_80054DAC = 0x80054DAC, resident_80074590 = 0x80074590;
// remaining is a part of the way in 1/4096, while dx and dz keep the whole way. speed_or_step
// changes its meaning: before the first call it is a speed in 1/256 of a unit, afterwards the part
// of 4096 taken per call. 0x1900 is 25 units, which over 500 units gives 4096 * 25 / 500 = 204,
// rounded down.
constexpr Place remaining = self.s16(0x44), dx = self.s16(0x48), dz = self.s16(0x4C), speed_or_step = self.u16(0x64),
                heading_to_target = self.s16(0x66), event_flags = self.u16(0x68), kept_state = self.u16(0x72),
                move_state = self.u8(0x78), turn_mode = target.s16(10), main_x = main.u16(0x2E),
                main_z = main.u16(0x36), main_heading = main.u16(0x56), scratch_1F80017C = mem.u16(0x1F80017C);

/// From (100, 200) to (400, 600): 500 units, 50 calls at the default speed.
const Values from_start{{self.u32(0x6C), target},    {self.u16(0x74), {400, 600}}, {main_x, 100}, {main_z, 200},
                        {target.u16(4), {400, 600}}, {kept_state, 0x0123}};
// With no speed given the step comes from 10 units a call: 500 / 10 = 50 and 4096 / 50 = 81,
// rounded down. The pair at main.u8(5) covers bytes 5 and 6; FirstCall starts byte 6 at 9 so that
// its reset to 0 shows.
const Values measured{{main.u8(5), {33, 0}}, {dx, 300}, {dz, 400}, {remaining, 4096}, {speed_or_step, 81}};

TEST(MainActorMove, FirstCall) {
    // The angle is taken of (-dz, dx), with z negated, and cut to 12 bits, so a negative atan2
    // result still gives a heading from 0 to 4095.
    const s32 heading = *math::compute(math::atan2, -400, 300) & 0xFFF;
    const Calls measures{{resident_isqrt, 400 * 400 + 300 * 300}};
    // turn_mode picks what follows the measuring. Modes 0 and 1 end the call there, mode 1 with
    // the turn begun; -1 and 2 go on to the change state call, and mode 2 shows a step already
    // taken, 4096 - 81 = 4015. In the short case the distance is 1, less than the 10 units of one
    // call, and the step is 4096, the whole way at once.
    play({"stage-h-01", move_to_point, {self}, from_start + Values{main.u8(6), 9}},
         {
             {"no turn", {turn_mode, 0}, {}, measures, only(measured + Values{{move_state, 2}}), 0},
             {"turns first",
              {turn_mode, 1},
              {},
              measures + Calls{{resident_atan2, -400, 300}, {resident_80041438, main, heading, 256}},
              only(measured + Values{{move_state, 1}, {heading_to_target, heading}}),
              0},
             {"faces at once",
              {turn_mode, -1},
              {resident_80041438, 1},
              measures
                  + Calls{{resident_atan2, -400, 300},
                          {resident_atan2, -400, 300},
                          {resident_80041438, main, heading, 256},
                          {resident_object_change_state, main, 0x123, 4}},
              {{move_state, 2}, {heading_to_target, heading}, {main_heading, heading}},
              0},
             {"turns on the way",
              {turn_mode, 2},
              {},
              measures
                  + Calls{resident_atan2,
                          {resident_80041438, main, heading, 256},
                          {resident_object_change_state, main, 0x123, 4}},
              {{move_state, 1}, {remaining, 4015}},
              0},
             {"a speed of its own", {{turn_mode, 0}, {speed_or_step, 0x1900}}, {}, measures, {speed_or_step, 204}, 0},
             {"shorter than one step",
              {{turn_mode, 0}, {self.u16(0x74), {101, 201}}},
              {},
              {resident_isqrt},
              {{speed_or_step, 4096}, {remaining, 4096}},
              0},
             {"unknown state", {move_state, 3}, {}, {}, only(), 0},
         });
}

TEST(MainActorMove, MovesToTheEndPoint) {
    // Three calls' worth: the step is 1365, so the remaining part runs 2731, 1366, 1, 0.
    Machine machine("stage-h-01");
    // The end point is held twice: the measuring reads self + 0x74, the moving reads target + 4.
    // Both must change together, or the main actor ends elsewhere than was measured. 30 units at
    // 10 a call give 4096 / 3 = 1365.
    machine.given(from_start + Values{{self.u16(0x74), {130, 200}}, {target.u16(4), {130, 200}}, {turn_mode, 0}});
    EXPECT_EQ(machine.call(move_to_point, self), 0);
    EXPECT_THAT(machine, Holds({{speed_or_step, 1365}, {move_state, 2}}));
    for (const s32 left : {2731, 1366, 1}) {
        EXPECT_EQ(machine.call(move_to_point, self), 0);
        EXPECT_EQ(machine[remaining], left);
    }
    // Three steps of 1365 leave 1 over because the division rounded down, so it takes a fourth
    // moving call to end; that one would pass 0 and is held there.
    EXPECT_EQ(machine.call(move_to_point, self), 1);
    EXPECT_THAT(machine, Holds({{remaining, 0}, {main_x, 130}, {main_z, 200}}));
    // Called looks at the latest call alone: the moving calls before it made the change state call
    // as well.
    EXPECT_THAT(machine, Called({{resident_object_change_state, main, 0x123, 4}, {resident_80054DAC, main, 2, 4}}));
    // The end goes on answering 1, with its closing call each time.
    EXPECT_EQ(machine.call(move_to_point, self), 1);
    EXPECT_THAT(machine, Called({{resident_object_change_state, main, 0x123, 4}, {resident_80054DAC, main, 2, 4}}));
}

TEST(MainActorMove, Moving) {
    const Values moving{{self.u32(0x6C), target}, {target.u16(4), {1000, 2000}}, {move_state, 2}, {kept_state, 0x0FFF}};
    const Call keeps{resident_object_change_state, main, 0xFFF, 4};
    // The position is worked back from the end, end - d * remaining / 4096, so rounding does not
    // add up from call to call. In the first case x is 1000 - 400 * 1024 / 4096 = 900. For dz
    // -4097 with 1 left the quotient is -1, giving 2001; rounding down would give 2002. The top
    // bit of kept_state is left out of the state passed on, and when set it drops the closing
    // call.
    play({"stage-h-01", move_to_point, {self}, moving},
         {
             {"a step",
              {{remaining, 2048}, {speed_or_step, 1024}, {dx, 400}, {dz, -400}},
              {},
              {keeps},
              only({{remaining, 1024}, {main_x, 900}, {main_z, 2100}}),
              0},
             {"rounds towards zero",
              {{remaining, 1}, {dx, -1}, {dz, -4097}},
              {},
              {keeps},
              only({{main_x, 1000}, {main_z, 2001}}),
              0},
             {"a step past the end leaves +0x44 at 0",
              {{remaining, 100}, {speed_or_step, 1365}, {dx, 5}},
              {},
              {keeps, {resident_80054DAC, main, 2, 4}},
              only({{remaining, 0}, {main_x, 1000}, {main_z, 2000}}),
              1},
             {"no closing call",
              {{remaining, 100}, {speed_or_step, 1365}, {kept_state, 0x8FFF}},
              {},
              {keeps},
              only({{remaining, 0}, {main_x, 1000}, {main_z, 2000}}),
              1},
             {"turn mode 1 waits for the turn",
              {{move_state, 1}, {turn_mode, 1}},
              {resident_80041438, 1},
              {resident_80041438},
              only({move_state, 2}),
              0},
             {"turning goes on",
              {{move_state, 1}, {turn_mode, 3}, {remaining, 4096}, {speed_or_step, 4096}},
              {resident_80041438, 0},
              {resident_80041438, keeps, resident_80054DAC},
              {{move_state, 1}, {remaining, 0}},
              1},
         });
}

TEST(MainActorMove, Events) {
    // 0x91 has its top bit set and must arrive as 0x91, while the byte after it must arrive as -3,
    // so the two are read with different signedness. A step of 16 keeps the move far from its end.
    const Values moving{{self.u32(0x6C), target}, {move_state, 2},     {remaining, 4096},       {speed_or_step, 16},
                        {self.u8(0x6A), 0x91},    {self.s8(0x6B), -3}, {main.u32(0x38), linked}};
    const Calls event_calls{resident_object_change_state, {resident_80074590, 0x91, 0, -3}};
    const Calls silent{resident_object_change_state};
    // Bit 0 of event_flags selects the masked mode: 7 & 8 is 0 and the event goes out, 7 & 9 is 1
    // and it does not. Bit 0x80 selects the edge mode, where 0x40 remembers that the byte at
    // linked + 4 was already 1, so the event goes out once per rise and again only after a fall
    // has cleared 0x40.
    play({"stage-h-01", move_to_point, {self}, moving},
         {
             {"no event flags", {}, {}, silent, {}, 0},
             {"masked, 0x1F80017C sharing no bit with the flags",
              {{event_flags, 7}, {scratch_1F80017C, 0x0008}},
              {},
              event_calls,
              {event_flags, 7},
              0},
             {"masked, 0x1F80017C sharing a bit with the flags",
              {{event_flags, 7}, {scratch_1F80017C, 0x0009}},
              {},
              silent,
              {event_flags, 7},
              0},
             {"masked by the whole word", {{event_flags, 0x0101}, {scratch_1F80017C, 0x0100}}, {}, silent, {}, 0},
             {"neither mode", {event_flags, 0x40}, {}, silent, {event_flags, 0x40}, 0},
             {"edge rises", {{event_flags, 0x80}, {linked.u8(4), 1}}, {}, event_calls, {event_flags, 0xC0}, 0},
             {"edge held", {{event_flags, 0xC0}, {linked.u8(4), 1}}, {}, silent, {event_flags, 0xC0}, 0},
             {"edge falls", {event_flags, 0xC0}, {}, silent, {event_flags, 0x80}, 0},
         });
}

}  // namespace
}  // namespace test

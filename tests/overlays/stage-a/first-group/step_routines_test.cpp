/*
 * Runs small step routines of stage-a that are called again and again: one that has more to do
 * returns 0 and keeps its place in the phase byte at +0x78, and a nonzero result means it is
 * finished. The two jump routines aim at a target, fly an arc by fixed-point speeds and snap to
 * the landing point. The main actor routines write a state into the record at 0x800E7E80 and then
 * wait for a condition. The last group finishes within one call and takes its value from +0x72.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// linked is the record that the spawn call answers; its word at +0x10 must then point back to
// self. The main actor sits at a fixed address and is not passed as an argument.
constexpr Record self = record(0), linked = record(1), main_actor_record{0x800E7E80};
constexpr Address resident_80031220 = 0x80031220, resident_80041718 = 0x80041718, resident_80074590 = 0x80074590;
// wait_call_counter and source_value are the same halfword at +0x72: the waiting step counts in
// it, while the single-call steps read their parameter from it.
constexpr Place phase = self.u8(0x78), call_counter = self.s16(0x40), x = self.s16(0x2E), y = self.s16(0x32),
                z = self.s16(0x36), vertical_speed = self.s16(0x4A), wait_call_counter = self.u16(0x72),
                source_value = self.u16(0x72);

Values at(int at_x, int at_y, int at_z) { return {{x, at_x}, {y, at_y}, {z, at_z}}; }

// Fixed answers keep the expected speeds independent of real trigonometry; the cases check
// separately which differences and angles are passed in.
const Answers bearings = {{math::atan2, 300}, {math::cos, -4000}, {math::sin, 800}};
// Derived from the answers above: the angle 300 is stored negated, cos -4000 / 16 gives -250, and
// sin 800 / 16 is negated to -50. 416 is added to the vertical speed on each flight call, and 3072
// is the speed that scales both horizontal directions.
const Values aimed = {{self.s16(0x56), -300},
                      {self.s16(0x48), -250},
                      {self.s16(0x4C), -50},
                      {self.s16(0x50), 416},
                      {self.s16(0x44), 3072}};

// Phases run from spawning a linked object, through moving to -8452, waiting and rising to -8652,
// to the flight in phase 4. The wait ends on the call that finds the counter at 29, and the phase
// moves on whether or not an object was spawned.
TEST(JumpArcSteps, AfterAWait) {
    // Five entries serve phases 0 to 4. Phase 5 must not index past them: it changes nothing and
    // returns 0.
    const Values table = {mem.u32(0x8010A178), {0x801316E0, 0x80131700, 0x80131740, 0x8013177C, 0x80131868}};
    // Directions chosen for whole steps: -256 * 3072 / 65536 = -12 for x and 64 * 3072 / 65536 = 3
    // for z.
    const Values flying = {{phase, 4}, aimed, {self.s16(0x48), -256}, {self.s16(0x4C), 64}};
    // The vertical speed grows by 416 before it is applied at 1/256 scale: -928 becomes -512, so y
    // moves by -2. It is capped at 14336, or 56 units a call, as from -9000 to -8944. Landing
    // needs a speed that is no longer negative: -416 becomes 0 and lands at -8898, whereas -512
    // flies on. The aim takes target less position, 5788 - 5708 = 80 and 13441 - 13745 = -304.
    play({"stage-a", 0x8013169C, {self}, table, bearings},
         {
             {"spawns the linked object",
              {},
              {resident_80031220, linked},
              {{resident_80031220, 2326, 0, -30}},
              only({{phase, 1}, {linked.u32(0x10), self}}),
              0},
             {"none spawned", {}, {}, {resident_80031220}, only({phase, 1}), 0},
             {"moves along y", {{phase, 1}, {y, -8469}}, {}, {}, only({y, -8453}), 0},
             {"reaches -8452",
              {{phase, 1}, {y, -8453}, {call_counter, 9}},
              {},
              {},
              only({{y, -8452}, {call_counter, 0}, {phase, 2}}),
              0},
             {"waits", {{phase, 2}, {call_counter, 28}}, {}, {}, only({call_counter, 29}), 0},
             {"is placed", {{phase, 2}, {call_counter, 29}}, {}, {}, {at(13745, 0, 5708), {phase, 3}}, 0},
             {"rising", {{phase, 3}, {y, -8452}}, {}, {}, only({y, -8468}), 0},
             {"aims",
              {{phase, 3}, at(13745, -8644, 5708)},
              {},
              {{math::atan2, 80, -304},
               {math::cos, -300},
               {math::sin, -300},
               {resident_80074590, 7, 2, 0},
               {resident_80041718, self, 11, 8}},
              only({aimed, {vertical_speed, -10240}, {y, -8652}, {phase, 4}}),
              0},
             {"no landing test while the vertical speed is negative",
              {flying, at(13700, -8700, 5708), {vertical_speed, -928}},
              {},
              {},
              only({at(13688, -8702, 5711), {vertical_speed, -512}}),
              0},
             {"snaps to the target x and z",
              {flying, at(13453, -9000, 0), {vertical_speed, 14000}},
              {},
              {},
              only({at(13441, -8944, 5788), {vertical_speed, 14336}}),
              0},
             {"lands",
              {flying, at(13700, -8898, 0), {vertical_speed, -416}},
              {},
              {{resident_80041718, self, 1, 8}},
              {at(13441, -8898, 5788), {phase, 4}},
              1},
             {"no such phase", {phase, 5}, {}, {}, only(), 0},
         });
}

// The second jump starts where the first one lands and heads for 13106, -8452, 5968, then rises by
// 16 a call to -8652.
TEST(JumpArcSteps, ThenARise) {
    // Here landing depends on y alone. From -8400 the speed -5728 moves y by about -22, which is
    // still at or below the target level, so it lands while moving upwards. For the spawn call y
    // is lowered by 70 to -8382 and afterwards set to -8452.
    play({"stage-a", 0x80131964, {self}, {}, bearings},
         {
             {"aims",
              at(13441, -8898, 5788),
              {},
              {{math::atan2, 180, -335}, math::cos, math::sin, {resident_80041718, self, 11, 8}},
              only({aimed, {vertical_speed, -6144}, {phase, 1}}),
              0},
             {"flight goes on",
              {{phase, 1}, aimed, {vertical_speed, -6144}, at(13400, -8452, 0)},
              {},
              {},
              {{y, -8475}, {phase, 1}},
              0},
             {"lands whatever the vertical speed",
              {{phase, 1}, aimed, {vertical_speed, -6144}, at(13400, -8400, 0)},
              {},
              {{resident_80041718, self, 0, 8},
               {resident_80074590, 7, 2, 0},
               {0x800312D4, 2314, self + 0x2C, -10, with({y, -8382})}},
              {at(13106, -8452, 5968), {phase, 2}},
              0},
             {"rises", {{phase, 2}, {y, -8452}}, {}, {}, only({y, -8468}), 0},
             {"rise ends", {{phase, 2}, {y, -8644}}, {}, {}, only({y, -8652}), 1},
         });
}

// The aim reads z before x; each step of the flight reads its direction before the speed.
TEST(JumpArcSteps, ReadsInTheGamesOrder) {
    // z and x are the first two loads before atan2 and belong to its first and second argument.
    const Accesses aims = {load(z), load(x), math::atan2};
    // x is finished, store included, before z is begun. The position is updated as a 32-bit word
    // at +0x2C, whose upper half is the 16-bit x at +0x2E, so the fraction carries over between
    // calls.
    const Accesses flight = {load(self.s16(0x48)), load(self.s16(0x44)), load(self.s32(0x2C)), store(self.s32(0x2C)),
                             load(self.s16(0x4C)), load(self.s16(0x44)), load(self.s32(0x34)), store(self.s32(0x34))};
    play({"stage-a", 0x80131964, {self}, {}, bearings},
         {{.name = "aims", .given = at(13441, -8898, 5788), .accesses = Accesses{etc} + aims + Accesses{etc}},
          {.name = "flight goes on",
           .given = {{phase, 1}, aimed, {vertical_speed, -6144}, at(13400, -8452, 0)},
           .accesses = Accesses{etc} + flight + Accesses{etc}}});
}

// The first call sets +5 of the main actor to 31 and clears +6. Later calls wait until bit 0x80
// has been seen set on 16 calls in a row; one call with the bit clear puts the count back to 0.
TEST(MainActorStateSteps, SetsState31AndAwaitsABit) {
    constexpr Place awaited = mem.u8(0x800BFA3F);
    // 0x7F sets the other seven bits to show that they do not count. The step ends on the call
    // that raises the count from 15 to 16.
    play({"stage-a", 0x80132488, {self}},
         {
             {"starts",
              {{wait_call_counter, 5}, {mem.u16(0x1F800190), {1, 1}}, {main_actor_record.u8(6), 1}},
              {},
              {{0x80054DAC, main_actor_record, 2, 4}},
              only({{wait_call_counter, 0},
                    {mem.u16(0x1F800190), {0, 0}},
                    {main_actor_record.u8(5), {31, 0}},
                    {phase, 1}}),
              0},
             {.name = "reads its phase before it clears the count",
              .accesses = {etc, 0x80054DAC, etc, load(phase, 0), store(wait_call_counter, 0), store(phase, 1)}},
             {"bit clear",
              {{phase, 1}, {wait_call_counter, 15}, {awaited, 0x7F}},
              {},
              {},
              only({wait_call_counter, 0}),
              0},
             {"counting",
              {{phase, 1}, {wait_call_counter, 14}, {awaited, 0x80}},
              {},
              {},
              only({wait_call_counter, 15}),
              0},
             {"over", {{phase, 1}, {wait_call_counter, 15}, {awaited, 0x80}}, {}, {}, only({wait_call_counter, 16}), 1},
         });
}

// Both routines write 58 to +5 of the main actor and then return 0 until that byte reads 33. They
// differ in how they use +0x6F, and only the first requires one of the flag bits.
TEST(MainActorStateSteps, SetState58AndAwait33) {
    constexpr Address set_6F_then_await = 0x8013263C, resident_8004ED0C = 0x8004ED0C;
    constexpr Place number = main_actor_record.u8(0x6F), flag_bits = main_actor_record.u16(0x17E);
    // The four bytes from +4 are written together; the given word 0x01010101 makes the stores of
    // zero at +6 and +7 visible.
    const Values entered = {
        {main_actor_record.u8(4), {4, 58, 0, 0}}, {mem.u32(0x1F80023C), 0x2104}, {mem.u8(0x800BF81E), 0}, {phase, 1}};
    // Without flag bit 0x80 or 0x100 the first routine returns 1 at once and leaves the actor
    // alone, so the caller does not wait for a state that was not set. The second routine stores
    // 17 in +0x6F: an old value of 5 is passed on along with it, while an old value of 0 takes the
    // other callee. A case with its own start runs that routine in place of the common one.
    play(
        {"stage-a", 0x80132564, {self}, {{number, 5}, {main_actor_record.u32(4), 0x01010101}, {mem.u8(0x800BF81E), 1}}},
        {
            {"neither flag bit 0x80 nor 0x100", {flag_bits, 0x40}, {}, {}, only(), 1},
            {"passes +0x6F and clears it",
             {flag_bits, 0x80},
             {},
             {{resident_8004ED0C, 5, 3}},
             only({entered, {number, 0}}),
             0},
            {"flag bit 0x100", {flag_bits, 0x100}, {}, {resident_8004ED0C}},
            {"awaiting", {phase, 1}, {}, {}, only(), 0},
            {"state 33 again", {{phase, 1}, {main_actor_record.u8(5), 33}}, {}, {}, only(), 1},
            {.name = "passes +0x6F to resident_8004EDDC",
             .calls = {{0x8004EDDC, 5, 17}},
             .holds = only({entered, {number, 17}}),
             .result = 0,
             .start = set_6F_then_await},
            {.name = "+0x6F is 0",
             .given = {number, 0},
             .calls = {{resident_8004ED0C, 17, 0}},
             .holds = {number, 17},
             .start = set_6F_then_await},
            {.name = "state 33 again, 17 set",
             .given = {{phase, 1}, {main_actor_record.u8(5), 33}},
             .result = 1,
             .start = set_6F_then_await},
        });
}

// These routines have no phase to keep. The spawning one returns 1 even if no record is answered,
// and then it must not write the link.
TEST(SingleCallSteps, AnswerInOneCall) {
    // 0x1234 shows that the copying steps take the low byte, 0x34. 0x100 has a low byte of 0 yet
    // stores 1 in +0xBF, so that step tests the whole halfword for nonzero.
    play({"stage-a", 0x80132754, {self}, {source_value, 0x1234}},
         {
             {"spawns a linked object",
              {},
              {resident_80031220, linked},
              {{resident_80031220, 2329, 0, -30}},
              only({linked.u32(0x10), self}),
              1},
             {"none spawned", {}, {}, {resident_80031220}, only(), 1},
             {.name = "flag clear", .result = 2, .start = 0x80132468},
             {.name = "flag set", .given = {mem.u8(0x800BFB53), 1}, .result = 3, .start = 0x80132468},
             {.name = "+0xBF set",
              .given = {source_value, 0x100},
              .result = 1,
              .stores = {self.u8(0xBF), 1},
              .start = 0x8013271C},
             {.name = "+0xBF cleared",
              .given = {source_value, 0},
              .result = 1,
              .stores = {self.u8(0xBF), 0},
              .start = 0x8013271C},
             {.name = "copies into +0x7B", .result = 1, .stores = {self.u8(0x7B), 0x34}, .start = 0x80132740},
             {.name = "copies into +0x5F", .result = 1, .stores = {self.u8(0x5F), 0x34}, .start = 0x80132794},
         });
}

}  // namespace
}  // namespace test

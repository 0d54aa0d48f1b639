/*
 * Checks an actor that waits for the reference point to come close and then runs one routine per
 * phase. State 0 goes through set-up, an activation check and a wait; an accepted range moves the
 * main state to 1, where the phase byte selects the routine to call.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Place sub_state = self.u8(5);  // of state 0

TEST(RangeTriggeredPhaseActor, WaitsForRangeAndRunsItsPhase) {
    constexpr Address step_colour_stream = 0x80123B90;  // stage B: "the timed row-upload routine"
    constexpr Address check_activation = 0x801231E0;    // stage B: "the set-up routine"
    constexpr Address resident_80078240 = 0x80078240;
    constexpr Place phase = self.u8(0x5E);
    // The stale phase 7 shows that activation resets the phase: without that, main state 1 would
    // start from whatever the byte held.
    const Values waiting = {{sub_state, 2}, {phase, 7}};
    // The arguments 9, -22 and 27 are the reference (10, -20, 30) less the actor's (1, 2, 3), and
    // an answer of 1000 is the last one accepted. In phase 1 the called routine must still see
    // contact at 1, so the byte is cleared only after the call.
    play({"stage-b-03", 0x80123CB0, {self}, {position(self, 1, 2, 3), {mem.s16(0x1F800160), {10, -20, 30}}}},
         {
             {"set-up",
              {},
              {},
              {{step_colour_stream, 0}, {check_activation, self, 0x80141590}},
              only({{sub_state, 1}, {self.u8(0xBF), 208}, {self.u16(0x78), {41, 4, 1024, 26}}})},
             {"the set-up routine", {sub_state, 1}, {}, {check_activation}, only()},
             {"an answer of 1000",
              waiting,
              {resident_80078240, 1000},
              {{resident_80078240, 9, -22, 27}},
              only({{main_state, {1, 0}}, {phase, 0}})},
             {"an answer of 1001", waiting, {resident_80078240, 1001}, {resident_80078240}, only()},
             {.name = "byte 0x1F80027A set", .given = {waiting, {mem.u8(0x1F80027A), 1}}, .holds = only()},
             {.name = "main actor +0 is 6", .given = {waiting, {main_actor_record.u8(0), 6}}, .holds = only()},
             {.name = "byte 0x800BF80D set", .given = {waiting, {mem.u8(0x800BF80D), 1}}, .holds = only()},
             {"phase 0",
              {main_state, 1},
              {resident_8007778C, 1},
              {resident_8007778C, {step_colour_stream, 1}, {resident_80051844, self}, {0x8012333C, self}}},
             {"phase 1",
              {{main_state, 1}, {phase, 1}, {contact, 1}},
              {},
              {resident_8007778C, {0x80123584, self, with({contact, 1})}},
              {contact, 0}},
             {"phase 2", {{main_state, 1}, {phase, 2}}, {}, {resident_8007778C, {0x8012379C, self, 0x801415B0}}},
         });
}

// The range is measured along x, y and z in turn, each the reference's coordinate less the actor's.
TEST(RangeTriggeredPhaseActor, MeasuresTheRangeAlongEachAxisInTurn) {
    constexpr Place ref_position = mem.s16(0x1F800160);
    // The order of the loads is fixed here because a reordered version could pass the same
    // differences. The -20 expected in a3 is the reference's raw y, still in that register when
    // the call is made.
    play({"stage-b-03", 0x80123CB0, {self}, {{sub_state, 2}, position(self, 1, 2, 3), {ref_position, {10, -20, 30}}}},
         {{.name = "waiting",
           .accesses = {etc,
                        load(self.u8(5)),
                        load(ref_position),
                        load(self.u16(0x2E)),
                        load(mem.u16(0x1F800162)),
                        load(self.u16(0x32)),
                        load(mem.u16(0x1F800164)),
                        load(self.u16(0x36)),
                        {0x80078240, 9, -22, 27, with({a3, -20})},
                        etc}}});
}

}  // namespace
}  // namespace test::objects

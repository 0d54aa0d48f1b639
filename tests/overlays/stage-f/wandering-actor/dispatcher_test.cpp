/*
 * Checks the behaviour of an actor that either stands or wanders, from set-up to its end. State 0
 * writes the starting values, then goes to state 1 or replaces its own behaviour through a table,
 * depending on the spawn parameter. State 1 runs one of two bodies, brings the registration in
 * line with the request byte and moves to state 3 when the countdown is at 2; state 3 hands the
 * actor to resident_8007A624. The routines behind it are also played alone: starting values,
 * registering, and keeping the registration.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), entry = record(1);
// The first is the dispatcher; the other three are routines it relies on, each with a test of its
// own below.
constexpr Address wandering_behaviour = 0x8011FA0C, register_actor = 0x8011EF34, give_starting_values = 0x80120004,
                  keep_registration = 0x8012009C;
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_800519E0 = 0x800519E0, resident_8007ADDC = 0x8007ADDC, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624, standing_body = 0x8011F6A4, wandering_body = 0x8011F7F4;
// Bit 0x80 of the spawn parameter chooses a full actor, and bits 0x40 and 0x20 choose what it is
// registered with. registration_mark is 0 or 1 as far as the toggle is concerned; with other
// values it does nothing.
constexpr Place request_byte = self.u8(1), spawn_parameter = self.u8(3), main_state = self.u8(4),
                registration_mark = self.u8(0x5E), byte_5F = self.u8(0x5F), progress_800BFE56 = mem.u16(0x800BFE56),
                recreation_countdown = mem.u8(0x800BF9D9);

Values dimensions(int half_80, int half_82, int half_84, int half_86) {
    return {{self.u16(0x80), half_80}, {self.u16(0x82), half_82}, {self.u16(0x84), half_84}, {self.u16(0x86), half_86}};
}

// What every set-up writes besides the dimensions, over a record of 0xEE.
const Values starting_values{
    {self.u8(0), 9},    {self.u16(0x58), 0}, {self.u16(0x54), 0}, {self.u8(0x0B), 128}, {self.u32(0x3C), 0x80180000},
    {self.u8(0x2B), 0}, {self.u8(0x29), 0},  {self.u8(0x5E), 0}};
// The fill makes a field that should become 0 differ beforehand. The word at 0x800ECF90 is what
// ends up at +0x3C.
const Values given_start = fill(self, 0x100, 0xEE) + Values{{mem.u32(0x800ECF90), 0x80180000}};

TEST(WanderingActor, StartingValues) {
    // The same values come from the set-up state of the behaviour and from the routine that func_8012A018's set-up
    // calls.
    const Rows rows{
        {"bit 0x80 of 0x800BFE56 clear, whatever the parameter",
         {spawn_parameter, 0x40},
         {},
         {},
         only(starting_values + dimensions(192, 384, 224, 364))},
        {"bit 0x80 of 0x800BFE56 set",
         {{progress_800BFE56, 0x80}, {spawn_parameter, 0xBF}},
         {},
         {},
         only(starting_values + dimensions(128, 256, 160, 325))},
        {"bit 0x80 of 0x800BFE56 set, bit 0x40",
         {{progress_800BFE56, 0x80}, {spawn_parameter, 0x40}},
         {},
         {},
         only(starting_values + dimensions(128, 256, 160, 320))},
    };
    play({"stage-f-01", give_starting_values, {self}, given_start}, rows);
}

TEST(WanderingActor, SetsUpOrConvertsByItsParameter) {
    // The record at +0x14 supplies the last argument of the state-table call from its word 12, and
    // +0x7B supplies the code 23.
    const Values full{{self.u8(3), 0x80}, {self.u32(0x14), entry}, {entry.u32(12), 0x80170000}, {self.u8(0x7B), 23}};
    // Without bit 0x80 the low bits of the parameter index the table at 0x80133B20: 0x45 reads
    // entry 5, bit 0x40 taking no part. The word becomes the new behaviour at +0x1C. Entry 6 holds
    // 0, which is stored as well, but then the actor goes to resident_8007A624 and +0x56 is not
    // written. Neither way moves main_state on.
    play({"stage-f-01",
          wandering_behaviour,
          {self},
          given_start + full + Values{{main_state, 0}, {mem.u32(0x80133B20 + 4 * 5), 0x80125604}}},
         {
             {"a full actor takes its state table and its resident_80041718 code",
              {},
              {},
              {{resident_object_set_state_table, self, 0x8014005C, 0x80170000}, {resident_80041718, self, 23, 0}},
              only(starting_values + dimensions(192, 384, 224, 364) + Values{{main_state, 1}})},
             {"without bit 0x80 it is registered and turns into another behaviour",
              {spawn_parameter, 0x45},
              {},
              {{register_actor, self}},
              only(starting_values + dimensions(192, 384, 224, 364)
                   + Values{{self.u32(0x1C), 0x80125604}, {self.u16(0x56), 0}})},
             {"a conversion entry of 0 hands it to resident_8007A624",
              {spawn_parameter, 0x46},
              {},
              {register_actor, {resident_8007A624, self}},
              only(starting_values + dimensions(192, 384, 224, 364) + Values{{self.u32(0x1C), 0}})},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {main_state, 4}, {}, {}, only()},
         });
}

TEST(WanderingActor, RunsItsBodyAndKeepsItsRegistration) {
    // The bytes at +0x29 and +0x2B start nonzero so that clearing them shows; every row expects
    // both at 0.
    const Values active{{main_state, 1}, {self.u8(0x29), 5}, {self.u8(0x2B), 3}};
    const Values cleared{{self.u8(0x29), 0}, {self.u8(0x2B), 0}};
    // A byte_5F of 0x11 selects the wandering body, 0 the standing one. resident_800518FC is
    // called whenever the request is set, even if registering has just failed. In that case the
    // mark stays 0, which is why the next frame tries again. A countdown of 2 still lets the body
    // run and then sets state 3.
    const Rows rows{
        {"a standing actor, no request", {}, {}, {{standing_body, self}}, only(cleared)},
        {"a wandering actor is requested and registered",
         {{byte_5F, 0x11}, {request_byte, 1}},
         {{register_actor, 1}},
         {{wandering_body, self}, {register_actor, self}, {resident_800518FC, self}},
         only(cleared + Values{{registration_mark, 1}})},
        {"the registration answers 0: tried again next frame",
         {request_byte, 1},
         {},
         {standing_body, register_actor, resident_800518FC},
         only(cleared)},
        {"the request cleared again: the registration goes",
         {registration_mark, 1},
         {},
         {standing_body, {resident_8007ADDC, self}},
         only(cleared + Values{{registration_mark, 0}})},
        {"registered and requested",
         {{registration_mark, 1}, {request_byte, 1}},
         {},
         {standing_body, resident_800518FC},
         only(cleared)},
        {"other marks are left alone", {{registration_mark, 2}, {request_byte, 0}}, {}, {standing_body}, only(cleared)},
        {"the countdown at 2 ends it after the frame",
         {recreation_countdown, 2},
         {},
         {standing_body},
         only(cleared + Values{{main_state, 3}})},
    };
    play({"stage-f-01", wandering_behaviour, {self}, active}, rows);
}

// Bit 0x20 of the parameter selects 16 instead of 15, and bit 0x40 the word at 0x800ECFB4 instead
// of 0x800ECFB0. The last argument starts at 0x80131618 and grows by 0x78 for bit 0x80 of
// 0x800BFE56 and by 0xF0 for bit 0x40, so both together give 0x80131780. The result is inverted:
// an answer of 0 from resident_800519E0 means success and returns 1.
TEST(WanderingActor, RegistersWithTheTableOfItsParameter) {
    const Values table_words{{mem.u32(0x800ECFB0), 0x80181000}, {mem.u32(0x800ECFB4), 0x80182000}};
    play({"stage-f-01", register_actor, {self}, table_words},
         {
             {"bit 0x80 of 0x800BFE56 clear",
              {spawn_parameter, 0x00},
              {},
              {{resident_800519E0, self, 15, 0x80181000, 0x80131618}},
              only(),
              1},
             {"bit 0x80 of 0x800BFE56 clear, bits 0x40 and 0x20",
              {spawn_parameter, 0x60},
              {},
              {{resident_800519E0, self, 16, 0x80182000, 0x80131708}},
              only(),
              1},
             {"bit 0x80 of 0x800BFE56 set",
              {{progress_800BFE56, 0x80}, {spawn_parameter, 0x20}},
              {},
              {{resident_800519E0, self, 16, 0x80181000, 0x80131690}},
              only(),
              1},
             {"bit 0x80 of 0x800BFE56 set, bit 0x40",
              {{progress_800BFE56, 0x80}, {spawn_parameter, 0x40}},
              {},
              {{resident_800519E0, self, 15, 0x80182000, 0x80131780}},
              only(),
              1},
             {"resident_800519E0 answers nonzero", {}, {{resident_800519E0, 1}}, {resident_800519E0}, only(), 0},
         });
}

// It acts only when mark and request disagree: 0 with a request registers, 1 without one
// unregisters. The mark is set only after a nonzero answer. resident_800518FC is not called here,
// so that call belongs to the dispatcher.
TEST(WanderingActor, RegistrationToggle) {
    play({"stage-f-01", keep_registration, {self}},
         {
             {"unregistered, no request", {}, {}, {}, only()},
             {"requested",
              {request_byte, 1},
              {{register_actor, 1}},
              {{register_actor, self}},
              only({registration_mark, 1})},
             {"the registration answers 0", {request_byte, 1}, {}, {register_actor}, only()},
             {"registered and requested", {{registration_mark, 1}, {request_byte, 1}}, {}, {}, only()},
             {"the request cleared",
              {registration_mark, 1},
              {},
              {{resident_8007ADDC, self}},
              only({registration_mark, 0})},
             {"other marks", {{registration_mark, 7}, {request_byte, 1}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test

// The transfer actors' behaviour routine: the set-up from the kind's tables and its variants, the main states, the
// frame handlers with their notices, and the flow controller's entry into the set-up.
#include "tests/support/machine.h"

namespace test {
namespace {

// The main state at +4 divides the routine: 0 sets the actor up, 1 runs its frame, 3 passes it to
// a resident routine, and other values do nothing. Both set-up and frame pick code by the link id
// from tables of 20 words, and a link id of 20 or more skips that choice. A frame runs the
// handler's state routine, then the notice step, then a common tail. The notice phase at +7 joins
// the first two: a state routine sets it to 1, and the notice step requests the notice and times
// it.
constexpr Record self = record(0), notice = record(1);
constexpr Address run_transfer_actor = 0x8010B24C;
constexpr Address resident_80051B70 = 0x80051B70, resident_80072EFC = 0x80072EFC, resident_8007E038 = 0x8007E038,
                  resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
// Apart from the exit sequence, these are the state routines that read the selector and target
// halves which the set-up variants fill in. The handler tests expect them as calls with the actor
// as argument and do not look at what they do.
constexpr Address run_exit_sequence = 0x8010A67C, sided_transfer = 0x8010A7E8, short_transfer = 0x8010AC00,
                  run_transfer_or_in_place = 0x8010ADC4, run_transfer_without_in_place = 0x8010B08C;
constexpr Place main_state = self.u8(4), link = self.u8(3), notice_phase = self.u8(7), notice_timer = self.u16(0x0E),
                notice_record = self.u32(0x14), flag_29 = self.u8(0x29), byte_174 = mem.u8(0x800E7FF4);

// Two bytes for each link id: the argument for resident_80051B70, then the zone. Entry 20 would
// lie at 0x8010D2AC + 40 = 0x8010D2D4, which is the start of the offset table.
constexpr Address set_up_entry(u32 id) { return 0x8010D2AC + 2 * id; }
// Twelve bytes for each link id: halves at 0, 2 and 4, a byte at 6, and the two extents as halves
// at 8 and 10. The entry of link id 2 is at 0x8010D2EC.
constexpr Address offset_entry(u32 id) { return 0x8010D2D4 + 12 * id; }
// The word for link id 20 would be at 0x801090E0 + 80 = 0x80109130, which is already the frame
// table's first word. The bound on the link id is what keeps a set-up from jumping into a frame
// handler.
constexpr Place set_up_case(u32 id) { return mem.u32(0x801090E0 + 4 * id); }
constexpr Place frame_case(u32 id) { return mem.u32(0x80109130 + 4 * id); }

// ---- set-up ----

/// Link id 2, with set-up argument 7 and zone 5; its offset entry's halves 0 and 4 are taken less the actor's x of 100
/// and z of 50, and its extent A is negative, so that its half rounds toward zero.
const Values link_two{{main_state, 0},
                      {link, 2},
                      {self.u16(0x56), 0x123},
                      {self.u8(0x28), 0x05},
                      {self.u16(0x2E), 100},
                      {self.u16(0x36), 50},
                      {mem.u8(set_up_entry(2)), {7, 5}},
                      {mem.u16(offset_entry(2)), {0x200, 0x10, 0x30}},
                      {mem.u8(offset_entry(2) + 6), 9},
                      {mem.u16(offset_entry(2) + 8), {0xFFF9, 41}}};

/// What the set-up stores before the variant, for link id 2.
const Values set_up_of_link_two{{self.u8(0xBF), 1},
                                {self.u16(0x50), 0},
                                {main_state, 1},
                                {self.u16(0x5A), 0x123},
                                {self.u8(0x28), 0x85},
                                {self.u8(0x2A), 5},
                                {self.u16(0x60), 0x200 - 100},
                                {self.u16(0x62), 0x10},
                                {self.u16(0x64), 0xFFFE},
                                {self.u8(0x5F), 9},
                                {self.s16(0x82), -7},
                                {self.s16(0x80), -3},
                                {self.u8(0), 1},
                                {self.u16(0x86), 41},
                                {self.u16(0x84), 20},
                                {self.u8(0x46), 1},
                                {flag_29, 0},
                                {self.u8(0x5E), 0}};

// The values follow from link_two: 0x200 - 100 is 412, 0x30 - 50 is -2 and so 0xFFFE, and bit 0x80
// is added to 0x05. The extent 0xFFF9 is -7 and its half is -3; a plain arithmetic shift would
// give -4. The half of 41 is 20.
TEST(StageSTransferDriver, SetUpFillsTheRecordFromTheKindsTables) {
    // When resident_80051B70 answers nonzero nothing may be stored, above all not the main state,
    // because its 0 is what makes the next frame try again. A zone byte of 0 skips the zone, the
    // offsets, the extents and the byte at +0, while the variant still runs. For link id 20 the
    // table holds a valid variant, so +0x68 staying 0 shows that the word is not followed.
    play({"stage-s", run_transfer_actor, {self}, link_two + Values{set_up_case(2), 0x8010B46C}},
         {
             {.name = "in order, then the variant",
              .calls = {{resident_80051B70, self, 12, 7}},
              .stores = set_up_of_link_two + Values{{self.u16(0x68), 1}, {self.u16(0x66), 0}, {self.s16(0x6A), 3}},
              // Each extent is read once, with the link id before it; its half comes from the same value.
              .accesses = {etc, load(link), load(mem.u16(offset_entry(2) + 8)), store(self.s16(0x82)),
                           store(self.s16(0x80)), store(self.u8(0)), load(link), load(mem.u16(offset_entry(2) + 10)),
                           store(self.u16(0x86)), store(self.u16(0x84)), store(self.u8(0x46)), etc}},
             {"resident_80051B70 answers nonzero: the whole set-up again next frame",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 7}},
              only()},
             {.name = "without a zone the offset entry is not taken",
              .given = Values{mem.u8(set_up_entry(2) + 1), 0},
              .stores = {{self.u8(0xBF), 1},
                         {self.u16(0x50), 0},
                         {main_state, 1},
                         {self.u16(0x5A), 0x123},
                         {self.u8(0x28), 0x85},
                         {self.u8(0x46), 1},
                         {flag_29, 0},
                         {self.u8(0x5E), 0},
                         {self.u16(0x68), 1},
                         {self.u16(0x66), 0},
                         {self.s16(0x6A), 3}}},
             {.name = "a link id of 20 has no variant",
              .given = {{link, 20}, {mem.u8(set_up_entry(20)), {7, 0}}, {set_up_case(20), 0x8010B46C}},
              .calls = {{resident_80051B70, self, 12, 7}},
              .holds = {{main_state, 1}, {self.u16(0x68), 0}}},
             {.name = "a word of no variant leaves for it",
              .given = {set_up_case(2), 0x80123450},
              .holds = {main_state, 1},
              .exit = 0x80123450},
         });
}

/// A set-up of link id 3 without a zone, whose variant is the table's word.
Row variant(const char* name, Address code, Values holds, Calls calls = {{resident_80051B70, self, 12, 0}}) {
    // The set-up entry of link id 3 is left at zero, hence argument 0 in the default calls and no
    // zone. The holds are not wrapped in only, so a row states what its variant sets and says
    // nothing of the common set-up stores.
    return {name, {set_up_case(3), code}, {}, calls, holds};
}

TEST(StageSTransferDriver, TheVariantsSetTheSideSelectorAndTheTarget) {
    // 0xEEEE shows a field that the variant leaves.
    const Values set_up{{main_state, 0}, {link, 3}, {self.u16(0x66), {0xEEEE, 0xEEEE, 0xEEEE}}, {self.u8(8), 0xEE}};
    // The three halves lie side by side at +0x66, +0x68 and +0x6A. The first is the side selector
    // and the last the link id of the actor that a departure names.
    const auto sides = [](s32 side, s32 half_68, s32 target) {
        return Values{{self.u16(0x66), side}, {self.u16(0x68), half_68}, {self.s16(0x6A), target}};
    };
    // The variants with a selector of 2, 3 or 4 leave +0x68 alone; those with 0 or 1 store it. The
    // first variant sets none of the three halves and makes a second resident call instead. The
    // last one undoes part of the common set-up: the cue flag at +0xBF was stored as 1 before the
    // variant ran and must end at 0.
    play({"stage-s", run_transfer_actor, {self}, set_up},
         {
             variant("0x8010B440 calls the resident program", 0x8010B440,
                     {{self.u8(0), 2}, {self.u16(0x50), 1024}, {self.u16(0x66), {0xEEEE, 0xEEEE, 0xEEEE}}},
                     {resident_80051B70, {resident_80072EFC, self}}),
             variant("0x8010B460", 0x8010B460, sides(1, 0, 1)),
             variant("0x8010B46C", 0x8010B46C, sides(0, 1, 3)),
             variant("0x8010B47C", 0x8010B47C, sides(3, 0xEEEE, 2)),
             variant("0x8010B490", 0x8010B490, sides(1, 1, 9)),
             variant("0x8010B4A8", 0x8010B4A8, sides(1, 0, 1)),
             variant("0x8010B4B4", 0x8010B4B4, sides(3, 0xEEEE, 5)),
             variant("0x8010B4C8", 0x8010B4C8, sides(1, 0, 1)),
             variant("0x8010B4D4", 0x8010B4D4, sides(0, 1, 13)),
             variant("0x8010B4EC", 0x8010B4EC, sides(1, 0, 1)),
             variant("0x8010B4F8", 0x8010B4F8, sides(3, 0xEEEE, 11)),
             variant("0x8010B50C", 0x8010B50C, sides(2, 0xEEEE, 16)),
             variant("0x8010B520", 0x8010B520, sides(4, 0xEEEE, 1)),
             variant("0x8010B534", 0x8010B534, sides(3, 0xEEEE, 14)),
             variant("0x8010B548", 0x8010B548, sides(1, 1, 19)),
             variant("0x8010B560", 0x8010B560, sides(0, 0, 1)),
             variant("0x8010B574 has no cue", 0x8010B574,
                     sides(4, 0xEEEE, 17) + Values{{self.u8(8), 0}, {self.u8(0xBF), 0}}),
         });
}

TEST(StageSTransferDriver, StageS01EntersTheSetUpAtTheOffsetCopies) {
    // The flow controller's func_80108CAC finds the routine's frame and registers as it left them: here v0 names the
    // offset entry of link id 5 while the record says 2, and s2 holds more than its low byte.
    const Values caller{{s0, self},
                        {s2, 0x101},
                        {v0, 3 * 5},
                        {a1, 0x8010D2D4},
                        {stack.u32(16), {0x11, 0x22, 0x33, 0x80101234}},
                        {set_up_case(2), 0x8010B4A8},
                        {mem.u16(offset_entry(5)), 0x300}};
    // The entry address is a1 + 4 * v0: 0x8010D2D4 + 60, which is entry 5, so the first half is
    // 0x300 - 100. The later fields come from entry 2 because the link id is loaded again. With s2
    // at 0x101 the byte stores must still give 1. The entry lies after the resident call and the
    // store of the main state, so neither is expected, and the epilogue restores s0 to s2 and the
    // return address from a frame of 32 bytes.
    play({"stage-s-01", 0x8010B328, {}, link_two + caller},
         {{.name = "the first half from v0's entry, the rest from the link id's",
           .calls = {},
           .holds = {{s0, 0x11}, {s1, 0x22}, {s2, 0x33}, {sp, stack + 32}},
           .stores = {{self.u16(0x60), 0x300 - 100},
                      {self.u16(0x62), 0x10},
                      {self.u16(0x64), 0xFFFE},
                      {self.u8(0x5F), 9},
                      {self.s16(0x82), -7},
                      {self.s16(0x80), -3},
                      {self.u8(0), 1},
                      {self.u16(0x86), 41},
                      {self.u16(0x84), 20},
                      {self.u8(0x46), 1},
                      {flag_29, 0},
                      {self.u8(0x5E), 0},
                      {self.u16(0x66), 1},
                      {self.u16(0x68), 0},
                      {self.s16(0x6A), 1}},
           .exit = 0x80101234}});
}

TEST(StageSTransferDriver, MainStates) {
    // The flag byte and a notice request are both set, so a main state that wrongly ran the frame
    // would show by a cleared flag or an extra call.
    play({"stage-s", run_transfer_actor, {self}, {{flag_29, 1}, {notice_phase, 1}}},
         {
             {"2 does nothing", {main_state, 2}, {}, {}, only()},
             {"3 hands it to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 does nothing", {main_state, 4}, {}, {}, only()},
             {"nor does 200", {main_state, 200}, {}, {}, only()},
         });
}

// ---- active frames ----

const Values active{{main_state, 1}, {link, 4}, {flag_29, 1}, {notice_phase, 1}};
// Stands last in the expected calls of every frame that reaches the tail. An answer of 0 from
// resident_8007778C ends the frame; a nonzero one adds resident_800517F8.
const Calls common_tail{{resident_8007778C, self}};

/// Handler `code` for link id 4, asking for a notice that the resident program gives.
Row handler(const char* name, Address code, Address routine, s32 notice_id) {
    // The call order is part of the test: state routine, notice request, tail. A notice that is
    // given is stored at +0x14, the timer starts at 90 and the phase goes from 1 to 2. The flag
    // byte at +0x29 ends each handled frame at 0, so it has to be set again before a later frame
    // for a state routine that waits on it to go on.
    return {name,
            {frame_case(4), code},
            {resident_8007E038, notice},
            Calls{{routine, self}, {resident_8007E038, notice_id, 2}} + common_tail,
            only({{notice_record, notice}, {notice_timer, 90}, {notice_phase, 2}, {flag_29, 0}})};
}

TEST(StageSTransferDriver, EachHandlerCallsItsStateRoutineAndAsksForItsNotice) {
    // Bit 0x04 of the main actor's +0x174 is set for all rows because the handler 0x8010B7C0 needs
    // it. The notice tests below run 0x8010B5E0 without the bit.
    play({"stage-s", run_transfer_actor, {self}, active + Values{byte_174, 0x04}},
         {
             handler("0x8010B5C0", 0x8010B5C0, run_exit_sequence, 134),
             handler("0x8010B5E0", 0x8010B5E0, sided_transfer, 134),
             handler("0x8010B600", 0x8010B600, sided_transfer, 134),
             handler("0x8010B620", 0x8010B620, short_transfer, 135),
             handler("0x8010B640", 0x8010B640, sided_transfer, 135),
             handler("0x8010B660", 0x8010B660, sided_transfer, 135),
             handler("0x8010B680", 0x8010B680, sided_transfer, 135),
             handler("0x8010B6A0", 0x8010B6A0, sided_transfer, 135),
             handler("0x8010B6C0", 0x8010B6C0, sided_transfer, 135),
             handler("0x8010B6E0", 0x8010B6E0, short_transfer, 136),
             handler("0x8010B700", 0x8010B700, sided_transfer, 136),
             handler("0x8010B720", 0x8010B720, sided_transfer, 136),
             handler("0x8010B740", 0x8010B740, sided_transfer, 136),
             handler("0x8010B760", 0x8010B760, short_transfer, 137),
             handler("0x8010B780", 0x8010B780, run_transfer_or_in_place, 137),
             handler("0x8010B7A0", 0x8010B7A0, run_transfer_without_in_place, 137),
             handler("0x8010B7C0 with bit 0x04 of +0x174", 0x8010B7C0, short_transfer, 138),
             handler("0x8010B7F8", 0x8010B7F8, sided_transfer, 138),
             handler("0x8010B818", 0x8010B818, sided_transfer, 138),
             handler("0x8010B838", 0x8010B838, run_transfer_without_in_place, 139),
         });
}

TEST(StageSTransferDriver, ActiveFramesWithoutAHandlerOrItsCondition) {
    // The notice request stays pending at phase 1 in these rows, since the notice step belongs to
    // the handlers and not to the tail. The table word for link id 20 is a real handler, so a
    // missing bound would show as a call to the exit sequence. The foreign word leaves the flag
    // byte at 1, as the tail that would clear it is not reached.
    play({"stage-s", run_transfer_actor, {self}, active},
         {
             {"a link id of 20 goes straight to the common tail",
              {{link, 20}, {frame_case(20), 0x8010B5C0}},
              {},
              common_tail,
              only({flag_29, 0})},
             {"resident_8007778C nonzero: resident_800517F8 follows",
              {link, 200},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({flag_29, 0})},
             {"0x8010B7C0 without bit 0x04 of +0x174: no routine and no notice",
              {frame_case(4), 0x8010B7C0},
              {},
              common_tail,
              only({flag_29, 0})},
             {.name = "a word of no handler leaves for it, without the common tail",
              .given = {frame_case(4), 0x80123450},
              .calls = {},
              .holds = only(),
              .exit = 0x80123450},
         });
}

// Phase 1 requests, phase 2 counts down, and 0 and 3 do nothing. An answer of 0 is stored as the
// record but leaves the phase at 1, which is what repeats the request. The timer runs from 90 to 0
// in 90 frames and ends on the 91st, when the decrement gives 0xFFFF.
TEST(StageSTransferDriver, TheNoticeStep) {
    // The record's +4 starts at 1 so that its change to 2 can be seen. If it is already 2, the end
    // of the countdown returns the phase to 0 but leaves both the record and the pointer at +0x14
    // as they are.
    const Values handler_with_notice{{frame_case(4), 0x8010B5E0}, {notice.u8(4), 1}, {notice_record, notice}};
    const Calls routine{{sided_transfer, self}};
    // In the last row the phase is 0 when the frame begins and the state routine sets it to 1. The
    // request in the same frame, with 134 for this handler, shows that the phase is read after the
    // state routine has returned; an earlier read would delay the notice by a frame.
    play({"stage-s", run_transfer_actor, {self}, active + handler_with_notice},
         {
             {"none was given: asked again next frame",
              {},
              {resident_8007E038, 0},
              routine + Calls{resident_8007E038} + common_tail,
              only({{notice_record, 0}, {flag_29, 0}})},
             {"running, it counts down",
              {{notice_phase, 2}, {notice_timer, 5}},
              {},
              routine + common_tail,
              only({{notice_timer, 4}, {flag_29, 0}})},
             {"on its 91st frame it sets the notice record's +4 to 2",
              {{notice_phase, 2}, {notice_timer, 0}},
              {},
              routine + common_tail,
              only({{notice_timer, 0xFFFF}, {notice.u8(4), 2}, {notice_record, 0}, {notice_phase, 0}, {flag_29, 0}})},
             {"a notice record whose +4 is 2 already is left alone",
              {{notice_phase, 2}, {notice_timer, 0}, {notice.u8(4), 2}},
              {},
              routine + common_tail,
              only({{notice_timer, 0xFFFF}, {notice_phase, 0}, {flag_29, 0}})},
             {"another notice phase does nothing", {notice_phase, 3}, {}, routine + common_tail, only({flag_29, 0})},
             {.name = "asked for by the state routine, it is requested in the same frame",
              .given = {notice_phase, 0},
              .answers = {{sided_transfer, sets({notice_phase, 1}, 0)}, {resident_8007E038, notice}},
              .calls = routine + Calls{{resident_8007E038, 134, 2}} + common_tail,
              .holds = only({{notice_phase, 2}, {notice_timer, 90}, {flag_29, 0}})},
         });
}

}  // namespace
}  // namespace test

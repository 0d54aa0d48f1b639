/*
 * Checks the stage-k rider routine and the steps it is built from, one call per row: a row plants
 * memory, sets what the resident calls answer, and lists the calls and values expected afterwards.
 * In main_state 0 the rider sets itself up once resident_800519E0 lets it, and in main_state 1 it
 * runs a frame; in both, area_section picks riding (1), standing (2) or facing (5). Standing and
 * facing keep their progress in placement_step. The value and call lists are shared, so whole
 * frames and steps called alone are held to the same numbers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// anchor and moved_anchor are separate records, so a position or heading taken through an outdated
// anchor_actor_ptr gives different numbers and fails the row.
constexpr Record self = record(0), linked_C0 = record(1), linked_C4 = record(2), anchor = record(3),
                 moved_anchor = record(4);
// rider is entered for whole frames. The other addresses are entered on their own, where their
// results can be checked as well as their effects.
constexpr Address rider = 0x8010DFEC, switch_state_table = 0x8010E3D4, set_up_riding = 0x8010E438,
                  ride_step = 0x8010E45C, set_up_standing = 0x8010E530, standing_step = 0x8010E598,
                  set_up_facing = 0x8010E5F0, facing_step = 0x8010E650;
constexpr Address resident_800519E0 = 0x800519E0, resident_80051B04 = 0x80051B04,
                  resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8, resident_80084470 = 0x80084470, resident_80077E7C = 0x80077E7C,
                  resident_800518FC = 0x800518FC, resident_8004190C = 0x8004190C, resident_8007A624 = 0x8007A624;
// The three words differ, so the value that ends up in resource_word, or in the arguments of
// resident_800519E0, tells which address it was loaded from.
constexpr u32 resource_B0 = 0x11110000, resource_D8 = 0x22220000, resource_90 = 0x33330000;

constexpr Place byte_1 = self.u8(1), main_state = self.u8(4), placement_step = self.u8(5), flags_0B = self.u8(0x0B),
                heading = self.u16(0x56), action_marker = self.u8(0x70), operand = self.u16(0x72),
                byte_7B = self.u8(0x7B), state_table = self.u32(0x7C), extents = self.u16(0x80),
                resource_word = self.u32(0x3C);
// ref_x and ref_z are signed halves: -300 has to reach resident_800782B0 as -300, not as 65236.
constexpr Place area_section = mem.u8(0x800BF871), progress_800BF841 = mem.u8(0x800BF841),
                progress_800BFA56 = mem.u8(0x800BFA56), progress_800BFA57 = mem.u8(0x800BFA57),
                main_heading = mem.u16(0x800E7ED6), ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164),
                anchor_actor_ptr = mem.u32(0x1F800248), rider_actor_ptr = mem.u32(0x1F80024C),
                riding_offset = mem.s16(0x1F8000C0), offset_results = mem.u32(0x1F8000A0);

// flags_0B starts at 0x7F to tell a plain store from setting a bit. Standing and facing must leave
// 0xC0, while OR-ing 0x80 into 0x7F would leave 0xFF.
const Values world{{{mem.u32(0x800ECFB0), resource_B0},
                    {mem.u32(0x800ECFD8), resource_D8},
                    {mem.u32(0x800ECF90), resource_90},
                    {self.u32(0xC0), {linked_C0, linked_C4}},
                    {ref_x, -300},
                    {ref_z, 700},
                    {flags_0B, 0x7F}}};

// Set-up writes these for every section tested, but only after resident_800519E0 has let it go on.
// main_state 1 sends the next call to the run frame.
const Values common_fields{{main_state, 1}, {byte_7B, 3}, {extents, {80, 160, 160, 320}}, {resource_word, resource_D8}};
const Calls call_800519E0{{resident_800519E0, self, 15, resource_B0, 0x80117338}};
// Made for the standing, facing and unplaced sections. Riding leaves both linked records alone, so
// its row omits this list.
const Calls linked_records_set{{resident_80051B04, linked_C0, 22, 16}, {resident_80051B04, linked_C4, 22, 15}};
// 0x8011AF2C is also the table that switch_state_table selects when the operand's top bit is
// clear, and resource_D8 goes with it in both places.
const Call table_set{resident_object_set_state_table, self, 0x8011AF2C, 0x800A3D18};
// The order matters: byte_1 must already be 1 when resident_80077E7C is called. resident_8004190C
// comes last and is dropped when progress_800BF841 is 1.
const Calls tail{{resident_80077E7C, self, with({byte_1, 1})}, {resident_800518FC, self}, {resident_8004190C, self}};

// A nonzero answer stops set-up before anything is stored, so main_state stays 0 and the next
// frame asks again. Otherwise the linked records come first where the section uses them, then the
// state table, then the calls of the placement itself. The rows with a stores list also fix the
// order of the writes.
TEST(StageKRider, SetUpWaitsForResident800519E0AndPlacesItForTheSection) {
    play({"stage-k", rider, {self}, world + Values{main_state, 0}},
         {
             {"resident_800519E0 answers nonzero", {}, {resident_800519E0, 1}, call_800519E0, only()},
             {.name = "riding: no resident_80051B04, flags kept",
              .given = {area_section, 1},
              .calls = call_800519E0 + Calls{table_set, {resident_80041718, self, 1, 0}},
              .holds = only(common_fields),
              .stores = {{main_state, 1}, {byte_7B, 3}, {extents, {80, 160, 160, 320}}, {resource_word, resource_D8}}},
             {.name = "standing",
              .given = {area_section, 2},
              .calls = call_800519E0 + linked_records_set
                       + Calls{table_set, {resident_80041718, self, 3, 0}, {resident_80040D68, self, 0x8011605C}},
              .holds = only(common_fields
                            + Values{{heading, 444}, {main_heading, 777}, {flags_0B, 0xC0}, {action_marker, 2}}),
              .stores = {{main_state, 1},
                         {byte_7B, 3},
                         {extents, {80, 160, 160, 320}},
                         {resource_word, resource_D8},
                         {heading, 444},
                         {main_heading, 777},
                         {flags_0B, 0xC0},
                         {action_marker, 2}}},
             {"facing",
              {{area_section, 5}, {flags_0B, 0x40}},
              {resident_800782B0, 0x0ABC},
              call_800519E0 + linked_records_set
                  + Calls{table_set, {resident_80041718, self, 3, 0}, {resident_800782B0, self + 0x2C, -300, 700}},
              only(common_fields + Values{{heading, 0x0ABC}, {flags_0B, 0xC0}, {rider_actor_ptr, self}})},
             {"another section: the common fields alone",
              {area_section, 3},
              {},
              call_800519E0 + linked_records_set + Calls{table_set},
              only(common_fields)},
         });
}

// anchor_actor_ptr changes during resident_80084470: the rider reads the pointer again for the position.
Reply turned_by(Record next) {
    // Only the low halves of the three result words count: 20, 7 and 3. The high halves hold 1,
    // 0xFFFF and 0x1234, so adding whole words to a position would show up.
    return sets({{offset_results, {0x00010014, 0xFFFF0007, 0x12340003}}, {anchor_actor_ptr, next}});
}
// The halves of moved_anchor at 0x2E, 0x32 and 0x36 are 32760, 100 and -5, with zeros between
// them. self gets 0x1111, 0x2222 and 0x3333 in the halves beside its position, so a full-word
// store there would be noticed.
const Values anchored{{anchor_actor_ptr, anchor},
                      {moved_anchor.s16(0x2E), {32760, 0, 100, 0, -5}},
                      {moved_anchor.u16(0x56), 0x0F00},
                      {self.u16(0x2C), {0x1111, 0, 0x2222, 0, 0x3333}}};
// The sums are 32760 + 20, kept as 0x800C, then 100 + 7 = 107, and -5 + 3 = -2, kept as 0xFFFE.
// The heading comes from moved_anchor too, so it is also read after the call.
const Values on_anchor{{riding_offset, {-85, -126, 31}},
                       {offset_results, {0x00010014, 0xFFFF0007, 0x12340003}},
                       {anchor_actor_ptr, moved_anchor},
                       {self.u16(0x2C), {0x1111, 0x8000 | 12, 0x2222, 107, 0x3333, 0xFFFE}},
                       {heading, 0x0F00}};
// The call itself still goes to anchor, since the pointer changes only while it runs. The offset
// is passed by address and the results land at 0x1F8000A0, where offset_results reads them.
const Call turned_call{resident_80084470, anchor + 0x98, halves({-85, -126, 31}), 0x1F8000A0};

// Whatever the section does, the frame closes with the tail. Standing calls resident_80041098
// until action_marker reads 255, then sets placement_step to 1, and later frames skip that call.
// Sections without a placement run the tail alone.
TEST(StageKRider, RunFramesFollowTheSection) {
    play({"stage-k", rider, {self}, world + Values{{main_state, 1}, {flags_0B, 0}}},
         {
             // 32760 + 20 wraps to -32756; the fractional halves stay.
             {"riding",
              {{area_section, 1}, anchored},
              {resident_80084470, turned_by(moved_anchor)},
              Calls{turned_call} + tail,
              only(on_anchor + Values{byte_1, 1})},
             {"standing: the action ends",
              {area_section, 2},
              {resident_80041098, sets({action_marker, 255})},
              Calls{{resident_80041098, self, 0x800BF870}} + tail,
              only({{placement_step, 1}, {action_marker, 255}, {byte_1, 1}})},
             {"standing: still playing",
              {{area_section, 2}, {action_marker, 2}},
              {},
              Calls{{resident_80041098, self}} + tail,
              only({byte_1, 1})},
             {"standing: ended before", {{area_section, 2}, {placement_step, 1}}, {}, tail, only({byte_1, 1})},
             {"another section", {area_section, 4}, {}, tail, only({byte_1, 1})},
             {"byte 0x800BF841 skips resident_8004190C",
              {{area_section, 4}, {progress_800BF841, 1}},
              {},
              {{resident_80077E7C, self, with({byte_1, 1})}, {resident_800518FC, self}},
              only({byte_1, 1})},
         });
}

// The turn: the angle to the point, read as signed, against the heading, read as signed.
const Values turning{{area_section, 5}, {heading, 0xF000}};
// 0x1FF00 has a bit above the low half. Cut to 16 bits it is 0xFF00, which is -256 as a signed
// value, and that is what the next call must receive.
const Answers turn_answers{{resident_800782B0, 0x1FF00}, {resident_angle_approach, 0x0123}};
// The heading 0xF000 goes in as -4096. Left unsigned it would be 61440, and the two angles would
// seem far apart instead of 3840 units.
const Calls turn{{resident_800782B0, self + 0x2C, -300, 700}, {resident_angle_approach, -256, -4096, 128}};

// placement_step decides which byte is looked at: step 0 tests 0x800BFA56 against 2, step 1 tests
// 0x800BFA57 against 3, and step 2 tests neither. So 0x800BFA57 at 9 does nothing in step 0, and
// when both are ready, selection 8 is made now and 10 has to wait for a later frame. The selection
// precedes the turn, and the turn happens in every row.
TEST(StageKRider, FacingMakesOneSelectionAFrameAsTheBytesReachTheirThresholds) {
    play({"stage-k", rider, {self}, world + turning + Values{main_state, 1}, turn_answers},
         {
             {"byte 0x800BFA56 below 2",
              {{progress_800BFA56, 1}, {progress_800BFA57, 9}},
              {},
              turn + tail,
              only({{heading, 0x0123}, {byte_1, 1}})},
             {"both thresholds: only selection 8",
              {{progress_800BFA56, 2}, {progress_800BFA57, 3}},
              {},
              Calls{{resident_80041718, self, 8, 4}} + turn + tail,
              only({{placement_step, 1}, {heading, 0x0123}, {byte_1, 1}})},
             {"byte 0x800BFA57 at 3",
              {{placement_step, 1}, {progress_800BFA57, 3}},
              {},
              Calls{{resident_80041718, self, 10, 4}} + turn + tail,
              only({{placement_step, 2}, {heading, 0x0123}, {byte_1, 1}})},
             {"byte 0x800BFA57 below 3",
              {{placement_step, 1}, {progress_800BFA56, 200}, {progress_800BFA57, 2}},
              {},
              turn + tail,
              only({{heading, 0x0123}, {byte_1, 1}})},
             {"both selections made",
              {{placement_step, 2}, {progress_800BFA56, 200}, {progress_800BFA57, 200}},
              {},
              turn + tail,
              only({{heading, 0x0123}, {byte_1, 1}})},
         });
}

// The row for main_state 4 guards the end of the dispatch: a value past the last known state must
// neither call nor store.
TEST(StageKRider, OtherStatesIdleOrCallResident8007A624) {
    play({"stage-k", rider, {self}, world},
         {
             {"idle", {main_state, 2}, {}, {}, only()},
             {"state 3 calls resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {main_state, 4}, {}, {}, only()},
         });
}

// The top bit picks the table together with its resource word, and the two must change as a pair.
// The selection comes from the low bits: 0x8005 gives 5 and 0x1003 gives 3, so neither bit 15 nor
// bit 12 reaches resident_80041718.
TEST(StageKRider, TheOperandSwitchesTheStateTable) {
    play({"stage-k", switch_state_table, {self}, world},
         {
             {.name = "top bit set",
              .given = {operand, 0x8005},
              .calls = {{resident_80041718, self, 5, 0}},
              .holds = only({{state_table, 0x8011A738}, {resource_word, resource_90}}),
              .result = 1,
              .stores = {{state_table, 0x8011A738}, {resource_word, resource_90}}},
             {.name = "top bit clear",
              .given = {operand, 0x1003},
              .calls = {{resident_80041718, self, 3, 0}},
              .holds = only({{state_table, 0x8011AF2C}, {resource_word, resource_D8}}),
              .result = 1,
              .stores = {{state_table, 0x8011AF2C}, {resource_word, resource_D8}}},
         });
}

// The same steps entered directly. The tail calls and byte_1 are absent here because they belong
// to the run frame, and the last value of a row is the step's result.
TEST(StageKRider, ThePlacementStepsStandAlone) {
    play({"stage-k", set_up_riding, {self}, world}, {{"riding set-up answers what resident_80041718 answers",
                                                      {},
                                                      {resident_80041718, 77},
                                                      {{resident_80041718, self, 1, 0}},
                                                      only(),
                                                      77}});
    // The result 0x0F00 is the heading just copied from moved_anchor.
    play({"stage-k", ride_step, {self}, world + anchored},
         {{"riding", {}, {resident_80084470, turned_by(moved_anchor)}, {turned_call}, only(on_anchor), 0x0F00}});
    // The result 2 equals the value stored in action_marker.
    play({"stage-k", set_up_standing, {self}, world},
         {{"standing set-up",
           {},
           {},
           {{resident_80041718, self, 3, 0}, {resident_80040D68, self, 0x8011605C}},
           only({{heading, 444}, {main_heading, 777}, {flags_0B, 0xC0}, {action_marker, 2}}),
           2}});
    // The three extra arguments must arrive at resident_80041098 unchanged. In a whole frame the
    // second argument is 0x800BF870, so the step relies on what its caller left there.
    play({"stage-k", standing_step, {self, 0x12345678, 0x23456789, 0x3456789A}, world},
         {
             {"the action ends",
              {},
              {resident_80041098, sets({action_marker, 255})},
              {{resident_80041098, self, 0x12345678, 0x23456789, 0x3456789A}},
              only({{placement_step, 1}, {action_marker, 255}})},
             {"still playing", {action_marker, 2}, {}, {{resident_80041098, self}}, only()},
             {"ended before", {placement_step, 1}, {}, {}, only()},
         });
    // The result is 0x1F800000, the address of rider_actor_ptr (0x1F80024C) without its low half,
    // and not the angle 0x0ABC.
    play({"stage-k", set_up_facing, {self}, world},
         {{"facing set-up",
           {},
           {resident_800782B0, 0x0ABC},
           {{resident_80041718, self, 3, 0}, {resident_800782B0, self + 0x2C, -300, 700}},
           only({{heading, 0x0ABC}, {flags_0B, 0xC0}, {rider_actor_ptr, self}}),
           0x1F800000}});
    // The result is the new heading, with or without a selection in the same call.
    play({"stage-k", facing_step, {self}, world + turning, turn_answers},
         {
             {"both thresholds: only selection 8",
              {{progress_800BFA56, 2}, {progress_800BFA57, 3}},
              {},
              Calls{{resident_80041718, self, 8, 4}} + turn,
              only({{placement_step, 1}, {heading, 0x0123}}),
              0x0123},
             {"byte 0x800BFA57 at 3",
              {{placement_step, 1}, {progress_800BFA57, 3}},
              {},
              Calls{{resident_80041718, self, 10, 4}} + turn,
              only({{placement_step, 2}, {heading, 0x0123}}),
              0x0123},
             {"byte 0x800BFA57 below 3",
              {{placement_step, 1}, {progress_800BFA57, 2}},
              {},
              turn,
              only({heading, 0x0123}),
              0x0123},
         });
}

}  // namespace
}  // namespace test

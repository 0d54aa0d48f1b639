/*
 * Runs the routines of one springy object, taken from several stage overlays, on a guest machine
 * with a scripted host, and checks the calls, stores, registers and order of accesses they
 * produce. A frame routine chooses set-up, running or ending by the main state; a running object
 * goes from rest through a press, a held squash and a release back to rest, while a hop and a sway
 * move one shared swing value. A table row lays its own values over the table's common start, then
 * names the scripted answers, the expected calls, the expected memory and registers, and the
 * result. The access lists exist because many wrong orders would still leave the right final
 * memory.
 */
#include <string>
#include <vector>

#include "tests/support/machine.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

constexpr Record object = record(0), first_part = record(1), main_actor_record{0x800E7E80};
constexpr Address resident_80051B70 = 0x80051B70, resident_80074590 = 0x80074590, resident_8007778C = 0x8007778C,
                  resident_800518FC = 0x800518FC;
constexpr Address rest = 0x8011C148, oscillate = 0x8011C4BC, stay_held = 0x8011C974, hop = 0x8011CA98,
                  sway = 0x8011C260;
// The main state picks set-up for 0, the running frame for 1 and the ending for 2. While it is 1,
// state picks rest for 0, oscillation for 3 and the held squash for 4. The meaning of sub_state
// depends on state: at rest it goes from the countdown to the pulses, while in an oscillation 0
// shrinks the y scale and 1 grows it.
constexpr Place main_state = object.u8(4), state = object.u8(5), sub_state = object.u8(6), contact = object.u8(0x29),
                event_byte = object.u8(0x2B);
// One half serves two purposes: at rest amplitude counts down the frames before the pulses, and in
// an oscillation it is the distance allowed from the centre. cycle_kind decides where an
// oscillation ends: 0, set by a press, leads to held, and 1, set by a release, leads back to rest.
// hop_mode 1 adds the velocity to the swing and 2 subtracts it.
constexpr Place amplitude = object.s16(0x40), cycle_kind = object.s16(0x6C), hop_mode = object.s16(0x78);
// Set-up stores 4096 in both scales. They are unsigned halves, while the swing is signed because
// the sway and the hop carry it to either side of zero.
constexpr Place scale_x = first_part.u16(0x38), scale_y = first_part.u16(0x3A), swing = first_part.s16(0x0C);
// The scales and the swing belong to the first part, which the routines reach through the pointer
// at +0xC0. A test that expects changes there has to lay this pointer down first.
const Values linked{object.u32(0xC0), first_part};

// The routine of the state runs first, then the hop, then the sway, so a set event byte has
// already ended a hop when the sway reads it in the same frame. With byte +0x01 set,
// resident_800518FC follows. Contact starts at 1 and is cleared by a running frame, but with
// 0x800BF873 set the frame stops after resident_8007778C and contact keeps its 1.
TEST(SpringyObject, RunsTheRoutinesOfItsState) {
    play({"stage-a", 0x8011C754, {object}, {{main_state, 1}, {contact, 1}}},
         {
             {"set-up", {main_state, 0}, {}, {{0x8011C890, object}}},
             {"at rest",
              {object.u8(1), 1},
              {},
              {resident_8007778C, {rest, object}, {hop, object}, {sway, object}, resident_800518FC},
              {contact, 0}},
             {"oscillating", {state, 3}, {}, {resident_8007778C, oscillate, hop, sway}},
             {"held", {state, 4}, {}, {resident_8007778C, stay_held, hop, sway}},
             {"no such state", {state, 2}, {}, {resident_8007778C, hop, sway}},
             {"0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, {resident_8007778C}, only()},
             {"ending", {main_state, 2}, {}, {{0x8011C9C4, object}}},
             {"ended", {main_state, 3}, {}, {{0x8007A624, object}}},
             // v0 is the byte as the frame's last test loads it, or the tree's 3 for a main state it doesn't know.
             {"0x800BF873 set, v0 from the last test",
              {mem.u8(0x800BF873), 1},
              {resident_8007778C, 5},
              {resident_8007778C},
              only(),
              0},
             {"no such main state", {main_state, 5}, {}, {}, only(), 3},
         });
}

// A nonzero answer from resident_80051B70 leaves the object untouched, so the main state stays 0
// and the next frame calls set-up again. When resident_80048750 answers nonzero, the two halves at
// 0x1F8001A0 become the angles: 0xF123 is stored whole, but 0xF456 is cut to its low 12 bits,
// 0x456.
TEST(SpringyObject, IsSetUpAndTakesTheStartAnglesWhenResident80048750Answers) {
    // Filling the 0xC0 bytes before the pointer with 0xEE makes skipped stores visible: when no
    // angles are taken, +0x56 still reads 0xEEEE. The fill has to come before the other values, or
    // it would cover the main state of 0.
    play({"stage-a",
          0x8011C890,
          {object},
          {fill(object, 0xC0, 0xEE), linked, {main_state, 0}, {mem.u16(0x1F8001A0), {0xF123, 0xF456}}}},
         {
             {"resident_80051B70 answering nonzero",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, object, 12, 103}},
              only(),
              4096},
             {"resident_80048750 answering nonzero",
              {},
              {0x80048750, 1},
              {resident_80051B70, 0x8011CCAC, 0x80048750, resident_800518FC},
              only({{object.u8(0), 1},
                    {main_state, 1},
                    {contact, 0},
                    {event_byte, 0},
                    {amplitude, 20},
                    {object.u16(0x56), {0xF123, 0x456}},
                    {object.u8(0x5E), {0, 0}},
                    {object.u16(0x62), {1, 4096, 4096}},
                    {cycle_kind, 0},
                    {object.u16(0x76), {0, 0, 0}},
                    {object.u16(0xB8), {4096, 4096, 4096}},
                    {scale_x, {4096, 4096, 4096}}})},
             {"resident_80048750 answering 0", {}, {}, {etc, resident_800518FC}, {object.u16(0x56), 0xEEEE}},
         });
}

// The ending plays its effects, lowers the object by 150 and asks resident_80040B48 whether it
// counts. A negative answer leaves the count and the flags alone, yet the main state still becomes
// 3. Otherwise the count rises and flag 2 is set; going from 9 to 10 also calls 0x8004ED94, while
// going from 8 to 9 does not.
TEST(SpringyObject, EndsAndIsCounted) {
    constexpr Address resident_80027144 = 0x80027144, resident_80040B48 = 0x80040B48;
    constexpr Place count = mem.u8(0x800BFA31);
    play({"stage-a", 0x8011C9C4, {object}, {linked, {first_part.u32(0x40), 77}, {count, 9}}},
         {
             {"the tenth",
              {},
              {},
              {{resident_80027144, 77, object + 0x2C, 2560, -32732},
               {resident_80074590, 12, 0, 0},
               {resident_80027144, 77, object + 0x2C, 2560, 44},
               resident_80074590,
               {resident_80040B48, 127},
               {0x8004ED94, 110, 65}},
              only({{object.s16(0x32), -150}, {count, 10}, {mem.u8(0x800BF9CD), 2}, {main_state, 3}})},
             // The flags' base stays in a0 and the flags in v1.
             {"the ninth", {count, 8}, {}, {etc, resident_80040B48}, {{count, 9}, {a0, 0x800BF870}, {v1, 2}}, 3},
             {"resident_80040B48 answering negative",
              {},
              {resident_80040B48, -1},
              {etc, resident_80040B48},
              only({{object.s16(0x32), -150}, {main_state, 3}, {a0, 0x800C0000}}),
              3},
         });
}

// The set-up reads the first part's address before its first store, again for the second scale, and with the main
// state for the last; the ending reads the height and the first part before it lowers the object, and both counts
// before it stores either.
TEST(SpringyObject, ReadsInTheOrderOfItsSteps) {
    constexpr Place first_part_pointer = object.u32(0xC0);
    // Here etc stands for accesses the test does not spell out, and a routine's address among the
    // accesses stands for a call. The pointer is loaded anew before each of the first two scale
    // stores, so keeping it in a register across them would fail this list.
    play({"stage-a", 0x8011C890, {object}, {linked, {main_state, 0}}},
         {{.name = "set up",
           .accesses = {resident_80051B70, load(first_part_pointer), store(object.u16(0x62), 1), store(scale_x, 4096),
                        load(first_part_pointer), store(scale_y, 4096), etc, store(amplitude, 20), load(main_state, 0),
                        load(first_part_pointer), store(object.u8(0), 1), etc, store(main_state, 1), load(scale_x),
                        store(first_part.u16(0x3C), 4096), 0x8011CCAC, etc}}});
    // The answer of 1 leads set-up to the angles. Loading and storing them one after the other
    // would give the same two values, so the list is what holds both loads ahead of the first
    // store.
    play({"stage-a", 0x8011C890, {object}, {linked, {main_state, 0}}, {0x80048750, 1}},
         {{.name = "takes both angles before it stores either",
           .accesses = {etc, 0x80048750, load(mem.u16(0x1F8001A0)), load(mem.u16(0x1F8001A2)), store(object.u16(0x56)),
                        store(object.u16(0x58)), resident_800518FC}}});
    // The count goes from 3 to 4 and the flag byte from 0 to 2. The flag byte is loaded first but
    // stored last, so its load and store enclose those of the count.
    play({"stage-a", 0x8011C9C4, {object}, {linked, {mem.u8(0x800BFA31), 3}}},
         {{.name = "the ending",
           .accesses = {etc, resident_80074590, load(object.u16(0x32)), load(first_part_pointer),
                        store(object.u16(0x32), -150), load(first_part.u32(0x40)), 0x80027144, etc,
                        load(mem.u8(0x800BF9CD)), load(mem.u8(0x800BFA31)), store(mem.u8(0x800BFA31), 4),
                        store(mem.u8(0x800BF9CD), 2), etc}}});
    // Stage B's ending adds to the same count byte as stage A's, but sets 0x40 in the byte at
    // 0x800BF9CC where stage A sets 2 at 0x800BF9CD.
    play({"stage-b-01", 0x8011D280, {object}, {linked, {mem.u8(0x800BFA31), 3}}},
         {{.name = "the finish in stage B",
           .accesses = {etc, load(mem.u8(0x800BF9CC)), load(mem.u8(0x800BFA31)), store(mem.u8(0x800BFA31), 4),
                        store(mem.u8(0x800BF9CC), 0x40), etc}}});
}

/// The marks of all the guest's stores of the last run, the frame's saves among them, in order.
std::vector<Address> store_marks(const Machine& machine) {
    std::vector<Address> marks;
    // Writes not made by the guest are skipped, since their marks would not belong to the routine
    // under test.
    for (const ScriptedHost::Write& write : machine.host().writes)
        if (write.by_guest) marks.push_back(write.mark);
    return marks;
}

// A mark is the address of the instruction that stored. Set-up gives 24 of them: 22 for the fields
// listed in the set-up test, counting each half or byte of a run, and 2 for the frame's saves. The
// size routine at 0x8011CCAC is answered by the host here, so no marks from its range appear.
TEST(SpringyObject, MarksEachStoreWithItsOwnInstruction) {
    Machine machine("stage-a");
    // The answer of 1 is needed for the last two marks, 0x8011C954 and 0x8011C958, which belong to
    // the two angle stores.
    machine.given({fill(object, 0xC0, 0xEE), linked, {main_state, 0}}).answer(0x80048750, 1);
    machine.call(0x8011C890, object);
    EXPECT_EQ(store_marks(machine),
              (std::vector<Address>{0x8011C894, 0x8011C8A0, 0x8011C8BC, 0x8011C8C0, 0x8011C8CC, 0x8011C8D0,
                                    0x8011C8D4, 0x8011C8D8, 0x8011C8DC, 0x8011C8E0, 0x8011C8E8, 0x8011C8F4,
                                    0x8011C8F8, 0x8011C8FC, 0x8011C900, 0x8011C904, 0x8011C908, 0x8011C90C,
                                    0x8011C910, 0x8011C914, 0x8011C91C, 0x8011C92C, 0x8011C954, 0x8011C958}));

    // The same machine runs on, now with a count of 9. The ending stores the height, the count,
    // the flags and the main state, which with 3 saves of the frame makes 7 marks.
    machine.given({linked, {mem.u8(0x800BFA31), 9}});
    machine.call(0x8011C9C4, object);
    EXPECT_EQ(store_marks(machine), (std::vector<Address>{0x8011C9C8, 0x8011C9D0, 0x8011C9DC, 0x8011CA18, 0x8011CA5C,
                                                          0x8011CA6C, 0x8011CA80}));
}

// 0x800BF873 is set for the whole table, and the routines still run: this frame does not stop for
// that byte as stage A's does. It also clears contact when byte +0x01 is 0, as the oscillating row
// shows.
TEST(SpringyObject, StageBsLinkedScaleActorRunsItsOwnRoutines) {
    // These two hide the stage A addresses of the same names inside this test, so the rows below
    // mean stage B's routines.
    constexpr Address hop = 0x8011D354, sway = 0x8011CA8C;
    play({"stage-b-26", 0x8011CF80, {object}, {{main_state, 1}, {contact, 1}, {mem.u8(0x800BF873), 1}}},
         {
             {"set-up", {main_state, 0}, {}, {{0x8011D13C, object}}},
             {"at rest",
              {object.u8(1), 1},
              {},
              {resident_8007778C, {0x8011C974, object}, hop, sway, resident_800518FC},
              only({contact, 0})},
             {"oscillating", {state, 3}, {}, {resident_8007778C, 0x8011CCE8, hop, sway}, {contact, 0}},
             {"held", {state, 4}, {}, {resident_8007778C, 0x8011D230, hop, sway}},
             {"finish", {main_state, 2}, {}, {{0x8011D280, object}}},
         });
}

// Set-up in this module spreads three halves: 7 goes to +0x56, 0xF123 is cut to 0x123 for +0x58,
// and 9 becomes the height at +0x32. With an answer of 0 from resident_80048894 the main state
// still becomes 1 and the height stays 0. The last row starts at the ending instead, through its
// own start address.
TEST(SpringyObject, StageBsLinkedScaleActorTakesThreeScratchpadHalvesAndItsOwnFlag) {
    constexpr Address resident_80048894 = 0x80048894, resident_80027144 = 0x80027144;
    play({"stage-b-26", 0x8011D13C, {object}, {linked, {mem.u16(0x1F8001A0), {7, 0xF123, 9}}}},
         {
             {"resident_80048894 answering nonzero",
              {},
              {resident_80048894, 1},
              {{resident_80051B70, object, 12, 34},
               {0x8011D568, object},
               {resident_80048894, object},
               resident_800518FC},
              {{object.u8(0xB), 15}, {main_state, 1}, {object.u16(0x32), 9}, {object.u16(0x56), {7, 0x123}}}},
             {.name = "resident_80048894 answering 0", .holds = {{main_state, 1}, {object.u16(0x32), 0}}},
             {"resident_80051B70 answering nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {.name = "ends",
              .calls = {{resident_80027144, any, any, 2560, 36}, etc},
              .holds = only(
                  {{object.s16(0x32), -150}, {mem.u8(0x800BFA31), 1}, {mem.u8(0x800BF9CC), 0x40}, {main_state, 3}}),
              .result = 3,
              .start = 0x8011D280},
         });
}

// Where one set of modules holds its copy of the shared routines. All the addresses are code
// except pulses, a table of 6-byte entries with three halves each, so entry 7 begins at 7 * 6 =
// 42.
struct Copy {
    const char* modules;
    Address rest, pulses, oscillate, start_oscillation, contact_test, update_size_values;
};
constexpr Copy copies[] = {
    {"stage-a", rest, 0x8014527C, oscillate, 0x8011CB58, 0x8011CC48, 0x8011CCAC},
    {"stage-b-01", 0x8011C974, 0x80141344, 0x8011CCE8, 0x8011D414, 0x8011D504, 0x8011D568},
    {"stage-z-01", 0x8012761C, 0x8013EED8, 0x801279B4, 0x80127E30, 0x80127F18, 0x80127F7C},
};

// A count of 2 falls to 1 and the object keeps waiting; a count of 1 moves it on to the pulses. A
// pulse copies three halves to +0xB8 and steps the index, which returns to 0 after 7. The frame
// value 8 at 0x1F80017C holds the pulse back, while 0 lets it through. The contact test runs in
// these sub-states too, and a press starts an oscillation of strength 0.
TEST(SpringyObject, PulsesUntilItIsPressed) {
    for (const Copy& copy : copies)
        play({copy.modules, copy.rest, {object}, {amplitude, 2}},
             {
                 {"waits", {}, {}, {{copy.contact_test, object}}, only({amplitude, 1})},
                 {"starts to pulse", {amplitude, 1}, {}, {etc}, {sub_state, 1}},
                 {"last pulse",
                  {{sub_state, 1}, {object.s16(0x7A), 7}, {mem.u16(copy.pulses + 42), {1, 2, 3}}},
                  {},
                  {etc},
                  only({{object.u16(0xB8), {1, 2, 3}}, {object.s16(0x7A), 0}})},
                 {"between pulses", {{sub_state, 1}, {mem.u16(0x1F80017C), 8}}, {}, {etc}, only()},
                 {"pressed",
                  {{sub_state, 2}, {cycle_kind, 1}},
                  {copy.contact_test, 1},
                  {copy.contact_test, {copy.start_oscillation, object, 0}},
                  only({{state, 3}, {sub_state, 0}, {cycle_kind, 0}}),
                  3},
                 // Only the low half of the answer counts, shifted up in v0.
                 {"not pressed by the upper half",
                  {sub_state, 2},
                  {copy.contact_test, 0x10000},
                  {copy.contact_test},
                  {a0, object},
                  0},
             });
}

// Sub-state 0 adds the x step and subtracts the y step, and sub-state 1 does the reverse. The low
// bound is 3000 - 100 = 2900: from 2933 a step of 33 lands on it and goes on, but from 2932 it
// reaches 2899, so y is set to 2900, the amplitude drops by 30 to 70 and the direction turns.
// Upwards, 3069 + 32 = 3101 passes 3100 and turns likewise.
TEST(SpringyObject, OscillatesBetweenClosingBounds) {
    // The steps at +0x4E are 10 for x and 33 for y, +0x4A is what a turn takes from the amplitude,
    // and +0x64 holds the rest scales. The y step of 33 comes out as 32, while the row that starts
    // with 32 keeps it.
    const Values swinging{linked,
                          {state, 3},
                          {amplitude, 100},
                          {object.s16(0x4A), 30},
                          {object.s16(0x4E), {10, 33}},
                          {object.u16(0x64), {4000, 4100}},
                          {object.s16(0x74), 3000},
                          {scale_x, {2000, 3000}}};
    // One more turn uses up this amplitude: 2900 - 33 = 2867 lies below 3000 - 30 = 2970, and 30 -
    // 30 leaves 0. A cycle of kind 0 then stops with y at the centre, 3000. Kind 1 returns to the
    // rest scales and sets the amplitude to 20, the next countdown at rest. Neither way out calls
    // the size routine.
    const Values spent{{scale_y, 2900}, {amplitude, 30}};
    // The contact test is called in the row with cycle kind 1, not in those that swing on with
    // kind 0, so a press can restart a release but not another press. The restart puts the rest
    // scales back without a step in that frame.
    for (const Copy& copy : copies)
        play({copy.modules, copy.oscillate, {object}, swinging},
             {
                 {"exactly on the bound",
                  {scale_y, 2933},
                  {},
                  {{copy.update_size_values, object}},
                  only({{scale_x, {2010, 2900}}, {object.s16(0x50), 32}})},
                 {"turns below", {scale_y, 2932}, {}, {etc}, {{scale_y, 2900}, {amplitude, 70}, {sub_state, 1}}},
                 {"turns above",
                  {{sub_state, 1}, {scale_y, 3069}, {object.s16(0x50), 32}},
                  {},
                  {etc},
                  only({{scale_x, {1990, 3100}}, {amplitude, 70}, {sub_state, 0}})},
                 // The way out leaves what the swing left in a0, a1 and a2, and the last stored value in v0.
                 {"ends held", spent, {}, {}, {{scale_x, {2010, 3000}}, {state, 4}, {a0, 30}, {v1, 3000}}, 4},
                 {"ends at rest",
                  {spent, {cycle_kind, 1}},
                  {},
                  {},
                  {{scale_x, {4000, 4100}},
                   {state, 0},
                   {amplitude, 20},
                   {a0, 30},
                   {a1, first_part},
                   {a2, 1},
                   {v1, first_part}},
                  20},
                 {"ends at rest in sub-state 1",
                  {{sub_state, 1}, {scale_y, 3031}, {amplitude, 30}, {cycle_kind, 1}},
                  {},
                  {},
                  {{state, 0}, {a0, 3000}},
                  20},
                 {"moves the main actor's y by 5", {contact, 1}, {}, {etc}, {main_actor_record.s16(0x32), 5}},
                 {"but not with +0x145 bit 0 set",
                  {{contact, 1}, {main_actor_record.u8(0x145), 1}},
                  {},
                  {etc},
                  {main_actor_record.s16(0x32), 0}},
                 {"nor with +0x164 set",
                  {{contact, 1}, {main_actor_record.u8(0x164), 2}},
                  {},
                  {etc},
                  {main_actor_record.s16(0x32), 0}},
                 {"rebounds",
                  {object.u8(0x5E), 2},
                  {},
                  {{copy.start_oscillation, object, 2}, copy.update_size_values},
                  {{sub_state, 1}, {cycle_kind, 1}}},
                 {"pressed again",
                  {{cycle_kind, 1}, {sub_state, 1}},
                  {copy.contact_test, 1},
                  {copy.contact_test, {copy.start_oscillation, object, 0}, copy.update_size_values},
                  {{scale_x, {4000, 4100}}, {sub_state, 0}, {cycle_kind, 0}}},
             });
}

// The next pulse reads its index again and its last scale before it stores either; each half-swing reads the
// first part's address, the step and the scale in turn, and the centre and the amplitude twice.
TEST(SpringyObject, OscillatesInTheOrderOfItsSteps) {
    constexpr Place first_part_pointer = object.u32(0xC0), index = object.s16(0x7A), centre = object.s16(0x74);
    // Both directions share this check. It follows the store of the new y scale, so the bound is
    // compared with the stored value.
    const Accesses bound{load(centre),  load(amplitude), load(first_part_pointer),
                         load(scale_y), load(amplitude), load(centre)};
    for (const Copy& copy : copies) {
        // Index 2 starts at byte 12 of the table, and its third half lies 4 bytes on, at 16. That
        // half is loaded before the index becomes 3.
        play({copy.modules, copy.rest, {object}, {{sub_state, 1}, {index, 2}}},
             {{.name = "next pulse",
               .accesses = {etc, store(object.u16(0xBA)), load(index, 2), load(mem.u16(copy.pulses + 16)),
                            store(index, 3), store(object.u16(0xBC)), etc}}});
        // The direction changes the sign of the steps but not the order of the accesses, so both
        // rows expect the same list.
        play({copy.modules, copy.oscillate, {object}, {linked, {state, 3}, {amplitude, 100}, {centre, 3000}}},
             {{.name = "growing x",
               .accesses = {load(sub_state), load(first_part_pointer), load(object.s16(0x4E)), load(scale_x),
                            store(scale_x), load(first_part_pointer), load(object.s16(0x50)), load(scale_y),
                            store(scale_y), bound, etc}},
              {.name = "growing y",
               .given = {sub_state, 1},
               .accesses = {load(sub_state), load(first_part_pointer), load(object.s16(0x4E)), load(scale_x),
                            store(scale_x), load(first_part_pointer), load(object.s16(0x50)), load(scale_y),
                            store(scale_y), bound, etc}}});
    }
}

TEST(SpringyObject, SplitsItsStepsOnlyInStageB01) {
    for (const char* modules : {"stage-b-01", "stage-b-25", "stage-b-26"}) {
        SCOPED_TRACE(modules);
        // Comparing through std::string compares the text; two const char pointers would compare
        // addresses instead.
        const bool split = std::string(modules) == "stage-b-01";
        Machine machine(modules);
        machine.given({linked, {object.s16(0x62), 1}, {object.s16(0x66), 4096}});
        // This is the contact test. Contact was not given, so the answer is 0 whether or not the
        // copy jumps.
        EXPECT_EQ(machine.call(0x8011D504, object), 0);
        EXPECT_EQ(machine.jumps(), split ? std::vector<Address>{0x8011D560} : std::vector<Address>{});
        // This starts a release. The copy in stage-b-01 jumps on the way and the other two do not,
        // but they must end with the same amplitude step of 32 and amplitude of 192.
        machine.call(0x8011D414, object, 1);
        EXPECT_EQ(machine.jumps().empty(), !split);
        EXPECT_THAT(machine, Holds({{object.s16(0x4A), 32}, {amplitude, 192}}));
    }
}

// Held changes nothing while contact is set. Once it is clear, an oscillation of strength 1 starts
// in sub-state 1, so y grows first, and with cycle kind 1, so it ends at rest instead of held. The
// result is 1 in both cases.
TEST(SpringyObject, StaysSquashedWhileTheContactByteIsSet) {
    const struct {
        const char* modules;
        Address held, start_oscillation;
    } places[] = {{"stage-a", stay_held, 0x8011CB58},
                  {"stage-b-25", 0x8011D230, 0x8011D414},
                  {"stage-d-36", 0x80133500, 0x80133610},
                  {"stage-z-02", 0x80127C4C, 0x80127E30}};
    for (const auto& place : places)
        play({place.modules, place.held, {object}}, {
                                                        {"contact byte set", {contact, 1}, {}, {}, only(), 1},
                                                        {"contact byte clear",
                                                         {},
                                                         {},
                                                         {{place.start_oscillation, object, 1}},
                                                         only({{state, 3}, {sub_state, 1}, {cycle_kind, 1}}),
                                                         1},
                                                    });
}

// With a rest y scale of 4096, a press puts the centre 4096 / 16 = 256 lower, at 3840, with
// amplitude 4096 / 32 = 128. A release keeps the centre at 4096 and takes 128 + 64 = 192. Strength
// 2 takes 4096 / 8 = 512 and raises both steps by 112, from 80 to 192. Other strengths store the
// two steps alone. The scale is signed: 0x8000 gives an amplitude of -1024.
TEST(SpringyObject, StartsAnOscillationByStrength) {
    const auto set = [](int step, int amplitude_step, int centre, int amplitude_value) {
        return only({{object.s16(0x4E), {step, step}},
                     {object.s16(0x4A), amplitude_step},
                     {object.u16(0x74), centre},
                     {amplitude, amplitude_value}});
    };
    // v0 is what the case computed last: the first shift, the sum of both, or the raised x step.
    const Rows rows{
        {"press", {a1, 0}, {}, {}, set(80, 16, 3840, 128) + Values{{a0, 3840}, {v1, 128}}, 256},
        {"release, by the low half", {a1, 0x10001}, {}, {}, set(80, 32, 4096, 192) + Values{{a0, 4096}, {v1, 64}}, 192},
        {"strength 2", {a1, 2}, {}, {}, set(192, 64, 4096, 512) + Values{{a0, 4096}, {v1, 192}}, 192},
        {"strength 3", {a1, 3}, {}, {}, set(80, 0, 0, 0), 2},
        {"negative", {a1, 0xFFFF}, {}, {}, set(80, 0, 0, 0), 16},
        {"a signed rest y-scale", {{a1, 0}, {object.u16(0x66), 0x8000}}, {}, {}, set(80, 16, 0x8800, -1024)},
    };
    play({"stage-a", 0x8011CB58, {object}, {{object.u16(0x62), 1}, {object.u16(0x66), 4096}}}, rows);
    play({"stage-d-77", 0x80133610, {object}, {{object.u16(0x62), 1}, {object.u16(0x66), 4096}}}, rows);
    // Stage Z needs 5 at +0x62 to reach the step of 80 that the other two copies get from 1, so
    // the starting values differ while the rows stay the same.
    play({"stage-z-01", 0x80127E30, {object}, {{object.u16(0x62), 5}, {object.u16(0x66), 4096}}}, rows);
    // The raised step is answered whole, and stage A's start leaves the strength in a1 as it took it, where stage
    // D's leaves a1 alone.
    const Rows wide{{"strength 2 from a wide step", {{a1, 2}, {object.u16(0x62), 0x7FE}}, {}, {}, {}, 0xFFF0 + 112}};
    // 0x7FE gives a step of 0xFFF0, and raising it by 112 makes 0x10060. The result keeps the
    // carry above 16 bits, though the step is stored as a half.
    play({"stage-a", 0x8011CB58, {object}}, wide);
    play({"stage-d-77", 0x80133610, {object}}, wide);
    play({"stage-a", 0x8011CB58, {object, 0x10001}}, {{"a1 extended", {}, {}, {}, {a1, 1}}});
    play({"stage-d-77", 0x80133610, {object, 0x10001}}, {{"a1 kept", {}, {}, {}, {a1, 0x10001}}});
}

// Strength 2 reads each step before the store that comes before it; the size values read the y scale after their
// first two stores.
TEST(SpringyObject, StepsReadInTheOrderOfTheirInstructions) {
    const Accesses strength_2_accesses{load(object.u16(0x66)),  store(object.s16(0x4A), 64), load(object.s16(0x50)),
                                       store(amplitude),        load(object.s16(0x4E)),      store(object.s16(0x74)),
                                       store(object.s16(0x50)), store(object.s16(0x4E))};
    play({"stage-a", 0x8011CB58, {object, 2}}, {{.name = "strength 2", .accesses = {etc, strength_2_accesses}}});
    play({"stage-b-01", 0x8011D414, {object, 2}},
         {{.name = "strength 2 in stage B", .accesses = {etc, strength_2_accesses}}});
    // The pointer is loaded again for the y scale, and both x sizes are stored before that scale
    // is read.
    const Accesses size_values{load(object.u32(0xC0)),  load(scale_x),           load(object.u32(0xC0)),
                               store(object.u16(0x80)), store(object.u16(0x82)), load(scale_y),
                               store(object.u16(0x84)), store(object.u16(0x86))};
    play({"stage-a", 0x8011CCAC, {object}, linked}, {{.name = "size values", .accesses = size_values}});
    play({"stage-b-01", 0x8011D568, {object}, linked}, {{.name = "size values in stage B", .accesses = size_values}});
    // A hop reads the first part's address before it stores its mode.
    play({"stage-a", 0x8011CC48, {object}, {linked, {contact, 1}, {object.s16(0x44), -1}}},
         {{.name = "a hop",
           .accesses = {load(contact), load(hop_mode), load(object.s16(0x44)), load(object.u32(0xC0)),
                        store(hop_mode, 2), store(first_part.s16(0x14), 32)}}});
}

TEST(SpringyObject, TheStrength2CaseLoadsItsAmplitudeStepOnItsOwnEntry) {
    // The run enters the start routine 0x3C bytes in, so the registers are given directly. v1
    // receives 64, the amplitude step of strength 2, even though strength 3 then stores nothing.
    play({"stage-z-01", 0x80127E6C, {}, {{a1, 3}, {a2, object}, {v0, 2}}},
         {{"strength 3", {}, {}, {}, only({{v0, 2}, {v1, 64}}), 2}});
}

// The result tells of the press and not of a hop: it is 1 even when +0x44 is 0 or a hop is already
// under way. A running hop keeps its mode and velocity, so holding contact does not start it over.
TEST(SpringyObject, APressStartsAHopBySignOf44) {
    play({"stage-a", 0x8011CC48, {object}, {linked, {contact, 1}, {object.s16(0x44), 1}}},
         {
             {"not pressed", {contact, 0}, {}, {}, only(), 0},
             {"+0x44 positive, hop adding", {}, {}, {}, only({{hop_mode, 1}, {first_part.s16(0x14), 32}}), 1},
             {"+0x44 negative, hop subtracting", {object.s16(0x44), -1}, {}, {}, {hop_mode, 2}, 1},
             {"+0x44 zero, no hop", {object.s16(0x44), 0}, {}, {}, only(), 1},
             {"hopping already", {hop_mode, 2}, {}, {}, only(), 1},
         });
}

TEST(SpringyObject, SizeValuesFollowItsScales) {
    // 65535 shows that the scales are read unsigned, since as a signed half it would be -1.
    const Values huge{linked, {scale_x, {65535, 65535}}};
    // 65535 / 32 gives 2047 with the fraction dropped, and +0x82 is twice that, 4094. In the same
    // way +0x86 is twice the 4399 at +0x84.
    play({"stage-a", 0x8011CCAC, {object}, huge},
         {{"the largest scales", {}, {}, {}, only({{object.u16(0x80), {2047, 4094, 4399, 8798}}, {v1, 65535}}), 8798}});
    // This copy adds 50 where stage A doubles: 4399 + 50 = 4449.
    play({"stage-b-13", 0x8011D568, {object}, huge},
         {{"+0x86 is +0x84 plus 50", {}, {}, {}, {object.u16(0x86), 4449}, 4449}});
}

TEST(SpringyObject, TheEventByteStartsASway) {
    constexpr Address resident_8004CBD8 = 0x8004CBD8, resident_turn_direction = 0x80077768;
    // 0x81 is the strong request, with a limit of 512, and 1 the ordinary one, with 384. The 3 at
    // +0x46 and the heading of -7 reach resident_turn_direction as 48 and -7. An answer of 1
    // reverses the start, giving speed -384 and acceleration 8. Starting clears the event byte, so
    // one request does not start a second sway.
    const Values starting{{object.s16(0x76), 1}, {event_byte, 0x81}, {object.u8(0x46), 3}, {object.s16(0x56), -7}};
    play({"stage-a", sway, {object}, starting},
         {
             {"the event byte starts stage 1", {object.s16(0x76), 0}, {}, {}, only({object.s16(0x76), 1}), 1},
             {"an ordinary request, resident_turn_direction answering 1, byte +0x01 set",
              {{event_byte, 1}, {object.u8(1), 1}},
              {resident_turn_direction, 1},
              {{resident_turn_direction, 48, -7, 1}, {resident_80074590, 15, -5, 0}},
              only({{object.s16(0x48), 384},
                    {object.s16(0x4C), -384},
                    {object.s16(0x52), 8},
                    {event_byte, 0},
                    {object.u8(0x5F), 1},
                    {object.s16(0x76), 2}})},
             {"the first strong one",
              {},
              {},
              {{resident_8004CBD8, object, 0, 1}, resident_turn_direction},
              {{mem.u32(0x800BF858), 1}, {object.s16(0x48), 512}}},
             {"a later one", {mem.u32(0x800BF858), 1}, {}, {resident_turn_direction}},
         });
    // Stage B passes 7 instead of 0 to resident_8004CBD8 and keeps its own word at 0x800BF864 for
    // having made that call. Stage A uses 0x800BF858, and once it is set a later strong request
    // skips the call.
    play({"stage-b-01", 0x8011CA8C, {object}, starting}, {{"in stage B",
                                                           {},
                                                           {},
                                                           {{resident_8004CBD8, object, 7, 1}, resident_turn_direction},
                                                           {mem.u32(0x800BF864), 1}}});
}

// The sway reads its stage twice, the heading and +0x46 before the first store of the turn, +0x01 before it clears
// the event byte, and each reversal reads both values before it stores either; a swing reads the first part, the speed
// and the swing value in that order, and the limit twice.
TEST(SpringyObject, SwaysInTheOrderOfItsSteps) {
    constexpr Place stage = object.s16(0x76), speed = object.s16(0x4C), acceleration = object.s16(0x52),
                    limit = object.s16(0x48);
    const Values starting{{stage, 1}, {event_byte, 1}, {object.u8(0x46), 3}, {object.s16(0x56), -7}};
    // Both pairs must have the same type for the list to be deduced, which Address{} ensures for
    // the plain number.
    for (const auto& [modules, entry] : {std::pair{"stage-a", sway}, std::pair{"stage-b-01", Address{0x8011CA8C}}}) {
        play({modules, entry, {object}, starting, {0x80077768, 1}},
             {{.name = "started reversed",
               .accesses = {etc, load(stage), load(stage), etc, load(object.s16(0x56)), load(object.u8(0x46)),
                            store(acceleration, -8), 0x80077768, load(speed), load(acceleration), store(speed),
                            store(acceleration), load(object.u8(1)), store(event_byte, 0), store(object.u8(0x5F), 1),
                            etc}}});
        // The swing goes from 0 to 100, past the limit of 50. The sway then turns and takes 24 off
        // the limit, leaving 26.
        play({modules, entry, {object}, {linked, {stage, 2}, {speed, 100}, {limit, 50}}},
             {{.name = "swinging past its limit",
               .accesses = {etc, load(object.u32(0xC0)), load(speed), load(swing), store(swing, 100),
                            load(object.u32(0xC0)), load(limit), load(limit), load(swing), etc, store(limit, 26),
                            store(object.u8(0x5F), 0), load(speed), load(acceleration), store(speed),
                            store(acceleration), etc}}});
    }
}

// A frame without a request returns the stage plus one from its delay slot; a swing leaves the whole sum of speed and
// acceleration in v1 and the limit that it tested in a2.
TEST(SpringyObject, ASwayLeavesItsRegisters) {
    constexpr Place stage = object.s16(0x76), speed = object.s16(0x4C), acceleration = object.s16(0x52),
                    limit = object.s16(0x48);
    // 384 is 0x180, and the acceleration of -8 is added as 0xFFF8, which makes 0x10178 in v1. The
    // low half, 0x178 or 376, is the new speed. In the last row a2 still holds 50 although the
    // stored limit is already 26.
    play({"stage-a", sway, {object}, linked}, {
                                                  {"idle", {}, {}, {}, only({v1, 0}), 1},
                                                  {"swinging",
                                                   {{stage, 2}, {speed, 384}, {acceleration, -8}, {limit, 512}},
                                                   {},
                                                   {},
                                                   {{v1, 0x10178}, {a2, 512}},
                                                   1},
                                                  {"past its limit",
                                                   {{stage, 2}, {speed, 100}, {acceleration, -8}, {limit, 50}},
                                                   {},
                                                   {},
                                                   {{limit, 26}, {a2, 50}},
                                                   1},
                                              });
}

// The first frame swings to 384, on the limit, and the speed falls to 376. The second reaches 760
// and is held to 384; the limit drops to 360 and the speed turns to -376, then -368 with the
// reversed acceleration. The third frame therefore gives 384 - 368 = 16. Losing 24 at each turn, a
// limit of 384 lasts 16 turns.
TEST(SpringyObject, ASwayDiesAway) {
    Machine machine("stage-a");
    // This call only starts the sway and takes it to stage 2, so its frame is not among the swings
    // counted below.
    machine.given({linked, {event_byte, 1}, {object.s16(0x76), 1}}).call(sway, object);
    std::vector<s64> swings;
    // The cap of 100 ends the loop if the sway does not die away, and the count check then reports
    // it.
    while (machine[object.s16(0x76)] == 2 && swings.size() < 100) {
        machine.call(sway, object);
        swings.push_back(machine[swing]);
    }
    EXPECT_EQ(swings.size(), 43u);
    swings.resize(8);
    EXPECT_THAT(swings, testing::ElementsAre(384, 384, 16, -344, -360, -16, 320, 336));
    EXPECT_THAT(machine, Holds({{swing, 0}, {object.u8(0x5F), 0}}));
}

// The hop leaves the velocity as it loaded it in a0, and the event byte in v0, or the first part once an event has
// ended the hop.
TEST(SpringyObject, AHopLeavesItsVelocityAndTheEvent) {
    // The velocity 0xFFE8 is -24 but stays unextended in a0. An event byte sets the swing to 0
    // whatever the velocity, and a mode other than 1 or 2, such as -3, leaves the hop idle.
    const Rows rows{
        {"adding",
         {{hop_mode, 1}, {first_part.s16(0x14), 0xFFE8}},
         {},
         {},
         {{a0, 0xFFE8}, {v1, first_part}, {a1, object}},
         0},
        {"event byte set",
         {{hop_mode, 2}, {first_part.s16(0x14), 32}, {event_byte, 4}},
         {},
         {},
         {{a0, 32}, {swing, 0}},
         first_part},
        {"not hopping", {hop_mode, -3}, {}, {}, {{a0, object}, {v1, -3}}, 0},
    };
    play({"stage-a", hop, {object}, linked}, rows);
    play({"stage-b-01", 0x8011D354, {object}, linked}, rows);
    play({"stage-d-36", 0x80133550, {object}, linked}, rows);
    play({"stage-z-01", 0x80127D70, {object}, linked}, rows);
}

TEST(SpringyObject, AHopLastsNineFramesUnlessTheEventByteIsSet) {
    Machine machine("stage-a");
    machine.given({linked, {hop_mode, 2}, {first_part.s16(0x14), 32}});
    // The velocity starts at 32 and loses 8 a frame, and mode 2 subtracts it: -32, then -32 - 24 =
    // -56, and so on to -80, where a velocity of 0 repeats the value. The velocities down to -32
    // then bring the swing back to 0 on the ninth frame, which ends the hop.
    for (const int expected : {-32, -56, -72, -80, -80, -72, -56, -32, 0}) {
        machine.call(hop, object);
        EXPECT_EQ(machine[swing], expected);
    }
    EXPECT_EQ(machine[hop_mode], 0);
    // Without the event byte this frame would add 32 to the swing. With it, the swing is 0 and the
    // mode is cleared at once.
    machine.given({{hop_mode, 1}, {first_part.s16(0x14), 32}, {event_byte, 1}}).call(hop, object);
    EXPECT_THAT(machine, Holds({{swing, 0}, {hop_mode, 0}}));
}

}  // namespace
}  // namespace test

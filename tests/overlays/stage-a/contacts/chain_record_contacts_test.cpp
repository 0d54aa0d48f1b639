/*
 * Checks handlers that place an acting chain record on an object, or pass the contact on, when the
 * two meet. The contact test's answer is scripted; on a hit a placeable record in range is moved
 * to a circle or to the centre, and a further routine is then called whose answer can decide
 * whether the object pass cursor is cleared. Several stages carry the same handler at different
 * addresses, so one table of rows is played against each. The last test fixes the order of memory
 * reads.
 */
#include "tests/overlays/stage-a/contacts/scene.h"

namespace test::contacts {
namespace {

constexpr Address resident_8001E860 = 0x8001E860;
constexpr Place placement_selector = acting.u8(0x46), placement_enable = acting.u8(0x5F),
                object_pass_cursor = mem.u8(0x1F800182), contact_mark = object.u8(0x2B);

// The cursor starts at 5 so that clearing it shows as a change. The +0x68 of 1024 is a quarter
// turn, which is why circle placements below move the record along z alone.
Values placeable() { return {{placement_enable, 16}, {object_pass_cursor, 5}, {acting.s16(0x68), 1024}}; }
// The leading etc lets a contact test or other calls come first, so rows can state only the final
// call and its last argument.
Calls calls_8001E860(int a3) { return {etc, {resident_8001E860, acting, object, 0, a3}}; }

// The y offset must lie from 60 to 150 inclusive: 59 and 151 skip the placement and pass 0 instead
// of 256. Selector 8 moves nothing but still passes 256, so that argument follows the range test
// and not the move itself.
TEST(ChainRecords, APlaceableRecordIsPlacedOnTheObjectAtItsPlacementHeight) {
    // A placeable record clears the cursor even though the scripted answer has bit 0x80 set. For
    // another record the answer decides: with the bit the cursor stays at 5, without it the cursor
    // becomes 0.
    const Rows rows{
        {"on a circle",
         {placement_selector, 3},
         {},
         {{resident_8002300C, acting, object, 80}, calls_8001E860(256)},
         only({offset(0, 100, 72), {object_pass_cursor, 0}})},
        {"at the centre",
         {{placement_selector, 4}, offset(5, 60, 5)},
         {},
         calls_8001E860(256),
         only({offset(0, 100), {object_pass_cursor, 0}})},
        {"no placement", {placement_selector, 8}, {}, calls_8001E860(256), only({object_pass_cursor, 0})},
        {"y offset 151, out of range", offset(5, 151), {}, calls_8001E860(0), only({object_pass_cursor, 0})},
        {"y offset 59, out of range", offset(5, 59), {}, calls_8001E860(0), only({object_pass_cursor, 0})},
        {"another record, bit 0x80 of the answer set", {placement_enable, 1}, {}, calls_8001E860(0), only()},
        {"another record, bit 0x80 clear",
         {placement_enable, 1},
         {resident_8001E860, 0},
         calls_8001E860(0),
         only({object_pass_cursor, 0})},
        {"missed", {}, {resident_8002300C, 0}, {resident_8002300C}, only()},
        {"gate set", {object_gate_byte, 1}, {}, {}},
        {"0x800BF80D set", {mem.u8(0x800BF80D), 1}, {}, {}},
    };
    // The shared offset of 150 is the upper limit of the range, so each row that keeps it also
    // proves that limit inclusive.
    play(meeting(0x8010A670, {placeable(), offset(5, 150)}, {{resident_8002300C, 1}, {resident_8001E860, 0x80}}), rows);
    Scene in_stage_e =
        meeting(0x8010BCC8, {placeable(), offset(5, 150)}, {{resident_8002300C, 1}, {resident_8001E860, 0x80}});
    in_stage_e.modules = "stage-e-01";
    play(in_stage_e, rows);
    // Both stage-q modules hold the handler at the same address, so only the module name changes
    // between the runs.
    for (const char* stage_q : {"stage-q-01", "stage-q-02"}) {
        Scene in_stage_q =
            meeting(0x801091CC, {placeable(), offset(5, 150)}, {{resident_8002300C, 1}, {resident_8001E860, 0x80}});
        in_stage_q.modules = stage_q;
        play(in_stage_q, rows);
    }
}

// This twin differs only in the routine called for records that are not placeable; placeable ones
// still go to the routine at 0x8001E860, with the same 256 or 0.
TEST(ChainRecords, StageBsTwinCallsResident8001DC9CForOtherRecords) {
    constexpr Address resident_8001DC9C = 0x8001DC9C;
    Scene scene =
        meeting(0x8010A668, {placeable(), offset(5, 150)}, {{resident_8002300C, 1}, {resident_8001DC9C, 0x80}});
    scene.modules = "stage-b-22";
    play(scene,
         {
             {"another record, bit 0x80 of the answer set",
              {placement_enable, 1},
              {},
              {resident_8002300C, {resident_8001DC9C, acting, object, 0, 0}},
              only()},
             {"another record, bit 0x80 clear",
              {placement_enable, 1},
              {resident_8001DC9C, 0},
              {resident_8002300C, resident_8001DC9C},
              only({object_pass_cursor, 0})},
             {"a placeable record is placed",
              {placement_selector, 3},
              {},
              calls_8001E860(256),
              only({offset(0, 100, 72), {object_pass_cursor, 0}})},
             {"y offset 151, out of range", offset(5, 151), {}, calls_8001E860(0), only({object_pass_cursor, 0})},
         });
}

// The object's +0x86 must read 170 during the contact call and be back at its old value
// afterwards. The exact store lists, the one for a miss included, leave the field out, so a path
// that forgot to restore it would fail.
TEST(ChainRecords, TheObjectIsWidenedForTheTestAlone) {
    // Here the circle has radius 100 at y offset 20 and the centre placement lies at 120. The
    // cursor stays at 5 for placeable records whose answer has bit 0x80, where the narrower
    // handler above clears it.
    play(meeting(0x8010DAF0, {placeable(), offset(5, 5, 5)}, {{resident_80022F04, 1}, {resident_8001E860, 0x80}}),
         {
             {"on a circle",
              {},
              {},
              {{resident_80022F04, acting, object, with({object.s16(0x86), 170})}, calls_8001E860(512)},
              only({offset(0, 20, 100), {contact_mark, 1}})},
             {"at the centre",
              {placement_selector, 7},
              {},
              calls_8001E860(512),
              only({offset(0, 120), {contact_mark, 1}})},
             {"no placement", {placement_selector, 8}, {}, calls_8001E860(512), only({contact_mark, 1})},
             {"another record, bit 0x80 clear",
              {placement_enable, 1},
              {resident_8001E860, 0},
              calls_8001E860(512),
              only({{contact_mark, 1}, {object_pass_cursor, 0}})},
             {"missed", {}, {resident_80022F04, 0}, {resident_80022F04}, only()},
         });
}

// The stage change needs all its conditions together: selector 0, the object's +0x00 exactly 1 (9
// fails) and the main actor in main state 1. If only the selector or the object's byte is wrong,
// the contact is passed on plainly.
TEST(ChainRecords, AFixedZCylinderContactTakesTheStageChangePath) {
    constexpr Record main_actor_record{0x800E7E80};
    // z = 4260 is the last value that touches, since 4261 does nothing. The stage change takes the
    // main actor's first byte from 1 to 5, adding bit 0x04, and sets the object's gate byte to 2.
    play(
        meeting(0x8010C22C, {{z, 4260}, {object.u8(0), 1}, {main_actor_record.u8(0), 1}, {main_actor_record.u8(4), 1}}),
        {
            {.name = "stage change",
             .calls = {{0x8001DC9C, acting, object, 0, 0}},
             .stores = {{contact_mark, 1}, {object_gate_byte, 2}, {main_actor_record.u8(0), 5}}},
            {"plain contact bit", {placement_selector, 1}, {}, calls_8001E860(0), only()},
            {"B +0 not 1", {object.u8(0), 9}, {}, calls_8001E860(0), only()},
            {"the main actor in main state 2", {main_actor_record.u8(4), 2}, {}, {}},
            {"too far", {z, 4261}, {}, {}},
            {"too low", {y, -1869}, {}, {}},
        });
}

// The placement reads the object's placement height, then the chain record's offset and y, then its span, and keeps
// the height for the centre placement; the widened object's centre placement reads the chain record's offset first;
// the fixed-z cylinder's distance reads x before z.
TEST(ChainRecords, ReadInTheOrderOfTheirInstructions) {
    // Reordered reads would end in the same memory as the rows above, so only an access list can
    // catch them. The store to +0x32 comes last because the new y is built from the height read at
    // the start.
    const Accesses height_first{etc,
                                load(object.u16(0x32)),
                                load(object.u16(0x86)),
                                load(object.u16(0x84)),
                                load(acting.u16(0x84)),
                                load(acting.u16(0x32)),
                                load(acting.u16(0x86)),
                                load(placement_selector),
                                store(acting.u16(0x32)),
                                etc};
    // The y offset of 60 is the lower limit of the range, so the placement must still happen.
    for (const auto& [modules, entry] : {std::pair{"stage-a", 0x8010A670}, {"stage-e-01", 0x8010BCC8}}) {
        Scene scene = meeting(entry, {placeable(), offset(5, 60, 5), {placement_selector, 4}},
                              {{resident_8002300C, 1}, {resident_8001E860, 0x80}});
        scene.modules = modules;
        play(scene, {{.name = "placed at the centre", .accesses = height_first}});
    }
    // Here z is stored before the height is read, so the reads for the new y fall between the two
    // position stores.
    play(meeting(0x8010DAF0, {placeable(), offset(5, 5, 5), {placement_selector, 7}},
                 {{resident_80022F04, 1}, {resident_8001E860, 0x80}}),
         {{.name = "widened, placed at the centre",
           .accesses = {etc, store(acting.u16(0x36)), load(acting.u16(0x84)), load(object.u16(0x32)),
                        load(object.u16(0x86)), load(object.u16(0x84)), store(acting.u16(0x32)), etc}}});
    // The list opens without etc, so these three loads must be the very first accesses of the
    // routine.
    play(meeting(0x8010C22C, {{z, 4260}}),
         {{.name = "fixed-z cylinder",
           .accesses = {load(acting.u16(0x2E)), load(object.u16(0x2E)), load(acting.u16(0x36)), etc}}});
}

}  // namespace
}  // namespace test::contacts

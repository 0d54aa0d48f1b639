/*
 * Checks how a record reacts to an object it touches, in the copies that several stage modules
 * hold. The outcome depends on the answer of resident_8001F40C, then on the record's contact mode,
 * then on flags of both records. One list of outcomes is played against all the copies, a second
 * list pins the order of loads and stores, and a last test enters the routine in the middle with
 * the registers set by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_a = record(0), object = record(1);
constexpr Address resident_8001F40C = 0x8001F40C, resident_turn_direction = 0x80077768, resident_8001FDB4 = 0x8001FDB4,
                  resident_80022D08 = 0x80022D08, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// A turn is 0x1000 units, so shifting an angle right by 4 gives the byte form: 0xC00 becomes 0xC0.
// The angle is stored as a word, but the direction test uses its low half.
constexpr Place contact_mode = record_a.u8(0x144), contact_angle = mem.u32(0x1F80009C),
                area_number = mem.u8(0x800BF870), flags = object.u8(0), direction_code = object.u8(0x5F),
                object_x = object.u16(0x2E), object_z = object.u16(0x36), heading_byte = record_a.u8(0x2B);

// Reaches 20 and 30; the record at x 100, z 7; contact along angle 0, where the cosine is 4096.
const Values setting{
    {record_a.s16(0x80), 20}, {object.s16(0x80), 30}, {record_a.u16(0x2E), 100}, {record_a.u16(0x36), 7}, {flags, 1}};
// The object goes to the sum of the reaches from the record: x is 100 - (20 + 30) = 50 at angle 0,
// and z is unchanged. At angle 0xC00, x stays 100 and z is 7 - 50 = -43, stored as 0xFFD5.
const Values placed{{object_x, 50}, {object_z, 7}};
// resident_80022D08 comes last, once the position is set. The mode 2 rows that place the object
// expect no such call.
const Calls placing_calls{resident_8001F40C,
                          resident_turn_direction,
                          resident_cos,
                          resident_sin,
                          {resident_80022D08, record_a, object, 1, 0}};

// The direction code is 2 plus the answer of resident_turn_direction, which gets the contact angle
// turned by half a turn: 0x7900 + 0x800 is 0x8100, passed as -0x7F00. Mode 2 stores the turned
// angle in the object's +0x2B, so 0x400 gives 0xC0, while the other modes store the angle unturned
// in the record's +0x2B. Object flag 0x10 diverts mode 1 to placing, and flag 0x02 or 0x08 diverts
// mode 2. Flag 0x200 in the record's +0x17E then prevents the placing, but the direction code is
// still written.
const Rows outcomes{
    {"a negative answer: nothing", {}, {resident_8001F40C, -1}, {{resident_8001F40C, record_a, object, 1}}, only()},
    {"mode 1 hands the object over",
     {contact_mode, 1},
     {resident_turn_direction, 1},
     {resident_8001F40C, {resident_turn_direction, 0x800, 0, 1}, {resident_8001FDB4, object, 6, 3, 30}},
     only({direction_code, 3})},
    {"the direction test takes the reversed angle's low half and the object's angle",
     {{contact_mode, 1}, {contact_angle, 0x17900}, {object.s16(0x60), -5}},
     {},
     {resident_8001F40C, {resident_turn_direction, -0x7F00, -5, 1}, resident_8001FDB4}},
    {"an answer of 2 or more places it instead",
     {contact_mode, 1},
     {resident_8001F40C, 2},
     placing_calls,
     only(placed + Values{{direction_code, 2}})},
    {"the object's byte +0xBF diverts it to the placing in area 14",
     {{contact_mode, 1}, {area_number, 14}, {object.u8(0xBF), 1}},
     {},
     placing_calls,
     placed},
    {"and nowhere else",
     {{contact_mode, 1}, {object.u8(0xBF), 1}},
     {},
     {resident_8001F40C, resident_turn_direction, resident_8001FDB4}},
    {"so do its flags", {{contact_mode, 1}, {flags, 0x11}}, {}, placing_calls, placed},
    {"mode 2 sets its flags and state bytes",
     {{contact_mode, 2}, {contact_angle, 0x400}, {object.u8(5), 9}, {object.u8(6), 9}},
     {},
     {resident_8001F40C, resident_turn_direction},
     only({{flags, 3},
           {object.u8(4), 2},
           {object.u8(5), 0},
           {object.u8(6), 0},
           {object.u8(0x2B), 0xC0},
           {direction_code, 2}})},
    {"under flags 0x0A mode 2 only places it",
     {{contact_mode, 2}, {flags, 0x02}},
     {},
     {resident_8001F40C, resident_turn_direction, resident_cos, resident_sin},
     only(placed + Values{{direction_code, 2}})},
    {"a record with flag 0x200 leaves it",
     {{contact_mode, 2}, {flags, 0x08}, {record_a.u16(0x17E), 0x200}},
     {},
     {resident_8001F40C, resident_turn_direction},
     only({direction_code, 2})},
    {"other modes place it and set the heading byte",
     {contact_angle, 0xC00},
     {},
     placing_calls,
     {{object_x, 100}, {object_z, 0xFFD5}, {heading_byte, 0xC0}}},
    {"the halves wrap", {record_a.u16(0x2E), 10}, {}, placing_calls, {{object_x, 0xFFD8}, {heading_byte, 0}}},
    {"nor is it placed by a record with flag 0x200",
     {record_a.u16(0x17E), 0x200},
     {},
     {resident_8001F40C, resident_turn_direction},
     only({direction_code, 2})},
};

TEST(StageHKind106Reaction, EachModeHasItsOutcome) {
    play({"stage-h-01 stage-h-06 stage-h-08", 0x80109458, {record_a, object}, setting}, outcomes);
}

TEST(StageHKind106Reaction, TheOtherStagesHoldTheSameRoutine) {
    play({"stage-j-01 stage-j-07", 0x8010944C, {record_a, object}, setting}, outcomes);
    play({"stage-l-01 stage-l-02", 0x80109440, {record_a, object}, setting}, outcomes);
    play({"stage-o-02 stage-o-04 stage-o-05", 0x8010940C, {record_a, object}, setting}, outcomes);
}

// In mode 2 the angle is loaded before the flags are stored. When placing, the record's z and the
// angle are loaded only after the object's x has been stored, so these rows would notice if the
// load moved ahead of that store.
TEST(StageHKind106Reaction, TheAngleIsReadBeforeTheStoresThatShareItsBlock) {
    const Rows rows{
        {.name = "mode 2",
         .given = {{contact_mode, 2}, {contact_angle, 0x400}},
         .accesses = {etc, load(contact_mode), load(flags), load(contact_angle), store(flags, 3),
                      store(object.u8(4), 2), store(object.u8(5), 0), store(object.u8(6), 0),
                      store(object.u8(0x2B), 0xC0)}},
        {.name = "placing",
         .given = {{contact_mode, 0}, {contact_angle, 0xC00}},
         .accesses = {etc, resident_sin, etc, store(object_x), load(record_a.u16(0x36)), load(contact_angle),
                      store(object_z), store(heading_byte, 0xC0), resident_80022D08, etc}}};
    play({"stage-h-01 stage-h-06 stage-h-08", 0x80109458, {record_a, object}, setting}, rows);
    play({"stage-j-01", 0x8010944C, {record_a, object}, setting}, rows);
    play({"stage-l-01", 0x80109440, {record_a, object}, setting}, rows);
    play({"stage-o-02", 0x8010940C, {record_a, object}, setting}, rows);
}

// Entered in the delay slot of the sine's call, the routine shifts the cosine term and places the object with the sine
// in hand, calling nothing.
TEST(StageHKind106Reaction, TheEntryInTheSineCallPlacesTheObject) {
    // These registers stand for the state at the sine's call: t1 holds the cosine term before its
    // shift, 50 * 4096, and v0 the sine, 4096. That gives x = 100 - 50 = 50 and z = 7 + 50 = 57.
    const Values registers{{s3, record_a}, {s2, object}, {t1, 50 << 12}, {v0, 4096}};
    play({"stage-h-01", 0x8010957C, {}, setting + registers},
         {
             {"", {}, {}, {}, only({{object_x, 50}, {object_z, 57}})},
         });
}

}  // namespace
}  // namespace test

/*
 * Plays four routines that answer a contact between the main actor and an object, each starting
 * from a contact test whose answer the case supplies. Depending on the object's bytes +3 and +0x5E
 * they push the actor out to a distance, write its direction byte, report the contact, or hand the
 * result to another routine. The contact angle at 0x1F80009C feeds both the push and the
 * direction. Bit 0x200 of +0x17E, mode bit 0x04 and byte 0x800BFAD6 each cut the sequence short,
 * but at a different point in each routine, so the expected call lists matter as much as the
 * values.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor{0x800E7E80}, object = record(1), point = record(2);
constexpr Address reference_point = 0x8010D188, by_table = 0x8010E0C4, or_pass_on = 0x8010E1E8, and_turn = 0x8010E338;
constexpr Address linked_point = 0x8010CF68, test_actor_contact = 0x80022F04, contact_test = 0x8001F830,
                  resident_80058304 = 0x80058304, report_contact = 0x80022D08, resident_8001FF7C = 0x8001FF7C,
                  resident_8001F40C = 0x8001F40C, hold = 0x8001FDB4, turn = 0x80077768, cosine = 0x80083F50,
                  sine = 0x80083E80;
// The direction byte is bits 4 to 11 of an angle: 0x1230 shifted right by 4 is 0x123, whose low
// byte is 0x23.
constexpr Place angle = mem.s32(0x1F80009C), byte_800BFAD6 = mem.u8(0x800BFAD6), direction = actor.u8(0x2B),
                x = actor.s16(0x2E), z = actor.s16(0x36);

// The contact came from angle 0x1230, whose direction byte is 0x23; cosine and sine answer 1 and 0.
const Answers straight{{cosine, 4096}, {sine, 0}};
// The radii sum to 0x40, so a push along x from the object at 0x400 ends at 0x440 and z takes the
// object's 0x500.
const Values placed{{actor.s16(0x80), 0x10},
                    {object.s16(0x80), 0x30},
                    {object.s16(0x2E), 0x400},
                    {object.s16(0x36), 0x500},
                    {angle, 0x1230}};

TEST(ReferencePoint, PushesOutOfTheRingOrTheObject) {
    // The ring is centred on the linked point plus the object's offsets +0x60 and +0x64: x 0x100 +
    // 0x20 and z 0x50 + 8.
    const Values given{placed,
                       {object.u32(0xCC), point},
                       {object.s16(0x60), {0x20, 0, 8}},
                       {point.s16(0x2C), 0x100},
                       {point.s16(0x34), 0x50}};
    // Around the point the distance is the actor's radius plus 0x96, giving x 0x1C6. When
    // linked_point answers -1, the object itself is tested and its own reach of 0x40 applies. Mode
    // bit 0x04 is checked on entry and again after the test, so a test that sets it still gets the
    // report but no push. Passing the class on needs both +0x5E and +0x144 set, and replaces push,
    // direction and report. With +3 at 0x80 the routine does not move x, and 0x800BFAD6 stops it
    // after resident_80058304.
    play({"stage-e-01", reference_point, {actor, object}, given, straight},
         {
             {"around the point, beyond the main actor's reach",
              {},
              {linked_point, 2},
              {{linked_point, actor, object, point, 0}, cosine, sine, {report_contact, actor, object, 1, 0}},
              {{x, 0x100 + 0x20 + 0x10 + 0x96}, {z, 0x58}, {direction, 0x23}}},
             {"a test that sets mode bit 0x04: not pushed",
              {},
              {linked_point, sets({actor.u8(0), 4}, 3)},
              {linked_point, report_contact},
              {{x, 0}, {direction, 0x23}}},
             {"the class is passed on instead",
              {{object.u8(0x5E), 1}, {actor.u8(0x144), 1}},
              {linked_point, 1},
              {linked_point, {resident_8001FF7C, actor, object, 1, 2}},
              {{x, 0}, {direction, 0}}},
             {.name = "with +0x144 clear it is pushed",
              .given = {object.u8(0x5E), 1},
              .answers = {linked_point, 1},
              .calls = {linked_point, cosine, sine, report_contact},
              .holds = {x, 0x1C6},
              // the reach again before the point, which is read afresh for each half
              .accesses = {etc, sine, load(actor.s16(0x80)), load(object.u32(0xCC)), load(point.u16(0x2C)),
                           load(object.u16(0x60)), store(x), load(object.u32(0xCC)), load(point.u16(0x34)),
                           load(object.u16(0x64)), store(z), report_contact}},
             {"missing the point, the object's own reach",
              {},
              {{linked_point, -1}, {test_actor_contact, 1}},
              {linked_point, {test_actor_contact, actor, object}, cosine, sine, report_contact},
              {{x, 0x400 + 0x40}, {z, 0x500}}},
             {"missing both", {}, {linked_point, -1}, {linked_point, test_actor_contact}, {direction, 0}},
             {"a resident-tested variant",
              {object.u8(3), 0x80},
              {contact_test, 1},
              {{contact_test, actor, object}, {resident_80058304, actor, 1}, {report_contact, actor, object, 1, 0}},
              {{direction, 0x23}, {x, 0}}},
             {"which 0x800BFAD6 stops",
              {{object.u8(3), 0x80}, {byte_800BFAD6, 1}},
              {contact_test, 1},
              {contact_test, resident_80058304},
              {direction, 0}},
             {"status stops contacts", {actor.u16(0x17E), 0x200}, {}, {}},
             {"mode bit 0x04 set", {actor.u8(0), 4}, {}, {}},
         });
}

TEST(PushOuts, ByTable) {
    // The table has an entry for each selector 0 to 2 in +0x5E. The facing 0x345 gives the
    // direction byte 0x34 by the same shift as the contact angle.
    const Values given{placed, {actor.s16(0x140), 0x345}, {mem.u32(0x80109120), {0x8010E18C, 0x8010E198, 0x8010E1A8}}};
    // Byte +3 at 0 ignores the table: it takes the contact's 0x23 and calls resident_80058304
    // before looking at 0x800BFAD6. At 1 that byte is looked at straight after the contact test,
    // and resident_80058304 is not called. Half a turn adds 0x80, so 0x34 becomes 0xB4. A selector
    // of 5 lies beyond the table, so no direction is written, but the contact is still reported.
    play({"stage-e-01", by_table, {actor, object}, given, {test_actor_contact, 1}},
         {
             {"variant 0 takes the contact's direction",
              {},
              {},
              {{test_actor_contact, actor, object},
               {resident_80058304, actor, 1},
               {report_contact, actor, object, 1, 0}},
              {direction, 0x23}},
             {"and 0x800BFAD6 stops it after resident_80058304",
              {byte_800BFAD6, 1},
              {},
              {test_actor_contact, resident_80058304},
              {direction, 0}},
             {"the facing",
              {object.u8(3), 1},
              {},
              {test_actor_contact, {report_contact, actor, object, 1, 0}},
              {direction, 0x34}},
             {"the contact's direction",
              {{object.u8(3), 1}, {object.u8(0x5E), 1}},
              {},
              {test_actor_contact, report_contact},
              {direction, 0x23}},
             {"the facing turned half round",
              {{object.u8(3), 1}, {object.u8(0x5E), 2}},
              {},
              {test_actor_contact, report_contact},
              {direction, 0xB4}},
             {"no direction beyond the table",
              {{object.u8(3), 1}, {object.u8(0x5E), 5}},
              {},
              {test_actor_contact, report_contact},
              {direction, 0}},
             {"0x800BFAD6 set, before any call", {{object.u8(3), 1}, {byte_800BFAD6, 1}}, {}, {test_actor_contact}},
             {"no contact", {}, {test_actor_contact, 0}, {test_actor_contact}},
             {"status stops contacts", {actor.u16(0x17E), 0x200}, {}, {}},
         });
}

TEST(PushOuts, OrPassOn) {
    // An answer of -1 means apart. The status bit is checked after the test here, so
    // resident_8001F40C runs even when contacts are stopped, and the push comes before the check
    // of 0x800BFAD6: x reaches 0x440 while the direction stays 0. Selector 0 ignores both stops
    // and passes the test's answer on as the third argument. It also turns a first byte of 2 into
    // 6 but leaves 3 as it is.
    play({"stage-e-01", or_pass_on, {actor, object}, {placed, {object.u8(0x5E), 1}}, straight},
         {
             {"pushed out and reported",
              {},
              {},
              {{resident_8001F40C, actor, object, 0},
               cosine,
               sine,
               {resident_80058304, actor, 1},
               {report_contact, actor, object, 1, 0}},
              {{x, 0x440}, {z, 0x500}, {direction, 0x23}}},
             {"mode bit 0x04: not pushed",
              {actor.u8(0), 4},
              {},
              {resident_8001F40C, resident_80058304, report_contact},
              {x, 0}},
             {"a hit with byte 0x800BFAD6 set",
              {byte_800BFAD6, 1},
              {},
              {resident_8001F40C, cosine, sine, resident_80058304},
              {{x, 0x440}, {direction, 0}}},
             {"status stops contacts", {actor.u16(0x17E), 0x200}, {}, {resident_8001F40C}},
             {"selector 0 is passed on, and a first byte of 2 becomes 6",
              {{object.u8(0x5E), 0}, {object.u8(0), 2}, {actor.u16(0x17E), 0x200}, {byte_800BFAD6, 1}},
              {resident_8001F40C, 3},
              {resident_8001F40C, {resident_8001FF7C, actor, object, 3, 2}},
              {{object.u8(0), 6}, {x, 0}}},
             {"and leaving another",
              {{object.u8(0x5E), 0}, {object.u8(0), 3}},
              {},
              {resident_8001F40C, resident_8001FF7C},
              {object.u8(0), 3}},
             {"apart", {}, {resident_8001F40C, -1}, {resident_8001F40C}},
         });
}

TEST(PushOuts, AndTurn) {
    // Selector 0 reverses the order of the routine above: it reports first and calls
    // resident_80058304 only when report_contact answers 1. Selector 1 does not report but goes by
    // the test's answer. 1 with +0x144 set puts a hold on the object, 2 turns the actor whether
    // +0x144 is set or not, and 3 just pushes. The push comes before the hold or the turn. A turn
    // sets +0x60 to 1 and stores the answer plus 2 in +0x5F, so 1 gives 3.
    play({"stage-e-01", and_turn, {actor, object}, {placed, {actor.s16(0x140), 0x345}}, straight},
         {
             {"selector 0 reports, then calls resident_80058304",
              {},
              {report_contact, 1},
              {{resident_8001F40C, actor, object, 0},
               cosine,
               sine,
               {report_contact, actor, object, 1, 1},
               {resident_80058304, actor, 1}},
              {{x, 0x440}, {direction, 0x23}}},
             {"no hit, no resident_80058304", {}, {}, {resident_8001F40C, cosine, sine, report_contact}},
             {"mode bit 0x04: not pushed, still reported",
              {actor.u8(0), 4},
              {},
              {resident_8001F40C, report_contact},
              {x, 0}},
             {"a hold on the object",
              {{object.u8(0x5E), 1}, {actor.u8(0x144), 1}},
              {resident_8001F40C, 1},
              {resident_8001F40C, cosine, sine, {hold, object, 2, 3, 0x1E}},
              {actor.u8(0x60), 0}},
             {"an even test result turns the main actor away",
              {object.u8(0x5E), 1},
              {{resident_8001F40C, 2}, {turn, 1}},
              {resident_8001F40C, cosine, sine, {turn, 0x1230, 0x345, 1}},
              {{actor.u8(0x60), 1}, {actor.u8(0x5F), 3}}},
             {"so does 2 when holding",
              {{object.u8(0x5E), 1}, {actor.u8(0x144), 1}},
              {resident_8001F40C, 2},
              {resident_8001F40C, cosine, sine, turn},
              {actor.u8(0x60), 1}},
             {"an odd one only pushes",
              {object.u8(0x5E), 1},
              {resident_8001F40C, 3},
              {resident_8001F40C, cosine, sine},
              {{x, 0x440}, {actor.u8(0x60), 0}}},
             {"apart", {}, {resident_8001F40C, -1}, {resident_8001F40C}},
         });
}

}  // namespace
}  // namespace test

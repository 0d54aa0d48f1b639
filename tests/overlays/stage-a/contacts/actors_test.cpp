/*
 * Checks how five kinds of stage-a contact handler, and the classifier that one of them calls,
 * treat an acting record that meets an object. A scene places the actor by its offset from the
 * object and scripts the answers of the called routines, and each row changes a few values and
 * states the calls, stores or result that must follow. Many rows come in pairs one unit apart,
 * which pin down on which side of a limit the equal case falls. Mode and flag values decide
 * whether a contact pushes the actor out, reports it, or hands it to another routine.
 */
#include "tests/overlays/stage-a/contacts/scene.h"

namespace test::contacts {
namespace {

constexpr Address resident_8001FDB4 = 0x8001FDB4;
constexpr Place contact_mode = acting.u8(0x144), direction = acting.u8(0x2B);

// Two handlers share this behaviour and differ in the low bit of the side code. Distance decides
// the outcome in steps: at 181 the object gets level 1, at 180 level 2, and at 100 the actor is
// also moved out to 100 from the object, from x offset -90 to x = 900.
TEST(CircularObstacle, GivesTheSidePromptAndKeepsTheActorOut) {
    constexpr Place contact_distance = mem.u16(0x1F80008C), contact_level = object.u8(0x2B),
                    reference_angle = acting.s16(0x140);
    // The prompt depends on the reference angle, with 4096 units to a turn. An angle 255 past 1024
    // gives one side and a matching angle of 255; 255 short of 3072 gives the other side and 4096
    // - 255 = 3841, the wrapped form of -255. At 256 past 1024 no prompt is stored.
    constexpr Place side_code = mem.u16(0x1F80018E), side_prompt_byte = mem.u8(0x800BF840),
                    matching_angle = mem.s16(0x1F80018C);
    const Values scene{offset(-90, 0), {contact_distance, 181}};
    // Both handlers run the same rows, so a change to one that is not made to the other fails
    // here. A contact answer of 0 leaves everything untouched, whatever the distance word holds.
    for (const auto& [handler, code_low_bit] : {std::pair{0x8010A9A8, 1}, {0x8010DC80, 0}}) {
        play(meeting(handler, scene, {resident_8002300C, 1}),
             {
                 {"near",
                  {reference_angle, 1024 + 256},
                  {},
                  {{resident_8002300C, acting, object, 240}},
                  only({contact_level, 1})},
                 {.name = "on one side",
                  .given = {reference_angle, 1024 + 255},
                  .stores = {{contact_level, 1},
                             {side_code, 0x4100 + code_low_bit},
                             {side_prompt_byte, 0x42},
                             {matching_angle, 255}}},
                 {.name = "on the other",
                  .given = {reference_angle, 3072 - 255},
                  .stores = {{contact_level, 1},
                             {matching_angle, 4096 - 255},
                             {side_code, 0x4200 + code_low_bit},
                             {side_prompt_byte, 0x43}}},
                 {"within touching range, with the object gate set",
                  {{contact_distance, 180}, {reference_angle, 1024}, {object_gate_byte, 1}},
                  {},
                  {resident_8002300C},
                  only({contact_level, 2})},
                 {"within the radius sum",
                  {contact_distance, 100},
                  {},
                  {resident_8002300C},
                  only({{contact_level, 2}, {x, 900}})},
                 {"far", {}, {resident_8002300C, 0}, {resident_8002300C}, only()},
                 {.name = "the z difference first, and the reach before the contact distance",
                  .given = {contact_distance, 100},
                  .accesses = {etc, load(object.u16(0x36)), load(acting.u16(0x36)), load(object.u16(0x2E)),
                               load(acting.u16(0x2E)), etc, load(acting.u16(0x80)), load(object.u16(0x80)),
                               load(contact_distance), store(contact_level, 2), load(acting.u16(0x80)),
                               load(object.u16(0x80)), load(contact_distance), etc}},
             });
    }
    // With flag bit 0x200 this handler asks for contact with 60 instead of 240 and only pushes
    // out, storing no level. The 0x8000 row replaces that flag value; at distance 101 it stores
    // nothing, where the normal path would have stored level 2 for a distance up to 180.
    play(meeting(0x8010DC80, {scene, {contact_distance, 100}, {flag_halfword, 0x200}}, {resident_8002300C, 1}),
         {
             {"the push-out mode", {}, {}, {{resident_8002300C, acting, object, 60}}, only({x, 900})},
             {"with the other flag bit too",
              {{flag_halfword, 0x8000}, {contact_distance, 101}},
              {},
              {resident_8002300C},
              only()},
             {.name = "the other routine is switched off", .calls = {}, .start = 0x8010A9A8},
         });
}

// The contact code from the called routine is weighed together with the actor's mode: -1 means no
// contact, code 1 in mode 1 hands the meeting over, and code 2 blocks even in mode 1.
TEST(Blocker, BlocksUnlessContactMode1HandsTheMeetingOver) {
    // The code 2 row moves the actor out to x = 1100 and sets the turn code, while the row with
    // state bit 0x04 sets the turn code without moving it. Flag 0x8000 only changes which routine
    // receives the meeting, and 0x200 ends the handler before its contact test.
    play(meeting(0x8010CD84, {contact_mode, 1}, {resident_8001F40C, 1}),
         {
             {"handed over",
              {},
              {},
              {{resident_8001F40C, acting, object, 0}, {resident_8001FDB4, object, -32764, 16, 30}},
              only()},
             {"handed over, bit 0x8000",
              {flag_halfword, 0x8000},
              {},
              {resident_8001F40C, {0x8001F830, acting, object}},
              only()},
             {"contact code 2",
              {},
              {resident_8001F40C, 2},
              {resident_8001F40C, {resident_turn_direction, 0, 300, 1, with({v0, 1})}},
              only({{x, 1100}, {flag_60, 1}, {turn_code, 2}})},
             {"+0x00 bit 0x04",
              {{contact_mode, 0}, {state_byte, 4}},
              {},
              {resident_8001F40C, {resident_turn_direction, with({v0, 1})}},
              only({{flag_60, 1}, {turn_code, 2}})},
             {"untouched", {}, {resident_8001F40C, -1}, {resident_8001F40C}, only()},
             {"flag bit 0x200", {flag_halfword, 0x200}, {}, {}},
         });
}

// The class is made of two choices. The low bit is 0 when the horizontal overlap is the smaller
// one and 1 otherwise, so equal overlaps count as vertical; 2 is added when A's y is the smaller.
TEST(ContactClassifier, ContactsFallIntoFourClasses) {
    // At y offset -10, x offset 40 gives class 0 and 39, with equal overlaps, class 1. One unit
    // less in y shrinks the vertical overlap by one, so the tie moves to x offset 40, and A's y
    // now counts as smaller: 41 gives class 2 and 40 class 3.
    play(meeting(0x8010C378, {object_elsewhere(), {acting.s16(0x84), 21}}),
         {
             {.name = "class 0: the horizontal overlap smaller", .given = offset(40, -10), .result = 0},
             {.name = "class 1: equal overlaps", .given = offset(39, -10), .result = 1},
             {.name = "class 2: the horizontal overlap smaller, A's y smaller", .given = offset(41, -11), .result = 2},
             {.name = "class 3: equal overlaps, A's y smaller", .given = offset(40, -11), .result = 3},
             {.name = "A's y greater", .given = offset(0, 30), .result = 1},
         });
}

constexpr Address contact_and_approach_handler = 0x8010C538, classify_contact_at = 0x8010C378;

// The classifier's answer is scripted, so these rows test only what the handler does with it.
// Class 1 in mode 0 pushes and reports; in mode 1 it asks for a reaction, and only if the object's
// +0x5E is set; in mode 2 it pushes without a report.
TEST(ContactAndApproachHandler, OnContactItReportsOrAsksForAReaction) {
    // The push follows the contact angle: 1024, a quarter turn, puts the actor 100 away along z.
    // The direction byte is the same angle in 256 steps, 1024 / 16 = 0x40.
    const Values bit_0x80{object.u8(3), 0x80}, pushed = offset(0, 0, -100);
    // Bit 0x80 of the object's +0x03 replaces the classifier with another contact routine, whose
    // -1 ends the handler. State bit 0x04 keeps the report but drops the push, and flag 0x200
    // drops both after classifying. In mode 1, class 2 or object bit 0x10 brings back the plain
    // report.
    play(meeting(contact_and_approach_handler, {{object.u32(0xC0), linked}, {contact_angle, 1024}},
                 {classify_contact_at, 1}),
         {
             {"reports the contact",
              {},
              {},
              {{classify_contact_at, acting, object, linked}, {resident_80022D08, acting, object, 1, 0}},
              only({pushed, {direction, 0x40}})},
             {"+0x00 bit 0x04", {state_byte, 4}, {}, {classify_contact_at, resident_80022D08}, only({direction, 0x40})},
             {"flag bit 0x200", {flag_halfword, 0x200}, {}, {classify_contact_at}, only()},
             {"mode-1 reaction",
              {{contact_mode, 1}, {object.u8(0x5E), 1}},
              {},
              {classify_contact_at, {resident_8001FDB4, object, -32759, 3, 28}},
              only()},
             {"mode 1 with +0x5E zero", {contact_mode, 1}, {}, {classify_contact_at}, only()},
             {"+0x03 bit 0x80",
              {{contact_mode, 1}, bit_0x80},
              {},
              {{resident_8001F40C, acting, object, 1}, {resident_8001FDB4, object, -32767, 3, 28}}},
             {"+0x03 bit 0x80, no contact",
              {bit_0x80, {object.u8(0x46), 1}},
              {resident_8001F40C, -1},
              {resident_8001F40C}},
             {"mode 1, class 2", {contact_mode, 1}, {classify_contact_at, 2}, {classify_contact_at, resident_80022D08}},
             {"object +0 bit 0x10",
              {{contact_mode, 1}, {object.u8(0), 0x10}},
              {},
              {classify_contact_at, resident_80022D08}},
             {"mode 2 pushes out", {{contact_mode, 2}, {object.u8(0), 8}}, {}, {classify_contact_at}, only(pushed)},
             {"mode 2, bits 0x0A of the object's +0x00 clear",
              {{contact_mode, 2}, {object.u8(0), 0x11}},
              {},
              {classify_contact_at},
              only()},
             {"+0xBF set", {object.u8(0xBF), 1}, {}, {}},
             {"+0x16E zero", {acting.s16(0x16E), 0}, {}, {}},
         });
}

// With no contact (-1) the handler goes on to test the approach point. The horizontal limit is 140
// and the y offset must lie from -70 to 80, all inclusive: 141, 81 and -71 fall outside.
TEST(ContactAndApproachHandler, AtTheApproachPointItReportsOrTriggers) {
    // Triggering moves this mode from 2 to 3, and a row with 3 does nothing, so a trigger cannot
    // repeat. The state byte it writes also has bit 0x02, which blocks the approach by itself.
    constexpr Place approach_mode = object.u8(0x46);
    // The actor stands at two limits at once, y offset 80 and distance 140, so the first row
    // proves both inclusive. An actor +0x16E of 1 turns a would-be trigger into a report and
    // leaves the mode at 2.
    play(meeting(contact_and_approach_handler, {{object.u32(0xD4), linked}, {approach_mode, 2}, offset(0, 80, -140)},
                 {classify_contact_at, -1}),
         {
             {.name = "approach mode 2 triggers",
              .stores = {{contact_angle, 1024},
                         {approach_mode, 3},
                         {state_byte, 2},
                         {object.u8(0), 2},
                         {state, {0x18, 0, 0}}}},
             {"approach mode 1 reports",
              {{approach_mode, 1}, {y, -2070}},
              {},
              {classify_contact_at, {resident_80022D08, acting, object, 1, 0}},
              only({{contact_angle, 1024}, {direction, 0x40}})},
             {"any mode reports while A +0x16E is 1",
              {acting.s16(0x16E), 1},
              {},
              {classify_contact_at, resident_80022D08},
              {approach_mode, 2}},
             {"too far", offset(141, 0), {}, {classify_contact_at}, only()},
             {"y offset 81, out of range", offset(0, 81), {}, {classify_contact_at}, only()},
             {"y offset -71, out of range", offset(0, -71), {}, {classify_contact_at}, only()},
             {"triggered already", {approach_mode, 3}, {}, {classify_contact_at}, only()},
             {"gate set", {object_gate_byte, 1}, {}, {classify_contact_at}, only()},
             {"A +0x00 bit 0x02", {state_byte, 3}, {}, {classify_contact_at}, only()},
         });
}

// The result tells the outcomes apart: 0 for nothing done, 1 for a report at the point or a push
// from the side, 2 for a landing, 3 for contact from the larger-y side.
TEST(PlatformObject, LandsFromTheSmallerYSideOrIsReportedNearItsPoint) {
    // The point is moved to x 1500, 500 from the object at x 1000, so the platform rows near
    // offset 0 cannot also match it.
    const Values point_away{{object.u32(0xCC), linked}, {linked.s32(0x2C), 1500}};
    // Contacts with the body report 0 as the second argument, where a report at the point passes
    // the object.
    const Calls reports{{resident_80022D08, acting, 0, 1, 1}};
    // At x offset 99, y offset -45 lands and -44 is pushed sideways to 100. A landing places the
    // actor at y offset -70 and starts state 0x18, unless it is in that state already, which keeps
    // its step, or in main state 2, which calls another routine instead. A set +0x145 stops
    // landings, but not contact from the larger-y side.
    play(meeting(0x8010C90C, point_away),
         {
             {"at the point",
              offset(500, 55, -80),
              {},
              {{resident_80022D08, acting, object, 1, 1}},
              only({{contact_angle, 1024}, {direction, 0x40}}),
              1},
             {"out of the point's band", offset(500, -46), {}, {}, only(), 0},
             {"lands",
              offset(99, -45),
              {},
              {},
              {},
              2,
              {{contact_angle, 0},
               {acting.u8(0x29), 1},
               {half_4A, 0},
               placed(-70),
               {object.u8(0x29), 1},
               {acting.u8(0x29), 1},
               {byte_145, 0},
               {acting.s16(0x50), 0},
               {acting.u8(0x148), 0},
               {state, {0x18, 0x0E, 0}}}},
             {"in state 0x18 already",
              {offset(0, -10), {state, {0x18, 3}}},
              {},
              {},
              {placed(-70), {state, {0x18, 3}}},
              2},
             {"lands in main state 2",
              {offset(0, -45), {acting.u8(4), 2}},
              {},
              {{resident_80022C78, acting}},
              {state, 0},
              2},
             {"+0x145 set, on the smaller-y side", {offset(0, -45), {byte_145, 1}}, {}, {}, only_at(0, -45), 0},
             {"+0x145 set, within", {offset(0, -10), {byte_145, 1}}, {}, {}, only_at(0, -10), 0},
             {"from the side",
              offset(99, -44),
              {},
              {{resident_turn_direction, 0, 300, 1}, reports},
              {offset(100, -44), {turn_code, 2}},
              1},
             {"from the larger-y side",
              {offset(0, 120), {byte_145, 1}, {half_4A, -9}},
              {},
              reports,
              {placed(130), {half_4A, 0}, {mem.u8(0x1F800253), 4}},
              3},
             {"from the larger-y side, with 0x1F800098 set",
              {offset(0, 120), {mem.u32(0x1F800098), 1}},
              {},
              reports,
              only_at(0, 120),
              3},
             {.name = "its side chosen from the extents that the height test loaded",
              .given = offset(99, -44),
              .accesses = {etc, load(acting.s16(0x84)), load(object.s16(0x84)), load(acting.s16(0x86)),
                           load(object.s16(0x86)), store(contact_angle), etc}},
         });
}

}  // namespace
}  // namespace test::contacts

/*
 * Checks a pass step for one actor and one object. A resident test for contact comes first and
 * ends the step when it answers 0; otherwise the object is marked 1. Unless a gate byte is set,
 * the direction between the two is then compared with the two headings a quarter turn either side
 * of the actor's side heading, and a match is recorded. Last, the distance left in 0x1F80008C is
 * held against the sum of the two reaches: near enough raises the mark to 2, and within the sum
 * the actor is moved out to that distance.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address test_contact_and_side = 0x80109180, resident_8002300C = 0x8002300C, resident_atan2 = 0x80085690,
                  resident_cos = 0x80083F50, resident_sin = 0x80083E80;
constexpr Record actor = acting, object = first;
// Angles count 4096 to the turn. matched_heading receives the centre of the side that matched, not
// the measured angle.
constexpr Place mark = object.u8(0x2B), distance = mem.u16(0x1F80008C), direction = mem.u16(0x1F80009C),
                matched_heading = mem.u16(0x1F80018C), side_code = mem.u16(0x1F80018E),
                progress_800BF840 = mem.u8(0x800BF840), object_gate_byte = mem.u8(0x1F800137),
                side_heading = actor.u16(0x140), actor_x = actor.s16(0x2E), actor_z = actor.s16(0x36);

// Reaches 10 and 20, far apart; with a side heading of 1024 the two sides are centred on 0 and 2048.
const Values apart{{actor.s16(0x80), 10}, {object.s16(0x80), 20}, {distance, 500}, {side_heading, 1024}};
// The return address pins the call to one place in the routine; 80 is also the margin added to the
// reaches further on.
const Calls tested{{resident_8002300C, actor, object, 80, with({{ra, 0x801091AC}})}};

// A row in which contact is found and the measured direction is the given angle.
Row toward(const char* name, s32 angle, Values holds) {
    return {name, {}, {{resident_8002300C, 1}, {resident_atan2, angle}}, tested + Calls{resident_atan2}, only(holds)};
}

TEST(StageSContactAndSideTest, MarksTheObjectAndRecordsTheSideItLiesTo) {
    // The distance of 500 is far beyond 10 + 20 + 80, so the mark stays at 1 in these rows.
    const Values minus_side{{side_code, 0x4100}, {progress_800BF840, 66}, {matched_heading, 0}, {mark, 1}},
        plus_side{{matched_heading, 2048}, {side_code, 0x4200}, {progress_800BF840, 67}, {mark, 1}};
    // A side matches when the angle is less than 256 from its centre, on either side and across
    // the wrap: 3841 is 255 short of 4096 and so matches the centre 0. The two sides store their
    // results in different orders, which the two rows with stores fix.
    play({"stage-s-01", test_contact_and_side, {actor, object}, apart},
         {
             {"no contact", {mark, 7}, {resident_8002300C, 0}, tested, only()},
             toward("along the side heading", 1024, {mark, 1}),
             toward("255 toward the minus side", 255, minus_side),
             toward("255 the other way", 4096 - 255, minus_side),
             toward("256 toward the minus side", 256, {mark, 1}),
             toward("255 toward the plus side", 2048 - 255, plus_side),
             toward("256 toward the plus side", 2048 + 256, {mark, 1}),
             {.name = "the stores in order",
              .answers = {{resident_8002300C, 1}, {resident_atan2, 0}},
              .stores = {{mark, 1}, {side_code, 0x4100}, {progress_800BF840, 66}, {matched_heading, 0}}},
             {.name = "the plus side's stores in their own order",
              .answers = {{resident_8002300C, 1}, {resident_atan2, 2048}},
              .stores = {{mark, 1}, {matched_heading, 2048}, {side_code, 0x4200}, {progress_800BF840, 67}}},
             {"the gate skips the side test",
              {{object_gate_byte, 1}, {side_code, 0x1234}},
              {resident_8002300C, 1},
              tested,
              only({mark, 1})},
         });
    // A side heading of 0 puts the minus side's centre at -1024, which wraps to 3072.
    play({"stage-s-01", test_contact_and_side, {actor, object}, apart + Values{side_heading, 0}},
         {toward("across the wrap", 3072 + 255,
                 {{side_code, 0x4100}, {progress_800BF840, 66}, {matched_heading, 0xFC00}, {mark, 1}})});
    // The direction is measured on the halves' wrapped differences.
    const Values placed{{actor_x, 100}, {actor_z, -1}, {object.s16(0x2E), -0x7FFF}, {object.s16(0x36), 0x7FFF}};
    // Object minus actor, z first: 32767 + 1 = 32768, and -32767 - 100 = -32867, which wraps to
    // 32669, or 0x7F9D.
    play({"stage-s-02", test_contact_and_side, {actor, object}, apart + placed},
         {{"the differences wrap",
           {},
           {resident_8002300C, 1},
           tested + Calls{{resident_atan2, 32768, 0x7F9D, with({{ra, 0x8010920C}})}}}});
}

// The object is at (1000, 2000); the direction that the resident test leaves, turned half a turn, is the push's.
const Values near{{actor.s16(0x80), 10},     {object.s16(0x80), 20},   {object_gate_byte, 1},
                  {object.s16(0x2E), 1000},  {object.s16(0x36), 2000}, {actor.u16(0x2C), 0xAAAA},
                  {actor.u16(0x34), 0xBBBB}, {direction, 0xF000}};

TEST(StageSContactAndSideTest, WithinReachTheActorIsSetOutsideTheObject) {
    // 0xF000 is -4096 as a signed half, and half a turn more makes -2048.
    const Calls pushed{{resident_8002300C, actor, object, 80},
                       {resident_cos, -2048, with({{ra, 0x80109300}})},
                       {resident_sin, -2048, with({{ra, 0x80109324}})}};
    // The reaches add up to 30, so the mark becomes 2 up to 110 and the push starts at 30. A
    // cosine of 4096 is 1, giving x = 1000 + 30. The sine's product is subtracted: 30 * -1 shifted
    // down by 12 is -1, giving z = 2001.
    play({"stage-s-01", test_contact_and_side, {actor, object}, near},
         {
             {"the reaches and 80 short of the distance",
              {distance, 111},
              {resident_8002300C, 1},
              tested,
              only({mark, 1})},
             {"just within", {distance, 110}, {resident_8002300C, 1}, tested, only({mark, 2})},
             {"one beyond the reaches", {distance, 31}, {resident_8002300C, 1}, tested, only({mark, 2})},
             // The products are shifted arithmetically: minus one sixteenth of a unit is still -1.
             {"on the reaches",
              {distance, 30},
              {{resident_8002300C, 1}, {resident_cos, 4096}, {resident_sin, -1}},
              pushed,
              only({{mark, 2}, {actor_x, 1030}, {actor_z, 2001}})},
             {"the reaches read afresh after each call",
              {distance, 30},
              {{resident_8002300C, 1},
               {resident_cos,
                [](Machine& m) {
                    // The x product uses the sum after this change: 50 + 20 = 70, so x is 1070.
                    m.set(actor.s16(0x80), 50);
                    return 4096;
                }},
               {resident_sin,
                [](Machine& m) {
                    // By now both reaches are 50, so z is 2000 - 100 = 1900.
                    m.set(object.s16(0x80), 50);
                    return 4096;
                }}},
              pushed,
              only({{mark, 2}, {actor_x, 1070}, {actor_z, 1900}, {actor.s16(0x80), 50}, {object.s16(0x80), 50}})},
             {.name = "x before z",
              .given = {distance, 0},
              .answers = {{resident_8002300C, 1}, {resident_cos, 0}, {resident_sin, 0}},
              .stores = {{mark, 1}, {mark, 2}, {actor_x, 1000}, {actor_z, 2000}}},
         });
}

}  // namespace
}  // namespace test::passes

/*
 * Checks the handlers that keep an actor out of solid objects: first where contact begins, then
 * whether the actor is placed above or below, pushed sideways or switched to another state. Most
 * scenes come from meeting, whose radii add up to 100 and whose height band runs from -70 to 130.
 * Other scenes enter a handler in the middle and supply the registers that the earlier blocks
 * would have left, with no bands in memory. The last tests fix the order of memory accesses and
 * run one handler in several overlays at its different addresses.
 */
#include "tests/overlays/stage-a/contacts/scene.h"

namespace test::contacts {
namespace {

TEST(Solids, AreMissedJustOutsideTheirCylinder) {
    // The result of a miss differs between handlers, 0 for some and -1 for others; where it is
    // any, the result is not compared.
    const struct {
        Address handler;
        Word missed;
    } solids[] = {{0x8010B598, 0},   {0x8010B9FC, -1}, {0x8010BDE4, -1}, {0x8010BF50, any},
                  {0x8010CED8, any}, {0x8010C378, -1}, {0x8010C90C, 0}};
    for (const auto& [handler, missed] : solids) {
        // The same rows run for seven handlers, so a failure has to carry the address to tell
        // which one it belongs to.
        SCOPED_TRACE(handler);
        // The fixed answer 77 from atan2 must turn up in contact_angle, which shows that a hit was
        // accepted and its direction noted. The limits themselves still count as contact: 60 and
        // 80 give a distance of exactly 100, and heights of -70 and 130 are inside, while 101, -71
        // and 131 are misses.
        play(meeting(handler, {object.u32(0xCC), record(3)}, {math::atan2, 77}),
             {
                 {"too far", offset(0, 0, -101), {}, {}, only(), missed},
                 {"too high", offset(0, -71), {}, {}, only(), missed},
                 {"too low", offset(0, 131), {}, {}, only(), missed},
                 {.name = "at the top of the band", .given = offset(60, -70, 80), .holds = {contact_angle, 77}},
                 {.name = "at the bottom of the band", .given = offset(-100, 130), .holds = {contact_angle, 77}},
             });
    }
}

TEST(Solids, AVerticalPlacerOnlyPlacesInHeight) {
    // Above the object the actor goes to -(20 + 50) = -70, at its level or lower to 150 - 50 + 50
    // - 20 = 130. One unit decides: -1 goes up and 0 goes down. The new height must be in memory
    // before the call to resident_80022C78, and x stays at 1099 although the actor is just 1
    // inside the edge.
    const Rows rows{
        {"above",
         offset(99, -1),
         {},
         {{resident_80022C78, acting, with(placed(-70))}},
         {{x, 1099}, {object.u8(0x29), 1}}},
        {"level", {}, {}, {resident_80022C78}, placed(130)},
        {"+0x145 set", {byte_145, 1}, {}, {}, only()},
    };
    play(meeting(0x8010BDE4), rows);
    // The linked form must give the same results with the object's own position at zero, so a body
    // that measures from the object instead of the linked record fails.
    play(meeting(0x8010BF50, object_elsewhere()), rows);
    // The entry at 0x8010F47C is expected to hand over to 0x8010BDE4, which really runs here, and
    // to pass its result 2 on.
    play(meeting(0x8010F47C, {}, {0x8010BDE4, runs}), {{.name = "forwarded", .holds = placed(130), .result = 2}});
}

// Entered after the height test, as a host resumes there from its own interpreter: the difference in y waits in v0
// in the upper half, the bands as loaded, their offsets summed in a2. Memory holds no bands: the registers decide.
TEST(Solids, AVerticalPlacerResumesAfterTheHeightTestWithTheConsolesRegisters) {
    // The values match the scene's bands: 150 and 50 in v1 and a3 for the object, 50 and 20 in a0
    // and t0 for the actor, and 70 in a2 for the two offsets together.
    const Values bands{{v1, 150}, {a0, 50}, {a2, 70}, {a3, 50}, {t0, 20}};
    // Both forms have the same layout after the height test, so one set of rows serves them at the
    // offsets 0, 8 and 0x10 from their own addresses.
    const auto rows = [&](Address test_end, Word result) {
        // The object's +0x29 must already be 1 when the call is made, not just when the handler
        // returns.
        const Calls landing{{resident_80022C78, acting, with({object.u8(0x29), 1})}};
        const auto row = [&](const char* name, Values given, int dy, Address start) {
            return Row{
                .name = name, .given = given, .calls = landing, .holds = placed(dy), .result = result, .start = start};
        };
        // Where memory would give the usual -70 or 130, altered registers give other heights: 90
        // in a2 leads to -90, and v1 100 with a0 60 and t0 20 leads to 100 + 60 - 20 = 140. The
        // sign of v0 chooses between above and below at the first address.
        return Rows{
            row("above", bands + Values{v0, -30 * 0x10000}, -70, test_end),
            row("level", bands + Values{v0, 0}, 130, test_end),
            row("offsets summed in a2", {a2, 90}, -90, test_end + 8),
            row("band below its offset in v1", {{a0, 60}, {t0, 20}, {v1, 100}}, 140, test_end + 0x10),
        };
    };
    // The differences in x and z are 0 in s4 and s3, and the actor and object are in s0 and s1.
    // The added row starts at 0x8010BF30, where the 7 in v0 has to come through as the result.
    play({"stage-a",
          0x8010BDE4,
          {},
          {{s0, acting}, {s1, object}, {s4, 0}, {s3, 0}, {object.s16(0x32), -2000}},
          {},
          {math::atan2}},
         rows(0x8010BECC, 2)
             + Rows{{.name = "result in v0", .given = {v0, 7}, .calls = {}, .result = 7, .start = 0x8010BF30}});
    // The object's y is 500 and the linked record's is -2000, so the expected heights come out
    // just when the resumed body measures from the linked record in s3.
    play({"stage-a",
          0x8010BF50,
          {},
          {{s0, acting},
           {s2, object},
           {s3, linked},
           {s5, 0},
           {s4, 0},
           {object.s16(0x32), 500},
           {linked.s16(0x30), -2000}},
          {},
          {math::atan2}},
         rows(0x8010C038, any));
}

// The game keeps the differences of the halves read unsigned in saved registers, and dz squared in a2 (a3 in the
// linked form) at the distance call: x -100 against 1000 is 0xFBB4, z -5 against 3000 is 0xF443, and 3005 squared.
TEST(Solids, AVerticalPlacerKeepsItsDifferencesAsTheConsoleHasThem) {
    constexpr Address resident_isqrt = 0x80084080;
    // Negative coordinates are needed to tell the reads apart: -100 read unsigned is 0xFF9C, and
    // less 1000 it is 0xFBB4 with an empty upper half, where a signed read would leave 0xFFFFFBB4.
    const Values far{{x, -100}, {z, -5}};
    // Takes the scene by value because it narrows the ignored calls to atan2, so that the distance
    // call is compared. The answer 0x7FFF is far more than the radii's sum of 100, which makes the
    // pair a miss whatever its real distance.
    const auto at_distance = [&](Scene scene, Place dx, Place dz, Place dz_squared) {
        scene.ignore = {math::atan2};
        play(scene, {{.name = "differences",
                      .given = far,
                      .answers = {resident_isqrt, 0x7FFF},
                      .calls = {{resident_isqrt, 1100 * 1100 + 3005 * 3005,
                                 with({{dx, 0xFBB4}, {dz, 0xF443}, {dz_squared, 3005 * 3005}})}}}});
    };
    at_distance(meeting(0x8010BDE4), s4, s3, a2);
    at_distance(meeting(0x8010BF50, object_elsewhere()), s5, s4, a3);
}

// The solid at a linked position, the solid object and the contact with heading push-out have both squares in a1 and a3
// at the distance call.
TEST(Solids, TheDistanceCallFindsBothSquares) {
    constexpr Address resident_isqrt = 0x80084080;
    // The offsets -1100 and -5 give squares of 1210000 and 25, different enough that a swap of a1
    // and a3 shows, as does a sum formed without keeping both parts.
    for (const Address handler : {0x8010B598, 0x8010B9FC, 0x8010CED8}) {
        SCOPED_TRACE(handler);
        Scene scene = meeting(handler);
        scene.ignore = {math::atan2};
        play(scene, {{.name = "squares",
                      .given = offset(-1100, 0, -5),
                      .answers = {resident_isqrt, 0x7FFF},
                      .calls = {{resident_isqrt, 1100 * 1100 + 5 * 5, with({{a1, 1100 * 1100}, {a3, 5 * 5}})}}}});
    }
}

// The solid at a linked position, the solid object and the contact with heading push-out, entered at the resume points
// whose registers the console carries in from the block before: the bands of the height test, and later terms of the
// choice. Memory holds no bands, and the saved registers hold what the console would have replaced, so a body that
// reads either instead fails.
const Values radii{{acting.s16(0x80), 40},
                   {object.s16(0x80), 60},
                   {object.s16(0x2E), {1000, 0, -2000, 0, 3000}},
                   {x, 1000},
                   {y, -2000},
                   {z, 3000}};
// The sign of a1 picks the side. Above, the sum 40 in a2 gives -40 directly; below, the registers
// give 150 - 50 + 50 - 20 = 130. In contrast to the vertical placers, a0 holds the object's 150
// here and v1 the actor's 50.
const Values above{{a1, -30}, {a2, 40}}, below{{a0, 150}, {a1, 200}, {a3, 50}, {t0, 20}, {v1, 50}};
// The height must have been stored by the time of the call, as the called routine can read it from
// the actor.
const Calls landed{{resident_80022C78, acting, with(placed(-40))}};

TEST(Solids, ALinkedSolidResumesWithTheConsolesRegisters) {
    // The defaults describe a vertical placement, one call to resident_80022C78 and the result 2;
    // rows for a side push-out or a miss name their own calls and result.
    const auto row = [](const char* name, Address start, Values given, Values holds,
                        Calls calls = {{resident_80022C78, acting}}, Word result = 2) {
        return Row{.name = name, .given = given, .calls = calls, .holds = holds, .result = result, .start = start};
    };
    // At direction 1024 the cosine is 0 and the sine is one, so x stays at the centre and z goes
    // from 3000 to 3000 - 100.
    const Values pushed_at_quarter_turn{{x, 1000}, {z, 2900}, {flag_60, 1}};
    // With a1 at 2 the actor goes out sideways and with 3 it is placed in height, at the -40 from
    // s5. The angle row gives 1024 in a0 but 0 in memory: x 1000 follows from a0, z 3000 from the
    // direction read again, while a0 for both would give z 2900. In the last row 0xE5FF is -0x1A01
    // as a halfword, and the speed in memory is 0, so the switch to state 0x13 has to come from
    // a0.
    play({"stage-a",
          0x8010B598,
          {},
          {radii,
           {s1, acting},
           {s2, object},
           {fp, linked},
           {s6, 0},
           {s0, 0},
           {s4, 0},
           {s7, 0},
           {stack.u16(0x10), 0},
           {linked.s32(0x2C), {1000, -2000, 3000}}},
          {},
          {math::atan2, math::sin, math::cos}},
         {
             row("bands, above", 0x8010B69C, above + Values{{s7, -30}, {a0, 150}, {a3, 50}, {t0, 20}, {v1, 50}},
                 placed(-40)),
             row("bands, below", 0x8010B69C, below + Values{s7, 40}, placed(130)),
             row("above: difference and offset sum H", 0x8010B6A8, above, placed(-40)),
             row("below: B's extent less its offset in v0", 0x8010B6B8, {{v0, 100}, {v1, 60}, {t0, 20}, {s7, 40}},
                 placed(140)),
             // The height test leaves its verdict in v0; the block that gives up sets the result itself.
             row("apart in height", 0x8010B694, {v0, 1}, only(), {}, 0),
             row("Ph 2 in a1, a side push-out", 0x8010B724, {{a1, 2}, {a0, 1024}, {s5, -40}, {contact_angle, 1024}},
                 pushed_at_quarter_turn, {resident_turn_direction, resident_turn_direction}, 1),
             row("Ph 3 in a1, a vertical placement", 0x8010B724, {{a1, 3}, {s5, -40}}, placed(-40)),
             row("the angle in a0", 0x8010B730, {{a0, 1024}, {contact_angle, 0}}, {{x, 1000}, {z, 3000}},
                 {resident_turn_direction, resident_turn_direction}, 1),
             row("the speed in a0", 0x8010B848,
                 {{a0, 0xE5FF}, {acting.u8(4), 1}, {acting.s16(0x44), 0}, {contact_angle, 0x400}},
                 {{state, 0x13}, {contact_angle, 0}, {object.u8(0x2B), 2}}, {}, 1),
         });
}

TEST(Solids, ASolidObjectResumesWithTheConsolesRegisters) {
    // Calls and result have no defaults here, because these resume points end in landing,
    // placement underneath, a push-out or no change at all.
    const auto row = [](const char* name, Address start, Values given, Values holds, Calls calls, Word result) {
        return Row{.name = name, .given = given, .calls = calls, .holds = holds, .result = result, .start = start};
    };
    // Registers that overlap in meaning get different values so that the source shows: a1 -55
    // beside s5 -40 must give -55, and v0 -1900 beside s5 0 must give an offset of 100. Values
    // described as raised sit in the upper half of the register and have to be shifted down before
    // use, so 60 << 16 stands for a distance of 60.
    play({"stage-a",
          0x8010B9FC,
          {},
          {radii, {s1, acting}, {s2, object}, {s0, 0}, {s7, 0}, {s6, 0}, {s4, 0}},
          {},
          {math::atan2, math::sin, math::cos}},
         {
             row("bands, above: lands", 0x8010BADC, above + Values{{s4, -30}, {a0, 150}, {a3, 50}, {t0, 20}, {v1, 50}},
                 placed(-40), landed, 2),
             row("bands, below: placed underneath", 0x8010BADC, below + Values{s4, 200}, placed(130),
                 {resident_80022C78}, 2),
             row("above: difference and offset sum H", 0x8010BAE8, {{a1, -30}, {a2, 50}, {s4, -30}}, placed(-50),
                 {resident_80022C78}, 2),
             row("below: B's extent less its offset in v0", 0x8010BAF8, {{v0, 100}, {v1, 60}, {t0, 20}, {s4, 200}},
                 placed(140), {resident_80022C78}, 2),
             row("the band sum raised in v0", 0x8010BB38, {{v0, 10 << 16}, {s3, 100}, {s4, 30}, {s5, -40}}, placed(-40),
                 landed, 2),
             row("the offset in a1, the actor in a0", 0x8010BB68, {{a0, acting}, {a1, -55}, {s5, -40}}, placed(-55),
                 {resident_80022C78}, 2),
             row("the distance raised in v0", 0x8010BBBC, {{v0, 60 << 16}, {s6, 0}}, only(), {}, 2),
             row("the difference in a0", 0x8010BC8C, {{a0, 200}, {s4, 0}, {s3, 130}, {s5, 130}}, placed(130),
                 {resident_80022C78}, 2),
             row("Pv of 146 or more, v0 0", 0x8010BD44, {{v0, 0}, {s3, 0}}, {flag_60, 1}, {resident_turn_direction}, 1),
             row("the new y in v0, the actor in a0", 0x8010BDA0, {{v0, -1900}, {a0, acting}, {s5, 0}}, placed(100),
                 {{resident_80022C78, acting}}, 2),
         });
}

TEST(Solids, AHeadingPushOutContactResumesWithTheConsolesRegisters) {
    // Calls stay open by default since the rows are about positions and counts; a row that cares
    // about them lists its own.
    const auto row = [](const char* name, Address start, Values given, Values holds, Calls calls = {etc}) {
        return Row{.name = name, .given = given, .calls = calls, .holds = holds, .start = start};
    };
    constexpr Place landing_counter = object.u8(0x29);
    // In the sine row 4096 stands for one, so a reach of 50 takes z from 3000 to 2950, while the 7
    // in s6 is added to x. The count rows enter before and after the addition: 2 in v1 and 3 in v0
    // must both end in a stored 3.
    play(
        {"stage-a",
         0x8010CED8,
         {},
         {radii, {s1, acting}, {s3, object}, {s6, 0}, {s4, 0}, {s7, 0}, {s5, 0}},
         {},
         {math::atan2, math::sin, math::cos}},
        {
            row("bands, above", 0x8010CFB8, above + Values{{s5, -30}, {a0, 150}, {a3, 50}, {t0, 20}, {v1, 50}},
                placed(-40)),
            row("above: difference and offset sum H", 0x8010CFC4, {{a1, -30}, {a2, 20}, {s5, -30}}, placed(-20)),
            row("below: B's extent less its offset in v0", 0x8010CFD4, {{v0, 100}, {v1, 60}, {t0, 20}, {s5, 40}},
                placed(140)),
            row("the band sum raised in a0", 0x8010D034, {{a0, 100 << 16}, {s0, 0}, {s2, 70}, {s7, 50}},
                {{flag_60, 0}, {turn_code, 2}}, {{resident_turn_direction, 0, 0, 1}}),
            row("Pv of 146 or more, v0 0", 0x8010D068, {{v0, 0}, {s0, 0}}, {flag_60, 1}),
            row("the push angle in a0", 0x8010D0BC, {{a0, 1024}, {s0, 0}}, {{x, 1000}, {z, 2900}}),
            row("the sine in v0, the reach in v1", 0x8010D158, {{v0, 4096}, {v1, 50}, {s6, 7}}, {{x, 1007}, {z, 2950}}),
            row("the offset raised in v0", 0x8010D18C, {{v0, -45 * 0x10000}, {s2, 0}}, placed(-45)),
            row("the count in v1", 0x8010D1E8, {{v1, 2}}, only({landing_counter, 3}), {}),
            row("the count plus one in v0", 0x8010D1F8, {{v0, 3}}, only({landing_counter, 3}), {}),
        });
}

TEST(Solids, ALinkedSolidPushesOutSidewaysWithTheState19Rules) {
    constexpr Place speed = acting.s16(0x44), rule_select = object.u8(0x5F);
    // The speed is one step beyond the limit: -0x1A01 meets the rule and 0x1A00 does not. All
    // three values are needed together, so the rows below change one at a time.
    const Values second_rule{{acting.u8(0x165), 1}, {mem.u32(0x1F800098), 1}, {speed, -0x1A01}};
    // The answer 1 from the turn routine gives turn code 3, and 0 gives 2. With +0x03 at 5 the
    // centre lies 70 lower in x, so an actor at -160 is 90 away and ends at -70 - 100 = -170. At
    // 98 just 2 of the radii overlap, and the actor goes sideways even at the top of the band. The
    // speed -0x8000 has no positive counterpart in sixteen bits, and the rule rejects it.
    play(meeting(0x8010B598, {object_elsewhere(), offset(0, 0, -90), {acting.s16(0x56), 9}},
                 {resident_turn_direction, 1}),
         {
             {"pushed",
              {},
              {},
              {{resident_turn_direction, 1024, 300, 1}, {resident_turn_direction, 9, 1024, 0}},
              {},
              1,
              {{contact_angle, 1024}, {x, 1000}, {flag_60, 1}, {z, 2900}, {turn_code, 3}}},
             {.name = "+0x03 = 5 shifts x by -70",
              .given = {{object.u8(3), 5}, offset(-160, 0)},
              .holds = offset(-170, 0)},
             {.name = "side push-out at the top", .given = offset(98, -70), .holds = {x, 1100}, .result = 1},
             {.name = "first state-19 rule",
              .given = {rule_select, 1},
              .holds = {{state, 0x13}, {acting.u8(0x2B), 0x40}, {contact_angle, 1024}, {v1, 0x13}},
              .result = 1},
             // The rules' tests leave what they compared with: 1, the state's 0x13, or the scratchpad's base.
             {.name = "turn answer 0",
              .given = {rule_select, 1},
              .answers = {resident_turn_direction, 0},
              .holds = {{state, 0}, {v1, 1}},
              .result = 1},
             {.name = "in state 19 already",
              .given = {{rule_select, 1}, {state, {0x13, 2}}},
              .holds = {{state, {0x13, 2}}, {v1, 0x13}},
              .result = 1},
             {.name = "second state-19 rule",
              .given = second_rule,
              .holds = {{state, 0x13},
                        {acting.u8(0x2B), 0x40},
                        {contact_angle, 0},
                        {object.u8(0x2B), 2},
                        {a0, 0x13},
                        {v1, 0x1F800000}}},
             {.name = "from the other side",
              .given = {second_rule, offset(90, 0)},
              .holds = {{contact_angle, 0xC00}, {object.u8(0x2B), 3}}},
             {.name = "too slow",
              .given = {second_rule, {speed, 0x1A00}},
              .holds = {{state, 0}, {v1, 1}, {a0, 0x1A00}},
              .result = 1},
             {.name = "the speed -32768 fails", .given = {second_rule, {speed, -0x8000}}, .holds = {state, 0}},
         });
}

TEST(Solids, ALinkedSolidPlacesVerticallyWithTheState23Rules) {
    constexpr Address resident_80055844 = 0x80055844;
    constexpr Place mode_byte = object.u8(0x5E);
    // The 9 in the mode byte is neither 0, 1 nor 2, so each of the expected modes must come from a
    // store. The value 2 at +0x145 still lets the placement happen, whereas 1 prevents it, and the
    // speed 55 reappears in the object.
    const Values from_above{object_elsewhere(), offset(0, -60), {object.s16(0x62), 1},
                            {byte_145, 2},      {mode_byte, 9}, {acting.s16(0x44), 55}};
    // All rows start 60 above the object, inside the limit of 70, and end at -70 unless +0x145 is
    // 1. In state 0x17 the mode depends on the answer of resident_80055844: 1 gives mode 2. With
    // the answer 0, +0x4A decides: 0x2C00 still gives mode 0 and an ordinary placement, 0x2C01
    // gives mode 1.
    play(meeting(0x8010B598, from_above),
         {
             {"mode 1",
              {},
              {},
              {resident_80055844},
              {},
              2,
              {{contact_angle, any},
               {acting.u8(0x29), 1},
               placed(-70),
               {object.u8(0x29), 1},
               {object.s16(0x44), 55},
               {byte_145, 0},
               {mode_byte, 1},
               {acting.u8(0x148), 0},
               {acting.s16(0x50), 0},
               {state, {0x17, 0, 0}}}},
             {"mode 2", {state, 0x17}, {resident_80055844, 1}, {resident_80055844}, {mode_byte, 2}, 2},
             // The placement's call finds the state's number that the tests readied.
             {"+0x4A at 0x2C00",
              {{state, 0x17}, {half_4A, 0x2C00}},
              {},
              {resident_80055844, {resident_80022C78, acting, with({{v0, 0x17}, {v1, 0x17}})}},
              {mode_byte, 0},
              2},
             {"+0x4A above 0x2C00",
              {{state, 0x17}, {half_4A, 0x2C01}},
              {},
              {resident_80055844},
              {{mode_byte, 1}, {v1, 0x17}}},
             {"+0x00 bit 0x04", {acting.u8(0), 4}, {}, {{resident_80022C78, acting, with({v0, 2})}}, {mode_byte, 0}, 2},
             {"+0x62 at 0", {object.s16(0x62), 0}, {}, {resident_80022C78}, {mode_byte, 0}, 2},
             {"main state 2", {acting.u8(4), 2}, {}, {resident_80022C78}},
             {"+0x145 set", {byte_145, 1}, {}, {}, only({contact_angle, any}), 0},
         });
    // This entry takes the linked record from the object's word at +0xC0 and passes it as the
    // third argument; the inner handler is answered with 2 here and does not run.
    play(meeting(0x8010F3D8, {object.u32(0xC0), record(3)}, {0x8010B598, 2}),
         {{"at its link word", {}, {}, {{0x8010B598, acting, object, record(3)}}, only(), 2}});
}

TEST(Solids, ASolidObjectLandsTheActorMeetsItAtItsLevelOrPushesItOut) {
    constexpr Address resident_80053D90 = 0x80053D90;
    constexpr Place engagement_mark = object.u8(0x29);
    // An extent of 400 moves the lower limit from 130 to 400 - 50 + 50 - 20 = 380, which makes
    // room for the heights 159 and 234.
    const Values tall{object.s16(0x86), 400};
    // At -45 the bands overlap by 25 and the actor lands even at the very edge; at -44 it is a
    // level contact instead. Lower down the smaller overlap decides: at 51 and 80 the radii
    // overlap by 49 and the heights by 50, so the push goes sideways, while at 50 and 80 they are
    // equal and the actor goes underneath. An offset of 234 under the tall object leaves 380 - 234
    // = 146, enough to set flag_60, and bit 0x04 of +0x00 then keeps x where it was.
    play(meeting(0x8010B9FC),
         {
             {"lands", offset(99, -45), {}, {{resident_80022C78, acting}}, placed(-70), 2},
             {"+0x145 set, no landing", {offset(0, -45), {byte_145, 1}}, {}, {}, only({contact_angle, any}), -1},
             {"level contact: state 4/33, the object engaged",
              {offset(49, -44), {half_4A, -5}},
              {},
              {resident_80022C78,
               {resident_80053D90, acting, with({{v0, 2}, {v1, 0x1F800000}})},
               {resident_object_change_state, acting, 4, 3}},
              {},
              2,
              {{contact_angle, 0},
               {half_4A, 0},
               {y, -2020},
               {object_gate_byte, 2},
               {object.u8(0x46), 2},
               {acting.u8(4), 4},
               {acting.u8(0x146), 0},
               {state, {33, 0, 0}},
               {engagement_mark, 3}}},
             {"the other side's threshold, the gate set",
              {tall, offset(0, 159), {object_gate_byte, 1}},
              {},
              {resident_80022C78, resident_80053D90, resident_object_change_state},
              {{engagement_mark, 2}, {object_gate_byte, 1}, {object.u8(0x46), 0}}},
             {"at the threshold", offset(50, 79), {}, {}, only({contact_angle, any}), 2},
             {"engaged already", {engagement_mark, 1}, {}, {}, only({contact_angle, any}), 2},
             {"+0x16E zero",
              {acting.s16(0x16E), 0},
              {},
              {resident_80022C78},
              {{engagement_mark, 0}, {v1, 0x1F800000}},
              2},
             {"beyond the threshold",
              offset(51, 80),
              {},
              {{resident_turn_direction, 0, 300, 1, with({v0, 0x1F800000})}},
              {offset(100, 80), {turn_code, 2}, {flag_60, 0}},
              1},
             {"flag_60, +0x00 bit 0x04",
              {tall, offset(51, 234), {state_byte, 4}},
              {},
              {resident_turn_direction},
              {{x, 1051}, {flag_60, 1}},
              1},
             {"underneath", offset(50, 80), {}, {resident_80022C78}, placed(130), 2},
             {"underneath, +0x145 set", {offset(50, 80), {byte_145, 1}}, {}, {}, only({contact_angle, any}), -1},
         });
}

TEST(Solids, AHeadingPushOutContactPushesOutAlongTheHeading) {
    // The actor stands off in x but leaves along z, because its heading of 1024 sets the axis and
    // the turn answer the sense: 1 is forward to -100, 0 backward. With +0x03 at 5 the push is 94
    // instead of 100. The extent 166 makes the overlap at level height exactly 146, the least that
    // sets flag_60. Between -30 and -31 the outcome changes from a push to resting on top.
    play(meeting(0x8010CED8, {offset(95, -30), {acting.s16(0x140), 1024}}, {resident_turn_direction, 1}),
         {
             {"forward",
              {},
              {},
              {{resident_turn_direction, 0, 1024, 1, with({v0, 1})}},
              only({offset(0, -30, -100), {turn_code, 3}})},
             {"backward, shorter push",
              {object.u8(3), 5},
              {resident_turn_direction, 0},
              {resident_turn_direction},
              {offset(0, -30, 94), {turn_code, 2}}},
             {"flag_60, +0x00 bit 0x04",
              {{object.s16(0x86), 166}, offset(95, 0), {state_byte, 4}},
              {},
              {resident_turn_direction},
              only({{flag_60, 1}, {turn_code, 3}})},
             {"resting, though +0x145 is set", {offset(95, -31), {byte_145, 1}}, {}, {}, only(placed(-70))},
         });
}

TEST(Solids, AHeadingPushOutContactCountsLandingsOrSwitchesToState24) {
    constexpr Address resident_80074590 = 0x80074590, resident_800538E0 = 0x800538E0;
    constexpr Place landing_counter = object.u8(0x29), speed = acting.s16(0x44), flag_181 = acting.u8(0x181);
    // With +0x46 at 229 a landing counts on from the value already there; the first rows leave it
    // out and follow the rules for the switch of state.
    const Values counted{acting.u8(0x46), 229};
    // The speed -101 becomes -51, halved and rounded down. From state 23 the switch needs a +0x4A
    // that is not negative: 0 allows it and -1 does not. A count of 0x80 is read as -128 and ends
    // at 2, where an unsigned reading would not. A count of 3 is the last one: the next landing
    // clears it and changes the state, and with +0x181 set it also skips the call to
    // resident_800538E0 and clears that flag.
    play(meeting(0x8010CED8, {offset(0, -60), {speed, -101}}),
         {
             {.name = "state 24/15",
              .given = {state, 23},
              .calls = {},
              .stores = {{contact_angle, any},
                         placed(-70),
                         {speed, -51},
                         {landing_counter, 1},
                         {acting.u8(0x29), 1},
                         {half_4A, -16384},
                         {byte_145, 0},
                         {acting.s16(0x50), 0},
                         {acting.u8(0x148), 0},
                         {state, {24, 15, 0}}}},
             // The tests of the switch to state 24 leave the states they compared with, and the +0x4A value it would
             // give.
             {"state 23, +0x4A negative",
              {{state, 23}, {half_4A, -1}},
              {},
              {},
              {{half_4A, -1}, {a0, 24}, {v0, -16384}, {v1, 23}}},
             {"in state 24 already", {state, 24}, {}, {}, {{half_4A, 0}, {a0, 24}, {v0, 23}, {v1, 24}}},
             {"main state 2", {acting.u8(4), 2}, {}, {{resident_80022C78, acting, with({v1, 1})}}, {state, 0}},
             {"the count is signed", {counted, {landing_counter, 0x80}}, {}, {}, {{landing_counter, 2}, {v0, 2}}},
             {"second", {counted, {landing_counter, 2}}, {}, {}, {landing_counter, 3}},
             {"the landing that makes it 4",
              {counted, {landing_counter, 3}, {acting.s16(0x58), 7}, {acting.u8(0x144), 1}},
              {},
              {resident_80022C78,
               {resident_80074590, 29, 0, 0},
               {resident_object_change_state, acting, 19, 2},
               {resident_800538E0, acting, acting + 0x2C, 0},
               {resident_80074590, 13, -6, 0}},
              {{state, {2, 1, 0}}, {acting.u8(0x144), {0, 1}}, {landing_counter, 0}, {acting.s16(0x58), 0}}},
             {"the landing that makes it 4, +0x181 set",
              {counted, {landing_counter, 3}, {flag_181, 1}},
              {},
              {resident_80022C78, resident_80074590, resident_object_change_state, resident_80074590},
              {flag_181, 0}},
         });
}

TEST(Solids, APillarStandsAtTheFixedZ) {
    // The centre in z is 4160 and not the object's 3000, so an actor at 4250 is pushed to 4160 +
    // 100 = 4260 and one at the object's own z is untouched. With bit 0x04 the turn code is still
    // stored although the position stays. The resumed row answers 77 just for the arguments -90
    // and 30, which proves that the negated z difference comes first and that a0 is not worked out
    // again.
    play(meeting(0x8010C0BC, {z, 4160 + 90}),
         {
             {"pushes",
              {},
              {},
              {{resident_turn_direction, any, 300, 1, with({s0, 0x1F800000})}},
              {{x, 1000}, {z, 4260}, {turn_code, 2}}},
             {"+0x00 bit 0x04",
              {state_byte, 4},
              {},
              {resident_turn_direction},
              only({{contact_angle, any}, {turn_code, 2}})},
             {"at its own z", offset(0, 0), {}, {}, only()},
             {"above it", {y, -2071}, {}, {}, only()},
             {.name = "resumed at the direction with its first term in a0",
              .given = {{s1, acting}, {s3, object}, {s2, 30}, {s0, 90}, {a0, -90}},
              .answers = {math::atan2, [](Machine& m) { return s32(m[a0]) == -90 && s32(m[a1]) == 30 ? 77 : 0; }},
              .holds = {contact_angle, 77},
              .start = 0x8010C174},
         });
}

// Each turn toward the contact reads the direction before the actor's angle. Where the turn code's store lies in the
// delay slot of the test of +0x00 bit 0x04, the flag is read first; the linked solid's z lies in the delay slot of
// the call, after its arguments, and its second turn reads the heading before the direction; the pushes work out both
// terms before they place x; and the heading push-out contact's tests of +0x145 and the main state come
// before the stores in their delay slots.
TEST(Solids, ReadInTheOrderOfTheirInstructions) {
    // The turn call loads the direction as a halfword, though the whole word was stored; the
    // pillar's push later loads all 32 bits. The width is therefore part of what is compared.
    const Accesses direction_first{load(mem.u16(0x1F80009C)), load(acting.u16(0x140)), resident_turn_direction};
    const Accesses flag_first{load(state_byte), store(turn_code)};
    // The heading at +0x56 is 9 so that the second turn, made from it, differs from the first,
    // made from +0x140. The new z is stored before the first call returns, so the called routine
    // already finds it in memory.
    play(meeting(0x8010B598, {object_elsewhere(), offset(0, 0, -90), {acting.s16(0x56), 9}},
                 {resident_turn_direction, 1}),
         {{.name = "linked solid",
           .accesses = {etc, store(acting.u8(0x60), 1), load(linked.u16(0x34)), load(mem.u16(0x1F80009C)),
                        load(acting.u16(0x140)), store(z), resident_turn_direction, store(turn_code),
                        load(acting.u16(0x56)), load(mem.u16(0x1F80009C)), resident_turn_direction, etc}}});
    // Both coordinates are stored after the last load of the radii and the object's x, with x
    // before z.
    play(meeting(0x8010C0BC, {z, 4160 + 90}),
         {{.name = "pillar",
           .accesses = {etc, direction_first, flag_first, etc, load(mem.u32(0x1F80009C)), load(acting.u16(0x80)),
                        load(object.u16(0x80)), load(object.u16(0x2E)), store(x), store(z)}}});
    // At -30 the contact is a push and at -31 a rest, so two neighbouring heights cover both
    // paths. On the resting path +0x145 is loaded before the new height is stored, and +0x04
    // between the stores to the object and to the actor.
    play(meeting(0x8010CED8, {offset(95, -30), {acting.s16(0x140), 1024}}, {resident_turn_direction, 1}),
         {
             {.name = "heading push-out contact", .accesses = {etc, direction_first, flag_first, etc}},
             {.name = "heading push-out contact, resting",
              .given = offset(95, -31),
              .accesses = {etc, load(object.u16(0x32)), load(byte_145), store(acting.u32(0x30)), etc,
                           store(object.u8(0x29), 1), load(acting.u8(4)), store(acting.u8(0x29), 1), etc}},
         });
    play(meeting(0x8010B9FC),
         {{.name = "solid object", .given = offset(51, 80), .accesses = {etc, direction_first, etc}}});
    // The answer 2 from resident_8001F40C is what takes this handler as far as its turn.
    play(meeting(0x8010CD84, {}, {resident_8001F40C, 2}),
         {{.name = "blocker", .accesses = {etc, direction_first, etc}}});
}

TEST(Solids, AProgressTriggerSetsTheGateOrARingHoldPlacesTheActorOnTheCircle) {
    const Answers touching{{resident_80022F04, 1}, {resident_8002300C, sets({contact_angle, 0x7C00}, 1)}};
    // The direction is negated before the turn: -0x7C00 plus eight turns of 4096 is 1024, a
    // quarter turn, so the actor moves in z alone, to -72. Either bit, 0x8000 or 0x200, of +0x17E
    // selects the ring hold; bit 0x04 of +0x00 then leaves the position but not the turn code. A
    // gate already set, or a value at 0x800BF80D, ends the handler before it calls a touch test.
    const Rows rows{
        {.name = "progress trigger",
         .calls = {{resident_80022F04, acting, object}},
         .stores = {{object.u8(0x29), 1}, {object_gate_byte, 2}, {mem.u8(0x800BF841), 1}}},
        {"untouched", {}, {resident_80022F04, 0}, {resident_80022F04}, only()},
        {"ring hold by bit 0x8000",
         {flag_halfword, 0x8000},
         {},
         {{resident_8002300C, acting, object, 32}, {resident_turn_direction, -0x7C00, 300, 1}},
         {offset(0, 0, -72), {turn_code, 2}}},
        {"+0x00 bit 0x04",
         {{flag_halfword, 0x200}, {state_byte, 4}},
         {},
         {resident_8002300C, resident_turn_direction},
         {offset(0, 0), {turn_code, 2}}},
        {"gate set", {object_gate_byte, 1}, {}, {}, only()},
        {"0x800BF80D set", {mem.u8(0x800BF80D), 0xFF}, {}, {}, only()},
    };
    play(meeting(0x8010A51C, {}, touching), rows);
    // The same rows must hold in the other overlays, where the handler lies at another address;
    // handler and modules have to change together, or the address would point into the wrong code.
    Scene in_stage_b = meeting(0x8010A514, {}, touching);
    in_stage_b.modules = "stage-b-02";
    play(in_stage_b, rows);
    Scene in_stage_e = meeting(0x8010BB74, {}, touching);
    in_stage_e.modules = "stage-e-01";
    play(in_stage_e, rows);
    // Both overlays have the handler at the same address, so just the module name changes between
    // the runs.
    for (const char* stage_q : {"stage-q-01", "stage-q-02"}) {
        Scene in_stage_q = meeting(0x80109078, {}, touching);
        in_stage_q.modules = stage_q;
        play(in_stage_q, rows);
    }

    // The gate is read before ra and s0 are saved: s0 in the delay slot of its test.
    const Rows gate_first{
        {.name = "gate before the last saves",
         .given = {object_gate_byte, 1},
         .accesses = {save(s3), save(s1), save(s2), load(object_gate_byte), save(ra), save(s0), etc}}};
    // The order of the saves is checked for the first three overlays; a gate of 1 ends the handler
    // early, so little else is accessed.
    play(meeting(0x8010A51C, {}, touching), gate_first);
    play(in_stage_b, gate_first);
    play(in_stage_e, gate_first);

    // Resumed with the constants that the blocks before leave: a2 = 1 for the turn, v1 = 1 for the trigger's stores.
    for (const auto& [modules, entry] : {std::pair{"stage-a", 0x8010A51C}, {"stage-b-02", 0x8010A514}}) {
        const Address start = entry;
        // Carries a block address of stage-a over to the other overlay by its distance from the
        // entry: 0x8010A608 is 0xEC after 0x8010A51C and becomes 0x8010A600 for the entry
        // 0x8010A514.
        const auto at = [start](Address block) { return Address(block - 0x8010A51C + start); };
        // The skipped blocks would also have set the saved registers, so they are given here: the
        // actor in s1, the object in s2, and in s0 a base that lies 0x39 below the byte
        // 0x800BF841.
        play({modules, entry, {}, {{s1, acting}, {s2, object}, {s0, 0x800BF808}, {acting.s16(0x140), 300}}},
             {
                 {.name = "turn",
                  .given = {{a2, 1}, {contact_angle, 0x7C00}},
                  .calls = {{resident_turn_direction, -0x7C00, 300, 1}},
                  .holds = {turn_code, 2},
                  .start = at(0x8010A608)},
                 {.name = "the trigger's stores",
                  .given = {v1, 1},
                  .calls = {},
                  .stores = {{object.u8(0x29), 1}, {object_gate_byte, 2}, {mem.u8(0x800BF841), 1}},
                  .start = at(0x8010A644)},
             });
    }
}

}  // namespace
}  // namespace test::contacts

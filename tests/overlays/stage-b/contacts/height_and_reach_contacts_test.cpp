/*
 * Plays rows through routines that test a moving record against an upright round shape by
 * horizontal distance and height, then push it out sideways or place it on top or underneath.
 * around() builds the scene with the centre in either the other record or the placement, so one
 * table of rows can be played against several routines and modules. With the common sizes, contact
 * reaches 200 horizontally and runs from 200 above the centre to 320 below it. Many rows sit on
 * the last value inside a limit or the first outside it. Some tests check the order of loads and
 * stores, which final memory cannot show.
 */
#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

// The ordinary landing has set this to 1 by the time it calls resident_80022C78. The routine at
// 0x8010C03C writes 2 instead when it lands a record whose +0x145 is 2.
constexpr Place contact_flag = other.u8(0x29);
// On top is 2000 - 200 = 1800. It is stored as a whole word, which also clears the fraction in the
// low half.
const Values noted = {contact_angle, direction}, on_top = {fine_y, 1800 << 16};
// Underneath is 2000 + 320 = 2320, again as a whole word.
const Values underneath = {{ceiling_bump_byte, 4}, {fine_y, 2320 << 16}};
// Bit 0 of +0x145 rules out placing on top but not underneath, where the negative speed has to be
// stopped.
const Values rising_at_145_1 = {{byte_145, 1}, {vertical_speed, -9}};

// Both records and the placement are passed whichever of them holds the centre, so the argument
// list stays the same for all these routines.
Scene around(const Values& centre, Address start, Modules modules = "stage-b-01") {
    return {modules, start, {mover, other, placement}, {sizes(), centre}, fixed_angles()};
}

TEST(HeightAndReachContact, IsLeftByTheShortestWay) {
    // A sideways push leaves y alone; the flag at 0x60 is separate because it depends on the
    // depth.
    const Values beside = {noted, pushed(), {turn_code, 3}};
    // The sideways depth is 200 less the distance, and the depth from the top is dy + 200.
    // Distance 151 at dy -150 gives 49 against 50 and goes sideways; 150 at -150 gives 50 each and
    // goes on top. The rim row has 120 and 160 for a distance of exactly 200. The flag at 0x60
    // appears from a depth of 146, dy -54, and not at 145. The value 77 in the low half of y shows
    // that landing clears the fraction. A set ceiling bump gate still returns 3 but moves nothing.
    const Rows rows = {
        {"out of reach", offset(201, 0), {}, {math::isqrt}, only(), -1},
        {"too high", offset(0, -201), {}, {math::isqrt}, only(), -1},
        {"too low", offset(0, 321), {}, {math::isqrt}, only(), -1},
        {"at the rim",
         offset(120, -55, 160),
         {},
         {{math::isqrt, 40000},
          {math::atan2, -160, 120},
          {math::cos, direction},
          {math::sin, direction},
          {resident_turn_direction, direction, facing, 1}},
         only(beside),
         1},
        {"deep enough for +0x60", offset(200, -54), {}, {etc}, only({beside, {flag_60, 1}}), 1},
        {"+0x00 bit 0x04", {offset(200, -55), {flags, 4}}, {}, {etc}, only({noted, {turn_code, 3}}), 1},
        {"nearer the side", offset(151, -150), {}, {etc}, only(beside), 1},
        {"equal depths",
         {offset(150, -150), {mover.u16(0x30), 77}},
         {},
         {etc, {resident_80022C78, mover, with({contact_flag, 1})}},
         only({noted, {contact_flag, 1}, on_top}),
         2},
        {"+0x145 bit 0 set, at the top",
         {offset(0, -150), rising_at_145_1},
         {},
         {math::isqrt, math::atan2},
         only(noted),
         -1},
        {"under it, rising",
         {offset(0, 320), rising_at_145_1},
         {},
         {etc},
         only({noted, underneath, {vertical_speed, 0}}),
         3},
        {"+0x145 at 3", {offset(0, 300), rising_at_145_1, {byte_145, 3}}, {}, {etc}, only({noted, underneath}), 3},
        {"the ceiling bump gate set", {offset(0, 300), {ceiling_bump_gate, 0x100}}, {}, {etc}, only(noted), 3},
    };
    // The same rows must hold for all four routines, so a changed expectation has to fit each of
    // them. Only this one takes the centre from the other record.
    play(around(other_at_centre(), 0x8010C8B4), rows);
    play(around(placement_at_centre(), 0x8010A9A8), rows);
    play(around(placement_at_centre(), 0x8010C008, "stage-e-01"), rows);
    play(around(placement_at_centre(), 0x801097BC, "stage-o-02"), rows);
}

TEST(HeightAndReachContact, AsksTheTurnWithTheAngleReadBeforeTheFacing) {
    constexpr Place contact_angle_half = mem.s16(0x1F80009C), facing_cell = mover.s16(0x140);
    // The angle is loaded again after z has been stored, and before the facing. The call's
    // arguments are the same in either order, so the accesses are listed.
    const Rows rows = {
        {.name = "at the rim",
         .given = offset(120, -55, 160),
         .accesses = {etc, store(z), load(contact_angle_half), load(facing_cell), resident_turn_direction, etc}}};
    play(around(other_at_centre(), 0x8010C8B4), rows);
    play(around(placement_at_centre(), 0x8010A9A8), rows);
    play(around(placement_at_centre(), 0x8010C008, "stage-e-01"), rows);
    play(around(placement_at_centre(), 0x801097BC, "stage-o-02"), rows);
    // 0x8010B45C's second test reads the heading first
    play(around(placement_at_centre(), 0x8010B45C),
         {{.name = "on the rim",
           .given = {offset(198, -199), {mover.u8(4), {1, 0, 7, 7}}, {mover.s16(0x56), -5}},
           .accesses = {etc, load(contact_angle_half), load(facing_cell), resident_turn_direction, etc,
                        load(mover.s16(0x56)), load(contact_angle_half), resident_turn_direction, etc}}});
}

// The height test loads both extents of both records, and the choice of side works from those loads.
TEST(HeightAndReachContact, ChoosesItsSideFromTheHeightTestsLoads) {
    // Each extent is loaded once, mover before other. No second load comes before math::atan2, so
    // choosing the side cannot depend on a fresh read.
    const Rows rows = {{.name = "at the rim",
                        .given = offset(120, -55, 160),
                        .accesses = {etc, load(mover.s16(0x84)), load(other.s16(0x84)), load(mover.s16(0x86)),
                                     load(other.s16(0x86)), math::atan2, store(contact_angle), etc}}};
    play(around(other_at_centre(), 0x8010C8B4), rows);
    play(around(placement_at_centre(), 0x8010A9A8), rows);
    play(around(placement_at_centre(), 0x8010C008, "stage-e-01"), rows);
    play(around(placement_at_centre(), 0x801097BC, "stage-o-02"), rows);
}

TEST(HeightAndReachContact, LandsAShallowDepthAtOnce) {
    // At distance 200 the sideways depth is 0, which would normally win, yet a depth from the top
    // of up to 25 lands: dy -175 lands, dy -174 is pushed out. y is still 1825 during the call, so
    // the record is moved only afterwards. Bit 0 of +0x145 prevents this landing, and the contact
    // then returns -1 without a push.
    play(around(other_at_centre(), 0x8010C8B4),
         {
             {"a depth of 25",
              offset(200, -175),
              {},
              {etc, {resident_80022C78, with({{ra, 0x8010CA3C}, {y, 1825}})}},
              on_top,
              2},
             {"+0x145 bit 0 set, at a depth of 25", {offset(200, -175), rising_at_145_1}, {}, {etc}, only(noted), -1},
             {"a depth of 26", offset(200, -174), {}, {etc}, pushed(), 1},
         });
}

TEST(VerticalHeightAndReachContact, PlacesOnlyOnTopOrUnder) {
    // There is no sideways result here: at the rim, dy -1 lands and dy 0 goes underneath. Unlike
    // the shortest-way rows, these still place the record underneath with the ceiling bump gate
    // set, and on_top is already stored when resident_80022C78 is called.
    const Rows rows = {
        {"out of reach", offset(201, 0), {}, {math::isqrt}, only(), -1},
        {"too high", offset(0, -201), {}, {math::isqrt}, only(), -1},
        {"above",
         offset(200, -1),
         {},
         {math::isqrt, {resident_80022C78, mover, with(on_top)}},
         only({{contact_flag, 1}, on_top}),
         2},
        {"+0x145 bit 0 set", {offset(0, -1), rising_at_145_1}, {}, {math::isqrt}, only(), -1},
        {"below",
         {offset(0, 0), rising_at_145_1, {ceiling_bump_gate, 1}},
         {},
         {etc},
         only({underneath, {vertical_speed, 0}}),
         3},
    };
    play(around(other_at_centre(), 0x8010A834), rows);
    play(around(other_at_centre(), 0x80109648, "stage-o-02"), rows);
    play(around(other_at_centre(), 0x8010BE94, "stage-e-01"), rows);
}

TEST(PlacementContactWithStates, PushesOutSidewaysWithTheState19Rules) {
    // The sideways depth is 2 and the depth from the top 1, yet this goes sideways, so the shorter
    // way does not decide in this routine. The -5 at +0x56 is the heading expected in the second
    // turn test.
    const Values main_state_1 = {offset(198, -199), {mover.u8(4), {1, 0, 7, 7}}, {mover.s16(0x56), -5}};
    // One past the limit: the magnitude must exceed 0x1A00, so -0x1A01 counts and 0x1A00 does not.
    const Values speed_past_0x1A00 = {
        main_state_1, {mover.u8(0x165), 1}, {ceiling_bump_gate, 1}, {mover.s16(0x44), -0x1A01}};
    const Values beside = {noted, pushed(), {flag_60, 1}, {turn_code, 3}};
    // The first rule needs other +0x5F set and a nonzero second turn test, which is why one row
    // answers 1 and then 0. The second turns the contact angle back by 0x400: 0xBFF becomes 0x7FF.
    // A speed of -32768 has no positive counterpart in 16 bits and does not count as fast. The
    // gate must be exactly 1; 2 does not trigger the rule.
    play(around(placement_at_centre(), 0x8010B45C),
         {
             {"apart", offset(201, 0), {}, {math::isqrt}, only(), 0},
             {"on the rim",
              main_state_1,
              {},
              {etc, {resident_turn_direction, direction, facing, 1}, {resident_turn_direction, -5, direction, 0}},
              only(beside),
              1},
             {"first state-19 rule", {main_state_1, {other.u8(0x5F), 1}}, {}, {etc}, only({beside, state_19_set()}), 1},
             {"the second turn test at 0",
              {main_state_1, {other.u8(0x5F), 1}},
              {resident_turn_direction, {1, 0}},
              {etc},
              only(beside),
              1},
             {"second state-19 rule",
              speed_past_0x1A00,
              {},
              {etc},
              only({beside, state_19_set(), {contact_angle, 0xD23}, {other.u8(0x2B), 3}}),
              1},
             {"second state-19 rule, +0x2B at 2",
              speed_past_0x1A00,
              {math::atan2, 0xBFF},
              {etc},
              {{contact_angle, 0x7FF}, {other.u8(0x2B), 2}}},
             {"a speed magnitude of 0x1A00", {speed_past_0x1A00, {mover.s16(0x44), 0x1A00}}, {}, {etc}, only(beside)},
             {"a speed of -32768", {speed_past_0x1A00, {mover.s16(0x44), -32768}}, {}, {etc}, only(beside)},
             {"another gate value", {speed_past_0x1A00, {ceiling_bump_gate, 2}}, {}, {etc}, only(beside)},
         });
}

TEST(PlacementContactWithStates, PlacesVerticallyWithTheState23Rules) {
    constexpr Address resident_80055844 = 0x80055844;
    // Both depths are 3 here, and the record is placed on top. 0xEE fills other +0x5E beforehand
    // so that a written 0, 1 or 2 can be told from an untouched byte.
    const Values vertical_path = {
        offset(197, -197), {byte_145, 2}, {other.s16(0x62), 1}, {mover.s16(0x44), 99}, {other.u8(0x5E), 0xEE}};
    // Landing also copies the mover's speed at +0x44, 99, to the other record.
    const Values snapped = {noted, {mover.u8(0x29), 1}, on_top, {contact_flag, 1}, {other.s16(0x44), 99}};
    // value_5E is 2 when resident_80055844 answers 1, otherwise 1. The state is expected together
    // with a cleared +0x145, so the mover no longer counts as airborne by that byte.
    const auto state_23_set = [&](int value_5E) {
        return Values{snapped,  {byte_145, 0}, {other.u8(0x5E), value_5E}, {mover.u8(0x148), 0}, {mover.s16(0x50), 0},
                      state(23)};
    };
    const Values value_5E_0 = only({snapped, {other.u8(0x5E), 0}});
    // State 23 needs other +0x62 nonzero and a main state other than 2. A mover already in state
    // 23 gets it again only above 0x2C00 in vertical speed: 0x2C01 does, 0x2C00 does not. Where
    // the state is not set, resident_80022C78 is called and other +0x5E becomes 0.
    play(around(placement_at_centre(), 0x8010B45C),
         {
             {"+0x145 bit 0 set", {vertical_path, rising_at_145_1}, {}, {etc}, only(noted), 0},
             {"+0x62 at 0",
              {vertical_path, {other.s16(0x62), 0}},
              {},
              {etc, math::atan2, {resident_80022C78, mover}},
              value_5E_0,
              2},
             {"main state 2",
              {vertical_path, {mover.u8(4), 2}},
              {},
              {etc, math::atan2, resident_80022C78},
              value_5E_0,
              2},
             {"+0x5E at 2", vertical_path, {resident_80055844, 1}, {etc, resident_80055844}, {}, 2, state_23_set(2)},
             {"+0x5E at 1",
              {vertical_path, state(23), {vertical_speed, 0x2C01}},
              {},
              {etc, resident_80055844},
              {},
              2,
              state_23_set(1)},
             {"state 23, +0x4A at 0x2C00",
              {vertical_path, state(23), {vertical_speed, 0x2C00}},
              {},
              {etc, resident_80055844, resident_80022C78},
              value_5E_0,
              2},
         });
}

TEST(OwnPositionContact, SetsStatesWithinTheInnerMargin) {
    // Distance 99 is the last inside the inner margin, and the row with x at 1100, a distance of
    // 100, is outside it. The speed of 700 comes back negated at +0x50.
    const Values vertical_path = {offset(99, -190), {byte_145, 2}, {vertical_speed, 700}};
    // Outside the inner margin the mover is still put on top, but the contact flag stays
    // unwritten. Inside it, a mover in state 24 is put on top without calling resident_80022C78.
    // Entering the state needs +0x145 set without bit 0 and a main state other than 2; it clears
    // the vertical speed and keeps -700 at +0x50. Here 1 is returned for a record that is apart.
    play(around(other_at_centre(), 0x8010C03C),
         {
             {"apart", offset(0, 321), {}, {math::isqrt}, only(), 1},
             {"out of reach", offset(201, 0), {}, {math::isqrt}, only(), 1},
             {"beside", offset(190, -180), {}, {etc}, only({noted, pushed(), {flag_60, 1}, {turn_code, 3}})},
             {"+0x145 bit 0 set", {vertical_path, rising_at_145_1}, {}, {math::isqrt}, only()},
             {"beyond the inner margin",
              {vertical_path, {x, 1100}},
              {},
              {math::isqrt, {resident_80022C78, mover}},
              only(on_top)},
             {"+0x145 at 0", offset(99, -190), {}, {math::isqrt, resident_80022C78}, only({on_top, {contact_flag, 1}})},
             {"+0x145 at 0 in state 24",
              {offset(99, -190), state(24)},
              {},
              {math::isqrt},
              only({on_top, {contact_flag, 1}, {mover.u8(0x29), 1}})},
             {"main state 2",
              {vertical_path, {mover.u8(4), 2}},
              {},
              {math::isqrt, resident_80022C78},
              only({on_top, {contact_flag, 2}})},
             {"in state 24 already", {vertical_path, state(24)}, {}, {math::isqrt}, only({on_top, {contact_flag, 2}})},
             {.name = "state 24 set",
              .given = vertical_path,
              .calls = {math::isqrt},
              .stores = {on_top,
                         {contact_flag, 2},
                         {mover.u8(0x29), 1},
                         {byte_145, 0},
                         {vertical_speed, 0},
                         {mover.u8(0x148), 0},
                         state(24, 14),
                         {mover.s16(0x50), -700}}},
         });
}

TEST(FacingObject, PushesTheMoverOutAlongItsHeadingAxis) {
    constexpr Address resident_80054E24 = 0x80054E24;
    constexpr Place byte_78 = mover.u8(0x78), half_16E = mover.s16(0x16E), code_16A = mover.u8(0x16A);
    // The sideways push also stops the mover, whose +0x44 starts at 9 so that the 0 must have been
    // stored.
    const Values off = only({pushed(), {mover.s16(0x44), 0}});
    // The height window is 72 narrower at each end than the common one: -128 and 248 are the last
    // values inside. A nonzero turn test pushes along the heading plus half a turn, 3000 + 2048 =
    // 5048, which is passed on unwrapped; an answer of 0 uses 3000 itself. Status 0x8000 allows 36
    // more above, so -164 still lands. The last row has resident_80022C78 set +0x78, and y then
    // stays at 1800, so that byte has to be read after the call.
    play(around({placement_at_centre(), {other.s16(0x56), 3000}, {half_16E, 4}, {mover.s16(0x44), 9}}, 0x8010DB48),
         {
             {"out of reach", offset(201, 0), {}, {math::isqrt}, only(), 0},
             {"above the narrowed window", offset(0, -129), {}, {math::isqrt}, only(), 0},
             {"below it", offset(0, 249), {}, {math::isqrt}, only(), 0},
             {"on the rim",
              offset(181, 0),
              {},
              {etc,
               {resident_turn_direction, direction, 3000, 0, with({ra, 0x8010DD2C})},
               {math::cos, 5048},
               {math::sin, 5048}},
              off,
              1},
             {"+0x16E at 0, on the heading side",
              {offset(0, 0), {half_16E, 0}},
              {resident_turn_direction, 0},
              {etc, {resident_turn_direction, with({ra, 0x8010DCC8})}, {math::cos, 3000}, {math::sin, 3000}},
              off,
              1},
             {"+0x78 set", {offset(0, 0), {byte_78, 1}}, {}, {etc}, off, 1},
             {"underneath",
              {offset(180, 248), {vertical_speed, -1}, {y, 2200}},
              {},
              {etc},
              only({{ceiling_bump_byte, 4}, {y, 2248}, {vertical_speed, 0}}),
              3},
             {"+0x145 bit 0 set", {offset(0, -128), rising_at_145_1}, {}, {etc, math::atan2}, only(), 0},
             {"a landing",
              offset(0, -128),
              {},
              {etc, {resident_80022C78, mover}, resident_turn_direction, {resident_80054E24, mover, 0, 0}},
              only({{code_16A, 3}, {y, 1740}}),
              2},
             {"a landing with the allowance of 36",
              {offset(0, -164), {status, 0x8000}},
              {resident_turn_direction, 0},
              {etc},
              only({{code_16A, 2}, {y, 1795}}),
              2},
             {"a landing in state 15", {offset(0, -199), state(15)}, {}, {etc}, only({{code_16A, 3}, {y, 1800}}), 2},
             {"+0x78 set by the landing",
              offset(0, -100),
              {resident_80022C78, sets({byte_78, 1})},
              {etc, resident_80022C78},
              {y, 1800},
              2},
         });
}

TEST(FacingObject, ReadsTheRimAndTheVerticalSpeedWhereTheGameDoes) {
    constexpr Place half_16E = mover.s16(0x16E), reach = mover.s16(0x80), its_reach = other.s16(0x80);
    // The distance test loads the other record's reach first; the push loads the two again in the
    // opposite order, as the first row lists.
    const Accesses rim = {load(its_reach), load(reach)};
    // The push loads the centre's z only after x and the speed are stored, so the two axes are not
    // computed together. Underneath, the vertical speed is loaded before y is stored.
    play(around({placement_at_centre(), {other.s16(0x56), 3000}, {half_16E, 4}}, 0x8010DB48),
         {
             {.name = "on the rim",
              .given = offset(181, 0),
              .accesses = {etc, load(half_16E), rim, etc, math::sin, load(reach), load(its_reach),
                           load(placement.u16(0x2C)), store(x), store(mover.u16(0x44)), load(placement.u16(0x34)),
                           store(z)}},
             {.name = "underneath",
              .given = {offset(180, 248), {vertical_speed, -1}},
              .accesses = {etc, load(half_16E), rim, store(ceiling_bump_byte, 4), load(placement.u16(0x30)),
                           load(vertical_speed), store(y), store(vertical_speed, 0), etc}},
         });
}

TEST(FacePush, KeepsItsUnsignedReachesAndSumsTheFaceAfresh) {
    constexpr Place reach = mover.s16(0x80), its_reach = other.s16(0x80), its_z = other.s16(0x36);
    // The reaches are loaded again for the height-dependent face, and the other record's z is
    // loaded twice. Reusing the earlier sum would leave the same z but fail this list.
    play(around({other_at_centre(), {other.s16(0x84), {750, 900}}}, 0x8010CBFC),
         {{.name = "on the receding face",
           .given = offset(0, -603, -99),
           .accesses = {etc, math::isqrt, load(reach), load(its_reach), load(reach), load(its_reach), load(y),
                        load(other.u16(0x32)), load(mover.u16(0x84)), load(other.u16(0x84)), load(mover.u16(0x86)),
                        load(other.u16(0x86)), load(its_z), load(its_z), load(its_reach), load(reach), load(z),
                        store(z), etc}}});
}

TEST(FacePush, PutsTheMoverBackOnItsFace) {
    // The face is the only part that varies with height; the flag, the turn code 2 and other +0x2B
    // are the same for each push.
    const auto on_face = [](int face) { return Values{{z, face}, {flag_60, 1}, {turn_code, 2}, {other.u8(0x2B), 1}}; };
    // At dy -400 the face is at 3000 - 200 = 2800; at dy -603, 203 higher, it has receded by 101
    // to 2901. An offset of -99 puts the mover exactly at 2901, which still counts as contact,
    // while -100 is in front of the face and stores nothing. In height, -801 is already out of
    // range.
    play(around({other_at_centre(), {other.s16(0x84), {750, 900}}}, 0x8010CBFC),
         {
             {.name = "out of reach", .given = offset(0, 0, 201), .stores = nothing},
             {.name = "too high", .given = offset(0, -801), .stores = nothing},
             {.name = "from the back", .given = offset(0, -400, 200), .stores = on_face(2800)},
             {.name = "on the receding face", .given = offset(0, -603, -99), .stores = on_face(2901)},
             {.name = "before it", .given = offset(0, -603, -100), .stores = nothing},
         });
}

}  // namespace
}  // namespace test::contacts

/*
 * Plays rows of inputs through three routines for contact with a tilted board, at 0x8010CDB4,
 * 0x8010D270 and 0x8010D700. board() builds the common scene; a row then offsets the moving
 * record, or its second point, from the centre (1000, 2000, 3000) and lists expected calls,
 * memory, accesses or return value. Cosine and sine are scripted answers, so a row changes the
 * slope by replacing them. y grows downward, so a record on top has the smaller y. Later entries
 * in a list of values replace earlier ones, which lets rows adjust shared setups.
 */
#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

// The board reaches 400 each way. Shallow, it drops 100 over 200 in z; steep, 200 over 100.
constexpr int tilt = 0x1200;
// The factors are out of 4096: 400 * 2048 / 4096 = 200 and 400 * 1024 / 4096 = 100.
const Answers shallow = {{math::cos, 2048}, {math::sin, 1024}}, steep = {{math::cos, 1024}, {math::sin, 2048}};
// With one factor at 0 the first routine applies no end: its level row still lands at 400 in z,
// and its upright row is still pushed at 400 in y.
const Answers level = {{math::cos, 2048}, {math::sin, 0}}, upright = {{math::cos, 0}, {math::sin, 2048}};

// The tilt at placement +0xC is the argument expected for both cosine and sine. The pass cursor
// starts at 5, so a row expecting 0 proves that it was written.
Scene board(Address start) {
    return {"stage-b-01",
            start,
            {mover, other, placement},
            {sizes(),
             placement_at_centre(),
             {placement.s16(0xC), tilt},
             {other.s16(0x80), {400, 800}},
             {object_pass_cursor, 5}},
            shallow};
}

TEST(Board, PutsTheMovingRecordOnItUnderItOrBesideIt) {
    // new_y is the surface height less 114: at dz 200 the shallow surface is at 2100, giving 1986.
    // The speed follows the slope, 1024 >> 4 = 64, and is 0 on a level board.
    const auto landed = [](int new_y, int dz, int sine) {
        return Values{{y, new_y},
                      {other.s16(0x60), dz},
                      {mover.s16(0x48), 0},
                      {mover.s16(0x4C), 128},
                      {vertical_speed, sine >> 4},
                      {mover.s16(0x142), tilt},
                      {other.u8(0x29), 1}};
    };
    // Measured from the surface, -114 is the first height that lands and 134 the last that counts
    // as underneath; 63 still lands, 64 does not. In the rounding row -7 * 1024 / 2048 is -3.5,
    // cut to -3, so y is 2000 - 3 - 114 = 1883, where rounding down would give 1882. A steep board
    // moves the record in z instead: at dy 200 its surface is at 3100, so the sides are 3100 - 136
    // = 2964 and 3100 + 146 = 3246.
    play(
        board(0x8010CDB4),
        {
            {"past the centre in x", offset(1, 0), {}, {}, only()},
            {"past the far edge", offset(-601, 0), {}, {}, only()},
            {"outside the z window", offset(0, 0, -401), {}, {}, only()},
            {"outside the y window", offset(0, 401), {}, {}, only()},
            {"past the end", offset(0, 100, 201), {}, {{math::cos, tilt}, {math::sin, tilt}}, only()},
            {"above", offset(0, -15, 200), {}, {etc}, only()},
            {.name = "a landing",
             .given = offset(-600, -14, 200),
             .calls =
                 {etc, {resident_80022C78, mover, 50, with({other.u8(0x29), 0})}, {math::cos, tilt}, {math::sin, tilt}},
             .stores = landed(1986, 200, 1024)},
            {.name = "the height is cut toward 0", .given = offset(0, 60, -7), .stores = landed(1883, -7, 1024)},
            {.name = "a level one has no end",
             .given = offset(0, 63, 400),
             .answers = level,
             .stores = landed(1886, 400, 0)},
            {"+0x145 bit 0 set", {offset(0, 0), {byte_145, 1}}, {}, {etc}, only()},
            {"on the underside",
             {offset(0, 64), {vertical_speed, -1}},
             {},
             {etc},
             only({{ceiling_bump_byte, 4}, {y, 2134}, {vertical_speed, 0}})},
            {"below", offset(0, 135), {}, {etc}, only()},
            {"before a steep one", offset(0, 200, 100), steep, {etc}, only({z, 2964})},
            {"behind a steep one", offset(0, 200, 101), steep, {etc}, only({z, 3246})},
            {"clear of it", offset(0, 200, 247), steep, {etc}, only()},
            {"past its end", offset(0, 201, 100), steep, {etc}, only()},
            {"upright", offset(0, 400, -135), upright, {etc}, only({z, 2864})},
            {"the diagonal rounds to steep",
             offset(0, 0),
             {{math::cos, 2896}, {math::sin, 2896}},
             {etc},
             only({z, 2864})},
        });
}

TEST(Board, ReadsTheVerticalSpeedBeforeItPutsTheMovingRecordUnderneath) {
    // The final memory would be the same with the speed read after the store to y, so the row has
    // to list the accesses.
    play(board(0x8010CDB4), {{.name = "on the underside",
                              .given = {offset(0, 64), {vertical_speed, -1}},
                              .accesses = {etc, store(ceiling_bump_byte, 4), load(vertical_speed), store(y),
                                           store(vertical_speed, 0), etc}}});
}

TEST(Board, TakesItsSpeedFromAPrimaryRecord) {
    constexpr Place direction_code = mover.u8(0x46);
    // +0x5F at 16 allows hanging but does not force it: from above, or on a steep board, the same
    // values still steer.
    const Values reference_64 = {direction_code, 8}, may_hang = {reference_64, {mover.u8(0x5F), 16}};
    const auto steered = [](int speed) { return Values{{other.s16(0x44), speed}, {object_pass_cursor, 0}}; };
    // Direction code 0x15 takes its angle from this table byte. An angle 127 past 0x20 gives the
    // positive speed and 128 past it the negative one.
    const auto by_table = [&](int byte_angle) {
        return Values{{direction_code, 0x15}, {mem.u8(0x8013FF4D), byte_angle}};
    };
    // At dz 100 the surface is 50 lower, so dy -65 and 185 lie at -115 and 135 from it, just
    // outside the band, and 184 is just inside. Hanging needs a record strictly below the surface:
    // dy 51 hangs at 2050 + 70 = 2120, dy 50 steers. A negative sine reverses the speed.
    play(board(0x8010D270),
         {
             {"above", offset(0, -65, 100), {}, {math::cos, math::sin}, only()},
             {"below", offset(0, 185, 100), {}, {math::cos, math::sin}, only()},
             {"the far half",
              {offset(0, 184, 100), reference_64},
              {},
              {etc, {resident_8001E860, mover, other, placement, 0}},
              only(steered(2560))},
             {"the near half, +0x5E set",
              {offset(0, 0, -1), reference_64, {mover.u8(0x5E), 1}},
              {},
              {etc},
              only(steered(-3584))},
             {"by the direction table", {offset(0, 0), by_table(0x20 + 127)}, {}, {etc}, steered(2560)},
             {"by the direction table, the other way", {offset(0, 0), by_table(0x20 + 128)}, {}, {etc}, steered(-2560)},
             {"hung",
              {offset(0, 51, 100), may_hang},
              {},
              {etc, {resident_8001E860, mover, other, placement, 512}},
              {y, 2120}},
             {"hung on a level one",
              {offset(0, 1), may_hang},
              level,
              {etc, {resident_8001E860, any, any, any, 512}},
              {y, 2070}},
             {"not from above",
              {offset(0, 50, 100), may_hang},
              {},
              {etc, {resident_8001E860, any, any, any, 0}},
              only(steered(2560))},
             {"steep, the lower half", {offset(0, 100, 164), may_hang}, steep, {etc}, only(steered(2560))},
             {"steep, missed", offset(0, 100, 165), steep, {etc}, only()},
             {"upright, the upper half", {offset(0, -1, -104), reference_64}, upright, {etc}, only(steered(-2560))},
             {"the other way up",
              {offset(0, 1), reference_64},
              {upright, {math::sin, -2048}},
              {etc},
              only(steered(-2560))},
         });
}

TEST(Board, IsCaughtAtItsEnds) {
    // This point at mover +0x14C is tested here instead of the record's position. The side bit has
    // to match the end: 1 at +z, 0 at -z.
    const auto second_point = [](int dy, int dz, int side_bit) {
        return Values{{mover.s16(0x14C), {1000, 2000 + dy, 3000 + dz}}, {side, side_bit}};
    };
    const auto at_end = [](int dz, int half_152) {
        return Values{{other.u8(0x29), 1},
                      {other.s16(0x60), dz},
                      {mover.s16(0x156), -32},
                      {mover.s16(0x152), half_152},
                      {mem.u32(0x1F800084), placement},
                      {found_record, other},
                      {mover.u8(0x164), 8},
                      {object_pass_cursor, 0}};
    };
    // The accepted strip runs from 116 to 200 in z, and the level board ends there too. At dz 116
    // the surface is 58 lower, so 58 + 64 is the last height caught. The rows with the wrong side
    // bit put the point exactly on the surface, 100 at 200, so that only the bit can refuse them.
    play(board(0x8010D700),
         {
             {"the +z end", second_point(58 + 64, 116, 1), {}, {etc}, {}, 1, at_end(116, -370)},
             {"the -z end", second_point(-64, -200, 0), level, {etc}, {}, 1, at_end(-200, 370)},
             {"too low", second_point(58 + 65, 116, 1), {}, {etc}, only(), 0},
             {"too far in", second_point(58, 115, 1), {}, {etc}, only(), 0},
             {"past a level end", second_point(0, 201, 1), level, {etc}, only(), 0},
             {"+0x147 on the other side at the +z end", second_point(100, 200, 0), {}, {etc}, only(), 0},
             {"+0x147 on the other side at the -z end", second_point(-100, -200, 1), {}, {etc}, only(), 0},
             {"steep", second_point(50, 100, 1), steep, {etc}, only(), 0},
             {.name = "the second point, then the middle line, then q",
              .given = second_point(58 + 64, 116, 1),
              .accesses = {etc, load(mover.s16(0x14E)), load(placement.s16(0x30)), load(frame(56).s16(20)), etc}},
         });
}

}  // namespace
}  // namespace test::contacts

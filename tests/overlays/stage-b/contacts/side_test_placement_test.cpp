/*
 * Checks five routines in three modules that share one behaviour: ask whether the object is in
 * range, mark it, then either test which side of it the mover is near or push the mover out. The
 * first test covers the outcomes, and the second pins the order of memory accesses.
 */
#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

constexpr Address resident_8002300C = 0x8002300C;
constexpr Place contact_distance = mem.u16(0x1F80008C), contact_mark = other.u8(0x2B);

TEST(ContactPlacement, MarksTestsTheSideAndPlaces) {
    constexpr Place code = mem.u16(0x1F80018E), progress_800BF840 = mem.u8(0x800BF840),
                    side_heading = mem.s16(0x1F80018C);
    // A distance of 281 is one more than the 280 at which the mark becomes 2, so rows that leave
    // it alone reach the side test.
    const Values scene = {
        sizes(), other_at_centre(), offset(-30, 0, -40), {contact_angle, 0x7900}, {contact_distance, 281}};
    // The flag ends up in the low bit of the stored code. It also decides what status bit 0x0200
    // leaves behind: with 0 the mark is already 1, with 1 it is still 0. A side counts up to 255
    // from its heading, and 256 is too far. That window wraps: 0x456 - 1024 - 255 is -169, or 3927
    // after the mask. When touching, the angle is turned by half a turn: 0x7900 + 0x800 is 0x8100,
    // which is -0x7F00 as a signed halfword.
    const auto check = [&](const char* module, Address start, int flag) {
        play({module, start, {mover, other}, scene, {fixed_angles(), {resident_8002300C, 1}, {math::atan2, facing}}},
             {
                 {"out of range", {}, {resident_8002300C, 0}, {{resident_8002300C, mover, other, 640}}, only()},
                 {"status bit 0x0200", {status, 0x200}, {}, {etc}, {contact_mark, !flag}},
                 {.name = "the heading - 0x400 side",
                  .answers = {math::atan2, (facing - 1024 - 255) & 4095},
                  .calls = {resident_8002300C, {math::atan2, -40, 30}},
                  .stores = {{contact_mark, 1},
                             {code, 0x4100 + flag},
                             {progress_800BF840, 0x42},
                             {side_heading, facing - 1024}}},
                 {.name = "the heading + 0x400 side",
                  .answers = {math::atan2, facing + 1024 + 255},
                  .stores = {{contact_mark, 1},
                             {side_heading, facing + 1024},
                             {code, 0x4200 + flag},
                             {progress_800BF840, 0x43}}},
                 {"near neither side", {}, {math::atan2, facing - 1024 + 256}, {etc}, only({contact_mark, 1})},
                 {"close, with the gate byte set",
                  {{contact_distance, 280}, {object_gate_byte, 1}},
                  {},
                  {resident_8002300C},
                  only({contact_mark, 2})},
                 {"touching",
                  {contact_distance, 200},
                  {},
                  {etc, {math::cos, -0x7F00}, {math::sin, -0x7F00}},
                  only({{contact_mark, 2}, pushed()})},
                 {"+0x00 bit 0x04", {{contact_distance, 200}, {flags, 4}}, {}, {etc}, only({contact_mark, 2})},
             });
    };
    check("stage-b-01", 0x8010AC8C, 1);
    check("stage-b-01", 0x8010DEF0, 0);
    check("stage-z-01", 0x8010B724, 0);
    check("stage-e-01", 0x8010E6BC, 1);
    check("stage-e-01", 0x8010E4B0, 0);
}

// Equal results are not enough here: a routine that loads the same values in another order fails.
TEST(ContactPlacement, ReadsTheZDifferenceFirstAndTheReachesBeforeTheDistance) {
    const Values scene = {
        sizes(), other_at_centre(), offset(-30, 0, -40), {contact_angle, 0x7900}, {contact_distance, 200}};
    // For each difference the object's coordinate is loaded before the mover's, z before x. The
    // distance of 200 equals the reaches 40 + 160, so the mark stored is 2.
    const Accesses order = {
        etc, load(other.u16(0x36)), load(mover.u16(0x36)), load(other.u16(0x2E)),  load(mover.u16(0x2E)),  math::atan2,
        etc, load(mover.s16(0x80)), load(other.s16(0x80)), load(contact_distance), store(contact_mark, 2), etc};
    for (const auto& [module, start] : {std::pair{"stage-b-01", 0x8010AC8C},
                                        {"stage-b-01", 0x8010DEF0},
                                        {"stage-z-01", 0x8010B724},
                                        {"stage-e-01", 0x8010E6BC},
                                        {"stage-e-01", 0x8010E4B0}}) {
        play({module, start, {mover, other}, scene, {fixed_angles(), {resident_8002300C, 1}, {math::atan2, facing}}},
             {{.name = "touching", .accesses = order}});
    }
}

}  // namespace
}  // namespace test::contacts

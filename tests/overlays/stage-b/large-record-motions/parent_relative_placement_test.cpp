/*
 * Checks the routine that places a record at an offset from its parent, turned by angles from the
 * parent, the linked record and the record itself. Copies of it exist in several stage overlays,
 * so the same rows run at each copy's address. Its drivers prepare the linked record, call the
 * placement, and then answer with the input bits, with 64 for a steep tilt, or with 0.
 */
#include "tests/overlays/stage-b/large-record-motions/records.h"

namespace test::motions {
namespace {

constexpr Place tilt = parent.s16(0xC), reach_yaw = self.s16(0x56), reach_pitch = self.s16(0x58);

// On MIPS the instruction after a call runs before the called routine does, so a store there
// already shows when the sine or cosine starts. The angle must be loaded ahead of that store. x is
// stored, read back and stored again within one placement.
TEST(ParentRelativePlacement, ReadsEachAngleBeforeTheStoreInTheDelaySlotOfItsCall) {
    const Values angles{linked_to(), {parent.s16(0xA), {2, -1}}, {linked.s16(0x56), 3}, {reach_yaw, {5, 4}}};
    const Rows rows{{.name = "placed",
                     .accesses = {etc, load(parent.u16(0x2C)), load(parent.u16(0x34)), load(tilt), math::cos, etc,
                                  store(x), load(reach_pitch), store(z), math::sin, etc, load(x), load(reach_pitch),
                                  store(x), math::cos, etc}}};
    play({"stage-b-01", 0x80115534, {self, linked}, angles}, rows);
    play({"stage-d-09", 0x8010B42C, {self, linked}, angles}, rows);
    play({"stage-o-02", 0x8010BF40, {self, linked}, angles}, rows);
}

TEST(ParentRelativePlacement, PlacesTheRecordFromItsParent) {
    // The pair at parent +0xA sets 2 there and -1 in `tilt`; the pair at reach_yaw sets yaw 5 and
    // pitch 4.
    const Values angles{
        linked_to(), {parent.s16(0xA), {2, -1}}, {linked.s16(0x56), 3}, {reach_yaw, {5, 4}}, {self.s16(0x64), 200}};
    // Answers are used up in call order, in units where 4096 is 1. Adding, dropping or swapping a
    // call shifts the later ones and changes the sums.
    const Answers ratios{{math::cos, {2048, -1024, 3072, 1024, 2048, -2048}},
                         {math::sin, {1, 4096, 2048, 1024, -4096}}};
    // The last term of each sum comes from the length 200 at +0x64. sin(4) is 1024/4096, which
    // gives 50; cos(5) is a half, so x loses 25, and sin(5) is -1, so z gets -50. cos(4) is -1/2,
    // so y gets -100. The angle 1023 is the tilt -1 plus a quarter turn of 1024.
    const Rows rows{{"placed",
                     {},
                     {},
                     {{math::cos, -1},
                      {math::sin, -1},
                      {math::cos, 1023},
                      {math::cos, 2},
                      {math::sin, 2},
                      {math::cos, -1},
                      {math::sin, 3},
                      {math::sin, 4},
                      {math::sin, 5},
                      {math::cos, 5},
                      {math::cos, 4}},
                     only({{x, 1000 + 10 - 25}, {y, 2000 + 20 - 1 - 100}, {z, 3000 - 8 + 12 - 50}}),
                     2000 + 20 - 1 - 100}};
    play({"stage-b-01", 0x80115534, {self, linked}, angles, ratios}, rows);
    play({"stage-d-09", 0x8010B42C, {self, linked}, angles, ratios}, rows);
    play({"stage-o-02", 0x8010BF40, {self, linked}, angles, ratios}, rows);
}

// Input bits take precedence over the tilt, and a set byte at +0x169 makes the answer 0 whatever
// the input.
TEST(ParentRelativePlacement, DriversAnswerTheInputBitsOrTheTilt) {
    const Values given{
        linked_to(), {reach_pitch, 9}, {linked.u8(2), 8}, {linked.u8(0xC), 4}, {mem.u16(0x1F800172), 0x4000}},
        loaded{{linked.u8(0x29), 1}, {linked.s16(0x60), -100}};
    // The placement's address is a parameter because each overlay calls its own copy. reach_pitch
    // is cleared before the placement when input bits are found, but after it for a steep tilt, so
    // that run still places with 9. The limit is exclusive: -512 leaves the pitch alone, -513
    // clears it.
    const auto rows = [&](Address place) {
        return Rows{
            {"no input bits",
             {{tilt, -512}, {input_bits, 0x20}},
             {},
             {{0x800635D4, self, 1}, resident_80076D68, {place, self, linked}},
             only(loaded),
             0},
            {"tilt beyond 512", {tilt, -513}, {}, {etc, {place, with({reach_pitch, 9})}}, {reach_pitch, 0}, 64},
            {"input bits", {input_bits, 0x4001}, {}, {etc, {place, self, linked, with({reach_pitch, 0})}}, {}, 0x4001},
            // The answer is input_bits as the placement leaves them, read again after it.
            {"input bits read again", {input_bits, 0x4001}, {{place, sets({{input_bits, 0x0180}})}}, {etc}, {}, 0x0180},
            {.name = "mode byte set", .given = {{input_bits, 0x50}, {self.u8(0x169), 1}}, .result = 0},
        };
    };
    play({"stage-b-01", 0x80116114, {self, linked}, given}, rows(0x80115534));
    play({"stage-o-02", 0x8010CCCC, {self, linked}, given}, rows(0x8010BF40));
    // This driver gets `self` alone and takes the linked record from +0x158. It goes on only if
    // linked +2 is 8 and +0xC is 4; otherwise it changes nothing and answers 0.
    play({"stage-b-01", 0x801161EC, {self}, given},
         rows(0x80115534)
             + Rows{
                 {"another type +0x02", {linked.u8(2), 7}, {}, {}, only(), 0},
                 {"another type +0x0C", {linked.u8(0xC), 3}, {}, {}, only(), 0},
             });
    // Stage O's copy tests the type alone.
    play({"stage-o-04", 0x8010CDA4, {self}, given},
         rows(0x8010BF40)
             + Rows{
                 {"another type", {linked.u8(2), 7}, {}, {}, only(), 0},
                 {"any type +0x0C", {linked.u8(0xC), 3}, {}, {etc, {0x8010BF40, self, linked}}, {}, 0},
                 {"tilt 512", {tilt, 512}, {}, {etc}, {reach_pitch, 9}, 0},
                 {"tilt 513", {tilt, 513}, {}, {etc}, {reach_pitch, 0}, 64},
                 {"tilt -32768", {tilt, -32768}, {}, {etc}, {reach_pitch, 0}, 64},
                 {"the fixed bit 0x10", {input_bits, 0x10}, {}, {etc}, {reach_pitch, 0}, 0x10},
             });
}

}  // namespace
}  // namespace test::motions

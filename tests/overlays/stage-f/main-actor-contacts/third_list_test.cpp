/*
 * Checks the walk over the third contact list, the contact that it uses for kind 5 records, and a
 * routine that pushes two records apart. The walk picks a contact by the flag and kind bytes of a
 * record and goes on until object_pass_cursor is 0, which a callee may bring about early. The kind
 * 5 contact can post the record as an interaction request and can push the actor out of it, each
 * on its own conditions. A row sets up memory, gives the answers of the called routines and
 * compares calls, stores or the order of accesses.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record actor{0x800E7E80}, fourth = linked, fifth = acting;  // two more records of the list
constexpr Address resident_8002300C = 0x8002300C, kind_5_contact = 0x8010B6F4, third_list_contacts = 0x8010C940,
                  resident_80022060 = 0x80022060;
constexpr Place interaction_code = mem.u16(0x1F80018E), mode_bits = actor.u16(0x17E), heading = actor.s16(0x56);

// The record is 40 from the actor along z: the direction to it is 3072, the actor's heading.
const Values placed{{actor.s16(0x80), 20}, {actor.s16(0x86), 100},   {actor.s16(0x56), 3072},
                    {first.s16(0x80), 30}, {first.s16(0x86), 100},   {first.s16(0x36), 40},
                    {first.u8(0), 1},      {mem.u16(0x1F800272), 9}, {mem.u16(0x1F800276), 9}};
// placed starts the two halves at 9, so that their clearing to 0 shows. A request is posted only
// over an interaction_code of 0: the row that starts with 7 keeps its 7.
const Values posted{{interaction_code, 4096},
                    {mem.u32(0x1F800184), first},
                    {mem.u16(0x1F800272), 0},
                    {mem.u16(0x1F800276), 0},
                    {mem.u8(0x800BF840), 73}};
// The radii 20 and 30 sum to 50. With the answers below, x becomes 0 + 50 * 2048 / 4096 = 25 and z
// becomes 40 - 50 * 4096 / 4096 = -10.
const Values pushed{{actor.s16(0x2E), 25}, {actor.s16(0x36), -10}};
// The contact test leaves an angle of 0 and returns 1; the push then asks for the cosine and sine
// of 2048, half a turn further.
const Answers contact{{resident_8002300C, sets({angle, 0}, 1)}, {math::cos, 2048}, {math::sin, 4096}};

TEST(Kind5, PostedWhenCloseAtItsHeightAndFacedThenPushedOut) {
    // A heading of 3840 is 768 off the direction 3072 and still posts, while 3841 does not. At a
    // distance of 51, past the radii's 50, the request is dropped before atan2, yet
    // resident_8002300C is still asked about the push.
    play(
        {"stage-f-01", kind_5_contact, {actor, first}, placed, contact},
        {
            {"faced",
             {},
             {},
             {math::isqrt,
              {math::atan2, 40, 0},
              {resident_8002300C, actor, first, 30},
              {math::cos, 2048},
              {math::sin, 2048}},
             only(posted + pushed)},
            {"768 units aside", {heading, 3840}, {}, {etc}, posted},
            {"769", {heading, 3841}, {}, {etc}, only(pushed)},
            {"flag byte 5: pushed only", {first.u8(0), 5}, {}, {etc}, only(pushed)},
            {"+0xBF set: no request", {first.u8(0xBF), 1}, {}, {resident_8002300C, math::cos, math::sin}, only(pushed)},
            {"pending", {interaction_code, 7}, {}, {etc}, only(Values{{interaction_code, 7}} + pushed)},
            {"mode bit 0x8000", {mode_bits, 0x8000}, {}, {etc}, only(pushed)},
            {"state 31 with another held record",
             {{actor.u8(5), 31}, {actor.u32(0x10), second}},
             {},
             {etc},
             only(pushed)},
            {"state 31 with it held", {{actor.u8(5), 31}, {actor.u32(0x10), first}}, {}, {etc}, posted},
            {"too far for the request",
             {first.s16(0x36), 51},
             {},
             {math::isqrt, resident_8002300C, etc},
             {interaction_code, 0}},
            {"outside the height window",
             {actor.s16(0x32), -101},
             {},
             {math::isqrt, resident_8002300C, etc},
             {interaction_code, 0}},
            {"no contact", {}, {resident_8002300C, 0}, {etc, resident_8002300C}, only(posted)},
            {"mode bit 0x200", {mode_bits, 0x200}, {}, {}, only()},
        });
}

TEST(ThirdList, FlagsAndKindsChooseTheContact) {
    // Kind 5 is taken with flag 1 and with flag 5. The fourth and fifth records, of kinds 4 and 6,
    // must get no call.
    const Values listed_records =
        listed(list_2, {first, second, third, fourth, fifth})
        + Values{{first.u8(0), {1, 0, 2}},  {second.u8(0), {1, 0, 5}}, {third.u8(0), {5, 0, 5}},
                 {fourth.u8(0), {5, 0, 4}}, {fifth.u8(0), {1, 0, 6}},  {actor.s16(0x16E), 1}};
    play({"stage-f-01", third_list_contacts, {actor}, listed_records},
         {
             {"each by its kind",
              {},
              {},
              {{resident_80022060, actor, first}, {kind_5_contact, actor, second}, {kind_5_contact, actor, third}},
              {object_pass_cursor, 0}},
             {"+0x16E at 0", {actor.s16(0x16E), 0}, {}, {}},
             {"progress_800BF80D set", {mem.s8(0x800BF80D), -1}, {}, {}},
             {"mode bit 0x200", {mode_bits, 0x200}, {}, {}},
             {"a callee that clears the cursor ends it",
              {},
              {resident_80022060, sets({object_pass_cursor, 0})},
              {resident_80022060}},
         });
}

TEST(ThirdList, CountsTheWalkDownBeforeItTakesAnEntry) {
    // Reading the entry first would leave the same memory behind, so this row compares the
    // accesses themselves.
    play({"stage-f-01", third_list_contacts, {actor}, listed(list_2, {first}) + Values{{actor.s16(0x16E), 1}}},
         {{.name = "the first entry", .accesses = {etc, counted_walk(list_2), etc}}});
}

TEST(PushApart, MovesTheFirstRecordOutToTheTouchingDistance) {
    const Values radii{{first.s16(0x80), 30}, {second.s16(0x80), 40}};
    // The radii sum to 70: at a distance of 71 nothing moves, and from 50 the first record goes to
    // 0 + 70. Along z it goes from -30 to 0 - 70 = -70. The second record stays in place, and both
    // products are worked out before either half is stored.
    play({"stage-f-01", 0x8010C0B8, {first, second}, radii},
         {
             {"apart", {first.s16(0x2E), 71}, {}, {math::isqrt}, only()},
             {"touching", {first.s16(0x2E), 70}, {}, {etc}, only({first.s16(0x2E), 70})},
             {"overlapping along x", {first.s16(0x2E), 50}, {}, {etc}, only({first.s16(0x2E), 70})},
             {"along z",
              {first.s16(0x36), -30},
              {},
              {math::isqrt, {math::atan2, 30, 0}, {math::cos, 1024}, {math::sin, 1024}},
              only({first.s16(0x36), -70})},
             {.name = "both halves after the sine",
              .given = {first.s16(0x2E), 50},
              .accesses = {etc, math::cos, load(first.s16(0x80)), load(second.s16(0x80)), math::sin,
                           load(first.s16(0x80)), load(second.s16(0x80)), load(second.s16(0x2E)),
                           store(first.s16(0x2E)), load(second.s16(0x36)), store(first.s16(0x36)), etc}},
             {"radii that sum to nothing, on the spot",
              {{first.s16(0x80), 0}, {second.s16(0x80), 0}, {second.s16(0x2E), 5}, {first.s16(0x2E), 5}},
              {},
              {etc},
              only({{first.s16(0x2E), 5}, {first.s16(0x36), 0}})},
         });
}

}  // namespace
}  // namespace test::passes

/*
 * Checks the handlers that run when the main actor comes near an object. Most rows follow one
 * path: a resident contact test leaves distance and angle in scratch memory, the handler may post
 * an interaction code with the object and a progress byte, and it may push the actor out to the
 * edge of contact. The handlers differ in the reach they pass, how squarely the actor must face
 * the object, which flags block a request, and whether a pending request is replaced. Further
 * tests pin the order of memory accesses and entry at inner addresses.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor{0x800E7E80}, object = record(1), other = record(2);
constexpr Address resident_8002300C = 0x8002300C;
constexpr Place contact_distance = mem.u16(0x1F80008C), contact_angle = mem.s32(0x1F80009C),
                object_gate_byte = mem.u8(0x1F800137), interaction_code = mem.u16(0x1F80018E),
                interaction_object = mem.u32(0x1F800184), progress_800BF840 = mem.u8(0x800BF840),
                flag_bits = actor.u16(0x17E), heading = actor.s16(0x56), state = actor.u8(5),
                linked_record = actor.u32(0x10), x = actor.s16(0x2E), z = actor.s16(0x36),
                contact_mark = object.u8(0x2B), progress_800BF873 = mem.u8(0x800BF873);

// Contact radii of 20 and 30 add to 50; the test leaves contact_angle 0, the heading is 0. A cosine of 2048 and a
// sine of 4096 place the actor at x 1000 + 25 and z 2000 - 50 from the object at 1000, 2000.
Reply touching_at(int at_distance, int at_angle = 0) {
    // Stands in for the contact test: it writes the distance and angle where the handlers read
    // them and answers 1 for contact.
    return sets({{contact_distance, at_distance}, {contact_angle, at_angle}}, 1);
}
const Values placed{{actor.s16(0x80), 20},
                    {object.s16(0x80), 30},
                    {object.s16(0x2E), 1000},
                    {object.s16(0x36), 2000},
                    {object.u8(0), 1}};
// Here the numbers are the answers of cosine and sine, while in the rows' call lists they are the
// arguments. The handlers add half a turn, 2048, to the contact angle, which turns the push away
// from the object.
const Answers halves{{resident_8002300C, touching_at(50)}, {math::cos, 2048}, {math::sin, 4096}};
const Values pushed{{x, 1025}, {z, 1950}};

// A request is three writes that belong together: the code, the object and the progress byte.
Values posted(int request, int byte) {
    return {{interaction_code, request}, {interaction_object, object}, {progress_800BF840, byte}};
}

// Request and push are decided separately. At distance 51 the request is posted but there is no
// push, and with a request pending the push still happens. Facing allows 512 units either way,
// taken around the turn of 4096: heading 3583 is 513 units away from 0 and fails, while heading
// 4096 equals 0 and passes. Flag bit 0x200 stops the handler before the contact test. In state 31
// only the linked object may post.
const Rows kind_8_contacts{
    {"faced and touching",
     {},
     {},
     {{resident_8002300C, actor, object, 180}, {math::cos, 2048}, {math::sin, 2048}},
     only(posted(5120, 75) + pushed)},
    {"flag bit 0x200", {flag_bits, 0x200}, {}, {}, only()},
    {"no contact", {}, {resident_8002300C, 0}, {resident_8002300C}, only()},
    {"flag bit 0x8000: no request", {flag_bits, 0x8000}, {}, {etc}, only(pushed)},
    {"a pending request stays", {interaction_code, 7}, {}, {etc}, only(Values{{interaction_code, 7}} + pushed)},
    {"object_gate_byte set", {object_gate_byte, 1}, {}, {etc}, only(pushed)},
    {"just beyond touching", {}, {resident_8002300C, touching_at(51)}, {resident_8002300C}, only(posted(5120, 75))},
    {"512 units aside", {heading, -512}, {}, {etc}, posted(5120, 75)},
    {"and one unit more", {heading, 4096 - 513}, {}, {etc}, only(pushed)},
    {"a heading past the full turn", {heading, 4096}, {}, {etc}, posted(5120, 75)},
    {"state 31 with another linked record", {{state, 31}, {linked_record, other}}, {}, {etc}, only(pushed)},
    {"state 31 with this one linked", {{state, 31}, {linked_record, object}}, {}, {etc}, posted(5120, 75)},
};

TEST(Kind8, PostsARequestWhenFacedAndPushesOut) {
    play({"stage-f-01", 0x8010BAD0, {actor, object}, placed, halves}, kind_8_contacts);
}

// Stage G holds the same handler at its own address.
TEST(Kind8, StageGHoldsTheSameHandler) {
    play({"stage-g-01", 0x80110370, {actor, object}, placed, halves}, kind_8_contacts);
}

// Each push works out the x offset after the cosine and keeps it in s0 over the sine; both halves are stored after
// the sine, each offset worked out from the two radii before the object's coordinate is read.
const Accesses radii{load(actor.s16(0x80)), load(object.s16(0x80))};
// In this order s0 must hold 25 when the sine is called, and the radii are read a second time for
// z. The x store comes before the read of the object's z.
const Accesses stored_after_the_sine{etc,
                                     math::cos,
                                     radii,
                                     etc,
                                     {math::sin, with({s0, 25})},
                                     radii,
                                     load(object.s16(0x2E)),
                                     store(x),
                                     load(object.s16(0x36)),
                                     store(z),
                                     etc};

TEST(PushOut, StoresBothHalvesAfterTheSine) {
    // One access list fits the six handlers because the push has the same shape in each, whatever
    // comes before and after it.
    for (const Address handler : {0x8010BAD0, 0x8010A660, 0x8010C1C8, 0x8010BF14, 0x8010BC9C, 0x8010B944}) {
        SCOPED_TRACE(handler);
        // Object kind 8 keeps 0x8010C1C8 from handing the object on, as it would with kind 11, so
        // that its own push is what gets checked.
        play({"stage-f-01", handler, {actor, object}, placed + Values{{object.u8(2), 8}}, halves},
             {{.name = "pushed", .accesses = stored_after_the_sine}});
    }
    play({"stage-g-01", 0x80110370, {actor, object}, placed, halves},
         {{.name = "stage G's kind 8", .accesses = stored_after_the_sine}});
}

// With both stores after the sine each routine runs up to the next one: its closing block lies 6 (7 for the push
// apart) instructions before the next routine's entry, and the host may resume there.
TEST(PushOut, EachRoutineClosesRightBeforeTheNext) {
    // For example, the closing block at 0x8010BC84 lies 24 bytes before the entry at 0x8010BC9C,
    // which is 6 instructions of 4 bytes. The block at 0x8010C1AC lies 28 bytes before 0x8010C1C8,
    // which is 7.
    for (const auto& [entry, closing] : {std::pair{0x8010BAD0u, 0x8010BC84u},
                                         {0x8010A660u, 0x8010A7E4u},
                                         {0x8010C1C8u, 0x8010C3ACu},
                                         {0x8010BF14u, 0x8010C0A0u},
                                         {0x8010BC9Cu, 0x8010BDF0u},
                                         {0x8010C0B8u, 0x8010C1ACu}}) {
        SCOPED_TRACE(entry);
        // The run starts at the closing block and must return without writing anything.
        play({"stage-f-01", entry, {actor, object}}, {{.name = "the return", .holds = only(), .start = closing}});
    }
    play({"stage-g-01", 0x80110370, {actor, object}},
         {{.name = "stage G's return", .holds = only(), .start = 0x80110524}});
}

TEST(Kind8, OneWithTheNoRequestBitGetsByte29InsteadOfThePush) {
    // Byte 0 at 3 adds bit 2, the no-request bit, to the usual 1. The limit is then the object's
    // own radius, 30, and not the sum of 50: 30 sets byte +0x29, 31 does nothing, and neither
    // posts nor pushes.
    play({"stage-f-01", 0x8010BAD0, {actor, object}, placed + Values{{object.u8(0), 3}}, halves},
         {
             {"within its contact radius",
              {},
              {resident_8002300C, touching_at(30)},
              {resident_8002300C},
              only({object.u8(0x29), 1})},
             {"beyond it", {}, {resident_8002300C, touching_at(31)}, {resident_8002300C}, only()},
         });
}

TEST(Kind11, MarksByTheRangesAndPostsWithFlagBit8000) {
    // There are three ranges here. Up to 50 the actor is pushed, up to 50 + 90 = 140 the mark is 2
    // and a request may be posted, and beyond that any contact leaves mark 1. Unlike kind 8, this
    // handler needs flag bit 0x8000 to post and overwrites a pending request. The no-request bit
    // stops the request but neither the mark nor the push.
    play({"stage-f-01", 0x8010A660, {actor, object}, placed + Values{{flag_bits, 0x8000}}, halves},
         {
             {"flag bit 0x8000 and facing",
              {},
              {},
              {{resident_8002300C, actor, object, 60}, math::cos, math::sin},
              only(posted(16384, 76) + pushed + Values{{contact_mark, 2}})},
             {"without bit 0x8000: only pushed", {flag_bits, 0}, {}, {etc}, only(pushed + Values{{contact_mark, 2}})},
             {"flag bit 0x200", {flag_bits, 0x8200}, {}, {}, only()},
             {"mark 2 at r + 90",
              {},
              {resident_8002300C, touching_at(140)},
              {resident_8002300C},
              only(posted(16384, 76) + Values{{contact_mark, 2}})},
             {"mark 1 only", {}, {resident_8002300C, touching_at(141)}, {resident_8002300C}, only({contact_mark, 1})},
             {"the no-request bit", {object.u8(0), 3}, {}, {etc}, only(pushed + Values{{contact_mark, 2}})},
             {"a pending request is replaced", {interaction_code, 7}, {}, {etc}, posted(16384, 76)},
         });
}

TEST(Kind11, EnteredAtItsNoRequestBitTest) {
    // Entered there, the code runs on with the registers as they stand: the angle in s0, the records in s1 and s2.
    play({"stage-f-01", 0x8010A704, {}, placed + Values{{s0, 0}, {s1, object}, {s2, actor}}, halves},
         {
             {"posts and pushes", {}, {}, {math::cos, math::sin}, only(posted(16384, 76) + pushed)},
             {"the no-request bit: pushes only", {object.u8(0), 3}, {}, {math::cos, math::sin}, only(pushed)},
         });
}

TEST(ContactClass9, TestsByTheMainActorsFlagBits) {
    const Values other_kind = placed + Values{{object.u8(2), 20}};
    // With neither flag bit 0x8000 nor 0x200 set, the handler passes a reach of 60, marks the
    // object and may post. With either of them it passes the object's radius of 30 and does
    // nothing but push. Kind 11 is handed on before any contact test, so that handler makes its
    // own.
    play({"stage-f-01", 0x8010C1C8, {actor, object}, other_kind, halves},
         {
             {"kind 11 is handed on", {object.u8(2), 11}, {}, {{0x8010A660, actor, object}}, only()},
             {"faced",
              {},
              {},
              {{resident_8002300C, actor, object, 60}, etc},
              only(posted(16384, 76) + pushed + Values{{contact_mark, 2}})},
             {"mark 1 only", {}, {resident_8002300C, touching_at(141)}, {resident_8002300C}, only({contact_mark, 1})},
             {"flag bit 0x8000: its contact radius alone, no marks",
              {flag_bits, 0x8000},
              {},
              {{resident_8002300C, actor, object, 30}, etc},
              only(pushed)},
             {"flag bit 0x200: the same",
              {flag_bits, 0x200},
              {},
              {{resident_8002300C, actor, object, 30}, etc},
              only(pushed)},
             {"no contact", {flag_bits, 0x200}, {resident_8002300C, 0}, {resident_8002300C}, only()},
         });
}

TEST(ContactClass9, Kind76OnlyAtHeadings1536To2560) {
    // The angle to the object is the heading: only the window on the heading itself decides.
    const Values front = placed + Values{{object.u8(2), 76}};
    // The contact angle is kept within 0 to 4095, as the comparison uses the heading reduced to
    // one turn.
    const auto at = [](int h) { return Answers{{resident_8002300C, touching_at(50, h & 0xFFF)}}; };
    // Both ends of the window count: 1536 and 2560 post, 1535 and 2561 do not. The reduced heading
    // is also written back to the actor, so 4096 + 2000 becomes 2000.
    play({"stage-f-01", 0x8010C1C8, {actor, object}, front, halves},
         {
             {"1536", {heading, 1536}, at(1536), {etc}, posted(16384, 76)},
             {"2560", {heading, 2560}, at(2560), {etc}, posted(16384, 76)},
             {"1535", {heading, 1535}, at(1535), {etc}, {{interaction_code, 0}, {heading, 1535}}},
             {"2561", {heading, 2561}, at(2561), {etc}, {{interaction_code, 0}, {heading, 2561}}},
             {"masked to the turn", {heading, 4096 + 2000}, at(2000), {etc}, {posted(16384, 76), {heading, 2000}}},
         });
}

TEST(PushOutThenPost, PushedOutFirstThenPosted) {
    const Values kind_14 = placed + Values{{object.u8(2), 14}};
    // The distance of 400 is far beyond the radii, yet the push happens: this handler goes by the
    // contact answer alone. Cosine and sine get the full angle 0x3123 plus 2048, but the angle
    // noted at 0x1F80018C is reduced to 0x123. A heading 1025 units off blocks the request after
    // that note has been made. Kind 15 with progress_800BF873 set stops earlier and leaves no
    // note, while kind 14 ignores that byte. Byte +0x61 at 128 holds back only the progress byte.
    play({"stage-f-01",
          0x8010B944,
          {actor, object},
          kind_14,
          {{resident_8002300C, touching_at(400, 0x3123)}, {math::cos, 2048}, {math::sin, 4096}}},
         {
             {"kind 14, at any distance",
              {heading, 0x123},
              {},
              {{resident_8002300C, actor, object, 30}, {math::cos, 0x3123 + 2048}, {math::sin, 0x3123 + 2048}},
              only(pushed
                   + Values{{interaction_code, 0x4400},
                            {interaction_object, object},
                            {contact_mark, 1},
                            {progress_800BF840, 77},
                            {mem.u16(0x1F80018C), 0x123}})},
             {"kind 15 replaces what is pending",
              {{object.u8(2), 15}, {interaction_code, 7}, {heading, 0x123}},
              {},
              {etc},
              {{interaction_code, 0x4800}, {progress_800BF840, 77}}},
             {"1024 units aside", {heading, 0x123 - 1024}, {}, {etc}, {{interaction_code, 0x4400}}},
             {"and one unit more: the angle is still noted",
              {heading, 0x123 - 1025},
              {},
              {etc},
              only(pushed + Values{{mem.u16(0x1F80018C), 0x123}})},
             {"kind 15 while progress_800BF873 is set",
              {{object.u8(2), 15}, {progress_800BF873, 1}},
              {},
              {etc},
              only(pushed + Values{{progress_800BF873, 1}})},
             {"kind 14 while progress_800BF873 is set",
              {{progress_800BF873, 1}, {heading, 0x123}},
              {},
              {etc},
              {{interaction_code, 0x4400}}},
             {"+0x61 at 128: no progress byte",
              {{actor.u8(0x61), 128}, {heading, 0x123}},
              {},
              {etc},
              {{interaction_code, 0x4400}, {progress_800BF840, 0}}},
             {"state 31 with another linked record",
              {{state, 31}, {linked_record, other}, {heading, 0x123}},
              {},
              {etc},
              {{interaction_code, 0}, {contact_mark, 0}}},
             {"no contact", {}, {resident_8002300C, 0}, {resident_8002300C}, only()},
         });
}

TEST(PostOnBits, PostedOnlyWithBits0x7C00) {
    // One of the bits 0x7C00 is needed to post, and here it is 0x400. Facing is wider than for
    // kind 8, with 1024 units allowed and 1025 refused, and a pending request is replaced. Neither
    // a missing bit nor progress_800BF809 prevents the push.
    play({"stage-f-01", 0x8010BC9C, {actor, object}, placed + Values{{flag_bits, 0x400}}, halves},
         {
             {"bit 0x400 of +0x17E",
              {},
              {},
              {{resident_8002300C, actor, object, 230}, etc},
              only(posted(6144, 75) + pushed)},
             {"none of bits 0x7C00", {flag_bits, 0}, {}, {etc}, only(pushed)},
             {"a pending request is replaced", {interaction_code, 7}, {}, {etc}, posted(6144, 75)},
             {"progress_800BF809 set", {mem.u8(0x800BF809), 1}, {}, {etc}, {{interaction_code, 0}, pushed}},
             {"1024 units aside", {heading, 1024}, {}, {etc}, posted(6144, 75)},
             {"beyond", {heading, 1025}, {}, {etc}, {{interaction_code, 0}, pushed}},
             {"one unit beyond touching",
              {},
              {resident_8002300C, touching_at(51)},
              {resident_8002300C},
              only(posted(6144, 75))},
         });
}

TEST(RadialRequests, PostedWhenFacedWhileNothingIsPending) {
    // These rows run against two handlers with the same conditions for a request but different
    // pushes. They therefore leave the calls open with etc and check just the request, and the
    // rows below each use add what is particular to that handler.
    const Rows rows{
        {"faced", {}, {}, {{resident_8002300C, actor, object, 230}, etc}, posted(4608, 75)},
        {"pending", {interaction_code, 7}, {}, {etc}, {{interaction_code, 7}, {progress_800BF840, 0}}},
        {"state 2", {state, 2}, {}, {etc}, {interaction_code, 0}},
        {"progress_800BF873 set", {progress_800BF873, 1}, {}, {etc}, {interaction_code, 0}},
        {"flag bit 0x8000", {flag_bits, 0x8000}, {}, {etc}, {interaction_code, 0}},
        {"512 units aside", {heading, 512}, {}, {etc}, posted(4608, 75)},
        {"beyond", {heading, 513}, {}, {etc}, {interaction_code, 0}},
    };
    play({"stage-f-01", 0x8010BE08, {actor, object}, placed, halves}, rows);
    // This handler never pushes, so when progress_800BF873 or flag bit 0x8000 rules a request out
    // it returns before the contact test.
    play({"stage-f-01", 0x8010BE08, {actor, object}, placed, halves},
         {
             {"no push-out", {}, {}, {resident_8002300C}, only(posted(4608, 75))},
             {"progress_800BF873 set: not even a test", {progress_800BF873, 1}, {}, {}, only()},
             {"flag bit 0x8000: the same", {flag_bits, 0x8000}, {}, {}, only()},
         });
    play({"stage-f-01", 0x8010BF14, {actor, object}, placed, halves}, rows);
    // This one has to make the contact test even when no request is possible, because the push
    // does not depend on the request. A pending code of 7 stays as it is while the actor is still
    // moved to 1025, 1950.
    play({"stage-f-01", 0x8010BF14, {actor, object}, placed, halves},
         {
             {"pushed out too", {}, {}, {resident_8002300C, math::cos, math::sin}, only(posted(4608, 75) + pushed)},
             {"even when pending", {interaction_code, 7}, {}, {etc}, only(Values{{interaction_code, 7}} + pushed)},
             {"and with flag bit 0x8000", {flag_bits, 0x8000}, {}, {etc}, only(pushed)},
         });
}

}  // namespace
}  // namespace test

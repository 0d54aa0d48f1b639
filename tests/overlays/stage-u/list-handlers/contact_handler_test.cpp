/*
 * Checks a routine that handles a pair of records in contact. It asks resident_80022F04 first; a
 * nonzero answer leads on to resident_8001E860, sets B's +0x2B and zeroes object_pass_cursor, and
 * bit 0x80 of the second answer also rewrites further bytes of both records.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address handle_contact = 0x80109D94, resident_8001E860 = 0x8001E860;
constexpr Record record_a = first, record_b = second;

TEST(StageUContactHandler, AContactSetsTheFlagsAndEndsTheWalk) {
    // The return addresses 0x80109DB0 and 0x80109DC8 tie both calls to their places in the
    // handler. The answers 0x80 and 0x7F share no bit, so the five extra stores hang on the top
    // bit alone.
    const Calls contact_calls{{resident_80022F04, record_a, record_b, with({{ra, 0x80109DB0}})},
                              {resident_8001E860, record_a, record_b, 0, 256, with({{ra, 0x80109DC8}})}};
    // Byte fills make stores of zero show.
    play({"stage-u",
          handle_contact,
          {record_a, record_b},
          fill(record_a, 0x40, 0xEE) + fill(record_b, 0x40, 0xEE) + Values{object_pass_cursor, 3}},
         {
             {"no contact", {}, {}, {resident_80022F04}, only()},
             {.name = "an answer with bit 0x80 makes B inactive",
              .answers = {{resident_80022F04, 1}, {resident_8001E860, 0x80}},
              .calls = contact_calls,
              .stores = {{record_a.u8(0x2B), 2},
                         {record_b.u8(0), 2},
                         {record_b.u8(4), 2},
                         {record_b.u8(5), 6},
                         {record_b.u8(6), 0},
                         {record_b.u8(0x2B), 1},
                         {object_pass_cursor, 0}}},
             {.name = "without bit 0x80 only the flag",
              .answers = {{resident_80022F04, 1}, {resident_8001E860, 0x7F}},
              .calls = contact_calls,
              .stores = {{record_b.u8(0x2B), 1}, {object_pass_cursor, 0}}},
         });
}

}  // namespace
}  // namespace test::passes

/*
 * Runs a search that walks object list B0 and then B1, asks resident_8002300C about the candidates
 * in turn and stops at the first one accepted. The accepted record is both returned and left in
 * contact_object_ptr, so the cases check the two together.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Place contact_object_ptr = mem.u32(0x1F800080);

TEST(ReachSearch, FindsOneObjectThatTheTestAccepts) {
    constexpr Address resident_8002300C = 0x8002300C, search_reach = 0x80111128;
    constexpr Record actor{0x800E7E80};
    // All three records hold 10 at +0x80, so that field alone does not give the 40, 30 and 10 that
    // the calls expect as their last argument.
    const Values given{listed(list_0b, {first}),
                       active(first, 6),
                       {first.u8(0xC), 9},
                       {first.s16(0x80), 10},
                       listed(list_1b, {second, third}),
                       active(second, 16),
                       active(third, 50),
                       {second.s16(0x80), 10},
                       {third.s16(0x80), 10}};
    // Answers are used up in call order: {0, 0, 1} refuses first and second and accepts third. The
    // pointer has to be cleared before the walk, or a search that accepts nothing would leave the
    // previous object in it. With 8 in its +0x0C, first is passed over without a call.
    play({"stage-d-06", search_reach, {}, given},
         {
             {.name = "a record whose +0x0C is 9 first",
              .answers = {resident_8002300C, 1},
              .calls = {{resident_8002300C, actor, first, 40}},
              .holds = {{contact_object_ptr, first}, {first.u8(0x2B), 2}, {object_pass_cursor, 0}},
              .result = first,
              // s1 is saved before the list is read and contact_object_ptr cleared, the others after
              .accesses = {save(s1), load(mem.u32(0x1F800140)), load(mem.u8(0x1F800146)), store(contact_object_ptr, 0),
                           save(s4), save(ra), save(s3), save(s2), save(s0), store(object_pass_cursor), etc}},
             {"then list B1",
              {},
              {resident_8002300C, {0, 0, 1}},
              {resident_8002300C, {resident_8002300C, actor, second, 30}, {resident_8002300C, actor, third, 10}},
              {{contact_object_ptr, third}, {third.u8(0x2B), 2}},
              third},
             {"a type-16 object is not marked",
              {},
              {resident_8002300C, {0, 1}},
              {resident_8002300C, resident_8002300C},
              {{contact_object_ptr, second}, {second.u8(0x2B), 0}},
              second},
             {"nothing accepted",
              {},
              {},
              {resident_8002300C, resident_8002300C, resident_8002300C},
              {contact_object_ptr, 0},
              0},
             {"only +0x0C = 9 in list B0",
              {first.u8(0xC), 8},
              {},
              {{resident_8002300C, actor, second}, resident_8002300C}},
         });
}

}  // namespace
}  // namespace test::passes

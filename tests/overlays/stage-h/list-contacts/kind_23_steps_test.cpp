/*
 * Checks two small steps that choose a contact routine for an object by its sub-kind and pass it
 * the reference record stored at the object's +0xC0. Both exist in stage-h-01 and stage-j-01, so
 * each test loops over the two modules with the same rows.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_a = record(0), object = record(1), reference = record(2);
constexpr Address resident_8001F650 = 0x8001F650, resident_80020F7C = 0x80020F7C;
constexpr Place sub_kind = object.u8(0x47), main_actor_158 = mem.u32(0x800E7FD8);

// The fourth argument must reach the contact unchanged, which the 0x77 in a3 shows. Only sub-kind
// 2 takes the module's own contact; 0 and 3 go to resident_8001F650. The answers -1, 5 and 2
// differ so that a fixed result can't pass.
TEST(Kind23Steps, CallsByTheSubKindAndAnswersWhatTheContactAnswered) {
    // Stage J holds the same step, which calls its own copy of the contact measured from the reference record.
    for (const auto& [module, entry, range_and_angle_contact_at_placement] :
         {std::tuple{"stage-h-01", 0x8010AE24u, 0x80109808u}, std::tuple{"stage-j-01", 0x8010A788u, 0x801097FCu}}) {
        play({module, entry, {record_a, object}, {{object.u32(0xC0), reference}, {a3, 0x77}}},
             {
                 {"sub-kind 2",
                  {sub_kind, 2},
                  {range_and_angle_contact_at_placement, -1},
                  {{range_and_angle_contact_at_placement, record_a, object, reference, 0x77}},
                  only(),
                  -1},
                 {"sub-kind 0",
                  {sub_kind, 0},
                  {resident_8001F650, 5},
                  {{resident_8001F650, record_a, object, reference, 0x77}},
                  only(),
                  5},
                 {"another sub-kind",
                  {sub_kind, 3},
                  {resident_8001F650, 2},
                  {{resident_8001F650, record_a, object, reference}},
                  only(),
                  2},
             });
    }
}

// Here sub-kind 2 calls nothing, and the fourth argument is the constant 0x1200. The call is
// skipped for the object that main_actor_158 points to, but only while the record's byte +0x02 is
// 0. The skipped row then answers with the object's address.
TEST(Kind23Steps, CallsForOtherSubKindsButNotForTheMainActors158Record) {
    for (const auto& [module, entry] : {std::pair{"stage-h-01", 0x8010AE6Cu}, std::pair{"stage-j-01", 0x8010A7D0u}}) {
        play({module, entry, {record_a, object}, {{object.u32(0xC0), reference}, {main_actor_158, object}}},
             {
                 {"sub-kind 2", {sub_kind, 2}, {}, {}, only(), 2},  // what the tests leave in v0
                 {"the +0x158 record, byte +0x02 at 0", {}, {}, {}, only(), object},
                 {"the +0x158 record, byte +0x02 nonzero",
                  {record_a.u8(2), 5},
                  {},
                  {{resident_80020F7C, record_a, object, reference, 0x1200}},
                  only()},
                 {"another record",
                  {main_actor_158, reference},
                  {},
                  {{resident_80020F7C, record_a, object, reference, 0x1200}},
                  only()},
             });
    }
}

}  // namespace
}  // namespace test

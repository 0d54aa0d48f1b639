/*
 * Checks a search through two lists of records for one near the main actor, which returns the
 * record found and also stores it in memory, or 0 for none. A hit in the first list ends the
 * search before the second is looked at, and only such a hit marks the record.
 */
#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

constexpr Address resident_8002300C = 0x8002300C;
constexpr Place contact_mark = other.u8(0x2B);

TEST(NearbySearch, LooksInTheFirstListFirst) {
    constexpr Record list = record(3), object = record(4), main_actor{0x800E7E80};
    // Both lists share one array, the second starting 8 bytes in, after two pointers. Each record
    // is listed twice, so a hit shows one call and a complete miss shows four. The found record
    // starts at 99 to make a store of 0 visible.
    const Values lists = {{list.u32(0), {other, other, object, object}},
                          {mem.u32(0x1F800140), list},
                          {mem.u8(0x1F800146), 2},
                          {mem.u32(0x1F80014C), list + 8},
                          {mem.u8(0x1F800152), 2},
                          {other.u8(0), {1, 0, 23}},
                          {other.u8(0xC), 9},
                          {other.s16(0x80), 10},
                          {object.u8(0), {1, 0, 73}},
                          {object.s16(0x80), 7},
                          {found_record, 99}};
    const Call first_list = {resident_8002300C, main_actor, other, 30},
               second_list = {resident_8002300C, main_actor, object, 14};
    // Changing +0xC from 9 to 8 is enough to pass over `other` without a range call.
    play({"stage-b-01", 0x8010C710, {}, lists, {resident_8002300C, 1}},
         {
             {"from the first list", {}, {}, {first_list}, only({{found_record, other}, {contact_mark, 2}}), other},
             {"from the second list", {other.u8(0xC), 8}, {}, {second_list}, only({found_record, object}), object},
             {"none near",
              {},
              {resident_8002300C, 0},
              {first_list, first_list, second_list, second_list},
              only({found_record, 0}),
              0},
             {"none active", {{other.u8(0), 2}, {object.u8(0), 2}}, {}, {}, {}, 0},
             {"empty lists", {{mem.u8(0x1F800146), 0}, {mem.u8(0x1F800152), 0}}, {}, {}, only({found_record, 0}), 0},
         });
}

}  // namespace
}  // namespace test::contacts

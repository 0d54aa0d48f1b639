/*
 * Checks a pass that compares each record of a linked chain with the records of a counted list and
 * calls one of two reactions on contact. The chain starts at the pointer in 0x800F2738 and goes on
 * through +0x24, while the list is an array of pointers found through 0x1F80013C. For each usable
 * chain record the count is loaded into object_pass_cursor and counted down as entries are used,
 * and the reaction's answer decides whether that walk goes on. The same rows run on the copies in
 * two stages, which differ in address and in the kind they accept.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record chain_record = record(0), second = record(1), list_record = record(2), other = record(3),
                 list = record(9);
constexpr Address resident_80022F04 = 0x80022F04, resident_8001E860 = 0x8001E860, resident_8001DC9C = 0x8001DC9C;
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800144), area_number = mem.u8(0x800BF870);

/// Stage H's pass handles kind 106, stage L's copy kind 105.
struct Copy {
    const char* modules;
    Address pass;
    // `kind` is the one this copy reacts to. `other_kind` is the one the other stage's copy takes,
    // so it shows that the two have not been mixed up.
    u8 kind, other_kind;
};
const Copy copies[] = {{"stage-h-01 stage-h-06", 0x8010A47C, 106, 105},
                       {"stage-l-01 stage-l-02", 0x80109F44, 105, 106}};

// The smallest scene with a contact: one active chain record and one active list record of the
// right kind. `other` already sits in the second slot but lies beyond the count of 1, so a row
// brings it in just by raising the count.
Values chain(const Copy& copy) {
    return {{mem.u32(0x800F2738), chain_record}, {chain_record.u8(0), 1}, {mem.u32(0x1F80013C), list},   {count, 1},
            {list.u32(0), {list_record, other}}, {list_record.u8(0), 1},  {list_record.u8(2), copy.kind}};
}

TEST(ChainAgainstList0, TheList0RecordPicksTheReaction) {
    // The value 9 is bit 3 together with bit 0, which keeps the record active. Outside area 14 bit
    // 3 alone chooses the reaction, and inside it +0xBF alone does. The two reactions also differ
    // in their last argument, 0 for E and 1 for D.
    for (const Copy& copy : copies)
        play(
            {copy.modules, copy.pass, {}, chain(copy), {resident_80022F04, 1}},
            {
                {"no contact",
                 {},
                 {resident_80022F04, 0},
                 {{resident_80022F04, chain_record, list_record}},
                 only({object_pass_cursor, 0})},
                {"bit 3 of +0x00 takes reaction E",
                 {list_record.u8(0), 9},
                 {},
                 {resident_80022F04, {resident_8001E860, chain_record, list_record, 0, 0}},
                 only({object_pass_cursor, 0})},
                {"else reaction D",
                 {},
                 {},
                 {resident_80022F04, {resident_8001DC9C, chain_record, list_record, 0, 1}},
                 only({object_pass_cursor, 0})},
                {"+0xBF counts only in area 14", {list_record.u8(0xBF), 1}, {}, {resident_80022F04, resident_8001DC9C}},
                {"in area 14 +0xBF takes reaction E",
                 {{area_number, 14}, {list_record.u8(0xBF), 1}},
                 {},
                 {resident_80022F04, resident_8001E860}},
                {"and bit 3 is not looked at",
                 {{area_number, 14}, {list_record.u8(0), 9}},
                 {},
                 {resident_80022F04, resident_8001DC9C}},
            });
}

TEST(ChainAgainstList0, WalksEveryChainRecordOverTheList) {
    for (const Copy& copy : copies) {
        const Values two_list_records{{count, 2}, {other.u8(0), 1}, {other.u8(2), copy.kind}};
        // The early exit reads the count as a half, so a set byte at 0x1F800145 gets past it with
        // a count of 0; the cursor is then stored once as 0 and no entry is read. An empty list or
        // chain stores nothing. The cursor drops before an entry is handled: a count of 2 gives 2,
        // then 1 for the first entry. An answer of 0x100 lacks bit 0x80, so the walk ends there
        // and the cursor is set to 0, leaving the second entry unvisited.
        play({copy.modules, copy.pass, {}, chain(copy), {resident_80022F04, 1}},
             {
                 {"a list 0 of no entries", {mem.s16(0x1F800144), 0}, {}, {}, only(), any, {}},
                 {"only the next byte set: the walks are empty",
                  {{count, 0}, {mem.u8(0x1F800145), 1}},
                  {},
                  {},
                  only(),
                  any,
                  {{object_pass_cursor, 0}}},
                 {"an empty chain", {mem.u32(0x800F2738), 0}, {}, {}, only(), any, {}},
                 {"a chain record with +0x2B set or inactive is passed over, its link followed",
                  {{chain_record.u8(0x2B), 1},
                   {chain_record.u32(0x24), second},
                   {second.u8(0), 1},
                   {second.u32(0x24), other},
                   {other.u8(0), 0}},
                  {},
                  {{resident_80022F04, second, list_record}, {resident_8001DC9C, second, list_record}}},
                 {"each chain record walks the list afresh",
                  {{chain_record.u32(0x24), second}, {second.u8(0), 1}},
                  {resident_8001DC9C, 0x80},
                  {{resident_80022F04, chain_record, list_record},
                   resident_8001DC9C,
                   {resident_80022F04, second, list_record},
                   resident_8001DC9C},
                  {},
                  any,
                  {{object_pass_cursor, 1}, {object_pass_cursor, 0}, {object_pass_cursor, 1}, {object_pass_cursor, 0}}},
                 {"an inactive record or another kind uses up a count",
                  {{count, 3}, {list.u32(0), {other, other, list_record}}, {other.u8(2), copy.other_kind}},
                  {},
                  {{resident_80022F04, chain_record, list_record}, resident_8001DC9C},
                  only({object_pass_cursor, 0})},
                 {"a reaction with bit 0x80 goes on to the next record",
                  two_list_records,
                  {resident_8001DC9C, 0x80},
                  {{resident_80022F04, chain_record, list_record},
                   resident_8001DC9C,
                   {resident_80022F04, chain_record, other},
                   resident_8001DC9C}},
                 {"any other ends the walk",
                  two_list_records,
                  {resident_8001DC9C, 0x100},
                  {resident_80022F04, resident_8001DC9C},
                  only({object_pass_cursor, 0}),
                  any,
                  {{object_pass_cursor, 2}, {object_pass_cursor, 1}, {object_pass_cursor, 0}}},
             });
    }
}

}  // namespace
}  // namespace test

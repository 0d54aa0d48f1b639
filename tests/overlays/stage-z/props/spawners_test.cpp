/*
 * Checks four routines that allocate a record and fill it in, and one, at 0x80130AA0, that asks
 * for a record and marks it. In all five a mark is bit 0x80 added to byte +0x28 with the other
 * bits kept, and an answer of 0 from the request means that nothing is written.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), prop = record(1);
constexpr Address resident_actor_alloc = 0x80072DDC;

Values made(Word variant, Word parent_word, Word flags) {
    return {{prop.u32(0x1C), 0x801300F4}, {prop.u8(3), variant}, {prop.u32(0x10), parent_word}, {prop.u8(0x28), flags}};
}

TEST(PropSpawners, MakeTheirVariant) {
    struct Spawner {
        Address entry;
        Word alloc_a1;
        Word variant;
        bool sub_type;
    };
    for (const Spawner& spawner : {Spawner{0x801309B8, 1, 5, true}, Spawner{0x80130A2C, 1, 6, true},
                                   Spawner{0x80130D44, 0, 14, false}, Spawner{0x801310F8, 1, 17, false}}) {
        SCOPED_TRACE(spawner.entry);
        // The second argument is 1 in this test. Two of the routines store it at +0x5E as a
        // sub-type; for the other two, +0x5E must stay untouched.
        const Values typed = spawner.sub_type ? Values{{prop.u8(0x5E), 1}} : Values{};
        play({"stage-z-02", spawner.entry, {parent, 1}, {{prop.u8(0x28), 0x05}}},
             {{"made",
               {},
               {resident_actor_alloc, prop},
               {{resident_actor_alloc, 0, spawner.alloc_a1, 3, 16}},
               only({made(spawner.variant, parent, 0x85), typed}),
               prop},
              {"already marked",
               {prop.u8(0x28), 0x91},
               {resident_actor_alloc, prop},
               {resident_actor_alloc},
               only({made(spawner.variant, parent, 0x91), typed}),
               prop},
              {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0}});
    }
}

TEST(PropSpawners, TakeOnlyTheLowBytes) {
    // This routine adds its second argument to 13 and stores one byte: 1 gave variant 14 above,
    // and 243 makes 256, which is stored as 0.
    play({"stage-z-02", 0x80130D44, {0, 243}, {}, {resident_actor_alloc, prop}},
         {{"an offset that wraps", {}, {}, {resident_actor_alloc}, only(made(0, 0, 0x80)), prop},
          {"leaves the record in a0 and the mark in v1",
           {},
           {},
           {resident_actor_alloc},
           {{a0, prop}, {v1, 0x80}},
           prop}});
    play({"stage-z-02", 0x801309B8, {parent, 0x1FF}, {}, {resident_actor_alloc, prop}},
         {{"a sub-type above a byte", {}, {}, {resident_actor_alloc}, {prop.u8(0x5E), 0xFF}, prop}});
}

TEST(RecordRequest, MarksWhatItGets) {
    constexpr Address resident_800310F4 = 0x800310F4, resident_8003116C = 0x8003116C;
    const Record found = prop;
    // The first argument picks the call: 0 asks by id alone, anything else is passed on as an
    // address. What comes back is the marked byte, 0x85, and not the record, which is left in v1.
    // As the mark is always set, a result of 0 can only mean that no record was found.
    play({"stage-z-02", 0x80130AA0, {0, 1544}, {{found.u8(0x28), 0x05}}},
         {{"by id",
           {},
           {resident_800310F4, found},
           {{resident_800310F4, 1544, -20}},
           only({found.u8(0x28), 0x85}),
           0x85},
          {"with an address",
           {a0, 0x80150000},
           {resident_8003116C, found},
           {{resident_8003116C, 1544, 0x80150000, -20}},
           {{found.u8(0x28), 0x85}, {v1, found}},
           0x85},
          {"nothing", {}, {resident_800310F4, 0}, {resident_800310F4}, only({v1, 0}), 0}});
}

}  // namespace
}  // namespace test

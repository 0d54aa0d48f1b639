/*
 * Checks the routine at 0x8010FB64, which walks the chain from primary_object_ptr through the
 * links at +0x24 and looks for a record that meets record_x. A record that qualifies for the class
 * test goes to resident_80022F04 and is then judged by its class; a plain one goes to
 * resident_8002300C. A class hit marks both records and returns 0, while a plain hit calls
 * resident_8001E860 and returns 1. From progress 8 on the class test is left out.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_x = record(0), chain = record(1), later = record(2);
constexpr Address scan_chain = 0x8010FB64, resident_80022F04 = 0x80022F04, resident_8002300C = 0x8002300C,
                  resident_8001E860 = 0x8001E860, resident_80031470 = 0x80031470, resident_80074590 = 0x80074590;
constexpr Address chain_kind_classes = 0x80134C08, class_jump_table = 0x801094D8;
constexpr Place primary_object_ptr = mem.u32(0x800F2738), progress_800BF9F5 = mem.u8(0x800BF9F5);

/// A record that the class test takes up, of kind 3, whose class byte is `base` and whose class jump table word is
/// `target`.
Values classed(Record record, int base, Address target) {
    // The class byte is indexed by the kind, so kind 3 reads chain_kind_classes + 3. The jump
    // table holds 4-byte words, and + 12 is its word 3.
    return {{record.u8(0), 1},
            {record.u8(2), 3},
            {record.u8(3), 0x82},
            {record.u8(0x46), 8},
            {mem.u8(chain_kind_classes + 3), base},
            {mem.u32(class_jump_table + 12), target}};
}

TEST(StageEChainScan, AClassedRecordOfClass2Hits) {
    // The final states of both records after a class hit. The first case also lists the same
    // stores one by one to fix their order, beginning with chain's +4.
    const Values met = {
        {chain.u8(0), 2}, {chain.u8(4), 3}, {chain.u8(0x2B), 2}, {record_x.u8(0), 2}, {record_x.u8(4), {2, 1, 0}}};
    // The class must come out as 2 once bit 0x40 is ignored: 0x40 ORed with 2 is 0x42 and hits,
    // while 2 ORed with 1 is 3 and misses, as does a class with bit 0x08 added. resident_80022F04
    // is called before the class is judged, so the misses show that call too. Hit and miss both
    // return 0 here, so the writes tell them apart.
    play({"stage-e-05",
          scan_chain,
          {record_x},
          {{primary_object_ptr, chain}, classed(chain, 0x40, 0x8010FC40)},
          {resident_80022F04, 1}},
         {
             {"its class byte ORed with 2",
              {},
              {},
              {{resident_80022F04, chain, record_x},
               {resident_80031470, 2, chain + 0x2C, 0, chain + 0x68},
               {resident_80074590, 0xE, 0, 0}},
              only(met),
              0,
              {{chain.u8(4), 3},
               {chain.u8(0), 2},
               {chain.u8(0x2B), 2},
               {record_x.u8(0), 2},
               {record_x.u8(4), 2},
               {record_x.u8(5), 1},
               {record_x.u8(6), 0}}},
             {"a byte of 2 with the target that ORs in 1 makes 3",
              classed(chain, 2, 0x8010FC48),
              {},
              {{resident_80022F04}},
              only(),
              0},
             {"the target that clears it", classed(chain, 2, 0x8010FC50), {}, {{resident_80022F04}}, only(), 0},
             {"a chain record with +0x5E set adds bit 0x08", {chain.u8(0x5E), 1}, {}, {{resident_80022F04}}, only(), 0},
             {"resident_80022F04 answering 0 goes on to the next record, not to the plain test",
              {{chain.u32(0x24), later}, {later.u8(0), 1}},
              {{resident_80022F04, 0}, {resident_8002300C, 1}},
              {{resident_80022F04, chain, record_x},
               {resident_8002300C, later, record_x},
               {resident_8001E860, later, record_x, 0, 0}},
              only(),
              1},
             {"a kind above 10 reads its byte but never hits",
              {{chain.u8(2), 11}, {mem.u8(chain_kind_classes + 11), 2}},
              {},
              {{resident_80022F04}},
              only(),
              0},
             {"from progress_800BF9F5 = 8 on only the plain test is made",
              {progress_800BF9F5, 8},
              {resident_8002300C, 1},
              {{resident_8002300C, chain, record_x}, {resident_8001E860}},
              only(),
              1},
         });
}

TEST(StageEChainScan, APlainRecordHitsWhenResident8002300CAccepts) {
    // The last argument is record_x's +0x80 plus 0x64: 0x20 + 0x64 = 0x84. Byte +0 is compared as
    // a whole, so 3 fails although its bit 0x01 is set. A plain hit writes nothing itself and
    // leaves the work to resident_8001E860.
    play({"stage-e-05",
          scan_chain,
          {record_x},
          {{primary_object_ptr, chain}, {chain.u8(0), 1}, {record_x.s16(0x80), 0x20}}},
         {
             {"X's +0x80 plus 0x64",
              {},
              {resident_8002300C, 1},
              {{resident_8002300C, chain, record_x, 0x84}, {resident_8001E860, chain, record_x, 0, 0}},
              only(),
              1},
             {"resident_8002300C answers 0", {}, {}, {{resident_8002300C}}, only(), 0},
             {"+0 must be 1 alone", {chain.u8(0), 3}, {resident_8002300C, 1}, {}, only(), 0},
             {"and +0x2B must be 0", {chain.u8(0x2B), 1}, {resident_8002300C, 1}, {}, only(), 0},
             {"an empty chain", {primary_object_ptr, 0}, {}, {}, only(), 0},
         });
}

TEST(StageEChainScan, AForeignClassWordLeavesToTheHost) {
    // The jump comes after resident_80022F04 has accepted the record, so that call is expected
    // before the run leaves at the unknown word.
    play({"stage-e-05",
          scan_chain,
          {record_x},
          {{primary_object_ptr, chain}, classed(chain, 0, 0x80123450)},
          {resident_80022F04, 1}},
         {{.name = "leaves at the word", .calls = {{resident_80022F04}}, .exit = 0x80123450}});
}

}  // namespace
}  // namespace test

/*
 * Checks contact between an actor and trigger points at two levels: the cylinder test for one
 * point, and the pass that walks a list of objects and tests their armed points. The pass tests
 * script the answers of the contact test, so they check order and bit masks, not geometry. When a
 * point fires, account_taken_item is called, the point's bit leaves the word at +0x70 and stands
 * in the word at +0x74. The routine for a single object is also called directly, to check what it
 * returns.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), point = record(1), points = record(30), arrays = record(31);
constexpr Address resident_8004ED94 = 0x8004ED94, touches_point = 0x80109F14, account_taken_item = 0x801100E4,
                  resident_80022060 = 0x80022060;
// size_index picks a pair of s16 values at 0x801186C0, radius first and half extent second, so
// index 1 reads the 20 and 5 of the scene.
constexpr Place y = self.u16(0x32), contact_flag_5E = self.u8(0x5E), half_40 = self.u16(0x40), size_index = point.u8(3);
constexpr const char* holders = "stage-i-01 stage-i-02 stage-i-08";

// The actor's radius is 10 and it spans y - 40 to y; size 1 has radius 20 and half extent 5, and the point lies at
// (1000, 100, 500). So the actor touches it from 30 away, with its y from 95 to 145.
const Values scene{{self.u16(0x2E), 1030},
                   {self.u16(0x36), 500},
                   {y, 120},
                   {self.s16(0x80), 10},
                   {self.u16(0x84), 0},
                   {self.s16(0x86), 40},
                   {size_index, 1},
                   {point.u16(4), {1000, 100, 500}},
                   {mem.s16(0x801186C0), {0, 0, 20, 5}}};

// The root of the squared distance is compared with the sum of the radii, and equality touches: 30
// * 30 = 900 gives 30 = 10 + 20, while 31 is too far. Differences are taken in 16 bits, so 0x7FFF
// - 0x8000 is -1 and the distance is 1.
TEST(StageITriggerPoints, AnActorTouchesAPointWhereTheirCylindersMeet) {
    // What a contact writes to the actor. A second contact writes the 90 again, but a flag that is
    // already 1 keeps resident_8004ED94 from being called.
    const Values marked{{contact_flag_5E, 1}, {half_40, 90}};
    // The offset at +0x84 is added to y first: 80 + 15 = 95 just touches. With -20 at +0x86 the
    // range of y would run from 95 to 105 - 20 = 85, which holds no value. Size 0 still answers 1
    // but marks nothing, so the answer alone does not tell that the actor was marked.
    play({holders, 0x80109F14, {self, point}, scene},
         {
             {"touching", {}, {}, {{math::isqrt, 900}, {resident_8004ED94, 103, 65}}, only(marked), 1},
             {"at the radius sum", {}, {}, {etc}, {}, 1},
             {"one further", {self.u16(0x2E), 1031}, {}, {math::isqrt}, only(), 0},
             {"a difference past 16 bits wraps",
              {{self.u16(0x2E), 0x7FFF}, {point.u16(4), 0x8000}},
              {},
              {{math::isqrt, 1}, etc},
              {},
              1},
             {"at the lowest y", {y, 95}, {}, {etc}, {}, 1},
             {"below it", {y, 94}, {}, {math::isqrt}, only(), 0},
             {"at the highest y", {y, 145}, {}, {etc}, {}, 1},
             {"above it", {y, 146}, {}, {math::isqrt}, only(), 0},
             {"the offset counts as y", {{y, 80}, {self.u16(0x84), 15}}, {}, {etc}, {}, 1},
             {"a negative vertical extent sum never touches",
              {{self.s16(0x86), -20}, {y, 100}},
              {},
              {math::isqrt},
              only(),
              0},
             {"a point of size 0 leaves the actor be",
              {{size_index, 0}, {mem.s16(0x801186C0), {20, 5}}},
              {},
              {math::isqrt},
              only(),
              1},
             {"a second contact makes no resident_8004ED94 call",
              {contact_flag_5E, 1},
              {},
              {math::isqrt},
              only(marked),
              1},
         });
}

/// Object n of the third list, with its byte +0 and its kind.
Values object(int n, int byte_00, int kind) { return {{record(n).u8(0), byte_00}, {record(n).u8(2), kind}}; }

/// Object n carries `count` points from points + 0x100 * slot, armed by `armed`.
Values with_points(int n, int slot, int count, u32 armed) {
    // Bit i of `armed` lets point i be tested, so 0xFFFFFFFE leaves out point 0. A slot has room
    // for 16 points of 16 bytes; a longer list runs on into the next slot.
    return {{record(n).s16(0x6A), count}, {record(n).u32(0x6C), points + 0x100 * slot}, {record(n).u32(0x70), armed}};
}
Record point_of(int slot, int i) { return points + 0x100 * slot + 16 * i; }

// Point 0 of record 3 misses and point 1 fires, which ends that object's turn, so point 2 is not
// tested although it is armed. The mask 7 loses bit 1 and becomes 5. Record 6 starts at point 1,
// and its mask goes from 0xFFFFFFFE to 0xFFFFFFFC.
TEST(StageITriggerPoints, ThePassFiresOnePointOfEachObjectThatCarriesThem) {
    // Kind 0 goes to resident_80022060, kinds 1 and 2 to their points, the rest nowhere.
    const Values table{
        mem.u32(0x80108FA0),
        {0x8010A10C, 0x8010A150, 0x8010A150, 0x8010A1B4, 0x8010A1B4, 0x8010A1B4, 0x8010A1B4, 0x8010A1B4, 0x8010A1B4}};
    // Records 2-7: kind 0; kind 1 with three points, all armed; kind 0 with +0 at 3; kind 9; kind 2 with two points,
    // point 0 disarmed; kind 3.
    const Values third = Values{{mem.u32(0x1F800154), arrays},
                                {mem.u8(0x1F80015C), 6},
                                {arrays.u32(0), {record(2), record(3), record(4), record(5), record(6), record(7)}}}
                         + object(2, 1, 0) + object(3, 1, 1) + with_points(3, 0, 3, 7) + object(4, 3, 0)
                         + object(5, 1, 9) + object(6, 1, 2) + with_points(6, 1, 2, 0xFFFFFFFE) + object(7, 1, 3);
    // The two values gate different amounts. A 0 at +0x16E stops the whole pass, while a 3 in the
    // word stops only the points, and the object of kind 0 still gets its call.
    const Values live{{self.s16(0x16E), 1}, {mem.u32(0x800BF85C), 2}};
    // Record 4 has no call, as its byte +0 of 3 rules it out despite kind 0. Kind 9 of record 5
    // lies past the nine entries of the table, which end at kind 8.
    const Calls fired{{resident_80022060, self, record(2)},  {touches_point, self, point_of(0, 0)},
                      {touches_point, self, point_of(0, 1)}, {account_taken_item, record(3), point_of(0, 1), 0},
                      {touches_point, self, point_of(1, 1)}, {account_taken_item, record(6), point_of(1, 1), 0}};
    // The last scripted answer repeats, so the third contact call, for record 6, also gets 1.
    play({holders, 0x8010A034, {self}, table + third + live, {touches_point, {0, 1}}},
         {
             {"the second point of each fires",
              {},
              {},
              fired,
              {{record(3).u32(0x70), 5},
               {record(3).u32(0x74), 2},
               {record(6).u32(0x70), 0xFFFFFFFC},
               {record(6).u32(0x74), 2},
               {mem.u8(0x1F800182), 0}}},
             {"no points while the word is not 2",
              {mem.u32(0x800BF85C), 3},
              {},
              {{resident_80022060, self, record(2)}},
              only()},
             {"+0x16E at 0", {self.s16(0x16E), 0}, {}, {}, only()},
             {"0x800BF80D not 0", {mem.u8(0x800BF80D), 0xFF}, {}, {}, only()},
             {"bit 9 of +0x17E", {self.u16(0x17E), 0x200}, {}, {}, only()},
             {"no count, or a negative one",
              with_points(3, 0, 0, 7) + with_points(6, 1, -1, 7),
              {},
              {{resident_80022060, self, record(2)}},
              only()},
         });
}

// The answer is what account_taken_item returned when a point fires, here 7, and 0 when the tested
// points miss. A negative count is handed back as it is, without a contact call.
TEST(StageITriggerPoints, OneObjectsPointsAnswerWhatTheFiringLeft) {
    play({holders,
          0x8010A550,
          {self, record(3)},
          with_points(3, 0, 3, 7),
          {{touches_point, {0, 1}}, {account_taken_item, 7}}},
         {
             {"the second fires",
              {},
              {},
              {{touches_point, self, point_of(0, 0)},
               {touches_point, self, point_of(0, 1)},
               {account_taken_item, record(3), point_of(0, 1), 0}},
              only({{record(3).u32(0x70), 5}, {record(3).u32(0x74), 2}}),
              7,
              {{record(3).u32(0x74), 2}, {record(3).u32(0x70), 5}}},
             {"none fires", {}, {touches_point, 0}, {touches_point, touches_point, touches_point}, only(), 0},
             {"a negative count is the answer", with_points(3, 0, -3, 7), {}, {}, only(), -3},
         });

    // Thirty-three points with point 0 fired: point 32 shares its bit and is never tested.
    Machine machine("stage-i-08");
    // The answer 0 keeps a point from firing, which would end the walk before point 32 is reached.
    machine.given(with_points(3, 0, 33, 0xFFFFFFFE)).answer(touches_point, 0);
    EXPECT_EQ(machine.call(0x8010A550, self, record(3)), 0);
    // 32 mod 32 is 0, so points 0 and 32 both depend on the cleared bit 0, and 33 - 2 leaves 31
    // calls.
    EXPECT_EQ(machine.count(touches_point), 31);
}

}  // namespace
}  // namespace test

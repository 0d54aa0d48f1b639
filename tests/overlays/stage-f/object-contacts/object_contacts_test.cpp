/*
 * Checks how an object is tested against two lists of records and what contact does to it. A
 * dispatcher walks the first list by kind and the second by class, and hands matching records to
 * contact routines, which later tests play one at a time on a pair of records. Those routines push
 * the object out, let it grab, hold or carry it, set it on a circle or catch a record. The
 * dispatcher's walks share one cursor in memory, and a contact routine can set it to 0 to end the
 * walk.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record fourth = linked;  // one more record of the lists
constexpr Record object = record(5), extra = record(6), main_actor{0x800E7E80};
constexpr Address dispatch_contacts = 0x8010CBB8, block_contact = 0x8010B1E0, barrier_contact = 0x8010B3F8,
                  circular_obstacle_contact = 0x8010CA60, catch_record = 0x8010AAA8, keep_out_of_obstacles = 0x8010B5BC,
                  resident_800241FC = 0x800241FC, resident_8002423C = 0x8002423C;
constexpr Place gate = mem.u8(0x1F800137), x = first.s16(0x2E), y = first.s16(0x32), z = first.s16(0x36);

// Kinds 14, 15 and 50 go to resident_800241FC, 74 to the block and 76 to the barrier; the
// neighbouring kinds pick nothing. The same records are in the second list, but none has a class
// that the second walk acts on.
TEST(ObjectDispatch, TheFirstWalkByKindThenTheSecondByClass) {
    const Values lists = listed(list_1, {first, second, third, fourth, extra})
                         + listed(list_0, {first, second, third, fourth, extra})
                         + Values{taking_part(first, 14), taking_part(second, 50), taking_part(third, 74),
                                  taking_part(fourth, 76), taking_part(extra, 15)};
    // A record whose first byte is 2 or 0 is passed over but still uses up its place in the count,
    // so the three records after it are reached.
    play({"stage-f-01", dispatch_contacts, {object}, lists},
         {
             {"the first walk",
              {},
              {},
              {{resident_800241FC, object, first},
               {resident_800241FC, object, second},
               {block_contact, object, third},
               {barrier_contact, object, fourth},
               {resident_800241FC, object, extra}},
              {object_pass_cursor, 0}},
             {"kinds that pick no contact routine",
              {{first.u8(2), 13}, {second.u8(2), 16}, {third.u8(2), 75}, {fourth.u8(2), 77}, {extra.u8(2), 51}},
              {},
              {}},
             {"records that take no part still count",
              {{first.u8(0), 2}, {second.u8(0), 0}},
              {},
              {block_contact, barrier_contact, resident_800241FC}},
             {"ended by a contact", {}, {resident_800241FC, sets({object_pass_cursor, 0})}, {resident_800241FC}},
         });
}

// The cursor is lowered in memory before the record is read and loaded again afterwards. That
// reload is how a 0 written by a contact routine takes effect.
TEST(ObjectDispatch, CountsEachWalkDownBeforeItTakesAnEntry) {
    play(
        {"stage-f-01", dispatch_contacts, {object}, listed(list_1, {first}) + listed(list_0, {second})},
        {{.name = "both walks",
          .accesses = {counted_walk(list_1), load(first.u8(0)), load(object_pass_cursor), counted_walk(list_0), etc}}});
}

// Class 9 goes to the circular obstacle whatever the kind, here 74 and 84. In class 2 the kind
// decides: 83 is caught, 84 goes to resident_800241FC and 76 picks nothing. For kind 8 the
// object's own kind chooses, 0 giving resident_8002423C and 5 giving resident_800241FC.
TEST(ObjectDispatch, TheSecondWalkByClass) {
    const Values lists =
        listed(list_0, {first, second, third, fourth, extra})
        + Values{taking_part(first, 74), {first.u8(0x0C), 9}, taking_part(second, 83), {second.u8(0x0C), 2},
                 taking_part(third, 8),  {third.u8(0x0C), 2}, taking_part(fourth, 84), {fourth.u8(0x0C), 2},
                 taking_part(extra, 76), {extra.u8(0x0C), 2}};
    play(
        {"stage-f-01", dispatch_contacts, {object}, lists},
        {
            {"an object of kind 0",
             {},
             {},
             {{circular_obstacle_contact, object, first},
              {catch_record, object, second},
              {resident_8002423C, object, third},
              {resident_800241FC, object, fourth}},
             {object_pass_cursor, 0}},
            {"of kind 5",
             {object.u8(2), 5},
             {},
             {circular_obstacle_contact,
              catch_record,
              {resident_800241FC, object, third},
              {resident_800241FC, object, fourth}}},
            {"other classes",
             {{first.u8(0x0C), 3}, {second.u8(0x0C), 0}, {third.u8(0x0C), 1}, {fourth.u8(0x0C), 9}},
             {},
             {{circular_obstacle_contact, object, fourth}}},
            {"both lists empty", {{mem.u8(list_0.count), 0}, {object_pass_cursor, 7}}, {}, {}, {object_pass_cursor, 0}},
        });
}

// The object's contact radius 20 and horizontal size 40; the block's half-sizes 50 in x and 30 in z: the object is
// pushed out to 70 in x or 50 in z.
const Values sized{{first.s16(0x80), {20, 40, 0, 100}}, {second.s16(0x80), {50, 100, 30, 60}}, {first.u8(3), 1}};

// At x 60 the object is 70 - 60 = 10 deep in x and 50 deep in z, so x gives way. At (30, 10) both
// depths are 40 and z is chosen. Angles run 4096 to a turn, so 3072 is three quarters.
TEST(Block, PushesOutAlongTheAxisOfLeastPenetration) {
    play({"stage-f-01", block_contact, {first, second}, sized},
         {
             {"in x", {x, 60}, {}, {{math::atan2, 0, 60}}, only({{x, 70}, {angle, 0}})},
             {"from the other side, at the same angle",
              {x, -60},
              {},
              {{math::atan2, 0, 60}},
              only({{x, -70}, {angle, 0}})},
             {"in z", {z, -40}, {}, {{math::atan2, -40, 0}}, only({{z, -50}, {angle, 3072}})},
             {"equal depths: in z", {{x, 30}, {z, 10}}, {}, {etc}, {{x, 30}, {z, 50}}},
             {"at the x window's edge", {x, 70}, {}, {etc}, {x, 70}},
             {"beyond it", {x, 71}, {}, {}, only({x, 71})},
             {"outside the vertical window", {y, -201}, {}, {}, only({y, -201})},
             {"gate set", {{gate, 1}, {x, 60}}, {}, {}, only({{gate, 1}, {x, 60}})},
         });
}

// A grab needs the object on the low-z side with +0x03 at 0 and +0xBF at 1. With +0xBF at 0 it is
// neither grabbed nor pushed. If one of the other two fails it is pushed instead, to 1000 - 260 =
// 740 or 1000 + 260 = 1260.
TEST(Block, AnObjectOnItsNegativeZSideGrabsIt) {
    // A z half-size of 240 makes oz 260: 250 or more, so the grab test applies.
    const Values grab_sizes = sized + Values{{first.u8(3), 0},
                                             {second.s16(0x84), {240, 520}},
                                             {second.s16(0x2E), 300},
                                             {second.s16(0x36), 1000},
                                             {z, 800},
                                             {first.u8(0xBF), 1}};
    const Values after_grab{{first.u32(0x10), second},
                            {gate, 2},
                            {main_actor.s16(0x7A), 300},
                            {main_actor.u8(6), 1},
                            {main_actor.s16(0x7E), 750}};
    play({"stage-f-01", block_contact, {first, second}, grab_sizes},
         {
             {.name = "a grab", .given = {x, 300}, .calls = {}, .stores = after_grab},
             {"refused: left as it is",
              {{x, 300}, {first.u8(0xBF), 0}},
              {},
              {},
              only({{x, 300}, {z, 800}, {first.u8(3), 0}})},
             {"from the positive-z side: pushed", {{x, 300}, {z, 1200}}, {}, {math::atan2}, {z, 1260}},
             {"+0x03 nonzero: pushed", {{x, 300}, {first.u8(3), 1}}, {}, {math::atan2}, {z, 740}},
         });
    // This run starts inside the block routine and passes no arguments; there the object is
    // expected in s3 and the block in s4.
    play({"stage-f-01", 0x8010B328, {}, grab_sizes + Values{{s3, first}, {s4, second}}},
         {{.name = "entered at the grab", .calls = {}, .stores = after_grab}});
}

// Below the limit the object is set to z 70 however far away it is, even from -9000; past 70 it is
// left alone. Both ends of the y window count as inside.
TEST(Barrier, HoldsTheObjectAtAFixedZDistance) {
    // Windows of 70 in x either side and of y -300 to 200; lim at z 70.
    const Values barrier_sizes{{first.s16(0x80), {20, 40, 0, 100}}, {second.s16(0x80), {50, 100, 30, 60}}};
    play({"stage-f-01", barrier_contact, {first, second}, barrier_sizes},
         {
             {"inside", {}, {}, {}, only({z, 70})},
             {"far on the low-z side", {z, -9000}, {}, {}, only({z, 70})},
             {"at the limit", {z, 70}, {}, {}, only({z, 70})},
             {"beyond", {z, 71}, {}, {}, only({z, 71})},
             {"outside in x", {x, -71}, {}, {}, only({x, -71})},
             {"at one end of the window", {y, 200}, {}, {}, {z, 70}},
             {"beyond it", {y, 201}, {}, {}, only({y, 201})},
             {"at the other", {y, -300}, {}, {}, {z, 70}},
             {"beyond that", {y, -301}, {}, {}, only({y, -301})},
             // Each window reads its difference, its offset sum, its size sum.
             {.name = "the order of the windows' reads",
              .accesses = {etc, load(y), load(second.s16(0x32)), etc, load(x), load(second.s16(0x2E)),
                           load(second.s16(0x80)), load(first.s16(0x80)), load(second.s16(0x82)), load(first.s16(0x82)),
                           etc}},
         });
}

// The edges are the platform's x half-size less the object's radius, 50 - 20 = 30 either side. A
// half-size of 10 crosses them, high at -10 and low at 10. The high edge is tested first and its
// clamp is final, so x 5 becomes -10, while -11 passes that test and is raised to 10.
TEST(Barrier, APlatformCarriesTheObjectWithinItsEdges) {
    // Footprint 70 in x and 50 in z; edges at -30 and 30; the object's vertical offset 10 and size 100 set it at y -90.
    const Values platform{
        {first.s16(0x80), {20, 40, 10, 100}}, {second.s16(0x80), {50, 100, 30, 60}}, {second.u8(0x5E), 1}};
    // With +0x5E set the routine leaves the object's z alone and sets its y instead.
    play({"stage-f-01", barrier_contact, {first, second}, platform},
         {
             {"on it", {}, {}, {}, only({y, -90})},
             {"beyond the high edge", {x, 31}, {}, {}, only({{x, 30}, {y, -90}})},
             {"on it", {x, 30}, {}, {}, only({{x, 30}, {y, -90}})},
             {"beyond the low edge", {x, -31}, {}, {}, only({{x, -30}, {y, -90}})},
             {.name = "the low edge before the object's x",
              .given = {x, -31},
              .accesses = {etc, load(second.s16(0x2E)), load(second.s16(0x80)), load(x), load(second.s16(0x2E)),
                           load(second.s16(0x80)), load(x), store(x, -30), etc}},
             {"outside in z", {z, 51}, {}, {}, only({z, 51})},
             {"at one end of the window", {y, 138}, {}, {}, {y, -90}},
             {"beyond it", {y, 139}, {}, {}, only({y, 139})},
             {"beyond the other", {y, -91}, {}, {}, only({y, -91})},
             {"an x half-size of 10: above the crossed high limit", {{second.s16(0x80), 10}, {x, 5}}, {}, {}, {x, -10}},
             {"and any other x takes the low one", {{second.s16(0x80), 10}, {x, -11}}, {}, {}, {x, 10}},
         });
}

// The circle's radius is the sum of the two, 30 + 40 = 70. The sine is taken off the obstacle's z,
// so angle 1024, a quarter turn, puts the object at z -70.
TEST(CircularObstacle, PlacesTheObjectOnTheTouchingCircle) {
    const Values circles{
        {first.s16(0x80), 30}, {first.s16(0x86), 100}, {second.s16(0x80), 40}, {second.s16(0x86), 100}};
    // The distance is computed before the height test, so isqrt is called even when the height
    // rules contact out. The answer 0x1000 is a full turn and is stored without being reduced to
    // 0.
    play({"stage-f-01", circular_obstacle_contact, {first, second}, circles},
         {
             {"overlapping",
              {z, -30},
              {},
              {math::isqrt, {math::atan2, 30, 0}, {math::cos, 1024}, {math::sin, 1024}},
              only({{z, -70}, {angle, 1024}})},
             {"touching", {x, 70}, {}, {etc}, only({{x, 70}, {angle, 0}})},
             {"apart", {x, 71}, {}, {math::isqrt}, only({x, 71})},
             {"outside the height window", {{x, 10}, {y, -101}}, {}, {math::isqrt}, only({{x, 10}, {y, -101}})},
             {"the angle is kept whole", {x, 10}, {math::atan2, 0x1000}, {etc}, {angle, 0x1000}},
         });
}

// The state bytes of both records are tested first, so a refusal there makes no call. Distance and
// height follow: 100 is within reach and 101 is not. A catch moves the catcher's +0xBF from 1 to
// 2, which refuses another.
TEST(Catch, AReadyCatcherCatchesARecordWithinReach) {
    const Values ready{{first.u8(0), 5},
                       {first.u8(3), 1},
                       {first.u8(0xBF), 1},
                       {first.s16(0x80), 20},
                       {second.s16(0x84), {10, 30}},
                       {mem.u8(0x800BF81E), 1}};
    const Values caught{{second.s16(0x32), -70}, {second.u8(0x5F), 1}, {first.u8(0xBF), 2}, {mem.u8(0x800BF81E), 0}};
    play({"stage-f-01", catch_record, {first, second}, ready},
         {
             {.name = "caught", .calls = {math::isqrt, {0x80042354, 1, 3}}, .stores = caught},
             {"at the edge of reach", {second.s16(0x2E), 100}, {}, {etc}, {second.u8(0x5F), 1}},
             {"beyond it", {second.s16(0x2E), 101}, {}, {math::isqrt}, only()},
             {"outside the height window", {second.s16(0x32), 71}, {}, {math::isqrt}, only()},
             {"or on its other side", {second.s16(0x32), -61}, {}, {math::isqrt}, only()},
             {"holding already", {first.u8(0xBF), 2}, {}, {}, only()},
             {"another flag byte", {first.u8(0), 1}, {}, {}, only()},
             {"its +0x03 at 0", {first.u8(3), 0}, {}, {}, only()},
             {"uncatchable", {second.u8(0xBF), 1}, {}, {}, only()},
         });
}

// The reach is 20 + 30 = 50, and 4096 stands for 1 in the sine and cosine. The answers 2048 and
// 4096 therefore place the object at x 1000 + 25 = 1025 and z 0 - 50 = -50.
TEST(Placement, AtTheFirstObstacleThatReportsContact) {
    const Values obstacles =
        listed(list_0b, {second, third, fourth})
        + Values{taking_part(second, 1),  {second.u8(0x0C), 9}, taking_part(third, 1), {third.u8(0x0C), 9},
                 taking_part(fourth, 1),  {fourth.u8(0x0C), 9}, {first.s16(0x80), 20}, {third.s16(0x80), 30},
                 {third.s16(0x2E), 1000}, {angle, 0x1234}};
    // The second of three obstacles answers 1, so the walk stops with the cursor at 1 and the
    // third is not asked. Obstacles of class 2, or with a first byte of 0, are passed over without
    // a call.
    play({"stage-f-01",
          keep_out_of_obstacles,
          {first},
          obstacles,
          {{resident_80022F04, {0, 1}}, {math::cos, 2048}, {math::sin, 4096}}},
         {
             {.name = "placed",
              .calls = {{resident_80022F04, first, second},
                        {resident_80022F04, first, third},
                        {math::cos, 0x1234},
                        {math::sin, 0x1234}},
              .holds = only({{x, 1025}, {z, -50}, {object_pass_cursor, 1}}),
              .result = 1},
             {.name = "other classes pass",
              .given = {{second.u8(0x0C), 2}, {third.u8(0x0C), 2}, {fourth.u8(0), 0}},
              .calls = {},
              .result = 0},
             {.name = "none touches",
              .answers = {resident_80022F04, 0},
              .calls = {resident_80022F04, resident_80022F04, resident_80022F04},
              .result = 0},
             {.name = "an empty list", .given = {mem.u8(list_0b.count), 0}, .calls = {}, .result = 0},
         });
}

TEST(Placement, CountsTheWalkDownBeforeItTakesAnObstacle) {
    play({"stage-f-01", keep_out_of_obstacles, {first}, listed(list_0b, {second})},
         {{.name = "the first obstacle", .result = 0, .accesses = {counted_walk(list_0b), etc}}});
}

}  // namespace
}  // namespace test::passes

/*
 * Checks a function that posts a request carrying an offset to one side of the object, then hands
 * the pair to pair_test. The contact query, the early refusals, the offset, and the window and
 * parent tests come in that order, so the calls a row expects show how far the run got. Unless the
 * contact query misses, pair_test runs last and its answer, 2 here, becomes the result.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), object = record(1), other = record(2);
constexpr Address post_side_request = 0x8010FFF4, resident_8002300C = 0x8002300C, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, pair_test = 0x8010FBFC;
constexpr Place byte_03 = object.u8(3), mover_z = self.s16(0x36), type = self.u8(5), parent = self.u32(0x10),
                request_code = mem.u16(0x1F80018E), request_record = mem.u32(0x1F800184),
                request_offset_x = mem.s16(0x1F80026C), request_offset_z = mem.s16(0x1F800270),
                post_code = mem.u8(0x800BF840);

Answers touching(int angle) { return {{resident_8002300C, sets({mem.u32(0x1F80009C), angle}, 1)}, {pair_test, 2}}; }

// The mover reaches 10, the object 20 and faces 0; byte 0x800BFABA is not 0. The mover's z is less than the object's,
// so the side is +1024: an offset of (0, 150).
const Values met{{self.s16(0x80), 10},    {object.s16(0x80), 20}, {byte_03, 1},
                 {object.s16(0x36), 500}, {mover_z, 400},         {mem.u8(0x800BFABA), 1}};
// The offset is 150 long, a quarter turn to either side of the object's facing: 0 + 1024 gives (0,
// 150) and 0 - 1024 gives (0, -150).
const Values side_request{
    {request_code, 0x1100}, {request_record, object}, {request_offset_x, 0}, {request_offset_z, 150}, {post_code, 78}};
const Calls offset_and_push{
    {resident_8002300C, self, object, 120}, {resident_cos, 1024}, {resident_sin, 1024}, {pair_test, self, object}};
// No sine or cosine is asked for when a pending code, the mover's +0x174, the gate, the object's
// bit or byte 0x800BFABA refuses the request, as these are tested before the offset is worked out.
// A wrong angle or parent is found later, so those rows expect the longer list and still no
// writes.
const Calls push_only{{resident_8002300C, self, object, 120}, {pair_test, self, object}};

// Byte +0x03 and the two z values choose the side. At 100 it is +1024 whatever the z; at 99 or 1
// it is +1024 just while the mover's z is the smaller, so 500 against 500 falls to -1024. At 0 the
// contact query is skipped as well. A missed contact returns 0x1F800000 and not 0, so the result
// cannot be read as a plain yes or no.
TEST(StageGSideContact, PostsASideRequestThenPushesOut) {
    for (const char* module : {"stage-g-01", "stage-g-08", "stage-g-16"})
        play({module, post_side_request, {self, object}, met, touching(0)},
             {
                 {"byte +0x03 at 0: only pushed out", {byte_03, 0}, {}, {{pair_test, self, object}}, only(), 2},
                 {"no contact",
                  {},
                  {resident_8002300C, 0},
                  {{resident_8002300C, self, object, 120}},
                  only(),
                  0x1F800000},
                 {"ahead", {}, {}, offset_and_push, only(side_request), 2},
                 {"a request is pending", {request_code, 0x4000}, {}, push_only, only({request_code, 0x4000}), 2},
                 {"a low bit of the mover's +0x174", {self.u8(0x174), 4}, {}, push_only, only(), 2},
                 {"the gate is shut", {mem.u8(0x1F800137), 1}, {}, push_only, only(), 2},
                 {"bit 1 of the object's byte +0x00 set", {object.u8(0), 3}, {}, push_only, only(), 2},
                 {"byte 0x800BFABA at 0", {mem.u8(0x800BFABA), 0}, {}, push_only, only(), 2},
                 {"byte +0x03 at 100 takes the same side from either z",
                  {{byte_03, 100}, {mover_z, 600}},
                  {},
                  offset_and_push,
                  only(side_request),
                  2},
                 {"byte +0x03 at 99 from further on z: the other side",
                  {{byte_03, 99}, {mover_z, 600}},
                  {},
                  {resident_8002300C, {resident_cos, -1024}, {resident_sin, -1024}, pair_test},
                  only({side_request, {request_offset_z, -150}}),
                  2},
                 {"equal z: the other side too",
                  {mover_z, 500},
                  {},
                  {resident_8002300C, {resident_cos, -1024}, etc},
                  {request_offset_z, -150},
                  2},
                 // The offset is worked out before the window is looked at.
                 {"512 either way is ahead", {}, touching(512), {etc}, {request_code, 0x1100}, 2},
                 {"-512", {}, touching(4096 - 512), {etc}, {request_code, 0x1100}, 2},
                 {"513 is not", {}, touching(513), offset_and_push, only(), 2},
                 {"type 31: not its parent", {{type, 31}, {parent, other}}, {}, offset_and_push, only(), 2},
                 {"type 31: its parent", {{type, 31}, {parent, object}}, {}, offset_and_push, only(side_request), 2},
             });
}

}  // namespace
}  // namespace test

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), object = record(1), other = record(2);
constexpr Address resident_8002300C = 0x8002300C, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// Type 31 brings the parent word into play: the first two kinds of function then post a request
// just for the record that word points to. The gate byte and the request fields sit at fixed
// scratchpad addresses, so there is one request at a time and not one for each record.
constexpr Place x = self.u16(0x2E), z = self.u16(0x36), type = self.u8(5), parent = self.u32(0x10),
                flag_word = self.u16(0x17E), partner_state = object.u8(0x2B), request_code = mem.u16(0x1F80018E),
                request_record = mem.u32(0x1F800184), request_angle = mem.u16(0x1F80018C),
                object_gate_byte = mem.u8(0x1F800137), post_code = mem.u8(0x800BF840);

/// A contact in direction `angle` from the mover, `distance` apart.
Answers touching(int angle, int distance = 25) {
    // The answer is 1 for a hit, and the angle and distance are left in scratchpad memory, where
    // the function under test picks them up. Angles count 4096 to a full turn, so 512 is 45
    // degrees and 4096 - 512 is the same amount the other way.
    return {{resident_8002300C, sets({{mem.u32(0x1F80009C), angle}, {mem.u16(0x1F80008C), distance}}, 1)}};
}

// The mover reaches 10 and the object 20; it stands at (1000, 500). Pushed out against a contact at angle 0, the
// mover stands 30 toward -x of it.
const Values met{{self.s16(0x80), 10}, {object.s16(0x80), 20}, {object.u16(0x2E), 1000}, {object.u16(0x36), 500}};
// The reaches add up to 10 + 20 = 30, and 1000 - 30 = 970. The functions take the sine and cosine
// of the contact angle plus 0x800, which is half a turn, so a contact at angle 0 moves the mover
// toward -x and leaves z alone.
const Values pushed_out{{x, 970}, {z, 500}};

// The third argument multiplies the object's reach in the contact query: 20 * 2 = 40, and 3 gives
// 60. Posting and pushing are decided apart. A shut gate, a pending code, a flag or a wrong parent
// stops the post while the push still happens; a distance above 30 stops the push while the
// request is still posted.
TEST(StageGContactWorkers, RequestAheadPostsWhileNothingIsPending) {
    const Values posted{{request_code, 0x1200}, {request_record, object}, {post_code, 75}};
    for (const char* module : {"stage-g-01", "stage-g-08", "stage-g-16"})
        play(
            {module, 0x801101D4, {self, object, 2}, met, touching(0)},
            {
                {"no contact", {}, {resident_8002300C, 0}, {{resident_8002300C, self, object, 40}}, only(), any},
                {"ahead",
                 {},
                 {},
                 {{resident_8002300C, self, object, 40}, {resident_cos, 0x800}, {resident_sin, 0x800}},
                 only({posted, pushed_out})},
                {"three reaches", {a2, 3}, {}, {{resident_8002300C, self, object, 60}, etc}},
                {"a request is pending", {request_code, 0x4000}, {}, {etc}, only({{request_code, 0x4000}, pushed_out})},
                {"the gate is shut", {object_gate_byte, 1}, {}, {etc}, only(pushed_out)},
                {"bit 1 of the object's byte +0x00 set", {object.u8(0), 3}, {}, {etc}, only(pushed_out)},
                {"flag bit 0x200", {flag_word, 0x200}, {}, {etc}, only(pushed_out)},
                {"flag bit 0x8000, but kind 37",
                 {{flag_word, 0x8000}, {object.u8(2), 37}},
                 {},
                 {etc},
                 only({posted, pushed_out})},
                {"type 31: not its parent", {{type, 31}, {parent, other}}, {}, {etc}, only(pushed_out)},
                {"type 31: its parent", {{type, 31}, {parent, object}}, {}, {etc}, only({posted, pushed_out})},
                {"512 either way is ahead", {}, touching(512), {etc}, {request_code, 0x1200}},
                {"-512", {}, touching(4096 - 512), {etc}, {request_code, 0x1200}},
                {"513 is not", {}, touching(513), {etc}, {request_code, 0}},
                {"behind", {}, touching(2048), {etc}, {request_code, 0}},
                {"at the reaches' sum", {}, touching(0, 30), {etc}, only({posted, pushed_out})},
                {"beyond it", {}, touching(0, 31), {{resident_8002300C, self, object, 40}}, only(posted)},
            });
}

// This kind asks with the object's plain reach, 20, and pushes whatever the distance: reported
// 1000 apart, the mover still ends 30 away. With the gate open the angle is stored even when the
// window or the parent refuses the request. It is cut to 12 bits, so 0x10000 is stored as 0, while
// the push works from 0x10000 + 0x800 = 0x10800.
TEST(StageGContactWorkers, SecondDescriptorsRequestPushesOutFirstAndPostsAfter) {
    const Values posted{{request_code, 0x4800}, {request_record, object}, {partner_state, 1}, {post_code, 77}};
    play({"stage-g-01 stage-g-08", 0x8010FE90, {self, object}, met, touching(0)},
         {
             {"no contact", {}, {resident_8002300C, 0}, {{resident_8002300C, self, object, 20}}, only(), any},
             {"ahead",
              {},
              {},
              {{resident_8002300C, self, object, 20}, {resident_cos, 0x800}, {resident_sin, 0x800}},
              only({posted, pushed_out, {request_angle, 0}})},
             {"kind 14", {object.u8(2), 14}, {}, {etc}, {request_code, 0x4400}},
             {"overwrites a pending request, and pays no heed to the object's flags",
              {{request_code, 0x1000}, {object.u8(0), 3}},
              {},
              {etc},
              {request_code, 0x4800}},
             {"at any distance", {}, touching(0, 1000), {etc}, {posted, pushed_out}},
             {"the gate is shut: only pushed out", {object_gate_byte, 1}, {}, {etc}, only(pushed_out)},
             {"1024 either way is ahead", {}, touching(1024), {etc}, {request_code, 0x4800}},
             {"1025 is not, but the angle is kept",
              {},
              touching(1025),
              {etc},
              only({{request_angle, 1025}, {x, any}, {z, any}})},
             // The push takes the whole word; the angle only its 12 bits.
             {"the whole contact word",
              {},
              touching(0x10000),
              {resident_8002300C, {resident_cos, 0x10800}, {resident_sin, 0x10800}},
              {{request_angle, 0}, {request_code, 0x4800}}},
             {"the mover's byte +0x61 at 0x80 leaves the post code",
              {self.u8(0x61), 0x80},
              {},
              {etc},
              only({{request_code, 0x4800},
                    {request_record, object},
                    {partner_state, 1},
                    {request_angle, 0},
                    pushed_out})},
             {"type 31: not its parent",
              {{type, 31}, {parent, other}},
              {},
              {etc},
              only({pushed_out, {request_angle, 0}})},
             {"type 31: its parent", {{type, 31}, {parent, object}}, {}, {etc}, {posted}},
         });
}

// Two distances matter here. Up to 30 + 90 = 120 the partner state becomes 2, and past that it
// becomes 1 with no request; the push needs 30 or less. State 2 is written even when the gate, the
// object's bit or the angle refuses the request, so it does not prove that one was posted. With
// flag bit 0x200 the query shrinks from 40 to 20, and neither the state nor the request is
// touched.
const Rows partner_marking_rows{
    {"no contact", {}, {resident_8002300C, 0}, {{resident_8002300C, self, object, 40}}, only(), any},
    {"near and ahead",
     {},
     {},
     {{resident_8002300C, self, object, 40}, {resident_cos, 0x800}, {resident_sin, 0x800}},
     only({{partner_state, 2}, {request_code, 0x4000}, {request_record, object}, {post_code, 76}, pushed_out})},
    {"overwrites a pending request", {request_code, 0x1200}, {}, {etc}, {request_code, 0x4000}},
    // 30 + 90 is as far as a post goes.
    {"at the margin's edge",
     {},
     touching(0, 120),
     {resident_8002300C},
     only({{partner_state, 2}, {request_code, 0x4000}, {request_record, object}, {post_code, 76}})},
    {"too far for a post", {}, touching(0, 121), {resident_8002300C}, only({partner_state, 1})},
    {"the gate is shut", {object_gate_byte, 1}, {}, {etc}, only({{partner_state, 2}, pushed_out})},
    {"bit 1 of the object's byte +0x00 set", {object.u8(0), 3}, {}, {etc}, only({{partner_state, 2}, pushed_out})},
    {"not ahead", {}, touching(513), {etc}, {{partner_state, 2}, {request_code, 0}}},
    {"type 31 posts for any object", {{type, 31}, {parent, other}}, {}, {etc}, {request_code, 0x4000}},
    {"flag bits: only pushed out, within one reach",
     {flag_word, 0x200},
     {},
     {{resident_8002300C, self, object, 20}, resident_cos, resident_sin},
     only(pushed_out)},
    {"flag bits and beyond the reaches", {flag_word, 0x200}, touching(0, 31), {resident_8002300C}, only()},
};

TEST(StageGContactWorkers, FirstDescriptorsRequestsArePostedWhenNear) {
    for (const char* module : {"stage-g-01", "stage-g-08", "stage-g-16"})
        play({module, 0x801106F0, {self, object}, met, touching(0)}, partner_marking_rows);
    play({"stage-i-01 stage-i-02 stage-i-08", 0x80109C0C, {self, object}, met, touching(0)}, partner_marking_rows);
}

TEST(StageGContactWorkers, StageIReadsBit200Alone) {
    const Calls twice_the_reach{{resident_8002300C, self, object, 40}, etc};
    play({"stage-g-01", 0x801106F0, {self, object}, {met, {flag_word, 0x8000}}, touching(0)},
         {{"stage G", {}, {}, {{resident_8002300C, self, object, 20}, etc}, only(pushed_out)}});
    play({"stage-i-08", 0x80109C0C, {self, object}, {met, {flag_word, 0x8000}}, touching(0)},
         {{"stage I", {}, {}, twice_the_reach, {request_code, 0x4000}}});
}

}  // namespace
}  // namespace test

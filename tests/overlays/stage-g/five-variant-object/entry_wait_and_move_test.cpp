/*
 * Plays two step routines that answer 1 on the call that completes them and 0 otherwise. One
 * starts a table entry and waits for its end marker; the other moves the object pointed to by
 * 0x800BF844 to a target x and z over many frames. Both keep their step in the sub-state at +6 of
 * the class record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record class_record = record(0), handled = record(1);
constexpr Address resident_80041098 = 0x80041098, resident_80040D68 = 0x80040D68, resident_80074590 = 0x80074590;
constexpr Place sub_state = class_record.u8(6), end_marker = class_record.u8(0x71), speed = class_record.s16(0x44),
                distance_left = class_record.s16(0x42), handled_object_ptr = mem.u32(0x800BF844),
                scratch_1F80017C = mem.u16(0x1F80017C);

TEST(StageGFiveVariantShared, EntryWait) {
    // resident_80041098 is called in every sub-state, before the marker is acted on. The marker
    // has to read 0xFF twice: once in sub-state 0 to start the entry, where +0x5E = 2 picks the
    // word at 0x80129FB8 + 8, and again in sub-state 1 to answer 1.
    play({"stage-g-01", 0x80119F78, {class_record}},
         {
             {"the end marker is not 0xFF", {sub_state, 1}, {}, {{resident_80041098, class_record}}, only(), 0},
             {"the end marker reads 0xFF: the entry of +0x5E starts",
              {{end_marker, 0xFF}, {class_record.u8(0x5E), 2}, {mem.u32(0x80129FB8 + 8), 0x80130000}},
              {},
              {resident_80041098, {resident_80040D68, class_record, 0x80130000}},
              only({{class_record.u8(0x70), 1}, {sub_state, 1}}),
              0},
             {"and once it reads 0xFF again", {{end_marker, 0xFF}, {sub_state, 1}}, {}, {resident_80041098}, only(), 1},
             {"other sub-states", {{end_marker, 0xFF}, {sub_state, 2}}, {}, {resident_80041098}, only(), 0},
         });
}

TEST(StageGFiveVariantShared, Move) {
    // A 1 in 0x1F80017C keeps the periodic resident call out of the cases that do not test it.
    const Values object{{handled_object_ptr, handled},
                        {handled.s32(0x2C), 100 << 16},
                        {handled.s32(0x34), 200 << 16},
                        {scratch_1F80017C, 1}};
    // From (100, 200) to (130, 160) is 30 and -40, a distance of 50. The direction is kept in
    // 1/256 units rounded down: 30 * 256 / 50 gives 153 (0x99) and -40 * 256 / 50 gives -205. Each
    // frame adds direction * speed to the 16.16 position and takes the whole part of the speed off
    // the distance, so 0x180 takes 1 and 0x800 takes 8. A distance of 3 therefore falls to -5, and
    // the snap to the target corrects the overshoot. Sub-state 0 then lets the next call aim
    // afresh.
    play(
        {"stage-g-01", 0x80119694, {class_record, 130, 160}, object},
        {
            {"aims",
             {{sub_state, 0}, {speed, 99}},
             {},
             {etc},
             only({{speed, 0},
                   {distance_left, 50},
                   {class_record.s16(0x48), 0x99},
                   {class_record.s16(0x4C), -205},
                   {sub_state, 1}}),
             0},
            {.name = "speeds up, with the resident call while the low three bits of 0x1F80017C are 0, testing the new "
                     "speed without reading "
                     "it again",
             .given = {{sub_state, 1},
                       {speed, 0x100},
                       {distance_left, 50},
                       {class_record.s16(0x48), 0x99},
                       {class_record.s16(0x4C), -0xCC},
                       {scratch_1F80017C, 16}},
             .calls = {{resident_80074590, 132, 0, 0}},
             .holds = only({{speed, 0x180},
                            {distance_left, 49},
                            {handled.s32(0x2C), (100 << 16) + 0x99 * 0x180},
                            {handled.s32(0x34), (200 << 16) - 0xCC * 0x180}}),
             .result = 0,
             .accesses = {etc, load(sub_state), load(speed), store(speed, 0x180), load(scratch_1F80017C), etc}},
            {"reaches its top speed",
             {{sub_state, 1}, {speed, 0x780}, {distance_left, 50}},
             {},
             {},
             only({{speed, 0x800}, {sub_state, 2}, {distance_left, 42}}),
             0},
            {"arrives and snaps, keeping the fractions",
             {{sub_state, 2}, {speed, 0x800}, {distance_left, 3}, {handled.u16(0x2C), 0x1234}},
             {},
             {},
             only(
                 {{speed, 0}, {sub_state, 0}, {distance_left, -5}, {handled.s16(0x2E), 130}, {handled.s16(0x36), 160}}),
             1},
            {"does nothing beyond", {sub_state, 3}, {}, {}, only(), 0},
        });
}

}  // namespace
}  // namespace test

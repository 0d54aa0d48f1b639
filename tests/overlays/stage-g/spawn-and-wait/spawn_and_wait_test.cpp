#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), child = record(2);
constexpr Address resident_8007AB20 = 0x8007AB20, resident_object_change_state = 0x80054D14,
                  resident_80076D68 = 0x80076D68;
constexpr Place state = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7), frame_countdown = self.u16(0x40),
                byte_146 = self.u8(0x146);

const Values placed{{self.u16(0x2E), 100}, {self.u16(0x32), 0xFF00}, {self.u16(0x36), 300}, {self.u16(0x56), 0x123}};

TEST(SpawnAndWait, StartsARecordCountsDownAndHandsBack) {
    play({"stage-g-01", 0x8010DA78, {self}, {{self.u32(0x10), parent}, {state, 40}}},
         {
             {"starts the new record at the object's position",
              {placed, {sub_state, 0}},
              {resident_8007AB20, child},
              {{resident_8007AB20, self}, {resident_object_change_state, self, 153, 5}},
              only({{child.u16(0x2E), 100},
                    {child.u16(0x32), 0xFF00},
                    {child.u16(0x36), 300},
                    {child.u32(0x1C), 0x8010B458},
                    {child.u8(2), 7},
                    {child.u16(0x56), 0x123},
                    {byte_146, 1},
                    {sub_state, 1},
                    {frame_countdown, 13}})},
             {"no new record to be had",
              {placed, {sub_state, 0}},
              {resident_8007AB20, 0},
              {resident_8007AB20, resident_object_change_state},
              only({{byte_146, 1}, {sub_state, 1}, {frame_countdown, 13}})},
             {"the first countdown",
              {{sub_state, 1}, {frame_countdown, 13}, {byte_146, 1}},
              {},
              {resident_80076D68},
              only({frame_countdown, 12})},
             {"the first countdown ends with the parent's byte +0x2B set",
              {{sub_state, 1}, {frame_countdown, 1}, {byte_146, 1}},
              {},
              {resident_80076D68},
              only({{byte_146, 2}, {frame_countdown, 3}, {sub_state, 2}, {parent.u8(0x2B), 1}})},
             {"the second countdown", {{sub_state, 2}, {frame_countdown, 3}}, {}, {}, only({frame_countdown, 2})},
             {"back to state 0",
              {{sub_state, 2}, {frame_countdown, 1}, {byte_146, 2}, {byte_07, 9}},
              {},
              {{resident_object_change_state, self, 2, 6}},
              only({{frame_countdown, 0}, {byte_146, 0}, {state, 0}, {sub_state, 0}, {byte_07, 0}})},
             {"a later sub-state does nothing", {sub_state, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test

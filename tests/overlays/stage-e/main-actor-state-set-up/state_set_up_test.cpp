#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main_record{0x800E7E80};
constexpr Address resident_80054198 = 0x80054198, register_callback = 0x80044BD4, resident_80074F24 = 0x80074F24,
                  area_call = 0x800782F0;
constexpr Place progress_800BF816 = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817), area = mem.u8(0x800BF870),
                registering = mem.u8(0x1F80019C), focus = mem.u32(0x1F800184), facing_copy = mem.u16(0x1F800210),
                view_mode = mem.u8(0x800E806C), floor_mode = main_record.u8(0x16B), facing = main_record.u16(0x140);

const Values before{{area, 4}, {focus, 1}, {facing, 0x900}, {view_mode, 0x11}, {registering, 9}};
const Values entered{
    {main_record.u8(5), {0x24, 0}}, {progress_800BF816, 1}, {focus, 0}, {floor_mode, 8}, {facing_copy, 0x900}};

Calls loaded(int set) {
    return {{register_callback, 0x8010BAA4, set, 0, 3, with({registering, 3})},
            {resident_80074F24, 4, with({registering, 0})}};
}

TEST(MainActorStateSetUp, WithTheEntryFlagLoadsByTheEntryByte) {
    play({"stage-e-01", 0x8010AD08, {}, before},
         {
             {"entry byte 0",
              {},
              {},
              {{resident_80054198, main_record}, loaded(0x1A)},
              only({entered, {view_mode, 0x80}, {registering, 0}})},
             {"entry byte 2",
              {entry_byte, 2},
              {},
              {{resident_80054198, main_record}, {area_call, 4, 3}, loaded(0x16)},
              only({entered, {registering, 0}})},
             {"entry byte 5",
              {entry_byte, 5},
              {},
              {resident_80054198, loaded(0x18)},
              only({entered, {main_record.u8(6), 5}, {view_mode, 0x80}, {registering, 0}})},
             {"entry byte 1",
              {entry_byte, 1},
              {},
              {{resident_80054198, main_record}, {resident_80074F24, 4}},
              only({entered, {view_mode, 0x80}})},
             {"entry byte 4",
              {entry_byte, 4},
              {},
              {resident_80054198, resident_80074F24},
              only({entered, {view_mode, 0x80}})},
         });
}

TEST(MainActorStateSetUp, WithoutTheEntryFlagByTheEntryByte) {
    const Values left{{main_record.u8(5), 0x24}, {progress_800BF816, 0}, {focus, 0}, {floor_mode, 0}, {view_mode, 0}};
    play({"stage-e-01", 0x8010BAE4, {}, {{progress_800BF816, 1}, {focus, 1}, {floor_mode, 8}, {view_mode, 0x80}}},
         {
             {"entry byte 4",
              {entry_byte, 4},
              {},
              {{resident_80054198, main_record}},
              only({left, {main_record.u8(6), 6}}),
              0x1F800000},
             {.name = "entry byte 5",
              .given = {entry_byte, 5},
              .calls = {resident_80054198},
              .holds = only({left, {main_record.u8(6), 5}}),
              .accesses = {etc, store(view_mode, 0), load(frame(32).u32(24)), load(frame(32).u32(20)),
                           load(frame(32).u32(16)), store(focus, 0)}},  // the last store after the reloads
             {"entry byte 2",
              {{entry_byte, 2}, {main_record.u8(6), 3}},
              {},
              {resident_80054198},
              only({left, {main_record.u8(6), 0}})},
         });
}

}  // namespace
}  // namespace test

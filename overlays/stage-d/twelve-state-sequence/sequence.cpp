// The twelve-state sequence of an actor with three groups of four linked records: it lowers the first group, raises
// the second, places records from each record of the third and pushes the third on the object stack, passes overlay
// data addresses to resident routines with the main actor's sub-record and lowers the second group again, keeping
// step with the progress byte 0x800BF9DE.
#include "game/camera.h"
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::twelve_state_sequence {
namespace {

constexpr Table<u32> cases{0x80109C78};
constexpr u32 state_count = 12;
constexpr Address data_8014A1B0 = 0x8014A1B0, data_8014A1BC = 0x8014A1BC, data_8014A1C8 = 0x8014A1C8;
constexpr Routine place{0x8012A6A0};

/// A row of the table from which the first group's +2 is reloaded.
struct Reset : Record {
    static constexpr u32 size = 16;
    FIELD(u16, half_04, 4)
};
constexpr Array<Reset> resets{0x8014A070};

constexpr int group_C0 = 0, group_D0 = 4, group_E0 = 8;  // the first record of each group, by its link word
constexpr s16 lowest = 90, lower_step = 16, speed_limit = 32, speed_step = 8, highest = 736, rising_case_from = 256;
constexpr s16 fall_step = 8;
constexpr u8 progress_3 = 3, progress_10 = 10;

Answer twelve_state_sequence() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<Actor> self{s1};
    constexpr Ref<Part> linked_record{v1};
    constexpr Int sub_record{s2}, i{s0}, count{s0}, left{v0}, value{v0}, state{v1}, top{v0};

    ROUTINE(0x8012A99C, 12) {
        frame.open();
        self = a0;
        sub_record = record_800E8008.address;  // main_actor's sub-record at +0x188
        state = self->sequence_state_05();
        if (u32(state) >= state_count) goto out;
        BLOCK(0x8012A9CC, 7);
        JUMP(cases[state])
        CASE(0x8012A9E8, 5) {  // waits for the progress byte at 3, then passes 0x8014A1B0 to resident_8006CBD0
            if (progress_800BF9DE != progress_3) goto out;
            BLOCK(0x8012A9FC, 8);
            ++self->sequence_state_05();
            record_800E8008->byte_64() = 7;
            CALL(resident_8006CBD0(sub_record, data_8014A1B0), 0x8012AA1C, 3);
            self->countdown() = 30;
            goto out;
        }
        CASE(0x8012AA28, 7) {
            left = u16(self->countdown() - 1);
            self->countdown() = left;
            if (u16(left) != 0) goto out;
            BLOCK(0x8012AA44, 7);
            ++self->sequence_state_05();
            progress_800BF9DE = 4;
            goto out;
        }
        CASE(0x8012AA60, 3) {  // lowers the first group to its floor
            i = 0;
            do {
                JOIN(0x8012AA6C, 13);
                linked_record = self->grouped_record(group_C0 + i);
                value = s16(linked_record->half_02() - lower_step);
                linked_record->half_02() = value;
                if (s16(value) <= lowest) {
                    BLOCK(0x8012AAA0, 1);
                    linked_record->half_02() = lowest;
                }
                JOIN(0x8012AAA4, 4);
                i = i + 1;
            } while (s32(i) < 4);
            BLOCK(0x8012AAB4, 7);
            if (self->grouped_record(group_C0)->half_02() > lowest) goto out;
            BLOCK(0x8012AAD0, 3);
            CALL(resident_80074590(54, -5, 0), 0x8012AADC, 9);
            ++self->sequence_state_05();
            self->grouped_record(i)->speed_0E() = 0;
            goto out;
        }
        CASE(0x8012AB00, 4) {  // raises the second group's +8 by their speed, which grows to 32, up to 736
            i = 0;
            do {
                JOIN(0x8012AB10, 11);
                linked_record = self->grouped_record(group_D0 + i);
                value = s16(linked_record->speed_0E() + speed_step);
                linked_record->speed_0E() = value;
                if (s16(value) > speed_limit) {
                    BLOCK(0x8012AB3C, 3);
                    linked_record->speed_0E() = speed_limit;
                }
                JOIN(0x8012AB48, 14);
                linked_record = self->grouped_record(group_D0 + i);
                value = linked_record->half_08();
                value = s16(value + linked_record->speed_0E());
                linked_record->half_08() = value;
                if (s16(value) >= highest) {
                    BLOCK(0x8012AB80, 1);
                    linked_record->half_08() = highest;
                }
                JOIN(0x8012AB84, 4);
                i = i + 1;
            } while (s32(i) < 4);
            BLOCK(0x8012AB94, 7);
            if (self->grouped_record(group_D0)->half_08() < rising_case_from) goto risen;
            BLOCK(0x8012ABB0, 3);
            CALL(resident_8006CBD0(sub_record, rising_case_record), 0x8012ABBC);
        risen:
            BLOCK(0x8012ABBC, 7);
            if (self->grouped_record(group_D0)->half_08() < highest) goto out;
            BLOCK(0x8012ABD8, 5);
            CALL(resident_800270F8(self->grouped_record(group_E0)->word_40(), self->byte_0D()), 0x8012ABEC, 5);
            count = v0;
            CALL(place(self, self->grouped_record(group_E0), count), 0x8012AC00, 4);
            CALL(place(self, self->grouped_record(group_E0 + 1), count), 0x8012AC10, 4);
            CALL(place(self, self->grouped_record(group_E0 + 2), count), 0x8012AC20, 5);
            a2 = count;
            i = 0;  // in the call's delay slot
            CALL(place(self, self->grouped_record(group_E0 + 3), a2), 0x8012AC34, 10);
            ++self->sequence_state_05();
            progress_800BF9DE = 5;
            CALL(resident_80074590(7, 0, 0), 0x8012AC5C, 3);
            i = 0;
            do {
                JOIN(0x8012AC68, 8);
                self->grouped_record(group_C0 + i)->half_02() = resets[i]->half_04();
                i = i + 1;
            } while (s32(i) < 4);
            BLOCK(0x8012AC88, 3);
            self->countdown() = 3;
            goto out;
        }
        CASE(0x8012AC94, 7) {  // then hands the third group to the object stack
            left = u16(self->countdown() - 1);
            self->countdown() = left;
            if (u16(left) != 0) goto out;
            BLOCK(0x8012ACB0, 7);
            ++self->sequence_state_05();
            CALL(resident_80074590(7, 0, 0), 0x8012ACCC, 3);
            i = 0;
            do {
                JOIN(0x8012ACD8, 13);
                object_stack_count = u16(object_stack_count) + 1;
                top = object_stack_ptr - 4;
                object_stack_ptr = top;
                at<u32>(top) = self->grouped_record(group_E0 + i);  // at the new top, as it stands in the register
                i = i + 1;
            } while (s32(i) < 4);
            BLOCK(0x8012AD0C, 7);
            self->counter_09() = self->counter_09() - 4;
            self->counter_08() = self->counter_08() - 4;
            goto out;
        }
        CASE(0x8012AD28, 13) {  // the data at 0x8014A1BC and 0x8014A1C8
            progress_800BF9DE = 6;
            self->countdown() = 10;
            ++self->sequence_state_05();
            CALL(resident_8006CBD0(sub_record, data_8014A1BC), 0x8012AD5C, 4);
            CALL(resident_8006CC1C(sub_record, data_8014A1C8, 64), 0x8012AD6C, 2);
            goto out;
        }
        CASE(0x8012AD74, 7) {
            left = u16(self->countdown() - 1);
            self->countdown() = left;
            if (u16(left) != 0) goto out;
            BLOCK(0x8012AD90, 2);
            goto counted_out;
        }
        CASE(0x8012AD98, 2) {  // until resident_8006CDCC answers nonzero
            CALL(resident_8006CDCC(sub_record), 0x8012ADA0, 2);
            if (v0 == 0) goto out;
            BLOCK(0x8012ADA8, 3);
            self->countdown() = 30;
            goto advance;
        }
        CASE(0x8012ADB4, 7) {
            left = u16(self->countdown() - 1);
            self->countdown() = left;
            if (u16(left) != 0) goto out;
            BLOCK(0x8012ADD0, 3);
            progress_800BF9DE = 7;
            goto advance;
        }
        CASE(0x8012ADDC, 5) {  // waits for the progress byte at 10, which code outside sets
            if (progress_800BF9DE == progress_10) goto advance;
            BLOCK(0x8012ADF0, 2);
            goto out;
        }
        CASE(0x8012ADF8, 2) {  // lowers the second group again
            i = 0;
            do {
                JOIN(0x8012AE00, 12);
                linked_record = self->grouped_record(group_D0 + i);
                value = s16(linked_record->half_08() - fall_step);
                linked_record->half_08() = value;
                if (s16(value) <= 0) {
                    BLOCK(0x8012AE30, 1);
                    linked_record->half_08() = 0;
                }
                JOIN(0x8012AE34, 4);
                i = i + 1;
            } while (s32(i) < 4);
            BLOCK(0x8012AE44, 6);
            if (self->grouped_record(group_D0)->half_08() > 0) goto out;
        counted_out:  // the last case, which the end of the countdown at 0x8012AD74 also takes
            BLOCK(0x8012AE5C, 1);
            goto advance;
        }
        ALSO(0x8012AE5C);
        END_JUMP
    advance:
        JOIN(0x8012AE60, 3);
        ++self->sequence_state_05();
    out:
        JOIN(0x8012AE6C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::twelve_state_sequence

BODY(stage_d, func_8012A99C, twelve_state_sequence::twelve_state_sequence());

// An object that stands at a fixed place and runs resident_80041098 until its byte +0x70 reads 255, shaking the three
// halves at main_actor +0x1C2, +0x1C6 and +0x1CA while its shake mode asks for it, and then writes the flag bytes.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_h::table_objects {
namespace {

/// Byte +0x70: 2 at set-up; 255, read after resident_80041098, ends the run.
constexpr u8 set_up_70 = 2, run_end_70 = 255;

/// Values of ShakingObject::shake_mode: how far each of the three main_actor halves is shaken.
enum ShakeMode : u8 { no_shake, small_shake, large_shake };
constexpr s32 small_shake_mask = 7, large_shake_mask = 31;

/// Values of the sub-state +5, within Life::running.
enum SubState : u8 { run_sub_state, writing_flags };

struct ShakingObject : Actor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(s16, counter_40, 0x40)     // the counter
    FIELD(u8, shake_mode, 0x47)      // ShakeMode
    FIELD(u16, copied_to_1C2, 0x4E)  // the three values copied into main_actor +0x1C2, +0x1C6 and +0x1CA
    FIELD(u16, copied_to_1C6, 0x50)
    FIELD(u16, copied_to_1CA, 0x52)
    FIELD(u8, byte_72, 0x72)  // copied into the shake mode by func_80118250
};

constexpr s32 value_15 = 15;
constexpr Cell<u32> resource_word_800ECFAC = resource_ptr_table[21], resource_word_800ECFB0 = resource_ptr_table[22];
constexpr Address table_8011F230 = 0x8011F230, table_80129EC8 = 0x80129EC8, table_801209E0 = 0x801209E0;
constexpr s32 set_up_a1 = 10;  // of resident_80041718

constexpr u8 set_up_byte_00 = 3, set_up_byte_7B = 3;
constexpr s16 set_up_80 = 50, set_up_82 = 100, set_up_84 = 160, set_up_86 = 320;
constexpr s16 fixed_x = 7616, fixed_y = -13645, fixed_z = 5600, fixed_heading = 1024;

constexpr u8 value_236 = 7, value_839 = 1;  // in scratch_1F800236 and progress_800BF839
constexpr u16 value_83A = 0x1500;           // in progress_800BF83A

constexpr Ref<ShakingObject> self{s0};

/// One of the three halves moved by `half_range` less a random number under the mask, in 16 bits.
void shake(Cell<s16> half, Int half_range, Int mask) {
    const s32 offset = half_range - (v0 & mask);
    half = u16(half) + offset;
}

/// The class's behaviour routine: set up once resident_800519E0 answers 0, run until +0x70 reads 255, then write the
/// flag bytes.
Answer shaking_object_behaviour() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int lifecycle{v1}, sub_state{v1}, mode{v1}, mask{s1}, half_range{s2};
    constexpr Ref<Record800E8008> halves_record{s3};

    ROUTINE(0x80117FA4, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle();
        RUN(0x80117FCC, 0x80117FFC, section::choose_tree<section::long_tree_of_four>(lifecycle, Life::running));
        SELECT(verdict())
        WHEN(Life::set_up) {
            BLOCK(0x80118004, 7);
            CALL(resident_800519E0(self, value_15, resource_word_800ECFAC, table_8011F230), 0x80118020, 2);
            if (v0 != 0) goto leave;
            BLOCK(0x80118028, 7);
            self->resource() = resource_word_800ECFB0;
            CALL(resident_object_set_state_table(self, table_80129EC8, table_801209E0), 0x80118044, 8);
            self->byte_70() = set_up_70;
            self->byte_7B() = set_up_byte_7B;
            CALL(resident_80041718(self, set_up_a1, 0), 0x80118064, 27);
            self->half_80() = set_up_80;
            self->half_82() = set_up_82;
            self->half_84() = set_up_84;
            self->half_86() = set_up_86;
            self->x() = fixed_x;
            self->y() = fixed_y;
            self->z() = fixed_z;
            self->kind_active_byte() = set_up_byte_00;
            self->shake_mode() = no_shake;
            self->half_58() = 0;
            self->half_54() = 0;
            self->heading() = fixed_heading;
            self->counter_40() = 0;
            self->lifecycle() = self->lifecycle() + 1;
            goto leave;
        }
        WHEN(Life::running) {
            BLOCK(0x801180D0, 4);
            sub_state = self->sub_state_05();
            if (sub_state == writing_flags) goto write_flag_bytes;
            BLOCK(0x801180E0, 2);
            if (sub_state != run_sub_state) goto call_8004190C;

            BLOCK(0x801180E8, 3);
            self->byte_01() = 1;
            CALL(resident_80041098(self), 0x801180F4, 4);
            if (self->byte_70() != run_end_70) goto shake_halves;
            BLOCK(0x80118104, 3);
            self->sub_state_05() = self->sub_state_05() + 1;
        shake_halves:
            JOIN(0x80118110, 4);
            if (self->shake_mode() == no_shake) goto call_8004190C;
            BLOCK(0x80118120, 11);
            halves_record = record_800E8008;
            halves_record->half_3A() = self->copied_to_1C2();
            halves_record->half_3E() = self->copied_to_1C6();
            halves_record->half_42() = self->copied_to_1CA();
            mode = self->shake_mode();
            if (mode == small_shake) goto small;
            BLOCK(0x8011814C, 3);
            mask = 0;
            if (mode == large_shake) goto large;
            BLOCK(0x80118158, 2);
            self->shake_mode() = no_shake;
            goto masked;
        small:
            BLOCK(0x80118160, 2);
            mask = small_shake_mask;
            goto masked;
        large:
            BLOCK(0x80118168, 1);
            mask = large_shake_mask;
        masked:
            JOIN(0x8011816C, 2);
            if (mask == 0) goto call_8004190C;
            half_range = s32(mask) >> 1;
            BLOCK(0x80118174, 5);
            CALL(resident_rand(), 0x80118188, 6);
            shake(halves_record->half_3A(), half_range, mask);
            CALL(resident_rand(), 0x801181A0, 6);
            shake(halves_record->half_3E(), half_range, mask);
            CALL(resident_rand(), 0x801181B8, 6);
            shake(halves_record->half_42(), half_range, mask);
            goto call_8004190C;

        write_flag_bytes:
            BLOCK(0x801181D0, 13);
            scratch_1F800236 = value_236;
            progress_800BF839 = value_839;
            progress_800BF83A = value_83A;
            progress_800BF89E = 0;
            progress_800BF88F = 0;
            self->lifecycle() = Life::handed_to_8007A624;
        call_8004190C:
            JOIN(0x80118204, 2);
            CALL(resident_8004190C(self), 0x8011820C, 4);
            if (self->byte_01() == 0) goto leave;
            BLOCK(0x8011821C, 2);
            CALL(resident_800518FC(self), 0x80118224, 2);
            goto leave;
        }
        WHEN(Life::handed_to_8007A624) {
            BLOCK(0x8011822C, 2);
            CALL(resident_8007A624(self), 0x80118234);
        }
    leave:
        BLOCK(0x80118234, 7);
        return frame.ret();
    }
}

/// Sets the shake mode from byte +0x72. Answers 1, done.
Answer set_shake_mode() {
    constexpr Ref<ShakingObject> record{a0};

    ROUTINE(0x80118250, 5) {
        record->shake_mode() = record->byte_72();
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_h::table_objects

BODY(stage_h, func_80117FA4, stage_h::table_objects::shaking_object_behaviour());
BODY(stage_h, func_80118250, stage_h::table_objects::set_shake_mode());

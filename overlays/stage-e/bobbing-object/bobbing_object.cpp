// The bobbing object: one kind of object that bobs around the base height taken at set-up, and moves to state 3 once
// its byte +0x01 has stayed 0 for 92 runs in a row, or from state 2 when its byte +0x05 is 2 or 3. Its spawner, which
// makes none while byte 0x800BF9D4 is nonzero or bit 0x04 of 0x800BF936 is set, is the twin of stage A's spawner of the
// settling and bobbing object.
#include "game/game.h"
#include "game/stage-e/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_e::bobbing_object {
namespace {

struct BobbingObject : Actor {
    FIELD(u8, byte_01, 0x01)
    FIELD(u8, byte_05, 0x05)  // tested for 2 or 3 in state 2
    FIELD(u8, byte_47, 0x47)
    FIELD(s16, bob_angle, 0x4A)
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    FIELD(s16, count_sub_state, 0x60)  // Count
    FIELD(s16, count, 0x62)
    FIELD(u16, base_height, 0x64)
};

/// Its main states: state 2 is never set by this routine.
enum Main : u8 { setting_up, bobbing, state_2, state_3 };
enum Count : s16 { idle, counting };

constexpr s32 resident_80077B38_a2 = 10;
constexpr u8 kind_active_value = 1;
constexpr u8 byte_05_first = 2, byte_05_last = 3;

constexpr s32 bob_step = 64;    // of a 4096-unit turn, on every run
constexpr s32 bob_shift = 6;    // 4096 >> 6: an amplitude of 64 units
constexpr s16 count_runs = 90;  // counted down to -1 after the run that starts the count
constexpr s32 argument_8004D4C4 = 65;
constexpr u8 bit_04 = 0x04;  // in progress_800BF936

Answer bobbing_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<BobbingObject> self{s1};
    constexpr Int main_state{s0}, one{s2}, two{s0}, count_state{v1};
    constexpr Var<u8> value_05{v1};

    ROUTINE(0x80123CFC, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        v0 = main_state < 2;
        if (main_state == bobbing) goto call_80077B5C;
        BLOCK(0x80123D24, 2);
        if (v0 == 0) goto later_states;
        BLOCK(0x80123D2C, 2);
        if (main_state == setting_up) goto set_up;
        BLOCK(0x80123D34, 2);
        goto leave;
    later_states:
        BLOCK(0x80123D3C, 3);
        if (main_state == state_2) goto state_2_check;
        BLOCK(0x80123D48, 2);
        if (main_state == state_3) goto call_8007A624;
        BLOCK(0x80123D50, 2);
        goto leave;

    set_up:
        BLOCK(0x80123D58, 17);
        self->main_state() = one;
        {
            const u32 word = resource_800ECF80;
            self->byte_0D() = 0;
            self->byte_0B() = table_set_up_actor::set_up_16;
            self->half_5A() = 0;
            self->byte_08() = 0;
            self->half_5C() = 0;
            self->byte_5E() = one;
            two = 2;  // for the later stores
            self->byte_03() = two;
            self->resource() = word;
        }
        CALL(resident_80077B38(self, stage_e_table_80139294, resident_80077B38_a2), 0x80123D9C, 3);
        self->byte_47() = 0;
        CALL(resident_8004766C(self), 0x80123DA8, 15);
        {
            const u16 height = self->y();
            self->half_80() = 30;
            self->half_82() = 60;
            self->half_84() = 60;
            self->kind_active_byte() = kind_active_value;
            self->half_86() = 90;
            self->bob_angle() = 0;
            self->byte_05() = one;
            self->byte_06() = two;
            self->count_sub_state() = idle;
            self->base_height() = height;
        }
        goto leave;

    call_80077B5C:
        BLOCK(0x80123DE4, 2);
        CALL(resident_80077B5C(self), 0x80123DEC, 2);
        CALL(resident_8004766C(self), 0x80123DF4, 3);
        CALL(resident_sin(self->bob_angle()), 0x80123E00, 9);
        self->y() = u16(self->base_height() + (s32(v0) >> bob_shift));
        self->bob_angle() = u16(self->bob_angle() + bob_step);
        CALL(resident_8007778C(self), 0x80123E24, 4);
        count_state = self->count_sub_state();
        if (count_state == idle) goto maybe_start_count;
        BLOCK(0x80123E34, 2);
        if (count_state == one) goto count_down;
        BLOCK(0x80123E3C, 2);
        goto leave;
    maybe_start_count:
        BLOCK(0x80123E44, 4);
        if (self->byte_01() != 0) goto leave;
        BLOCK(0x80123E54, 4);
        self->count_sub_state() = counting;
        self->count() = count_runs;
        goto leave;
    count_down:
        BLOCK(0x80123E64, 4);
        if (self->byte_01() == 0) goto counting_on;
        BLOCK(0x80123E74, 2);
        self->count_sub_state() = idle;
        goto leave;
    counting_on:
        BLOCK(0x80123E7C, 7);
        {
            const s16 left = s16(self->count() - 1);
            self->count() = left;
            if (left >= 0) goto leave;
        }
        BLOCK(0x80123E98, 4);
        progress_800BF9D4 = 0;
        self->main_state() = state_3;
        goto leave;

    state_2_check:
        BLOCK(0x80123EA8, 4);
        value_05 = self->byte_05();
        if (value_05 == byte_05_first) goto at_2_or_3;
        BLOCK(0x80123EB8, 2);
        if (value_05 == byte_05_last) goto at_2_or_3;
        BLOCK(0x80123EC0, 2);
        goto call_8007778C;
    at_2_or_3:
        BLOCK(0x80123EC8, 8);
        progress_800BF9D4 = 0;
        progress_800BF936 |= bit_04;
        CALL(resident_8004D4C4(argument_8004D4C4, 1), 0x80123EE8, 2);
        CALL(resident_8004B0D8(self), 0x80123EF0, 2);
        self->main_state() = state_3;
    call_8007778C:
        JOIN(0x80123EF8, 2);
        CALL(resident_8007778C(self), 0x80123F00, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x80123F08, 2);
        CALL(resident_8007A624(self), 0x80123F10);
    leave:
        BLOCK(0x80123F10, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::bobbing_object

BODY(stage_e, func_80123CFC, bobbing_object::bobbing_object());

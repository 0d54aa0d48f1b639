// The wobbling object's lifecycle: its set-up from wobble_setup_table, and the run frame that starts a wobble when
// +0x2B is set or +0x29 becomes set, lets the wobble decay otherwise, and sets the object's heading to the negated u16
// at 0x1F8000F2.
#include "overlays/stage-h/wobbling-object/wobbling_object.h"

#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace stage_h::wobbling_object {
namespace {

/// Eleven halves, taken in this order by the set-up.
constexpr Table<u16> wobble_setup_table{0x80120998};

constexpr Routine set_up{0x80117A64};
constexpr s16 half_06_value = -1;
constexpr u16 model_half_2_value = 320, half_50_value = 512, half_6C_value = 80;
constexpr s16 constant_values[] = {10, 16363, -7168, -7153, -3072, -3057};
constexpr u8 byte_0B_value = 2, byte_47_value = 3;

constexpr Ref<WobblingObject> self{s0};

u16 set_up_entry(int i) { return wobble_setup_table[i]; }

/// Restarts the wobble from the model record's size: the counter at 0, the level 8 × n for n = floor(size / 320), held
/// to 1..4. The caller's block loads the size and ends at the test of `n` for 0.
Answer start_wobble(Int n) {
    SECTION(0x00) {
        if (n != 0) goto some;
        BLOCK(0x00, 2);
        n = least_n;
        goto store;
    some:
        BLOCK(0x08, 2);
        if (s32(n) < most_n + 1) goto store;
        BLOCK(0x10, 2);
        n = most_n;
    store:
        BLOCK(0x18, 4);
        self->wobble_counter() = 0;
        self->wobble_level() = level_step * n;
        return done();
    }
}

/// The run frame, step by step as the object's code has it.
Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int lifecycle{v1}, n{v1}, state{v1}, flag{v0};
    constexpr Var<u16> counter{v0};
    constexpr Var<s16> level{v0};

    ROUTINE(0x80117C70, 8) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle();
        RUN(0x80117C90, 0x80117CBC, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            BLOCK(0x80117CC4, 2);
            CALL(set_up(self), 0x80117CCC, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x80117CD4, 4);
            if (self->flag_2B() == 0) goto advance;
            BLOCK(0x80117CE4, 10);
            n = n_of_size(self->linked_model()->size());
            RUN(0x80117D0C, 0x80117D24, start_wobble(n));
            goto contact;
        advance:
            BLOCK(0x80117D34, 7);
            counter = (self->wobble_counter() + counter_step) & counter_mask;
            self->wobble_counter() = counter;
            if (counter >= counter_step) goto contact;
            BLOCK(0x80117D50, 3);
            level = self->wobble_level();
            if (level == 0) goto contact;
            BLOCK(0x80117D5C, 2);
            self->wobble_level() = level - level_step;
        contact:
            BLOCK(0x80117D64, 4);
            state = self->contact_state();
            flag = self->flag_29();
            if (state != flag_29_clear) goto found_before;
            BLOCK(0x80117D74, 2);
            if (flag == 0) goto face;
            BLOCK(0x80117D7C, 10);
            self->contact_state() = flag_29_found;
            n = n_of_size(self->linked_model()->size());
            RUN(0x80117DA4, 0x80117DBC, start_wobble(n));
            goto face;
        found_before:
            BLOCK(0x80117DCC, 3);
            if (state != flag_29_found) goto face;
            BLOCK(0x80117DD8, 4);
            if (flag != 0) goto face;
            BLOCK(0x80117DE8, 4);
            self->contact_state() = flag_29_clear;
        face:
            BLOCK(0x80117DF8, 6);
            self->heading() = facing_heading();
            CALL(resident_800517F8(self), 0x80117E10, 4);
            self->byte_01() = 1;
            CALL(resident_80077EBC(self), 0x80117E20, 2);
            self->flag_2B() = 0;
        }
        WHEN(Life::removal) {
            BLOCK(0x80117E28, 2);
            CALL(resident_8007A624(self), 0x80117E30);
        }
        BLOCK(0x80117E30, 4);
        return frame.ret();
    }
}

/// Fills the object and its linked model record from wobble_setup_table, or leaves it for removal while the s16 at
/// 0x800EE898 is not positive.
Answer set_up_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int lifecycle{v1};
    constexpr Ref<LinkedModel> made{v0};

    ROUTINE(0x80117A64, 11) {
        frame.open();
        self = a0;
        self->byte_08() = 1;
        if (resident_800EE898 > 0) goto fill;
        BLOCK(0x80117A90, 3);
        self->lifecycle() = Life::removal;
        goto leave;
    fill:
        BLOCK(0x80117A9C, 30);
        self->byte_09() = 1;
        self->kind_active_byte() = 1;
        lifecycle = self->lifecycle();
        self->byte_0B() = byte_0B_value;
        for (int i = 0; i < 6; ++i) self->constants()[i] = constant_values[i];
        self->flag_29() = 0;
        self->flag_2B() = 0;
        self->byte_5E() = 0;
        self->byte_BF() = 0;
        self->half_6C() = half_6C_value;
        self->half_6E() = 0;
        self->wobble_counter() = 0;
        self->wobble_level() = 0;
        self->half_7A() = 0;
        self->lifecycle() = lifecycle + 1;
        CALL(resident_8007AAE8(), 0x80117B14, 83);
        self->linked_model() = v0;
        // The model record's +6 is stored through the call's answer; the later stores fetch the record from the
        // object.
        made->half_06() = half_06_value;
        self->linked_model()->half_00() = 0;
        self->linked_model()->half_04() = 0;
        self->linked_model()->half_08() = 0;
        self->linked_model()->half_0A() = 0;
        self->linked_model()->half_0C() = 0;
        self->linked_model()->word_40() = 0;

        for (int i = 0; i < 3; ++i) self->set_up_value()[i] = set_up_entry(i);
        self->half_54() = s16(set_up_entry(3));
        self->heading() = s16(set_up_entry(4));
        self->half_58() = s16(set_up_entry(5));
        {
            const u16 size = set_up_entry(6);
            self->linked_model()->size() = size;
        }
        self->collision_radius() = s16(set_up_entry(7));
        self->half_82() = s16(set_up_entry(8));
        self->vertical_offset() = s16(set_up_entry(9));
        self->vertical_extent_86() = s16(set_up_entry(10));

        self->linked_model()->half_02() = model_half_2_value;
        self->half_4A() = 0;
        self->half_50() = half_50_value;
        {
            constexpr Ref<LinkedModel> model{v0};
            model = self->linked_model();
            model->size_copy() = model->size();
        }
        self->linked_model()->half_12() = 0;
        self->byte_47() = byte_47_value;
        {
            const u16 half_2 = self->linked_model()->half_02();
            self->half_78() = half_2;
        }
        {
            const u16 y = self->y();
            const u16 size = self->linked_model()->size();
            self->y() = s16(y - size);
        }

        self->heading() = facing_heading();
        CALL(resident_800517F8(self), 0x80117C60);
    leave:
        BLOCK(0x80117C60, 4);
        return frame.ret();
    }
}

/// The facing step alone, for any record in a0. Stage W's copy is also entered at the return from the call.
Answer facing_step() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> record{a0};

    ROUTINE(0x80117E40, 7) {
        frame.open();
        record->heading() = facing_heading();
        CALL(resident_800517F8(record), 0x80117E5C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::wobbling_object

BODY(stage_h, func_80117A64, stage_h::wobbling_object::set_up_body());
BODY(stage_h, func_80117C70, stage_h::wobbling_object::behave());
BODY(stage_h, func_80117E40, stage_h::wobbling_object::facing_step());
BODY(stage_w, func_80117E40, stage_h::wobbling_object::facing_step());

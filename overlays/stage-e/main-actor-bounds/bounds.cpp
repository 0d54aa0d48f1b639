// The main actor's limits at the end of every frame: the height limit with the adjustments of byte 0x800BF817, the
// stage's bounds in x and z, and the progress-group writes, the state change and the lift of y that its +0x6A word and
// position call for.
#include "game/contact_steps.h"
#include "game/game.h"

namespace stage_e::bounds {
namespace {

/// Of the actor's +0x6A word.
struct Word6A {
    enum : u16 { bit_8000 = 0x8000, field_0F00 = 0x0F00, value_0700 = 0x0700 };
};

constexpr u8 variant_2 = 2, variant_5 = 5, height_limit_bit = 0x80;
constexpr u8 no_height_limit = 0x01;  // of byte +0x145
constexpr s16 variant_5_least_x = 0x19DF, variant_2_z = 0x41E6;
constexpr int variant_2_limit_step = 0x28;

constexpr u8 byte_871_limit = 0x0F;  // progress_800BF871 from here on: the gated tests end
constexpr s16 code_least_y = -0x8FB, lift_least_y = -0x1A8F, lift_x = 0x28B5, lift_width = 0x4B5;
constexpr int lift_of_y = 0x20;
constexpr u16 lift_bit_17E = 0x20;  // in MainActor::half_17E
constexpr u8 gate_value = 2, byte_80F_value = 2, byte_839_from_code = 3, byte_839_from_bound = 1;
constexpr u8 changed_mode_state = 3, changed_main_state = 2, changed_state = 5;

constexpr s16 least_x = 0x2BC, far_z = 0x4E20, far_z_least_y = -0x12BF;
constexpr u8 byte_2A_match = 0x10, far_z_most_9FB = 2;  // progress_800BF9FB above it: no far-z write
constexpr s16 byte_2A_least_z = 0x3CBE, byte_2A_least_y = -0x1855;
constexpr u16 least_x_code = 7, far_z_code = 0x300, byte_2A_code = 0x200;
constexpr u8 group_s_1 = 1, group_s_2 = 2;  // values of scratch_1F800236

constexpr Table<u32> selector_table{0x80109090};  // by byte +0x2A, from 2 on

struct BoundedActor : MainActor {
    FIELD(u8, lift_allowed, 0x179)
};

/// The progress group that a bound writes, with its byte s and its progress code.
void write_progress_group(s32 s, s32 code) {
    scratch_1F800236 = s;
    object_gate_byte = gate_value;
    progress_800BF80F = byte_80F_value;
    progress_800BF839 = byte_839_from_bound;
    progress_800BF83A = code;
}

/// Leaf: picks the progress code by the actor's byte +0x2A through a table, and writes the progress group with it.
Answer write_progress_code() {
    constexpr Ref<BoundedActor> self{a0};
    constexpr Int index{v0}, code{v1};

    ROUTINE(0x8010C6EC, 6) {
        index = self->byte_2A() - 2;
        if (u32(index) > 0x16) goto code_0x113;
        BLOCK(0x8010C704, 7);
        JUMP(selector_table[u32(index)])
        CASE(0x8010C720, 5) {
            if (self->x() <= 0x23D5) {
                BLOCK(0x8010C734, 2);
                code = 0x111;
            } else {
                BLOCK(0x8010C73C, 2);
                code = 0x112;
            }
            goto write_group;
        }
        CASE(0x8010C744, 3) {
            code = 0x11A;
            goto write_group;
        }
        CASE(0x8010C750, 5) {
            if (self->x() <= 0x428F) {
                BLOCK(0x8010C764, 2);
                code = 0x114;
            } else {
                BLOCK(0x8010C76C, 2);
                code = 0x115;
            }
            goto write_group;
        }
        ALSO(0x8010C774);
        CASE(0x8010C780, 3) {
            code = 0x10F;
            goto write_group;
        }
        CASE(0x8010C78C, 2) {
            code = 0x110;
            goto write_group;
        }
        END_JUMP
    code_0x113:
        BLOCK(0x8010C774, 3);
        code = 0x113;
        goto write_group;
    write_group:
        JOIN(0x8010C794, 10);
        progress_800BF83A = code;
        object_gate_byte = gate_value;
        progress_800BF80F = byte_80F_value;
        progress_800BF839 = byte_839_from_code;
        return ret();
    }
}

/// Gated tests on the actor: the progress-code writes, the state change to state 3, and the lift of y by 0x20.
Answer gated_tests() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<BoundedActor> self{a0};
    constexpr Var<u16> value_6A{v1};
    constexpr Var<s16> y{v1};  // on the way to the lift, read once for the test and the lift

    ROUTINE(0x8010C7BC, 8) {
        frame.open();
        if (progress_800BF80D) goto finish;
        BLOCK(0x8010C7DC, 6);
        if (progress_800BF871 >= byte_871_limit) goto finish;
        BLOCK(0x8010C7F4, 5);
        value_6A = self->half_6A();
        if (!(progress_800BFE56 & progress_800BFE56_bit_02)) goto path_b;
        BLOCK(0x8010C808, 4);
        if (progress_800BF839) goto finish;
        BLOCK(0x8010C818, 5);
        if (!(value_6A & Word6A::bit_8000)) goto bit_8000_clear;
        BLOCK(0x8010C82C, 3);
        if ((value_6A & Word6A::field_0F00) != Word6A::value_0700) goto finish;
        BLOCK(0x8010C838, 4);
        if (self->byte_164() == 1) goto write_code;
        BLOCK(0x8010C848, 2);
        goto change_state;
    bit_8000_clear:
        BLOCK(0x8010C850, 5);
        if (self->y() < code_least_y) goto finish;
    write_code:
        BLOCK(0x8010C864, 2);
        CALL(Routine{0x8010C6EC}(self), 0x8010C86C, 2);
        goto finish;
    path_b:
        BLOCK(0x8010C874, 5);
        if (!(value_6A & Word6A::bit_8000)) goto lift;
        BLOCK(0x8010C888, 3);
        if ((value_6A & Word6A::field_0F00) != Word6A::value_0700) goto finish;
    change_state:
        BLOCK(0x8010C894, 1);
        self->mode_state() = changed_mode_state;
        JOIN(0x8010C898, 7);
        self->main_state() = changed_main_state;
        self->state() = changed_state;
        self->sub_state() = 0;
        self->byte_07() = 0;
        goto finish;
    lift:
        BLOCK(0x8010C8B4, 4);
        if (progress_800BF8BE == progress_255) goto finish;
        BLOCK(0x8010C8C4, 5);
        if (!(self->half_17E() & lift_bit_17E)) goto finish;
        BLOCK(0x8010C8D8, 5);
        y = self->y();
        if (y < lift_least_y) goto finish;
        BLOCK(0x8010C8EC, 6);
        if (u32(u16(self->x()) - lift_x) >= lift_width) goto finish;
        BLOCK(0x8010C904, 4);
        if (!self->lift_allowed()) goto finish;
        BLOCK(0x8010C914, 1);
        self->y() = u16(y) + lift_of_y;
    finish:
        JOIN(0x8010C918, 4);
        return frame.ret();
    }
}

/// The hold value B: the actor's +0x17B, progress_800BF80D and progress_800BF839 together; only whether it is 0 counts.
s32 held(Ptr<BoundedActor> self) {
    const s32 own = self->byte_17B();
    const s32 progress = progress_800BF80D;
    return own | progress | progress_800BF839;
}

/// The stage's bounds in x and z, some of which write the progress group.
Answer keep_in_bounds() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<BoundedActor> self{a2};
    constexpr Int hold{a3};

    ROUTINE(0x8010C2EC, 14) {
        frame.open();
        self = a0;
        hold = held(self);
        if (self->x() >= least_x) goto inside_x;
        BLOCK(0x8010C324, 2);
        if (hold) goto clamp_x;
        BLOCK(0x8010C32C, 5);
        if (!progress_800BF873) goto least_x_code_test;
    clamp_x:
        BLOCK(0x8010C340, 2);
        self->x() = least_x;
        goto finish;
    least_x_code_test:
        BLOCK(0x8010C348, 4);
        if (progress_800BF816) goto finish;
        BLOCK(0x8010C358, 10);
        write_progress_group(group_s_1, least_x_code);
        goto finish;
    inside_x:
        BLOCK(0x8010C380, 5);
        if (self->y() < far_z_least_y) goto byte_2A_test;
        BLOCK(0x8010C394, 5);
        if (self->z() <= far_z) goto byte_2A_test;
        BLOCK(0x8010C3A8, 2);
        if (hold) goto finish;
        BLOCK(0x8010C3B0, 5);
        if (progress_800BF9FB > far_z_most_9FB) goto finish;
        BLOCK(0x8010C3C4, 4);
        if (!progress_800BF816) goto finish;
        BLOCK(0x8010C3D4, 10);
        write_progress_group(group_s_2, far_z_code);
        goto finish;
    byte_2A_test:
        BLOCK(0x8010C3FC, 4);
        if (self->byte_2A() != byte_2A_match) goto finish;
        BLOCK(0x8010C40C, 5);
        if (self->z() < byte_2A_least_z) goto finish;
        BLOCK(0x8010C420, 4);
        if (progress_800BF873) goto clamp_z;
        BLOCK(0x8010C430, 5);
        if (self->y() < byte_2A_least_y) goto clamp_z;
        BLOCK(0x8010C444, 2);
        if (hold) goto clamp_z;
        BLOCK(0x8010C44C, 12);
        write_progress_group(group_s_1, byte_2A_code);
    clamp_z:
        JOIN(0x8010C47C, 3);
        self->z() = byte_2A_least_z;
        CALL(resident_80054198(self), 0x8010C488);
    finish:
        BLOCK(0x8010C488, 4);
        return frame.ret();
    }
}

/// The last phase of every frame: with 0x800BF816 set, the height limit and the adjustments of byte 0x800BF817;
/// else the gated tests; and then the stage's bounds.
Answer closing_phase() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<BoundedActor> self{s0};
    constexpr Int limit{a1};
    constexpr Var<u8> variant{v1};
    constexpr Var<s16> height{v0};  // read once for the test and the store

    ROUTINE(0x8010C928, 9) {
        frame.open();
        self = a0;
        if (!progress_800BF816) goto byte_816_clear;
        BLOCK(0x8010C94C, 5);
        limit = u16(height_limit_800BF812);
        variant = variant_number;
        if (variant == variant_2) goto variant_2_test;
        BLOCK(0x8010C960, 5);
        if (variant != variant_5) goto height_limit;
        BLOCK(0x8010C974, 2);
        if (self->x() >= variant_5_least_x) goto height_limit;
        BLOCK(0x8010C97C, 2);
        self->x() = variant_5_least_x;
        goto height_limit;
    variant_2_test:
        BLOCK(0x8010C984, 5);
        if (self->z() <= variant_2_z) goto height_limit;
        BLOCK(0x8010C998, 1);
        limit = limit + variant_2_limit_step;
    height_limit:
        JOIN(0x8010C99C, 5);
        if (self->byte_145() & no_height_limit) goto bounds;
        BLOCK(0x8010C9B0, 8);
        height = self->height_62();
        if (self->y() < s16(limit) - height) goto bounds;
        BLOCK(0x8010C9D0, 3);
        self->y() = limit - u16(height);
        CALL(resident_80022C78(self, limit), 0x8010C9DC, 5);
        self->flag_29() |= height_limit_bit;
        goto bounds;
    byte_816_clear:
        BLOCK(0x8010C9F0, 5);
        if (object_gate_byte) goto bounds;
        BLOCK(0x8010CA04, 2);
        CALL(Routine{0x8010C7BC}(self), 0x8010CA0C);
    bounds:
        BLOCK(0x8010CA0C, 2);
        CALL(Routine{0x8010C2EC}(self), 0x8010CA14, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::bounds

BODY(stage_e, func_8010C2EC, stage_e::bounds::keep_in_bounds());
BODY(stage_e, func_8010C6EC, stage_e::bounds::write_progress_code());
BODY(stage_e, func_8010C7BC, stage_e::bounds::gated_tests());
BODY(stage_e, func_8010C928, stage_e::bounds::closing_phase());

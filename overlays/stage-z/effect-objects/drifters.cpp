// Two effects that drift for a set number of frames and end: the rising one is launched in a direction from 2560 to
// 3583 and its speed decays, the level one moves evenly in any direction while its level word swells along a sine.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

constexpr s32 progress_18 = 18;  // the rising drifter ends once progress_800BF9C6 reaches it
constexpr Int state{v1}, random{v0}, sin_cos{v0}, n{v0};

/// Counts the frames down; false once they are over, which makes the object end.
bool counts_down(Cell<u8> lifetime) {
    n = lifetime;
    lifetime = n + 255;
    return n != 0;
}

// ---- the rising drifter: launched in a direction from 2560 to 3583, decaying by an eighth each frame ----

namespace rising {

struct RisingDrifter : EffectActor {
    FIELD(u8, lifetime, 0x05)
    FIELD(u8, byte_29, 0x29)
    FIELD(u32, data_block, 0x3C)  // the address of a data block in overlay data
    FIELD(s16, value_44, 0x44)
    FIELD(u16, rotation_fourth_half, 0x4E)  // the fourth halfword of rotation
    FIELD(u32, level_word, 0x50)
    FIELD(u32, word_54, 0x54)
    FIELD(u32, word_5C, 0x5C)
    FIELD(s32, step_z, 0x60)
    FIELD(s32, step_y, 0x64)
};

constexpr Address data_block_address = 0x8013FDC4;
constexpr u32 even_levels = 0x00101010;
constexpr s32 lowest_angle = 2560, angle_spread_mask = 0x3FF, launch_shift = 6;
constexpr s32 frames = 16, start_draw_bias = -60, rotation_step = 256, word_5C_step = 256, decay_shift = 3;

constexpr Ref<RisingDrifter> self{s0};
constexpr Int angle{s1};

/// Each step is read once, after the coordinate that it moves: the place moves by it, and then it decays by an
/// eighth of itself.
void drift() {
    self->rotation_fourth_half() += rotation_step;
    const s16 z = self->z();
    const s32 along_z = self->step_z();
    self->z() = z + along_z;
    const s16 y = self->y();
    const s32 along_y = self->step_y();
    self->y() = y + along_y;
    self->step_z() = along_z - (along_z >> decay_shift);
    self->step_y() = along_y - (along_y >> decay_shift);
    self->word_5C() += word_5C_step;
}

Answer rising_drifter() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x801376F4, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x8013771C, 0x80137740, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80137748, 6);
            self->data_block() = data_block_address;
            self->rotation()->x() = 0;
            self->rotation()->y() = quarter_turn;
            CALL(resident_rand(), 0x80137760, 10);
            self->rotation_fourth_half() = random;
            self->value_44() = 0;
            self->level_word() = even_levels;
            self->word_54() = 0;
            self->byte_29() = 0;
            self->draw_bias() = start_draw_bias;
            CALL(resident_rand(), 0x80137788, 5);
            angle = lowest_angle + (random & angle_spread_mask);
            self->word_5C() = 0;
            CALL(resident_cos(angle), 0x8013779C, 4);
            self->step_z() = sin_cos >> launch_shift;
            CALL(resident_sin(angle), 0x801377AC, 8);
            self->step_y() = sin_cos >> launch_shift;
            self->rotation()->z() = quarter_turn - angle;
            self->main_state() = Life::drift;
            self->lifetime() = frames;
        }
        WHEN(Life::drift) {
        }
        WHEN(Life::end, Life::end_3) goto hand_over;
        else goto done;

        JOIN(0x801377CC, 6);
        if (counts_down(self->lifetime())) {
            BLOCK(0x801377E4, 6);
            if (progress_800BF9C6 < progress_18) {
                BLOCK(0x80137808, 23);
                drift();
                CALL(resident_8002B278(self), 0x80137864, 2);
                goto done;
            }
        }
        BLOCK(0x801377FC, 3);
        self->main_state() = Life::end;
        goto done;

    hand_over:
        BLOCK(0x8013786C, 2);
        CALL(resident_8007A624(self), 0x80137874);
    done:
        BLOCK(0x80137874, 6);
        return frame.ret();
    }
}

}  // namespace rising

// ---- the level drifter: sent off in any direction at one of four speeds ----

namespace level {

struct LevelDrifter : EffectActor {
    FIELD(u8, lifetime, 0x05)
    FIELD(u8, byte_29, 0x29)
    FIELD(u32, data_block, 0x3C)  // the address of a data block in overlay data
    FIELD(s16, value_44, 0x44)
    FIELD(u32, rotation_word_4C, 0x4C)  // the third and fourth halfwords of rotation, as one word
    FIELD(u32, level_word, 0x50)
    FIELD(u32, sine_phase, 0x54)
    FIELD(s16, step_x, 0x5A)
    FIELD(s16, step_z, 0x5C)
};

constexpr Address data_block_address = 0x8013FA1C;
constexpr s32 frames = 64, start_draw_bias = -4, speed_mask = 3, phase_step = 64;
constexpr u32 middle_level = 0x1000;  // the level of 16 between the two that swell

constexpr Ref<LevelDrifter> self{s0};
constexpr Int angle{s1}, speed{s2}, b{v0}, phase{v1};

/// A coordinate moved by its step: the coordinate is read first.
void move_by(Cell<s16> coordinate, Cell<s16> step) {
    const s16 from = coordinate;
    coordinate = from + step;
}

/// Levels k, 16, k for k of 1 to 17 as the sine rises.
void set_levels() {
    const s32 k = s16((b >> 8) + 1);
    self->level_word() = u32(k) << 16 | u32(k) | middle_level;
}

Answer level_drifter() {
    constexpr Frame frame{40, 16, s0, s1, s2, ra};

    ROUTINE(0x80137A50, 12) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80137A80, 0x80137AA8, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80137AB0, 10);
            self->data_block() = data_block_address;
            self->rotation()->xy_word() = 0;
            self->rotation_word_4C() = 0;
            self->value_44() = 0;
            self->sine_phase() = 0;
            self->byte_29() = 0;
            self->draw_bias() = start_draw_bias;
            CALL(resident_rand(), 0x80137AD8, 2);
            angle = random;
            CALL(resident_rand(), 0x80137AE0, 6);
            speed = (random & speed_mask) + 1;
            angle = s16(angle);
            CALL(resident_cos(angle), 0x80137AF8, 6);
            self->step_x() = mul(sin_cos, speed) >> 12;
            CALL(resident_sin(angle), 0x80137B10, 7);
            self->step_z() = mul(sin_cos, speed) >> 12;
            self->main_state() = Life::drift;
            self->lifetime() = frames;
        }
        WHEN(Life::drift) {
        }
        WHEN(Life::end, Life::end_3) goto hand_over;
        else goto done;

        JOIN(0x80137B2C, 6);
        if (!counts_down(self->lifetime())) {
            BLOCK(0x80137B44, 3);
            self->main_state() = Life::end;
            goto done;
        }
        BLOCK(0x80137B50, 13);
        move_by(self->x(), self->step_x());
        phase = self->sine_phase() + phase_step;
        self->sine_phase() = phase;
        move_by(self->z(), self->step_z());
        // The sine takes the phase as it was stored, not read back.
        CALL(resident_sin(u32(phase) >> 2), 0x80137B84, 10);
        set_levels();
        CALL(resident_8002B278(self), 0x80137BAC, 2);
        goto done;

    hand_over:
        BLOCK(0x80137BB4, 2);
        CALL(resident_8007A624(self), 0x80137BBC);
    done:
        BLOCK(0x80137BBC, 8);
        return frame.ret();
    }
}

}  // namespace level

}  // namespace

BODY(stage_z, func_801376F4, rising::rising_drifter());
BODY(stage_z, func_80137A50, level::level_drifter());

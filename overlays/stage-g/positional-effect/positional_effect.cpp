// An object that keeps two resident effects running and sets their levels each frame from ref_position:
// effect 131's two levels grow as its y falls below -2700; effect 129's level falls with the distance from a fixed
// point while progress_800BF816 and progress_800BF817 call for it, and resident_80074A60 combines it with a direction
// from resident_atan2 into two levels.
#include "game/game.h"

namespace {

enum Effect : s32 { effect_131 = 131, effect_129 = 129 };
constexpr s32 call_800752B4_a0 = 2, restart_call_a2 = -127;
constexpr s32 no_handle = -1;

constexpr s32 level_a_start = 2700;         // level A = (15 x h) >> 9, h = -y - 2700
constexpr int effect_b_enabling_value = 7;  // of progress_800BF817
constexpr s32 point_x = 8926, point_y = -1668, point_z = 9925;
constexpr s32 near_distance = 700, near_level = 96, far_level = 15;
constexpr u32 halved_levels_mask = 0x7FFF7FFF;
constexpr s32 value_0x7FFC = 0x7FFC, value_0x7FFF = 0x7FFF;
constexpr u8 halving_gate = 1;  // of object_gate_byte: only this value halves the levels

/// The handles of the two effects, each replaced when resident_8007496C answers 0 for it.
constexpr Cell<u32> effect_handle_a{0x801390D8}, effect_handle_b{0x801390DC};

constexpr Ref<Actor> self{s0};

Answer keep_effects_running() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int main_state{v1}, below_two{v0}, one{s1}, call_base{s3};
    constexpr Int level_a{a1}, pair_b{v1}, v{v1}, call_value{a0};
    constexpr Var<s16> dx{s2}, dz{s1};
    constexpr Int level_b{s2};  // takes the x difference's register once that is handed on

    ROUTINE(0x80113394, 12) {
        frame.open();
        self = a0;
        one = 1, call_base = value_0x7FFC;
        main_state = self->main_state();
        below_two = s32(main_state) < 2;
        if (main_state == Life::running) goto running;
        BLOCK(0x801133C4, 2);
        if (!below_two) goto two_and_above;
        BLOCK(0x801133CC, 2);
        if (main_state == Life::set_up) goto set_up;
        BLOCK(0x801133D4, 2);
        goto finish;
    two_and_above:
        BLOCK(0x801133DC, 3);
        if (s32(main_state) < 4) goto call_8007ADD0;
        BLOCK(0x801133E8, 2);
        goto finish;

    set_up:
        BLOCK(0x801133F0, 2);
        CALL(resident_800752B4(call_800752B4_a0), 0x801133F8, 5);
        effect_handle_a = no_handle;
        effect_handle_b = no_handle;
        self->main_state() = Life::running;  // and runs at once

    running:
        JOIN(0x8011340C, 6);
        s0 = 0x80140000;  // the base of the handles from here on
        level_a = 0;
        if (progress_800BF8BE != progress_255) goto set_levels_a;
        BLOCK(0x80113424, 5);
        if (progress_800BF816) goto set_levels_a;
        BLOCK(0x80113438, 9);
        level_a = 15 * (-ref_position->y() - level_a_start) >> 9;
        if (s32(level_a) >= 0) goto halve_level_a;
        BLOCK(0x8011345C, 1);
        level_a = 0;
    halve_level_a:
        JOIN(0x80113460, 4);
        if (object_gate_byte != halving_gate) goto set_levels_a;
        BLOCK(0x80113470, 1);
        level_a = s32(level_a) >> 1;
    set_levels_a:
        JOIN(0x80113474, 4);
        CALL(resident_8007496C(effect_handle_a, level_a, level_a), 0x80113484, 2);
        if (v0 != 0) goto call_80074A38_a;
        BLOCK(0x8011348C, 3);
        CALL(resident_80074590(effect_131, 0, restart_call_a2), 0x80113498, 2);
        effect_handle_a = v0;
        goto effect_b_levels;
    call_80074A38_a:
        BLOCK(0x801134A0, 3);
        CALL(resident_80074A38(effect_handle_a), 0x801134AC);

    effect_b_levels:
        BLOCK(0x801134AC, 5);
        pair_b = 0;
        if (!progress_800BF816) goto set_levels_b;
        BLOCK(0x801134C0, 5);
        if (progress_800BF817 != effect_b_enabling_value) goto set_levels_b;
        BLOCK(0x801134D4, 22);
        dx = point_x - u16(ref_position->x());
        a1 = s16(point_y - u16(ref_position->y()));
        dz = point_z - u16(ref_position->z());
        CALL(resident_80078240(dx, a1, dz), 0x8011352C, 3);
        v0 = s32(v0) - near_distance;
        v = s32(v0) >> 5;  // v = (d - 700) >> 5, or 0 when d - 700 is negative
        if (s32(v0) < 0) {
            BLOCK(0x80113538, 1);
            v = 0;
        }
        JOIN(0x8011353C, 6);
        a1 = dx;
        level_b = near_level - s32(v);
        if (s32(level_b) >= far_level) goto call_80074A60;
        BLOCK(0x80113554, 1);
        level_b = far_level;
    call_80074A60:
        JOIN(0x80113558, 2);
        CALL(resident_atan2(dz, a1), 0x80113560, 3);
        CALL(resident_80074A60(level_b, v0), 0x8011356C, 6);
        pair_b = v0;
        if (object_gate_byte != halving_gate) goto set_levels_b;
        BLOCK(0x80113584, 4);
        pair_b = u32(pair_b) >> 1 & halved_levels_mask;
    set_levels_b:
        JOIN(0x80113594, 5);
        CALL(resident_8007496C(effect_handle_b, u32(pair_b) >> 16, u32(pair_b) & 0xFFFF), 0x801135A8, 2);
        if (v0 != 0) goto call_80074A38_b;
        BLOCK(0x801135B0, 3);
        CALL(resident_80074590(effect_129, 0, restart_call_a2), 0x801135BC, 2);
        effect_handle_b = v0;
        goto set_call_value;
    call_80074A38_b:
        BLOCK(0x801135C4, 3);
        CALL(resident_80074A38(effect_handle_b), 0x801135D0);

    set_call_value:
        BLOCK(0x801135D0, 6);
        call_value = s32(call_base) >> 2;
        if (object_gate_byte != halving_gate) goto call_80075D24;
        BLOCK(0x801135E8, 1);
        call_value = value_0x7FFF;
    call_80075D24:
        JOIN(0x801135EC, 4);
        CALL(resident_80075D24(call_value), 0x801135FC, 2);
        goto finish;

    call_8007ADD0:
        BLOCK(0x80113604, 2);
        CALL(resident_8007ADD0(self), 0x8011360C);
    finish:
        BLOCK(0x8011360C, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_g, func_80113394, keep_effects_running());

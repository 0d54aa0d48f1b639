// The burst object: a kind-29 object at a fixed place that waits for the progress byte 0x800BF9FA to read 27, then
// throws series of bursts of effects and resident_80027144 scatters about itself while a ramp counter drives a level
// value, stamps its progress into that byte after each series, and parks in state 3 at its end step. Also its spawner.
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"

namespace stage_e::burst_object {
namespace {

enum State : u8 { setting_up, scripted, idle, parked };

struct BurstObject : Actor {
    FIELD(u8, step_index, 0x05)  // of the script
    FIELD(s16, countdown, 0x40)  // frames to the next burst
    FIELD(u16, bursts, 0x42)     // in the current series
    FIELD(s16, ramp, 0x60)
    FIELD(s16, level, 0x62)      // handed to resident_800725D4 by address
    FIELD(s16, extent_80, 0x80)  // the extents, +0x80 to +0x86
    FIELD(s16, extent_82, 0x82)
    FIELD(s16, extent_84, 0x84)
    FIELD(s16, extent_86, 0x86)
};

constexpr Table<u32> burst_step_table{0x80109D5C};
constexpr u32 step_count = 5;
constexpr Routine burst_behaviour{0x8012AF08};
constexpr u8 burst_kind = 29;

constexpr s32 call_80051B70_a1 = 12, call_80051B70_a2 = 21;
constexpr s16 start_x = 19883, start_y = -6720, start_z = 9026;
constexpr u8 awaited_value = 27;  // of progress_800BF9FA; each series end writes step index + 27 to it
constexpr s32 raised_effect = 520, raised_effect_a2 = -50;
constexpr s16 raise_y_less = 200;
constexpr s32 ramp_effect = 518, burst_effect = 517, effect_a2_minus_10 = -10;
constexpr s16 ramp_end = 9, ramp_level_end = 5, ramp_base = 100, ramp_y_step = 70;
constexpr s16 level_base = 255, level_from_5 = -1, ended_level = -2;
constexpr s32 x_offset_a0 = 128, bias_x = 300, z_offset_a0 = 512, bias_y = 100;
constexpr s32 series_length = 16, raise_index = 3;
constexpr s32 scatter_a3 = 8;

/// The work vector: a three-word 16.16 position vector in the frame, whose address the effect and scatter calls take.
constexpr LocalRecord<Position> work_vector{16};

/// The raise: the three position words copied into the work vector, its y half lowered by 200.
void fill_raise_vector(Ref<BurstObject> self) {
    work_vector->fine_x() = self->fine_x();
    work_vector->fine_y() = self->fine_y();
    work_vector->fine_z() = self->fine_z();
    work_vector->y() = u16(work_vector->y()) - raise_y_less;
}

Answer burst_behaviour_body() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<BurstObject> self{s0};
    constexpr Int left{s1}, state{v1}, step{v1}, below_two{v0}, ramp{v1}, level{v0};

    ROUTINE(0x8012AF08, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        below_two = u32(state) < idle;
        if (state == scripted) goto script;
        BLOCK(0x8012AF2C, 2);
        if (below_two == 0) goto later_states;
        BLOCK(0x8012AF34, 2);
        if (state == setting_up) goto set_up;
        BLOCK(0x8012AF3C, 2);
        goto leave;
    later_states:
        BLOCK(0x8012AF44, 3);
        if (state == parked) goto call_8007A624;
        BLOCK(0x8012AF50, 2);
        goto leave;
    set_up:
        BLOCK(0x8012AF58, 5);
        CALL(resident_80051B70(self, call_80051B70_a1, call_80051B70_a2), 0x8012AF6C, 3);
        if (v0 != 0) goto leave;
        BLOCK(0x8012AF78, 24);
        self->x() = start_x;
        self->y() = start_y;
        self->z() = start_z;
        self->extent_80() = 280;
        self->extent_82() = 560;
        self->extent_84() = 3000;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        self->kind_active_byte() = 1;
        self->flag_29() = 0;
        self->flag_byte() = 0;
        self->extent_86() = 3110;
        self->main_state() = self->main_state() + 1;
        goto leave;
    script:
        BLOCK(0x8012AFD8, 4);
        step = self->step_index();
        if (u32(step) >= step_count) goto tail;
        BLOCK(0x8012AFE8, 6);
        JUMP(burst_step_table[step])
        CASE(0x8012B000, 2) {  // waits for the progress byte 0x800BF9FA to read 27
            CALL(resident_80077870(self), 0x8012B008, 5);
            if (progress_800BF9FA != awaited_value) goto tail;
            BLOCK(0x8012B01C, 12);
            fill_raise_vector(self);
            CALL(resident_8003116C(raised_effect, word(work_vector), raised_effect_a2), 0x8012B04C, 5);
            self->bursts() = 0;
            self->countdown() = 0;
            self->ramp() = 0;
            CALL(resident_800725D4(word(self) + 0x62), 0x8012B060, 5);
            self->step_index() = self->step_index() + 1;
            goto tail;
        }
        CASE(0x8012B074, 4) {  // the arm step: +1 = 1 and resident_80077EBC, then the burst step in the same frame
            self->tail_switch() = 1;
            CALL(resident_80077EBC(self), 0x8012B084);
        }
        CASE(0x8012B084, 4) {  // a burst step: the level ramp, then a burst when the countdown runs out
            ramp = self->ramp();
            if (ramp >= ramp_end) goto count_down;
            BLOCK(0x8012B094, 3);
            if (ramp >= ramp_level_end) goto level_out;
            BLOCK(0x8012B0A0, 4);
            level = level_base - (ramp >> 1);
            goto level_chosen;
        level_out:
            BLOCK(0x8012B0B0, 1);
            level = level_from_5;
        level_chosen:
            JOIN(0x8012B0B4, 5);
            self->level() = level;
            if (self->ramp() & 3) goto ramp_on;
            BLOCK(0x8012B0C8, 21);
            work_vector->x() = self->x();
            work_vector->y() = u16(self->y()) - ramp_base - ramp_y_step * (ramp >> 2);
            work_vector->z() = self->z();
            CALL(resident_8003116C(ramp_effect, word(work_vector), effect_a2_minus_10), 0x8012B11C);
        ramp_on:
            BLOCK(0x8012B11C, 3);
            self->ramp() = self->ramp() + 1;
        count_down:
            JOIN(0x8012B128, 6);
            {
                const s16 frames_left = s16(self->countdown() - 1);
                self->countdown() = frames_left;
                if (frames_left > 0) goto tail;
            }
            BLOCK(0x8012B140, 4);
            CALL(resident_rand(), 0x8012B150, 6);
            left = (u32(u8(self->step_index())) >> 1) + 2 + (v0 & 3);
            if (left == 0) goto burst_done;
            do {
                BLOCK(0x8012B168, 3);
                CALL(resident_80070698(x_offset_a0), 0x8012B174, 5);
                work_vector->x() = u16(self->x()) + (s32(v0) - bias_x);
                CALL(resident_rand(), 0x8012B188, 7);
                work_vector->y() = u16(self->y()) - ((v0 & 0x1FF) - bias_y);
                CALL(resident_80070698(z_offset_a0), 0x8012B1A4, 5);
                left = left - 1;
                work_vector->z() = u16(self->z()) + u32(v0);
                CALL(resident_rand(), 0x8012B1B8, 7);
                CALL(resident_80027144(self->linked_record_C0(0)->word_40(), work_vector, (v0 & 0x3FF) | 0x800,
                                       scatter_a3),
                     0x8012B1D4, 4);
                CALL(resident_8003116C(burst_effect, word(work_vector), effect_a2_minus_10), 0x8012B1E4, 2);
            } while (left != 0);
        burst_done:
            BLOCK(0x8012B1EC, 2);
            CALL(resident_rand(), 0x8012B1F4, 9);
            self->countdown() = (v0 & 3) + 2;
            self->bursts() = self->bursts() + 1;
            if ((self->bursts() & (series_length - 1)) != 0) goto tail;
            BLOCK(0x8012B218, 14);
            self->bursts() = 0;
            self->countdown() = 0;
            self->ramp() = 0;
            progress_800BF9FA = u8(self->step_index()) + awaited_value;
            {
                const u8 next_step = u8(self->step_index() + 1);
                self->step_index() = next_step;
                if (next_step != raise_index) goto tail;
            }
            BLOCK(0x8012B250, 11);
            fill_raise_vector(self);
            CALL(resident_8003116C(raised_effect, word(work_vector), raised_effect_a2), 0x8012B27C, 2);
            CALL(copy_palette_row(), 0x8012B284, 2);
            goto tail;
        }
        CASE(0x8012B28C, 4) {  // the end
            self->level() = ended_level;
            self->main_state() = parked;
        }
        END_JUMP
    tail:
        JOIN(0x8012B29C, 3);
        if (self->tail_switch() == 0) goto leave;
        BLOCK(0x8012B2A8, 3);
        CALL(resident_800517F8(self), 0x8012B2B4, 2);
        goto leave;
    call_8007A624:
        BLOCK(0x8012B2BC, 2);
        CALL(resident_8007A624(self), 0x8012B2C4);
    leave:
        BLOCK(0x8012B2C4, 5);
        return frame.ret();
    }
}

/// Makes a burst object; answers it, or 0.
Answer spawn_kind_29_object() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> made{v0};

    ROUTINE(0x8012B2D8, 6) {
        frame.open();
        CALL(resident_actor_alloc_alt(1, 4, 0), 0x8012B2F0, 3);
        if (!made) goto leave;
        BLOCK(0x8012B2FC, 6);
        made->kind() = burst_kind;
        made->byte_03() = 0;
        made->behaviour() = burst_behaviour;
    leave:
        JOIN(0x8012B314, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::burst_object

BODY(stage_e, func_8012AF08, stage_e::burst_object::burst_behaviour_body());
BODY(stage_e, func_8012B2D8, stage_e::burst_object::spawn_kind_29_object());

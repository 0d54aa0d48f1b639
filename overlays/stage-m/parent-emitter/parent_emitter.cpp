// An effect that rides on a parent record: each run it cycles four sub-entries and turns a spin, and while it is
// running it takes its parent's position and one level, raises a level of its own, and every four to seven runs has
// the resident program emit effect 3075 at a random point around itself. Once other code sets it fading, both levels
// fall until level A is below 3, and then its release state hands the record to resident_8007A624.
#include "game/stage-m/parent_emitter.h"

#include "game/effects.h"

namespace stage_m::parent_emitter {
namespace {

/// The parent as the emitter reads it: the integer halves of its position, and the value its level comes from.
struct EmitterParent : Record {
    FIELD(u16, x, 0x2E)
    FIELD(u16, y, 0x32)
    FIELD(u16, z, 0x36)
    FIELD(u16, level_source, 0xB8)
};

constexpr s32 phase_spacing = 34, phase_step = 4;
constexpr u8 bit_7 = 0x80, phase_half = 128;
constexpr s32 last_kept_stage = 2;
constexpr u8 set_up_countdown = 10;
constexpr s32 spin_step = 45, level_b_rise = 12, level_source_shift = 6;
constexpr s32 level_a_fade = 2, level_b_fade = 5;
/// Level B is set to this when it falls below it; the fade ends once level A is below its limit.
constexpr u8 level_b_floor = 10, level_a_limit = 3;

/// The effect that the emission emits, at a point up to 256 units either side of the emitter in x and z.
constexpr s32 emitted_effect = 3075, emission_a2 = -30;
constexpr u32 spread_mask = 0x1FF;
constexpr s32 spread_offset = 256;
/// The point's y is the emitter's less up to 511, plus -200; a wide-screen host changes that offset.
constexpr s32 y_offset = -200, widened_y_offset = 56;
constexpr u32 countdown_mask = 3;
constexpr s32 countdown_base = 3;

/// The height offset of the emission point: the host's margin, when it gives a positive one, is asked a second time
/// and decides it.
s32 y_offset_for_screen() {
    if (psx_ws_x_margin() <= 0) return y_offset;
    return psx_ws_x_margin() + widened_y_offset;
}

/// a0: the effect record. No result.
Answer run_parent_emitter() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Ref<ParentEmitter> self{s0};
    constexpr Ref<EmitterParent> parent{s1};
    constexpr Cursor<EmitterSubEntry> sub_entry{a0};
    constexpr Int sub_entries_end{a1}, recycle_state{a2}, stage_byte{v1}, state{v1};
    constexpr Int value{v0}, phase{v1};
    constexpr LocalRecord<ShortVector> point{16};  // x, y and z only

    ROUTINE(0x80110800, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        parent = self->parent();
        sub_entry = self->sub_entry(0).address;
        if (state == EmitterState::running) goto cycle_sub_entries;
        BLOCK(0x80110828, 3);
        if (s32(state) >= 2) goto two_or_more;
        BLOCK(0x80110834, 2);
        if (state == EmitterState::set_up) goto set_up;
        BLOCK(0x8011083C, 2);
        goto finish;

    two_or_more:
        BLOCK(0x80110844, 3);
        if (state == EmitterState::fading) goto fade;
        BLOCK(0x80110850, 2);
        if (state == EmitterState::release) goto release;
        BLOCK(0x80110858, 2);
        goto finish;

        // ---- set-up: the sub-entries' phases 34 apart; the first running step comes in the next call ----
    set_up:
        BLOCK(0x80110860, 2);
        phase = 0;
        do {
            JOIN(0x80110868, 8);
            sub_entry->phase() = phase;
            sub_entry->stage() = 0;
            sub_entry->handle() = 0;
            phase = phase + phase_spacing;
            ++sub_entry;
        } while (s32(phase) < emitter_sub_entry_count * phase_spacing);
        BLOCK(0x80110888, 8);
        self->main_state() = EmitterState::running;
        self->level_a() = 0;
        self->level_b() = 0;
        self->emission_countdown() = set_up_countdown;
        self->spin() = 0;
        goto finish;

        // ---- fading: both levels fall, and state 3 follows once level A is below 3 ----
    fade:
        BLOCK(0x801108A8, 9);
        {
            const u8 level_a = self->level_a() - level_a_fade;
            const u8 level_b = self->level_b() - level_b_fade;
            self->level_a() = level_a;
            self->level_b() = level_b;
            if (level_b >= level_b_floor) goto test_level_a;
        }
        BLOCK(0x801108CC, 2);
        self->level_b() = level_b_floor;
    test_level_a:
        JOIN(0x801108D4, 5);
        if (self->level_a() >= level_a_limit) goto cycle_sub_entries;
        BLOCK(0x801108E8, 2);
        self->main_state() = EmitterState::release;
        goto finish;

        // ---- the sub-entries' cycles, in both the running and the fading state ----
    cycle_sub_entries:
        BLOCK(0x801108F0, 2);
        recycle_state = EmitterState::running;
        sub_entries_end = word(sub_entry) + emitter_sub_entry_count * EmitterSubEntry::size;
    step_sub_entry:
        JOIN(0x801108F8, 7);
        {
            const u8 stepped = sub_entry->phase() + phase_step;
            sub_entry->phase() = stepped;
            if ((stepped & bit_7) == 0) goto next_sub_entry;
        }
        BLOCK(0x80110914, 4);
        value = s8(sub_entry->stage());
        stage_byte = sub_entry->stage();
        if (value == 0) goto start_stage;
        BLOCK(0x80110924, 2);
        if (s32(value) < 0) goto recycle;
        BLOCK(0x8011092C, 2);
        if (s32(value) > last_kept_stage) goto recycle;
        BLOCK(0x80110934, 2);
        ++sub_entry;
        goto test_end;
        // The delay slot of the jump above: a fixed entry address of another stage overlay, which the game flow
        // controller's enter step calls as the entry of the overlay of area 20.
        ENTRY(0x80110938, 1);
        ++sub_entry;
    start_stage:
        BLOCK(0x8011093C, 3);
        sub_entry->stage() = stage_byte + 1;
        goto next_sub_entry;

    recycle:
        BLOCK(0x80110948, 4);
        if (self->main_state() != recycle_state) goto clear_phase;
        BLOCK(0x80110958, 6);
        sub_entry->stage() = 0;
        sub_entry->handle() = 0;
        sub_entry->phase() += phase_half;
        goto next_sub_entry;
    clear_phase:
        BLOCK(0x80110970, 1);
        sub_entry->phase() = 0;
    next_sub_entry:
        JOIN(0x80110974, 1);
        ++sub_entry;
    test_end:
        JOIN(0x80110978, 3);
        if (s32(word(sub_entry)) < s32(sub_entries_end)) goto step_sub_entry;

        BLOCK(0x80110984, 7);
        self->spin() -= spin_step;
        if (self->main_state() != recycle_state) goto set_byte_01;

        // ---- running: the emission, level B, and the parent's position and level ----
        BLOCK(0x801109A0, 6);
        {
            const u8 left = self->emission_countdown();
            self->emission_countdown() = left + 255;
            if (left != 0) goto raise_level_b;
        }
        BLOCK(0x801109B8, 2);
        CALL(resident_rand(), 0x801109C0, 6);
        point->x() = u16(self->x()) + (value & spread_mask) - spread_offset;
        CALL(resident_rand(), 0x801109D8, 6);
        point->z() = u16(self->z()) + (value & spread_mask) - spread_offset;
        CALL(resident_rand(), 0x801109F0, 9);
        {
            const s32 y = u16(self->y()) - (value & spread_mask);
            point->y() = y + y_offset_for_screen();
        }
        CALL(resident_80031220(emitted_effect, point, emission_a2), 0x80110A14, 2);
        CALL(resident_rand(), 0x80110A1C, 3);
        self->emission_countdown() = (value & countdown_mask) + countdown_base;

    raise_level_b:
        JOIN(0x80110A28, 4);
        value = s8(self->level_b());
        if (s32(value) < 0) goto follow_parent;
        BLOCK(0x80110A38, 1);
        self->level_b() = value + level_b_rise;
    follow_parent:
        JOIN(0x80110A3C, 14);
        self->level_a() = u16(parent->level_source()) >> level_source_shift;
        self->x() = parent->x();
        self->y() = parent->y();
        self->z() = parent->z();
    set_byte_01:
        JOIN(0x80110A74, 2);
        self->byte_01() = 1;
        goto finish;

    release:
        BLOCK(0x80110A7C, 2);
        CALL(resident_8007A624(self), 0x80110A84);
    finish:
        BLOCK(0x80110A84, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::parent_emitter

BODY(stage_m, func_80110800, stage_m::parent_emitter::run_parent_emitter());

// An effect that stands at a fixed point while its height eases toward -7018, keeps two waves going and now and then
// makes a burst of resident_80031220 calls around itself: 14 the first time, one after that.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

struct BurstingEffect : EffectActor {
    FIELD(u8, byte_05,
          0x05)  // set to 1 on the first frame that reaches the burst count; while it is 0, a burst makes 14 calls
    FIELD(u8, byte_29, 0x29)
    FIELD(u32, word_3C, 0x3C)      // the address of the record's own +0x54
    FIELD(u32, word_40, 0x40)      // the same
    FIELD(u32, wave_a_word, 0x48)  // cleared whole at the set-up
    FIELD(u16, wave_a, 0x48)
    FIELD(u16, wave_b, 0x4C)
    FIELD(u32, data_address, 0x50)
    FIELD(u32, word_54, 0x54)
    FIELD(s16, burst_timer, 0x58)  // a burst when it falls below 0
    FIELD(u16, wave_phase_a, 0x5A)
    FIELD(u16, wave_phase_b, 0x5C)
};

constexpr Address overlay_data = 0x8013FC14;
constexpr u32 value_54 = 0x10101010;
constexpr s32 start_x = 15032, start_y = -6850, start_z = 5092, start_draw_bias = -10;
constexpr s32 final_y = -7018, easing_shift = 3;
constexpr s32 burst_a0 = 13, burst_a2 = -5, burst_interval = 256;
constexpr s32 first_burst_count = 14, first_burst_shift = 5, later_burst_shift = 6;
constexpr u8 placed = 255;  // the object starts at its final height and runs whatever progress_800BF9BF says

constexpr s32 progress_2 = 2;

constexpr Ref<BurstingEffect> self{s1};
constexpr Int state{v1}, random{v0}, sine{v0}, count{s0}, shift{s2};
constexpr LocalRecord<ShortVector> burst_point{16};

void set_up() {
    self->word_40() = self->word_54().address;
    self->word_3C() = self->word_54().address;
    self->data_address() = overlay_data;
    self->word_54() = value_54;
    set_point(self->short_position(), start_x, start_y, start_z);
    self->draw_bias() = start_draw_bias;
    self->main_state() = Life::running;
    self->byte_05() = 0;
    self->byte_29() = 0;
    self->wave_a_word() = 0;
    self->wave_b() = 0;
    self->burst_timer() = 0;
}

bool runs_freely() { return progress_800BF924 == placed; }

/// A burst point on one axis: the centre plus (v - 0x4000) >> shift.
s32 jitter(s32 centre) { return u16(centre) + ((random - 0x4000) >> (shift & 31)); }

/// Tests the count before a pass, then decrements it.
bool another_pass() {
    const bool more = s32(word(count) << 16) > 0;
    count = count - 1;
    return more;
}

Answer bursting_effect() {
    constexpr Frame frame{48, 24, s1, s3, ra, s2, s0};

    ROUTINE(0x8013725C, 11) {
        frame.open();
        self = a0;
        s3 = self->data_address().address;
        state = self->main_state();
        RUN(0x80137288, 0x801372B0, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x801372B8, 27);
            set_up();
            if (!runs_freely()) goto gated;
            BLOCK(0x80137324, 2);
            self->y() = final_y;
        }
        WHEN(Life::running) {
        }
        WHEN(Life::handing_over, Life::hand_over) goto hand_over;
        else goto done;
        JOIN(0x8013732C, 5);
        if (!runs_freely()) {
        gated:
            BLOCK(0x80137340, 6);
            if (u32(progress_800BF9BF & 0x7F) < progress_2) goto done;
        }
        BLOCK(0x80137358, 2);
        CALL(resident_8002B278(self), 0x80137360, 5);
        if (progress_800BF873 != 0) goto done;
        BLOCK(0x80137374, 4);
        if (self->frame_flag() == 0) goto done;

        BLOCK(0x80137384, 2);
        CALL(resident_rand(), 0x8013738C, 14);
        self->burst_timer() = u16(self->burst_timer()) - (random >> 8);
        self->y() = u16(self->y()) + ((final_y - self->y()) >> easing_shift);
        CALL(resident_sin(s16(self->wave_phase_a())), 0x801373C4, 3);
        self->wave_a() = sine >> 8;
        CALL(resident_rand(), 0x801373D0, 6);
        self->wave_phase_a() += random >> 9;
        CALL(resident_sin(s16(self->wave_phase_b())), 0x801373E8, 3);
        self->wave_b() = sine >> 8;
        CALL(resident_rand(), 0x801373F4, 8);
        self->wave_phase_b() += random >> 8;
        count = 1;
        if (self->byte_05() == 0) {
            BLOCK(0x80137414, 5);
            self->byte_05() = 1;
            count = first_burst_count;
            shift = first_burst_shift;
        } else {
            BLOCK(0x80137428, 1);
            shift = later_burst_shift;
        }
        JOIN(0x8013742C, 4);
        if (self->burst_timer() >= 0) goto done;

        BLOCK(0x8013743C, 3);
        if (another_pass()) {
            BLOCK(0x80137448, 1);
            do {
                JOIN(0x8013744C, 2);
                CALL(resident_rand(), 0x80137454, 8);
                burst_point->x() = jitter(self->x());
                burst_point->y() = u16(self->y());
                CALL(resident_rand(), 0x80137474, 9);
                burst_point->z() = jitter(self->z());
                CALL(resident_80031220(burst_a0, burst_point, burst_a2), 0x80137498, 4);
            } while (another_pass());
        }
        BLOCK(0x801374A8, 5);
        self->burst_timer() = u16(self->burst_timer()) + burst_interval;
        goto done;

    hand_over:
        BLOCK(0x801374BC, 2);
        CALL(resident_8007A624(self), 0x801374C4);
    done:
        BLOCK(0x801374C4, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8013725C, bursting_effect());

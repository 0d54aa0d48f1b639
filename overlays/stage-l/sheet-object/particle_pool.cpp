// The sheet object's particle pool: 200 slots of particles that fall under a fixed gravity while the resident program
// draws them, and a few new ones each call from spawn patterns taken in turn, which fire only while the object's x is
// within their window. From x = 9039 on the object uses a smaller set of far patterns and fewer spawns.
#include "game/draw.h"
#include "game/services.h"
#include "game/stage-l/sheet_object.h"

namespace stage_l::sheet_object {
namespace {

constexpr s32 gravity = 25, visibility_a0 = -50;
/// At or past this x the object takes the far patterns.
constexpr s32 far_patterns_x = 9039;
constexpr s32 near_budget = 8, far_budget = 4;
constexpr u32 near_pattern_count = 10, far_pattern_count = 4;
/// The near patterns start their particles this far out from the object, along the particle's angle.
constexpr s32 start_offset = 100;

/// The pattern counters of the near and the far patterns, kept between calls.
constexpr Cell<u32> particle_phase_a{0x8011CE58}, particle_phase_b{0x8011CE5C};
/// The draw word of a new particle, and the word that goes with every draw call.
constexpr Address new_particle_draw_word = 0x8011B228;
constexpr Cell<u32> word_8011B224{0x8011B224};

/// A near pattern: the angle's base, the horizontal speed's mask and base, the window on x (inclusive) and the
/// start. Patterns 6 to 9 add a random value to `start_z`; 7 to 9 have no upper bound.
struct NearPattern {
    s32 angle_base, speed_mask, speed_base, low_x, high_x, start_y, start_z;
};
constexpr NearPattern near_patterns[near_pattern_count] = {
    {-1024, 31, 9, 7801, 8299, -3446, 9891},  {-1024, 31, 9, 7801, 8299, -3318, 9146},
    {2048, 63, 15, 7501, 9199, -2934, 10736}, {2048, 63, 15, 7501, 9199, -3382, 10985},
    {0, 31, 9, 7501, 9199, -3062, 8592},      {0, 31, 9, 7501, 9199, -3382, 8255},
    {-1024, 31, 9, 7501, 9199, -3382, 6947},  {2048, 31, 9, 7501, 0, -3382, 11011},
    {2048, 31, 9, 7501, 0, -3382, 11011},     {2048, 31, 9, 7501, 0, -3382, 11011},
};
constexpr u32 random_z_from_pattern = 6, unbounded_from_pattern = 7;
constexpr s32 random_z_mask = 1023;

/// The counter's value as the pattern; a value that the pool never stores is taken as the last.
const NearPattern& near_pattern_of(u32 pattern) { return near_patterns[pattern < near_pattern_count ? pattern : 9]; }

/// The far patterns: the angle's base and the start z, to which patterns 2 and 3 add a random value.
constexpr s32 far_angle_base[far_pattern_count] = {0, 2048, -1024, -1024};
constexpr s32 far_start_z[far_pattern_count] = {6952, 7592, 6952, 11734};
constexpr s32 far_z_mask[far_pattern_count] = {0, 0, 511, 255};
constexpr u32 far_pattern_3 = 3;
constexpr s32 pattern_3_low_x = 9747, pattern_3_high_x = 10000, pattern_3_start_y = -2990;
u32 far_index(u32 pattern) { return pattern < far_pattern_count ? pattern : far_pattern_3; }

/// The start y of far patterns 0 to 2, by the object's x: below each bound, the height beside it.
constexpr s32 bound_9437 = 9437, bound_9720 = 9720, bound_10237 = 10237;
constexpr s32 height_below_9437 = -3062, height_below_9720 = -3382, height_below_10237 = -3702,
              height_beyond_10237 = -4022;

constexpr Ref<SheetObject> self{s6};
constexpr Int budget{s7}, new_draw_word{fp}, draw_word{s0}, angle{s0}, speed{s3}, offset_length{s4};
/// Once cos has answered, s0 keeps the cosine over the sine's call; the far patterns start at the object itself,
/// and s4 keeps their sine over the speed's draw.
constexpr Int cosine_kept{s0}, far_sine{s4};
constexpr Cursor<ShortVector> position{s1}, velocity{s2};
constexpr Int slot{s5};
constexpr Local<s16> slot_number{16};

Cell<u32> slot_word() { return Cell<u32>{u32(slot)}; }

/// Moves a near pattern's particle out along its angle; `cosine` and `sine` are 4096 to one.
void move_out(s32 cosine, s32 sine) {
    const s32 along_x = mul(cosine, offset_length) >> 12;
    position->x() = position->x() + along_x;
    const s32 along_z = mul(sine, offset_length) >> 12;
    position->z() = position->z() + along_z;
}

/// Gives the particle its horizontal velocity along its angle, and makes it live.
void set_off(s32 cosine, s32 sine) {
    velocity->x() = mul(cosine, speed) >> 12;
    velocity->z() = mul(sine, speed) >> 12;
    slot_word() = new_draw_word;
}

/// a0: the sheet object.
Answer run_particle_pool() {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x801104D0, 14) {
        frame.open();
        self = a0;
        CALL(resident_800329E0(6), 0x80110508, 12);
        budget = self->place_x() < far_patterns_x ? near_budget : far_budget;
        screen_extra_word = 0;
        slot_number = 0;
        new_draw_word = new_particle_draw_word;

        do {
            JOIN(0x80110538, 14);
            {
                const s32 i = slot_number;
                slot = particle_slot_table[i].address;
                position = particle_pos_table[i];
                velocity = particle_vel_table[i];
            }
            draw_word = slot_word();
            if (draw_word == 0) goto spawn;

            // A live particle moves, its vy grows by the gravity, and it is drawn while resident_800317CC answers 0.
            BLOCK(0x80110570, 25);
            {
                const s16 x = position->x(), vx = velocity->x();
                position->x() = x + vx;
                const s16 y = position->y(), vy = velocity->y();
                position->y() = y + vy;
                const s16 z = position->z(), vz = velocity->z();
                position->z() = z + vz;
            }
            velocity->y() = velocity->y() + gravity;
            gte::load(gte::VXY0, position->xy_word());
            gte::load(gte::VZ0, position->z_word());
            CALL(resident_800317CC(visibility_a0), 0x801105D4, 2);
            if (v0 != 0) goto end_particle;

            BLOCK(0x801105DC, 12);
            screen_second_scale_word = screen_scale_word;
            screen_extra_word = 0;
            a3 = screen_second_scale_word.address;
            CALL(resident_80027A4C(draw_word, word_8011B224), 0x8011060C, 2);
            slot_word() = v0;
            goto next_slot;

        end_particle:
            BLOCK(0x80110614, 2);
            slot_word() = 0;
            goto next_slot;

        spawn:
            BLOCK(0x8011061C, 4);
            if (self->place_x() >= far_patterns_x) goto far_spawn;

            // ---- near patterns ----
            BLOCK(0x8011062C, 2);
            if (budget < 1) goto next_slot;

            BLOCK(0x80110634, 6);
            v1 = particle_phase_a + 1;
            if (u32(v1) >= near_pattern_count) {
                BLOCK(0x8011064C, 1);
                v1 = 0;
            }
            JOIN(0x80110650, 4);
            particle_phase_a = v1;
            budget = budget - 1;
            CALL(resident_rand(), 0x80110660, 40);
            angle = (v0 & 0x7FF) + near_pattern_of(particle_phase_a).angle_base;
            CALL(resident_rand(), 0x80110700, 40);
            {
                const NearPattern& pattern = near_pattern_of(particle_phase_a);
                speed = (v0 & pattern.speed_mask) + pattern.speed_base;
                // Patterns 0 to 6 test x unsigned within their window, the others signed against its low end.
                const bool inside =
                    particle_phase_a >= unbounded_from_pattern
                        ? self->place_x() >= pattern.low_x
                        : u32(u16(self->place_x()) - pattern.low_x) < u32(pattern.high_x - pattern.low_x + 1);
                if (!inside) goto next_slot;
            }

            BLOCK(0x801107A0, 3);
            if (particle_phase_a >= random_z_from_pattern) {
                BLOCK(0x801107AC, 2);
                CALL(resident_rand(), 0x801107B4, 10);
                position->z() = (v0 & random_z_mask) + near_pattern_of(particle_phase_a).start_z;
            }
            JOIN(0x801107DC, 2);
            CALL(resident_rand(), 0x801107E4, 12);
            if (particle_phase_a >= unbounded_from_pattern) goto start_lowered_by_vy;

            BLOCK(0x80110814, 16);
            position->x() = u16(self->place_x());
            position->y() = near_pattern_of(particle_phase_a).start_y;
            if (particle_phase_a < random_z_from_pattern) position->z() = near_pattern_of(particle_phase_a).start_z;
            velocity->y() = particle_phase_a == random_z_from_pattern ? -(v0 & 31) - 32 : -(v0 & 31);
            offset_length = start_offset;
            CALL(resident_cos(angle), 0x80110854, 3);
            a0 = angle;
            cosine_kept = v0;
            CALL(resident_sin(a0), 0x80110860, 48);
            move_out(cosine_kept, v0);
            set_off(cosine_kept, v0);
            goto next_slot;

            // Patterns 7 to 9: the start height is lowered by the vertical speed.
        start_lowered_by_vy:
            BLOCK(0x80110920, 11);
            v0 = -(v0 & 63) - 48;
            position->x() = u16(self->place_x());
            position->y() = near_pattern_of(particle_phase_a).start_y;
            velocity->y() = v0;
            offset_length = start_offset;
            v1 = position->y();
            ENTRY(0x80110938, 5);
            a0 = angle;
            v1 = v1 - v0;
            position->y() = v1;
            CALL(resident_cos(a0), 0x8011094C, 3);
            a0 = angle;
            cosine_kept = v0;
            CALL(resident_sin(a0), 0x80110958, 30);
            move_out(cosine_kept, v0);
            set_off(cosine_kept, v0);
            goto next_slot;

            // ---- far patterns ----
        far_spawn:
            BLOCK(0x801109D0, 2);
            if (budget < 1) goto next_slot;

            BLOCK(0x801109D8, 6);
            v1 = particle_phase_b + 1;
            if (u32(v1) >= far_pattern_count) {
                BLOCK(0x801109F0, 1);
                v1 = 0;
            }
            JOIN(0x801109F4, 5);
            particle_phase_b = v1;
            budget = budget - 1;
            if (particle_phase_b == far_pattern_3) {
                BLOCK(0x80110A08, 8);
                if (u32(u16(self->place_x()) - pattern_3_low_x) >= u32(pattern_3_high_x - pattern_3_low_x + 1))
                    goto next_slot;
            }
            BLOCK(0x80110A28, 2);
            CALL(resident_rand(), 0x80110A30, 16);
            angle = (v0 & 0x7FF) + far_angle_base[far_index(particle_phase_b)];
            if (far_z_mask[far_index(particle_phase_b)] != 0) {
                BLOCK(0x80110A70, 2);
                CALL(resident_rand(), 0x80110A78, 10);
                const u32 p = far_index(particle_phase_b);
                position->z() = (v0 & far_z_mask[p]) + far_start_z[p];
                goto draw_vy;
            }
            BLOCK(0x80110AA0, 6);
            position->z() = far_start_z[far_index(particle_phase_b)];
        draw_vy:
            JOIN(0x80110AB8, 2);
            CALL(resident_rand(), 0x80110AC0, 8);
            velocity->y() = -(v0 & 31);
            position->x() = u16(self->place_x());
            if (particle_phase_b == far_pattern_3) goto pattern_3_height;

            BLOCK(0x80110AE0, 4);
            if (self->place_x() < bound_9437) {
                BLOCK(0x80110AF0, 2);
                v1 = height_below_9437;
                goto store_height;
            }
            BLOCK(0x80110AF8, 4);
            if (self->place_x() < bound_9720) {
                BLOCK(0x80110B08, 2);
                v1 = height_below_9720;
                goto store_height;
            }
            BLOCK(0x80110B10, 4);
            if (self->place_x() < bound_10237) {
                BLOCK(0x80110B20, 2);
                v1 = height_below_10237;
                goto store_height;
            }
            BLOCK(0x80110B28, 2);
            v1 = height_beyond_10237;
            goto store_height;
        pattern_3_height:
            BLOCK(0x80110B30, 1);
            v1 = pattern_3_start_y;
        store_height:
            JOIN(0x80110B34, 6);
            position->y() = v1;
            CALL(resident_cos(angle), 0x80110B4C, 3);
            a0 = angle;
            cosine_kept = v0;
            CALL(resident_sin(a0), 0x80110B58, 3);
            far_sine = v0;
            CALL(resident_rand(), 0x80110B64, 59);
            speed = (v0 & 31) + 9;
            set_off(cosine_kept, far_sine);

        next_slot:
            JOIN(0x80110C50, 9);
            slot_number = slot_number + 1;
        } while (slot_number < particle_slot_count);

        BLOCK(0x80110C74, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::sheet_object

BODY(stage_l, func_801104D0, stage_l::sheet_object::run_particle_pool());

// Three groups of images at fixed positions: eight sprites on two interleaved lines, while the record's byte +5 is 36
// or more eight more in a vertical column, and ten particle emitters on the same pair of lines. And a handler that
// counts byte +5 of its record up to 36.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

// Steps a record through its life states while counting its runs, and draws image groups for a
// record through the resident drawing calls. The drawer puts its record in s5 first, then runs the
// lines, the column when byte +5 allows it, and the emitters. The groups share one frame slot for
// their image table, so each group sets it before its own loop. Every loop works out a point from
// running sums, hands it to the resident calls and draws an image unless the last of those calls
// reports a skip.
struct CountedRecord : EffectActor {
    FIELD(u8, step_counter, 0x05)
};

Answer count_to_36() {
    constexpr Frame frame{24, 16, ra};
    constexpr int step_limit = 36, value_minus_330 = -330;
    constexpr Ref<CountedRecord> self{a0};
    // Both names stand for v1, so the state is lost once the counter is loaded; tests of the state
    // have to come before that.
    constexpr Int state{v1}, step_counter{v1};

    STORES(0x8011B87C, 0x8011B8BC, 0x8011B8C0, 0x8011B8C4, 0x8011B8D0, 0x8011B8E4);
    ROUTINE(0x8011B878, 6) {
        frame.open();
        state = self->main_state(), a1 = 1;
        v0 = state < Life::state_2;  // the first test's delay slot: a state of 4 or more returns with it
        RUN(0x8011B890, 0x8011B8B4, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::state_1) {
            // Set-up runs on into the counting below, so the first run already leaves the counter
            // at 1 and the 36th leaves it at 36.
            if (state == Life::set_up) {
                BLOCK(0x8011B8BC, 3);
                self->depth_offset() = v0 = value_minus_330;
                self->main_state() = Life::state_1;
                self->step_counter() = 0;
            }
            JOIN(0x8011B8C8, 6);
            step_counter = self->step_counter();
            // Raised on every run in these two states, also after the counter has stopped.
            self->frame_flag() = true;
            v0 = step_counter + 1;  // worked out under the test, so the count that stays returns with it too
            // A counter of 35 is still raised to 36, while 36 is left alone, so the byte cannot
            // run on and wrap to 0.
            if (step_counter < step_limit) {
                BLOCK(0x8011B8E0, 2);
                self->step_counter() = v0;
            }
        }
        WHEN(Life::state_2, Life::state_3) {
            BLOCK(0x8011B8E8, 2);
            CALL(resident_8007A624(self), 0x8011B8F0);
        }
        BLOCK(0x8011B8F0, 4);
        return frame.ret();
    }
}

// ---- drawing ----

struct ImageGroupRecord : EffectActor {
    FIELD(u8, byte_05, 0x05)
};

// The lines start at one point: odd sprites and emitters lie along one, even ones along the other.
constexpr int odd_line_x = -1074, odd_line_z = 535, even_line_x = 1088, even_line_z = -543;

constexpr int sprite_count = 8, sprite_image_count = 6, sprite_entry_size = 8, emitter_count = 10;
constexpr Address sprite_table = 0x80143C5C;
constexpr int column_from = 36;  // of byte +5

// The helpers below take no record argument and read it from s5, so s5 must keep its value until
// the whole drawer is done.
constexpr Ref<ImageGroupRecord> self{s5};
// The skip answer is whatever the last call left in v0, so it has to be tested before anything
// else writes v0.
constexpr Int image_index{s0}, skip{v0};
constexpr LocalRecord<ShortVector> point{16};
constexpr Local<u32> image_table{40};

Call call_800318A0(Ptr<ShortVector> point) { return resident_800318A0(point, resident_800A1CD4, self->rotation()); }

void start_sprites() {
    set_dqa_6_dqb_0();
    const u32 counter = frame_counter;
    // The remainder of the counter divided by 6: a counter of 10 starts at image 4, and eight
    // sprites then show 4, 5, 0, 1, 2, 3, 4, 5.
    image_index = counter - divide_unsigned_by<sprite_image_count>(counter) * sprite_image_count;
    image_table = sprite_table;
}

/// Draws at the point, its scale shifted up, and goes on to the next image. Blocks 6, 2, 17, 4, 1; last at 0x74.
Answer draw_sprite(int scale_shift) {
    SECTION(0) {
        CALL(call_800318A0(point), 0x00, 6);
        load_point(point);
        CALL(resident_800317CC(self->depth_offset()), 0x18, 2);
        if (!skip) {
            BLOCK(0x20, 17);
            drawing_word_90 = 0;
            // A shift of 2, used on the lines, makes the scale four times as large; a shift of 1,
            // used in the column, doubles it.
            set_scale_words(drawing_word_84 << scale_shift);
            CALL(resident_800328BC(self, image_table + word(image_index) * sprite_entry_size), 0x64);
        }
        BLOCK(0x64, 4);
        // Moves on for a skipped sprite too, so a skip does not change the images of the sprites
        // after it.
        if (++image_index >= sprite_image_count) {
            BLOCK(0x74, 1);
            image_index = 0;
        }
        return done();
    }
}

Answer draw_sprites_on_lines() {
    constexpr int start_x = 13258, start_y = -10608, start_z = 7695, step_y = 40;
    // Running sums, each a multiple of `index`.
    constexpr Int index{s1}, odd_z_and_index{s2}, minus_odd_x{s3}, even_x{s4}, minus_even_z{s6}, y_sum{s7}, y{fp};
    constexpr Int eightfold{v0};

    SECTION(0x801179B8) {
        start_sprites();
        index = 0, odd_z_and_index = 0, minus_odd_x = 0, even_x = 0, minus_even_z = 0, y_sum = 0, y = start_y;
        do {
            JOIN(0x801179B8, 3);
            // Index 0 takes the even branch with all sums at zero, so the first sprite lies
            // exactly at the start point.
            if (index & 1) {
                BLOCK(0x801179C4, 2);
                eightfold = -word(minus_odd_x);
                PASS(0x801179CC, 1, eightfold < 0);
                JOIN(0x801179D0, 4);
                point->x() = eightfold / sprite_count;
                // The sum grows by 536 a step, so taking the index away leaves 535 × index. At
                // index 1 that gives a z offset of 535 / 8 = 66 and a final z of 7761.
                eightfold = word(odd_z_and_index) - index;
            } else {
                BLOCK(0x801179E0, 2);
                point->x() = even_x;
                eightfold = -word(minus_even_z);
            }
            JOIN(0x801179E8, 2);
            PASS(0x801179F0, 1, eightfold < 0);
            JOIN(0x801179F4, 15);
            point->z() = eightfold / sprite_count;
            point->y() = y_sum;
            // Replaces the sum stored just before: y already includes the start, so index 2 lies
            // at -10608 + 80 = -10528.
            point->y() = y;
            point->x() += start_x;
            point->z() += start_z;
            RUN(0x80117A30, 0x80117AA4, draw_sprite(2));
            JOIN(0x80117AA8, 9);
            y += step_y, y_sum += step_y;
            // 1088 / 8 is exactly 136, so even x can be summed in finished steps; the other sums
            // stay eightfold and are divided once per sprite, which keeps rounding errors from
            // adding up.
            even_x += even_line_x / sprite_count, minus_even_z -= even_line_z;
            minus_odd_x -= odd_line_x, odd_z_and_index += odd_line_z + 1;
        } while (++index < sprite_count);
        return done();
    }
}

Answer draw_column() {
    constexpr int column_x = 11714, column_base_y = -8703, column_z = 8500, column_step = 1655;
    constexpr Int index{s2}, eightfold_height{s1};

    SECTION(0x80117AE0) {
        BLOCK(0x80117AE0, 21);
        // Needed again because the lines have moved the image index on by eight; without it the
        // column would start two images further along.
        start_sprites();
        index = 0, eightfold_height = 0;
        do {
            JOIN(0x80117B34, 5);
            point->x() = column_x;
            PASS(0x80117B48, 1, eightfold_height > 0);
            JOIN(0x80117B4C, 9);
            // The height is divided after summing: index 1 gives -8703 - 206 = -8909, and index 7
            // gives -8703 - 1448 = -10151.
            point->y() = column_base_y - eightfold_height / sprite_count;
            point->z() = column_z;
            RUN(0x80117B70, 0x80117BE4, draw_sprite(1));
            JOIN(0x80117BE8, 4);
            eightfold_height += column_step;
        } while (++index < sprite_count);
        BLOCK(0x80117BF8, 1);
        return done();
    }
}

namespace emitters {

constexpr int start_x = 13256, start_y = -10458, start_z = 7691, step_y = 32;
constexpr int rise_base = 48, age_factor = 3;

// The generator takes over s0 from the sprites' image index, so the emitters can only run once
// sprite drawing is finished.
constexpr Int generator{s0}, index{s3}, age{s1}, direction{s2}, radius{s4};
// Running sums: the lines' lengths times `index`.
constexpr Int even_x{fp}, odd_z{s7}, odd_x{s6};
constexpr Local<s32> even_z{56};

constexpr LocalRecord<ShortVector> particle{24}, emitter{32};
constexpr Local<s32> rise_term{44};
constexpr Local<u32> tenth{48}, particle_address{52};

void draw_numbers() {
    // Four numbers are drawn per particle in a fixed order. Adding, dropping or reordering a draw
    // changes this particle and all those after it.
    const s32 radius_factor = draw_number(generator) & 63;
    // Ranges from 48 down to -15, so the linear part of the height can have either sign.
    rise_term = rise_base - (draw_number(generator) & 63);
    direction = draw_number(generator);
    age = particle_age(draw_number(generator));
    radius = mul(age, radius_factor);
}

Answer draw_particle() {
    constexpr Int x0{a1}, z0{a2};
    constexpr Int z_offset{a3};  // still there when the particle is placed

    SECTION(0x80117C44) {
        JOIN(0x80117C44, 32);
        draw_numbers();
        if (index & 1) {
            BLOCK(0x80117CC4, 12);
            // The sums hold whole line lengths times the index. At index 5, x is -5370 / 10 = -537
            // and z is 2675 / 10 = 267, which puts the emitter at x 12719 and z 7958.
            x0 = divide_by<emitter_count>(odd_x);
            z0 = divide_by<emitter_count>(odd_z);
        } else {
            BLOCK(0x80117CF4, 11);
            x0 = divide_by<emitter_count>(even_x);
            z0 = divide_by<emitter_count>(even_z);
        }
        JOIN(0x80117D20, 17);
        emitter->x() = x0;
        emitter->z() = z0;
        emitter->y() = step_y * word(index);
        emitter->y() = step_y * word(index) + start_y;
        emitter->x() += start_x;
        emitter->z() += start_z;
        CALL(resident_cos(direction), 0x80117D64, 8);
        particle->x() = emitter->x() + fixed_mul(v0, radius);
        CALL(resident_sin(direction), 0x80117D84, 20);
        z_offset = fixed_mul(v0, radius);
        particle->z() = emitter->z() + z_offset;
        // Quadratic in age: with a rise term of -15, age 4 gives 4 × (12 - 15) = -12 and age 10
        // gives 10 × (30 - 15) = 150, so such a particle turns back on its way.
        particle->y() = emitter->y() + mul(age, age_factor * age + rise_term);
        CALL(call_800318A0(particle), 0x80117DD4, 7);
        load_point(Ptr<ShortVector>{particle_address});
        CALL(resident_800317CC(self->depth_offset()), 0x80117DF0, 2);
        if (skip) return done();
        BLOCK(0x80117DF8, 14);
        drawing_word_90 = 0;
        copy_drawing_word_84_to_88();
        // Age also picks the image, so the picture and the distance from the emitter advance
        // together.
        return leave_to_callee(
            resident_80027A4C(image_table + age * resident_frame_size, resident_frame_table.front_word()), 0x80117E30);
    }
}

Answer draw() {
    SECTION(0x80117BFC) {
        JOIN(0x80117BFC, 18);
        // Starting from the same seed on each call gives every particle the same draws again, so
        // its path does not jump between frames.
        generator = fixed_seed;
        set_dqa_6_dqb_0();
        image_table = resident_frame_table.frames();
        tenth = reciprocal(emitter_count, 31), particle_address = particle;
        index = 0, even_x = 0, odd_z = 0, odd_x = 0, even_z = 0;
        do {
            RUN(0x80117C44, 0x80117DF8, draw_particle());
            BLOCK(0x80117E30, 9);
            // Both lines' sums advance on every pass, though a particle reads only one pair; this
            // keeps each sum equal to length × index.
            even_x += even_line_x, odd_z += odd_line_z, odd_x += odd_line_x, even_z += even_line_z;
        } while ((v0 = ++index < emitter_count));  // the last test leaves 0 in v0 for the caller
        return done();
    }
}

}  // namespace emitters

Answer draw_image_groups() {
    // The saved registers start at offset 64, so frame locals must end below it; the highest one
    // here is the word at 56.
    constexpr Frame frame{104, 64, s5, ra, fp, s7, s6, s4, s3, s2, s1, s0};

    STORES(0x80117924, 0x8011792C, 0x80117930, 0x80117934, 0x80117938, 0x8011793C, 0x80117940, 0x80117944, 0x80117948,
           0x8011794C, 0x80117998, 0x801179D4, 0x801179E0, 0x801179F8, 0x80117A14, 0x80117A18, 0x80117A24, 0x80117A2C,
           0x80117A6C, 0x80117A88, 0x80117A90, 0x80117B14, 0x80117B38, 0x80117B60, 0x80117B6C, 0x80117BAC, 0x80117BC8,
           0x80117BD0, 0x80117C34, 0x80117C38, 0x80117C3C, 0x80117C40, 0x80117C98, 0x80117D20, 0x80117D30, 0x80117D3C,
           0x80117D44, 0x80117D58, 0x80117D60, 0x80117D80, 0x80117DC0, 0x80117DD0, 0x80117E18, 0x80117E2C, 0x80117E50);
    ROUTINE(0x80117920, 38) {
        frame.open();
        self = a0;
        RUN(0x801179B8, 0x80117AA8, draw_sprites_on_lines());
        BLOCK(0x80117ACC, 5);
        if (self->byte_05() >= column_from) RUN(0x80117AE0, 0x80117BF8, draw_column());
        RUN(0x80117BFC, 0x80117E30, emitters::draw());
        BLOCK(0x80117E54, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80117920, draw_image_groups());
BODY(stage_a, func_8011B878, count_to_36());

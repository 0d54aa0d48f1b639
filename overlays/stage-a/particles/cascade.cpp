// The cascade: foam and falling drops along its two arms, and after a while a column of foam further down.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

struct Cascade : EffectActor {
    // Written by cascade() and read by draw_cascade(), which adds the foam column once the count
    // has reached column_delay. A byte that went on counting would wrap to 0 after 255 and make
    // the column vanish for 36 runs.
    FIELD(u8, frames_run, 0x05)  // stops at column_delay
};

constexpr int column_delay = 36;

// Draws nothing itself: it keeps the depth bias and the run count in the record, and
// draw_cascade() reads both from there.
Answer cascade() {
    constexpr Frame frame{24, 16, ra};
    constexpr int depth_offset = -330;
    constexpr Ref<Cascade> self{a0};
    // Both names stand for v1, so the state is lost when the count is loaded. By then the case has
    // been chosen.
    constexpr Int state{v1}, frames_run{v1};

    STORES(0x8011B87C, 0x8011B8BC, 0x8011B8C0, 0x8011B8C4, 0x8011B8D0, 0x8011B8E4);
    ROUTINE(0x8011B878, 6) {
        frame.open();
        state = self->main_state(), a1 = 1;
        v0 = state < Life::state_2;  // the first test's delay slot: an idle state returns with it
        RUN(0x8011B890, 0x8011B8B4, section::pass_effect_tree(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011B8BC, 3);
                self->depth_bias() = v0 = depth_offset;
                self->main_state() = Life::running;
                // The set-up run goes on into the counting below and leaves 1 here, so the count
                // reaches 36 at the end of the 36th run.
                self->frames_run() = 0;
            }
            JOIN(0x8011B8C8, 6);
            frames_run = self->frames_run();
            self->frame_flag() = true;
            v0 = frames_run + 1;  // worked out under the test, so the count that stays returns with it too
            // A count of 35 is still raised to 36; at 36 the test fails and the stored value
            // stays.
            if (frames_run < column_delay) {
                BLOCK(0x8011B8E0, 2);
                self->frames_run() = v0;
            }
        }
        WHEN(Life::state_2, Life::released) {
            BLOCK(0x8011B8E8, 2);
            CALL(release_actor(self), 0x8011B8F0);
        }
        BLOCK(0x8011B8F0, 4);
        return frame.ret();
    }
}

// ---- drawing ----

// The arms start at one point: odd sprites and drops lie along one, even ones along the other.
constexpr int odd_arm_x = -1074, odd_arm_z = 535, even_arm_x = 1088, even_arm_z = -543;

constexpr int foam_count = 8, foam_image_count = 6, foam_image_size = 8, drop_count = 10;
constexpr Address foam_images = 0x80143C5C;

// The drawing steps read the record from this register, which draw_cascade() loads first.
constexpr Ref<Cascade> self{s5};
// `hidden` is the result that project_effect_point leaves in v0, so it must be tested before
// anything else writes v0.
constexpr Int foam_image{s0}, hidden{v0};
constexpr LocalRecord<ShortVector> foam_point{16};
// Shared by the foam and the drops, each of which sets it to its own images before drawing.
constexpr Local<u32> images{40};

Call place_point(Ptr<ShortVector> point) { return place_effect(point, resident_800A1CD4, self->rotation()); }

void start_foam() {
    set_size_slope();
    const u32 passes = run_pass_count;
    // The remainder of the pass count divided by 6: for 20 passes it is 20 - 3 * 6 = 2. The first
    // sprite thus moves on one image whenever run_pass_count goes up by one.
    foam_image = passes - divide_unsigned_by<foam_image_count>(passes) * foam_image_count;
    images = foam_images;
}

/// Draws at foam_point, enlarged by a shift, and goes on to the next image. Blocks 6, 2, 17, 4, 1; last at 0x74.
Answer draw_foam(int enlargement) {
    SECTION(0) {
        CALL(place_point(foam_point), 0x00, 6);
        load_point(foam_point);
        CALL(project_effect_point(self->depth_bias()), 0x18, 2);
        if (!hidden) {
            BLOCK(0x20, 17);
            draw_param = 0;
            // A shift of 2, used along the arms, draws four times as large; the column's shift of
            // 1 draws twice as large.
            set_draw_scale(draw_scale_x << enlargement);
            CALL(draw_effect_sprite(self, images + word(foam_image) * foam_image_size), 0x64);
        }
        BLOCK(0x64, 4);
        // Stepped even when the sprite was hidden, so the images of the later sprites do not
        // depend on which ones are visible. Comparing is enough to wrap, as start_foam() leaves a
        // value from 0 to 5.
        if (++foam_image >= foam_image_count) {
            BLOCK(0x74, 1);
            foam_image = 0;
        }
        return done();
    }
}

Answer draw_foam_along_arms() {
    constexpr int start_x = 13258, start_y = -10608, start_z = 7695, step_y = 40;
    // Running sums, each a multiple of `index`.
    constexpr Int index{s1}, odd_z_and_index{s2}, minus_odd_x{s3}, even_x{s4}, minus_even_z{s6}, descent{s7}, y{fp};
    constexpr Int eightfold{v0};

    SECTION(0x801179B8) {
        start_foam();
        index = 0, odd_z_and_index = 0, minus_odd_x = 0, even_x = 0, minus_even_z = 0, descent = 0, y = start_y;
        do {
            JOIN(0x801179B8, 3);
            if (index & 1) {
                BLOCK(0x801179C4, 2);
                eightfold = -word(minus_odd_x);
                // Only a negative dividend goes through this extra block, which belongs to
                // rounding toward zero. For index 3 the dividend is -3222 and the quotient -402,
                // where a bare shift by 3 would give -403.
                PASS(0x801179CC, 1, eightfold < 0);
                JOIN(0x801179D0, 4);
                foam_point->x() = eightfold / foam_count;
                // The sum grows by 536 a step, one more than the arm's 535, so taking off the
                // index restores the multiple of 535. For index 3 that is 1608 - 3 = 1605, and an
                // eighth of it is 200.
                eightfold = word(odd_z_and_index) - index;
            } else {
                BLOCK(0x801179E0, 2);
                foam_point->x() = even_x;
                eightfold = -word(minus_even_z);
            }
            JOIN(0x801179E8, 2);
            PASS(0x801179F0, 1, eightfold < 0);
            JOIN(0x801179F4, 15);
            foam_point->z() = eightfold / foam_count;
            foam_point->y() = descent;
            foam_point->y() = y;
            // Until here x and z hold only the distance along the arm. y needs no such addition,
            // since its running sum began at start_y.
            foam_point->x() += start_x;
            foam_point->z() += start_z;
            RUN(0x80117A30, 0x80117AA4, draw_foam(2));
            JOIN(0x80117AA8, 9);
            y += step_y, descent += step_y;
            // 1088 divides evenly by 8, so even_x can hold the finished offset. 543 does not, so
            // its whole multiples are summed and divided for each sprite, which keeps rounding
            // errors from piling up.
            even_x += even_arm_x / foam_count, minus_even_z -= even_arm_z;
            minus_odd_x -= odd_arm_x, odd_z_and_index += odd_arm_z + 1;
        } while (++index < foam_count);
        return done();
    }
}

Answer draw_foam_column() {
    constexpr int column_x = 11714, foot_y = -8703, column_z = 8500, column_height = 1655;
    constexpr Int index{s2}, eightfold_height{s1};

    SECTION(0x80117AE0) {
        BLOCK(0x80117AE0, 21);
        start_foam();
        index = 0, eightfold_height = 0;
        do {
            JOIN(0x80117B34, 5);
            foam_point->x() = column_x;
            // Skipped for the first sprite only, whose height is 0.
            PASS(0x80117B48, 1, eightfold_height > 0);
            JOIN(0x80117B4C, 9);
            // y runs from -8703 at index 0 to -8703 - 11585 / 8 = -10151 at index 7, so the last
            // sprite stops an eighth short of column_height.
            foam_point->y() = foot_y - eightfold_height / foam_count;
            foam_point->z() = column_z;
            RUN(0x80117B70, 0x80117BE4, draw_foam(1));
            JOIN(0x80117BE8, 4);
            eightfold_height += column_height;
        } while (++index < foam_count);
        BLOCK(0x80117BF8, 1);
        return done();
    }
}

namespace drops {

constexpr int start_x = 13256, start_y = -10458, start_z = 7691, step_y = 32;
// The starting fall speed is this less a random 0 to 63, so it lies between -15 and 48, and some
// drops first move against the fall.
constexpr int greatest_fall_speed = 48, gravity = 3;

constexpr Int generator{s0}, index{s3}, age{s1}, direction{s2}, distance{s4};
// Running sums: the arms' lengths times `index`.
constexpr Int even_x{fp}, odd_z{s7}, odd_x{s6};
constexpr Local<s32> even_z{56};

constexpr LocalRecord<ShortVector> drop{24}, source{32};
constexpr Local<s32> fall_speed{44};
constexpr Local<u32> tenth{48}, drop_address{52};

// Takes four numbers from the generator for each drop. Their number and order matter: another draw
// in between would change this drop and all those after it.
void choose_flight() {
    const s32 outward_speed = draw_number(generator) & 63;
    fall_speed = greatest_fall_speed - (draw_number(generator) & 63);
    direction = draw_number(generator);
    age = particle_age(draw_number(generator));
    distance = mul(age, outward_speed);
}

Answer draw_drop() {
    constexpr Int x{a1}, z{a2};
    constexpr Int z_offset{a3};  // still there when the drop is placed

    SECTION(0x80117C44) {
        JOIN(0x80117C44, 32);
        choose_flight();
        // The sums hold index times the arm's length, so a tenth of them is the place on the arm.
        // For index 5 that gives x = -5370 / 10 = -537 and z = 2675 / 10 = 267, before the start
        // is added.
        if (index & 1) {
            BLOCK(0x80117CC4, 12);
            x = divide_by<drop_count>(odd_x);
            z = divide_by<drop_count>(odd_z);
        } else {
            BLOCK(0x80117CF4, 11);
            x = divide_by<drop_count>(even_x);
            z = divide_by<drop_count>(even_z);
        }
        JOIN(0x80117D20, 17);
        source->x() = x;
        source->z() = z;
        source->y() = step_y * word(index);
        source->y() = step_y * word(index) + start_y;
        source->x() += start_x;
        source->z() += start_z;
        CALL(resident_cos(direction), 0x80117D64, 8);
        // The drop leaves its place on the arm in a random direction in the x-z plane, by the
        // distance that choose_flight() worked out as age times speed.
        drop->x() = source->x() + fixed_mul(v0, distance);
        CALL(resident_sin(direction), 0x80117D84, 20);
        z_offset = fixed_mul(v0, distance);
        drop->z() = source->z() + z_offset;
        // The fall is age * (3 * age + fall_speed): at age 10 with a speed of 48 it is 10 * 78 =
        // 780.
        drop->y() = source->y() + mul(age, gravity * age + fall_speed);
        CALL(place_point(drop), 0x80117DD4, 7);
        load_point(Ptr<ShortVector>{drop_address});
        CALL(project_effect_point(self->depth_bias()), 0x80117DF0, 2);
        // Leaves this drop only; the loop in draw() still steps its sums and goes on to the next.
        if (hidden) return done();
        BLOCK(0x80117DF8, 14);
        draw_param = 0;
        keep_draw_scale_square();
        // The age also picks the image, so it has to stay within the frames of
        // particle_frame_table.
        return leave_to_callee(draw_image(particle_frame_table, images + age * particle_frame_size), 0x80117E30);
    }
}

Answer draw() {
    SECTION(0x80117BFC) {
        JOIN(0x80117BFC, 18);
        // Starting from the same seed on every pass gives each drop the same draws again, so it
        // keeps its direction and speeds from pass to pass.
        generator = fixed_seed;
        set_size_slope();
        images = particle_frame_table.frames();
        tenth = reciprocal(drop_count, 31), drop_address = drop;
        index = 0, even_x = 0, odd_z = 0, odd_x = 0, even_z = 0;
        do {
            RUN(0x80117C44, 0x80117DF8, draw_drop());
            BLOCK(0x80117E30, 9);
            // Stepped after every drop, hidden or not, so that the sums stay equal to index times
            // the arm's length.
            even_x += even_arm_x, odd_z += odd_arm_z, odd_x += odd_arm_x, even_z += even_arm_z;
        } while ((v0 = ++index < drop_count));  // the last test leaves 0 in v0 for the caller
        return done();
    }
}

}  // namespace drops

// Does not look at main_state: it relies on cascade() having set the depth bias and the run count.
Answer draw_cascade() {
    constexpr Frame frame{104, 64, s5, ra, fp, s7, s6, s4, s3, s2, s1, s0};

    STORES(0x80117924, 0x8011792C, 0x80117930, 0x80117934, 0x80117938, 0x8011793C, 0x80117940, 0x80117944, 0x80117948,
           0x8011794C, 0x80117998, 0x801179D4, 0x801179E0, 0x801179F8, 0x80117A14, 0x80117A18, 0x80117A24, 0x80117A2C,
           0x80117A6C, 0x80117A88, 0x80117A90, 0x80117B14, 0x80117B38, 0x80117B60, 0x80117B6C, 0x80117BAC, 0x80117BC8,
           0x80117BD0, 0x80117C34, 0x80117C38, 0x80117C3C, 0x80117C40, 0x80117C98, 0x80117D20, 0x80117D30, 0x80117D3C,
           0x80117D44, 0x80117D58, 0x80117D60, 0x80117D80, 0x80117DC0, 0x80117DD0, 0x80117E18, 0x80117E2C, 0x80117E50);
    ROUTINE(0x80117920, 38) {
        frame.open();
        self = a0;
        // The foam comes before the drops because both use s0, first as the image number and then
        // as the generator.
        RUN(0x801179B8, 0x80117AA8, draw_foam_along_arms());
        BLOCK(0x80117ACC, 5);
        if (self->frames_run() >= column_delay) RUN(0x80117AE0, 0x80117BF8, draw_foam_column());
        RUN(0x80117BFC, 0x80117E30, drops::draw());
        BLOCK(0x80117E54, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80117920, draw_cascade());
BODY(stage_a, func_8011B878, cascade());

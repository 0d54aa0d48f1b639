// The spiral column effect, which in state 1 runs only while the main actor's byte +0x2A is 39: twelve particle
// heights move from a random negative start toward -900 and wrap, a level and a spread ease toward their targets, and a
// pulse restarts every 41 frames; and its drawing: two models, a spiral and the particles' streaks. This routine never
// writes states 2 and 3.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

// The state that behaviour advances and the drawer only reads. It starts at +0x50 of the record,
// so the twelve particle heights fill +0x5C to +0x73.
struct Column : Record {
    // Signed, because a pulse starts when the count drops to -1. From 40 that takes 41 decrements.
    FIELD(s8, pulse_countdown, 0x00)
    FIELD(s8, level, 0x01)
    FIELD(s16, spread, 0x02)
    FIELD(u8, pulse_step, 0x04)
    FIELD(s8, pulse_length, 0x05)  // the pulse runs while this is above 0
    FIELD(s16, pulse_value, 0x06)
    FIELD(s16, second_turning_angle, 0x08)  // the spiral's start angle
    TABLE(s16, particle_height, 0x0C)       // negative: moving; 0 or more: idle
};

struct SpiralColumn : EffectActor {
    // Set by each frame that plays, and cleared in state 1 while the main actor's byte keeps the
    // effect from running.
    FIELD(u8, visible, 0x01)
    FIELD(u8, sub_state_05, 0x05)  // its meaning depends on the state
    FIELD(s16, turning_angle, 0x4A)
    NESTED(Column, column, 0x50)
};

constexpr int particle_count = 12;
constexpr Int random{v0};

namespace behaviour {

// Gives the cursor a two-byte stride, so that it can walk the particle_height table one entry at a
// time.
struct Particle : Record {
    static constexpr u32 size = 2;
    FIELD(s16, height, 0)
};

// In state 1 the sub-state seeds the heights (0), waits for the level to reach 49 (1), then
// restarts pulses (2). State 2 uses the same byte for its own two values.
enum State1SubState { sub_state_0, sub_state_1, sub_state_2 };
enum State2SubState { state_2_sub_state_0, state_2_sub_state_1 };

/// Values of the column's byte +4 that the life cycle doesn't name so.
struct SpiralState {
    enum : u8 { run_with_growth = 2 };
};

// 49 is where easing from below toward 56 comes to rest, since (56 - 49) >> 3 is 0. A higher
// sub_state_2_level would never be reached that way, and no pulse would start; change the two
// levels together.
constexpr int running_byte_2A = 39, state_1_level = 56, sub_state_2_level = 49, state_2_level = 16,
              state_2_spread = 0x800;
constexpr int pulse_countdown_reload = 40, first_pulse_step = 16, pulse_value_step = 136, pulse_length_step = 2;
constexpr int particle_speed = 30, wrap_height = -900, turning_angle_step = 13, second_turning_angle_step = -58;

constexpr Ref<SpiralColumn> self{s3};
constexpr Ref<Column> column{s2};
constexpr Cursor<Particle> particle{s0};
// state and sub_state share v1, so the state is gone once a sub-state has been loaded. Later steps
// therefore read main_state() from the record again.
constexpr Int particle_index{s1}, state{v1}, sub_state{v1}, target_level{a0};

void start_at_first_particle() { particle = column->particle_height().address, particle_index = 0; }

/// False after the last.
bool next_particle() {
    ++particle;
    return ++particle_index < particle_count;
}

/// An eighth of the way toward the target, on one read of the cell.
template <class T>
void ease_toward(Cell<T> cell, s32 target) {
    // The shift rounds down, so the two directions end differently. From below the value stops 7
    // short: spread rests at 2041 on its way to 2048. From above it arrives exactly: a level of 49
    // with target 16 goes to 44 first, and the last steps are -1 each.
    const T now = cell;
    cell = now + ((target - now) >> 3);
}

// The length is copied from the level, so a taller column pulses longer. play_frame takes 2 off
// per frame, starting in this same frame: 49 becomes 47, and after 25 frames -1, well before the
// next restart.
void start_pulse() {
    column->pulse_countdown() = pulse_countdown_reload;
    column->pulse_step() = first_pulse_step;
    column->pulse_value() = 0;
    column->pulse_length() = column->level();
}

/// Answers whether the level is to move toward target_level.
Answer state_2_easing() {
    SECTION(0x801185B4) {
        BLOCK(0x801185B4, 4);
        sub_state = self->sub_state_05();
        if (sub_state == state_2_sub_state_0) {
            BLOCK(0x801185D4, 1);
            self->sub_state_05() = state_2_sub_state_1;
        } else {
            BLOCK(0x801185C4, 2);
            if (sub_state != state_2_sub_state_1) {
                BLOCK(0x801185CC, 2);
                // With any other sub-state the level and the spread both stay put; play_frame
                // still advances the pulse, the particles and the angles.
                return done(false);
            }
        }
        JOIN(0x801185D8, 10);
        ease_toward(column->spread(), state_2_spread);
        target_level = state_2_level;
        return done(true);
    }
}

/// Likewise, and it always is.
Answer state_1_sub_states() {
    SECTION(0x80118600) {
        BLOCK(0x80118600, 4);
        sub_state = self->sub_state_05();
        RUN(0x80118610, 0x80118630, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(sub_state_0, sub_state_1) {
            if (sub_state == sub_state_0) {
                BLOCK(0x80118638, 2);
                // With the count at 0, the first frame in sub-state 2 takes it to -1 and starts a
                // pulse at once.
                column->pulse_countdown() = 0;
                start_at_first_particle();
                do {
                    JOIN(0x80118640, 2);
                    CALL(resident_rand(), 0x80118648, 6);
                    // The complement turns 0 to 1023 into -1 to -1024, never 0, so every particle
                    // starts out moving. One seeded below -870 wraps on its first move.
                    particle->height() = ~(random & 0x3FF);
                } while (next_particle());
                BLOCK(0x80118660, 4);
                ++self->sub_state_05();
            }
            JOIN(0x80118670, 5);
            // Sub-state 0 comes through here as well, so a level that is already 49 or more takes
            // the record from 0 to 2 in one frame. The level tested is the one before this frame's
            // easing.
            if (column->level() >= sub_state_2_level) {
                BLOCK(0x80118684, 5);
                ++self->sub_state_05();
            }
        }
        WHEN(sub_state_2) {
            BLOCK(0x80118698, 7);
            if (--column->pulse_countdown() < 0) {
                BLOCK(0x801186B4, 6);
                start_pulse();
            }
        }
        JOIN(0x801186CC, 8);
        {
            const s16 spread = column->spread();
            // The spread shrinks by an eighth per frame and, if positive, rests at 7, where the
            // shift gives 0.
            column->spread() = spread - (spread >> 3);
        }
        target_level = state_1_level;
        return done();
    }
}

/// A height that passes -900 is replaced: in state 1 by a random one from -32 to -1, otherwise by 0.
Answer move_particles() {
    constexpr Int particle_height{v0};

    SECTION(0x80118734) {
        JOIN(0x80118734, 2);
        start_at_first_particle(), s4 = 1;
        do {
            JOIN(0x8011873C, 4);
            // Only negative heights move, and the lowered height is stored before the test. The
            // test is strict, so -900 itself stays; a particle at -1 reaches -901 on its 30th step
            // and is replaced.
            IF ((particle_height = particle->height()) < 0,
                AND(0x8011874C, 6, (particle->height() = particle_height - particle_speed) < wrap_height)) {
                BLOCK(0x80118764, 4);
                if (self->main_state() == Life::running) {
                    BLOCK(0x80118774, 2);
                    CALL(resident_rand(), 0x8011877C, 4);
                    particle->height() = ~(random & 0x1F);
                } else {
                    BLOCK(0x8011878C, 1);
                    // 0 counts as idle for both this loop and the drawer, so outside state 1 the
                    // particles drop out one by one as they finish their run.
                    particle->height() = 0;
                }
            }
            JOIN(0x80118790, 4);
        } while (next_particle());
        return done();
    }
}

Answer play_frame() {
    SECTION(0x801185A4) {
        BLOCK(0x801185A4, 4);
        // This must read the record and not the register: on the set-up frame the state has only
        // just been changed to running.
        if (self->main_state() == Life::running) {
            RUN(0x80118600, 0x801186CC, state_1_sub_states());
        } else {
            RUN(0x801185B4, 0x801185D8, state_2_easing());
        }
        if (passed()) {
            JOIN(0x801186EC, 5);
            ease_toward(column->level(), target_level);
        }
        JOIN(0x80118700, 4);
        // This comes after the sub-states, so a new pulse is advanced in its first frame: after it
        // the step is 17 and the value 136.
        if (column->pulse_length() > 0) {
            BLOCK(0x80118710, 9);
            ++column->pulse_step();
            column->pulse_value() += pulse_value_step;
            column->pulse_length() -= pulse_length_step;
        }
        RUN(0x80118734, 0x80118790, move_particles());
        BLOCK(0x801187A0, 11);
        self->turning_angle() += turning_angle_step;
        column->second_turning_angle() += second_turning_angle_step;
        self->visible() = true;
        return done();
    }
}

Answer run() {
    constexpr Frame frame{0x28, 0x10, s0, s1, s2, s3, s4, ra};

    ROUTINE(0x80118514, 12) {
        frame.open();
        self = a0, column = self->column();
        state = self->main_state();
        RUN(0x80118544, 0x80118574, section::pass_long_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011857C, 3);
                self->rotation()->xy_word() = 0;
                self->rotation()->z_word() = 0;
                self->state_word() = Life::running;
            }
            JOIN(0x80118588, 5);
            // The set-up state falls through to this test in the same frame. When the byte
            // differs, nothing in the column advances; its values wait and go on from there once
            // the byte is 39 again.
            if (main_actor->byte_2A() == running_byte_2A) goto play;
            BLOCK(0x8011859C, 2);
            self->visible() = false;
        }
        WHEN(SpiralState::run_with_growth) {
        play:
            RUN(0x801185A4, 0x801187A0, play_frame());
        }
        WHEN(Life::hand_over) {
            BLOCK(0x801187CC, 2);
            CALL(resident_8007A624(self), 0x801187D4);
        }
        BLOCK(0x801187D4, 8);
        return frame.ret();
    }
}

}  // namespace behaviour

namespace drawer {

/// The fade parameter: set before each model group and each streak, read back for the spiral's shades.
constexpr Cell<s32> fade_parameter = drawing_word_90;

/// The parameter record passed to resident_800318A0; byte 3 keeps the template byte.
struct ModelParameters : Record {
    FIELD(u8, byte_0, 0)
    FIELD(u8, byte_1, 1)
    FIELD(u8, byte_2, 2)
};

// angle_step is a twelfth of a turn: the twelve streaks stand evenly around the circle, and the
// spiral's 36 points make three turns.
constexpr int radius = 400, angle_step = full_turn / 12, flicker = 0x1FF, second_model_bytes_0_2 = 0x20;
constexpr int spiral_length = 36, unlit_points = 2, spiral_brightness = 148, spiral_byte = 5;
constexpr int streak_points = 3, streak_step = 300, streak_query_argument = -50;

constexpr Address first_model = 0x80109980, second_model = 0x80109914;
constexpr Address parameter_template = 0x80109A10, streak_shade_template = 0x80109A14,
                  streak_byte_template = 0x80109A24;
constexpr Address data_801099F0 = 0x801099F0;   // a0 of resident_80027A4C
constexpr Cell<u32> word_801099EC{0x801099EC};  // a1 of resident_80027A4C

constexpr Ref<SpiralColumn> self{s2};
constexpr Ref<Column> column{s5};
constexpr Int index{s1}, angle{s3};

constexpr LocalRecord<ModelParameters> parameters{0x10};
// The local arrays lie end to end: 36 points of 8 bytes run from 0x18 to 0x138, 36 shades to
// 0x1C8, and 36 bytes to 0x1EC. A larger spiral_length needs all of these offsets and the frame
// size moved. The streaks reuse the first three points.
constexpr LocalArray<ShortVector> points{0x18};
constexpr LocalTable<u32> spiral_shades{0x138}, streak_shades{0x1F0};
constexpr LocalTable<u8> spiral_bytes{0x1C8}, streak_bytes{0x200};

s32 times_radius(s32 factor) { return radius * factor >> 12; }

void set_parameters(s32 bytes_0_2, s32 byte_1) {
    parameters->byte_2() = bytes_0_2;
    parameters->byte_0() = bytes_0_2;
    parameters->byte_1() = byte_1;
}

/// Four passes, +0x4A turned by a quarter turn after each. Blocks 3, 5, 7; last at 0x20.
Answer draw_four_passes(Address model) {
    SECTION(0) {
        index = 0;
        do {
            JOIN(0x00, 3);
            CALL(resident_800318A0(self->position(), parameters, self->rotation()), 0x0C, 5);
            CALL(resident_80027768(model, 0, self->half_32(), 0), 0x20, 7);
            // This writes to the record itself. Four quarter turns add up to one whole turn, so
            // the direction is unchanged for the next group and for the streaks that read the
            // angle afterwards.
            self->turning_angle() += quarter_turn;
        } while (++index < 4);
        return done();
    }
}

u32 spiral_shade() {
    // Brightness falls along the spiral, from 139 at index 2 to 4 at index 35, and is then scaled
    // by what the fade parameter leaves of 4096. A fade of 2048 turns 139 into 69.
    const s32 brightness = divide_by<spiral_length>(spiral_brightness * (spiral_length - index));
    return gpu::grey(word(mul(brightness, fixed_one - fade_parameter)) >> 12);
}

Answer draw_spiral() {
    constexpr Ref<ShortVector> point{s0};
    constexpr Int shade_address{s4};

    SECTION(0x80118954) {
        BLOCK(0x80118954, 3);
        angle = column->second_turning_angle();
        index = 0, shade_address = spiral_shades;
        do {
            JOIN(0x80118960, 2);
            CALL(resident_cos(angle), 0x80118968, 14);
            point = points[index];
            point->x() = self->x() + times_radius(v0);
            CALL(resident_sin(angle), 0x801189A0, 22);
            point->z() = self->z() + times_radius(v0);
            // The level sets the pitch. At level 49 each point lies 245 >> 4 = 15 further up the
            // negative y direction, 525 at the last point; at level 16 the step is 5.
            point->y() = self->y() - mul(index, 5 * column->level() >> 4);
            if (index < unlit_points) {
                BLOCK(0x801189F8, 2);
                at<u32>(shade_address) = 0;
            } else {
                BLOCK(0x80118A00, 26);
                at<u32>(shade_address) = spiral_shade();
            }
            JOIN(0x80118A68, 9);
            spiral_bytes[index] = spiral_byte;
            shade_address += 4, angle += angle_step;
        } while (++index < spiral_length);
        BLOCK(0x80118A8C, 5);
        return leave_to_callee(resident_80029664(word(points), spiral_length, word(spiral_shades), word(spiral_bytes)),
                               0x80118AA0);
    }
}

void place_streak(s32 y, s32 z) {
    // The caller has stored only x in point 0, before its sine call. The streak then runs straight
    // along y from the particle's position, at 0, +300 and +600.
    const s32 x = points[0]->x();
    points[0]->z() = z;
    points[0]->y() = y;
    for (int i = 1; i < streak_points; ++i) set_point(points[i], x, y + i * streak_step, z);
}

constexpr u32 middle_shade_mask = gpu::grey(0x7F), end_shade_mask = gpu::grey(0x3F);

void shade_streak(s32 brightness) {
    streak_shades[0] = gpu::grey(brightness);
    // All three colour bytes are halved in one shift. The mask drops the bit that each byte would
    // otherwise pass into the top of the byte below it.
    streak_shades[1] = streak_shades[0] >> 1 & middle_shade_mask;
    streak_shades[2] = streak_shades[1] >> 1 & end_shade_mask;
}

/// The streak of a particle whose height is negative; its shade follows the fade parameter.
Answer draw_streak() {
    constexpr int brightest = fixed_one - 1;
    constexpr Int particle_height{s0}, answer{v0}, brightness{v1};

    SECTION(0x80118AC4) {
        JOIN(0x80118AC4, 24);
        // Copied afresh for each particle. shade_streak overwrites the first three words, and the
        // fourth keeps its template value.
        copy_words(word(streak_shades), streak_shade_template, 16);
        copy_unaligned(word(streak_bytes), streak_byte_template, 4);
        if ((particle_height = column->particle_height(index)) >= 0) return done();
        BLOCK(0x80118B24, 2);
        CALL(resident_cos(angle), 0x80118B2C, 11);
        points[0]->x() = self->x() + times_radius(v0);
        CALL(resident_sin(angle), 0x80118B58, 25);
        {
            const s32 z = self->z() + times_radius(v0);  // z before y
            const s32 y = self->y() + particle_height;
            place_streak(y, z);
        }
        // The query takes no point argument, so the streak's first point has to be loaded before
        // it.
        load_point(points[0]);
        CALL(resident_800317CC(streak_query_argument), 0x80118BBC, 2);
        if (answer) return done();

        BLOCK(0x80118BC4, 2);
        CALL(resident_rand(), 0x80118BCC, 9);
        // The streak darkens as its particle moves away. At height -100 with a random part of 0
        // the fade is 800 and the brightness 3295, which gives shade 205; from -512 on it is 0
        // after the clamp. The fade parameter itself is stored unclamped.
        brightness = brightest - (fade_parameter = (random & flicker) - particle_height * 8);
        PASS(0x80118BF0, 1, brightness < 0);
        JOIN(0x80118BF4, 3);
        PASS(0x80118C00, 2, brightness > brightest);
        JOIN(0x80118C08, 26);
        shade_streak(clamp(brightness, 0, brightest) >> 4);
        set_scale_words(drawing_word_84 >> 1);
        // The image call finds the streak's two shade masks still in a2 and a3.
        CALL(resident_80027A4C(data_801099F0, word_801099EC, middle_shade_mask, end_shade_mask), 0x80118C70, 5);
        return leave_to_callee(resident_80029664(word(points), streak_points, word(streak_shades), word(streak_bytes)),
                               0x80118C84);
    }
}

Answer draw() {
    constexpr Frame frame{0x230, 0x208, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x801187F4, 31) {
        frame.open();
        self = a0, column = self->column(), s6 = data_801099F0;
        copy_unaligned(word(parameters), parameter_template, 4);
        clear_far_colour();
        if (column->pulse_length() > 0) {
            BLOCK(0x80118870, 12);
            {
                const s32 bytes_0_2 = column->pulse_step() * 2;
                set_parameters(bytes_0_2, column->pulse_length());
            }
            fade_parameter = column->pulse_value();
            RUN(0x801188A0, 0x801188C0, draw_four_passes(first_model));
        }
        BLOCK(0x801188DC, 2);
        CALL(resident_rand(), 0x801188E4, 13);
        set_parameters(second_model_bytes_0_2, column->level());
        // The spiral's shades read this value back, so draw_spiral has to run after this line and
        // before the streaks overwrite it.
        fade_parameter = column->spread() + (random & flicker);
        RUN(0x80118918, 0x80118938, draw_four_passes(second_model));
        RUN(0x80118954, 0x80118A8C, draw_spiral());

        BLOCK(0x80118AA0, 2);
        CALL(resident_800329E0(6), 0x80118AA8, 7);
        // draw_spiral has used the angle, index and s4 registers for itself, so all of them are
        // loaded again here.
        angle = self->turning_angle();
        index = 0, s4 = points, fp = streak_shades, s7 = streak_bytes;
        do {
            RUN(0x80118AC4, 0x80118C70, draw_streak());
            BLOCK(0x80118C84, 4);
            // The angle advances for skipped particles too, which keeps each particle at its own
            // place on the circle.
            angle += angle_step;
        } while (++index < particle_count);
        BLOCK(0x80118C94, 12);
        return frame.ret();
    }
}

}  // namespace drawer

}  // namespace

BODY(stage_a, func_80118514, behaviour::run());
BODY(stage_a, func_801187F4, drawer::draw());

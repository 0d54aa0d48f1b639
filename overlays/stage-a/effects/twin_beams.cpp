// Two beams of light in a room. They brighten as the glow behind them does, sweep over the wall and fade, leaving two
// flickering sparks. Once the task is done only the sparks are seen.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

// The channel bytes overlay the packed word, with red in its lowest byte. The behaviour code
// mostly changes single channels while the drawer passes on the whole word, so whatever stands in
// top travels with the colour.
struct Colour : Record {
    FIELD(u32, packed, 0)
    FIELD(u8, red, 0)
    FIELD(u8, green, 1)
    FIELD(u8, blue, 2)
    FIELD(u8, top, 3)
};

struct Beam : Record {
    static constexpr u32 size = 12;
    NESTED(Colour, colour, 0)
    NESTED(Colour, spark, 4)  // where the beam ends
    FIELD(s16, travel, 8)     // of that end, up to 4096
};

// With a beam size of 12, the second beam starts at offset 16. The behaviour code writes this
// record and the drawer only reads it.
struct Lights : Record {
    FIELD(s16, glow_fade, 2)  // 4096 is black
    ARRAY(Beam, beam, 4)
};

struct TwinBeams : EffectActor {
    FIELD(u8, glow_step, 0x05)
    TABLE(u8, beam_step, 0x06)
    NESTED(Lights, lights, 0x50)
};

enum BeamNumber { first, second };

namespace behaviour {

enum MainState { setting_up, playing, lingering, released };
// The glow and the beams wait for each other in turn. The beams stop brightening once the glow
// flickers, the glow fades once both beams flicker, the beams go out once the glow fades, and the
// glow rests in its last step until both are out. These waits compare with >=, so the order of the
// values in both step enumerations matters.
enum GlowStep { glow_starting, glow_brightening, glow_flickering, glow_fading, glow_out, glow_step_count };
enum BeamStep { beam_brightening, beam_sweeping, beam_fading, beam_flickering, beam_out, beam_step_count };
enum LingeringState { resetting, flickering };

constexpr int glow_brightening_speed = 68, glow_fading_speed = 409, sweep_speed = 45, faintest_blue = 16;
constexpr int full_red = 224, full_green = 80, full_blue = 152, flicker_floor = 0x80;
constexpr int first_hidden_view_x = 14671;

// Each table holds block addresses indexed by step, and an entry has to match a CASE or WHEN
// address in its routine. The check against the step count must come before the lookup, as it
// keeps the index inside the table.
constexpr Table<u32> glow_cases{0x80109A2C}, first_beam_cases{0x80109A44}, second_beam_cases{0x80109A5C};

constexpr Ref<TwinBeams> self{s2};
constexpr Ref<Lights> lights{s1};
// random names v0, where resident_rand leaves its result. It must be read before another call, and
// before step_over is written, since that is v0 too.
constexpr Int step{v1}, random{v0};

void set_up() {
    self->main_state() = playing;
    self->glow_step() = glow_starting;
    self->beam_step(first) = beam_brightening;
    self->beam_step(second) = beam_brightening;
    // Full fade means no light, so the first playing call starts from black: it lowers the fade to
    // 4028, which gives the beams a brightness of 68.
    lights->glow_fade() = fixed_one;
    for (int i = first; i <= second; ++i) lights->beam(i)->travel() = 0;
    // set_brightness and fade write only red, green and blue, so the beam's top byte has to be
    // cleared here before the drawer uses the packed word.
    for (int i = first; i <= second; ++i) lights->beam(i)->colour()->top() = 0;
}

// It runs before both beams in a playing call. They therefore see a new glow step at once, while
// the glow sees the beam steps that the previous call left.
Answer step_glow() {
    constexpr Int fade{v1}, sine{s0};

    SECTION(0x80118D74) {
        BLOCK(0x80118D74, 5);
        if ((step = self->glow_step()) >= glow_step_count) return done();
        BLOCK(0x80118D88, 7);
        JUMP(glow_cases[step])
        CASE(0x80118DA4, 6) {
            // Only the step changes here. Control goes on into the brightening code, so no call is
            // lost between the two steps.
            self->glow_step() = glow_brightening;
            ENTRY(0x80118DAC, 4);
            // From 4096, 60 calls at 68 leave 16 and the 61st leaves -52. The 62nd finds the fade
            // used up and only advances the step, so the negative value is still there when the
            // beams run in that call.
            if ((fade = lights->glow_fade()) <= 0) goto next_step;
            BLOCK(0x80118DBC, 2);
            lights->glow_fade() = fade - glow_brightening_speed;
        }
        ALSO(0x80118DAC);
        CASE(0x80118DC4, 4) {
            CALL(resident_sin(run_pass_count), 0x80118DD4, 2);
            // The sine is kept in s0 because the next call puts its own result in v0.
            sine = v0;
            CALL(resident_rand(), 0x80118DDC, 9);
            // The random part adds 0 to 511 to a slow wave taken from the run counter, so the fade
            // is replaced on each call and not accumulated.
            lights->glow_fade() = (sine >> 4) + (random & 0x1FF);
            IF (self->beam_step(first) >= beam_flickering,
                AND(0x80118E00, 5, self->beam_step(second) >= beam_flickering)) {
                BLOCK(0x80118E14, 2);
                goto next_step;
            }
        }
        CASE(0x80118E1C, 5) {
            // A fade that starts from 0 reaches 4090 after ten calls and 4499 after eleven, and
            // the twelfth moves on. The stored value can thus end above 4096.
            if ((fade = lights->glow_fade()) >= fixed_one) goto next_step;
            BLOCK(0x80118E30, 2);
            lights->glow_fade() = fade + glow_fading_speed;
        }
        CASE(0x80118E4C, 5) {
            IF (self->beam_step(first) >= beam_out, AND(0x80118E60, 5, self->beam_step(second) >= beam_out)) {
                BLOCK(0x80118E74, 2);
                self->main_state() = lingering;
                // linger clears the beams only when it finds this value, so it is set together
                // with the change of main state.
                self->state() = resetting;
            }
        }
        END_JUMP_WITH_WORD
        return done();

    next_step:
        BLOCK(0x80118E38, 5);
        ++self->glow_step();
        return done();
    }
}

// The steps of a beam. Each answers whether it is over.

void set_brightness(Ptr<Beam> beam, s32 brightness) {
    // Beam and spark get the same colour, scaled from the full values by a brightness in 4096ths.
    // A brightness of 68 gives red 68 * 224 >> 12 = 3, green 1 and blue 2.
    beam->colour()->red() = beam->spark()->red() = brightness * full_red >> 12;
    beam->colour()->green() = beam->spark()->green() = brightness * full_green >> 12;
    beam->colour()->blue() = beam->spark()->blue() = brightness * full_blue >> 12;
}

/// Blocks 2, 3, 1, 21; last at 0x18.
Answer brighten(BeamNumber number) {
    constexpr Int brightness{a0};

    // Block addresses here are offsets from the first address in the caller's RUN, which lets both
    // beams share the code: 0x80118EC0 + 0x18 is 0x80118ED8, the RUN's second address.
    SECTION(0) {
        brightness = fixed_one - lights->glow_fade();
        PASS(0x00, 2, brightness < 0);
        PASS(0x08, 3, brightness >= 0);
        PASS(0x14, 1, brightness >= fixed_one);
        JOIN(0x18, 21);
        // The clamp is needed because the fade ends below zero: -52 gives 4148, which becomes
        // 4095. The brightest colour is therefore 223, 79, 151, just under the full values.
        set_brightness(lights->beam(number), clamp(brightness, 0, fixed_one - 1));
        return done(self->glow_step() >= glow_flickering);
    }
}

// After 91 calls the travel is 4095, one short of the end. The 92nd makes it 4140 and answers
// true, and the caller then sets it to exactly 4096.
bool sweep(Ptr<Beam> beam) { return (beam->travel() += sweep_speed) >= fixed_one; }

/// The spark turns red as the beam goes out.
bool fade(Ptr<Beam> beam) {
    // Spark green and blue lose a quarter a call while its red is left alone. The beam's channels
    // are halved, and its blue decides the end: 151, 75, 37, 18, 9 is below 16 after four calls,
    // when the spark is at 223, 26, 49. The beam keeps a faint rest of colour until
    // leave_only_sparks clears it.
    const u8 green = beam->spark()->green();
    beam->spark()->green() = green - (green >> 2);
    const u8 spark_blue = beam->spark()->blue();
    beam->spark()->blue() = spark_blue - (spark_blue >> 2);
    beam->colour()->red() >>= 1;
    const u8 blue = beam->colour()->blue() >>= 1;
    beam->colour()->green() >>= 1;
    return blue < faintest_blue;
}

bool flicker(Ptr<Beam> beam) {
    // The caller must have just called resident_rand. Setting the top bit keeps the red between
    // 128 and 255, so the spark flickers without going dark.
    beam->spark()->red() = random | flicker_floor;
    return self->glow_step() >= glow_fading;
}

// The two beams take the same steps, but their blocks are not spaced alike.

constexpr Int step_over{v0};

Answer step_first_beam() {
    // This is the first block of step_second_beam: a beam that is out has nothing to store, and
    // control passes straight to the other beam.
    constexpr Address nothing_to_do = 0x80118FE0;

    SECTION(0x80118E7C) {
        JOIN(0x80118E7C, 5);
        if ((step = self->beam_step(first)) >= beam_step_count) return done();
        BLOCK(0x80118E90, 7);
        JUMP(first_beam_cases[step])
        CASE(0x80118EAC, 5) {
            RUN(0x80118EC0, 0x80118ED8, brighten(first));
            // The answer of brighten goes into the same register that flicker's result uses, so
            // both steps can share the test at await_glow.
            step_over = passed();
            goto await_glow;
        }
        CASE(0x80118F2C, 9) {
            if (!sweep(lights->beam(first))) return done();
            BLOCK(0x80118F50, 2);
            lights->beam(first)->travel() = fixed_one;
        }
        CASE(0x80118F58, 19) {
            if (!fade(lights->beam(first))) return done();
            BLOCK(0x80118FA4, 2);
        }
        CASE(0x80118FAC, 2) {
            CALL(resident_rand(), 0x80118FB4, 5);
            step_over = flicker(lights->beam(first));
        await_glow:
            JOIN(0x80118FC8, 2);
            if (!step_over) return done();
        }
        WHEN(nothing_to_do) return done();
        END_JUMP_WITH_WORD
        BLOCK(0x80118FD0, 4);
        // A case that neither returns nor jumps away leaves the switch and arrives here, so
        // finishing a step is what advances it. The new step's code first runs on the next call.
        ++self->beam_step(first);
        return done();
    }
}

/// The verdict only picks the block that the routine ends by.
Answer step_second_beam() {
    // This address is the block at prepare_to_show in run, which is why a beam that is out answers
    // true.
    constexpr Address nothing_to_do = 0x801191E0;

    SECTION(0x80118FE0) {
        JOIN(0x80118FE0, 5);
        if ((step = self->beam_step(second)) >= beam_step_count) return done(true);
        BLOCK(0x80118FF4, 7);
        JUMP(second_beam_cases[step])
        CASE(0x80119010, 5) {
            RUN(0x80119024, 0x8011903C, brighten(second));
            step_over = passed();
            goto await_glow;
        }
        CASE(0x80119090, 9) {
            if (!sweep(lights->beam(second))) return done(false);
            BLOCK(0x801190B4, 3);
            lights->beam(second)->travel() = fixed_one;
        }
        CASE(0x801190C0, 19) {
            if (!fade(lights->beam(second))) return done(false);
            BLOCK(0x8011910C, 2);
        }
        CASE(0x80119114, 2) {
            CALL(resident_rand(), 0x8011911C, 5);
            step_over = flicker(lights->beam(second));
        await_glow:
            JOIN(0x80119130, 2);
            if (!step_over) return done(false);
        }
        WHEN(nothing_to_do) return done(true);
        END_JUMP_WITH_WORD
        BLOCK(0x80119138, 5);
        ++self->beam_step(second);
        return done(true);
    }
}

void leave_only_sparks() {
    // The drawer has no branch for this phase and still makes its ribbon call, now with zero in
    // the colours it takes from the beam.
    for (int i = first; i <= second; ++i) lights->beam(i)->colour()->packed() = 0;
    for (int i = first; i <= second; ++i) lights->beam(i)->spark()->packed() = 0;
    // The sparks are drawn at the swept end of each beam. When set-up skips the playing state the
    // travel is still 0, and without this they would sit at the start of the sweep.
    for (int i = first; i <= second; ++i) lights->beam(i)->travel() = fixed_one;
}

/// Answers whether the effect is still to be marked visible.
Answer linger() {
    constexpr Int state{v1};

    SECTION(0x8011916C) {
        BLOCK(0x8011916C, 5);
        // The limit itself already counts as hidden. This test comes before the state is looked
        // at, so the clearing waits until the view is back below it.
        if (view_origin->x() >= first_hidden_view_x) {
            BLOCK(0x80119180, 2);
            self->frame_flag() = false;
            return done(false);
        }
        BLOCK(0x80119188, 4);
        if ((state = self->state()) == resetting) {
            BLOCK(0x801191A8, 8);
            // Control goes on to the random red below in the same call, so the sparks are not left
            // black by the clearing.
            leave_only_sparks();
            self->state() = flickering;
        } else {
            BLOCK(0x80119198, 2);
            if (state != flickering) {
                BLOCK(0x801191A0, 2);
                self->frame_flag() = true;
                // The flag has just been set here, so the answer is false to make run go straight
                // to its end.
                return done(false);
            }
        }
        JOIN(0x801191C8, 2);
        CALL(resident_rand(), 0x801191D0, 4);
        lights->beam(first)->spark()->red() = lights->beam(second)->spark()->red() = random | flicker_floor;
        return done(true);
    }
}

Answer run() {
    constexpr Frame frame{32, 16, s2, s1, ra, s0};
    constexpr Int state{v1};

    STORES(0x80118CC8, 0x80118CD0, 0x80118CD4, 0x80118CD8, 0x80118D20, 0x80118D24, 0x80118D28, 0x80118D2C, 0x80118D30,
           0x80118D38, 0x80118D3C, 0x80118D40, 0x80118D44, 0x80118D5C, 0x80118DA8, 0x80118DC0, 0x80118DE8, 0x80118E34,
           0x80118E48, 0x80118E74, 0x80118E78, 0x80118EE8, 0x80118EEC, 0x80118F10, 0x80118F14, 0x80118F18, 0x80118F1C,
           0x80118F38, 0x80118F54, 0x80118F6C, 0x80118F78, 0x80118F84, 0x80118F90, 0x80118FA0, 0x80118FB8, 0x80118FDC,
           0x8011904C, 0x80119050, 0x80119074, 0x80119078, 0x8011907C, 0x80119080, 0x8011909C, 0x801190BC, 0x801190D4,
           0x801190E0, 0x801190EC, 0x801190F8, 0x80119108, 0x80119120, 0x80119148, 0x80119168, 0x80119184, 0x801191A4,
           0x801191AC, 0x801191B0, 0x801191B4, 0x801191B8, 0x801191BC, 0x801191C0, 0x801191C4, 0x801191D8, 0x801191DC,
           0x801191E8);
    ROUTINE(0x80118CC4, 10) {
        frame.open();
        self = a0, lights = self->lights(), a0 = 1;
        state = self->main_state();
        RUN(0x80118CEC, 0x80118D18, section::pass_wide_tree_of_four(state));
        SELECT(state)
        WHEN(setting_up) {
            BLOCK(0x80118D20, 14);
            set_up();
            if (colour_effect_progress == progress_done) {
                BLOCK(0x80118D58, 2);
                // Here state() is not written, so the clearing in linger depends on it already
                // holding resetting, which is 0.
                self->main_state() = lingering;
            }
        }
        WHEN(playing) {
            BLOCK(0x80118D60, 5);
            // When entry_flag is zero, both the playing and the lingering state change to
            // released. The actor itself is released on the following call.
            if (!entry_flag) goto room_left;
            RUN(0x80118D74, 0x80118E74, step_glow());
            RUN(0x80118E7C, 0x80118FD0, step_first_beam());
            RUN(0x80118FE0, 0x80119138, step_second_beam());
            // passed() gives the answer of the latest RUN, that of the second beam, so nothing may
            // be run in between. Both ways set the frame flag.
            if (passed()) goto prepare_to_show;
            goto show;
        }
        WHEN(lingering) {
            BLOCK(0x8011914C, 5);
            if (!entry_flag) {
                BLOCK(0x80119160, 1);
            room_left:
                JOIN(0x80119164, 2);
                self->main_state() = released;
                goto finish;
            }
            RUN(0x8011916C, 0x801191D0, linger());
            if (!passed()) goto finish;
        prepare_to_show:
            JOIN(0x801191E0, 1);
        show:
            JOIN(0x801191E4, 2);
            self->frame_flag() = true;
        }
        WHEN(released) {
            BLOCK(0x801191EC, 2);
            CALL(release_actor(self), 0x801191F4);
        }
    finish:
        BLOCK(0x801191F4, 6);
        return frame.ret();
    }
}

}  // namespace behaviour

namespace drawer {

struct GroundPoint {
    s32 x, z;
};

/// A beam runs from its source to an end that starts at `start` and sweeps on by `sweep`.
struct Course {
    // At full travel the first beam ends at x 15151 + 150 = 15301 and z 7631 + 300 = 7931. The
    // second moves the opposite way, from 15632, 8608 to 15482, 8308.
    GroundPoint source, start, sweep;
};

constexpr Course first_course{{14253, 7802}, {15151, 7631}, {150, 300}};
constexpr Course second_course{{14926, 9182}, {15632, 8608}, {-150, -300}};
constexpr int source_y = -9072, end_y = -9484, glow_depth_bias = -100;

constexpr Address glow_model = 0x8014464C, glow_scale_template = 0x80109A70, glow_placement_table = 0x80109A74;
constexpr Address colour_template = 0x80109A94, width_template = 0x80109AA0;

constexpr Ref<Lights> lights{s2};
constexpr Int travel{v1}, swept{v0};

// These locals share one stack frame at fixed offsets and must not overlap. The four placements
// fill 24 to 55, directly below ends, and the three colour words fill 80 to 91, below widths at
// 96.
constexpr LocalTable<u8> glow_scale{16}, widths{96};
constexpr LocalArray<ShortVector> glow_placements{24};  // a position and a rotation for each beam
constexpr LocalArray<ShortVector> ends{56};
constexpr LocalTable<u32> colours{80};

void copy_glow_placements() {
    constexpr u32 bytes = 4 * ShortVector::size, round = 12;
    // The 32 bytes are copied in rounds of 12, 12 and 8. The min keeps the last round from running
    // past the placements into ends.
    for (u32 start = 0; start < bytes; start += round)
        copy_unaligned(word(glow_placements) + start, glow_placement_table + start, min(round, bytes - start));
}

Call place_glow(BeamNumber number) {
    return place_fixed_effect(glow_placements[2 * number], glow_scale, glow_placements[2 * number + 1]);
}

void start_beam(Ptr<Beam> beam) {
    // Only the first two colours come from the beam. The third stays as copied from
    // colour_template.
    colours[0] = colours[1] = beam->colour()->packed();
    travel = beam->travel();
}

void place_end_x(Course course) {
    // swept must hold the x product when this runs, and the z product when place_end_z_and_source
    // does. The division rounds towards zero, which a shift would not: at travel 45 the second
    // beam has -6750 / 4096 = -1, where a shift by 12 gives -2.
    ends[0]->x() = course.start.x + swept / fixed_one;
    ends[0]->y() = end_y;
}

void place_end_z_and_source(Course course) {
    ends[0]->z() = course.start.z + swept / fixed_one;
    set_point(ends[1], course.source.x, source_y, course.source.z);
}

/// Draws the beam between `ends`, and its spark. Blocks 2, 4, 2, 6; last at 0x20, and the next block is at 0x38.
Answer draw_beam(BeamNumber number) {
    constexpr int spark_style = 15, spark_size = 40;
    constexpr Int hidden{v0};

    SECTION(0) {
        CALL(draw_ribbon(word(ends), 2, word(colours), word(widths)), 0x00, 2);
        CALL(set_up_projection(), 0x08, 4);
        // Element 0 is the moving end, so the spark follows the sweep. If the projection reports
        // it hidden, the spark is skipped, but the ribbon has been drawn already.
        load_point(ends[0]);
        CALL(project_effect_point(0), 0x18, 2);
        a0 = 0;
        if (hidden) return done();
        BLOCK(0x20, 6);
        a2 = lights->beam(number)->spark()->packed();
        v0 = draw_scale_x;
        // Copying the x scale makes both scales equal for the spark's call, so this has to come
        // after the projection and before that call.
        draw_scale_y = v0;
        return leave_to_callee(resident_8002E680(0, spark_style, a2, spark_size), 0x38);
    }
}

Answer draw_first_beam() {
    SECTION(0x801193C0) {
        // Colours and widths are filled from their templates only here. draw_second_beam reuses
        // the widths and the third colour, so it has to run after this routine.
        copy_words(word(colours), colour_template, 12);
        copy_cells<s8>(word(widths), width_template, 3);
        s1 = colours, s3 = widths;
        start_beam(lights->beam(first));
        if (travel >= fixed_one) {
            BLOCK(0x801193C0, 1);
            travel = fixed_one;
        }
        JOIN(0x801193C4, 7);
        // The product is left in swept for place_end_x, and the z product later overwrites it.
        // Each product must therefore be used before the next is formed.
        PASS(0x801193E0, 1, (swept = travel * first_course.sweep.x) < 0);
        JOIN(0x801193E4, 7);
        s5 = end_y;
        place_end_x(first_course);
        PASS(0x80119400, 1, (swept = travel * first_course.sweep.z) < 0);
        JOIN(0x80119404, 15);
        s4 = source_y, s0 = ends;
        place_end_z_and_source(first_course);
        RUN(0x80119440, 0x80119460, draw_beam(first));
        return done();
    }
}

Answer draw_second_beam() {
    SECTION(0x80119478) {
        BLOCK(0x80119478, 9);
        start_beam(lights->beam(second));
        if (travel >= fixed_one) {
            BLOCK(0x8011949C, 2);
            travel = fixed_one;
        }
        JOIN(0x801194A4, 7);
        PASS(0x801194C0, 1, (swept = travel * second_course.sweep.x) < 0);
        JOIN(0x801194C4, 6);
        place_end_x(second_course);
        PASS(0x801194DC, 1, (swept = travel * second_course.sweep.z) < 0);
        JOIN(0x801194E0, 13);
        place_end_z_and_source(second_course);
        RUN(0x80119514, 0x80119534, draw_beam(second));
        return done();
    }
}

Answer draw() {
    constexpr Frame frame{144, 104, ra, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Ref<TwinBeams> self{a0};

    STORES(0x80119214, 0x80119218, 0x8011921C, 0x80119220, 0x80119224, 0x80119228, 0x8011922C, 0x80119230, 0x80119234,
           0x80119248, 0x8011924C, 0x80119288, 0x8011928C, 0x80119290, 0x80119294, 0x80119298, 0x8011929C, 0x801192B8,
           0x801192BC, 0x801192C0, 0x801192C4, 0x801192C8, 0x801192CC, 0x801192E0, 0x801192E4, 0x801192E8, 0x801192EC,
           0x80119318, 0x80119370, 0x80119374, 0x80119378, 0x80119390, 0x80119394, 0x80119398, 0x801193A4, 0x801193A8,
           0x801193F4, 0x801193FC, 0x80119420, 0x8011942C, 0x80119434, 0x8011943C, 0x80119474, 0x80119480, 0x80119484,
           0x801194D0, 0x801194D8, 0x801194F8, 0x80119500, 0x80119508, 0x80119510, 0x80119548);
    ROUTINE(0x8011920C, 68) {
        frame.open();
        lights = self->lights(), v1 = s6 = s7 = scratchpad, s1 = glow_scale;
        copy_unaligned(word(glow_scale), glow_scale_template, 4);
        copy_glow_placements();
        t0 = 0, t1 = t0, t2 = t0;
        // The far colour is black and the fade follows in draw_param, so a larger fade gives a
        // darker glow and 4096 a black one. Both are set before the two models are drawn.
        set_far_colour(t0, t1, t2);
        v0 = lights->glow_fade();
        draw_param = v0;
        CALL(place_glow(first), 0x8011931C, 7);
        s0 = glow_model;
        CALL(draw_effect_model(glow_model, glow_depth_bias), 0x80119338, 4);
        CALL(place_glow(second), 0x80119348, 5);
        CALL(draw_effect_model(glow_model, glow_depth_bias), 0x8011935C, 25);
        RUN(0x801193C0, 0x80119460, draw_first_beam());
        RUN(0x80119478, 0x80119534, draw_second_beam());
        BLOCK(0x8011954C, 11);
        return frame.ret();
    }
}

}  // namespace drawer

}  // namespace

BODY(stage_a, func_80118CC4, behaviour::run());
BODY(stage_a, func_8011920C, drawer::draw());

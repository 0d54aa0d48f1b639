// The particle burst drawer, which works each particle out from the record's seed and age, and func_8011BFA8, a timed
// handler that steps its counter +0x4E and hands the record to resident_8002B278.
#include "overlays/stage-a/particle-bursts/burst.h"

#include "game/compare_tree.h"

namespace particle_bursts {
namespace {

namespace behaviour {

// With a counter that starts from 0, the small step passes 30 times below 4096 (30 * 136 = 4080)
// and fails on the 31st run at 4216. The large step passes 10 times (4090). Against 8192 the
// passes are 60 (8160) and 20 (8180).
constexpr int small_step = 136, large_step = 409, lower_limit = 4096, upper_limit = 8192;

/// The u16 at +0x50 of its record: flag bits 0 and 2.
constexpr u32 flag_bits_at = 0x50;
// Laid over the record from +0x50 on, so its field offsets count from there and not from the
// record's start.
struct FlagBits : Record {
    enum : u16 {
        bit_0 = 1,  // counts up to 8192, not 4096
        bit_2 = 4,  // counts up by 409 a run, not 136
    };
    FIELD(u16, bits, 0x00)
};

constexpr Ref<TimedRecord> self{s0};
constexpr Ref<FlagBits> flags{s1};  // the record plus 0x50

/// Answers whether the counter is still below its limit.
Answer count_up() {
    constexpr Int counter{v0}, below_limit{v0};

    SECTION(0x8011C024) {
        JOIN(0x8011C024, 5);
        if (flags->bits() & FlagBits::bit_2) {
            BLOCK(0x8011C038, 3);
            counter = self->counter() + large_step;
        } else {
            BLOCK(0x8011C044, 3);
            counter = self->counter() + small_step;
        }
        JOIN(0x8011C050, 6);
        // The new count is stored before the test, which reads it back from the record. A count
        // equal to the limit is already over.
        self->counter() = counter;
        if (flags->bits() & FlagBits::bit_0) {
            BLOCK(0x8011C068, 3);
            below_limit = self->counter() < upper_limit;
        } else {
            BLOCK(0x8011C074, 3);
            below_limit = self->counter() < lower_limit;
        }
        JOIN(0x8011C080, 2);
        return done(below_limit);
    }
}

// Each run takes the state once, at entry. Set-up goes straight on into the count, so the counter
// has already moved by one step when the first run ends.
Answer run() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int state{v1};

    ROUTINE(0x8011BFA8, 10) {
        frame.open();
        self = a0, flags = word(self) + flag_bits_at, s2 = 1;
        state = self->main_state();
        RUN(0x8011BFD0, 0x8011BFF8, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8011C000, 2);
                RUN(0x8011C008, 0x8011C014, set_up_random_halves(self));
                clear_counter(self);
            }
            RUN(0x8011C024, 0x8011C080, count_up());
            if (passed()) {
                BLOCK(0x8011C090, 2);
                CALL(resident_8002B278(self), 0x8011C098, 2);
            } else {
                // The run that reaches the limit only stores the end state and skips
                // resident_8002B278. The end branch below is taken on the next run, because
                // `state` still holds the old value.
                BLOCK(0x8011C088, 2);
                self->main_state() = Life::end;
            }
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8011C0A0, 2);
            CALL(resident_8007A624(self), 0x8011C0A8);
        }
        BLOCK(0x8011C0A8, 6);
        return frame.ret();
    }
}

}  // namespace behaviour

namespace drawer {

constexpr int age_factor = 13;   // the age's factor in the frame number
constexpr int box_angle = 3794;  // the angle by which the x and z box offsets are turned
constexpr int still_blue = 3840, still_word_90 = 1024, value_minus_80 = -80;  // the last: a0 of resident_800317CC

constexpr Ref<Burst> self{s7};
constexpr Ref<SpawnParams> params{s4};
// The generator sits in a saved register and lives through the calls. The age in a1 and random_y
// in a2 do not: the age must be used up before the first call, and random_y must be loaded afresh
// for each particle.
constexpr Int generator{s3}, age{a1}, random_y{a2};

constexpr LocalRecord<ShortVector> point{16};
constexpr Local<u32> sprite_entry{24};
constexpr Local<s32> drift{28}, expansion{32}, spiral_angle{36}, y_offset{40};

/// The generator's value: its state shifted right by 8.
s32 peek_random() { return generator >> 8; }
s32 next_random() {
    draw_number(generator);
    return peek_random();
}
// For a mask of the form 2^n - 1 the result is spread about zero: mask 63 gives -31 to 32. A mask
// of 0 gives 0.
s32 scatter(s32 random, s32 mask) { return (random & mask) - (mask >> 1); }

/// Picks the sprite entry and the far colour, which all particles share.
Answer choose_frame() {
    constexpr Int frame_number{a3};

    SECTION(0x8011ADF8) {
        if (params->mode() & BurstMode::half_rate) {
            BLOCK(0x8011ADF8, 6);
            frame_number = age_factor * age >> 13;
        } else {
            BLOCK(0x8011AE10, 5);
            frame_number = age_factor * age >> 12;
        }
        JOIN(0x8011AE24, 5);
        if (params->mode() & BurstMode::still) {
            BLOCK(0x8011AE38, 13);
            // Replaces the squared drift that draw() stored. The negation comes before the shift,
            // which rounds down, so an expansion of 40 gives -1 and not 0.
            drift = -expansion >> 14;
            set_far_colour(0, 0, still_blue);
            drawing_word_90 = still_word_90;
        } else {
            BLOCK(0x8011AE6C, 6);
            clear_far_colour();
            drawing_word_90 = 0;
        }
        JOIN(0x8011AE84, 6);
        sprite_entry += frame_number * resident_frame_size;
        return done();
    }
}

/// Leaves the next particle's position in `point`.
Answer place_particle() {
    // Several names share a register: sine, cosine and radius are all s0, cx reuses box_x's and dy
    // reuses box_z's. Each must be used up before the next one is written, which fixes the order
    // of the steps below.
    constexpr Int box_x{s1}, box_z{s2}, rx{s6}, rz{s5}, sine{s0}, cosine{s0};
    constexpr Int radius{s0}, cx{s1}, dy{s2}, cz{a2};

    SECTION(0x8011AEAC) {
        BLOCK(0x8011AEAC, 32);
        box_x = next_random();
        box_z = next_random();
        // The returned value is dropped, but the step counts: dy is taken below from the top six
        // bits of the state it leaves.
        next_random();
        y_offset = scatter(random_y, params->y_mask());
        box_x = scatter(box_x, params->x_mask());
        box_z = scatter(box_z, params->z_mask());
        CALL(resident_cos(box_angle), 0x8011AF2C, 3);
        cosine = v0;
        CALL(resident_sin(box_angle), 0x8011AF38, 9);
        rx = mul(cosine, box_x);
        rx -= mul(v0, box_z);
        CALL(resident_sin(box_angle), 0x8011AF5C, 3);
        sine = v0;
        CALL(resident_cos(box_angle), 0x8011AF68, 32);
        rz = mul(v0, box_z);
        rz += mul(sine, box_x);

        dy = generator >> 26;
        a1 = next_random();
        radius = (next_random() & 15) + params->base_radius();
        dy -= params->height_offset();
        {
            const s32 step = params->spiral_step();
            // The angle adds up from particle to particle, so each one is placed relative to the
            // one before, starting from the record's start angle.
            spiral_angle += step + scatter(a1, params->spiral_step_mask());
        }
        CALL(resident_sin(spiral_angle), 0x8011AFE8, 5);
        cx = fixed_mul(v0, radius);
        CALL(resident_cos(spiral_angle), 0x8011AFFC, 8);
        cz = fixed_mul(v0, radius);
        // The sums of products carry 12 fraction bits from the sine and cosine. They are dropped
        // only here, after both products have been added.
        rx >>= 12, rz >>= 12;
        // In still mode only the box offset and the drift remain. The random numbers have been
        // drawn by now all the same, so the sequence is as long as in the other modes.
        if (params->mode() & BurstMode::still) {
            BLOCK(0x8011B01C, 3);
            cx = 0, dy = 0, cz = 0;
        }
        JOIN(0x8011B028, 31);
        point->x() = self->x() + rx + mul(expansion, cx);
        point->y() = self->y() + y_offset + mul(expansion, dy) + drift;
        point->z() = self->z() + rz + mul(cz, expansion);
        return done();
    }
}

Answer draw() {
    constexpr Frame frame{88, 48, s7, ra, fp, s6, s5, s4, s3, s2, s1, s0};
    constexpr Int q{v1}, particles_left{fp}, answer_800317CC{v0};

    ROUTINE(0x8011AD6C, 35) {
        frame.open();
        self = a0, params = self->spawn_params();
        sprite_entry = resident_frame_table.frames();
        spiral_angle = self->start_angle();
        age = self->age();
        // At age 1024 the expansion is 5120 >> 9 = 10 and the drift 100. Below age 103 both are 0,
        // so the particles start at their box offsets.
        expansion = q = 5 * age >> 9;
        generator = self->seed();
        drift = mul(q, q);
        RUN(0x8011ADF8, 0x8011AE84, choose_frame());
        CALL(resident_800329E0(6, drawing_word_90.address), 0x8011AE9C, 4);
        particles_left = params->count();
        random_y = peek_random();
        while (particles_left > 0) {
            RUN(0x8011AEAC, 0x8011B028, place_particle());
            load_point(point);
            CALL(resident_800317CC(value_minus_80), 0x8011B0A4, 2);
            // A nonzero answer skips the drawing of this particle only. Its random numbers are
            // already used, so the particles after it keep their places.
            if (!answer_800317CC) {
                BLOCK(0x8011B0AC, 15);
                {
                    const s32 scale = drawing_word_84;
                    // The size factor has 8 fraction bits: 256 leaves the scale as it is and 128
                    // halves it.
                    set_scale_words(mul(scale, params->size_factor()) >> 8);
                }
                CALL(resident_80027A4C(sprite_entry, resident_frame_table.front_word()), 0x8011B0E8);
            }
            BLOCK(0x8011B0E8, 3);
            --particles_left;
            // Taken without stepping the generator, so it comes from the same state that gave the
            // last particle its radius. It has to be reloaded because place_particle() reuses a2
            // for cz.
            random_y = peek_random();
        }
        BLOCK(0x8011B0F4, 12);
        return frame.ret();
    }
}

}  // namespace drawer

}  // namespace
}  // namespace particle_bursts

BODY(stage_a, func_8011AD6C, particle_bursts::drawer::draw());
BODY(stage_a, func_8011BFA8, particle_bursts::behaviour::run());

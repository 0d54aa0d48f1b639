// A spray of 80 particles from base points on a fixed line, and a handler that puts fixed values into its record's
// position and, while its parent's byte +5 is below 4, sets its word +0x50 from the height of its parent's parent.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

// Keeps a record at a fixed place while its parent's progress allows it, and draws particles that
// spread out from a line. The handler stores a height-based value in word +0x50, and the drawer
// reads a word at that same offset to set drawing_word_90 before its loop. For each particle the
// drawer takes four numbers from a generator with a fixed seed, works out a base point and an
// offset from it, and draws the result unless the resident test skips it.
struct PlacedRecord : EffectActor {
    FIELD(s32, word_50, 0x50)
};

Answer fixed_placement() {
    constexpr Frame frame{24, 16, ra};
    constexpr int value_minus_90 = -90, parent_byte_05_limit = 4, height_base = 320, factor_13 = 13;
    constexpr Ref<PlacedRecord> self{a1};
    constexpr Ref<Actor> parent{a0}, grandparent{a3};
    constexpr Int state{v1}, d{v0};

    ROUTINE(0x8011BCC8, 9) {
        frame.open();
        self = a0, a2 = 1;
        // Overwrites a0, which held the record, so the copy to a1 has to come first.
        parent = self->parent();
        state = self->main_state();
        // Read before the state is looked at, so the parent pointer must be valid in every state,
        // the ending ones included.
        grandparent = parent->parent();
        RUN(0x8011BCEC, 0x8011BD10, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::state_1) {
            if (state == Life::set_up) {
                BLOCK(0x8011BD18, 2);
                self->depth_offset() = value_minus_90;
                self->main_state() = Life::state_1;
            }
            JOIN(0x8011BD20, 11);
            set_point(self->position(), 9863, -3604, 5884);
            // At 4 or more this run only changes the state; the release call follows on the next
            // run, and the frame flag is not written here.
            if (parent->byte_05() >= parent_byte_05_limit) {
                BLOCK(0x8011BD4C, 3);
                self->main_state() = Life::end;
            } else {
                BLOCK(0x8011BD58, 10);
                d = height_base - grandparent->y();
                self->frame_flag() = true;
                // A grandparent at y 0 gives 13 × 320 = 4160, and one at y 320 gives 0; a larger y
                // makes the word negative.
                self->word_50() = factor_13 * d;
            }
        }
        WHEN(Life::end, Life::state_3) {
            BLOCK(0x8011BD80, 2);
            CALL(resident_8007A624(self), 0x8011BD88);
        }
        BLOCK(0x8011BD88, 4);
        return frame.ret();
    }
}

// ---- drawing ----

struct Spray : EffectActor {
    FIELD(s32, word_50, 0x50)
};

constexpr int particle_count = 80;
constexpr int line_x = 9644, line_y = -3456, line_z = 5632, line_step_x = 286, line_step_z = 573;

constexpr Int generator{s3}, along_x{s5}, along_z{s6}, angle{s2}, frame_index{s4}, radius{s1}, height_factor{s0};
constexpr LocalRecord<ShortVector> base_point{32};

void draw_particle_values() {
    constexpr int least_radius_base = 32, height_factor_from = 40;

    // Ranges from 32 to 95, so the radius is never zero except at frame index 0.
    const s32 radius_base = (draw_number(generator) & 63) + least_radius_base;
    height_factor = height_factor_from - (draw_number(generator) & 15);
    // Limits the directions to a band of 256 angle units that starts an eighth turn below zero.
    angle = (draw_number(generator) & 255) - eighth_turn;
    frame_index = particle_age(draw_number(generator));

    base_point->y() = line_y;
    // The sum is divided only here, so rounding does not build up along the line. At index 40, x
    // is 11440 / 80 = 143 and z is 22920 / 80 = 286, giving 9787 and 5918.
    base_point->x() = divide_by<particle_count>(along_x);
    base_point->x() += line_x;
    base_point->z() = divide_by<particle_count>(along_z);
    base_point->z() += line_z;
    radius = mul(frame_index, radius_base);
}

Answer draw_spray() {
    constexpr Frame frame{88, 48, s3, ra, fp, s7, s6, s5, s4, s2, s1, s0};
    constexpr int word_50_offset = 500, test_argument = -40;
    constexpr Int index{s7}, skip{v0};
    constexpr Ref<ShortVector> particle{fp};
    constexpr LocalRecord<ShortVector> particle_slot{24};
    // Kept in the frame because a0 is reused for call arguments and the loop needs the record's
    // rotation for each particle.
    constexpr Local<Ptr<Spray>> self{40};
    constexpr Local<u32> eightieth{44};

    STORES(0x80119A4C, 0x80119A5C, 0x80119A60, 0x80119A64, 0x80119A68, 0x80119A6C, 0x80119A70, 0x80119A74, 0x80119A78,
           0x80119A7C, 0x80119A80, 0x80119AA8, 0x80119AB8, 0x80119B04, 0x80119B64, 0x80119B6C, 0x80119B78, 0x80119B88,
           0x80119BA8, 0x80119BE4, 0x80119BF4, 0x80119C3C);
    ROUTINE(0x80119A48, 29) {
        frame.open();
        self = a0;
        generator = fixed_seed;
        set_dqa_6_dqb_0();
        index = 0, along_x = 0, along_z = 0;
        particle = particle_slot, eightieth = reciprocal(particle_count, 31);
        // Set once for the whole spray: a word of 4160 gives 3660, and anything below 500 gives a
        // negative value.
        drawing_word_90 = word(self->word_50()) - word_50_offset;
        do {
            JOIN(0x80119ABC, 52);
            draw_particle_values();
            CALL(resident_cos(angle), 0x80119B8C, 8);
            particle->x() = base_point->x() + fixed_mul(radius, v0);
            CALL(resident_sin(angle), 0x80119BAC, 19);
            // Adds the index before the product below, which makes the height quadratic: index 10
            // with factor 25 gives 10 × 35 = 350.
            height_factor += frame_index;
            particle->z() = base_point->z() + fixed_mul(radius, v0);
            a3 = mul(frame_index, height_factor);  // the height offset, still in a3 at the call of resident_800318A0
            particle->y() = base_point->y() + a3;
            CALL(resident_800318A0(particle, resident_800A1CD4, self->rotation()), 0x80119BF8, 4);
            load_point(particle);
            CALL(resident_800317CC(test_argument), 0x80119C08, 2);
            if (!skip) {
                BLOCK(0x80119C10, 12);
                copy_drawing_word_84_to_88();
                CALL(resident_80027A4C(resident_frame_table.frames() + frame_index * resident_frame_size,
                                       resident_frame_table.front_word()),
                     0x80119C40);
            }
            BLOCK(0x80119C40, 5);
            // Advances after skipped particles as well, so the base points stay evenly spread.
            along_x += line_step_x, along_z += line_step_z;
        } while (++index < particle_count);
        BLOCK(0x80119C54, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80119A48, draw_spray());
BODY(stage_a, func_8011BCC8, fixed_placement());

// Small lights: a flash whose four rays twinkle as they shrink, and the glint that marks an item.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

constexpr int ray_count = 4, twinkle_count = 6;

struct Flash : EffectActor {
    FIELD(u8, twinkle, 0x07)  // the set-up leaves it as it is
    TABLE(u32, shown_length, 0x50)
    TABLE(u32, length, 0x60)
};

/// An entry of the overlay's cycle_factor_table.
struct Twinkle : Record {
    // One byte for each ray, so the twinkles array steps 4 bytes per entry.
    static constexpr u32 size = ray_count;
    TABLE(u8, sixteenths, 0)
};

constexpr int short_ray = 256, long_ray = 512, shortest_ray = 9, flash_depth_offset = -200;

constexpr Ref<Flash> flash{a1};
constexpr LocalArray<Twinkle> twinkles{16};

// The two middle rays start twice as long as the outer two. All four lose the same fraction, so
// they stay roughly in that ratio.
void set_up_flash() {
    flash->main_state() = Life::running;
    flash->length(1) = long_ray;
    flash->length(2) = long_ray;
    flash->length(0) = short_ray;
    flash->length(3) = short_ray;
    flash->depth_bias() = flash_depth_offset;
}

/// Answers the last ray's length. The four are read in order, and the last two stored the other way round.
u32 shrink_rays() {
    u32 length[ray_count];
    for (int ray = 0; ray < ray_count; ++ray) length[ray] = flash->length(ray);
    // Takes a quarter off, rounded down, so a length of 3 or less would no longer shrink. The
    // short rays go 256, 192, 144 and so on to 9, then 7 on the 13th call, which is below the
    // limit of 9.
    for (u32& each : length) each -= each >> 2;
    flash->length(0) = length[0];
    flash->length(1) = length[1];
    flash->length(3) = length[3];
    flash->length(2) = length[2];
    return length[3];
}

void show_ray(Ptr<Twinkle> twinkle, int ray) {
    const u32 length = flash->length(ray);
    // The factor is in sixteenths: length 192 with factor 8 shows 96. The result goes to a
    // separate table, so the twinkle does not build up in the length itself.
    flash->shown_length(ray) = word(mul(length, twinkle->sixteenths(ray))) >> 4;
}

Answer twinkle() {
    SECTION(0x8011B1FC) {
        JOIN(0x8011B1FC, 18);
        // The last ray is a short one, so the long rays still measure 14 when this is met. The
        // rest of the call still runs, and the release comes on the next.
        if (shrink_rays() < shortest_ray) {
            BLOCK(0x8011B244, 2);
            flash->main_state() = Life::released;
        }
        JOIN(0x8011B24C, 8);
        // The step comes before the lookup, so a counter of 5 becomes 6 and wraps to 0. Testing
        // with >= also brings a larger starting value back into the table's six entries.
        if (++flash->twinkle() >= twinkle_count) {
            BLOCK(0x8011B26C, 1);
            flash->twinkle() = 0;
        }
        JOIN(0x8011B270, 47);
        {
            const Ptr<Twinkle> twinkle = twinkles[flash->twinkle()];
            for (int ray = 0; ray < ray_count - 1; ++ray) show_ray(twinkle, ray);
            flash->frame_flag() = true;
            show_ray(twinkle, ray_count - 1);
        }
        return done();
    }
}

Answer run_flash(Address cycle_factor_table) {
    constexpr Frame frame{48, 40, ra};
    constexpr u32 half_table = twinkle_count * Twinkle::size / 2;
    constexpr Int state{v1};

    ROUTINE(0x8011B124, 34) {
        frame.open();
        flash = a0;
        // Copies the 24 bytes in two halves of 12 on each call, before the state is looked at,
        // because twinkle reads its factors from this local copy.
        copy_unaligned(word(twinkles), cycle_factor_table, half_table);
        copy_unaligned(word(twinkles) + half_table, cycle_factor_table + half_table, half_table);
        state = flash->main_state();
        RUN(0x8011B1AC, 0x8011B1D0, section::pass_fading_effect_tree(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running, Life::state_2) {
            if (state == Life::set_up) {
                BLOCK(0x8011B1D8, 9);
                set_up_flash();
            }
            RUN(0x8011B1FC, 0x8011B270, twinkle());
        }
        WHEN(Life::released) {
            BLOCK(0x8011B32C, 2);
            CALL(release_actor(flash), 0x8011B334);
        }
        BLOCK(0x8011B334, 4);
        return frame.ret();
    }
}

struct GlintingActor : Actor {
    FIELD(u32, glint_frame, 0x78)  // the next to draw; 0 starts the run again
};

Answer draw_glint(FrameTable sheet) {
    constexpr Frame frame{40, 24, s1, ra, s0};
    constexpr int depth_bias = -10, flicker = 0x7FF;
    constexpr Ref<GlintingActor> self{s1};
    constexpr Int image{s0}, hidden{v0};
    constexpr LocalRecord<ShortVector> point{16};

    ROUTINE(0x8011BC14, 9) {
        frame.open();
        self = a0;
        // A stored 0 stands for no image pending, so drawing starts from the first frame of the
        // sheet.
        if ((image = self->glint_frame()) == 0) {
            BLOCK(0x8011BC38, 1);
            image = sheet.frames();
        }
        JOIN(0x8011BC3C, 2);
        CALL(set_up_projection(), 0x8011BC44, 14);
        copy_position(point, self);
        load_point(point);
        CALL(project_effect_point(depth_bias), 0x8011BC7C, 2);
        // This reads v0 as left by the projection, so no call may come between the two. When
        // hidden, glint_frame is not stored and the run resumes at the same place.
        if (!hidden) {
            BLOCK(0x8011BC84, 4);
            keep_draw_scale_square();
            CALL(resident_rand(), 0x8011BC94, 7);
            // Keeps the low 11 bits, giving a fresh value from 0 to 2047 for each image drawn.
            draw_param = v0 & flicker;
            CALL(draw_image(sheet, image), 0x8011BCB0, 1);
            // What draw_image leaves in v0 becomes the image for the next call, and 0 restarts the
            // run.
            self->glint_frame() = v0;
        }
        JOIN(0x8011BCB4, 5);
        return frame.ret();
    }
}

}  // namespace

// Both stages share one body and differ only in the address of the factor table they pass.
BODY(stage_a, func_8011B124, run_flash(0x80109B60));
BODY(stage_f, func_801143C0, run_flash(0x801094E8));
BODY(stage_a, func_8011BC14, draw_glint({0x80143D44}));
BODY(stage_b, func_8013CC28, draw_glint({0x80142968}));

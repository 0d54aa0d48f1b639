// The falling trail particle: a short-lived record that flies with its own velocity under a steady pull along +y for
// sixteen frames, and keeps the screen points of its last sixteen frames. Whoever makes it sets its position and
// velocity; nothing in the overlay reads the points back.
#include "game/draw.h"
#include "game/effects.h"
#include "game/services.h"

namespace stage_n::trail_particle {
namespace {

/// Its position's z word loads into the GTE whole; the particle never touches the upper half.
struct TrailParticle : EffectActor {
    FIELD(u8, life, 0x05)
    NESTED(ShortVector, velocity, 0x34)
    ARRAY(ScreenPoint, trail_points, 0x3C)  // entry k: the point of k frames ago; the word 0 is none
};

constexpr u8 life_frames = 16;
constexpr s32 trail_length = 16;
constexpr s16 pull = 2;  // added to the y velocity every frame

constexpr Ref<TrailParticle> self{s1};
constexpr Ref<ShortVector> position{s0};
constexpr Int state{v1}, entry{a0}, life{v0}, depth{v0};

/// a0: the particle. No result.
Answer fly_trail_particle() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};

    ROUTINE(0x80110F60, 14) {
        frame.open();
        self = a0;
        position = a0 + 0x2C;
        s2 = trail_work_word.address;
        s3 = trail_work_word.address;
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x80110F98, 3);
        if (state >= Life::state_2) goto state_2_or_later;
        BLOCK(0x80110FA4, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80110FAC, 2);
        goto back;

    state_2_or_later:
        BLOCK(0x80110FB4, 2);
        if (state <= Life::state_3) goto call_8007A624;
        BLOCK(0x80110FBC, 2);
        goto back;

    set_up:
        BLOCK(0x80110FC4, 2);
        self->main_state() = Life::running;
        self->life() = life_frames;

        // The oldest point falls off and entry 0 is free.
    run:
        JOIN(0x80110FCC, 1);
        entry = trail_length - 1;
        do {
            JOIN(0x80110FD0, 10);
            const s16 x = self->trail_points(entry - 1)->x();
            const s16 y = self->trail_points(entry - 1)->y();
            self->trail_points(entry)->x() = x;
            self->trail_points(entry)->y() = y;
            entry = entry - 1;
        } while (s32(entry) > 0);
        BLOCK(0x80110FF8, 2);
        CALL(resident_800329E0(6, 0), 0x80111000, 13);

        // The point is projected before this frame's move.
        gte::load(gte::VXY0, position->xy_word());
        gte::load(gte::VZ0, position->z_word());
        gte::run(gte::RTPS);
        if (projection_failed(trail_work_word)) goto no_point;
        BLOCK(0x80111034, 13);
        gte::store(gte::SZ3, trail_work_word);
        {
            const s32 z = trail_work_word;
            depth = compress_depth(z >> 2);
        }
        trail_work_word = depth;
        if (is_slot(depth)) goto depth_tested;
        BLOCK(0x80111068, 1);
        trail_work_word = -1;
    depth_tested:
        JOIN(0x8011106C, 4);
        if (trail_work_word <= 0) goto no_point;
        BLOCK(0x8011107C, 2);
        gte::store(gte::SXY2, self->trail_points(0)->xy());
        goto move;
    no_point:
        BLOCK(0x80111084, 1);
        self->trail_points(0)->xy() = 0;

    move:
        JOIN(0x80111088, 23);
        {
            const s16 x = position->x();
            position->x() = s16(x + self->velocity()->x());
            const s16 y = position->y();
            position->y() = s16(y + self->velocity()->y());
            const s16 z = position->z();
            position->z() = s16(z + self->velocity()->z());
            self->velocity()->y() += pull;
        }
        if (self->life() != life_frames) goto age;

        // On its first frame every entry takes the first point.
        BLOCK(0x801110E4, 2);
        entry = 1;
        do {
            JOIN(0x801110EC, 6);
            const u32 first = self->trail_points(0)->xy();
            self->trail_points(entry)->xy() = first;
            entry = entry + 1;
        } while (s32(entry) < trail_length);

    age:
        BLOCK(0x80111104, 7);
        life = u8(self->life() - 1);
        self->life() = life;
        if (life == 0) goto expire;
        BLOCK(0x80111120, 2);
        self->frame_flag() = 1;
        goto back;

    expire:
        BLOCK(0x80111128, 3);
        self->main_state() = Life::state_2;
        goto back;

    call_8007A624:
        BLOCK(0x80111134, 2);
        CALL(resident_8007A624(self), 0x8011113C);
    back:
        BLOCK(0x8011113C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::trail_particle

BODY(stage_n, func_80110F60, stage_n::trail_particle::fly_trail_particle());

// The particle group's behaviour: it seeds the eleven particles at random about scratch_point, then advances each
// one's phase and height by its own speed for 254 calls, ends its moving state and hands itself to resident_8007A624.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/transform.h"
#include "overlays/stage-z/particle-group/group.h"

namespace particle_group {
namespace {

/// Values of the main state; 4 and above do nothing.
enum State : u8 { seed, move, hand_over_2, hand_over_3 };

constexpr s32 seeded_countdown = 255, speed_mask = 7, least_speed = 6, z_shift_mask = 3, least_z_shift = 6, y_shift = 3;
constexpr s32 base_z_spread_mask = 0x3FF, base_z_spread = 512, base_y_offset = 500, k_factor = 75, k_shift = 8;

constexpr Ref<ParticleGroup> self{s6};
constexpr Cursor<GroupParticle> particle{s0};
constexpr Int left{s1}, point_y{s2}, centre_z{s3}, main_state{v1}, random{v0}, countdown{v0};

/// B, the z about which the particles are seeded: (75 K >> 8) + Z, with K the s16 at 0x1F800108.
void start_seeding() {
    self->countdown() = seeded_countdown;
    point_y = scratch_point->y();
    // Z is read before K.
    const s32 z = scratch_point->z();
    centre_z = (mul(k_factor, scratch_1F800108) >> k_shift) + z;
    particle = self->particles().address;
    left = particle_count;
}

void move_particle() {
    particle->phase() += particle->speed();
    particle->base_y() += particle->speed();
}

Answer particle_group() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};

    ROUTINE(0x801390B8, 14) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801390F0, 0x80139118, section::pass_long_merged_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(State::seed) {
            BLOCK(0x80139120, 15);
            start_seeding();
            do {
                JOIN(0x8013915C, 2);
                CALL(resident_rand(), 0x80139164, 2);
                particle->phase() = random;
                CALL(resident_rand(), 0x8013916C, 4);
                particle->speed() = (random & speed_mask) + least_speed;
                CALL(resident_rand(), 0x8013917C, 5);
                particle->z_shift() = (random & z_shift_mask) + least_z_shift;
                particle->y_shift() = y_shift;
                CALL(resident_rand(), 0x80139190, 10);
                particle->base_z() = (random & base_z_spread_mask) + centre_z - base_z_spread;
                particle->base_y() = point_y - base_y_offset;
                ++particle;
            } while (--left != 0);
            BLOCK(0x801391B8, 3);
            self->main_state() = State::move;
        }
        WHEN(State::move) {
        }
        WHEN(State::hand_over_2, State::hand_over_3) goto hand_over;
        else goto done;

        JOIN(0x801391C4, 7);
        countdown = u8(self->countdown() - 1);
        self->countdown() = countdown;
        if (countdown == 0) {
            BLOCK(0x801391E0, 3);
            self->main_state() = State::hand_over_2;
            goto done;
        }
        BLOCK(0x801391EC, 1);
        particle = self->particles().address;
        left = particle_count;
        do {
            JOIN(0x801391F0, 13);
            move_particle();
            ++particle;
        } while (--left != 0);
        BLOCK(0x80139224, 3);
        self->frame_flag() = 1;
        goto done;

    hand_over:
        BLOCK(0x80139230, 2);
        CALL(resident_8007A624(self), 0x80139238);
    done:
        BLOCK(0x80139238, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace particle_group

BODY(stage_z, func_801390B8, particle_group::particle_group());

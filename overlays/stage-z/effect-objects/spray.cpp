// The spray's behaviour: it picks one of eight image sheets, throws three particles out from its point at random,
// and moves them for thirty frames under a pull downward while they spin.
#include "overlays/stage-z/effect-objects/spray.h"

#include "game/compare_tree.h"
#include "game/copy.h"

namespace spray {
namespace {

/// A sheet starts with two halfwords that the record keeps; its frames follow.
struct ImageSheet : Record {
    FIELD(u16, first, 0)
    FIELD(u16, second, 2)
};

constexpr Address sheet_table = 0x8010A1B0;
constexpr LocalTable<Ptr<ImageSheet>> own_sheets{16};
constexpr Local<s16> origin_x{48};
constexpr s32 sheet_mask = 7, sheet_header = 4, frames = 30;
constexpr s32 throw_x_mask = 15, least_throw_x = 7, throw_mask = 31, throw_centre = 15;
constexpr s32 size_shift = 7, least_size = 128, spin = 204, spin_shift = 7, pull = 1;

constexpr Ref<Spray> self{s6};
constexpr Ref<ImageSheet> sheet{v1};
constexpr Cursor<SprayParticle> particle{s0};
constexpr Int state{v1}, random{v0}, left{fp}, origin_y{s2}, origin_z{s3}, throw_x{s4}, throw_y{s5}, throw_z{s7},
    frames_left{v0};

/// A particle's motion lies three particles further on.
constexpr u32 motion_offset = particle_count * SprayParticle::size;
Ptr<SprayMotion> motion() { return Ptr<SprayMotion>{word(particle) + motion_offset}; }

void choose_sheet() {
    sheet = own_sheets[random & sheet_mask];
    origin_x = self->x();
    origin_y = self->y();
    origin_z = self->z();
    self->image_a() = sheet->first();
    self->images() = word(sheet) + sheet_header;
    self->image_b() = sheet->second();
    particle = self->particles().address;
    left = particle_count;
}

void throw_particle() {
    particle->x() = origin_x + throw_x;
    particle->y() = origin_y + throw_y;
    particle->z() = origin_z + throw_z;
}

/// The rise is read once: it moves the particle, and then the pull takes from it.
void move_particle() {
    particle->x() += motion()->step_x();
    const u16 y = particle->y();
    const u16 rise = motion()->step_y();
    particle->y() = y + rise;
    motion()->step_y() = rise - pull;
    particle->z() += motion()->step_z();
}

Answer spray() {
    constexpr Frame frame{96, 56, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x801384F8, 35) {
        frame.open();
        self = a0;
        copy_words(own_sheets.get(), sheet_table, 8 * 4);
        state = self->main_state();
        RUN(0x80138584, 0x801385AC, section::pass_long_effect_tree(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x801385B4, 2);
            CALL(resident_rand(), 0x801385BC, 15);
            choose_sheet();
            do {
                JOIN(0x801385F8, 2);
                CALL(resident_rand(), 0x80138600, 3);
                throw_x = (random & throw_x_mask) + least_throw_x;
                CALL(resident_rand(), 0x8013860C, 3);
                throw_y = (random & throw_mask) - throw_centre;
                CALL(resident_rand(), 0x80138618, 10);
                throw_z = (random & throw_mask) - throw_centre;
                throw_particle();
                CALL(resident_rand(), 0x80138640, 10);
                particle->size_on_screen() = (random >> size_shift) + least_size;
                motion()->step_x() = throw_x;
                motion()->step_y() = throw_y;
                motion()->step_z() = throw_z;
                ++particle;
            } while (--left != 0);
            BLOCK(0x80138668, 6);
            self->main_state() = Life::running;
            self->rotation_w() = 0;
            self->frames_left() = frames;
        }
        WHEN(Life::running) {
        }
        WHEN(Life::state_2, Life::released) goto hand_over;
        else goto done;

        JOIN(0x80138680, 6);
        frames_left = self->frames_left();
        self->frames_left() = frames_left + 255;
        if (frames_left == 0) {
            BLOCK(0x80138698, 3);
            self->main_state() = Life::state_2;
            goto done;
        }
        BLOCK(0x801386A4, 4);
        self->frame_flag() = 1;
        particle = self->particles().address;
        s1 = particle_count;
        do {
            JOIN(0x801386B4, 16);
            move_particle();
            CALL(resident_rand(), 0x801386F4, 9);
            motion()->angle() += spin + (random >> spin_shift);
            ++particle;
        } while (--s1 != 0);
        BLOCK(0x80138718, 2);
        goto done;

    hand_over:
        BLOCK(0x80138720, 2);
        CALL(release_actor(self), 0x80138728);
    done:
        BLOCK(0x80138728, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace spray

BODY(stage_z, func_801384F8, spray::spray());

// The spray's behaviour: it picks one of eight data records, starts three particles near its point with random steps
// and sizes, and moves them for thirty calls while their y steps fall by one and their angles turn by random amounts.
#include "overlays/stage-z/effect-objects/spray.h"

#include "game/compare_tree.h"
#include "game/copy.h"

namespace spray {
namespace {

/// A data record starts with two halfwords that the object keeps; what follows them is not read here.
struct DataRecord : Record {
    FIELD(u16, first, 0)
    FIELD(u16, second, 2)
};

constexpr Address record_table = 0x8010A1B0;
constexpr LocalTable<Ptr<DataRecord>> table_copy{16};
constexpr Local<s16> origin_x{48};
constexpr s32 record_mask = 7, record_values = 4, frames = 30;
constexpr s32 dx_mask = 15, least_dx = 7, dyz_mask = 31, dyz_centre = 15;
constexpr s32 size_shift = 7, least_size = 128, least_turn = 204, turn_shift = 7, y_step_fall = 1;

constexpr Ref<Spray> self{s6};
constexpr Ref<DataRecord> p{v1};
constexpr Cursor<SprayParticle> particle{s0};
constexpr Int state{v1}, random{v0}, left{fp}, origin_y{s2}, origin_z{s3}, dx{s4}, dy{s5}, dz{s7}, n{v0};

/// A particle's steps lie three particles further on.
constexpr u32 steps_offset = particle_count * SprayParticle::size;
Ptr<SpraySteps> steps_of_particle() { return Ptr<SpraySteps>{word(particle) + steps_offset}; }

void choose_record() {
    p = table_copy[random & record_mask];
    origin_x = self->x();
    origin_y = self->y();
    origin_z = self->z();
    self->record_first() = p->first();
    self->data_record_plus_4() = word(p) + record_values;
    self->record_second() = p->second();
    particle = self->particles().address;
    left = particle_count;
}

void place_particle() {
    particle->x() = origin_x + dx;
    particle->y() = origin_y + dy;
    particle->z() = origin_z + dz;
}

/// The y step is read once: it moves the particle, and then falls by one.
void move_particle() {
    particle->x() += steps_of_particle()->step_x();
    const u16 y = particle->y();
    const u16 y_step = steps_of_particle()->step_y();
    particle->y() = y + y_step;
    steps_of_particle()->step_y() = y_step - y_step_fall;
    particle->z() += steps_of_particle()->step_z();
}

Answer spray() {
    constexpr Frame frame{96, 56, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x801384F8, 35) {
        frame.open();
        self = a0;
        copy_words(table_copy.get(), record_table, 8 * 4);
        state = self->main_state();
        RUN(0x80138584, 0x801385AC, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(SprayLife::set_up) {
            BLOCK(0x801385B4, 2);
            CALL(resident_rand(), 0x801385BC, 15);
            choose_record();
            do {
                JOIN(0x801385F8, 2);
                CALL(resident_rand(), 0x80138600, 3);
                dx = (random & dx_mask) + least_dx;
                CALL(resident_rand(), 0x8013860C, 3);
                dy = (random & dyz_mask) - dyz_centre;
                CALL(resident_rand(), 0x80138618, 10);
                dz = (random & dyz_mask) - dyz_centre;
                place_particle();
                CALL(resident_rand(), 0x80138640, 10);
                particle->point_size() = (random >> size_shift) + least_size;
                steps_of_particle()->step_x() = dx;
                steps_of_particle()->step_y() = dy;
                steps_of_particle()->step_z() = dz;
                ++particle;
            } while (--left != 0);
            BLOCK(0x80138668, 6);
            self->main_state() = SprayLife::running;
            self->rotation_fourth_half() = 0;
            self->life_counter() = frames;
        }
        WHEN(SprayLife::running) {
        }
        WHEN(SprayLife::ended_2, SprayLife::ended_3) goto hand_over;
        else goto done;

        JOIN(0x80138680, 6);
        n = self->life_counter();
        self->life_counter() = n + 255;
        if (n == 0) {
            BLOCK(0x80138698, 3);
            self->main_state() = SprayLife::ended_2;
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
            steps_of_particle()->angle() += least_turn + (random >> turn_shift);
            ++particle;
        } while (--s1 != 0);
        BLOCK(0x80138718, 2);
        goto done;

    hand_over:
        BLOCK(0x80138720, 2);
        CALL(resident_8007A624(self), 0x80138728);
    done:
        BLOCK(0x80138728, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace spray

BODY(stage_z, func_801384F8, spray::spray());

// The burst: three particles scattered around a point move by their velocities, each vertical velocity growing by 1
// a frame, while a random-step timer hands the record its next value at each timer pass, until there is none.
#include "game/actor.h"
#include "game/compare_tree.h"
#include "game/effects.h"
#include "game/services.h"

namespace stage_l::burst {
namespace {

struct Particle : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(u16, particle_size, 6)
};

struct Velocity : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

/// Keeps its point as three halves, not as the 16.16 words of other actors.
struct Burst : Record {
    FIELD(u8, kind, 0x03)
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, byte_06, 0x06)  // cleared at set-up; nothing here reads it
    FIELD(u8, timer, 0x07)
    FIELD(u16, base_x, 0x2C)
    FIELD(u16, base_y, 0x2E)
    FIELD(u16, base_z, 0x30)
    FIELD(u32, current_value, 0x34)  // takes next_value at set-up and at every timer pass
    FIELD(u32, next_value, 0x38)     // 0 at a timer pass ends the burst
    FIELD(u16, half_4E, 0x4E)        // set to 3 at set-up
    ARRAY(Particle, particles, 0x50)
    ARRAY(Velocity, velocities, 0x68)
};

constexpr u8 small_kind = 44;
constexpr s32 particle_count = 3, timer_pass = 0x80;
constexpr u16 set_up_value = 3;

constexpr Ref<Burst> self{s0};
constexpr Int index{s1}, base_y{s3}, base_z{s4}, offset_x{s5}, offset_y{s6}, offset_z{s7};
constexpr Int answer{fp};  // what resident_8002B278 answered this frame: its low half chooses at a timer pass
constexpr Int lifecycle{v1}, random{v0}, timer{v1}, value{v0};

Ptr<Particle> particle_at() { return self->particles()[s32(index)]; }
Ptr<Velocity> velocity_at() { return self->velocities()[s32(index)]; }

void place_particle(s32 base_x) {
    particle_at()->x() = base_x + s32(offset_x);
    particle_at()->y() = s32(base_y) + s32(offset_y);
    particle_at()->z() = s32(base_z) + s32(offset_z);
}

/// A quarter of the offset, as the 16-bit value shifted.
void set_velocity() {
    velocity_at()->x() = s16(s32(offset_x)) >> 2;
    velocity_at()->y() = s16(s32(offset_y)) >> 2;
    velocity_at()->z() = s16(s32(offset_z)) >> 2;
}

void move_particle() {
    particle_at()->x() += velocity_at()->x();
    particle_at()->y() += velocity_at()->y();
    velocity_at()->y() += 1;
    particle_at()->z() += velocity_at()->z();
}

bool next_particle() {
    index = index + 1;
    return s32(index) < particle_count;
}

/// a0: the record. One frame of its life.
Answer run_burst() {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Local<s16> base_x{16};

    ROUTINE(0x80111548, 14) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle();
        if (lifecycle == Life::running) goto run;
        RUN(0x80111580, 0x801115A4, section::pass_merged_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_2, Life::state_3) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x801115AC, 10);
        base_x = self->base_x();
        base_y = self->base_y();
        base_z = self->base_z();
        self->half_4E() = set_up_value;
        index = 0;
        do {
            JOIN(0x801115D4, 2);
            CALL(resident_rand(), 0x801115DC, 3);
            offset_x = (random & 0x3F) - 32;
            CALL(resident_rand(), 0x801115E8, 3);
            offset_y = (random & 0x3F) - 32;
            CALL(resident_rand(), 0x801115F4, 13);
            offset_z = (random & 0x3F) - 32;
            place_particle(base_x);
            if (self->kind() != small_kind) goto other_kinds;
            BLOCK(0x80111628, 3);
            CALL(resident_rand(), 0x80111634, 3);
            particle_at()->particle_size() = (random & 0x3F) + 32;
            goto sized;
        other_kinds:
            BLOCK(0x80111640, 2);
            CALL(resident_rand(), 0x80111648, 2);
            particle_at()->particle_size() = (random & 0xFF) + 128;
        sized:
            JOIN(0x80111650, 12);
            set_velocity();
        } while (next_particle());

        BLOCK(0x80111680, 10);
        self->lifecycle() = Life::running;
        self->byte_06() = 0;
        self->timer() = 0;
        self->current_value() = self->next_value();

    run:
        JOIN(0x801116A8, 5);
        CALL(resident_8002B278(self), 0x801116BC, 2);
        answer = v0;
        CALL(resident_rand(), 0x801116C4, 9);
        timer = (self->timer() + (s32(random) >> 11) + 32) & 0xFF;
        self->timer() = timer;
        if ((timer & timer_pass) == 0) goto move;

        BLOCK(0x801116E8, 4);
        value = self->next_value();
        self->current_value() = value;
        if (value != 0) goto hand_over;
        BLOCK(0x801116F8, 2);
        self->lifecycle() = Life::state_2;
        goto leave;

    hand_over:
        BLOCK(0x80111700, 3);
        if ((answer & 0xFFFF) != 0) goto flip_timer;
        BLOCK(0x8011170C, 2);
        CALL(resident_80031780(self), 0x80111714, 2);
        goto move;
    flip_timer:
        BLOCK(0x8011171C, 3);
        self->timer() = self->timer() + timer_pass;

    move:
        JOIN(0x80111728, 2);
        index = 0;
        do {
            JOIN(0x80111730, 20);
            move_particle();
        } while (next_particle());
        BLOCK(0x80111780, 3);
        goto leave;

    call_8007A624:
        BLOCK(0x8011178C, 4);
        CALL(resident_8007A624(self), 0x8011179C);

    leave:
        BLOCK(0x8011179C, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::burst

BODY(stage_l, func_80111548, stage_l::burst::run_burst());

// The ring particle actor: thirty slots on a ring, each free or holding the age of one particle that rises as it
// ages. Free slots are started at random intervals in the first phase; after a second phase the actor is handed to
// resident_8007A624.
#include "game/effects.h"

namespace stage_f_effects {
namespace {

using namespace effects;

constexpr s32 slot_count = 30;

struct RingParticleActor : EffectActor {
    FIELD(u8, ring_state, 0x04)
    FIELD(s16, base_angle, 0x4A)  // of slot 0
    FIELD(u8, spawn_timer, 0x50)  // counted down once for every free slot met while spawning
    FIELD(u8, phase_timer, 0x51)
    TABLE(u8, slot, 0x52)  // the age of a live particle, 0 to 63; bit 7 marks a free slot
};

struct RingState {
    enum : u8 { set_up, spawning, draining, ending };
};

constexpr u8 free_slot = 0xFF;
constexpr s32 age_limit = 64, spawning_calls = 60, draining_calls = 30;
constexpr s32 least_spawn_timer = 9;
constexpr s32 radius = 200, slot_angle_step = 136, rise_per_age = 16, resident_800317CC_a0 = -50;

/// The slot pass: the 4 bytes for resident_800329E0's fifth argument, and the record for resident_80027A4C
/// with the word just before it.
constexpr Address slot_pass_argument = 0x80109500;
constexpr Address ring_pass_record = 0x80132DA0;
constexpr Cell<u32> ring_pass_word{ring_pass_record - 4};

/// A slot from the register that walks the slots two bytes short of them.
Cell<u8> ring_slot(Int slot_base) { return at<u8>(word(slot_base) + 2); }

/// Spawns, ages and frees the particles, and moves the ring through its phases.
Answer ring_life() {
    constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};
    constexpr Ref<RingParticleActor> self{s3};
    constexpr Int timers{s2}, index{s0}, slot_base{s1}, state{v1}, cursor{v1}, random{v0};
    constexpr Int age{v1}, eighth{v0};  // of a slot, read once

    STORES(0x801145E4, 0x801145EC, 0x801145F0, 0x801145F4, 0x801145F8, 0x80114648, 0x80114650, 0x80114654, 0x80114658,
           0x8011468C, 0x801146A8, 0x801146C8, 0x801146E8, 0x801146EC, 0x8011470C, 0x8011472C, 0x8011473C, 0x80114748);
    ROUTINE(0x801145E0, 12) {
        frame.open();
        self = a0;
        state = self->ring_state();
        timers = word(self) + 0x50;
        if (s32(state) >= 3) goto three_or_more;
        BLOCK(0x80114610, 2);
        index = 0;
        if (state != RingState::set_up) goto update_slots;
        BLOCK(0x80114618, 2);
        a0 = -1;
        if (state == RingState::set_up) goto set_up;
        BLOCK(0x80114620, 2);
        goto finish;

    three_or_more:
        BLOCK(0x80114628, 3);
        v0 = 3;
        if (state == RingState::ending) goto ending;
        BLOCK(0x80114634, 2);
        goto finish;

    set_up:
        BLOCK(0x8011463C, 7);
        index = slot_count - 1;
        cursor = word(self) + 0x6D;
        self->state_word() = RingState::spawning;
        self->spawn_timer() = 0;
        self->phase_timer() = spawning_calls;
        do {
            JOIN(0x80114658, 4);
            at<u8>(word(cursor) + 2) = u8(a0);
            --index;
            --cursor;
        } while (s32(index) >= 0);
        BLOCK(0x80114668, 1);
        index = 0;

    update_slots:
        JOIN(0x8011466C, 1);
        slot_base = timers + index;
        do {
            JOIN(0x80114670, 5);
            age = ring_slot(slot_base);
            eighth = s32(word(age) << 24) >> 27;
            if (age & 0x80) goto free;
            BLOCK(0x80114684, 8);
            {
                const u8 older = eighth + age + 1;
                ring_slot(slot_base) = older;
                if (s8(older) < age_limit) goto next_slot;
            }
            BLOCK(0x801146A4, 2);
            ring_slot(slot_base) = free_slot;
            goto next_slot;
        free:
            BLOCK(0x801146AC, 4);
            state = self->ring_state();
            if (state != RingState::spawning) goto next_slot;
            BLOCK(0x801146BC, 7);
            {
                const u8 left = self->spawn_timer() - 1;
                self->spawn_timer() = left;
                if (s8(left) >= 0) goto next_slot;
            }
            BLOCK(0x801146D8, 2);
            CALL(resident_rand(), 0x801146E0, 4);
            self->spawn_timer() = (random & 0xF) + least_spawn_timer;
            ring_slot(slot_base) = 0;
        next_slot:
            JOIN(0x801146F0, 4);
            ++index;
            slot_base = index + timers;
        } while (s32(index) < slot_count);

        BLOCK(0x80114700, 7);
        v0 = 1;
        {
            const u8 left = self->phase_timer() - 1;
            self->phase_timer() = left;
            if (s8(left) > 0) goto set_byte_01;
        }
        BLOCK(0x8011471C, 4);
        state = self->ring_state();
        if (state != RingState::spawning) goto to_ending;
        BLOCK(0x8011472C, 3);
        self->phase_timer() = draining_calls;
        v0 = RingState::draining;
        goto set_state;
    to_ending:
        BLOCK(0x80114738, 1);
        v0 = RingState::ending;
    set_state:
        JOIN(0x8011473C, 2);
        self->ring_state() = v0;
        v0 = 1;
    set_byte_01:
        JOIN(0x80114744, 2);
        self->byte_01() = v0;
        goto finish;

    ending:
        BLOCK(0x8011474C, 2);
        CALL(resident_8007A624(self), 0x80114754);
    finish:
        BLOCK(0x80114754, 7);
        return frame.ret();
    }
}

/// Forms a point for every live slot on a circle about the ring's centre, raised by its age, and hands it to
/// resident_800317CC.
Answer ring_slot_pass() {
    constexpr Frame frame{72, 32, s3, s5, ra, fp, s7, s6, s4, s2, s1, s0};
    constexpr Local<u32> fifth_argument{16};
    constexpr LocalRecord<ShortVector> point{24};
    constexpr Ref<RingParticleActor> self{s3};
    constexpr Int timers{s5}, index{s2}, angle{s1}, rise{s0}, pass_record{s4}, cosine{v0}, sine{v0}, passed_over{v0};

    STORES(0x80114774, 0x80114780, 0x80114788, 0x8011478C, 0x80114790, 0x80114794, 0x80114798, 0x8011479C, 0x801147A0,
           0x801147A4, 0x801147B8, 0x801147BC, 0x8011484C, 0x80114870, 0x80114880, 0x801148B0, 0x801148C8);
    ROUTINE(0x80114770, 34) {
        frame.open();
        self = a0;
        timers = word(self) + 0x50;
        store_unaligned(fifth_argument.address(), load_unaligned(slot_pass_argument));
        fp = drawing_word_84.address, s7 = drawing_word_88.address, s6 = drawing_word_90.address;
        a2 = 0, a3 = 0, t0 = 0;
        clear_far_colour();
        CALL(resident_800329E0(6), 0x801147F8, 4);
        index = 0;
        pass_record = ring_pass_record;
        angle = self->base_angle();
        do {
            JOIN(0x80114808, 5);
            rise = s8(self->slot()[index]);
            if (s32(rise) < 0) goto next_slot;
            BLOCK(0x8011481C, 2);
            CALL(resident_cos(angle), 0x80114824, 11);
            point->x() = u16(self->x()) + ((radius * cosine) >> 12);
            CALL(resident_sin(angle), 0x80114850, 18);
            point->z() = u16(self->z()) + ((radius * sine) >> 12);
            rise = rise * rise_per_age;
            point->y() = u16(self->y()) - rise;
            load_point(point);
            CALL(resident_800317CC(resident_800317CC_a0), 0x80114898, 2);
            if (passed_over != 0) goto next_slot;
            BLOCK(0x801148A0, 5);
            drawing_word_88 = drawing_word_84 << 1;
            CALL(resident_rand(), 0x801148B4, 6);
            a1 = ring_pass_word;  // read before the store in the call's delay slot
            drawing_word_90 = (v0 & 0x1FF) + rise;
            CALL(resident_80027A4C(pass_record, a1), 0x801148CC);
        next_slot:
            BLOCK(0x801148CC, 4);
            ++index;
            angle += slot_angle_step;
        } while (s32(index) < slot_count);
        BLOCK(0x801148DC, 12);
        return frame.ret(0);
    }
}

}  // namespace
}  // namespace stage_f_effects

BODY(stage_f, func_801145E0, stage_f_effects::ring_life());
BODY(stage_f, func_80114770, stage_f_effects::ring_slot_pass());

// The event actor grows when it has been spawned and shrinks when it is hit, both amid effects.
#include "game/copy.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/event-actor/event_actor.h"

namespace stage_b::event_actor {
namespace {

constexpr int size_step = 32, sink = 30;
constexpr int effect_1283 = 1283, effect_1284 = 1284, resize_effect_bias = -50;

constexpr Frame frame{48, 32, s0, s1, s2, ra};
constexpr Int phase{v1};

/// Two or three pairs of effects around the actor, on every fourth frame.
Answer emit_effects(Ptr<EventActor> self, Int made) {
    constexpr int scatter = 64;
    constexpr LocalRecord<Position> point{16};
    constexpr Int wanted{s2};

    SECTION(0x80133088) {
        if (run_pass_count % 4 != 0) return done();
        BLOCK(0x80133088, 2);
        CALL(resident_rand(), 0x80133090, 4);
        wanted = 2 + (v0 & 1);
        made = 0;
        do {
            BLOCK(0x801330A0, 8);
            copy_words(word(point), word(self->position()), Position::size);
            CALL(position_offset(scatter), 0x801330C0, 6);
            point->x() += v0;
            CALL(position_offset(scatter), 0x801330D8, 5);
            point->y() += v0;
            CALL(position_offset(scatter), 0x801330EC, 7);
            point->z() += v0;
            CALL(spawn_effect_at(effect_1283, word(point), resize_effect_bias), 0x80133108, 4);
            CALL(spawn_effect_at(effect_1284, word(point), resize_effect_bias), 0x80133118, 3);
        } while (++made < wanted);
        return done();
    }
}

void resume_watching(Ptr<EventActor> self) {
    self->resizing() = false;
    self->hold_counter() = 0;
    self->flags() = ActorFlag::active;
    self->main_state() = Life::running;
    self->step() = 0;
    self->sub_state() = 0;
    self->state() = watching;
}

Answer grow() {
    enum Phase { starting, swelling, pausing };
    constexpr int growing_flags = 11, pause_frames = 20;
    constexpr Ref<EventActor> self{s0};

    ROUTINE(0x80132FF4, 10) {
        frame.open();
        self = a0;
        phase = self->sub_state();
        RUN(0x8013301C, 0x8013303C, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(starting) {
            BLOCK(0x80133044, 6);
            self->flags() = growing_flags;
            self->resizing() = true;
            CALL(play_motion(self, roaring_motion), 0x8013305C, 5);
            ++self->sub_state();
        }
        WHEN(swelling) {
            BLOCK(0x80133070, 6);
            RUN(0x80133088, 0x80133118, emit_effects(self, s1));
            BLOCK(0x80133124, 8);
            if ((self->size() += size_step) >= full_size) {
                BLOCK(0x80133144, 6);
                self->size() = full_size;
                self->timer() = pause_frames;
                ++self->sub_state();
            }
            JOIN(0x8013315C, 8);
            spread_size(self);
            RUN(0x8013317C, 0x801331C0, fit_extents(self, 4));
        }
        WHEN(pausing) {
            BLOCK(0x801331D0, 7);
            if (--self->timer() == 0) {
                BLOCK(0x801331EC, 7);
                resume_watching(self);
            }
        }
        JOIN(0x80133208, 5);
        RUN(0x8013321C, 0x801332A8, press_onto_ground(self, sink, 4));
        JOIN(0x801332B8, 6);
        return frame.ret();
    }
}

namespace shrink {

enum Phase { flinching, dwindling, pausing, handing_off };
constexpr int tracked_variants = 2;  // those with a nibble in shrink_stages

constexpr Ref<EventActor> self{s1};

/// A held_record that is at least half grown rolls off ahead; any other is done away with.
Answer drop_held_record() {
    constexpr int half_grown = 2048, drop_speed = 3968;
    constexpr Ref<HeldRecord> held_record{s0};

    SECTION(0x80133328) {
        IF (AT(0x80133328, 4, !self->held_flag()), OR(0x80133338, 4, !(held_record = self->held_record())))
            return done();
        BLOCK(0x80133348, 5);
        if (held_record->state() < held_released) {
            BLOCK(0x8013335C, 5);
            if (held_record->size() >= half_grown) {
                BLOCK(0x80133370, 4);
                held_record->vertical_speed() = 0;
                CALL(resident_cos(self->heading()), 0x80133380, 5);
                aim_held_x(held_record, v0);
                CALL(resident_sin(self->heading()), 0x80133394, 12);
                aim_held_z(held_record, v0);
                held_record->speed() = drop_speed;
                held_record->state() = held_released;
                return done();
            }
            BLOCK(0x801333C4, 1);
        }
        JOIN(0x801333C8, 1);
        held_record->main_state() = Life::state_2;
        return done();
    }
}

/// Breaks off whatever it was doing, and records the hit.
Answer flinch() {
    constexpr int hit_sound = 149;
    constexpr Int turn_target{v1}, target_size{v0}, variant{v1};

    SECTION(0x801333CC) {
        JOIN(0x801333CC, 7);
        self->resizing() = true;
        turn_target = self->turn_target();
        self->held_flag() = false;
        self->held_record() = nullptr;
        if (turn_target != no_turn) {
            BLOCK(0x801333E8, 6);
            self->heading() = turn_target;
            self->turn_target() = no_turn;
            CALL(measure_side(self, self->heading()), 0x80133400, 4);
            self->reversed() = v0;
            CALL(resident_8004130C(self, 1), 0x80133410);
        }
        BLOCK(0x80133410, 4);
        CALL(play_sound(hit_sound, 15, 0), 0x80133420, 4);
        CALL(play_motion(self, roaring_motion), 0x80133430, 4);
        target_size = self->size() == full_size ? reduced_size : last_size;
        PASS(0x80133440, 1, target_size == reduced_size);
        JOIN(0x80133444, 6);
        self->shrink_target() = target_size;
        variant = self->variant();
        if (variant < tracked_variants) {
            BLOCK(0x8013345C, 8);
            shrink_stages += 1 << (4 * variant & 31);
        }
        JOIN(0x8013347C, 5);
        ++self->sub_state();
        return done();
    }
}

Answer dwindle() {
    constexpr int pause_frames = 8;
    constexpr Int size{v1}, next_phase{v0};

    SECTION(0x80133490) {
        BLOCK(0x80133490, 6);
        RUN(0x801334A8, 0x80133538, emit_effects(self, s0));
        BLOCK(0x80133544, 9);
        size = self->size() -= size_step;
        if (size <= self->shrink_target()) {
            BLOCK(0x80133568, 5);
            if ((self->size() = self->shrink_target()) == reduced_size) {
                BLOCK(0x8013357C, 4);
                self->timer() = pause_frames;
                next_phase = self->sub_state() + 1;
            } else {
                BLOCK(0x8013358C, 1);
                next_phase = handing_off;
            }
            JOIN(0x80133590, 1);
            self->sub_state() = next_phase;
        }
        JOIN(0x80133594, 4);
        if (self->size() == 0) {
            BLOCK(0x801335A4, 1);
            self->size() = 1;
        }
        JOIN(0x801335A8, 8);
        spread_size(self);
        RUN(0x801335C8, 0x8013360C, fit_extents(self, 4));
        return done();
    }
}

struct Successor : Actor {
    FIELD(u8, side, 0x46)
};

/// Leaves an ordinary enemy in its place. The first variant's defeat only counts if its task could be finished.
Answer hand_off() {
    constexpr int defeat_event = 21, successor_kind = 13, pop_sound = 139;
    constexpr Ref<Successor> successor{s0};

    SECTION(0x80133658) {
        BLOCK(0x80133658, 4);
        if (self->variant() == 0) {
            BLOCK(0x80133668, 2);
            CALL(resident_80040C00(defeat_event), 0x80133670, 2);
            if (v0 < 0) {
                BLOCK(0x80133678, 6);
                --shrink_stages;
            }
        }
        JOIN(0x80133690, 4);
        CALL(resident_actor_alloc(0, 3, 2, successor_kind), 0x801336A0, 3);
        successor = v0;
        if (successor) {
            BLOCK(0x801336AC, 3);
            CALL(spawn_effect_at(effect_1284, word(self->position()), resize_effect_bias), 0x801336B8, 21);
            successor->behaviour() = state_machine_behaviour;
            successor->zone() = self->zone();
            successor->x() = self->x();
            successor->y() = self->y();
            successor->variant() = spawned;
            successor->z() = self->z();
            successor->side() = 1 - self->reversed();
            CALL(play_sound(pop_sound, 0, 0), 0x8013370C);
        }
        BLOCK(0x8013370C, 2);
        self->main_state() = Life::released;
        return done();
    }
}

Answer state() {
    ROUTINE(0x801332D0, 10) {
        frame.open();
        self = a0;
        phase = self->sub_state();
        RUN(0x801332F8, 0x80133320, section::pass_short_tree_of_four(phase));
        SELECT(phase)
        WHEN(flinching) {
            RUN(0x80133328, 0x801333C8, drop_held_record());
            RUN(0x801333CC, 0x8013347C, flinch());
        }
        WHEN(dwindling) RUN(0x80133490, 0x8013360C, dwindle());
        WHEN(pausing) {
            BLOCK(0x8013361C, 7);
            if (--self->timer() == 0) {
                BLOCK(0x80133638, 8);
                resume_watching(self);
            }
        }
        WHEN(handing_off) RUN(0x80133658, 0x8013370C, hand_off());
        JOIN(0x80133714, 5);
        RUN(0x80133728, 0x801337B4, press_onto_ground(self, sink, 4));
        JOIN(0x801337C4, 6);
        return frame.ret();
    }
}

}  // namespace shrink

}  // namespace
}  // namespace stage_b::event_actor

BODY(stage_b, func_80132FF4, event_actor::grow());
BODY(stage_b, func_801332D0, event_actor::shrink::state());

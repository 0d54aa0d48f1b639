// The craft's phase sequence: it takes the main actor aboard, bobs while it waits, spins its parts up, shakes, flies
// forward and climbs away. On every frame it carries the main actor at its boarding offset, turned with the craft,
// until the climb lets it go, and the main actor's position is copied into ref_position.
#include "overlays/stage-k/craft/craft.h"

namespace stage_k::craft {
namespace {

constexpr Ref<Craft> self{s0};

/// The handler of each phase; which handler serves which phase is the overlay data's.
constexpr Table<u32> phase_handlers{0x801090F8};
constexpr u8 phases = 8;

/// The main actor's states at boarding and at its release.
constexpr s32 state_at_boarding = 238, state_at_release = 64;

constexpr u16 bob_step = 64;
constexpr s16 hover_frames = 140, spin_step = 8, spin_up_end = 256, shaking_frames = 60;
/// The shake moves x by this much for each step of its random number, and the flight and the shake add it to the
/// base y while bit 0 of 0x1F80017C is set.
constexpr s16 shake_step = 10;
constexpr s16 flight_speed = 15360, flight_frames = 100, climb_start_speed = -12288;
constexpr u8 hover_until_value = 3, fly_on_value = 1;  // of the bytes 0x800BFA57 and 0x800BFA55
/// The climb: how the count grows and where it stops, how it turns, and the speed at which it ends.
constexpr s16 climb_step = 128, climb_most = 1280, climb_turn = 32, climb_speed_step = 512, climb_end_speed = 4096;
constexpr u16 climb_z_step = 15;
/// The main actor is carried while the climb count stays below this; from then on the release steps move it by the
/// craft's vertical speed.
constexpr s16 release_climb = 513;
constexpr s16 release_speed = -12288, release_speed_step = 512, release_end_speed = 16385;
constexpr u16 release_z_step = 10;

enum ReleaseStep : u8 { not_released, falling };

void advance() { self->phase() += 1; }

/// The offset from the craft at which the main actor rides, and the base of the shaking and hovering.
void take_aboard() {
    const u16 main_x = boarded_main_actor->x();
    boarded_main_actor->boarding_offset_x() = main_x - u16(self->x());
    const u16 main_y = boarded_main_actor->y();
    boarded_main_actor->boarding_offset_y() = main_y - u16(self->y());
    const u16 main_z = boarded_main_actor->z();
    boarded_main_actor->boarding_offset_z() = main_z - u16(self->z());
    self->base_x() = self->x();
    self->base_y() = self->y();
    self->base_z() = self->z();
}

/// The height of the shake and the flight: the base y, plus 10 while bit 0 of 0x1F80017C is set.
void y_from_base() {
    const u16 tick_term = shake_step * (frame_tick & 1);
    self->y() = u16(self->base_y()) + tick_term;
}

/// The bob of the two hover phases: the angle moves on and the y word takes its sine, shifted left by 5. The caller
/// adds the rise to the y word.
Answer bob(Int height, Int rise) {
    constexpr Int angle{v0};

    SECTION(0x80110C8C) {
        JOIN(0x80110C8C, 7);
        angle = u16(self->hover_bob_angle()) + bob_step;
        self->hover_bob_angle() = angle;
        CALL(resident_sin(s16(angle)), 0x80110CA8, 3);
        height = self->fine_y();
        rise = s32(v0) << 5;
        return done();
    }
}

/// The main actor at the anchor's position plus its boarding offset, turned by the anchor's orientation.
void place_boarded_main_actor(Ptr<OrientedActor> anchor) {
    const u16 x = anchor->x();
    boarded_main_actor->x() = x + u16(offset_results->x());
    const u16 y = anchor->y();
    boarded_main_actor->y() = y + u16(offset_results->y());
    const u16 z = anchor->z();
    boarded_main_actor->z() = z + u16(offset_results->z());
}

Answer run_phase_sequence_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<OrientedActor> anchor{s1};
    constexpr Int offset{s2}, turned{s3};
    constexpr Int phase{v1}, count{v0}, rate{v0}, rise{v0}, height{v1}, climb{v0}, speed{v0}, step{v1};

    ROUTINE(0x80110BA0, 13) {
        frame.open();
        self = a0;
        phase = self->phase();
        if (phase >= phases) goto tail;
        BLOCK(0x80110BD4, 7);
        JUMP(phase_handlers[phase])
        CASE(0x80110BF0, 29) {
            self->turn_rate() = 0;
            self->hover_bob_angle() = 0;
            self->forward_speed() = 0;
            advance();
            take_aboard();
            CALL(resident_object_change_state(boarded_main_actor, state_at_boarding, 0), 0x80110C64);
        }
        CASE(0x80110C64, 6) {
            if (progress_800BFA57 >= hover_until_value) {
                BLOCK(0x80110C7C, 4);
                self->frame_count() = hover_frames;
                advance();
            }
            RUN(0x80110C8C, 0x80110CA8, bob(height, rise));
            goto add_rise;
        }
        CASE(0x80110CB4, 7) {
            count = u16(self->frame_count()) - 1;
            self->frame_count() = count;
            if (s16(count) < 0) {
                BLOCK(0x80110CD0, 4);
                advance();
            }
            RUN(0x80110CE0, 0x80110CFC, bob(height, rise));
            goto add_rise;
        }
        CASE(0x80110D08, 9) {
            rate = u16(self->turn_rate()) + spin_step;
            self->turn_rate() = rate;
            if (s16(rate) >= spin_up_end) {
                BLOCK(0x80110D2C, 3);
                self->frame_count() = shaking_frames;
                goto advance_phase;
            }
            BLOCK(0x80110D38, 3);
            CALL(resident_sin(self->hover_bob_angle()), 0x80110D44, 2);
            height = self->fine_y();
            rise = s32(v0) << 4;
        add_rise:
            JOIN(0x80110D4C, 3);
            self->fine_y() = height + rise;
            goto tail;
        }
        CASE(0x80110D58, 8) {
            count = u16(self->frame_count()) - 1;
            self->frame_count() = count;
            if (s16(count) == -1) {
                BLOCK(0x80110D78, 3);
                self->forward_speed() = flight_speed;
                goto advance_phase;
            }
            BLOCK(0x80110D84, 2);
            CALL(resident_rand(), 0x80110D8C, 14);
            self->x() = u16(self->base_x()) + shake_step * (s32(v0 & 3) - 2);
            goto base_height;
        }
        CASE(0x80110DC4, 5) {
            if (progress_800BFA55 == fly_on_value) {
                BLOCK(0x80110DD8, 6);
                self->frame_count() = flight_frames;
                advance();
            }
            goto fly;
        }
        CASE(0x80110DF0, 8) {
            count = u16(self->frame_count()) - 1;
            self->frame_count() = count;
            if (s16(count) == -1) {
                BLOCK(0x80110E10, 3);
                self->vertical_speed() = climb_start_speed;
                goto advance_phase;
            }
        fly:
            BLOCK(0x80110E1C, 3);
            speed = s32(self->forward_speed()) << 8;
            self->fine_x() -= speed;
            JOIN(0x80110E28, 1);
        base_height:
            JOIN(0x80110E2C, 9);
            y_from_base();
            goto tail;
        advance_phase:
            BLOCK(0x80110E50, 5);
            advance();
            goto tail;
        }
        CASE(0x80110E64, 10) {
            climb = u16(self->climb_count()) + climb_step;
            self->climb_count() = climb;
            self->heading() += climb_turn;
            if (s16(climb) > climb_most) {
                BLOCK(0x80110E8C, 2);
                self->climb_count() = climb_most;
            }
            JOIN(0x80110E94, 9);
            speed = u16(self->vertical_speed()) + climb_speed_step;
            self->vertical_speed() = speed;
            if (s16(speed) > climb_end_speed) {
                BLOCK(0x80110EB8, 4);
                self->phase() = 0;
                self->craft_stage() = Stage::closing;
                progress_800BF841 = 1;
            }
            JOIN(0x80110EC8, 8);
            self->fine_y() += s32(s16(speed)) << 8;
            self->z() -= climb_z_step;
        }
        END_JUMP_WITH_WORD

    tail:
        JOIN(0x80110EE8, 17);
        rate = self->turn_rate();
        self->part(1)->half_08() += u16(rate);
        self->part(2)->half_08() += u16(rate);
        if (self->climb_count() < release_climb) {
            BLOCK(0x80110F2C, 14);
            offset = scratch_1F8000C0.address, turned = offset_results.address;
            scratch_1F8000C0->x() = boarded_main_actor->boarding_offset_x();
            scratch_1F8000C0->y() = boarded_main_actor->boarding_offset_y();
            scratch_1F8000C0->z() = boarded_main_actor->boarding_offset_z();
            anchor = word(anchor_actor_ptr);
            CALL(resident_80084470(anchor->orientation(), offset, turned), 0x80110F64, 20);
            place_boarded_main_actor(anchor);
            goto copy_to_reference;
        }
        BLOCK(0x80110FB4, 4);
        step = self->release_step();
        if (step == not_released) goto release;
        BLOCK(0x80110FC4, 2);
        if (step == falling) goto fall;
        BLOCK(0x80110FCC, 2);
        goto copy_to_reference;

    release:
        BLOCK(0x80110FD4, 5);
        self->release_step() = falling;
        CALL(resident_object_change_state(boarded_main_actor, state_at_release, 0), 0x80110FE8, 5);
        self->vertical_speed() = release_speed;
        self->vertical_speed_step() = release_speed_step;
        goto copy_to_reference;

    fall:
        BLOCK(0x80110FFC, 18);
        speed = s32(self->vertical_speed()) << 8;
        boarded_main_actor->fine_y() += speed;
        boarded_main_actor->z() += release_z_step;
        speed = self->vertical_speed();
        speed = speed + u16(self->vertical_speed_step());
        self->vertical_speed() = speed;
        if (s16(speed) >= release_end_speed) {
            BLOCK(0x80111044, 4);
            self->release_step() += 1;
        }
    copy_to_reference:
        JOIN(0x80111054, 4);
        ref_position->x() = boarded_main_actor->x();
        JOIN(0x80111064, 12);
        ref_position->y() = boarded_main_actor->y();
        ref_position->z() = boarded_main_actor->z();
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::craft

BODY(stage_k, func_80110BA0, stage_k::craft::run_phase_sequence_body());

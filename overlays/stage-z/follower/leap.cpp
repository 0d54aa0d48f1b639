// A leap: in the direction that resident_rand or the main actor picks, bouncing when a contact bit is set while the
// vertical speed is positive and turning about when a flag or resident_8004954C says so, until its timer sets life
// state 3. Post objects leap the same way.
#include "game/maths.h"
#include "overlays/stage-z/follower/follower.h"

namespace stage_z::follower {
namespace {

enum Stage : u8 { starting, airborne };

constexpr int call_80074590_a0 = 138, call_80074590_a2 = -20;
constexpr int speed_per_variant = 1152, start_speed_base = 2432, vertical_speed_per_variant = 1024,
              start_vertical_speed_base = -9216;
constexpr int leap_acceleration = 896, vertical_speed_cap = 10240, bounce_vertical_speed = -13312,
              bounce_spread = 0x4FF;
constexpr int time_step = 2, timer_limit = 600, extent_0_offset = 30;
constexpr u32 contact_bits = 0xC000;  // of word_28: bits 6 and 7 of its byte +0x29
constexpr u8 forced_turn_bits = 3;    // in byte +0x5F, the per-frame flags
enum StartArgument { start_a1 = 3 };  // resident_80041768 a1 at the start

constexpr Ref<Follower> self{s0};

/// Its heading: the scratchpad angle at 0x1F8001A0, or that angle plus 0x800 when the direction byte is set. The
/// caller's block has loaded the angle and tested the direction byte; RUN(first, first + 0x0C, ...).
/// The scratchpad angle is read before the test of the direction byte.
Answer take_scratch_heading() {
    constexpr Int h{v1};

    SECTION(0) {
        h = scratch_1F8001A0;
        if (self->direction()) {
            BLOCK(0x0C, 5);
            self->heading() = (u16(h) + half_turn) & 0xFFF;
        } else {
            BLOCK(0x00, 3);
            self->heading() = h;
        }
        return done();
    }
}

Answer start() {
    constexpr Int s{v0};

    SECTION(0x8011E51C) {
        BLOCK(0x8011E51C, 9);
        self->byte_2A() = scratch_1F800207;
        if (progress_800BF839 != 0) {
            BLOCK(0x8011E540, 5);
            self->direction() = 1 - main_actor->byte_147();
        } else {
            BLOCK(0x8011E554, 2);
            CALL(resident_rand(), 0x8011E55C, 5);
            self->direction() = (self->variant() + v0) & 1;
        }
        JOIN(0x8011E570, 2);
        CALL(resident_80041AC0(self), 0x8011E578, 4);
        RUN(0x8011E588, 0x8011E594, take_scratch_heading());
        BLOCK(0x8011E5A8, 9);
        self->second_angle() = 0;
        s = self->variant() * speed_per_variant + start_speed_base;
        if (self->direction()) {
            BLOCK(0x8011E5D4, 2);
            self->speed() = -s;
        } else {
            BLOCK(0x8011E5CC, 2);
            self->speed() = s;
        }
        BLOCK(0x8011E5DC, 11);
        self->vertical_acceleration() = leap_acceleration;
        self->timer() = 0;
        self->vertical_speed() = self->variant() * vertical_speed_per_variant + start_vertical_speed_base;
        CALL(resident_80074590(call_80074590_a0, 0, call_80074590_a2), 0x8011E608, 4);
        CALL(resident_80041768(self, start_a1, 4), 0x8011E618, 6);
        {
            const u8 stage = self->leap_stage();
            self->frame_flags_29() = 0;
            self->frame_flags_5F() = 0;
            self->leap_stage() = stage + 1;
        }
        return done();
    }
}

/// Its speed, with the sign that the direction byte gives. RUN(first, first + 0x20, ...); its last block has
/// `last_count`. With `clear_second_angle` it clears +0x58 once the speed is read.
Answer point_speed(u32 last_count, bool clear_second_angle = false) {
    constexpr Int m{v0};

    SECTION(0) {
        JOIN(0x00, 4);
        m = self->speed();
        if (clear_second_angle) self->second_angle() = 0;
        if (m < 0) {
            BLOCK(0x10, 1);
            m = -m;
        }
        JOIN(0x14, 2);
        if (self->direction()) {
            BLOCK(0x1C, 1);
            m = -m;
        }
        JOIN(0x20, last_count);
        self->speed() = m;
        return done();
    }
}

Answer bounce() {
    SECTION(0x8011E718) {
        BLOCK(0x8011E718, 2);
        CALL(resident_80049674(self), 0x8011E720, 4);
        if (self->direction()) {
            BLOCK(0x8011E748, 11);
            self->heading() = (u16(scratch_1F8001A0) + half_turn) & 0xFFF;
            self->second_angle() = (full_turn - u16(scratch_1F8001A2)) & 0xFFF;
        } else {
            BLOCK(0x8011E730, 6);
            self->heading() = scratch_1F8001A0;
            self->second_angle() = scratch_1F8001A2;
        }
        RUN(0x8011E774, 0x8011E794, point_speed(2));
        CALL(resident_rand(), 0x8011E79C, 4);
        self->vertical_speed() = bounce_vertical_speed - (v0 & bounce_spread);
        return done();
    }
}

Answer turn_about() {
    SECTION(0x8011E7E0) {
        JOIN(0x8011E7E0, 7);
        self->direction() = 1 - self->direction();
        RUN(0x8011E7FC, 0x8011E808, take_scratch_heading());
        RUN(0x8011E81C, 0x8011E83C, point_speed(2, true));
        return done();
    }
}

Answer airborne_step() {
    constexpr Int one{s1}, answer_80049250{v0}, answer_8004954C{v0};

    SECTION(0x8011E630) {
        BLOCK(0x8011E630, 9);
        if ((self->timer() += time_step) >= timer_limit) {
            BLOCK(0x8011E654, 1);
            self->main_state() = LifeState::resident_step;
        }
        JOIN(0x8011E658, 10);
        if ((self->vertical_speed() = u16(self->vertical_speed()) + u16(self->vertical_acceleration()))
            >= vertical_speed_cap) {
            BLOCK(0x8011E680, 2);
            self->vertical_speed() = vertical_speed_cap;
        }
        JOIN(0x8011E688, 6);
        {
            const s32 y = self->fine_y();  // read before the speed that moves it
            self->fine_y() = y + (self->vertical_speed() << 8);
        }
        CALL(contact_stack_push(self), 0x8011E6A0, 5);
        if (!(self->frame_flags_29() & skips_contact_test)) {
            BLOCK(0x8011E6B4, 2);
            CALL(resident_8004766C(self), 0x8011E6BC, 8);
            CALL(resident_80049250(self, 0, s16(u16(self->extents(3)) - u16(self->extents(2)))), 0x8011E6DC, 2);
            if (answer_80049250 == one) {
                BLOCK(0x8011E6E4, 4);
                self->frame_flags_29() |= set_by_contact_test;
            }
        }
        JOIN(0x8011E6F4, 5);
        if ((self->word_28() & contact_bits) != 0) {
            BLOCK(0x8011E708, 4);
            if (self->vertical_speed() > 0) RUN(0x8011E718, 0x8011E79C, bounce());
        }
        BLOCK(0x8011E7AC, 5);
        a0 = self;
        if ((self->frame_flags_5F() & forced_turn_bits) == 0) {
            BLOCK(0x8011E7C0, 6);
            CALL(resident_8004954C(self, s16(self->extents(0) + extent_0_offset), 0), 0x8011E7D8, 2);
            if (!answer_8004954C) goto call_80041A1C;
        }
        RUN(0x8011E7E0, 0x8011E83C, turn_about());
    call_80041A1C:
        BLOCK(0x8011E844, 2);
        return leave_to_callee(resident_80041A1C(self, 1), 0x8011E84C);
    }
}

Answer leap_and_bounce_body() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int flags{v1}, stage{s1};

    ROUTINE(0x8011E4C4, 10) {
        frame.open();
        self = a0;
        if ((flags = self->frame_flags_29()) & becomes_bit_7) {
            BLOCK(0x8011E4EC, 2);
            self->frame_flags_29() = (flags & 0xFE) | skips_contact_test;
        }
        JOIN(0x8011E4F4, 2);
        CALL(resident_8007778C(self), 0x8011E4FC, 4);
        if ((stage = self->leap_stage()) == starting) {
            RUN(0x8011E51C, 0x8011E618, start());
        } else {
            BLOCK(0x8011E50C, 2);
            if (stage == airborne) {
                RUN(0x8011E630, 0x8011E844, airborne_step());
            } else {
                BLOCK(0x8011E514, 2);
            }
        }
        BLOCK(0x8011E84C, 2);
        CALL(resident_800518FC(self), 0x8011E854, 7);
        self->frame_flags_29() = 0;
        self->frame_flags_5F() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::follower

BODY(stage_z, func_8011E4C4, stage_z::follower::leap_and_bounce_body());

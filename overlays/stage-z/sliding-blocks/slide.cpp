// The slide of a block that is pushed: a delay while the push bit is held, a slide that speeds up until a stop rule or
// a blocking ends it, and on every step the settling on the ground with the impact of a landing.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

enum SlidePhase : u8 { idle, armed, sliding };

/// Bits of slide_flags.
struct Slide {
    // The stop rules end the slide: 0x01 one that goes the negative way, 0x02 alone one that goes the positive way.
    enum : u8 { stop_rule_01 = 0x01, stop_rule_02 = 0x02, blocked = 0x08, pushed = 0x80 };
};
constexpr u8 negative_slide = 0xA0;  // the high nibble of a slide in the negative direction

constexpr int push_delay = 20, sound_delay = 5, start_speed = 1536, speed_step = 128, top_speed = 5120;
constexpr int hard_speed = 4096, zone_limit_speed = 4096, probe_inset = 24;
constexpr int fall_step_up = 32, fall_limit = 4096, impact_fall = 256, impact_raise = 160;
constexpr int slide_sound = 129, impact_a0 = 13, impact_a2 = -100, impact_sound = 50;
constexpr int populator_block_kind = 47, kind_47_sound_second = -5, other_sound_second = -8;

constexpr Ref<SlidingBlock> self{s1};
constexpr Int start_z{s0}, answer{v0}, speed{v1}, flags{v1};

/// Zones 2, 6 and 8 end a slide that leaves their range of z.
bool beyond_zone_limit(u8 zone, s16 z) {
    if (zone == 2) return z > 13700;
    if (zone == 6) return z < 6900;
    if (zone == 8) return u16(z - 6800) >= 3901;
    return false;
}

void hard_stop() {
    self->main_state() = BlockMainState::breaking;
    self->slide_phase() = idle;
    self->byte_06() = 0;
    self->damage() = breaking_damage_value;
    self->flags() = ActorFlag::flag_0x02;
}

Answer slide_body() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr LocalRecord<Position> impact_point{16};
    constexpr Int phase{v1}, zone{v1}, fall{v0}, timer{v0};

    ROUTINE(0x8012A634, 9) {
        frame.open();
        self = a0;
        phase = self->slide_phase();
        if (phase != armed) {
            RUN(0x8012A658, 0x8012A678, section::pass_short_tree_of_three(phase));
        }
        SELECT(phase)
        WHEN(idle) {
            BLOCK(0x8012A680, 5);
            if (!(self->slide_flags() & Slide::pushed)) goto settle;
            BLOCK(0x8012A694, 6);
            self->phase_timer() = push_delay;
            self->byte_06() = 0;
            ++self->slide_phase();
        }
        WHEN(armed) {
            BLOCK(0x8012A6AC, 5);
            flags = self->slide_flags();
            if (!(flags & Slide::pushed)) {
                BLOCK(0x8012A6F4, 3);
                self->slide_phase() = idle;
                goto settle;
            }
            JOIN(0x8012A6C0, 4);
            if ((timer = self->phase_timer()) != 0) {
                BLOCK(0x8012A6D0, 2);
                self->phase_timer() = timer - 1;
                goto settle;
            }
            BLOCK(0x8012A6D8, 4);
            if ((flags & 0xF0) == negative_slide) {
                BLOCK(0x8012A6E8, 3);
                self->speed() = -start_speed;
                self->slide_acceleration() = -speed_step;
                goto started;
            }
            BLOCK(0x8012A700, 6);
            self->speed() = start_speed;
            self->slide_acceleration() = speed_step;
        started:
            JOIN(0x8012A718, 6);
            self->phase_timer() = sound_delay;
            self->slide_phase() = sliding;
        }
        WHEN(sliding) {
            BLOCK(0x8012A730, 5);
            speed = s16(self->speed() + self->slide_acceleration());
            self->speed() = speed;
            if (self->slide_acceleration() > 0) {
                BLOCK(0x8012A744, 2);
                if (speed > top_speed) {
                    BLOCK(0x8012A74C, 5);
                    self->speed() = top_speed;
                }
                goto timed;
            }
            BLOCK(0x8012A760, 1);
            JOIN(0x8012A764, 4);
            if (speed < -top_speed) self->speed() = -top_speed;
        timed:
            BLOCK(0x8012A774, 4);
            if ((timer = self->phase_timer()) != 0) {
                BLOCK(0x8012A784, 3);
                if ((self->phase_timer() = s16(timer - 1)) == 0) {
                    CALL(play_sound(slide_sound, 0, 0), 0x8012A790, 5);
                }
            }
            JOIN(0x8012A7A4, 4);
            flags = self->slide_flags();
            if (flags & (Slide::stop_rule_01 | Slide::stop_rule_02)) {
                BLOCK(0x8012A7B4, 2);
                if (self->speed() >= 0) {
                    BLOCK(0x8012A7BC, 2);
                    if (flags & Slide::stop_rule_01) goto moving;
                } else {
                    BLOCK(0x8012A7C4, 2);
                    if (!(flags & Slide::stop_rule_01)) goto moving;
                }
                BLOCK(0x8012A7CC, 1);
                self->speed() = 0;
                JOIN(0x8012A7D0, 1);
                self->slide_phase() = idle;
            }
        moving:
            JOIN(0x8012A7D4, 4);
            if (self->speed() == 0) goto settle;
            BLOCK(0x8012A7E4, 3);
            start_z = u16(self->z());
            CALL(resident_80041A1C(self, 1), 0x8012A7F0, 2);
            CALL(resident_8004766C(self), 0x8012A7F8, 5);
            if (self->z() == s16(start_z)) {
                BLOCK(0x8012A80C, 3);
                self->slide_flags() = self->slide_flags() | Slide::blocked;
                goto blocking_test;
            }
            BLOCK(0x8012A818, 4);
            speed = self->speed();
            if (speed != 0) {
                BLOCK(0x8012A828, 2);
                if (speed > 0) {
                    a1 = self->half_extent();
                    goto probe;
                }
                JOIN(0x8012A830, 3);
                a1 = s16(-self->half_extent());
            probe:
                BLOCK(0x8012A83C, 4);
                a2 = s16(u16(self->half_86()) - u16(self->half_84()) - probe_inset);
                JOIN(0x8012A84C, 9);
                a0 = self;
                a3 = self->ground_reference();
                CALL(resident_80045CAC(), 0x8012A870, 4);
                self->slide_flags() = self->slide_flags() | (answer << 3);
            }
            JOIN(0x8012A880, 4);
            zone = self->zone();
            PASS(0x8012A890, 2, zone != 6);
            PASS(0x8012A898, 2, zone > 6);
            PASS(0x8012A8A0, 2, zone == 8);
            PASS(0x8012A8A8, 3, zone < 6);
            PASS(0x8012A8B4, 2, zone == 2);
            PASS(0x8012A8BC, 3, zone == 2 && self->z() > 13700);
            PASS(0x8012A8C8, 5, zone == 6);
            PASS(0x8012A8DC, 2, zone == 8);
            PASS(0x8012A8E4, 4, zone == 8 && beyond_zone_limit(8, self->z()));
            if (beyond_zone_limit(zone, self->z())) {
                BLOCK(0x8012A8F4, 2);
                self->speed() = zone_limit_speed;
                self->slide_flags() = self->slide_flags() | Slide::blocked;
            }
        blocking_test:
            JOIN(0x8012A8FC, 4);
            if (!(self->slide_flags() & Slide::blocked)) goto settle;
            BLOCK(0x8012A90C, 1);
            speed = self->speed();
            JOIN(0x8012A910, 5);
            if (speed < 0) speed = -speed;
            JOIN(0x8012A924, 4);
            if (speed >= hard_speed) {
                BLOCK(0x8012A934, 1);
                JOIN(0x8012A938, 3);
                JOIN(0x8012A944, 6);
                hard_stop();
                goto settle;
            }
            BLOCK(0x8012A95C, 1);
            self->slide_phase() = idle;
        }
    settle:
        JOIN(0x8012A960, 2);
        CALL(settle_block_on_ground(self), 0x8012A968, 5);
        if (!(self->landing() & (Landing::on_ground | Landing::skip_settling))) {
            BLOCK(0x8012AA28, 9);
            fall = s16(self->fall() + fall_step_up);
            self->fall() = fall;
            if (fall >= fall_limit) {
                BLOCK(0x8012AA4C, 1);
                self->fall() = fall_limit;
            }
            goto exit;
        }
        JOIN(0x8012A97C, 4);
        if ((fall = self->fall()) != 0) {
            BLOCK(0x8012A98C, 2);
            if (fall >= impact_fall) {
                BLOCK(0x8012A994, 12);
                impact_point->fine_x() = self->fine_x();
                impact_point->fine_y() = self->fine_y();
                impact_point->fine_z() = self->fine_z();
                impact_point->y() = u16(impact_point->y()) + impact_raise;
                CALL(resident_8003116C(impact_a0, word(impact_point), impact_a2), 0x8012A9C4, 4);
                if (self->kind() == populator_block_kind) {
                    BLOCK(0x8012A9D4, 4);
                    if (self->impact_sound_suppression()) {
                        BLOCK(0x8012A9E4, 2);
                        self->impact_sound_suppression() = 0;
                        goto impact_done;
                    }
                    BLOCK(0x8012A9EC, 1);
                    a1 = kind_47_sound_second;
                } else {
                    a1 = other_sound_second;
                }
                JOIN(0x8012A9F0, 2);
                a0 = impact_sound, a2 = 0;
                CALL(play_sound(), 0x8012A9F8);
            }
        impact_done:
            BLOCK(0x8012A9F8, 1);
            self->fall() = 0;
        }
        JOIN(0x8012A9FC, 5);
        if (self->landing() & Landing::skip_settling) {
            BLOCK(0x8012AA10, 1);
            self->half_62() = 0;
        }
        JOIN(0x8012AA14, 3);
        CALL(resident_8004139C(word(self) + 0x58, self->half_62(), 64), 0x8012AA20, 2);
    exit:
        BLOCK(0x8012AA50, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8012A634, slide_body());

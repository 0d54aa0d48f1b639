// Leap and settle motion against a surface level: a launch, a rise, an apex and a fall down to the level plus a rest
// depth (-20 or -10), where the actor lands; from rest it can bob.
#include "game/game.h"
#include "game/maths.h"

namespace stage_d::leaping {
namespace {

/// An `actor_record`, read through the main actor's record, the only one that reaches its fields from +0x145 on. Its
/// clearance flag (+0x148) is 1 when y exceeds the level by more than the clearance, half its +0x62.
struct LeapingActor : MainActor {
    FIELD(u8, leap_state, 0x07)
    FIELD(u16, launch_parameter, 0x4A)  // read at launch only: sets the launch speed
};

/// Values of the leap state. The fast and slow falls share one entry point, which the table holds twice.
enum Leap : u8 { launching, rising, at_apex, falling_fast, falling_slow, bobbing, resting, leap_states };

constexpr int rise_slowing = 384, fast_fall_step = 384, slow_fall_step = 128, rest_fall_step = 256, bob_step = 128;
constexpr int speed_cap = 4096, bob_end_speed = 1536, launch_speed_base = 5120, launch_base = 12800, d_cap = 3072;
constexpr int rest_depth_when_nonnegative = -20, rest_depth_when_negative = -10, rear_point_distance = 100,
              rear_point_height = 30;
constexpr int rear_point_a0 = 8, rear_point_a2 = -80, call_a2 = -10;

/// The identifiers of the apex and landing calls, by area; other areas make no call.
enum Area : u8 { area_0 = 0, area_6 = 6, area_14 = 14 };
constexpr int apex_id_0 = 270, apex_id_6 = 1806, apex_id_14 = 3853;
constexpr int landing_id_0 = 269, landing_id_6 = 1796, landing_id_14 = 3846;

constexpr Ref<LeapingActor> self{s0};
constexpr Int pacing{s1}, depth{s2};

bool bob_asked() { return self->byte_146() || (self->flags_14A() & 2); }

/// The landing test reads the level, then the y half signed, after the update.
bool y_exceeds_rest_height() {
    const s16 level = surface_level;
    return level + depth < self->y();
}

/// Whether y exceeds the level by more than the clearance, half of +0x62; that is read first, and halved toward
/// zero.
bool y_exceeds_clearance() {
    const s32 clearance = self->height_62() / 2;
    const s16 level = surface_level;
    return level + clearance < self->y();
}

/// Lands: +0x32 := the level, the area's landing call, +0x32 += depth. The first call returns at `first`:
/// RUN(first, first + 0x2C, ...).
Answer land(bool clears_speed) {
    SECTION(0x00) {
        self->y() = surface_level;
        SELECT(area_number)
        WHEN(area_0) CALL(resident_8003116C(landing_id_0, self->position(), call_a2), 0x00, 2);
        WHEN(area_6) {
            BLOCK(0x08, 5);
            CALL(resident_800312D4(landing_id_6, self->position(), call_a2), 0x2C);
        }
        WHEN(area_14) {
            BLOCK(0x1C, 4);
            CALL(resident_800312D4(landing_id_14, self->position(), call_a2), 0x2C);
        }
        BLOCK(0x2C, 5);
        if (clears_speed) self->vertical_speed_50() = 0;
        self->y() += depth;
        return done();
    }
}

Answer leap(Table<u32> steps) {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr LocalRecord<Position> rear_point{16};
    constexpr Int angle{a0};
    constexpr Var<s16> d{v0};     // the low 16 bits of +0x4A - 12800
    constexpr Int speed{v1};      // the vertical speed, read once per step
    constexpr Var<u8> state{v1};  // the leap state, read once for the bound and the table

    ROUTINE(0x8010A33C, 10) {
        frame.open();
        self = a0;
        pacing = a1;
        v0 = 1;
        if (self->flags_145() & 1) goto finish;
        BLOCK(0x8010A364, 3);
        depth = rest_depth_when_nonnegative;
        if (self->flag_bits() < 0) {
            BLOCK(0x8010A370, 1);
            depth = rest_depth_when_negative;
        }
        JOIN(0x8010A374, 3);
        state = self->leap_state();
        if (state < leap_states) {
            BLOCK(0x8010A380, 11);
            JUMP(steps[u32(state)])
            CASE(0x8010A3AC, 3) {
                CALL(resident_80058304(self, 2), 0x8010A3B8, 8);
                d = s16(self->launch_parameter() - launch_base);
                if (d >= 0) {
                    self->vertical_speed_50() = launch_speed_base + min(d, d_cap) / 2;
                } else {
                    BLOCK(0x8010A3D8, 2);
                    self->vertical_speed_50() = launch_speed_base;
                }
                JOIN(0x8010A3E0, 14);
                ++self->leap_state();
                JOIN(0x8010A418, 15);
                speed = self->vertical_speed_50();
                self->fine_y() += speed << 8;
                speed = speed - rise_slowing;
                self->vertical_speed_50() = speed;
                if (s16(speed) <= 0) ++self->leap_state();
            }
            ALSO(0x8010A418);
            CASE(0x8010A454, 6) {
                SELECT(area_number)
                WHEN(area_0) {
                    BLOCK(0x8010A46C, 2);
                    CALL(resident_800312D4(apex_id_0, self->position(), call_a2), 0x8010A494);
                }
                WHEN(area_6) {
                    BLOCK(0x8010A474, 4);
                    CALL(resident_800312D4(apex_id_6, self->position(), call_a2), 0x8010A494);
                }
                WHEN(area_14) {
                    BLOCK(0x8010A484, 4);
                    CALL(resident_800312D4(apex_id_14, self->position(), call_a2), 0x8010A494);
                }
                JOIN(0x8010A494, 4);
                ++self->leap_state();
                JOIN(0x8010A4A4, 9);
                speed = self->vertical_speed_50();
                self->fine_y() -= speed << 8;
                if (self->leap_state() == falling_fast) {
                    BLOCK(0x8010A4C8, 3);
                    speed = speed + fast_fall_step;
                } else {
                    BLOCK(0x8010A4D4, 1);
                    speed = speed + slow_fall_step;
                }
                JOIN(0x8010A4D8, 6);
                self->vertical_speed_50() = speed;
                if (s16(speed) >= speed_cap) {
                    BLOCK(0x8010A4F0, 1);
                    self->vertical_speed_50() = speed_cap;
                }
                JOIN(0x8010A4F4, 3);
                if (y_exceeds_rest_height()) goto flag_test;
                BLOCK(0x8010A500, 18);
                RUN(0x8010A548, 0x8010A574, land(false));
                JOIN(0x8010A588, 5);
                self->leap_state() = bob_asked() ? bobbing : resting;
                JOIN(0x8010A59C, 6);
                self->vertical_speed_50() = 0;
            }
            ALSO(0x8010A4A4);
            CASE(0x8010A5B4, 17) {
                speed = self->vertical_speed_50();
                self->fine_y() += speed << 8;
                speed = speed + bob_step;
                self->vertical_speed_50() = speed;
                if (s16(speed) >= bob_end_speed) {
                    self->vertical_speed_50() = 0;
                    --self->leap_state();
                }
            }
            CASE(0x8010A5F8, 7) {
                if (y_exceeds_rest_height()) {
                    BLOCK(0x8010A614, 17);
                    speed = self->vertical_speed_50();
                    self->fine_y() -= speed << 8;
                    speed = speed + rest_fall_step;
                    self->vertical_speed_50() = speed;
                    if (s16(speed) >= speed_cap) self->vertical_speed_50() = speed_cap;
                    JOIN(0x8010A658, 6);
                    if (!y_exceeds_rest_height()) {
                        BLOCK(0x8010A670, 9);
                        RUN(0x8010A694, 0x8010A6C0, land(true));
                        JOIN(0x8010A6D4, 2);
                    }
                } else {
                    BLOCK(0x8010A6DC, 5);
                    if (bob_asked()) {
                        BLOCK(0x8010A6F0, 3);
                        self->leap_state() = bobbing;
                    }
                }
                JOIN(0x8010A6FC, 5);
                pacing = pacing ? 7 : 3;  // from here s1 holds the rear-point mask
                if (!(pacing_counter & pacing)) {
                    BLOCK(0x8010A710, 7);
                    angle = self->heading() + half_turn;
                    CALL(resident_cos(angle), 0x8010A72C, 16);
                    rear_point->x() = u16(self->x()) + (s32(word(v0) * rear_point_distance) >> 12);
                    angle = self->heading() + half_turn;
                    CALL(resident_sin(angle), 0x8010A76C, 13);
                    rear_point->z() = u16(self->z()) - (s32(word(v0) * rear_point_distance) >> 12);
                    rear_point->y() = u16(surface_level) + rear_point_height;
                    CALL(resident_8003116C(rear_point_a0, word(rear_point), rear_point_a2), 0x8010A7A0, 2);
                }
            }
            END_JUMP
        }
    flag_test:
        JOIN(0x8010A7A8, 14);
        self->clearance_flag() = y_exceeds_clearance();
        v0 = 1;
    finish:
        JOIN(0x8010A7E0, 6);
        return frame.ret();
    }
}

/// The three-call wrapper: resident_80056B48, the leap and resident_80055D5C, for one actor.
Answer three_call_wrapper(Routine leap) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int pacing{s1};

    ROUTINE(0x8010C89C, 8) {
        frame.open();
        self = a0;
        pacing = a1;
        CALL(resident_80056B48(self, 1), 0x8010C8BC, 3);
        CALL(leap(self, pacing), 0x8010C8C8, 2);
        CALL(resident_80055D5C(self), 0x8010C8D0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::leaping

BODY(stage_d, func_8010A33C, stage_d::leaping::leap({0x80108FA0}));
BODY(stage_l, func_8010A668, stage_d::leaping::leap({0x80108FC0}));  // stage L: "the bob-at-level routine"
BODY(stage_d, func_8010C89C, stage_d::leaping::three_call_wrapper({0x8010A33C}));
BODY(stage_l, func_8010B408, stage_d::leaping::three_call_wrapper({0x8010A668}));

// The view-limit state routine of the view record: keeps the view point's z inside a window or above a lower bound
// that belongs to the zone, and in one state its y at or above -15600, and sets +0x26, +0x56 and the view point block's
// +0x1E by zone.
#include "game/transform.h"
#include "overlays/stage-z/area/area.h"

namespace {

using namespace stage_z_area;

enum ViewState { state_0, state_1, state_2, state_3, state_4, state_count };
constexpr int zone_1 = 1, zone_3 = 3, zone_9 = 9, zone_to_next_state = 11;
/// The zones that index the view zone table, from its first word.
constexpr int first_table_zone = 1, last_table_zone = 10;
/// What states 3 and 4 write first into the view point block's +0x1E, and what state 4 writes into +0x56 on every call.
constexpr int written_first_1F8000EE = -1750, half_56_state_4 = 256, y_bound = -15600;
/// Bits of the clamp flags.
struct ClampFlag {
    enum : u8 { z_clamped = 1, y_bound_applied = 2 };
};
constexpr u8 pan_bit = 0x80;  // of byte_64: cleared on every state-4 call, set by the pan

/// Values of the record's byte +0x72.
enum Value72 { value_0 = 0, value_2 = 2, value_3 = 3, value_0x40 = 0x40 };

constexpr Point point_a{13223, -12792, 19479};

constexpr Table<Address> view_state_table{0x8010966C}, view_zone_table{0x80109684};
constexpr Address to_next_state = 0x801117B4, to_state_1 = 0x80111828, zone_case_80111978 = 0x80111978,
                  nothing_to_do = 0x80111A64;

constexpr Ref<Record800E8008> self{a0};
constexpr Int P{v1}, z{v0}, pan_speed{a2};
constexpr LocalRecord<Position> pan_target{0x10};  // its fractions stay as the stack held them

void note_z_clamp() { self->clamp_flags() |= ClampFlag::z_clamped; }

void hold_z_at(s32 z, Ptr<Position> view = view_point) {
    note_z_clamp();
    view->z() = z;
}

Answer keep_z_between(s32 L, s32 U) {
    SECTION(0) {
        JOIN(0x00, 6);
        if ((z = view_point->z()) <= L) {
            BLOCK(0x18, 7);
            hold_z_at(L);
        } else IF (AT(0x34, 2, z >= U)) {
            BLOCK(0x3C, 7);
            hold_z_at(U);
        }
        return done();
    }
}

Answer run_state_1() {
    constexpr int lower_bound = 4860;

    SECTION(0x80111518) {
        self->byte_72() = value_0;
        if ((P = main_actor->zone()) == zone_1) {
            BLOCK(0x80111518, 5);
            if (progress_800BF816) {
                RUN(0x8011152C, 0x80111568, keep_z_between(10744, 12190));
            } else IF (AT(0x80111584, 6, view_point->z() <= lower_bound)) {
                BLOCK(0x8011159C, 7);
                hold_z_at(lower_bound);
            } else IF (AT(0x801115B8, 6, is_between(main_actor->z(), 9280, 9999)),
                       AND(0x801115D0, 5, main_actor->y() > -9000)) {
                BLOCK(0x801115E4, 2);
                self->byte_72() = value_2;
            }
        } else IF (AT(0x801115EC, 2, P == zone_9)) {
            BLOCK(0x801115F4, 3);
            self->view_state() = state_4;
        } else IF (AT(0x80111600, 2, P == zone_to_next_state)) {
            return continue_at(to_next_state);
        } else IF (AT(0x80111608, 2, P >= zone_3)) {
            BLOCK(0x80111610, 2);
            self->view_state() = state_3;
        }
        return done();
    }
}

Answer run_state_2() {
    SECTION(0x80111628) {
        if (main_actor->zone() == zone_1) {
            BLOCK(0x80111628, 5);
            --self->view_state();
        }
        RUN(0x8011163C, 0x80111678, keep_z_between(10080, 10728));
        return done();
    }
}

/// While progress_800BF871 is 1 to 3 the view point block's +0x1E takes -2550, its z is held in a window, and a y below
/// the y bound is set to it.
Answer hold_at_progress_871_1_to_3() {
    constexpr int L = 17534, U = 19476;

    SECTION(0x801116C4) {
        BLOCK(0x801116C4, 4);
        scratch_1F8000EE = -2550;
        if (main_actor->byte_61()) {
            BLOCK(0x801116D4, 2);
            self->byte_72() = value_0x40;
        }
        JOIN(0x801116DC, 5);
        z = view_point->z();
        PASS(0x801116F0, 6, z <= L);
        PASS(0x80111708, 3, z > L);
        PASS(0x80111714, 5, z >= U);
        if (z <= L || z >= U) {
            note_z_clamp();
            JOIN(0x80111728, 2);
            view_point->z() = clamp(z, L, U);
        }
        JOIN(0x80111730, 6);
        if (view_point->y() < y_bound) {
            BLOCK(0x80111748, 8);
            self->byte_74() = 2;
            self->clamp_flags() |= ClampFlag::y_bound_applied;
            view_point->y() = y_bound;
            self->half_4A() = y_bound;
        } else {
            BLOCK(0x80111768, 2);
            self->byte_74() = 0;
        }
        return done();
    }
}

Answer run_state_3() {
    SECTION(0x801116C4) {
        scratch_1F8000EE = written_first_1F8000EE;
        self->byte_72() = value_0;
        if (progress_871_is_1_to_3()) {
            RUN(0x801116C4, 0x80111768, hold_at_progress_871_1_to_3());
            return done();
        }
        BLOCK(0x80111770, 5);
        if ((P = main_actor->zone()) < zone_3) return continue_at(to_state_1);
        BLOCK(0x80111784, 3);
        if (P != zone_3) {
            BLOCK(0x801117AC, 2);
            BLOCK(0x801117B4, 5);
            ++self->view_state();
        } else IF (AT(0x80111790, 5, main_actor->z() >= 15300)) {
            BLOCK(0x801117A4, 2);
            self->byte_72() = value_2;
        }
        return done();
    }
}

/// Zone case 0x8011183C: with byte 0x800BF816 set it holds the view point's z at a lower bound; else +0x56, +0x26 and
/// the view point block's +0x1E go by the main actor's z.
Answer zone_case_8011183C() {
    constexpr int lower_bound_816_set = 5966, lower_bound = 7300;
    constexpr Ref<Position> view{v1};
    constexpr Int mz{v1};

    SECTION(0x80111850) {
        if (progress_800BF816) {
            BLOCK(0x80111850, 6);
            view = view_point;
            z = view->z();
            ENTRY(0x8011185C, 3);
            v0 = z < lower_bound_816_set;  // the test keeps its answer in v0, and the exit leaves it there
            if (v0) {
                BLOCK(0x80111868, 7);
                hold_z_at(lower_bound_816_set, view);
            }
            return done();
        }
        BLOCK(0x80111884, 5);
        if ((mz = main_actor->z()) >= 10000) {
            BLOCK(0x80111898, 6);
            self->half_56() = 640;
            scratch_1F8000EE = -1850;
            return done();
        }
        BLOCK(0x801118B0, 2);
        if (mz < 7334) {
            BLOCK(0x801118B8, 4);
            self->half_26() = -400;
            scratch_1F8000EE = -1450;
        }
        JOIN(0x801118C8, 7);
        if (view_point->z() <= lower_bound) {
            BLOCK(0x801118E4, 7);
            hold_z_at(lower_bound);
        }
        return done();
    }
}

Call copy_main_actor_position() {
    self->byte_64() |= pan_bit;
    self->first_vector()->x() = main_actor->x();
    self->first_vector()->y() = main_actor->y();
    self->first_vector()->z() = main_actor->z();
    return resident_8006E3F4(self, self->first_vector());
}

Answer pan_to(Point target_point, int speed) {
    set_position(pan_target, target_point);
    pan_speed = speed;
    return done(true);
}

/// Zone case 0x80111950: with byte 0x800BF816 clear the view point pans to point B; with it set, +0x72 goes
/// by the main actor's z, and from a z of 0x4A43 on the view point pans to point A.
Answer zone_case_80111950() {
    constexpr Int mz{v1};

    SECTION(0x80111964) {
        if (!progress_800BF816) {
            BLOCK(0x80111A00, 14);
            CALL(copy_main_actor_position(), 0x80111A38, 9);
            return pan_to(point_b, 512);
        }
        BLOCK(0x80111964, 5);
        if ((mz = main_actor->z()) <= 15992) {
            BLOCK(0x80111978, 3);
            self->byte_72() = value_3;
        } else IF (AT(0x80111984, 2, mz >= 18932)) {
            BLOCK(0x8011198C, 2);
            if (mz > 19010) {
                BLOCK(0x80111994, 14);
                CALL(copy_main_actor_position(), 0x801119CC, 10);
                return pan_to(point_a, 224);
            }
            BLOCK(0x801119F4, 3);
            self->byte_72() = value_2;
        }
        return done(false);
    }
}

/// Answers whether the view is to pan to pan_target.
Answer run_state_4() {
    constexpr int lower_bound = 5162;

    SECTION(0x80111808) {
        self->half_56() = half_56_state_4;
        self->byte_72() = value_0;
        self->byte_64() &= ~pan_bit;
        scratch_1F8000EE = written_first_1F8000EE;
        self->half_26() = 0;
        if (!is_between(P = main_actor->zone(), first_table_zone, last_table_zone)) return done(false);
        BLOCK(0x80111808, 7);
        JUMP(view_zone_table[P - 1])
        CASE(0x80111824, 1) {
            JOIN(0x80111828, 2);
            self->view_state() = state_1;
        }
        CASE(0x80111830, 3) self->view_state() = state_3;
        CASE(0x8011183C, 5) RUN(0x80111850, 0x801118E4, zone_case_8011183C());
        CASE(0x80111900, 6) {
            self->half_26() = -1000;
            scratch_1F8000EE = -1350;
        }
        CASE(0x80111918, 7) {
            if (view_point->z() < lower_bound) {
                BLOCK(0x80111934, 7);
                hold_z_at(lower_bound);
            }
        }
        CASE(0x80111950, 5) {
            RUN(0x80111964, 0x80111A38, zone_case_80111950());
            return done(passed());
        }
        WHEN(zone_case_80111978) return continue_at(zone_case_80111978);
        WHEN(nothing_to_do) return done(false);
        END_JUMP
        return done(false);
    }
}

Answer run_view_limits() {
    constexpr Frame frame{40, 32, ra};
    constexpr Int s{v0}, n{v0};

    STORES(0x801115E8, 0x8011176C, 0x801117A8, 0x8011182C, 0x80111980, 0x801119FC);
    ROUTINE(0x80111480, 8) {
        frame.open();
        a1 = main_actor;
        if ((s = self->view_state()) >= state_count) goto finish;
        BLOCK(0x801114A0, 7);
        JUMP(view_state_table[s])
        CASE(0x801114BC, 5) {
            if (progress_800BF871 == Progress871::value_6) {
                BLOCK(0x801114D0, 9);
                set_position(view_point, point_a);
                n = state_4;
            } else {
                BLOCK(0x801114F4, 3);
                n = self->view_state() + 1;
            }
            JOIN(0x80111500, 6);
            self->view_state() = n;
            ENTRY(0x80111504, 5);
            RUN(0x80111518, 0x80111610, run_state_1());
        }
        ALSO(0x80111504);
        CASE(0x80111618, 4) RUN(0x80111628, 0x80111678, run_state_2());
        CASE(0x80111694, 12) RUN(0x801116C4, 0x801117B4, run_state_3());
        CASE(0x801117C8, 16) {
            RUN(0x80111808, 0x80111A38, run_state_4());
            if (passed()) {
                JOIN(0x80111A5C, 2);
                CALL(resident_8006CEC4(view_point, pan_target, pan_speed), 0x80111A64);
            }
        }
        END_JUMP
    finish:
        BLOCK(0x80111A64, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80111480, run_view_limits());

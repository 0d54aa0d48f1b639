// The hopper's scripted route: a jump with a move to a first fixed point, a second, higher jump with a move to a second
// fixed point, a landing on the ledge height, a wait for resident_80043108, a final turn, and its place in the count of
// finished routes; then it goes back to its arrival phase under a new variant.
#include "overlays/stage-z/hopper/hopper.h"

namespace stage_z::hopper {
namespace {

enum RouteState : u8 {
    jump_set_up,
    to_first_point,
    first_jump,
    to_second_point,
    second_jump,
    waiting,
    waiting_again,
    turning
};
constexpr u8 route_state_count = 8;

constexpr Table<u32> route_jump_table{0x80109A4C};

constexpr int one_route = 16, first_route_variant = 6;
constexpr u32 bit_0x40 = 0x40;  // in progress_800BF850

constexpr int route_heading = 1680, route_speed = 88, first_jump_speed = -2048, second_jump_speed = -4864,
              route_acceleration = 224;
constexpr int first_landing_y = -12174, ledge_y = -12270;
constexpr int first_point_bound = 17033, first_point_x = 12691, first_point_z = 17032;
constexpr int second_point_bound = 16931, second_point_x = 12492, second_point_z = 16930;
constexpr int landing_0D = 4, landing_3F = 5;  // set at the first landing
constexpr int waiting_heading = 2689, final_heading = 3715, final_turn_step = 192;
constexpr int launch_a0 = 138, wait_sound = 137, a2_minus_20 = -20;
constexpr int end_entry = 0;  // the motion table's entry at the end of the route

constexpr Address stop_table = 0x8013E1F8, stop_entry_3 = 0x8013E210;
constexpr u32 stop_entry_size = 8;

constexpr int half_64_value = 6144, half_66_value = 2, half_68_value = 0, half_6A_value = 137;

constexpr Ref<Hopper> self{s0};

/// A move toward the point; once its z is below `bound` it is set on the point and takes the next route state.
/// RUN(first, first + 0x14, ...), where first is the move's return.
Answer move_toward(int bound, int x, int z, u8 next) {
    SECTION(0) {
        CALL(resident_80041A1C(self, 1), 0x00, 5);
        if (self->z() < bound) {
            BLOCK(0x14, 5);
            self->x() = x;
            self->z() = z;
            self->route_state() = next;
        }
        return done();
    }
}

Answer set_up_first_jump() {
    SECTION(0x8011DA88) {
        self->heading() = route_heading;
        self->spin() = 0;
        self->angle_54() = 0;
        CALL(resident_cos(route_heading), 0x8011DA88, 3);
        self->half_48() = v0;
        CALL(resident_sin(route_heading), 0x8011DA94, 12);
        self->half_4C() = -v0;
        self->speed() = route_speed;
        self->vertical_speed() = first_jump_speed;
        self->acceleration() = route_acceleration;
        CALL(resident_80074590(launch_a0, 0, a2_minus_20), 0x8011DAC4, 6);
        CALL(resident_80077CFC(self, stage_z_motion_table, launch_entry, 4), 0x8011DADC, 7);
        ++self->route_state();
        return done();
    }
}

/// The first landing, with its byte +0xD and its linked records' +0x3F set, and the second jump.
Answer first_landing() {
    constexpr Int i{a1};

    SECTION(0x8011DB50) {
        BLOCK(0x8011DB50, 4);
        if (self->linked_count() != 0) {
            BLOCK(0x8011DB60, 2);
            i = 0;
            do {
                JOIN(0x8011DB68, 8);
                self->linked_record_C0(i)->byte_3F() = landing_3F;
                i = i + 1;
            } while (s32(i) < s32(self->linked_count()));
        }
        JOIN(0x8011DB88, 12);
        self->byte_0D() = landing_0D;
        self->y() = first_landing_y;
        self->vertical_speed() = second_jump_speed;
        self->acceleration() = route_acceleration;
        CALL(resident_80074590(launch_a0, 0, a2_minus_20), 0x8011DBB8, 3);
        self->route_state() = to_second_point;
        return done();
    }
}

Answer wait_for_resident_80043108() {
    constexpr Int done_yet{v0};

    SECTION(0x8011DCA4) {
        if ((scratch_1F80017C & 7) == 0) {
            BLOCK(0x8011DCA4, 3);
            CALL(resident_80074590(wait_sound, 0, a2_minus_20), 0x8011DCB0);
        }
        BLOCK(0x8011DCB0, 2);
        CALL(resident_80043108(self), 0x8011DCB8, 2);
        if (!done_yet) return done();
        BLOCK(0x8011DCC0, 4);
        if (self->route_state() == waiting) {
            BLOCK(0x8011DCD0, 10);
            self->heading() = waiting_heading;
            CALL(resident_80040D68(self, stop_table + (route_count >> 4) * stop_entry_size), 0x8011DCF8, 7);
            self->half_64() = half_64_value;
            self->half_66() = half_66_value;
            self->half_68() = half_68_value;
            self->half_6A() = half_6A_value;
        }
        JOIN(0x8011DD14, 5);
        ++self->route_state();
        return done();
    }
}

/// The route is finished: it counts in the route count, sets its variant's bit there and starts its arrival afresh.
void finish_route() {
    const u8 t = self->variant();
    self->variant() = (route_count >> 4) + first_route_variant;
    route_count = (route_count + one_route) | (1u << (t & 31));
    progress_800BF850 = (progress_800BF850 & ~(1u << (t & 31))) | bit_0x40;
    self->phase() = arriving;
    self->route_state() = jump_set_up;
}

Answer follow_route() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int route_state{v1}, turned{v0}, old_speed{v0};

    ROUTINE(0x8011DA2C, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8011DA40, 5);
        if ((route_state = self->route_state()) >= route_state_count) goto leave;
        BLOCK(0x8011DA54, 7);
        JUMP(route_jump_table[route_state])
        CASE(0x8011DA70, 6) {
            RUN(0x8011DA88, 0x8011DADC, set_up_first_jump());
            ENTRY(0x8011DAEC, 3);
            RUN(0x8011DAF8, 0x8011DB0C, move_toward(first_point_bound, first_point_x, first_point_z, first_jump));
            JOIN(0x8011DB20, 12);
            {
                const s32 y = self->fine_y();  // read before the speed that moves it
                self->fine_y() = y + (self->vertical_speed() << 8);
            }
            old_speed = self->vertical_speed();  // read before the acceleration
            self->vertical_speed() = old_speed + self->acceleration();
            if (self->y() < first_landing_y) goto leave;
            RUN(0x8011DB50, 0x8011DBB8, first_landing());
        }
        ALSO(0x8011DAEC);
        ALSO(0x8011DB20);
        CASE(0x8011DBC4, 3) {
            RUN(0x8011DBD0, 0x8011DBE4, move_toward(second_point_bound, second_point_x, second_point_z, second_jump));
            JOIN(0x8011DBF8, 11);
            {
                const s32 y = self->fine_y();  // read before the speed that moves it
                self->fine_y() = y + (self->vertical_speed() << 8);
            }
            old_speed = self->vertical_speed();  // read before the acceleration
            if ((self->vertical_speed() = old_speed + self->acceleration()) < 0) goto leave;
            BLOCK(0x8011DC24, 5);
            if (self->y() < ledge_y) goto leave;
            BLOCK(0x8011DC38, 5);
            CALL(resident_80077CFC(self, stage_z_motion_table, landing_entry, 4), 0x8011DC4C, 6);
            self->y() = ledge_y;
            CALL(resident_80040D68(self, stop_entry_3), 0x8011DC64, 10);
            self->half_64() = half_64_value;
            self->half_66() = half_66_value;
            self->half_6A() = half_6A_value;
            self->half_68() = half_68_value;
            self->route_state() = waiting;
        }
        ALSO(0x8011DBF8);
        CASE(0x8011DC8C, 6) RUN(0x8011DCA4, 0x8011DD14, wait_for_resident_80043108());
        CASE(0x8011DD28, 4) {
            CALL(resident_80041438(self, final_heading, final_turn_step), 0x8011DD38, 2);
            if (!turned) goto leave;
            BLOCK(0x8011DD40, 6);
            self->byte_0D() = 0;
            CALL(resident_80077CFC(self, stage_z_motion_table, end_entry, 4), 0x8011DD58, 22);
            finish_route();
        }
        END_JUMP
    leave:
        JOIN(0x8011DDB0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::hopper

BODY(stage_z, func_8011DA2C, stage_z::hopper::follow_route());

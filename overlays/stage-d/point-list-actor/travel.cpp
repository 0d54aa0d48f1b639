// The point-list actor's travel in a straight line: a first leg to point 1, on which it turns as it nears the point and
// snaps onto it, and a later leg to point 0, at whose end it closes.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// Travel runs as a small state machine on sub_state. A set-up run picks a point, turns the
// difference to it into a direction and a distance, and stores both; later runs take speed >> 8
// off that distance. The distance left, not a comparison of positions, decides when a phase or a
// leg ends. step has two uses: in the set-up it picks the point, and on the first leg it is the
// phase. Both legs call the move step first and then travel_one_run, which keeps the distance and
// the call countdown.
enum : u8 { setting_up_leg, first_leg, second_leg };
enum : u8 { approaching, turning, arriving };
constexpr int speed_8192 = 8192, speed_4096 = 4096, approach_runs = 20, countdown_mask = 0x5F, approach_mark = 17;

struct TravelActor : PointListActor {
    // turn_and_bob uses this same halfword as its countdown, so the value means a distance only
    // during travel; the set-up writes it afresh for each leg.
    FIELD(s16, leg_left, 0x40)
    FIELD(s16, call_countdown, 0x42)
};

constexpr Ref<TravelActor> self{s3};
constexpr Int target_x{s2}, target_y{s1}, target_z{s0};
constexpr Int dx{s2}, dy{s1}, dz{s0};  // the same registers, once the position is taken off

/// One run of travel at its speed, without the resident calls, and the countdown to the resident_80074590 call.
Answer travel_one_run() {
    constexpr Int travelled{v1}, left{v0};

    SECTION(0x8011E580) {
        // A speed of 8192 takes 32 off the distance in a run, and 4096 takes 16.
        travelled = self->speed() >> 8;
        self->leg_left() = self->leg_left() - travelled;
        left = u16(self->call_countdown() - 1);
        self->call_countdown() = left;
        // A countdown that starts at 5 reaches zero on the fifth run, and byte_01 then decides
        // whether the call is made.
        if (left) return done();
        BLOCK(0x8011E580, 3);
        if (!self->byte_01()) return done();
        BLOCK(0x8011E58C, 4);
        return leave_to_callee(resident_80074590(id_149, 0, 0), 0x8011E59C);
    }
}

Answer travel() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int d{v1}, step{v1}, masked{v0};
    constexpr Address exit = 0x8011E7B0, set_heading = 0x8011E77C;

    ROUTINE(0x8011E340, 11) {
        frame.open();
        self = a0;
        v1 = self->sub_state();
        RUN(0x8011E36C, 0x8011E390, section::pass_tree_of_three(v1));
        SELECT(v1)
        WHEN(setting_up_leg) {
            BLOCK(0x8011E398, 4);
            step = self->step();
            if (step == 0) return continue_at(0x8011E3E8);
            BLOCK(0x8011E3A8, 2);
            if (step == 1) {  // to point 0
                BLOCK(0x8011E3B0, 14);
                {
                    const Ptr<Point> target = point_list(self)[0];
                    target_x = u16(target->x());
                    target_y = u16(target->y());
                    target_z = u16(target->z());
                }
                self->sub_state() = second_leg;
                self->speed() = speed_4096;
                // The block after this return is entered by its address: step 0 jumps to it from
                // above. The addresses given to continue_at must therefore match those of the
                // BLOCK or JOIN they lead to.
                return continue_at(0x8011E408);
                BLOCK(0x8011E3E8, 8);  // to point 1
                {
                    const Ptr<Point> target = point_list(self)[1];
                    target_x = u16(target->x());
                    target_y = u16(target->y());
                    target_z = u16(target->z());
                }
                self->speed() = speed_8192;
                // The first leg reads step as its phase, so it has to begin at approaching, which
                // is 0.
                self->step() = 0;
                self->sub_state() = first_leg;
            } else {
                return continue_at(0x8011E420);
            }
            JOIN(0x8011E408, 6);
            // The halves are subtracted unsigned and the result is cut back to a signed 16 bits: a
            // target of -100 reads as 65436, less 200 gives 65236, which becomes -300.
            dx = s16(target_x - u16(self->x()));
            dy = s16(target_y - u16(self->y()));
            dz = s16(target_z - u16(self->z()));
            // any other step goes on with the differences that the caller left in these registers
            JOIN(0x8011E420, 28);
            a3 = mul(s16(dx), s16(dx));
            a3 = a3 + mul(s16(dy), s16(dy));
            a3 = a3 + mul(s16(dz), s16(dz));
            CALL(resident_isqrt(a3), 0x8011E490, 43);
            d = v0;
            self->leg_left() = d;
            // The direction is scaled so that 256 stands for a full unit: differences of 300, 0
            // and 400 give a distance of 500 and a direction of 153, 0 and 204.
            self->dir_x() = divide(s16(dx) * 256, d);
            self->dir_y() = divide(s16(dy) * 256, d);
            a0 = divide(s16(dz) * 256, d);
            self->dir_z() = a0;
            CALL(resident_rand(), 0x8011E53C, 3);
            // The mask leaves bit 5 clear, so the start value lies in 0 to 31 or 64 to 95.
            self->call_countdown() = v0 & countdown_mask;
            goto finish;
        }
        WHEN(first_leg) {
            BLOCK(0x8011E548, 3);
            CALL(run_move_step(self, 2), 0x8011E554, 11);
            RUN(0x8011E580, 0x8011E58C, travel_one_run());
            BLOCK(0x8011E59C, 5);
            // s1 keeps this 1 across the calls below and becomes the new state on arrival; dy,
            // which shares the register, matters only in the set-up run.
            s1 = 1;
            step = self->step();
            if (step == turning) return continue_at(0x8011E640);
            BLOCK(0x8011E5B0, 2);
            if (step > turning) {
                BLOCK(0x8011E5B8, 2);
                if (step == arriving) return continue_at(0x8011E65C);
                BLOCK(0x8011E5C0, 2);
                goto finish;
            }
            BLOCK(0x8011E5C8, 11);
            // At 8192 the turn starts once less than 20 * 32 = 640 is left: a leg of 1000 gets
            // there on its twelfth run, with 616 left. The speed then halves, so the distance
            // lasts longer while the actor turns.
            if (self->leg_left() >= approach_runs * (self->speed() >> 8)) goto finish;
            BLOCK(0x8011E5F4, 6);
            CALL(run_choose_heading(self, 0), 0x8011E60C, 4);
            self->target_heading() = v0;
            CALL(run_prepare_turn(self, 2), 0x8011E61C, 9);
            self->turn_rate() = v0;
            self->speed() = speed_4096;
            self->mark_value() = approach_mark;
            ++self->step();
            goto finish;

            BLOCK(0x8011E640, 2);
            CALL(run_turn_step(self), 0x8011E648, 3);
            if (u16(v0) == 0) goto finish;
            BLOCK(0x8011E654, 2);
            a2 = 2;
            // Both legs end their turn in the shared tail at set_heading; a2 is the one argument
            // that differs, 2 here and 1 on the second leg.
            return continue_at(set_heading);

            BLOCK(0x8011E65C, 5);
            CALL(resident_80076D68(self), 0x8011E670, 2);
            CALL(resident_80076D68(self), 0x8011E678, 4);
            // The distance has to fall below zero, so at 16 a run the count ends between -1 and
            // -16. Copying the point's position removes that overshoot and the rounding of the
            // direction.
            if (self->leg_left() >= 0) goto finish;
            BLOCK(0x8011E688, 18);  // there: it snaps onto the point
            {
                const Ptr<Point> target = point_list(self)[1];
                self->x() = target->x();
                self->y() = target->y();
                self->z() = target->z();
            }
            self->state() = s1;
            self->sub_state() = setting_up_leg;
            goto finish;
        }
        WHEN(second_leg) {
            BLOCK(0x8011E6D0, 2);
            CALL(run_move_step(self, 2), 0x8011E6D8, 11);
            RUN(0x8011E704, 0x8011E710, travel_one_run());
            BLOCK(0x8011E720, 3);
            // Unlike the first leg, this one ends without copying the point's position.
            if (self->leg_left() < 0) {
                BLOCK(0x8011E72C, 2);
                self->main_state() = closing;
                goto finish;
            }
            BLOCK(0x8011E734, 3);
            // Tested after travel_one_run has lowered it, so the pair of calls is left out on the
            // run that brings the countdown to zero.
            if (self->call_countdown()) {
                BLOCK(0x8011E740, 4);
                CALL(resident_80076D68(self), 0x8011E750, 2);
                CALL(resident_80076D68(self), 0x8011E758);
            }
            BLOCK(0x8011E758, 2);
            CALL(run_turn_step(self), 0x8011E760, 3);
            if (u16(v0) == 0) goto finish;
            BLOCK(0x8011E76C, 4);  // on every run that finds the heading reached
            self->kind_active_byte() = 2;
            self->speed() = speed_8192;
            a2 = 1;
            JOIN(0x8011E77C, 6);
            CALL(resident_80077CFC(self, param_table_d, a2, 8), 0x8011E794, 7);
            // The target is masked first and then copied, so heading and target_heading end up
            // exactly equal whatever the last turn step left.
            masked = self->target_heading() & angle_mask;
            self->target_heading() = masked;
            self->heading() = masked;
            ++self->step();
        }
    finish:
        JOIN(exit, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011E340, point_list_actor::travel());

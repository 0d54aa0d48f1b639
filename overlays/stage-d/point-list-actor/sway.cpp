// The point-list actor's sway: it steps its y to the reference y less 500, backs off, runs forward along a sine, and
// returns to its current point by a half-turn and a swaying approach.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// The first two sub-states advance by an increment, so their order matters. The forward run
// assigns 4 directly, and a value of 3 makes sway return without doing anything.
enum : u8 { approaching_height, backing_off, forward_run, returning_to_point = 4 };
// These are steps of the return only and index its table. The forward run uses the same step field
// with its own values 0 to 2.
enum : u8 { counting, ramping, turning, approaching_point, final_approach };
constexpr Table<u32> return_step_table{0x80109A48};
constexpr int y_step = 16, reference_offset = 500, backing_passes = 2, counting_passes = 3, run_speed = 8192;
// Speed is lost only from 2049 up, so repeated losses of 1024 stop at a value from 1025 to 2048
// and never reach zero.
constexpr int top_speed = 16384, speed_gain = 512, speed_loss = 1024, speed_loss_from = 2049, lowest_sine_input = -384;
constexpr int return_speed = 3072, return_time = 30, near_range = 200, final_range = 20, sway_limit = 128;
constexpr int entry_3 = 3, backing_a3 = 4, id_152 = 152, entry_2 = 2;
constexpr int backward_half = 1;

// The fields at 0x40 and 0x42 lie on the same bytes as the station handler's timer and distance,
// so their contents mean nothing across a change of handler unless they are set again. countdown
// is unsigned, hence the s16 casts where a negative result matters.
struct SwayActor : PointListActor {
    FIELD(u16, countdown, 0x40)
    FIELD(s16, value_42, 0x42)  // its sign ends steps 0 and 1 of the forward run
    FIELD(s16, step_52, 0x52)
    FIELD(s16, sine_input, 0x58)
};

constexpr Ref<SwayActor> self{s1};
// s0 serves in turn as sub-state, loop counter and flags. The sub-state is therefore gone once a
// loop or an approach has started.
constexpr Int sub_state{s0}, passes{s0}, flags{s0}, one{s3}, kept_s2{s2}, value{v0}, product{v0};

// Dispatch is by sub_state, then by step in the forward run and the return. The exits differ in
// how often they call resident_80076D68: tail calls it once, twice adds two more calls before
// that, and at_once adds none, because the loops that end there have made their own.
Answer sway() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Address tail = 0x8011F974, at_once = 0x8011F97C, shared_run = 0x8011F4F0, approach = 0x8011F7F4,
                      twice = 0x8011F964;

    ROUTINE(0x8011F278, 11) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        kept_s2 = 1;
        if (sub_state == backing_off) return continue_at(0x8011F314);
        BLOCK(0x8011F2A4, 2);
        if (sub_state < 2) {
            BLOCK(0x8011F2AC, 2);
            if (sub_state == approaching_height) return continue_at(0x8011F2DC);
            BLOCK(0x8011F2B4, 2);
            return continue_at(at_once);
        }
        BLOCK(0x8011F2BC, 3);
        if (sub_state == forward_run) return continue_at(0x8011F464);
        BLOCK(0x8011F2C8, 3);
        if (sub_state == returning_to_point) return continue_at(0x8011F5FC);
        BLOCK(0x8011F2D4, 2);
        return continue_at(at_once);

        BLOCK(0x8011F2DC, 10);
        value = s16(self->y() + y_step);
        self->y() = value;
        // The actor takes at least one step, even if it is already high enough. With the reference
        // y at 2000 it goes on until y is 1500 or more.
        if (value < ref_position->y() - reference_offset) return continue_at(tail);
        BLOCK(0x8011F304, 4);
        ++self->sub_state();
        return continue_at(tail);

        BLOCK(0x8011F314, 3);
        CALL(run_move_step(self, backward_half), 0x8011F320, 3);
        // value_42 collects an allowance that the forward run later spends, so backing off longer
        // makes the run longer. At a speed of 2048 a pass takes off 4 when dir_y is positive and
        // adds 16 otherwise.
        if (self->dir_y() > 0) {
            BLOCK(0x8011F32C, 4);
            value = self->speed();
            if (value < 0) {
                BLOCK(0x8011F33C, 1);
                value = value + 1;  // 1 added to a negative speed before the shift
            }
            JOIN(0x8011F340, 6);
            self->value_42() = self->value_42() - (value >> 9);
        } else {
            BLOCK(0x8011F358, 5);
            self->value_42() = self->value_42() + (self->speed() >> 7);
        }
        JOIN(0x8011F36C, 10);
        passes = 0;
        one = 1;
        kept_s2 = 32;
        // The input and its goal move apart by 8 a pass, which sets how far the forward run has to
        // bring the input back.
        self->sine_input() = self->sine_input() - 4;
        self->sine_input_goal() = self->sine_input_goal() + 4;
        do {
            JOIN(0x8011F394, 2);
            CALL(resident_80076D68(self), 0x8011F39C, 2);
            // Only an answer of exactly 1 counts here, while the counting step of the return
            // accepts any nonzero answer. Reaching zero leaves the loop at once, so the second
            // call may not happen.
            if (v0 == one) {
                BLOCK(0x8011F3A4, 3);
                value = u16(self->countdown() - 1);
                self->countdown() = value;
                if (value == 0) return continue_at(0x8011F3C0);
            }
            BLOCK(0x8011F3B0, 4);
        } while (++passes < backing_passes);
        return continue_at(at_once);

        BLOCK(0x8011F3C0, 5);
        CALL(resident_80077CFC(self, param_table_d, entry_3, backing_a3), 0x8011F3D4, 3);
        if (self->byte_01()) {
            BLOCK(0x8011F3E0, 4);
            CALL(resident_80074590(id_152, 0, 0), 0x8011F3F0);
        }
        BLOCK(0x8011F3F0, 6);
        value = self->sine_input_goal();
        // From here countdown holds a signed amount of sine input instead of passes, and step_52
        // takes the goal's sign so that subtracting it brings the amount toward zero.
        self->countdown() = value;
        if (value > 0) {
            BLOCK(0x8011F408, 3);
            self->step_52() = 32;
        } else {
            BLOCK(0x8011F414, 4);
            if (value == 0) {
                self->step_52() = 32;
                self->sine_input() = 0;
            } else {
                BLOCK(0x8011F424, 2);
                self->step_52() = -32;
            }
        }
        JOIN(0x8011F42C, 14);
        self->speed() = run_speed;
        self->step() = 0;
        // Within this handler the byte is 1 for the forward run only; it is cleared on the change
        // to the return.
        self->byte_5E() = 1;
        ++self->sub_state();
        return continue_at(at_once);

        BLOCK(0x8011F464, 3);
        CALL(run_move_step(self, 0), 0x8011F470, 4);
        v1 = self->step();
        if (v1 == 0) {
            BLOCK(0x8011F498, 5);
            // An input already on its goal skips the ramp but still gains speed and spends the
            // allowance.
            if (self->sine_input_goal() == self->sine_input()) return continue_at(shared_run);
            BLOCK(0x8011F4AC, 10);
            value = s16(self->countdown() - self->step_52());
            self->countdown() = value;
            product = mul(value, self->step_52());
            // The product turns negative once the count has passed zero. With an input of 0, a
            // goal of 100 and a step of 32, the count goes 68, 36, 4, -28 while the input goes 32,
            // 64, 96 and is then set to exactly 100.
            if (product < 0) {
                BLOCK(0x8011F4D4, 4);
                self->sine_input() = self->sine_input_goal();
                ++self->step();
            } else {
                BLOCK(0x8011F4E4, 3);
                self->sine_input() = self->sine_input() + self->step_52();
            }
            JOIN(0x8011F4F0, 4);
            // Steps 0 and 1 share this part. From 8192 the speed needs 16 passes to reach 16384.
            if (self->speed() < top_speed) {
                BLOCK(0x8011F500, 2);
                self->speed() = self->speed() + speed_gain;
            }
            JOIN(0x8011F508, 8);
            // The allowance shrinks by the speed over 256, from 34 on the first pass up to 64 at
            // top speed, and the step advances when it falls below zero.
            value = s16(self->value_42() - (self->speed() >> 8));
            self->value_42() = value;
            if (value >= 0) return continue_at(tail);
            BLOCK(0x8011F528, 3);
            // Step 2 subtracts step_52 to drive the input down, so it has to be positive whichever
            // way the ramp went.
            if (self->step_52() < 0) {
                BLOCK(0x8011F534, 2);
                self->step_52() = -self->step_52();
            }
            JOIN(0x8011F53C, 5);
            ++self->step();
            return continue_at(tail);
        }
        BLOCK(0x8011F480, 2);
        if (v1 == 1) return continue_at(shared_run);
        BLOCK(0x8011F488, 2);
        if (v1 != 2) {
            BLOCK(0x8011F490, 2);
            return continue_at(tail);
        }
        BLOCK(0x8011F550, 6);
        self->sine_input() = self->sine_input() - self->step_52();
        if (self->speed() >= speed_loss_from) {
            BLOCK(0x8011F568, 2);
            self->speed() = self->speed() - speed_loss;
        }
        JOIN(0x8011F570, 4);
        // From 0 in steps of 32 the input reaches -384 on the twelfth pass, which isn't yet below
        // the limit; the thirteenth is held at -384 and changes to the return.
        if (self->sine_input() < lowest_sine_input) {
            BLOCK(0x8011F580, 25);
            self->sine_input() = lowest_sine_input;
            self->countdown() = 3;
            self->sub_state() = returning_to_point;
            self->step() = counting;
            self->byte_5E() = 0;
            CALL(resident_80077C40(self, param_table_d, entry_2), 0x8011F5E4);
        }
        BLOCK(0x8011F5E4, 3);
        CALL(resident_sin(s16(self->sine_input())), 0x8011F5F0, 3);
        // The shift turns a sine of 4096 into 256, the scale that range_to_point uses for the
        // direction vector.
        self->dir_y() = v0 >> 4;
        return continue_at(tail);

        BLOCK(0x8011F5FC, 2);
        CALL(run_move_step(self, 0), 0x8011F604, 6);
        v1 = self->step();
        // The table has an entry for each of the five steps, so larger values must not reach the
        // jump.
        if (v1 >= 5) return continue_at(at_once);
        BLOCK(0x8011F61C, 6);
        JUMP(return_step_table[v1])
        CASE(0x8011F634, 4) {
            if (self->speed() >= speed_loss_from) {
                BLOCK(0x8011F644, 2);
                self->speed() = self->speed() - speed_loss;
            }
            JOIN(0x8011F64C, 1);
            passes = 0;
            do {  // the passes go on after the countdown runs out
                JOIN(0x8011F650, 2);
                CALL(resident_80076D68(self), 0x8011F658, 4);
                if (v0) {
                    BLOCK(0x8011F668, 5);
                    value = u16(self->countdown() - 1);
                    self->countdown() = value;
                    // Only the moment of reaching zero raises the step. Should a later pass in
                    // this loop count again, the unsigned value wraps to 65535, so the step can't
                    // rise twice.
                    if (value == 0) {
                        BLOCK(0x8011F67C, 3);
                        ++self->step();
                    }
                }
                JOIN(0x8011F688, 4);
            } while (++passes < counting_passes);
            BLOCK(0x8011F698, 3);
            return continue_at(at_once);
        }
        CASE(0x8011F6A4, 4) {
            if (self->speed() >= speed_loss_from) {
                BLOCK(0x8011F6B4, 2);
                self->speed() = self->speed() - speed_loss;
            }
            JOIN(0x8011F6BC, 8);
            self->sine_input() = self->sine_input() + self->step_52();
            CALL(resident_sin(s16(self->sine_input())), 0x8011F6DC, 4);
            self->dir_y() = v0 >> 4;
            // step_52 is still the positive 32 from the forward run, so the input climbs from -384
            // until it passes zero and is then set to zero.
            if (self->sine_input() <= 0) return continue_at(tail);
            BLOCK(0x8011F6EC, 2);
            self->sine_input() = 0;
            CALL(resident_rand(), 0x8011F6F4, 3);
            if (v0 & 1) {
                BLOCK(0x8011F700, 4);
                self->turn_rate() = 128;
                // The target is left unmasked, so turn_step reaches it in the chosen direction
                // after 16 steps of 128.
                self->target_heading() = u16(self->heading()) + half_turn;
            } else {
                BLOCK(0x8011F710, 3);
                self->turn_rate() = -128;
                self->target_heading() = u16(self->heading()) - half_turn;
            }
            JOIN(0x8011F71C, 8);
            self->swing() = -sway_limit;
            // step_52 changes its role here: from now on it moves the swing and, during the turn,
            // the speed as well.
            self->step_52() = -16;
            CALL(resident_cos(s16(self->heading())), 0x8011F73C, 5);
            self->dir_x() = v0 >> 4;
            self->dir_y() = 0;
            CALL(resident_sin(s16(self->heading())), 0x8011F750, 11);
            // The z part is the negated sine, which matches choose_heading, where the arctangent
            // is negated to give a heading.
            self->dir_z() = -v0 >> 4;
            self->speed() = return_speed;
            self->countdown() = return_time;
            ++self->step();
            return continue_at(tail);
        }
        CASE(0x8011F77C, 6) {
            self->speed() = self->speed() + self->step_52();
            CALL(resident_cos(s16(self->heading())), 0x8011F794, 4);
            self->dir_x() = v0 >> 4;
            CALL(resident_sin(s16(self->heading())), 0x8011F7A4, 5);
            self->dir_z() = -v0 >> 4;
            CALL(run_turn_step(self), 0x8011F7B8, 3);
            // An unfinished turn still runs the swaying approach below, so the sway begins during
            // the turn.
            if (u16(v0) == 0) return continue_at(approach);
            BLOCK(0x8011F7C4, 7);
            value = self->target_heading() & angle_mask;
            self->target_heading() = value;
            self->heading() = value;
            // Flag values 1 and 2 together aim the direction vector at a spot 200 below the
            // point's y value. The range of 0 can't be met, and the answer isn't used.
            CALL(run_range_to_point(self, 3, 0), 0x8011F7E0, 5);
            self->speed() = return_speed;
            ++self->step();
            // approaching_point enters the turning case here, so changes below affect both steps.
            JOIN(0x8011F7F4, 8);
            value = self->swing();
            value = u16(value - self->step_52());
            self->swing() = value;
            // One unsigned comparison catches both ends. From -128 the swing rises by 16 a pass to
            // 144, where 144 + 128 is 272 and the step reverses; on the way back it reverses at
            // -144.
            if (u16(value + sway_limit) >= 2 * sway_limit + 1) {  // the swing as it is stored
                BLOCK(0x8011F814, 3);
                self->step_52() = -self->step_52();
            }
            JOIN(0x8011F820, 14);
            {
                const s32 swing = self->swing(), speed = self->speed();
                product = mul(swing, speed);
            }
            self->fine_y() = self->fine_y() + product;
            value = s16(self->countdown() - 1);
            self->countdown() = value;
            // Counting from 30 to below zero takes 31 passes. Only then is the direction aimed
            // afresh; in between, the range is tested with the old direction kept.
            if (value < 0) {
                BLOCK(0x8011F858, 4);
                flags = 3;
                self->countdown() = return_time;
            } else {
                BLOCK(0x8011F868, 1);
                flags = 1;
            }
            JOIN(0x8011F86C, 4);
            CALL(run_range_to_point(self, flags, near_range), 0x8011F87C, 2);
            if (!v0) return continue_at(tail);
            BLOCK(0x8011F884, 3);
            // Within 200 of the lowered spot, the direction is aimed at the point itself, without
            // the 200.
            CALL(run_range_to_point(self, 2, 0), 0x8011F890, 5);
            ++self->step();
            return continue_at(tail);
        }
        ALSO(0x8011F7F4);
        CASE(0x8011F8A4, 8) {
            value = s16(self->sine_input() + 24);
            self->sine_input() = value;
            // Coming from 0, the input becomes 24 and is set to -256; the next pass gives -232 and
            // sets -256 again. Only an input below -279 rises gradually.
            if (value >= -255) {
                BLOCK(0x8011F8C4, 2);
                self->sine_input() = -256;
            }
            JOIN(0x8011F8CC, 4);
            // Flag 2 aims at the point on every pass, and the approach ends when the distance is
            // under 20.
            CALL(run_range_to_point(self, 2, final_range), 0x8011F8DC, 2);
            if (!v0) return continue_at(twice);
            BLOCK(0x8011F8E4, 25);  // there: it is put exactly on the point and sent back to state 1
            {
                const Ptr<Point> point = point_list(self)[self->point_index()];
                self->x() = point->x();
                self->y() = point->y();
                self->speed() = 2048;
                self->sine_input() = 0;
                self->half_68() = 0;
                self->state() = 1;
                self->z() = point->z();
            }
            CALL(resident_rand(), 0x8011F948, 3);
            if (v0 & 1) {
                BLOCK(0x8011F954, 2);
                self->sub_state() = 0;
            } else {
                BLOCK(0x8011F95C, 2);
                // Sub-state 5 with step 0 is the same pair that the station handler sets when a
                // stay ends; the step is cleared because that sequence begins at step 0.
                self->sub_state() = 5;
                self->step() = 0;
            }
            JOIN(0x8011F964, 2);
            CALL(resident_80076D68(self), 0x8011F96C, 2);
            CALL(resident_80076D68(self), 0x8011F974);
        }
        END_JUMP
        BLOCK(0x8011F974, 2);
        CALL(resident_80076D68(self), 0x8011F97C);
        BLOCK(0x8011F97C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011F278, point_list_actor::sway());

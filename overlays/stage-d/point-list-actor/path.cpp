// The point-list actor's closed path of 20 points: the step that interpolates its position between them, the tilt
// while the path climbs or falls, and the handler that stops it at a chosen point and sets it off again.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

/// The path follower's view: it counts the height changes in +0x40.
struct PathFollower : PointListActor {
    // It counts the runs on which the path step reports a height change, not all runs. It restarts
    // from 5 to 12 when it runs out and from 3 to 10 when the actor leaves a stop.
    FIELD(s16, height_change_counter, 0x40)  // reloaded at random
};

// A segment is 128 fraction units long. The roll needs 16 runs at 16 a run to go from level to its
// limit of 256.
constexpr int segment_length = 128, roll_rate_value = 16, roll_limit = 256, tilt_mode_2_step = 48;
// This is 2 to the 32nd divided by 6, rounded up, so the high word of a product with it is a sixth
// of the other factor. For a negative factor the result is one too low, which the users correct by
// subtracting the sign word, -1.
constexpr s32 by_six = 0x2AAAAAAB;
/// What the path step answers: whether the point it has reached has a smaller or a larger y than the one before.
enum Climb : s16 { same_y, smaller_y, larger_y };
// The path handler uses mode 0 while cruising, 1 while turning to a stop and 2 while running up to
// it. Leaving a stop runs no tilt step.
enum TiltMode : s16 { tilt_mode_0, tilt_mode_1, tilt_mode_2 };
// The handler raises the sub-state through the first three values and then returns it to 0 as it
// stops. The fourth applies when the sub-state is already 3 on entry.
enum : u8 { cruising, turning_to_stop, running_to_stop, leaving_stop };

constexpr Table<u32> byte_0_table{0x801099E8};  // by the segment, from segment 3 on
constexpr Routine run_path_step{0x8011E7CC}, run_tilt_step{0x8011FF78};

/// Moves the actor along its path by its fraction step, at most one segment a run, and sets its position from the
/// four points around it with cubic weights.
Answer path_step() {
    constexpr Frame frame{16};
    // The four weights of 4 bytes each fill the 16-byte frame exactly.
    constexpr LocalTable<s32> weights{0};
    constexpr Ref<PointListActor> self{a0};
    constexpr Int fraction{v1}, segment{a1}, y_difference{t7}, index{a2}, list{a3}, triple{v0}, shifted{t0}, k{t6};
    constexpr Int weight{t1};  // read from the frame before the point's coordinate that it weighs

    ROUTINE(0x8011E7CC, 14) {
        frame.open();
        // A step from 0 to 128 keeps the fraction within 0 to 127, since one segment at most is
        // taken off a run. For example, 120 plus 16 is 136, which leaves 8 in the next segment.
        fraction = s16(u16(self->fraction()) + u16(self->fraction_step()));
        self->fraction() = fraction;
        list = u32(point_list_table[self->variant()]);
        segment = self->segment();
        // With no point passed the difference stays 0, so the answer is same_y; a height change is
        // reported just on the run that crosses a point.
        y_difference = 0;
        if (fraction >= segment_length) {
            BLOCK(0x8011E804, 12);
            self->fraction() = fraction - segment_length;
            // The y of the old point must be read before the segment moves on; the new point's y
            // is then subtracted from it. Going from y 100 to 60 gives 40, which is answered as
            // smaller_y.
            y_difference = u16(Array<Point>{u32(list)}[segment]->y());
            segment = s16(segment + 1);
            self->segment() = segment;
            if (segment > last_path_point) {
                BLOCK(0x8011E834, 2);
                segment = 0;
                self->segment() = 0;
            }
            JOIN(0x8011E83C, 5);
            y_difference = y_difference - u16(Array<Point>{u32(list)}[segment]->y());
        }
        JOIN(0x8011E850, 60);
        // The fraction is read back because the branch above may have reduced it in the record
        // alone.
        fraction = self->fraction();
        // These are the cubic Lagrange weights for the points before, at, after and two after the
        // segment, scaled so that they add up to about 65536. At fraction 0 they are 0, 65536, 0,
        // 0, so the actor stands exactly on the segment's point. At 64 they are -4096, 36864,
        // 36864, -4096.
        triple = mul(mul(-fraction, fraction - segment_length), fraction - 2 * segment_length);
        shifted = triple >> 5;
        weights[0] = mul_high(shifted, by_six) - (triple >> 31);
        triple = mul(mul(fraction + segment_length, fraction - segment_length), fraction - 2 * segment_length);
        weights[1] = triple >> 6;
        triple = mul(mul(fraction, fraction + segment_length), fraction - segment_length);
        shifted = triple >> 5;
        weights[3] = mul_high(shifted, by_six) - (triple >> 31);
        triple = mul(mul(-fraction, fraction + segment_length), fraction - 2 * segment_length);
        weights[2] = triple >> 6;
        index = self->segment();
        // The path is closed, so the point before point 0 is the last one.
        if (index == 0) {
            BLOCK(0x8011E940, 2);
            index = last_path_point;
        } else {
            BLOCK(0x8011E948, 2);
            index = s16(index - 1);
        }
        JOIN(0x8011E950, 22);
        {
            const Ptr<Point> point = Array<Point>{u32(list)}[index];
            weight = weights[0];
            // The first product replaces the old position and the loop adds the other three.
            // Adding here as well would pile one run's position onto the next. The sums are in
            // 1/65536 of a point's units.
            self->fine_x() = mul(weight, point->x());
            weight = weights[0];
            self->fine_y() = mul(weight, point->y());
            weight = weights[0];
            self->fine_z() = mul(weight, point->z());
        }
        k = 1;
        do {
            JOIN(0x8011E9A8, 4);
            index = s16(index + 1);
            // The wrap is tested at each step, because any of the three later points may lie past
            // the end of the list.
            if (index > last_path_point) {
                BLOCK(0x8011E9B8, 1);
                index = 0;
            }
            JOIN(0x8011E9BC, 26);
            const Ptr<Point> point = Array<Point>{u32(list)}[index];
            v0 = self->fine_x();
            weight = weights[k];
            self->fine_x() = v0 + mul(weight, point->x());
            v0 = self->fine_y();
            weight = weights[k];
            self->fine_y() = v0 + mul(weight, point->y());
            v0 = self->fine_z();
            weight = weights[k];
            self->fine_z() = v0 + mul(weight, point->z());
        } while (++k <= 3);
        BLOCK(0x8011EA24, 5);
        // The difference was formed from unsigned halves, so it is cut back to a signed 16-bit
        // value before its sign is read.
        if (s16(y_difference) > 0) {
            v0 = smaller_y;
        } else {
            BLOCK(0x8011EA38, 3);
            v0 = s16(y_difference) < 0 ? larger_y : same_y;
        }
        JOIN(0x8011EA44, 3);
        return frame.ret();
    }
}

/// The tilt step: in modes 0 and 1 the roll rate follows the climb code (mode 1 swaps codes 1 and 2), and mode 2
/// moves the roll 48 toward 0.
Answer tilt_step() {
    constexpr Ref<PointListActor> self{a0};
    constexpr Int climb{a3}, mode{a2}, rate{v0}, roll{v1};  // a1 stays as the caller gave it

    ROUTINE(0x8011FF78, 5) {
        mode = s16(a2);
        climb = s16(a1);
        if (mode == tilt_mode_1) {
            BLOCK(0x8011FF8C, 4);
            // The swap works on the local copy, so the caller's code is unchanged, and 0 stays 0.
            if (climb == smaller_y) {
                climb = larger_y;
            } else {
                BLOCK(0x8011FF9C, 3);
                if (climb == larger_y) climb = smaller_y;
            }
            JOIN(0x8011FFA8, 2);
        } else {
            BLOCK(0x8011FFB0, 3);
            if (mode == tilt_mode_2) return continue_at(0x80120070);
            BLOCK(0x8011FFBC, 2);
            if (mode != tilt_mode_0) return continue_at(0x801200C8);
        }
        BLOCK(0x8011FFC4, 3);
        // Code 0 keeps the last roll rate. As most runs pass no point, this is what keeps the roll
        // moving between one height change and the next.
        if (climb != same_y) {
            BLOCK(0x8011FFD0, 5);
            rate = self->heading();
            if (rate == 0) {
                BLOCK(0x8011FFE4, 2);
                rate = -roll_rate_value;
            } else {
                BLOCK(0x8011FFEC, 3);
                // Only a heading of exactly 0 or half a turn gives a tilt; any other value gives
                // rate 0. The path handler therefore sets the heading to the masked target when a
                // turn ends.
                rate = rate == half_turn ? roll_rate_value : 0;
            }
            JOIN(0x8011FFF8, 3);
            self->roll_rate() = rate;
            // The rate set above is for code 1, and code 2 takes the opposite one: at heading 0,
            // code 1 rolls by -16 a run and code 2 by 16.
            if (climb == larger_y) {
                BLOCK(0x80120004, 4);
                self->roll_rate() = -self->roll_rate();
            }
        }
        JOIN(0x80120014, 8);
        roll = s16(self->roll() + self->roll_rate());
        self->roll() = roll;
        if (roll >= roll_limit) {
            BLOCK(0x80120034, 3);
            self->roll() = roll_limit;
        } else {
            BLOCK(0x80120040, 3);
            // The compare is with -255, so -256 and below are all stored as -256, the mirror of
            // the upper limit.
            if (roll < 1 - roll_limit) {
                BLOCK(0x8012004C, 2);
                self->roll() = -roll_limit;
            }
        }
        JOIN(0x80120054, 7);
        return ret();

        BLOCK(0x80120070, 4);
        roll = self->roll();
        if (roll > 0) {
            BLOCK(0x80120080, 3);
            // The roll stops at 0 and does not cross it: 256 goes to 208, 160, 112, 64, 16 and
            // then 0. The roll rate is not cleared, so a later mode 0 run with code 0 adds it
            // again.
            roll = roll - tilt_mode_2_step;
            if (roll < 0) roll = 0;
            JOIN(0x8012008C, 3);
            self->roll() = roll;
        } else {
            BLOCK(0x80120098, 3);
            if (roll < 0) {
                BLOCK(0x801200A4, 4);
                roll = roll + tilt_mode_2_step;
                if (roll > 0) roll = 0;
                JOIN(0x801200B4, 5);
                self->roll() = roll;
            }
        }
        JOIN(0x801200C8, 2);
        return ret();
    }
}

/// Handles the path: a height change counts its counter down and sets byte +0 by the table at 0x801099E8, and the
/// sub-state stops it at its stop point, hands it to state 1 there, and sets it off again toward the next stop.
Answer path_follower() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<PathFollower> self{s0};
    constexpr Int climb{s1}, one{s2}, left{v0}, n{v0}, masked{v0}, p{v1}, sub_state{v1};

    STORES(0x8011E078, 0x8011E080);
    ROUTINE(0x8011DFC0, 7) {
        frame.open();
        self = a0;
        // The path step comes before the sub-state is looked at, so the actor keeps advancing
        // along its path while it turns. The segment and fraction tested below are those after
        // this step.
        CALL(run_path_step(self), 0x8011DFDC, 4);
        climb = v0;
        if (u16(climb) == 0) return continue_at(0x8011E084);
        BLOCK(0x8011DFEC, 6);
        left = s16(self->height_change_counter() - 1);
        self->height_change_counter() = left;
        if (left == 0) {
            BLOCK(0x8011E004, 3);
            if (self->byte_01()) {
                BLOCK(0x8011E010, 5);
                CALL(resident_80074590(id_149, 0, 0), 0x8011E024);
            }
            BLOCK(0x8011E024, 2);
            CALL(resident_rand(), 0x8011E02C, 3);
            // The low three random bits give 0 to 7, so the next count is 5 to 12.
            self->height_change_counter() = (v0 & 7) + 5;
        }
        JOIN(0x8011E038, 7);
        n = s16(u16(self->segment()) - 3);
        // Segments 3 to 18 reach the table. Lower ones turn into large unsigned numbers and are
        // passed over with 19.
        if (u32(n) >= 16) return continue_at(0x8011E084);
        BLOCK(0x8011E054, 8);
        JUMP(byte_0_table[n])
        CASE(0x8011E074, 2) self->kind_active_byte() = 1;
        CASE(0x8011E07C, 2) self->kind_active_byte() = 2;
        ALSO(0x8011E084);
        END_JUMP
        JOIN(0x8011E084, 4);
        one = 1;
        sub_state = self->sub_state();
        RUN(0x8011E094, 0x8011E0C0, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(cruising) {
            BLOCK(0x8011E0C8, 4);
            CALL(run_tilt_step(self, s16(climb), tilt_mode_0), 0x8011E0D8, 8);
            p = self->stop_point_index();
            // The turn begins one point ahead of the stop: for stop 9 it begins at segment 8.
            if (p - 1 != self->segment()) goto finish;
            BLOCK(0x8011E0F8, 4);
            // The fraction has to land on 0 exactly, which a step that divides 128 ensures. With a
            // step of 48 the fraction goes from 96 to 16, and the point passes unnoticed.
            if (self->fraction() != 0) goto finish;
            BLOCK(0x8011E108, 4);
            // The flag is used up by one stop. The stop index stays the same, so the actor next
            // tries to stop there a lap later.
            if (self->skip_flag()) {
                BLOCK(0x8011E118, 2);
                self->skip_flag() = 0;
                goto finish;
            }
            BLOCK(0x8011E120, 4);
            // Stops 9 and 13 take mark 1 with its range, and 4 and 17 take mark 10 with its own.
            // Any other stop leaves both fields alone.
            IF (p == 9, OR(0x8011E130, 3, p == 13)) {
                BLOCK(0x8011E13C, 4);
                self->mark_value() = 1;
                self->stay_range() = range_1_only;
            } else {
                BLOCK(0x8011E14C, 4);
                IF (p == 4, OR(0x8011E15C, 3, p == 17)) {
                    BLOCK(0x8011E168, 2);
                    self->mark_value() = 10;
                    self->stay_range() = range_10_only;
                }
            }
            JOIN(0x8011E170, 4);
            CALL(run_choose_heading(self, 0), 0x8011E180, 4);
            // The target is stored before run_prepare_turn is given the actor, so keep the two
            // steps in this order.
            self->target_heading() = v0;
            CALL(run_prepare_turn(self, 2), 0x8011E190, 5);
            self->turn_rate() = v0;
            ++self->sub_state();
            goto finish;
        }
        WHEN(turning_to_stop) {
            BLOCK(0x8011E1A4, 5);
            CALL(run_tilt_step(self, s16(climb), tilt_mode_1), 0x8011E1B8, 2);
            CALL(run_turn_step(self), 0x8011E1C0, 3);
            // Just the low 16 bits of the answer count, and 0 means that the turn goes on next
            // run.
            if (u16(v0) == 0) goto finish;
            BLOCK(0x8011E1CC, 5);
            CALL(resident_80077CFC(self, param_table_d, 2, 8), 0x8011E1E0, 8);
            masked = self->target_heading() & angle_mask;
            self->target_heading() = masked;
            self->heading() = masked;
            ++self->sub_state();
            goto finish;
        }
        WHEN(running_to_stop) {
            // The dispatcher has already made this call once before the handler, so these runs
            // make it three times.
            BLOCK(0x8011E200, 2);
            CALL(resident_80076D68(self), 0x8011E208, 2);
            CALL(resident_80076D68(self), 0x8011E210, 5);
            CALL(run_tilt_step(self, s16(climb), tilt_mode_2), 0x8011E224, 5);
            // The test is now for the stop itself, not the point before it. The turn has one
            // segment to finish in; if it takes longer, the stop is passed and this next holds a
            // lap later.
            if (self->stop_point_index() != self->segment()) goto finish;
            BLOCK(0x8011E238, 4);
            if (self->fraction() != 0) goto finish;
            BLOCK(0x8011E248, 2);
            // State 1 takes over on the next run, and the sub-state goes back to 0 so that the new
            // handler starts from its beginning.
            self->state() = one;
            self->sub_state() = cruising;
            goto finish;
        }
        WHEN(leaving_stop) {
            BLOCK(0x8011E250, 4);
            if (self->half_42()) {
                BLOCK(0x8011E260, 2);
                CALL(resident_80076D68(self), 0x8011E268, 2);
                CALL(resident_80076D68(self), 0x8011E270);
            }
            BLOCK(0x8011E270, 2);
            CALL(run_turn_step(self), 0x8011E278, 3);
            if (u16(v0) == 0) goto finish;
            BLOCK(0x8011E284, 5);
            CALL(resident_80077CFC(self, param_table_d, 1, 8), 0x8011E298, 7);
            masked = self->target_heading() & angle_mask;
            self->target_heading() = masked;
            // The masked target replaces whatever the last turn step left, so the tilt step can
            // compare the heading exactly.
            self->heading() = masked;
            p = self->stop_point_index();  // the stops take turns: 9 and 17, and 4 and 13
            if (p == 9) return continue_at(0x8011E2E0);
            BLOCK(0x8011E2B4, 3);
            if (p == 17) return continue_at(0x8011E2EC);
            BLOCK(0x8011E2C0, 3);
            if (p == 4) return continue_at(0x8011E2F8);
            BLOCK(0x8011E2CC, 3);
            if (p == 13) return continue_at(0x8011E304);
            BLOCK(0x8011E2D8, 2);
            // A stop index other than the four is kept as it is.
            return continue_at(0x8011E308);
            BLOCK(0x8011E2E0, 3);
            // The new stop lies ahead on the closed path: from 9 the actor cruises until segment
            // 16 and turns for 17, and from 17 it passes point 0 on its way to 9.
            self->stop_point_index() = 17;
            return continue_at(0x8011E308);
            BLOCK(0x8011E2EC, 3);
            self->stop_point_index() = 9;
            return continue_at(0x8011E308);
            BLOCK(0x8011E2F8, 3);
            self->stop_point_index() = 13;
            return continue_at(0x8011E308);
            BLOCK(0x8011E304, 1);
            self->stop_point_index() = 4;
            JOIN(0x8011E308, 4);
            CALL(resident_rand(), 0x8011E318, 4);
            self->height_change_counter() = (v0 & 7) + 3;
            self->sub_state() = cruising;
        }
    finish:
        JOIN(0x8011E328, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011DFC0, point_list_actor::path_follower());
BODY(stage_d, func_8011E7CC, point_list_actor::path_step());
BODY(stage_d, func_8011FF78, point_list_actor::tilt_step());

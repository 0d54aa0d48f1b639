// The path follower's two motion workers, one run each: on lane A the follower walks the path, leans into its turns,
// loses and gains speed and spawns records beside it; where the path drops away it leaves for lane B, where it falls
// until it passes that lane's point and lands back on lane A. The worker at 0x8010D988, which the update driver picks
// once two progress bytes are both 255, differs only in its constants and call counts; otherwise both run the same
// code.
#include "game/maths.h"
#include "game/resident.h"
#include "game/services.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"

namespace stage_n::path_follower {
namespace {

constexpr Routine spawn_beside{0x8010C678};
// The landing shift along the second column: |the s16 at 0x8011BAFE| + 23 (half +4 of part template 1), which the
// pivot shift reads too.
constexpr Cell<s16> half_8011BAFE = part_template_table[1]->offset_y();
constexpr s32 k_addend = 23;

constexpr s32 lean_shaping_range = 682;            // a sixth of a turn: within it the lean is shaped by a sine
constexpr u32 lean_shaping_quotient = 0x300C0301;  // 1024 / 682, as the high word of a product, >> 7
constexpr s32 lean_limit = 4096;
constexpr s32 excess_lean = 113, excess_quotient = 0x3996B877;  // 1 / 569, as the high word of a product, >> 7
constexpr s32 side_offset = 160;
constexpr s32 accumulator_b_period = 1250, accumulator_a_period = 2250;
constexpr s32 drop_margin = 141;  // how much further than its last step the path must drop to leave lane A
constexpr s32 fall_gain = 71;
constexpr s32 crossing_call_threshold = 201;

constexpr Frame frame{152, 128, s3, s1, ra, s4, s2, s0};
constexpr LocalRecord<Matrix> work{16}, lean_matrix{48}, lane_b_scratch{80};
constexpr LocalRecord<PathPoint> lane_b_point{112};

constexpr Ref<PathFollower> self{s3};
constexpr Int start_y{s4}, shaped_lean{s2}, x0{s0}, held_side{s0};  // x0: the clamped lean
constexpr Int answer{v0}, heading{v0}, turn{v1}, lean_now{a3}, turn_term{a1}, side{a1};
constexpr Var<s16> count{v0}, eased{v0}, r{v0}, magnitude{v1};
constexpr Ref<PathNode> reached{v0};

/// What differs between the two workers.
struct WorkerConstants {
    s32 pull_back;             // the pull back of the lean rate
    bool damps_three_eighths;  // a rate that leans the same way as the lean loses 3/8 of itself, else a quarter
    u32 damping_count;         // instructions of the damping block
};
constexpr WorkerConstants constants_8010D1F4{56, false, 3}, constants_8010D988{68, true, 6};

// ---- lane A ----

/// Rides the path by one speed step, turns the path's transform by the lean and leaves the turn since the last run
/// in v1 and the new heading in v0. Ends in its block at the heading's turn.
Answer move_on_lane_a() {
    SECTION(0x8010D22C) {
        BLOCK(0x8010D22C, 28);
        self->transform()->copy_to(work);
        start_y = work->translation()->y();
        {
            const s16 distance = self->segment_distance();
            self->segment_distance() = distance + (self->path_speed() >> 4);
        }
        a0 = self->current_node();
        a1 = self->segment_distance();
        CALL(query_path_first_timing(a0, a1, a2, work), 0x8010D29C, 6);
        self->current_node() = answer;
        v1 = self->lean();
        if (v1 < -lean_shaping_range) goto plain_lean;
        BLOCK(0x8010D2B4, 2);
        if (v1 <= lean_shaping_range) goto shape_lean;
    plain_lean:
        BLOCK(0x8010D2BC, 2);
        shaped_lean = v1;
        goto lean_transform;
    shape_lean:
        BLOCK(0x8010D2C4, 8);
        {
            const s32 scaled = v1 << 10;
            const s32 high = mul_high(scaled, s32(lean_shaping_quotient));
            a0 = (high >> 7) - (scaled >> 31);
        }
        CALL(resident_sin(a0), 0x8010D2E4, 8);
        shaped_lean = mul(lean_shaping_range, answer) >> 12;

    lean_transform:
        JOIN(0x8010D304, 3);
        s0 = lean_matrix;  // held across the calls that build it
        CALL(resident_80051794(lean_matrix), 0x8010D310, 3);
        CALL(resident_80084D10(shaped_lean, s0), 0x8010D31C, 3);
        CALL(resident_80084250(work, s0), 0x8010D328, 4);
        CALL(apply_pivot_offset(self, work, shaped_lean), 0x8010D338, 5);

        // The transform has taken the lean as it was; only now is it held to a turn either way.
        if (self->lean() > lean_limit) {
            BLOCK(0x8010D34C, 1);
            self->lean() = lean_limit;
        }
        JOIN(0x8010D350, 5);
        if (self->lean() < -lean_limit) {
            BLOCK(0x8010D364, 1);
            self->lean() = -lean_limit;
        }
        JOIN(0x8010D368, 5);
        x0 = u16(self->lean());
        a0 = work->element(2, 0);
        a1 = work->element(0, 0);
        CALL(resident_atan2(a0, a1), 0x8010D37C, 8);
        turn = heading - u16(self->path_heading());
        if (s16(turn) >= -half_turn) goto not_below;
        BLOCK(0x8010D39C, 2);
        turn = turn + full_turn;
        goto turned;
    not_below:
        BLOCK(0x8010D3A4, 3);
        if (s16(turn) <= half_turn) goto turned;
        BLOCK(0x8010D3B0, 1);
        turn = turn - full_turn;
    turned:
        JOIN(0x8010D3B4, 1);
        turn = s16(turn);
        return done();
    }
}

/// After a change of the lean's sign in state 1: the resident call if the rate is still large (201 or more).
Answer call_on_large_crossing() {
    SECTION(0x8010D460) {
        BLOCK(0x8010D460, 2);
        magnitude = r;
        if (r < 0) {
            BLOCK(0x8010D468, 1);
            magnitude = -r;
        }
        JOIN(0x8010D46C, 3);
        if (magnitude < crossing_call_threshold) return done();
        BLOCK(0x8010D478, 4);
        return leave_to_callee(resident_800521F4(0, 0, 144, 1), 0x8010D488);
    }
}

/// The rate is pulled back against the lean's sign, eased by friction and damped while it has the lean's sign.
Answer pull_back_and_damp(const WorkerConstants& constants) {
    SECTION(0x8010D488) {
        JOIN(0x8010D488, 4);
        if (self->lean() <= 0) goto lean_not_positive;
        BLOCK(0x8010D498, 3);
        self->lean_rate() -= constants.pull_back;
        goto friction;
    lean_not_positive:
        BLOCK(0x8010D4A4, 3);
        self->lean_rate() += constants.pull_back;

    friction:
        JOIN(0x8010D4B0, 5);
        if (self->lean_rate() <= 0) goto rate_not_positive;
        BLOCK(0x8010D4C4, 4);
        eased = self->lean_rate() - 3;
        self->lean_rate() = eased;
        if (eased >= 0) goto damping;
        BLOCK(0x8010D4D4, 2);
        self->lean_rate() = 0;
        goto damping;
    rate_not_positive:
        BLOCK(0x8010D4DC, 5);
        eased = self->lean_rate() + 3;
        self->lean_rate() = eased;
        if (eased <= 0) goto damping;
        BLOCK(0x8010D4F0, 1);
        self->lean_rate() = 0;

    damping:
        JOIN(0x8010D4F4, 7);
        {
            const u16 rate = self->lean_rate(), lean = self->lean();
            if ((rate ^ lean) & 0x8000) return done();
        }
        BLOCK(0x8010D510, constants.damping_count);
        {
            const s16 rate = self->lean_rate();
            self->lean_rate() = rate - (constants.damps_three_eighths ? (3 * rate) >> 3 : rate >> 2);
        }
        return done();
    }
}

/// Counts the run's distance for the periodic resident_80074590 call, then leaves lane A where the path drops away
/// faster than the follower's last step, and puts the transform back in the follower.
Answer count_and_leave_lane_a() {
    SECTION(0x8010D688) {
        JOIN(0x8010D688, 4);
        if (self->main_state() == main_state_1) {
            BLOCK(0x8010D698, 10);
            {
                const s16 covered = self->distance_accumulator_a();
                count = covered + (self->path_speed() >> 4);
            }
            self->distance_accumulator_a() = count;
            if (count >= accumulator_a_period + 1) {
                BLOCK(0x8010D6C0, 6);
                self->distance_accumulator_a() = count - accumulator_a_period;
                CALL(resident_80074590(128, 0, -20), 0x8010D6D8);
            }
        }
        BLOCK(0x8010D6D8, 7);
        {
            const s32 step = self->vertical_step();
            const s32 y = work->translation()->y();
            if (!(step + start_y + drop_margin < y)) goto stay;
        }
        BLOCK(0x8010D6F4, 4);
        if (work->element(1, 0) >= 0) goto stay;
        BLOCK(0x8010D704, 11);
        self->path_flags() = self->path_flags() & ~PathFlag::on_lane_a;
        self->lean() = 0;
        self->lean_rate() = 0;
        self->vertical_step() = work->translation()->y() - start_y;
        CALL(apply_pivot_offset(self, work, 0), 0x8010D730, 18);
        work->copy_to(self->transform());
        return done();
    stay:
        BLOCK(0x8010D778, 22);
        self->vertical_step() = work->translation()->y() - start_y;
        work->copy_to(self->transform());
        return done();
    }
}

// ---- lane B ----

/// Follows lane B in x and z, takes its rotation from the node's lane B angle and falls; in state 1, lands back on
/// lane A once its y passes the lane's point.
Answer fall_along_lane_b() {
    SECTION(0x8010D7D0) {
        BLOCK(0x8010D7D0, 12);
        a2 = lane_b_point;
        a3 = lane_b_scratch;
        {
            const s16 distance = self->segment_distance();
            self->segment_distance() = distance + (self->path_speed() >> 4);
        }
        a0 = self->current_node();
        a1 = self->segment_distance();
        CALL(query_path_second_timing(a0, a1, a2, a3), 0x8010D800, 16);
        self->current_node() = reached;
        {
            const Ptr<Matrix> rotation = self->transform();
            rotation->element(2, 2) = fixed_one;
            rotation->element(1, 1) = fixed_one;
            rotation->element(0, 0) = fixed_one;
            rotation->element(2, 1) = 0;
            rotation->element(2, 0) = 0;
            rotation->element(1, 2) = 0;
            rotation->element(1, 0) = 0;
            rotation->element(0, 2) = 0;
            rotation->element(0, 1) = 0;
        }
        CALL(resident_80084EB0(reached->lane_b_angle() - quarter_turn, self->transform()), 0x8010D840, 21);
        self->transform()->translation()->x() = lane_b_point->x();
        self->transform()->translation()->z() = lane_b_point->z();
        self->segment_distance() = lane_b_point->remaining();
        {
            const s32 y = self->transform()->translation()->y();
            self->transform()->translation()->y() = y + (self->vertical_step() >> 4);
        }
        self->vertical_step() += fall_gain;
        if (self->main_state() != main_state_1) return done();
        BLOCK(0x8010D894, 6);
        {
            const s32 point_y = lane_b_point->y();
            if (!(point_y < self->transform()->translation()->y())) return done();
        }
        BLOCK(0x8010D8AC, 4);
        CALL(resident_800521F4(0, 0, 144, 1), 0x8010D8BC, 4);
        CALL(resident_80074590(131, 0, 0), 0x8010D8CC, 13);
        self->lean() = 0;
        self->lean_rate() = 0;
        self->vertical_step() = 0;
        self->path_flags() = self->path_flags() | PathFlag::on_lane_a;
        v1 = half_8011BAFE;
        if (v1 < 0) {
            BLOCK(0x8010D900, 1);
            v1 = -v1;
        }
        JOIN(0x8010D904, 25);
        {
            // A shift along the rotation's second column.
            const s32 k = -(v1 + k_addend) - self->second_column_offset();
            const Ptr<Matrix> transform = self->transform();
            const s32 x = transform->translation()->x();
            transform->translation()->x() = x + (mul(k, transform->element(0, 1)) >> 12);
            const s32 y = transform->translation()->y();
            transform->translation()->y() = y + (mul(k, transform->element(1, 1)) >> 12);
            const s32 z = transform->translation()->z();
            transform->translation()->z() = z + (mul(k, transform->element(2, 1)) >> 12);
        }
        return done();
    }
}

// ---- the workers ----

/// The entry of either worker: the frame, and the lane.
bool open_run() {
    frame.open();
    self = a0;
    s1 = a0 + path_block_offset;
    v0 = self->path_flags();
    a2 = a0 + 0x64;
    return v0 & PathFlag::on_lane_a;
}

Answer move_follower() {
    ROUTINE(0x8010D1F4, 14) {
        if (!open_run()) goto lane_b;
        RUN(0x8010D22C, 0x8010D3B4, move_on_lane_a());

        // The lean follows its rate; the turn and the steering drive the rate.
        JOIN(0x8010D3B8, 16);
        lean_now = x0 + (self->lean_rate() >> 4);
        self->lean() = lean_now;
        turn_term = 10 * (mul(self->path_speed(), turn) >> 6);
        if (turn_term < 0) {
            BLOCK(0x8010D3F8, 1);
            turn_term = turn_term + 3;
        }
        JOIN(0x8010D3FC, 15);
        turn_term >>= 7;
        self->path_heading() = heading;
        {
            const s32 sum = self->lean_rate() + turn_term;
            self->lean_rate() = sum;
            self->lean_rate() = sum + 12 * self->steering();
        }
        if (!((lean_now ^ x0) & 0x8000)) goto pull_back;
        BLOCK(0x8010D438, 10);
        r = (3 * self->lean_rate()) >> 3;
        self->lean_rate() = r;
        if (self->main_state() != main_state_1) goto pull_back;
        RUN(0x8010D460, 0x8010D478, call_on_large_crossing());
    pull_back:
        RUN(0x8010D488, 0x8010D510, pull_back_and_damp(constants_8010D1F4));

        // The slope, an excessive lean and the action change the speed.
        JOIN(0x8010D51C, 5);
        CALL(resident_sin(work->element(1, 0) >> 2), 0x8010D530, 4);
        self->path_speed() += (41 * answer) >> 12;
        v1 = self->lean();
        if (v1 < 0) {
            BLOCK(0x8010D540, 1);
            v1 = -v1;
        }
        JOIN(0x8010D544, 10);
        v1 = v1 - excess_lean;
        if (v1 <= 0) goto action;
        BLOCK(0x8010D56C, 15);
        self->path_speed() -= mul_high(25 * v1, excess_quotient) >> 7;
        if (self->lean() < 0) goto negative_side;
        BLOCK(0x8010D5A8, 4);
        self->path_flags() |= PathFlag::positive_lean;
        side = -side_offset;
        goto spawn_to_side;
    negative_side:
        BLOCK(0x8010D5B8, 3);
        self->path_flags() |= PathFlag::negative_lean;
        side = side_offset;
    spawn_to_side:
        JOIN(0x8010D5C4, 3);
        CALL(spawn_beside(self, side), 0x8010D5D0, 4);
        if (self->main_state() != main_state_1) goto action;
        BLOCK(0x8010D5E0, 10);
        {
            const s16 accumulated = self->distance_accumulator_b();
            count = accumulated + (self->path_speed() >> 4);
        }
        self->distance_accumulator_b() = count;
        if (count < accumulator_b_period + 1) goto action;
        BLOCK(0x8010D608, 6);
        self->distance_accumulator_b() = count - accumulator_b_period;
        CALL(resident_80074590(130, 0, -65), 0x8010D620);

    action:
        BLOCK(0x8010D620, 5);
        if (!(self->path_flags() & PathFlag::action)) goto counted;
        BLOCK(0x8010D634, 2);
        CALL(spawn_beside(self, side_offset), 0x8010D63C, 3);
        CALL(spawn_beside(self, -side_offset), 0x8010D648, 9);
        self->path_flags() |= PathFlag::positive_lean | PathFlag::negative_lean;
        if (self->frame_count() & 3) goto speed_loss;
        BLOCK(0x8010D66C, 3);
        CALL(resident_80074590(130, 0, -65), 0x8010D678);
    speed_loss:
        BLOCK(0x8010D678, 4);
        self->path_speed() -= 32;

    counted:
        RUN(0x8010D688, 0x8010D778, count_and_leave_lane_a());
        goto finish;

    lane_b:
        RUN(0x8010D7D0, 0x8010D904, fall_along_lane_b());
    finish:
        JOIN(0x8010D968, 8);
        return frame.ret();
    }
}

Answer move_follower_second() {
    ROUTINE(0x8010D988, 14) {
        if (!open_run()) goto lane_b;
        RUN(0x8010D9C0, 0x8010DB48, move_on_lane_a());

        // As the other worker, but the heading is stored before the lean and the turn term has no correction for
        // negative values.
        JOIN(0x8010DB4C, 28);
        self->path_heading() = heading;
        lean_now = x0 + (self->lean_rate() >> 4);
        self->lean() = lean_now;
        turn_term = (3 * (mul(self->path_speed(), turn) >> 6)) >> 5;
        {
            const s32 sum = self->lean_rate() + turn_term;
            self->lean_rate() = sum;
            self->lean_rate() = sum + 14 * self->steering();
        }
        if (!((lean_now ^ x0) & 0x8000)) goto pull_back;
        BLOCK(0x8010DBBC, 8);
        r = self->lean_rate() >> 1;
        self->lean_rate() = r;
        if (self->main_state() != main_state_1) goto pull_back;
        RUN(0x8010DBDC, 0x8010DBF4, call_on_large_crossing());
    pull_back:
        RUN(0x8010DC04, 0x8010DC8C, pull_back_and_damp(constants_8010D988));

        // The slope factor follows the sign of m10: 41 while it is negative, 53 otherwise.
        JOIN(0x8010DCA4, 5);
        if (work->element(1, 0) >= 0) goto m10_not_negative;
        BLOCK(0x8010DCB8, 2);
        CALL(resident_sin(work->element(1, 0) >> 2), 0x8010DCC0, 4);
        answer = 41 * answer;
        goto slope;
    m10_not_negative:
        BLOCK(0x8010DCD0, 2);
        CALL(resident_sin(work->element(1, 0) >> 2), 0x8010DCD8, 5);
        answer = 53 * answer;
    slope:
        JOIN(0x8010DCEC, 9);
        self->path_speed() += answer >> 12;
        v1 = self->lean();
        if (v1 < 0) {
            BLOCK(0x8010DD10, 1);
            v1 = -v1;
        }
        JOIN(0x8010DD14, 3);
        v1 = v1 - excess_lean;
        if (v1 <= 0) goto action;
        BLOCK(0x8010DD20, 14);
        self->path_speed() -= mul_high(40 * v1, excess_quotient) >> 7;
        if (self->lean() < 0) goto negative_side;
        BLOCK(0x8010DD58, 4);
        self->path_flags() |= PathFlag::positive_lean;
        side = -side_offset;
        goto spawn_to_side;
    negative_side:
        BLOCK(0x8010DD68, 3);
        self->path_flags() |= PathFlag::negative_lean;
        side = side_offset;
    spawn_to_side:
        JOIN(0x8010DD74, 4);
        held_side = side;
        CALL(spawn_beside(self, held_side), 0x8010DD84, 3);
        CALL(spawn_beside(self, held_side), 0x8010DD90, 4);
        if (self->main_state() != main_state_1) goto action;
        BLOCK(0x8010DDA0, 10);
        {
            const s16 accumulated = self->distance_accumulator_b();
            count = accumulated + (self->path_speed() >> 4);
        }
        self->distance_accumulator_b() = count;
        if (count < accumulator_b_period + 1) goto action;
        BLOCK(0x8010DDC8, 6);
        self->distance_accumulator_b() = count - accumulator_b_period;
        CALL(resident_80074590(130, 0, -65), 0x8010DDE0);

    action:
        BLOCK(0x8010DDE0, 5);
        if (!(self->path_flags() & PathFlag::action)) goto counted;
        BLOCK(0x8010DDF4, 2);
        CALL(spawn_beside(self, side_offset), 0x8010DDFC, 3);
        CALL(spawn_beside(self, -side_offset), 0x8010DE08, 3);
        CALL(spawn_beside(self, side_offset), 0x8010DE14, 3);
        CALL(spawn_beside(self, -side_offset), 0x8010DE20, 9);
        self->path_flags() |= PathFlag::positive_lean | PathFlag::negative_lean;
        if (self->frame_count() & 3) goto speed_loss;
        BLOCK(0x8010DE44, 3);
        CALL(resident_80074590(130, 0, -65), 0x8010DE50);
    speed_loss:
        BLOCK(0x8010DE50, 4);
        self->path_speed() -= 48;

    counted:
        RUN(0x8010DE60, 0x8010DF50, count_and_leave_lane_a());
        goto finish;

    lane_b:
        RUN(0x8010DFA8, 0x8010E0DC, fall_along_lane_b());
    finish:
        JOIN(0x8010E140, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_follower

BODY(stage_n, func_8010D1F4, path_follower::move_follower());
BODY(stage_n, func_8010D988, path_follower::move_follower_second());

// A drifting object's life: it glides to its target x, tips over, drops and sinks. On side 0 it turns back up once
// and rises.
#include "overlays/stage-a/drifters/drifting_object.h"

#include "game/stage-a/routines.h"

namespace {

using namespace drifting_objects;

// Each call of the behaviour runs one pass for one object, picked by its main state: set up,
// drift, reaction or release. In the drift state a second byte picks the sub-state, and glide(),
// tip(), drop() and rise() work on the position, vertical speed, tip angle and drop level that the
// step before them left. glide() and tip() answer true once finished and drift() then moves the
// sub-state on, while drop() and rise() write the next sub-state themselves. Larger y is lower, so
// a positive vertical speed moves the object down.
enum DriftSubState { gliding, tipping, dropping, sinking, turning_up, rising, sub_state_count };

constexpr int hold_kind = 1;  // of the reaction kind: any other flies off
constexpr int slow_speed = 3584, fast_speed = 6144, glide_y_step = 8;
constexpr int side_0_tip_step = 64, tip_follow_step = 32, rising_tip_limit = -256;
// From rest the drop gains 512 a pass and reaches its limit of 10240 after 20 passes. After the
// shift by 8 that is 40 units of y a pass, and the rise limit is 32 a pass upwards.
constexpr int vertical_speed_step = 512, drop_speed_limit = 10240, rise_speed_limit = -8192;
constexpr int drop_end_offset = 150, second_drop_level_step = 320, rest_height_margin = 500;
constexpr int resurfaced_drop_level = -4992, resurfaced_target_x = 13000;
constexpr int bit_0D_04 = 4, byte_3F_5 = 5;

constexpr Table<u32> sub_state_table{0x8010A0C0};
constexpr Routine trigger_test{0x8012FB28}, bob{0x8012FBB4}, drop_spawn{0x8012FC74}, fly_off{0x8012F5F0};

constexpr Ref<DriftingObject> self{s0};

void place(s32 x, s32 y, s32 z, s32 value_2A, s32 heading) {
    self->x() = x;
    self->y() = y;
    self->z() = z;
    self->byte_2A() = value_2A;
    self->heading() = heading;
}

/// The linked record is read once, for both of its stores.
Answer set_up() {
    constexpr Int speed{v0}, kind_value{v0}, cosine{v0}, sine{v0};
    constexpr Ref<Part> linked{v1};

    SECTION(0x8012EF20) {
        BLOCK(0x8012EF20, 3);
        CALL(resident_80051B70(self, value_12, value_106), 0x8012EF2C, 19);  // v0 is ignored
        linked = self->linked_record_C0(0);
        linked->half_02() -= 70;
        set_halves_80_to_86(self, 150, 300, 70, 140);
        ++self->main_state();
        if (self->side() == side_0) {
            BLOCK(0x8012EF78, 18);
            self->flags_0D() |= bit_0D_04;
            linked->byte_3F() = byte_3F_5;
            place(9402, -9412, 8868, 28, 722);
            // The movement takes the fast byte from here alone, so whoever creates the object must
            // write it before the object's first pass.
            speed = self->fast() ? fast_speed : slow_speed;
            PASS(0x8012EFC0, 2, speed == fast_speed);
            PASS(0x8012EFC8, 1, speed == slow_speed);
            JOIN(0x8012EFCC, 10);
            self->speed() = speed;
            // The first drop ends once y reaches -7382, 150 short of this level, and the sink ends
            // at -7232 or just past it.
            self->drop_level() = -7232;
            self->target_x() = 9708;
            // While this is set, the end of the sink leads to turning up instead of release, and
            // glide() does not follow the ground.
            self->second_pass() = true;
            self->byte_BE() = false;
            kind_value = kind_value_2;
        } else {
            BLOCK(0x8012EFF4, 12);
            place(13080, -4992, 4276, 35, 302);
            speed = self->fast() ? fast_speed : slow_speed;
            PASS(0x8012F024, 2, speed == fast_speed);
            PASS(0x8012F02C, 1, speed == slow_speed);
            JOIN(0x8012F030, 8);
            // Side 1 must get from x 13080 down to 8020, but the cosine of its heading 302 is
            // positive, so a negative speed makes it drift against its heading.
            self->speed() = -speed;
            self->drop_level() = -3072;
            self->byte_BE() = true;
            self->target_x() = 8020;
            self->second_pass() = false;
            kind_value = kind_value_1;
        }
        JOIN(0x8012F050, 7);
        self->kind_active_byte() = kind_value;
        self->angle_in_16ths() = 0;
        self->flag_29() = 0;
        self->half_54() = 0;
        self->tip_angle() = 0;
        CALL(resident_cos(self->heading()), 0x8012F06C, 5);
        self->direction_x() = cosine >> 4;
        self->vertical_speed() = 0;
        CALL(resident_sin(self->heading()), 0x8012F080, 7);
        // The minus applies before the shift, and the shift rounds down: a sine of 24 gives -24 >>
        // 4 = -2, where -(24 >> 4) would give -1.
        self->direction_z() = -sine >> 4;
        self->bob_phase() = 0;
        self->rest_height() = self->y();
        return done();
    }
}

// ---- drifting ----

/// Takes the rest height and the heading from the ground probe, and follows the slope elevation with the tip. A probe
/// that writes nothing leaves older readings. The ground height and the slope direction are read once for their
/// stores.
Answer rest_height_and_tip_follow() {
    constexpr Int elevation{a0}, angle{v1}, ground{v1};

    SECTION(0x8012F1F0) {
        BLOCK(0x8012F1F0, 2);
        CALL(resident_8004766C(self), 0x8012F1F8, 3);
        CALL(probe_ground(self, self->y()), 0x8012F204, 8);
        {
            const s16 rest = self->rest_height();
            ground = ground_height;
            // Ground more than 500 below the rest height is not followed. With a rest height of
            // -6000, ground at -5400 is skipped because -6000 < -5900, while ground at -5600
            // becomes the new rest height.
            if (rest < ground - rest_height_margin) goto tip_follow;
        }
        BLOCK(0x8012F224, 3);
        self->rest_height() = ground;
        CALL(resident_80049674(self), 0x8012F230, 8);
        {
            const s16 heading = slope_direction;
            self->slope_direction_copy() = heading;
            // Only the heading turns here. glide() goes on using the direction that set_up()
            // formed from the first heading, so the slope does not bend the path.
            self->heading() = heading;
        }
        self->slope_elevation_copy() = slope_elevation;
    tip_follow:
        JOIN(0x8012F250, 7);
        elevation = slope_elevation;
        angle = self->tip_angle();
        if (angle < elevation) {
            BLOCK(0x8012F26C, 5);
            // A step that would meet or pass the elevation falls through to the store of the
            // elevation itself, so the tip cannot swing around it: 80 + 32 = 112 against an
            // elevation of 100 ends as 100.
            if ((self->tip_angle() = angle + tip_follow_step) < elevation) return done();
            BLOCK(0x8012F2A4, 2);
        } else {
            BLOCK(0x8012F280, 3);
            if (angle == elevation) return done();
            BLOCK(0x8012F28C, 4);
            if ((self->tip_angle() = angle - tip_follow_step) > elevation) return done();
            BLOCK(0x8012F29C, 2);
        }
        self->tip_angle() = elevation;
        return done();
    }
}

/// One step of the drift along an axis: the axis's factor, then the speed.
s32 drift_step(Cell<s16> along) {
    const s32 factor = along;
    return mul(factor, self->speed());
}

/// The target x stays in hand from the test.
void reach_target_x(s32 target_x, s32 tip) {
    // An overshoot is cut back: x 9720 on a target of 9708 ends as 9708. Clearing the vertical
    // speed starts the drop from rest, and the tip step stays stored for tip() and, on side 0, for
    // rise().
    self->x() = target_x;
    self->vertical_speed() = 0;
    self->tip_step() = tip;
}

/// Answers whether it has reached the target x. The three steps are formed before any is added.
Answer glide() {
    constexpr Int step_y{a1};  // still there at resident_8004766C
    constexpr Int target_x{v1};

    SECTION(0x8012F108) {
        CALL(bob(self, 50, 200), 0x8012F108, 28);
        {
            const s32 step_x = drift_step(self->direction_x());
            step_y = drift_step(self->vertical_speed());
            const s32 step_z = drift_step(self->direction_z());
            self->fine_x() += step_x;
            self->fine_y() += step_y;
            self->fine_z() += step_z;
        }
        self->y() += glide_y_step;
        if (self->side() == side_0) {
            BLOCK(0x8012F178, 7);
            {
                const s16 x = self->x();
                target_x = self->target_x();
                // Side 0 drifts towards larger x and side 1 towards smaller, so the two arrival
                // tests mirror each other. Being exactly on the target counts as arrived in both.
                if (x < s16(target_x)) goto not_arrived;
            }
            BLOCK(0x8012F194, 6);
            reach_target_x(target_x, side_0_tip_step);
            return done(true);
        } else {
            BLOCK(0x8012F1AC, 7);
            {
                const s16 x = self->x();
                target_x = self->target_x();
                if (x > s16(target_x)) goto not_arrived;
            }
            BLOCK(0x8012F1C8, 6);
            reach_target_x(target_x, -side_0_tip_step);
            return done(true);
        }
    not_arrived:
        BLOCK(0x8012F1E0, 4);
        // Side 1 follows the ground during its whole glide, side 0 only in the glide after it has
        // come back up.
        if (!self->second_pass()) RUN(0x8012F1F0, 0x8012F2A4, rest_height_and_tip_follow());
        return done(false);
    }
}

/// Answers whether the tip has reached its limit.
Answer tip() {
    SECTION(0x8012F2C4) {
        // From angle 0, 16 steps of 64 reach the quarter turn of 1024. A glide that followed the
        // ground leaves another starting angle, so the number of passes varies and the end is
        // clamped.
        self->tip_angle() += self->tip_step();
        if (self->side() == side_0) {
            BLOCK(0x8012F2C4, 5);
            if (self->tip_angle() < quarter_turn) return done(false);
            BLOCK(0x8012F2D8, 5);
            self->tip_angle() = quarter_turn;
        } else {
            BLOCK(0x8012F2EC, 5);
            if (self->tip_angle() > -quarter_turn) return done(false);
            BLOCK(0x8012F300, 5);
            self->tip_angle() = -quarter_turn;
        }
        self->kind_active_byte() = kind_value_2;
        return done(true);
    }
}

// A vertical speed of 5120 adds 20 to y. The new y is answered so that callers can test it against
// the drop level.
s16 move_by_vertical_speed() { return self->y() += self->vertical_speed() >> 8; }

// Runs while tipping as well as while dropping. It stores the sinking sub-state outright, so a
// drop that ends during the tip skips what is left of the tip.
Answer drop() {
    SECTION(0x8012F338) {
        if ((self->vertical_speed() += vertical_speed_step) >= drop_speed_limit) {
            BLOCK(0x8012F338, 1);
            self->vertical_speed() = drop_speed_limit;
        }
        JOIN(0x8012F33C, 13);
        {
            const s16 y = move_by_vertical_speed();
            if (y < self->drop_level() - drop_end_offset) return done();
        }
        BLOCK(0x8012F370, 4);
        if (self->side() == side_0) {
            BLOCK(0x8012F380, 3);
            CALL(drop_spawn(self, 10), 0x8012F38C, 4);
            if (!self->second_pass()) {
                BLOCK(0x8012F39C, 5);
                // Only the second drop of side 0 gets here. The end test has already used the old
                // level, so the change lengthens the sink alone: with -4992 the drop ends at -5142
                // and the sink at -4672.
                self->drop_level() += second_drop_level_step;
            }
        }
        JOIN(0x8012F3B0, 2);
        self->drift_sub_state() = sinking;
        return done();
    }
}

/// The level is read before the height, and kept for the stores.
Answer rise() {
    constexpr Int step_z{a1};  // still there at resident_8004766C
    constexpr Int level{v1};

    SECTION(0x8012F464) {
        // The sink leaves a positive speed, so the first passes only brake and the object still
        // moves down. From 10240 it takes 20 passes to come to 0.
        if ((self->vertical_speed() -= vertical_speed_step) <= rise_speed_limit) {
            BLOCK(0x8012F464, 1);
            self->vertical_speed() = rise_speed_limit;
        }
        JOIN(0x8012F468, 10);
        // The tip step is still the +64 of the arrival, so subtracting it undoes the tip and
        // carries on to -256. From 1024 that takes 20 passes.
        if ((self->tip_angle() -= self->tip_step()) <= rising_tip_limit) {
            BLOCK(0x8012F490, 1);
            self->tip_angle() = rising_tip_limit;
        }
        JOIN(0x8012F494, 24);
        {
            const s32 step_x = drift_step(self->direction_x());
            step_z = drift_step(self->direction_z());
            move_by_vertical_speed();
            self->fine_x() += step_x >> 1;
            self->fine_z() += step_z >> 1;
        }
        CALL(resident_8004766C(self), 0x8012F4F4, 7);
        level = self->drop_level();
        // A larger y means the object is still below the level it sank through, so it keeps
        // rising.
        if (s16(level) < self->y()) return done();
        BLOCK(0x8012F510, 9);
        {
            // The old level acts as the surface and becomes both y and the rest height. It must be
            // in hand before the drop level is replaced by that of the second round.
            self->y() = level;
            self->drop_level() = resurfaced_drop_level;
            self->target_x() = resurfaced_target_x;
            self->vertical_speed() = 0;
            self->bob_phase() = 0;
            self->drift_sub_state() = gliding;
            self->rest_height() = level;
        }
        return done();
    }
}

Answer drift() {
    constexpr Int sub_state{v1};

    SECTION(0x8012F0C8) {
        BLOCK(0x8012F0C8, 5);
        sub_state = self->drift_sub_state();
        // The sub-state indexes the jump table, so a value of 6 or more must leave before the
        // lookup.
        if (sub_state >= sub_state_count) return done();
        BLOCK(0x8012F0DC, 7);
        JUMP(sub_state_table[sub_state])
        CASE(0x8012F0F8, 4) {
            RUN(0x8012F108, 0x8012F2A4, glide());
            if (passed()) goto next_state;
        }
        CASE(0x8012F2AC, 6) {  // it already drops while it tips
            RUN(0x8012F2C4, 0x8012F300, tip());
            // In the pass that completes the tip, drop() is left out; it resumes on the next pass
            // in the dropping sub-state.
            if (passed()) goto next_state;
            BLOCK(0x8012F314, 9);
            RUN(0x8012F338, 0x8012F3B0, drop());
        }
        ALSO(0x8012F314);
        CASE(0x8012F3B8, 12) {  // sinking
            {
                const s16 y = move_by_vertical_speed();
                if (y < self->drop_level()) return done();
            }
            BLOCK(0x8012F3E8, 4);
            // Side 1 has this cleared from set-up and is released after its first sink. Side 0
            // clears it here and so is released after its second.
            if (self->second_pass()) {
                BLOCK(0x8012F3F8, 2);
                self->second_pass() = false;
            next_state:
                JOIN(0x8012F400, 3);
                ++self->drift_sub_state();
            } else {
                BLOCK(0x8012F40C, 2);
                // The driver chose its branch before drift() ran, so the object is freed on a
                // later pass, not in this one.
                self->main_state() = Life::release;
            }
        }
        CASE(0x8012F414, 4) {  // turn up, once the vertical speed is no longer positive
            if (self->vertical_speed() <= 0) {
                BLOCK(0x8012F424, 7);
                // Takes back what set_up() stored for side 0, the only side that gets here: the
                // kind value 2, the flag bit and the linked record's byte.
                self->kind_active_byte() = kind_value_1;
                self->flags_0D() = 0;
                ++self->drift_sub_state();
                self->linked_record_C0(0)->byte_3F() = 0;
            }
            JOIN(0x8012F440, 9);
            // This also runs while the test above still fails, and it is what lowers the vertical
            // speed until that test holds.
            RUN(0x8012F464, 0x8012F510, rise());
        }
        ALSO(0x8012F440);
        END_JUMP
        return done();
    }
}

// ---- the driver ----

Answer drifting_object_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int state{v1}, run_gate_value{v0};

    ROUTINE(0x8012EEC8, 9) {
        frame.open();
        self = a0;
        s1 = 1;
        state = self->main_state();
        RUN(0x8012EEEC, 0x8012EF18, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) RUN(0x8012EF20, 0x8012F080, set_up());
        WHEN(Life::drift) {
            BLOCK(0x8012F09C, 2);
            CALL(trigger_test(self), 0x8012F0A4, 5);
            // If either byte is set, the object stands still and the closing call is skipped too,
            // but the trigger test has already run.
            IF (progress_800BF809, OR(0x8012F0B8, 4, object_gate_byte)) goto finish;
            RUN(0x8012F0C8, 0x8012F510, drift());
            JOIN(0x8012F534, 3);
            run_gate_value = self->run_gate();
            goto closing_call;
        }
        WHEN(Life::reaction) {
            BLOCK(0x8012F540, 2);
            CALL(resident_8007778C(self), 0x8012F548, 4);
            // The reaction kind lies in the same byte as the drift sub-state, so entering this
            // state needs a fresh value there: a left-over 1, tipping, would read as a hold.
            if (self->reaction_kind() != hold_kind) {
                BLOCK(0x8012F598, 2);
                CALL(fly_off(self), 0x8012F5A0);
            } else IF (AT(0x8012F558, 4, self->hold_call_made() == 0), AND(0x8012F568, 4, main_actor->byte_145())) {
                BLOCK(0x8012F578, 3);
                CALL(call_80051B04(self), 0x8012F584, 5);
                ++self->hold_call_made();
            }
            BLOCK(0x8012F5A0, 3);
            run_gate_value = self->run_gate();
            self->flag_29() = 0;
            self->byte_5F() = 0;
        closing_call:
            JOIN(0x8012F5AC, 2);
            if (run_gate_value) {
                BLOCK(0x8012F5B4, 2);
                CALL(resident_800517F8(self), 0x8012F5BC, 2);
            }
        }
        WHEN(Life::release) {
            BLOCK(0x8012F5C4, 6);
            // The generator takes a nonzero slot as occupied, so the slot must be cleared when its
            // object goes, or it could not be filled again.
            self->parent_record()->slot(self->slot_index()) = nullptr;
            CALL(resident_8007A624(self), 0x8012F5DC);
        }
    finish:
        BLOCK(0x8012F5DC, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012EEC8, drifting_object_behaviour());

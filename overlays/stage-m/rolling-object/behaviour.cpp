// The rolling object's life: the free object rolls, grows and falls along the ground until its lifetime or a wall
// ends it; the measured object is moved by others, and spins, turns and triggers its cue and trail by how far it went.
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/stage-m/machine_actor.h"
#include "overlays/stage-m/rolling-object/rolling_object.h"

namespace stage_m::rolling_object {
namespace {

// The pausing state counts these frames down. The kick is added to the speed, or taken from it,
// when a pause that had cleared the speed ends.
constexpr s16 pause_frames = 20, pause_kick_speed = 128;
// Size and height grow by 2 a frame while below their limits, so an odd value stops one above: a
// size of 349 becomes 351 and stays there. Reach has its own limit and grows by 1.
constexpr s16 size_grows_below = 350, height_grows_below = 280, reach_grows_below = 200;
constexpr s32 size_multiplier = 29;
constexpr s32 turn_step = 32;
// A distance of 40 with a height of 200 gives 40 * 1024 / 200 = 204 units of spin, so a lower
// object spins faster over the same ground.
constexpr s32 spin_shift = 10;  // the distance is shifted left by it before the height divides it
// Both limits are compared with the summed spin quotients, not with distances, and must be
// exceeded, not just reached.
constexpr s16 rolling_cue_limit = 3072, trail_limit = 1024;
constexpr s32 ending_effect_3073 = 3073, ending_effect_3078 = 3078, ending_80074590_a0 = 141;
constexpr u8 last_ending_step = 3;

constexpr Ref<RollingObject> self{s1};
constexpr Int travel_field{s2}, travel_field_copy{s4};  // both the record's address + 0x60
constexpr Int direction{s0}, position_block{s0}, x_step{s3};

/// The distance between the saved position and the current one, by the resident routine. It leaves a0 and a1 as
/// resident_80077FB0 takes them.
void measure_travel() {
    // What stays in a0 is the sum of the squares, not yet the distance: a move of 3 in x and 4 in
    // z leaves 25, with 9 in a1. The caller must pass both on at once, before another call can
    // overwrite the registers.
    s32 dx, dy, dz;
    {
        const s16 saved = self->saved_x();
        const s16 now = self->x();
        dx = saved - now;
    }
    {
        const s16 saved = self->saved_y();
        const s16 now = self->y();
        dy = saved - now;
    }
    {
        const s16 saved = self->saved_z();
        const s16 now = self->z();
        dz = saved - now;
    }
    a1 = mul(dx, dx);
    v0 = mul(dy, dy);
    a0 = a1 + v0;
    v0 = mul(dz, dz);
    a0 = a0 + v0;
}

// Sets the starting point for the next measure_travel. Calling it between a move and its
// measurement would make the travelled distance 0.
void save_position() {
    self->saved_x() = self->x();
    self->saved_y() = self->y();
    self->saved_z() = self->z();
}

// Runs after the growth and before the move. Because it saves the position last, the later
// measurement covers this frame's move alone.
void derive_sizes() {
    // In a frame in which the height grows, reach has just been set to the height, so this puts it
    // one above: height 102 gives reach 103. From 200 on the two stay equal.
    if (self->reach() < reach_grows_below) self->reach() += 1;
    self->double_reach() = s16(self->reach() << 1);
    self->double_height() = s16(self->object_height() << 1);
    const s16 size = self->size();
    // The product is cut to 16 bits. The largest size that growth can reach, 351, gives 10179,
    // which fits.
    const s16 copies = s16(size * size_multiplier);
    self->half_BC() = copies;
    self->half_BA() = copies;
    self->half_B8() = copies;
    save_position();
}

// Steps to the next sub-state by adding 1, so it relies on pausing following pause_request
// directly in LiveSubState.
void begin_pause() {
    self->pause_timer() = pause_frames;
    self->live_sub_state() = u8(self->live_sub_state() + 1);
}

void end_pause() {
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->live_sub_state() = LiveSubState::rolling;
}

// Dispatches on main_state. The free object and the ending state share the two closing calls at
// the bottom, while the measured object makes the same calls before it measures and then leaves
// directly. A state change made here takes effect on the next call, because the state is read once
// at the top.
Answer rolling_object_behaviour_body() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, s4, ra};
    constexpr Int state{v1}, sub_state{v1}, counter{v1};
    constexpr Int travelled{a0}, height{a1};
    constexpr LocalRecord<Position> trail_point{16};  // only the whole halves are written

    ROUTINE(0x80116F00, 12) {
        frame.open();
        self = a0;
        travel_field = self + 0x60;
        travel_field_copy = self + 0x60;
        state = self->main_state();
        RUN(0x80116F30, 0x80116F60, section::pass_long_tree_of_four(state));
        SELECT(state)
        WHEN(RollingLife::set_up) {
            BLOCK(0x80116F68, 2);
            CALL(set_up_routine(self), 0x80116F70, 2);
            goto finish;
        }
        WHEN(RollingLife::live) {
            BLOCK(0x80116F78, 4);
            if (self->variant() != RollingVariant::free) goto measured;

            // ---- the free object ----
            BLOCK(0x80116F88, 5);
            // Either of these two tests freezes the free object for the frame: no growth, move or
            // lifetime count, but the tail still clears the flags and the closing calls still run.
            if (progress_800BF809 != 0) goto frozen;
            BLOCK(0x80116F9C, 5);
            if (main_actor->half_16E() == 0) goto frozen;
            BLOCK(0x80116FB0, 4);
            sub_state = self->live_sub_state();
            if (sub_state == LiveSubState::pause_request) goto pause_request;
            RUN(0x80116FC0, 0x80116FD8, section::pass_short_byte_tree_of_three(sub_state));
            if (sub_state == LiveSubState::rolling) goto grow;
            if (sub_state == LiveSubState::pausing) goto pausing;
            goto no_live_sub_state;

        pause_request:
            // A frame without a move: the pause starts on the next one.
            BLOCK(0x80116FE0, 7);
            begin_pause();
            // A nonzero pause flag stops the roll and is kept in pause_kick, so that the end of
            // the pause knows it must restore some speed. With a zero flag the speed is kept and
            // no kick follows.
            if (self->pause_flag() == 0) goto speed_not_cleared;
            BLOCK(0x80116FFC, 4);
            self->speed() = 0;
            self->pause_kick() = self->pause_flag();
            goto speed_cleared;
        speed_not_cleared:
            BLOCK(0x8011700C, 4);
            self->pause_kick() = self->pause_flag();
            goto speed_kept;

        pausing:
            // It goes on moving while it pauses.
            BLOCK(0x8011701C, 3);
            // Set to 20 in the request frame, the timer reaches 0 on the 20th pausing frame. That
            // frame ends the pause and also moves, already with the kick if there is one.
            self->pause_timer() = v0 = s16(u16(self->pause_timer()) - 1);
            if (s16(v0) != 0) goto grow;
            BLOCK(0x80117028, 3);
            end_pause();
            if (self->pause_kick() == 0) goto grow;
            BLOCK(0x80117034, 1);
            // The sign of the kick follows the direction flag: a speed of 0 becomes 128, or -128
            // when the flag is nonzero.
            if (self->direction_flag() != 0) goto kick_negative_side;
            BLOCK(0x80117038, 5);
            self->speed() += pause_kick_speed;
            goto grow;
        kick_negative_side:
            BLOCK(0x8011704C, 1);
            self->speed() -= pause_kick_speed;

        grow:
            JOIN(0x80117050, 5);
            if (self->size() < size_grows_below) {
                BLOCK(0x80117064, 2);
                self->size() += 2;
            }
            JOIN(0x8011706C, 5);
            if (self->object_height() < height_grows_below) {
                BLOCK(0x80117080, 1);
                const s16 height = s16(self->object_height() + 2);
                self->object_height() = height;
                // Reach follows the height only while the height grows. Once that has stopped,
                // derive_sizes alone can still raise it.
                self->reach() = height;
            }
            JOIN(0x80117084, 26);
            derive_sizes();
            // The tail zeroes these flags every live frame, so a nonzero value here was set after
            // that. It skips the horizontal move and the wall test, but the object still falls.
            if (self->stop_flags() != 0) goto vertical_move;

            BLOCK(0x801170EC, 3);
            direction = self->direction_of_travel();
            CALL(resident_cos(direction), 0x801170F8, 6);
            {
                const s16 speed = self->speed();
                x_step = mul(speed, v0);
            }
            self->fine_x() += s32(x_step);
            CALL(resident_sin(direction), 0x80117110, 10);
            {
                const s16 speed = self->speed();
                // The sine is negated, so a positive speed lowers z where the sine is positive.
                // The slide of the machine actor uses the same sign convention.
                self->fine_z() += mul(speed, -s32(v0));
            }
        vertical_move:
            JOIN(0x80117138, 8);
            {
                const s16 vertical = self->vertical_speed_50();
                self->fine_y() += s32(vertical) << 12;
            }
            if (self->stop_flags() != 0) goto wall_tested;
            BLOCK(0x80117158, 4);
            // A negative speed moves the object against its direction of travel, so the wall must
            // be probed on that side: speed -128 with reach 200 probes at -200.
            if (self->speed() < 0) goto reach_negated;
            BLOCK(0x80117168, 3);
            a1 = self->reach();
            goto wall_test;
        reach_negated:
            BLOCK(0x80117174, 4);
            a1 = s16(-self->reach());
        wall_test:
            JOIN(0x80117184, 4);
            CALL(resident_80045CAC(self, a1, 0, self->direction_of_travel()), 0x80117194, 2);
            if (v0 == 0) goto wall_tested;
            BLOCK(0x8011719C, 4);
            // Replaces the whole flag byte. The wall bit is read again at end_test, so a hit ends
            // the object in this same frame.
            self->stop_flags() = self->direction_flag() | RollStop::wall;
        wall_tested:
            JOIN(0x801171AC, 2);
            CALL(ground_step_routine(self), 0x801171B4, 2);
            CALL(resident_8004766C(self), 0x801171BC, 2);
            // A negative answer zeroes the lifetime, which sends end_test into the ending without
            // waiting for the count.
            if (s32(v0) < 0) {
                BLOCK(0x801171C4, 1);
                self->lifetime() = 0;
            }
            JOIN(0x801171C8, 4);
            a0 = self->direction_of_travel();
            a1 = self->heading();
            CALL(resident_angle_approach(a0, a1, turn_step), 0x801171D8, 22);
            self->heading() = v0;
            // Measured only after the ground step, so any change that step makes to the position
            // counts as travel too.
            measure_travel();
            CALL(resident_80077FB0(travelled, a1), 0x80117230, 7);
            // Only the low 16 bits of the distance are used, so the shifted value stays within 26
            // bits. The height is the divisor and must not be 0; a height that starts at 0 has
            // already grown to 2 here.
            travelled = (v0 & 0xFFFF) << spin_shift;
            height = self->object_height();
            RUN(0x8011724C, 0x80117264, checked_divide(travelled, height));
            JOIN(0x80117268, 3);
            v1 = quotient();
            if (self->direction_flag() != 0) goto spin_negative_side;
            BLOCK(0x80117274, 3);
            self->spin_angle() += v1;
            goto spun;
        spin_negative_side:
            BLOCK(0x80117280, 3);
            self->spin_angle() -= v1;
        spun:
            JOIN(0x8011728C, 2);
            if (v1 == 0) goto end_test;
            BLOCK(0x80117294, 9);
            // The quotient is added whichever way the object rolls. At 204 a frame the sum is 3060
            // after 15 frames and 3264 after 16, which triggers the cue; the reset to 0 drops the
            // excess.
            self->rolling_cue_accumulator() = v0 = s16(u16(self->rolling_cue_accumulator()) + v1);
            if (s16(v0) <= rolling_cue_limit) goto end_test;
            BLOCK(0x801172B8, 3);
            CALL(resident_80074590(rolling_cue_id, 0, 0), 0x801172C4, 1);
            self->rolling_cue_accumulator() = 0;

        end_test:
            JOIN(0x801172C8, 5);
            if ((self->stop_flags() & RollStop::wall) != 0) goto begin_ending;
            BLOCK(0x801172DC, 4);
            // The lifetime is tested before it is counted down, so a value of 1 still gives this
            // full frame and the ending begins on the next.
            if (self->lifetime() != 0) goto count_down;
            BLOCK(0x801172EC, 1);
        begin_ending:
            JOIN(0x801172F0, 4);
            // The ending state starts on the next call and needs ending_step at 0, or its effects
            // would be skipped.
            self->kind_active_byte() = ActorFlag::flag_0x02;
            self->main_state() = RollingLife::ending;
            JOIN(0x80117300, 2);
            self->ending_step() = 0;
            goto tail;
        count_down:
            BLOCK(0x80117308, 7);
            self->lifetime() -= 1;
            goto tail;

        frozen:
            BLOCK(0x80117324, 1);
            goto tail;
        no_live_sub_state:
            BLOCK(0x80117328, 3);
            goto tail;
        speed_cleared:
            BLOCK(0x80117334, 1);
            goto tail;
        speed_kept:
            BLOCK(0x80117338, 1);
        tail:
            // The live-frame tail clears the ground contact byte and the stop flags.
            BLOCK(0x8011733C, 4);
            // Cleared after every use in the frame and before the closing calls, so the next frame
            // sees only what was raised since.
            self->ground_contact() = 0;
            self->stop_flags() = 0;
            self->byte_01() = 1;
            goto closing_calls;

            // ---- the measured object ----
        measured:
            BLOCK(0x8011734C, 2);
            self->byte_01() = 1;
            CALL(resident_80077E7C(self), 0x80117354, 2);
            CALL(resident_800518FC(self), 0x8011735C, 21);
            // The saved position dates from the end of the previous measured frame, so the
            // distance covers whatever moved the object in between, including the two calls above.
            measure_travel();
            CALL(resident_80077FB0(travelled, a1), 0x801173B0, 6);
            travelled = (v0 & 0xFFFF) << spin_shift;
            height = self->object_height();
            RUN(0x801173C8, 0x801173E0, checked_divide(travelled, height));
            JOIN(0x801173E4, 6);
            v1 = quotient();
            self->spin_angle() -= v1;
            // Without a move there is no direction to derive, so the heading keeps its last value
            // and the accumulators stay as they are.
            if (v1 == 0) goto measured_saved;
            BLOCK(0x801173FC, 10);
            self->rolling_cue_accumulator() += v1;
            self->trail_accumulator() += v1;
            if (self->rolling_cue_accumulator() <= rolling_cue_limit) goto trail_test;
            BLOCK(0x80117424, 4);
            CALL(resident_80074590(rolling_cue_id, 0, 0), 0x80117434, 1);
            self->rolling_cue_accumulator() = 0;
        trail_test:
            JOIN(0x80117438, 5);
            if (self->trail_accumulator() <= trail_limit) goto turn;
            BLOCK(0x8011744C, 13);
            self->trail_accumulator() = 0;
            // The effect gets a copy of the position on the stack with the height added to y, so
            // the record itself is not shifted: y 100 and height 200 give 300.
            trail_point->x() = self->x();
            {
                const u16 y = self->y();
                const u16 height = self->object_height();
                trail_point->y() = y + height;
            }
            trail_point->z() = self->z();
            CALL(resident_8003116C(effect_3072, word(trail_point), effect_a2), 0x80117480);
        turn:
            BLOCK(0x80117480, 4);
            position_block = self + 0x2C;
            // The heading is set at once from the current and the saved position, with no turning
            // step. It must therefore be computed before save_position makes the two equal.
            a1 = self->saved_x();
            a2 = self->saved_z();
            CALL(resident_800782B0(position_block, a1, a2), 0x80117490, 1);
            self->heading() = v0;
        measured_saved:
            JOIN(0x80117494, 9);
            save_position();
            goto finish;
        }
        WHEN(RollingLife::ending) {
            // Four frames: the two ending effects with resident_80074590, two frames more, then the release.
            BLOCK(0x801174B8, 5);
            counter = self->ending_step();
            // Steps 1 and 2 only count, and step 3 moves on to release. Any other value falls
            // through to the shared end and leaves the step unchanged.
            if (counter == 1) goto counting;
            RUN(0x801174CC, 0x801174F0, section::pass_tree_of_three(counter));
            if (counter == 0) goto effects;
            if (counter == 2) goto counting;
            if (counter == last_ending_step) goto last_step;
            goto set_byte_01;

        effects:
            BLOCK(0x801174F8, 5);
            position_block = self + 0x2C;
            CALL(resident_8003116C(ending_effect_3073, position_block, effect_a2), 0x8011750C, 4);
            CALL(resident_8003116C(ending_effect_3078, position_block, effect_a2), 0x8011751C, 4);
            CALL(resident_80074590(ending_80074590_a0, 0, 0), 0x8011752C, 5);
            self->ending_step() = u8(self->ending_step() + 1);
            goto set_byte_01;
        counting:
            BLOCK(0x80117540, 2);
            self->ending_step() = u8(counter + 1);
            goto set_byte_01;
        last_step:
            BLOCK(0x80117548, 1);
            self->main_state() = RollingLife::release;
            JOIN(0x8011754C, 2);
            goto set_byte_01;
        set_byte_01:
            BLOCK(0x80117554, 1);
            self->byte_01() = 1;
        closing_calls:
            JOIN(0x80117558, 2);
            CALL(resident_80077E7C(self), 0x80117560, 2);
            CALL(resident_800518FC(self), 0x80117568, 2);
            goto finish;
        }
        WHEN(RollingLife::release) {
            BLOCK(0x80117570, 4);
            // Only the free variant is taken off the count of spawned objects; a measured object
            // leaves it untouched.
            if (self->variant() == RollingVariant::free) {
                BLOCK(0x80117580, 4);
                spawned_object_count = u8(spawned_object_count - 1);
            }
            JOIN(0x80117590, 2);
            CALL(resident_8007A624(self), 0x80117598);
        }
    finish:
        BLOCK(0x80117598, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::rolling_object

BODY(stage_m, func_80116F00, stage_m::rolling_object::rolling_object_behaviour_body());

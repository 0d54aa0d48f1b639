// A child that rides a point in one of its parent's frame blocks until the parent's trigger +0x2B reaches 2, then leaps
// along an eased arc to a landing point of its kind's table, and ends when the leap is over or resident_80022F04
// reports a contact with the main actor.
#include "game/stage-d/leaping_child.h"

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-d/chain_actor.h"
#include "game/stage-d/routines.h"

namespace stage_d::leaping_child {
namespace {

using stage_d::LeapingChild;

// The parent is the chain actor whose emission made the child.
using chain_actor::ChainActor;

/// The main state byte +4: 1 while it is active, then its two closing states.
struct ChildState {
    enum : u8 { closing_2 = 2, closing_3 = 3 };
};

/// Values of LeapingChild::sub_state_05 in main state 1: riding until the parent's +0x2B leaves 0, then until it
/// reaches 2, then leaping.
enum SubState : u8 { riding_until_nonzero, riding_until_2, leaping };

// Landing points, one table each for kinds 1 to 3. A point takes 4 bytes, x at +0 and z at +2, and
// the tables start 12 bytes apart, so a landing index of 3 for kind 1 or 2 would read into the
// next kind's points. Kind 2 with index 1 reads x at 0x801498A0 and z at 0x801498A2.
constexpr Address landing_point_tables[] = {0x80149890, 0x8014989C, 0x801498A8};
constexpr u32 word_18_value = 0x8013D454;  // an address in the overlay image
constexpr int ride_calls = 20, wobble_step = 409, turn_step = 12, turn_limit = 257;
// The phase counts steps along the leap in 1/256 units: it starts at 0, and 25600 is step 100.
// Contacts are tested only from 8193 on, just past the value where the phase moves slowest.
constexpr s32 leap_end = 25600, contact_from = 8193, phase_step_centre = 8192;  // the step grows with the distance
constexpr s32 leap_end_a0 = 263, a0_259 = 259;

constexpr Ref<LeapingChild> self{s0};
constexpr Ref<ChainActor> parent{s2};

/// Puts the child at its point of the ride: an offset that runs from (0, -146, 27) at a ride countdown of 20 to
/// (0, 25, -163) at 0, turned by the frame block's matrix and moved by its translation. Counts the ride down and adds
/// to the turn value.
Answer ride_frame_block() {
    constexpr Ref<Matrix> matrix{s1};
    constexpr Ref<Part> block{v0};  // the frame block, reached through the part record's layout
    constexpr Int left{v1}, done_part{a0}, sum{v0}, other{a1}, twenty{a3}, y{t0}, z{t1};
    constexpr LocalRecord<ShortVector> offset{16};
    constexpr LocalRecord<Vector> turned{24};

    // The block addresses in this section are offsets, because leaping_child runs it at two
    // places, from 0x80123650 and from 0x80123810.
    SECTION(0) {
        BLOCK(0x00, 21);
        // The parent's frame block index counts from 1, hence the subtraction.
        block = parent->frame_block(s32(parent->frame_block_index()) - 1);
        matrix = block->matrix();
        // Only this working copy is held to the range 0 to 20, which keeps the offset between the
        // two ends of the ride; the stored countdown is left as it is.
        left = self->ride_countdown();
        if (left >= 0) goto not_below;
        BLOCK(0x54, 1);
        left = 0;
    not_below:
        JOIN(0x58, 2);
        if (left < ride_calls + 1) goto clamped;
        BLOCK(0x60, 1);
        left = ride_calls;
    clamped:
        JOIN(0x64, 10);
        twenty = ride_calls;
        done_part = twenty - left;
        // A weighted mean of the two end points, whose weights, left and 20 - left, add up to 20.
        // At a countdown of 10, y is (-1460 + 250) / 20 = -60 and z is (270 - 1630) / 20 = -68.
        sum = mul(left, -146);
        other = mul(done_part, 25);
        sum += other;
        RUN(0x8C, 0xA4, checked_divide(sum, twenty));
        JOIN(0xA8, 8);
        y = quotient();
        sum = mul(left, 27);
        other = mul(done_part, -163);
        sum += other;
        RUN(0xC8, 0xE0, checked_divide(sum, twenty));
        JOIN(0xE4, 8);
        z = quotient();
        offset->x() = 0;
        offset->y() = y;
        offset->z() = z;
        CALL(resident_80084470(matrix, offset, turned), 0x104, 17);
        turned->x() = turned->x() + matrix->translation()->x();
        turned->y() = turned->y() + matrix->translation()->y();
        turned->z() = turned->z() + matrix->translation()->z();
        self->x() = turned->x();
        self->y() = turned->y();
        self->z() = turned->z();
        left = self->ride_countdown();
        // The countdown stops at 0, so a child still waiting for the trigger stays at the last
        // point of the ride and goes on following the frame block.
        if (left <= 0) goto counted;
        BLOCK(0x148, 2);
        self->ride_countdown() = left - 1;
    counted:
        JOIN(0x150, 6);
        self->phase_number() = 0;
        // The steady part of the turn adds 12 a call until the value reaches 257, about 22 calls
        // from 0. The cosine term below swings it by up to 16 either way (4096 >> 8), and since
        // 409 is about a tenth of a 4096-unit circle, one swing takes about ten calls.
        if (self->turn() >= turn_limit) goto turn_tested;
        BLOCK(0x168, 3);
        self->turn() = u16(self->turn()) + turn_step;
    turn_tested:
        JOIN(0x174, 9);
        CALL(resident_cos(s16(self->wobble())), 0x198, 8);
        self->turn() = u16(self->turn()) + (v0 >> 8);
        self->wobble() = self->wobble() + wobble_step;
        return done();
    }
}

// The set-up run returns without moving or drawing the child. An active run moves it first and
// then goes to the draw test, and a closing run does neither but hands it to resident_8007A624.
Answer leaping_child() {
    constexpr Frame frame{56, 40, s0, s1, s2, ra};
    constexpr Int state{v1}, kind{v1}, index{a0}, sub_state{v1};
    // s1 holds the matrix in ride_frame_block and the phase in the leap. A run takes only one of
    // the two paths, so they do not clash. The phase stays in s1 across the calls and is written
    // back at store_phase.
    constexpr Int phase{s1}, cosine_term{t0}, phase_high{t1}, a_term{t2}, base_y{t3}, y{t4}, ease{t5}, x{t6}, z{t7},
        number{t8};
    constexpr Int work{v0}, phase_step{v1};
    constexpr LocalRecord<Position> position_vector{16};

    ROUTINE(0x801234A4, 10) {
        frame.open();
        self = a0;
        parent = self->parent();
        state = self->main_state();
        RUN(0x801234CC, 0x801234F8, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80123508, 24);
            self->anchor_flag() = 32;
            self->word_18() = word_18_value;
            self->kind_active_byte() = 2;
            self->parameter_80() = 100;
            self->parameter_82() = 200;
            self->parameter_84() = 80;
            self->main_state() = Life::active;
            self->parameter_86() = 160;
            self->phase() = 0;
            kind = parent->kind_03();
            // The child keeps its own copy of the parent's kind, which the draw test reads on
            // later runs.
            self->kind_03() = kind;
            index = parent->landing_index() << 2;
            if (kind == 2) goto kind_2;
            BLOCK(0x80123568, 2);
            if (s32(kind) >= 3) goto kinds_3_up;
            BLOCK(0x80123570, 2);
            // Parents of kinds 1 to 3 only are expected: any other leaves a1 as the caller had it.
            if (kind != 1) goto take_landing;
            BLOCK(0x80123578, 3);
            a1 = landing_point_tables[0] + index;
            goto take_landing;
        kind_2:
            BLOCK(0x80123584, 3);
            a1 = landing_point_tables[1] + index;
            goto take_landing;
        kinds_3_up:
            BLOCK(0x80123590, 2);
            if (kind != 3) goto take_landing;
            BLOCK(0x80123598, 2);
            a1 = landing_point_tables[2] + index;
        take_landing:
            JOIN(0x801235A0, 9);
            self->landing_x() = Cell<u16>{word(a1)};
            self->turn() = 0;
            self->ride_countdown() = ride_calls;
            self->wobble() = 0;
            self->landing_z() = Cell<u16>{word(a1) + 2};
            goto back;
        }
        WHEN(Life::active) {
            BLOCK(0x801235C4, 9);
            self->half_54() = 0;
            self->half_58() = 0;
            self->heading() = -u16(stage_d_scratch_heading);
            sub_state = self->sub_state_05();
            if (sub_state == riding_until_2) goto ride_until_2;
            BLOCK(0x801235E8, 2);
            if (sub_state == riding_until_nonzero) goto ride_until_nonzero;
            BLOCK(0x801235F0, 2);
            if (sub_state != leaping) goto draw;
            BLOCK(0x801235F8, 2);
            goto leap;
        }
        WHEN(ChildState::closing_2) goto state_2;
        WHEN(ChildState::closing_3) goto state_3;
        else {
            BLOCK(0x80123500, 2);
            goto back;
        }

    ride_until_nonzero:
        BLOCK(0x80123600, 4);
        // The new sub-state takes effect on the next run. A trigger that goes straight from 0 to 2
        // therefore still gives two runs of riding, this one and the next.
        if (parent->trigger_byte() != 0) {
            BLOCK(0x80123610, 2);
            self->sub_state_05() = riding_until_2;
        }
        RUN(0x80123650, 0x801237E8, ride_frame_block());
        JOIN(0x80123808, 2);
        goto draw;

    ride_until_2:
        RUN(0x80123810, 0x801239A8, ride_frame_block());
        // Tested after the ride, so that the leap starts from the position just worked out. The
        // arc itself begins on the next run, with the phase still 0 from the set-up.
        if (u32(parent->trigger_byte()) < 2) goto draw;
        BLOCK(0x801239C8, 13);
        ++self->sub_state_05();
        self->leap_start_x() = u16(self->x());
        self->leap_start_y() = u16(self->y());
        self->leap_start_z() = u16(self->z());
        goto draw;

    leap:
        BLOCK(0x801239FC, 5);
        phase = u16(self->phase());
        CALL(resident_cos(s16(self->wobble())), 0x80123A10, 14);
        cosine_term = v0 >> 8;
        phase_high = s8(u8(phase >> 8));
        a_term = phase_high + 2;
        self->wobble() = self->wobble() + wobble_step;
        self->turn() = u16(self->turn()) + cosine_term;
        base_y = self->leap_start_y();
        if (a_term >= 0) goto a_not_negative;
        BLOCK(0x80123A48, 1);
        a_term = 0;
    a_not_negative:
        JOIN(0x80123A4C, 12);
        // A parabola around a_term 32: 0xFF380000 is -(32 * 32 * 12800), which makes the offset
        // from the starting y 0 at a_term 0 and 64, and -200 at 32. The first leap run has a_term
        // 2 and gets (900 * 12800 - 13107200) >> 16 = -25. Past 64 the offset turns positive and
        // reaches 729 at a_term 101.
        work = mul(a_term - 32, a_term - 32);
        y = mul(work, 12800);
        y = (s32(u32(y) + 0xFF380000) >> 16) + base_y;
        if (a_term >= 64) goto full_ease;
        BLOCK(0x80123A7C, 6);
        // A quadratic ease in 1/65536 units: 65536 - 16 * (64 - a_term)^2. It gives 4032 at a_term
        // 2 and 49152, three quarters of the way, at 32. From 64 on x and z stay at the landing
        // point while y goes on changing.
        work = mul(a_term - 64, a_term - 64);
        work = -(work << 16);
        if (work >= 0) goto eased_down;
        BLOCK(0x80123A94, 1);
        work += 4095;
    eased_down:
        JOIN(0x80123A98, 3);
        ease = 65536 + (work >> 12);
        goto eased;
    full_ease:
        BLOCK(0x80123AA4, 1);
        ease = 65536;
    eased:
        JOIN(0x80123AA8, 16);
        // The product has to fit 32 bits, so the distance to the landing point must fit a signed
        // halfword: at full ease 32767 * 65536 is just inside the range.
        work = mul(self->landing_x() - self->leap_start_x(), ease);
        x = self->leap_start_x() + (work >> 16);
        work = mul(self->landing_z() - self->leap_start_z(), ease);
        z = self->leap_start_z() + (work >> 16);
        number = 0;
        if (phase_high < 32) goto numbered;
        BLOCK(0x80123AE8, 4);
        // The number stays 0 up to step 35, then goes up by one every 4 steps and is held at 5
        // from step 52 on. Step 45 gives 13 >> 2 = 3.
        number = phase_high - 32;
        if (number >= 0) goto quarter;
        BLOCK(0x80123AF8, 1);
        number += 3;
    quarter:
        JOIN(0x80123AFC, 4);
        number >>= 2;
        if (number < 6) goto numbered;
        BLOCK(0x80123B0C, 1);
        number = 5;
    numbered:
        JOIN(0x80123B10, 4);
        // The phase advances by an eighth of its distance from 8192 plus 256, at most 768. At
        // phase 0 that is 1024 + 256 = 1280, cut to 768; at 8192 it is 256. The leap is thus
        // slowest close to the turning point of the arc, at phase 7680.
        phase_step = s16(phase) - phase_step_centre;
        if (phase_step >= 0) goto distance_taken;
        BLOCK(0x80123B20, 1);
        phase_step = -phase_step;
    distance_taken:
        JOIN(0x80123B24, 5);
        phase_step = (s16(phase_step) >> 3) + 256;
        if (phase_step < 769) goto stepped;
        BLOCK(0x80123B38, 1);
        phase_step = 768;
    stepped:
        JOIN(0x80123B3C, 14);
        self->phase_number() = number;
        self->x() = x;
        self->y() = y;
        self->z() = z;
        phase += phase_step;
        if (s16(phase) < leap_end) goto under_way;
        BLOCK(0x80123B8C, 6);
        // The position is stored by now, so the call gets the last point of the leap. This run
        // still goes on to the draw test; the closing state acts on the next one.
        CALL(resident_8003116C(leap_end_a0, self->position(), -60), 0x80123BA4, 3);
        self->main_state() = ChildState::closing_3;
        goto store_phase;

    under_way:
        BLOCK(0x80123BB0, 2);
        if (s16(phase) < contact_from) goto store_phase;
        BLOCK(0x80123BB8, 2);
        CALL(scan_for_record_contact(self), 0x80123BC0, 2);
        // A non-zero answer from the scan skips the main actor's test for this run.
        if (v0 != 0) goto store_phase;
        BLOCK(0x80123BC8, 3);
        CALL(resident_80022F04(main_actor, self), 0x80123BD4, 2);
        if (v0 == 0) goto store_phase;
        BLOCK(0x80123BDC, 11);
        // A contact leaves the new phase unstored, as no closing state reads it.
        self->main_state() = ChildState::closing_3;
        position_vector->x() = u16(self->x());
        position_vector->y() = u16(self->y());
        position_vector->z() = u16(self->z());
        CALL(resident_8003116C(a0_259, position_vector->address, -4), 0x80123C08, 2);
        goto draw;

    store_phase:
        BLOCK(0x80123C10, 1);
        self->phase() = phase;
    draw:
        JOIN(0x80123C14, 4);
        // A child of kind 1 is drawn only while the main actor's +0x2A is below 4. Its motion and
        // state are already updated here, so a skipped draw does not hold up the leap.
        if (self->kind_03() != 1) goto call_80077E7C;
        BLOCK(0x80123C24, 4);
        if (u32(main_actor->byte_2A()) >= 4) goto back;
    call_80077E7C:
        BLOCK(0x80123C34, 4);
        self->draw_flag() = 1;
        CALL(resident_80077E7C(self), 0x80123C44, 2);
        goto back;

    state_2:
        // Makes the same call as a contact with the main actor does, then falls through into state
        // 3.
        BLOCK(0x80123C4C, 10);
        position_vector->x() = u16(self->x());
        position_vector->y() = u16(self->y());
        position_vector->z() = u16(self->z());
        CALL(resident_8003116C(a0_259, position_vector->address, -4), 0x80123C74);
    state_3:
        BLOCK(0x80123C74, 2);
        CALL(resident_8007A624(self), 0x80123C7C);
    back:
        BLOCK(0x80123C7C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::leaping_child

BODY(stage_d, func_801234A4, stage_d::leaping_child::leaping_child());

// The aim-and-run state: the state actor aims at the reference point from one of its two sides, turns to that
// side's direction, runs along its heading and aimed pitch while it probes for walls and floor, brakes, and then
// decides what follows. Contact with the main actor while it aims, turns or decides ends the move at once.
#include "game/stage-h/state_actor.h"
#include "game/stage_objects.h"
#include "game/state_driver.h"

namespace stage_h::state_actor {
namespace {

// The order matters: the values index the step table, and the move goes from one step to the next
// by adding 1 to the sub-state. step_count bounds that index, so it has to stay last.
enum Step { aiming, turning, running, braking, deciding, step_count };

/// Where a copy of the routine finds its step table and the effect of each area.
struct RunTables {
    Table<u32> steps;
    Table<u32> effects;  // one per area from area 10
};

constexpr int aimed_speed = 0x3000, run_frames = 40, brake_step = 512, pitch_limit = 128;
constexpr int turn_step = 128, steer_step = 64, floor_allowance = 80;
constexpr u16 ready_bit = 0x8000;
// The wall flag is stored as wall_hit plus the side, 2 or 3, so that it is nonzero on both sides
// and its bit 0 still tells on which side the wall was met.
constexpr u8 floor_hit = 0x81, wall_hit = 2, contact_value = 2;
constexpr u32 random_bit = 0x40;
/// The sub-states written where the actor is handed to another state.
constexpr u8 sub_state_0 = 0, sub_state_1 = 1;
using state_driver::contact_a2, state_driver::contact_a1;
/// The pairs that resident_80041768 is given when the actor is aimed, when the run starts and in the decision.
constexpr int aimed_a1 = 7, aimed_a2 = 2, run_start_a1 = 8, run_start_a2 = 5;
constexpr int decide_a1 = 0, decide_a2 = 5;
/// What resident_80074590 is given as a0 when the run starts.
constexpr int run_argument = 0x82;

// The two helpers below take no argument: they find the actor in s4, which aim_and_run loads after
// its frame has saved the register. They must not run before that.
constexpr Ref<StateActor> self{s4};

/// The step shared by the run and the brake: moves along the aimed pitch and, until a wall was met, probes for one
/// with both vertical offsets; then calls resident_80041AC0 with the actor.
Answer move_along_aim() {
    // These are s0 to s2, the registers that the aiming step uses for dx, dy and dz. The two uses
    // fall in different steps, so neither disturbs the other.
    constexpr Int along{s0}, direction{s1}, extent_e2{s2}, vertical{v1};

    SECTION(0x8010F734) {
        CALL(resident_cos(self->aimed_pitch()), 0x8010F734, 7);
        along = fixed_mul(self->speed(), v0);
        CALL(resident_sin(self->aimed_pitch()), 0x8010F750, 7);
        vertical = fixed_mul(self->speed(), v0);
        // The side reverses the horizontal part alone. The vertical part keeps its sign, so a
        // given pitch climbs or sinks alike on both sides.
        if (self->side() == 0) goto along_kept;
        BLOCK(0x8010F76C, 1);
        along = -s32(along);
    along_kept:
        JOIN(0x8010F770, 20);
        {
            // The path comes from the step factors, not from the heading, so the spin given to the
            // heading later in the frame does not enter this step. The shift by 8 below weighs the
            // vertical part as a step factor of 256 would.
            const s32 step_x = mul(along, self->step_factor_x());
            self->fine_x() += step_x;
            self->fine_y() += s32(vertical) << 8;
            const s32 step_z = mul(along, self->step_factor_z());
            self->fine_z() += step_z;
        }
        // A wall already on record skips both probes, so the flag keeps the side of the first wall
        // met.
        if (self->wall_flag() != 0) goto probed;
        BLOCK(0x8010F7C0, 15);
        {
            // The two offsets come from the actor's own extents. With a first extent of 60 and a
            // second of 200, a2 is (200 - 60) / 2 = 70 and extent_e2 is -30. The second is worked
            // out here but used after the first probe call, hence its place in a saved register.
            const s16 second = self->second_vertical_extent();
            const s16 first = self->first_vertical_extent();
            a2 = s16((second - first) / 2);
            extent_e2 = s16(-(first / 2));
        }
        if (self->side() == 0) goto base_side;
        BLOCK(0x8010F7FC, 3);
        direction = u32(self->base_direction()) + half_turn;
        goto probe;
    base_side:
        BLOCK(0x8010F808, 4);
        direction = u32(self->base_direction());
    probe:
        JOIN(0x8010F818, 8);
        CALL(resident_80045CAC(self, self->reach(), a2, s16(direction)), 0x8010F838, 2);
        // One hit is enough; the second probe is made when the first finds nothing.
        if (v0 != 0) goto hit;
        BLOCK(0x8010F840, 6);
        CALL(resident_80045CAC(self, self->reach(), extent_e2, s16(direction)), 0x8010F858, 2);
        if (v0 == 0) goto probed;
    hit:
        BLOCK(0x8010F860, 4);
        self->wall_flag() = self->side() + wall_hit;
    probed:
        // The answer stays in v0 for the caller: the running step tests its sign, while the
        // braking step goes straight on to the floor flag.
        JOIN(0x8010F870, 2);
        return leave_to_callee(resident_80041AC0(self), 0x8010F878);
    }
}

/// The floor probe, made while the floor flag is clear; the caller goes on at its block after the probe.
Answer probe_floor() {
    constexpr Address after_probe = 0x8010F90C;

    SECTION(0x8010F894) {
        BLOCK(0x8010F894, 4);
        if (self->side() == 0) goto base_side;
        BLOCK(0x8010F8A4, 3);
        a3 = u32(self->base_direction()) + half_turn;
        goto probe;
    base_side:
        BLOCK(0x8010F8B0, 4);
        a3 = u32(self->base_direction());
    probe:
        JOIN(0x8010F8C0, 9);
        {
            // With a first extent of 60 and a second of 200, the offset is 200 - 60 + 80 = 220.
            // The cast back to 16 bits keeps the sign of the result.
            const u16 second = u16(self->second_vertical_extent());
            const u16 first = u16(self->first_vertical_extent());
            a2 = s16(second - first + floor_allowance);
        }
        CALL(resident_800455C0(self, 0, a2, s16(a3)), 0x8010F8E4, 4);
        // The flag takes the low byte first, then its lowest bit, and only then the mark of a floor.
        self->floor_flag() = u8(v0);
        // An answer whose low byte is 0 leaves the flag 0, and so does one such as 2, whose bit 0
        // is clear; the probe is then made again next frame. An answer of 1 ends as 0x81, and the
        // callers stop probing.
        if (u8(v0) == 0) return continue_at(after_probe);
        BLOCK(0x8010F8F4, 4);
        self->floor_flag() = v0 & 1;
        if ((v0 & 1) == 0) return continue_at(after_probe);
        BLOCK(0x8010F904, 2);
        self->floor_flag() = floor_hit;
        return done();
    }
}

/// a0: the state actor.
Answer aim_and_run(RunTables tables) {
    constexpr Frame frame{40, 16, s4, ra, s3, s2, s1, s0};
    // Sub-state, pitch, turn, slowed speed and wall flag share v1, and dx to dz share s0 to s2
    // with the helpers. Writing one of them destroys the others in the same register, so a value
    // must be used up before the next is loaded.
    constexpr Int sub_state{v1}, dx{s0}, dy{s1}, dz{s2}, cosine{s3}, pitch{v1}, turn{v1}, slowed{v1};
    constexpr Int speed{v0}, byte_809{v0};
    constexpr Int wall{v1};  // read once for both of its tests

    STORES(0x8010F498, 0x8010F4A0, 0x8010F4A4, 0x8010F4A8, 0x8010F4AC, 0x8010F4B4, 0x8010F530, 0x8010F534, 0x8010F570,
           0x8010F594, 0x8010F5A4, 0x8010F638, 0x8010F64C, 0x8010F654, 0x8010F6A4, 0x8010F6D4, 0x8010F6E0, 0x8010F70C,
           0x8010F79C, 0x8010F7A8, 0x8010F7BC, 0x8010F86C, 0x8010F880, 0x8010F8F0, 0x8010F900, 0x8010F908, 0x8010F918,
           0x8010F954, 0x8010F9FC, 0x8010FA08, 0x8010FA1C, 0x8010FACC, 0x8010FB44, 0x8010FB54, 0x8010FB5C, 0x8010FB94,
           0x8010FB9C, 0x8010FBB4, 0x8010FBB8, 0x8010FBF8, 0x8010FC38, 0x8010FC5C, 0x8010FC70, 0x8010FC74, 0x8010FC7C,
           0x8010FC90, 0x8010FC98, 0x8010FCC0, 0x8010FCC4, 0x8010FCC8, 0x8010FCCC);
    ROUTINE(0x8010F48C, 11) {
        // The byte at 0x800BF809 is read before the frame is opened.
        byte_809 = progress_800BF809;
        frame.open();
        self = a0;
        // While this byte is nonzero the whole frame is skipped: position, timer and sub-state
        // stay as they are, and the move resumes where it stood.
        if (byte_809 != 0) goto finish;
        BLOCK(0x8010F4B8, 5);
        sub_state = self->sub_state();
        // The comparison is unsigned, so a sub-state of 5 or more does nothing and cannot index
        // past the step table.
        if (u32(sub_state) >= step_count) goto finish;
        BLOCK(0x8010F4CC, 7);
        JUMP(tables.steps[u32(sub_state)])
        CASE(0x8010F4E8, 2) {
            CALL(moved(proximity_test)(self), 0x8010F4F0, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x8010F4F8, 6);
            a1 = ref_position->x();
            a2 = ref_position->z();
            CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010F510, 5);
            a0 = s16(v0);
            // The answer picks the side: nonzero means side 1, the base direction plus a half
            // turn, and 0 means the base direction itself. The later steps all read this stored
            // choice.
            CALL(resident_turn_direction(a0, s16(self->base_direction()), 0), 0x8010F524, 2);
            if (v0 == 0) goto base_side_aim;
            BLOCK(0x8010F52C, 2);
            v0 = 1;
            self->side() = v0;
            goto side_chosen;
        base_side_aim:
            BLOCK(0x8010F534, 1);
            v0 = 0;
            self->side() = v0;
        side_chosen:
            JOIN(0x8010F538, 4);
            wall = self->wall_flag();
            if (wall == 0) goto wall_flag_clear;
            BLOCK(0x8010F548, 4);
            // A flag of 3 records a wall on side 1. If side 0 is chosen now, bit 0 differs and the
            // actor may aim; if side 1 is chosen again, the move ends. The flag is not cleared
            // here, and while it stays set the run makes no new wall probes.
            if ((wall & 1) != self->side()) goto aim;
            // A wall met on the side that it would take again counts as contact.
            BLOCK(0x8010F558, 3);
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010F564, 4);
            self->kind_active_byte() = contact_value;
            // This enters below the shared contact stores, since the byte and the call have
            // already been dealt with here.
            goto choose_after_contact;
        wall_flag_clear:
            BLOCK(0x8010F574, 1);
        aim:
            JOIN(0x8010F578, 3);
            CALL(resident_80041768(self, aimed_a1, aimed_a2), 0x8010F584, 20);
            self->speed() = aimed_speed;
            // The step is advanced before the pitch is worked out. Both pitch paths below lead to
            // the exit, so aiming takes a single frame.
            ++self->sub_state();
            {
                const s16 to_x = ref_position->x();
                dx = to_x - self->x();
                const s16 to_y = ref_position->y();
                dy = to_y - self->y();
                const s16 to_z = ref_position->z();
                dz = to_z - self->z();
            }
            // The offset to the reference point is projected on the heading that the actor has
            // now, before the turning step changes it. The shift by 12 removes the 4096 scale of
            // cosine and sine: with a cosine of 4096 and a sine of 0, a dx of 1000 gives 1000.
            CALL(resident_cos(-s32(self->heading())), 0x8010F5D4, 4);
            cosine = v0;
            CALL(resident_sin(-s32(self->heading())), 0x8010F5E4, 10);
            {
                const s32 along_x = mul(dx, cosine);
                const s32 along_z = mul(dz, v0);
                a1 = (along_x + along_z) >> 12;
            }
            CALL(resident_atan2(dy, a1), 0x8010F60C, 5);
            // The pitch is stored as it came, and stored again at the limit when it lies beyond it.
            pitch = s16(v0);
            if (s32(pitch) >= 0) goto pitch_measured;
            BLOCK(0x8010F620, 1);
        pitch_measured:
            JOIN(0x8010F624, 6);
            self->aimed_pitch() = pitch;
            // The limits themselves are allowed. A pitch of 100 is kept, 300 becomes 128 and -200
            // becomes -128.
            if (s32(pitch) >= -pitch_limit && s32(pitch) <= pitch_limit) goto finish;
            BLOCK(0x8010F63C, 1);
            JOIN(0x8010F640, 2);
            if (s32(pitch) < 0) goto below_limit;
            BLOCK(0x8010F648, 2);
            pitch = pitch_limit;
            self->aimed_pitch() = pitch;
            goto finish;
        below_limit:
            BLOCK(0x8010F650, 2);
            pitch = -pitch_limit;
            self->aimed_pitch() = pitch;
            goto finish;
        }
        CASE(0x8010F658, 2) {
            CALL(moved(proximity_test)(self), 0x8010F660, 2);
            if (v0 != 0) goto contact;
            BLOCK(0x8010F668, 4);
            if (self->side() == 0) goto base_side_turn;
            BLOCK(0x8010F678, 3);
            a0 = u32(self->base_direction()) + half_turn;
            goto turn;
        base_side_turn:
            BLOCK(0x8010F684, 4);
            a0 = u32(self->base_direction());
        turn:
            JOIN(0x8010F694, 3);
            // The mask wraps the sum of base direction and half turn back into the angle range
            // before it serves as the target.
            CALL(resident_angle_approach(a0 & angle_mask, self->heading(), turn_step), 0x8010F6A0, 7);
            self->heading() = v0;
            // The ready bit alone starts the run; whether the heading has reached its target is
            // not tested. What remains of the turn is left to the steering of the later steps.
            if (!(self->status_record()->status_word() & ready_bit)) goto finish;
            BLOCK(0x8010F6BC, 3);
            CALL(resident_80041768(self, run_start_a1, run_start_a2), 0x8010F6C8, 18);
            self->timer() = run_frames;
            ++self->sub_state();
            // Set here and cleared when braking ends. The contact test is made in the steps
            // outside that span, so the contact path need not clear it.
            run_under_way = 1;
            // The index is the area number less the first table area, unsigned and without a bound
            // check, so the table needs an entry for each area in which this state can run.
            a0 = tables.effects[u32(area_number) - first_table_area];
            CALL(resident_800310F4(a0, 0), 0x8010F710, 4);
            CALL(resident_80074590(run_argument, 0, 0), 0x8010F720, 2);
            goto finish;
        }
        CASE(0x8010F728, 3) {
            RUN(0x8010F734, 0x8010F870, move_along_aim());
            BLOCK(0x8010F878, 2);
            if (s32(v0) >= 0) goto floor_while_running;
            BLOCK(0x8010F880, 1);
            // A timer of 1 reaches 0 at the count below, so a negative answer ends the run in this
            // same frame.
            self->timer() = 1;
        floor_while_running:
            JOIN(0x8010F884, 4);
            if (self->floor_flag() != 0) goto count_down;
            RUN(0x8010F894, 0x8010F904, probe_floor());
        count_down:
            JOIN(0x8010F90C, 7);
            // The timer starts at 40 and is lowered before the test, so the run lasts at most 40
            // frames. A wall on the side being run to ends it sooner; a flag left from the other
            // side does not.
            if (--self->timer() == 0) goto run_over;
            BLOCK(0x8010F928, 4);
            wall = self->wall_flag();
            if (wall == 0) goto steer_while_running;
            BLOCK(0x8010F938, 4);
            if ((wall & 1) != self->side()) goto steer_while_running;
        run_over:
            BLOCK(0x8010F948, 4);
            // The flow goes on into the steering, so the last frame of the run still turns the
            // actor. The speed is left for the braking step to take down.
            ++self->sub_state();
        steer_while_running:
            JOIN(0x8010F958, 6);
            if (self->status_record()->status_word() == 0) goto steer_to_side;
            BLOCK(0x8010F970, 4);
            // The spin follows the speed: 0x3000 >> 4 is 768 a frame. The sign is dropped, so the
            // heading turns the same way for a negative speed.
            turn = s16(self->speed()) >> 4;
            if (s32(turn) >= 0) goto turn_by_speed;
            BLOCK(0x8010F980, 2);
            turn = -s32(turn);
            // The rest of the steering lies in the braking step and serves both steps; a change
            // there alters the run too.
            goto turn_by_speed;
        }
        CASE(0x8010F988, 3) {
            RUN(0x8010F994, 0x8010FAD0, move_along_aim());
            BLOCK(0x8010FAD8, 4);
            if (self->floor_flag() != 0) goto brake;
            RUN(0x8010FAE8, 0x8010FB58, probe_floor());
        brake:
            JOIN(0x8010FB60, 4);
            speed = self->speed();
            if (s32(speed) >= 0) goto brake_magnitude;
            BLOCK(0x8010FB70, 1);
            speed = -s32(speed);
        brake_magnitude:
            JOIN(0x8010FB74, 5);
            // Braking works on the magnitude. From 0x3000, which is 12288, the 24th step gives
            // exactly 0, which still passes the test; the 25th goes below 0, is held at 0 and
            // moves on to the decision.
            slowed = s16(s32(speed) - brake_step);
            if (s32(slowed) >= 0) goto keep_sign;
            BLOCK(0x8010FB88, 6);
            slowed = 0;
            ++self->sub_state();
            run_under_way = 0;
        keep_sign:
            JOIN(0x8010FBA0, 4);
            // The sign is taken from the speed still stored, so this test has to come before the
            // store. A speed of -1000 has the magnitude 1000, falls to 488 and is stored as -488.
            if (self->speed() >= 0) goto speed_not_negative;
            BLOCK(0x8010FBB0, 2);
            self->speed() = -s32(slowed);
            goto steer_while_braking;
        speed_not_negative:
            BLOCK(0x8010FBB8, 1);
            self->speed() = slowed;
        steer_while_braking:
            JOIN(0x8010FBBC, 6);
            if (self->status_record()->status_word() == 0) goto steer_to_side;
            BLOCK(0x8010FBD4, 6);
            turn = s16(self->speed()) >> 4;
            if (s32(turn) >= 0) goto turn_by_speed;
            BLOCK(0x8010FBEC, 1);
            turn = -s32(turn);
        turn_by_speed:
            JOIN(0x8010FBF0, 3);
            // As the speed falls, so does the spin: 768 at full speed, 736 after one brake step, 0
            // at rest.
            self->heading() -= turn;
            goto finish;
        // With a status word of 0 the spin stops and the heading is brought back towards the
        // chosen side, by a step half that of the turning step.
        steer_to_side:
            BLOCK(0x8010FBFC, 4);
            if (self->side() == 0) goto base_side_steer;
            BLOCK(0x8010FC0C, 3);
            a0 = u32(self->base_direction()) + half_turn;
            goto steer;
        base_side_steer:
            BLOCK(0x8010FC18, 4);
            a0 = u32(self->base_direction());
        steer:
            JOIN(0x8010FC28, 3);
            CALL(resident_angle_approach(a0 & angle_mask, self->heading(), steer_step), 0x8010FC34, 2);
            self->heading() = v0;
            goto finish;
        }
        CASE(0x8010FC3C, 2) {
            CALL(moved(proximity_test)(self), 0x8010FC44, 2);
            if (v0 == 0) goto decide;
        // The aiming and turning steps jump here as well, so this path must not rely on anything
        // that the deciding step has set up.
        contact:
            BLOCK(0x8010FC4C, 5);
            self->kind_active_byte() = contact_value;
            CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010FC60, 1);
        choose_after_contact:
            JOIN(0x8010FC64, 2);
            // The state and sub-state that the chooser writes are overwritten; its pattern value and cursor stay.
            CALL(moved(choose_state)(self), 0x8010FC6C, 5);
            self->running_state() = RunningState::state_1;
            self->sub_state() = sub_state_1;
            self->state_count() = 0;
            goto finish;
        decide:
            BLOCK(0x8010FC80, 4);
            if (self->pattern_value() != 4) goto draw_random;
            // A pattern value of 4 runs the move twice.
            BLOCK(0x8010FC90, 3);
            // The 3 fails the test above on the second pass, so the repeat happens once and the
            // random choice follows.
            self->pattern_value() = 3;
            self->sub_state() = aiming;
            goto finish;
        draw_random:
            BLOCK(0x8010FC9C, 2);
            CALL(resident_rand(), 0x8010FCA4, 3);
            // With bit 0x40 set the actor goes to state 0 after a call to resident_80041768; with
            // it clear the actor goes to state 4 without that call.
            if (!(v0 & random_bit)) goto to_state_4;
            BLOCK(0x8010FCB0, 3);
            CALL(resident_80041768(self, decide_a1, decide_a2), 0x8010FCBC, 2);
            self->running_state() = RunningState::state_0;
            goto move_over;
        to_state_4:
            BLOCK(0x8010FCC4, 1);
            self->running_state() = RunningState::state_4;
        move_over:
            JOIN(0x8010FCC8, 2);
            // Both outcomes clear the sub-state and the pattern value, so the next state starts
            // from its first step and no repeat is carried over.
            self->sub_state() = sub_state_0;
            self->pattern_value() = 0;
        }
        END_JUMP
    finish:
        // Every path leaves here, because the frame has to restore s0 to s4 and ra.
        JOIN(0x8010FCD0, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

// Four stages run this one body and differ here in their step and effect tables alone, so a change
// to aim_and_run reaches all four.
BODY(stage_h, func_8010F48C, stage_h::state_actor::aim_and_run({{0x80109114}, {0x8011F084}}));
BODY(stage_j, func_8010CEE4, stage_h::state_actor::aim_and_run({{0x801090B4}, {0x8011BCE0}}));  // stage J's rush state
BODY(stage_l, func_8010D3E8, stage_h::state_actor::aim_and_run({{0x801090E8}, {0x8011ADC0}}));
BODY(stage_o, func_8010EB5C, stage_h::state_actor::aim_and_run({{0x801090D4}, {0x8011BF9C}}));

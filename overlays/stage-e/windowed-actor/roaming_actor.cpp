// The roaming actor's frame: a state machine that cruises, turns back, slows, spawns while it turns, makes a
// staged change of height, and approaches the reference height to spawn companions; most states end in
// the shared motion tail, whose checks and zone test may change the state.
#include "game/maths.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

/// The values of Actor::main_state_05, the main state, that the roaming actor sets itself; which state routine each
/// leads to is the table's.
enum RoamingState : u8 {
    state_0 = 0,  // set by the tail's checks and for a state out of range
    state_1 = 1,  // set by the direction picks and when several states finish
    state_2 = 2,  // the pick of 0x8011810C, while the direction bit is clear
    state_3 = 3,  // the pick of 0x801180EC, while the direction bit is set
    state_4 = 4,  // set at once by the height-change state for variant 1
    // Not a state but the bound: the dispatch accepts main states 0 to 9 and treats 10 and above
    // as out of range, so it must match the number of entries in the main jump table.
    roaming_states = 10
};
// None of these tables carries its own length, so the code tests the index before each jump: below
// 10 for the main state, below 5 for either sub-state.
constexpr Table<u32> main_jump_table{0x80109914}, height_change_sub_state_table{0x8010993C},
    approach_sub_state_table{0x8010999C};
// All three are indexed by the actor's variant, after a test against height_rule_count, and lead
// to the same kinds of height rule. They stay separate because each leads to its own copy of the
// rules, which ends in a different target: the height plus 192, minus 192, or as it is.
constexpr Table<u32> rules_80109954{0x80109954}, rules_8010996C{0x8010996C}, rules_80109984{0x80109984};
// Read with an index masked to 0 to 15, so 16 bytes must be readable; each byte is stored as a
// main state without a further check.
constexpr Table<u8> repick_table{0x80135BE8};
// Keeps every bit of the flag half except bit 2 (value 4).
constexpr u16 repick_clear = 0xFFFB;
constexpr u16 cruise_countdown = 90;
// Signed, because both are added to and subtracted from heights, which can be negative.
constexpr s16 rule_offset = 192, reference_reach = 600;
constexpr s16 fixed_height = -5300, approach_below = 240;
// The countdown is tested on its value before the decrement, so a start of 30 holds for 31 passes:
// 30 down to 1 stay, and 0 moves on.
constexpr u16 approach_hold = 30;
// Tested before the decrement as well, so 76 gives 77 spawning passes if nothing else takes the
// actor out of the state first.
constexpr s16 spawn_countdown_start = 76;

/// The rest of a state's frame: the travel step, two resident calls, the new target heading from the scratchpad, two
/// resident checks that can send the actor back to state 0 (resident_80049250 runs only when resident_800493E8 has
/// not), and the zone check. Passes with the zone's state in `new_state`, nonzero. Its top runs in the caller's block
/// and calls the travel step: RUN(first, first + 0x5C, ...).
Answer motion_tail(Ref<WindowedActor> self, Int new_state) {
    SECTION(0x00) {
        s0 = self + 0x60;
        CALL(travel_step(self), 0x00, 2);
        CALL(resident_8004766C(self), 0x08, 2);
        CALL(resident_80049760(self), 0x10, 7);
        // Stored after the steps that steer in this pass, so a state that calls steer turns by the
        // target heading left from before this tail ran.
        self->target_heading() = u16(scratch_angle_1A0);
        CALL(resident_800493E8(self, 0, -90), 0x2C, 2);
        // A nonzero answer here skips the second check; one hit is enough for the reset.
        if (v0) goto back_to_state_0;
        BLOCK(0x34, 3);
        CALL(resident_80049250(self, 0, 90), 0x40, 2);
        if (!v0) goto zone;
    back_to_state_0:
        BLOCK(0x48, 2);
        // This is not the last word: the zone check below still runs, and when it gives a state
        // the caller stores that one over the 0.
        self->main_state_05() = state_0;
        self->sub_state() = 0;
    zone:
        JOIN(0x50, 3);
        // Cleared on both paths before the zone check, so no contact value from earlier in the
        // pass is there when it starts.
        self->contact() = 0;
        CALL(zone_check(self), 0x5C, 4);
        // Only the low half of the result counts, sign-extended. It is written after the last
        // call, since new_state lives in a register that calls may overwrite.
        new_state = s16(v0);
        // Callers read this through passed(): on a pass they store new_state as the main state,
        // otherwise they go to finish and keep the state and sub-state as the pass left them.
        return done(new_state != 0);
    }
}

/// Turns the heading by at most 128 toward the target heading, or toward its opposite when the direction bit is set.
/// Its top runs in the caller's block: RUN(first, first + 0x24, ...); `after` is the count of the block that the sine
/// returns to.
Answer steer(Ref<WindowedActor> self, Int angle, int after) {
    SECTION(0x00) {
        if (!(self->flag_half() & direction_bit)) goto bit_clear;
        BLOCK(0x00, 4);
        angle = self->target_heading_signed();
        // Taking half a turn off the heading is the same as adding it to the target, so the
        // difference is measured to the opposite direction.
        angle = angle - (self->heading() - half_turn);
        goto turn;
    bit_clear:
        BLOCK(0x10, 3);
        angle = self->target_heading_signed();
        angle = angle - self->heading();
    turn:
        JOIN(0x1C, 2);
        CALL(resident_sin(angle), 0x24, after);
        // The step follows the sine of the difference, so it is largest a quarter turn away,
        // shrinks near the goal, and is zero both at the goal and exactly opposite it. The shift
        // is arithmetic, so small negative sines still turn by 1: -1 >> 5 is -1, while 31 >> 5 is
        // 0.
        self->heading() = u16(self->heading()) + (s32(v0) >> 5);
        return done();
    }
}

/// The sequence start (N, M): the sequence's data on the linked record, then resident_80077CFC with the id N and M.
Call start_sequence(Ref<WindowedActor> self, u8 id, s32 m) {
    // Callers compare this id before they come here, so a sequence that is already set is not
    // started again on a later pass.
    self->sequence_id() = id;
    v0 = windowed_sequence_block;
    // The table holds offsets from the start of the block, so the block's address is added to the
    // entry. The same entry is used whatever the id; only the resident call tells the sequences
    // apart.
    self->linked()->sequence_data() = v0 + Table<u32>{u32(v0)}[entry_1 + 1];
    return resident_80077CFC(self, stage_e_data_80139B24, id, m);
}

// Closes a sixteenth of the gap per pass, rounding down. Rising speeds therefore stop up to 15
// short, since a gap of 15 >> 4 is 0, while falling speeds reach the target, since -1 >> 4 is -1.
// With target 32, a speed of 0 becomes 2 and later rests at 17; a speed of 40 becomes 39 and ends
// at 32.
s32 eased(s32 speed, s32 target) { return u16(speed) + ((target - speed) >> 4); }

// One call is one pass: it dispatches on the main state, then on the sub-state where the state has
// one, and leaves through finish. A state change made here takes effect at the next call, because
// nothing jumps back to the dispatch.
Answer roaming_step_body() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Ref<WindowedActor> self{s1};
    // Several names share one register: t, speed, r_minus_y and d are all v0, and new_state and
    // sub_state are both v1. Writing one destroys the others, and a call's result lands in v0, so
    // the order of loads and stores below matters.
    constexpr Int new_state{v1}, t{v0}, speed{v0}, r_minus_y{v0}, d{v0}, sub_state{v1};
    constexpr Int v{v1}, x{v1}, k{v1};  // k, the step byte in the spawning sub-state
    constexpr Var<u8> main_state{v1};
    constexpr Var<s16> r{a0}, y{v1};  // R, ref_position y; Y, the actor's y
    // The offsets 0x10 and 0x18 must agree with the sp + 0x10 and sp + 0x18 handed to the spawn
    // call further down.
    constexpr LocalRecord<ShortVector> position{0x10}, vector{0x18};

    ROUTINE(0x80118070, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state_05();
        a0 = self + 0x60;
        // Must come before the table jump, which does no checking; a larger value ends in state 0
        // with sub-state 0.
        if (main_state >= roaming_states) goto out_of_range;
        BLOCK(0x80118098, 8);
        JUMP_OUT(main_jump_table[u32(main_state)])
        CASE(0x801180B8, 6) {
            s0 = repick_table;
            self->flag_half() = self->flag_half() & repick_clear;
            CALL(resident_rand(), 0x801180D0, 7);
            // Uses bits 8 to 11 of the random number: 0x1A34 >> 8 is 0x1A, and & 15 gives entry
            // 10.
            main_state = Table<u8>{u32(s0)}[(s32(v0) >> 8) & 15];
            self->sub_state() = 0;
            self->main_state_05() = main_state;
            // Skips the motion tail, so a pass that only picks a state makes no travel step and no
            // zone check.
            goto finish;
        }
        CASE(0x801180EC, 5) {
            new_state = state_1;
            // The default is loaded first and replaced only when the bit is set: clear gives state
            // 1, set gives state 3.
            if (!(self->flag_half() & direction_bit)) goto store_pick_3_or_1;
            BLOCK(0x80118100, 1);
            new_state = state_3;
        store_pick_3_or_1:
            JOIN(0x80118104, 2);
            self->main_state_05() = u8(new_state);
            goto clear_sub_state;
        }
        CASE(0x8011810C, 5) {
            new_state = state_2;
            // The opposite sense to the pick above: a clear bit keeps state 2, a set bit gives
            // state 1.
            if (!(self->flag_half() & direction_bit)) goto store_pick_1_or_2;
            BLOCK(0x80118120, 1);
            new_state = state_1;
        store_pick_1_or_2:
            JOIN(0x80118124, 2);
            self->main_state_05() = u8(new_state);
            goto clear_sub_state;
        }
        CASE(0x8011812C, 4) {
            sub_state = self->sub_state();
            if (sub_state == 0) goto cruise_start;
            BLOCK(0x8011813C, 2);
            if (sub_state == 1) goto cruise;
            BLOCK(0x80118144, 2);
            // Any sub-state other than 0 and 1 still runs the motion tail, so the actor keeps
            // moving.
            goto cruise_tail;
        cruise_start:
            BLOCK(0x8011814C, 4);
            self->sub_state() = 1;
            // The step byte and countdown are prepared once, then control falls into the cruise
            // step in the same pass, so the start costs no extra pass.
            self->step() = 0;
            self->step_countdown() = cruise_countdown;
        cruise:
            JOIN(0x8011815C, 2);
            CALL(cruise_step(self), 0x80118164, 4);
            // Zero means carry on cruising; anything else is itself the next main state.
            new_state = s16(v0);
            if (!new_state) goto cruise_tail_join;
            BLOCK(0x80118174, 2);
            // The tail still runs after this store and can replace the choice, either with state 0
            // or with the zone's state.
            self->main_state_05() = u8(new_state);
            self->sub_state() = 0;
        cruise_tail_join:
            JOIN(0x8011817C, 1);
        cruise_tail:
            JOIN(0x80118180, 2);
            RUN(0x80118188, 0x801181E4, motion_tail(self, new_state));
            if (!passed()) goto finish;
            BLOCK(0x801181F4, 2);
            self->main_state_05() = u8(new_state);
            goto clear_sub_state;
        }
        CASE(0x801181FC, 4) {
            sub_state = self->sub_state();
            if (sub_state == 0) goto manoeuvre_start;
            BLOCK(0x8011820C, 2);
            if (sub_state == 1) goto manoeuvre;
            BLOCK(0x80118214, 2);
            goto manoeuvre_tail;
        manoeuvre_start:
            BLOCK(0x8011821C, 4);
            // Guards against restarting: on entry with sequence 2 already set, only the step byte
            // and sub-state are prepared.
            if (self->sequence_id() == 2) goto manoeuvre_started;
            BLOCK(0x8011822C, 12);
            CALL(start_sequence(self, 2, 8), 0x8011825C);
        manoeuvre_started:
            BLOCK(0x8011825C, 4);
            self->step() = 0;
            ++self->sub_state();
        manoeuvre:
            JOIN(0x8011826C, 2);
            CALL(turn_back_manoeuvre(self), 0x80118274, 3);
            if (!u16(v0)) goto manoeuvre_tail_join;
            BLOCK(0x80118280, 2);
            // Set before the tail, so the comparison after the tail sees state 1 here, not the
            // state that the pass began in.
            self->main_state_05() = state_1;
            self->sub_state() = 0;
        manoeuvre_tail_join:
            JOIN(0x80118288, 1);
        manoeuvre_tail:
            JOIN(0x8011828C, 2);
            RUN(0x80118294, 0x801182F0, motion_tail(self, new_state));
            if (!passed()) goto finish;
            BLOCK(0x80118300, 4);
            // Only this state keeps its sub-state when the zone asks for the state that it is in.
            if (new_state == self->main_state_05()) goto finish;
            // Also reached when the tail has just stored state 0 and the zone asks for the state
            // that was running: the stored value then differs, so the state begins again from
            // sub-state 0.
            BLOCK(0x80118310, 2);
            self->main_state_05() = u8(new_state);
            goto clear_sub_state;
        }
        CASE(0x80118318, 4) {
            sub_state = self->sub_state();
            if (sub_state == 1) goto slow;
            BLOCK(0x80118328, 2);
            if (s32(sub_state) >= 2) goto slow_later;
            BLOCK(0x80118330, 2);
            if (sub_state == 0) goto slow_start;
        slow_later:
            BLOCK(0x80118338, 2);
            if (sub_state != 2) goto slow_done;
            BLOCK(0x80118340, 2);
            goto slow_steer;
        slow_done:
            BLOCK(0x80118348, 2);
            goto slow_ease;
        slow_start:
            BLOCK(0x80118350, 2);
            self->sub_state() = 1;
            self->step() = 0;
        slow:
            JOIN(0x80118358, 4);
            CALL(hover_step(self, 5, 180), 0x80118368, 3);
            if (!u16(v0)) goto slow_ease_join;
            BLOCK(0x80118374, 5);
            // The step byte is shared by successive sub-states, so it goes back to 0 before the
            // next one begins to use it.
            self->step() = 0;
            ++self->sub_state();
            goto slow_ease_join;
        slow_steer:
            BLOCK(0x80118388, 6);
            // Steering happens only in this second stage; the first stage hovers without changing
            // the heading here.
            RUN(0x801183A0, 0x801183C4, steer(self, a0, 8));
            CALL(hover_step(self, 7, 30), 0x801183E4, 3);
            if (!u16(v0)) goto slow_ease;
            BLOCK(0x801183F0, 2);
            self->main_state_05() = state_0;
            self->sub_state() = 0;
        slow_ease:
            JOIN(0x801183F8, 1);
        slow_ease_join:
            JOIN(0x801183FC, 1);
            JOIN(0x80118400, 8);
            // Runs in every sub-state of this state, so the speed keeps easing toward 32 while the
            // hover steps progress.
            self->travel_speed() = eased(self->travel_speed(), 32);
            RUN(0x80118420, 0x8011847C, motion_tail(self, new_state));
            if (!passed()) goto finish;
            BLOCK(0x8011848C, 2);
            self->main_state_05() = u8(new_state);
            goto clear_sub_state;
        }
        CASE(0x80118494, 4) {
            sub_state = self->sub_state();
            if (sub_state == 1) goto spawn_aim;
            BLOCK(0x801184A4, 2);
            if (s32(sub_state) >= 2) goto spawn_later;
            BLOCK(0x801184AC, 2);
            if (sub_state == 0) goto spawn_start;
        spawn_later:
            BLOCK(0x801184B4, 2);
            if (sub_state == 2) goto spawn_hover;
            BLOCK(0x801184BC, 2);
            if (sub_state != 3) goto spawn_done;
            BLOCK(0x801184C4, 2);
            goto spawn_last;
        spawn_done:
            BLOCK(0x801184CC, 2);
            goto spawn_tail;
        spawn_start:
            BLOCK(0x801184D4, 4);
            self->step() = 0;
            ++self->sub_state();
        spawn_aim:
            JOIN(0x801184E4, 2);
            CALL(aim_and_emit_sequence(self), 0x801184EC, 2);
            // Shifting out the upper half leaves a test of the low 16 bits alone, so 0x10000
            // counts as zero. The hover path does the same, which lets both share one test and one
            // advance.
            v0 = v0 << 16;
            goto spawn_advance;
        spawn_hover:
            BLOCK(0x801184F4, 4);
            CALL(hover_step(self, 8, 20), 0x80118504, 1);
            v0 = v0 << 16;
        spawn_advance:
            JOIN(0x80118508, 2);
            // Zero means the current stage needs another pass; nonzero clears the step byte and
            // moves to the next sub-state.
            if (!v0) goto spawn_tail_join;
            BLOCK(0x80118510, 5);
            self->step() = 0;
            ++self->sub_state();
            goto spawn_tail_join;
        spawn_last:
            BLOCK(0x80118524, 6);
            // Runs on each pass of the last sub-state, before the hover step whose nonzero result
            // sends the actor to state 0.
            RUN(0x8011853C, 0x80118560, steer(self, a0, 8));
            CALL(hover_step(self, 7, 50), 0x80118580, 3);
            if (!u16(v0)) goto spawn_tail_join;
            BLOCK(0x8011858C, 2);
            self->main_state_05() = state_0;
            self->sub_state() = 0;
        spawn_tail_join:
            JOIN(0x80118594, 1);
        spawn_tail:
            JOIN(0x80118598, 2);
            RUN(0x801185A0, 0x801185FC, motion_tail(self, new_state));
            if (!passed()) goto finish;
            BLOCK(0x8011860C, 2);
            self->main_state_05() = u8(new_state);
            goto clear_sub_state;
        }
        CASE(0x80118614, 4) {
            if (self->variant() != variant_1) goto height_change;
            BLOCK(0x80118624, 3);
            // Variant 1 leaves before any height work, and this pass has no motion tail.
            self->main_state_05() = state_4;
            goto clear_sub_state;
        height_change:
            BLOCK(0x80118630, 6);
            // Tested on every pass, not just on entry, so a height change under way is dropped for
            // state 1 as soon as the actor's y is greater than the reference y. Equal heights let
            // it go on.
            if (!(ref_position->y() < self->y())) goto height_change_sub_state_test;
            BLOCK(0x80118648, 2);
            self->main_state_05() = state_1;
            goto clear_sub_state;
        height_change_sub_state_test:
            BLOCK(0x80118650, 5);
            sub_state = self->sub_state();
            if (u32(sub_state) >= 5) goto height_tail;
            BLOCK(0x80118664, 7);
            JUMP(height_change_sub_state_table[u32(sub_state)])
            CASE(0x80118680, 8) {
                self->step() = 0;
                ++self->sub_state();
                v = self->variant();
                // Variants without a rule use the actor's own y as the base height instead of
                // reading past the table.
                if (u32(v) >= height_rule_count) goto plus_192_own;
                BLOCK(0x801186A0, 8);
                JUMP_OUT(rules_80109954[u32(v)])
                CASE(0x801186C0, 5) {
                    t = ramp_start_height;
                    x = self->x();
                    // The ramp is flat at both ends: x below ramp_low_x takes the start height, x
                    // equal to it already uses ramp_height, and x equal to ramp_high_x takes the
                    // end height.
                    if (x < ramp_low_x) goto plus_192;
                    BLOCK(0x801186D4, 3);
                    if (x >= ramp_high_x) goto plus_192_ramp_end;
                    BLOCK(0x801186E0, 12);
                    t = ramp_height(x);
                    goto plus_192;
                plus_192_ramp_end:
                    BLOCK(0x80118710, 2);
                    t = ramp_end_height;
                    goto plus_192;
                }
                CASE(0x80118718, 2) {
                    t = constant_rule_minus_5487;
                    goto plus_192;
                }
                CASE(0x80118720, 2) {
                    t = constant_rule_minus_7123;
                    goto plus_192;
                }
                CASE(0x80118728, 2) {
                    t = constant_rule_minus_5121;
                    goto plus_192;
                }
                CASE(0x80118730, 2) {
                    t = constant_rule_minus_5272;
                    goto plus_192;
                }
                END_JUMP
            plus_192_own:
                BLOCK(0x80118738, 1);
                t = self->y();
            plus_192:
                JOIN(0x8011873C, 14);
                // The target is fixed once, on entry. For a variant without a rule at y -6000 it
                // is -5808, and it does not follow the actor as it moves.
                self->height_target() = s16(t + rule_offset);
                // The first sub-state falls through to here and the jump table also leads here, so
                // later passes repeat the climb without working out the target again.
                ENTRY(0x80118748, 11);
                self->travel_speed() = eased(self->travel_speed(), 96);
                CALL(climb_step(self, self->height_target(), 68), 0x80118774, 3);
                // Until the climb reports a nonzero low half, the pass goes straight to the tail
                // with the sub-state unchanged.
                if (!u16(v0)) goto height_tail;
                BLOCK(0x80118780, 4);
                if (self->sequence_id() == 4) goto minus_192_rule;
                BLOCK(0x80118790, 12);
                CALL(start_sequence(self, 4, 4), 0x801187C0);
            minus_192_rule:
                BLOCK(0x801187C0, 5);
                v = self->variant();
                // The variant is looked up again because x or the position may have changed since
                // the first target; the base height is taken afresh and 192 is subtracted this
                // time.
                if (u32(v) >= height_rule_count) goto minus_192_own;
                BLOCK(0x801187D4, 8);
                JUMP_OUT(rules_8010996C[u32(v)])
                CASE(0x801187F4, 5) {
                    t = ramp_start_height;
                    x = self->x();
                    if (x < ramp_low_x) goto minus_192;
                    BLOCK(0x80118808, 3);
                    if (x >= ramp_high_x) goto minus_192_ramp_end;
                    BLOCK(0x80118814, 12);
                    t = ramp_height(x);
                    goto minus_192;
                minus_192_ramp_end:
                    BLOCK(0x80118844, 2);
                    t = ramp_end_height;
                    goto minus_192;
                }
                CASE(0x8011884C, 2) {
                    t = constant_rule_minus_5487;
                    goto minus_192;
                }
                CASE(0x80118854, 2) {
                    t = constant_rule_minus_7123;
                    goto minus_192;
                }
                CASE(0x8011885C, 2) {
                    t = constant_rule_minus_5121;
                    goto minus_192;
                }
                CASE(0x80118864, 2) {
                    t = constant_rule_minus_5272;
                    goto minus_192;
                }
                END_JUMP
            minus_192_own:
                BLOCK(0x8011886C, 1);
                t = self->y();
            minus_192:
                JOIN(0x80118870, 4);
                self->height_target() = s16(t - rule_offset);
                // Read again because v1 has just held the variant and perhaps x; the shared
                // advance adds 1 to whatever is in it.
                sub_state = self->sub_state();
                // Goes past the speed store, so this stage keeps its eased speed, unlike the two
                // that follow.
                goto height_advance;
            }
            ALSO(0x80118748);
            CASE(0x80118880, 11) {
                self->travel_speed() = eased(self->travel_speed(), 192);
                CALL(climb_step(self, self->height_target(), 40), 0x801188AC, 3);
                if (!u16(v0)) goto height_tail;
                BLOCK(0x801188B8, 4);
                if (self->sequence_id() == 3) goto toward_reference;
                BLOCK(0x801188C8, 12);
                CALL(start_sequence(self, 3, 4), 0x801188F8);
            toward_reference:
                BLOCK(0x801188F8, 8);
                // Both heights are read once here; the short blocks that choose the target hold no loads.
                r = ref_position->y();
                y = self->y();
                // The sign is removed below so that one comparison serves a reference on either
                // side.
                r_minus_y = r - y;
                if (r_minus_y >= 0) goto r_minus_y_taken;
                BLOCK(0x80118918, 1);
                r_minus_y = -r_minus_y;
            r_minus_y_taken:
                JOIN(0x8011891C, 3);
                // Limits the next move to 600. With y -7000 and reference -5000 the gap is 2000,
                // so the target is -6400; with y -5400 the gap is 400 and the target is the
                // reference itself. A gap of exactly 600 takes the limited path and gives the same
                // height.
                if (!(r_minus_y < reference_reach)) goto limited;
                BLOCK(0x80118928, 2);
                t = r;
                goto reference_target;
            limited:
                BLOCK(0x80118930, 2);
                if (!(y < r)) goto limited_up;
                BLOCK(0x80118938, 2);
                t = y + reference_reach;
                goto reference_target;
            limited_up:
                BLOCK(0x80118940, 1);
                t = y - reference_reach;
            reference_target:
                JOIN(0x80118944, 1);
                // Must precede the speed load, which reuses the register that holds the target.
                self->height_target() = s16(t);
                JOIN(0x80118948, 3);
                speed = 48;  // stored by the last target's speed store
                sub_state = self->sub_state();
                goto set_speed;
            }
            CASE(0x80118954, 11) {
                self->travel_speed() = eased(self->travel_speed(), 320);
                CALL(climb_step(self, self->height_target(), 68), 0x80118980, 3);
                if (!u16(v0)) goto height_tail;
                BLOCK(0x8011898C, 4);
                if (self->sequence_id() == 2) goto rule_80109984_rule;
                BLOCK(0x8011899C, 12);
                CALL(start_sequence(self, 2, 4), 0x801189CC);
            rule_80109984_rule:
                BLOCK(0x801189CC, 5);
                v = self->variant();
                // Third use of the height rules, now without an offset: the actor settles at the
                // rule's height, or at its present y when the variant has no rule.
                if (u32(v) >= height_rule_count) goto rule_80109984_own;
                BLOCK(0x801189E0, 8);
                JUMP_OUT(rules_80109984[u32(v)])
                CASE(0x80118A00, 5) {
                    t = ramp_start_height;
                    x = self->x();
                    if (x < ramp_low_x) goto rule_80109984_target;
                    BLOCK(0x80118A14, 3);
                    if (x >= ramp_high_x) goto rule_80109984_ramp_end;
                    BLOCK(0x80118A20, 12);
                    t = ramp_height(x);
                    goto rule_80109984_target;
                rule_80109984_ramp_end:
                    BLOCK(0x80118A50, 2);
                    t = ramp_end_height;
                    goto rule_80109984_target;
                }
                CASE(0x80118A58, 2) {
                    t = constant_rule_minus_5487;
                    goto rule_80109984_target;
                }
                CASE(0x80118A60, 2) {
                    t = constant_rule_minus_7123;
                    goto rule_80109984_target;
                }
                CASE(0x80118A68, 2) {
                    t = constant_rule_minus_5121;
                    goto rule_80109984_target;
                }
                CASE(0x80118A70, 2) {
                    t = constant_rule_minus_5272;
                    goto rule_80109984_target;
                }
                END_JUMP
            rule_80109984_own:
                BLOCK(0x80118A78, 1);
                t = self->y();
            rule_80109984_target:
                JOIN(0x80118A7C, 3);
                self->height_target() = s16(t);
                sub_state = self->sub_state();
                speed = 96;
            set_speed:
                JOIN(0x80118A88, 1);
                // Sets the speed outright, 48 or 96 depending on the stage just finished; the next
                // sub-state eases on from that value.
                self->travel_speed() = s16(speed);
            height_advance:
                JOIN(0x80118A8C, 4);
                self->step() = 0;
                // Relies on sub_state having been read again on each path that leads here; a
                // leftover variant or x would choose a wrong stage.
                self->sub_state() = u8(sub_state + 1);
                goto height_tail;
            }
            CASE(0x80118A9C, 11) {
                self->travel_speed() = eased(self->travel_speed(), 64);
                CALL(climb_step(self, self->height_target(), 25), 0x80118AC8, 3);
                if (!u16(v0)) goto height_tail;
                BLOCK(0x80118AD4, 2);
                // The final climb is over, but the tail still runs in this pass and may replace
                // state 1.
                self->main_state_05() = state_1;
                self->sub_state() = 0;
            }
            END_JUMP
        height_tail:
            JOIN(0x80118ADC, 3);
            RUN(0x80118AE8, 0x80118B44, motion_tail(self, new_state));
            if (!passed()) goto finish;
            BLOCK(0x80118B54, 2);
            self->main_state_05() = u8(new_state);
            goto clear_sub_state;
        }
        CASE(0x80118B5C, 7) {
            // Checked on every pass like the height change, so the approach, the hold and the
            // spawning all end early once the actor's y exceeds the reference y.
            if (!(ref_position->y() < self->y())) goto approach_sub_state_test;
            BLOCK(0x80118B78, 2);
            self->main_state_05() = state_1;
            goto clear_sub_state;
        approach_sub_state_test:
            BLOCK(0x80118B80, 5);
            sub_state = self->sub_state();
            if (u32(sub_state) >= 5) goto approach_tail;
            BLOCK(0x80118B94, 7);
            JUMP(approach_sub_state_table[u32(sub_state)])
            CASE(0x80118BB0, 8) {
                self->step() = 0;
                ++self->sub_state();
                if (self->variant() != variant_1) goto below_reference;
                BLOCK(0x80118BD0, 2);
                t = fixed_height;
                goto approach_target;
            below_reference:
                BLOCK(0x80118BD8, 3);
                // A reference y of -4000 gives a target of -4240; the target is not updated if the
                // reference moves later.
                t = u16(ref_position->y()) - approach_below;
            approach_target:
                JOIN(0x80118BE4, 7);
                self->height_target() = s16(t);
                // Entered by fall-through on the first pass and from the jump table afterwards,
                // which keeps the target set above.
                ENTRY(0x80118BE8, 6);
                d = 240 - self->travel_speed();
                if (d >= 0) goto approach_ease;
                BLOCK(0x80118C00, 1);
                // Adding 15 to a negative gap makes the shift round toward zero, unlike eased: -20
                // gives -5 >> 4 = -1, where eased would give -2. Here a falling speed too stops up
                // to 15 away from its target.
                d = d + 15;
            approach_ease:
                JOIN(0x80118C04, 9);
                self->travel_speed() = u16(self->travel_speed()) + (d >> 4);
                RUN(0x80118C28, 0x80118C4C, steer(self, a0, 8));
                CALL(climb_step(self, self->height_target(), 68), 0x80118C6C, 3);
                if (!u16(v0)) goto approach_tail;
                BLOCK(0x80118C78, 8);
                // Loaded as the climb ends, before the hold sub-state first counts it down.
                self->step_countdown() = approach_hold;
                ++self->sub_state();
                self->step() = 0;
                if (self->sequence_id() == 10) goto approach_tail_jump;
                BLOCK(0x80118C98, 13);
                CALL(start_sequence(self, 10, 4), 0x80118CCC);
            approach_tail_jump:
                BLOCK(0x80118CCC, 2);
                goto approach_tail;
            }
            ALSO(0x80118BE8);
            CASE(0x80118CD4, 6) {
                d = 128 - self->travel_speed();
                if (d >= 0) goto hold_ease;
                BLOCK(0x80118CEC, 1);
                d = d + 15;
            hold_ease:
                JOIN(0x80118CF0, 8);
                self->travel_speed() = u16(self->travel_speed()) + (d >> 4);
                {
                    const u16 c = self->step_countdown();
                    self->step_countdown() = c - 1;
                    // Tests the value before the decrement, so the countdown is left at -1 when
                    // the hold ends.
                    if (s16(c) > 0) goto approach_tail;
                }
                BLOCK(0x80118D10, 3);
                // Required by the next sub-state, which uses the step byte to tell its set-up pass
                // from its spawning passes.
                self->step() = 0;
                ++self->sub_state();
                goto approach_tail;
            }
            CASE(0x80118D1C, 4) {
                k = self->step();
                if (k == 0) goto spawn_set_up;
                BLOCK(0x80118D2C, 2);
                if (k == 1) goto spawning;
                BLOCK(0x80118D34, 2);
                // A step byte other than 0 or 1 spawns nothing and only runs the tail.
                goto approach_tail;
            spawn_set_up:
                BLOCK(0x80118D3C, 4);
                if (self->sequence_id() == 11) goto spawn_sequence_started;
                BLOCK(0x80118D4C, 12);
                CALL(start_sequence(self, 11, 16), 0x80118D7C);
            spawn_sequence_started:
                BLOCK(0x80118D7C, 5);
                self->spawn_countdown() = spawn_countdown_start;
                // Marks the set-up as done, then falls through, so the first child is spawned in
                // the same pass.
                self->step() = self->step() + 1;
            spawning:
                JOIN(0x80118D90, 6);
                d = 80 - self->travel_speed();
                if (d >= 0) goto spawn_ease;
                BLOCK(0x80118DA8, 1);
                d = d + 15;
            spawn_ease:
                JOIN(0x80118DAC, 9);
                self->travel_speed() = u16(self->travel_speed()) + (d >> 4);
                RUN(0x80118DD0, 0x80118DF4, steer(self, a0, 50));
                // The triples are filled again on each pass, after steering, so every child is
                // given freshly filled position and value records.
                fill_emit_triples(self, position, vector);
                CALL(spawn_emitted_child(0, self, sp + 0x10, sp + 0x18), 0x80118EBC, 6);
                {
                    const u16 c = u16(self->spawn_countdown());
                    self->spawn_countdown() = s16(c - 1);
                    // The spawn comes before this test, so the pass that finds the countdown at 0
                    // has also spawned a child.
                    if (s16(c) > 0) goto approach_tail;
                }
                BLOCK(0x80118ED4, 1);
                JOIN(0x80118ED8, 4);
                ++self->sub_state();
                goto approach_tail;
            }
            CASE(0x80118EE8, 3) {
                // A separate closing sub-state: the actor spends one more pass here, with its
                // motion tail, before state 1 takes over.
                self->main_state_05() = state_1;
                self->sub_state() = 0;
            }
            END_JUMP
        approach_tail:
            JOIN(0x80118EF4, 1);
            JOIN(0x80118EF8, 2);
            RUN(0x80118F00, 0x80118F5C, motion_tail(self, new_state));
            if (!passed()) goto finish;
            BLOCK(0x80118F6C, 2);
            self->main_state_05() = u8(new_state);
            goto clear_sub_state;
        }
        END_JUMP
    out_of_range:
        BLOCK(0x80118F74, 1);
        self->main_state_05() = state_0;
    clear_sub_state:
        JOIN(0x80118F78, 1);
        // Shared exit for paths that have just stored a new main state, so that state starts at
        // sub-state 0 rather than at a stage left over from the old one.
        self->sub_state() = 0;
    finish:
        JOIN(0x80118F7C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80118070, stage_e::windowed::roaming_step_body());

// The scripted move sequence: the actor walks left to its partner, the focus object, drops 100 units, walks on to a
// fixed x, turns, advances the partner's state, may fade its colour up, waits for a progress byte and 30 frames, walks
// back right, rises 100 units and walks back to where it started. Also the hold, which waits for byte 0x800BF80F and
// 120 frames. Both hand the actor back.
#include "overlays/stage-z/main-actor-layout-states/states.h"

namespace {

using namespace stage_z_main_actor;

struct ScriptedMover : MainActor {
    FIELD(u8, hold_phase, 0x07)  // in the hold; the script uses it as its step
    FIELD(u8, colour_18, 0x18)
    FIELD(u8, colour_19, 0x19)
    FIELD(u8, colour_1A, 0x1A)
    FIELD(s16, frame_counter, 0x40)  // 30 in the script, 120 in the hold
    FIELD(s16, start_x, 0x7A)
    FIELD(s16, start_y_plus_100, 0x7C)
};

struct WalkCall {
    int first, second;
};

enum SubState { script, hold };
enum HoldPhase { awaiting_80F, counting };
// Both bits must be set in the same frame, as await_progress_and_fade() builds the mask afresh on
// each call.
enum ConditionMask { progress_matched = 1, fade_done = 2 };

constexpr int step_count = 9, change_second = 6;
constexpr int walk_step = 10, partner_distance = 50, drop_height = 100, fixed_x = 15186;
// main_actor +0x1AE (0x800E802E), which the code reaches as the +0x26 of the record at main_actor +0x188
constexpr int half_1AE_at_step_0 = -400;
constexpr int drop_acceleration = 0x100, top_drop_speed = 0x3000, rise_speed = -0x2600, rise_acceleration = 0x200,
              rise_cap = -0x300;
constexpr int approach_step = 256, wait_frames = 30, hold_frames = 120;
constexpr u8 fading = 0x20;  // in flags_0D
constexpr int fade_start = 0x20, fade_end = 0x80, fade_rate = 8, second_80058304 = 2, value_0x604 = 0x604;
constexpr int call_7 = 7, call_period = 7;
constexpr WalkCall call_0_5{0, 5}, call_2_0{2, 0};

constexpr Table<Address> step_table{0x801095F4};

constexpr Ref<ScriptedMover> self{s1};
constexpr Ref<Actor> partner{s2};

// The target is worked out from the partner's current x on each call, so it follows a partner that
// moves.
s32 beside_partner_x() { return partner->x() - partner_distance; }

bool call_is_due() {
    const u32 tick = frame_tick;
    // True when the tick is a multiple of 7: 21 gives 3 * 7 = 21, while 20 gives 2 * 7 = 14 and
    // fails.
    return tick == divide_unsigned_by<call_period>(tick) * call_period;
}

/// Ends in a block of `count` instructions.
Answer walk(int dx, WalkCall call, u32 count) {
    SECTION(0) {
        // The move is made in every frame; only the call below is limited to one tick in seven.
        self->x() += dx;
        if (call_is_due()) {
            BLOCK(0x00, 3);
            CALL(resident_80074590(call.first, call.second, 0), 0x0C);
        }
        BLOCK(0x0C, count);
        return done();
    }
}

Call stop_at_y(s32 y) {
    // The speed, the exact height and the next step are all stored before the caller runs the
    // answered call through CALL. Setting y removes whatever the last move overshot.
    self->vertical_speed_50() = 0;
    self->y() = y;
    ++self->step();
    return resident_object_change_state(self, Change::state_4, change_second);
}

Answer walk_to_partner() {
    SECTION(0x8010F414) {
        RUN(0x8010F414, 0x8010F420, walk(-walk_step, call_0_5, 7));
        // Reaching the target exactly does not end the walk; x has to pass it and is then set
        // back. With the partner at 16000 the target is 15950: 15955 moves to 15945 and is
        // corrected to 15950.
        if (self->x() >= beside_partner_x()) return done();
        BLOCK(0x8010F43C, 5);
        self->x() = beside_partner_x();
        CALL(resident_object_change_state(self, Change::state_2, change_second), 0x8010F450, 3);
        // The drop adds to this speed from its first frame, so it has to start from 0.
        self->vertical_speed_50() = 0;
        ++self->step();
        return done();
    }
}

Answer drop_down() {
    SECTION(0x8010F4B0) {
        // From 0 the speed grows by 0x100 a frame and would take 48 frames to reach the top of
        // 0x3000.
        if ((self->vertical_speed_50() += drop_acceleration) > top_drop_speed)
            self->vertical_speed_50() = top_drop_speed;
        move_vertically(self, self->vertical_speed_50());
        // y grows downward, so the drop goes on until y is greater than the stored height. A start
        // at 200 stores 300, and a move to 304 is set back to 300 by stop_at_y().
        if (self->y() <= self->start_y_plus_100()) return done();
        BLOCK(0x8010F4B0, 3);
        CALL(resident_80074590(call_7, 0, 0), 0x8010F4BC, 10);
        CALL(stop_at_y(self->start_y_plus_100()), 0x8010F4E4, 2);
        return done();
    }
}

Answer walk_to_fixed_x() {
    SECTION(0x8010F53C) {
        RUN(0x8010F53C, 0x8010F548, walk(-walk_step, call_2_0, 5));
        if (self->x() >= fixed_x) return done();
        BLOCK(0x8010F55C, 5);
        self->x() = fixed_x;
        CALL(resident_object_change_state(self, Change::state_2, change_second), 0x8010F570, 3);
        ++self->step();
        return done();
    }
}

Answer turn_to_target() {
    constexpr Int t{s0};

    SECTION(0x8010F598) {
        // The mask wraps the sum into the range of one turn, so that the equality test below can
        // succeed when the quarter turn carries the angle past a full one.
        t = (self->direction_of_motion() + quarter_turn) & angle_mask;
        CALL(resident_angle_approach(t, self->heading(), approach_step), 0x8010F598, 25);
        // The approached angle is stored in every frame, but the lines below run only in the frame
        // in which it meets the target. The partner's state is therefore advanced once.
        if ((self->heading() = v0) != t) return done();
        ++self->step();
        ++partner->state();
        if (self->byte_174() & colour_fade) {
            self->colour_18() = fade_start;
            self->colour_1A() = fade_start;
            self->colour_19() = fade_start;
            self->flags_0D() |= fading;
        }
        return done();
    }
}

/// Waits until byte 0x800BF87D equals its +0x16E and, where the colour fade is on, until the fade is done.
Answer await_progress_and_fade() {
    constexpr Int m{s0};

    SECTION(0x8010F640) {
        m = progress_800BF87D == self->half_16E() ? progress_matched : 0;
        if (self->byte_174() & colour_fade) {
            // From 0x20 in steps of 8 the colour reaches 0x80 on the 12th frame.
            if ((self->colour_18() += fade_rate) >= fade_end) {
                BLOCK(0x8010F640, 6);
                m |= fade_done;
                self->flags_0D() &= ~fading;
                CALL(resident_80058304(self, second_80058304), 0x8010F658, 2);
                // Setting the byte back to 0x80 lets later frames go to 0x88 and back while the
                // progress byte is awaited, so it cannot climb on and wrap. The fade-done block,
                // with its call, runs again in each of those frames.
                self->colour_18() = fade_end;
            }
            JOIN(0x8010F660, 10);
            self->colour_1A() = self->colour_18();
            self->colour_19() = self->colour_18();
            // This call is made on odd ticks, and goes on after the colour is full for as long as
            // the step lasts.
            if (frame_tick & 1) {
                BLOCK(0x8010F688, 3);
                CALL(resident_8003116C(value_0x604, self->position(), -50), 0x8010F694);
            }
        } else {
            // With no fade to wait for, the progress byte alone decides.
            m |= fade_done;
        }
        BLOCK(0x8010F694, 9);
        if (m == (progress_matched | fade_done)) {
            self->frame_counter() = wait_frames;
            ++self->step();
        }
        return done();
    }
}

Answer wait_and_walk_back() {
    SECTION(0x8010F6C8) {
        // A count of 30 holds the actor for 30 frames, and the walk starts in the 31st. The
        // counter then stays at 0, so each later frame of this step comes straight to the state
        // change and the walk.
        if (const s16 rest = self->frame_counter()) {
            self->frame_counter() = rest - 1;
            return done();
        }
        BLOCK(0x8010F6C8, 4);
        CALL(resident_object_change_state(self, Change::state_4, change_second), 0x8010F6D8, 20);
        RUN(0x8010F728, 0x8010F734, walk(walk_step, call_2_0, 7));
        if (self->x() <= beside_partner_x()) return done();
        BLOCK(0x8010F750, 5);
        self->x() = beside_partner_x();
        CALL(resident_object_change_state(self, Change::state_2, change_second), 0x8010F764, 6);
        // The rise needs its upward speed in place before its first frame, which adds 0x200 and so
        // moves at -0x2400.
        self->vertical_speed_50() = rise_speed;
        ++self->step();
        return done();
    }
}

Answer rise() {
    SECTION(0x8010F7D8) {
        // The upward speed shrinks to -0x300 and no further. On the 18th frame it would be -0x200
        // and is held at -0x300, so the actor keeps rising until it gets to the height.
        if ((self->vertical_speed_50() += rise_acceleration) > rise_cap) self->vertical_speed_50() = rise_cap;
        move_vertically(self, self->vertical_speed_50());
        // Taking 100 from the stored height gives back the y at which the script began.
        if (self->y() >= self->start_y_plus_100() - drop_height) return done();
        BLOCK(0x8010F7D8, 3);
        CALL(resident_80074590(call_7, 0, 0), 0x8010F7E4, 11);
        CALL(stop_at_y(self->start_y_plus_100() - drop_height), 0x8010F810, 3);
        // Undoes the -400 that step 0 wrote to this field.
        record_800E8008->half_26() = 0;
        return done();
    }
}

Answer walk_back() {
    SECTION(0x8010F86C) {
        RUN(0x8010F86C, 0x8010F878, walk(walk_step, call_0_5, 13));
        // x must pass the start before it is set back to it. The hand-over clears the sub-state
        // and the object gate byte in the same frame.
        if (self->x() > self->start_x()) {
            self->state() = State::handed_back;
            self->x() = self->start_x();
            self->sub_state() = 0;
            object_gate_byte = 0;
        }
        return done();
    }
}

Answer script_frame() {
    constexpr Int k{v1};

    SECTION(0x8010F33C) {
        BLOCK(0x8010F33C, 6);
        // The partner is fetched again in each frame, before any step uses it.
        partner = focus_object_ptr;
        self->flag_29() = true;
        CALL(resident_80076D68(self), 0x8010F354, 12);
        // The bound keeps the index inside the nine-entry table; a step of 9 or more does nothing
        // further.
        if ((k = self->step()) >= step_count) return done();
        JUMP(step_table[k])
        CASE(0x8010F384, 9) {
            self->start_x() = self->x();
            self->start_y_plus_100() = self->y() + drop_height;
            CALL(resident_object_change_state(self, Change::state_4, change_second), 0x8010F3A8, 7);
            ++self->step();
            record_800E8008->half_26() = half_1AE_at_step_0;
        }
        CASE(0x8010F3C4, 20) RUN(0x8010F414, 0x8010F450, walk_to_partner());
        CASE(0x8010F45C, 21) RUN(0x8010F4B0, 0x8010F4E4, drop_down());
        CASE(0x8010F4EC, 20) RUN(0x8010F53C, 0x8010F570, walk_to_fixed_x());
        CASE(0x8010F57C, 7) RUN(0x8010F598, 0x8010F598, turn_to_target());
        CASE(0x8010F5FC, 17) RUN(0x8010F640, 0x8010F694, await_progress_and_fade());
        CASE(0x8010F6B8, 4) RUN(0x8010F6C8, 0x8010F764, wait_and_walk_back());
        CASE(0x8010F784, 21) RUN(0x8010F7D8, 0x8010F810, rise());
        CASE(0x8010F81C, 20) RUN(0x8010F86C, 0x8010F878, walk_back());
        END_JUMP
        return done();
    }
}

Answer hold_frame() {
    SECTION(0x8010F8AC) {
        BLOCK(0x8010F8AC, 2);
        CALL(resident_80076D68(self), 0x8010F8B4, 8);
        SELECT(self->hold_phase())
        WHEN(awaiting_80F) {
            BLOCK(0x8010F8D4, 5);
            // The wait lasts while the byte is nonzero; its first zero starts the count.
            if (progress_800BF80F) return done();
            BLOCK(0x8010F8E8, 4);
            self->hold_phase() = counting;
            self->frame_counter() = hold_frames;
        }
        WHEN(counting) {
            BLOCK(0x8010F8F8, 7);
            // The count drops before it is tested, so 120 hands the actor back on the 120th
            // counting frame, with no extra frame as in the script's wait.
            if (--self->frame_counter() != 0) return done();
            BLOCK(0x8010F914, 5);
            object_gate_byte = 0;
            self->state() = State::handed_back;
            self->sub_state() = 0;
        }
        return done();
    }
}

Answer run_sequence() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Int selected{s0};

    ROUTINE(0x8010F304, 12) {
        frame.open();
        self = a0;
        selected = self->sub_state();
        PASS(0x8010F334, 2, selected > hold);
        SELECT(selected)
        WHEN(script) RUN(0x8010F33C, 0x8010F878, script_frame());
        WHEN(hold) {
            RUN(0x8010F8AC, 0x8010F914, hold_frame());
            JOIN(0x8010F928, 2);
            // Runs after each hold frame, including the one that hands the actor back; the script
            // does not make this call.
            CALL(resident_80065478(self, 0), 0x8010F930);
        }
        BLOCK(0x8010F930, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010F304, run_sequence());

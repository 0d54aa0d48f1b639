// The children's hops: entry 11 of the table to begin with, a random negative vertical speed once resident_80077B5C
// answers nonzero, a flight whose speed grows by a constant step, and entry 10 on landing. One hop stops once the floor
// test of resident_80049250 answers 1, one on a fixed floor, and one hops again after pauses until byte 0x800BF9E0
// reaches 17, and ends the child's lifecycle once it reaches 18.
#include "overlays/stage-d/variant-children/child.h"

namespace stage_d::variant_children {
namespace {

// Three state machines drive a child's hops, with the current step kept in the child's record
// between runs. Each worker calls resident_80077B5C before it looks at that step, and the answer
// decides whether the launch and after-landing steps may move on; the flight ignores it and ends
// on its floor condition. Starting an entry and advancing the step share one tail, call_80077B38,
// which is reached with a0 to a2 already loaded. The first two workers count in hop_worker_state
// and go back to 0 after a hop, while the pausing one counts in state and loops by itself.
enum HopState : u8 { starting, launching, flying, landed };
enum RepeatStep : u8 { repeat_start, repeat_launch, repeat_flight, pause_set, pausing };

constexpr int start_entry = 11, landing_entry = 10, end_entry = 7;
constexpr int launch_a0 = 5, landing_a0 = 3, landing_a1 = 3, landing_a2 = -10;
// Speeds are in 1/256 of a y unit per run, and a negative speed lowers y: 9728 is 38 units a run,
// and the step of 1024 changes that by 4 units each run.
constexpr int launch_base = 9728, speed_step = 1024;
constexpr s16 speed_limit = 12288, floor_y = -1980;
constexpr u8 hops_stop = 17, child_ends = 18;  // values of progress_800BF9E0
constexpr Table<u32> repeat_steps{0x801098A0};
constexpr u32 repeat_step_count = 5;

constexpr Ref<Child> self{s0};
// These names are fixed registers, and some share one. r sits in a0, so it has to be tested before
// a0 is loaded for a call; answer is v0, the result of the latest call; one and first_answer are
// both s1, which keeps its value across calls.
constexpr Int r{a0}, state{v1}, answer{v0}, one{s1}, first_answer{s1};

// The low 11 bits give 0 to 2047, so the speed lies between -9728 and -11775. With -9728, y is 200
// units less after 10 runs and back at its start after 20.
s16 launch_speed(u32 v) { return s16(-((v & 0x7FF) + launch_base)); }

/// The flight: y moves by the speed, which grows by a step. Answers the new speed, which the limit tests as it stands.
s16 flight_step() {
    const s16 a = self->vertical_speed();
    // The old speed moves y and the step is added afterwards, so the first run of a flight uses
    // the whole launch speed. The shift by 8 brings the speed to the 16.16 form of y.
    const s32 y = self->fine_y() + (a << 8);
    const s16 faster = self->vertical_speed() = u16(self->vertical_speed()) + speed_step;
    self->fine_y() = y;
    return faster;
}

Answer hop_with_floor_test_body() {
    constexpr Frame frame{32, 16, s0, ra, s1};

    ROUTINE(0x8011BC3C, 6) {
        frame.open();
        self = a0;
        CALL(resident_80077B5C(self), 0x8011BC54, 4);
        r = v0;
        one = 1;
        state = self->hop_worker_state();
        if (state == launching) goto launch;
        BLOCK(0x8011BC64, 3);
        if (state >= 2) goto later;
        BLOCK(0x8011BC70, 2);
        if (state == starting) goto start;
        BLOCK(0x8011BC78, 2);
        goto done;
    later:
        BLOCK(0x8011BC80, 3);
        if (state == flying) goto fly;
        BLOCK(0x8011BC8C, 2);
        if (state == landed) goto after_landing;
        BLOCK(0x8011BC94, 2);
        goto done;

    start:
        BLOCK(0x8011BC9C, 4);
        a0 = self;
        a1 = overlay_data_8014C808;
        a2 = start_entry;
        goto call_80077B38;

    launch:
        BLOCK(0x8011BCAC, 2);
        if (!r) goto done;
        BLOCK(0x8011BCB4, 3);
        CALL(resident_80074590(launch_a0, 0, 0), 0x8011BCC0, 3);
        self->byte_5F() = 0;
        // The flag may still be 1 from an earlier landing; left set, it would end the new flight
        // on its first run.
        self->landing_flag() = 0;
        CALL(resident_rand(), 0x8011BCCC, 8);
        self->vertical_speed() = launch_speed(v0);
        ++self->hop_worker_state();
        goto done;

    fly:
        BLOCK(0x8011BCEC, 12);
        // The limit is applied after y has moved, so it acts on the next run: 11776 + 1024 = 12800
        // is stored as 12288.
        if (flight_step() > speed_limit) {
            BLOCK(0x8011BD1C, 2);
            self->vertical_speed() = speed_limit;
        }
        JOIN(0x8011BD24, 2);
        CALL(resident_8004766C(self), 0x8011BD2C, 4);
        CALL(resident_80049250(self, 0, 20), 0x8011BD3C, 2);
        // Only an answer of exactly 1 counts as the floor; with another nonzero answer the flight
        // goes on.
        if (answer == one) {
            BLOCK(0x8011BD44, 2);
            self->vertical_speed() = 0;
            self->landing_flag() = one;
        }
        JOIN(0x8011BD4C, 4);
        if (!self->landing_flag()) goto done;
        BLOCK(0x8011BD5C, 3);
        CALL(resident_80074590(landing_a0, landing_a1, landing_a2), 0x8011BD68, 4);
        a0 = self;
        a1 = overlay_data_8014C808;
        a2 = landing_entry;
    // Entry 11 and entry 10 both start here. The increment turns starting into launching for the
    // one and flying into landed for the other, so each path must arrive with its own state still
    // in the record.
    call_80077B38:
        JOIN(0x8011BD78, 2);
        CALL(resident_80077B38(), 0x8011BD80, 5);
        ++self->hop_worker_state();
        goto done;

    after_landing:
        BLOCK(0x8011BD94, 2);
        if (!r) goto done;
        BLOCK(0x8011BD9C, 2);
        // With both steps at 0, a further run of this worker begins a new hop with entry 11.
        self->sub_state() = 0;
        self->hop_worker_state() = 0;
    done:
        JOIN(0x8011BDA4, 5);
        return frame.ret();
    }
}

Answer hop_with_fixed_floor() {
    constexpr Frame frame{32, 16, s0, ra, s1};

    ROUTINE(0x8011BDB8, 6) {
        frame.open();
        self = a0;
        CALL(resident_80077B5C(self), 0x8011BDD0, 3);
        first_answer = v0;
        CALL(resident_80077B5C(self), 0x8011BDDC, 5);
        // Either nonzero answer lets the launch or after-landing step move on. The merge has to
        // come before the next line, which reuses the first answer's register for the constant 1.
        r = first_answer | v0;
        one = 1;
        state = self->hop_worker_state();
        if (state == launching) goto launch;
        BLOCK(0x8011BDF0, 2);
        if (state >= 2) goto later;
        BLOCK(0x8011BDF8, 2);
        if (state == starting) goto start;
        BLOCK(0x8011BE00, 2);
        goto done;
    later:
        BLOCK(0x8011BE08, 3);
        if (state == flying) goto fly;
        BLOCK(0x8011BE14, 2);
        if (state == landed) goto after_landing;
        BLOCK(0x8011BE1C, 2);
        goto done;

    start:
        BLOCK(0x8011BE24, 4);
        a0 = self;
        a1 = overlay_data_8014C808;
        a2 = start_entry;
        goto call_80077B38;

    launch:
        BLOCK(0x8011BE34, 2);
        if (!r) goto done;
        BLOCK(0x8011BE3C, 2);
        CALL(resident_rand(), 0x8011BE44, 8);
        self->vertical_speed() = launch_speed(v0);
        ++self->hop_worker_state();
        goto done;

    fly:
        BLOCK(0x8011BE64, 12);
        if (flight_step() > speed_limit) {
            BLOCK(0x8011BE94, 2);
            self->vertical_speed() = speed_limit;
        }
        JOIN(0x8011BE9C, 5);
        // The flight stays at y values under the floor's: -1981 flies on, while -1980 or more
        // lands and is set to -1980, which removes the overshoot of the last run. The speed keeps
        // its last value until the next launch overwrites it.
        if (self->y() < floor_y) goto done;
        BLOCK(0x8011BEB0, 5);
        self->y() = floor_y;
        a0 = self;
        a1 = overlay_data_8014C808;
        a2 = landing_entry;
    call_80077B38:
        JOIN(0x8011BEC4, 2);
        CALL(resident_80077B38(), 0x8011BECC, 5);
        ++self->hop_worker_state();
        goto done;

    after_landing:
        BLOCK(0x8011BEE0, 2);
        if (!r) goto done;
        BLOCK(0x8011BEE8, 2);
        self->sub_state() = 0;
        self->hop_worker_state() = 0;
    done:
        JOIN(0x8011BEF0, 5);
        return frame.ret();
    }
}

/// Hops while resident_8007778C answers nonzero, with a pause of up to 31 runs after each, until byte 0x800BF9E0
/// reaches 17.
Answer hop_with_pauses_body() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011BF04, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8011BF18, 2);
        // A zero answer skips check_end as well, so the lifecycle can end only in a run where this
        // call answers nonzero.
        if (!answer) goto epilogue;
        BLOCK(0x8011BF20, 2);
        CALL(resident_80077B5C(self), 0x8011BF28, 5);
        r = v0;
        state = self->state();
        // State 5, which follows the start of entry 7, lies outside the table: from then on a run
        // only makes the check at the end.
        if (u32(state) >= repeat_step_count) goto check_end;
        BLOCK(0x8011BF3C, 7);
        JUMP(repeat_steps[state])
        CASE(0x8011BF58, 5) {
            a0 = self;
            a1 = overlay_data_8014C808;
            a2 = start_entry;
            goto call_80077B38;
        }
        CASE(0x8011BF6C, 2) {
            if (!r) goto check_end;
            BLOCK(0x8011BF74, 2);
            CALL(resident_rand(), 0x8011BF7C, 6);
            v1 = self->state();
            self->vertical_speed() = launch_speed(v0);
            self->state() = v1 + 1;
            goto check_end;
        }
        CASE(0x8011BF94, 11) {  // no cap on this flight's speed: a long one wraps
            {
                const s32 y = self->fine_y();  // the y word before the speed that moves it
                self->fine_y() = y + (s16(self->vertical_speed()) << 8);
            }
            self->vertical_speed() = u16(self->vertical_speed()) + speed_step;
            if (self->y() < floor_y) goto check_end;
            BLOCK(0x8011BFC0, 7);
            self->y() = floor_y;
            a0 = self;
            a1 = overlay_data_8014C808;
            a2 = landing_entry;
            goto call_80077B38;
        }
        CASE(0x8011BFDC, 2) {
            if (!r) goto check_end;
            BLOCK(0x8011BFE4, 2);
            CALL(resident_rand(), 0x8011BFEC, 3);
            v1 = self->state();
            self->pause() = v0 & 0x1F;
            JOIN(0x8011BFF8, 3);
            self->state() = v1 + 1;
            goto check_end;
        }
        CASE(0x8011C004, 6) {
            // This is tested only while pausing, so a hop under way is finished and landed before
            // entry 7 starts.
            if (progress_800BF9E0 >= hops_stop) {
                BLOCK(0x8011C01C, 3);
                a0 = self;
                a1 = overlay_data_8014C808;
                a2 = end_entry;
            call_80077B38:
                JOIN(0x8011C028, 2);
                CALL(resident_80077B38(), 0x8011C030, 5);
                ++self->state();
                goto check_end;
            }
            BLOCK(0x8011C044, 7);
            // The count is lowered before the test, so a pause of 0 becomes -1 and ends on its
            // first run, as a pause of 1 does, while 31 lasts 31 runs.
            if (s16(--self->pause()) > 0) goto check_end;
            BLOCK(0x8011C060, 1);
            JOIN(0x8011C064, 1);
            self->state() = repeat_start;
        }
        END_JUMP_WITH_WORD
    check_end:
        JOIN(0x8011C068, 5);
        // Each of the states comes through here, so 18 ends the child even in the middle of a
        // flight.
        if (progress_800BF9E0 >= child_ends) {
            BLOCK(0x8011C07C, 1);
            self->lifecycle_byte() = Life::final;
        }
    epilogue:
        JOIN(0x8011C080, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_children

BODY(stage_d, func_8011BC3C, stage_d::variant_children::hop_with_floor_test_body());
BODY(stage_d, func_8011BDB8, stage_d::variant_children::hop_with_fixed_floor());
BODY(stage_d, func_8011BF04, stage_d::variant_children::hop_with_pauses_body());

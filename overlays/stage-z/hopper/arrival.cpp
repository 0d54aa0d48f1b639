// The hopper's arrival: it waits on the progress counter, calls resident_80040D68 with its stop-table entry, leaps, and
// shuttles to and fro until the progress counter hands it over to phase 1.
#include "game/compare_tree.h"
#include "overlays/stage-z/hopper/hopper.h"

namespace stage_z::hopper {
namespace {

/// Values of the arrival step.
enum Step : u8 { starting, marking, turning_about, leaping, shuttling, step_count };
/// Values of sub_step while it leaps, and while it shuttles.
enum Leap : u8 { wait_and_launch, flight };
// on_ground counts down to the next hop, hop_with_spin follows a hop launched by that countdown,
// and awaiting_landing is entered when the countdown ends while a hop launched at random is still
// in the air. Both airborne values return to on_ground once the vertical speed is 0.
enum Shuttle : u8 { on_ground, hop_with_spin, awaiting_landing };

/// Values of the stage's progress counter that it waits for or tests.
constexpr u8 start_value = 7, leap_value = 8, no_bursts_from = 18, hand_over_from = 21, double_bursts_from = 10;

/// Step 1 sets bit variant + 4 of the progress word.
constexpr int progress_bit_offset = 4;

constexpr Table<u32> arrival_jump_table{0x80109A34};
constexpr Address stop_table = 0x8013E1F8;
// Variant 3, for example, gets the entry at 0x8013E1F8 + 24 = 0x8013E210.
constexpr u32 stop_entry_size = 8;

constexpr int half_66_value = 2, half_68_value = 0, half_6A_value = 137, least_half_64 = 2048;

// A hop. The acceleration drops to a quarter once it has passed the top.
constexpr int leap_speed = -8192, leap_spread = 0x3FF, hop_speed = -7680, hop_spread = 0x5FF, hop_acceleration = 896;
constexpr int floor_y = -12270;
// The upper half 0xD012 is 53266, which as a signed halfword is 53266 - 65536 = -12270. It must be
// changed together with floor_y.
constexpr u32 landed_fine_y = 0xD0120000;  // floor_y, and no fraction
constexpr int launch_a0 = 138, a2_minus_20 = -20, effect_1539 = 1539, effect_1541 = 1541;
constexpr int ground_timer_mask = 0x1F;
/// The angle whose cosine and negated sine the landing writes into +0x48 and +0x4C.
constexpr int landing_angle = 2689;

// Along z, each way, it goes back inside the bound that it has passed.
constexpr int direction_0_heading = 2689, direction_1_heading = 641;
// Direction 0 is checked at the high end of z and direction 1 at the low end. Each stop lies
// inside its bound, by 21 and 50 units, so the position put back no longer meets the test that
// caused it.
constexpr int direction_0_bound = 17901, direction_0_stop = 17880, direction_0_stop_x = 11692;
constexpr int direction_1_bound = 17200, direction_1_stop = 17250, direction_1_stop_x = 12113;
constexpr int first_ground_speed = 320, speed_up = 32;
constexpr int burst_time = 16, burst_spread = 7;
constexpr int spin_even = 256, spin_odd = -192;

constexpr Ref<Hopper> self{s1};
constexpr Int r{v0};
constexpr u8 bit_0x80 = 0x80;  // of the effect record's byte +0x28

/// The random turn of -256 to +255 units, while the low two bits of the half 0x1F80017C are 0. RUN(first,
/// first + 0x08, ...).
Answer turn_at_random(u32 last_count) {
    SECTION(0) {
        // When either low bit is set the heading stays as it is and no random number is drawn.
        if ((scratch_1F80017C & 3) != 0) return done();
        BLOCK(0x00, 2);
        CALL(resident_rand(), 0x08, last_count);
        self->heading() = self->heading() - 256 + (r & 0x1FF);
        return done();
    }
}

/// The launch of the leap or of a hop: its upward speed, the resident_80074590 call and the motion table's entry 3.
/// RUN(first, first + 0x34, ...); its last block has `last_count`.
Answer launch_with(int speed, int spread, u32 last_count) {
    // The speed is kept in s0 because it has to outlast the two calls before it is stored. The
    // caller's count is in s0 too, so a caller must set its count after the launch.
    constexpr Int launch_speed{s0};

    SECTION(0) {
        JOIN(0x00, 2);
        CALL(resident_rand(), 0x08, 6);
        // Negative is upward, so the random part makes the launch stronger. The leap gets -8192 to
        // -9215. The hop's mask 0x5FF lacks bit 0x200, so its random part is 0 to 511 or 1024 to
        // 1535, giving -7680 to -8191 or -8704 to -9215.
        launch_speed = speed - (r & spread);
        CALL(resident_80074590(launch_a0, 0, a2_minus_20), 0x20, 5);
        CALL(resident_80077C40(self, stage_z_motion_table, launch_entry), 0x34, last_count);
        self->vertical_speed() = launch_speed;
        // Needed at every launch: the last landing left the acceleration at 0.
        self->acceleration() = hop_acceleration;
        self->flight_stage() = rising;
        return done();
    }
}

/// The effect burst: `count` + 1 calls with effect 1539 and one with 1541 at its position. RUN(first, first + 0x80,
/// ...).
Answer burst(Int count, Int position, Int last) {
    // Held in v0, where the call leaves its answer, so it has to be tested and used before the
    // next call.
    constexpr Ref<Actor> effect{v0};

    SECTION(0) {
        // The compiled code passes four short blocks on its way to each effect.
        do {
            JOIN(0x00, 2);
            JOIN(0x08, 2);
            JOIN(0x10, 2);
            JOIN(0x18, 2);
            JOIN(0x20, 3);
            CALL(resident_8003116C(effect_1539, position, a2_minus_20), 0x2C, 1);
            JOIN(0x30, 2);
            if (effect) {
                BLOCK(0x38, 4);
                effect->byte_28() |= bit_0x80;
            }
            JOIN(0x48, 3);
        } while ((count = count - 1) != last);
        BLOCK(0x54, 2);
        JOIN(0x5C, 2);
        JOIN(0x64, 2);
        JOIN(0x6C, 2);
        CALL(resident_8003116C(effect_1541, position, a2_minus_20), 0x74, 1);
        JOIN(0x78, 2);
        if (effect) {
            BLOCK(0x80, 4);
            effect->byte_28() |= bit_0x80;
        }
        return done();
    }
}

/// One frame of the flight. True on the frame that it lands. RUN(first, first + 0xC4, ...).
Answer flight_step() {
    constexpr Int v{v0};

    SECTION(0) {
        JOIN(0x00, 4);
        // A vertical speed of 0 is taken as standing: nothing moves and no landing is reported.
        // The landing below sets it to 0, so a landing is reported once for each launch.
        if ((v = self->vertical_speed()) == 0) return done(false);
        RUN(0x10, 0x80, hop_step(self, v));
        if (!passed()) return done(false);
        BLOCK(0x98, 5);
        // y grows downward, so a smaller y is still above the floor.
        if (self->y() < floor_y) return done(false);
        BLOCK(0xAC, 5);
        self->acceleration() = 0;
        self->vertical_speed() = 0;
        // Replaces whatever depth the last step reached below the floor, so that each hop starts
        // from exactly the same height.
        self->fine_y() = landed_fine_y;
        JOIN(0xC0, 1);
        JOIN(0xC4, 2);
        return done(true);
    }
}

/// The reversal, at a bound or at random. RUN(first, first + 0x20, ...).
Answer reverse() {
    constexpr Int heading{v0};

    SECTION(0) {
        JOIN(0x00, 7);
        heading = direction_0_heading;
        // Works only for a direction of 0 or 1. The new value is stored before it is tested, so
        // the heading belongs to the direction now taken.
        if ((self->direction() = 1 - self->direction()) != 0) {
            BLOCK(0x1C, 1);
            heading = direction_1_heading;
        }
        JOIN(0x20, 1);
        self->heading() = heading;
        return done();
    }
}

// Runs one frame of the arrival. arrival_step chooses the case, and each case raises it when its
// own condition is met; the last case sets it back to starting at the handover. sub_step is shared
// by the leap and the shuttle, so it is reset on entering either.
Answer arrive() {
    constexpr Frame frame{40, 16, s1, ra, s4, s3, s2, s0};
    // Several names share a register, so their lifetimes must not overlap: count, resources,
    // variant_times_8 and value_64 are all s0, and bound is s3 like loop_end. Values in v0 and v1
    // are not kept across calls.
    constexpr Int step{v1}, done_yet{v0}, count{s0}, position{s2}, bound{s3}, resources{s0};
    constexpr Int variant_times_8{s0}, value_64{s0};  // s0 in step 0
    constexpr Int loop_end{s3}, shuttle_loop_end{s4}, sub_step{v1}, ground_speed{v0}, heading{v1}, spin{v0};
    constexpr Int counter_now{v1};  // the progress counter, read once for the test and the store
    constexpr Int wait{v0};         // the wait before the leap, read once for the test and the count down

    ROUTINE(0x8011CD30, 9) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8011CD54, 5);
        // Keeps a step of 5 or more from indexing past the jump table.
        if ((step = self->arrival_step()) >= step_count) goto leave;
        BLOCK(0x8011CD68, 7);
        JUMP(arrival_jump_table[step])
        CASE(0x8011CD84, 5) {
            // The counter has to be exactly 7 here, and exactly 8 for the leap; a later value does
            // not pass either test.
            if (stage_progress_counter != start_value) goto leave;
            BLOCK(0x8011CD98, 3);
            variant_times_8 = self->variant() * stop_entry_size;
            CALL(resident_rand(), 0x8011CDA4, 7);
            // The table offset must be used up before the next line, which writes value_64 into
            // the same register. value_64 comes out between 2048 and 2559.
            a1 = stop_table + variant_times_8;
            value_64 = (r & 0x1FF) + least_half_64;
            CALL(resident_80040D68(self, a1), 0x8011CDC0, 11);
            self->half_66() = half_66_value;
            self->half_64() = value_64;
            self->half_68() = half_68_value;
            self->half_6A() = half_6A_value;
            self->sub_step() = 0;
            ++self->arrival_step();
        }
        CASE(0x8011CDEC, 2) {
            CALL(resident_80043108(self), 0x8011CDF4, 2);
            if (!done_yet) goto leave;
            BLOCK(0x8011CDFC, 13);
            // Variant 0 sets bit 4 (0x10) and variant 3 sets bit 7 (0x80). The mask keeps the
            // shift count within the 32 bits of the word.
            progress_800BF850 |= 1 << ((self->variant() + progress_bit_offset) & 31);
            ++self->arrival_step();
        }
        CASE(0x8011CE30, 6) {
            RUN(0x8011CE48, 0x8011CE50, turn_at_random(6));
            JOIN(0x8011CE68, 4);
            if (stage_progress_counter != leap_value) goto leave;
            BLOCK(0x8011CE78, 2);
            CALL(resident_rand(), 0x8011CE80, 10);
            // The variant staggers the leaps: variant 0 waits 0 to 7 frames and variant 3 waits 6
            // to 13.
            self->launch_timer() = self->variant() * 2 + (r & 7);
            self->sub_step() = wait_and_launch;
            ++self->arrival_step();
        }
        CASE(0x8011CEA8, 4) {
            if ((sub_step = self->sub_step()) == wait_and_launch) {
                BLOCK(0x8011CEC8, 6);
                RUN(0x8011CEE0, 0x8011CEE8, turn_at_random(5));
                JOIN(0x8011CEFC, 4);
                // Tested before it is lowered, so a wait of 0 launches in this same frame and a
                // wait of 5 passes five frames first. The random turning above goes on meanwhile.
                if ((wait = self->launch_timer()) != 0) {
                    BLOCK(0x8011CF0C, 2);
                    self->launch_timer() = wait - 1;
                    goto leave;
                }
                RUN(0x8011CF14, 0x8011CF48, launch_with(leap_speed, leap_spread, 5));
                CALL(resident_rand(), 0x8011CF5C, 4);
                // Drawn after the launch, which overwrites s0. The burst therefore makes one or
                // two calls with effect 1539 before the one with 1541.
                count = r & 1;
                position = self->position();
                loop_end = -1;
                RUN(0x8011CF6C, 0x8011CFEC, burst(count, position, loop_end));
                JOIN(0x8011CFFC, 5);
                ++self->sub_step();
                goto leave;
            }
            JOIN(0x8011CEB8, 2);
            if (sub_step != flight) {
                BLOCK(0x8011CEC0, 2);
                goto leave;
            }
            RUN(0x8011D010, 0x8011D0D4, flight_step());
            if (!passed()) goto leave;
            JOIN(0x8011D0DC, 4);
            CALL(resident_80077C40(self, stage_z_motion_table, landing_entry), 0x8011D0EC, 2);
            CALL(resident_cos(landing_angle), 0x8011D0F4, 3);
            self->half_48() = v0;
            CALL(resident_sin(landing_angle), 0x8011D100, 3);
            self->half_4C() = -v0;
            CALL(resident_rand(), 0x8011D10C, 4);
            heading = direction_0_heading;
            // The first direction is drawn at random, and the heading is chosen to match it.
            if ((self->direction() = r & 1) != 0) {
                BLOCK(0x8011D11C, 1);
                heading = direction_1_heading;
            }
            JOIN(0x8011D120, 3);
            self->heading() = heading;
            self->burst_timer() = 0;
            CALL(resident_rand(), 0x8011D12C, 15);
            // For variant 3 this gives 12 to 43 frames before the first hop.
            self->ground_timer() = self->variant() * 4 + (r & ground_timer_mask);
            self->ground_speed() = first_ground_speed;
            self->sub_step() = on_ground;
            ++self->arrival_step();
            // Without this the first shuttling frame could take the present count for a change and
            // speed the hopper up at once.
            self->progress_seen() = stage_progress_counter;
        }
        CASE(0x8011D168, 7) {
            // Tested ahead of all movement, so the handover can come in the middle of a hop.
            if (stage_progress_counter >= hand_over_from) {
                RUN(0x8011D184, 0x8011D1D8, set_up_for_phase_1(self, resources, 38));
                self->phase() = at_home;
                self->arrival_step() = starting;
                goto leave;
            }
            BLOCK(0x8011D270, 5);
            counter_now = stage_progress_counter;
            // Any change adds 32 once, however far the counter has moved: after three changes seen
            // here the speed is 320 + 96 = 416.
            if (counter_now != self->progress_seen()) {
                BLOCK(0x8011D284, 5);
                self->ground_speed() += speed_up;
                self->progress_seen() = counter_now;
            }
            JOIN(0x8011D298, 4);
            if (self->direction()) {
                BLOCK(0x8011D2A8, 3);
                ground_speed = -self->ground_speed();
            } else {
                BLOCK(0x8011D2B4, 1);
                ground_speed = self->ground_speed();
            }
            JOIN(0x8011D2B8, 6);
            self->speed() = ground_speed;
            sub_step = self->sub_step();
            RUN(0x8011D2D0, 0x8011D2F4, section::pass_tree_of_three(sub_step));
            if (sub_step == on_ground) {
                BLOCK(0x8011D2FC, 2);
                CALL(resident_80041A1C(self, 1), 0x8011D304, 7);
                // While the countdown runs, the code still goes through vertical_motion, because a
                // hop launched at random may be under way with sub_step at on_ground.
                if (--self->ground_timer() != 0) goto vertical_motion;
                BLOCK(0x8011D320, 4);
                // Still in the air from a random hop: a second launch now would restart it in
                // mid-flight, so the landing is awaited first.
                if (self->vertical_speed() != 0) {
                    self->sub_step() = awaiting_landing;
                    goto vertical_motion;
                }
                RUN(0x8011D330, 0x8011D364, launch_with(hop_speed, hop_spread, 8));
                ++self->sub_step();
                goto vertical_motion;
            }
            if (sub_step == hop_with_spin) {
                BLOCK(0x8011D384, 2);
                if (self->variant() & 1) {
                    BLOCK(0x8011D38C, 5);
                    spin = self->spin() + spin_odd;
                } else {
                    BLOCK(0x8011D3A0, 1);
                    spin = self->spin() + spin_even;
                }
                JOIN(0x8011D3A4, 1);
                self->spin() = spin;
            }
            if (sub_step == hop_with_spin || sub_step == awaiting_landing) {
                JOIN(0x8011D3A8, 4);
                // This test comes before the frame's flight step, so a landing is noticed here one
                // frame later. For variant 2 the new wait is 32 to 63 frames.
                if (self->vertical_speed() == 0) {
                    BLOCK(0x8011D3B8, 2);
                    self->spin() = 0;
                    CALL(resident_rand(), 0x8011D3C0, 6);
                    self->sub_step() = on_ground;
                    self->ground_timer() = self->variant() * 16 + (r & 0x1F);
                }
            }
        vertical_motion:
            RUN(0x8011D3D8, 0x8011D49C, flight_step());
            if (passed()) {
                JOIN(0x8011D4A4, 5);
                CALL(resident_80077CFC(self, stage_z_motion_table, landing_entry, 4), 0x8011D4B8);
            }
            BLOCK(0x8011D4B8, 4);
            // Doubles as a flag: 0 means no bound was passed this frame; otherwise it holds the
            // stop's z, which is never 0.
            bound = 0;
            if (!self->direction()) {
                BLOCK(0x8011D4C8, 5);
                if (self->z() >= direction_0_bound) {
                    BLOCK(0x8011D4DC, 5);
                    self->z() = bound = direction_0_stop;
                    self->x() = direction_0_stop_x;
                }
            } else {
                BLOCK(0x8011D4F0, 5);
                if (self->z() < direction_1_bound) {
                    BLOCK(0x8011D504, 4);
                    self->z() = bound = direction_1_stop;
                    self->x() = direction_1_stop_x;
                    JOIN(0x8011D514, 1);
                }
            }
            JOIN(0x8011D518, 2);
            if (bound) RUN(0x8011D520, 0x8011D540, reverse());
            BLOCK(0x8011D544, 7);
            // Leaving here, or on the burst timer below, also skips the random reversal and the
            // random hop, so those can happen only in a frame with a burst.
            if (stage_progress_counter >= no_bursts_from) goto leave;
            BLOCK(0x8011D560, 7);
            // A timer of 20 lets the burst through on the 20th frame that reaches this line.
            if (--self->burst_timer() > 0) goto leave;
            BLOCK(0x8011D57C, 5);
            count = 0;
            // From 10 to 17 the burst has two calls with effect 1539 instead of one.
            if (stage_progress_counter >= double_bursts_from) {
                BLOCK(0x8011D590, 1);
                count = 1;
            }
            JOIN(0x8011D594, 4);
            position = self->position();
            // Kept in s4, not s3 as for the leap's burst, because bound lives in s3 and is read
            // again after this burst.
            shuttle_loop_end = -1;
            RUN(0x8011D5A4, 0x8011D624, burst(count, position, shuttle_loop_end));
            JOIN(0x8011D634, 2);
            CALL(resident_rand(), 0x8011D63C, 4);
            self->burst_timer() = burst_time + (r & burst_spread);
            CALL(resident_rand(), 0x8011D64C, 3);
            if ((r & 3) == 0) {
                BLOCK(0x8011D658, 2);
                // A hopper already turned at a bound this frame is left alone; a second reversal
                // would cancel the first and send it back toward that bound.
                if (!bound) RUN(0x8011D660, 0x8011D680, reverse());
            }
            BLOCK(0x8011D684, 4);
            // Only a standing hopper may start the extra hop, and then on about half of the draws.
            if (self->vertical_speed() != 0) goto leave;
            BLOCK(0x8011D694, 2);
            CALL(resident_rand(), 0x8011D69C, 3);
            if (r & 2) goto leave;
            // sub_step is left unchanged, unlike in the timed launch. From on_ground the hop is
            // flown without spin, and the ground timer keeps counting during it.
            RUN(0x8011D6A8, 0x8011D6DC, launch_with(hop_speed, hop_spread, 4));
        }
        END_JUMP
    leave:
        JOIN(0x8011D6EC, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::hopper

BODY(stage_z, func_8011CD30, stage_z::hopper::arrive());

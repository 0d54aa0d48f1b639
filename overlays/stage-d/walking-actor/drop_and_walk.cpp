// The workers of main state 1 for states 0 to 2: the wait for the parent, the drop onto the ground and the walk with
// its random hops.
#include "overlays/stage-d/walking-actor/walking_actor.h"

namespace stage_d::walking_actor {
namespace {

/// Sub-states of the drop.
enum : u8 { counting_down, count_ended };
/// Sub-states of the walk.
enum : u8 { idle, walk, wait, hop, range_check, repeated_hop };

// Indexed by the walk's sub-state, so its entries must stay in the order of the enum: idle, walk,
// wait, hop, range_check, repeated_hop.
constexpr Table<u32> walk_cases{0x80109BBC};
constexpr u32 walk_case_count = 6;
// The drop adds its speed of 20 to y whole, while the take-off speeds below are shifted right by 8
// in motion_step before they reach y.
constexpr int drop_time = 20, landed_speed = 2048, hop_landed_speed = 1024;
// In those finer units -4096 moves y by -16 a step and -5120 by -20. The accelerations are paired
// with them: 512 with -4096, 256 with -5120.
constexpr s16 speed_minus_4096 = -4096, speed_minus_5120 = -5120, acceleration_512 = 512, acceleration_256 = 256;

/// (actor): its walk along the direction vector, its rise or fall and, unless it is rising, its ground test.
constexpr Routine motion_step{0x80126AA8};

// Polls the parent's byte_5E on each run and changes nothing until it is 0. Then it loads the
// countdown and the fall speed together and hands over to drop, which starts on the next run. The
// sub-state is not written here, so drop depends on it already being counting_down.
Answer wait_for_parent() {
    constexpr Ref<WalkingActor> self{a0};

    ROUTINE(0x80127420, 6) {
        v0 = drop_time;  // also the speed of the drop
        if (self->parent_record()->byte_5E() != 0) goto out;
        BLOCK(0x80127438, 4);
        self->countdown() = v0;
        self->vertical_speed() = v0;
        v0 = 1;
        self->state() = dropping;
    out:
        JOIN(0x80127448, 2);
        return ret();
    }
}

// Falls by the vertical speed on each run until the ground test answers nonzero, then sets up the
// walk. The countdown runs beside the fall and does not hold it back: it just times one call of
// resident_80077B38. A landing may come before or after the count ends.
Answer drop() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<WalkingActor> self{s0};
    constexpr Int ground{s1}, sub_state{v1}, left{v0};

    ROUTINE(0x801266C8, 6) {
        frame.open();
        self = a0;
        CALL(resident_8004766C(self), 0x801266E0, 4);
        sub_state = self->sub_state();
        if (sub_state == counting_down) {
            BLOCK(0x80126700, 7);
            left = s16(self->countdown() - 1);
            self->countdown() = left;
            // A count of 20 passes here for 20 runs, with left going from 19 to 0, and the 21st
            // run reaches -1 and goes on to the call.
            if (s16(left) >= 0) goto fall;
            BLOCK(0x8012671C, 4);
            CALL(resident_80077B38(self, overlay_data_8014C808, b38_a2), 0x8012672C, 4);
            ++self->sub_state();
            goto fall;
        }
        BLOCK(0x801266F0, 2);
        // Any sub-state other than these two leaves without falling or testing the ground.
        if (sub_state == count_ended) goto fall;
        BLOCK(0x801266F8, 2);
        goto out;
    fall:
        JOIN(0x8012673C, 2);
        // behave calls the same routine again after its worker returns, so a run that gets here
        // makes the call twice.
        CALL(resident_80077B5C(self), 0x80126744, 8);
        v0 = self->y();
        self->y() = v0 + self->vertical_speed();
        CALL(resident_80049250(self, 0, ground_test_a2), 0x80126764, 3);
        ground = v0;
        // No contact yet: the state stays dropping and the next run falls further.
        if (ground == 0) goto out;
        BLOCK(0x80126770, 4);
        if (self->byte_01()) {
            BLOCK(0x80126780, 3);
            CALL(resident_80074590(call_152, call_152_a1, 0), 0x8012678C);
        }
        BLOCK(0x8012678C, 3);
        // Bit 0 of the ground answer picks on_ground. Any other nonzero answer takes air_state_4,
        // unlike motion_step, which wants bit 1 set for that state.
        if (ground & 1) {
            BLOCK(0x80126798, 2);
            CALL(resident_80049674(self), 0x801267A0, 2);
            self->air_state() = on_ground;
        } else {
            BLOCK(0x801267A8, 2);
            CALL(resident_80049760(self), 0x801267B0, 2);
            self->air_state() = air_state_4;
        }
        JOIN(0x801267B8, 5);
        CALL(resident_80077B38(self, overlay_data_8014C808, b38_a2), 0x801267CC, 15);
        self->walking_speed() = landed_speed;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->parameter_set(0) = 30;
        self->parameter_set(1) = 60;
        self->parameter_set(2) = 60;
        self->parameter_set(3) = 90;
        self->state() = walking;
        // The walk begins at its range check and not at idle, so the actor first moves at the
        // landing speed until the range result is -1.
        self->sub_state() = range_check;
    out:
        JOIN(0x80126808, 5);
        return frame.ret();
    }
}

// One run of the walk: the range result is taken first, then the sub-state picks the action. The
// usual course is range_check, repeated_hop, hop, idle. From there idle draws walk, wait or hop at
// random, and each of these ends in idle again.
Answer walk_and_hop() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<WalkingActor> self{s0};
    constexpr Int range{s1}, sub_state{v1}, n{v1}, left{v0};

    ROUTINE(0x8012681C, 6) {
        frame.open();
        self = a0;
        CALL(resident_80077B5C(self), 0x80126834, 2);
        CALL(run_range_test(self), 0x8012683C, 4);
        // range_test answers 1 for far, -1 for the middle band and 0 otherwise. The value is
        // measured before this run moves the actor, and the cases below use it as it was then.
        range = v0;
        if (self->byte_01()) {
            BLOCK(0x8012684C, 6);
            // Passes when the low five bits are zero, one value in 32, and the random bit then
            // halves the chance again.
            if ((scratch_1F80017C & 0x1F) == 0) {
                BLOCK(0x80126864, 2);
                CALL(resident_rand(), 0x8012686C, 3);
                if (v0 & 1) {
                    BLOCK(0x80126878, 3);
                    CALL(resident_80074590(call_152, call_152_a1, 0), 0x80126884);
                }
            }
        }
        BLOCK(0x80126884, 5);
        sub_state = self->sub_state();
        // The unsigned test also turns away anything past the table's six entries, so the jump
        // stays inside it.
        if (u32(sub_state) >= walk_case_count) goto out;
        BLOCK(0x80126898, 7);
        JUMP(walk_cases[sub_state])
        CASE(0x801268B4, 3) {  // idle: a random direction change and a random next sub-state
            if (s16(range) < 0) {
                BLOCK(0x801268C0, 2);
                CALL(resident_rand(), 0x801268C8, 3);
                if (v0 & 1) {
                    BLOCK(0x801268D4, 4);
                    // Directions are 0 and 1, so taking the value from 1 swaps them.
                    self->walking_direction() = 1 - self->walking_direction();
                }
            }
            JOIN(0x801268E4, 2);
            CALL(resident_rand(), 0x801268EC, 4);
            n = v0 & 15;
            // The draw of 0 to 15 is split as 0 to 3 for the walk, 4 to 9 for the wait and 10 to
            // 15 for the hop: 4, 6 and 6 chances in 16.
            if (u32(n) < 4) {
                BLOCK(0x801268FC, 5);
                ++self->sub_state();
                CALL(resident_rand(), 0x80126910, 3);
                // A count of n lasts n + 1 runs because the test below ends it at -1. The walk
                // thus takes 1 to 32 motion steps, and the wait 1 to 64 runs.
                self->countdown() = v0 & 31;
                goto out;
            }
            BLOCK(0x8012691C, 2);
            if (u32(n) < 10) {
                BLOCK(0x80126924, 2);
                self->sub_state() = wait;
                CALL(resident_rand(), 0x8012692C, 3);
                self->countdown() = v0 & 63;
                goto out;
            }
            BLOCK(0x80126938, 5);
            self->sub_state() = hop;
            // motion_step makes no ground test while the air state is rising. Without this store
            // the actor could be found on the ground it is leaving and the hop would end at once.
            self->air_state() = rising;
            CALL(resident_rand(), 0x8012694C, 3);
            if (v0 & 1) {
                BLOCK(0x80126958, 4);
                self->vertical_speed() = speed_minus_4096;
                self->vertical_acceleration() = acceleration_512;
                goto out;
            }
            BLOCK(0x80126968, 5);
            self->vertical_speed() = speed_minus_5120;
            self->vertical_acceleration() = acceleration_256;
            goto out;
        }
        CASE(0x8012697C, 4) {  // walk: the direction from the range result, a motion step, then the wait's countdown
            if (s16(range) >= 0) {
                BLOCK(0x8012698C, 4);
                // For a result of 0 or 1 the swap makes the direction equal to the result. A
                // result of -1 is kept out above, so the middle band keeps the present direction.
                if (self->walking_direction() != range) {
                    BLOCK(0x8012699C, 2);
                    self->walking_direction() = 1 - self->walking_direction();
                }
            }
            JOIN(0x801269A4, 2);
            // There is no exit after this step: control runs on into the wait's countdown, which
            // ends the walk as well.
            CALL(motion_step(self), 0x801269AC);
        }
        CASE(0x801269AC, 7) {  // wait, counting down
            left = s16(self->countdown() - 1);
            self->countdown() = left;
            if (s16(left) >= 0) goto out;
            BLOCK(0x801269C8, 2);
            self->sub_state() = idle;
            goto out;
        }
        CASE(0x801269D0, 2) {  // hop: the flight and motion steps until contact, then idle at the speed 1024
            CALL(ramp_step(self), 0x801269D8, 2);
            CALL(motion_step(self), 0x801269E0, 3);
            // Zero means still in flight, either rising or with no ground found. Any nonzero
            // ground answer ends the hop.
            if (u16(v0) == 0) goto out;
            BLOCK(0x801269EC, 3);
            if (s16(range) >= 0) {
                BLOCK(0x801269F8, 4);
                if (self->walking_direction() != range) {
                    BLOCK(0x80126A08, 2);
                    self->walking_direction() = 1 - self->walking_direction();
                }
            }
            JOIN(0x80126A10, 4);
            self->walking_speed() = hop_landed_speed;
            self->sub_state() = idle;
            goto out;
        }
        CASE(0x80126A20, 3) {  // range check: a hop for the range result -1, else a motion step
            if (s16(range) < 0) {
                BLOCK(0x80126A2C, 10);
                self->vertical_speed() = speed_minus_4096;
                self->vertical_acceleration() = acceleration_512;
                // With no walking speed the motion step adds nothing to x and z, so this hop and
                // the one after it go up and down on the spot. The speed returns as 1024 when the
                // second one lands.
                self->walking_speed() = 0;
                self->air_state() = rising;
                ++self->sub_state();
                goto out;
            }
            BLOCK(0x80126A54, 2);
            // The answer is ignored here; the approach goes on until the range result alone stops
            // it.
            CALL(motion_step(self), 0x80126A5C, 2);
            goto out;
        }
        CASE(0x80126A64, 2) {  // the repeated hop: on contact, the hop again
            CALL(ramp_step(self), 0x80126A6C, 2);
            CALL(motion_step(self), 0x80126A74, 3);
            if (u16(v0) != 0) {
                BLOCK(0x80126A80, 5);
                // The second hop runs in the ordinary hop sub-state, whose landing leads to idle.
                // The acceleration is not set again, so it stays at the value given for the first.
                self->sub_state() = hop;
                self->air_state() = rising;
                self->vertical_speed() = speed_minus_4096;
            }
            goto out;
        }
        END_JUMP
    out:
        JOIN(0x80126A94, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::walking_actor

// life.cpp reaches these three workers by the addresses in these names, so its Routine constants
// must agree with them.
BODY(stage_d, func_80127420, walking_actor::wait_for_parent());
BODY(stage_d, func_801266C8, walking_actor::drop());
BODY(stage_d, func_8012681C, walking_actor::walk_and_hop());

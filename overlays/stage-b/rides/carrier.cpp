// The carrier actor: of its five parts the last four, the rolling parts, turn as it travels. Its arrival ride brings
// the main actor 800 units along +z and throws it on an arc; its departure ride, once the main actor boards it again,
// rolls back along -z.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Both rides use rolling_speed and frame_counter, and each sets them afresh before it counts on
// them. The throw step, the velocity and the acceleration are in 256ths of a unit, so an
// acceleration of 512 adds 2 units per frame to the speed.
struct Carrier : Actor {
    // Kept apart from sub_state(), which steps through a ride: 0 is set-up, 1 the running arrival,
    // and the end of the arrival puts it back to 0.
    FIELD(u8, driver_sub_state, 0x05)      // in state 0
    FIELD(s16, frame_counter, 0x40)        // of the current timed step
    NESTED(ShortVector, throw_step, 0x48)  // per frame, each multiplied by 256 and added to the 16.16 position
    FIELD(s16, vertical_acceleration, 0x4E)
    FIELD(s16, vertical_velocity, 0x50)
    FIELD(s16, rolling_speed, 0x52)
    FIELD(s16, target_z, 0x60)
    FIELD(s16, standing_height, 0x84)  // at which the main actor stands on it, in the departure
};

/// The main state byte +4 once the carrier has arrived.
struct CarrierState {
    enum : u8 { standing_and_departure = 1 };
};

// A full turn of 4096 takes 4096 / 8 = 512 units of travel. At top speed a part turns 32 * 8 = 256
// per frame, a full turn in 16 frames.
constexpr int carrier_parts = 5, rolling_part_1 = 1, part_turn = 8;  // per unit of travel
// From rest the speed runs 2, 4, ... 32 and covers 272 units in 16 frames. The other 528 take 17
// frames at 32, so the arrival comes in the 33rd frame, 16 units past the target.
constexpr int arrival_distance = 800, acceleration = 2, top_speed = 32, call_id_153 = 153, call_id_154 = 154;
// The point from whose distances the throw's steps are taken.
constexpr int step_point_x = 5568, step_point_y = -8259, step_point_z = 3999;
// The counter's starts: a timed step ends when it reaches -1.
constexpr int flight_count_start = 32, count_down_start = 6, departure_count_start = 60;
constexpr u16 code_520 = 520;

// Set-up reads one entry per part, so the table must hold at least carrier_parts entries.
constexpr Array<PartDescription> carrier_part_table{0x801413C8};
constexpr Table<u32> arrival_table{0x80109EE0};
// These are the addresses that the BODY lines at the end bind to the two ride bodies; the driver
// calls the rides through them.
constexpr Routine arrival_sequence{0x8011ECB0}, departure_sequence{0x8011F0CC};

constexpr Frame large_frame{40, 16, s0, s1, s2, s3, ra};

/// RUN(first, first, ...)
Answer speed_up(Ref<Carrier> self) {
    // Both rides run this body at different addresses, so its own are relative. The step is added
    // first and then cut back: at 32 the speed becomes 34 and returns to 32. Callers run it before
    // they move the carrier, so the first frame already moves 2 units.
    SECTION(0) {
        if ((self->rolling_speed() += acceleration) > top_speed) {
            BLOCK(0, 1);
            self->rolling_speed() = top_speed;
        }
        return done();
    }
}

// Takes the speed as it stands, so it must follow speed_up in the frame. The direction is -1 for
// travel along +z and 1 for travel along -z; part 0 is left alone.
void turn_parts(Ptr<Carrier> self, s32 direction) {
    for (int i = rolling_part_1; i < carrier_parts; ++i)
        self->part(i)->angle_0C() += direction * part_turn * self->rolling_speed();
}

/// Once for each turn of rolling part 1. The others are never folded back. RUN(first, first + 0x14, ...)
Answer call_on_full_turn(Ref<Carrier> self) {
    SECTION(0) {
        BLOCK(0x00, 5);
        // The mask keeps the place within the turn but makes the angle non-negative in both
        // directions: -4224 becomes 3968, and 4096 becomes 0.
        self->part(rolling_part_1)->angle_0C() &= angle_mask;
        CALL(resident_80074590(call_id_153, 0, 0), 0x14, 2);
        return done();
    }
}

// ---- the arrival ----

void set_arrival_target(Ptr<Carrier> self) {
    // The carrier's placed z is the end of the ride and must be read before the carrier is moved
    // back: placed at 4000, it starts at 3200. The main actor is put on it at the same z, and the
    // record's point is copied last so that it gets the new y and z.
    const s32 z = self->z();
    ++self->sub_state();
    self->target_z() = z;
    self->z() = z - arrival_distance;
    main_actor->z() = z - arrival_distance;
    main_actor->y() = self->y() - main_actor->height_84();
    record_800E8008->point_08()->x() = main_actor->x();
    record_800E8008->point_08()->z() = main_actor->z();
    record_800E8008->point_08()->y() = main_actor->y();
}

/// The carrier has arrived: it is set at its target z, and the main actor's throw is set up from the distances to
/// x 5568, y -8259 and z 3999.
Answer throw_main_actor(Ref<Carrier> self) {
    constexpr Int distance{v0}, divisor{v1};

    SECTION(0x8011EDE0) {
        BLOCK(0x8011EDE0, 8);
        ++self->sub_state();
        // Takes away the overshoot of the last step; roll_forward then copies this z to the main
        // actor.
        self->z() = self->target_z();
        CALL(resident_80074590(call_id_154, 0, 0), 0x8011EE00, 9);
        take_over_main_actor(state_33);
        CALL(change_main_actor_state(20, 4), 0x8011EE24, 8);
        // The step is in 256ths of a unit per frame: with 320 units to go, 320 * 256 / 32 = 2560,
        // or 10 units. The counter runs from 32 to -1, so fly applies the step 33 times.
        distance = (step_point_x - main_actor->x()) * 256, divisor = flight_count_start;
        RUN(0x8011EE44, 0x8011EE5C, checked_divide(distance, divisor));
        JOIN(0x8011EE60, 15);
        self->throw_step()->x() = quotient();
        main_actor->contact() = 0;
        self->frame_counter() = flight_count_start;
        // From here the divisor is read back from frame_counter, so the counter must be set before
        // this line. Taking off height_84 aims the main actor's y at a stand on the step point.
        distance = (step_point_y - main_actor->y() - main_actor->height_84()) * 256, divisor = self->frame_counter();
        RUN(0x8011EE9C, 0x8011EEB4, checked_divide(distance, divisor));
        JOIN(0x8011EEB8, 8);
        self->throw_step()->y() = quotient();
        // The main actor's z is still that of the frame before, since roll_forward sets it to the
        // carrier's after this routine returns. Moving that assignment would change the step.
        distance = (step_point_z - main_actor->z()) * 256, divisor = self->frame_counter();
        RUN(0x8011EED8, 0x8011EEF0, checked_divide(distance, divisor));
        JOIN(0x8011EEF4, 8);
        self->throw_step()->z() = quotient();
        // The arc starts at -32 units per frame and gains 2 each frame. Over the 33 frames of the
        // flight it runs from -32 to 32 and adds up to 0, so the throw steps alone decide where
        // the flight ends.
        self->vertical_velocity() = -8192;
        self->vertical_acceleration() = 512;
        return done();
    }
}

Answer roll_forward(Ref<Carrier> self) {
    SECTION(0x8011EDB0) {
        RUN(0x8011EDB0, 0x8011EDB0, speed_up(self));
        JOIN(0x8011EDB4, 11);
        self->z() += self->rolling_speed();
        // The throw is set up in the frame of arrival, but the parts still turn below by the full
        // speed of that frame.
        if (self->z() >= self->target_z()) RUN(0x8011EDE0, 0x8011EEF4, throw_main_actor(self));
        JOIN(0x8011EF14, 34);
        main_actor->z() = self->z();
        turn_parts(self, -1);
        if (self->part(rolling_part_1)->angle_0C() <= -full_turn) RUN(0x8011EF9C, 0x8011EFB0, call_on_full_turn(self));
        return done();
    }
}

Answer fly(Ref<Carrier> self) {
    SECTION(0x8011F058) {
        // The step counts 256ths of a unit and the fine position 65536ths, hence the factor 256.
        // The y takes both the even step and the arc's velocity, which is added before it is
        // changed; swapping the two would shift the arc.
        main_actor->fine_x() += self->throw_step()->x() * 256;
        main_actor->fine_y() += self->throw_step()->y() * 256;
        main_actor->fine_z() += self->throw_step()->z() * 256;
        main_actor->fine_y() += self->vertical_velocity() * 256;
        self->vertical_velocity() += self->vertical_acceleration();
        if (--self->frame_counter() == -1) {
            BLOCK(0x8011F058, 8);
            self->frame_counter() = count_down_start;
            // Leads to the count-down because the sub-state has already gone from 3 to 4 when the
            // velocity turned positive, well before the counter ran out.
            ++self->sub_state();
            CALL(change_main_actor_state(22, 5), 0x8011F078);
        }
        BLOCK(0x8011F078, 2);
        main_actor->contact() = 0;
        return done();
    }
}

/// Answers 1 when the arrival is over or skipped, else 0.
Answer arrival_sequence_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Carrier> self{s0};
    constexpr Int sub_state{v1}, over{v0};
    constexpr int sub_state_count = 6;

    ROUTINE(0x8011ECB0, 11) {
        frame.open();
        self = a0, s1 = main_actor;
        sub_state = self->sub_state();
        // Keeps the jump within the table's six entries; a larger sub-state answers 0 and does
        // nothing.
        if (sub_state >= sub_state_count) goto under_way;
        BLOCK(0x8011ECDC, 7);
        JUMP(arrival_table[sub_state])
        CASE(0x8011ECF8, 5) {
            over = true;
            // A skipped arrival answers 1 before set_arrival_target has run, so the carrier stays
            // at its placed z and the main actor is not moved.
            if (progress_800BF871 != 0) goto finish;
            BLOCK(0x8011ED0C, 22);
            set_arrival_target(self);
        }
        CASE(0x8011ED64, 5) {
            // The carrier waits 800 units back, with the main actor on it, while this byte is
            // nonzero.
            if (progress_800BF80F) goto under_way;
            BLOCK(0x8011ED78, 5);
            self->rolling_speed() = 0;
            ++self->sub_state();
        }
        CASE(0x8011ED8C, 9) RUN(0x8011EDB0, 0x8011EFB0, roll_forward(self));
        CASE(0x8011EFB8, 4) {
            // The velocity is first positive after 17 steps, at -8192 + 17 * 512 = 512, so the
            // 18th frame of flight moves the sub-state on. That frame still flies.
            if (self->vertical_velocity() > 0) {
                BLOCK(0x8011EFC8, 4);
                ++self->sub_state();
            }
            JOIN(0x8011EFD8, 32);
            RUN(0x8011F058, 0x8011F078, fly(self));
        }
        // The falling half enters here, past the velocity test, so the sub-state is not raised
        // again in each frame.
        ALSO(0x8011EFD8);
        CASE(0x8011F080, 8) {
            // From 6 to -1 takes seven frames, after which the gate byte is cleared and the
            // arrival answers 1.
            if (--self->frame_counter() != -1) goto under_way;
            BLOCK(0x8011F0A0, 5);
            object_gate_byte = 0;
            self->contact() = 0;
            over = true;
            goto finish;
        }
        END_JUMP
    under_way:
        BLOCK(0x8011F0B4, 1);
        over = false;
    finish:
        JOIN(0x8011F0B8, 5);
        return frame.ret();
    }
}

// ---- the departure ----

struct Departure {
    // Stored in the same sub_state() byte as the arrival's steps, so the driver resets it between
    // the rides.
    enum : u8 { boarding_test, seating, rolling_back, keeping_z };
};

void seat_main_actor(Ptr<Carrier> self) {
    main_actor->y() = self->y() - (self->standing_height() + main_actor->height_62());
}

/// The carrier takes the main actor over when both contact flags are set, its z is not less than the main actor's, and
/// the main actor's +0x17B and progress bytes 0x800BF80D and 0x800BF839 are 0; boarded or not, the main actor's z is
/// set to the carrier's where it is less.
Answer test_boarding(Ref<Carrier> self) {
    SECTION(0x8011F130) {
        IF (AT(0x8011F130, 4, self->contact()), AND(0x8011F140, 4, main_actor->contact()),
            AND(0x8011F150, 6, self->z() >= main_actor->z()), AND(0x8011F168, 4, !main_actor->byte_17B()),
            AND(0x8011F178, 5, !progress_800BF80D), AND(0x8011F18C, 4, !progress_800BF839)) {
            BLOCK(0x8011F19C, 18);
            self->sub_state() = Departure::seating;
            object_gate_byte = object_gate_2;
            take_over_main_actor(state_33);
            seat_main_actor(self);
            CALL(change_main_actor_state(2, 6), 0x8011F1E4);
        }
        BLOCK(0x8011F1E4, 6);
        // Until boarding this stops the main actor from passing the carrier towards -z. In the
        // frame of boarding it makes the two equal: 3990 against a carrier at 4000 becomes 4000.
        if (main_actor->z() < self->z()) {
            BLOCK(0x8011F1FC, 2);
            main_actor->z() = self->z();
        }
        return done();
    }
}

Answer roll_back(Ref<Carrier> self) {
    constexpr Int heading{v0};

    SECTION(0x8011F24C) {
        BLOCK(0x8011F24C, 4);
        CALL(resident_angle_approach(quarter_turn, main_actor->heading(), 128), 0x8011F25C, 9);
        main_actor->heading() = heading;
        // Starting from 60, the carrier moves in 60 frames and stops in the 61st. It covers 272
        // units while speeding up and 44 * 32 = 1408 after that, 1680 in all. The heading above is
        // still updated in the last frame.
        if (--self->frame_counter() == -1) {
            BLOCK(0x8011F280, 16);
            scratch_1F800236 = 2;
            object_gate_byte = object_gate_2;
            progress_839_writes(code_520);
            self->sub_state() = Departure::keeping_z;
            CALL(resident_8005082C(0, 0, 0), 0x8011F2C0, 2);
            return done();
        }
        BLOCK(0x8011F2C8, 9);
        RUN(0x8011F2EC, 0x8011F2EC, speed_up(self));
        JOIN(0x8011F2F0, 37);
        // The carrier moves first and the main actor takes its new z, so the two stay level within
        // the frame.
        main_actor->z() = self->z() -= self->rolling_speed();
        turn_parts(self, 1);
        if (self->part(rolling_part_1)->angle_0C() >= full_turn) RUN(0x8011F384, 0x8011F398, call_on_full_turn(self));
        return done();
    }
}

Answer departure_sequence_body() {
    constexpr Ref<Carrier> self{s1};
    constexpr Int sub_state{s0};

    ROUTINE(0x8011F0CC, 12) {
        large_frame.open();
        self = a0, s2 = main_actor;
        sub_state = self->sub_state();
        RUN(0x8011F0FC, 0x8011F128, section::choose_tree<section::wide_tree_of_four>(sub_state, Departure::seating));
        SELECT(verdict())
        WHEN(Departure::boarding_test) RUN(0x8011F130, 0x8011F1FC, test_boarding(self));
        WHEN(Departure::seating) {
            BLOCK(0x8011F204, 16);
            seat_main_actor(self);
            // The arrival leaves its last speed here; without the reset the departure would start
            // at that speed instead of at 2.
            self->rolling_speed() = 0;
            self->frame_counter() = departure_count_start;
            self->sub_state() = Departure::rolling_back;
            CALL(resident_80074590(call_id_153, 0, 0), 0x8011F244, 2);
        }
        WHEN(Departure::rolling_back) RUN(0x8011F24C, 0x8011F398, roll_back(self));
        WHEN(Departure::keeping_z) {
            BLOCK(0x8011F3A0, 3);
            main_actor->z() = self->z();
        }
        JOIN(0x8011F3AC, 8);
        return large_frame.ret(0);
    }
}

// ---- its life ----

Answer set_up(Ref<Carrier> self) {
    constexpr Ref<Actor> slots{s0};  // the carrier, moved on so that part(0) is the slot to fill
    constexpr Cursor<PartDescription> entry{s1};
    constexpr Ref<Part> part{v0};
    constexpr Int i{s3};

    SECTION(0x8011F44C) {
        BLOCK(0x8011F44C, 7);
        self->part_count() = carrier_parts;
        // Tested before the first part is fetched, so set-up does not stop halfway through the
        // parts. A count of 4 sends the carrier to state_3, whose call comes in the next frame.
        if (object_stack_count < carrier_parts) {
            BLOCK(0x8011F468, 2);
            self->main_state() = Life::state_3;
            return done();
        }
        BLOCK(0x8011F470, 16);
        self->byte_09() = carrier_parts;
        self->size_value_80() = 220;
        self->size_value_82() = 440;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->standing_height() = 0;
        self->size_value_86() = 128;
        BLOCK(0x8011F4B0, 3);
        slots = self, entry = carrier_part_table, i = 0;
        do {
            JOIN(0x8011F4BC, 2);
            CALL(resident_8007AAE8(), 0x8011F4C4, 29);
            // The new part is in v0, where calls leave their answers, so it must be stored before
            // the next call.
            slots->part(0) = part;
            place_part(part, entry);
            CALL(resident_80051B04(part, stage_b_assets::set_up_argument, entry->half_08()), 0x8011F538, 5);
            // The slots are 4-byte pointers, so each step makes part(0) the carrier's next slot:
            // on the third pass it is the carrier's part 2.
            slots += 4, ++entry;
        } while (++i < self->part_count());
        BLOCK(0x8011F54C, 2);
        CALL(resident_8004766C(self), 0x8011F554, 2);
        CALL(resident_80048750(self), 0x8011F55C, 8);
        self->heading() = scratch_1F8001A0;
        // The driver has already read its sub-state for this frame, so the arrival starts in the
        // next one.
        ++self->driver_sub_state();
        return done();
    }
}

Answer set_up_and_arrival(Ref<Carrier> self) {
    enum DriverSubState { setting_up, arrival_running };
    constexpr Int sub_state{v1}, arrival_over{v0};

    SECTION(0x8011F42C) {
        BLOCK(0x8011F42C, 4);
        sub_state = self->driver_sub_state();
        PASS(0x8011F43C, 2, sub_state != setting_up);
        PASS(0x8011F444, 2, sub_state > arrival_running);
        SELECT(sub_state)
        WHEN(setting_up) RUN(0x8011F44C, 0x8011F55C, set_up(self));
        WHEN(arrival_running) {
            BLOCK(0x8011F57C, 2);
            CALL(arrival_sequence(self), 0x8011F584, 2);
            if (arrival_over) {
                BLOCK(0x8011F58C, 3);
                self->main_state() = CarrierState::standing_and_departure;
                self->driver_sub_state() = 0;
                // A finished arrival leaves 5 here, which matches no step of the departure, so
                // without this reset boarding would never be tested.
                self->sub_state() = Departure::boarding_test;
            }
            JOIN(0x8011F598, 2);
            CALL(resident_8007778C(self), 0x8011F5A0, 2);
            CALL(resident_800517F8(self), 0x8011F5A8, 2);
        }
        return done();
    }
}

Answer carrier() {
    constexpr Ref<Carrier> self{s2};
    constexpr Int main_state{v1}, test_answer{v0};

    ROUTINE(0x8011F3CC, 11) {
        large_frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8011F3F8, 0x8011F424, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8011F42C, 0x8011F5A8, set_up_and_arrival(self));
        WHEN(CarrierState::standing_and_departure) {
            BLOCK(0x8011F5B0, 2);
            CALL(departure_sequence(self), 0x8011F5B8, 2);
            CALL(resident_8007778C(self), 0x8011F5C0, 2);
            if (test_answer) {
                BLOCK(0x8011F5C8, 2);
                CALL(resident_800517F8(self), 0x8011F5D0);
            }
            BLOCK(0x8011F5D0, 2);
            // Cleared after the departure has read it, so a contact counts for one frame and must
            // be set again for the next.
            self->contact() = 0;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8011F5D8, 2);
            CALL(resident_8007A624(self), 0x8011F5E0);
        }
        BLOCK(0x8011F5E0, 7);
        return large_frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8011ECB0, arrival_sequence_body());
BODY(stage_b, func_8011F0CC, departure_sequence_body());
BODY(stage_b, func_8011F3CC, carrier());

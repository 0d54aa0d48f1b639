// The event actor's throw state and its aiming step.
#include "overlays/stage-b/event-actor/event_actor.h"

namespace stage_b::event_actor {
namespace {

namespace aiming {

enum AimResult { aim_1 = 1, aim_2 = 2 };
// Both limits apply to the component after its shift by 4. The first is tested before any
// correction, the second on the final value.
constexpr int steep_from = 180, aim_2_from = 128;  // of the held record's vertical component
constexpr int call_142 = 142, speed_0x3400 = 0x3400;

// The throw state keeps self in s0, but here s0 holds the held record. The frame therefore saves
// both registers, and self is taken again from a0.
constexpr Ref<EventActor> self{s1};
constexpr Ref<HeldRecord> held_record{s0};

/// The vertical part from the pitch toward ref_position, with a random correction, or the steep variant.
Answer choose_vertical() {
    constexpr Int random{v0};

    SECTION(0x80132BC0) {
        BLOCK(0x80132BC0, 18);
        CALL(measure_distance_between(held_record, ref_position), 0x80132C08, 9);
        // The pitch comes from the height difference over the distance. The angle is negated for
        // the sine and the sine negated again, so the component takes the sign of ref_position's y
        // minus the record's y.
        CALL(resident_atan2(s16(ref_position->y() - held_record->y()), s16(v0)), 0x80132C2C, 2);
        CALL(resident_sin(-v0), 0x80132C34, 8);
        if ((held_record->vertical_component() = -v0 >> 4) >= steep_from) {
            BLOCK(0x80132C54, 2);
            CALL(resident_rand(), 0x80132C5C, 3);
            // Seven times in eight a steep throw is made steeper: components 200 and 160 become
            // 400 and 40. The eighth falls through to the ordinary correction.
            if (random & 7) {
                BLOCK(0x80132C68, 12);
                held_record->vertical_component() <<= 1;
                held_record->x_component() >>= 2;
                held_record->z_component() >>= 2;
                return done();
            }
        }
        BLOCK(0x80132C98, 2);
        CALL(resident_rand(), 0x80132CA0, 5);
        // Adds between -70 and 185, so the correction leans towards larger values: 100 can end
        // anywhere from 30 to 285.
        held_record->vertical_component() += (random & 0xFF) - 70;
        return done();
    }
}

/// Answers the aim result: 1 for a vertical part below 128, 2 otherwise.
Answer aiming_step() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int side{v0}, aim_result{v0};

    ROUTINE(0x80132B14, 11) {
        frame.open();
        self = a0;
        held_record = self->held_record();
        // The horizontal parts have to be written before choose_vertical, which may divide them by
        // 4.
        CALL(resident_cos(self->heading()), 0x80132B40, 5);
        aim_held_x(held_record, v0);
        CALL(resident_sin(self->heading()), 0x80132B54, 19);
        aim_held_z(held_record, v0);
        s2 = s3 = scratchpad;
        CALL(measure_direction_between(self, ref_position), 0x80132BA0, 4);
        CALL(measure_side(self, v0 & angle_mask), 0x80132BB0, 4);
        // The pitch is used only if ref_position lies on the side the actor faces. Otherwise the
        // throw goes level along the heading, with result 1.
        if (side == self->side_flag()) {
            RUN(0x80132BC0, 0x80132CA0, choose_vertical());
            JOIN(0x80132CB4, 5);
            // Tested after the random correction, so the same pitch can give either result: 100 -
            // 70 = 30 gives 1, and 100 + 185 = 285 gives 2.
            aim_result = held_record->vertical_component() < aim_2_from ? aim_1 : aim_2;
            PASS(0x80132CC8, 2, aim_result == aim_2);
        } else {
            BLOCK(0x80132CD0, 1);
            held_record->vertical_component() = 0;
            aim_result = aim_1;
        }
        JOIN(0x80132CD4, 5);
        // Stored before the next call, which may overwrite v0. The return value is read back from
        // this field, and the release step compares against it later.
        self->aim_result() = aim_result;
        CALL(resident_80074590(call_142, 0, 0), 0x80132CE8, 10);
        // The speed is set already at the aim. The release step only changes the record's state.
        held_record->speed() = speed_0x3400;
        return frame.ret(self->aim_result());
    }
}

}  // namespace aiming

constexpr int step_count = 7, delay_base = 4, wait_30 = 30, wait_60 = 60;
constexpr Table<u32> event_actor_throw_table{0x8010A218};
constexpr Routine spawn_held_actor{0x80138998}, aiming_step{0x80132B14};

constexpr Ref<EventActor> self{s0};

// Drops the actor's hold on the record without touching the record itself, so anything meant for
// the record must be written first.
void clear_held_record() {
    self->held_flag() = false;
    self->held_record() = nullptr;
}

/// The loss check: fails, and goes back to the watch state, if the held flag or the held-record word is 0.
Answer check_held_record() {
    // When the answer is false, the actor has already been put back to watching at sub-state 0, so
    // the caller must leave its state fields alone.
    constexpr Int still_held{v0};

    SECTION(0x80132DA4) {
        if (self->held_flag()) {
            BLOCK(0x80132DA4, 4);
            still_held = true;
            if (self->held_record()) goto checked;
            BLOCK(0x80132DB4, 1);
        }
        JOIN(0x80132DB8, 5);
        clear_held_record();
        CALL(call_with_8(self, value_0), 0x80132DCC, 3);
        self->sub_state() = 0;
        self->state() = watching;
        still_held = false;
    checked:
        JOIN(0x80132DD8, 2);
        return done(still_held);
    }
}

/// The early end: passes unless main_actor's state byte is 1: then resident_80041768 with 1, a wait of 60 calls and the
/// waiting sub-state.
Answer early_end() {
    constexpr int watch_waiting = 1, state_byte_1 = 1;

    SECTION(0x80132F38) {
        // With 1 the answer is false, nothing is changed and the throw goes on. With any other
        // value the answer is true, and the caller has to leave for the watch state.
        if (main_actor->state_byte() == state_byte_1) return done(false);
        BLOCK(0x80132F38, 3);
        CALL(resident_80041768(self, value_1, 4), 0x80132F44, 4);
        self->timer() = wait_60;
        // This is a sub-state of the watch state, although the state byte still says throwing
        // until the caller's jump to watch changes it.
        self->sub_state() = watch_waiting;
        return done(true);
    }
}

Answer throw_state() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int step{v1}, value{a1};

    ROUTINE(0x80132D10, 10) {
        frame.open();
        self = a0;
        step = self->sub_state();
        // A step outside the table does nothing in this call.
        if (step >= step_count) goto finish;
        BLOCK(0x80132D38, 7);
        JUMP(event_actor_throw_table[step])
        CASE(0x80132D54, 4) {  // resident_80041768 with 3
            value = value_3;
            goto call_80041768;
        }
        CASE(0x80132D64, 4) {  // create the held record
            if (self->byte_79() != 1) goto finish;
            BLOCK(0x80132D74, 2);
            CALL(spawn_held_actor(self, 0), 0x80132D7C, 2);
            self->held_record() = v0;
            // A failed creation still moves on a step. The next call's check_held_record then
            // finds the flag at 0 and returns the actor to watching.
            if (v0) {
                BLOCK(0x80132D84, 2);
                self->held_flag() = true;
            } else {
                BLOCK(0x80132D8C, 2);
                self->held_flag() = false;
            }
            goto next_step;
        }
        CASE(0x80132D94, 4) {  // until the held record is ready
            RUN(0x80132DA4, 0x80132DD8, check_held_record());
            IF (passed(), AND(0x80132DE0, 6, self->held_record()->state() == held_ready)) {
                BLOCK(0x80132DF8, 2);
                CALL(resident_rand(), 0x80132E00, 7);
                // Gives 4 to 19 calls before the aim, so throws do not follow a fixed rhythm.
                self->timer() = delay_base + (v0 & 15);
                ++self->sub_state();
            }
        }
        CASE(0x80132E1C, 4) {  // the delay, then the aim
            RUN(0x80132E2C, 0x80132E60, check_held_record());
            // The loss check comes first, so the timer runs and the aim follows only while there
            // is a record to aim.
            IF (passed(), AND(0x80132E68, 7, --self->timer() == 0)) {
                BLOCK(0x80132E84, 3);
                CALL(call_with_8(self, value_4), 0x80132E90, 2);
                CALL(aiming_step(self), 0x80132E98, 2);
                goto next_step;
            }
        }
        CASE(0x80132EA0, 4) {  // the release
            RUN(0x80132EB0, 0x80132EE4, check_held_record());
            IF (passed(), AND(0x80132EEC, 7, self->aim_result() == self->record_38()->half_02())) {
                BLOCK(0x80132F08, 7);
                // The state is written through the record word, so this must come before
                // clear_held_record sets that word to null.
                self->held_record()->state() = held_released;
                clear_held_record();
                step = self->sub_state();
                goto store_next_step;
            }
        }
        CASE(0x80132F24, 5) {  // until +0x79 is 1
            RUN(0x80132F38, 0x80132F44, early_end());
            if (passed()) goto watch;
            BLOCK(0x80132F54, 4);
            if (self->byte_79() != 1) goto finish;
            BLOCK(0x80132F64, 3);
            // Set before the shared call below, for the countdown of the step that follows.
            self->timer() = wait_30;
            value = value_0;
        call_80041768:
            // Two steps meet here with their own value already in a1, and both then advance by
            // one.
            JOIN(0x80132F70, 2);
            CALL(resident_80041768(self, value, value_8), 0x80132F78);
        next_step:
            BLOCK(0x80132F78, 1);
            // Read again from the actor, because v1 does not survive the calls made on the way
            // here.
            step = self->sub_state();
        store_next_step:
            JOIN(0x80132F7C, 4);
            self->sub_state() = step + 1;
        }
        CASE(0x80132F8C, 5) {  // the 30 calls
            RUN(0x80132FA0, 0x80132FAC, early_end());
            if (passed()) goto watch;
            BLOCK(0x80132FBC, 7);
            // The timer starts at 30, so the first 29 calls stop here and the 30th goes back to
            // watching.
            if (--self->timer() > 0) goto finish;
            BLOCK(0x80132FD8, 1);
            self->sub_state() = 0;
        watch:
            // The early end jumps past the reset above, which keeps the waiting sub-state it has
            // just written.
            JOIN(0x80132FDC, 1);
            self->state() = watching;
        }
        END_JUMP
    finish:
        JOIN(0x80132FE0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::event_actor

// The address in each name matches the Routine constant used to call that body, here and in the
// behaviour's file.
BODY(stage_b, func_80132B14, event_actor::aiming::aiming_step());
BODY(stage_b, func_80132D10, event_actor::throw_state());

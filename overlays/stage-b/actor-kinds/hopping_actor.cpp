// The hopping actor: it falls from where it was made, lands, waits a random time and takes off again, until a landing
// test that answers 2 while the scratchpad state field holds 7, or a long absence, ends it.
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"
#include "game/state_2_or_3.h"

namespace {

using namespace stage_b_assets;
using namespace stage_objects;

struct HoppingActor : TableSetUpActor {
    FIELD(u8, motion_phase, 0x05)
    FIELD(u8, air_stage, 0x06)  // within the air phase
    FIELD(s16, half_0E, 0x0E)
    FIELD(s16, vertical_acceleration, 0x50)
    FIELD(s16, absence_timer, 0x60)
    FIELD(s16, absence_countdown, 0x62)
    FIELD(s16, take_off_toggle, 0x64)
    FIELD(s16, animation_counter, 0x66)
};

/// Values of Actor::main_state.
enum Lifecycle { set_up_state, running, finishing, handed_over };

// The order matters: the end of the wait goes from waiting to ready by an increment.
enum MotionPhase { waiting, ready, in_air };
enum AirStage { rising, falling };
enum AbsenceTimer { idle, counting };

constexpr int value_3 = 3, value_66 = 66, spawner_stop_bit = 0x08;  // in progress_800BF936
// At 256 a call, a speed of -5120 reaches 0 after 20 calls. The moves are -20, -19 and so on to
// -1, so a hop takes y 210 units from its start before it falls.
constexpr int take_off_speed = -5120, air_acceleration = 256, speed_limit = 8192, value_7 = 7;
// The mask gives 0 to 63, so a wait lasts 30 to 93 calls.
constexpr int wait_base = 30, wait_mask = 0x3F, absence_countdown_start = 90;
constexpr int landing = 1, landing_with_state_test = 2, state_7 = 7;

constexpr Ref<HoppingActor> self{s0};

/// Clears the instance flag, which lets the spawner make a new one, and ends.
void end_itself() {
    instance_flag = false;
    self->main_state() = handed_over;
}

Answer set_up() {
    SECTION(0x80139934) {
        BLOCK(0x80139934, 17);
        self->main_state() = running;
        self->byte_0B() = set_up_16;
        self->byte_0D() = 0;
        self->half_5A() = 0;
        self->byte_08() = 0;
        self->half_5C() = 0;
        self->byte_5E() = 0;
        self->byte_03() = value_3;
        CALL(call_80077B38_with_table(self, value_3), 0x80139978, 3);
        self->byte_47() = 0;
        CALL(resident_8004766C(self), 0x80139984, 19);
        set_size_values(self, 30, 60, 60, 90);
        self->vertical_acceleration() = air_acceleration;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->vertical_speed() = 0;
        // Starting in the falling stage at speed 0 makes the actor drop from where it was made,
        // with no take-off first.
        self->motion_phase() = in_air;
        self->air_stage() = falling;
        self->absence_timer() = idle;
        self->take_off_toggle() = false;
        // At 0 the counter keeps run() from calling resident_80077B5C until the first landing sets
        // it to 1.
        self->animation_counter() = 0;
        self->flag_29() = 0;
        return done();
    }
}

void take_off() {
    self->motion_phase() = in_air;
    self->vertical_speed() = take_off_speed;
    const s16 counter_start = self->half_0E();
    self->air_stage() = rising;
    self->vertical_acceleration() = air_acceleration;
    // move() counts this down, so the animation call stops partway if the hop outlasts the
    // counter: a half_0E of 7 allows 6 more calls.
    self->animation_counter() = counter_start - 1;
}

void move() {
    // The old speed is used for the move, and its low 8 bits are dropped; acceleration takes
    // effect on the next call.
    self->y() += self->vertical_speed() >> 8;
    self->vertical_speed() += self->vertical_acceleration();
    if (self->animation_counter() != 0) --self->animation_counter();
}

Answer test_landing() {
    constexpr Int landing_answer{v0};

    SECTION(0x80139B20) {
        BLOCK(0x80139B20, 9);
        // A nonzero flag counts as a plain landing and skips the resident test, so this path can
        // never give the answer 2 that may end the actor.
        if (self->flag_29()) {
            landing_answer = landing;
        } else {
            CALL(resident_80049250(self, 0, 30), 0x80139B44);
        }
        BLOCK(0x80139B44, 3);
        // Bits 8 to 11 are compared, so 0x0700 matches. An answer of 2 in another state falls
        // through to the ordinary landing.
        if (landing_answer == landing_with_state_test && (scratch_1F8001A6 >> 8 & 0xF) == state_7) {
            BLOCK(0x80139B70, 4);
            end_itself();
        } else if (landing_answer) {
            BLOCK(0x80139B80, 2);
            self->motion_phase() = waiting;
            CALL(resident_rand(), 0x80139B88, 5);
            self->wait_counter() = (v0 & wait_mask) + wait_base;
            // Only move() lowers the counter, so the 1 set here keeps the animation call going
            // through the waiting and ready phases.
            self->animation_counter() = 1;
        }
        JOIN(0x80139B9C, 6);
        // Capped after each landing test, so a fall covers at most 32 units a call.
        if (self->vertical_speed() > speed_limit) self->vertical_speed() = speed_limit;
        return done();
    }
}

void count_absence() {
    switch (word(self->absence_timer())) {
        case idle:
            if (self->presence()) break;
            self->absence_timer() = counting;
            self->absence_countdown() = absence_countdown_start;
            break;
        case counting:
            if (self->presence()) {
                // A return at any point drops the count, and the next absence starts again from
                // 90.
                self->absence_timer() = idle;
            } else if (--self->absence_countdown() < 0) {
                end_itself();
            }
            break;
    }
}

Answer run() {
    SECTION(0x801399D0) {
        BLOCK(0x801399D0, 4);
        if (self->animation_counter() != 0) {
            BLOCK(0x801399E0, 2);
            CALL(resident_80077B5C(self), 0x801399E8, 8);
            // The toggle flips before the phase is handled, so a ready actor can take off in the
            // same call. take_off() does not clear it; only another 7 does.
            if (self->half_0E() == value_7) self->take_off_toggle() ^= 1;
        }
        JOIN(0x80139A08, 2);
        CALL(resident_8004766C(self), 0x80139A10, 10);
        SELECT(self->motion_phase())
        WHEN(waiting) {
            BLOCK(0x80139A50, 7);
            if (--self->wait_counter() == 0) ++self->motion_phase();
        }
        WHEN(ready) {
            BLOCK(0x80139A7C, 8);
            if (self->take_off_toggle()) take_off();
        }
        WHEN(in_air) {
            BLOCK(0x80139AB4, 24);
            move();
            SELECT(self->air_stage())
            WHEN(rising) {
                if (self->vertical_speed() >= 0) self->air_stage() = falling;
            }
            WHEN(falling) RUN(0x80139B20, 0x80139B9C, test_landing());
        }
        JOIN(0x80139BB4, 2);
        CALL(resident_8007778C(self), 0x80139BBC, 14);
        count_absence();
        // Cleared whatever the phase, so a flag that is set while the actor is not falling is not
        // kept for a later landing.
        self->flag_29() = 0;
        return done();
    }
}

Answer hopping_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x801398DC, 11) {
        frame.open();
        self = a0;
        s1 = 1;
        SELECT(self->main_state())
        WHEN(set_up_state) RUN(0x80139934, 0x80139984, set_up());
        // When run() ends the actor, the rest of its steps still happen in that call, and the
        // hand-over follows on the next.
        WHEN(running) RUN(0x801399D0, 0x80139BBC, run());
        WHEN(finishing) {
            BLOCK(0x80139C40, 8);
            // Until this test passes, the state repeats with only the call below it. This ending
            // also sets the spawner's stop bit, which end_itself() leaves alone.
            if (in_state_2_or_3(self)) {
                BLOCK(0x80139C60, 8);
                instance_flag = false;
                progress_800BF936 |= spawner_stop_bit;
                CALL(resident_8004D4C4(value_66, 1), 0x80139C80, 2);
                CALL(resident_8004B0D8(self), 0x80139C88, 2);
                self->main_state() = handed_over;
            }
            JOIN(0x80139C90, 2);
            CALL(resident_8007778C(self), 0x80139C98, 2);
        }
        WHEN(handed_over) {
            BLOCK(0x80139CA0, 2);
            CALL(resident_8007A624(self), 0x80139CA8);
        }
        BLOCK(0x80139CA8, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801398DC, hopping_actor());

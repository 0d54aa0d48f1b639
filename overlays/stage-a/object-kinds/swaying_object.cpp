// The swaying object: it sways to and fro along a fixed direction and pauses at each end, until it is taken.
#include "overlays/stage-a/object-kinds/object_record.h"

namespace {

using namespace stage_a_objects;

// set_up and sway only read or ignore the three direction factors, so they must be in the record
// before the first sway.
struct SwayingObject : ObjectRecord {
    FIELD(u8, sway_sub_state, 0x05)
    FIELD(s16, direction_x, 0x48)  // the sway direction: the x, y and z factors of the speed
    FIELD(s16, direction_y, 0x4A)
    FIELD(s16, direction_z, 0x4C)
    FIELD(s16, phase, 0x4E)
};

// The order matters: sway goes from swaying to pausing by an increment, and run goes back by a
// decrement.
enum SwaySubState { starting, swaying, pausing };

/// Its main state 2, which code outside this routine sets.
struct SwayingState {
    enum : u8 { taken = 2 };
};

// This taken is a progress bit, 0x04. The main state of the same name is SwayingState::taken,
// which is 2.
constexpr int argument_a2 = 10, taken_argument = 60, taken = 0x04;  // in progress_800BFA49
constexpr int phase_step = 32, speed_factor = 12, y_step = 8, pause_time = 30;

constexpr Ref<SwayingObject> self{s0};
constexpr Int test_answer{v0};

Answer set_up() {
    SECTION(0x8012D668) {
        BLOCK(0x8012D668, 8);
        // Set-up thus runs once. It does not write sway_sub_state, so the first run starts from
        // the value already in the record.
        self->main_state() = Life::running;
        self->resource() = resource_ptr_table[shared_resource_word];
        CALL(resident_80077B38(self, table_801486EC, argument_a2), 0x8012D688, 17);
        self->byte_0B() = table_set_up_actor::set_up_16;
        self->half_80() = 32;
        self->half_82() = 64;
        self->half_84() = 48;
        self->flags_0D() = 0;
        self->half_5C() = 0;
        self->half_5A() = 0;
        self->byte_47() = 0;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->half_86() = 112;
        CALL(resident_8004766C(self), 0x8012D6CC, 2);
        CALL(resident_80049674(self), 0x8012D6D4, 2);
        return done();
    }
}

Answer sway() {
    constexpr Int cosine{v0}, speed{a1}, step_x{a2}, step_y{v0}, step_z{a3};

    SECTION(0x8012D730) {
        JOIN(0x8012D730, 7);
        // The phase advances before the cosine is taken, so the first sway after starting uses
        // phase 32, not 0.
        CALL(resident_cos(self->phase() += phase_step), 0x8012D74C, 14);
        // Three quarters of the cosine: 256 gives 3072 >> 4, which is 192.
        self->speed() = cosine * speed_factor >> 4;
        speed = self->speed();
        step_x = mul(self->direction_x(), speed);
        PASS(0x8012D784, 1, speed < 0);
        JOIN(0x8012D788, 21);
        // The absolute value keeps the y step's direction the same on both halves of the sway,
        // while the x and z steps reverse with the sign of the speed.
        step_y = mul(self->direction_y(), abs(speed));
        step_z = mul(self->direction_z(), speed);  // all three steps before the moves
        self->fine_y() += step_y;
        self->fine_x() += step_x;
        self->y() += y_step;
        self->fine_z() += step_z;
        CALL(resident_8004766C(self), 0x8012D7DC, 8);
        CALL(test_range_86_less_84(self), 0x8012D7FC, 4);
        // The end of a sway is found by the scaled speed being exactly 0. A cosine of 0 or 1 gives
        // that (12 >> 4 is 0), while 2 gives 1 and -1 gives -1, so changing the phase step or the
        // factor can make the pause fail to occur.
        if (self->speed() == 0) {
            BLOCK(0x8012D80C, 5);
            self->countdown() = pause_time;
            ++self->sway_sub_state();
        }
        return done();
    }
}

Answer run() {
    constexpr Int sub_state{v1};

    SECTION(0x8012D6DC) {
        BLOCK(0x8012D6DC, 2);
        CALL(resident_8007778C(self), 0x8012D6E4, 2);
        // A zero answer skips everything else for this call, the closing resident_80077B5C
        // included; phase and countdown stand still meanwhile.
        if (!test_answer) return done();
        BLOCK(0x8012D6EC, 4);
        sub_state = self->sway_sub_state();
        RUN(0x8012D6FC, 0x8012D71C, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(starting, swaying) {
            // starting does its resets and then sways in the same call, so no call is spent on it
            // alone.
            if (sub_state == starting) {
                BLOCK(0x8012D724, 3);
                self->sway_sub_state() = swaying;
                self->speed() = 0;
                self->phase() = 0;
            }
            RUN(0x8012D730, 0x8012D80C, sway());
        }
        WHEN(pausing) {
            // A countdown of 30 ends on the 31st pausing call, when it drops from 0 to -1.
            IF (AT(0x8012D820, 8, --self->countdown() == -1)) {
                BLOCK(0x8012D840, 6);
                // Back to swaying and not to starting, so the phase is kept and the sway goes on
                // from the end it had reached.
                --self->sway_sub_state();
                // Switches between 0 and 1 at the end of each pause, from the 0 that set_up
                // stores.
                self->byte_47() = 1 - self->byte_47();
            }
        }
        JOIN(0x8012D858, 2);
        CALL(resident_80077B5C(self), 0x8012D860, 2);
        return done();
    }
}

Answer taken_test() {
    SECTION(0x8012D868) {
        BLOCK(0x8012D868, 2);
        CALL(resident_8007778C(self), 0x8012D870, 2);
        // The answer governs only this one call; the taken test below follows either way.
        if (test_answer) {
            BLOCK(0x8012D878, 2);
            CALL(resident_80077B5C(self), 0x8012D880);
        }
        BLOCK(0x8012D880, 4);
        RUN(0x8012D890, 0x8012D898, is_taken_state(self));
        if (!passed()) return done();
        BLOCK(0x8012D8A0, 3);
        CALL(resident_8004D4C4(taken_argument, 1), 0x8012D8AC, 2);
        CALL(resident_8004B0D8(self), 0x8012D8B4, 9);
        // Recorded only after the test has passed. A call that fails it returns above with the
        // main state unchanged and tries again next time.
        progress_800BFA49 |= taken;
        self->main_state() = Life::retiring;
        return done();
    }
}

Answer swaying_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x8012D610, 9) {
        frame.open();
        self = a0;
        s1 = 1;
        // Chosen from the value read here, so a new main state stored by an arm is acted on by the
        // next call.
        main_state = self->main_state();
        RUN(0x8012D634, 0x8012D660, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8012D668, 0x8012D6D4, set_up());
        WHEN(Life::running) RUN(0x8012D6DC, 0x8012D860, run());
        WHEN(SwayingState::taken) RUN(0x8012D868, 0x8012D8B4, taken_test());
        WHEN(Life::retiring) {
            BLOCK(0x8012D8D8, 2);
            CALL(resident_8007A624(self), 0x8012D8E0);
        }
        BLOCK(0x8012D8E0, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012D610, swaying_object());

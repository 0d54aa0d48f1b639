// The bursting object: once its main state is set to 2, sub-state 2 makes it burst at once and sub-state 3 first spins
// it and adds 32 to its y each run until the resident tests let it burst; a burst spawns a child and counts it.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/object-kinds/object_record.h"

namespace {

using namespace stage_a_objects;

// Runs one object as a small state machine on its main state byte. Set-up fills the record and
// steps the state on, and a running pass makes the resident test and then, if it answers nonzero,
// the call that follows. Main state 2 goes through the struck pass first, which may burst the
// object, and whose answer decides whether the running pass still follows. A burst moves the
// object to the retiring state, so the release call comes on a later run.
enum StruckSubState { burst_now = 2, spin_first = 3 };  // its sub-state once its main state is 2

/// Its main state 2, which code outside this routine sets.
struct BurstingState {
    enum : u8 { struck = 2 };
};

constexpr int set_up_argument = 12, set_up_second_argument = 96, zone_43 = 43;
constexpr int spin_step = 512, y_step = 32, burst_y_offset = 100;
constexpr int burst_argument = 12, child_variant = 5;
constexpr Routine burst_routine{0x8012D560};

constexpr Frame frame{32, 16, s0, s1, ra};
// Both routines keep their record in s0, so burst can load its own argument there only because its
// frame saves and restores the caller's s0 and s1.
constexpr Ref<Actor> self{s0};

Answer burst() {
    constexpr Ref<Position> position{s1};
    constexpr Int spawned{v0};

    ROUTINE(0x8012D560, 12) {
        frame.open();
        self = a0;
        position = self->position();
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), position, 1792, 24), 0x8012D590, 4);
        CALL(resident_80074590(burst_argument, 0, 0), 0x8012D5A0, 9);
        // The y offset is added between the two calls, so the second is made with the record
        // already moved by 100.
        self->y() += burst_y_offset;
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), position, 2048, s16(0x8000 | 24)), 0x8012D5C4, 4);
        CALL(resident_80074590(burst_argument, 0, 0), 0x8012D5D4, 3);
        CALL(spawn_eight_variant_object(self, child_variant), 0x8012D5E0, 2);
        // A zero answer means no child was made, and the count then stays as it was.
        if (spawned) {
            BLOCK(0x8012D5E8, 5);
            ++burst_child_count;
        }
        JOIN(0x8012D5FC, 5);
        return frame.ret();
    }
}

/// The struck pass. Answers whether the running pass follows.
Answer struck_pass() {
    // Both answers share v0, so each must be read before the next call overwrites it; the
    // sub-state sits in s1 and survives the calls.
    constexpr Int sub_state{s1}, answer_8004766C{v0}, answer_80049250{v0};

    SECTION(0x8012D480) {
        BLOCK(0x8012D480, 4);
        sub_state = self->sub_state_05();
        PASS(0x8012D490, 2, sub_state != burst_now);
        PASS(0x8012D498, 2, sub_state > burst_now);
        PASS(0x8012D4A0, 2, sub_state > spin_first);
        // Any other sub-state changes nothing and lets the running pass follow.
        SELECT(sub_state)
        WHEN(burst_now) {
            BLOCK(0x8012D4A8, 2);
            CALL(burst_routine(self), 0x8012D4B0, 3);
        }
        WHEN(spin_first) {
            BLOCK(0x8012D4BC, 7);
            self->angle_58() += spin_step;
            self->y() += y_step;
            CALL(resident_8004766C(self), 0x8012D4D8, 2);
            if (!answer_8004766C) return done(false);
            BLOCK(0x8012D4E0, 4);
            // A nonzero flag skips the range test and bursts at once; with a zero flag the test
            // must answer nonzero.
            if (!self->flag_29()) {
                BLOCK(0x8012D4F0, 7);
                CALL(test_range_86_less_84(self), 0x8012D50C, 2);
                if (!answer_80049250) return done(true);
            }
            BLOCK(0x8012D514, 2);
            CALL(burst_routine(self), 0x8012D51C, 2);
        }
        else return done(true);
        self->main_state() = Life::retiring;
        return done(false);
    }
}

Answer bursting_object() {
    constexpr Int main_state{v1}, set_up_refused{v0}, test_answer{v0};

    ROUTINE(0x8012D3D4, 9) {
        frame.open();
        self = a0;
        s1 = 1;
        main_state = self->main_state();
        RUN(0x8012D3F8, 0x8012D424, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8012D42C, 3);
            CALL(resident_80051B70(self, set_up_argument, set_up_second_argument), 0x8012D438, 2);
            // On a refusal the main state is not stepped here, so the next run tries the set-up
            // again.
            if (set_up_refused) goto finish;
            BLOCK(0x8012D440, 16);
            set_halves_80_to_86(self, 127, 254, 190, 276);
            self->byte_0B() = 0;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            // Must start at 0, or a leftover value would skip the range test in the struck pass.
            self->flag_29() = 0;
            self->zone() = zone_43;
            ++self->main_state();
        }
        WHEN(Life::running, BurstingState::struck) {
            if (main_state == BurstingState::struck) {
                RUN(0x8012D480, 0x8012D51C, struck_pass());
                if (!passed()) goto finish;
            }
            BLOCK(0x8012D524, 2);
            CALL(resident_8007778C(self), 0x8012D52C, 2);
            if (!test_answer) goto finish;
            BLOCK(0x8012D534, 2);
            CALL(resident_800517F8(self), 0x8012D53C, 2);
        }
        WHEN(Life::retiring) {
            BLOCK(0x8012D544, 2);
            CALL(resident_8007A624(self), 0x8012D54C);
        }
    finish:
        BLOCK(0x8012D54C, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012D3D4, bursting_object());
BODY(stage_a, func_8012D560, burst());

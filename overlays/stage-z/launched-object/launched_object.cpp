// An object launched from another: it moves by its velocity for at most 60 calls and goes to its worker state, where
// byte +5 chooses one of three workers, when its byte +0x5F is set or resident_800495DC answers nonzero; when the
// countdown runs out or byte +1 reads 0, it is only handed to resident_8007A624 from then on.
#include "overlays/stage-z/launched-object/launched_object.h"

#include "game/compare_tree.h"
#include "game/game.h"

namespace {

using stage_z_launched::LaunchedObject;

/// Values of the lifecycle byte +4; in 3 the record is only handed to resident_8007A624.
struct Lifecycle {
    // The numeric order matters: launched_object_behaviour rules out motion first and then takes a
    // value below worker as set_up.
    enum : u8 { set_up, motion, worker, resident_8007A624_only };
};
enum Worker : u8 { selector_0, selector_1, selector_2 };

constexpr int countdown_start = 60, set_up_0B = 32, value_minus_10 = -10;
constexpr int identifier_1542 = 1542, identifier_1543 = 1543, identifier_1551 = 1551, identifier_1554 = 1554;
constexpr Address table_8013F60C = 0x8013F60C;
constexpr Cell<u32> word_before_table{0x8013F608};  // the word just before the table
constexpr Routine draw_trailing_copies{0x8013788C}, worker_0{0x801164D0}, worker_1{0x80116518}, worker_2{0x801165BC};

/// Moves x and y by the velocity, in 1/256 of a position unit a call; move_z moves z.
void move_x_and_y(Ptr<LaunchedObject> self) {
    // The shift is done on u32 so that a negative velocity keeps its bit pattern: -256 becomes
    // 0xFFFF0000, which is -65536 as s32, one whole position unit backwards.
    self->fine_x() += s32(u32(self->velocity_x()) << 8);
    self->fine_y() += s32(u32(self->velocity_y()) << 8);
}
void move_z(Ptr<LaunchedObject> self) { self->fine_z() += s32(u32(self->velocity_z()) << 8); }

// Nothing moves in this call. It leaves +0x60 unwritten, and the first ungated motion_step fills
// that from +0x64.
Answer set_up(Ptr<LaunchedObject> self) {
    SECTION(0x80116100) {
        JOIN(0x80116100, 26);
        self->byte_0B() = set_up_0B;
        self->word_18() = draw_trailing_copies;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->word_64() = table_8013F60C;
        self->word_68() = word_before_table;
        self->half_82() = 80;
        self->half_86() = 80;
        self->half_80() = 40;
        self->half_84() = 40;
        self->lifecycle() = Lifecycle::motion;
        self->worker_selector() = selector_0;
        self->motion_countdown() = countdown_start;
        // Cleared here because motion_step tests this byte before anything else once the gate is
        // open, and a leftover value would end the flight before the first move.
        self->byte_5F() = 0;
        return done();
    }
}

/// One call of the motion state; nothing moves while object_gate_byte is set.
Answer motion_step(Ptr<LaunchedObject> self, Int one) {
    constexpr Int test_answer{v0}, w{v0}, k{v0}, answer{v0};

    SECTION(0x80116180) {
        BLOCK(0x80116180, 5);
        // A gated call returns before the countdown is touched, so gated time does not shorten the
        // flight. resident_800518FC is called only when resident_8007778C answers nonzero.
        if (object_gate_byte != 0) {
            BLOCK(0x80116194, 2);
            CALL(resident_8007778C(self), 0x8011619C, 2);
            if (test_answer == 0) return done();
            BLOCK(0x801161A4, 2);
            CALL(resident_800518FC(self), 0x801161AC, 2);
            return done();
        }
        BLOCK(0x801161B4, 4);
        // Copied afresh on each ungated call, so a change to +0x64 reaches +0x60 one motion call
        // later at most, and a 0 there falls back to the table.
        w = self->word_64();
        self->word_60() = w;
        if (w == 0) {
            BLOCK(0x801161C4, 3);
            self->word_60() = table_8013F60C;
        }
        JOIN(0x801161D0, 4);
        // Tested ahead of the countdown, so a set byte wins even when the count has reached 0. The
        // object does not move in this call, and the worker runs on the next one.
        if (self->byte_5F() != 0) {
            BLOCK(0x801161E0, 4);
            self->lifecycle() = Lifecycle::worker;
            self->worker_selector() = selector_1;
            CALL(resident_80077E7C(self), 0x801161F0, 2);
            return done();
        }
        BLOCK(0x801161F8, 5);
        // The test uses the value from before the decrement: 60 down to 1 let the call go on,
        // which gives 60 moves, and the 61st ungated call finds 0 and ends the motion. Adding 255
        // in a u8 subtracts 1, so that last call stores 255.
        k = self->motion_countdown();
        self->motion_countdown() = u8(k + 255);
        if (k == 0) {
            BLOCK(0x8011620C, 3);
            self->lifecycle() = Lifecycle::resident_8007A624_only;
            return done();
        }
        BLOCK(0x80116218, 3);
        CALL(resident_80077A4C(self, 0, 0, 0), 0x80116224, 3);
        // Read only after resident_80077A4C has run. A 0 ends the motion before this call's move,
        // though the countdown has already been lowered.
        if (self->byte_01() == 0) {
            BLOCK(0x80116230, 3);
            self->lifecycle() = Lifecycle::resident_8007A624_only;
            return done();
        }
        BLOCK(0x8011623C, 17);
        move_x_and_y(self);
        move_z(self);
        CALL(resident_8004766C(self), 0x80116280, 4);
        // Made after the move, so it works on the new position. The half at +0x80 is the 40 that
        // set_up stored, unless it has been changed since.
        CALL(resident_800495DC(self, self->half_80(), 0), 0x80116290, 2);
        if (answer != 0) {
            BLOCK(0x80116298, 2);
            self->lifecycle() = Lifecycle::worker;
            // `one` is the lifecycle value the caller read, which is 1 on this path. Renumbering
            // Lifecycle::motion would therefore also change which worker is chosen.
            self->worker_selector() = one;  // selector 1
        }
        JOIN(0x801162A0, 2);
        CALL(resident_80077E7C(self), 0x801162A8, 2);
        return done();
    }
}

// Runs one worker by selector and leaves the lifecycle as it is. Both ways in from motion_step
// store selector 1, and a selector above 2 runs no worker.
Answer run_worker(Ptr<LaunchedObject> self) {
    constexpr Int selector{v1};

    SECTION(0x801162B0) {
        BLOCK(0x801162B0, 4);
        if ((selector = self->worker_selector()) == selector_1) {
            BLOCK(0x801162F8, 2);
            CALL(worker_1(self), 0x80116300, 2);
            return done();
        }
        JOIN(0x801162C0, 3);
        // Selector 1 is already ruled out, so of the values 0 to 2 only 0 passes this test.
        if (selector < 2) {
            BLOCK(0x801162CC, 2);
            if (selector == selector_0) {
                BLOCK(0x801162E8, 2);
                CALL(worker_0(self), 0x801162F0, 2);
                return done();
            }
        }
        BLOCK(0x801162D4, 3);
        if (selector == selector_2) {
            BLOCK(0x80116308, 2);
            // This worker's return address is 0x80116310, the block where
            // launched_object_behaviour calls resident_8007A624, so that call follows here as it
            // does after the other workers.
            return leave_to_callee(worker_2(self), 0x80116310);
        }
        JOIN(0x801162E0, 2);
        return done();
    }
}

Answer launched_object_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<LaunchedObject> self{s0};
    constexpr Int lifecycle{s1};

    ROUTINE(0x801160CC, 10) {
        frame.open();
        self = a0;
        // Read once and kept in s1, so a state written during this call takes effect on the next
        // one.
        lifecycle = self->lifecycle();
        a1 = 1;
        a0 = self->word_60().address;
        if (lifecycle == Lifecycle::motion) {
            RUN(0x80116180, 0x801162A8, motion_step(self, lifecycle));
            goto exit;
        }
        BLOCK(0x801160F4, 3);
        if (lifecycle < Lifecycle::worker) {
            RUN(0x80116100, 0x80116100, set_up(self));
            goto exit;
        }
        BLOCK(0x80116168, 2);
        if (lifecycle == Lifecycle::worker) {
            RUN(0x801162B0, 0x80116308, run_worker(self));
            // The worker state hands the record to resident_8007A624 in the same call, after the
            // worker has returned.
            goto call_8007A624;
        }
        JOIN(0x80116170, 2);
        // A lifecycle above 3 matches no state and goes straight to the exit with nothing called.
        if (lifecycle == Lifecycle::resident_8007A624_only) goto call_8007A624;
        BLOCK(0x80116178, 2);
        goto exit;
    call_8007A624:
        BLOCK(0x80116310, 2);
        CALL(resident_8007A624(self), 0x80116318);
    exit:
        BLOCK(0x80116318, 5);
        return frame.ret();
    }
}

/// Hands its position with the identifiers 1542 and 1543 to the two resident calls.
Answer worker_0_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LaunchedObject> self{a0};
    // Held in s0 because the second call needs it after the first has been free to overwrite a0,
    // where the record came in.
    constexpr Ref<Position> position{s0};

    ROUTINE(0x801164D0, 10) {
        frame.open();
        position = self->position();
        CALL(resident_800313A0(identifier_1542, position, value_minus_10, self->rotation()), 0x801164F8, 4);
        CALL(resident_8003116C(identifier_1543, position, value_minus_10), 0x80116508, 4);
        return frame.ret();
    }
}

/// Moves once more by its velocity, with its angle +0x58 turned half about for the resident_800313A0 call, then makes
/// the resident_8003116C call.
Answer worker_1_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<LaunchedObject> self{s0};
    constexpr Ref<Position> position{s1};

    ROUTINE(0x80116518, 29) {
        frame.open();
        self = a0;
        // An address rather than a copy, so both calls below see the position as it is after the
        // move.
        position = self->position();
        move_x_and_y(self);
        // Must come before the resident_800313A0 call, which is given the rotation. The u16 cast
        // wraps the sum, so the subtraction afterwards restores the exact old angle. The move is
        // not undone.
        self->launch_angle() = u16(self->launch_angle() + half_turn);
        move_z(self);
        CALL(resident_800313A0(identifier_1542, position, value_minus_10, self->rotation()), 0x8011658C, 7);
        self->launch_angle() = u16(self->launch_angle() - half_turn);
        CALL(resident_8003116C(identifier_1543, position, value_minus_10), 0x801165A8, 5);
        return frame.ret();
    }
}

/// One identifier, 1554 when its z velocity is negative, else 1551.
Answer worker_2_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<LaunchedObject> self{a0};
    // The identifier shares a0 with the record pointer, so the z velocity and the position have to
    // be read before the identifier is written.
    constexpr Int identifier{a0}, velocity_z{v0};

    ROUTINE(0x801165BC, 6) {
        frame.open();
        velocity_z = self->velocity_z();
        a1 = self->position();
        identifier = identifier_1554;
        // A z velocity of exactly 0 takes 1551 along with the positive ones.
        if (velocity_z >= 0) {
            BLOCK(0x801165D4, 1);
            identifier = identifier_1551;
        }
        JOIN(0x801165D8, 4);
        CALL(resident_8003116C(identifier, a1, value_minus_10), 0x801165E8, 4);
        return frame.ret();
    }
}

}  // namespace

// The three worker bodies below are bound at the addresses that run_worker calls through worker_0,
// worker_1 and worker_2, so each pair has to stay in step.
BODY(stage_z, func_801160CC, launched_object_behaviour());
BODY(stage_z, func_801164D0, worker_0_body());
BODY(stage_z, func_80116518, worker_1_body());
BODY(stage_z, func_801165BC, worker_2_body());

// Scripted event sequences with a companion record: the actor, the main actor and the companion wait and act in
// fixed steps, one step of work a call.
#include "game/copy.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Runs three scripts that are called repeatedly: script_step holds the place, answer_0 means that
// there is more to do and answer_1 that the script has ended. companion_script makes a companion
// record and keeps it in the actor. companion_move_script needs that pointer: it takes the record
// 120 units toward smaller y and back, with waits in between, and ends by placing another record
// at the main actor. main_actor_move_script gives the main actor new coordinates. A step whose
// wait is not over is tried again on the next call.
struct ScriptedActor : Actor {
    // companion_script stores it once it is nonzero and companion_move_script reads through it, so
    // the first script has to come before the second.
    FIELD(Ptr<Actor>, companion, 0x14)
    FIELD(s16, call_counter, 0x40)
    FIELD(s16, companion_target_y, 0x60)
    FIELD(u8, go_signal, 0x79)
};

enum CompanionState { companion_state_0, companion_state_1, companion_state_2 };  // its +0x05

constexpr int value_3 = 3, value_16 = 16, value_17 = 17, value_6 = 6, value_2330 = 2330;
constexpr int main_argument_2 = 2, main_argument_207 = 207, main_argument_190 = 190;  // a1 of resident_800440E4
constexpr int actor_argument_0 = 0, actor_argument_7 = 7, actor_argument_9 = 9;       // a1 of resident_80041718
// 120 / 4 makes 30 calls each way. Another step size would still end exactly on the target, since
// the target itself is stored when it is reached or passed.
constexpr int y_travel = 120, y_step = 4, wait_calls = 21;
constexpr Routine spawn_variant_22{0x80129784};  // the scripted sequences: it "creates the companion record"

u8 byte_4_of_record_38(Ptr<Actor> actor) { return at<u8>(actor->record_38()->half_04().address); }
bool not_finished() { return progress_800BF822 & 1; }

Answer companion_script() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ScriptedActor> self{s0};
    constexpr Int s{v1}, spawned{v0}, argument{a1};
    constexpr Table<u32> steps{0x8010A0F0};
    constexpr int step_count = 5;

    ROUTINE(0x80130BA0, 11) {
        frame.open();
        self = a0;
        s1 = main_actor;
        s = self->script_step();
        // A step past the table must not reach the JUMP, which would read beyond its entries; such
        // a call just gives answer_0.
        if (s >= step_count) goto not_yet;
        BLOCK(0x80130BCC, 7);
        JUMP(steps[s])
        CASE(0x80130BE8, 2) {
            CALL(spawn_variant_22(self), 0x80130BF0, 2);
            // A failed spawn leaves script_step alone, so the next call tries again and the calls
            // below wait for a success.
            if (!spawned) goto not_yet;
            BLOCK(0x80130BF8, 4);
            self->companion() = spawned;
            CALL(resident_800440E4(main_actor, main_argument_207, 2), 0x80130C08, 3);
            CALL(resident_8004ED0C(value_16, 4), 0x80130C14, 3);
            CALL(resident_8004D650(value_16, 1), 0x80130C20, 2);
        }
        CASE(0x80130C28, 5) {
            if (!progress_800BF80E) goto not_yet;
            BLOCK(0x80130C3C, 2);
            argument = actor_argument_7;
            // Steps 1 and 3 differ in what they wait for and in this argument, 7 or 9, so they
            // share one call.
            goto call_80041718;
        }
        CASE(0x80130C44, 6) {
            if (!byte_4_of_record_38(self)) goto not_yet;
            BLOCK(0x80130C5C, 6);
            self->companion()->state() = companion_state_1;
            CALL(resident_800440E4(main_actor, main_argument_2, 4), 0x80130C74, 2);
        }
        CASE(0x80130C7C, 4) {
            if (self->go_signal() != 1) goto not_yet;
            BLOCK(0x80130C8C, 2);
            argument = actor_argument_9;
        call_80041718:
            JOIN(0x80130C94, 2);
            CALL(resident_80041718(self, argument, 4), 0x80130C9C);
        }
        CASE(0x80130CB0, 6) {
            if (not_finished()) goto not_yet;
            // The last step skips the increment below and leaves script_step at 4.
            v0 = answer_1;
            goto finish;
        }
        END_JUMP
        BLOCK(0x80130C9C, 5);
        ++self->script_step();
    not_yet:
        BLOCK(0x80130CC8, 1);
        v0 = answer_0;
    finish:
        JOIN(0x80130CCC, 5);
        return frame.ret();
    }
}

// ---- the companion's move ----

Answer call_8003116C(Ref<ScriptedActor> self, Ref<Actor> companion) {
    constexpr Ref<Actor> record{s1};

    SECTION(0x80130DBC) {
        BLOCK(0x80130DBC, 4);
        CALL(resident_8003116C(value_2330, word(companion->position()), -10), 0x80130DCC, 3);
        // With no record the function returns before the counter is cleared: it stays at 21, and
        // step 3 goes on at its first call. With a record, step 3 waits 21 calls of its own.
        if (!(record = v0)) return done();
        BLOCK(0x80130DD8, 3);
        CALL(resident_80074590(144, 17, 0), 0x80130DE4, 5);
        CALL(resident_80077B38(companion, table_801486EC, value_6), 0x80130DF8, 6);
        record->byte_28() |= 0x80;
        self->call_counter() = 0;
        return done();
    }
}

/// Step 6: clears the companion's +0x05, stores 3 into its +0x04, and places the record that resident_8006FF10 answers
/// at the main actor.
Answer run_step_6(Ref<ScriptedActor> self, Ref<Actor> companion) {
    constexpr Ref<Actor> placed{v0};

    SECTION(0x80130EE0) {
        BLOCK(0x80130EE0, 4);
        companion->state() = companion_state_0;
        CALL(resident_800440E4(main_actor, main_argument_2, 4), 0x80130EF0, 6);
        companion->byte_04() = value_3;
        CALL(resident_80041718(self, actor_argument_0, 4), 0x80130F08, 3);
        CALL(resident_8006FF10(self, value_17), 0x80130F14, 2);
        if (placed) {
            BLOCK(0x80130F1C, 6);
            copy_words(word(placed->position()), word(main_actor->position()), Position::size);
        }
        JOIN(0x80130F34, 1);
        // Made whether or not a record was answered, so the value becomes null if there is none;
        // the copy above is what needs a record.
        progress_800BF844 = placed;
        return done();
    }
}

Answer companion_move_script() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ScriptedActor> self{s0};
    constexpr Ref<Actor> companion{s2};
    constexpr Int s{v1}, target_y{v0};
    constexpr Table<u32> steps{0x8010A108};
    constexpr int step_count = 8;

    ROUTINE(0x80130CE0, 14) {
        frame.open();
        self = a0;
        s1 = main_actor;
        companion = self->companion();
        s = self->script_step();
        if (s >= step_count) goto not_yet;
        BLOCK(0x80130D18, 7);
        JUMP(steps[s])
        CASE(0x80130D34, 4) {
            if (self->go_signal() != 1) goto not_yet;
            BLOCK(0x80130D44, 6);
            target_y = companion->y() - y_travel;
            companion->state() = companion_state_2;
            self->call_counter() = 0;
            // Joins the store in step 3, which writes both targets. Step 0 takes 120 off the
            // companion's y and step 3 adds 120 to the stored target: from 1000 to 880 and back to
            // 1000.
            goto set_target;
        }
        CASE(0x80130D5C, 11) {  // toward smaller y
            // The move is made in the test itself, one step a call. From 1000 the thirtieth call
            // gives 880, which is no longer greater than the target, and the script goes on.
            if ((companion->y() -= y_step) > self->companion_target_y()) goto not_yet;
            BLOCK(0x80130D88, 4);
            companion->y() = self->companion_target_y();
            self->call_counter() = 0;
        }
        CASE(0x80130D98, 9) {
            // Raised before the test, so counts 1 to 20 wait and the twenty-first call passes.
            if (++self->call_counter() < wait_calls) goto not_yet;
            RUN(0x80130DBC, 0x80130DF8, call_8003116C(self, companion));
        }
        CASE(0x80130E10, 9) {
            if (++self->call_counter() < wait_calls) goto not_yet;
            BLOCK(0x80130E34, 3);
            target_y = self->companion_target_y() + y_travel;
        set_target:
            JOIN(0x80130E40, 4);
            self->companion_target_y() = target_y;
            s = self->script_step();
            goto advance;
        }
        CASE(0x80130E50, 11) {  // back
            if ((companion->y() += y_step) < self->companion_target_y()) goto not_yet;
            BLOCK(0x80130E7C, 7);
            companion->y() = self->companion_target_y();
            companion->state() = companion_state_1;
            CALL(resident_80041718(self, actor_argument_7, 4), 0x80130E98, 2);
        }
        CASE(0x80130EA0, 4) {
            if (self->go_signal() != 1) goto not_yet;
            BLOCK(0x80130EB0, 4);
            CALL(resident_800440E4(main_actor, main_argument_207, 2), 0x80130EC0, 2);
        }
        CASE(0x80130EC8, 6) {
            s3 = progress_flags;
            if (!progress_800BF80E) goto not_yet;
            RUN(0x80130EE0, 0x80130F34, run_step_6(self, companion));
        }
        CASE(0x80130F4C, 6) {
            if (not_finished()) goto not_yet;
            v0 = answer_1;
            goto finish;
        }
        END_JUMP
        JOIN(0x80130F38, 1);
        // Read again because the calls made in the steps may overwrite v1, where s is kept; the
        // path that jumps to advance has loaded it already.
        s = self->script_step();
    advance:
        JOIN(0x80130F3C, 4);
        self->script_step() = s + 1;
    not_yet:
        BLOCK(0x80130F64, 1);
        v0 = answer_0;
    finish:
        JOIN(0x80130F68, 7);
        return frame.ret();
    }
}

// ---- moving the main actor ----

Answer main_actor_move_script() {
    enum Step { step_0, wait_for_byte, move, wait_for_end };
    constexpr int awaited_value = 2, bit_0x20 = 0x20, final_wait = 9;
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ScriptedActor> self{s1};
    constexpr Ref<MainActor> main{s0};
    constexpr Int s{v1};

    ROUTINE(0x80130F84, 11) {
        frame.open();
        self = a0;
        main = main_actor;
        s = self->script_step();
        RUN(0x80130FB0, 0x80130FD8, section::pass_short_tree_of_four(s));
        SELECT(s)
        WHEN(step_0, wait_for_byte) {
            // Step 0 does not end the call: after its increment it goes on to the test of step 1,
            // so a byte that is already 2 takes the script from 0 to 2 at once.
            if (s == step_0) {
                BLOCK(0x80130FE0, 4);
                CALL(resident_800440E4(main_actor, main_argument_190, 4), 0x80130FF0, 4);
                ++self->script_step();
            }
            JOIN(0x80131000, 6);
            if (byte_4_of_record_38(main) == awaited_value) {
                BLOCK(0x80131018, 3);
                CALL(resident_80074810(3, 0), 0x80131024, 4);
                CALL(resident_80074590(45, -18, 0), 0x80131034, 7);
                progress_800BFA3F |= bit_0x20;
                goto advance;
            }
        }
        WHEN(move) {
            BLOCK(0x80131050, 8);
            // Cleared for the last step, which then ends on its ninth call. Of the coordinates, x
            // and z get new values and y stays.
            self->call_counter() = 0;
            main->x() = 11579;
            main->state() = 0;
            main->step() = 0;
            main->sub_state() = 0;
            main->z() = 6134;
        advance:
            JOIN(0x80131070, 5);
            ++self->script_step();
        }
        WHEN(wait_for_end) {
            IF (AT(0x80131084, 9, ++self->call_counter() >= final_wait)) {
                BLOCK(0x801310A8, 4);
                CALL(resident_80074590(7, 0, 0), 0x801310B8, 2);
                v0 = answer_1;
                goto finish;
            }
        }
        // Reached from each case that does not jump to finish, and also for a step value past 3,
        // which no case matches.
        BLOCK(0x801310C0, 1);
        v0 = answer_0;
    finish:
        JOIN(0x801310C4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80130BA0, companion_script());
BODY(stage_a, func_80130CE0, companion_move_script());
BODY(stage_a, func_80130F84, main_actor_move_script());

// The level contact state routine: a record that waits on a trigger byte of a second record, has the level contact
// effects made, and then counts down a timer (ten runs, or as many as the second record's speed chooses) or a
// counter before it waits again.
#include "game/game.h"

namespace stage_l::level_contact {
namespace {

/// The record that reacts to the level contacts.
struct LevelContactRecord : Actor {
    FIELD(u8, slow_flag, 0x06)      // the second record was slow when the timer was set
    FIELD(u16, timer_0E, 0x0E)      // frames left in a timed state
    FIELD(u8, counter_2B, 0x2B)     // frames left in the counter state; this routine never sets it
    FIELD(u8, trigger_latch, 0x5F)  // the trigger value last seen
};

/// The second record, whose trigger byte the waiting state watches and whose speed chooses the timer.
struct SecondRecord : Actor {
    FIELD(u8, byte_145, 0x145)  // nonzero ends the timed state that the slow flag governs
    FIELD(u8, trigger_byte_181, 0x181)
};

/// The record's state. The level contact effect routine answers which of states 1 to 4 follows the wait, or 0.
enum LevelContactState : u8 { waiting, state_2 = 2, state_count = 6 };

constexpr int slow_speed = 2048, speed_limit = 0x3800, state_2_timer = 10;

constexpr Table<Address> state_blocks{0x80108FE0};
constexpr Table<u8> timers_by_speed{0x80118034};
// The level contact effect routine (stage A's body): (record, second record) answers 0, or the state that follows.
constexpr Routine test_and_emit{0x8010B09C};  // stage L: "the level contact effect routine"

constexpr Ref<LevelContactRecord> self{s0};
constexpr Ref<SecondRecord> second_record{s1};

/// Takes the record and the second record. Each state's block is entered through the table in overlay data.
Answer run_level_contact_state() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int state{v1}, trigger{v1}, result{v1}, speed{v1}, left{v0};

    STORES(0x8010B328, 0x8010B334, 0x8010B398);
    ROUTINE(0x8010B238, 10) {
        frame.open();
        self = a0, second_record = a1;
        if ((state = self->state()) >= state_count) goto finish;
        BLOCK(0x8010B260, 8);
        JUMP_OUT(state_blocks[state])
        CASE(0x8010B280, 4) {  // waiting
            if ((trigger = second_record->trigger_byte_181()) != 0) {
                BLOCK(0x8010B290, 4);
                if (self->trigger_latch() != 0) goto finish;
            }
            BLOCK(0x8010B2A0, 4);
            self->trigger_latch() = trigger;
            CALL(test_and_emit(self, second_record), 0x8010B2B0, 3);
            if ((result = v0) == 0) goto finish;
            BLOCK(0x8010B2BC, 2);
            self->state() = result;
            if (result == state_2) {
                BLOCK(0x8010B2C4, 3);
                self->timer_0E() = state_2_timer;
                goto finish;
            }
            BLOCK(0x8010B2D0, 4);
            speed = second_record->speed();
            if (speed < 0) {
                BLOCK(0x8010B2E0, 1);
                speed = -speed;
            }
            JOIN(0x8010B2E4, 6);
            if (s16(speed) > speed_limit) {
                BLOCK(0x8010B2FC, 1);
                speed = speed_limit;
            }
            JOIN(0x8010B300, 9);
            // A speed of -32768 stays negative here and reads before the table, as the game does.
            self->timer_0E() = timers_by_speed[s16(speed) >> 11];
            if (s16(speed) <= slow_speed) goto slow;
            BLOCK(0x8010B324, 2);
            self->slow_flag() = false;
            goto finish;
            // The delay slot of the jump above, at which the flow controller enters stage-l-01's copy.
            ENTRY(0x8010B328, 1);
            self->slow_flag() = false;
        slow:
            BLOCK(0x8010B32C, 3);
            v0 = 1;
            self->slow_flag() = v0;
            goto finish;
        }
        CASE(0x8010B338, 7) {  // timed, with the slow flag ending it early
            if (--self->timer_0E() == 0) goto wait_again;
            BLOCK(0x8010B354, 4);
            if (!self->slow_flag()) goto finish;
            BLOCK(0x8010B364, 4);
            speed = second_record->speed();
            if (speed < 0) {
                BLOCK(0x8010B374, 1);
                speed = -speed;
            }
            JOIN(0x8010B378, 3);
            if (speed > slow_speed) goto wait_again;
            BLOCK(0x8010B384, 4);
            if (second_record->byte_145() == 0) goto finish;
            BLOCK(0x8010B394, 2);
            self->state() = waiting;
            goto finish;
        }
        CASE(0x8010B39C, 6) {  // timed
            left = u16(--self->timer_0E());
            goto count_ended;
        }
        CASE(0x8010B3B4, 5) {  // the counter state
            left = u8(--self->counter_2B());
        count_ended:
            JOIN(0x8010B3C8, 2);
            if (left != 0) goto finish;
        wait_again:
            BLOCK(0x8010B3D0, 1);
            self->state() = waiting;
        }
        END_JUMP
    finish:
        JOIN(0x8010B3D4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::level_contact

BODY(stage_l, func_8010B238, stage_l::level_contact::run_level_contact_state());

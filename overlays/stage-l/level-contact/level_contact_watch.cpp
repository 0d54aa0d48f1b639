// A record that watches another one meet a level: it has the effects made and then waits out a pause, which the
// other record's speed chooses, before it watches again.
#include "game/game.h"

namespace stage_l::level_contact {
namespace {

/// The watching record.
struct Watcher : Actor {
    FIELD(u8, started_slow, 0x06)   // the watched record was slow when the pause began
    FIELD(u16, pause, 0x0E)         // frames left in a timed state
    FIELD(u8, countdown, 0x2B)      // frames left in the counted state, which others set
    FIELD(u8, trigger_latch, 0x5F)  // the trigger value last seen
};

/// The watcher's state. The level contact effect routine answers which of the first five follows the watch.
enum WatchState : u8 { watching, paused, paused_briefly = 2, watch_states = 6 };

constexpr int slow_speed = 2048, top_speed = 0x3800, brief_pause = 10;

constexpr Table<Address> state_blocks{0x80108FE0};
constexpr Table<u8> pauses_by_speed{0x80118034};
constexpr Routine test_and_emit{0x8010B09C};  // (watcher, watched): 0, or the state that follows

constexpr Ref<Watcher> self{s0};
constexpr Ref<MainActor> other{s1};  // the record that meets the level, laid out as the main actor

/// Takes the watcher and the watched record. Each state's block is entered through the table in overlay data.
Answer watch_level_contact() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int state{v1}, trigger{v1}, result{v1}, speed{v1}, left{v0};

    STORES(0x8010B328, 0x8010B334, 0x8010B398);
    ROUTINE(0x8010B238, 10) {
        frame.open();
        self = a0, other = a1;
        if ((state = self->state()) >= watch_states) goto finish;
        BLOCK(0x8010B260, 8);
        JUMP_OUT(state_blocks[state])
        CASE(0x8010B280, 4) {  // watching
            if ((trigger = other->trigger_byte()) != 0) {
                BLOCK(0x8010B290, 4);
                if (self->trigger_latch() != 0) goto finish;
            }
            BLOCK(0x8010B2A0, 4);
            self->trigger_latch() = trigger;
            CALL(test_and_emit(self, other), 0x8010B2B0, 3);
            if ((result = v0) == 0) goto finish;
            BLOCK(0x8010B2BC, 2);
            self->state() = result;
            if (result == paused_briefly) {
                BLOCK(0x8010B2C4, 3);
                self->pause() = brief_pause;
                goto finish;
            }
            BLOCK(0x8010B2D0, 4);
            speed = other->speed();
            if (speed < 0) {
                BLOCK(0x8010B2E0, 1);
                speed = -speed;
            }
            JOIN(0x8010B2E4, 6);
            if (s16(speed) > top_speed) {
                BLOCK(0x8010B2FC, 1);
                speed = top_speed;
            }
            JOIN(0x8010B300, 9);
            // A speed of -32768 stays negative here and reads before the table, as the game does.
            self->pause() = pauses_by_speed[s16(speed) >> 11];
            if (s16(speed) <= slow_speed) goto slow;
            BLOCK(0x8010B324, 2);
            self->started_slow() = false;
            goto finish;
            // The delay slot of the jump above, at which the flow controller enters stage-l-01's copy.
            ENTRY(0x8010B328, 1);
            self->started_slow() = false;
        slow:
            BLOCK(0x8010B32C, 3);
            v0 = 1;
            self->started_slow() = v0;
            goto finish;
        }
        CASE(0x8010B338, 7) {  // paused, with the slow start ending it early
            if (--self->pause() == 0) goto watch_again;
            BLOCK(0x8010B354, 4);
            if (!self->started_slow()) goto finish;
            BLOCK(0x8010B364, 4);
            speed = other->speed();
            if (speed < 0) {
                BLOCK(0x8010B374, 1);
                speed = -speed;
            }
            JOIN(0x8010B378, 3);
            if (speed > slow_speed) goto watch_again;
            BLOCK(0x8010B384, 4);
            if (other->vertical_motion() == 0) goto finish;  // nonzero ends a slow pause at once
            BLOCK(0x8010B394, 2);
            self->state() = watching;
            goto finish;
        }
        CASE(0x8010B39C, 6) {  // paused_briefly
            left = u16(--self->pause());
            goto count_ended;
        }
        CASE(0x8010B3B4, 5) {  // counted down
            left = u8(--self->countdown());
        count_ended:
            JOIN(0x8010B3C8, 2);
            if (left != 0) goto finish;
        watch_again:
            BLOCK(0x8010B3D0, 1);
            self->state() = watching;
        }
        END_JUMP
    finish:
        JOIN(0x8010B3D4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::level_contact

BODY(stage_l, func_8010B238, stage_l::level_contact::watch_level_contact());

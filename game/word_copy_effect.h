// The two steps of a word copy effect's frame that stages W and Z share: the state's test with the set-up, and
// the step of the byte +7 and the copy. Stage Z's effect moves between the two, stage W's does not, so each body runs
// them at its own places and keeps the hand-over and the exit, which follow at one distance from the second. Stage Z
// calls the byte +7 the phase byte, stage W the random counter: each body hands its own name to the two steps.
#pragma once

#include "game/compare_tree.h"
#include "game/effects.h"

namespace word_copy_effect {

using namespace effects;

/// What the set-up leaves in `byte_06`: a random number shifted right (arithmetic) by `shift`, plus `base`.
struct Byte06SetUp {
    s32 shift, base;
};

/// Where the frame goes on after the state's test.
enum Way : u8 {
    to_exit,    // states 4 and above: straight to the exit
    run,        // states 0 and 1: the running step, in the same frame after the set-up
    hand_over,  // states 2 and 3: the record goes to resident_8007A624
};

/// The byte +7 rises by a random number shifted right by this, and is brought back below 128.
inline constexpr s32 byte_07_shift = 9, byte_07_wrap = 128;

/// Reads the state, passes its compare tree and, in state 0, sets the effect running: the byte +7 (`byte_07`, under
/// the caller's name) 0, the source word taken, and byte +6 from a random number. The read runs in the caller's entry
/// block; RUN(first, first + 0x40, ...), where first is the tree's first block. Its verdict is the Way.
inline Answer test_state_and_set_up(Ref<WordCopyEffect> self, Cell<s8> byte_07, Byte06SetUp set_up) {
    constexpr Int state{v1}, random{v0};

    SECTION(0) {
        state = self->main_state();
        RUN(0x00, 0x24, section::choose_merged_tree_of_four(state, Life::running));
        SELECT(verdict())
        WHEN(Life::set_up) {
            BLOCK(0x2C, 5);
            self->main_state() = Life::running;
            byte_07 = 0;
            self->word_34() = self->source_word();
            CALL(resident_rand(), 0x40, 3);
            self->byte_06() = (random >> set_up.shift) + set_up.base;
        }
        WHEN(Life::running) {
        }
        WHEN(Life::state_2, Life::state_3) return done(Way::hand_over);
        else return done(Way::to_exit);
        return done(Way::run);
    }
}

/// The running step from its last random number on: the byte +7 (`byte_07`, under the caller's name) rises by it,
/// resident_8002B278 follows, and a byte found at 128 or more is brought back and ends the frame; else the source word
/// is taken, and an empty one ends the effect, or one for which resident_8002B278 answered 0 in its low half goes to
/// resident_80031780. The call of resident_rand ends the caller's block; RUN(first, first + 0x64, ...), where first is
/// its return. Every way out goes on to the exit.
inline Answer step_byte_07_and_copy(Ref<WordCopyEffect> self, Cell<s8> byte_07) {
    constexpr Int random{v0}, answer{v0}, risen{v1}, source_word{v1};

    SECTION(0) {
        CALL(resident_rand(), 0x00, 6);
        byte_07 += random >> byte_07_shift;
        CALL(resident_8002B278(self), 0x18, 5);
        risen = byte_07;
        if (risen < 0) {
            BLOCK(0x2C, 2);
            byte_07 = risen + byte_07_wrap;
            return done();
        }
        BLOCK(0x34, 4);
        source_word = self->source_word();
        self->word_34() = source_word;
        if (source_word == 0) {
            BLOCK(0x44, 3);
            self->main_state() = Life::state_2;
            return done();
        }
        BLOCK(0x50, 3);
        if ((answer & 0xFFFF) == 0) {
            BLOCK(0x5C, 2);
            CALL(resident_80031780(self), 0x64, 2);
        }
        return done();
    }
}

}  // namespace word_copy_effect

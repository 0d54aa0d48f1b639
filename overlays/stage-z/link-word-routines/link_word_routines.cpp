// Routines over an actor's link words: the thirteen handed to resident_80051B04 with their indexes, and the two
// resident calls that two bytes of the record call for.
#include "game/game.h"

namespace {

constexpr int link_word_count = 13, resident_80051B04_a1 = 33;
constexpr int resident_80027144_a2 = 1792, resident_80027144_a3 = 8, resident_80074590_a0 = 12;
// In flag_byte_29: no action, like 0. v0 holds it for the compare, and it is the answer when there is no action.
constexpr u8 no_action_flag = 0x80;

/// Hands link word i, with i, to resident_80051B04.
Answer hand_on_link_words() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int index{s0}, walking_address{s1};

    ROUTINE(0x801145A0, 6) {
        frame.open();
        walking_address = a0;
        index = 0;
    next_word:
        BLOCK(0x801145B8, 6);
        a0 = at<u32>(walking_address + 0xC0);
        walking_address += 4;
        a2 = index;
        index = index + 1;
        CALL(resident_80051B04(a0.as<Record>(), resident_80051B04_a1, a2), 0x801145D0, 3);
        v0 = 1;
        if (index < link_word_count) goto next_word;
        BLOCK(0x801145DC, 5);
        return frame.ret();
    }
}

/// The record linked at +0xC0: its word +0x40 is passed on.
struct LinkedRecord : Record {
    FIELD(u32, word_40, 0x40)
};

/// The record whose two bytes the routine watches.
struct WatchedActor : Actor {
    FIELD(u8, flag_byte_29, 0x29)  // 0 and 0x80 mean no action
    FIELD(u8, force_byte, 0x5F)    // nonzero forces the action
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

/// Acts when byte +0x5F is nonzero, or the flag byte +0x29 is neither 0 nor 0x80. Answers 3 after the action, else
/// 128.
Answer act_on_watched_bytes() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<WatchedActor> self{s0};
    constexpr Int place{a1}, flag{v1};

    ROUTINE(0x80114934, 7) {
        frame.open();
        self = a0;
        place = word(self) + 0x2C;
        if (self->force_byte() == 0) {
            BLOCK(0x80114950, 4);
            v0 = no_action_flag;
            if ((flag = self->flag_byte_29()) == 0) goto finish;
            BLOCK(0x80114960, 2);
            if (flag == no_action_flag) goto finish;
        }
        BLOCK(0x80114968, 6);
        CALL(resident_80027144(self->linked_record()->word_40(), self->position(), resident_80027144_a2,
                               resident_80027144_a3),
             0x80114980, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80114990, 2);
        v0 = Life::state_3;
        self->main_state() = v0;
    finish:
        JOIN(0x80114998, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801145A0, hand_on_link_words());
BODY(stage_z, func_80114934, act_on_watched_bytes());

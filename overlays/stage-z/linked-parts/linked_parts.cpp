// Routines over an actor's part links: a model for each of its thirteen parts, and a burst of the first one's model.
#include "game/game.h"

namespace {

constexpr int part_count = 13, part_bank = 33;
constexpr int burst_speed = 1792, burst_style = 8, burst_sound = 12;
constexpr u8 untouched = 0x80;  // in `contact`: no burst, like 0

/// Gives part i the model i of the bank.
Answer set_part_models() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int index{s0}, link{s1};

    ROUTINE(0x801145A0, 6) {
        frame.open();
        link = a0;
        index = 0;
    next_part:
        BLOCK(0x801145B8, 6);
        a0 = at<u32>(link + 0xC0);
        link += 4;
        a2 = index;
        index = index + 1;
        CALL(set_part_id(a0.as<Record>(), part_bank, a2), 0x801145D0, 3);
        v0 = 1;
        if (index < part_count) goto next_part;
        BLOCK(0x801145DC, 5);
        return frame.ret();
    }
}

/// Bursts once something has touched it, or it has been pushed aside. Answers 3 after a burst, else 128.
Answer burst_when_touched() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int place{a1}, touch{v1};

    ROUTINE(0x80114934, 7) {
        frame.open();
        self = a0;
        place = word(self) + 0x2C;
        if (self->turn_code() == 0) {
            BLOCK(0x80114950, 4);
            v0 = untouched;
            if ((touch = self->contact()) == 0) goto finish;
            BLOCK(0x80114960, 2);
            if (touch == untouched) goto finish;
        }
        BLOCK(0x80114968, 6);
        CALL(resident_80027144(self->part(0)->cell_at<u32>(0x40), self->position(), burst_speed, burst_style),
             0x80114980, 4);
        CALL(play_sound(burst_sound, 0, 0), 0x80114990, 2);
        v0 = Life::released;
        self->main_state() = v0;
    finish:
        JOIN(0x80114998, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801145A0, set_part_models());
BODY(stage_z, func_80114934, burst_when_touched());

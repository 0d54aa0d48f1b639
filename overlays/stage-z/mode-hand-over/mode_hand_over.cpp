// A two-phase object: it sets the object gate and a progress flag, and once that flag is back at 0 sets two mode
// levels in the mode_record and some progress bytes, and answers 1.
#include "game/game.h"

namespace stage_z::mode_hand_over {
namespace {

enum Phase : u8 { start, waiting };

constexpr u8 byte_80F_value = 2;
constexpr u16 value_0x20 = 0x20, mode_level_value = 6;
constexpr u8 completion_value = 0x80;

/// Answers 1 on the run in which it hands over, else 0.
Answer hand_over() {
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Ref<Actor> self{a2};
    constexpr Ref<MainActor> main{s0};
    constexpr Int phase{a1}, answer{v0};

    STORES(0x801224F0, 0x801224F4, 0x80122524, 0x80122530, 0x80122538, 0x80122540, 0x80122544, 0x80122548, 0x80122550,
           0x80122568, 0x80122578, 0x80122588, 0x80122594, 0x8012259C, 0x801225A0, 0x801225A4, 0x801225B4);
    ROUTINE(0x801224E4, 9) {
        frame.open();
        self = a0, main = main_actor;
        if ((phase = self->phase_07()) != start) {
            BLOCK(0x80122508, 3);
            if (phase == waiting) goto wait;
            BLOCK(0x80122514, 2);
            goto not_yet;
        }
        BLOCK(0x8012251C, 3);
        self->phase_07() = waiting;
        CALL(resident_80042310(), 0x80122528, 11);
        object_gate_byte = object_gate_2;
        progress_800BF80F = byte_80F_value;
        scratch_1F800190 = 0;
        main->state() = 0;
        main->sub_state() = 0;
        main->byte_07() = 0;
        goto not_yet;

    wait:
        BLOCK(0x80122554, 6);
        scratch_1F800190 = value_0x20;
        if (progress_800BF80F) goto not_yet;
        BLOCK(0x8012256C, 19);
        ++self->byte_06();
        {
            const Ptr<ModeRecord> mode = mode_record_ptr;  // read once for both stores
            mode->mode_level_4C() = mode_level_value;
            mode->mode_level_4E() = 0;
        }
        progress_800BF880 = phase;
        progress_800BF9C3 = completion_value;
        progress_800BF9C9 = 0;
        scratch_1F800194 = u16(main->half_16E());
        answer = 1;
        goto done;

    not_yet:
        BLOCK(0x801225B8, 1);
        answer = 0;
    done:
        JOIN(0x801225BC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::mode_hand_over

BODY(stage_z, func_801224E4, stage_z::mode_hand_over::hand_over());

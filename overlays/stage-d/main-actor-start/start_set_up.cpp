// Puts the main actor into state 36 by the entry mode: the first sets the flag byte 0x800BF816 and, in modes 1 and 2,
// hands the entry of func_8010DA70 to resident_80044BD4; the second clears the flag byte and, in mode 2, sets the main
// actor's halves +0x192 and +0x19A and the x and z of the scratchpad points P and Q to fixed values.
#include "game/game.h"
#include "overlays/stage-d/main-actor-start/start.h"

namespace stage_d::main_actor_start {
namespace {

/// The routine that the first set-up hands to resident_80044BD4 in modes 1 and 2.
constexpr Routine handed_over_routine{0x8010DA70};

constexpr int mode_2_code_byte = 38, mode_2_code_byte_flag_byte_clear = 31;

/// The main actor's extended fields that entry mode 2 sets.
struct StartedMainActor : MainActor {
    FIELD(u16, half_18E, 0x18E)
};

Answer start_setting_flag_byte() {
    constexpr Frame frame{32, 16, ra, s1, s0};
    constexpr Ref<StartedMainActor> self{s1};
    constexpr Int entry{v1};

    ROUTINE(0x8010CB60, 20) {
        frame.open();
        self = main_actor;
        start_flag = 1;
        record_800E8008->byte_64() = byte_1EC_value;
        support_object_ptr = nullptr;
        entry = entry_mode;
        if (entry == entry_mode_1) {
            BLOCK(0x8010CC40, 8);
            s0 = scratchpad;
            self->mode_byte_16B() = mode_byte_value;
            scratch_1F80019C = 3;
            scratch_1F800210 = self->heading_140();
            a1 = mode_1_a1;
            goto hand_over;
        }
        BLOCK(0x8010CBB0, 2);
        if (s32(entry) < 2) goto plain;
        BLOCK(0x8010CBB8, 2);
        if (entry != entry_mode_2) goto plain;
        BLOCK(0x8010CBC0, 6);
        self->half_18E() = 0;
        self->code_byte_2A() = mode_2_code_byte;
        if (progress_800BF8BC == progress_255) {
            BLOCK(0x8010CBD8, 14);
            self->side() = 0;
            progress_800BF81F = 0;
            {
                const u16 turned = (self->heading_140() + half_turn) & angle_mask;
                self->heading_140() = turned;
                scratch_1F800210 = turned;
            }
        } else {
            BLOCK(0x8010CC10, 7);
            self->mode_byte_16B() = mode_byte_value;
            scratch_1F800210 = self->heading_140();
        }
        JOIN(0x8010CC2C, 5);
        s0 = scratchpad;
        scratch_1F80019C = 3;
        a1 = mode_2_a1;
    hand_over:
        BLOCK(0x8010CC80, 2);
        CALL(resident_80044BD4(handed_over_routine, a1, 0, 3), 0x8010CC88, 1);
        scratch_1F80019C = 0;
        goto call_80054198;
    plain:
        BLOCK(0x8010CC60, 8);
        self->mode_byte_16B() = mode_byte_value;
        scratch_1F800210 = self->heading_140();
    call_80054198:
        JOIN(0x8010CC8C, 2);
        CALL(resident_80054198(self), 0x8010CC94, 6);
        a0 = area_number;
        self->state() = state_36;
        self->sub_state() = 0;
        CALL(resident_80074F24(a0), 0x8010CCAC, 5);
        return frame.ret();
    }
}

Answer start_clearing_flag_byte() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StartedMainActor> self{s0};

    ROUTINE(0x8010DAB0, 18) {
        frame.open();
        self = main_actor;
        self->mode_byte_16B() = 0;
        start_flag = 0;
        record_800E8008->byte_64() = 0;
        support_object_ptr = nullptr;
        if (entry_mode == entry_mode_2) {
            BLOCK(0x8010DAF8, 15);
            self->code_byte_2A() = mode_2_code_byte_flag_byte_clear;
            record_800E8008->half_0A() = 0x4F00;  // the main actor's +0x192
            record_800E8008->half_12() = 0x1AEE;  // and +0x19A
            point_q->z() = 0x1AEE;
            point_p->x() = 0x5716;
            point_q->x() = 0x4F00;
            point_p->z() = 0x1BE1;
            self->side() = 0;
            progress_800BF81F = 0;
        }
        JOIN(0x8010DB34, 2);
        CALL(resident_80054198(self), 0x8010DB3C, 7);
        self->state() = state_36;
        self->sub_state() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::main_actor_start

BODY(stage_d, func_8010CB60, stage_d::main_actor_start::start_setting_flag_byte());
BODY(stage_d, func_8010DAB0, stage_d::main_actor_start::start_clearing_flag_byte());

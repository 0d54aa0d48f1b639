// Ends a situation of an actor in one of two ways: while progress_800BF89C is 2 it only gets +0x01 = 0, main state 5
// and state number 167; otherwise it is reset and, with the flag byte 0x800BF816 set in entry mode 2, also put into
// state 36 with the mode levels 3 and 1 and the entry of func_8010C740 handed to resident_80044BD4.
#include "game/game.h"
#include "overlays/stage-d/main-actor-start/start.h"

namespace stage_d::main_actor_start {
namespace {

/// The routine that the reset hands to resident_80044BD4 in entry mode 2.
constexpr Routine handed_over_routine{0x8010C740};

constexpr u8 short_path_value = 2;  // of progress_800BF89C
constexpr int short_path_state = 167, reset_state = 2, short_path_main_state = 5;
constexpr int mode_level_4C_value = 3, mode_level_4E_value = 1;

Answer reset_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> self{s0};  // the actor, read through the main actor's record for its +0x142
    constexpr Ref<ModeRecord> mode{v0};

    ROUTINE(0x8010AC20, 7) {
        frame.open();
        self = a0;
        CALL(resident_8006F0E4(), 0x8010AC3C, 3);
        if (progress_800BF89C == short_path_value) {
            BLOCK(0x8010AC48, 9);
            self->byte_01() = 0;
            self->main_state() = short_path_main_state;
            CALL(resident_object_change_state(self, short_path_state, 0), 0x8010AC6C, 2);
            goto finish;
        }
        BLOCK(0x8010AC74, 3);
        self->byte_01() = 1;
        CALL(resident_80055D5C(self), 0x8010AC80, 4);
        self->copied_angle() = 0;
        self->half_58() = 0;
        CALL(resident_80054198(self), 0x8010AC90, 2);
        CALL(resident_80055284(self), 0x8010AC98, 4);
        CALL(resident_object_change_state(self, reset_state, 0), 0x8010ACA8, 2);
        CALL(resident_8003315C(self), 0x8010ACB0, 3);
        if (!start_flag) goto finish;
        BLOCK(0x8010ACBC, 3);
        if (entry_mode != entry_mode_2) goto finish;
        BLOCK(0x8010ACC8, 25);
        progress_800BF81F = self->side() << 4;
        self->state() = state_36;
        self->sub_state() = 0;
        record_800E8008->byte_64() = byte_1EC_value;
        support_object_ptr = nullptr;
        scratch_1F80019C = 3;
        mode = mode_record_ptr;
        mode->mode_level_4C() = mode_level_4C_value;
        mode->mode_level_4E() = mode_level_4E_value;
        progress_800BF818 = entry_mode_2;
        CALL(resident_8001CF2C(mode), 0x8010AD2C, 6);
        CALL(resident_80044BD4(handed_over_routine, mode_2_a1, 0, 3), 0x8010AD44, 3);
        scratch_1F80019C = 0;
        CALL(resident_80074F24(area_number), 0x8010AD50);
    finish:
        BLOCK(0x8010AD50, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::main_actor_start

BODY(stage_d, func_8010AC20, stage_d::main_actor_start::reset_actor());

// Two variants that set main_actor's state byte +5 to 36, with its bytes +6 (and +7) cleared and its byte +0x16B set
// to 8 or to 0, around a call of resident_80054198.
#include "game/stage_objects.h"

namespace stage_r::stage_library {
namespace {

/// What the two variants write to MainActor::byte_16B (+0x16B).
enum Byte16BValue : u8 { byte_16B_value_0 = 0, byte_16B_value_8 = 8 };
/// The main actor's state byte +5 that both variants set.
constexpr u8 state_36 = 36;

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<MainActor> main{s0};

/// The first variant: resident_80054198 first, then state 36, with main_actor +0x140 copied to the scratchpad
/// halfword 0x1F800210.
Answer state_36_first_variant() {
    constexpr Int copied{v1};

    STORES(0x8010A0C0, 0x8010A0CC, 0x8010A0E0, 0x8010A0EC, 0x8010A0F4, 0x8010A0FC, 0x8010A100, 0x8010A110);
    ROUTINE(0x8010A0BC, 7) {
        frame.open();
        main = main_actor;
        CALL(resident_80054198(main), 0x8010A0D8, 17);
        progress_800BF816 = 1;
        copied = u16(main->half_140());
        scratch_1F800184 = 0;
        main->state() = state_36;
        main->byte_06() = 0;
        main->byte_16B() = byte_16B_value_8;
        frame.close();
        scratch_1F800210 = copied;
        return ret();
    }
}

/// The second variant: state 36 first, with main_actor +0x1EC cleared, then resident_80054198.
Answer state_36_second_variant() {
    STORES(0x8010A124, 0x8010A12C, 0x8010A134, 0x8010A140, 0x8010A14C, 0x8010A150, 0x8010A154, 0x8010A15C, 0x8010A160);
    ROUTINE(0x8010A11C, 17) {
        frame.open(0);
        progress_800BF816 = 0;
        record_800E8008->byte_64() = 0;  // main_actor +0x1EC
        frame.save_from(0, 1);
        main = main_actor;
        scratch_1F800184 = 0;
        frame.save_from(1);
        main->state() = state_36;
        main->byte_07() = 0;
        main->byte_06() = 0;
        CALL(resident_80054198(main), 0x8010A160, 5);
        main->byte_16B() = byte_16B_value_0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::stage_library

BODY(stage_r, func_8010A0BC, stage_r::stage_library::state_36_first_variant());
BODY(stage_q, func_80109DF4, stage_r::stage_library::state_36_first_variant());
BODY(stage_r, func_8010A11C, stage_r::stage_library::state_36_second_variant());
BODY(stage_q, func_80109E54, stage_r::stage_library::state_36_second_variant());

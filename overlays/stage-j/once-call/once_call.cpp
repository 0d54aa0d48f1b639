// A call of the resident program that the stage makes once: the stage flow control arms it, and the next run of the
// caller makes it and marks it made.
#include "game/game.h"

namespace stage_j::once_call {
namespace {

/// In the overlay's data: the done flag, three bytes cleared with it, and at +4 a halfword cleared as the call is made.
/// The bodies reach them from the upper half of the address, as the game does.
constexpr Address once_call_block = 0x80127974;

constexpr s32 once_call_argument = 0xB00;  // a0 of the once-only call, with a1 = 0

/// Clears the flag and the three bytes after it one byte at a time, and leaves the flag's address in v0.
Answer arm_once_call() {
    constexpr Int block{v0};

    STORES(0x8011370C, 0x80113714, 0x80113718, 0x80113720);
    ROUTINE(0x80113708, 7) {
        block = once_call_block & 0xFFFF0000;
        at<u8>(block + 0x7974) = 0;
        block = block + 0x7974;
        at<u8>(block + 1) = 0;
        at<u8>(block + 2) = 0;
        at<u8>(block + 3) = 0;
        return ret();
    }
}

/// Makes the call unless the flag says it was made, and answers 1 after it, else the flag.
Answer make_once_call() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int upper_half{s0}, flag{v0}, block{v1};  // upper_half: 0x80120000

    STORES(0x80113728, 0x8011373C, 0x8011374C, 0x80113754);
    ROUTINE(0x80113724, 7) {
        frame.open(1);
        upper_half = once_call_block & 0xFFFF0000;
        flag = at<u8>(upper_half + 0x7974);
        block = upper_half + 0x7974;
        frame.save_from(1);
        if (flag != 0) goto epilogue;

        BLOCK(0x80113740, 4);
        at<u16>(block + 4) = 0;
        CALL(resident_800310F4(once_call_argument, 0), 0x80113750, 2);  // its result is not read
        v0 = 1;
        at<u8>(upper_half + 0x7974) = u8(v0);

    epilogue:
        JOIN(0x80113758, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::once_call

BODY(stage_j, func_80113708, stage_j::once_call::arm_once_call());
BODY(stage_j, func_80113724, stage_j::once_call::make_once_call());

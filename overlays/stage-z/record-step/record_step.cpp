// A fixed sequence of five resident calls on a record. Between the fourth and the fifth it keeps the s16 at 0x1F8000DA
// (halfword +10 of the scratchpad block at 0x1F8000D0) within 17534 to 19476; while byte +0x76 of the record is nonzero
// the middle calls and the clamp are left out.
#include "game/game.h"
#include "game/transform.h"

namespace {

/// The record that the calls are made on; the address of its +0x38 is passed to two of them.
struct SteppedRecord : Record {
    FIELD(u8, byte_76, 0x76)  // nonzero: the middle of the step is left out
};

constexpr int low_bound = 17534, high_bound = 19476;
constexpr u32 offset_38 = 0x38;

constexpr Ref<SteppedRecord> self{s1};
constexpr Int address_38{s0};

Answer step_record() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Int half{v1};

    ROUTINE(0x80111AB4, 8) {
        frame.open();
        self = a0;
        address_38 = word(self) + offset_38;
        CALL(resident_8006D934(self, address_38), 0x80111AD4, 3);
        CALL(resident_8006D950(self, address_38), 0x80111AE0, 4);
        if (self->byte_76() == 0) {
            BLOCK(0x80111AF0, 2);
            CALL(resident_8006DAD8(self), 0x80111AF8, 2);
            CALL(resident_8006DEF0(self), 0x80111B00, 6);
            half = scratch_1F8000D0->half_0A();  // the s16 at 0x1F8000DA
            if (half <= low_bound) {
                BLOCK(0x80111B18, 2);
                scratch_1F8000D0->half_0A() = low_bound;
            } else {
                BLOCK(0x80111B20, 3);
                if (half >= high_bound) {
                    BLOCK(0x80111B28, 1);
                    scratch_1F8000D0->half_0A() = high_bound;
                }
            }
        }
        JOIN(0x80111B2C, 2);
        CALL(resident_8006D02C(self), 0x80111B34, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80111AB4, step_record());

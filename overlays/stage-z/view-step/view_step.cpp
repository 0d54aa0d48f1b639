// A record's step through the resident view routines, which keeps the view origin's depth within the area's range.
#include "game/game.h"
#include "game/transform.h"

namespace {

/// The record whose view is stepped. Its block at +0x38 is handed on whole.
struct ViewedRecord : Record {
    FIELD(u8, view_held, 0x76)  // nonzero: the middle of the step is left out
};

constexpr int nearest_depth = 17534, farthest_depth = 19476;
constexpr u32 view_block = 0x38;

constexpr Ref<ViewedRecord> self{s1};
constexpr Int block{s0};

Answer step_view() {
    constexpr Frame frame{32, 16, s1, s0, ra};
    constexpr Int depth{v1};

    ROUTINE(0x80111AB4, 8) {
        frame.open();
        self = a0;
        block = word(self) + view_block;
        CALL(resident_8006D934(self, block), 0x80111AD4, 3);
        CALL(resident_8006D950(self, block), 0x80111AE0, 4);
        if (self->view_held() == 0) {
            BLOCK(0x80111AF0, 2);
            CALL(resident_8006DAD8(self), 0x80111AF8, 2);
            CALL(resident_8006DEF0(self), 0x80111B00, 6);
            depth = view_origin->z();
            if (depth <= nearest_depth) {
                BLOCK(0x80111B18, 2);
                view_origin->z() = nearest_depth;
            } else {
                BLOCK(0x80111B20, 3);
                if (depth >= farthest_depth) {
                    BLOCK(0x80111B28, 1);
                    view_origin->z() = farthest_depth;
                }
            }
        }
        JOIN(0x80111B2C, 2);
        CALL(resident_8006D02C(self), 0x80111B34, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80111AB4, step_view());

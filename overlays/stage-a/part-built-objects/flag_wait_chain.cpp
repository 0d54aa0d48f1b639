// The flag-wait step chain that the driver's run block 0x80126790 calls: it waits for a progress byte to reach 5 and
// later 7, and writes the object's +0x0D and its parts 1 and 2's +0x3F.
#include "overlays/stage-a/part-built-objects/part_built_object.h"

using namespace part_built_objects;

namespace {

enum State { waiting_for_5, unheld_step, waiting_for_7 };

constexpr int wait_value_5 = 5;  // of progress_800BFA43
constexpr int byte_3F_70 = 70;
constexpr Address unheld_step_code = 0x80125FF4;  // no module holds this state's code

// The module cuts the routine into four bodies, which hand these on.
constexpr Ref<PartBuiltObject> self{a0};
constexpr Int page{v0}, state{v1}, one{a1};

u8 waited_byte() { return at<u8>(word(page) + (progress_800BFA43.address - progress_page)); }

Answer flag_wait_chain() {
    ROUTINE(0x80125F6C, 4) {
        state = self->state();
        one = 1, v0 = state < waiting_for_7;
        if (state == unheld_step) return leave(unheld_step_code);
        BLOCK(0x80125F7C, 2);
        if (state < waiting_for_7) {
            BLOCK(0x80125F84, 2);
            page = progress_page;
            IF (state == waiting_for_5, AND(0x80125FA8, 4, waited_byte() == wait_value_5)) {
                BLOCK(0x80125FB8, 15);
                self->flags_0D() |= object_steps::flag_0D_04;
                self->part(1)->byte_3F() = byte_3F_70;
                self->part(2)->byte_3F() = byte_3F_70;
                ++self->state();
                return ret();
            }
        } else {
            BLOCK(0x80125F94, 3);
            page = progress_page;
            if (state != waiting_for_7) {
                BLOCK(0x80125FA0, 2);
                return ret();
            }
            BLOCK(0x80126064, 4);
            if (waited_byte() == wait_value_7) {
                BLOCK(0x80126074, 7);
                self->part_count() = one;
                self->state() = chain_over;
                self->flags_0D() &= ~object_steps::flag_0D_04;
                return ret();
            }
        }
        BLOCK(0x80125F8C, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_80125F6C, flag_wait_chain());

// An object set up through the set-up gate, which leaves its set-up state only once resident_8004766C answers nonzero.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

constexpr int resident_80051B70_a1 = 12, resident_80051B70_a2 = 33, part_byte_3F_value = 60;
constexpr u8 flag_0D_bit_04 = 0x04;

// Set-up has two gates, and it is repeated from the top on the next run if either holds it back: a
// nonzero answer from resident_80051B70 stops it before any field is written, and a zero answer
// from resident_8004766C stops it after all of them are.
Answer gated_object() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Int main_state{v1}, one{s1}, answer{v0};

    ROUTINE(0x80129624, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // The 1 sits in s1, which a callee must preserve, because set-up still needs it for the
        // kind/active byte after resident_80051B70 returns.
        one = 1;
        if (main_state == one) {
            BLOCK(0x801296F4, 2);
            CALL(resident_8007778C(self), 0x801296FC, 2);
            if (answer) {
                BLOCK(0x80129704, 2);
                CALL(resident_800517F8(self), 0x8012970C, 2);
            }
            goto exit;
        }
        RUN(0x80129648, 0x8012966C, section::pass_tree_of_three(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8012967C, 3);
            CALL(resident_80051B70(self, resident_80051B70_a1, resident_80051B70_a2), 0x80129688, 2);
            // Part 0 is written just below, so that store is reached only on a zero answer.
            if (answer) goto exit;
            BLOCK(0x80129690, 18);
            {
                const u8 flags = self->byte_0D();
                const Ptr<Part> part = self->part(0);
                // The OR keeps the other bits: 0x03 becomes 0x07, and repeating the set-up changes
                // nothing more.
                self->byte_0D() = flags | flag_0D_bit_04;
                part->byte_3F() = part_byte_3F_value;
            }
            self->kind_active_byte() = one;
            self->extents(0) = 160;
            self->extents(1) = 320;
            self->extents(2) = 160;
            self->extents(3) = 320;
            self->half_58() = 0;
            self->heading() = 0;
            self->half_54() = 0;
            CALL(resident_8004766C(self), 0x801296D8, 2);
            // The answer is the v0 of the call just made, not the earlier one.
            if (answer) {
                BLOCK(0x801296E0, 5);
                ++self->main_state();
            }
        }
        WHEN(Life::state_3) {
            BLOCK(0x80129674, 2);
            BLOCK(0x80129714, 2);
            CALL(resident_8007A624(self), 0x8012971C);
        }
    exit:
        BLOCK(0x8012971C, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80129624, gated_object());

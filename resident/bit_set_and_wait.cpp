// The end of a resident routine: it sets bits in the halfword at +0x0A of a base address, then waits 40 passes.
#include "game/game.h"

namespace {

struct BaseRecord : Record {
    FIELD(u16, halfword_0A, 0x0A)
};

constexpr int bits_12 = 0x12, wait_passes = 40;

Answer set_bits_and_wait() {
    constexpr Ref<BaseRecord> base{v1};
    constexpr Int bits{v0}, old_halfword{t7}, merged{t8}, new_halfword{t9}, passes_left{t0};

    ROUTINE(0x8009C060, 6) {
        old_halfword = base->halfword_0A();
        merged = old_halfword | bits;
        base->halfword_0A() = new_halfword = merged | bits_12;
        passes_left = wait_passes;
        do {
            JOIN(0x8009C078, 3);
        } while (--passes_left != 0);
        BLOCK(0x8009C084, 2);
        return ret();
    }
}

}  // namespace

BODY(resident, func_8009C060, set_bits_and_wait());

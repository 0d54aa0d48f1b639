// The tail of the resident routine that sets control bits of a port and gives it time to settle.
#include "game/game.h"

namespace {

struct Port : Record {
    FIELD(u16, control, 0x0A)
};

constexpr int always_set = 0x12, settling_passes = 40;

Answer set_control_and_wait() {
    constexpr Ref<Port> port{v1};
    constexpr Int wanted{v0}, old_control{t7}, merged{t8}, new_control{t9}, passes_left{t0};

    ROUTINE(0x8009C060, 6) {
        old_control = port->control();
        merged = old_control | wanted;
        port->control() = new_control = merged | always_set;
        passes_left = settling_passes;
        do {
            JOIN(0x8009C078, 3);
        } while (--passes_left != 0);
        BLOCK(0x8009C084, 2);
        return ret();
    }
}

}  // namespace

BODY(resident, func_8009C060, set_control_and_wait());

// A handler that has func_801167A8 store the main actor's two preset values (1280 and 160 in its +0x1F4 and +0x1F6)
// and answers 1.
#include "game/game.h"

namespace stage_g_main_actor_preset {
namespace {

Answer main_actor_preset() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x80118864);
    ROUTINE(0x80118860, 4) {
        frame.open();
        CALL(set_alternate_defaults(), 0x80118870, 4);
        v0 = 1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_main_actor_preset

BODY(stage_g, func_80118860, stage_g_main_actor_preset::main_actor_preset());

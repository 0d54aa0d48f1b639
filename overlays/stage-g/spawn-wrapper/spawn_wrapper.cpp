// The spawn wrapper: it spawns an actor through the spawner of the class of driver 80122728 with a variant of 0 and
// clears progress byte 0x800BF9EB. It is reached through tables in overlay data or from the resident program.
#include "game/progress.h"
#include "runtime/blocks.h"

namespace stage_g::spawn_wrapper {
namespace {

/// (unused, variant): the class's spawner; the new record, or 0.
constexpr Routine spawner{0x801229D4};

/// Answers 1 whatever the spawner made; a0 goes to it as it came.
Answer spawn() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x8011C9A4, 0x8011C9B8);
    ROUTINE(0x8011C9A0, 4) {
        frame.open();
        CALL(spawner(a0, 0), 0x8011C9B0, 6);
        progress_800BF9EB = 0;
        return frame.ret(1);
    }
}

}  // namespace
}  // namespace stage_g::spawn_wrapper

BODY(stage_g, func_8011C9A0, stage_g::spawn_wrapper::spawn());

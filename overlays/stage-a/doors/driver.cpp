// The behaviour routine of every door.
#include "game/compare_tree.h"
#include "overlays/stage-a/doors/door.h"

using namespace doors;

namespace {

// The life state is read once, before any work, so a door whose set-up moves it on is first run,
// or released, on the next call. A state outside the three does nothing. The door is kept in s0,
// whose old value the frame saves first.
Answer door() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<Door> self{s0};
    constexpr Int life{v1};

    ROUTINE(0x8011F16C, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x8011F18C, 0x8011F1B8, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x8011F1C0, 0x8011F770, set_up(self));
        WHEN(Life::running) RUN(0x8011F7B0, 0x8011FC68, run(self));
        WHEN(Life::released) {
            BLOCK(0x8011FC70, 2);
            CALL(release_actor(self), 0x8011FC78);
        }
        BLOCK(0x8011FC78, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011F16C, door());

// The contact pass over the third object list: each record that takes part in contacts goes to the contact routine.
#include "game/object_walk.h"

namespace stage_e_object_passes {
namespace {

Answer pass_third_list() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Entry entry{s0};

    ROUTINE(0x80110CB8, 13) {
        frame.open();
        RUN(0x80110CEC, 0x80110D64, walk_third_list(entry));
        BLOCK(0x80110D74, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_object_passes

BODY(stage_e, func_80110CB8, stage_e_object_passes::pass_third_list());

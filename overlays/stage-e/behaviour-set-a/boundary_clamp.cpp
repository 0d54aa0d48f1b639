// Steps that the type-4 object makes inline, as routines of their own: the clamp of the main actor's z with its request
// of object_gate_byte, and the part update of the type-4 object's five part records.
#include "overlays/stage-e/behaviour-set-a/set_a.h"

namespace stage_e::set_a {
namespace {

constexpr Address return_at_once = 0x80115D04;

/// Keeps the main actor's z at or below 16713; with a1 = 2 there, it sets object_gate_byte to 2. Answers 1
/// when the gate byte is set.
Answer clamp_and_request_gate() {
    constexpr Int request{a1};

    ROUTINE(0x80115CA0, 7) {
        v0 = 0;
        if (main_actor->z() < main_actor_z_limit) return leave(return_at_once);
        BLOCK(0x80115CBC, 5);
        main_actor->z() = main_actor_z_limit;
        if (request != gate_requested) return leave(return_at_once);
        BLOCK(0x80115CD0, 5);
        a0 = 0x1F800000;
        v0 = 1;
        if (object_gate_byte == 1) return leave(return_at_once);
        BLOCK(0x80115CE4, 5);
        v0 = 0;
        if (progress_800BF909 != progress_255) return leave(return_at_once);
        BLOCK(0x80115CF8, 3);
        object_gate_byte = u8(request);
        return ret(1);
    }
}

Answer update_parts() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};

    ROUTINE(0x80115D0C, 8) {
        frame.open();
        self = a0;
        RUN(0x80115D2C, 0x80115D6C, update_type_4_parts(self, 6));
        sequence_selector = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80115CA0, stage_e::set_a::clamp_and_request_gate());
BODY(stage_e, func_80115D0C, stage_e::set_a::update_parts());

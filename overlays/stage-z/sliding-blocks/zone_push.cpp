// The push onto the stage's record stack of an object that takes part in the current zone: while the current zone
// selector is 1 to 3 the objects of zones 0 to 3 take part, else those of its own zone. Behaviours of several folders
// share it.
#include "overlays/stage-z/sliding-blocks/blocks.h"

using namespace sliding_blocks;

namespace {

/// Answers 1 when the object takes part in the current zone, whether or not the stack had room, else 0.
Answer push_if_in_current_zone_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> record{a0};
    constexpr Int g{v1}, answer{v0};

    ROUTINE(0x8012B118, 6) {
        frame.open();
        g = zone_selector;
        if (word(g - 1) < 3) {
            BLOCK(0x8012B130, 2);
            goto selector_1_to_3;
        }
        BLOCK(0x8012B138, 5);
        {
            const u8 selector = zone_selector;  // read again, before the zone
            if (record->zone() != selector) goto refused;
        }
        BLOCK(0x8012B14C, 2);
        goto accepted;
    refused:
        BLOCK(0x8012B154, 1);
        answer = 0;
        goto exit;
    selector_1_to_3:
        BLOCK(0x8012B158, 5);
        if (record->zone() >= 4) goto refused;
    accepted:
        BLOCK(0x8012B16C, 2);
        CALL(contact_stack_push(record), 0x8012B174, 1);
        answer = 1;
    exit:
        BLOCK(0x8012B178, 4);
        return frame.ret(answer);
    }
}

}  // namespace

BODY(stage_z, func_8012B118, push_if_in_current_zone_body());

// The companion's shade step: unless progress byte 0x800BF873 is set, the record's position goes to the GTE and, when
// resident_800317CC accepts it, resident_8002E680 gets a shade picked at random from 64 to 127.
#include "game/transform.h"
#include "game/work_space.h"
#include "overlays/stage-r/four-variant-actor/four_variant_actor.h"

namespace stage_r::four_variant_actor {
namespace {

constexpr s32 position_test_argument = -32;
constexpr s32 lowest_shade = 0x40, shade_mask = 0x3F;
constexpr s32 resident_8002E680_a1 = 0x40;

/// The shade twice over, in the two low bytes.
constexpr s32 packed_shade(s32 shade) { return shade << 8 | shade; }

/// v0: the flag byte when it skips at once, the scratchpad's base when the position is refused, else what
/// resident_8002E680 answered.
Answer shade_step_body() {
    constexpr Frame frame{32, 24, ra};
    constexpr Ref<Actor> self{a0};
    constexpr LocalRecord<ShortVector> vector{16};
    constexpr Int flag_873{v0}, random{v0};

    ROUTINE(0x8010D1F0, 5) {
        flag_873 = progress_800BF873;
        frame.open();
        if (flag_873 != 0) goto leave;
        BLOCK(0x8010D204, 10);
        vector->x() = self->x();
        vector->y() = self->y();
        vector->z() = self->z();
        CALL(resident_800329E0(6), 0x8010D22C, 5);
        load_point(vector);
        CALL(resident_800317CC(position_test_argument), 0x8010D240, 2);
        {
            const bool refused = v0 != 0;
            v0 = scratchpad;
            if (refused) goto leave;
        }
        BLOCK(0x8010D248, 4);
        scratch_1F800088 = scratch_word_1F800084;
        CALL(resident_rand(), 0x8010D258, 8);
        {
            const s32 shade = (random & shade_mask) + lowest_shade;
            CALL(resident_8002E680(0, resident_8002E680_a1, packed_shade(shade), 0), 0x8010D278);
        }
    leave:
        BLOCK(0x8010D278, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::four_variant_actor

BODY(stage_r, func_8010D1F0, stage_r::four_variant_actor::shade_step_body());

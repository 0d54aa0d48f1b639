// The stand-alone kind steps of one frame, as routines of their own: the driver holds the same steps inline.
#include "overlays/stage-z/nine-kind-object/nine_kind_object.h"

using namespace stage_z_nine_kind;

namespace {

constexpr Ref<NineKindObject> self{s0};

/// resident_80073328, then resident_800735F4 with its fixed number.
Answer kind_step(int number) {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801294DC, 5) {
        frame.open();
        self = a0;
        CALL(resident_80073328(self), 0x801294F0, 3);
        CALL(resident_800735F4(self, number), 0x801294FC, 4);
        return frame.ret();
    }
}

/// The same after the position has been restored from the saved one, with the offsets while the kind matches byte
/// 0x800BF817.
Answer restoring_kind_step() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8012952C, 9) {
        frame.open();
        self = a0;
        RUN(0x80129550, 0x80129588, restore_position(self));
        JOIN(0x801295A0, 2);
        CALL(resident_80073328(self), 0x801295A8, 3);
        CALL(resident_800735F4(self, 88), 0x801295B4, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801294DC, kind_step(92));
BODY(stage_z, func_8012952C, restoring_kind_step());
BODY(stage_z, func_801295F4, kind_step(110));

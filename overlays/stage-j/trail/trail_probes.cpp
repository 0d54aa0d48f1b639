// The trail emitter's two probes as routines of their own, each answering its outcome; the emitter's behaviour makes
// the same probes inline.
#include "overlays/stage-j/trail/trail.h"

namespace stage_j::trail {
namespace {

/// a0: the record. v0: 1 on ground contact, else 0.
Answer probe_ground_alone() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TrailRecord> self{s0};

    ROUTINE(0x80118754, 11) {
        frame.open();
        self = a0;
        RUN(0x80118780, 0x80118784, probe_ground(self));
        BLOCK(0x801187B4, 4);
        self->ground_contact_flag() = v0;
        if (u8(v0) == 0) goto read_back;
        BLOCK(0x801187C4, 3);
        v0 = v0 & 1;
        self->ground_contact_flag() = v0;
        goto leave;
    read_back:
        BLOCK(0x801187D0, 1);
        v0 = self->ground_contact_flag();
    leave:
        JOIN(0x801187D4, 5);
        return frame.ret();
    }
}

/// a0: the record. v0: 1 when either obstacle probe hit, else 0.
Answer probe_obstacles_alone() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<TrailRecord> self{s0};
    constexpr Int height{s1}, angle{s2};

    ROUTINE(0x801187E8, 15) {
        frame.open();
        self = a0;
        RUN(0x80118824, 0x80118894, probe_obstacles(self, height, angle));
        JOIN(0x8011889C, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::trail

BODY(stage_j, func_80118754, stage_j::trail::probe_ground_alone());
BODY(stage_j, func_801187E8, stage_j::trail::probe_obstacles_alone());

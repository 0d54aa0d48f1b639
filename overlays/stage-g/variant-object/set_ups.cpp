// The set-up steps of the variant-dispatched objects as routines of their own: the two that hand resident_80077B38
// 0x80139100, the one whose set-up id follows the progress byte, and the one of set-up id 62. The behaviour routine
// holds the same steps inline.
#include "overlays/stage-g/variant-object/variant_object.h"

namespace stage_g_variant {
namespace {

constexpr Ref<VariantObject> self{s0};

struct SetUpWith80077B38 {
    s32 a2_value;
    u8 byte_0B_value;
};

/// Hands resident_80077B38 the address 0x80139100 and a2, then writes its other fields; answers the value of byte_0B.
Answer set_up_with_80077B38(SetUpWith80077B38 how) {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80114D80, 11) {
        frame.open(1);
        self = a0;
        v0 = resource_800ECF80;
        frame.save_from(1);
        self->resource() = v0;
        CALL(resident_80077B38(self, stage_g_table_80139100, how.a2_value), 0x80114DAC, 14);
        store_fields_after_80077B38(self, how.byte_0B_value);
        v0 = how.byte_0B_value;
        return frame.ret();
    }
}

/// Answers resident_80051B70's answer when it is nonzero, else resident_800517F8's.
Answer set_up_linked_set_up_id() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011501C, 13) {
        frame.open(1);
        self = a0;
        a2 = linked_set_up_id();
        frame.save_from(1);
        CALL(resident_80051B70(self, set_up_argument, word(a2)), 0x80115050, 2);
        a0 = self;
        if (v0 != 0) goto leave;
        BLOCK(0x80115058, 10);
        set_up_linked(self);
        CALL(resident_800517F8(self), 0x80115080);
    leave:
        BLOCK(0x80115080, 4);
        return frame.ret();
    }
}

/// Answers 2200 whatever resident_80051B70 answers.
Answer set_up_id_62_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int answer{v0}, request_answer{v1};

    ROUTINE(0x80115148, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, set_up_id_62), 0x80115164, 2);
        request_answer = v0;
        answer = heading_2200;
        if (request_answer == 0) {
            BLOCK(0x8011516C, 4);
            set_up_id_62_fields(self);
        }
        JOIN(0x8011517C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_variant

BODY(stage_g, func_80114D80,
     stage_g_variant::set_up_with_80077B38({stage_g_variant::call_80077B38_a2_22, stage_g_variant::byte_0B_19}));
BODY(stage_g, func_80114E9C,
     stage_g_variant::set_up_with_80077B38({stage_g_variant::call_80077B38_a2_20, stage_g_variant::byte_0B_16}));
BODY(stage_g, func_8011501C, stage_g_variant::set_up_linked_set_up_id());
BODY(stage_g, func_80115148, stage_g_variant::set_up_id_62_body());

// Steps of variant 0 as routines of their own, reached through a table in overlay data or from the resident program,
// and two of the routines reached through tables in overlay data or from the resident program, with a0 = the record.
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/four-variant-object/four_variant_object.h"

namespace four_variant_object {
namespace {

constexpr Ref<FourVariantObject> self{s0};

/// Variant 0's set-up, without advancing byte +4.
Answer set_up_variant_0() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112D28, 11) {
        frame.open();
        self = a0;
        self->resource() = resource_ptr_table[variant_0_resource];
        CALL(resident_80077B38(self, table_80140E40, 0), 0x80112D54, 10);
        clear_variant_0(self);
        CALL(resident_8004B354(self, 0), 0x80112D7C, 4);
        return frame.ret();
    }
}

Answer follow() {
    ROUTINE(0x80112D8C, 12) {
        follow_parent(a0.as<FourVariantObject>());
        return ret();
    }
}

/// The one-time set-up of variant 0's mode 1, with its stores in an order of their own.
Answer set_up_once() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80112DBC, 8) {
        frame.open();
        self = a0;
        if (self->one_time_flag() == 0) {
            BLOCK(0x80112DDC, 17);
            self->one_time_flag() = 1;
            self->kind_active_byte() = 1;
            self->half_80() = 32;
            self->half_82() = 64;
            self->half_84() = 64;
            a1 = 64 - self->half_80();
            self->half_86() = 128;
            CALL(resident_80041194(self, a1, 0, 0), 0x80112E20, 2);
            self->half_5A() = mode_1_half_5A;
        }
        JOIN(0x80112E28, 4);
        return frame.ret();
    }
}

/// The gated routine's record.
struct GatedRecord : Actor {
    FIELD(u8, routine_state_05, 0x05)  // 0 until its one-time set-up has run
    FIELD(u16, half_5A, 0x5A)
};

/// Values of Actor::selector (+0x5E) that select its work; any other value selects neither.
enum GatedWork { at_parent, one_time_set_up };
constexpr int one_time_half_5A = 1024;

/// The gated routine reads the parent's address again after the first store.
void follow_parent_reading_twice(Ptr<GatedRecord> self) {
    self->x() = u16(self->parent()->x());
    const Ptr<Actor> p = self->parent();
    self->y() = u16(p->y()) - parent_y_less;
    self->z() = u16(p->z());
}

/// Gated by progress_800BF816: keeps the object at its parent's position or gives it a one-time set-up, by byte
/// +0x5E; then two resident per-object calls.
Answer gated_follow_or_set_up() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<GatedRecord> self{s0};

    ROUTINE(0x80112E38, 7) {
        v0 = progress_800BF816;  // read before the frame is opened
        frame.open();
        self = a0;
        if (v0 == 0) {
            BLOCK(0x80112E54, 3);
            self->main_state() = Life::state_3;
            goto epilogue;
        }
        BLOCK(0x80112E60, 6);
        SELECT(self->selector())
        WHEN(at_parent) {
            BLOCK(0x80112E78, 13);
            follow_parent_reading_twice(self);
        }
        WHEN(one_time_set_up) {
            BLOCK(0x80112EAC, 4);
            if (self->routine_state_05() == 0) {
                BLOCK(0x80112EBC, 18);
                self->half_80() = 32;
                self->half_82() = 64;
                self->half_84() = 64;
                self->routine_state_05() = 1;
                self->kind_active_byte() = 1;
                a1 = 64 - self->half_80();
                self->half_86() = 128;
                CALL(resident_80041194(self, a1, 0, 0), 0x80112F04, 2);
                self->half_5A() = one_time_half_5A;
            }
        }
        JOIN(0x80112F0C, 2);
        CALL(resident_8007778C(self), 0x80112F14, 3);
        CALL(resident_8004B374(self, 0), 0x80112F20);
    epilogue:
        BLOCK(0x80112F20, 4);
        return frame.ret();
    }
}

constexpr int one_shot_8004D4C4_a0 = 78, one_shot_80040B48_a0 = 122;
constexpr u8 one_shot_bit = 0x02;

/// The one-shot routine: three resident calls, bit 0x02 of progress byte 0x800BF9BA, and byte +4 = 3.
Answer one_shot_routine() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80112F30, 7) {
        frame.open();
        self = a0;
        CALL(resident_8004D4C4(one_shot_8004D4C4_a0, 1), 0x80112F4C, 2);
        CALL(resident_8004B0D8(self), 0x80112F54, 7);
        progress_800BF9BA |= one_shot_bit;
        CALL(resident_80040B48(one_shot_80040B48_a0), 0x80112F70, 6);
        self->main_state() = Life::state_3;
        return frame.ret();
    }
}

}  // namespace
}  // namespace four_variant_object

BODY(stage_z, func_80112D28, four_variant_object::set_up_variant_0());
BODY(stage_z, func_80112D8C, four_variant_object::follow());
BODY(stage_z, func_80112DBC, four_variant_object::set_up_once());
BODY(stage_z, func_80112E38, four_variant_object::gated_follow_or_set_up());
BODY(stage_z, func_80112F30, four_variant_object::one_shot_routine());

// Where the attached object stands: its angles from the reference that its attachment mode names, its transform
// built from them, its offset turned into a position, and the reference's transform block handed on with its own.
#include "overlays/stage-e/attached-strip-object/attached_object.h"

namespace stage_e::attached_object {
namespace {

constexpr u8 type_2 = 2, type_7 = 7;  // types 7 and 8 write no angle

/// The reference record: the parent in modes 0 and 1, the third linked record in mode 2.
struct Reference : Actor {
    NESTED(Matrix, transform, 0x98)
};

Answer transform_update_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<AttachedObject> self{s1};
    constexpr Ref<Reference> reference{s2};
    constexpr Int transform_block{s0}, mode{v1}, type{v1};

    ROUTINE(0x801291F4, 10) {
        frame.open();
        self = a0;
        mode = self->mode();
        if (u32(mode) < mode_2) goto from_parent;
        BLOCK(0x8012921C, 3);
        if (mode == mode_2) goto from_third_linked;
        BLOCK(0x80129228, 3);
        if (mode == stand_alone) goto in_mode_3;
        BLOCK(0x80129234, 2);
        goto tail;
    from_parent:
        BLOCK(0x8012923C, 9);
        reference = self->parent();
        {
            const u16 reference_heading = reference->heading();
            const s16 b = view_heading;
            self->heading() = 0 - reference_heading - b;
        }
        CALL(resident_80085480(word(self->angles()), word(self->transform())), 0x80129260, 2);
        goto tail;
    from_third_linked:
        BLOCK(0x80129268, 5);
        reference = self->third_linked();
        type = self->type();
        if (type != type_2) goto other_types;
        BLOCK(0x8012927C, 7);
        {
            const u16 reference_heading = reference->heading();
            const s16 b = view_heading;
            self->heading() = reference_heading + b;
        }
        transform_block = word(self->transform());
        CALL(resident_80051794(transform_block), 0x80129298, 3);
        CALL(resident_80084D10(self->angle_x(), transform_block), 0x801292A4, 3);
        CALL(resident_80084EB0(self->heading(), transform_block), 0x801292B0, 3);
        CALL(resident_80085050(self->angle_z(), transform_block), 0x801292BC, 2);
        goto tail;
    other_types:
        BLOCK(0x801292C4, 4);
        if (u32(type - type_7) >= 2) goto angle_x_from_a;
        BLOCK(0x801292D4, 3);
        CALL(resident_80085480(word(self->angles()), word(self->transform())), 0x801292E0, 2);
        goto tail;
    angle_x_from_a:
        BLOCK(0x801292E8, 6);
        {
            const s16 a = tilt_angle;
            self->angle_x() = 0 - a;
        }
        CALL(resident_80085480(word(self->angles()), word(self->transform())), 0x80129300, 2);
        goto tail;
    in_mode_3:
        BLOCK(0x80129308, 6);
        {
            const s16 b = view_heading;
            self->heading() = 0 - b;
        }
        CALL(resident_800517F8(self), 0x80129320, 2);
        goto leave;
    tail:
        // Modes above 3 choose no reference: the caller's s2 stands in, as in the game.
        BLOCK(0x80129328, 4);
        CALL(resident_80051D20(reference, word(self->offset()), word(self->placed())), 0x80129338, 15);
        {
            const s16 x = self->placed_x();
            self->x() = x;
            const s16 y = self->placed_y();
            self->y() = y;
            const s16 z = self->placed_z();
            self->z() = z;
            self->transform_x() = x;
            self->transform_y() = y;
            self->transform_z() = z;
        }
        CALL(resident_80084360(word(reference->transform()), word(self->transform())), 0x80129374, 2);
        CALL(resident_80051300(self), 0x8012937C);
    leave:
        BLOCK(0x8012937C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached_object

BODY(stage_e, func_801291F4, stage_e::attached_object::transform_update_body());

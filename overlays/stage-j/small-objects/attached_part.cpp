// An attached part: one of its angles set from a scratchpad angle, placed from its carrier through resident routines,
// and its position copied into the translation of its own matrix.
#include "game/camera.h"
#include "game/game.h"
#include "game/services.h"

namespace stage_j::small_objects {
namespace {

/// Values of AttachedPart::mode.
enum Mode : u8 { on_second_carrier = 2 };

struct AttachedPart : Actor {
    FIELD(Ptr<Actor>, second_carrier, 0x3C)
    FIELD(u8, mode, 0x47)
    NESTED(ShortVector, angle_triple, 0x54)  // x angle, heading, z angle
    FIELD(s16, x_angle, 0x54)
    NESTED(Record, input_block, 0x88)       // of resident_80051D20
    NESTED(ShortVector, position_90, 0x90)  // written by resident_80051D20
    NESTED(Record, matrix, 0x98)
    FIELD(s32, translation_x, 0xAC)
    FIELD(s32, translation_y, 0xB0)
    FIELD(s32, translation_z, 0xB4)
};

/// The carrier's matrix, which resident_80084360 takes with the part's.
struct Carrier : Actor {
    NESTED(Record, matrix, 0x98)
};

/// a0: the part. v0: what the last resident routine answered.
Answer place_attached_part() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<AttachedPart> self{s0};
    constexpr Ref<Carrier> carrier{s1};

    ROUTINE(0x80115FF4, 10) {
        frame.open();
        self = a0;
        a1 = self->matrix();
        a0 = self->angle_triple();
        if (self->mode() != on_second_carrier) goto on_parent;

        BLOCK(0x8011601C, 6);
        self->x_angle() = -u16(view_angle_x);
        carrier = self->second_carrier();
        goto build;

    on_parent:
        BLOCK(0x80116034, 7);
        carrier = self->parent();
        {
            const u16 heading = carrier->heading();
            self->heading() = -heading - u16(view_angle_y);
        }

    build:
        JOIN(0x80116050, 3);
        CALL(resident_80085480(a0, a1), 0x8011605C, 4);
        CALL(resident_80051D20(carrier, self->input_block(), self->position_90()), 0x8011606C, 15);
        self->x() = u16(self->position_90()->x());
        self->y() = u16(self->position_90()->y());
        self->z() = u16(self->position_90()->z());
        self->translation_x() = s16(self->x());
        self->translation_y() = s16(self->y());
        a2 = s32(s16(self->z()));  // resident_80084360 finds it there too
        self->translation_z() = a2;
        CALL(resident_80084360(carrier->matrix(), self->matrix()), 0x801160A8, 2);
        CALL(resident_80051300(self), 0x801160B0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::small_objects

BODY(stage_j, func_80115FF4, stage_j::small_objects::place_attached_part());

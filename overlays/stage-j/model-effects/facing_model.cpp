// The drawing of a model effect that turns about the vertical axis to face along the line from the viewpoint to it.
// A byte list that the record points into picks the model; the drawer also leaves the address of the list's next
// byte in the record.
#include "game/copy.h"
#include "game/effects.h"
#include "game/stage-j/routines.h"
#include "game/transform.h"
#include "overlays/stage-j/model-effects/model_effect.h"

namespace stage_j::model_effects {
namespace {

/// A list byte: a model index, with the last byte marked.
constexpr u32 last_byte = 0x80, model_index = 0x7F;

/// a0: the effect.
Answer draw_facing_model() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr LocalTable<u8> vector{16};
    constexpr Ref<ModelEffect> self{s1};
    constexpr Int model{s0}, list_pointer{v1}, list_byte{v0}, index{v0}, facing{v0}, dx{a0}, dz{a1};

    STORES(0x80111568, 0x80111574, 0x80111578, 0x8011158C, 0x80111590, 0x801115BC, 0x801115C8, 0x801115F4, 0x80111600,
           0x8011160C, 0x80111644);
    ROUTINE(0x80111564, 17) {
        frame.open();
        copy_unaligned(vector.get(), vector_template, 4);
        self = a0;
        list_pointer = self->list_pointer();
        if (list_pointer == 0) goto done;

        BLOCK(0x801115A8, 5);
        list_byte = at<u8>(list_pointer);
        if ((list_byte & last_byte) == 0) goto more_to_come;
        BLOCK(0x801115BC, 3);
        self->next_list_byte() = 0;
        index = list_byte & model_index;
        goto chosen;
    more_to_come:
        BLOCK(0x801115C8, 1);
        self->next_list_byte() = list_pointer + 1;

    chosen:
        JOIN(0x801115CC, 26);
        model = Table<u32>{self->model_table()}[index];
        effects::clear_far_colour();
        drawing_word_90 = 0;
        vector[0] = self->vector_byte_0();
        vector[1] = self->vector_byte_1();
        dx = self->x();
        dx = s16(dx) - view_position->x();
        dz = self->z();
        dz = s16(dz) - view_position->z();
        CALL(resident_atan2(dx, dz), 0x80111634, 5);
        self->angles()->y() = facing;
        CALL(resident_800318A0(self->position(), vector, self->angles()), 0x80111648, 5);
        CALL(resident_80027768(model, 0, self->depth_bias(), 0), 0x8011165C);
    done:
        BLOCK(0x8011165C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::model_effects

BODY(stage_j, func_80111564, stage_j::model_effects::draw_facing_model());

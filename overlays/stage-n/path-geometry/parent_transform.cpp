// An actor that follows its parent record: its transform follows its parent's, its position the parent's moved by minus
// its hop height along the second axis and by 74 units along the first, and each of its parts then takes a world
// transform from its parent, which is the actor itself or another of its parts, in index order. The resident matrix
// routines do the matrix work.
#include "game/game.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"
#include "game/stage-n/running_actor.h"

namespace stage_n::path_geometry {
namespace {

// Scratchpad work matrices, overwritten on every call.
constexpr Address scale_matrix = 0x1F800000, angle_matrix = 0x1F800020, local_matrix = 0x1F800040;

/// 37/2048: 74 units along the first axis.
constexpr s32 first_axis_step_37 = 37;

constexpr Ref<RunningActor> self{s0};
constexpr Int part_index{s1}, parent_index{s3};
constexpr Ref<Part> part{s2};
constexpr Ref<PathActor> parent_record{s3};  // the actor's +0x10, until the part walk
constexpr Ref<Part> parent_part{v0};
constexpr Int hop{t0}, element{t1}, term{t2}, whole{v0};

Cell<s16> coordinate(Ptr<Actor> actor, int axis) {
    return axis == 0 ? actor->x() : axis == 1 ? actor->y() : actor->z();
}

/// Each coordinate is the parent record's less the hop along the second column, then a step along the first column.
void position_from_parent() {
    hop = self->hop_height();
    for (int axis = 0; axis < 3; ++axis) {
        element = self->transform()->element(axis, 1);
        term = mul(element, hop) >> 12;
        whole = coordinate(parent_record, axis);
        coordinate(self, axis) = whole - term;
    }
    for (int axis = 0; axis < 3; ++axis) {
        element = self->transform()->element(axis, 0);
        term = mul(element, first_axis_step_37) >> 11;
        whole = coordinate(self, axis);
        coordinate(self, axis) = whole + term;
    }
}

void add_own_position_to_translation() {
    for (int axis = 0; axis < 3; ++axis) {
        whole = coordinate(self, axis);
        self->transform()->translation()->component(axis) += whole;
    }
}

void add_actor_translation_to_part() {
    for (int axis = 0; axis < 3; ++axis)
        part->translation()->component(axis) += self->transform()->translation()->component(axis);
}

/// The part and its parent are fetched afresh from the actor's list for each axis.
void add_parent_part_translation() {
    constexpr Ref<Part> listed{v0}, parent{v1};
    for (int axis = 0; axis < 3; ++axis) {
        listed = self->part(part_index);
        parent = self->part(parent_index);
        listed->translation()->component(axis) += parent->translation()->component(axis);
    }
}

Answer follow_parent() {
    constexpr Frame frame{80, 0x30, s0, s1, s2, s3, s4, s5, s6, ra};

    ROUTINE(0x80109870, 44) {
        frame.open();
        self = a0;
        parent_record = self->parent_record();
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row)
                self->transform()->element(row, column) = parent_record->transform()->element(row, column);
        a1 = self->scale_x();
        a2 = self->scale_y();
        a3 = self->scale_z();
        CALL(resident_800517BC(scale_matrix, a1, a2, a3), 0x80109920, 4);
        CALL(resident_80084360(scale_matrix, self->transform()), 0x80109930, 57);
        position_from_parent();
        CALL(resident_80084470(self->transform(), self->offset_vector(), self->transform()->translation()), 0x80109A14,
             19);
        add_own_position_to_translation();
        if (self->part_count() == 0) goto finish;

        BLOCK(0x80109A60, 1);
        part_index = 0;
        do {
            JOIN(0x80109A64, 8);
            part = self->part(part_index);
            a1 = part->scale_x();
            a2 = part->scale_y();
            a3 = part->scale_z();
            CALL(resident_800517BC(scale_matrix, a1, a2, a3), 0x80109A84, 4);
            parent_index = part->parent_index();
            CALL(resident_80085480(part->angle_block(), angle_matrix), 0x80109A94, 4);
            CALL(resident_80084110(angle_matrix, scale_matrix, local_matrix), 0x80109AA4, 2);
            if (parent_index >= 0) goto on_a_part;

            BLOCK(0x80109AAC, 5);
            CALL(resident_80084110(self->transform(), local_matrix, part->transform()), 0x80109AC0, 3);
            CALL(resident_80084220(part, part->translation()), 0x80109ACC, 14);
            add_actor_translation_to_part();
            goto next_part;

        on_a_part:
            BLOCK(0x80109B04, 10);
            parent_part = self->part(parent_index);
            CALL(resident_80084110(parent_part->transform(), local_matrix, part->transform()), 0x80109B2C, 3);
            CALL(resident_80084220(part, part->translation()), 0x80109B38, 21);
            add_parent_part_translation();

        next_part:
            JOIN(0x80109B8C, 5);
        } while (++part_index < s32(self->part_count()));

    finish:
        BLOCK(0x80109BA0, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_geometry

BODY(stage_n, func_80109870, stage_n::path_geometry::follow_parent());

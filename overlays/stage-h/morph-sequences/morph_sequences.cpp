// The morph sequences of a triangle mesh: every step rewrites the vertices of all triangles of the actor's model from
// one precomputed frame of vertices, and the frames play in fixed sequences that the actor's morph state picks.
#include "game/faces.h"
#include "game/stage-h/objects.h"

namespace stage_h::morph_sequences {
namespace {

/// One vertex of a frame, copied bit for bit.
struct FrameVertex : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};

/// The three vertex indices of a triangle, in the order of the triangle records; one table serves every frame.
struct VertexIndices : Record {
    static constexpr u32 size = 6;
    FIELD(s16, vertex_0, 0)
    FIELD(s16, vertex_1, 2)
    FIELD(s16, vertex_2, 4)
};

struct TriangleList : Record {
    FIELD(u16, count, 0)
    ARRAY(TriangleRecord, triangle, 16)
};

/// a0: the triangle list, a1: the frame's vertices. A leaf. Only the triangles' coordinates are rewritten; the second
/// vertex keeps its z at +22, in front of its x and y.
Answer rewrite_triangle_list(Address morph_index_table) {
    constexpr Cursor<TriangleRecord> triangle{a0};
    constexpr Cursor<VertexIndices> indices{a2};
    constexpr Ref<TriangleList> list{a0};
    constexpr Int frame_vertices{a1}, done{a3}, count{t0};
    constexpr Ref<FrameVertex> vertex{v1};

    ROUTINE(0x80118588, 4) {
        count = list->count();
        if (count == 0) goto back;
        BLOCK(0x80118598, 3);
        indices = morph_index_table;
        triangle = word(list->triangle(0));
        done = 0;
        do {
            JOIN(0x801185A4, 48);
            vertex = word(frame_vertices) + s32(indices->vertex_0()) * FrameVertex::size;
            triangle->x(0) = vertex->x();
            triangle->y(0) = vertex->y();
            triangle->z(0) = vertex->z();
            vertex = word(frame_vertices) + s32(indices->vertex_1()) * FrameVertex::size;
            triangle->x(1) = vertex->x();
            triangle->y(1) = vertex->y();
            triangle->z(1) = vertex->z();
            vertex = word(frame_vertices) + s32(indices->vertex_2()) * FrameVertex::size;
            triangle->x(2) = vertex->x();
            triangle->y(2) = vertex->y();
            triangle->z(2) = vertex->z();
            ++indices;
            ++triangle;
            done = done + 1;
        } while (s32(done) < s32(count));
    back:
        BLOCK(0x80118664, 2);
        return ret();
    }
}

/// Where a copy finds its tables: the sequence code by morph state, and the frame tables of the sequences, each named
/// for the code address in stage H of the sequence that reads it.
struct MorphTables {
    Address sequence_table;
    Address frames_of_801186AC, frames_of_80118700, frames_of_8011875C_and_801187B0, frames_of_80118804,
        frames_of_80118858, frames_of_801188C8;
    /// Whether the table jump goes on natively at the last two sequences and at the code that plays nothing.
    bool later_cases_native;
};

constexpr u8 state_count = 10;
/// The state up to which the sequence at 0x80118858 counts the state, and where it holds.
constexpr u8 holding_state = 8;

/// The rewrite of the triangle list, at the same distance before every copy of the step.
constexpr Routine rewrite_triangle_list_routine{0x80118588};

constexpr Ref<MorphActor> self{s0};

/// The arguments of the rewrite: the actor's triangle list, and the frame that the counter names in the table.
void point_at_frame(Address frames) {
    a0 = self->linked_model_record(0)->triangle_list();
    a1 = Table<u32>{frames}[s16(self->morph_frame())];
}

/// Counts the frame; true while the sequence has frames left.
bool counted_below(s16 length) {
    v0 = u16(self->morph_frame()) + 1;
    self->morph_frame() = v0;
    return s16(v0) < length;
}

/// Plays one step of the actor's sequence; v0 = 1 when the sequence has ended on this call, else 0.
Answer morph_step(MorphTables data) {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011866C, 9) {
        frame.open();
        self = a0;
        v1 = self->morph_state();
        if (u32(v1) >= state_count) goto nothing;
        BLOCK(0x80118690, 7);
        JUMP(Table<u32>{data.sequence_table}[v1])
        CASE(0x801186AC, 10) {
            point_at_frame(data.frames_of_801186AC);
            CALL(moved(rewrite_triangle_list_routine)(a0, a1), 0x801186D4, 7);
            if (counted_below(8)) goto nothing;
            BLOCK(0x801186F0, 4);
            self->morph_frame() = 7;
            v0 = 1;
            goto back;
        }
        CASE(0x80118700, 10) {
            point_at_frame(data.frames_of_80118700);
            CALL(moved(rewrite_triangle_list_routine)(a0, a1), 0x80118728, 7);
            if (counted_below(7)) goto nothing;
            BLOCK(0x80118744, 6);
            self->morph_frame() = 0;
            self->morph_state() = 0;
            v0 = 1;
            goto back;
        }
        CASE(0x8011875C, 10) {
            point_at_frame(data.frames_of_8011875C_and_801187B0);
            CALL(moved(rewrite_triangle_list_routine)(a0, a1), 0x80118784, 7);
            if (counted_below(6)) goto nothing;
            BLOCK(0x801187A0, 4);
            self->morph_frame() = 5;
            v0 = 1;
            goto back;
        }
        CASE(0x801187B0, 10) {
            point_at_frame(data.frames_of_8011875C_and_801187B0);
            CALL(moved(rewrite_triangle_list_routine)(a0, a1), 0x801187D8, 7);
            if (counted_below(14)) goto nothing;
            BLOCK(0x801187F4, 4);
            self->morph_frame() = 13;
            v0 = 1;
            goto back;
        }
        CASE(0x80118804, 10) {
            point_at_frame(data.frames_of_80118804);
            CALL(moved(rewrite_triangle_list_routine)(a0, a1), 0x8011882C, 7);
            if (counted_below(6)) goto nothing;
            BLOCK(0x80118848, 4);
            self->morph_frame() = 5;
            v0 = 1;
            goto back;
        }
        ALSO_IF(data.later_cases_native, 0x80118858);
        ALSO_IF(data.later_cases_native, 0x801188C8);
        ALSO_IF(data.later_cases_native, 0x80118920);
        END_JUMP

        // The sequence at 0x80118858 plays its 25 frames once per state and counts the state up until state 8, where it
        // holds.
        BLOCK(0x80118858, 10);
        point_at_frame(data.frames_of_80118858);
        CALL(moved(rewrite_triangle_list_routine)(a0, a1), 0x80118880, 7);
        if (counted_below(25)) goto nothing;
        BLOCK(0x8011889C, 4);
        v1 = self->morph_state();
        if (v1 == holding_state) goto in_holding_state;
        BLOCK(0x801188AC, 4);
        self->morph_frame() = 0;
        self->morph_state() = v1 + 1;
        v0 = 0;
        goto back;
    in_holding_state:
        BLOCK(0x801188BC, 3);
        self->morph_frame() = 24;
        v0 = 1;
        goto back;

        BLOCK(0x801188C8, 10);
        point_at_frame(data.frames_of_801188C8);
        CALL(moved(rewrite_triangle_list_routine)(a0, a1), 0x801188F0, 7);
        if (counted_below(10)) goto nothing;
        BLOCK(0x8011890C, 5);
        self->morph_frame() = 9;
        v0 = 1;
        goto back;

    nothing:
        BLOCK(0x80118920, 1);
        v0 = 0;
    back:
        JOIN(0x80118924, 4);
        return frame.ret();
    }
}

constexpr MorphTables stage_h_tables{0x8010926C, 0x80121BE8, 0x8012297C, 0x80124480,
                                     0x801289A0, 0x801274C4, 0x80128860, true};
constexpr MorphTables stage_j_tables{0x80109260, 0x8011FC8C, 0x80120A20, 0x80122524,
                                     0x80126A44, 0x80125568, 0x80126904, true};
constexpr MorphTables stage_l_tables{0x80109254, 0x8011DF28, 0x8011ECBC, 0x801207C0,
                                     0x80124CE0, 0x80123804, 0x80124BA0, false};
constexpr MorphTables stage_v_tables{0x80109220, 0x8011EC6C, 0x8011FA00, 0x80121504,
                                     0x80125A24, 0x80124548, 0x801258E4, false};

}  // namespace
}  // namespace stage_h::morph_sequences

BODY(stage_h, func_80118588, stage_h::morph_sequences::rewrite_triangle_list(0x801289B8));
BODY(stage_j, func_80116288, stage_h::morph_sequences::rewrite_triangle_list(0x80126A5C));
BODY(stage_l, func_80115610, stage_h::morph_sequences::rewrite_triangle_list(0x80124CF8));
BODY(stage_m, func_80114DE8, stage_h::morph_sequences::rewrite_triangle_list(0x80123EF8));
BODY(stage_v, func_80115300, stage_h::morph_sequences::rewrite_triangle_list(0x80125A3C));

BODY(stage_h, func_8011866C, stage_h::morph_sequences::morph_step(stage_h::morph_sequences::stage_h_tables));
BODY(stage_j, func_8011636C, stage_h::morph_sequences::morph_step(stage_h::morph_sequences::stage_j_tables));
BODY(stage_l, func_801156F4, stage_h::morph_sequences::morph_step(stage_h::morph_sequences::stage_l_tables));
BODY(stage_v, func_801153E4, stage_h::morph_sequences::morph_step(stage_h::morph_sequences::stage_v_tables));

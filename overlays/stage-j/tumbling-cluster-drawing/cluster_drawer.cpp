// The tumbling cluster's drawing: fourteen small models on a ring about the effect's position, each pushed out and
// lifted by its own particle, turned by the effect's rotation or, every other one, by its negation.
#include "game/effects.h"
#include "game/stage-j/routines.h"
#include "overlays/stage-j/tumbling-cluster/cluster.h"

namespace stage_j::tumbling_cluster_drawing {
namespace {

/// Stage M's four-byte parameter, in its overlay data.
constexpr Address burst_draw_param = 0x801091CC;

using namespace effects;

using tumbling_cluster::Cluster, tumbling_cluster::Piece, tumbling_cluster::piece_count;

constexpr s32 ring_step = 292;
constexpr s32 phase_shift = 4, height_shift = 10;

/// What differs between the copies: the four-byte vector handed to resident_800318A0, and how far the horizontal
/// products are shifted.
struct DrawerCopy {
    Address vector;
    s32 horizontal_shift;
};

/// a0: the effect.
Answer draw_cluster(DrawerCopy copy) {
    constexpr Frame frame{72, 40, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Local<u32> vector_copy{16};
    constexpr LocalRecord<ShortVector> position{24}, rotation{32};
    constexpr Ref<Cluster> self{s2};
    constexpr Cursor<Piece> piece{s3};
    constexpr Int index{s4}, ring_angle{s5}, upper{s6}, cx{s0}, phase{s1}, sine{v0}, cosine{v0};

    STORES(0x80111B6C, 0x80111B74, 0x80111B7C, 0x80111B84, 0x80111B90, 0x80111B94, 0x80111B98, 0x80111B9C, 0x80111BB0,
           0x80111BB4, 0x80111C20, 0x80111C38, 0x80111C58, 0x80111C74, 0x80111C84, 0x80111C9C, 0x80111CA8, 0x80111CB4);
    ROUTINE(0x80111B68, 21) {
        frame.open();
        self = a0;
        upper = ordering_table_page;
        store_unaligned(vector_copy.address(), load_unaligned(copy.vector));
        index = 0;
        piece = self->pieces()[0];
        ring_angle = self->rotation()->z();  // the ring starts at the angle +0x4C
        do {
            JOIN(0x80111BBC, 4);
            phase = piece->age() << phase_shift;
            CALL(resident_cos(ring_angle), 0x80111BCC, 6);
            cx = mul(piece->spread(), cosine);
            CALL(resident_sin(ring_angle), 0x80111BE4, 22);
            {
                const s32 sz = mul(piece->spread(), sine);
                const s32 x = self->x();
                position->x() = x + (mul(phase, cx) >> copy.horizontal_shift);
                const s32 z = self->z();
                position->z() = z + (mul(phase, sz) >> copy.horizontal_shift);
            }
            CALL(resident_sin(phase), 0x80111C3C, 11);
            {
                const s32 y = self->y();
                position->y() = y - (mul(piece->height(), sine) >> height_shift);
            }
            if ((index & 1) == 0) goto turned_as_given;
            BLOCK(0x80111C68, 11);
            rotation->x() = -self->rotation()->x();
            rotation->y() = -self->rotation()->y();
            v0 = -self->rotation()->z();
            goto place;
        turned_as_given:
            BLOCK(0x80111C94, 7);
            rotation->x() = self->rotation()->x();
            rotation->y() = self->rotation()->y();
            v0 = self->rotation()->z();
        place:
            JOIN(0x80111CB0, 6);
            rotation->z() = v0;
            CALL(resident_800318A0(position.get(), vector_copy.address(), rotation.get()), 0x80111CC8, 2);
            if ((index & 3) == 0) goto model_3C;
            BLOCK(0x80111CD0, 3);
            if ((index & 3) != 1) goto model_38;
            BLOCK(0x80111CDC, 2);
            a0 = self->model_34();
            goto draw;
        model_38:
            BLOCK(0x80111CE4, 3);
            a0 = self->model_38();
            goto draw;
        model_3C:
            BLOCK(0x80111CF0, 1);
            a0 = self->model_3C();
        draw:
            JOIN(0x80111CF4, 3);
            CALL(resident_8003F698(a0, ot_base_ptr, 0), 0x80111D00, 5);
            ++piece;
            ring_angle = ring_angle + ring_step;
            index = index + 1;
        } while (s32(index) < piece_count);

        BLOCK(0x80111D14, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::tumbling_cluster_drawing

BODY(stage_j, func_80111B68, stage_j::tumbling_cluster_drawing::draw_cluster({vector_template, 22}));
// Stage M's fourteen-piece burst drawing, whose pieces' bytes are a height factor, a spread factor and a phase.
BODY(stage_m, func_8011159C,
     stage_j::tumbling_cluster_drawing::draw_cluster({stage_j::tumbling_cluster_drawing::burst_draw_param, 20}));

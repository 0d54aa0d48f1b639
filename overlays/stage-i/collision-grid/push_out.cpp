// Stage I's collision push-out: keeps a point out of the push-out polygons of its cell in x and z. A push-out polygon
// that holds the point and whose plane height there lies between its y and its y + 128 moves it out through one of
// its allowed edges; a second pass does the same for one more polygon at the moved point. The edge push, 0x80117500,
// is written once with stage F's edge push of its stage grid, whose rules it shares, over this stage's tables.
#include "game/actor_set.h"
#include "game/progress.h"
#include "game/push_passes.h"

namespace stage_i::collision_grid {
namespace {

using push_passes::EmptyCell;

/// The stage's two maps: map_8011FBF4 while `progress_800BF816` is 0, map_8011FC00 otherwise.
constexpr Address map_8011FBF4 = 0x8011FBF4, map_8011FC00 = 0x8011FC00;
/// The edge values of the polygon last tested, and those of the polygon chosen in the current pass, which the edge
/// push reads.
constexpr Table<s32> edge_values{0x8011FC28};
constexpr Table<s32> best_edge_values{0x8011FC18};
/// The upper half of both tables' addresses, which the body keeps in a register.
constexpr u32 edge_tables_high = 0x80120000;
constexpr Routine push_through_edge{0x80117500};
constexpr push_passes::EdgeValueTables edge_tables{edge_values, best_edge_values, edge_tables_high};
constexpr s32 passes = 2;
/// No polygon whose height is greater than this is ever chosen: the best height starts there and no pass resets it.
constexpr s32 best_height_start = 0;

/// (position, offset): v0 = 1 when position + offset was pushed out of a push-out polygon; the position's x and z are
/// written back with the move, unchanged when there was none, and its y never.
Answer stage_i_collision_push_out_body() {
    constexpr Frame frame{96, 56, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<Position> position{t7};
    constexpr Ref<ShortVector> offset{t6};
    constexpr Ref<CollisionMap> collision_map{a1};
    constexpr Int best_height{s7}, pushed_from_count{s0}, passes_left{s3}, pushed{t4};

    ROUTINE(0x8011778C, 28) {
        frame.open();
        position = a0;
        offset = a1;
        best_height = best_height_start;
        pushed = 0;
        pushed_from_count = 0;
        passes_left = passes;
        s1 = probe_point;
        collision_map = map_8011FBF4;
        if (progress_800BF816 == 0) goto map_chosen;
        BLOCK(0x801177FC, 1);
        collision_map = map_8011FC00;
    map_chosen:
        // A cell without a list gives no candidate, and the passes end.
        RUN(0x80117800, 0x80117A9C,
            push_passes::push_out_passes(edge_tables, push_through_edge, EmptyCell::ends_passes));

        BLOCK(0x80117AC8, 23);
        v0 = pushed;
        {
            const u32 x = u32(probe_point->fine_x());
            position->fine_x() = s32(x - (u32(offset->x()) << 16));
            const u32 z = u32(probe_point->fine_z());
            position->fine_z() = s32(z - (u32(offset->z()) << 16));
        }
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::collision_grid

BODY(stage_i, func_8011778C, stage_i::collision_grid::stage_i_collision_push_out_body());

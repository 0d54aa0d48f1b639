// Where the state actor warps to: of the stage's warp points, the four nearest to the reference point within 1600
// are kept, and one of them is picked from a start slot that the pattern index and resident_rand decide; with none
// kept, the nearest point of all. The area picks the horizontal variant, with a height limit, or the
// three-dimensional variant, and in one area of each the main actor's zone limits the points.
#include "game/stage-h/state_actor.h"

namespace stage_h::state_actor {
namespace {

/// What each stage that holds the routine has of its own: its warp points, and the tables of its data that pick the
/// search per area from 10 on and the start slot rule of each search per pattern index.
struct WarpTables {
    u32 warp_point_table;
    s32 point_count;
    Table<u32> searches;
    Table<u32> horizontal_start_rules, three_d_start_rules;
    // What the pick takes for a free slot. Stage L's copy compares the zero-extended index byte with -1, which it
    // never equals: the pick then takes the start slot's byte, 255 for a free one, and never tries the next slot.
    s32 free_slot_mark = 255;
};
constexpr u32 search_areas = 6;
constexpr u32 start_rules = 6;
/// The areas in which the main actor's zone limits the points.
constexpr u8 horizontal_zone_area = 11, three_d_zone_area = 15;
constexpr s16 limiting_zone = 1;

constexpr s32 keep_distance = 1600, height_limit = 400, far_away = 0x0FFFFFFF;
constexpr s32 slots = 4;
constexpr s16 free_distance = -1;
constexpr u8 no_point = 255;

/// Whether the entry is measured: with the zone limit on, only the points whose zone word is 1 while the main
/// actor's zone is 1, and only the others while it is not. RUN(head, head + 0x5C, ...), where head is the scan's
/// loop head; passes when the entry is to be measured. The compiler put the two stores of a kept point between the
/// filter's arms: `keep_point` jumps to them, and they go on at `kept`, the keep's last block.
inline Answer passes_zone_limit(Int zone_limited, Int one, Ptr<WarpPoint> entry, Int distances, Int indices, Int slot,
                                Int distance, Int index, Address kept) {
    constexpr Int main_zone{v0}, zone{v0};

    SECTION(0) {
        JOIN(0x00, 2);
        if (zone_limited == 0) goto unlimited;
        BLOCK(0x08, 4);
        main_zone = main_actor->zone();
        if (main_zone != one) goto other_zone;
        BLOCK(0x18, 4);
        zone = entry->zone_word();
        if (zone != one) return done(false);
        BLOCK(0x28, 2);
        return done(true);
        // The kept point's stores: in a free slot, then in the slot that it replaces.
        BLOCK(0x30, 4);
        distances.table<s16>()[u32(slot)] = distance;
        indices.table<u8>()[u32(slot)] = index;
        return continue_at(kept);
        BLOCK(0x40, 3);
        distances.table<s16>()[u32(slot)] = distance;
        indices.table<u8>()[u32(slot)] = index;
        return continue_at(kept);
    other_zone:
        BLOCK(0x4C, 4);
        zone = entry->zone_word();
        if (zone == one) return done(false);
    unlimited:
        BLOCK(0x5C, 1);
        return done(true);
    }
}

/// Keeps point `index` at distance `distance` in the four slots: in the first free one, or once all are taken, after
/// ordering them farthest first, in the first whose distance is greater. RUN(first, first + 0xD8, ...). The stores
/// themselves lie in the filter's section, at `store_free` and `store_replaced`.
inline Answer keep_point(Int distances, Int indices, Int distance, Address store_free, Address store_replaced) {
    constexpr Int k{v1}, a{a0}, b{a1}, held{a2}, other{a3}, greater{v0};

    SECTION(0) {
        BLOCK(0x00, 3);
        k = 0;
    free_search:
        JOIN(0x0C, 4);
        if (distances.table<s16>()[u32(k)] == free_distance) goto found_free;
        BLOCK(0x1C, 4);
        k = k + 1;
        if (k < slots) goto free_search;
    found_free:
        BLOCK(0x2C, 2);
        if (k == slots) goto all_taken;
        BLOCK(0x34, 2);
        return continue_at(store_free);
    all_taken:
        BLOCK(0x3C, 4);
        a = 0;
    order_a:
        JOIN(0x4C, 3);
        b = a + 1;
        if (b >= slots) goto next_a;
    order_b:
        BLOCK(0x58, 6);
        held = distances.table<s16>()[u32(a)];
        other = distances.table<s16>()[u32(b)];
        if (!(held < other)) goto in_order;
        BLOCK(0x70, 7);
        distances.table<s16>()[u32(a)] = other;
        distances.table<s16>()[u32(b)] = held;
        held = indices.table<u8>()[u32(a)];
        other = indices.table<u8>()[u32(b)];
        indices.table<u8>()[u32(a)] = other;
        indices.table<u8>()[u32(b)] = held;
    in_order:
        JOIN(0x8C, 4);
        b = b + 1;
        if (b < slots) goto order_b;
    next_a:
        BLOCK(0x9C, 4);
        a = a + 1;
        if (a < slots) goto order_a;
        BLOCK(0xAC, 2);
        k = 0;
    replace:
        JOIN(0xB4, 5);
        greater = distances.table<s16>()[u32(k)] > distance;
        if (greater != 0) return continue_at(store_replaced);
        BLOCK(0xC8, 4);
        k = k + 1;
        if (k < slots) goto replace;
        BLOCK(0xD8, 1);
        return done();
    }
}

/// The chosen point: the index in the first filled slot from `start` on, wrapping after slot 3, else the nearest
/// point of the scan. Leaves it in v0. RUN(first, first + 0x44, ...).
inline Answer pick_point(Int start, Int nearest, s32 free_slot_mark) {
    constexpr Int base{a0}, tries{a1}, index{a3}, none{v1};

    SECTION(0) {
        JOIN(0x00, 4);
        base = kept_point_indices.address;
        tries = 0;
    try_slot:
        JOIN(0x10, 6);
        index = base.table<u8>()[u32(start & (slots - 1))];
        none = free_slot_mark;
        if (index != none) goto found;
        BLOCK(0x28, 4);
        tries = tries + 1;
        start = start + 1;
        if (tries < slots) goto try_slot;
        BLOCK(0x38, 3);
        v0 = nearest;
        return done();
    found:
        BLOCK(0x44, 1);
        v0 = index;
        return done();
    }
}

/// Chooses the warp point for the actor in a0 from the pattern index in a1, keeps it in +0x72 and returns it.
Answer choose_warp_point(const WarpTables& stage) {
    constexpr Frame frame{72, 32, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr LocalTable<s16> slot_distances{16};
    constexpr Local<u32> saved_record{24}, saved_pattern{76};
    constexpr Ref<StateActor> self{a0}, reloaded_record{v1};
    constexpr Int index{s0}, nearest_distance{s5}, nearest{s6}, zone_limited{fp}, distance{t3}, area{v1}, pattern{a1},
        start{s0};
    constexpr Ref<WarpPoint> entry{s1};
    constexpr Int slot{v1};
    // Each scan's filter holds the keep's two stores, and each names the other's blocks.
    constexpr Address horizontal_filter = 0x8010E824, horizontal_keep = 0x8010E900;
    constexpr Address three_d_filter = 0x8010EB08, three_d_keep = 0x8010EBEC;
    constexpr Address kept_block = 0xD8, free_store_block = 0x30, replaced_store_block = 0x40;
    // The horizontal variant: the constant 1, the slot distances twice and the kept indices.
    constexpr Int horizontal_one{s7}, horizontal_distances{s3}, horizontal_distances_too{s4}, horizontal_indices{s2};
    // The three-dimensional variant.
    constexpr Int three_d_one{s4}, three_d_distances{s2}, three_d_indices{s3};

    STORES(0x8010E750, 0x8010E758, 0x8010E768, 0x8010E76C, 0x8010E770, 0x8010E774, 0x8010E778, 0x8010E77C, 0x8010E780,
           0x8010E784, 0x8010E788, 0x8010E78C, 0x8010E790, 0x8010E794, 0x8010E798, 0x8010E79C, 0x8010E7A0, 0x8010E7B0,
           0x8010E7B8, 0x8010E7BC, 0x8010E7C0, 0x8010E858, 0x8010E860, 0x8010E864, 0x8010E86C, 0x8010E970, 0x8010E978,
           0x8010E984, 0x8010E988, 0x8010EAD8, 0x8010EB3C, 0x8010EB44, 0x8010EB48, 0x8010EB50, 0x8010EC5C, 0x8010EC64,
           0x8010EC70, 0x8010EC74, 0x8010EDC4);
    ROUTINE(0x8010E74C, 34) {
        frame.open();
        saved_pattern = a1;
        for (u32 slot = 0; slot < slots; ++slot) slot_distances[slot] = free_distance;
        saved_record = a0;
        self->destination() = -1;
        nearest = 0;
        nearest_distance = far_away;
        for (u32 slot = 0; slot < slots; ++slot) kept_point_indices[slot] = no_point;
        area = u32(area_number - first_table_area);
        {
            const bool outside = u32(area) >= search_areas;
            v0 = 0;
            if (outside) goto finish;
        }
        BLOCK(0x8010E7D4, 8);
        JUMP_OUT(stage.searches[u32(area)])
        END_JUMP

        // ---- the horizontal variant ----
        BLOCK(0x8010E7F4, 12);
        zone_limited = area_number == horizontal_zone_area;
        horizontal_one = limiting_zone;
        horizontal_distances = sp + 16;
        horizontal_distances_too = sp + 16;
        horizontal_indices = kept_point_indices.address;
        index = 0;
        entry = stage.warp_point_table;
    horizontal_entry:
        RUN(horizontal_filter, 0x8010E880,
            passes_zone_limit(zone_limited, horizontal_one, entry, horizontal_distances, horizontal_indices, slot,
                              distance, index, horizontal_keep + kept_block));
        if (!passed()) goto horizontal_next;
        JOIN(0x8010E884, 19);
        {
            const s32 ref_x = u16(ref_position->x());
            const s32 dx = s16(ref_x - entry->x());
            const s32 ref_z = u16(ref_position->z());
            const s32 dz = s16(ref_z - entry->z());
            a0 = sum_of_squares(dx, dz);
        }
        CALL(resident_isqrt(a0), 0x8010E8D0, 6);
        distance = v0;
        if (distance >= keep_distance) goto horizontal_nearest;
        BLOCK(0x8010E8E8, 6);
        {
            const s32 ref_y = u16(ref_position->y());
            if (s16(ref_y - height_limit) >= s16(entry->y())) goto horizontal_nearest;
        }
        RUN(horizontal_keep, 0x8010E9D8,
            keep_point(horizontal_distances, horizontal_indices, distance, horizontal_filter + free_store_block,
                       horizontal_filter + replaced_store_block));
    horizontal_nearest:
        JOIN(0x8010E9DC, 2);
        if (!(distance < nearest_distance)) goto horizontal_next;
        BLOCK(0x8010E9E4, 2);
        nearest_distance = distance;
        nearest = index;
    horizontal_next:
        JOIN(0x8010E9EC, 4);
        index = index + 1;
        entry = entry + WarpPoint::size;
        JOIN(0x8010E9FC, 5);
        if (index < stage.point_count) goto horizontal_entry;
        BLOCK(0x8010EA10, 7);
        pattern = saved_pattern;
        if (u32(pattern) >= start_rules) goto horizontal_pick;
        JUMP(stage.horizontal_start_rules[u32(pattern)])
        CASE(0x8010EA2C, 2) {
            CALL(resident_rand(), 0x8010EA34, 3);
            start = (v0 & 0x30) >> 4;
            goto horizontal_pick;
        }
        CASE(0x8010EA40, 2) {
            start = 0;
            goto horizontal_pick;
        }
        CASE(0x8010EA48, 2) {
            CALL(resident_rand(), 0x8010EA50, 3);
            start = (v0 & 0x20) >> 5;
            goto horizontal_pick;
        }
        CASE(0x8010EA5C, 2) {
            CALL(resident_rand(), 0x8010EA64, 3);
            v0 = (v0 & 0x20) >> 5;
            goto one_on;
        }
        CASE(0x8010EA70, 2) {
            CALL(resident_rand(), 0x8010EA78, 2);
            v0 = (v0 & 0x40) >> 6;
        }
        END_JUMP
    one_on:
        JOIN(0x8010EA80, 1);
        start = v0 + 1;
    horizontal_pick:
        RUN(0x8010EA84, 0x8010EAC8, pick_point(start, nearest, stage.free_slot_mark));
        JOIN(0x8010EACC, 4);
        reloaded_record = saved_record;
        reloaded_record->destination() = v0;
        goto finish;

        // ---- the three-dimensional variant ----
        BLOCK(0x8010EADC, 11);
        zone_limited = area_number == three_d_zone_area;
        three_d_one = limiting_zone;
        three_d_distances = sp + 16;
        three_d_indices = kept_point_indices.address;
        index = 0;
        entry = stage.warp_point_table;
    three_d_entry:
        RUN(three_d_filter, 0x8010EB64,
            passes_zone_limit(zone_limited, three_d_one, entry, three_d_distances, three_d_indices, slot, distance,
                              index, three_d_keep + kept_block));
        if (!passed()) goto three_d_next;
        JOIN(0x8010EB68, 29);
        {
            const s32 ref_x = u16(ref_position->x());
            const s32 dx = s16(ref_x - entry->x());
            const s32 ref_y = u16(ref_position->y());
            const s32 dy = s16(ref_y - entry->y());
            const s32 ref_z = u16(ref_position->z());
            const s32 dz = s16(ref_z - entry->z());
            a0 = sum_of_squares(dx, dy, dz);
        }
        CALL(resident_isqrt(a0), 0x8010EBDC, 4);
        distance = v0;
        if (distance >= keep_distance) goto three_d_nearest;
        RUN(three_d_keep, 0x8010ECC4,
            keep_point(three_d_distances, three_d_indices, distance, three_d_filter + free_store_block,
                       three_d_filter + replaced_store_block));
    three_d_nearest:
        JOIN(0x8010ECC8, 2);
        if (!(distance < nearest_distance)) goto three_d_next;
        BLOCK(0x8010ECD0, 2);
        nearest_distance = distance;
        nearest = index;
    three_d_next:
        JOIN(0x8010ECD8, 4);
        index = index + 1;
        entry = entry + WarpPoint::size;
        JOIN(0x8010ECE8, 5);
        if (index < stage.point_count) goto three_d_entry;
        BLOCK(0x8010ECFC, 7);
        pattern = saved_pattern;
        if (u32(pattern) >= start_rules) goto three_d_pick;
        JUMP(stage.three_d_start_rules[u32(pattern)])
        CASE(0x8010ED18, 2) {
            CALL(resident_rand(), 0x8010ED20, 3);
            start = (v0 & 0x30) >> 4;
            goto three_d_pick;
        }
        CASE(0x8010ED2C, 2) {
            start = 0;
            goto three_d_pick;
        }
        CASE(0x8010ED34, 2) {
            CALL(resident_rand(), 0x8010ED3C, 3);
            start = (v0 & 0x10) >> 4;
            goto three_d_pick;
        }
        CASE(0x8010ED48, 2) {
            CALL(resident_rand(), 0x8010ED50, 4);
            start = ((v0 & 0x20) >> 5) + 1;
            goto three_d_pick;
        }
        CASE(0x8010ED60, 2) {
            CALL(resident_rand(), 0x8010ED68, 3);
            start = ((v0 & 0x40) >> 6) + 2;
        }
        END_JUMP
    three_d_pick:
        RUN(0x8010ED74, 0x8010EDB8, pick_point(start, nearest, stage.free_slot_mark));
        JOIN(0x8010EDBC, 3);
        reloaded_record = saved_record;
        reloaded_record->destination() = v0;
    finish:
        JOIN(0x8010EDC8, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_8010E74C,
     stage_h::state_actor::choose_warp_point({0x8011EBAC, 119, {0x80109054}, {0x8010906C}, {0x80109084}}));
BODY(stage_j, func_8010C1A4,
     stage_h::state_actor::choose_warp_point({0x8011BA78, 41, {0x80108FF4}, {0x8010900C}, {0x80109024}}));
BODY(stage_l, func_8010C6A8,
     stage_h::state_actor::choose_warp_point({0x8011AB28, 47, {0x80109028}, {0x80109040}, {0x80109058}, -1}));
BODY(stage_m, func_8010CB44,
     stage_h::state_actor::choose_warp_point({0x8011A26C, 58, {0x80109008}, {0x80109020}, {0x80109038}}));
BODY(stage_o, func_8010DE1C,
     stage_h::state_actor::choose_warp_point({0x8011BBFC, 80, {0x80109014}, {0x8010902C}, {0x80109044}}));

// The path markers: their placement when the path actor is set up, and the test, while the path actor waits for the
// finish, that touches those the main actor comes near on the current element.
#include "overlays/stage-n/path-actor/markers.h"

#include "game/main_actor.h"
#include "game/services.h"
#include "game/stage-n/routines.h"

namespace stage_n::path_actor {
namespace {

constexpr s32 marker_effect_a0 = 1025;
constexpr s32 touch_effect_a0 = 31, touch_call_a0 = 54, touch_call_a1 = 2;  // touch_call: resident_8004ED0C
constexpr u8 touched_marker_state = 2;

/// The markers are tested on the first two qualifying calls after the path actor entered an element: calls in which
/// the test is not suspended.
constexpr s32 tested_calls = 2;
constexpr s16 test_suspended = s16(0x8200);  // bits of the main actor's +0x17E
constexpr u32 touch_range = 150;             // with bit 0 of +0x72 clear the measure is divided by 4 first

// What the test leaves for other routines.
constexpr Cell<Ptr<PathElement>> previous_element{0x8011BB50};  // the path actor's, at the end of the last call
constexpr Cell<s32> published_half_6E{0x8011BB54}, published_lean_value{0x8011BB58};
constexpr Cell<s32> calls_on_element{0x8011BB5C};

constexpr Cursor<PathMarker> marker{s1};
constexpr Int index{s0};

/// One coordinate of a point given in the element's frame: each term is shifted on its own.
s16 turned(Ptr<PathElement> element, int row, s16 origin, s32 x, s32 y, s32 z) {
    s32 sum = origin;
    sum += mul(x, element->rotation(row, 0)) >> 12;
    sum += mul(y, element->rotation(row, 1)) >> 12;
    sum += mul(z, element->rotation(row, 2)) >> 12;
    return s16(sum);
}

/// No arguments, nothing answered.
Answer place_markers_body() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr LocalRecord<Position> position_vector{16};  // only the whole halves are written

    ROUTINE(0x8010B738, 7) {
        frame.open();
        index = 0;
        marker = path_marker_table[0];
    each_marker:
        JOIN(0x8010B754, 7);
        if (!((touched_marker_bits >> (index & 31)) & 1)) goto place;
        BLOCK(0x8010B770, 2);
        marker->effect() = 0;
        goto next;
    place:
        BLOCK(0x8010B778, 89);
        {
            const Ptr<PathElement> element = path_element_table[marker->element_index()];
            const s32 x = marker->offset_x();
            const s32 y = marker->offset_y();
            const s32 z = marker->offset_z();
            position_vector->x() = turned(element, 0, element->x(), x, y, z);
            position_vector->y() = turned(element, 1, element->y(), x, y, z);
            position_vector->z() = turned(element, 2, element->z(), x, y, z);
        }
        CALL(resident_8003116C(marker_effect_a0, position_vector.get().address, 0), 0x8010B8DC, 2);
        marker->effect() = v0;
        marker->touched() = 0;
    next:
        JOIN(0x8010B8E4, 4);
        index = index + 1;
        ++marker;
        if (index < path_marker_count) goto each_marker;
        BLOCK(0x8010B8F4, 5);
        return frame.ret();
    }
}

constexpr Ref<PathActor> lead{s3};
constexpr Ref<PathElement> element{s4};
constexpr Ref<EffectActor> rec{s2};  // the marker's effect_record
constexpr LocalRecord<ShortVector> reference{16};

/// The main actor's part 1, moved back by the path actor's +0x6A along the element's third rotation column.
void set_reference_point() {
    const Ptr<Part> part = main_actor->part(1);
    const s32 d = lead->reference_offset();
    const s16 x = part->x();
    reference->x() = x - (mul(d, element->rotation(0, 2)) >> 12);
    const s16 y = part->y();
    reference->y() = y - (mul(d, element->rotation(1, 2)) >> 12);
    const s16 z = part->z();
    reference->z() = z - (mul(d, element->rotation(2, 2)) >> 12);
}

/// From the marker to the reference point, in 32 bits; each of the marker's coordinates is read before the point's.
s32 square_of_distance() {
    const s16 mx = rec->x();
    const s32 dx = mx - reference->x();
    const s32 x_part = mul(dx, dx);
    const s16 my = rec->y();
    const s32 dy = my - reference->y();
    const s32 y_part = mul(dy, dy);
    const s16 mz = rec->z();
    const s32 dz = mz - reference->z();
    const s32 z_part = mul(dz, dz);
    return x_part + y_part + z_part;
}

void publish() {
    previous_element = lead->path_cursor();
    published_half_6E = lead->half_6E();
    published_lean_value = lead->lean_value();
}

/// No arguments, nothing answered.
Answer touch_markers_body() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Int measure{v0};
    constexpr Ref<EffectActor> e{v0};

    ROUTINE(0x8010B910, 15) {
        frame.open();
        lead = path_actor_ptr;
        CALL(follow_parent(main_actor), 0x8010B94C, 32);
        element = lead->path_cursor();
        set_reference_point();
        if (previous_element == Ptr<PathElement>(element)) goto counted;
        BLOCK(0x8010B9CC, 2);
        calls_on_element = 0;
    counted:
        JOIN(0x8010B9D4, 6);
        if (main_actor->half_17E() & test_suspended) goto publish_path;
        BLOCK(0x8010B9EC, 8);
        if ((calls_on_element += 1) > tested_calls) goto publish_path;
        BLOCK(0x8010BA0C, 7);
        index = 0;
        marker = path_marker_table[0];
    each_marker:
        JOIN(0x8010BA28, 4);
        rec = marker->effect();
        if (!rec) goto next;
        BLOCK(0x8010BA38, 9);
        if (path_element_table[marker->element_index()] != Ptr<PathElement>(element)) goto out_of_range;
        BLOCK(0x8010BA5C, 19);
        CALL(resident_80077FB0(square_of_distance()), 0x8010BAA8, 5);
        measure = v0 & 0xFFFF;
        if (lead->path_flags() & PathFlag::bit_0x01) goto in_measure;
        BLOCK(0x8010BABC, 1);
        measure = u32(measure) >> 2;
    in_measure:
        JOIN(0x8010BAC0, 3);
        if (u32(measure) >= touch_range) goto out_of_range;
        BLOCK(0x8010BACC, 4);
        if (marker->touched() != 0) goto next;
        BLOCK(0x8010BADC, 2);
        CALL(resident_800310F4(touch_effect_a0, 0), 0x8010BAE4, 2);
        if (!e) goto mark;
        BLOCK(0x8010BAEC, 6);
        e->x() = rec->x();
        e->y() = rec->y();
        e->z() = rec->z();
    mark:
        JOIN(0x8010BB04, 16);
        marker->touched() = 1;
        rec->main_state() = touched_marker_state;
        CALL(resident_8004ED0C(touch_call_a0, touch_call_a1), 0x8010BB44, 7);
        main_actor->touched_markers() = main_actor->touched_markers() | (1 << (index & 31));
        goto next;
    out_of_range:
        BLOCK(0x8010BB60, 1);
        marker->touched() = 0;
    next:
        JOIN(0x8010BB64, 4);
        index = index + 1;
        ++marker;
        if (index < path_marker_count) goto each_marker;
    publish_path:
        BLOCK(0x8010BB74, 17);
        publish();
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_actor

BODY(stage_n, func_8010B738, stage_n::path_actor::place_markers_body());
BODY(stage_n, func_8010B910, stage_n::path_actor::touch_markers_body());

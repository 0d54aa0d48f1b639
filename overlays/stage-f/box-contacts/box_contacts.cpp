// The main actor against box-shaped objects: walls that hold it back in z, tops and platforms that it is set on,
// and solid boxes that it leaves through the face it has entered least and may act on.
#include "overlays/stage-f/main-actor-contacts/contacts.h"

namespace stage_f_contacts {
namespace {

constexpr int wall_margin = 50, edge_inset = 20, top_margin = 50, top_span = 100, top_height = 128;
constexpr int height_lo = 200, height_span = 400;  // of the y windows W(M y - R y, (M +0x84) + 200, (M +0x86) + 400)

using Box = ContactBox;

// Each window W(d, lo, span) reads its difference, then its lo, then its span; `lo` and `span` read theirs when called.

/// The window test in x: W(M x - R x, lo, span).
template <class Lo, class Span>
bool within_box_x(Ptr<Actor> actor, Ptr<Actor> box, Lo lo, Span span) {
    const s32 difference = actor->x() - box->x();
    const s32 lo_value = lo();
    return in_contact_window(difference, lo_value, span());
}
template <class Lo, class Span>
bool within_box_z(Ptr<Actor> actor, Ptr<Box> box, Lo lo, Span span) {
    const s32 difference = actor->z() - box->z();
    const s32 lo_value = lo();
    return in_contact_window(difference, lo_value, span());
}
/// The window test in y: W(M y - R y, (M +0x84) + lo, (M +0x86) + span).
bool within_height(Ptr<Actor> actor, Ptr<Actor> box, s32 lo, s32 span) {
    const s32 difference = actor->y() - box->y();
    const s32 window_lo = u16(actor->vertical_offset()) + lo;
    return in_contact_window(difference, window_lo, actor->vertical_span() + span);
}

// ---- walls and tops ----

/// A wall in z (selector 0), which raises the actor's z to its limit and never lowers it, or a top that the actor is
/// set on.
Answer wall_or_top_contact() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<MainActor> actor{a2};
    constexpr Ref<Box> box{a1};
    constexpr Int limit{v0};

    ROUTINE(0x8010A8F0, 7) {
        frame.open();
        actor = a0;
        if (box->selector()) goto top;
        BLOCK(0x8010A90C, 12);
        if (!within_height(actor, box, height_lo, height_span)) goto finish;
        BLOCK(0x8010A93C, 14);
        if (!within_box_x(
                actor, box, [&] { return u16(box->x_half()) + u16(actor->contact_radius()); },
                [&] { return box->x_span() + actor->window_span(); }))
            goto finish;
        BLOCK(0x8010A974, 8);
        if ((limit = box->z() + wall_margin + actor->contact_radius()) < actor->z()) goto finish;
        BLOCK(0x8010A994, 3);
        actor->z() = limit;
        goto finish;
    top:
        BLOCK(0x8010A9A0, 14);
        if (!within_box_x(
                actor, box, [&] { return top_margin + u16(box->x_half()); }, [&] { return box->x_span() + top_span; }))
            goto finish;
        BLOCK(0x8010A9D8, 14);
        if (!within_box_z(
                actor, box, [&] { return top_margin + u16(box->z_half()); }, [&] { return box->z_span() + top_span; }))
            goto finish;
        BLOCK(0x8010AA10, 11);
        if (!within_height(actor, box, 0, top_height)) goto finish;
        BLOCK(0x8010AA3C, 8);
        if ((limit = box->x() - edge_inset + box->x_half()) < actor->x()) {
            BLOCK(0x8010AA5C, 3);
            actor->x() = limit;
            goto set_on_top;
        }
        BLOCK(0x8010AA68, 6);
        limit = box->x() + edge_inset - box->x_half();  // the low edge is worked out before the actor's x is read
        if (actor->x() < s32(limit)) {
            BLOCK(0x8010AA80, 1);
            actor->x() = limit;
        }
    set_on_top:
        JOIN(0x8010AA84, 5);
        actor->y() = box->y() - u16(actor->vertical_offset());
        CALL(resident_80022C78(actor, box), 0x8010AA98);
    finish:
        BLOCK(0x8010AA98, 4);
        return frame.ret();
    }
}

/// A platform at a fixed height. With the actor's x below the platform's x + 100, it may store 2 to object_gate_byte
/// and put the actor in main state 4.
Answer platform_contact() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<Box> platform{s1};
    constexpr Int margin{a1}, flag{v1}, limit{v0};
    constexpr u8 widened = 0x10;  // in the actor's +0x0D
    constexpr int narrow_margin = 50, wide_margin = 90, first_path_bound = 100, x_bound = 8900;
    constexpr u8 state_4 = 4, state_41 = 41;
    constexpr u16 bit_0x200 = 0x200, bit_0x8000 = 0x8000;  // of the main actor's +0x17E
    constexpr int y_plain = -2700, y_with_bit_0x8000 = -2630;
    enum Contact : u8 { contact_2 = 2, contact_3 = 3 };

    ROUTINE(0x8010ABE4, 10) {
        frame.open();
        actor = a0, platform = a1;
        if (object_gate_byte) goto finish;
        BLOCK(0x8010AC0C, 6);
        margin = narrow_margin;
        if (actor->flags_0D() & widened) {
            BLOCK(0x8010AC24, 1);
            margin = wide_margin;
        }
        JOIN(0x8010AC28, 14);
        if (!within_box_x(
                actor, platform, [&] { return u16(platform->x_half()) + margin; },
                [&] { return platform->x_span() + 2 * margin; }))
            goto finish;
        BLOCK(0x8010AC60, 14);
        if (!within_box_z(
                actor, platform, [&] { return u16(platform->z_half()) + margin; },
                [&] { return platform->z_span() + 2 * margin; }))
            goto finish;
        BLOCK(0x8010AC98, 9);
        if (!within_height(actor, platform, height_lo, height_span)) goto finish;
        BLOCK(0x8010ACBC, 6);
        if (actor->x() >= platform->x() + first_path_bound) goto second_path;
        BLOCK(0x8010ACD4, 2);
        CALL(resident_80022C78(actor, margin), 0x8010ACDC, 5);
        flag = contact_2;
        if (progress_800BF934 != progress_255) goto mark;  // only while 0x800BF934 reads 255 may the gate be set
        BLOCK(0x8010ACF0, 4);
        if (actor->main_state() == state_4) goto by_x_bound;
        BLOCK(0x8010AD00, 4);
        if (actor->byte_174() == 0) {
            BLOCK(0x8010AD10, 4);
            if (!(actor->half_17E() & bit_0x200)) goto by_x_bound;
        }
        BLOCK(0x8010AD20, 11);
        object_gate_byte = object_gate_2;
        actor->main_state() = state_4;
        actor->state() = state_41;
        actor->sub_state() = 0;
        actor->byte_07() = 0;
        scratch_1F800166 = 0;
        scratch_1F800190 = 0;
    by_x_bound:
        JOIN(0x8010AD4C, 6);
        flag = contact_2;
        if (actor->x() < x_bound) {
            BLOCK(0x8010AD64, 1);
            flag = contact_3;
        }
    mark:
        JOIN(0x8010AD68, 8);
        actor->contact() = flag;
        if ((limit = platform->z() + platform->z_half()) < actor->z()) {
            BLOCK(0x8010AD88, 3);
            actor->z() = limit;
            goto hold_x;
        }
        BLOCK(0x8010AD94, 5);
        if (actor->z() < (limit = platform->z() - platform->z_half())) {
            BLOCK(0x8010ADA8, 1);
            actor->z() = limit;
        }
    hold_x:
        JOIN(0x8010ADAC, 7);
        // Only the low x edge holds the actor; the other is not held.
        if (actor->x() < (limit = platform->x() - platform->x_half())) {
            BLOCK(0x8010ADC8, 3);
            actor->x() = limit;
        }
        goto set_height;
    second_path:
        BLOCK(0x8010ADD4, 3);
        CALL(resident_80022C78(actor, margin), 0x8010ADE0, 2);
        actor->contact() = contact_2;
    set_height:
        JOIN(0x8010ADE8, 5);
        v1 = y_plain;
        if (actor->half_17E() & bit_0x8000) {
            BLOCK(0x8010ADFC, 1);
            v1 = y_with_bit_0x8000;
        }
        JOIN(0x8010AE00, 1);
        actor->y() = v1;
    finish:
        JOIN(0x8010AE04, 5);
        return frame.ret();
    }
}

// ---- solid boxes ----

struct BoxSide {
    enum : s32 { none, plus_x, minus_z, minus_x, plus_z };
};

/// Pushes the actor out of the box through the face that it has gone least deep into; answers which.
Answer push_out_of_box() {
    constexpr Frame frame{80, 40, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<MainActor> actor{s6};
    constexpr Ref<Box> box{s4};
    constexpr Int dx{s0}, dz{s1}, sx{s2}, sz{s3}, z_offset{s5}, depth_x{v0}, depth_z{v1};
    constexpr Local<s16> abs_dx{16}, abs_dz{24}, x_offset{32};

    ROUTINE(0x8010AE18, 28) {
        frame.open();
        actor = a0, box = a1;
        v0 = BoxSide::none;
        dx = actor->x() - box->x();
        sx = u16(actor->contact_radius()) + u16(box->x_half());
        if (!in_contact_window(dx, sx, box->x_span() + actor->window_span())) goto finish;
        BLOCK(0x8010AE88, 14);
        dz = actor->z() - box->z();
        sz = u16(actor->contact_radius()) + u16(box->z_half());
        if (!in_contact_window(dz, sz, box->z_span() + actor->window_span())) goto finish;
        BLOCK(0x8010AEC0, 12);
        if (!within_height(actor, box, height_lo, height_span)) goto finish;
        BLOCK(0x8010AEF0, 10);
        CALL(measure_direction(dx, dz), 0x8010AF18, 6);
        contact_angle = v0 & angle_mask;
        abs_dx = dx;
        x_offset = sx;
        if (s16(dx) < 0) {
            BLOCK(0x8010AF30, 2);
            abs_dx = -dx;
            x_offset = -sx;
        }
        JOIN(0x8010AF38, 3);
        abs_dz = dz;
        z_offset = sz;
        if (s16(dz) < 0) {
            BLOCK(0x8010AF44, 2);
            abs_dz = -dz;
            z_offset = -sz;
        }
        JOIN(0x8010AF4C, 8);
        depth_x = s16(sx) - abs_dx;
        depth_z = s16(sz) - abs_dz;
        // Equal depths leave through a z face.
        if (depth_x >= depth_z) goto along_z;
        BLOCK(0x8010AF6C, 7);
        actor->x() = box->x() + x_offset;
        v0 = BoxSide::plus_x;
        if (x_offset >= 0) goto finish;
        BLOCK(0x8010AF88, 2);
        v0 = BoxSide::minus_x;
        goto finish;
    along_z:
        BLOCK(0x8010AF90, 6);
        actor->z() = box->z() + z_offset;
        v0 = BoxSide::plus_z;
        if (s16(z_offset) >= 0) goto finish;
        BLOCK(0x8010AFA8, 1);
        v0 = BoxSide::minus_z;
    finish:
        JOIN(0x8010AFAC, 13);
        return frame.ret();
    }
}

/// A solid box that the actor can face and act on: it is first pushed out, then an interaction request is posted for
/// the box when the actor stands close to it and faces it.
Answer solid_box_contact() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<MainActor> actor{s2};
    constexpr Ref<Box> box{s3};
    constexpr Int dx{s0}, dz{s1}, facing_angle{s0};
    constexpr int reach_margin = 200, reference_offset = 300;  // the point in -z of the actor that is measured
    constexpr u8 bits_7 = 7;                                   // of the main actor's +0x174
    constexpr int request_code = 0x1500, progress_800BF840_value = 78, value_1F800270 = -400;
    constexpr Routine push_out_of_box_routine{0x8010AE18};

    ROUTINE(0x8010AFFC, 10) {
        frame.open();
        actor = a0, box = a1;
        CALL(push_out_of_box_routine(actor, box), 0x8010B024, 4);
        if (progress_800BF873) goto finish;
        BLOCK(0x8010B034, 4);
        if (actor->byte_174() & bits_7) goto finish;
        BLOCK(0x8010B044, 21);
        s4 = area_number.address;
        dx = s16(box->x() - actor->x());
        dz = s16(box->z() - (actor->z() - reference_offset));
        CALL(measure_distance(dx, dz), 0x8010B098, 6);
        if (actor->contact_radius() + reach_margin < s32(u16(v0))) goto finish;
        BLOCK(0x8010B0B0, 12);
        {
            const s32 difference = actor->y() - box->y();
            const s32 lo = u16(actor->vertical_offset()) + u16(box->vertical_offset());
            if (!in_contact_window(difference, lo, actor->vertical_span() + box->vertical_span())) goto finish;
        }
        BLOCK(0x8010B0E0, 4);
        CALL(measure_direction(dx, dz), 0x8010B0F0, 6);
        contact_angle = v0;
        facing_angle = angle_to_contact();
        if (interaction_code != 0) goto finish;
        BLOCK(0x8010B108, 4);
        if (object_gate_byte) goto finish;
        BLOCK(0x8010B118, 5);
        if (box->flags() & ActorFlag::no_request) goto finish;
        BLOCK(0x8010B12C, 4);
        if (!progress_800BFABA) goto finish;
        RUN(0x8010B13C, 0x8010B158, facing_test(facing_angle, actor, wide_facing));
        if (!passed()) goto finish;
        BLOCK(0x8010B164, 4);
        if (actor->state() == state_31) {
            BLOCK(0x8010B174, 3);
            if (actor->linked_record_10() != box) goto finish;
        }
        BLOCK(0x8010B180, 8);
        interaction_code = request_code;
        interaction_object = box;
        scratch_1F80026C = 0;
        scratch_1F800270 = value_1F800270;
        progress_800BF840 = progress_800BF840_value;
    finish:
        JOIN(0x8010B1A0, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_contacts

BODY(stage_f, func_8010A8F0, stage_f_contacts::wall_or_top_contact());
BODY(stage_f, func_8010ABE4, stage_f_contacts::platform_contact());
BODY(stage_f, func_8010AE18, stage_f_contacts::push_out_of_box());
BODY(stage_f, func_8010AFFC, stage_f_contacts::solid_box_contact());

// A chain record (A) that resident_80020DB8 finds in contact with record B, of the second list, is set at B's anchor
// point: on a circle around it, or only in y, as the chain record's byte +0x46 selects, and then resident_8001E860 is
// called.
#include "overlays/stage-e/anchor-contacts/segment.h"

namespace stage_e_anchors {
namespace {

constexpr int value_200 = 0x200;
constexpr u8 byte_2B_value = 2;  // into the chain record's +0x2B when bit 0x80 of resident_8001E860's result is set

/// The placement that the chain record's byte +0x46, shifted right by 1, selects: on the circle, on it only after a
/// contact test that answers 1, or in y only.
enum Placement : s32 { circle_placement = 0, circle_placement_too = 1, circle_on_one = 2, y_placement = 3 };

constexpr Int answer{v0}, contact_result{s0}, placement{v1};
constexpr Int sine_term{v1};  // the sine's share, formed before the anchor is read again

/// Record B's +0x86 - +0x84, which is added to the anchor point's y.
s32 span_86_less_84(Ptr<Actor> record_b) {
    const u16 span = record_b->vertical_span();
    return span - u16(record_b->vertical_offset());
}
s32 circle_radius(Ptr<ChainRecord> chain, Ptr<Actor> record_b) {
    const s16 reach = chain->reach();
    return reach + record_b->reach();
}

Answer place_at_anchor() {
    constexpr Frame frame{0x20, 0x10, s2, s1, ra, s0};
    constexpr Ref<ChainRecord> chain{s2};
    constexpr Ref<Actor> record_b{s1};                 // B, the record of the second list
    constexpr Int chain_plus_60{s0}, cosine_term{s0};  // A + 0x60, and later the cosine term

    ROUTINE(0x8010DF24, 10) {
        frame.open();
        chain = a0, record_b = a1;
        CALL(resident_80020DB8(chain, record_b, record_b->anchor_record()), 0x8010DF4C, 3);
        if (answer < 0) goto finish;
        contact_result = answer;
        BLOCK(0x8010DF58, 4);
        if (chain->placement_enable() != ChainRecord::placement_enabled) goto call_8001E860;
        BLOCK(0x8010DF68, 6);
        placement = chain->placement_selector() >> 1;
        if (placement == circle_on_one) goto circle_on_one_placement;
        BLOCK(0x8010DF80, 2);
        if (placement < y_placement) goto circle_placements;
        BLOCK(0x8010DF88, 2);
        if (placement == y_placement) goto y_only;
        BLOCK(0x8010DF90, 2);
        goto placed;
    circle_placements:
        BLOCK(0x8010DF98, 2);
        if (placement >= circle_placement) goto circle;
    circle_on_one_placement:
        BLOCK(0x8010DFA0, 2);
        if (contact_result != 1) goto y_only;
    circle:
        BLOCK(0x8010DFA8, 3);
        chain_plus_60 = chain + 0x60;
        JOIN(0x8010DFB4, 3);
        CALL(resident_cos(chain->direction_angle() + half_turn), 0x8010DFC0, 11);
        cosine_term = fixed_mul(circle_radius(chain, record_b), v0);
        CALL(resident_sin(chain->direction_angle() + half_turn), 0x8010DFEC, 26);
        sine_term = fixed_mul(circle_radius(chain, record_b), v0);
        chain->x() = u16(record_b->anchor_record()->x()) + cosine_term;
        chain->z() = u16(record_b->anchor_record()->z()) - sine_term;
        {
            const u16 anchor_y = record_b->anchor_record()->y();
            chain->y() = anchor_y + span_86_less_84(record_b);
        }
        goto placed;
    y_only:
        BLOCK(0x8010E054, 9);
        {
            const u16 offset = chain->vertical_offset();
            const u16 anchor_y = record_b->anchor_record()->y();
            chain->y() = offset + anchor_y + span_86_less_84(record_b);
        }
        JOIN(0x8010E078, 1);
    placed:
        JOIN(0x8010E07C, 1);
    call_8001E860:
        JOIN(0x8010E080, 3);
        CALL(resident_8001E860(chain, record_b, record_b->anchor_record(), value_200), 0x8010E08C, 3);
        if (answer & ReactionAnswer::bit_0x80) {
            BLOCK(0x8010E098, 1);
            chain->contact_mark() = byte_2B_value;
        }
        JOIN(0x8010E09C, 4);
        record_b->contact_mark() = 1;
        end_walk();
    finish:
        JOIN(0x8010E0AC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_anchors

BODY(stage_e, func_8010DF24, stage_e_anchors::place_at_anchor());

// Contact routines that place the chain record on the object (on a circle around it, or at its centre) when its
// placement_enable allows it. Any other record only meets the object.
#include "game/chain_record.h"
#include "game/contact.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

constexpr int centre_placement_from = 2, no_placement_from = 4;  // A's +0x46 shifted right by 1
constexpr int contact_reach = 80, circle_margin = 32;            // for the contact test, and added to A's reach
constexpr int window_margin = 20;                                // of the height window, above and below
constexpr int extent_widening = 70;
constexpr int value_256 = 256, value_512 = 512;

constexpr Int touching{v0}, outcome{v0}, k{v1};  // k: A's +0x46 shifted right by 1

s32 placement_height(Ptr<Actor> object) { return object->y() + object->band_extent() - object->vertical_offset(); }

/// The object's placement height first, kept in `height`; then the chain record's difference from it, then its span.
bool is_at_placement_height(Ptr<ChainRecord> chain_record, Ptr<Actor> object, Int height) {
    height = placement_height(object);
    const s32 offset = chain_record->vertical_offset();
    const s32 difference = offset + chain_record->y() - height;
    return in_contact_window(difference, window_margin, chain_record->band_extent() + 2 * window_margin);
}
s32 reverse_angle(Ptr<ChainRecord> chain_record) { return chain_record->angle_68() + half_turn; }

/// Places the chain record on the object, on a circle around it or at its centre. `height` holds the placement height
/// as the height window left it.
Answer place_on_object(Ptr<ChainRecord> chain_record, Ptr<Actor> object, Int height) {
    SECTION(0x8010A710) {
        BLOCK(0x8010A710, 5);
        k = chain_record->placement_selector() >> 1;
        IF (k < centre_placement_from, AND(0x8010A724, 2, k >= 0)) {
            BLOCK(0x8010A72C, 3);
            CALL(resident_cos(reverse_angle(chain_record)), 0x8010A738, 10);
            push_x = fixed_mul(v0, chain_record->contact_radius() + circle_margin);
            CALL(resident_sin(reverse_angle(chain_record)), 0x8010A760, 20);
            place_beside(chain_record, object, push_x, fixed_mul(v0, chain_record->contact_radius() + circle_margin));
            chain_record->y() = placement_height(object);
        } else IF (AT(0x8010A7B0, 2, k < no_placement_from)) {
            BLOCK(0x8010A7B8, 7);
            chain_record->y() = height;
            place_beside(chain_record, object, 0, 0);
        }
        return done();
    }
}

/// A record that may be placed is placed only within a window around the placement height. Every other contact
/// goes to `contact_routine` at once.
template <auto contact_routine>
Answer contact_with_placement() {
    constexpr Frame frame{32, 16, s1, s2, s0, ra};
    constexpr Ref<ChainRecord> chain_record{s1};
    constexpr Ref<Actor> object{s2};
    constexpr Int call_8001E860_a3{a3}, height{a0};

    STORES(0x8010A67C, 0x8010A684, 0x8010A68C, 0x8010A698, 0x8010A77C, 0x8010A790, 0x8010A7AC, 0x8010A7B8, 0x8010A7C4,
           0x8010A7D0, 0x8010A820);
    ROUTINE(0x8010A670, 11) {
        v0 = object_gate_byte;
        frame.open();
        chain_record = a0, object = a1, s0 = word(chain_record) + 0x60;
        IF (v0, OR(0x8010A69C, 5, progress_800BF80D)) goto finish;
        BLOCK(0x8010A6B0, 2);
        CALL(resident_8002300C(chain_record, object, contact_reach), 0x8010A6B8, 2);
        if (!touching) goto finish;
        BLOCK(0x8010A6C0, 4);
        if (chain_record->placement_enable() == ChainRecord::placement_enabled) {
            BLOCK(0x8010A6D0, 16);
            if (is_at_placement_height(chain_record, object, height)) {
                RUN(0x8010A710, 0x8010A7B8, place_on_object(chain_record, object, height));
                JOIN(0x8010A7D4, 5);
                call_8001E860_a3 = value_256;
            } else {
                BLOCK(0x8010A7E8, 3);
                call_8001E860_a3 = 0;
            }
            JOIN(0x8010A7F4, 2);
            CALL(resident_8001E860(chain_record, object, 0, call_8001E860_a3), 0x8010A7FC, 2);
        } else {
            BLOCK(0x8010A804, 4);
            CALL(contact_routine(chain_record, object, 0, 0), 0x8010A814, 3);
            if (outcome & ReactionAnswer::goes_on) goto finish;
        }
        BLOCK(0x8010A820, 1);
        object_pass_cursor = 0;
    finish:
        JOIN(0x8010A824, 6);
        return frame.ret();
    }
}

/// Places the chain record on the object, on a circle around it or at its centre.
Answer place_on_widened_object(Ptr<ChainRecord> chain_record, Ptr<Actor> object) {
    SECTION(0x8010DB50) {
        BLOCK(0x8010DB50, 5);
        k = chain_record->placement_selector() >> 1;
        IF (k < centre_placement_from, AND(0x8010DB64, 2, k >= 0)) {
            BLOCK(0x8010DB6C, 3);
            CALL(resident_cos(reverse_angle(chain_record)), 0x8010DB78, 11);
            push_x = along_reach(chain_record, object, v0);
            CALL(resident_sin(reverse_angle(chain_record)), 0x8010DBA4, 20);
            place_beside(chain_record, object, push_x, along_reach(chain_record, object, v0));
            chain_record->y() = object->y() + chain_record->vertical_offset();
        } else {
            BLOCK(0x8010DBF4, 2);
            if (k >= no_placement_from) return done();
            BLOCK(0x8010DBFC, 15);
            place_beside(chain_record, object, 0, 0);
            {
                const s32 offset = chain_record->vertical_offset();
                chain_record->y() = offset + placement_height(object);
            }
        }
        JOIN(0x8010DC38, 1);
        return done();
    }
}

/// The contact test is made while the object's extent +0x86 is widened, and the extent is restored on both answers.
Answer widened_contact_with_placement() {
    constexpr Frame frame{40, 16, s2, s1, s3, ra, s0};
    constexpr Ref<ChainRecord> chain_record{s2};
    constexpr Ref<Actor> object{s1};
    constexpr Var<u16> saved_extent{s0};

    STORES(0x8010DAF4, 0x8010DAFC, 0x8010DB04, 0x8010DB0C, 0x8010DB10, 0x8010DB28, 0x8010DB38, 0x8010DB3C, 0x8010DBC4,
           0x8010DBD8, 0x8010DBF0, 0x8010DC04, 0x8010DC10, 0x8010DC34, 0x8010DC58, 0x8010DC60);
    ROUTINE(0x8010DAF0, 15) {
        frame.open();
        chain_record = a0, object = a1, s3 = word(chain_record) + 0x60;
        saved_extent = object->band_extent();
        object->band_extent() = 2 * object->vertical_offset() + extent_widening;
        CALL(resident_80022F04(chain_record, object), 0x8010DB2C, 2);
        if (!touching) {
            BLOCK(0x8010DB34, 2);
            object->band_extent() = saved_extent;
            goto finish;
        }
        BLOCK(0x8010DB3C, 5);
        object->band_extent() = saved_extent;
        if (chain_record->placement_enable() == ChainRecord::placement_enabled)
            RUN(0x8010DB50, 0x8010DC38, place_on_widened_object(chain_record, object));
        JOIN(0x8010DC3C, 4);
        CALL(resident_8001E860(chain_record, object, 0, value_512), 0x8010DC4C, 4);
        object->contact_mark() = 1;
        if (!(outcome & ReactionAnswer::goes_on)) {
            BLOCK(0x8010DC5C, 2);
            object_pass_cursor = 0;
        }
    finish:
        JOIN(0x8010DC64, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010A670, contact_with_placement<resident_8001E860>());
BODY(stage_b, func_8010A668, contact_with_placement<resident_8001DC9C>());
BODY(stage_d, func_8010DE0C, contact_with_placement<resident_8001E860>());
BODY(stage_e, func_8010BCC8, contact_with_placement<resident_8001E860>());
BODY(stage_q, func_801091CC, contact_with_placement<resident_8001E860>());

BODY(stage_a, func_8010DAF0, widened_contact_with_placement());

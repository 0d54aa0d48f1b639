// Contact routines that place the chain record on the object when its placement_enable allows it. Any other record
// only meets the object.
#include "game/chain_record.h"
#include "game/contact.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

constexpr int first_upright_aim = 2, aim_count = 4;  // without the side bit
constexpr int post_range = 80, post_radius = 32;     // to be hit, and to be held at
constexpr int foot_margin = 20;                      // above and below
constexpr int hanger_margin = 70;
constexpr int post_push = 256, hanger_push = 512;

constexpr Int touching{v0}, outcome{v0}, aim{v1};

s32 foot_y(Ptr<Actor> object) { return object->y() + object->height() - object->vertical_offset(); }

/// The post's foot first, kept in `foot`; then the chain record's difference from it, then its span.
bool is_at_foot(Ptr<ChainRecord> chain_record, Ptr<Actor> post, Int foot) {
    foot = foot_y(post);
    const s32 offset = chain_record->vertical_offset();
    const s32 difference = offset + chain_record->y() - foot;
    return in_contact_window(difference, foot_margin, chain_record->height() + 2 * foot_margin);
}
s32 way_back(Ptr<ChainRecord> chain_record) { return chain_record->direction_angle() + half_turn; }

/// Holds the chain record at the foot of the post, on the side that it came from or at the centre. `foot` holds the
/// foot's y as the height test left it.
Answer catch_on_post(Ptr<ChainRecord> chain_record, Ptr<Actor> post, Int foot) {
    SECTION(0x8010A710) {
        BLOCK(0x8010A710, 5);
        aim = chain_record->direction_code() >> 1;
        IF (aim < first_upright_aim, AND(0x8010A724, 2, aim >= 0)) {
            BLOCK(0x8010A72C, 3);
            CALL(resident_cos(way_back(chain_record)), 0x8010A738, 10);
            push_x = fixed_mul(v0, chain_record->reach() + post_radius);
            CALL(resident_sin(way_back(chain_record)), 0x8010A760, 20);
            place_beside(chain_record, post, push_x, fixed_mul(v0, chain_record->reach() + post_radius));
            chain_record->y() = foot_y(post);
        } else IF (AT(0x8010A7B0, 2, aim < aim_count)) {
            BLOCK(0x8010A7B8, 7);
            chain_record->y() = foot;
            place_beside(chain_record, post, 0, 0);
        }
        return done();
    }
}

/// A record that may be placed is placed only near the post's foot. `take_hit` answers every other record.
template <auto take_hit>
Answer strike_post() {
    constexpr Frame frame{32, 16, s1, s2, s0, ra};
    constexpr Ref<ChainRecord> chain_record{s1};
    constexpr Ref<Actor> post{s2};
    constexpr Int push{a3}, foot{a0};

    STORES(0x8010A67C, 0x8010A684, 0x8010A68C, 0x8010A698, 0x8010A77C, 0x8010A790, 0x8010A7AC, 0x8010A7B8, 0x8010A7C4,
           0x8010A7D0, 0x8010A820);
    ROUTINE(0x8010A670, 11) {
        v0 = object_gate_byte;
        frame.open();
        chain_record = a0, post = a1, s0 = word(chain_record) + 0x60;
        IF (v0, OR(0x8010A69C, 5, events_held)) goto finish;
        BLOCK(0x8010A6B0, 2);
        CALL(test_within_radius(chain_record, post, post_range), 0x8010A6B8, 2);
        if (!touching) goto finish;
        BLOCK(0x8010A6C0, 4);
        if (chain_record->placement_enable() == ChainRecord::placement_enabled) {
            BLOCK(0x8010A6D0, 16);
            if (is_at_foot(chain_record, post, foot)) {
                RUN(0x8010A710, 0x8010A7B8, catch_on_post(chain_record, post, foot));
                JOIN(0x8010A7D4, 5);
                push = post_push;
            } else {
                BLOCK(0x8010A7E8, 3);
                push = 0;
            }
            JOIN(0x8010A7F4, 2);
            CALL(contact_response(chain_record, post, nullptr, push), 0x8010A7FC, 2);
        } else {
            BLOCK(0x8010A804, 4);
            CALL(take_hit(chain_record, post, 0, 0), 0x8010A814, 3);
            if (outcome & ReactionAnswer::goes_on) goto finish;
        }
        BLOCK(0x8010A820, 1);
        object_pass_cursor = 0;
    finish:
        JOIN(0x8010A824, 6);
        return frame.ret();
    }
}

/// Holds the chain record at the side that it came from, or underneath.
Answer catch_on_hanger(Ptr<ChainRecord> chain_record, Ptr<Actor> hanger) {
    SECTION(0x8010DB50) {
        BLOCK(0x8010DB50, 5);
        aim = chain_record->direction_code() >> 1;
        IF (aim < first_upright_aim, AND(0x8010DB64, 2, aim >= 0)) {
            BLOCK(0x8010DB6C, 3);
            CALL(resident_cos(way_back(chain_record)), 0x8010DB78, 11);
            push_x = along_reach(chain_record, hanger, v0);
            CALL(resident_sin(way_back(chain_record)), 0x8010DBA4, 20);
            place_beside(chain_record, hanger, push_x, along_reach(chain_record, hanger, v0));
            chain_record->y() = hanger->y() + chain_record->vertical_offset();
        } else {
            BLOCK(0x8010DBF4, 2);
            if (aim >= aim_count) return done();
            BLOCK(0x8010DBFC, 15);
            place_beside(chain_record, hanger, 0, 0);
            {
                const s32 offset = chain_record->vertical_offset();
                chain_record->y() = offset + foot_y(hanger);
            }
        }
        JOIN(0x8010DC38, 1);
        return done();
    }
}

/// For chain records, a hanging object reaches further down than it does for the main actor.
Answer strike_hanger() {
    constexpr Frame frame{40, 16, s2, s1, s3, ra, s0};
    constexpr Ref<ChainRecord> chain_record{s2};
    constexpr Ref<Actor> hanger{s1};
    constexpr Var<u16> own_height{s0};

    STORES(0x8010DAF4, 0x8010DAFC, 0x8010DB04, 0x8010DB0C, 0x8010DB10, 0x8010DB28, 0x8010DB38, 0x8010DB3C, 0x8010DBC4,
           0x8010DBD8, 0x8010DBF0, 0x8010DC04, 0x8010DC10, 0x8010DC34, 0x8010DC58, 0x8010DC60);
    ROUTINE(0x8010DAF0, 15) {
        frame.open();
        chain_record = a0, hanger = a1, s3 = word(chain_record) + 0x60;
        own_height = hanger->height();
        hanger->height() = 2 * hanger->vertical_offset() + hanger_margin;
        CALL(test_actor_contact(chain_record, hanger), 0x8010DB2C, 2);
        if (!touching) {
            BLOCK(0x8010DB34, 2);
            hanger->height() = own_height;
            goto finish;
        }
        BLOCK(0x8010DB3C, 5);
        hanger->height() = own_height;
        if (chain_record->placement_enable() == ChainRecord::placement_enabled)
            RUN(0x8010DB50, 0x8010DC38, catch_on_hanger(chain_record, hanger));
        JOIN(0x8010DC3C, 4);
        CALL(contact_response(chain_record, hanger, nullptr, hanger_push), 0x8010DC4C, 4);
        hanger->event() = 1;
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

BODY(stage_a, func_8010A670, strike_post<contact_response>());
BODY(stage_b, func_8010A668, strike_post<react_to_contact>());
BODY(stage_d, func_8010DE0C, strike_post<contact_response>());
BODY(stage_e, func_8010BCC8, strike_post<contact_response>());
BODY(stage_q, func_801091CC, strike_post<contact_response>());

BODY(stage_a, func_8010DAF0, strike_hanger());
